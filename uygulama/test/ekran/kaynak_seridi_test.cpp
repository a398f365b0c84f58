// The sources strip on real frames: the empty list, "Başlat" without a selection, a tile click,
// "Durdur" following the frame's close-source box, digit badges on the first nine tiles only, the
// status line of each kind (a format verdict for cameras only), identical webcams kept apart,
// "Daralt", the screen picker row, and the collapsed bar's numbers asking what the tiles ask.
#include <gtest/gtest.h>

#include "sinama/ekran.h"
#include "uygulama/src/arayuz/kaynak_ekrani.h"
#include "uygulama/src/arayuz/kaynak_satiri.h"
#include "yakalama/sistem/kamera_aygit.h"

namespace {

using yakalama::KaynakGirdisi;

const uint32_t k420v = kamera::dortlu('4', '2', '0', 'v');
const uint32_t kH264 = kamera::dortlu('H', '2', '6', '4');

struct Serit {
    explicit Serit(std::vector<KaynakGirdisi> liste, std::optional<size_t> secili = {}) : kaynaklar(std::move(liste)) {
        g.kaynaklar = kaynaklar;
        g.secili = secili;
    }
    sinama::EkranSinamasi& ac() {
        s.emplace([this](arayuz::Ui& ui, ArayuzIstekleri& i) { kaynak_ekrani::kaynak_seridini_ciz(ui, g, i); },
                  sinama::EkranAyari{.pencere = {1600, 420}});
        s->ciz();
        return *s;
    }
    std::vector<KaynakGirdisi> kaynaklar;
    kaynak_ekrani::Gorunum g;
    std::optional<sinama::EkranSinamasi> s;
};

std::vector<std::string> metinler(const sinama::EkranSinamasi& s, std::string_view tur) {
    std::vector<std::string> v;
    for (const auto* o : s.hepsi(tur)) v.push_back(o->metin);
    return v;
}

// A one-line label as drawn: the whole text, or its start cut with "…" where the tile is narrow.
bool gorunur_bicimi(std::string_view gorunen, std::string_view tam) {
    constexpr std::string_view uc = "…";
    if (gorunen == tam) return true;
    return gorunen.ends_with(uc) && tam.starts_with(gorunen.substr(0, gorunen.size() - uc.size()));
}

TEST(KaynakSeridi, BosListeYalnizIkiMetin) {
    Serit serit({});
    serit.g.telefon.acik = serit.g.srt.acik = true;
    auto& s = serit.ac();
    ASSERT_TRUE(s.hazir());
    EXPECT_NE(s.bul("Hiç kamera bulunamadı."), nullptr);
    EXPECT_NE(s.bul("Kamerayı taktıysan Yenile'ye bas; liste her seferinde işletim sistemine yeniden soruluyor."), nullptr);
    EXPECT_EQ(s.bul("TELEFON KAMERASI"), nullptr);
    EXPECT_EQ(s.bul("SRT GİRİŞİ"), nullptr);
    EXPECT_TRUE(s.hepsi("kaynak-karosu").empty());
}

TEST(KaynakSeridi, BaslatSecimsizKapaliKaroTiklamasiOnizlemeyeAlir) {
    Serit serit({{"Video", "video:a.mp4", {}, yakalama::KAYNAK_VIDEO}, {"Telefon", "telefon:", {}, yakalama::KAYNAK_TELEFON}});
    auto& s = serit.ac();
    ASSERT_TRUE(s.hazir());
    const auto* baslat = s.bul("Başlat");
    ASSERT_NE(baslat, nullptr);
    EXPECT_FALSE(baslat->etkin);
    s.tikla(*baslat);
    EXPECT_FALSE(s.istekler().kaynagi_baslat);

    const auto karolar = s.hepsi("kaynak-karosu");
    ASSERT_EQ(karolar.size(), 2u);
    s.tikla(*karolar[1]);
    EXPECT_EQ(s.istekler().onizleme_secimi, std::optional<uint64_t>(1));
    EXPECT_TRUE(s.istekler().kaynagi_baslat);

    s.ciz();
    EXPECT_NE(s.bul("Daralt"), nullptr);
    ASSERT_TRUE(s.tikla("Daralt"));
    EXPECT_EQ(s.istekler().canli_gorunum_a_istegi, std::optional<bool>(false));
}

// The stop button asks again only while the frame holds its close-source box; what closing takes
// away is that box's to say, so the button has no hover text of its own. Either face sends the
// same request.
TEST(KaynakSeridi, DurdurCerceveninKapatmaKutusunuIzler) {
    Serit serit({{"Kamera 1", "kamera:a", {}, yakalama::KAYNAK_HARICI}, {"Ekran", "ekran:0", {}, yakalama::KAYNAK_EKRAN}}, 0);
    yakalama::KaynakDurumu acik;
    acik.ad = "Kamera 1";
    const std::vector<yakalama::KaynakDurumu> durumlar{acik};
    serit.g.durumlar = durumlar;
    auto& s = serit.ac();
    ASSERT_TRUE(s.hazir());
    EXPECT_EQ(s.bul("Emin misin? Durdur"), nullptr);
    ASSERT_TRUE(s.tikla("Durdur"));
    EXPECT_TRUE(s.istekler().kaynagi_durdur);

    serit.g.kapatma_onayi = kare::kaynak_kapatma_onayi("Kamera 1", true, false, 1, true, false);
    s.ciz();
    EXPECT_EQ(s.bul("Durdur"), nullptr);
    const auto* emin = s.bul("Emin misin? Durdur");
    ASSERT_NE(emin, nullptr);
    s.ustune_gel(emin->dikdortgen.orta());
    EXPECT_TRUE(s.hepsi("ipucu").empty());
    ASSERT_TRUE(s.tikla("Emin misin? Durdur"));
    EXPECT_TRUE(s.istekler().kaynagi_durdur);

    serit.g.kapatma_onayi.reset();
    s.ciz();
    EXPECT_NE(s.bul("Durdur"), nullptr);
}

TEST(KaynakSeridi, RakamRozetleriIlkDokuzKaroda) {
    std::vector<KaynakGirdisi> liste;
    for (int n = 0; n < 12; ++n) liste.push_back({"Video " + std::to_string(n + 1), "video:" + std::to_string(n), {}, yakalama::KAYNAK_VIDEO});
    Serit serit(std::move(liste));
    auto& s = serit.ac();
    ASSERT_TRUE(s.hazir());
    ASSERT_EQ(s.hepsi("kaynak-karosu").size(), 12u);
    // "12" is the column's count badge.
    for (int n = 1; n <= 11; ++n) EXPECT_EQ(s.bul(std::to_string(n)) != nullptr, n <= 9) << n;
}

// A number of the collapsed bar writes the very request of the source's tile, so an ended video
// plays again from either, and a closed source opens.
TEST(KaynakSeridi, DaraltilmisRakamKaroIleAyniIstek) {
    Serit serit({{"Kamera", "kamera:a", {}, yakalama::KAYNAK_HARICI}, {"Video", "video:a.mp4", {}, yakalama::KAYNAK_VIDEO}});
    yakalama::KaynakDurumu bitti;
    bitti.liste_indeksi = 1;
    bitti.ad = "Video";
    bitti.video_bitti = true;
    const std::vector<yakalama::KaynakDurumu> durumlar{bitti};
    serit.g.durumlar = durumlar;
    auto& s = serit.ac();
    ASSERT_TRUE(s.hazir());
    for (size_t n = 0; n < 2; ++n) {
        const auto karolar = s.hepsi("kaynak-karosu");
        ASSERT_EQ(karolar.size(), 2u);
        s.tikla(*karolar[n]);
        const std::string karo = istekler_json(s.istekler());
        EXPECT_TRUE(s.istekler().kaynagi_baslat);

        sinama::EkranSinamasi bar([&](arayuz::Ui& ui, ArayuzIstekleri& i) {
            ui.satir({}, [&](arayuz::Ui& u) { arayuz::kaynak_dugmeleri_seridi(u, i, 2, std::nullopt, std::nullopt, 1); });
        });
        bar.ciz();
        ASSERT_TRUE(bar.tikla(arayuz::kaynak_dugmesi_etiketi(n)));
        EXPECT_EQ(istekler_json(bar.istekler()), karo) << n;
    }
}

TEST(KaynakSeridi, DurumSatirlariTureGore) {
    const std::vector<yakalama::KameraBicimi> olcekli = {{25, 30, k420v, 1280, 720}, {25, 30, k420v, 640, 480}};
    const std::vector<yakalama::KameraBicimi> baska = {{25, 30, kH264, 1920, 1080}};
    struct Durum {
        KaynakGirdisi girdi;
        const char* durum;
    };
    const Durum durumlar[] = {
        {{"Kamera A", "kamera:a", olcekli, yakalama::KAYNAK_HARICI}, "1280×720 ile hazır"},
        {{"Kamera B", "kamera:b", baska, yakalama::KAYNAK_HARICI}, "bu biçimle açılamıyor · ayrıntı Cihaz raporunda"},
        {{"Kamera C", "kamera:c", {}, yakalama::KAYNAK_DAHILI}, "biçim okunamadı"},
        // Sources that are not cameras have no format list and never get a verdict.
        {{"Telefon", "telefon:", {}, yakalama::KAYNAK_TELEFON}, "tıkla, sonra telefondan yayınla"},
        {{"SRT", "srt:", {}, yakalama::KAYNAK_SRT}, "tıkla, sonra gönderenden yayınla"},
        {{"Video", "video:a.mp4", {}, yakalama::KAYNAK_VIDEO}, "video · tıkla, açılsın"},
        {{"Ekran", "ekran:0", {}, yakalama::KAYNAK_EKRAN}, "ilk açılışta izin ister"},
    };
    std::vector<KaynakGirdisi> liste;
    for (const auto& d : durumlar) liste.push_back(d.girdi);
    Serit serit(liste);
    auto& s = serit.ac();
    ASSERT_TRUE(s.hazir());
    const auto satirlar = metinler(s, "karo-durumu");
    ASSERT_EQ(satirlar.size(), std::size(durumlar));
    for (size_t n = 0; n < satirlar.size(); ++n)
        EXPECT_TRUE(gorunur_bicimi(satirlar[n], durumlar[n].durum)) << durumlar[n].girdi.ad << ": " << satirlar[n];
    for (const auto& m : satirlar) EXPECT_EQ(m.find("AÇAMAZ"), std::string::npos);
}

TEST(KaynakSeridi, AyniKameralarTamAdlariyla) {
    struct Durum {
        std::vector<KaynakGirdisi> liste;
        std::vector<std::string> adlar;
    };
    const Durum durumlar[] = {
        {{{"USB Video Device VID:046D PID:085E", "kamera:1", {}, yakalama::KAYNAK_HARICI}}, {"USB Video Device"}},
        {{{"USB Video Device VID:046D PID:085E", "kamera:1", {}, yakalama::KAYNAK_HARICI},
          {"USB Video Device VID:046D PID:085F", "kamera:2", {}, yakalama::KAYNAK_HARICI}},
         {"USB Video Device VID:046D PID:085E", "USB Video Device VID:046D PID:085F"}},
    };
    for (const auto& d : durumlar) {
        Serit serit(d.liste);
        auto& s = serit.ac();
        ASSERT_TRUE(s.hazir());
        const auto adlar = metinler(s, "karo-adi");
        ASSERT_EQ(adlar.size(), d.adlar.size());
        for (size_t n = 0; n < adlar.size(); ++n) EXPECT_TRUE(gorunur_bicimi(adlar[n], d.adlar[n])) << adlar[n];
        // A pair keeps the full names (the tile may cut their tails), never the short one.
        if (adlar.size() == 2) {
            for (const auto& a : adlar) EXPECT_NE(a, "USB Video Device");
        }
    }
}

// The screen picker row while the screen input is on. Opening the drop-down asks for a list while
// it has no entries and no error; its first line says a list is coming while one runs or none came;
// a listed line names its target (the chosen one drawn selected, the box showing its label); a
// failed listing turns the caption red with the error as hover text; refresh always asks.
TEST(KaynakSeridi, EkranSecici) {
    const std::vector<ekran::EkranSecenegi> hedefler = {{{0, 0}, "Ekran 1 — 1920×1080 (ana)"},
                                                        {{0, 1}, "Ekran 2 — 1280×1024"},
                                                        {{1, 4242}, "firefox — Haberler"}};
    struct Durum {
        const char* ad;
        bool yukleniyor, liste_var;
        std::optional<std::string> hata;
        std::optional<size_t> secili;  // the chosen entry
        bool ister, bekleniyor;        // opening asks for a list; the loading line shows
    };
    for (const Durum& d : {Durum{"bos", false, false, {}, {}, true, true},
                           Durum{"yukleniyor", true, false, {}, {}, true, true},
                           Durum{"yenileniyor", true, true, {}, 1, false, true},
                           Durum{"liste", false, true, {}, {}, false, false},
                           Durum{"secili", false, true, {}, 1, false, false},
                           Durum{"hata", false, false, "liste alınamadı", {}, false, false},
                           Durum{"hata-eski-liste", false, true, "liste alınamadı", 2, false, false}}) {
        SCOPED_TRACE(d.ad);
        Serit serit({{"Ekran", "ekran:0", {}, yakalama::KAYNAK_EKRAN}});
        serit.g.ekran_acik = true;
        serit.g.ekran_listesi_yukleniyor = d.yukleniyor;
        if (d.liste_var) serit.g.ekran_hedefleri = hedefler;
        serit.g.ekran_listesi_hatasi = d.hata;
        if (d.secili) serit.g.ekran_hedefi = hedefler[*d.secili];
        auto& s = serit.ac();
        ASSERT_TRUE(s.hazir());
        EXPECT_NE(s.bul(d.hata ? "\uE4E0 Göster" : "Göster"), nullptr);
        const std::string etiket = d.secili ? hedefler[*d.secili].etiket : "Ana ekran";
        const auto* kutu = s.bul(etiket);
        ASSERT_NE(kutu, nullptr);
        EXPECT_EQ(kutu->tur, "acilir");
        s.tikla(*kutu);
        EXPECT_EQ(s.istekler().ekran_listesi_iste, d.ister);
        s.ciz();  // the list settles into place on the frame after it appears
        EXPECT_FALSE(s.istekler().ekran_listesi_iste) << "asked again while the list stays open";
        // The loading line is a grey line of the list, not one of its choices.
        const auto* yukleniyor = s.bul("Liste alınıyor…");
        EXPECT_EQ(yukleniyor != nullptr, d.bekleniyor);
        if (yukleniyor) {
            EXPECT_EQ(yukleniyor->tur, "etiket");
            EXPECT_EQ(yukleniyor->yazi_rengi, arayuz::renk(0x777B84));
        }
        const auto satirlar = metinler(s, "secenek");
        std::vector<std::string> beklenen;
        if (d.liste_var)
            for (const auto& h : hedefler) beklenen.push_back(h.etiket);
        EXPECT_EQ(satirlar, beklenen);
        for (const auto* o : s.hepsi("secenek"))
            EXPECT_EQ(o->secili, d.secili && o->metin == hedefler[*d.secili].etiket) << o->metin;
        if (d.bekleniyor) {
            // The line tells; it chooses nothing.
            ASSERT_TRUE(s.tikla("Liste alınıyor…"));
            EXPECT_FALSE(s.istekler().ekran_hedefi);
        } else if (d.liste_var) {
            // The line, not the closed box that may show the same label.
            const arayuz::TanikOgesi* satir = nullptr;
            for (const auto* o : s.hepsi("secenek"))
                if (o->metin == "firefox — Haberler") satir = o;
            ASSERT_NE(satir, nullptr);
            s.tikla(*satir);
            EXPECT_EQ(s.istekler().ekran_hedefi, std::optional<ekran::EkranHedefi>(hedefler[2].hedef));
        }
    }
    // The refresh button always asks; the applier runs one listing at a time.
    Serit serit({{"Ekran", "ekran:0", {}, yakalama::KAYNAK_EKRAN}});
    serit.g.ekran_acik = true;
    serit.g.ekran_hedefleri = hedefler;
    auto& s = serit.ac();
    ASSERT_TRUE(s.tikla("\uE094"));
    EXPECT_TRUE(s.istekler().ekran_listesi_iste);
    // With the screen input off there is no picker.
    serit.g.ekran_acik = false;
    s.ciz();
    EXPECT_EQ(s.bul("Göster"), nullptr);
    EXPECT_EQ(s.bul("Ana ekran"), nullptr);
}

}  // namespace
