// The request applier's show-control steps on a state with a fixed clock: rule edits, flow plan
// edits, the rule keys and the flow step, each followed by the frame's timeline where the action
// comes from the queue; saved set-ups on a temporary home.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "ortak/dosya.h"
#include "ortak/giris_kodu.h"
#include "sinama/ornek_gorsel.h"
#include "sinama/sinama.h"
#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/durum/yayin_ayarlari/anlik.h"
#include "uygulama/src/durum/yayin_ayarlari/yazici.h"
#include "uygulama/src/uygulayici/gorsel_adimi.h"
#include "uygulama/src/uygulayici/kaynaklar.h"
#include "uygulama/src/uygulayici/otomasyon_adimi.h"
#include "uygulama/src/uygulayici/uygula.h"
#include "uygulama/test/unit/okunmaz_dosyalar.h"
#include "uygulama/test/unit/sahte_gorsel_kaydi.h"
#include "yakalama/kaynak.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;
using akis::EylemTuru;
using akis::KuralTetigi;
using akis::OtomasyonKurali;

const auto kLogo = akis::duz_icerik(EylemTuru::Logo);
const auto kBekleme = akis::duz_icerik(EylemTuru::Bekleme);

struct Gosteri {
    UygulamaDurumu d;
    Gosteri() {
        d.saat.sabitle(std::chrono::steady_clock::time_point{} + 1000s, std::chrono::system_clock::now());
        d.marka.logo = "logo.png";  // a logo goes on air only with an image
        d.yayin_icerigi.duyuru = "Duyuru";
    }

    // One frame: the record applied, then the rules' timeline as the frame runs it.
    void kare(ArayuzIstekleri i = {}) {
        arayuz_isteklerini_uygula(d, std::move(i));
        kare::zamanli_eylemleri_isle(d, d.saat.simdi());
    }
    void istek(akis::GosteriDenetimiIstegi g) {
        ArayuzIstekleri i;
        i.gosteri_denetimi = std::move(g);
        kare(std::move(i));
    }
    void kural(OtomasyonKurali k) { istek({.yeni_kural = k}); }
    void tus(uint8_t sira) {
        ArayuzIstekleri i;
        i.kural_tusu = sira;
        kare(std::move(i));
    }
    void akis_ileri() {
        ArayuzIstekleri i;
        i.akista_ilerle = true;
        kare(std::move(i));
    }
    void akis(akis::AkisIstegi a) { istek({.akis_islemi = a}); }
    void ilerle(std::chrono::seconds s) { d.saat.ilerlet(s); }
    const std::optional<std::string>& hata() const { return d.otomasyon_sayfasi.kural_hatasi; }
    bool logo() const { return d.marka.logo_yayinda; }
    bool bekleme() const { return d.yayin_icerigi.bekleme_baslangici.has_value(); }
    std::vector<uint32_t> kimlikler() const {
        std::vector<uint32_t> k;
        for (const auto& r : d.otomasyon.kurallar) k.push_back(r.kimlik);
        return k;
    }
};

OtomasyonKurali tus_kurali(uint32_t sira, akis::EylemIcerigi ic = kLogo) { return {KuralTetigi::tus(sira), ic, 0, 0, true}; }

TEST(GosteriDenetimiAdimi, KuralFormununRetleriVeSinirlar) {
    struct Durum {
        OtomasyonKurali kural;
        std::optional<std::string> hata;
    };
    const Durum durumlar[] = {
        {{KuralTetigi::dakika(0), kLogo}, "Dakika en az 1 olmalı."},
        {{KuralTetigi::tus(12), kLogo}, "Kısayol F1–F12 arasında olmalı."},
        {{KuralTetigi::tus(11), kLogo, 5000, 4000}, std::nullopt},
    };
    for (const auto& c : durumlar) {
        Gosteri g;
        g.d.otomasyon_sayfasi.kural_hatasi = "önceki";
        g.kural(c.kural);
        EXPECT_EQ(g.hata(), c.hata);
        EXPECT_EQ(g.d.otomasyon.kurallar.size(), c.hata ? 0u : 1u);
        if (!c.hata) {
            EXPECT_EQ(g.d.otomasyon.kurallar[0].gecikme, 3600u);
            EXPECT_EQ(g.d.otomasyon.kurallar[0].sure, 3600u);
        }
    }
}

TEST(GosteriDenetimiAdimi, KirkKuralSilmeVeKimlikler) {
    Gosteri g;
    for (uint32_t i = 0; i < 40; ++i) g.kural({KuralTetigi::dakika(i + 1), kLogo});
    ASSERT_EQ(g.d.otomasyon.kurallar.size(), 40u);
    // The add runs before the delete of the same frame: no room yet.
    g.istek({.kural_sil = 40u, .yeni_kural = OtomasyonKurali{KuralTetigi::tur_ile(KuralTetigi::Gol), kLogo}});
    EXPECT_EQ(g.hata(), "En çok 40 kural olabilir; yer açmak için birini sil.");
    EXPECT_EQ(g.d.otomasyon.kurallar.size(), 39u);
    // A pack at 39 rules adds its first missing rule, then stops at the cap.
    g.istek({.hazir_paketi_ekle = true});
    EXPECT_EQ(g.d.otomasyon.kurallar.size(), 40u);
    EXPECT_EQ(g.hata(), "En çok 40 kural olabilir; yer açmak için birini sil.");
    EXPECT_EQ(g.kimlikler().back(), 41u);  // id 40 is never handed out again
    // A delete in an earlier frame makes room, and a good add clears the error.
    g.istek({.kural_sil = 3u});
    g.kural({KuralTetigi::tur_ile(KuralTetigi::Gol), kLogo});
    EXPECT_EQ(g.hata(), std::nullopt);
    EXPECT_EQ(g.kimlikler().back(), 42u);
}

TEST(GosteriDenetimiAdimi, SilmeKapatmaVeDurdurmaYayindakiniIndirir) {
    Gosteri g;
    g.kural({KuralTetigi::tur_ile(KuralTetigi::Yayin), kLogo, 0, 0});
    g.kural({KuralTetigi::tur_ile(KuralTetigi::Yayin), kBekleme, 0, 0});
    g.kural({KuralTetigi::tur_ile(KuralTetigi::Yayin), akis::duz_icerik(EylemTuru::Duyuru), 30, 0});
    akis::kurallari_tetikle(g.d.otomasyon, KuralTetigi::tur_ile(KuralTetigi::Yayin), g.d.saat.simdi());
    g.kare();
    ASSERT_TRUE(g.logo() && g.bekleme());

    g.istek({.kural_sil = 1u});  // the logo's rule
    EXPECT_FALSE(g.logo());
    EXPECT_TRUE(g.bekleme());
    g.istek({.kural_bitir = 2u});  // stops what it shows, keeps the rule
    EXPECT_FALSE(g.bekleme());
    EXPECT_EQ(g.d.otomasyon.kurallar.size(), 2u);

    // Off: what is shown goes down, what waits is never shown.
    akis::kurallari_tetikle(g.d.otomasyon, KuralTetigi::tur_ile(KuralTetigi::Yayin), g.d.saat.simdi() + 1h);
    g.ilerle(1h);
    g.kare();
    ASSERT_TRUE(g.bekleme());
    g.istek({.otomasyon_acik = false});
    EXPECT_FALSE(g.bekleme());
    EXPECT_TRUE(g.d.otomasyon.durduruldu);
    g.ilerle(60s);
    g.kare();
    EXPECT_FALSE(g.d.yayin_icerigi.duyuru_yayinda);
}

TEST(KuralTusu, F1SifirdanF12OnbireVeKapaliOtomasyonda) {
    Gosteri g;
    g.kural(tus_kurali(0, kLogo));
    g.kural(tus_kurali(11, kBekleme));
    g.kural(tus_kurali(5, akis::duz_icerik(EylemTuru::Duyuru)));
    g.istek({.kural_etkinligi = std::pair{3u, false}});
    g.istek({.otomasyon_acik = false});  // key rules still fire

    g.tus(1);  // F2: no rule
    g.tus(12);  // past F12
    g.tus(5);   // a disabled rule
    EXPECT_FALSE(g.logo() || g.bekleme() || g.d.yayin_icerigi.duyuru_yayinda);

    g.tus(0);
    EXPECT_TRUE(g.logo());
    EXPECT_FALSE(g.bekleme());
    g.tus(11);
    EXPECT_TRUE(g.bekleme());
    g.tus(0);  // the second press takes it down
    EXPECT_FALSE(g.logo());
    g.tus(0);  // and a third puts it up again
    EXPECT_TRUE(g.logo());
}

TEST(AkisAdimi, DuzenlemeSinirlariVeIlerleme) {
    Gosteri g;
    for (int i = 0; i < 30; ++i) g.akis({.tur = akis::AkisIstegi::Tur::Ekle, .saniye = 4000, .icerik = kBekleme});
    EXPECT_EQ(g.d.otomasyon_sayfasi.akis_mesaji, std::nullopt);
    g.akis({.tur = akis::AkisIstegi::Tur::Ekle, .icerik = kLogo});
    EXPECT_EQ(g.d.otomasyon_sayfasi.akis_mesaji, "Akışta en çok 30 adım olabilir.");
    EXPECT_EQ(g.d.otomasyon.akis.adimlar.size(), 30u);
    EXPECT_EQ(g.d.otomasyon.akis.adimlar[0].sure_sn, 3600u);
    g.akis({.tur = akis::AkisIstegi::Tur::Tasi, .yon = 1, .sira = 0});  // first step up: nothing, error cleared
    EXPECT_EQ(g.d.otomasyon_sayfasi.akis_mesaji, std::nullopt);

    // A plan of two: logo (by hand), holding screen (by hand).
    Gosteri p;
    p.akis_ileri();  // empty plan: nothing
    EXPECT_FALSE(p.d.otomasyon.akis.calisiyor());
    p.akis({.tur = akis::AkisIstegi::Tur::Ekle, .icerik = kLogo});
    p.akis({.tur = akis::AkisIstegi::Tur::Ekle, .icerik = kBekleme});
    p.akis_ileri();  // starts at step 0
    EXPECT_TRUE(p.logo());
    EXPECT_TRUE(p.d.otomasyon.akis.calisiyor());
    p.akis({.tur = akis::AkisIstegi::Tur::Sil, .sira = 0});
    EXPECT_EQ(p.d.otomasyon_sayfasi.akis_mesaji, "Akış sürerken plan değiştirilemez; önce Bitir'e bas.");
    EXPECT_EQ(p.d.otomasyon.akis.adimlar.size(), 2u);
    p.akis_ileri();
    EXPECT_FALSE(p.logo());
    EXPECT_TRUE(p.bekleme());
    p.akis_ileri();  // past the last step: off and stopped
    EXPECT_FALSE(p.bekleme());
    EXPECT_FALSE(p.d.otomasyon.akis.calisiyor());
    p.akis_ileri();  // starts again at step 0
    EXPECT_TRUE(p.logo());
    EXPECT_EQ(p.d.otomasyon.akis.simdiki, 0u);
    p.akis({.tur = akis::AkisIstegi::Tur::Bitir});
    EXPECT_FALSE(p.logo());
}

// A flow step that puts up what a rule already shows changes nothing on air, and the rule keeps what
// it showed: its time ending takes the content down, whichever way the flow was moved there.
TEST(AkisAdimi, KuralinGosterdiginiAkisUnutturmaz) {
    enum class Yol { Baslat, IleriTusu, Sonraki };
    for (const Yol yol : {Yol::Baslat, Yol::IleriTusu, Yol::Sonraki}) {
        SCOPED_TRACE(int(yol));
        Gosteri g;
        if (yol == Yol::Sonraki) g.akis({.tur = akis::AkisIstegi::Tur::Ekle, .icerik = kBekleme});
        g.akis({.tur = akis::AkisIstegi::Tur::Ekle, .icerik = kLogo});
        g.kural({KuralTetigi::tur_ile(KuralTetigi::Yayin), kLogo, 0, 10});
        if (yol == Yol::Sonraki) g.akis({.tur = akis::AkisIstegi::Tur::Baslat});
        akis::kurallari_tetikle(g.d.otomasyon, KuralTetigi::tur_ile(KuralTetigi::Yayin), g.d.saat.simdi());
        g.kare();
        ASSERT_TRUE(g.logo());

        g.ilerle(4s);
        switch (yol) {
            case Yol::Baslat: g.akis({.tur = akis::AkisIstegi::Tur::Baslat}); break;
            case Yol::IleriTusu: g.akis_ileri(); break;
            case Yol::Sonraki: g.akis({.tur = akis::AkisIstegi::Tur::Sonraki}); break;
        }
        ASSERT_TRUE(g.d.otomasyon.akis.calisiyor());
        EXPECT_TRUE(g.logo());
        EXPECT_EQ(g.d.otomasyon.kuyruk.size(), 1u);
        g.ilerle(5s);
        g.kare();
        EXPECT_TRUE(g.logo());
        g.ilerle(1s);
        g.kare();
        EXPECT_FALSE(g.logo()) << "the rule's ten seconds are over";
    }

    // The frame's own timeline still forgets: a rule whose "on" finds the logo up by the flow's
    // hand leaves it there when its time ends.
    Gosteri g;
    g.akis({.tur = akis::AkisIstegi::Tur::Ekle, .icerik = kLogo});
    g.kural({KuralTetigi::tur_ile(KuralTetigi::Yayin), kLogo, 0, 10});
    g.akis_ileri();
    ASSERT_TRUE(g.logo());
    akis::kurallari_tetikle(g.d.otomasyon, KuralTetigi::tur_ile(KuralTetigi::Yayin), g.d.saat.simdi());
    g.kare();
    EXPECT_TRUE(g.d.otomasyon.kuyruk.empty());
    g.ilerle(10s);
    g.kare();
    EXPECT_TRUE(g.logo());
}

// ---- Saved set-ups ----

struct KurulumluGosteri : Gosteri {
    sinama::GeciciKlasor ev;
    sinama::OrtamDegistir ortam{{{"HOME", ev.yol().string()}, {"XDG_DATA_HOME", std::nullopt}}};
    fs::path klasor() const { return ev.yol() / ".local/share/Vavudevi/kurulumlar"; }
    void kurulum(akis::KurulumIstegi::Tur tur, std::string ad) {
        ArayuzIstekleri i;
        i.kurulum_istegi = akis::KurulumIstegi{tur, std::move(ad)};
        kare(std::move(i));
    }
    const akis::KurulumMesaji& mesaj() const { return *d.kurulum_paneli.mesaj; }
};

TEST(KurulumAdimi, KaydetSimdikiDurumuKodsuzYazar) {
    KurulumluGosteri g;
    g.d.telefon_kodu.acik = true;
    ASSERT_TRUE(giris_kodu::gecersizse_yenile(g.d.telefon_kodu, [](void* p, size_t n) {
        std::memset(p, 7, n);
        return true;
    }));
    // The show file's last write is stale (as after a failed write): the set-up still takes now.
    g.d.yayin_kaydi.baslat("vavudevi-yayin\t1\n", false);
    g.d.yayin_icerigi.duyuru = "Şimdiki duyuru";
    g.d.kurulum_paneli.ad = "  Cumartesi ligi ";
    g.kurulum(akis::KurulumIstegi::Tur::Kaydet, g.d.kurulum_paneli.ad);
    EXPECT_TRUE(g.mesaj().basarili);
    EXPECT_EQ(g.mesaj().metin, "“Cumartesi ligi” kaydedildi.");
    EXPECT_EQ(g.d.kurulum_paneli.ad, "");
    EXPECT_EQ(g.d.kurulumlar, std::vector<std::string>{"Cumartesi ligi"});
    const auto metin = dosya::oku(g.klasor() / "Cumartesi ligi.vavudevikurulum");
    ASSERT_TRUE(metin);
    EXPECT_NE(metin->find("Şimdiki duyuru"), std::string::npos);
    EXPECT_NE(metin->find("\ntelefon\t1\t-\n"), std::string::npos) << *metin;
    EXPECT_EQ(metin->find(g.d.telefon_kodu.metin()), std::string::npos);

    // A refused name keeps the field.
    g.d.kurulum_paneli.ad = "a/b";
    g.kurulum(akis::KurulumIstegi::Tur::Kaydet, "a/b");
    EXPECT_FALSE(g.mesaj().basarili);
    EXPECT_EQ(g.mesaj().metin, "Olmadı — Adda / \\ : kullanılamaz ve ad noktayla başlayamaz.");
    EXPECT_EQ(g.d.kurulum_paneli.ad, "a/b");
}

TEST(KurulumAdimi, AcmaRetleriHicbirSeyiDegistirmez) {
    KurulumluGosteri g;
    fs::create_directories(g.klasor());
    std::ofstream(g.klasor() / "bozuk.vavudevikurulum") << "vavudevi-yayin\t9\nduyuru\tx\n";
    std::ofstream(g.klasor() / "utf.vavudevikurulum") << "vavudevi-yayin\t1\nduyuru\t\xff\n";
    std::ofstream(g.klasor() / "iyi.vavudevikurulum") << "vavudevi-yayin\t1\nduyuru\tKurulum\n";
    // Left in the folder under set-ups' names: neither is read, as a file that is not there.
    sinama::YazarsizBoru boru(g.klasor() / "boru.vavudevikurulum");
    ASSERT_TRUE(boru.kuruldu());
    ASSERT_TRUE(sinama::dev_dosya_yaz(g.klasor() / "dev.veskkurulum"));
    g.d.yayin_icerigi.duyuru = "Eski";
    struct Durum {
        std::string ad;
        bool kayitta;
        std::string metin;
    };
    const Durum durumlar[] = {
        {"bozuk", false, "Olmadı — Bu kurulum dosyası okunamadı (bozuk ya da başka bir sürümden)."},
        {"utf", false, "Olmadı — Bu kurulum artık yok (silinmiş ya da taşınmış)."},
        {"yok", false, "Olmadı — Bu kurulum artık yok (silinmiş ya da taşınmış)."},
        {"boru", false, "Olmadı — Bu kurulum artık yok (silinmiş ya da taşınmış)."},
        {"dev", false, "Olmadı — Bu kurulum artık yok (silinmiş ya da taşınmış)."},
        {"a/b", true, "Olmadı — Yayın ya da kayıt sürerken kurulum açılamaz — önce durdur."},
        {"iyi", true, "Olmadı — Yayın ya da kayıt sürerken kurulum açılamaz — önce durdur."},
    };
    for (const auto& c : durumlar) {
        if (c.kayitta) g.d.kayit.asama = kayit::Kayitta{};
        else g.d.kayit.asama = kayit::Bosta{};
        g.kurulum(akis::KurulumIstegi::Tur::Ac, c.ad);
        EXPECT_EQ(g.mesaj(), (akis::KurulumMesaji{false, c.metin})) << c.ad;
        EXPECT_EQ(g.d.yayin_icerigi.duyuru, "Eski") << c.ad;
    }
    EXPECT_EQ(g.d.kurulumlar, (std::vector<std::string>{"boru", "bozuk", "dev", "iyi", "utf"}));
    EXPECT_FALSE(boru.okuyucu_bekledi()) << "the open waited for a writer on the FIFO";
}

TEST(KurulumAdimi, AcilanKurulumGosteriyiDegistirirBilgisayarinkileriTutar) {
    KurulumluGosteri g;
    fs::create_directories(g.klasor());
    std::ofstream(g.klasor() / "Hafta.veskkurulum")
        << "vavudevi-yayin\t1\nduyuru\tKurulum\nkural\ttus:0\tduyuru\t0\t0\t1\nakis\tbekleme\t0\n";
    // A running plan on the holding screen; keys and scale are this operator's.
    g.akis({.tur = akis::AkisIstegi::Tur::Ekle, .icerik = kBekleme});
    g.akis_ileri();
    ASSERT_TRUE(g.bekleme());
    g.d.kisayollar.tuslar[0] = kisayol::Tus::K;
    g.d.olcek = 150;
    g.kurulum(akis::KurulumIstegi::Tur::Ac, "Hafta");
    EXPECT_EQ(g.mesaj(), (akis::KurulumMesaji{true, "“Hafta” açıldı."}));
    EXPECT_FALSE(g.bekleme());  // the old plan's step went off air
    EXPECT_EQ(g.d.yayin_icerigi.duyuru, "Kurulum");
    ASSERT_EQ(g.d.otomasyon.kurallar.size(), 1u);
    EXPECT_EQ(g.d.otomasyon.akis.adimlar.size(), 1u);
    EXPECT_FALSE(g.d.otomasyon.akis.calisiyor());
    EXPECT_EQ(g.d.kisayollar.tuslar[0], kisayol::Tus::K);
    EXPECT_EQ(g.d.olcek, 150u);
    g.tus(0);
    EXPECT_TRUE(g.d.yayin_icerigi.duyuru_yayinda);
}

// The opened set-up replaces the old show on air and in the source list: the replay standing in
// on program returns, the old show's pictures leave the registry and the set-up's are loaded by
// the next frame, its videos and input switches make the list, the second picture and the layout
// travelling with the preview are gone, and the console takes the set-up's preparation switch.
TEST(KurulumAdimi, AcilanKurulumEskiGosteriyiYayindanVeListedenKaldirir) {
    KurulumluGosteri g;
    const fs::path varliklar = g.ev.yol() / ".local/share/Vavudevi/varliklar";
    fs::create_directories(varliklar);
    std::ofstream(varliklar / "logo.png") << sinama::ornek_gorsel(50, 25);
    std::ofstream(varliklar / "medya-2.png") << sinama::ornek_gorsel(40, 40);
    std::ofstream(varliklar / "medya-1.mp4") << "video";

    // The set-up: its own library (a video and a picture), the SRT input on, no phone, no replay,
    // scenes prepared on preview first, and a logo.
    {
        UygulamaDurumu b;
        b.yayin_icerigi.medya = {{"Yeni tanıtım", "medya-1.mp4", 1, true}, {"Yeni afiş", "medya-2.png", 2, true}};
        b.yayin_icerigi.son_medya_id = 2;
        ASSERT_TRUE(giris_kodu::gecersizse_yenile(b.srt_kodu, [](void* p, size_t n) {
            std::memset(p, 9, n);
            return true;
        }));
        b.srt_kodu.acik = true;
        b.mac_onizle = true;
        b.marka.logo = "logo.png";
        b.marka.logo_yayinda = true;
        fs::create_directories(g.klasor());
        std::ofstream(g.klasor() / "Pazar.vavudevikurulum") << yayin_dosyasi_metni(yayin_anligi(b), KodYazimi::Kodsuz);
    }

    // The old show: its pictures registered, its video and the phone listed, the replay on program.
    auto& d = g.d;
    d.yayin_gorselleri.emplace(sahte_gorsel_kaydi());
    auto& kayit = *d.yayin_gorselleri;
    const auto resim = [](uint32_t w) { return grafik::RgbaGorsel{std::vector<uint8_t>(size_t(w) * w * 4, 255), w, w}; };
    d.marka.cerceve = "cerceve.png";
    d.yerel_mac.mac.ev.arma = "yerel:arma-ev.png";
    d.yayin_icerigi.medya = {{"Eski afiş", "medya-1.png", 1, true}, {"Eski video", "medya-5.mp4", 5, true}};
    kayit.logo_ayarla(resim(64));
    kayit.cerceve_ayarla(resim(8));
    kayit.adla_ayarla("yerel:arma-ev.png", resim(16));
    kayit.medya_ayarla(1, resim(32));
    d.ilk_gorseller_yuklendi = true;
    // This computer's input codes (the set-up brings only the switches).
    for (GirisKodu* k : {&d.telefon_kodu, &d.srt_kodu})
        ASSERT_TRUE(giris_kodu::gecersizse_yenile(*k, [](void* p, size_t n) {
            std::memset(p, 7, n);
            return true;
        }));
    d.telefon_kodu.acik = true;
    d.tekrar_acik = true;
    kaynaklar::kaynaklari_yenile(d, false);
    const auto anahtarlar = [&] {
        std::vector<std::string> v;
        for (const auto& k : d.kaynaklar) v.push_back(k.anahtar);
        return v;
    };
    ASSERT_EQ(anahtarlar(), (std::vector<std::string>{"video:medya-5.mp4", "telefon:", "tekrar:"}));
    d.onizleme_kaynagi = 0;
    d.program_kaynagi = 2;
    d.kaynak_alani.gecici = kaynaklar::GeciciKaynak{"tekrar:", std::nullopt, "video:medya-5.mp4"};
    d.pip_ikinci_kaynak = 1;
    d.pip_acik = true;
    d.onizlemeyle_gelen_duzen = UygulamaDurumu::GelenDuzen{"Röportaj", 0};

    g.kurulum(akis::KurulumIstegi::Tur::Ac, "Pazar");
    ASSERT_EQ(g.mesaj(), (akis::KurulumMesaji{true, "“Pazar” açıldı."}));
    EXPECT_EQ(anahtarlar(), (std::vector<std::string>{"video:medya-1.mp4", "srt:"}));
    EXPECT_FALSE(d.program_kaynagi) << "the replay gave way, and nothing of the old show stays on program";
    EXPECT_FALSE(d.kaynak_alani.gecici);
    EXPECT_FALSE(d.pip_ikinci_kaynak);
    EXPECT_FALSE(d.pip_acik);
    EXPECT_FALSE(d.onizlemeyle_gelen_duzen);
    EXPECT_TRUE(d.mac_konsolu.once_onizle_acik);
    EXPECT_TRUE(d.mac_onizle);
    EXPECT_FALSE(kayit.logo());
    EXPECT_FALSE(kayit.cerceve());
    EXPECT_FALSE(kayit.adla_bul("yerel:arma-ev.png"));
    EXPECT_FALSE(kayit.medya(1));

    // The next frame loads the set-up's pictures.
    EXPECT_FALSE(d.ilk_gorseller_yuklendi);
    kare::ilk_gorselleri_yukle(d);
    ASSERT_TRUE(kayit.logo());
    EXPECT_EQ(kayit.logo()->genislik, 50u);
    ASSERT_TRUE(kayit.medya(2));
    EXPECT_EQ(kayit.medya(2)->genislik, 40u);
    EXPECT_FALSE(kayit.medya(1)) << "the set-up's item 1 is a video";
}

// ---- Removing shown content ----

void icerik(Gosteri& g, grafik::GrafikIstegi r) {
    ArayuzIstekleri i;
    i.icerik_istegi = std::move(r);
    g.kare(std::move(i));
}

TEST(IcerikTemizligi, AltBantSilmeKuyruguVeCalisanAkisiKaydirir) {
    Gosteri g;
    for (const char* ad : {"A", "B", "C"}) g.d.yayin_icerigi.alt_bant_ekle(ad, "");
    g.kural(tus_kurali(0, akis::alt_bant_icerigi(1)));                           // F1: B, stays
    g.kural({KuralTetigi::tus(2), akis::alt_bant_icerigi(2), 100, 0, true});  // F3: C after 100 s
    g.tus(0);
    ASSERT_EQ(g.d.yayin_icerigi.yayindaki_alt_bant, 1u);
    g.tus(2);
    g.akis({.tur = akis::AkisIstegi::Tur::Ekle, .icerik = kLogo});
    g.akis({.tur = akis::AkisIstegi::Tur::Ekle, .icerik = akis::alt_bant_icerigi(2)});
    g.akis({.tur = akis::AkisIstegi::Tur::Ekle, .icerik = akis::alt_bant_icerigi(1)});
    g.akis_ileri();
    ASSERT_TRUE(g.logo());

    icerik(g, grafik::icerik::AltBantSil{1});
    const auto& o = g.d.otomasyon;
    ASSERT_EQ(g.d.yayin_icerigi.alt_bantlar.size(), 2u);
    EXPECT_FALSE(g.d.yayin_icerigi.yayindaki_alt_bant);  // B's rule took it down with itself
    ASSERT_EQ(o.kurallar.size(), 1u);
    EXPECT_EQ(o.kurallar[0].icerik, akis::alt_bant_icerigi(1));  // C moved up
    ASSERT_EQ(o.kuyruk.size(), 1u);
    EXPECT_EQ(o.kuyruk[0].icerik, akis::alt_bant_icerigi(1));
    // The plan showed B in a later step: it stops, its current step leaves the air, B's step goes.
    EXPECT_FALSE(o.akis.calisiyor());
    EXPECT_FALSE(g.logo());
    EXPECT_EQ(o.akis.adimlar, (std::vector<akis::AkisAdimi>{{kLogo, 0}, {akis::alt_bant_icerigi(1), 0}}));
    // C still shows when its rule comes due.
    g.ilerle(100s);
    g.kare();
    EXPECT_EQ(g.d.yayin_icerigi.yayindaki_alt_bant, 1u);
    EXPECT_EQ(g.d.yayin_icerigi.alt_bantlar[1].ad, "C");
}

TEST(IcerikTemizligi, VideoDosyasiVeKaynagiGiderResimDosyasiKalir) {
    KurulumluGosteri g;
    const fs::path varliklar = g.ev.yol() / ".local/share/Vavudevi/varliklar";
    fs::create_directories(varliklar);
    std::ofstream(varliklar / "medya-1.mp4") << "video";
    std::ofstream(varliklar / "medya-2.png") << "resim";
    auto& c = g.d.yayin_icerigi;
    c.medya = {{"Gol", "medya-1.mp4", 1, true}, {"Afiş", "medya-2.png", 2, true}};
    yakalama::ek_kaynaklari_listele(g.d.kaynaklar, c.medya, false, false, false, false);
    const auto anahtarlar = [&] {
        std::vector<std::string> v;
        for (const auto& k : g.d.kaynaklar) v.push_back(k.anahtar);
        return v;
    };
    ASSERT_EQ(anahtarlar(), std::vector<std::string>{"video:medya-1.mp4"});
    g.kural(tus_kurali(0, akis::medya_icerigi(1)));
    g.kural(tus_kurali(1, akis::medya_icerigi(2)));
    g.tus(1);
    ASSERT_EQ(c.yayindaki_medya, 1u);

    icerik(g, grafik::icerik::MedyaSil{1});
    EXPECT_FALSE(fs::exists(varliklar / "medya-1.mp4"));
    EXPECT_TRUE(anahtarlar().empty());
    ASSERT_EQ(g.d.otomasyon.kurallar.size(), 1u);
    EXPECT_EQ(g.d.otomasyon.kurallar[0].icerik, akis::medya_icerigi(2));

    // The image on air leaves the air and the library; its file stays.
    icerik(g, grafik::icerik::MedyaSil{2});
    EXPECT_EQ(c.yayindaki_medya, 0u);
    EXPECT_TRUE(c.medya.empty());
    EXPECT_TRUE(g.d.otomasyon.kurallar.empty());
    EXPECT_TRUE(fs::exists(varliklar / "medya-2.png"));
}

// ---- Shortcut edits ----

TEST(KisayolAdimi, TusBeklemeRetlerSifirlamaVeOtuzIkiBaglanti) {
    using kisayol::KlavyeEylemi;
    using kisayol::Tus;
    Gosteri g;
    const auto bekle = [&](std::optional<KlavyeEylemi> e) {
        ArayuzIstekleri i;
        i.tus_bekleme = e;
        g.kare(std::move(i));
    };
    const auto ata = [&](KlavyeEylemi e, Tus t) {
        ArayuzIstekleri i;
        i.tus_atama = std::pair{e, t};
        g.kare(std::move(i));
    };
    struct Durum {
        KlavyeEylemi eylem;
        Tus tus;
        bool mesaj;  // a refusal or conflict is kept; success clears it
        Tus kes_sonra;
    };
    const Durum durumlar[] = {
        {KlavyeEylemi::Kes, Tus::Rakam5, true, Tus::Enter},  // reserved
        {KlavyeEylemi::Gec, Tus::Enter, true, Tus::Enter},   // KES holds it
        {KlavyeEylemi::Kes, Tus::Space, true, Tus::Enter},   // GEÇ holds it
        {KlavyeEylemi::Kes, Tus::Enter, false, Tus::Enter},  // its own key
        {KlavyeEylemi::Kes, Tus::K, false, Tus::K},
    };
    for (const auto& t : durumlar) {
        bekle(t.eylem);
        EXPECT_EQ(g.d.atanan_kisayol, t.eylem);
        EXPECT_FALSE(g.d.kisayol_mesaji);  // waiting clears the last message
        ata(t.eylem, t.tus);
        EXPECT_FALSE(g.d.atanan_kisayol);  // the wait ends whatever the answer
        EXPECT_EQ(g.d.kisayol_mesaji.has_value(), t.mesaj) << kisayol::tus_adi(t.tus);
        EXPECT_EQ(g.d.kisayollar.tus(KlavyeEylemi::Kes), t.kes_sonra) << kisayol::tus_adi(t.tus);
    }
    bekle(KlavyeEylemi::Gec);
    ata(KlavyeEylemi::Gec, Tus::F);
    ASSERT_TRUE(g.d.kisayol_mesaji);
    EXPECT_TRUE(g.d.kisayol_mesaji->starts_with("F atanamaz")) << *g.d.kisayol_mesaji;
    bekle(KlavyeEylemi::Akis);
    ArayuzIstekleri sifirla;
    sifirla.tuslari_sifirla = true;
    g.kare(std::move(sifirla));
    EXPECT_EQ(g.d.kisayollar, kisayol::KlavyeKisayollari{});
    EXPECT_FALSE(g.d.atanan_kisayol);
    EXPECT_FALSE(g.d.kisayol_mesaji);

    // Learning ends with the binding; a 33rd binding is not made.
    for (uint8_t n = 0; n < 33; ++n) {
        const kisayol::KisayolEylemi e{kisayol::KisayolEylemi::Kaynak, 0, n};
        ArayuzIstekleri o;
        o.ogrenme = e;
        g.kare(std::move(o));
        ASSERT_TRUE(g.d.midi_ogrenme_hedefi);
        ArayuzIstekleri b;
        b.kisayol_bagla = std::pair{e, kisayol::KisayolTetigi{kisayol::KisayolTetigi::Nota, 0, n}};
        g.kare(std::move(b));
        EXPECT_FALSE(g.d.midi_ogrenme_hedefi);
    }
    ASSERT_EQ(g.d.midi_baglantilari.size(), 32u);
    EXPECT_EQ(g.d.midi_baglantilari.back().tetik.numara, 31u);
    ArayuzIstekleri kaldir;
    kaldir.kisayol_kaldir = kisayol::KisayolEylemi{kisayol::KisayolEylemi::Kaynak, 0, 0};
    g.kare(std::move(kaldir));
    ASSERT_EQ(g.d.midi_baglantilari.size(), 31u);
    EXPECT_EQ(g.d.midi_baglantilari.front().tetik.numara, 1u);
}

}  // namespace
