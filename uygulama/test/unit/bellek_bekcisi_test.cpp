#include "uygulama/src/canli/bellek_bekcisi.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

struct Satir {
    GunlukSeviyesi seviye;
    std::string metin;
};

// Drives the body on a fake clock: one sample per minute from `bellek(dakika)` for `dakika` minutes.
struct SahteOrtam {
    double zaman = 0;
    int adim = 0;
    int dakika = 0;
    std::function<std::optional<double>(int)> bellek;
    std::vector<Satir> satirlar;
    std::vector<std::string> isaretlenen;
    Sonuc<bool, std::string> isaret_sonucu = true;
    std::optional<std::filesystem::path> onbellek = std::filesystem::path("/veri/kart.tsv");

    void calistir(const cikis::sistem::kart::KartTercihi& kart, bool otomatik) {
        BellekBekcisiOrtami o;
        o.saniye = [this] { return zaman; };
        o.bekle = [this](double sn) {
            if (adim >= dakika) return false;
            ++adim;
            zaman += sn;
            return true;
        };
        o.ozel_bellek_mib = [this] { return bellek(adim); };
        o.kart_isaretle = [this](const std::filesystem::path& p, const cikis::sistem::kart::KartTercihi& k) {
            isaretlenen.push_back(p.string() + "|" + k.ad + "|" + std::to_string(k.ayni_ad_sirasi));
            return isaret_sonucu;
        };
        o.gunluge = [this](GunlukSeviyesi s, const std::string& m) { satirlar.push_back({s, m}); };
        o.kart_onbellegi = onbellek;
        BELLEK_BUYUME_HIZI = 0;
        KART_DEGISECEK = false;
        bellek_bekcisi_govdesi(kart, otomatik, o);
    }

    std::vector<std::string> uyarilar() const {
        std::vector<std::string> v;
        for (const auto& s : satirlar)
            if (s.seviye == GunlukSeviyesi::Uyari) v.push_back(s.metin);
        return v;
    }
};

TEST(BellekBekcisi, DakikadaIkiMiBOtuzuncuOrnekteBirKezUyarir) {
    SahteOrtam o;
    o.bellek = [](int d) { return 100.0 + 2.0 * d; };
    o.isaret_sonucu = true;
    o.dakika = 29;
    o.calistir({"Kart A"}, true);
    EXPECT_TRUE(o.uyarilar().empty()) << "ilk 29 dakikada uyarı olmaz";
    EXPECT_EQ(BELLEK_BUYUME_HIZI.load(), 0u);

    o = SahteOrtam{};
    o.bellek = [](int d) { return 100.0 + 2.0 * d; };
    o.isaret_sonucu = true;
    o.dakika = 95;
    // The second card of its name: the mark goes to that one, not the first of the name.
    o.calistir({"Kart A", 1}, true);
    ASSERT_EQ(o.uyarilar().size(), 1u);
    EXPECT_EQ(o.uyarilar()[0], "bellek son 30 dk'da dakikada 2.0 MB artıyor (160 MB) · kart Kart A");
    EXPECT_EQ(BELLEK_BUYUME_HIZI.load(), 20u);
    EXPECT_TRUE(KART_DEGISECEK.load());
    ASSERT_EQ(o.isaretlenen.size(), 1u);
    EXPECT_EQ(o.isaretlenen[0], "/veri/kart.tsv|Kart A|1");
    // The warning comes right after the minute-30 line, and the cache answer follows it.
    std::vector<std::string> sira;
    for (const auto& s : o.satirlar) sira.push_back(s.metin);
    ASSERT_GE(sira.size(), 3u);
    EXPECT_EQ(sira[0], "bellek 160 MB · 30 dk");
    EXPECT_EQ(sira[1], o.uyarilar()[0]);
    EXPECT_EQ(sira[2], "sonraki açılışta başka ekran kartı seçilecek");
}

TEST(BellekBekcisi, OtuzDakikadaBirBellekSatiri) {
    SahteOrtam o;
    o.bellek = [](int) { return 512.4; };
    o.dakika = 95;
    o.calistir({"k"}, true);
    std::vector<std::string> bilgi;
    for (const auto& s : o.satirlar) bilgi.push_back(s.metin);
    EXPECT_EQ(bilgi, (std::vector<std::string>{"bellek 512 MB · 30 dk", "bellek 512 MB · 60 dk", "bellek 512 MB · 90 dk"}));
}

TEST(BellekBekcisi, OkunamayanDakikaSayaciIlerletir) {
    SahteOrtam o;
    o.bellek = [](int d) -> std::optional<double> {
        if (d == 30) return std::nullopt;
        return 50.0;
    };
    o.dakika = 61;
    o.calistir({"k"}, true);
    ASSERT_EQ(o.satirlar.size(), 1u);
    EXPECT_EQ(o.satirlar[0].metin, "bellek 50 MB · 60 dk");
}

struct BuyumeDurumu {
    const char* ad;
    std::function<std::optional<double>(int)> bellek;
    int dakika;
    bool uyari;
};

TEST(BellekBekcisi, BuyumeBicimleri) {
    const std::vector<BuyumeDurumu> durumlar = {
        {"tek sıçrama", [](int d) { return d < 15 ? 100.0 : 400.0; }, 120, false},
        {"yalnız ikinci yarı", [](int d) { return d < 16 ? 100.0 : 100.0 + 3.0 * (d - 16); }, 31, false},
        {"ikinci yarıdan sonra pencere dolunca", [](int d) { return d < 16 ? 100.0 : 100.0 + 3.0 * (d - 16); }, 60, true},
        {"dakikada 1.4", [](int d) { return 100.0 + 1.4 * d; }, 120, false},
        {"dakikada 1.5", [](int d) { return 100.0 + 1.5 * d; }, 40, true},
        {"küçülen", [](int d) { return 1000.0 - 2.0 * d; }, 120, false},
    };
    for (const auto& d : durumlar) {
        SahteOrtam o;
        o.bellek = d.bellek;
        o.dakika = d.dakika;
        o.calistir({"k"}, true);
        EXPECT_EQ(!o.uyarilar().empty(), d.uyari) << d.ad;
        EXPECT_EQ(BELLEK_BUYUME_HIZI.load() != 0, d.uyari) << d.ad;
    }
}

TEST(BellekBekcisi, KartIsaretiYalnizOtomatikSecimde) {
    SahteOrtam o;
    o.bellek = [](int d) { return 100.0 + 2.0 * d; };
    o.dakika = 40;
    o.calistir({"Kart B"}, false);
    EXPECT_EQ(o.uyarilar().size(), 1u);
    EXPECT_TRUE(o.isaretlenen.empty());
    EXPECT_FALSE(KART_DEGISECEK.load());
    EXPECT_EQ(BELLEK_BUYUME_HIZI.load(), 20u);

    SahteOrtam veri_yok;
    veri_yok.bellek = o.bellek;
    veri_yok.dakika = 40;
    veri_yok.onbellek.reset();
    veri_yok.calistir({"Kart B"}, true);
    EXPECT_TRUE(veri_yok.isaretlenen.empty());
    EXPECT_EQ(BELLEK_BUYUME_HIZI.load(), 20u);

    SahteOrtam hatali;
    hatali.bellek = o.bellek;
    hatali.dakika = 40;
    hatali.isaret_sonucu = hata(std::string("kart önbelleği bu kartlara ait değil"));
    hatali.calistir({"Kart B"}, true);
    auto u = hatali.uyarilar();
    ASSERT_EQ(u.size(), 2u);
    EXPECT_EQ(u[1], "bellek büyümesi karta işlenemedi: kart önbelleği bu kartlara ait değil");
    EXPECT_FALSE(KART_DEGISECEK.load());

    SahteOrtam hayir;
    hayir.bellek = o.bellek;
    hayir.dakika = 40;
    hayir.isaret_sonucu = false;
    hayir.calistir({"Kart B"}, true);
    EXPECT_EQ(hayir.isaretlenen.size(), 1u);
    EXPECT_EQ(hayir.satirlar.size(), 2u);  // the minute-30 line and the warning, nothing for "no"
    EXPECT_FALSE(KART_DEGISECEK.load());
}

TEST(BellekBekcisi, EgimEnKucukKareler) {
    EXPECT_NEAR(*buyume_hizi({{0, 0}, {60, 1}, {120, 2}}), 1.0, 1e-12);
    EXPECT_NEAR(*buyume_hizi({{0, 5}, {60, 7}, {120, 5}}), 0.0, 1e-12);
    EXPECT_FALSE(buyume_hizi({{60, 1}, {60, 9}}));
    EXPECT_FALSE(buyume_hizi({}));
}

TEST(BellekBekcisi, DurdurmaBayragiIsParcaciginiBitirir) {
    // The real wait is a minute; stopping must not wait it out.
    BellekBekcisi b = BellekBekcisi::baslat({"k"}, true, std::nullopt);
    b.durdur();
    b.durdur();  // harmless twice
}

TEST(BellekBekcisi, GercekBellekOkunur) {
    auto m = ozel_bellek_mib();
    ASSERT_TRUE(m);
    EXPECT_GT(*m, 0.0);
}

}  // namespace
