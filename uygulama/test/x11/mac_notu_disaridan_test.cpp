// A refused write of a server match from outside: build/vavudevi signed in from its stored session
// against the fake account and match server, linked to the partner with a code, opens the match's
// console in the live panel's "Maç" tab; the server refuses a pause, and the console's note stands
// in the window's pixels as the red banner (not a grey box), whose "Cihaz raporu" opens the device
// report. gtest first: Xlib's macros (None, Success) would break its headers.
#include <gtest/gtest.h>

#include <cstdlib>

#include "sinama/sahte_sunucu.h"
#include "uygulama/test/x11/anahtar_zinciri.h"
#include "uygulama/test/x11/pencere_fiksturu.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using x11_fiksturu::oge;
using x11_fiksturu::Oturum;

json sunucu_durumu() {
    const json mac = {{"id", "m1"},
                      {"tournament", {{"name", "Lig"}}},
                      {"status", "IN_PROGRESS"},
                      {"scheduledDate", "2026-12-17"},
                      {"home", {{"name", "Kartal"}}},
                      {"away", {{"name", "Boğa"}}}};
    const json liste = {{"matches", {mac}}};
    const json konsol = sinama::ornek_mac_konsolu();
    return {{"hesaplar", {{{"id", "h1"}, {"email", "a@example.com"}, {"displayName", "Ayşe"}}}},
            {"yenileme_belirtecleri", {{"R1", "h1"}}},
            {"baglama_kodlari", {{"ABCDEFGHJK", {{"label", "Kulüp"}}}}},
            {"maclar", {{"today", liste}, {"week", liste}, {"open", liste}}},
            {"konsollar", {{"m1", konsol}}}};
}

// The element drawn next after the first one whose text starts with `bas` and that has `metin`.
const json* sonraki(const json& t, std::string_view bas, std::string_view metin) {
    if (!t.contains("ogeler")) return nullptr;
    bool goruldu = false;
    for (const auto& o : t["ogeler"]) {
        if (!goruldu) goruldu = o["metin"].get<std::string>().starts_with(bas);
        else if (o["metin"] == metin) return &o;
    }
    return nullptr;
}

const json* basliyor(const json& t, std::string_view bas) {
    if (!t.contains("ogeler")) return nullptr;
    for (const auto& o : t["ogeler"])
        if (o["metin"].get<std::string>().starts_with(bas)) return &o;
    return nullptr;
}

}  // namespace

TEST(MacNotuDisaridan, ReddedilenYazmaKirmiziBanttaCihazRaporuAcar) {
    SINAMA_ARAC_GEREKLI("xdotool");
    SINAMA_ARAC_GEREKLI("secret-tool");
    auto k = std::make_shared<sinama::GeciciKlasor>();
    x11_fiksturu::OzelAnahtarZinciri zincir(*k);
    ASSERT_TRUE(zincir.hazir()) << sinama::dosya_oku(*k / "zincir.hata");
    sinama::SahteSunucuAyari ayar;
    ayar.durum = sunucu_durumu();
    std::string neden;
    auto sunucu = sinama::SahteSunucu::baslat(ayar, &neden);
    ASSERT_TRUE(sunucu) << neden;
    // The other tests of this process must not inherit the address of a server that is gone.
    struct Taban {
        explicit Taban(const std::string& t) { setenv("VAVUDEVI_API_TABAN", t.c_str(), 1); }
        ~Taban() { unsetenv("VAVUDEVI_API_TABAN"); }
    } taban(sunucu->taban());
    // The session a sign-in left in the keyring; the show takes its match data from the partner.
    ASSERT_TRUE(x11_fiksturu::anahtar_sakla(
        "oturum", R"({"surum":1,"yenileme_belirteci":"R1","kullanici_kimligi":"h1","gorunen_ad":"Ayşe",)"
                  R"("hesap_sistemi":"vavudevi","bildirilen_ad":null})"));
    x11_fiksturu::dosya_yaz(*k / "veri/Vavudevi/yayin.tsv", "vavudevi-yayin\t1\netkinlik\tfutbol\nveri\tkorvatek\n");

    Oturum o(k);
    ASSERT_NE(o.pencere, 0u) << o.c.gunluk() << o.c.hata();
    json t = o.bekle_oge("Ayşe", "cip");
    ASSERT_NE(oge(t, "Ayşe", "cip"), nullptr) << o.c.gunluk();
    t = o.tikla_bekle("Ayşe", [](const json& j) { return oge(j, "Bağlan") != nullptr; }, "cip");
    ASSERT_TRUE(o.yaz("", "alan", "ABCDEFGHJK"));
    t = o.tikla_bekle("Bağlan", [](const json& j) { return oge(j, "Çıkar") != nullptr; });
    ASSERT_NE(oge(t, "Çıkar"), nullptr) << o.c.gunluk();

    // The live panel sends the operator to the event page's match list; the console opened there
    // comes back to the live panel.
    t = o.tikla_bekle("Canlı", [](const json& j) { return oge(j, "Etkinlik'e git") != nullptr; });
    t = o.tikla_bekle("Etkinlik'e git", [](const json& j) { return oge(j, "Konsolu aç") != nullptr; });
    ASSERT_NE(oge(t, "Konsolu aç"), nullptr) << o.c.gunluk();
    t = o.tikla_bekle("Konsolu aç", [](const json& j) {
        const json* d = oge(j, "Duraklat");
        return d && d->value("panel", "") == "yayin-paneli";
    });
    ASSERT_NE(oge(t, "Duraklat"), nullptr) << o.c.gunluk();

    // The server refuses the pause.
    ASSERT_TRUE(sunucu->kural({{"yontem", "POST"},
                               {"yol", "/v1/live/tournament/m1/pause"},
                               {"durum", 403},
                               {"govde",
                                {{"success", false},
                                 {"code", "FORBIDDEN"},
                                 {"error", {{"code", "FORBIDDEN"}, {"message", "Bu maç için yetkin yok."}}}}}}));
    constexpr std::string_view kNot = "Duraklat: YAZILMADI";
    t = o.tikla_bekle("Duraklat", [&](const json& j) { return basliyor(j, kNot) != nullptr; });
    const json* not_ = basliyor(t, kNot);
    ASSERT_NE(not_, nullptr) << o.c.gunluk();

    // Left of the text, inside the banner's margin: #EC5D5E at 15 % over the panel's bar fill
    // (about 55, 35, 37), where a colour handed over unpremultiplied paints a light grey.
    const float ppp = t["ppp"].get<float>();
    const auto& d = (*not_)["dikdortgen"];
    const int x = int((d[0].get<float>() - 4) * ppp), y = int((d[1].get<float>() + d[3].get<float>() / 2) * ppp);
    const std::vector<uint32_t> p = o.x.pikseller(o.pencere, x, y, 1, 1);
    ASSERT_EQ(p.size(), 1u);
    const int r = (p[0] >> 16) & 0xFF, g = (p[0] >> 8) & 0xFF, b = p[0] & 0xFF;
    EXPECT_GT(r, g + 12) << r << " " << g << " " << b;
    EXPECT_GT(r, b + 12) << r << " " << g << " " << b;
    EXPECT_LT(r, 90) << r << " " << g << " " << b;

    // Its button opens the device report.
    ASSERT_NE(sonraki(t, kNot, "Cihaz raporu"), nullptr);
    t = o.bulup_tikla([&](const json& j) { return sonraki(j, kNot, "Cihaz raporu"); },
                      [](const json& j) { return oge(j, "Dosyaya kaydet") != nullptr; });
    EXPECT_NE(oge(t, "Dosyaya kaydet"), nullptr) << t.dump().substr(0, 4000);
}
