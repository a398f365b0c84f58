// The control strip as the whole window draws it from the application state, at every width the
// window takes (its smallest, a 1280 × 720 laptop window, the opening size), fullest as an operator
// has it: replay on while recording, a transition video in the library, a transition running and
// a selected source reporting its stream. Its texts never run into each other, and in English no
// text of it is left in Turkish.
#include <gtest/gtest.h>

#include <set>

#include "ortak/ceviri.h"
#include "sinama/ekran.h"
#include "uygulama/src/arayuz/kok.h"
#include "uygulama/src/durum/uygulama_durumu.h"
#include "yakalama/kaynak_durumu.h"

namespace {

using arayuz::TanikOgesi;
using arayuz::Ui;

struct Seritli {
    UygulamaDurumu d;
    arayuz::KareDegerleri k;
    akis::KurulumPaneliDurumu kurulum;
    sinama::EkranSinamasi s;

    explicit Seritli(arayuz::Vek2 boy)
        : s([this](Ui& ui, ArayuzIstekleri& i) { arayuz::ana_pencereyi_ciz(ui, d, k, i); }, {.pencere = boy}) {
        k.kurulum_paneli = &kurulum;
        k.otomasyon_sayfasi = &d.otomasyon_sayfasi;
        d.sayfa = 1;
        d.kaynaklar = {{"Kamera VID:046D PID:085E", "kamera-1", {}, 0}, {"gol.mp4", "gol.mp4", {}, 0}};
        d.secili_kaynak = 0;
        d.program_kaynagi = 1;
        d.onizleme_kaynagi = 0;
        d.tekrar_acik = true;
        d.kayit.asama = kayit::Kayitta{};
        d.gecis_suresi = 3;
        d.gecis.durum = 1;
        d.gecis.sure = 3;
        d.gecis.ilerleme = 1;
        k.videolar = {{7, "açılış.mp4"}};
        yakalama::KaynakDurumu a;
        a.liste_indeksi = 0;
        a.ad = "Kamera VID:046D PID:085E";
        a.akis.durum = 1;
        a.akis.hiz = 30.1;
        k.acik_kaynaklar = {a};
    }
    // The strip's elements that show a text, in drawing order.
    std::vector<const TanikOgesi*> metinler() {
        for (int i = 0; i < 4; ++i) s.ciz();
        std::vector<const TanikOgesi*> v;
        for (const auto& o : s.tanik().ogeler)
            if (o.panel == "kontrol-seridi" && !o.metin.empty()) v.push_back(&o);
        return v;
    }
};

bool kesisir(const arayuz::Dikdortgen& a, const arayuz::Dikdortgen& b) {
    // Edges that touch do not overlap; a hair of rounding neither.
    constexpr float pay = 0.5f;
    return a.x + a.w > b.x + pay && b.x + b.w > a.x + pay && a.y + a.h > b.y + pay && b.y + b.h > a.y + pay;
}

::testing::AssertionResult ust_uste_yok(const std::vector<const TanikOgesi*>& v) {
    for (size_t i = 0; i < v.size(); ++i)
        for (size_t j = i + 1; j < v.size(); ++j)
            if (kesisir(v[i]->dikdortgen, v[j]->dikdortgen))
                return ::testing::AssertionFailure() << "\"" << v[i]->metin << "\" runs into \"" << v[j]->metin << "\"";
    return ::testing::AssertionSuccess();
}

bool harfli(const std::string& m) {
    for (unsigned char c : m)
        if (std::isalpha(c) || c >= 0x80) return true;
    return false;
}

struct Genislik {
    const char* ad;
    arayuz::Vek2 pencere;
};
constexpr Genislik kGenislikler[] = {
    {"the smallest window", {900, 700}},
    {"a 1280 × 720 window", {1280, 720}},
    {"the opening size", {1360, 860}},
};

TEST(KontrolSeridi, HicbirGenisliktenMetinlerUstUsteBinmez) {
    for (const uint8_t dil : {uint8_t(0), uint8_t(1)}) {
        ceviri::DIL = dil;
        for (const Genislik& g : kGenislikler) {
            Seritli p(g.pencere);
            ASSERT_TRUE(p.s.hazir());
            const auto v = p.metinler();
            const std::string ne = std::string(g.ad) + (dil ? " in English" : " in Turkish");
            ASSERT_GE(v.size(), 10u) << ne;
            EXPECT_TRUE(ust_uste_yok(v)) << ne;
            // Everything of the strip stays inside the window.
            for (const auto* o : v) EXPECT_LE(o->dikdortgen.x + o->dikdortgen.w, g.pencere.x + 0.5f) << ne << ": " << o->metin;
            // The source count and the status note are kept, whole: the group takes a line of its own.
            bool not_var = false, sayi_var = false;
            for (const auto* o : v) {
                not_var |= o->tur == "not" && o->metin == yakalama::kaynak_durum_metni(&p.k.acik_kaynaklar[0]).first;
                sayi_var |= o->metin == ceviri::t_doldur("{} kaynak", {{"", "2"}});
            }
            EXPECT_TRUE(not_var) << ne;
            EXPECT_TRUE(sayi_var) << ne;
            if (HasFailure()) p.s.kaydet(dil ? "ingilizce" : "turkce");
        }
    }
    ceviri::DIL = 0;
}

// The Turkish strip reads as before; in English every text with letters is translated but the
// names the operator gave (the device) and the keys, and the duration tile, whose unit reads "sn"
// in both languages.
TEST(KontrolSeridi, IngilizceHerMetinCevrilir) {
    ceviri::DIL = 0;
    Seritli tr({1360, 860});
    ASSERT_TRUE(tr.s.hazir());
    const auto turkce = tr.metinler();
    std::set<std::string> tr_metinler;
    for (const auto* o : turkce) tr_metinler.insert(o->metin);
    for (const char* m : {"KESEnter", "GEÇSpace", "TEKRAR", "Klibi kaydet", "Çapraz", "Silme", "Kayma", "Geçiş videosu",
                          "GEÇİŞ", "3 sn", "3,00", "GEÇİŞ İLERLEMESİ", "33.333336%", "2 kaynak", "Kamera"})
        EXPECT_TRUE(tr_metinler.count(m)) << m;

    ceviri::DIL = 1;
    Seritli en({1360, 860});
    const auto ingilizce = en.metinler();
    ceviri::DIL = 0;
    std::set<std::string> en_metinler;
    for (const auto* o : ingilizce) en_metinler.insert(o->metin);
    for (const char* m : {"CUTEnter", "TRANSITIONSpace", "REPLAY", "Save clip", "Cross-fade", "Wipe", "Slide", "3.00", "2 sources"})
        EXPECT_TRUE(en_metinler.count(m)) << m;
    const std::set<std::string> ayni_kalir = {"Enter", "Space", "Kamera", "3 sn"};
    for (const auto* o : ingilizce)
        if (harfli(o->metin) && tr_metinler.count(o->metin) && !ayni_kalir.count(o->metin))
            ADD_FAILURE() << "left in Turkish: \"" << o->metin << "\"";
}

}  // namespace
