// The phone and SRT input cards on real frames: the address the sender needs with and without a
// local address and passphrase, the firewall line outside a package, the buttons' requests, and
// the SRT passphrase kept out of the witness (and so out of anything read from the screen).
#include <gtest/gtest.h>

#include "sinama/ekran.h"
#include "uygulama/src/arayuz/kaynak_ekrani.h"

namespace {

GirisKodu kod(std::string_view harfler) {
    GirisKodu g;
    g.acik = true;
    std::copy(harfler.begin(), harfler.end(), g.kod.begin());
    return g;
}

TEST(GirisKartlari, AdreslerYerelAdresleVeYerelAdressiz) {
    const std::string yer_tutucu = "<bu bilgisayarın IP adresi>";
    struct Durum {
        std::optional<std::string> ip;
        std::optional<std::string> parola;
        std::string telefon, srt;
    };
    const Durum durumlar[] = {
        {"192.168.1.20", std::nullopt, "rtmp://192.168.1.20:1936/canli/abcdefghjk",
         "srt://192.168.1.20:9100?streamid=mnpqrstuvw"},
        {"10.0.0.7", "ABCDEFGHIJKLMNOPQRST", "rtmp://10.0.0.7:1936/canli/abcdefghjk",
         "srt://10.0.0.7:9100?streamid=mnpqrstuvw&passphrase=ABCDEFGHIJKLMNOPQRST"},
        {std::nullopt, std::nullopt, "rtmp://" + yer_tutucu + ":1936/canli/abcdefghjk",
         "srt://" + yer_tutucu + ":9100?streamid=mnpqrstuvw"},
    };
    for (const auto& c : durumlar) {
        SCOPED_TRACE(c.telefon);
        EXPECT_EQ(kaynak_ekrani::telefon_adresi(c.ip, kod("abcdefghjk")), c.telefon);
        EXPECT_EQ(kaynak_ekrani::srt_adresi(c.ip, 9100, kod("mnpqrstuvw"), c.parola), c.srt);
    }
}

TEST(GirisKartlari, DugmelerVeGizliParola) {
    const std::string parola = "QWERTYUIOPASDFGHJKLZ";
    kaynak_ekrani::Gorunum g;
    g.telefon = kod("abcdefghjk");
    g.srt = kod("mnpqrstuvw");
    g.srt_kapisi = 9100;
    g.srt_parolasi = parola;
    g.yerel_adres = "192.168.1.20";
    sinama::EkranSinamasi s(
        [&](arayuz::Ui& ui, ArayuzIstekleri& i) {
            kaynak_ekrani::telefon_kamerasi_karti(ui, g, i);
            kaynak_ekrani::srt_girisi_karti(ui, g, i);
        },
        {.pencere = {700, 1000}});
    ASSERT_TRUE(s.hazir());
    s.ciz();
    EXPECT_NE(s.bul("rtmp://192.168.1.20:1936/canli/abcdefghjk"), nullptr);
    EXPECT_NE(s.bul("Güvenlik duvarı açıksa TCP 1936'yı yalnız yerel ağa aç; yoksa telefon bağlanamaz."), nullptr);
    for (const auto& o : s.tanik().ogeler) EXPECT_EQ(o.metin.find(parola), std::string::npos) << o.metin;

    struct Tik {
        const char* dugme;
        std::function<bool(const ArayuzIstekleri&)> istek;
    };
    const Tik tiklar[] = {
        {"Yeni anahtar", [](const ArayuzIstekleri& i) { return i.telefon_kodu_yenile; }},
        {"Yeni kimlik", [](const ArayuzIstekleri& i) { return i.srt_kodu_yenile; }},
        {"Yeni parola", [](const ArayuzIstekleri& i) { return i.srt_parolasi_yenile; }},
        {"Şifreli bağlantı (parola)", [](const ArayuzIstekleri& i) { return i.srt_parolasi == false; }},
    };
    for (const auto& t : tiklar) {
        SCOPED_TRACE(t.dugme);
        ASSERT_TRUE(s.tikla(t.dugme));
        EXPECT_TRUE(t.istek(s.istekler()));
        s.ciz();
    }

    // A packaged install leaves the firewall to the package.
    g.paketli = true;
    s.ciz();
    EXPECT_EQ(s.bul("Güvenlik duvarı açıksa TCP 1936'yı yalnız yerel ağa aç; yoksa telefon bağlanamaz."), nullptr);
}

// A passphrase the show keeps but the store has not given yet: the box shows encryption on, so that
// the operator's click switches it off rather than drawing a new one over the senders' passphrase.
TEST(GirisKartlari, OkunamayanParolaSifreliGorunur) {
    kaynak_ekrani::Gorunum g;
    g.srt = kod("mnpqrstuvw");
    g.srt_parolasi_bekleniyor = true;
    sinama::EkranSinamasi s([&](arayuz::Ui& ui, ArayuzIstekleri& i) { kaynak_ekrani::srt_girisi_karti(ui, g, i); },
                            {.pencere = {700, 600}});
    ASSERT_TRUE(s.hazir());
    s.ciz();
    ASSERT_TRUE(s.tikla("Şifreli bağlantı (parola)"));
    EXPECT_EQ(s.istekler().srt_parolasi, std::optional<bool>(false));
}

// For apps that ask for the server and the key apart: a two-row grid, each label beside its value
// and the two values lined up in one column.
TEST(GirisKartlari, TelefonSunucuVeAnahtarIzgarada) {
    kaynak_ekrani::Gorunum g;
    g.telefon = kod("abcdefghjk");
    g.yerel_adres = "192.168.1.20";
    sinama::EkranSinamasi s([&](arayuz::Ui& ui, ArayuzIstekleri& i) { kaynak_ekrani::telefon_kamerasi_karti(ui, g, i); },
                            {.pencere = {300, 900}});
    ASSERT_TRUE(s.hazir());
    s.ciz();
    s.ciz();
    const auto* sunucu = s.bul("Sunucu");
    const auto* anahtar = s.bul("Yayın anahtarı");
    const auto* adres = s.bul("rtmp://192.168.1.20:1936/canli");
    const auto* kod_ = s.bul("abcdefghjk");
    ASSERT_TRUE(sunucu && anahtar && adres && kod_);
    EXPECT_EQ(sunucu->yazi_boyu, 10.5f);
    EXPECT_EQ(adres->yazi_boyu, 11.0f);
    EXPECT_EQ(kod_->yazi_boyu, 11.0f);
    EXPECT_NEAR(sunucu->dikdortgen.orta().y, adres->dikdortgen.orta().y, 2) << "the server beside its label";
    EXPECT_NEAR(anahtar->dikdortgen.orta().y, kod_->dikdortgen.orta().y, 2) << "the key beside its label";
    EXPECT_GT(anahtar->dikdortgen.y, sunucu->dikdortgen.alt()) << "the key's row under the server's";
    EXPECT_GT(adres->dikdortgen.x, sunucu->dikdortgen.sag());
    EXPECT_GT(kod_->dikdortgen.x, anahtar->dikdortgen.sag());
    EXPECT_FLOAT_EQ(adres->dikdortgen.x, kod_->dikdortgen.x) << "one column of values";
    EXPECT_FLOAT_EQ(sunucu->dikdortgen.x, anahtar->dikdortgen.x);
}

}  // namespace
