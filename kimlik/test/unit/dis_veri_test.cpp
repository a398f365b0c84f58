// The external score feed: the address check, the document's reading (sides, scores, cleaning) and
// the status line.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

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

TEST(DisVeri, BelgeOkuma) {
    struct Durum {
        const char* ad;
        std::string belge;
        const char* hata;  // nullptr: read
        uint32_t ev = 0, dep = 0;
    };
    const std::string dep = R"("deplasman":{"ad":"Deplasman","skor":1})";
    auto ev_skoru = [&](const std::string& skor) { return R"({"ev":{"ad":"Ev","skor":)" + skor + "}," + dep + "}"; };
    const Durum durumlar[] = {
        {"metin skor", R"({"x":[1,{"y":2}],"ev":{"ad":"  Ev   Sahibi ","skor":"3","z":1},)" + dep + "}", nullptr, 3, 1},
        {"artılı sıfırlı", ev_skoru(R"(" +0009 ")"), nullptr, 9, 1},
        {"son kopya sayılır", R"({"ev":{"ad":"Ev","skor":1,"skor":2},)" + dep + "}", nullptr, 2, 1},
        {"üst sınır", ev_skoru("9999"), nullptr, 9999, 1},
        {"ondalık", ev_skoru("3.0"), "ev sahibinin skoru sayı değil"},
        {"eksi", ev_skoru("-1"), "ev sahibinin skoru sayı değil"},
        {"üslü", ev_skoru("1e3"), "ev sahibinin skoru sayı değil"},
        {"doğru", ev_skoru("true"), "ev sahibinin skoru sayı değil"},
        {"boş", ev_skoru("null"), "ev sahibinin skoru sayı değil"},
        {"dizi", ev_skoru("[1]"), "ev sahibinin skoru sayı değil"},
        {"metin eksi", ev_skoru(R"("-3")"), "ev sahibinin skoru sayı değil"},
        {"yalnız artı", ev_skoru(R"("+")"), "ev sahibinin skoru sayı değil"},
        {"arada boşluk", ev_skoru(R"("1 2")"), "ev sahibinin skoru sayı değil"},
        {"64 biti aşan", ev_skoru(R"("18446744073709551616")"), "ev sahibinin skoru sayı değil"},
        {"büyük", ev_skoru("10000"), "ev sahibinin skoru çok büyük (en çok 9999)"},
        {"büyük metin", ev_skoru(R"("10000")"), "ev sahibinin skoru çok büyük (en çok 9999)"},
        {"ev yok", "{" + dep + "}", "\"ev\" alanı yok"},
        {"kök dizi", "[]", "\"ev\" alanı yok"},
        {"büyük harf anahtar", R"({"Ev":{"ad":"Ev","skor":1},)" + dep + "}", "\"ev\" alanı yok"},
        {"takım nesne değil", R"({"ev":3,)" + dep + "}", "\"ev.ad\" boş ya da yok"},
        {"ad boşluk", R"({"ev":{"ad":" \t\u0001 ","skor":1},)" + dep + "}", "\"ev.ad\" boş ya da yok"},
        {"skor yok", R"({"ev":{"ad":"Ev"},)" + dep + "}", "\"ev.skor\" alanı yok"},
        {"deplasman bozuk", R"({"ev":{"ad":"Ev","skor":1},"deplasman":{"ad":"D","skor":"x"}})",
         "deplasmanın skoru sayı değil"},
        {"json değil", "{", "yanıt JSON değil"},
    };
    for (const Durum& d : durumlar) {
        const auto r = dis_veri::belgeyi_oku(d.belge);
        if (d.hata) {
            ASSERT_FALSE(r) << d.ad;
            EXPECT_EQ(r.hata(), d.hata) << d.ad;
            continue;
        }
        ASSERT_TRUE(r) << d.ad << ": " << r.hata();
        EXPECT_EQ(r->ev_skor, d.ev) << d.ad;
        EXPECT_EQ(r->dep_skor, d.dep) << d.ad;
        EXPECT_EQ(r->dep_adi, "Deplasman") << d.ad;
    }
    const auto r = dis_veri::belgeyi_oku(R"({"ev":{"ad":"  Ev   Sahibi ","skor":"3"},)" + dep +
                                         R"(,"donem":3,"saat":"   08:12\n"})");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->ev_adi, "Ev Sahibi");
    EXPECT_EQ(r->donem, "") << "a period that is no text is left empty, not refused";
    EXPECT_EQ(r->saat, "08:12");
}

TEST(DisVeri, MetinTemizleme) {
    EXPECT_EQ(dis_veri::metni_temizle("\x01" "a\x7f" "b\xc2\x85" "c\xe3\x80\x80 d ", 40), "a b c d");
    EXPECT_EQ(dis_veri::metni_temizle("abc", 0), "");
    // Characters, not bytes: a Turkish name is never cut inside a letter.
    const std::string uzun(41 * 2, 'x');
    std::string turkce;
    for (int i = 0; i < 41; ++i) turkce += "ş";
    EXPECT_EQ(dis_veri::metni_temizle(turkce, 40).size(), 80u);
    EXPECT_EQ(dis_veri::metni_temizle(uzun, 40), std::string(40, 'x'));
}

TEST(DisVeri, DurumSatiri) {
    using namespace std::chrono_literals;
    const auto t0 = std::chrono::steady_clock::time_point{} + 100s;
    dis_veri::DisVeriDurumu d;
    EXPECT_EQ(dis_veri_durum_satiri(d, t0).metin, "Bağlanıyor…");
    EXPECT_EQ(dis_veri_durum_satiri(d, t0).renk, 0xFFC53Du);
    d.hata = "sunucu 404 döndü";
    EXPECT_EQ(dis_veri_durum_satiri(d, t0).metin, "Okunamadı: sunucu 404 döndü.");
    EXPECT_EQ(dis_veri_durum_satiri(d, t0).renk, 0xEC5D5Eu);
    d.degerler.emplace().okuma_ani = t0;
    EXPECT_EQ(dis_veri_durum_satiri(d, t0).metin,
              "Son okuma başarısız (sunucu 404 döndü); son iyi veri gösteriliyor.");
    d.hata.reset();
    EXPECT_EQ(dis_veri_durum_satiri(d, t0 + 5s).renk, 0x71D083u) << "5 s old is still fresh";
    EXPECT_EQ(dis_veri_durum_satiri(d, t0 + 5s + 1ns).renk, 0xFFC53Du);
    EXPECT_EQ(dis_veri_durum_satiri(d, t0 + 5s + 1ns).metin, "Veri bayat: birkaç saniyedir yeni veri gelmiyor.");
    EXPECT_EQ(dis_veri_durum_satiri(d, t0 - 1s).renk, 0x71D083u) << "a read after now counts as new";
}

}  // namespace
