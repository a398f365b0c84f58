// The selected source on the live page: the measurement tiles from its status, the row shown for a
// faulty source (or with "Ölçümler" on), the no-signal note, the view with and without a picture,
// and the next-step cards in its place while the source is on preview. Beside it the small pieces
// other screens place: the transition-video list and the score preview.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/gl.h"
#include "sinama/ekran.h"
#include "uygulama/src/arayuz/canli.h"
#include "uygulama/src/arayuz/kontrol_seridi.h"
#include "uygulama/src/arayuz/secili_kaynak.h"
#include "uygulama/src/kit/tema.h"
#include "uygulama/src/mac/dis_sistem_sayfasi.h"
#include "yakalama/sistem/kamera_aygit.h"

namespace {

using arayuz::Renk;
using arayuz::Ui;
using sinama::EkranSinamasi;
namespace renk = tema::renk;

// An open camera delivering 30 pictures a second as it claims, all handed over without a copy.
yakalama::KaynakDurumu saglam() {
    yakalama::KaynakDurumu d;
    d.ad = "Kamera VID:046D PID:085E";
    d.akis = {1, 30, 0.03};
    d.iddia_edilen_hiz = 30;
    d.teslim = d.kopyasiz = 300;
    d.siyah_seviyesi = 1;
    return d;
}

TEST(SeciliKaynak, OlcumKutulari) {
    struct Durum {
        const char* ad;
        void (*degistir)(yakalama::KaynakDurumu&);
        std::string hiz;
        Renk hiz_rengi;
        Renk dusen_rengi;
        std::string kopyasiz;
        Renk kopyasiz_rengi;
    };
    const Durum durumlar[] = {
        {"saglam", [](yakalama::KaynakDurumu&) {}, "30.0", renk::YAZI, renk::TAMAM, "300", renk::TAMAM},
        {"bir-dusen", [](yakalama::KaynakDurumu& d) { d.dusen = 1; }, "30.0", renk::YAZI, renk::HATA, "300", renk::TAMAM},
        {"hic-kare",
         [](yakalama::KaynakDurumu& d) {
             d.akis = {};
             d.teslim = d.kopyasiz = 0;
         },
         "—", renk::SOLUK, renk::TAMAM, "0", renk::TAMAM},
        {"durdu", [](yakalama::KaynakDurumu& d) { d.akis = {2, 30, 2.5}; }, "AKIŞ DURDU — 2.5 sn kare gelmedi",
         renk::HATA, renk::TAMAM, "300", renk::TAMAM},
        {"yavas", [](yakalama::KaynakDurumu& d) { d.akis.hiz = 20; }, "20.0 (30 bekleniyordu)", renk::UYARI,
         renk::TAMAM, "300", renk::TAMAM},
        {"kopyali",
         [](yakalama::KaynakDurumu& d) {
             d.kopyasiz = 295;
             d.kopyalanan = 5;
         },
         "30.0", renk::YAZI, renk::TAMAM, "295/300", renk::HATA},
        {"video-bitti", [](yakalama::KaynakDurumu& d) { d.video_bitti = true; }, "video bitti", renk::SOLUK,
         renk::TAMAM, "300", renk::TAMAM},
    };
    for (const Durum& c : durumlar) {
        SCOPED_TRACE(c.ad);
        auto d = saglam();
        c.degistir(d);
        const auto k = arayuz::olcum_kutulari(d);
        ASSERT_EQ(k.size(), 5u);
        EXPECT_EQ(k[0].baslik, "ölçülen fps");
        EXPECT_EQ(k[0].deger, c.hiz);
        EXPECT_EQ(k[0].renk, c.hiz_rengi);
        EXPECT_EQ(k[1].deger, "30");
        EXPECT_EQ(k[1].renk, renk::SOLUK);
        EXPECT_EQ(k[2].deger, std::to_string(d.teslim));
        EXPECT_EQ(k[3].deger, std::to_string(d.dusen));
        EXPECT_EQ(k[3].renk, c.dusen_rengi);
        EXPECT_EQ(k[4].deger, c.kopyasiz);
        EXPECT_EQ(k[4].renk, c.kopyasiz_rengi);
    }
    // Refused pictures add a tile naming the last refused format.
    auto d = saglam();
    d.bicim_hatali = 3;
    d.son_reddedilen_bicim = kamera::dortlu('N', 'V', '1', '2');
    const auto k = arayuz::olcum_kutulari(d);
    ASSERT_EQ(k.size(), 6u);
    EXPECT_EQ(k[5].baslik, "biçim hatalı ('NV12')");
    EXPECT_EQ(k[5].deger, "3");
    EXPECT_EQ(k[5].renk, renk::HATA);
}

// The live page with one camera selected (and open when a status is given).
struct Sayfa {
    arayuz::CanliGirdisi g;
    std::vector<hazirlik::Satir> satirlar{{"Kayıt klasörü seçilmedi", 0, "Seç", "Kayıt", hazirlik::EKSIK}};
    EkranSinamasi s{[this](Ui& ui, ArayuzIstekleri& i) {
                        arayuz::canli_sayfasi(ui, g, {2, false, 900, {}, satirlar}, i);
                    },
                    {{1280, 900}}};
    Sayfa() {
        g.kaynaklar = {{"Kamera VID:046D PID:085E", "kamera:0", {}, 1}, {"Video: gol.mp4", "video:gol.mp4", {}, 5}};
        g.secili = 0;
        g.kaynak_paneli_acik = false;
    }
    void ciz(std::optional<yakalama::KaynakDurumu> d) {
        g.durumlar.clear();
        if (d) g.durumlar.push_back(*d);
        s.ciz();
        s.ciz();
    }
    bool panel(std::string_view ad) const {
        for (const auto& p : s.tanik().paneller)
            if (p.ad == ad) return true;
        return false;
    }
};

TEST(SeciliKaynak, OlcumSatiriCanliSayfada) {
    Sayfa p;
    ASSERT_TRUE(p.s.hazir());
    // A healthy camera: no row unless "Ölçümler" is on.
    p.ciz(saglam());
    EXPECT_FALSE(p.panel("kaynak-olcumleri"));
    p.g.kontrol.olcumler = true;
    p.ciz(saglam());
    ASSERT_TRUE(p.panel("kaynak-olcumleri"));
    const auto ad = [&] {
        const auto v = p.s.hepsi("olcum-kaynak-adi");
        return v.empty() ? std::string() : v[0]->metin;
    };
    EXPECT_EQ(ad(), "Kamera");
    p.g.kontrol.olcumler = false;

    struct Durum {
        const char* ad;
        void (*degistir)(yakalama::KaynakDurumu&);
        std::vector<const char*> var, yok;  // texts of the row
    };
    const Durum durumlar[] = {
        {"bir-dusen", [](yakalama::KaynakDurumu& d) { d.dusen = 1; }, {"ÖLÇÜLEN FPS", "İDDİA", "KARE", "DÜŞEN", "KOPYASIZ"},
         {"sinyal yok?"}},
        {"bicim",
         [](yakalama::KaynakDurumu& d) {
             d.bicim_hatali = 2;
             d.son_reddedilen_bicim = kamera::dortlu('N', 'V', '1', '2');
         },
         {"BİÇİM HATALI ('NV12')"}, {}},
        {"siyah-akiyor", [](yakalama::KaynakDurumu& d) { d.siyah_seviyesi = 2; }, {"sinyal yok?"}, {}},
        {"siyah-durdu",
         [](yakalama::KaynakDurumu& d) {
             d.siyah_seviyesi = 2;
             d.akis = {2, 30, 3};
         },
         {"AKIŞ DURDU — 3.0 sn kare gelmedi"}, {"sinyal yok?"}},
    };
    for (const Durum& c : durumlar) {
        SCOPED_TRACE(c.ad);
        auto d = saglam();
        c.degistir(d);
        p.ciz(d);
        ASSERT_TRUE(p.panel("kaynak-olcumleri"));
        for (const char* m : c.var) {
            const auto* o = p.s.bul(m);
            ASSERT_NE(o, nullptr) << m;
            EXPECT_EQ(o->panel, "kaynak-olcumleri") << m;
        }
        for (const char* m : c.yok) EXPECT_EQ(p.s.bul(m), nullptr) << m;
    }
    // Two entries shortening alike keep their full names in the row, as on the tiles.
    p.g.kaynaklar[1] = {"Kamera VID:046D PID:0825", "kamera:1", {}, 1};
    auto d = saglam();
    d.dusen = 1;
    p.ciz(d);
    EXPECT_EQ(ad(), "Kamera VID:046D PID:085E");
}

TEST(SeciliKaynak, GorunumVeSonrakiAdim) {
    Sayfa p;
    ASSERT_TRUE(p.s.hazir());
    // Not open: the next-step card; open without a picture: what it waits for.
    p.ciz(std::nullopt);
    EXPECT_FALSE(p.panel("secili-kaynak"));
    EXPECT_TRUE(p.panel("sonraki-adim"));
    auto d = saglam();
    d.akis = {};
    d.teslim = d.kopyasiz = 0;
    p.ciz(d);
    ASSERT_TRUE(p.panel("secili-kaynak"));
    EXPECT_NE(p.s.bul("Kare bekleniyor…"), nullptr);
    // Its Linux wording: no Continuity cameras here.
    EXPECT_NE(p.s.bul("Bazı kameralar ilk kareyi birkaç saniye sonra verebiliyor."), nullptr);
    EXPECT_EQ(p.s.bul("Kare geldi ama çizilemedi — sebep yukarıda."), nullptr);
    d.teslim = 1;
    p.ciz(d);
    EXPECT_NE(p.s.bul("Kare geldi ama çizilemedi — sebep yukarıda."), nullptr);
    EXPECT_EQ(p.s.bul("Kare bekleniyor…"), nullptr);

    // A 160×90 red picture fills the view's width, centred on its height, with the flow pill.
    const gpu::Nesne doku(gpu::dogrusal_doku_olustur(p.s.gpu(), "deneme"));
    std::vector<uint8_t> kirmizi(160 * 90 * 4);
    for (size_t i = 0; i < kirmizi.size(); i += 4) kirmizi[i] = kirmizi[i + 3] = 255;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 160, 90, 0, GL_RGBA, GL_UNSIGNED_BYTE, kirmizi.data());
    for (const uint8_t akis : {uint8_t(1), uint8_t(2)}) {
        SCOPED_TRACE(int(akis));
        d = saglam();
        d.akis.durum = akis;
        d.onizleme = yakalama::OnizlemeGorseli{doku.ad(), 160, 90};
        p.ciz(d);
        const auto resimler = p.s.hepsi("secili-kaynak-resmi");
        ASSERT_EQ(resimler.size(), 1u);
        EXPECT_EQ(resimler[0]->metin, akis == 1 ? "AKIŞ VAR" : "BEKLİYOR");
        // Fitted by the smaller scale and centred: here the height limits it.
        const arayuz::Dikdortgen a = resimler[0]->dikdortgen;
        const float o = std::min(a.w / 160, a.h / 90), w = 160 * o, h = 90 * o;
        const float x = a.x + (a.w - w) / 2, y = a.y + (a.h - h) / 2;
        ASSERT_GT(a.w - w, 20.0f);
        EXPECT_TRUE(sinama::renk_yakin(p.s.piksel(a.orta().x, a.orta().y), {255, 0, 0, 255}));
        EXPECT_TRUE(sinama::renk_yakin(p.s.piksel(x + 2, a.orta().y), {255, 0, 0, 255}));
        EXPECT_TRUE(sinama::renk_yakin(p.s.piksel(x + w - 2, a.orta().y), {255, 0, 0, 255}));
        EXPECT_FALSE(sinama::renk_yakin(p.s.piksel(x - 3, a.orta().y), {255, 0, 0, 255}, 60));
        EXPECT_FALSE(sinama::renk_yakin(p.s.piksel(x + w + 3, a.orta().y), {255, 0, 0, 255}, 60));
        // The pill's dot, 10 + 11 points in from the picture's corner.
        EXPECT_TRUE(sinama::renk_yakin(p.s.piksel(x + 21, y + 21), akis == 1 ? renk::TAMAM : renk::IKINCIL, 8));
    }

    // On preview the next-step card takes the view's place.
    p.g.onizleme = 0;
    p.ciz(d);
    EXPECT_FALSE(p.panel("secili-kaynak"));
    EXPECT_TRUE(p.panel("sonraki-adim"));
}

// The transition-video drop-down of the control strip: with no video chosen only "Yok (biçimle
// geç)" is selected; a video line chooses that video, "Yok" chooses none. What GEÇ does with a
// video is told on the closed box and on every video line, not on "Yok".
TEST(KucukParcalar, GecisVideosuListesi) {
    const std::vector<std::pair<uint32_t, std::string>> videolar{{7, "açılış.mp4"}, {9, "gol.mp4"}};
    arayuz::KontrolGirdisi g;
    g.videolar = videolar;
    EkranSinamasi s([&](Ui& ui, ArayuzIstekleri& i) {
        arayuz::Satir r;
        r.genislik = 1280;
        ui.satir(r, [&](Ui& u) { arayuz::kontrol_seridi(u, g, i); });
    });
    ASSERT_TRUE(s.hazir());
    struct Durum {
        std::optional<uint32_t> secili;
        const char* kutu;       // the closed box's text
        const char* tiklanan;   // the line clicked
        std::optional<uint32_t> istenen;
    };
    const std::string ipucu = "GEÇ bu videoyu tam ekran oynatır, bitince önizlemedeki kaynağa geçer";
    const auto ipuclari = [&] {
        std::vector<std::string> v;
        for (const auto* o : s.hepsi("ipucu")) v.push_back(o->metin);
        return v;
    };
    for (const Durum& d : {Durum{{}, "Geçiş videosu", "gol.mp4", 9}, Durum{9, "Video: gol.mp4", "Yok (biçimle geç)", {}}}) {
        g.gecis_videosu = d.secili;
        s.ciz();
        s.ciz();
        ASSERT_NE(s.bul(d.kutu), nullptr) << d.kutu;
        s.ustune_gel(s.bul(d.kutu)->dikdortgen.orta());
        EXPECT_EQ(ipuclari(), std::vector<std::string>{ipucu}) << "the closed box";
        ASSERT_TRUE(s.tikla(d.kutu)) << d.kutu;
        s.ciz();
        std::vector<std::pair<std::string, bool>> satirlar;
        for (const auto* o : s.hepsi("secenek")) satirlar.emplace_back(o->metin, o->secili);
        const std::vector<std::pair<std::string, bool>> beklenen{
            {"Yok (biçimle geç)", !d.secili}, {"açılış.mp4", false}, {"gol.mp4", d.secili == 9u}};
        EXPECT_EQ(satirlar, beklenen);
        for (const auto& [satir, video_mu] :
             {std::pair{"Yok (biçimle geç)", false}, std::pair{"açılış.mp4", true}, std::pair{"gol.mp4", true}}) {
            const arayuz::TanikOgesi* o = nullptr;
            for (const auto* e : s.hepsi("secenek"))
                if (e->metin == satir) o = e;
            ASSERT_NE(o, nullptr) << satir;
            s.ustune_gel(o->dikdortgen.orta());
            EXPECT_EQ(ipuclari(), video_mu ? std::vector<std::string>{ipucu} : std::vector<std::string>{}) << satir;
        }
        ASSERT_TRUE(s.tikla(d.tiklanan));
        EXPECT_EQ(s.istekler().gecis_videosu_secimi, std::optional<std::optional<uint32_t>>(d.istenen));
    }
}

// The score preview: the period and clock note from whichever is there, names at the left edge,
// scores at the right, one above the other.
TEST(KucukParcalar, SkorOnizlemesi) {
    struct Durum {
        const char* donem;
        const char* saat;
        std::optional<const char*> not_;
    };
    dis_veri::DisVeriDurumu durum;
    EkranSinamasi s([&](Ui& ui, ArayuzIstekleri&) {
        ui.dikey([&](Ui& v) {
            v.en_fazla_genislik(400);
            mac::bicim_bilgisi_satiri(v, durum);
        });
    });
    ASSERT_TRUE(s.hazir());
    for (const Durum& d : {Durum{"", "12:34", "12:34"}, Durum{"2. Yarı", "", "2. Yarı"},
                           Durum{"3. Çeyrek", "08:12", "3. Çeyrek · 08:12"}, Durum{"", "", {}}}) {
        SCOPED_TRACE(d.saat);
        durum.degerler = dis_veri::DisVeriDegerleri{"Kartallar", "Şahinler", d.donem, d.saat, 54, 4000000000u, {}};
        s.ciz();
        s.ciz();
        std::vector<std::string> metinler;
        for (const auto& o : s.tanik().ogeler) metinler.push_back(o.metin);
        std::vector<std::string> beklenen{"Kartallar", "54", "Şahinler", "4000000000"};
        if (d.not_) beklenen.push_back(*d.not_);
        EXPECT_EQ(metinler, beklenen);
        const auto *ev = s.bul("Kartallar"), *dep = s.bul("Şahinler"), *es = s.bul("54"), *ds = s.bul("4000000000");
        ASSERT_TRUE(ev && dep && es && ds);
        EXPECT_FLOAT_EQ(ev->dikdortgen.x, dep->dikdortgen.x);
        EXPECT_LT(ev->dikdortgen.y, dep->dikdortgen.y);
        EXPECT_NEAR(es->dikdortgen.sag(), ds->dikdortgen.sag(), 0.5f);
        EXPECT_GT(es->dikdortgen.x, ev->dikdortgen.sag() + 100);
        EXPECT_LT(es->dikdortgen.y, ds->dikdortgen.y);
    }
}

}  // namespace
