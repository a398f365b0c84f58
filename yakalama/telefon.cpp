#include "yakalama/telefon.h"

#include <cerrno>
#include <system_error>
#include <thread>

#include "ortak/ceviri.h"
#include "ortak/saat.h"
#include "platform/tcp.h"
#include "yakalama/h264_cozucu.h"
#include "yayin/sunucu.h"

namespace yakalama::telefon {
namespace {

using namespace std::chrono_literals;

struct Paylasilan {
    std::shared_ptr<KareYuvasi> yuva;
    std::shared_ptr<GirisDurumu> durum;
    std::shared_ptr<std::atomic<bool>> dur;
    std::string anahtar;
    TelefonSureleri sureler;
};

std::string koptu(int hata_no) {
    return ceviri::t_doldur("telefon bağlantısı koptu ({})", {{"", ag::hata_metni(hata_no)}});
}

std::string yazilamadi(int hata_no) {
    // A send that ran into its time-out reports "would block": the peer stopped reading.
    if (hata_no == EAGAIN || hata_no == EWOULDBLOCK) hata_no = ETIMEDOUT;
    return ceviri::t_doldur("telefona yanıt yazılamadı ({})", {{"", ag::hata_metni(hata_no)}});
}

std::string hata_metni(TelefonHatasi h) {
    switch (h) {
        case TelefonHatasi::AnahtarYanlis:
            return std::string(ceviri::t("telefonun yayın anahtarı yanlış — masaüstündeki anahtarı gir"));
        case TelefonHatasi::KodekDesteklenmiyor:
            return std::string(ceviri::t("telefon H.264 dışında (ör. HEVC) gönderiyor — uygulamada H.264 seç"));
        default:
            return ceviri::t_doldur("telefon akışı okunamadı ({})", {{"", telefon_hatasi_adi(h)}});
    }
}

// Serves one accepted connection until it ends; the failure text, or none.
std::optional<std::string> baglantiyi_sun(ag::TcpSoketi& soket, Paylasilan& p) {
    if (auto r = soket.alma_zaman_asimi(200ms); !r) return ag::hata_metni(errno);
    // Without a send time-out a phone that never reads would block us in send, and closing the
    // source would hang with it.
    if (auto r = soket.gonderme_zaman_asimi(p.sureler.gonderme); !r) return ag::hata_metni(errno);
    (void)soket.gecikmesiz();

    sunucu::TelefonBaglantisi b(p.anahtar);
    std::unique_ptr<H264Cozucu> cozucu;
    std::vector<uint8_t> tampon(sunucu::ALMA_TAMPONU);
    const int64_t kabul_ani = saat::simdi_us();
    int64_t son_bayt = kabul_ani;
    bool kabul_edildi = false;
    for (;;) {
        if (p.dur->load()) return std::nullopt;
        // A host that does not know the key must not hold the only phone slot: no publish within
        // the limit after accept, or silence at any stage, ends the connection.
        const int64_t simdi = saat::simdi_us();
        if ((!kabul_edildi && simdi - kabul_ani >= int64_t(p.sureler.yayinsiz.count()) * 1000) ||
            simdi - son_bayt >= int64_t(p.sureler.sessiz.count()) * 1000)
            return koptu(ETIMEDOUT);

        auto alinan = soket.oku(tampon.data(), tampon.size());
        if (!alinan) {
            const ag::IoTuru t = alinan.hata();
            if (t == ag::IoTuru::Bekletir || t == ag::IoTuru::ZamanAsimi || t == ag::IoTuru::Kesildi) continue;
            if (soket.son_hata_no() == ESHUTDOWN) return std::nullopt;
            return koptu(soket.son_hata_no());
        }
        if (*alinan == 0) return std::nullopt;
        son_bayt = saat::simdi_us();

        auto s = sunucu::baytlari_isle(b, std::span<const uint8_t>(tampon.data(), *alinan));
        if (!s.gonderilecek.empty()) {
            if (auto r = soket.yaz(s.gonderilecek); !r) return yazilamadi(soket.son_hata_no());
        }
        if (s.hata) return hata_metni(*s.hata);

        for (auto& e : s.eylemler) {
            switch (e.tur) {
                case sunucu::TelefonEylemi::Tur::YayinKabul:
                    kabul_edildi = true;
                    p.durum->bagli.store(1);
                    p.durum->mesaj_koy(std::nullopt);
                    break;
                case sunucu::TelefonEylemi::Tur::CozucuAyari: {
                    auto c = h264_cozucuyu_kur(e.veri, p.yuva);
                    if (!c) return ceviri::t_doldur("telefon: {}", {{"", c.hata()}});
                    cozucu = std::move(*c);
                    break;
                }
                case sunucu::TelefonEylemi::Tur::ErisimBirimi:
                    if (cozucu) cozulen_kareyi_al(*cozucu, e.veri, e.zaman, e.kompozisyon, e.anahtar_kare);
                    break;
                case sunucu::TelefonEylemi::Tur::YayinBitti:
                    return std::nullopt;
            }
        }
    }
}

void telefon_alici_govdesi(const std::shared_ptr<ag::TcpDinleyici>& dinleyici, const Paylasilan& p_) {
    Paylasilan p = p_;
    while (!p.dur->load()) {
        // The poll waits at most 50 ms, so the stop flag is seen about as often as the Part's
        // would-block pause; a failing accept pauses longer.
        auto k = dinleyici->kabul_et(50ms);
        if (!k) {
            std::this_thread::sleep_for(200ms);
            continue;
        }
        if (!*k) continue;
        auto soket = std::move(*k);
        auto sonuc = baglantiyi_sun(*soket, p);
        soket.reset();
        p.durum->bagli.store(0);
        if (sonuc) p.durum->mesaj_koy(std::move(sonuc));
    }
}

}  // namespace

TelefonAlicisi::~TelefonAlicisi() {
    if (dur_) dur_->store(true);
    is_.katil();
}

Sonuc<TelefonBaslangici, std::string> telefon_alicisini_baslat(uint16_t kapi, std::string anahtar,
                                                              TelefonSureleri sureler) {
    auto d = ag::TcpDinleyici::ac(kapi);
    if (!d) {
        return hata(ceviri::t_doldur("{} kapısı açılamadı ({})",
                                     {{"", std::to_string(kapi)}, {"", ag::hata_metni(d.hata())}}));
    }
    auto dinleyici = std::move(*d);
    Paylasilan p{std::make_shared<KareYuvasi>(), std::make_shared<GirisDurumu>(),
                 std::make_shared<std::atomic<bool>>(false), std::move(anahtar), sureler};
    auto alici = std::make_unique<TelefonAlicisi>(p.yuva, p.durum, p.dur, dinleyici->kapi());
    try {
        alici->is_parcacigini_koy(is_parcacigi::baslat(
            "telefon-alici", [d = std::shared_ptr<ag::TcpDinleyici>(std::move(dinleyici)), p] {
                telefon_alici_govdesi(d, p);
            }));
    } catch (const std::system_error& e) {
        return hata(ag::hata_metni(e.code().value()));
    }
    TelefonBaslangici b;
    b.ad = std::string(ceviri::t("Telefon kamerası"));
    b.yuva = p.yuva;
    b.alici = std::move(alici);
    return b;
}

}  // namespace yakalama::telefon
