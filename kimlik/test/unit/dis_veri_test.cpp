// The external score feed's address check: the reasons in their order, and what is let through.
#include <gtest/gtest.h>

#include "kimlik/dis_veri.h"

namespace {

TEST(DisVeri, AdresDenetimi) {
    struct Durum {
        const char* adres;
        const char* hata;  // nullptr: accepted
    };
    const Durum durumlar[] = {
        {"https://skor.example/canli.json", nullptr},
        {"  http://skor.example  ", nullptr},
        {"https://skor.example/a@b?x=@", nullptr},
        {"HTTPS://skor.example/", "adres http:// ya da https:// ile başlamalı"},
        {"ftp://skor.example/", "adres http:// ya da https:// ile başlamalı"},
        {"https:///yol", "adreste sunucu yok"},
        {"https://", "adreste sunucu yok"},
        {"https://ali:sifre@skor.example/", "adrese kullanıcı adı ya da parola yazma"},
        {"https://skor example/", "adreste boşluk var"},
        {"https://skor.example/a\xc2\xa0" "b", "adreste boşluk var"},
    };
    for (const Durum& d : durumlar) {
        const auto h = dis_veri::adresi_dogrula(d.adres);
        if (d.hata) {
            EXPECT_EQ(h, std::string(d.hata)) << d.adres;
        } else {
            EXPECT_FALSE(h) << d.adres;
        }
    }
}

// A started feed keeps the trimmed address and starts with nothing read; a refused address gives
// the check's own text and no handle.
TEST(DisVeri, Baslat) {
    auto o = dis_veri::baslat("  https://skor.example/canli.json\t");
    ASSERT_TRUE(o);
    EXPECT_EQ(o->adres, "https://skor.example/canli.json");
    const dis_veri::DisVeriDurumu d = dis_veri::son_durumu_oku(*o->durum);
    EXPECT_FALSE(d.degerler);
    EXPECT_FALSE(d.hata);
    EXPECT_FALSE(o->dur->load());

    auto red = dis_veri::baslat("skor.example");
    ASSERT_FALSE(red);
    EXPECT_EQ(red.hata(), "adres http:// ya da https:// ile başlamalı");
}

}  // namespace
