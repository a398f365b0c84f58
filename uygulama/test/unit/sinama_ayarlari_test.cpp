#include "uygulama/src/canli/sinama_ayarlari.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Argumanlar = std::vector<std::string>;

// The shortest command line that passes every combination check, with extra arguments appended.
Argumanlar kayit(Argumanlar ek = {}) {
    Argumanlar a{"--kayit-sinamasi=/tmp/k.mp4"};
    a.insert(a.end(), ek.begin(), ek.end());
    return a;
}

std::string hata_metni(const Argumanlar& a) {
    auto s = sinama_bayraklarini_coz(a);
    auto* h = std::get_if<KullanimHatasi>(&s);
    return h ? h->metin : std::string("<kabul>");
}

SinamaAyarlari kabul(const Argumanlar& a) {
    auto s = sinama_bayraklarini_coz(a);
    if (auto* h = std::get_if<KullanimHatasi>(&s)) ADD_FAILURE() << h->metin;
    auto* r = std::get_if<SinamaAyarlari>(&s);
    return r ? *r : SinamaAyarlari{};
}

TEST(SinamaBayraklari, BosListeSinamaYok) {
    EXPECT_TRUE(std::holds_alternative<SinamaYok>(sinama_bayraklarini_coz({})));
}

struct RetDurumu {
    Argumanlar argumanlar;
    std::string metin;
};

TEST(SinamaBayraklari, SecenekRetMetinleri) {
    const std::vector<RetDurumu> durumlar = {
        {{"--kamera"}, "--sure, --kamera, --kalite ve --ses-tonu yalnız bir sınama bayrağıyla kullanılır"},
        {{"--yayin-sinamasi-2=rtmp://h/a/k"}, "--sure, --kamera, --kalite ve --ses-tonu yalnız bir sınama bayrağıyla kullanılır"},
        {{"--sure"}, "tanınmayan bayrak: --sure"},
        {{"--Kamera"}, "tanınmayan bayrak: --Kamera"},
        {{"--kamera=1"}, "tanınmayan bayrak: --kamera=1"},
        {{"--kart-yokla", "5", "x"}, "tanınmayan bayrak: --kart-yokla"},
        {{"--baglanti-sinamasi=", "--kamera"}, "tanınmayan bayrak: --baglanti-sinamasi="},
        {{"--kayit-sinamasi="}, "--kayit-sinamasi= boş yol"},
        {{"--yayin-sinamasi="}, "--yayin-sinamasi= boş adres"},
        {{"--yayin-sinamasi-2="}, "--yayin-sinamasi-2= boş adres"},
        {kayit({"--sure=0"}), "--sure= 1–600 arası tam sayı olmalı: 0"},
        {kayit({"--sure=601"}), "--sure= 1–600 arası tam sayı olmalı: 601"},
        {kayit({"--sure="}), "--sure= 1–600 arası tam sayı olmalı: "},
        {kayit({"--sure=-5"}), "--sure= 1–600 arası tam sayı olmalı: -5"},
        {kayit({"--sure= 5"}), "--sure= 1–600 arası tam sayı olmalı:  5"},
        {kayit({"--sure=+"}), "--sure= 1–600 arası tam sayı olmalı: +"},
        {kayit({"--sure=1,0"}), "--sure= 1–600 arası tam sayı olmalı: 1,0"},
        {kayit({"--sure=18446744073709551616"}), "--sure= 1–600 arası tam sayı olmalı: 18446744073709551616"},
        {kayit({"--yayin-sure=0"}), "--yayin-sure= 1–600 arası tam sayı olmalı: 0"},
        {kayit({"--kayit-sure=x"}), "--kayit-sure= 1–600 arası tam sayı olmalı: x"},
        {kayit({"--tekrar-sn=0"}), "--tekrar-sn 1–600 arası tam sayı olmalı: 0"},
        {kayit({"--video="}), "--video= boş yol"},
        {kayit({"--pip-video="}), "--pip-video= boş yol"},
        {kayit({"--gecis-video="}), "--gecis-video= boş yol"},
        {kayit({"--klip="}), "--klip= boş yol"},
        {kayit({"--sablon="}), "--sablon= boş yol"},
        {kayit({"--cerceve="}), "--cerceve= boş yol"},
        {kayit({"--telefon=1935"}), "--telefon= KAPI:ANAHTAR olmalı"},
        {kayit({"--telefon=1935:"}), "--telefon= anahtarı boş"},
        {kayit({"--telefon=x:k"}), "--telefon= kapısı sayı olmalı"},
        {kayit({"--telefon=70000:k"}), "--telefon= kapısı sayı olmalı"},
        {kayit({"--telefon=-1:k"}), "--telefon= kapısı sayı olmalı"},
        {kayit({"--srt-girisi=x"}), "--srt-girisi= KAPI[:AKIŞ-KİMLİĞİ] olmalı"},
        {kayit({"--srt-girisi=:id"}), "--srt-girisi= KAPI[:AKIŞ-KİMLİĞİ] olmalı"},
        {kayit({"--srt-girisi=65536"}), "--srt-girisi= KAPI[:AKIŞ-KİMLİĞİ] olmalı"},
        {kayit({"--donusum=Ayna"}), "--donusum=Ayna tanınmıyor (ayna, 180, ayna-180)"},
        {kayit({"--donusum="}), "--donusum= tanınmıyor (ayna, 180, ayna-180)"},
        {kayit({"--renk=10,20"}), "--renk=10,20: üç yüzde bekleniyor (parlaklık,kontrast,doygunluk; her biri ±50)"},
        {kayit({"--renk=51,0,0"}), "--renk=51,0,0: üç yüzde bekleniyor (parlaklık,kontrast,doygunluk; her biri ±50)"},
        {kayit({"--renk=-128,0,0"}), "--renk=-128,0,0: üç yüzde bekleniyor (parlaklık,kontrast,doygunluk; her biri ±50)"},
        {kayit({"--renk=1,2,3,4"}), "--renk=1,2,3,4: üç yüzde bekleniyor (parlaklık,kontrast,doygunluk; her biri ±50)"},
        {kayit({"--kirp=0,0,41,0"}), "--kirp=0,0,41,0: dört yüzde bekleniyor (sol,üst,sağ,alt; her biri en çok 40)"},
        {kayit({"--kirp=0,0,0"}), "--kirp=0,0,0: dört yüzde bekleniyor (sol,üst,sağ,alt; her biri en çok 40)"},
        {kayit({"--kirp=-0,0,0,0"}), "--kirp=-0,0,0,0: dört yüzde bekleniyor (sol,üst,sağ,alt; her biri en çok 40)"},
        {kayit({"--ses-kazanc=13"}), "--ses-kazanc= −60…12 arası tam sayı (dB) olmalı: 13"},
        {kayit({"--ses-kazanc=-61"}), "--ses-kazanc= −60…12 arası tam sayı (dB) olmalı: -61"},
        {kayit({"--ses-kazanc=2147483648"}), "--ses-kazanc= −60…12 arası tam sayı (dB) olmalı: 2147483648"},
        {kayit({"--mikrofon-gecikme=501"}), "--mikrofon-gecikme= 0…500 arası tam sayı (ms) olmalı: 501"},
        {kayit({"--mikrofon-gecikme=-0"}), "--mikrofon-gecikme= 0…500 arası tam sayı (ms) olmalı: -0"},
        {kayit({"--kisma=-2"}), "--kisma= −30…−3 arası tam sayı (dB) olmalı: -2"},
        {kayit({"--kisma=-31"}), "--kisma= −30…−3 arası tam sayı (dB) olmalı: -31"},
    };
    for (const auto& d : durumlar) {
        std::string birlesik;
        for (const auto& a : d.argumanlar) birlesik += a + " ";
        EXPECT_EQ(hata_metni(d.argumanlar), d.metin) << birlesik;
    }
}

// A mistyped flag may carry a stream key or an address with one: its value is not echoed unless
// it is a plain number, and whatever bytes the command line held, the text is UTF-8.
TEST(SinamaBayraklari, RetMetniSirriVeBozukBaytiYansitmaz) {
    const std::vector<RetDurumu> durumlar = {
        {{"--telefonn=41000:gizlianahtar"}, "tanınmayan bayrak: --telefonn=•••"},
        {{"--yayin-sinamasi2=rtmp://h/live/gizlianahtar"}, "tanınmayan bayrak: --yayin-sinamasi2=•••"},
        {{"--srt-giris=9000:gizlikimlik"}, "tanınmayan bayrak: --srt-giris=•••"},
        {{"--kamera=-1,5"}, "tanınmayan bayrak: --kamera=-1,5"},
        {{"--bilinmeyen\xff\xfe"}, "tanınmayan bayrak: --bilinmeyen\uFFFD\uFFFD"},
        {kayit({"--sure=\xc3"}), "--sure= 1–600 arası tam sayı olmalı: \uFFFD"},
    };
    for (const auto& d : durumlar) {
        const std::string m = hata_metni(d.argumanlar);
        EXPECT_EQ(m, d.metin);
        EXPECT_EQ(m.find("gizli"), std::string::npos) << m;
    }
}

TEST(SinamaBayraklari, IlkRetDurdururSonrakilerBakilmaz) {
    EXPECT_EQ(hata_metni({"--sure=0", "--bilinmeyen"}), "--sure= 1–600 arası tam sayı olmalı: 0");
    EXPECT_EQ(hata_metni({"--bilinmeyen", "--sure=0"}), "tanınmayan bayrak: --bilinmeyen");
    // Options are checked before any combination rule.
    EXPECT_EQ(hata_metni({"--kamera", "--sure=0"}), "--sure= 1–600 arası tam sayı olmalı: 0");
}

TEST(SinamaBayraklari, BirlesimKurallariSirasiyla) {
    const std::string y = "--yayin-sinamasi=rtmp://h/a/k";
    const std::vector<RetDurumu> durumlar = {
        {kayit({"--ses-tonu", "--mikrofon"}), "--ses-tonu ve --mikrofon birlikte kullanılamaz"},
        {kayit({"--gecis"}), "--gecis yalnız --kamera ile ya da --video ve --gecis-video ile kullanılır"},
        {kayit({"--gecis", "--video=v.mp4"}), "--gecis yalnız --kamera ile ya da --video ve --gecis-video ile kullanılır"},
        {kayit({"--silme"}), "--silme yalnız --gecis ile kullanılır"},
        {kayit({"--kayma"}), "--kayma yalnız --gecis ile kullanılır"},
        {kayit({"--kayma", "--silme", "--gecis", "--kamera"}), "--kayma ile --silme birlikte olmaz"},
        {kayit({"--pip-yan-yana"}), "--pip-yan-yana yalnız --pip-video ile kullanılır"},
        {kayit({"--pip-doldur", "--pip-video=p.mp4"}), "--pip-doldur yalnız --pip-yan-yana ile kullanılır"},
        {{y, "--iso", "--video=v.mp4"}, "--iso yalnız kayıt (--kayit-sinamasi) ve --video ile kullanılır"},
        {kayit({"--iso"}), "--iso yalnız kayıt (--kayit-sinamasi) ve --video ile kullanılır"},
        {kayit({"--donusum=ayna"}), "--donusum ve --kirp yalnız --video ile kullanılır"},
        {kayit({"--renk=0,0,0"}), "--donusum ve --kirp yalnız --video ile kullanılır"},
        {kayit({"--gecis-video=g.mp4"}), "--gecis-video yalnız --gecis ile kullanılır"},
        {kayit({"--yayin-sinamasi-2=rtmp://h/a/2"}), "--yayin-sinamasi-2 yalnız --yayin-sinamasi ile kullanılır"},
        {kayit({"--yayin-sure=1"}), "--yayin-sure ve --kayit-sure kayıt ile yayın birlikteyken kullanılır"},
        {{y, "--kayit-sure=1"}, "--yayin-sure ve --kayit-sure kayıt ile yayın birlikteyken kullanılır"},
        {kayit({y, "--yayin-sure=3"}), "--yayin-sure / --kayit-sure toplam süreden (--sure) kısa olmalı"},
        {kayit({y, "--kayit-sure=5", "--sure=5"}), "--yayin-sure / --kayit-sure toplam süreden (--sure) kısa olmalı"},
        {kayit({"--video=v.mp4", "--kamera"}), "--video ve --kamera birlikte kullanılamaz"},
        {kayit({"--yayin-2-kalite=720p"}), "--yayin-2-kalite yalnız --yayin-sinamasi-2 ile kullanılır"},
        {kayit({"--ses-kazanc=0"}), "--ses-kazanc yalnız --ses-tonu ya da --mikrofon ile kullanılır"},
        {kayit({"--klip=k.mp4"}), "--klip yalnız --tekrar-sn ile kullanılır"},
        {kayit({"--mikrofon-gecikme=10"}), "--mikrofon-gecikme yalnız --ses-tonu ya da --mikrofon ile kullanılır"},
        {kayit({"--kisma=-10", "--ses-tonu"}), "--kisma yalnız --ses-tonu ve --video birlikteyken kullanılır"},
        {kayit({"--kisma=-10", "--video=v.mp4"}), "--kisma yalnız --ses-tonu ve --video birlikteyken kullanılır"},
        // The earlier rule wins when two fail.
        {kayit({"--ses-tonu", "--mikrofon", "--silme"}), "--ses-tonu ve --mikrofon birlikte kullanılamaz"},
        {kayit({"--klip=k.mp4", "--kisma=-10"}), "--klip yalnız --tekrar-sn ile kullanılır"},
    };
    for (const auto& d : durumlar) {
        std::string birlesik;
        for (const auto& a : d.argumanlar) birlesik += a + " ";
        EXPECT_EQ(hata_metni(d.argumanlar), d.metin) << birlesik;
    }
}

TEST(SinamaBayraklari, SayilarArtiVeBastakiSifirlarKabul) {
    EXPECT_EQ(kabul(kayit({"--sure=+5"})).sure, 5u);
    EXPECT_EQ(kabul(kayit({"--sure=005"})).sure, 5u);
    EXPECT_EQ(kabul(kayit({"--sure=600"})).sure, 600u);
    EXPECT_EQ(kabul(kayit({"--sure=1"})).sure, 1u);
    EXPECT_EQ(kabul(kayit()).sure, 3u);
    EXPECT_EQ(kabul(kayit({"--tekrar-sn=+600"})).tekrar_sn, 600u);
    auto a = kabul(kayit({"--ses-tonu", "--ses-kazanc=-60", "--mikrofon-gecikme=+500"}));
    EXPECT_EQ(a.ses_kazanc, -60);
    EXPECT_EQ(a.mikrofon_gecikme, 500u);
    EXPECT_EQ(kabul(kayit({"--ses-tonu", "--ses-kazanc=12"})).ses_kazanc, 12);
    EXPECT_EQ(kabul(kayit({"--ses-tonu", "--video=v", "--kisma=-30"})).kisma, -30);
    EXPECT_EQ(kabul(kayit({"--ses-tonu", "--video=v", "--kisma=-3"})).kisma, -3);
}

TEST(SinamaBayraklari, TekrarVerilenSecenekSonDegeriTutar) {
    auto a = kabul(kayit({"--sure=9", "--sure=10", "--kamera", "--kamera", "--kalite=720p", "--kalite="}));
    EXPECT_EQ(a.sure, 10u);
    EXPECT_TRUE(a.kamera);
    EXPECT_EQ(a.kalite, "");
    // The duration check reads the final --sure, even when it comes last.
    auto b = kabul(kayit({"--yayin-sinamasi=rtmp://h/a/k", "--yayin-sure=5", "--sure=6"}));
    EXPECT_EQ(b.yayin_sure, 5u);
    // Values are taken unchanged from the first "=": no trimming, further "=" kept.
    auto c = kabul({"--kayit-sinamasi= a=b ", "--kalite=x y"});
    EXPECT_EQ(c.kayit_yolu, " a=b ");
    EXPECT_EQ(c.kalite, "x y");
}

TEST(SinamaBayraklari, TelefonVeSrtGirisi) {
    auto a = kabul(kayit({"--telefon=0:a:b:c", "--srt-girisi=9000"}));
    ASSERT_TRUE(a.telefon && a.srt_girisi);
    EXPECT_EQ(a.telefon->kapi, 0);
    EXPECT_EQ(a.telefon->anahtar, "a:b:c");
    EXPECT_EQ(a.srt_girisi->kapi, 9000);
    EXPECT_EQ(a.srt_girisi->akis_kimligi, "");
    auto b = kabul(kayit({"--telefon=+65535:k", "--srt-girisi=9001:", "--srt-girisi=9002:ev:1"}));
    EXPECT_EQ(b.telefon->kapi, 65535);
    EXPECT_EQ(b.srt_girisi->kapi, 9002);
    EXPECT_EQ(b.srt_girisi->akis_kimligi, "ev:1");
}

TEST(SinamaBayraklari, GoruntuAyariParcalari) {
    const std::string v = "--video=v.mp4";
    auto a = kabul(kayit({v, "--renk=10,x,20,30"}));
    ASSERT_TRUE(a.goruntu_ayari);
    EXPECT_EQ(a.goruntu_ayari->renk[0], 10);
    EXPECT_EQ(a.goruntu_ayari->renk[1], 20);
    EXPECT_EQ(a.goruntu_ayari->renk[2], 30);
    auto b = kabul(kayit({v, "--renk=200,10,-20,+30"}));  // 200 does not fit a signed byte: skipped
    EXPECT_EQ(b.goruntu_ayari->renk[0], 10);
    EXPECT_EQ(b.goruntu_ayari->renk[1], -20);
    EXPECT_EQ(b.goruntu_ayari->renk[2], 30);
    auto c = kabul(kayit({v, "--kirp=0,0,40,40"}));
    EXPECT_EQ(c.goruntu_ayari->kirp[2], 40);
    EXPECT_EQ(c.goruntu_ayari->kirp[3], 40);
    auto d = kabul(kayit({v, "--renk=1,2,3", "--donusum=ayna"}));
    EXPECT_TRUE(d.goruntu_ayari->ayna);
    EXPECT_FALSE(d.goruntu_ayari->ters);
    EXPECT_EQ(d.goruntu_ayari->renk[2], 3);
    auto e = kabul(kayit({v, "--donusum=180"}));
    EXPECT_TRUE(e.goruntu_ayari->ters);
    EXPECT_FALSE(e.goruntu_ayari->ayna);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(e.goruntu_ayari->kirp[i], 0);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(e.goruntu_ayari->renk[i], 0);
    auto f = kabul(kayit({v, "--donusum=ayna-180", "--donusum=yok", "--kirp=1,2,3,4"}));
    EXPECT_FALSE(f.goruntu_ayari->ayna);
    EXPECT_FALSE(f.goruntu_ayari->ters);
    EXPECT_EQ(f.goruntu_ayari->kirp[0], 1);
    EXPECT_FALSE(kabul(kayit()).goruntu_ayari);
}

TEST(SinamaBayraklari, KaliteDenetlenmez) {
    auto a = kabul({"--yayin-sinamasi=rtmp://h/a/k", "--yayin-sinamasi-2=srt://h:1", "--yayin-2-kalite=",
                    "--kalite=bilinmez", "--yayin-2-dikey"});
    EXPECT_EQ(a.kalite, "bilinmez");
    EXPECT_EQ(a.yayin_2_kalite, "");
    EXPECT_TRUE(a.yayin_2_dikey);
}

TEST(SinamaBayraklari, TumBirlesimlerGecebilir) {
    auto a = kabul({"--kayit-sinamasi=k.mp4", "--yayin-sinamasi=rtmp://h/a/k", "--sure=10", "--yayin-sure=4",
                    "--kayit-sure=5", "--video=v.mp4", "--gecis", "--gecis-video=g.mp4", "--kayma",
                    "--pip-video=p.mp4", "--pip-yan-yana", "--pip-doldur", "--iso", "--ses-tonu",
                    "--ses-kazanc=-6", "--kisma=-12", "--mikrofon-gecikme=40", "--tekrar-sn=5", "--klip=c.mp4",
                    "--sablon=s.vvs", "--cerceve=c.png", "--donusum=ayna"});
    EXPECT_TRUE(a.iso && a.kayma && a.pip_doldur);
    EXPECT_EQ(a.klip, "c.mp4");
}

TEST(TamSayi, TurSinirlari) {
    EXPECT_EQ(tam_sayi<uint64_t>("18446744073709551615"), UINT64_MAX);
    EXPECT_FALSE(tam_sayi<uint64_t>("18446744073709551616"));
    EXPECT_FALSE(tam_sayi<uint64_t>("99999999999999999999999999"));
    EXPECT_FALSE(tam_sayi<uint64_t>("-1"));
    EXPECT_FALSE(tam_sayi<uint64_t>("+-1"));
    EXPECT_FALSE(tam_sayi<uint64_t>(""));
    EXPECT_FALSE(tam_sayi<uint64_t>("1 "));
    EXPECT_EQ(tam_sayi<int8_t>("-128"), -128);
    EXPECT_FALSE(tam_sayi<int8_t>("128"));
    EXPECT_EQ(tam_sayi<int32_t>("-2147483648"), INT32_MIN);
    EXPECT_FALSE(tam_sayi<int32_t>("-2147483649"));
    EXPECT_EQ(tam_sayi<uint16_t>("+0065535"), 65535);
}

}  // namespace
