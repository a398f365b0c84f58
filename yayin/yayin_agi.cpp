#include "yayin/yayin_agi.h"

#include "yayin/srt_gonderici.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>

#include "ortak/gunluk.h"
#include "ortak/saat.h"
#include "yayin/baglanti.h"
#include "yayin/flv.h"
#include "yayin/istemci.h"

namespace {

constexpr auto BEKLEME = std::chrono::milliseconds(200);
constexpr int64_t YOKLAMA_ARALIGI_US = 200'000;
constexpr int64_t BAGLANMA_SURESI_US = 10'000'000;

// The byte stream while the session is set up: once the output is stopped a read fails, so the
// handshake and the waits for the server's replies end within milliseconds instead of at their
// deadline. Afterwards it only passes through.
class KurulumAkisi final : public ag::BaytAkisi {
public:
    KurulumAkisi(std::unique_ptr<ag::BaytAkisi> ic, std::function<bool()> durdu)
        : ic_(std::move(ic)), durdu_(std::move(durdu)) {}
    Sonuc<size_t, ag::IoTuru> oku(uint8_t* hedef, size_t n) override {
        if (durdu_ && durdu_()) return hata(ag::IoTuru::Diger);
        return ic_->oku(hedef, n);
    }
    Sonuc<void, ag::IoTuru> yaz(std::span<const uint8_t> veri) override { return ic_->yaz(veri); }
    Sonuc<void, ag::IoTuru> temizle() override { return ic_->temizle(); }
    void duzgun_kapat(std::chrono::milliseconds sure) override { ic_->duzgun_kapat(sure); }
    void kurulum_bitti() { durdu_ = nullptr; }

private:
    std::unique_ptr<ag::BaytAkisi> ic_;
    std::function<bool()> durdu_;
};

void bir_azalt(std::atomic<uint64_t>& sayac) {
    uint64_t v = sayac.load();
    while (v > 0 && !sayac.compare_exchange_weak(v, v - 1)) {
    }
}

// The RTMP half; returns the error that ends it, or none for an orderly end.
std::optional<YayinHatasi> rtmp_yayini(const GondericiAyari& ayar, const AkisParametreleri& p,
                                       kanal::Alici<YayinPaketi>& kuyruk, kanal::Gonderici<GondericiOlayi>& olaylar,
                                       std::atomic<uint64_t>& gonderilen, std::atomic<uint64_t>& kuyrukta,
                                       const std::function<bool()>& durdu) {
    const YayinAdresi::Rtmp& adres = *ayar.adres.rtmp();
    auto akis = rtmp_baglantisi_ac(adres, ayar.ek_kok, durdu);
    if (!akis) return akis.hata();
    auto kurulum = std::make_unique<KurulumAkisi>(std::move(*akis), durdu);
    KurulumAkisi& kurulum_akisi = *kurulum;
    const int64_t son_an = saat::simdi_us() + BAGLANMA_SURESI_US;
    auto baglanti = istemci::rtmp_baglan(std::move(kurulum), adres, ayar.anahtar, son_an);
    if (!baglanti) return baglanti.hata();
    RtmpOturumu o = std::move(*baglanti);
    if (auto r = istemci::yayini_ac(o, ayar.anahtar, son_an); !r) return r.hata();
    kurulum_akisi.kurulum_bitti();
    o.son_yoklama_us = saat::simdi_us();

    // Every message of the main loop goes through here: write, then poll when 200 ms have passed.
    auto gonder = [&](uint32_t kanal_no, uint8_t tur, uint32_t zaman, std::vector<uint8_t> govde)
        -> std::optional<YayinHatasi> {
        if (auto r = istemci::mesaj_gonder(o, kanal_no, RtmpMesaji{tur, zaman, o.akis_kimligi_no, std::move(govde)}); !r)
            return r.hata();
        if (saat::simdi_us() - o.son_yoklama_us >= YOKLAMA_ARALIGI_US)
            if (auto r = istemci::gelenleri_yokla(o, ayar.anahtar); !r) return r.hata();
        return std::nullopt;
    };

    if (auto r = istemci::ust_veri_gonder(o, p); !r) return r.hata();
    if (saat::simdi_us() - o.son_yoklama_us >= YOKLAMA_ARALIGI_US)
        if (auto r = istemci::gelenleri_yokla(o, ayar.anahtar); !r) return r.hata();
    if (p.ses_var == 1) {
        auto yapilandirma = aac_ses_yapilandirmasi(p.ornekleme_hizi, p.kanal_sayisi);
        if (!yapilandirma) return YayinHatasi::beklenmeyen("ses biçimi desteklenmiyor");
        if (auto h = gonder(istemci::KANAL_SES, 8, 0, flv_aac_baslik_etiketi(*yapilandirma))) return h;
    }
    (void)olaylar.gonder(GondericiOlayi{GondericiOlayi::Baglandi{}});

    std::optional<int64_t> bosaltma_son_an;
    for (;;) {
        gonderilen.store(o.yazilan_bayt);
        if (!bosaltma_son_an && durdu()) bosaltma_son_an = saat::simdi_us() + kBosaltmaSuresiUs;
        if (bosaltma_son_an && saat::simdi_us() >= *bosaltma_son_an)
            return YayinHatasi::io(ag::IoTuru::ZamanAsimi);
        auto paket = kuyruk.al(BEKLEME);
        if (!paket) {
            if (!kuyruk.kapandi()) {
                if (auto r = istemci::gelenleri_yokla(o, ayar.anahtar); !r) return r.hata();
                continue;
            }
            gonderilen.store(o.yazilan_bayt);
            auto kapanan = istemci::yayini_kapat(std::move(o));
            if (!kapanan) return kapanan.hata();
            // Half-close and drain, so nothing we sent last is lost to a reset; within what is left
            // of the drain's time.
            const int64_t kalan_us = bosaltma_son_an ? std::max<int64_t>(*bosaltma_son_an - saat::simdi_us(), 0) : 0;
            (*kapanan)->duzgun_kapat(std::chrono::milliseconds(std::min<int64_t>(1000, kalan_us / 1000)));
            return std::nullopt;
        }
        bir_azalt(kuyrukta);
        std::optional<YayinHatasi> h;
        switch (paket->tur) {
            case PAKET_AVC_KAYDI:
                if (paket->veri.size() < 11 || paket->veri[0] != 1) return YayinHatasi::beklenmeyen("SPS/PPS geçersiz");
                h = gonder(istemci::KANAL_VIDEO, 9, 0, flv_avc_baslik_etiketi(paket->veri));
                break;
            case PAKET_ERISIM_BIRIMI:
                h = gonder(istemci::KANAL_VIDEO, 9, paket->ms, flv_video_etiketi(paket->anahtar_kare, paket->veri));
                break;
            default: h = gonder(istemci::KANAL_SES, 8, paket->ms, flv_ham_aac_etiketi(paket->veri)); break;
        }
        if (h) {
            gonderilen.store(o.yazilan_bayt);
            return h;
        }
    }
}

}  // namespace

size_t kuyruk_kapasitesi(double kare_hizi) {
    const double hiz = std::isfinite(kare_hizi) ? std::max(kare_hizi, 1.0) : 1.0;
    return size_t(3 * std::min(hiz, 1000.0)) + 141;
}

void yayin_agi_govdesi(GondericiAyari ayar, AkisParametreleri parametreler, kanal::Alici<YayinPaketi> kuyruk,
                       kanal::Gonderici<GondericiOlayi> olaylar, std::shared_ptr<std::atomic<uint64_t>> gonderilen_bayt,
                       std::shared_ptr<std::atomic<uint64_t>> kuyruktaki_paket,
                       std::shared_ptr<const std::atomic<bool>> durdur) {
    // The media line does not wait for a sender it stopped: this is asked while setting up and draining.
    const std::function<bool()> durdu = [durdur] { return durdur && durdur->load(); };
    std::optional<YayinHatasi> son;
    if (ayar.adres.rtmp()) {
        son = rtmp_yayini(ayar, parametreler, kuyruk, olaylar, *gonderilen_bayt, *kuyruktaki_paket, durdu);
    } else {
        auto r = srt::yayin_agi_srt(ayar, parametreler, kuyruk, olaylar, *gonderilen_bayt, *kuyruktaki_paket, durdu);
        if (!r) son = std::move(r).hata();
    }
    if (son) {
        // Stopped by the media line while setting up or draining: not a failure of the destination.
        if (durdu())
            gunluk::yaz(GunlukSeviyesi::Bilgi, "yayın", "yayın bağlantısı durdurulurken bitti: " + yayin_hatasi_ozeti(*son));
        else
            gunluk::yaz(GunlukSeviyesi::Uyari, "yayın", "yayın bağlantısı bitti: " + yayin_hatasi_ozeti(*son));
        (void)olaylar.gonder(GondericiOlayi{GondericiOlayi::Hata{std::move(*son)}});
    }
}

GondericiTutamaci yayin_agini_baslat(const GondericiAyari& ayar, const AkisParametreleri& parametreler,
                                     size_t kapasite) {
    auto [kuyruk_g, kuyruk_a] = kanal::sinirli<YayinPaketi>(kapasite);
    auto [olay_g, olay_a] = kanal::sinirsiz<GondericiOlayi>();
    GondericiTutamaci t;
    t.olaylar = std::move(olay_a);
    t.kuyruk = std::move(kuyruk_g);
    t.gonderilen_bayt = std::make_shared<std::atomic<uint64_t>>(0);
    t.kuyruktaki_paket = std::make_shared<std::atomic<uint64_t>>(0);
    t.durdur = std::make_shared<std::atomic<bool>>(false);
    t.kapasite = kapasite;
    try {
        t.is_parcacigi = is_parcacigi::baslat(
            "yayin-agi", [ayar, parametreler, kuyruk = std::make_shared<kanal::Alici<YayinPaketi>>(std::move(kuyruk_a)),
                          olaylar = std::move(olay_g), b = t.gonderilen_bayt, k = t.kuyruktaki_paket,
                          d = std::shared_ptr<const std::atomic<bool>>(t.durdur)]() mutable {
                yayin_agi_govdesi(std::move(ayar), parametreler, std::move(*kuyruk), std::move(olaylar), b, k, d);
            });
    } catch (const std::system_error& e) {
        gunluk::yaz(GunlukSeviyesi::Hata, "yayın", std::string("yayın iş parçacığı başlatılamadı: ") + e.what());
    }
    return t;
}

void gondericiyi_kapat(GondericiTutamaci& t) {
    if (t.durdur) t.durdur->store(true);
    t.kuyruk = kanal::Gonderici<YayinPaketi>{};
    // A sender still connecting or draining ends on its own, within its stop checks and drain bound;
    // it owns all it touches, and the program's end joins it.
    if (t.is_parcacigi.bitti()) t.is_parcacigi.katil();
    else is_parcacigi::sonra_katil(std::move(t.is_parcacigi));
}
