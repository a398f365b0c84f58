// Broadcast palettes and the colour rules under them: the nine presets entry by entry, the
// relations the presets are built on, the own-colour derivation with its legibility correction,
// the show file's colour text, premultiplying and text-colour choice.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "uygulama/src/veri/yayin_temasi.h"

using namespace yayin_temasi;

namespace {

// "#RRGGBB" or "#RRGGBB/a", as the palettes are written down.
uint32_t renk(const std::string& s) {
    unsigned r = 0, g = 0, b = 0, a = 255;
    if (s.find('/') == std::string::npos) {
        EXPECT_EQ(std::sscanf(s.c_str(), "#%2x%2x%2x", &r, &g, &b), 3) << s;
    } else {
        EXPECT_EQ(std::sscanf(s.c_str(), "#%2x%2x%2x/%u", &r, &g, &b, &a), 4) << s;
    }
    return rgba(uint8_t(r), uint8_t(g), uint8_t(b), uint8_t(a));
}

std::string yaz(uint32_t c) {
    char b[24];
    std::snprintf(b, sizeof b, "#%02X%02X%02X/%u", kirmizi(c), yesil(c), mavi(c), alfa(c));
    return b;
}

uint32_t opak(uint32_t c) { return c | 0xFF000000u; }

SkorbordRenkleri palet(uint8_t tema) {
    SkorbordRenkleri p{};
    tema_paleti(p, tema);
    return p;
}

SkorbordRenkleri ozel_palet(Rgb zemin, Rgb vurgu) {
    SkorbordRenkleri p{};
    skorbord_renkleri(p, OzelRenkler{zemin, vurgu}, 3);
    return p;
}

// The three relations every palette except theme 0 keeps.
void iliskileri_denetle(const SkorbordRenkleri& p, const std::string& ad) {
    EXPECT_EQ(yaz(p[6]), yaz(okunur_yazi_rengi(p[5]))) << ad << ": entry 6 reads on the accent";
    EXPECT_EQ(yaz(p[12]), yaz(renk_okunursa(p[5], p[9], p[1]))) << ad << ": entry 12";
    EXPECT_EQ(p[12], p[14]) << ad << ": entries 12 and 14";
    EXPECT_EQ(yaz(p[13]), yaz(opak(p[9]))) << ad << ": entry 13 is the opaque scene background";
}

}  // namespace

TEST(YayinTemasi, HazirPaletlerTabloyaHarfiHarfiUyar) {
    const char* tablo[15][9] = {
        {"#000000/215", "#0A101C/245", "#04060A/247", "#08142C/247", "#FCFDFF/247", "#052E21/245", "#3C0A16/247", "#1B0A34/247", "#FCF9F2/247"},
        {"#FFFFFF", "#FFFFFF", "#FFFFFF", "#FFFFFF", "#0B1220", "#FFFFFF", "#FFFFFF", "#FFFFFF", "#1C2317"},
        {"#000000/215", "#1D232E/245", "#1E1F23/247", "#1E293F/247", "#EBECEF/247", "#1C4135/245", "#50232E/247", "#322349/247", "#ECEAE3/247"},
        {"#71D083", "#2D323C/245", "#422D0A/247", "#144061/247", "#DFE0E4/247", "#40541E/245", "#693612/247", "#46216F/247", "#D7E0D4/247"},
        {"#111113", "#FFFFFF", "#FDE68A", "#E0F2FE", "#0B1220", "#FEF08A", "#FEF3C7", "#F3E8FF", "#14532D"},
        {"#0090FF", "#22C55E", "#F59E0B", "#38BDF8", "#16A34A", "#FACC15", "#EAB308", "#C084FC", "#15803D"},
        {"#111113", "#0B1220", "#0B1220", "#0B1220", "#0B1220", "#0B1220", "#0B1220", "#0B1220", "#FFFFFF"},
        {"#E5484D", "#B91C1C", "#DC2626", "#B91C1C", "#B91C1C", "#B91C1C", "#7F1D1D", "#BE123C", "#991B1B"},
        {"#111113", "#FFFFFF", "#FFFFFF", "#FFFFFF", "#FFFFFF", "#FFFFFF", "#FFFFFF", "#FFFFFF", "#FFFFFF"},
        {"#000000/225", "#060B14/245", "#020407/247", "#040D20/245", "#FAFBFD/247", "#032017/247", "#2A060F/245", "#120624/245", "#FAF6EC/247"},
        {"#B0B4BA", "#BABBBE", "#B4B4B5", "#B9BCC1", "#525762", "#B9C1BE", "#C8BFC1", "#B19FC6", "#5E6256"},
        {"#2E3135", "#2E323A", "#353639", "#2E3646", "#D8DADE", "#2D463E", "#50333A", "#3D334C", "#DBD8CE"},
        {"#71D083", "#22C55E", "#F59E0B", "#38BDF8", "#0B1220", "#FACC15", "#EAB308", "#C084FC", "#15803D"},
        {"#0A0C12", "#060B14", "#020407", "#040D20", "#FAFBFD", "#032017", "#2A060F", "#120624", "#FAF6EC"},
        {"#0090FF", "#22C55E", "#F59E0B", "#38BDF8", "#0B1220", "#FACC15", "#EAB308", "#C084FC", "#15803D"},
    };
    for (uint8_t tema = 0; tema < kTemaSayisi; ++tema) {
        const auto p = palet(tema);
        for (size_t e = 0; e < 15; ++e)
            EXPECT_EQ(yaz(p[e]), yaz(renk(tablo[e][tema]))) << "theme " << int(tema) << " entry " << e;
    }
    // Any other index paints as the default theme.
    EXPECT_EQ(palet(9), palet(0));
    EXPECT_EQ(palet(255), palet(0));
    EXPECT_EQ(tema_adi(0), "Standart");
    EXPECT_EQ(tema_aciklamasi(8), "Açık krem panel, koyu yeşil saat");
    EXPECT_EQ(tema_adi(9), "");
}

TEST(YayinTemasi, TemalarBirdenSekizeIliskileriTutar) {
    for (uint8_t tema = 1; tema < kTemaSayisi; ++tema) iliskileri_denetle(palet(tema), "theme " + std::to_string(tema));
    // Gündüz's green accent falls below 3 against its light panel over black.
    EXPECT_EQ(palet(4)[12], renk("#0B1220"));
}

TEST(YayinTemasi, OzelRenklerOkunurHaleGetirilir) {
    struct Durum {
        const char* ad;
        Rgb zemin, vurgu;
        Rgb zemin_sonra, vurgu_sonra;
    };
    const Durum durumlar[] = {
        {"grey moved one step towards white under dark text", {0x80, 0x80, 0x80}, {0x90, 0x90, 0x90},
         {0x8D, 0x8D, 0x8D}, {0x90, 0x90, 0x90}},
        {"already readable", {0x1E, 0x90, 0xFF}, {0xFF, 0xD7, 0x00}, {0x1E, 0x90, 0xFF}, {0xFF, 0xD7, 0x00}},
        {"dark navy and green", {0x0A, 0x10, 0x1C}, {0x22, 0xC5, 0x5E}, {0x0A, 0x10, 0x1C}, {0x22, 0xC5, 0x5E}},
    };
    for (const auto& d : durumlar) {
        const auto [b, a] = okunur_renkler({d.zemin, d.vurgu});
        EXPECT_EQ(b, d.zemin_sonra) << d.ad;
        EXPECT_EQ(a, d.vurgu_sonra) << d.ad;
    }
    // Every correction leaves text readable, however bad the start.
    for (const Rgb c : {Rgb{0x80, 0x80, 0x80}, Rgb{0x77, 0x77, 0x77}, Rgb{0xFF, 0x00, 0x00}, Rgb{0x00, 0x00, 0xFF},
                        Rgb{0x70, 0x70, 0x20}}) {
        const auto [b, a] = okunur_renkler({c, c});
        EXPECT_GE(yazi_rengi_sec(rgba(b, 235)).second, 4.5f);
        EXPECT_GE(yazi_rengi_sec(rgba(a)).second, 4.5f);
    }
}

TEST(YayinTemasi, OzelRenklerdenPalet) {
    const auto mavi_sari = ozel_palet({0x1E, 0x90, 0xFF}, {0xFF, 0xD7, 0x00});
    EXPECT_EQ(yaz(mavi_sari[1]), "#0B1220/255");
    EXPECT_EQ(mavi_sari[2], mavi_sari[0]);  // under dark text the score cell is the panel itself
    EXPECT_EQ(yaz(mavi_sari[4]), "#0B1220/255");
    EXPECT_EQ(yaz(mavi_sari[0]), "#1E90FF/235");
    EXPECT_EQ(yaz(mavi_sari[9]), "#1E90FF/240");
    EXPECT_EQ(yaz(mavi_sari[3]), "#FFD700/255");
    EXPECT_EQ(yaz(mavi_sari[7]), "#E5484D/255");
    EXPECT_EQ(yaz(mavi_sari[8]), "#0B1220/255");

    const auto lacivert = ozel_palet({0x0A, 0x10, 0x1C}, {0x22, 0xC5, 0x5E});
    EXPECT_EQ(yaz(lacivert[1]), "#FFFFFF/255");
    EXPECT_EQ(yaz(lacivert[2]), "#080C15/235");
    EXPECT_EQ(yaz(lacivert[13]), "#0A101C/255");
    // Secondary text keeps 4.6 against both the darker and the lighter panel.
    EXPECT_GE(kontrast_orani(lacivert[10], rgba(0x09, 0x0F, 0x1A)), 4.6f);

    const auto gri = ozel_palet({0x80, 0x80, 0x80}, {0x90, 0x90, 0x90});
    EXPECT_EQ(yaz(gri[13]), "#8D8D8D/255");
    for (const auto& [ad, p] : {std::pair{"blue and gold", mavi_sari}, {"navy and green", lacivert}, {"grey", gri}})
        iliskileri_denetle(p, ad);

    // Without own colours the theme decides.
    SkorbordRenkleri p{};
    skorbord_renkleri(p, std::nullopt, 6);
    EXPECT_EQ(p, palet(6));
}

TEST(YayinTemasi, RenkMetniOkuma) {
    struct Durum {
        const char* metin;
        std::optional<Rgb> renk;
    };
    const Durum durumlar[] = {
        {"1e90FF", Rgb{30, 144, 255}}, {"000000", Rgb{0, 0, 0}}, {"ffffff", Rgb{255, 255, 255}},
        {"#1e90FF", std::nullopt},     {"1e90F", std::nullopt},  {"1e90FF0", std::nullopt},
        {" 1e90F", std::nullopt},      {"1g90FF", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& d : durumlar) EXPECT_EQ(renk_oku(d.metin), d.renk) << d.metin;
}

TEST(YayinTemasi, RenkYardimcilari) {
    EXPECT_EQ(alfa_ile_carp(rgba(255, 128, 0, 128)), rgba(128, 64, 0, 128));
    EXPECT_EQ(alfa_ile_carp(rgba(200, 100, 50, 0)), 0u);
    EXPECT_EQ(alfa_ile_carp(rgba(200, 100, 50, 255)), rgba(200, 100, 50, 255));
    // The integer rule equals round(c × a ÷ 255) for every channel and alpha.
    for (unsigned a = 1; a < 255; a += 7)
        for (unsigned c = 0; c < 256; c += 3)
            ASSERT_EQ(kirmizi(alfa_ile_carp(rgba(uint8_t(c), 0, 0, uint8_t(a)))), (2 * c * a + 255) / 510)
                << c << " " << a;

    EXPECT_FLOAT_EQ(kontrast_orani(kBeyaz, rgba(0, 0, 0)), 21.0f);
    EXPECT_FLOAT_EQ(kontrast_orani(renk("#7F1D1D"), renk("#7F1D1D")), 1.0f);
    EXPECT_FLOAT_EQ(kontrast_orani(rgba(0, 0, 0, 0), rgba(0, 0, 0, 255)), 1.0f);  // alpha ignored

    for (const auto& [girdi, beklenen] : {std::pair{"#FFC53D", "#0B1220"}, {"#0090FF", "#0B1220"},
                                          {"#E5484D", "#0B1220"}, {"#7F1D1D", "#FFFFFF"}, {"#000000", "#FFFFFF"}})
        EXPECT_EQ(yaz(okunur_yazi_rengi(renk(girdi))), yaz(renk(beklenen))) << girdi;

    // Dark text loses against black at 215 composited over black.
    const auto [yazi, kontrast] = yazi_rengi_sec(rgba(0, 0, 0, 215));
    EXPECT_EQ(yazi, kBeyaz);
    EXPECT_GT(kontrast, 1.0f);
    EXPECT_EQ(yazi_rengi_sec(renk("#FCFDFF/247")).first, kKoyuYazi);

    EXPECT_EQ(renk_okunursa(renk("#16A34A"), renk("#FAFBFD/247"), kKoyuYazi), kKoyuYazi);
    EXPECT_EQ(renk_okunursa(renk("#22C55E"), renk("#060B14/245"), kBeyaz), renk("#22C55E"));
}

TEST(YayinTemasi, BasHarfler) {
    struct Durum {
        const char* metin;
        const char* beklenen;
    };
    const Durum durumlar[] = {
        {"Kartal Spor", "KS"},
        {"ismail ılgaz", "İI"},
        {"ıspanak", "I"},
        {"straße ßx", "SS"},
        {"çağlar öztürk", "ÇÖ"},
        {"Ahmet Can Yılmaz Kaya", "AC"},
        {"  \u00a0\u3000\t ", ""},
        {"", ""},
        {"1907 Fenerbahçe", "1F"},
        {"(Beşiktaş) - JK", "BJ"},  // a word without a letter or digit gives nothing
        {"-- ..", ""},
        {"Ωmega 日本", "Ω日"},
        {"Ali\xff Veli", "AV"},
    };
    for (const auto& d : durumlar) EXPECT_EQ(bas_harfler(d.metin), d.beklenen) << d.metin;
}
