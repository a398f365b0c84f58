#include "uygulama/src/canli/hedef_secimi.h"

#include <gtest/gtest.h>

namespace {

Hedef hazir(uint32_t id, Protokol p = Protokol::Rtmp) {
    Hedef h;
    h.id = id;
    h.ad = "H" + std::to_string(id);
    h.protokol = p;
    h.adres = p == Protokol::Srt ? "srt://h:9000" : p == Protokol::Rtmps ? "rtmps://h/app" : "rtmp://h/app";
    h.dahil = true;
    h.anahtar_kayitli = true;
    h.oturum = "abc";
    return h;
}

const char* const MASKE = "Adresin bir parçası dosyaya kaydedilmedi (sır olabilir). Adresi yeniden gir.";
const char* const SRT_PAROLA =
    "SRT parolası adrese yazılmaz (sır): adresten passphrase'i kaldır, parolayı hedef kartından gir.";

TEST(HedefinYayinEngeli, IlkSorunKazanir) {
    struct Durum {
        const char* ad;
        Hedef h;
        std::optional<std::string> beklenen;
    };
    auto degis = [](Hedef h, auto f) {
        f(h);
        return h;
    };
    const Durum durumlar[] = {
        {"hazir rtmp", hazir(1), std::nullopt},
        {"hazir rtmps", hazir(1, Protokol::Rtmps), std::nullopt},
        {"hazir srt", hazir(1, Protokol::Srt), std::nullopt},
        {"parolasiz srt gecer", degis(hazir(1, Protokol::Srt), [](Hedef& h) { h.parola_kayitli = false; }),
         std::nullopt},
        {"dahil degil, adres bos", degis(hazir(1), [](Hedef& h) { h.dahil = false; h.adres = ""; }),
         "Yayına dahil değil."},
        {"yalniz bosluk", degis(hazir(1), [](Hedef& h) { h.adres = " \t\u3000"; }), "Adres boş."},
        {"maskeli anahtarli", degis(hazir(1, Protokol::Rtmps), [](Hedef& h) { h.adres = "rtmps://h/app/…"; }),
         MASKE},
        {"srt kimliksiz", degis(hazir(1, Protokol::Srt), [](Hedef& h) { h.anahtar_kayitli = false; }),
         "Akış kimliği girilmemiş."},
        {"rtmp anahtarsiz", degis(hazir(1), [](Hedef& h) { h.anahtar_kayitli = false; }),
         "Yayın anahtarı girilmemiş."},
        {"rtmps anahtarsiz", degis(hazir(1, Protokol::Rtmps), [](Hedef& h) { h.anahtar_kayitli = false; }),
         "Yayın anahtarı girilmemiş."},
        {"baska sema", degis(hazir(1), [](Hedef& h) { h.adres = "ftp://h/app"; }), "Adres yayına uygun değil."},
        {"uygulamasiz rtmp", degis(hazir(1), [](Hedef& h) { h.adres = "rtmp://h"; }), "Adres yayına uygun değil."},
        {"srt bos parola gecer", degis(hazir(1, Protokol::Srt), [](Hedef& h) { h.adres = "srt://h:9000?passphrase="; }),
         std::nullopt},
        {"srt parola adreste", degis(hazir(1, Protokol::Srt), [](Hedef& h) { h.adres = "srt://h:9000?passphrase=x"; }),
         SRT_PAROLA},
        {"srt pbkeylen adreste", degis(hazir(1, Protokol::Srt), [](Hedef& h) { h.adres = "srt://h:9000?pbkeylen=16"; }),
         SRT_PAROLA},
    };
    for (const auto& d : durumlar) EXPECT_EQ(hedefin_yayin_engeli(d.h), d.beklenen) << d.ad;
    // The readiness note of the card stops before the address is parsed.
    Hedef kotu = hazir(1);
    kotu.adres = "ftp://h/app";
    EXPECT_EQ(hedef_eksigi(kotu), std::nullopt);
}

TEST(YayinaGidecekHedefler, SecimVeEngel) {
    using T = HedefSecimi::Tur;
    EXPECT_EQ(yayina_gidecek_hedefler({}).tur, T::HedefYok);

    Hedef kapali = hazir(1);
    kapali.dahil = false;
    Hedef kapali2 = hazir(2);
    kapali2.dahil = false;
    auto s = yayina_gidecek_hedefler({kapali, kapali2});
    EXPECT_EQ(s.tur, T::Engel);
    EXPECT_EQ(s.engel, "Yayına dahil hedef yok.");

    Hedef anahtarsiz = hazir(2);
    anahtarsiz.anahtar_kayitli = false;
    s = yayina_gidecek_hedefler({kapali, anahtarsiz});
    EXPECT_EQ(s.tur, T::Engel);
    EXPECT_EQ(s.engel, "Yayın anahtarı girilmemiş.");
    EXPECT_TRUE(s.atlananlar.empty());

    Hedef ilk = hazir(1);
    ilk.anahtar_kayitli = false;
    s = yayina_gidecek_hedefler({ilk, hazir(2)});
    EXPECT_EQ(s.tur, T::Secilenler);
    EXPECT_EQ(s.secilenler, std::vector<uint32_t>{2});
    ASSERT_EQ(s.atlananlar.size(), 1u);
    EXPECT_EQ(atlanan_hedef_metni(s.atlananlar[0]), "«H1»: Yayın anahtarı girilmemiş.");

    // Only the second of three is included and it fails: its text; when the others pass, their ids.
    Hedef ikinci = hazir(2);
    ikinci.adres = "rtmp://h/app/…";
    Hedef bir = hazir(1), uc = hazir(3);
    bir.dahil = uc.dahil = false;
    s = yayina_gidecek_hedefler({bir, ikinci, uc});
    EXPECT_EQ(s.tur, T::Engel);
    EXPECT_EQ(s.engel, MASKE);
    s = yayina_gidecek_hedefler({hazir(1), ikinci, hazir(3)});
    EXPECT_EQ(s.tur, T::Secilenler);
    EXPECT_EQ(s.secilenler, (std::vector<uint32_t>{1, 3}));
    ASSERT_EQ(s.atlananlar.size(), 1u);
    EXPECT_EQ(s.atlananlar[0].id, 2u);
    EXPECT_EQ(s.atlananlar[0].sebep, MASKE);
}

TEST(YayinUyarisi, SebeplerSirayla) {
    EXPECT_EQ(yayin_uyarisi(true, true), std::nullopt);
    EXPECT_EQ(yayin_uyarisi(false, true), "PROGRAM'da görüntü yok: yayın siyah gider — yine de yayınlamak için yeniden bas");
    EXPECT_EQ(yayin_uyarisi(true, false), "mikrofon kapalı: yayın sessiz gider — yine de yayınlamak için yeniden bas");
    EXPECT_EQ(yayin_uyarisi(false, false),
              "PROGRAM'da görüntü yok: yayın siyah gider · mikrofon kapalı: yayın sessiz gider — yine de yayınlamak "
              "için yeniden bas");
}

}  // namespace
