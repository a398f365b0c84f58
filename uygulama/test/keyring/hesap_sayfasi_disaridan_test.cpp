// The account chip from outside: build/vavudevi under its own X server with the keyring of
// scripts/ortam/keyring.sh and a planted session, which the top bar's chip names at once.
#include <gtest/gtest.h>

#include <cstdlib>

#include "sinama/sahte_sunucu.h"
#include "sinama/xvfb.h"
#include "uygulama/test/x11/pencere_fiksturu.h"

namespace {

using namespace std::chrono_literals;
using x11_fiksturu::Calisan;
using x11_fiksturu::XBaglantisi;

const char* const DURUM = R"({
  "hesaplar": [{"id": "hesap-a", "email": "a@x", "password": "p", "displayName": "Ayşe"}],
  "yenileme_belirtecleri": {"r": "hesap-a"}
})";

void oturum_dik() {
    const std::string kayit =
        R"({"surum":1,"yenileme_belirteci":"r","kullanici_kimligi":"hesap-a","gorunen_ad":"Kayıtlı Ad","hesap_sistemi":"vavudevi","bildirilen_ad":null})";
    auto s = sinama::calistir({"/bin/sh", "-c",
                               "printf '%s' \"$KAYIT\" | secret-tool store --label=oturum.com.dembrou.vavudevi "
                               "service com.dembrou.vavudevi entry oturum"},
                              {{"KAYIT", kayit}}, 30);
    ASSERT_EQ(s.cikis_kodu, 0) << s.hata;
}

void oturum_sil() {
    (void)sinama::calistir({"secret-tool", "clear", "service", "com.dembrou.vavudevi", "entry", "oturum"}, {}, 30);
}

const nlohmann::json* tur_ile(const nlohmann::json& t, std::string_view tur, std::string_view metin = {}) {
    if (!t.contains("ogeler")) return nullptr;
    for (const auto& o : t["ogeler"])
        if (o["tur"] == tur && (metin.empty() || o["metin"] == metin)) return &o;
    return nullptr;
}

// The colour (0xRRGGBB) at the centre of the chip's dot, as the window shows it; 0 without one.
uint32_t nokta_rengi(const XBaglantisi& x, Window p, const nlohmann::json& t) {
    const nlohmann::json* n = tur_ile(t, "nokta");
    if (!n) return 0;
    const float ppp = t.value("ppp", 1.0f);
    const auto& d = (*n)["dikdortgen"];
    const auto v = x.pikseller(p, int((d[0].get<float>() + d[2].get<float>() / 2) * ppp),
                               int((d[1].get<float>() + d[3].get<float>() / 2) * ppp), 1, 1);
    return v.empty() ? 0 : v[0] & 0xFFFFFFu;
}

class HesapSayfasiDisaridan : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        x_ = new sinama::XvfbSunucusu({"-screen", "0", "1920x1080x24"});  // holds the window at its 1360×860
        sinama::SahteSunucuAyari a;
        a.durum = nlohmann::json::parse(DURUM);
        s_ = sinama::SahteSunucu::baslat(a).release();
    }
    static void TearDownTestSuite() {
        delete s_;
        delete x_;
    }
    void SetUp() override {
        if (!x_->hazir()) GTEST_SKIP() << "Xvfb yok";
        if (!s_) GTEST_SKIP() << "sahte sunucu yok";
        if (sinama::arac_bul("secret-tool").empty()) GTEST_SKIP() << "secret-tool yok";
        ASSERT_TRUE(s_->sifirla());
        ::setenv("DISPLAY", x_->ekran().c_str(), 1);
        ::unsetenv("VESK_API_TABAN");
        oturum_sil();
        oturum_dik();
    }
    void TearDown() override {
        oturum_sil();
        ::unsetenv("VAVUDEVI_API_TABAN");
    }

    static sinama::XvfbSunucusu* x_;
    static sinama::SahteSunucu* s_;
};
sinama::XvfbSunucusu* HesapSayfasiDisaridan::x_ = nullptr;
sinama::SahteSunucu* HesapSayfasiDisaridan::s_ = nullptr;

TEST_F(HesapSayfasiDisaridan, KayitliOturumCipteAdiyla) {
    // One connection for both runs: with no client left between them, the X server resets and
    // may refuse the next connection while it does.
    XBaglantisi x;
    ASSERT_NE(x.d(), nullptr);
    // Whether the server answers or not, the restored session's name is on the chip at once.
    for (const bool ulasilir : {false, true}) {
        SCOPED_TRACE(ulasilir);
        const std::string taban =
            ulasilir ? s_->taban() : "http://127.0.0.1:" + std::to_string(sinama::bos_kapi()) + "/v1";
        ::setenv("VAVUDEVI_API_TABAN", taban.c_str(), 1);
        Calisan c;
        const auto ana = x.bekle(1360, 860);
        ASSERT_TRUE(ana) << c.gunluk() << c.hata();
        nlohmann::json t;
        ASSERT_TRUE(sinama::bekle([&] { return tur_ile(t = c.tanik(), "cip", "Kayıtlı Ad") != nullptr; }, 30s))
            << c.gunluk();
        EXPECT_EQ(tur_ile(t, "cip", "Giriş yap"), nullptr);
        // The restored session's dot is green. The window goes to the screen's corner first: this
        // screen is narrower than the window, and only what is on the screen can be read or clicked.
        XMoveWindow(x.d(), ana->kimlik, 0, 0);
        XSync(x.d(), False);
        EXPECT_TRUE(sinama::bekle([&] { return nokta_rengi(x, ana->kimlik, c.tanik()) == 0x71D083u; }, 10s))
            << std::hex << nokta_rengi(x, ana->kimlik, c.tanik());
        if (ulasilir) {
            // The chip opens the account page, where an answering server leaves no amber card.
            bool acildi = false;
            for (int i = 0; i < 3 && !acildi; ++i) {
                const nlohmann::json* cip = tur_ile(t = c.tanik(), "cip", "Kayıtlı Ad");
                ASSERT_NE(cip, nullptr);
                const float ppp = t.value("ppp", 1.0f);
                const auto& d = (*cip)["dikdortgen"];
                ASSERT_TRUE(x.tikla(ana->kimlik, int((d[0].get<float>() + d[2].get<float>() / 2) * ppp),
                                    int((d[1].get<float>() + d[3].get<float>() / 2) * ppp)));
                acildi = sinama::bekle([&] { return x11_fiksturu::oge(t = c.tanik(), "HESAP") != nullptr; }, 10s);
            }
            ASSERT_TRUE(acildi) << t.dump();
            EXPECT_EQ(x11_fiksturu::oge(t, "Sunucuya ulaşılamıyor"), nullptr);
        }
        EXPECT_EQ(c.surec->durdur(SIGTERM, 60), 0) << c.gunluk();
        EXPECT_EQ(c.gunluk().find("\"r\""), std::string::npos);
    }
}

}  // namespace
