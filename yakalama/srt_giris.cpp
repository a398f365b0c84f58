#include "yakalama/srt_giris.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <optional>
#include <system_error>

#include "ortak/ceviri.h"
#include "ortak/gunluk.h"
#include "ortak/is_parcacigi.h"
#include "ortak/saat.h"
#include "platform/udp.h"
#include "yakalama/ts_cozucu.h"
#include "yayin/srt_alici.h"

namespace yakalama::telefon {
namespace {

constexpr const char* kKaynak = "srt-girisi";

struct Paylasilan {
    std::shared_ptr<yakalama::KareYuvasi> yuva;
    std::shared_ptr<yakalama::SesTamponu> tampon;
    std::shared_ptr<yakalama::GirisDurumu> durum;
    std::shared_ptr<std::atomic<bool>> dur;
};

// After a sender leaves, its sound stays offered until what it sent last is due (its time line's
// wait later, at most this long), and the media line plays it out rather than lose the sender's
// last words.
constexpr int64_t kEnUzunSesKuyrugu_us = 10'000'000;
// No sender with sound has left (the monotonic clock never reads below zero).
constexpr int64_t kGitmedi = -1;

void olay_isle(uint32_t olay, ts_coz::TsCozucu& c, const Paylasilan& p, const srt_alici::Dinleyici& d,
               int64_t& ses_bitti_us) {
    switch (olay & 0xFF) {
        case srt_alici::kKabul:
            ses_bitti_us = kGitmedi;
            ts_coz::sifirla(c);
            // The connection's latency is the time line's margin, as an SRT receiver plays out.
            if (d.baglanti) c.saat.gecikme_payi_koy(d.baglanti->gecikme_us);
            p.durum->bagli.store(1);
            p.durum->mesaj_koy(std::nullopt);
            break;
        case srt_alici::kRet: {
            const uint8_t i = uint8_t(olay >> 8);
            if (i < 5) p.durum->mesaj_koy(std::string(ceviri::t(srt_alici::kRetMesajlari[i])));
            break;
        }
        case srt_alici::kGitti:
            ts_coz::bosalt(c, p.yuva, *p.tampon, *p.durum);
            p.durum->bagli.store(0);
            if (p.durum->ses.load()) {
                const int64_t simdi = saat::simdi_us();
                const auto vade = c.sonraki_ses_us ? c.saat.vade_us(*c.sonraki_ses_us) : std::nullopt;
                ses_bitti_us = std::clamp(vade.value_or(simdi) + yakalama::CanliSaat::kPay_us, simdi,
                                          simdi + kEnUzunSesKuyrugu_us);
            }
            break;
        default:
            break;
    }
}

void govde(udp::UdpSoketi soket, srt_alici::Dinleyici d, Paylasilan p) {
    ts_coz::TsCozucu c;
    uint64_t gorulen_surum = 0;
    int64_t ses_bitti_us = kGitmedi;  // when a gone sender's sound is withdrawn
    while (!p.dur->load()) {
        auto partiler = srt_alici::gecis(d, soket);
        for (auto& parti : partiler) {
            if (!parti.teslim.empty()) ts_coz::besle(c, parti.teslim, p.yuva, *p.tampon, *p.durum);
            for (uint32_t o : parti.olaylar) olay_isle(o, c, p, d, ses_bitti_us);
        }
        ts_coz::zamani_gelenleri_birak(c, *p.yuva, *p.tampon);
        if (ses_bitti_us != kGitmedi && saat::simdi_us() >= ses_bitti_us) {
            p.durum->ses.store(0);
            ses_bitti_us = kGitmedi;
        }
        // The operator sees the message in the interface; a headless run only has the log, so every
        // new message goes there once. Messages never hold a passphrase.
        if (const uint64_t s = p.durum->mesaj_surumu.load(); s != gorulen_surum) {
            gorulen_surum = s;
            if (auto m = p.durum->mesaj_al()) gunluk::yaz(GunlukSeviyesi::Uyari, kKaynak, *m);
        }
    }
}

}  // namespace

struct SrtGirisi::Ic {
    std::shared_ptr<std::atomic<bool>> dur = std::make_shared<std::atomic<bool>>(false);
    is_parcacigi::IsParcacigi is;
};

SrtGirisi::~SrtGirisi() {
    if (!ic_) return;
    ic_->dur->store(true);
    ic_->is.katil();
}

std::shared_ptr<yakalama::SesTamponu> SrtGirisi::ses_tamponu() const {
    if (!durum_ || !durum_->ses.load()) return nullptr;
    return tampon_;
}

Sonuc<AcilanGiris, std::string> srt_girisini_baslat(uint16_t kapi, std::string beklenen_kimlik,
                                                    std::optional<std::string> parola, bool yalniz_yerel) {
    auto soket = udp::UdpSoketi::dinle(kapi, yalniz_yerel);
    if (!soket)
        return hata(ceviri::t_doldur("{} kapısı açılamadı ({})", {{"", std::to_string(kapi)}, {"", soket.hata().metin()}}));
    if (auto r = soket->alma_suresi_koy(5); !r) return hata(r.hata().metin());
    const uint16_t gercek_kapi = soket->yerel_kapi();

    auto g = std::unique_ptr<SrtGirisi>(new SrtGirisi());
    g->ic_ = std::make_unique<SrtGirisi::Ic>();
    g->durum_ = std::make_shared<yakalama::GirisDurumu>();
    g->tampon_ = std::make_shared<yakalama::SesTamponu>();
    g->kapi_ = gercek_kapi;
    auto yuva = std::make_shared<yakalama::KareYuvasi>();
    Paylasilan p{yuva, g->tampon_, g->durum_, g->ic_->dur};
    srt_alici::Dinleyici d;
    d.ayar = {std::move(beklenen_kimlik), std::move(parola)};
    // The socket id and cookie seed come from the system random source; without it nothing starts.
    errno = 0;
    if (!srt_alici::kimlikleri_yenile(d, saat::simdi_us()))
        return hata(std::error_code(errno ? errno : EIO, std::system_category()).message());
    try {
        g->ic_->is = is_parcacigi::baslat(
            kKaynak, [s = std::make_shared<udp::UdpSoketi>(std::move(*soket)),
                      d = std::make_shared<srt_alici::Dinleyici>(std::move(d)), p]() mutable {
                govde(std::move(*s), std::move(*d), std::move(p));
            });
    } catch (const std::system_error& e) {
        return hata(std::string(e.what()));
    }
    AcilanGiris a;
    a.ad = std::string(ceviri::t("SRT girişi"));
    a.yakalayici = std::move(g);
    a.yuva = std::move(yuva);
    a.iddia_edilen_hiz = 30.0;
    a.genislik = 1920;
    a.yukseklik = 1080;
    return a;
}

}  // namespace yakalama::telefon
