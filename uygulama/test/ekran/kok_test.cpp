// The interface root on real frames: which panels a frame holds and how big, what the navigation,
// the top bar, the guide, the notice and the boxes ask for, and what they leave alone.
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <thread>

#include "ortak/ceviri.h"
#include "sinama/dil.h"
#include "sinama/ekran.h"
#include "sinama/sinama.h"
#include "sinama/uygulama_durumu.h"
#include "kimlik/mac/isci.h"
#include "kimlik/mac/yerel.h"
#include "uygulama/src/arayuz/kok.h"
#include "uygulama/src/kabuk/kare/ekran_adimi.h"
#include "uygulama/src/canli/hedef_ekrani.h"
#include "uygulama/src/hat/medya_hatti.h"
#include "uygulama/src/kit/tema.h"
#include "uygulama/src/mac/mac_konsolu.h"
#include "uygulama/src/uygulayici/gorsel_adimi.h"
#include "uygulama/src/uygulayici/kaynaklar.h"
#include "uygulama/src/uygulayici/otomasyon_adimi.h"
#include "uygulama/src/uygulayici/uygula.h"
#include "uygulama/test/ekran/ana_pencere.h"
#include "yakalama/test/veri_klasoru.h"

namespace {

using arayuz::KokGirdisi;
using arayuz::Ui;

// Rows as a fresh start has them: nothing open, no microphone, no destination.
std::vector<hazirlik::Satir> bos_satirlar() { return hazirlik::hazirlik_satirlari(hazirlik::Girdi{}); }

// A small H.264 video of `saniye` seconds made by ffmpeg at `yol`.
::testing::AssertionResult ornek_video(const std::filesystem::path& yol, int saniye) {
    const auto f = sinama::calistir({sinama::arac_bul("ffmpeg"), "-v", "error", "-y", "-f", "lavfi", "-i",
                                     "testsrc=size=160x90:rate=30:duration=" + std::to_string(saniye), "-c:v",
                                     "libx264", "-pix_fmt", "yuv420p", yol.string()},
                                    {}, 60);
    if (f.cikis_kodu != 0) return ::testing::AssertionFailure() << f.hata;
    return ::testing::AssertionSuccess();
}

struct Kok {
    KokGirdisi g;
    std::unique_ptr<sinama::EkranSinamasi> s;

    explicit Kok(float genislik = 1360, float yukseklik = 860) {
        g.satirlar = bos_satirlar();
        sinama::EkranAyari a;
        a.pencere = {genislik, yukseklik};
        s = std::make_unique<sinama::EkranSinamasi>(
            [this](Ui& ui, ArayuzIstekleri& i) { arayuz::arayuz_kokunu_ciz(ui, g, i); }, a);
    }
    // Two frames: sizes kept under panel ids settle on the second.
    void ciz() {
        s->ciz();
        s->ciz();
        s->ciz();
    }
    const arayuz::TanikPaneli* panel(std::string_view ad) const {
        for (const auto& p : s->tanik().paneller)
            if (p.ad == ad) return &p;
        return nullptr;
    }
    std::string json() const { return istekler_json(s->istekler()); }
    // Clicks the element and returns the frame's requests.
    std::string tikla(std::string_view metin, size_t n = 0) {
        if (!s->tikla(metin, n)) return "bulunamadı: " + std::string(metin);
        return json();
    }
};

TEST(Kok, YayinPaneliGenisligi) {
    struct Durum {
        float w;
        std::optional<float> panel;
    };
    for (const Durum d : {Durum{1179, {}}, Durum{1180, 380.0f}, Durum{1360, 380.0f}, Durum{2400, 480.0f}}) {
        Kok k(d.w, 900);
        ASSERT_TRUE(k.s->hazir());
        k.ciz();
        const auto* p = k.panel("yayin-paneli");
        ASSERT_EQ(p != nullptr, d.panel.has_value()) << d.w;
        if (p) {
            EXPECT_FLOAT_EQ(p->dikdortgen.w, *d.panel) << d.w;
        }
        // The toggle exists exactly where the panel can.
        EXPECT_EQ(k.s->bul("Yayın panelini gizle") != nullptr, d.panel.has_value()) << d.w;
    }
    Kok k(1360);
    k.ciz();
    EXPECT_EQ(k.tikla("Yayın panelini gizle"), "{\n \"sag_panel_acik_istegi\": false\n}");
    k.g.sag_panel_acik = false;
    k.ciz();
    EXPECT_EQ(k.panel("yayin-paneli"), nullptr);
    EXPECT_EQ(k.tikla("Yayın paneli"), "{\n \"sag_panel_acik_istegi\": true\n}");
    // An enlarged monitor leaves no room for it either.
    k.g.sag_panel_acik = true;
    k.g.buyuk_monitor = 1;
    k.ciz();
    EXPECT_EQ(k.panel("yayin-paneli"), nullptr);
}

TEST(Kok, OperatorGorunumu) {
    Kok k;
    k.ciz();
    EXPECT_NE(k.panel("ust-sekmeler"), nullptr);
    EXPECT_NE(k.panel("rehber-seridi"), nullptr);
    EXPECT_EQ(k.tikla(std::string(ceviri::t("\uE0A2 Operatör görünümü"))), "{\n \"operator_gorunumu_istegi\": true\n}");
    k.g.operator_gorunumu = true;
    k.ciz();
    std::vector<std::string> adlar;
    for (const auto& p : k.s->tanik().paneller) adlar.push_back(p.ad);
    // The live page keeps its own panels: the sources, the monitors, the strip and the next step.
    EXPECT_EQ(adlar, (std::vector<std::string>{"ekran", "cikis-seridi", "kaynak-dock", "monitorler", "kontrol-seridi",
                                               "sonraki-adim"}));
    EXPECT_FLOAT_EQ(k.panel("cikis-seridi")->dikdortgen.h, 36);
    EXPECT_FLOAT_EQ(k.panel("cikis-seridi")->dikdortgen.y, 0);
    // Away from the live page the flag does not hide the tabs.
    k.g.sayfa = 4;
    k.ciz();
    EXPECT_NE(k.panel("ust-sekmeler"), nullptr);
}

TEST(Kok, HazirlikVeKurulumGezinmesi) {
    Kok k;
    k.g.sayfa = 2;
    k.ciz();
    const auto* menu = k.panel("hazirlik-menusu");
    ASSERT_NE(menu, nullptr);
    EXPECT_FLOAT_EQ(menu->dikdortgen.w, 1360);
    ASSERT_NE(k.panel("hazirlik-paneli"), nullptr);
    EXPECT_FLOAT_EQ(k.panel("hazirlik-paneli")->dikdortgen.w, 460);
    EXPECT_EQ(k.panel("kurulum-menusu"), nullptr);
    EXPECT_NE(k.s->bul("YAYINA HAZIRLIK"), nullptr);
    EXPECT_NE(k.s->bul("ÖNCE BU"), nullptr);  // the camera row is missing
    EXPECT_EQ(k.s->bul("Canlı'ya geç"), nullptr);
    // Menu entries in order; the page's own one selected.
    std::vector<std::string> girisler;
    for (const auto* o : k.s->hepsi("gezinme"))
        if (o->panel == "hazirlik-menusu") girisler.push_back(o->metin + (o->secili ? "*" : ""));
    EXPECT_EQ(girisler, (std::vector<std::string>{"Etkinlik", "Yayın hedefleri*", "Akış planı"}));
    EXPECT_EQ(k.tikla("Akış planı"), "{\n \"acilacak_sayfa\": 6\n}");
    EXPECT_EQ(k.tikla("Hedef ekle"), "{\n \"acilacak_sayfa\": 2\n}");

    k.g.sayfa = 7;
    k.ciz();
    const auto* sol = k.panel("kurulum-menusu");
    ASSERT_NE(sol, nullptr);
    EXPECT_FLOAT_EQ(sol->dikdortgen.w, 200);
    EXPECT_EQ(k.panel("hazirlik-paneli"), nullptr);
    girisler.clear();
    for (const auto* o : k.s->hepsi("gezinme"))
        if (o->panel == "kurulum-menusu") girisler.push_back(o->metin);
    EXPECT_EQ(girisler, (std::vector<std::string>{"Tasarım", "Otomasyon", "Kısayollar", "Hesap ve bağlantılar", "Cihaz raporu"}));
    EXPECT_EQ(k.tikla("Cihaz raporu"), "{\n \"acilacak_sayfa\": 0\n}");
    EXPECT_EQ(k.tikla("İlk kurulum rehberi"), "{\n \"rehberi_yeniden_ac\": true\n}");
    // The device report page has its header strip.
    k.g.sayfa = 0;
    k.ciz();
    EXPECT_NE(k.panel("cihaz-raporu-basligi"), nullptr);
}

TEST(Kok, BosKalanTiklamalar) {
    struct Durum {
        uint8_t sayfa;
        const char* metin;
        const char* beklenen;
    };
    const Durum durumlar[] = {
        {2, "Hazırlık", "{}"},
        {1, "Hazırlık", "{\n \"acilacak_sayfa\": 4\n}"},
        {7, "Hazırlık", "{\n \"acilacak_sayfa\": 4\n}"},
        {1, "Canlı", "{}"},
        {4, "Canlı", "{\n \"acilacak_sayfa\": 1\n}"},
        {7, "Kurulum", "{}"},
        {8, "Kurulum", "{}"},
        {1, "Kurulum", "{\n \"acilacak_sayfa\": 3\n}"},
        {1, "Giriş yap", "{\n \"acilacak_sayfa\": 8\n}"},
    };
    for (const auto& d : durumlar) {
        Kok k;
        k.g.sayfa = d.sayfa;
        k.ciz();
        EXPECT_EQ(k.tikla(d.metin), d.beklenen) << int(d.sayfa) << " " << d.metin;
    }
}

// A display whose size cannot be read gets no row; the rows after it still open their own displays.
TEST(Kok, CikisMenusuOkunamayanEkranSonrakileriKaydirmaz) {
    pencere::EkranListesi liste;
    liste.sayi = 3;
    liste.ana_ekran = 0;
    liste.boyut = [](int i) -> std::optional<std::pair<int, int>> {
        if (i == 1) return std::nullopt;
        return std::pair{i == 0 ? 1920 : 1280, i == 0 ? 1080 : 720};
    };
    liste.ad = [](int i) { return "DUMMY" + std::to_string(i); };
    const auto ekranlar = pencere::ekran_etiketleri(liste);
    ASSERT_EQ(ekranlar, (std::vector<pencere::EkranEtiketi>{{0, "Ekran 1 DUMMY0 (1920×1080) · bu pencere"},
                                                            {2, "Ekran 3 DUMMY2 (1280×720)"}}));

    Kok k;
    k.g.ust.ekranlar = ekranlar;
    k.ciz();
    k.s->tikla(*k.s->bul("Çıkış: kapalı"));
    k.ciz();
    ASSERT_TRUE(k.s->tikla("Ekran 3 DUMMY2 (1280×720) — tam ekran"));
    ASSERT_TRUE(k.s->istekler().program_cikisi_istegi);
    EXPECT_EQ(k.s->istekler().program_cikisi_istegi->kip, pencere::CikisKipi::Ekran);
    EXPECT_EQ(k.s->istekler().program_cikisi_istegi->ekran, 2u);

    // Full screen on display 3: its own row is the selected one.
    k.g.ust.cikis = {1, 2};
    k.ciz();
    k.s->tikla(*k.s->bul("Çıkış: Ekran 3"));
    k.ciz();
    const auto* ucuncu = k.s->bul("Ekran 3 DUMMY2 (1280×720) — tam ekran");
    ASSERT_NE(ucuncu, nullptr);
    EXPECT_TRUE(ucuncu->secili);
    const auto* ilk = k.s->bul("Ekran 1 DUMMY0 (1920×1080) · bu pencere — tam ekran");
    ASSERT_NE(ilk, nullptr);
    EXPECT_FALSE(ilk->secili);
}

TEST(Kok, CikisMenusu) {
    Kok k;
    const std::vector<pencere::EkranEtiketi> ekranlar{{0, "Ekran 1 (1920×1080) bu pencere"}, {1, "Ekran 2 (1280×720)"}};
    k.g.ust.ekranlar = ekranlar;
    k.ciz();
    const auto* acilir = k.s->bul("Çıkış: kapalı");
    ASSERT_NE(acilir, nullptr);
    k.s->tikla(*acilir);
    k.ciz();
    // "Kapalı" while off writes nothing.
    EXPECT_EQ(k.tikla("Kapalı"), "{}");
    k.s->tikla(*k.s->bul("Çıkış: kapalı"));
    k.ciz();
    ASSERT_TRUE(k.s->tikla("Pencerede (OBS / Zoom için)"));
    ASSERT_TRUE(k.s->istekler().program_cikisi_istegi);
    EXPECT_EQ(k.s->istekler().program_cikisi_istegi->kip, pencere::CikisKipi::Pencerede);
    // Full screen on the second display: its entry is the selected one.
    k.g.ust.cikis = {1, 1};
    k.ciz();
    ASSERT_NE(k.s->bul("Çıkış: Ekran 2"), nullptr);
    k.s->tikla(*k.s->bul("Çıkış: Ekran 2"));
    k.ciz();
    const auto* ikinci = k.s->bul("Ekran 2 (1280×720) — tam ekran");
    ASSERT_NE(ikinci, nullptr);
    EXPECT_TRUE(ikinci->secili);
    ASSERT_TRUE(k.s->tikla("Kapalı"));
    ASSERT_TRUE(k.s->istekler().program_cikisi_istegi);
    EXPECT_EQ(k.s->istekler().program_cikisi_istegi->kip, pencere::CikisKipi::Kapali);
    // A display entry asks for full screen there.
    k.s->tikla(*k.s->bul("Çıkış: Ekran 2"));
    k.ciz();
    ASSERT_TRUE(k.s->tikla("Ekran 1 (1920×1080) bu pencere — tam ekran"));
    ASSERT_TRUE(k.s->istekler().program_cikisi_istegi);
    EXPECT_EQ(k.s->istekler().program_cikisi_istegi->kip, pencere::CikisKipi::Ekran);
    EXPECT_EQ(k.s->istekler().program_cikisi_istegi->ekran, 0u);
}

TEST(Kok, AkisRozetiVeHesapCipi) {
    yakalama::KaynakDurumu durdu;
    durdu.akis.durum = 2;
    Kok k;
    k.g.ust.onizleme = &durdu;
    k.ciz();
    EXPECT_NE(k.s->bul("AKIŞ DURDU"), nullptr);
    // A narrow window leaves no room for the badge: it is left out, the rest stays.
    Kok dar(900, 700);
    dar.g.ust.onizleme = &durdu;
    dar.ciz();
    EXPECT_EQ(dar.s->bul("AKIŞ DURDU"), nullptr);
    EXPECT_NE(dar.s->bul("Kurulum"), nullptr);
    yakalama::KaynakDurumu bitti;
    bitti.video_bitti = true;
    k.g.ust.onizleme = &bitti;
    k.g.ust.hesap_etiketi = "Ayşe";
    k.ciz();
    EXPECT_NE(k.s->bul("VİDEO BİTTİ"), nullptr);
    const auto cip = k.s->hepsi("cip");
    ASSERT_EQ(cip.size(), 1u);
    EXPECT_EQ(cip[0]->metin, "Ayşe");
}

// The chip ends the top bar's right-to-left row: inside the bar's 12-point margin at every width,
// on every page and whatever its label, also on the first frames before sizes settle.
TEST(Kok, HesapCipiPencereIcinde) {
    struct Durum {
        float w;
        uint8_t sayfa;
        std::optional<std::string> ad;
    };
    const Durum durumlar[] = {
        {1360, 1, {}}, {1179, 1, {}}, {2400, 1, {}}, {1000, 8, {}}, {1900, 4, "Ayşe Yılmazoğlu-Karadeniz"},
    };
    for (const auto& d : durumlar) {
        Kok k(d.w, 860);
        k.g.sayfa = d.sayfa;
        k.g.ust.hesap_etiketi = d.ad;
        for (int kare = 0; kare < 4; ++kare) {
            k.s->ciz();
            const auto cip = k.s->hepsi("cip");
            ASSERT_EQ(cip.size(), 1u);
            const auto& r = cip[0]->dikdortgen;
            EXPECT_GT(r.w, 20) << d.w << " kare " << kare;
            EXPECT_LE(r.x + r.w, d.w - 12 + 0.01f) << d.w << " sayfa " << int(d.sayfa) << " kare " << kare;
            EXPECT_GE(r.x, 0) << d.w;
            // What is drawn agrees: the margin shows the bar, not the chip.
            EXPECT_TRUE(sinama::renk_yakin(k.s->piksel(d.w - 4, r.y + r.h / 2), tema::renk::PENCERE, 2))
                << d.w << " kare " << kare;
        }
    }
}

TEST(Kok, KayitVeYayinSirasindaSatirYok) {
    Kok k;
    k.g.sayfa = 4;
    k.g.satirlar.clear();
    k.ciz();
    EXPECT_EQ(k.panel("rehber-seridi"), nullptr);
    EXPECT_EQ(k.panel("hazirlik-paneli"), nullptr);
    EXPECT_NE(k.panel("hazirlik-menusu"), nullptr);
}

TEST(Kok, Rehber) {
    Kok k;
    k.ciz();
    ASSERT_NE(k.panel("rehber-seridi"), nullptr);
    EXPECT_NE(k.s->bul("İLK KURULUM · 1/6"), nullptr);
    EXPECT_EQ(k.s->bul("Geri"), nullptr);
    EXPECT_EQ(k.tikla("Başla"), "{\n \"rehber_istegi\": 2\n}");
    EXPECT_EQ(k.tikla("Küçült"), "{\n \"rehber_istegi\": 1\n}");
    EXPECT_EQ(k.tikla("Rehberi atla"), "{\n \"rehber_istegi\": 4\n}");

    // Steps 1-3 show their readiness row; its fix works from the strip.
    hazirlik::Girdi listeli;
    listeli.kaynak_sayisi = 2;
    k.g.satirlar = hazirlik::hazirlik_satirlari(listeli);
    k.g.rehber.adim = 1;
    k.ciz();
    EXPECT_NE(k.s->bul("Görüntü kaynağı"), nullptr);
    EXPECT_EQ(k.tikla("İlk kaynakla başla"), "{\n \"onizleme_secimi\": 0,\n \"secili_kaynagi_ac\": true\n}");
    EXPECT_EQ(k.tikla("Geri"), "{\n \"rehber_istegi\": 3\n}");
    // A step whose row is missing says so.
    k.g.rehber.adim = 3;
    k.g.satirlar.resize(2);
    k.ciz();
    EXPECT_NE(k.s->bul("Bu adım şu an gösterilemiyor — Sonraki'ye bas."), nullptr);
    k.g.satirlar = bos_satirlar();

    k.g.rehber.adim = 4;
    k.ciz();
    EXPECT_EQ(k.tikla("Kaydı başlat"), "{\n \"kayit_ekrani_komutu\": 0\n}");
    k.g.son_kayit_var = true;
    k.ciz();
    EXPECT_EQ(k.tikla("Dosyayı göster"), "{\n \"kayit_ekrani_komutu\": 2\n}");

    k.g.rehber.adim = 5;
    k.ciz();
    EXPECT_EQ(k.s->bul("Rehberi atla"), nullptr);
    EXPECT_EQ(k.tikla("Canlı'ya geç"), "{\n \"acilacak_sayfa\": 1,\n \"rehber_istegi\": 4\n}");

    // Minimised at step 2: no strip, the top bar reads "Rehber 3/6" and shows it again.
    k.g.rehber = {1, 2, false};
    k.ciz();
    EXPECT_EQ(k.panel("rehber-seridi"), nullptr);
    EXPECT_EQ(k.tikla("Rehber 3/6"), "{\n \"rehber_istegi\": 0\n}");
    // Closed: neither.
    k.g.rehber = {2, 0, true};
    k.ciz();
    EXPECT_EQ(k.panel("rehber-seridi"), nullptr);
    for (const auto* o : k.s->hepsi("dugme")) EXPECT_FALSE(o->metin.starts_with("Rehber ")) << o->metin;
}

TEST(Kok, BaslaMavi) {
    Kok k;
    k.ciz();
    const auto* basla = k.s->bul("Başla");
    ASSERT_NE(basla, nullptr);
    EXPECT_TRUE(sinama::renk_yakin(k.s->piksel(basla->dikdortgen.x + 3, basla->dikdortgen.y + basla->dikdortgen.h / 2),
                                   tema::renk::VURGU, 2));
}

TEST(Kok, KapanisNotu) {
    Kok k;
    OturumIzi iz;
    iz.program = "kamera-a";
    k.g.onceki_oturum = &iz;
    k.ciz();
    ASSERT_NE(k.panel("kapanis-notu"), nullptr);
    EXPECT_NE(k.s->bul("Uygulama beklenmedik biçimde kapandı."), nullptr);
    // Without open sources in the trace only "Yok say" is offered, and no details.
    for (const auto* o : k.s->hepsi("dugme")) EXPECT_FALSE(o->metin.starts_with("Kaynakları geri aç")) << o->metin;
    EXPECT_EQ(k.tikla("Yok say"), "{\n \"kapanis_secimi\": false\n}");
    iz.acik = {"kamera-a", "telefon"};
    iz.kayit = "/tmp/kayit.mp4";
    iz.yayin = true;
    k.ciz();
    EXPECT_NE(k.s->bul("Yarım kalan kayıt oynatılabilir: kayit.mp4 · Yayın kesildi — hazır olunca Yayını başlat'a bas."),
              nullptr);
    EXPECT_EQ(k.tikla("Kaynakları geri aç (2)"), "{\n \"kapanis_secimi\": true\n}");
}

TEST(Kok, OnayKutulari) {
    Kok k;
    arayuz::Onay cikis{"Yayın sürüyor", {}, true, "Çıkmak için yeniden kapat"};
    arayuz::Onay durdur{"Kamera kapansın mı?", {"Programda", "Kayda giriyor"}, false, ""};
    k.g.cikis_onayi = &cikis;
    k.ciz();
    const auto* kutu = k.panel("cikis-onayi");
    ASSERT_NE(kutu, nullptr);
    // Top centre, 108 down; a box without lines: the title, two gaps and the hint.
    EXPECT_NEAR(kutu->dikdortgen.x + kutu->dikdortgen.w / 2, 680, 0.5);
    EXPECT_FLOAT_EQ(kutu->dikdortgen.y, 108);
    const auto* baslik = k.s->bul("Yayın sürüyor");
    const auto* ipucu = k.s->bul("Çıkmak için yeniden kapat");
    ASSERT_TRUE(baslik && ipucu);
    EXPECT_NEAR(ipucu->dikdortgen.y - (baslik->dikdortgen.y + baslik->dikdortgen.h), 16, 0.5);
    EXPECT_NEAR(kutu->dikdortgen.h, 16 + baslik->dikdortgen.h + 16 + ipucu->dikdortgen.h + 16, 0.5);
    // Destructive: the stroke is red (amber otherwise).
    const auto kenar = [&] {
        const auto* p = k.panel("cikis-onayi");
        return k.s->piksel(p->dikdortgen.x + p->dikdortgen.w / 2, p->dikdortgen.y + 1.2f);
    };
    EXPECT_GT(kenar().r, kenar().g + 30);
    EXPECT_GT(kenar().r, kenar().b + 30);
    cikis.yikici = false;
    k.ciz();
    EXPECT_GT(kenar().g, kenar().b + 30);
    EXPECT_GT(kenar().r, kenar().b + 30);
    const auto ilk = kutu->dikdortgen;
    // Both in one frame: each keeps its own place.
    k.g.durdur_onayi = &durdur;
    k.ciz();
    const auto* c2 = k.panel("cikis-onayi");
    const auto* d2 = k.panel("durdur-onayi");
    ASSERT_TRUE(c2 && d2);
    EXPECT_FLOAT_EQ(c2->dikdortgen.x, ilk.x);
    EXPECT_FLOAT_EQ(c2->dikdortgen.y, ilk.y);
    EXPECT_NEAR(d2->dikdortgen.y + d2->dikdortgen.h / 2, 430, 0.5);
    EXPECT_NEAR(d2->dikdortgen.x + d2->dikdortgen.w / 2, 680, 0.5);
    EXPECT_NE(k.s->bul("· Kayda giriyor"), nullptr);
    EXPECT_NE(k.s->bul("Onaylamak için yeniden Durdur'a bas · vazgeçmek için bekle"), nullptr);
    EXPECT_LE(d2->dikdortgen.w, 420 + 32 + 0.5);
}

TEST(Kok, HataBantlariCanliDisinda) {
    Kok k;
    k.g.hata_metinleri = {"Kamera açılamadı", "Disk dolu"};
    k.ciz();
    EXPECT_EQ(k.panel("hata-bandi-0"), nullptr);
    k.g.sayfa = 4;
    k.ciz();
    ASSERT_NE(k.panel("hata-bandi-0"), nullptr);
    ASSERT_NE(k.panel("hata-bandi-1"), nullptr);
    EXPECT_EQ(k.tikla("Cihaz raporu"), "{\n \"acilacak_sayfa\": 0,\n \"cihaz_raporu_yaz\": true\n}");
}

}  // namespace

namespace {

// The strip area holds the output strip once the frame gives its view, a going-live outcome opens
// the toast strip below it, and page 2 is the broadcast settings page the frame lends.
TEST(Kok, CikisSeridiBildirimVeHedefSayfasi) {
    Kok k;
    ASSERT_TRUE(k.s->hazir());
    k.ciz();
    EXPECT_NE(k.s->bul("Kayıt ve yayın"), nullptr);  // no view yet: the title

    kayit_ekrani::CikisSeridiGorunumu serit;
    kayit_ekrani::YayinBolumuGorunumu y;
    y.engel = "Yayın anahtarı girilmemiş.";
    serit.yayin = y;
    kayit::KayitDurumu kayit;
    yayin::YayinDurumu yayin;
    k.g.cikis_seridi = &serit;
    k.g.kayit = &kayit;
    k.g.yayin = &yayin;
    k.ciz();
    EXPECT_EQ(k.s->bul("Kayıt ve yayın"), nullptr);
    ASSERT_NE(k.s->bul("Yayın anahtarı girilmemiş."), nullptr);
    EXPECT_EQ(k.s->bul("Yayın anahtarı girilmemiş.")->panel, "cikis-seridi");
    EXPECT_EQ(k.panel("bildirim-seridi"), nullptr);
    EXPECT_EQ(k.tikla("Hedefler"), "{\n \"kayit_ekrani_komutu\": 9\n}");

    // A going-live outcome is a toast: the strip holds it.
    tekrar::KlipDurumu klip;
    tekrar::OzetDurumu ozet;
    k.g.klip = &klip;
    k.g.ozet = &ozet;
    yayin.mesaj = "bağlantı reddedildi";
    k.g.bildirim_var = true;
    k.ciz();
    ASSERT_NE(k.panel("bildirim-seridi"), nullptr);
    EXPECT_EQ(k.s->bul("Yayın yapılamadı")->panel, "bildirim-seridi");
    EXPECT_EQ(k.tikla("Tamam"), "{\n \"kayit_ekrani_komutu\": 10\n}");

    // Page 2 draws what the frame lends, in place of its title.
    bool cizildi = false;
    k.g.sayfa = 2;
    k.g.hedef_sayfasi = [&](Ui& u, ArayuzIstekleri&) {
        cizildi = true;
        u.etiket({"hedef sayfası", 12.0f});
    };
    k.ciz();
    EXPECT_TRUE(cizildi);
    ASSERT_NE(k.s->bul("hedef sayfası"), nullptr);
    EXPECT_EQ(k.s->bul("hedef sayfası")->panel, "sayfa");
}

}  // namespace

namespace {

// The toast strip: 28 points high under the output strip, holding the last recording with its
// actions, else a clip being written, else the summary being made.
TEST(Kok, BildirimSeridi) {
    Kok k;
    kayit::KayitDurumu kayit;
    yayin::YayinDurumu yayin;
    tekrar::KlipDurumu klip;
    tekrar::OzetDurumu ozet;
    k.g.kayit = &kayit;
    k.g.yayin = &yayin;
    k.g.klip = &klip;
    k.g.ozet = &ozet;
    k.ciz();
    EXPECT_EQ(k.panel("bildirim-seridi"), nullptr);

    kayit.son = kayit::SonKayit{"/ev/Videolar/Vavudevi/Kayıt 1.mp4", 10, 0, 0};
    klip.hal = tekrar::KlipHali::Kaydediliyor;
    k.g.bildirim_var = true;
    k.ciz();
    const auto* p = k.panel("bildirim-seridi");
    ASSERT_NE(p, nullptr);
    EXPECT_FLOAT_EQ(p->dikdortgen.h, 28);
    ASSERT_NE(k.s->bul("Kaydedildi: Kayıt 1.mp4"), nullptr);
    EXPECT_EQ(k.s->bul("Kaydedildi: Kayıt 1.mp4")->panel, "bildirim-seridi");
    EXPECT_EQ(k.s->bul("Klip kaydediliyor…"), nullptr) << "the recording's outcome first";
    EXPECT_EQ(k.tikla(ceviri::t("Finder'da göster")), "{\n \"kayit_ekrani_komutu\": 2\n}");
    EXPECT_EQ(k.tikla("Tamam"), "{\n \"kayit_ekrani_komutu\": 3\n}");

    kayit.son.reset();
    k.ciz();
    ASSERT_NE(k.s->bul("Klip kaydediliyor…"), nullptr);
    EXPECT_EQ(k.s->bul("Klip kaydediliyor…")->panel, "bildirim-seridi");
    klip.hal = tekrar::KlipHali::Yok;
    ozet.hal = tekrar::OzetHali::Hazirlaniyor;
    k.ciz();
    ASSERT_NE(k.s->bul("Özet hazırlanıyor…"), nullptr);
    EXPECT_EQ(k.s->bul("Özet hazırlanıyor…")->panel, "bildirim-seridi");
}

// The stop, go-live and record boxes stand where the exit box stands, with their own hint, on
// every page.
TEST(Kok, YayinOnayiKutusu) {
    Kok k;
    arayuz::Onay kutu{"Kayıt başlatılacak", {"Mikrofon kapalı: kayıt sessiz olur"}, false,
                      "Yine de kaydetmek için yeniden bas · vazgeçmek için bekle"};
    k.g.yayin_onayi = &kutu;
    for (const uint8_t sayfa : {1, 4}) {
        k.g.sayfa = sayfa;
        k.ciz();
        const auto* p = k.panel("yayin-onayi");
        ASSERT_NE(p, nullptr) << int(sayfa);
        EXPECT_NEAR(p->dikdortgen.x + p->dikdortgen.w / 2, 680, 0.5);
        EXPECT_FLOAT_EQ(p->dikdortgen.y, 108);
        EXPECT_NE(k.s->bul("· Mikrofon kapalı: kayıt sessiz olur"), nullptr);
        EXPECT_NE(k.s->bul("Yine de kaydetmek için yeniden bas · vazgeçmek için bekle"), nullptr);
    }
}

}  // namespace

namespace {

// Separator lines as drawn: one point of the outline colour along the edge that faces the rest of
// the window, the panel's own fill just inside it; a panel without one shows its fill there.
TEST(Kok, AyiriciCizgiler) {
    enum Kenar { SOLDA, SAGDA, USTTE, ALTTA };
    struct Durum {
        uint8_t sayfa;
        bool dock_acik;
        const char* panel;
        Kenar kenar;  // where the panel's inner edge is
        bool cizgi;
    };
    const Durum durumlar[] = {
        {1, true, "yayin-paneli", SOLDA, true},   {7, true, "kurulum-menusu", SAGDA, true},
        {2, true, "hazirlik-paneli", SOLDA, true}, {1, true, "kaynak-dock", USTTE, true},
        {1, false, "kaynak-seridi", USTTE, true},  {1, true, "cikis-seridi", ALTTA, false},
        {4, true, "hazirlik-menusu", ALTTA, false},
    };
    for (const auto& d : durumlar) {
        Kok k;
        k.g.sayfa = d.sayfa;
        k.g.canli.kaynak_paneli_acik = d.dock_acik;
        k.ciz();
        const auto* p = k.panel(d.panel);
        ASSERT_NE(p, nullptr) << d.panel;
        const auto& r = p->dikdortgen;
        // A point on the edge's first row or column, and one 3 points further in.
        arayuz::Vek2 kenar, ic;
        switch (d.kenar) {
            case SOLDA: kenar = {r.x + 0.5f, r.orta().y}, ic = {r.x + 3.5f, r.orta().y}; break;
            case SAGDA: kenar = {r.sag() - 0.5f, r.orta().y}, ic = {r.sag() - 3.5f, r.orta().y}; break;
            case USTTE: kenar = {r.orta().x, r.y + 0.5f}, ic = {r.orta().x, r.y + 3.5f}; break;
            case ALTTA: kenar = {r.orta().x, r.alt() - 0.5f}, ic = {r.orta().x, r.alt() - 3.5f}; break;
        }
        const arayuz::Renk dolgu = k.s->piksel(ic.x, ic.y);
        EXPECT_TRUE(sinama::renk_yakin(k.s->piksel(kenar.x, kenar.y), d.cizgi ? tema::renk::CIZGI : dolgu)) << d.panel;
        EXPECT_FALSE(sinama::renk_yakin(dolgu, tema::renk::CIZGI, 4)) << d.panel;
    }
}

// The design sub-tabs stand 6 points inside their strip at the top and the bottom; the minimised
// guide's button in the top bar is the small kind, as high as its text.
TEST(Kok, SekmeSeridiVeRehberDugmesi) {
    Kok k;
    grafik::GrafikEkranDurumu ekran;
    k.g.sayfa = 3;
    k.g.tasarim.ekran = &ekran;
    k.ciz();
    const auto* serit = k.panel("tasarim-sekmeleri");
    ASSERT_NE(serit, nullptr);
    const auto sekmeler = k.s->hepsi("sekme");
    ASSERT_EQ(sekmeler.size(), 3u);
    const float ust = sekmeler[0]->dikdortgen.y - serit->dikdortgen.y;
    const float alt = serit->dikdortgen.alt() - sekmeler[0]->dikdortgen.alt();
    // The row centres the tabs in the interaction height; what is left of the strip is its margin.
    const float bosluk = (30 - sekmeler[0]->dikdortgen.h) / 2;
    EXPECT_NEAR(ust - bosluk, 6, 0.01f);
    EXPECT_NEAR(alt - bosluk, 6, 0.01f);

    k.g.sayfa = 1;
    k.g.rehber = {1, 2, false};
    k.ciz();
    const auto* rehber = k.s->bul("Rehber 3/6");
    ASSERT_NE(rehber, nullptr);
    EXPECT_EQ(rehber->tur, "kucuk-dugme");
    EXPECT_LT(rehber->dikdortgen.h, 30);
    EXPECT_EQ(k.tikla("Rehber 3/6"), "{\n \"rehber_istegi\": 0\n}");
}

// The event page's data-source choice and saved set-ups are panels above the page: scrolled to its
// end, the match content moves up under them and they stay where they were.
TEST(Kok, EtkinlikPanelleriKaydirmadaYerinde) {
    Pencere p;
    ASSERT_TRUE(p.s.hazir());
    p.d.sayfa = 4;
    p.ciz();
    const auto* kaynak = p.s.bul("VERİ KAYNAĞI");
    const auto* kurulum = p.s.bul("Bu yayının kurulumunu adla sakla, haftaya tek tıkla aç");
    ASSERT_TRUE(kaynak && kurulum);
    EXPECT_EQ(kaynak->panel, "veri-kaynagi");
    EXPECT_EQ(kurulum->panel, "kurulumlar");
    const arayuz::Dikdortgen kaynak_yeri = kaynak->dikdortgen, kurulum_yeri = kurulum->dikdortgen;
    // The first element of the page's content, and how the panels stack: the choice above the set-ups.
    const arayuz::TanikOgesi* ilk = nullptr;
    for (const auto& o : p.s.tanik().ogeler)
        if (o.panel == "sayfa" && !o.metin.empty()) {
            ilk = &o;
            break;
        }
    ASSERT_NE(ilk, nullptr);
    const std::string ilk_metin = ilk->metin;
    const float ilk_y = ilk->dikdortgen.y;
    ASSERT_TRUE(p.panel("veri-kaynagi") && p.panel("kurulumlar") && p.panel("sayfa"));
    EXPECT_LE(p.panel("veri-kaynagi")->dikdortgen.alt(), p.panel("kurulumlar")->dikdortgen.y);
    EXPECT_LE(p.panel("kurulumlar")->dikdortgen.alt(), p.panel("sayfa")->dikdortgen.y);

    const auto& sayfa = p.panel("sayfa")->dikdortgen;
    p.s.tekerlek(sayfa.orta(), -200);
    p.ciz();
    const auto* kaydi = p.s.bul(ilk_metin);
    ASSERT_NE(kaydi, nullptr);
    EXPECT_LT(kaydi->dikdortgen.y, ilk_y - 20) << "the page did not scroll";
    ASSERT_TRUE(p.s.bul("VERİ KAYNAĞI") && p.s.bul("Bu yayının kurulumunu adla sakla, haftaya tek tıkla aç"));
    EXPECT_FLOAT_EQ(p.s.bul("VERİ KAYNAĞI")->dikdortgen.y, kaynak_yeri.y);
    EXPECT_FLOAT_EQ(p.s.bul("VERİ KAYNAĞI")->dikdortgen.x, kaynak_yeri.x);
    EXPECT_FLOAT_EQ(p.s.bul("Bu yayının kurulumunu adla sakla, haftaya tek tıkla aç")->dikdortgen.y, kurulum_yeri.y);
    // The choice still answers from its place.
    ASSERT_TRUE(p.s.tikla("Başka sistem (JSON adresi)"));
    EXPECT_EQ(p.s.istekler().veri_kaynagi_istegi, std::optional<uint8_t>(2));
}

// The match wizard on the default window, each frame's requests carried out: step 3 "Kadro" with
// five players scrolled down to "İleri", which opens step 4 at its top, its title in view; a page
// left scrolled and opened again, and the next page, open at their tops too.
TEST(Kok, SihirbazAdimiVeSayfaBastanAcilir) {
    Pencere p({1360, 860});
    ASSERT_TRUE(p.s.hazir());
    p.uygulayarak();
    p.d.sayfa = 4;
    p.d.veri_kaynagi = VeriKaynagi::Elle;
    p.d.etkinlik = EtkinlikTuru::Futbol;
    mac::yerel::takim_adi_ata(p.d.yerel_mac, 0, "Karşıyaka Gençlik");
    mac::yerel::takim_adi_ata(p.d.yerel_mac, 1, "Bornova Gücü");
    for (const char* ad : {"Mert Şahin", "Emre Yıldırım", "Çağrı Öztürk", "Can Demir", "Ali Kaya"})
        mac::yerel::oyuncu_ekle(p.d.yerel_mac, 0, ad, std::nullopt, mac::Mevki::Yok, 0);
    p.ciz();
    // The page's first element reading `metin` is in sight.
    const auto gorunur = [&](std::string_view metin) {
        const auto* sayfa = p.panel("sayfa");
        for (const auto& o : p.s.tanik().ogeler)
            if (sayfa && o.panel == "sayfa" && o.metin == metin)
                return o.gorunur && o.dikdortgen.y >= sayfa->dikdortgen.y && o.dikdortgen.alt() <= sayfa->dikdortgen.alt();
        return false;
    };
    const auto tikla = [&](std::string_view metin) {
        if (!p.s.tikla(metin)) return false;
        p.ciz();
        return true;
    };
    // The first text of the page's content.
    const auto ilk_metin = [&]() -> std::string {
        for (const auto& o : p.s.tanik().ogeler)
            if (o.panel == "sayfa" && !o.metin.empty()) return o.metin;
        return {};
    };
    ASSERT_TRUE(tikla("Adım adım kur"));
    ASSERT_TRUE(tikla("İleri"));
    ASSERT_TRUE(tikla("İleri"));
    ASSERT_TRUE(gorunur("YENİ MAÇ · ADIM 3/5"));
    ASSERT_NE(p.s.bul("Ali Kaya"), nullptr);
    // Down to "İleri" with the wheel, as the operator scrolls.
    const arayuz::Vek2 orta = p.panel("sayfa")->dikdortgen.orta();
    for (int i = 0; i < 40 && !gorunur("İleri"); ++i) {
        p.s.tekerlek(orta, -2);
        p.ciz(1);
    }
    ASSERT_TRUE(gorunur("İleri"));
    ASSERT_FALSE(gorunur("YENİ MAÇ · ADIM 3/5")) << "the step fits the window: no check";
    ASSERT_TRUE(tikla("İleri"));
    EXPECT_TRUE(gorunur("YENİ MAÇ · ADIM 4/5"));

    // Back on step 3, scrolled down again; the flow plan page and the event page each open at their top.
    ASSERT_TRUE(tikla("Geri"));
    for (int i = 0; i < 40 && !gorunur("İleri"); ++i) {
        p.s.tekerlek(orta, -2);
        p.ciz(1);
    }
    ASSERT_FALSE(gorunur("YENİ MAÇ · ADIM 3/5"));
    ASSERT_TRUE(tikla("Akış planı"));
    ASSERT_EQ(p.d.sayfa, 6);
    EXPECT_TRUE(gorunur(ilk_metin()));
    ASSERT_TRUE(tikla("Etkinlik"));
    ASSERT_EQ(p.d.sayfa, 4);
    EXPECT_TRUE(gorunur("YENİ MAÇ · ADIM 3/5"));

    // The pages that scroll in areas of their own (destinations, account): each left scrolled down
    // opens again at its top.
    struct Sayfa {
        const char* git;  // the menu entry that opens it
        uint8_t sayfa;
        const char* ayril;  // the entry that leaves it
    };
    for (const Sayfa& c : {Sayfa{"Yayın hedefleri", 2, "Etkinlik"}, Sayfa{"Hesap ve bağlantılar", 8, "Tasarım"}}) {
        SCOPED_TRACE(c.git);
        if (c.sayfa == 8) {
            ASSERT_TRUE(tikla("Kurulum"));
        }
        ASSERT_TRUE(tikla(c.git));
        ASSERT_EQ(p.d.sayfa, c.sayfa);
        const std::string ust = ilk_metin();
        ASSERT_TRUE(gorunur(ust));
        for (int i = 0; i < 40 && gorunur(ust); ++i) {
            p.s.tekerlek(orta, -2);
            p.ciz(1);
        }
        ASSERT_FALSE(gorunur(ust)) << "the page fits the window: no check";
        ASSERT_TRUE(tikla(c.ayril));
        ASSERT_TRUE(tikla(c.git));
        EXPECT_TRUE(gorunur(ust));
    }
}

// The data-source caption of the event page, in each language and with each offer of sources: the
// caption is whole, and ends before the frame of the first tab beside it.
TEST(Kok, VeriKaynagiBasligiSekmesininYaninda) {
    for (const uint8_t dil : {uint8_t(0), uint8_t(1)})
        for (const bool ortak : {false, true}) {
            SCOPED_TRACE(::testing::Message() << int(dil) << " " << ortak);
            sinama::DilKoru koru(dil);
            Pencere p({1360, 860});
            ASSERT_TRUE(p.s.hazir());
            p.d.sayfa = 4;
            if (ortak) p.d.baglantilar = {Baglanti{.saglayici = "KORVATEK", .etiket_metni = "ali@ornek"}};
            p.ciz();
            const std::string baslik(ceviri::t("VERİ KAYNAĞI"));
            const auto* o = p.s.bul(baslik);
            ASSERT_NE(o, nullptr);
            const auto sekmeler = p.s.hepsi("sekme");
            const arayuz::TanikOgesi* ilk = nullptr;
            for (const auto* s : sekmeler)
                if (s->panel == "veri-kaynagi" && (!ilk || s->dikdortgen.x < ilk->dikdortgen.x)) ilk = s;
            ASSERT_NE(ilk, nullptr);
            EXPECT_EQ(ilk->metin, std::string(ceviri::t(ortak ? "Korvatek maçları" : "Kendim gireceğim")));
            EXPECT_LT(o->dikdortgen.sag(), ilk->dikdortgen.x) << o->dikdortgen.sag() << " " << ilk->dikdortgen.x;
        }
}

// A season of saved set-ups on a laptop's window (1366 × 768), saved and opened as the operator
// does, each request carried out by the applier: the rows scroll within the section, the last
// row's "Aç" is reached with the wheel and opens, the refusal at the limit and every result line
// are in sight, and the event page under the section keeps half of the room.
TEST(Kok, OtuzKurulumKucukPenceredeUlasilir) {
    sinama::GeciciKlasor ev;
    sinama::OrtamDegistir ortam{{{"HOME", ev.yol().string()}, {"XDG_DATA_HOME", std::nullopt}}};
    Pencere p({1366, 768});
    ASSERT_TRUE(p.s.hazir());
    p.k.kurulum_paneli = &p.d.kurulum_paneli;
    p.d.sayfa = 4;
    p.ciz();
    const auto bas = [&](const arayuz::TanikOgesi* o) {
        if (!o) return false;
        p.s.tikla(*o);
        arayuz_isteklerini_uygula(p.d, p.s.istekler());
        p.ciz();
        return true;
    };
    ASSERT_TRUE(bas(p.s.bul(std::string(ceviri::t_doldur("{} KAYITLI KURULUMLAR ({})", {{"", "\xee\x84\xba"}, {"", "0"}})))));
    // The height from the section's top to the window's bottom, which the section shares with the page.
    const float oda = p.panel("sayfa")->dikdortgen.alt() - p.panel("kurulumlar")->dikdortgen.y;
    // What the frame shows is in the window and not cut away by a scroll area.
    const auto gorunen = [&](std::string_view metin, size_t n = 0) -> const arayuz::TanikOgesi* {
        const arayuz::TanikOgesi* o = p.s.bul(metin, n);
        if (!o || !o->gorunur || o->dikdortgen.y < 0 || o->dikdortgen.alt() > 768) return nullptr;
        return o;
    };
    // Saved one after the other: each name typed into the field and saved with the button.
    for (int i = 1; i <= 30; ++i) {
        char ad[16];
        std::snprintf(ad, sizeof ad, "Hafta %02d", i);
        ASSERT_TRUE(bas(p.s.hepsi("alan").empty() ? nullptr : p.s.hepsi("alan")[0]));
        p.s.yaz(ad);
        ASSERT_TRUE(bas(gorunen("Şimdikini kaydet"))) << i;
        ASSERT_EQ(p.d.kurulumlar.size(), size_t(i));
        ASSERT_NE(gorunen("“" + std::string(ad) + "” kaydedildi."), nullptr) << "the result line is out of sight at " << i;
    }
    ASSERT_TRUE(bas(p.s.hepsi("alan")[0]));
    p.s.yaz("Hafta 31");
    ASSERT_TRUE(bas(gorunen("Şimdikini kaydet")));
    EXPECT_EQ(p.d.kurulumlar.size(), 30u);
    EXPECT_NE(gorunen("Olmadı — En çok 30 kurulum saklanır — önce birini sil."), nullptr);

    // The section keeps to half of the room; the page under it has the rest.
    const auto yarim = [&] {
        EXPECT_LE(p.panel("kurulumlar")->dikdortgen.h, oda / 2 + 0.01f) << "of " << oda;
        EXPECT_GE(p.panel("sayfa")->dikdortgen.h, oda / 2 - 0.01f) << "of " << oda;
    };
    yarim();
    const arayuz::Dikdortgen kurulumlar = p.panel("kurulumlar")->dikdortgen;

    // The last row is below the scroll area's edge until the wheel over the list brings it up.
    ASSERT_NE(p.s.bul("Hafta 30"), nullptr);
    EXPECT_EQ(gorunen("Hafta 30"), nullptr) << "thirty rows fit: no check";
    const arayuz::Vek2 liste = p.s.bul("Hafta 01")->dikdortgen.orta();
    for (int i = 0; i < 40 && !gorunen("Hafta 30"); ++i) {
        p.s.tekerlek(liste, -2);
        p.ciz();
    }
    ASSERT_NE(gorunen("Hafta 30"), nullptr) << "the wheel does not bring the last row up";
    const float son_y = p.s.bul("Hafta 30")->dikdortgen.orta().y;
    const arayuz::TanikOgesi* ac = nullptr;
    for (const auto* o : p.s.hepsi("dugme"))
        if (o->metin == "Aç" && std::abs(o->dikdortgen.orta().y - son_y) < 4) ac = o;
    ASSERT_NE(ac, nullptr);
    ASSERT_TRUE(ac->gorunur && ac->dikdortgen.alt() <= kurulumlar.alt());
    ASSERT_TRUE(bas(ac));
    EXPECT_NE(gorunen("“Hafta 30” şimdiki kurulumun yerine geçer; kaydetmediğin değişiklikler gider. Onaylamak için yeniden bas."),
              nullptr);
    ASSERT_TRUE(bas(gorunen("Onayla: aç")));
    EXPECT_NE(gorunen("“Hafta 30” açıldı."), nullptr);
    yarim();
}

// The shortcut sheet opened on the live page of a laptop's window: both monitors and KES and GEÇ
// stay in the window, whole, with the sheet above them.
TEST(Kok, KisayolCizelgesiKucukPenceredeMonitorleriBirakir) {
    for (const arayuz::Vek2 boy : {arayuz::Vek2{1366, 768}, arayuz::Vek2{1280, 720}}) {
        SCOPED_TRACE(::testing::Message() << boy.x << "x" << boy.y);
        Pencere p(boy);
        ASSERT_TRUE(p.s.hazir());
        p.d.sayfa = 1;
        p.d.tus_cizelgesi_acik = true;
        p.ciz(5);
        ASSERT_NE(p.panel("kisayol-cizelgesi"), nullptr);
        const auto icinde = [&](const arayuz::TanikOgesi* o) {
            return o && o->gorunur && o->dikdortgen.y >= 0 && o->dikdortgen.alt() <= boy.y;
        };
        const auto ogesi = [&](std::string_view tur, std::string_view bas) -> const arayuz::TanikOgesi* {
            for (const auto* o : p.s.hepsi(tur))
                if (o->metin.starts_with(bas)) return o;
            return nullptr;
        };
        const auto monitorler = p.s.hepsi("monitor");
        ASSERT_EQ(monitorler.size(), 2u);
        for (const auto* m : monitorler) {
            EXPECT_TRUE(icinde(m)) << m->metin;
            EXPECT_GE(m->dikdortgen.h, 90) << m->metin;
            // Whole inside its panel: a panel cut short hides the monitor's lower part.
            EXPECT_LE(m->dikdortgen.alt(), p.panel("monitorler")->dikdortgen.alt() + 0.01f) << m->metin;
        }
        for (const char* d : {"KES", "GEÇ"}) {
            const auto* o = ogesi("dugme", d);
            ASSERT_NE(o, nullptr) << d;
            EXPECT_TRUE(icinde(o)) << d;
            const auto& serit = p.panel("kontrol-seridi")->dikdortgen;
            EXPECT_TRUE(o->dikdortgen.y >= serit.y && o->dikdortgen.alt() <= serit.alt() + 0.01f) << d;
        }
        // The sheet is as high as its entries, every one of them in sight.
        EXPECT_TRUE(icinde(p.s.bul("Kapat")));
        EXPECT_TRUE(icinde(p.s.bul("Bu çizelge")));
        EXPECT_LT(p.panel("kisayol-cizelgesi")->dikdortgen.h, 200);
    }
}

// The partner's match list after the worker's answers (a console closed on a refusal, then a failed
// list) on a 2400-point window: the page keeps its centred column of 1264 points, and both notes are
// red boxes across it, each with a "Cihaz raporu" that opens the device report.
TEST(Kok, MacListesiSayfaSutunundaNotlarKutuda) {
    Pencere p({2400, 900});
    ASSERT_TRUE(p.s.hazir());
    p.d.sayfa = 4;
    p.d.baglantilar = {Baglanti{.saglayici = "KORVATEK"}};
    const uint64_t takip = mac::konsol_ac(p.d.mac_konsolu, "m1", "Lig");
    mac::konsolu_guncelle(p.d.mac_konsolu, mac::guncelleme::Kapandi{"HTTP 403", mac::MacYazmaHatasi::Yasak, takip},
                          p.d.saat.simdi());
    mac::konsolu_guncelle(p.d.mac_konsolu, mac::guncelleme::Hata{"zaman aşımı", false, mac::MacYazmaHatasi::Ulasilamadi},
                          p.d.saat.simdi());
    p.ciz();
    const auto* baslik = p.s.bul("MAÇLAR");
    const auto* yenile = p.s.bul("Yenile");
    ASSERT_TRUE(baslik && yenile && p.panel("sayfa"));
    const arayuz::Dikdortgen sol = baslik->dikdortgen, sag = yenile->dikdortgen, sayfa = p.panel("sayfa")->dikdortgen;
    EXPECT_NEAR(sag.sag() - sol.x, 1264, 1);
    // Centred in the page (a scroll bar may take a few points on the right).
    EXPECT_NEAR((sol.x + sag.sag()) / 2, sayfa.x + sayfa.w / 2, 8);

    const arayuz::Renk kutu = sinama::ustune(arayuz::carp(tema::renk::HATA, 38.0f / 255), tema::renk::SAYFA);
    for (const char* bas : {"Konsol kapandı: HTTP 403 ", "Maçlar alınamadı: zaman aşımı "}) {
        SCOPED_TRACE(bas);
        const arayuz::TanikOgesi* not_ = nullptr;
        for (const auto& o : p.s.tanik().ogeler)
            if (o.panel == "sayfa" && o.tur == "etiket" && o.metin.starts_with(bas)) not_ = &o;
        ASSERT_NE(not_, nullptr);
        EXPECT_EQ(not_->yazi_boyu, std::optional<float>(12));
        EXPECT_EQ(not_->yazi_rengi, std::optional<arayuz::Renk>(tema::renk::HATA));
        // Inside the box's 8-point margin, at the column's left edge.
        EXPECT_NEAR(not_->dikdortgen.x, sol.x + 8, 0.5);
        EXPECT_TRUE(sinama::renk_yakin(p.s.piksel(not_->dikdortgen.x - 4, not_->dikdortgen.y + not_->dikdortgen.h / 2), kutu));
    }
    std::vector<arayuz::TanikOgesi> dugmeler;
    for (const auto* o : p.s.hepsi("dugme"))
        if (o->panel == "sayfa" && o->metin == "Cihaz raporu") dugmeler.push_back(*o);
    ASSERT_EQ(dugmeler.size(), 2u);
    for (const auto& d : dugmeler) EXPECT_NEAR(d.dikdortgen.sag(), sag.sag() - 8, 0.5);
    // The second box's first: a shared id would leave one of them deaf.
    for (size_t n : {1u, 0u}) {
        p.ciz();
        p.s.tikla(dugmeler[n]);
        EXPECT_EQ(p.s.istekler().acilacak_sayfa, std::optional<uint8_t>(0)) << n;
        EXPECT_TRUE(p.s.istekler().cihaz_raporu_yaz) << n;
    }
}

// Every Etkinlik body takes the page frame's two columns on a wide window: the partner's list, the
// score match's page and the football set-up span 1264 points, and the feed's two cards stand side
// by side.
TEST(Kok, EtkinlikGovdeleriIkiSutunlu) {
    struct Durum {
        const char* ad;
        std::function<void(UygulamaDurumu&)> kur;
        const char* sol;
        const char* sag;
    };
    const Durum durumlar[] = {
        {"ortak", [](UygulamaDurumu& d) { d.baglantilar = {Baglanti{.saglayici = "KORVATEK"}}; }, "MAÇLAR", "Yenile"},
        {"skor",
         [](UygulamaDurumu& d) {
             d.veri_kaynagi = VeriKaynagi::Elle;
             d.etkinlik = EtkinlikTuru::Basketbol;
             d.skor_maci = mac::skor_maci_yeni(mac::spor_ayari(0));
         },
         "ETKİNLİK", "Etkinliği değiştir"},
        {"futbol",
         [](UygulamaDurumu& d) {
             d.veri_kaynagi = VeriKaynagi::Elle;
             d.etkinlik = EtkinlikTuru::Futbol;
         },
         "ETKİNLİK", "Etkinliği değiştir"},
        {"dis", [](UygulamaDurumu& d) { d.veri_kaynagi = VeriKaynagi::Genel; }, "BAŞKA SİSTEM", "BEKLENEN BİÇİM"},
    };
    for (const Durum& c : durumlar) {
        SCOPED_TRACE(c.ad);
        Pencere p({2400, 900});
        ASSERT_TRUE(p.s.hazir());
        p.d.sayfa = 4;
        c.kur(p.d);
        p.ciz();
        const auto* sol = p.s.bul(c.sol);
        const auto* sag = p.s.bul(c.sag);
        ASSERT_TRUE(sol && sag);
        if (std::string_view(c.ad) == "dis") {
            EXPECT_FLOAT_EQ(sag->dikdortgen.y, sol->dikdortgen.y);
            EXPECT_NEAR(sag->dikdortgen.x - sol->dikdortgen.x, 620 + 24, 0.5);
        } else {
            EXPECT_NEAR(sag->dikdortgen.sag() - sol->dikdortgen.x, 1264, 1);
        }
    }
}

// The football wizard from a loaded local match: on a wide window its two team cards stand side by
// side; on a narrow one the console below it shows its stale-data note in the red box whose
// "Cihaz raporu" opens the device report.
TEST(Kok, SihirbazTakimKartlariVeKonsolNotu) {
    const mac::An t0 = mac::An(std::chrono::seconds(1000));
    mac::yerel::YerelMacAyari a;
    a.ev.ad = "Kartal";
    a.deplasman.ad = "Boğa";
    const auto depo = mac::yerel::maci_kur(a, t0);
    for (const float genislik : {2400.0f, 1100.0f}) {
        SCOPED_TRACE(genislik);
        Pencere p({genislik, 2400});
        ASSERT_TRUE(p.s.hazir());
        p.d.sayfa = 4;
        p.d.veri_kaynagi = VeriKaynagi::Elle;
        p.d.etkinlik = EtkinlikTuru::Futbol;
        mac::elle_maci_konsola_yukle(p.d.mac_konsolu, mac::yerel::mac_kimligi(), depo.mac, depo.taban, t0);
        // Set here: the reader's failures never reach the local match's console.
        p.d.mac_konsolu.konsol->eskime_notu = mac::EskimeNotu{mac::MacYazmaHatasi::Ulasilamadi, "okuma yok"};
        p.d.elle_kurulum.sihirbaz_durumu = 1;
        p.d.elle_kurulum.sihirbaz_adimi = 1;
        p.ciz();
        ASSERT_TRUE(p.s.bul("YENİ MAÇ · ADIM 2/5"));
        const auto* ev = p.s.bul("EV SAHİBİ");
        const auto* dep = p.s.bul("DEPLASMAN");
        ASSERT_TRUE(ev && dep);
        if (genislik > 2000) {
            EXPECT_FLOAT_EQ(dep->dikdortgen.y, ev->dikdortgen.y);
            EXPECT_GT(dep->dikdortgen.x, ev->dikdortgen.x + 400);
            continue;
        }
        const arayuz::TanikOgesi* not_ = nullptr;
        for (const auto& o : p.s.tanik().ogeler)
            if (o.panel == "sayfa" && o.metin.starts_with("Veri güncel olmayabilir: okuma yok")) not_ = &o;
        ASSERT_NE(not_, nullptr);
        const arayuz::Renk kutu = sinama::ustune(arayuz::carp(tema::renk::HATA, 38.0f / 255), tema::renk::SAYFA);
        EXPECT_TRUE(sinama::renk_yakin(p.s.piksel(not_->dikdortgen.x - 4, not_->dikdortgen.y + not_->dikdortgen.h / 2), kutu));
        const arayuz::TanikOgesi* rapor = nullptr;
        for (const auto* o : p.s.hepsi("dugme"))
            if (o->panel == "sayfa" && o->metin == "Cihaz raporu") rapor = o;
        ASSERT_NE(rapor, nullptr);
        EXPECT_GT(rapor->dikdortgen.y, not_->dikdortgen.y);
        p.s.tikla(*rapor);
        EXPECT_EQ(p.s.istekler().acilacak_sayfa, std::optional<uint8_t>(0));
        EXPECT_TRUE(p.s.istekler().cihaz_raporu_yaz);
    }
}

// Two error texts on the live page, from the frame's values: each banner's "Cihaz raporu" answers.
TEST(Kok, CanliHataBantlariAyriAyriCevaplar) {
    Pencere p({1360, 860});
    ASSERT_TRUE(p.s.hazir());
    p.d.sayfa = 1;
    p.k.hata_metinleri = {"Kamera açılamadı", "Disk dolu"};
    p.ciz();
    ASSERT_EQ(p.s.bul("Disk dolu")->panel, "canli-hata-paneli");
    const auto dugmeler = [&] {
        std::vector<arayuz::TanikOgesi> v;
        for (const auto* o : p.s.hepsi("dugme"))
            if (o->metin == "Cihaz raporu") v.push_back(*o);
        return v;
    };
    ASSERT_EQ(dugmeler().size(), 2u);
    EXPECT_NE(dugmeler()[0].kimlik, dugmeler()[1].kimlik);
    // The second banner's first: it is the one a shared id would leave deaf.
    for (size_t n : {1u, 0u}) {
        p.ciz();
        p.s.tikla(dugmeler()[n]);
        EXPECT_EQ(p.s.istekler().acilacak_sayfa, std::optional<uint8_t>(0)) << n;
        EXPECT_TRUE(p.s.istekler().cihaz_raporu_yaz) << n;
    }
}

// A video dropped on the live page: in the drop's frame the window shows the design page's "Marka ve
// düzen" tab, where the copy's notice heads the library card (the brand sections are closed). Back
// on the live page before the copy ends, the name of a new lower third is being typed: the copy's
// end leaves the page and the keyboard where they are, the rest of the name goes into the field.
TEST(Kok, BirakilanVideoSayfayiBirakmadaDegistirirKopyaSonundaDegil) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    yakalama::VeriKlasoru v;
    sinama::GeciciKlasor k;
    const auto mp4 = k.yol() / "Gol.mp4";
    ASSERT_TRUE(ornek_video(mp4, 1));
    Pencere p({1360, 860});
    ASSERT_TRUE(p.s.hazir());
    p.kare_degerleriyle();
    p.k.grafik_ekrani = &p.d.grafik_ekrani;  // as the frame lends it
    p.d.sayfa = 1;
    p.d.sag_panel_sekmesi = 1;
    kare::birakilan_dosyayi_isle(p.d, mp4.string());
    p.ciz();
    const auto* not_ = p.s.bul("Video kopyalanıyor: Gol…");
    ASSERT_NE(not_, nullptr) << "page " << int(p.d.sayfa);
    EXPECT_EQ(not_->panel, "marka-ve-duzen");
    ASSERT_NE(p.s.bul("MEDYA KÜTÜPHANESİ"), nullptr);
    EXPECT_GT(not_->dikdortgen.y, p.s.bul("MEDYA KÜTÜPHANESİ")->dikdortgen.y);

    p.d.sayfa = 1;
    p.ciz();
    // The broadcast panel's first field: the name under "ALT BANT".
    const auto ad_alani = [&]() -> const arayuz::TanikOgesi* {
        const auto* baslik = p.s.bul("ALT BANT");
        for (const auto* o : p.s.hepsi("alan"))
            if (baslik && o->panel == baslik->panel && o->dikdortgen.y > baslik->dikdortgen.y) return o;
        return nullptr;
    };
    ASSERT_NE(ad_alani(), nullptr);
    p.s.tikla(*ad_alani());
    p.s.yaz("Ah");
    p.ciz();
    ASSERT_EQ(p.d.grafik_ekrani.sekme.ad_tamponu, "Ah");
    ASSERT_TRUE(sinama::bekle([&] {
        kare::video_aktarimini_yokla(p.d);
        return !p.d.video_aktarimi;
    }, std::chrono::seconds(60)));
    ASSERT_EQ(p.d.yayin_icerigi.medya.size(), 1u) << p.d.marka_mesaji.value_or("");
    p.ciz(1);
    p.s.yaz("met");
    p.ciz();
    EXPECT_EQ(p.d.sayfa, 1);
    EXPECT_EQ(p.d.grafik_ekrani.sekme.ad_tamponu, "Ahmet");
}

// A library of twenty items on the default window: a video dropped on it, and a file named as a
// video that does not play. The copy's notice, then the refusal, are in sight in the panel the page
// opens on, whatever the list's length.
TEST(Kok, BirakilanVideonunNotuUzunKutuphanedeGorunur) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    yakalama::VeriKlasoru v;
    sinama::GeciciKlasor k;
    const auto mp4 = k.yol() / "Gol.mp4";
    ASSERT_TRUE(ornek_video(mp4, 1));
    const auto bozuk = k.yol() / "Bozuk.mp4";
    std::ofstream(bozuk) << "bu bir video değil";
    Pencere p({1360, 860});
    ASSERT_TRUE(p.s.hazir());
    p.kare_degerleriyle();
    p.k.grafik_ekrani = &p.d.grafik_ekrani;  // as the frame lends it
    for (uint32_t i = 1; i <= 20; ++i)
        p.d.yayin_icerigi.medya.push_back({"Reklam " + std::to_string(i), "medya-" + std::to_string(i) + ".png", i});
    p.d.yayin_icerigi.son_medya_id = 20;
    p.d.sayfa = 1;
    const auto gorunur = [&](std::string_view metin) -> const arayuz::TanikOgesi* {
        const auto* o = p.s.bul(metin);
        const auto* panel = p.panel("marka-ve-duzen");
        if (!o || !panel || !o->gorunur) return nullptr;
        if (o->dikdortgen.y < panel->dikdortgen.y || o->dikdortgen.alt() > std::min(panel->dikdortgen.alt(), 860.0f))
            return nullptr;
        return o;
    };
    kare::birakilan_dosyayi_isle(p.d, mp4.string());
    p.ciz();
    ASSERT_NE(p.s.bul("Reklam 20"), nullptr);
    EXPECT_EQ(gorunur("Reklam 20"), nullptr) << "the library fits: no check";
    EXPECT_NE(gorunur("Video kopyalanıyor: Gol…"), nullptr);
    ASSERT_TRUE(sinama::bekle([&] {
        kare::video_aktarimini_yokla(p.d);
        return !p.d.video_aktarimi;
    }, std::chrono::seconds(60)));
    ASSERT_EQ(p.d.yayin_icerigi.medya.size(), 21u) << p.d.marka_mesaji.value_or("");

    // Scrolled down to the new item, then the file that does not play.
    p.ciz();
    const arayuz::Vek2 orta = p.panel("marka-ve-duzen")->dikdortgen.orta();
    for (int i = 0; i < 40 && !gorunur("Gol"); ++i) {
        p.s.tekerlek(orta, -2);
        p.ciz(1);
    }
    ASSERT_NE(gorunur("Gol"), nullptr);
    ASSERT_EQ(gorunur("MEDYA KÜTÜPHANESİ"), nullptr);
    kare::birakilan_dosyayi_isle(p.d, bozuk.string());
    ASSERT_TRUE(sinama::bekle([&] {
        kare::video_aktarimini_yokla(p.d);
        return !p.d.video_aktarimi;
    }, std::chrono::seconds(60)));
    ASSERT_TRUE(p.d.marka_mesaji && p.d.marka_mesaji->starts_with("Video eklenemedi — ")) << p.d.marka_mesaji.value_or("");
    p.ciz();
    EXPECT_NE(gorunur(*p.d.marka_mesaji), nullptr) << *p.d.marka_mesaji;
}

// "Marka ve düzen" takes 28 % of the width the set-up column leaves, within 360..520, and stands
// right of that column; the layers page keeps the rest.
TEST(Kok, MarkaPaneliKurulumSutunuDisindakiGenislikten) {
    struct Durum {
        float pencere, panel;
    };
    for (const Durum d : {Durum{1180, 360}, Durum{1600, 392}, Durum{1920, 481.6f}, Durum{2400, 520}}) {
        Pencere p({d.pencere, 900});
        ASSERT_TRUE(p.s.hazir());
        p.k.grafik_ekrani = &p.d.grafik_ekrani;
        p.d.sayfa = 3;
        p.d.grafik_ekrani.tasarim_alt_sekmesi = 1;
        p.ciz();
        const auto* menu = p.panel("kurulum-menusu");
        const auto* marka = p.panel("marka-ve-duzen");
        ASSERT_TRUE(menu && marka) << d.pencere;
        EXPECT_NEAR(marka->dikdortgen.w, d.panel, 0.01) << d.pencere;
        EXPECT_FLOAT_EQ(marka->dikdortgen.x, menu->dikdortgen.x + 200) << d.pencere;
        ASSERT_NE(p.panel("sayfa"), nullptr);
        EXPECT_NEAR(p.panel("sayfa")->dikdortgen.w, d.pencere - 200 - d.panel, 0.01) << d.pencere;
    }
}

// The flow strip follows what is still to come. An F-key rule without a duration keeps its entry in
// the engine's queue while its content is on air; with no plan there is nothing for the strip to
// say. A rule that waits out its delay, or a plan with steps, brings it back.
TEST(Kok, AkisSeridiYalnizBekleyenVeyaPlanla) {
    Pencere p;
    ASSERT_TRUE(p.s.hazir());
    p.d.sayfa = 1;
    const auto kural = [&](uint8_t tus, akis::EylemTuru tur, uint32_t gecikme) {
        ASSERT_FALSE(akis::kural_ekle(p.d.otomasyon, {akis::KuralTetigi::tus(tus), akis::duz_icerik(tur), gecikme, 0, true}));
    };
    // The operator's key as the frame takes it, then the frame's timeline.
    const auto bas = [&](uint8_t tus) {
        ArayuzIstekleri i;
        i.kural_tusu = tus;
        arayuz_isteklerini_uygula(p.d, std::move(i));
        kare::zamanli_eylemleri_isle(p.d, p.d.saat.simdi());
    };
    kural(0, akis::EylemTuru::Bekleme, 0);
    kural(1, akis::EylemTuru::Duyuru, 600);

    bas(0);
    ASSERT_TRUE(p.d.yayin_icerigi.bekleme_baslangici) << "the holding screen is on air";
    ASSERT_EQ(p.d.otomasyon.kuyruk.size(), 1u);
    ASSERT_TRUE(p.d.otomasyon.kuyruk[0].gosteriliyor);
    p.ciz();
    EXPECT_EQ(p.panel("akis-seridi"), nullptr);

    bas(1);
    p.ciz();
    ASSERT_NE(p.panel("akis-seridi"), nullptr) << "an entry waits for its instant";
    EXPECT_EQ(p.s.bul("SIRADAKİ")->panel, "akis-seridi");
    EXPECT_EQ(p.s.bul("AKIŞ"), nullptr);

    // Cancelled from the strip, the on-air holding screen is all that is left in the queue.
    ASSERT_TRUE(p.s.tikla("İptal"));
    arayuz_isteklerini_uygula(p.d, p.s.istekler());
    ASSERT_EQ(p.d.otomasyon.kuyruk.size(), 1u);
    p.ciz();
    EXPECT_EQ(p.panel("akis-seridi"), nullptr);

    p.d.otomasyon.akis.yukle({{akis::duz_icerik(akis::EylemTuru::Logo), 0}});
    p.ciz();
    ASSERT_NE(p.panel("akis-seridi"), nullptr) << "a plan with a step";
    EXPECT_EQ(p.s.bul("AKIŞ")->panel, "akis-seridi");
    EXPECT_EQ(p.s.bul("SIRADAKİ"), nullptr);
}

// The flow plan page is the page frame's one body of two columns: on a wide window a step's card
// spans 1264 points, centred, and the page begins at the top of its panel, inside the panel's
// 16-point margin, without the single-column variant's 16 points more.
TEST(Kok, AkisPlaniSayfasiIkiSutunGenisliginde) {
    Pencere p({2400, 900});
    ASSERT_TRUE(p.s.hazir());
    p.d.otomasyon.akis.yukle({{akis::duz_icerik(akis::EylemTuru::Logo), 0}});
    p.d.sayfa = 6;
    p.ciz();
    const auto* baslik = p.s.bul("AKIŞ PLANI");
    const auto* sil = p.s.bul("Sil");
    ASSERT_TRUE(baslik && sil && p.panel("sayfa"));
    const arayuz::Dikdortgen sayfa = p.panel("sayfa")->dikdortgen;
    // The card's button stands its 12-point margin inside the body's right edge.
    const float sol = baslik->dikdortgen.x, sag = sil->dikdortgen.sag() + 12;
    EXPECT_NEAR(sag - sol, 1264, 1);
    EXPECT_NEAR((sol + sag) / 2, sayfa.x + sayfa.w / 2, 8);
    EXPECT_NEAR(baslik->dikdortgen.y - sayfa.y, 16, 0.5);
}

// The "Maç" tab of a show fed by an outside system, from the window: the feed's status is the
// one-line status note however long its text, a row of interaction height right under the heading
// with the 7 × 7 dot at its middle and the text beside it, and the card of values comes after the
// whole row.
TEST(Kok, MacSekmesiDisVeriDurumuTekSatir) {
    Pencere p({1600, 900});
    ASSERT_TRUE(p.s.hazir());
    p.d.sayfa = 1;
    p.d.veri_kaynagi = VeriKaynagi::Genel;
    dis_veri::DisVeriOkuyucu okuyucu;
    okuyucu.adres = "https://skor.example/api";
    {
        auto durum = okuyucu.durum->kilitle();
        durum->degerler = dis_veri::DisVeriDegerleri{"Kartallar", "Şahinler", "", "08:12", 54, 61, p.d.saat.simdi()};
        durum->hata = "adrese ulaşılamadı";
    }
    p.d.dis_veri_okuyucu = std::move(okuyucu);
    p.ciz();
    const auto* baslik = p.s.bul("BAŞKA SİSTEM");
    const auto* not_ = p.s.bul("Son okuma başarısız (adrese ulaşılamadı); son iyi veri gösteriliyor.");
    const auto* ev = p.s.bul("Kartallar");
    ASSERT_TRUE(baslik && not_ && ev);
    ASSERT_EQ(not_->panel, "yayin-paneli");
    const arayuz::TanikOgesi* nokta = nullptr;
    for (const auto* n : p.s.hepsi("nokta"))
        if (n->panel == "yayin-paneli" && n->dikdortgen.y > baslik->dikdortgen.y && n->dikdortgen.x < not_->dikdortgen.x)
            nokta = n;
    ASSERT_NE(nokta, nullptr);
    EXPECT_FLOAT_EQ(nokta->dikdortgen.w, 7);
    EXPECT_FLOAT_EQ(nokta->dikdortgen.h, 7);
    const auto& stil = p.s.baglam().stil();
    const float satir_ustu = baslik->dikdortgen.alt() + stil.oge_araligi.y;
    const float orta = nokta->dikdortgen.orta().y;
    EXPECT_NEAR(orta, satir_ustu + stil.etkilesim_yuksekligi / 2, 0.5);
    EXPECT_NEAR(not_->dikdortgen.orta().y, orta, 0.5);
    // One line of the 11.5-point note, not two.
    EXPECT_LT(not_->dikdortgen.h, 20);
    // The values' card: 4 points and its 9-point margin below the row.
    EXPECT_GE(ev->dikdortgen.y, satir_ustu + stil.etkilesim_yuksekligi + 4 + 9 - 0.5f);
}

// The look page from the window, in both languages: the own-colour rows are a grid, the labels in
// one column and the two colour buttons lined up in the other 8 points right of the wider label
// ("Background" is far wider than "Accent"). The theme tiles paint the palette's translucent
// entries premultiplied: "Gündüz" has its panel #FCFDFF and its clock cell #DFE0E4 at alpha 247,
// premultiplied (244, 245, 247, 247) and (216, 217, 221, 247), laid over the tile's #144D2E.
TEST(Kok, GorunumRenkIzgarasiVeTemaKarolari) {
    for (const uint8_t dil : {0, 1}) {
        SCOPED_TRACE(int(dil));
        ceviri::DIL = dil;
        Pencere p({1600, 1400});
        ASSERT_TRUE(p.s.hazir());
        p.k.grafik_ekrani = &p.d.grafik_ekrani;
        p.d.sayfa = 3;
        p.d.grafik_ekrani.tasarim_alt_sekmesi = 0;
        p.d.marka.ozel_renk = true;
        p.ciz();
        const auto dugmeler = p.s.hepsi("renk-dugmesi");
        const auto* zemin = p.s.bul(dil ? "Background" : "Zemin");
        const auto* vurgu = p.s.bul(dil ? "Accent" : "Vurgu");
        ASSERT_EQ(dugmeler.size(), 2u);
        ASSERT_TRUE(zemin && vurgu);
        EXPECT_FLOAT_EQ(zemin->dikdortgen.x, vurgu->dikdortgen.x);
        EXPECT_FLOAT_EQ(dugmeler[0]->dikdortgen.x, dugmeler[1]->dikdortgen.x);
        EXPECT_GT(dugmeler[1]->dikdortgen.y, dugmeler[0]->dikdortgen.y);
        EXPECT_NEAR(dugmeler[0]->dikdortgen.x, std::max(zemin->dikdortgen.sag(), vurgu->dikdortgen.sag()) + 8, 0.5);

        const auto karolar = p.s.hepsi("tema");
        ASSERT_EQ(karolar.size(), 9u);
        const arayuz::Dikdortgen k = karolar[4]->dikdortgen;
        const arayuz::Renk karo = arayuz::renk(0x144D2E);
        // Above the texts: in the strip (x + 33 .. x + 96) and in the clock box (x + 8 .. x + 32).
        EXPECT_TRUE(sinama::renk_yakin(p.s.piksel(k.x + 40, k.y + 9.5f), sinama::ustune({244, 245, 247, 247}, karo), 2));
        EXPECT_TRUE(sinama::renk_yakin(p.s.piksel(k.x + 20, k.y + 9.5f), sinama::ustune({216, 217, 221, 247}, karo), 2));
    }
    ceviri::DIL = 0;
}

// The control strip's transition boxes from the window, the videos from the show's media library:
// the length tile reads "0,1 sn" in Turkish and "0.1 sn" in English, and the closed video box tells
// what GEÇ does with a video.
TEST(Kok, KontrolSeridiGecisSuresiVeVideoKutusu) {
    for (const uint8_t dil : {0, 1}) {
        SCOPED_TRACE(int(dil));
        ceviri::DIL = dil;
        Pencere p({1600, 900});
        ASSERT_TRUE(p.s.hazir());
        p.kare_degerleriyle();
        p.d.sayfa = 1;
        p.d.gecis_suresi = 0.1f;
        p.d.yayin_icerigi.medya = {{"Açılış", "acilis.mp4", 7}};
        p.ciz();
        const auto* deger = p.s.bul(dil ? "0.1 sn" : "0,1 sn");
        ASSERT_NE(deger, nullptr);
        EXPECT_EQ(deger->panel, "kontrol-seridi");
        const auto* kutu = p.s.bul(dil ? "Transition video" : "Geçiş videosu");
        ASSERT_NE(kutu, nullptr);
        p.s.ustune_gel(kutu->dikdortgen.orta());
        std::vector<std::string> ipuclari;
        for (const auto* o : p.s.hepsi("ipucu")) ipuclari.push_back(o->metin);
        const char* ipucu = dil ? "TRANSITION plays this video full screen, then switches to the preview source"
                                : "GEÇ bu videoyu tam ekran oynatır, bitince önizlemedeki kaynağa geçer";
        EXPECT_EQ(ipuclari, std::vector<std::string>{ipucu});
    }
    ceviri::DIL = 0;
}

// The transition's drag box beside its tile, in each language: the same decimal sign as the tile,
// before and after a drag, whose value the applier carries out (kept to the shown hundredths, held
// within 0.1..3.0).
TEST(Kok, GecisSuresiKutusuOndalikIsareti) {
    struct Durum {
        uint8_t dil;
        const char* kutu;  // the box at 0.5 s
        float surukleme;   // points dragged to the right
        std::optional<float> beklenen;  // none: anything above 0.5 below the top
    } const durumlar[] = {
        {0, "0,50", 20, std::nullopt},
        {0, "0,50", 300, 3.0f},
        {0, "0,50", -300, 0.1f},
        {1, "0.50", 20, std::nullopt},
    };
    for (const Durum& c : durumlar) {
        SCOPED_TRACE(::testing::Message() << int(c.dil) << " " << c.surukleme);
        sinama::DilKoru dil(c.dil);
        Pencere p({1600, 900});
        ASSERT_TRUE(p.s.hazir());
        p.uygulayarak();
        p.d.sayfa = 1;
        p.d.gecis_suresi = 0.5f;
        p.ciz();
        const auto kutu = [&]() -> const arayuz::TanikOgesi* {
            for (const auto* o : p.s.hepsi("surukle"))
                if (o->panel == "kontrol-seridi") return o;
            return nullptr;
        };
        ASSERT_NE(kutu(), nullptr);
        EXPECT_EQ(kutu()->metin, c.kutu);
        ASSERT_NE(p.s.bul(c.dil ? "0.5 sn" : "0,5 sn"), nullptr);
        const arayuz::Vek2 orta = kutu()->dikdortgen.orta();
        p.s.surukle(orta, {orta.x + c.surukleme, orta.y}, 6);
        p.ciz();
        const float v = p.d.gecis_suresi;
        if (c.beklenen) {
            EXPECT_FLOAT_EQ(v, *c.beklenen);
        } else {
            EXPECT_GT(v, 0.5f);
            EXPECT_LT(v, 3.0f);
        }
        // The value is what the box shows, to the hundredth; both say it with the language's sign.
        char sayi[16];
        std::snprintf(sayi, sizeof sayi, "%.2f", double(v));
        EXPECT_NEAR(v, std::strtof(sayi, nullptr), 1e-6f);
        std::string beklenen_kutu = sayi;
        if (!c.dil) beklenen_kutu[beklenen_kutu.find('.')] = ',';
        ASSERT_NE(kutu(), nullptr);
        EXPECT_EQ(kutu()->metin, beklenen_kutu);
        const std::string karo = beklenen_kutu.substr(0, beklenen_kutu.find_last_not_of("0") + 1);
        EXPECT_NE(p.s.bul((karo.back() == ',' || karo.back() == '.' ? karo.substr(0, karo.size() - 1) : karo) + " sn"),
                  nullptr);
    }
}

}  // namespace

namespace {

// ---- the window in an English show: texts made from the state read in English ----

// The interface in English for one case.
struct Ingilizce : sinama::DilKoru {
    Ingilizce() : sinama::DilKoru(1) {}
};

// The first element of the last frame whose text starts with `bas`.
const arayuz::TanikOgesi* ile_baslayan(const sinama::EkranSinamasi& s, std::string_view bas) {
    for (const auto& o : s.tanik().ogeler)
        if (o.metin.starts_with(bas)) return &o;
    return nullptr;
}

// The new-destination form of every preset that hands out its address per account: its help line,
// and the hint of its empty address field.
TEST(KokIngilizce, HazirHedeflerinYardimSatirlari) {
    Ingilizce en;
    struct Durum {
        size_t sira;
        const char* yardim;
        const char* ipucu;
    };
    const Durum durumlar[] = {
        {3, "Kick → Creator Dashboard → Channel → Stream URL and Key: copy the \"Stream URL\".",
         "rtmps://… (paste from the dashboard)"},
        {4, "Instagram (on a computer) → Create → Live → with streaming software: copy the \"Stream URL\". It changes "
            "with every stream.",
         "rtmps://… (paste from the dashboard)"},
        {5, "TikTok LIVE Center → Live stream → streaming software: copy the \"Server URL\" (the account must be "
            "eligible to go live).",
         "rtmps://… (paste from the dashboard)"},
        {6, "LinkedIn → Create an event → Live stream, external tool: copy the \"Stream URL\".",
         "rtmps://… (paste from the dashboard)"},
        {7, "X Media Studio → Producer → Create source: copy the \"RTMPS URL\".", "rtmps://… (paste from the dashboard)"},
        {8, "Vimeo → Event → External encoder → Stream panel: copy the \"RTMPS URL\".",
         "rtmps://… (paste from the dashboard)"},
        {9, "Restream → Settings → RTMPS: copy the URL (one stream, many platforms).",
         "rtmps://… (paste from the dashboard)"},
        {10, "Enter the SRT address your server gave you (it holds up better than RTMP on a weak connection). Enter the "
             "stream id (streamid) and any passphrase on the destination's card after adding it.",
         "srt://server:port"},
    };
    Pencere p({1360, 1400});
    ASSERT_TRUE(p.s.hazir());
    p.d.sayfa = 2;
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.sira);
        p.d.hedef_sayfasi.hazir_secim = d.sira;
        p.ciz();
        EXPECT_NE(p.s.bul(d.yardim), nullptr);
        // The witness holds a field's text, not its hint: the hint is the preset's, translated.
        EXPECT_EQ(ceviri::t(hedef_ekrani::hazir_hedefler()[d.sira].ipucu), d.ipucu);
    }
}

// The sources column's input switches, off and on, with what they say under the pointer.
TEST(KokIngilizce, KaynakSutunuGirisDugmeleri) {
    Ingilizce en;
    Pencere p({1600, 1400});
    ASSERT_TRUE(p.s.hazir());
    p.d.sayfa = 1;
    const auto ipucu = [&](std::string_view dugme) {
        const auto* o = p.s.bul(dugme);
        if (!o) return std::string("yok: ") + std::string(dugme);
        // The column scrolls: a switch below its end is brought in first, the wheel turned over
        // the switch above it.
        if (!o->gorunur) {
            p.s.tekerlek(p.s.bul("\u2212 Phone")->dikdortgen.orta(), -5);
            p.ciz();
            o = p.s.bul(dugme);
        }
        p.s.ustune_gel(o->dikdortgen.orta());
        const auto v = p.s.hepsi("ipucu");
        return v.size() == 1 ? v[0]->metin : std::string("ipucu sayısı ") + std::to_string(v.size());
    };
    p.ciz();
    EXPECT_EQ(ipucu("+ Phone"), std::string(ceviri::t(
                                    "Telefonu kamera olarak kullan: telefondaki RTMP yayın uygulaması bu Mac'e yayın yapar")));
    EXPECT_EQ(ipucu("+ SRT"), "Use a picture sent over SRT from another computer or an encoder (OBS, vMix) as a source");
    EXPECT_NE(p.s.bul("+ Screen"), nullptr);

    p.d.telefon_kodu.acik = true;
    p.d.srt_kodu.acik = true;
    p.d.ekran_listede = true;
    p.ciz();
    EXPECT_EQ(ipucu("\u2212 Phone"), "Remove the phone camera from the sources");
    EXPECT_EQ(ipucu("\u2212 SRT"), "Remove the SRT input from the sources");
    EXPECT_EQ(ipucu("\u2212 Screen"), "Remove the screen source from the sources");
}

// Going live and the destination card when the credential store cannot be reached: the applier's
// texts, as the window shows them. The store is a D-Bus service; a bus address that leads nowhere
// makes every operation fail, as a missing or broken keyring does.
TEST(KokIngilizce, DepoHatalariYayinaGecisteVeHedefKartinda) {
    sinama::GeciciKlasor k;
    sinama::OrtamDegistir ortam({{"XDG_DATA_HOME", (k.yol() / "veri").string()},
                                 {"DBUS_SESSION_BUS_ADDRESS", "unix:path=" + (k.yol() / "yok").string()}});
    Ingilizce en;
    Pencere p({1360, 1400});
    ASSERT_TRUE(p.s.hazir());
    auto [kg, ka] = kanal::sinirsiz<hat::HatKomutu>();
    p.d.hat = hat::hatsiz_tutamac(std::move(kg), kanal::sinirsiz<hat::KayitOlayi>().second,
                                  kanal::sinirsiz<hat::YayinOlayi>().second);
    p.d.saat.sabitle(std::chrono::steady_clock::now(), std::chrono::system_clock::now());
    const auto uygula = [&](HedefIstekleri h) {
        ArayuzIstekleri i;
        i.hedef_istekleri = std::move(h);
        arayuz_isteklerini_uygula(p.d, std::move(i));
    };
    HedefIstekleri ekle;
    ekle.yeni_hedef = std::pair<std::string, std::string>{"Ana", "rtmp://127.0.0.1:1935/live"};
    uygula(std::move(ekle));
    ASSERT_EQ(p.d.hedefler.hedefler.size(), 1u);
    Hedef& h = p.d.hedefler.hedefler[0];
    h.anahtar_kayitli = true;
    h.parola_kayitli = true;

    // Going live: the stored key cannot be read; nothing starts.
    ArayuzIstekleri bas;
    bas.kayit_ekrani_komutu = KayitEkraniKomutu::YayiniBaslat;
    arayuz_isteklerini_uygula(p.d, bas);  // warned: no picture, no microphone
    arayuz_isteklerini_uygula(p.d, bas);
    EXPECT_EQ(p.d.yayin.mesaj, "couldn't read the stored stream key");
    EXPECT_TRUE(std::holds_alternative<yayin::Bosta>(p.d.yayin.asama));
    EXPECT_FALSE(ka.dene_al().has_value());
    p.d.sayfa = 1;
    p.kare_degerleriyle();
    p.ciz();
    EXPECT_NE(p.s.bul("couldn't read the stored stream key"), nullptr);

    // The destination card: each failed key or passphrase operation in its own words.
    p.d.sayfa = 2;
    const uint32_t id = h.id;
    struct Durum {
        HedefIstekleri istek;
        const char* bas;
    };
    HedefIstekleri kaydet, sil, parola_sil;
    kaydet.hedef_anahtari_kaydet = std::pair{id, std::string("anahtar")};
    sil.hedef_anahtari_sil = id;
    parola_sil.hedef_parolasi_sil = id;
    for (const Durum& d : {Durum{kaydet, "«Ana»: couldn't save the stream key — "},
                           Durum{sil, "«Ana»: couldn't delete the stream key — "},
                           Durum{parola_sil, "«Ana»: couldn't delete the SRT passphrase — "}}) {
        SCOPED_TRACE(d.bas);
        uygula(d.istek);
        p.ciz();
        const auto* kart = ile_baslayan(p.s, d.bas);
        ASSERT_NE(kart, nullptr);
        EXPECT_EQ(kart->metin.find("depo"), std::string::npos) << kart->metin;
    }
}

// The match list: the workers' own sentences whole, the server's texts piece by piece, inside the
// closing note, the list's failure and the write-result line.
// The replay of an English show, started with TEKRAR during a recording (the line hands out a real
// clip and the replay source is opened on it), then also chosen for the preview: both monitors
// name it as the source list does, in English.
TEST(KokIngilizce, TekrarMonitorBasliklari) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    Ingilizce en;
    sinama::GeciciKlasor k;
    const auto klip = k.yol() / "tekrar-1.mp4";
    ASSERT_TRUE(ornek_video(klip, 2));
    Pencere p({1600, 900});
    ASSERT_TRUE(p.s.hazir());
    // A line that answers the replay's request with the clip.
    auto [kg, ka] = kanal::sinirsiz<hat::HatKomutu>();
    auto [og, oa] = kanal::sinirsiz<hat::KayitOlayi>();
    auto [yg, ya] = kanal::sinirsiz<hat::YayinOlayi>();
    p.d.hat = hat::hatsiz_tutamac(std::move(kg), std::move(oa), std::move(ya));
    std::atomic<bool> dur{false};
    std::thread hat_is([&, komutlar = std::move(ka)]() mutable {
        while (!dur)
            if (auto c = komutlar.al(std::chrono::milliseconds(10)))
                if (auto* i = std::get_if<hat::TekrarIste>(&*c))
                    (void)i->yanit.gonder(tekrar::TekrarYaniti{{klip}, {}, {}});
    });
    struct Bitir {
        std::atomic<bool>& dur;
        std::thread& is;
        ~Bitir() {
            dur = true;
            is.join();
        }
    } bitir{dur, hat_is};

    p.uygulayarak();
    p.d.sayfa = 1;
    ArayuzIstekleri ayar;
    ayar.tekrar_ayari_istegi = tekrar::TekrarAyarlari{true, 5, 100};
    arayuz_isteklerini_uygula(p.d, std::move(ayar));
    p.d.kayit.asama = kayit::Kayitta{};
    p.ciz();
    ASSERT_TRUE(p.s.tikla("REPLAY"));
    p.ciz();
    ASSERT_EQ(kaynaklar::anahtari(p.d, p.d.program_kaynagi), std::optional<std::string>("tekrar:"))
        << p.d.islem_bildirimi.value_or("") << " " << p.d.kaynak_bildirimi.value_or("");
    const auto basliklar = [&] {
        std::vector<std::string> v;
        for (const auto& o : p.s.tanik().ogeler)
            if (o.panel == "monitorler" && o.tur == "etiket" && (o.metin == "Instant replay" || o.metin == "Anlık tekrar"))
                v.push_back(o.metin);
        return v;
    };
    EXPECT_EQ(basliklar(), std::vector<std::string>{"Instant replay"});

    // The operator picks the replay's tile of the sources for the preview.
    const arayuz::TanikOgesi* giris = nullptr;
    for (const auto* o : p.s.hepsi("kaynak-karosu"))
        if (o->metin == "tekrar:") giris = o;
    ASSERT_NE(giris, nullptr);
    p.s.tikla(*giris);
    p.ciz();
    ASSERT_EQ(kaynaklar::anahtari(p.d, p.d.onizleme_kaynagi), std::optional<std::string>("tekrar:"));
    EXPECT_EQ(basliklar(), (std::vector<std::string>{"Instant replay", "Instant replay"}));
}

TEST(KokIngilizce, MacListesiSunucuMetinleri) {
    Ingilizce en;
    Pencere p({2400, 900});
    ASSERT_TRUE(p.s.hazir());
    p.d.sayfa = 4;
    p.d.baglantilar = {Baglanti{.saglayici = "KORVATEK"}};
    const uint64_t takip = mac::konsol_ac(p.d.mac_konsolu, "m1", "x");
    mac::konsolu_guncelle(p.d.mac_konsolu,
                          mac::guncelleme::Kapandi{std::string(mac::isci::OTURUM_HAZIR_DEGIL),
                                                   mac::MacYazmaHatasi::OturumReddedildi, takip},
                          p.d.saat.simdi());
    mac::konsolu_guncelle(p.d.mac_konsolu,
                          mac::guncelleme::Hata{"sunucuya ulaşılamıyor: connection refused", false,
                                                mac::MacYazmaHatasi::Ulasilamadi},
                          p.d.saat.simdi());
    p.d.mac_konsolu.kapanan_son_yazma =
        mac::SonYazma{"Goal", {mac::YazmaHali::Belirsiz, std::string(mac::isci::BELIRSIZ_METNI)}, mac::GolEkle{}};
    p.ciz();
    const std::string kapandi =
        "The console closed: The session isn't ready yet. If you have signed in, it will be tried again in a few "
        "seconds. " +
        mac::mac_yazma_hatasi_metni(mac::MacYazmaHatasi::OturumReddedildi);
    const std::string alinamadi = "The matches could not be fetched: server unreachable: connection refused " +
                                  mac::mac_yazma_hatasi_metni(mac::MacYazmaHatasi::Ulasilamadi);
    const std::string yazma = "Goal: SAVED OR NOT IS UNKNOWN — check the score The connection dropped; it isn't known "
                              "whether the command was written. Check the score and enter it again if it wasn't written.";
    for (const std::string& m : {kapandi, alinamadi, yazma}) EXPECT_NE(p.s.bul(m), nullptr) << m;

    // Closed again while an entry waited: the sentence still reads English with the cancelled
    // entry's line after it.
    const uint64_t ikinci = mac::konsol_ac(p.d.mac_konsolu, "m1", "x");
    p.d.mac_konsolu.konsol->geri_alinabilir = mac::GeriAlinabilirDuzenleme{"Goal", p.d.saat.simdi(), mac::GolEkle{"t"}};
    mac::konsolu_guncelle(p.d.mac_konsolu,
                          mac::guncelleme::Kapandi{std::string(mac::isci::OTURUM_HAZIR_DEGIL),
                                                   mac::MacYazmaHatasi::OturumReddedildi, ikinci},
                          p.d.saat.simdi());
    p.ciz();
    const std::string iptalli =
        "The console closed: The session isn't ready yet. If you have signed in, it will be tried again in a few "
        "seconds. The entry waiting to be sent was CANCELLED: Goal. " +
        mac::mac_yazma_hatasi_metni(mac::MacYazmaHatasi::OturumReddedildi);
    EXPECT_NE(p.s.bul(iptalli), nullptr) << iptalli;
}

}  // namespace
