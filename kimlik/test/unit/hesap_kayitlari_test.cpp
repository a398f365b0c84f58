#include "kimlik/isci/hesap_kayitlari.h"

#include <gtest/gtest.h>

#include "kimlik/isci/oturum.h"

namespace {

template <class F>
auto oku(const std::string& metin, F okuyucu) {
    auto b = json_oku::Belge::oku(metin);
    EXPECT_TRUE(b) << metin;
    return okuyucu(b->kok());
}

TEST(HesapKayitlari, OturumYaniti) {
    auto r = oku(R"({"accessToken":"a","refreshToken":"r","x":null,
                    "account":{"id":"u1","email":"e@x","displayName":null}})",
                 isci::oturum_yanitini_oku);
    ASSERT_TRUE(r) << r.hata();
    EXPECT_EQ(r->erisim_belirteci, "a");
    EXPECT_EQ(r->yenileme_belirteci, "r");
    EXPECT_EQ(r->hesap.kimlik, "u1");
    EXPECT_FALSE(r->hesap.ad);
    EXPECT_FALSE(r->hesap.eposta_dogrulandi);
}

TEST(HesapKayitlari, GorunenAd) {
    struct Durum {
        std::optional<std::string> ad;
        std::string eposta, kimlik, beklenen;
    };
    const Durum durumlar[] = {
        {"  Ayşe Yılmaz ", "a@x", "u1", "Ayşe Yılmaz"},
        {" \t\u00a0", "  ali.veli @x.com", "u1", "ali.veli"},
        {std::nullopt, "ali", "u1", "ali"},
        {"", "@x.com", "0123456789ab", "01234567"},
        {"   ", "  @x", "çğıöşü", "çğıöşü"},
        {std::nullopt, "", "ğğğğğğğğğğ", "ğğğğğğğğ"},
    };
    for (const auto& d : durumlar) {
        Hesap h;
        h.ad = d.ad;
        h.eposta = d.eposta;
        h.kimlik = d.kimlik;
        EXPECT_EQ(h.gorunen_ad(), d.beklenen) << d.eposta;
    }
}

TEST(HesapKayitlari, BaglantiEtiketi) {
    EXPECT_EQ((Baglanti{"KORVATEK", "  Kulüp A "}).etiket(), "Kulüp A");
    EXPECT_EQ((Baglanti{"KORVATEK", " \t"}).etiket(), "KORVATEK");
    EXPECT_EQ((Baglanti{" KORVATEK ", std::nullopt}).etiket(), " KORVATEK ");
}

TEST(HesapKayitlari, OkunamayanVeriler) {
    struct Durum {
        const char* metin;
        Sonuc<bool, std::string> (*oku)(json_oku::Deger);
        const char* mesaj;
    };
    auto oy = [](json_oku::Deger d) -> Sonuc<bool, std::string> {
        auto r = isci::oturum_yanitini_oku(d);
        if (!r) return hata(r.hata());
        return true;
    };
    auto by = [](json_oku::Deger d) -> Sonuc<bool, std::string> {
        auto r = isci::baglama_yanitini_oku(d);
        if (!r) return hata(r.hata());
        return true;
    };
    auto so = [](json_oku::Deger d) -> Sonuc<bool, std::string> {
        auto r = isci::silme_on_bilgisini_oku(d);
        if (!r) return hata(r.hata());
        return true;
    };
    auto sy = [](json_oku::Deger d) -> Sonuc<bool, std::string> {
        auto r = isci::silme_yanitini_oku(d);
        if (!r) return hata(r.hata());
        return true;
    };
    const Durum durumlar[] = {
        {R"({"refreshToken":"r","account":{"id":"u","email":"e"}})", oy, "missing field `accessToken`"},
        {R"({"accessToken":"a","refreshToken":"r","account":[]})", oy, "invalid type: sequence, expected struct Hesap"},
        {R"({"accessToken":"a","refreshToken":"r","account":null})", oy, "invalid type: null, expected struct Hesap"},
        {R"({"accessToken":"a","refreshToken":"r","account":{"id":"u","email":"e","emailVerified":null}})", oy,
         "invalid type: null, expected a boolean"},
        {R"({"accessToken":"a","accessToken":"b","refreshToken":"r","account":{"id":"u","email":"e"}})", oy,
         "duplicate field `accessToken`"},
        {R"({"accessToken":"a","refreshToken":"r","account":{"id":"u","id":"v","email":"e"}})", oy,
         "duplicate field `id`"},
        {R"("x")", oy, "invalid type: string \"x\", expected struct OturumYaniti"},
        {R"({"outcome":null})", by, "invalid type: null, expected a string"},
        {R"({"identities":[{"label":"l"}]})", by, "missing field `provider`"},
        {R"({"identities":null})", by, "invalid type: null, expected a sequence"},
        {R"({"graceDays":14.0,"deletionDueAt":"2025-01-01"})", so, "invalid type: floating point `14.0`, expected i64"},
        {R"({"graceDays":1e1,"deletionDueAt":"2025-01-01"})", so, "invalid type: floating point `1e1`, expected i64"},
        {R"({"graceDays":1})", so, "missing field `deletionDueAt`"},
        {R"({"graceDays":1,"deletionDueAt":"d","ordersToCancel":[{"no":3}]})", so,
         "invalid type: integer `3`, expected a string"},
        {R"({})", sy, "missing field `deletionDueAt`"},
    };
    for (const auto& d : durumlar) {
        auto r = oku(d.metin, d.oku);
        ASSERT_FALSE(r) << d.metin;
        EXPECT_EQ(r.hata(), d.mesaj) << d.metin;
    }
}

TEST(HesapKayitlari, VarsayilanlarVeDiziler) {
    auto b = oku(R"({})", isci::baglama_yanitini_oku);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->sonuc, "");
    EXPECT_FALSE(b->degisen_etiket);
    EXPECT_TRUE(b->baglantilar.empty());
    auto t = oku(R"({"outcome":"DEGISTIR","replacedLabel":"eski","identities":[
                     {"provider":"KORVATEK","label":"L","linkedAt":"2025-01-01T00:00:00Z","lastUsedAt":null},
                     {"provider":"B"}]})",
                 isci::baglama_yanitini_oku);
    ASSERT_TRUE(t) << t.hata();
    EXPECT_EQ(t->sonuc, "DEGISTIR");
    EXPECT_EQ(t->degisen_etiket, "eski");
    ASSERT_EQ(t->baglantilar.size(), 2u);
    EXPECT_EQ(t->baglantilar[0].etiket_metni, "L");
    EXPECT_FALSE(t->baglantilar[0].son_kullanim);
    std::vector<std::string*> yerler;
    baglanti_metinlerini_topla(t->baglantilar, yerler);
    std::vector<std::string> metinler;
    for (auto* y : yerler) metinler.push_back(*y);
    EXPECT_EQ(metinler, (std::vector<std::string>{"KORVATEK", "L", "2025-01-01T00:00:00Z", "B"}));

    auto s = oku(R"({"graceDays":-1,"deletionDueAt":"2025-04-01T00:00:00Z","ordersToCancel":[{"no":"A-1"},{}]})",
                 isci::silme_on_bilgisini_oku);
    ASSERT_TRUE(s) << s.hata();
    EXPECT_EQ(s->ek_sure_gun, -1);
    EXPECT_EQ(s->onay_bicimi, "");
    ASSERT_EQ(s->iptal_siparisleri.size(), 2u);
    EXPECT_EQ(s->iptal_siparisleri[0].no, "A-1");
    EXPECT_EQ(s->iptal_siparisleri[1].no, "");
}

TEST(OturumKaydi, YazilanMetin) {
    Oturum o;
    o.yenileme_belirteci = "r";
    o.kullanici_kimligi = "u";
    o.gorunen_ad = "Ad";
    o.hesap_sistemi = std::string(HESAP_SISTEMI);
    EXPECT_EQ(isci::oturum_metni(o),
              R"({"surum":1,"yenileme_belirteci":"r","kullanici_kimligi":"u","gorunen_ad":"Ad","hesap_sistemi":"vavudevi","bildirilen_ad":null})");
    o.gorunen_ad = "Çağ \"x\"\n\x01";
    o.bildirilen_ad = "b";
    const std::string m = isci::oturum_metni(o);
    EXPECT_NE(m.find(R"("gorunen_ad":"Çağ \"x\"\n\u0001")"), std::string::npos) << m;
    auto geri = isci::oturum_metnini_coz(m);
    ASSERT_TRUE(geri) << geri.hata();
    EXPECT_EQ(*geri, o);
}

TEST(OturumKaydi, OkumaHatalari) {
    const std::pair<const char*, const char*> durumlar[] = {
        {R"({"surum":2,"yenileme_belirteci":"r","kullanici_kimligi":"u","gorunen_ad":"A"})",
         "kayıt sürümü 2 (beklenen 1)"},
        {R"({"surum":-1,"yenileme_belirteci":"r","kullanici_kimligi":"u","gorunen_ad":"A"})",
         "invalid value: integer `-1`, expected u32 at line 1 column 11"},
        {R"({"surum":"1","yenileme_belirteci":"r","kullanici_kimligi":"u","gorunen_ad":"A"})",
         "invalid type: string \"1\", expected u32 at line 1 column 12"},
        {"{\"surum\":1,\n\"yenileme_belirteci\":\"r\",\"kullanici_kimligi\":\"u\"}",
         "missing field `gorunen_ad` at line 2 column 49"},
        {R"({"gorunen_ad":"A"})", "missing field `surum` at line 1 column 18"},
        {R"({"surum":1,"surum":1,"yenileme_belirteci":"r","kullanici_kimligi":"u","gorunen_ad":"A"})",
         "duplicate field `surum` at line 1 column 18"},
        {R"({"surum":1,"yenileme_belirteci":"r","kullanici_kimligi":"u","gorunen_ad":"A","hesap_sistemi":1})",
         "invalid type: integer `1`, expected a string at line 1 column 94"},
        {R"({"surum":1,"yenileme_belirteci":"r","kullanici_kimligi":"u","gorunen_ad":"A"} x)",
         "syntax error while parsing value - invalid literal; expected end of input at line 1 column 79"},
        {R"([])", "invalid type: sequence, expected struct Oturum at line 1 column 2"},
        {R"({"surum":1,"yenileme_belirteci":"gizli-yenileme)",
         "syntax error while parsing value - invalid string: missing closing quote at line 1 column 48"},
    };
    for (const auto& [m, mesaj] : durumlar) {
        auto r = isci::oturum_metnini_coz(m);
        ASSERT_FALSE(r) << m;
        EXPECT_EQ(r.hata(), mesaj) << m;
    }
    // Extra keys of any value are skipped; the two optional keys may be null or absent.
    auto r = isci::oturum_metnini_coz(
        R"( {"surum":1,"yenileme_belirteci":"r","kullanici_kimligi":"u","gorunen_ad":"A","ek":{"a":[1]},"ek":2,"hesap_sistemi":null} )");
    ASSERT_TRUE(r) << r.hata();
    EXPECT_FALSE(r->hesap_sistemi);
    EXPECT_FALSE(r->bildirilen_ad);
}

}  // namespace
