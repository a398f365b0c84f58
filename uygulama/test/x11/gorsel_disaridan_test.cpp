// Show content on air in the same run, from outside: the program under the test's X server with a
// blue library video on program. A green picture dropped through XDND and taken as the logo is in
// the recording at the logo's corner; a magenta one dropped over it replaces it; removing the logo
// takes it out; a logo moved with the corner buttons is recorded at its new corner. A picture
// dropped into the media library and put on air is recorded instead of black. Choosing English
// renames the built-in sources' tiles at once. Every recording is decoded with ffmpeg.
// gtest first: Xlib's macros (None, Success) would break its headers.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <set>

#include "uygulama/test/x11/pencere_fiksturu.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using json = nlohmann::json;
using x11_fiksturu::metinler;
using x11_fiksturu::kayit_saniyesi;
using x11_fiksturu::oge;
using x11_fiksturu::Oturum;
using x11_fiksturu::satirlar;
using x11_fiksturu::seridin_metinleri;

// A one-colour picture or video made by ffmpeg.
fs::path renkli(const fs::path& yol, const std::string& renk, const std::string& boyut, bool video = false) {
    std::vector<std::string> a{sinama::arac_bul("ffmpeg"), "-v", "error", "-y", "-f", "lavfi", "-i",
                               "color=c=" + renk + ":s=" + boyut + (video ? ":rate=30:duration=2" : "")};
    if (video)
        a.insert(a.end(), {"-c:v", "libx264", "-pix_fmt", "yuv420p", "-f", "mp4"});
    else
        a.insert(a.end(), {"-frames:v", "1"});
    a.push_back(yol.string());
    const auto s = sinama::calistir(a, {}, 60);
    EXPECT_EQ(s.cikis_kodu, 0) << s.hata;
    return yol;
}


// One decoded picture of a recording, averaged down to 480 × 270 (a quarter of 1080p).
struct Kare {
    static constexpr int W = 480, H = 270;
    std::string rgb;
    std::array<int, 3> piksel(int x, int y) const {
        const auto* p = reinterpret_cast<const unsigned char*>(rgb.data() + (size_t(y) * W + size_t(x)) * 3);
        return {p[0], p[1], p[2]};
    }
};

std::optional<Kare> kare_oku(const fs::path& mp4) {
    const auto r = sinama::calistir({sinama::arac_bul("ffmpeg"), "-v", "error", "-ss", "1.5", "-i", mp4.string(),
                                     "-frames:v", "1", "-vf", "scale=480:270:flags=area", "-f", "rawvideo", "-pix_fmt",
                                     "rgb24", "-"},
                                    {}, 120);
    EXPECT_EQ(r.cikis_kodu, 0) << r.hata;
    if (r.cikti.size() != size_t(Kare::W) * Kare::H * 3) return std::nullopt;
    return Kare{r.cikti};
}

bool yesil(std::array<int, 3> p) { return p[1] > 150 && p[0] < 100 && p[2] < 100; }
bool mor(std::array<int, 3> p) { return p[0] > 150 && p[2] > 150 && p[1] < 100; }
bool mavi(std::array<int, 3> p) { return p[2] > 150 && p[0] < 80 && p[1] < 80; }

// Pixels of a colour in each of the five logo corners (top left, top centre, top right, bottom
// left, bottom right), each a 100 × 50 box of the quarter picture.
std::array<int, 5> koselerde(const Kare& k, bool (*renk)(std::array<int, 3>)) {
    constexpr int KW = 100, KH = 50;
    const std::array<std::pair<int, int>, 5> baslar{{{0, 0},
                                                     {(Kare::W - KW) / 2, 0},
                                                     {Kare::W - KW, 0},
                                                     {0, Kare::H - KH},
                                                     {Kare::W - KW, Kare::H - KH}}};
    std::array<int, 5> n{};
    for (size_t i = 0; i < 5; ++i)
        for (int y = baslar[i].second; y < baslar[i].second + KH; ++y)
            for (int x = baslar[i].first; x < baslar[i].first + KW; ++x) n[i] += renk(k.piksel(x, y)) ? 1 : 0;
    return n;
}

// Only the corner `kose` holds the colour (a 57-pixel logo is about 14 pixels across here).
::testing::AssertionResult yalniz_kosede(const Kare& k, bool (*renk)(std::array<int, 3>), std::optional<size_t> kose) {
    const auto n = koselerde(k, renk);
    std::string s;
    for (int v : n) s += std::to_string(v) + " ";
    for (size_t i = 0; i < 5; ++i) {
        const bool olmali = kose == i;
        if (olmali ? n[i] < 60 : n[i] > 0) return ::testing::AssertionFailure() << "corners: " << s;
    }
    return ::testing::AssertionSuccess() << s;
}

struct GorselOturumu {
    std::shared_ptr<sinama::GeciciKlasor> ev = std::make_shared<sinama::GeciciKlasor>();
    fs::path veri = *ev / "veri/Vavudevi";
    sinama::GeciciKlasor disari;
    std::set<fs::path> gorulen;
    std::unique_ptr<Oturum> o;

    // The show file with a blue library video and `yayin`'s lines; the program starts with `baslat`.
    explicit GorselOturumu(const std::string& yayin) {
        fs::create_directories(veri / "varliklar");
        renkli(veri / "varliklar/mavi.mp4", "0x0000FF", "320x180", true);
        std::ofstream(veri / "yayin.tsv") << "vavudevi-yayin\t1\netkinlik\tmacsiz\nonizle\t0\nsihirbaz\tkucuk\n"
                                             "medya\t1\tmavi.mp4\tMavi\n"
                                          << yayin;
    }
    Oturum& baslat() {
        o = std::make_unique<Oturum>(ev);
        return *o;
    }

    std::string oturum() const { return sinama::dosya_oku(veri / "oturum.tsv"); }

    // The blue video on program: its digit key puts it on preview, Enter cuts.
    bool maviyi_programa_al() {
        if (!sinama::bekle([&] {
                const auto k = metinler(o->c.tanik(), "kaynak-karosu");
                return std::find(k.begin(), k.end(), "video:mavi.mp4") != k.end();
            }, 60s))
            return false;
        const auto k = metinler(o->c.tanik(), "kaynak-karosu");
        const size_t i = size_t(std::find(k.begin(), k.end(), "video:mavi.mp4") - k.begin());
        if (i >= 9) return false;
        const auto var = [&](const std::string& satir) { return oturum().find(satir + "\n") != std::string::npos; };
        EXPECT_EQ(std::system(("xdotool windowfocus --sync " + std::to_string(o->pencere)).c_str()), 0);
        o->x.tus(std::to_string(i + 1));
        if (!sinama::bekle([&] { return var("onizleme\tvideo:mavi.mp4"); }, 30s)) return false;
        o->x.tus("Return");
        sinama::bekle([&] { return var("program\tvideo:mavi.mp4"); }, 30s);
        return var("program\tvideo:mavi.mp4");
    }

    // A picture dropped on the window and the answer `cevap` to "Bıraktığın görsel ne olsun?".
    // Each way it can fail says which step failed, with the answer button as the window drew it.
    bool birak(const fs::path& dosya, std::string_view cevap) {
        constexpr std::string_view soru = "Bıraktığın görsel ne olsun?";
        if (!x11_fiksturu::xdnd_birak(o->x.d(), o->pencere, {dosya})) {
            ADD_FAILURE() << "the window did not finish the drop of " << dosya;
            return false;
        }
        json t = o->bekle_oge(soru);
        if (!oge(t, soru)) {
            ADD_FAILURE() << "no question after the drop of " << dosya;
            return false;
        }
        const auto kapandi = [&](const json& j) { return !oge(j, soru); };
        t = o->tikla_bekle(cevap, kapandi, "dugme");
        // A click taken a few frames late still closes the question: wait for it before calling it lost.
        if (!kapandi(t)) t = o->bekle(kapandi, 10s);
        if (!kapandi(t)) {
            const json* d = oge(t, cevap, "dugme");
            ADD_FAILURE() << "\"" << cevap << "\" did not close the question; the button: " << (d ? d->dump() : "absent");
        }
        return kapandi(t);
    }

    // The brand part's sections open (the toggle is screen memory, closed at start).
    void marka_acik() {
        if (oge(o->c.tanik(), "Markayı göster"))
            o->tikla_bekle("Markayı göster", [](const json& j) { return oge(j, "LOGO") != nullptr; });
    }

    // Three seconds recorded; the new file decoded.
    std::optional<Kare> kaydet() {
        o->onaylayarak("Kaydı başlat", "Yine de kaydet", [](const json& j) { return kayit_saniyesi(j).has_value(); });
        json t = o->bekle([](const json& j) { return kayit_saniyesi(j).value_or(0) >= 3; }, 60s);
        EXPECT_GE(kayit_saniyesi(t).value_or(0), 3) << seridin_metinleri(t) << "\n" << o->c.gunluk();
        o->tikla_bekle("Kaydı durdur", [](const json& j) { return !oge(j, "Kaydı durdur"); });
        t = o->bekle([](const json& j) { return oge(j, "Kaydı başlat") != nullptr; }, 60s);
        EXPECT_TRUE(oge(t, "Kaydı başlat")) << o->c.gunluk();
        std::optional<fs::path> yeni;
        for (const auto& e : fs::recursive_directory_iterator(ev->yol()))
            if (e.path().extension() == ".mp4" && !e.path().string().starts_with(veri.string()) &&
                gorulen.insert(e.path()).second)
                yeni = e.path();
        EXPECT_TRUE(yeni) << o->c.gunluk();
        return yeni ? kare_oku(*yeni) : std::nullopt;
    }
};

TEST(GorselDisaridan, BirakilanLogoAyniCalismadaKayittaKosesinde) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    SINAMA_ARAC_GEREKLI("xdotool");
    GorselOturumu g("");
    Oturum& o = g.baslat();
    ASSERT_NE(o.pencere, 0u) << o.c.gunluk() << o.c.hata();
    const fs::path yesil_png = renkli(g.disari / "Yeşil.png", "0x00FF00", "64x64");
    const fs::path mor_png = renkli(g.disari / "Mor.png", "0xFF00FF", "64x64");
    ASSERT_TRUE(g.maviyi_programa_al()) << g.oturum() << o.c.gunluk();

    // Green, taken as the logo and put on air: in the recording at the logo's corner (top right).
    ASSERT_TRUE(g.birak(yesil_png, "Logo")) << o.c.gunluk();
    g.marka_acik();
    json t = o.tikla_bekle("Logoyu yayına al", [](const json& j) { return oge(j, "Logoyu yayından kaldır") != nullptr; });
    ASSERT_TRUE(oge(t, "Logoyu yayından kaldır")) << t.dump();
    auto k = g.kaydet();
    ASSERT_TRUE(k);
    EXPECT_TRUE(yalniz_kosede(*k, yesil, 2));
    EXPECT_TRUE(mavi(k->piksel(Kare::W / 2, Kare::H / 2)))
        << "the programme source's picture in the recording comes with the media line's programme settings";

    // Magenta dropped over it: the logo is replaced, still on air.
    ASSERT_TRUE(g.birak(mor_png, "Logo")) << o.c.gunluk();
    k = g.kaydet();
    ASSERT_TRUE(k);
    EXPECT_TRUE(yalniz_kosede(*k, mor, 2));
    EXPECT_TRUE(yalniz_kosede(*k, yesil, std::nullopt));

    // Removed: neither.
    g.marka_acik();
    t = o.tikla_bekle("Logoyu kaldır", [](const json& j) { return oge(j, "Logo yüklü") == nullptr; });
    ASSERT_FALSE(oge(t, "Logo yüklü"));
    k = g.kaydet();
    ASSERT_TRUE(k);
    EXPECT_TRUE(yalniz_kosede(*k, mor, std::nullopt));
    EXPECT_TRUE(yalniz_kosede(*k, yesil, std::nullopt));

    // Green again, on air, moved to the bottom right with the logo's corner buttons.
    ASSERT_TRUE(g.birak(yesil_png, "Logo")) << o.c.gunluk();
    g.marka_acik();
    t = o.tikla_bekle("Logoyu yayına al", [](const json& j) { return oge(j, "Logoyu yayından kaldır") != nullptr; });
    ASSERT_TRUE(oge(t, "LOGONUN YERİ")) << t.dump();
    t = o.tikla_bekle("Sağ alt", [](const json& j) {
        const json* d = oge(j, "Sağ alt");
        return d && (*d).value("secili", false);
    });
    ASSERT_TRUE(sinama::bekle([&] { return !satirlar(o.c.yayin(), "logo\tsag-alt").empty(); }, 20s)) << o.c.yayin();
    k = g.kaydet();
    ASSERT_TRUE(k);
    EXPECT_TRUE(yalniz_kosede(*k, yesil, 4));
}

TEST(GorselDisaridan, KutuphaneyeBirakilanGorselYayindaKaydedilir) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    SINAMA_ARAC_GEREKLI("xdotool");
    GorselOturumu g("");
    Oturum& o = g.baslat();
    ASSERT_NE(o.pencere, 0u) << o.c.gunluk() << o.c.hata();
    const fs::path sari = renkli(g.disari / "Sponsor.png", "0xFFFF00", "320x180");
    ASSERT_TRUE(g.birak(sari, "Medya kütüphanesine")) << o.c.gunluk();
    ASSERT_TRUE(sinama::bekle([&] { return !satirlar(o.c.yayin(), "medya\t2\tmedya-2.png").empty(); }, 20s))
        << o.c.yayin();

    // Live page, Grafik → Bantlar: the picture's own button under "MEDYA".
    json t = o.tikla_bekle("Canlı", [](const json& j) { return oge(j, "Grafik") != nullptr; });
    t = o.tikla_bekle("Grafik", [](const json& j) { return oge(j, "Bantlar") != nullptr; });
    if (!oge(t, "MEDYA")) t = o.tikla_bekle("Bantlar", [](const json& j) { return oge(j, "MEDYA") != nullptr; });
    ASSERT_TRUE(oge(t, "MEDYA")) << t.dump();
    // The row's button sits on the name's line.
    const auto satir_dugmesi = [](const json& j) -> const json* {
        const json* ad = oge(j, "Sponsor");
        if (!ad) return nullptr;
        const json* dugme = nullptr;
        for (const auto& e : j["ogeler"])
            if (e["metin"] == "Yayına al" && std::abs(e["dikdortgen"][1].get<float>() - (*ad)["dikdortgen"][1].get<float>()) < 12)
                dugme = &e;
        return dugme;
    };
    ASSERT_NE(satir_dugmesi(t), nullptr) << t.dump();
    t = o.bulup_tikla(satir_dugmesi, [](const json& j) { return oge(j, "Yayından kaldır") != nullptr; });
    ASSERT_TRUE(oge(t, "Yayından kaldır")) << t.dump();
    const auto k = g.kaydet();
    ASSERT_TRUE(k);
    const auto p = k->piksel(Kare::W / 2, Kare::H / 2);
    EXPECT_TRUE(p[0] > 200 && p[1] > 200 && p[2] < 80) << p[0] << " " << p[1] << " " << p[2];
}

// The button `dugme` on the row of the label `satir` (the nearest below-or-level one).
const json* satirdaki(const json& t, std::string_view satir, std::string_view dugme) {
    const json* ad = oge(t, satir);
    if (!ad || !t.contains("ogeler")) return nullptr;
    const float y = (*ad)["dikdortgen"][1].get<float>();
    const json* bulunan = nullptr;
    for (const auto& e : t["ogeler"])
        if (e["metin"] == dugme && std::abs(e["dikdortgen"][1].get<float>() - y) < 12) bulunan = &e;
    return bulunan;
}

// Two saved set-ups with their own library video, logo and input switches. The first opened, its
// logo on air and its replay on program; opening the second leaves nothing of the first on air
// or among the sources: its video, phone and replay tiles are gone, the programme no longer shows
// the replay, and the recording shows the second's logo at its corner and not the first's.
TEST(GorselDisaridan, IkinciKurulumBirincisiniYayindanVeListedenKaldirir) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    SINAMA_ARAC_GEREKLI("xdotool");
    GorselOturumu g("");
    renkli(g.veri / "varliklar/a.mp4", "0x0000FF", "320x180", true);
    renkli(g.veri / "varliklar/b.mp4", "0x0000FF", "320x180", true);
    renkli(g.veri / "varliklar/logo.png", "0x00FF00", "64x64");
    renkli(g.veri / "varliklar/logo.jpg", "0xFF00FF", "64x64");
    const std::string bas = "vavudevi-yayin\t1\netkinlik\tmacsiz\nonizle\t0\nsihirbaz\tkucuk\nskorbord\tsol-ust\n";
    x11_fiksturu::dosya_yaz(g.veri / "kurulumlar/Birinci.vavudevikurulum",
                            bas + "logo\tsag-ust\tlogo.png\nmedya\t1\ta.mp4\tVideo A\ntelefon\t1\t-\ntekrar\t1\t12\t50\n");
    x11_fiksturu::dosya_yaz(g.veri / "kurulumlar/İkinci.vavudevikurulum",
                            bas + "logo\tsol-alt\tlogo.jpg\nmedya\t1\tb.mp4\tVideo B\nsrt\t1\t-\n");
    Oturum& o = g.baslat();
    ASSERT_NE(o.pencere, 0u) << o.c.gunluk() << o.c.hata();
    const auto karolar = [&] { return metinler(o.c.tanik(), "kaynak-karosu"); };
    const auto listede = [&](const std::string& anahtar) {
        const auto k = karolar();
        return std::find(k.begin(), k.end(), anahtar) != k.end();
    };
    // "Aç" on the set-up's row, pressed twice (the second press confirms).
    const auto ac = [&](const std::string& ad) {
        const auto baslik = [](const json& j) -> const json* {
            if (!j.contains("ogeler")) return nullptr;
            for (const auto& e : j["ogeler"])
                if (e.value("metin", "").find("KAYITLI KURULUMLAR") != std::string::npos) return &e;
            return nullptr;
        };
        json t = o.tikla_bekle("Hazırlık", [&](const json& j) { return oge(j, ad) || baslik(j); });
        // The section is collapsed until its heading is clicked.
        if (!oge(t, ad)) t = o.bulup_tikla(baslik, [&](const json& j) { return oge(j, ad) != nullptr; });
        // The wheel brings the rows into view where the window is short.
        for (int deneme = 0; deneme < 40; ++deneme) {
            const json simdi = o.c.tanik();
            const json* satir = oge(simdi, ad);
            if (satir && (*satir).value("gorunur", false)) break;
            const uint64_t kare = simdi.value("kare", uint64_t(0));
            o.x.imlec(o.pencere, 400, 600);
            EXPECT_EQ(std::system("xdotool click --repeat 5 5"), 0);
            sinama::bekle([&] { return o.c.tanik().value("kare", uint64_t(0)) > kare; }, 3s);
        }
        for (const char* dugme : {"Aç", "Onayla: aç"}) {
            const std::string sonraki = std::string(dugme) == "Aç" ? "Onayla: aç" : "Aç";
            o.bulup_tikla([&](const json& j) { return satirdaki(j, ad, dugme); },
                          [&](const json& j) { return satirdaki(j, ad, sonraki) != nullptr; });
        }
        return o.bekle_oge("“" + ad + "” açıldı.");
    };
    const auto logoyu_yayina_al = [&] {
        o.tikla_bekle("Kurulum", [](const json& j) { return oge(j, "Tasarım") != nullptr; }, "gezinme");
        o.tikla_bekle("Tasarım", [](const json& j) { return oge(j, "Marka ve düzen") != nullptr; });
        o.tikla_bekle("Marka ve düzen", [](const json& j) { return oge(j, "MARKA") != nullptr; });
        g.marka_acik();
        return o.tikla_bekle("Logoyu yayına al", [](const json& j) { return oge(j, "Logoyu yayından kaldır") != nullptr; });
    };

    // The first: its video, phone and replay among the sources, its logo on air.
    json t = ac("Birinci");
    ASSERT_TRUE(oge(t, "“Birinci” açıldı.")) << t.dump(1);
    ASSERT_TRUE(o.tikla("Canlı"));  // the source tiles are on the live page
    ASSERT_TRUE(sinama::bekle([&] { return listede("video:a.mp4") && listede("telefon:") && listede("tekrar:"); }, 30s))
        << o.c.tanik().dump(1);
    t = logoyu_yayina_al();
    ASSERT_TRUE(oge(t, "Logoyu yayından kaldır")) << t.dump(1);

    // Recording a while, the replay put on program, the recording stopped: the replay plays on.
    const fs::path oturum = g.veri / "oturum.tsv";
    const auto tekrarda = [&] { return satirlar(sinama::dosya_oku(oturum), "program") == std::vector<std::string>{"program\ttekrar:"}; };
    o.onaylayarak("Kaydı başlat", "Yine de kaydet", [](const json& j) { return kayit_saniyesi(j).has_value(); });
    t = o.bekle([](const json& j) { return kayit_saniyesi(j).value_or(0) >= 4; }, 60s);
    ASSERT_GE(kayit_saniyesi(t).value_or(0), 4) << o.c.gunluk();
    ASSERT_TRUE(o.tikla("Canlı"));
    ASSERT_TRUE(o.yeniden_deneyerek("TEKRAR", tekrarda)) << sinama::dosya_oku(oturum) << o.c.gunluk();
    o.tikla_bekle("Kaydı durdur", [](const json& j) { return !oge(j, "Kaydı durdur"); });
    t = o.bekle([](const json& j) { return oge(j, "Kaydı başlat") != nullptr; }, 60s);
    ASSERT_TRUE(oge(t, "Kaydı başlat")) << o.c.gunluk();
    for (const auto& e : fs::recursive_directory_iterator(g.ev->yol()))
        if (e.path().extension() == ".mp4") g.gorulen.insert(e.path());

    // The second, opened while the replay is still on program.
    const bool tekrar_suruyordu = tekrarda();
    t = ac("İkinci");
    ASSERT_TRUE(oge(t, "“İkinci” açıldı.")) << t.dump(1);
    ASSERT_TRUE(o.tikla("Canlı"));  // the source tiles are on the live page
    // Nothing was on program before the replay: nothing is now.
    EXPECT_TRUE(sinama::bekle([&] { return satirlar(sinama::dosya_oku(oturum), "program").empty(); }, 20s))
        << "replay still on program when opened: " << tekrar_suruyordu << "\n" << sinama::dosya_oku(oturum);
    ASSERT_TRUE(sinama::bekle([&] { return listede("video:b.mp4") && listede("srt:"); }, 30s)) << o.c.tanik().dump(1);
    for (const char* eski : {"video:a.mp4", "telefon:", "tekrar:"}) EXPECT_FALSE(listede(eski)) << eski;

    // Nothing of the first's logo is on air; the second's goes up at its own corner.
    auto k = g.kaydet();
    ASSERT_TRUE(k);
    EXPECT_TRUE(yalniz_kosede(*k, yesil, std::nullopt));
    EXPECT_TRUE(yalniz_kosede(*k, mor, std::nullopt));
    t = logoyu_yayina_al();
    ASSERT_TRUE(oge(t, "Logoyu yayından kaldır")) << t.dump(1);
    k = g.kaydet();
    ASSERT_TRUE(k);
    EXPECT_TRUE(yalniz_kosede(*k, yesil, std::nullopt));
    EXPECT_TRUE(yalniz_kosede(*k, mor, 3));
}

// Measured from outside: a green logo dropped, the show saved as a set-up from the set-ups panel,
// a magenta logo dropped after it. The file the set-up names still holds the green picture, and
// the show's new logo file the magenta one.
TEST(GorselDisaridan, YeniLogoKurulumunLogosunuEzmez) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    SINAMA_ARAC_GEREKLI("xdotool");
    GorselOturumu g("");
    Oturum& o = g.baslat();
    ASSERT_NE(o.pencere, 0u) << o.c.gunluk() << o.c.hata();
    const fs::path yesil_png = renkli(g.disari / "Yeşil.png", "0x00FF00", "64x64");
    const fs::path mor_png = renkli(g.disari / "Mor.png", "0xFF00FF", "64x64");
    // The logo's file in a show-file text ("logo", corner, file); empty without one.
    const auto logo_dosyasi = [](const std::string& metin) -> std::string {
        const auto s = satirlar(metin, "logo");
        if (s.size() != 1 || s[0].ends_with("\t-")) return {};
        return s[0].substr(s[0].rfind('\t') + 1);
    };
    ASSERT_TRUE(g.birak(yesil_png, "Logo")) << o.c.gunluk();
    ASSERT_TRUE(sinama::bekle([&] { return !logo_dosyasi(o.c.yayin()).empty(); }, 20s)) << o.c.yayin();

    // Saved from the set-ups panel of the preparation page (its section opens from its heading).
    const auto baslik = [](const json& j) -> const json* {
        if (!j.contains("ogeler")) return nullptr;
        for (const auto& e : j["ogeler"])
            if (e.value("metin", "").find("KAYITLI KURULUMLAR") != std::string::npos) return &e;
        return nullptr;
    };
    const auto alan = [](const json& j) -> const json* {
        if (!j.contains("ogeler")) return nullptr;
        for (const auto& e : j["ogeler"])
            if (e.value("tur", "") == "alan" && e.value("panel", "") == "kurulumlar") return &e;
        return nullptr;
    };
    json t = o.tikla_bekle("Hazırlık", [&](const json& j) { return alan(j) || baslik(j); });
    if (!alan(t)) t = o.bulup_tikla(baslik, [&](const json& j) { return alan(j) != nullptr; });
    ASSERT_TRUE(alan(t)) << t.dump(1);
    o.bulup_tikla(alan, [&](const json& j) { return alan(j) != nullptr; });
    ASSERT_EQ(std::system("xdotool type --delay 20 'Birinci'"), 0);
    t = o.bekle([&](const json& j) { return alan(j) && (*alan(j))["metin"] == "Birinci"; });
    t = o.tikla_bekle("Şimdikini kaydet", [](const json& j) { return oge(j, "“Birinci” kaydedildi.") != nullptr; });
    ASSERT_TRUE(oge(t, "“Birinci” kaydedildi.")) << t.dump(1);
    const std::string kurulum = sinama::dosya_oku(g.veri / "kurulumlar/Birinci.vavudevikurulum");
    const std::string birincinin = logo_dosyasi(kurulum);
    ASSERT_FALSE(birincinin.empty()) << kurulum;

    ASSERT_TRUE(g.birak(mor_png, "Logo")) << o.c.gunluk();
    EXPECT_TRUE(sinama::bekle([&] { return logo_dosyasi(o.c.yayin()) != birincinin; }, 20s))
        << "the new logo took the set-up's file " << birincinin;
    EXPECT_EQ(sinama::dosya_oku(g.veri / "varliklar" / birincinin), sinama::dosya_oku(yesil_png));
    const std::string yeni = logo_dosyasi(o.c.yayin());
    ASSERT_FALSE(yeni.empty()) << o.c.yayin();
    EXPECT_EQ(sinama::dosya_oku(g.veri / "varliklar" / yeni), sinama::dosya_oku(mor_png));
}

// The built-in sources' tiles named in English as soon as English is chosen.
TEST(GorselDisaridan, IngilizceSecilinceKaynakAdlariDegisir) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    GorselOturumu g("telefon\t1\tk7mn2pq9rs\nsrt\t1\ta2b3c4d5e6\nekran\t1\ntekrar\t1\t8\t50\n");
    Oturum& o = g.baslat();
    ASSERT_NE(o.pencere, 0u) << o.c.gunluk() << o.c.hata();
    const auto adlar = [&](const json& t) { return metinler(t, "karo-adi"); };
    const auto icinde = [&](const json& t, const std::vector<std::string>& istenen) {
        const auto a = adlar(t);
        return std::all_of(istenen.begin(), istenen.end(),
                           [&](const std::string& s) { return std::find(a.begin(), a.end(), s) != a.end(); });
    };
    const std::vector<std::string> turkce{"Telefon kamerası", "SRT girişi", "Ekran", "Anlık tekrar", "Mavi"};
    const std::vector<std::string> ingilizce{"Phone camera", "SRT input", "Screen", "Instant replay", "Mavi"};
    json t = o.bekle([&](const json& j) { return icinde(j, turkce); }, 60s);
    ASSERT_TRUE(icinde(t, turkce)) << t.dump(1);

    // The account chip opens the page with the language row.
    t = o.tikla_bekle("Giriş yap", [](const json& j) { return oge(j, "DİL · LANGUAGE") != nullptr; });
    ASSERT_TRUE(oge(t, "English")) << x11_fiksturu::metinler(t, "dugme").size() << " " << t.dump(1);
    t = o.tikla_bekle("English", [](const json& j) { return oge(j, "Live") != nullptr; });
    ASSERT_TRUE(oge(t, "Live")) << t.dump(1);
    t = o.tikla_bekle("Live", [&](const json& j) { return icinde(j, ingilizce); });
    EXPECT_TRUE(icinde(t, ingilizce)) << t.dump(1);
    EXPECT_FALSE(icinde(t, {"Anlık tekrar"}));
    EXPECT_TRUE(sinama::bekle([&] { return satirlar(o.c.yayin(), "dil") == std::vector<std::string>{"dil\ten"}; }))
        << o.c.yayin();
}

}  // namespace
