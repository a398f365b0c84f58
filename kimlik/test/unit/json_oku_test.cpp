#include <gtest/gtest.h>

#include "kimlik/json/agac.h"
#include "kimlik/json/kayit.h"

namespace {

using namespace json_oku;

TEST(JsonAgaci, UyelerSiraliVeYinelenenlerleKalir) {
    auto b = Belge::oku(R"( {"b":1,"a":[true,null,"x"],"b":-2, "c":{"d":2.50}} )");
    ASSERT_TRUE(b);
    Deger k = b->kok();
    ASSERT_EQ(k.tur(), Tur::Nesne);
    std::vector<std::string> anahtarlar;
    for (Deger u : k) anahtarlar.push_back(u.anahtar());
    EXPECT_EQ(anahtarlar, (std::vector<std::string>{"b", "a", "b", "c"}));
    EXPECT_EQ(k.dugum().cocuk_sayisi, 4u);
    ASSERT_TRUE(k.uye("b"));
    EXPECT_EQ(k.uye("b")->tur(), Tur::Isaretli);  // the last of the two
    EXPECT_EQ(k.uye("b")->dugum().isaretli, -2);
    std::vector<Tur> a;
    const Deger dizi = *k.uye("a");
    for (Deger e : dizi) a.push_back(e.tur());
    EXPECT_EQ(a, (std::vector<Tur>{Tur::Mantik, Tur::Bos, Tur::Metin}));
    Deger d = *k.uye("c")->uye("d");
    EXPECT_EQ(d.tur(), Tur::Kesirli);
    EXPECT_EQ(d.sayi_metni(), "2.50");
    EXPECT_FALSE(k.uye("yok"));
}

TEST(JsonAgaci, SayilarTamsayiVeKesirliAyrilir) {
    struct Durum {
        const char* metin;
        Tur tur;
        const char* yazilis;
    };
    const Durum durumlar[] = {
        {"0", Tur::Isaretsiz, "0"},
        {"18446744073709551615", Tur::Isaretsiz, "18446744073709551615"},
        {"-9223372036854775808", Tur::Isaretli, "-9223372036854775808"},
        {"18446744073709551616", Tur::Kesirli, "18446744073709551616"},
        {"14.0", Tur::Kesirli, "14.0"},
        {"1e3", Tur::Kesirli, "1e3"},
        {"-0.5E-2", Tur::Kesirli, "-0.5E-2"},
    };
    for (const auto& d : durumlar) {
        auto b = Belge::oku(d.metin);
        ASSERT_TRUE(b) << d.metin;
        EXPECT_EQ(b->kok().tur(), d.tur) << d.metin;
        EXPECT_EQ(b->kok().sayi_metni(), d.yazilis);
    }
}

TEST(JsonAgaci, DegerlerinBitisKonumu) {
    const std::string m = "{\n  \"a\": 12,\n  \"bb\": \"xy\",\n  \"c\": [1, 2.0],\n  \"d\": 7}";
    auto b = Belge::oku(m);
    ASSERT_TRUE(b);
    auto yer = [&](size_t bayt) {
        Konum k = konum(m, bayt);
        return std::to_string(k.satir) + ":" + std::to_string(k.sutun);
    };
    Deger k = b->kok();
    EXPECT_EQ(yer(k.uye("a")->bayt()), "2:9");
    EXPECT_EQ(yer(k.uye("a")->anahtar_bayti()), "2:5");
    EXPECT_EQ(yer(k.uye("bb")->bayt()), "3:12");
    EXPECT_EQ(yer(k.uye("c")->bayt()), "4:15");
    std::vector<std::string> c;
    const Deger cd = *k.uye("c");
    for (Deger e : cd) c.push_back(yer(e.bayt()));
    EXPECT_EQ(c, (std::vector<std::string>{"4:9", "4:14"}));
    EXPECT_EQ(yer(k.uye("d")->bayt()), "5:8");  // a number at the very end of its object
    EXPECT_EQ(yer(k.bayt()), "5:9");
    auto tek = Belge::oku("42");
    ASSERT_TRUE(tek);
    EXPECT_EQ(tek->kok().bayt(), 2u);
}

TEST(JsonAgaci, SozdizimiHatalariMesajVeKonumla) {
    struct Durum {
        std::string metin;
        const char* mesaj;  // its beginning
        const char* yer;
    };
    const Durum durumlar[] = {
        {"", "syntax error while parsing value - unexpected end of input", "1:1"},
        {"{\"a\":1} x", "syntax error while parsing value - invalid literal; expected end of input", "1:9"},
        {"{\"a\":1}\n}", "syntax error while parsing value - unexpected '}'; expected end of input", "2:1"},
        {"{\"a\":tru}", "syntax error while parsing value - invalid literal", "1:9"},
        {"{\"t\":\"gizli-belirtec", "syntax error while parsing value - invalid string: missing closing quote", "1:21"},
        {"[1,]", "syntax error while parsing value - unexpected ']'", "1:4"},
        {"\"\\ud800\"", "syntax error while parsing value - invalid string: surrogate U+D800..U+DBFF must be followed", "1:8"},
        {"\"a\xff\"", "syntax error while parsing value - invalid string: ill-formed UTF-8 byte", "1:3"},
        {"\xEF\xBB\xBF{}", "syntax error while parsing value - invalid literal", "1:1"},
        {"{\"a\":1 // x\n}", "syntax error while parsing object - invalid literal", "1:8"},
    };
    for (const auto& d : durumlar) {
        auto b = Belge::oku(d.metin);
        ASSERT_FALSE(b) << d.metin;
        EXPECT_EQ(b.hata().mesaj.rfind(d.mesaj, 0), 0u) << d.metin << " -> " << b.hata().mesaj;
        EXPECT_EQ(b.hata().mesaj.find("json.exception"), std::string::npos);
        EXPECT_EQ(b.hata().mesaj.find("last read"), std::string::npos);  // it would quote the text
        const Konum k = konum(d.metin, b.hata().bayt);
        EXPECT_EQ(std::to_string(k.satir) + ":" + std::to_string(k.sutun), d.yer) << d.metin;
    }
    EXPECT_TRUE(Belge::oku(" \t\r\n{} \n\t"));
    EXPECT_EQ(konumlu({"missing field `x`", 7}, "{\n  \"a\":1}"), "missing field `x` at line 2 column 5");
}

TEST(JsonAgaci, DerinIcIceTasmaz) {
    const std::string m = std::string(20000, '[') + std::string(20000, ']');
    auto b = Belge::oku(m);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->dugumler().size(), 20000u);
}

struct Ornek {
    std::string ad;
    std::optional<std::string> etiket;
    bool dogrulandi = false;
    uint32_t sayi = 0;
    int64_t gun = 0;
    std::vector<std::string> liste;
};

constexpr Alan<Ornek> ORNEK_ALANLARI[] = {
    {"ad", Gereklilik::Zorunlu, [](Deger d, Ornek& o) { return metni_oku(d, o.ad); }},
    {"etiket", Gereklilik::Istege, [](Deger d, Ornek& o) { return metni_oku(d, o.etiket); }},
    {"dogrulandi", Gereklilik::Varsayilan, [](Deger d, Ornek& o) { return mantigi_oku(d, o.dogrulandi); }},
    {"sayi", Gereklilik::Varsayilan, [](Deger d, Ornek& o) { return u32_oku(d, o.sayi); }},
    {"gun", Gereklilik::Varsayilan, [](Deger d, Ornek& o) { return i64_oku(d, o.gun); }},
    {"liste", Gereklilik::Varsayilan,
     [](Deger d, Ornek& o) { return diziyi_oku<std::string>(d, o.liste, metni_oku); }},
};

Sonuc<Ornek, std::string> ornek_oku(const std::string& metin, Yineleme y = Yineleme::Reddedilir) {
    auto b = Belge::oku(metin);
    if (!b) return hata(b.hata().mesaj);
    Ornek o;
    if (Okuma h = kayit_oku(b->kok(), KayitTanimi<Ornek>{"Ornek", y, ORNEK_ALANLARI}, o))
        return hata(konumlu(*h, metin));
    return o;
}

TEST(JsonKaydi, Mesajlar) {
    struct Durum {
        const char* metin;
        const char* mesaj;
    };
    const Durum durumlar[] = {
        {R"({})", "missing field `ad` at line 1 column 2"},
        {R"({"etiket":"e"})", "missing field `ad` at line 1 column 14"},
        {R"({"ad":"a","ad":"b"})", "duplicate field `ad` at line 1 column 14"},
        {R"({"ad":1})", "invalid type: integer `1`, expected a string at line 1 column 7"},
        {R"({"ad":null})", "invalid type: null, expected a string at line 1 column 10"},
        {R"({"ad":"a","sayi":2.0})", "invalid type: floating point `2.0`, expected u32 at line 1 column 20"},
        {R"({"ad":"a","sayi":-1})", "invalid value: integer `-1`, expected u32 at line 1 column 19"},
        {R"({"ad":"a","sayi":4294967296})", "invalid value: integer `4294967296`, expected u32 at line 1 column 27"},
        {R"({"ad":"a","gun":14.0})", "invalid type: floating point `14.0`, expected i64 at line 1 column 20"},
        {R"({"ad":"a","gun":9223372036854775808})",
         "invalid value: integer `9223372036854775808`, expected i64 at line 1 column 35"},
        {R"({"ad":"a","dogrulandi":null})", "invalid type: null, expected a boolean at line 1 column 27"},
        {R"({"ad":"a","etiket":true})", "invalid type: boolean `true`, expected a string at line 1 column 23"},
        {R"({"ad":"a","liste":{}})", "invalid type: map, expected a sequence at line 1 column 20"},
        {R"([])", "invalid type: sequence, expected struct Ornek at line 1 column 2"},
        {R"("x")", "invalid type: string \"x\", expected struct Ornek at line 1 column 3"},
        // The first fault in text order wins; missing keys are found last.
        {R"({"sayi":-1,"ad":"a","ad":"b"})", "invalid value: integer `-1`, expected u32 at line 1 column 10"},
        {R"({"liste":[1]})", "invalid type: integer `1`, expected a string at line 1 column 11"},
    };
    for (const auto& d : durumlar) {
        auto r = ornek_oku(d.metin);
        ASSERT_FALSE(r) << d.metin;
        EXPECT_EQ(r.hata(), d.mesaj) << d.metin;
    }
}

TEST(JsonKaydi, OkunanDegerler) {
    auto r = ornek_oku(R"({"x":{"y":[1,{}]},"ad":"ğ","etiket":null,"gun":-1,"sayi":4294967295,"liste":["p","q"]})");
    ASSERT_TRUE(r) << r.hata();
    EXPECT_EQ(r->ad, "ğ");
    EXPECT_FALSE(r->etiket);
    EXPECT_FALSE(r->dogrulandi);
    EXPECT_EQ(r->gun, -1);
    EXPECT_EQ(r->sayi, 4294967295u);
    EXPECT_EQ(r->liste, (std::vector<std::string>{"p", "q"}));
    auto e = ornek_oku(R"({"ad":"a","etiket":"e","dogrulandi":true})");
    ASSERT_TRUE(e);
    EXPECT_EQ(e->etiket, "e");
    EXPECT_TRUE(e->dogrulandi);
    // Unknown keys may repeat and hold anything.
    EXPECT_TRUE(ornek_oku(R"({"ad":"a","z":1,"z":[null]})"));
}

TEST(JsonKaydi, SonuncuGecerAnahtarSirasiyla) {
    auto r = ornek_oku(R"({"ad":"a","sayi":1,"ad":"b","sayi":2})", Yineleme::SonuncuGecer);
    ASSERT_TRUE(r) << r.hata();
    EXPECT_EQ(r->ad, "b");
    EXPECT_EQ(r->sayi, 2u);
    // Keys are visited in byte order, so "gun" is judged before "sayi" although it comes later.
    auto h = ornek_oku(R"({"ad":"a","sayi":-1,"gun":1.5})", Yineleme::SonuncuGecer);
    ASSERT_FALSE(h);
    EXPECT_EQ(h.hata(), "invalid type: floating point `1.5`, expected i64 at line 1 column 29");
    // A fault in an earlier duplicate no longer counts.
    EXPECT_TRUE(ornek_oku(R"({"ad":1,"ad":"b"})", Yineleme::SonuncuGecer));
}

}  // namespace
