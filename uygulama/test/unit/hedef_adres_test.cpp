#include <gtest/gtest.h>

#include "uygulama/src/canli/hedef.h"

namespace {

using T = AdresHatasi::Tur;

struct DogrulamaDurumu {
    std::string girdi;
    std::optional<T> hata;    // none: accepted
    std::string beklenen;     // the normalised address, or the error's data
};

TEST(AdresiDogrula, KurallarSirasiylaVeNormalBicim) {
    const std::string on = "0123456789";
    const DogrulamaDurumu durumlar[] = {
        {"", T::AdresBos, ""},
        {" \t\u3000 ", T::AdresBos, ""},
        {"  rtmp://sunucu/live  ", std::nullopt, "rtmp://sunucu/live"},
        {"\u00a0rtmp://sunucu/live\u2029", std::nullopt, "rtmp://sunucu/live"},
        {"rtmp://sunucu/live key", T::BoslukVar, ""},
        {"rtmp ://sunucu/live", T::BoslukVar, ""},
        {"rtmp://sunucu/li\u00a0ve", T::BoslukVar, ""},
        {"RTMPS://Sunucu/App/", std::nullopt, "rtmps://Sunucu/App"},
        {"SrT://Host:9000", std::nullopt, "srt://Host:9000"},
        {"sunucu/live", T::ProtokolYok, ""},
        {"abcdefghijklmnop", T::ProtokolYok, ""},
        {"ftp://sunucu/x", T::TaninmayanProtokol, "ftp"},
        {"FTP://sunucu/x", T::TaninmayanProtokol, "ftp"},
        {"ABCDEFGHIJKLMNOPQRST://h/x", T::TaninmayanProtokol, "abcdefghijkl"},
        {"çğüşöıçğüşöıçğ://h/x", T::TaninmayanProtokol, "çğüşöıçğüşöı"},
        {"://h/x", T::TaninmayanProtokol, ""},
        {"rtmp:///live/x", T::SunucuYok, ""},
        {"rtmp://", T::SunucuYok, ""},
        {"rtmp://?a=b", T::SunucuYok, ""},
        {"rtmp://kisi:sifre@sunucu/live", T::KullaniciBilgisi, ""},
        {"rtmp://kisi%40sunucu/live", T::KullaniciBilgisi, ""},
        {"rtmp://sunucu/li@ve", std::nullopt, "rtmp://sunucu/li@ve"},
        {"rtmp://sunucu/live?a=b@c", std::nullopt, "rtmp://sunucu/live?a=b@c"},
        {"rtmp://sunucu/live/" + on, T::SondaAnahtar, ""},
        {"rtmp://sunucu/live/012345678", std::nullopt, "rtmp://sunucu/live/012345678"},
        {"rtmp://sunucu/" + on, std::nullopt, "rtmp://sunucu/" + on},
        {"rtmp://sunucu/live/çğüşöıçğüş", T::SondaAnahtar, ""},
        {"rtmp://sunucu/live/çğüşöıçğü", std::nullopt, "rtmp://sunucu/live/çğüşöıçğü"},
        {"rtmp://sunucu/live/", std::nullopt, "rtmp://sunucu/live"},
        // A closing "/" leaves an empty last segment: nothing to judge, and the "/"s go.
        {"rtmp://sunucu/live/" + on + "/", std::nullopt, "rtmp://sunucu/live/" + on},
        {"rtmp://sunucu/live/" + on + "//?a=1", std::nullopt, "rtmp://sunucu/live/" + on + "?a=1"},
        {"rtmp://sunucu/live/" + on + "/x", std::nullopt, "rtmp://sunucu/live/" + on + "/x"},
        {"rtmp://sunucu/live/x/" + on + "?a=1", T::SondaAnahtar, ""},
        {"rtmp://sunucu/" + on + "/", std::nullopt, "rtmp://sunucu/" + on},
        {"rtmp://sunucu/live///", std::nullopt, "rtmp://sunucu/live"},
        {"rtmp://sunucu/live/?x=1/", std::nullopt, "rtmp://sunucu/live?x=1/"},
        {"rtmp://sunucu/live?Stream-Key=abc", T::SorgudaSir, "Stream-Key"},
        {"rtmp://sunucu/live?a=1& Stream-Key =abc", T::BoslukVar, ""},
        {"rtmp://sunucu/live?mytoken", T::SorgudaSir, "token"},
        {"rtmp://sunucu/live?x=1;mytoken", T::SorgudaSir, "token"},
        {"rtmp://sunucu/live?key=1", T::SorgudaSir, "key"},
        {"rtmp://sunucu/live?KEY=1", T::SorgudaSir, "KEY"},
        {"rtmp://sunucu/live?monkey=1", std::nullopt, "rtmp://sunucu/live?monkey=1"},
        {"rtmp://sunucu/live?mypasswordx=1", T::SorgudaSir, "mypasswordx"},
        {"rtmp://sunucu/live?%53treamKey=1", T::SorgudaSir, "%53treamKey"},
        {"rtmp://sunucu/live?stream_key", T::SorgudaSir, "streamkey"},
        {"rtmp://sunucu/live?auth", T::SorgudaSir, "auth"},
        {"rtmp://sunucu/live?pass", T::SorgudaSir, "pass"},
        {"rtmp://sunucu/live?passphrase=x", T::SorgudaSir, "passphrase"},
        {"rtmp://sunucu/live?=abc", std::nullopt, "rtmp://sunucu/live?=abc"},
        {"rtmp://sunucu/live#x?key=1", std::nullopt, "rtmp://sunucu/live#x?key=1"},
        {"rtmp://sunucu/live?a=1#&key=1", T::SorgudaSir, "key"},
        // A stream id is kept (servers route by it); a secret beside it is still refused.
        {"srt://h:9000?streamid=abc123", std::nullopt, "srt://h:9000?streamid=abc123"},
        {"srt://h:9000?Stream_ID=abc123", std::nullopt, "srt://h:9000?Stream_ID=abc123"},
        {"srt://h:9000?streamid", std::nullopt, "srt://h:9000?streamid"},
        {"srt://h:9000/?streamid=#!::r=live/a,m=publish", std::nullopt, "srt://h:9000?streamid=#!::r=live/a,m=publish"},
        {"srt://h:9000?streamid=yayin1&passphrase=0123456789", T::SorgudaSir, "passphrase"},
        {"srt://h:9000?latency=200&mode=caller", std::nullopt, "srt://h:9000?latency=200&mode=caller"},
        // "İ" lower-cases by the Unicode mapping, not to a dotless ASCII "i": no match.
        {"rtmp://sunucu/live?KİY=1", std::nullopt, "rtmp://sunucu/live?KİY=1"},
        {"rtmp://sunucu/live?S\u0130G=1", std::nullopt, "rtmp://sunucu/live?S\u0130G=1"},
    };
    for (const auto& d : durumlar) {
        auto s = hedef::adresi_dogrula(d.girdi);
        if (!d.hata) {
            ASSERT_TRUE(s.tamam()) << d.girdi << " -> " << static_cast<int>(s.hata().tur);
            EXPECT_EQ(s->adres, d.beklenen) << d.girdi;
        } else {
            ASSERT_FALSE(s.tamam()) << d.girdi << " -> " << s->adres;
            EXPECT_EQ(s.hata().tur, *d.hata) << d.girdi;
            EXPECT_EQ(s.hata().veri, d.beklenen) << d.girdi;
        }
    }
}

TEST(AdresiDogrula, ProtokolSemadanGelir) {
    EXPECT_EQ(hedef::adresi_dogrula("rtmp://h/a")->protokol, Protokol::Rtmp);
    EXPECT_EQ(hedef::adresi_dogrula("RTMPS://h/a")->protokol, Protokol::Rtmps);
    EXPECT_EQ(hedef::adresi_dogrula("srt://h:1")->protokol, Protokol::Srt);
}

TEST(AdresHatasiMetni, VerilerYerineOturur) {
    EXPECT_EQ(hedef::adres_hatasi_metni({T::TaninmayanProtokol, "ftp"}),
              "'ftp' tanınmıyor. Adres rtmps://, rtmp:// ya da srt:// ile başlamalı.");
    EXPECT_EQ(hedef::adres_hatasi_metni({T::SorgudaSir, "Stream-Key"}),
              "Adresin sorgu dizgesinde Stream-Key var — bu bir sır. Adresten çıkar, sırrı aşağıdaki ayrı alana yaz "
              "(kasaya gider, ayar dosyasına yazılmaz).");
    EXPECT_EQ(hedef::adres_hatasi_metni({T::AdresBos, ""}), "Yayın adresini yaz.");
    for (int i = 0; i <= 7; ++i) EXPECT_FALSE(hedef::adres_hatasi_metni({static_cast<T>(i), "x"}).empty());
}

TEST(SorguAdlari, ParcalarVeDiyez) {
    using V = std::vector<SorguAdi>;
    EXPECT_EQ(hedef::sorgu_adlari("h/a"), V{});
    EXPECT_EQ(hedef::sorgu_adlari("h/a?a=1&b;c=&&= x"), (V{{"a", true}, {"b", false}, {"c", true}}));
    EXPECT_EQ(hedef::sorgu_adlari("h/a? x y =1"), (V{{"x y", true}}));
    EXPECT_EQ(hedef::sorgu_adlari("h/a#f?a=1"), V{});
    EXPECT_EQ(hedef::sorgu_adlari("h/a?a=1#b=2"), (V{{"a", true}}));
    EXPECT_EQ(hedef::sorgu_adlari("h/a?x=1?y=2"), (V{{"x", true}}));
}

TEST(ParametreAdiDuzle, YuzdeTireAltCizgiVeKucukHarf) {
    EXPECT_EQ(hedef::parametre_adi_duzle("Stream-Key"), "streamkey");
    EXPECT_EQ(hedef::parametre_adi_duzle("stream_key"), "streamkey");
    EXPECT_EQ(hedef::parametre_adi_duzle("%53treamKey"), "streamkey");
    EXPECT_EQ(hedef::parametre_adi_duzle("ÇĞÜ"), "çğü");
    EXPECT_EQ(hedef::parametre_adi_duzle("%2Dkey"), "key");
}

TEST(YuzdeCoz, KacislarLatin1Olur) {
    EXPECT_EQ(hedef::yuzde_coz("%40"), "@");
    EXPECT_EQ(hedef::yuzde_coz("a%4a%4A"), "aJJ");
    EXPECT_EQ(hedef::yuzde_coz("%+9"), "\t");
    EXPECT_EQ(hedef::yuzde_coz("%C3%A7"), "\u00c3\u00a7");
    EXPECT_EQ(hedef::yuzde_coz("%zz%4"), "%zz%4");
    EXPECT_EQ(hedef::yuzde_coz("%"), "%");
    EXPECT_EQ(hedef::yuzde_coz("%%41"), "%A");
    EXPECT_EQ(hedef::yuzde_coz(std::string("%00", 3)), std::string(1, '\0'));
}

TEST(AdresiGizle, UzunParcalarIsaretlenir) {
    struct Durum {
        std::string girdi;
        bool adlar_da;
        std::string beklenen;
    };
    const Durum durumlar[] = {
        {"rtmp://h/live/012345678", false, "rtmp://h/live/012345678"},
        {"rtmp://h/live/0123456789", false, "rtmp://h/live/…"},
        {"rtmp://h/0123456789/x", false, "rtmp://h/…/x"},
        {"rtmp://h//a//", false, "rtmp://h//a//"},
        {"rtmp://uzun-sunucu-adi.example/a", false, "rtmp://uzun-sunucu-adi.example/a"},
        {"rtmp://h/a?v=012345678", false, "rtmp://h/a?v=012345678"},
        {"rtmp://h/a?v=0123456789", false, "rtmp://h/a?v=…"},
        {"rtmp://h/a?v=a=bcdefghij", false, "rtmp://h/a?v=…"},
        {"rtmp://h/a?abcdefghijkl=1", false, "rtmp://h/a?abcdefghijkl=1"},
        {"rtmp://h/a?abcdefghijkl=1", true, "rtmp://h/a?…=1"},
        {"rtmp://h/a?abcdefghij&x;0123456789", false, "rtmp://h/a?…&x;…"},
        {"rtmp://h/a?x=1&", false, "rtmp://h/a?x=1&"},
        {"rtmp://h/a#0123456789", false, "rtmp://h/a#…"},
        {"rtmp://h/a#012345678", false, "rtmp://h/a#012345678"},
        {"rtmp://h/a#0123456789?x=1", false, "rtmp://h/a#…"},
        {"rtmp://h/a?x=1#0123456789", false, "rtmp://h/a?x=…"},
        {"h/0123456789?v=0123456789", false, "h/0123456789?v=…"},
        // A stream id is masked like any value: a short one routes, a long one may be a token.
        {"srt://h:9000?streamid=yayin1", false, "srt://h:9000?streamid=yayin1"},
        {"srt://h:9000?StreamID=a&latency=20", false, "srt://h:9000?StreamID=a&latency=20"},
        {"srt://h:9000?stream_id=a", true, "srt://h:9000?stream_id=a"},
        {"srt://h:9000?streamid=012345678", true, "srt://h:9000?streamid=012345678"},
        {"srt://h:9000?streamid=0123456789&latency=20", false, "srt://h:9000?streamid=…&latency=20"},
        {"srt://h:9000?streamid=#!::r=live/a,m=publish", true, "srt://h:9000?streamid=…"},
        {"srt://h:9000?streamid=", false, "srt://h:9000?streamid="},
        {"rtmp://h/çğüşöıçğüş", false, "rtmp://h/…"},
        {"rtmp://h/çğüşöıçğü", false, "rtmp://h/çğüşöıçğü"},
    };
    for (const auto& d : durumlar) EXPECT_EQ(hedef::adresi_gizle(d.girdi, d.adlar_da), d.beklenen) << d.girdi;
}

TEST(ProtokolCoz, YalnizTamSozcukler) {
    EXPECT_EQ(hedef::protokol_coz("rtmp"), Protokol::Rtmp);
    EXPECT_EQ(hedef::protokol_coz("rtmps"), Protokol::Rtmps);
    EXPECT_EQ(hedef::protokol_coz("srt"), Protokol::Srt);
    for (const char* k : {"RTMP", " rtmp", "rtmp ", "", "srt2"}) EXPECT_EQ(hedef::protokol_coz(k), std::nullopt) << k;
}

TEST(AdresiDogrula, BozukUtf8CokmezVeSayilir) {
    std::string bozuk = "rtmp://h/live/\xff\xfe\xc3";
    auto s = hedef::adresi_dogrula(bozuk);
    EXPECT_TRUE(s.tamam());
    EXPECT_EQ(hedef::adresi_gizle("rtmp://h/\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff", false), "rtmp://h/…");
}

}  // namespace
