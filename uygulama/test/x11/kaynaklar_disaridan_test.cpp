// Sources from outside: the program with the phone, SRT and screen inputs switched on in its show
// file; the screen picker lists the X screen and names the screen tile after the choice, the digit
// keys open each input (the session file names them), real ffmpeg senders over RTMP and SRT make
// their tiles report a flowing picture, and a new phone key drops the phone. A phone's refused
// picture is among the window's notices. An SRT input that waits for its sender still lets the
// window draw once a second.
// gtest first: Xlib's macros (None, Success) would break its headers.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <thread>

#include "sinama/kapi_kilidi.h"
#include "sinama/surec.h"
#include "uygulama/test/x11/pencere_fiksturu.h"

namespace {

using namespace std::chrono_literals;
using x11_fiksturu::metinler;
using x11_fiksturu::Oturum;

constexpr const char* TELEFON_KODU = "k7mn2pq9rs";
constexpr const char* SRT_KODU = "a2b3c4d5e6";

std::vector<std::string> gonderen(const std::string& bicim, const std::string& adres) {
    return {sinama::arac_bul("ffmpeg"), "-nostdin", "-v", "error", "-re", "-f", "lavfi", "-i",
            "testsrc=size=640x360:rate=25", "-t", "60", "-c:v", "libx264", "-preset", "ultrafast", "-bf", "0",
            "-g", "25", "-pix_fmt", "yuv420p", "-f", bicim, adres};
}

TEST(KaynaklarDisaridan, SayiTuslariGirisleriAcarGonderenlerKartaGelir) {
    const sinama::KapiKilidi telefon_kapisi(1936);  // the phone ingest's fixed port
    SINAMA_ARAC_GEREKLI("ffmpeg");
    SINAMA_ARAC_GEREKLI("xdotool");
    auto k = std::make_shared<sinama::GeciciKlasor>();
    const int srt_kapisi = sinama::bos_kapi(true);
    std::filesystem::create_directories(*k / "veri/Vavudevi");
    std::ofstream(*k / "veri/Vavudevi/yayin.tsv") << "vavudevi-yayin\t1\ntelefon\t1\t" << TELEFON_KODU << "\nsrt\t1\t"
                                                  << SRT_KODU << "\nsrt_kapi\t" << srt_kapisi << "\nekran\t1\n";
    Oturum o(k);
    const auto& c = o.c;
    ASSERT_NE(o.pencere, 0u) << c.gunluk() << c.hata();
    // The inputs come after any cameras of the machine: the phone, the SRT input, the screen.
    std::vector<std::string> karolar;
    ASSERT_TRUE(sinama::bekle([&] {
        karolar = metinler(c.tanik(), "kaynak-karosu");
        return std::find(karolar.begin(), karolar.end(), "ekran:0") != karolar.end();
    }, 60s)) << c.tanik().dump(1) << c.hata();
    const auto konum = [&](const std::string& anahtar) {
        return size_t(std::find(karolar.begin(), karolar.end(), anahtar) - karolar.begin());
    };
    ASSERT_LT(konum("ekran:0"), 9u) << c.tanik().dump(1);

    // The screen picker: opening its empty list asks for the screens and windows, which show
    // without further input; the chosen screen names the screen tile and the box.
    ASSERT_TRUE(o.tikla("Ana ekran", "acilir")) << c.tanik().dump(1);
    std::string ekran_1;
    const auto liste = o.bekle([&](const nlohmann::json& t) {
        for (const auto& m : metinler(t, "secenek"))
            if (m.starts_with("Ekran 1 — ") && m.ends_with(" (ana)")) ekran_1 = m;
        return !ekran_1.empty();
    });
    ASSERT_FALSE(ekran_1.empty()) << liste.dump(1) << c.gunluk();
    const auto secildi = o.tikla_bekle(ekran_1, [&](const nlohmann::json& t) {
        return x11_fiksturu::oge(t, ekran_1, "acilir") != nullptr;
    }, "secenek");
    EXPECT_NE(x11_fiksturu::oge(secildi, ekran_1, "acilir"), nullptr) << secildi.dump(1);
    // The tile's name is cut with "…" where the tile is narrow.
    const auto adlar = metinler(secildi, "karo-adi");
    EXPECT_TRUE(std::any_of(adlar.begin(), adlar.end(), [&](std::string_view a) {
        constexpr std::string_view uc = "…";
        return a == ekran_1 || (a.ends_with(uc) && a.size() > uc.size() + 6 &&
                                std::string_view(ekran_1).starts_with(a.substr(0, a.size() - uc.size())));
    })) << nlohmann::json(adlar).dump();

    // The keyboard follows the pointer under a bare X server.
    ASSERT_TRUE(o.x.tikla(o.pencere, 680, 60));
    const auto oturum = [&] { return sinama::dosya_oku(c.veri() / "oturum.tsv"); };
    for (const std::string anahtar : {"telefon:", "srt:", "ekran:0"}) {
        const std::string tus = std::to_string(konum(anahtar) + 1);
        ASSERT_TRUE(o.x.tus(tus));
        EXPECT_TRUE(sinama::bekle([&] { return oturum().find("acik\t" + anahtar + "\n") != std::string::npos; }, 30s))
            << anahtar << "\n" << oturum() << c.gunluk();
    }
    EXPECT_NE(oturum().find("onizleme\tekran:0\n"), std::string::npos) << oturum();

    // A phone publishing over RTMP and an encoder over SRT: both tiles report a flowing picture.
    sinama::ArkaPlanSureci telefon(
        gonderen("flv", std::string("rtmp://127.0.0.1:1936/canli/") + TELEFON_KODU), *k / "telefon.out",
        *k / "telefon.err");
    sinama::ArkaPlanSureci srt(gonderen("mpegts", "srt://127.0.0.1:" + std::to_string(srt_kapisi) +
                                                      "?latency=300&connect_timeout=3000&streamid=" + SRT_KODU),
                               *k / "srt.out", *k / "srt.err");
    const auto akanlar = [&] {
        size_t n = 0;
        for (const auto& m : metinler(c.tanik(), "karo-durumu"))
            if (m.starts_with("Akış var")) ++n;
        return n;
    };
    // The screen capture flows too, so three tiles report a picture.
    EXPECT_TRUE(sinama::bekle([&] { return akanlar() >= 3; }, 60s))
        << nlohmann::json(metinler(c.tanik(), "karo-durumu")).dump() << sinama::dosya_oku(*k / "telefon.err")
        << sinama::dosya_oku(*k / "srt.err") << c.gunluk();

    // A new phone key drops the publishing phone at once: its sender ends long before its 60 s.
    const auto t = o.tikla_bekle("Yeni anahtar", [](const nlohmann::json& t) {
        const auto adres = metinler(t, "telefon-adresi");
        return !adres.empty() && adres[0].find(TELEFON_KODU) == std::string::npos;
    });
    ASSERT_EQ(metinler(t, "telefon-adresi").size(), 1u) << t.dump(1);
    EXPECT_EQ(metinler(t, "telefon-adresi")[0].find(TELEFON_KODU), std::string::npos);
    const int telefon_kodu = telefon.bitmesini_bekle(30);  // -1: still sending
    EXPECT_NE(telefon_kodu, -1);
    EXPECT_NE(telefon_kodu, 0) << sinama::dosya_oku(*k / "telefon.err");
    EXPECT_TRUE(sinama::bekle([&] { return oturum().find("acik\ttelefon:\n") == std::string::npos; }, 30s)) << oturum();

    // The codes never reach the log or standard error.
    EXPECT_EQ(c.gunluk().find(TELEFON_KODU), std::string::npos);
    EXPECT_EQ(c.hata().find(SRT_KODU), std::string::npos);
    // Closing with both senders still connected ends the program cleanly.
    o.x.kapat(o.pencere);
    o.pencere = 0;
    EXPECT_EQ(c.surec->bitmesini_bekle(30), 0) << c.hata() << c.gunluk();
}

// A phone that sends a picture larger than the input takes: the refusal, with its reason, reaches
// the window's notices and the log, as the SRT input's refusals do, not only the input's own record.
TEST(KaynaklarDisaridan, BuyukTelefonResmininReddiBildirimde) {
    const sinama::KapiKilidi telefon_kapisi(1936);
    SINAMA_ARAC_GEREKLI("ffmpeg");
    SINAMA_ARAC_GEREKLI("xdotool");
    auto k = std::make_shared<sinama::GeciciKlasor>();
    std::filesystem::create_directories(*k / "veri/Vavudevi");
    std::ofstream(*k / "veri/Vavudevi/yayin.tsv") << "vavudevi-yayin\t1\ntelefon\t1\t" << TELEFON_KODU << "\n";
    Oturum o(k);
    const auto& c = o.c;
    ASSERT_NE(o.pencere, 0u) << c.gunluk() << c.hata();
    ASSERT_TRUE(o.rakamla_ac("telefon:")) << c.tanik().dump(1) << c.gunluk();

    const auto telefon = sinama::calistir(
        {sinama::arac_bul("ffmpeg"), "-nostdin", "-v", "error", "-f", "lavfi", "-i", "color=gray:size=5000x5000:rate=5",
         "-frames:v", "3", "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-f", "flv",
         std::string("rtmp://127.0.0.1:1936/canli/") + TELEFON_KODU},
        {}, 120);
    EXPECT_NE(telefon.cikis_kodu, 0) << "the input closed the phone's connection";
    const std::string ret = "telefon: görüntü çok büyük (5000×5000; en çok 4096×4096)";
    const auto t = o.bekle([&](const nlohmann::json& j) { return x11_fiksturu::oge(j, ret) != nullptr; }, 30s);
    const nlohmann::json* bant = x11_fiksturu::oge(t, ret);
    ASSERT_NE(bant, nullptr) << t.dump(1) << c.gunluk() << telefon.hata;
    // The live page's error panel, or a banner above any other page.
    const std::string panel = bant->value("panel", std::string());
    EXPECT_TRUE(panel == "canli-hata-paneli" || panel.starts_with("hata-bandi-")) << bant->dump();
    EXPECT_NE(c.gunluk().find(ret), std::string::npos) << c.gunluk();
}

// An SRT input waiting for its sender delivers nothing, and nothing else asks for frames (no
// microphone, nothing recording or live): the window still draws at least once a second, as the
// wake-up says, without the pointer moving. The witness's frame count tells.
TEST(KaynaklarDisaridan, SessizGirisAcikkenPencereSaniyedeBirCizilir) {
    SINAMA_ARAC_GEREKLI("xdotool");
    auto k = std::make_shared<sinama::GeciciKlasor>();
    const int srt_kapisi = sinama::bos_kapi(true);
    std::filesystem::create_directories(*k / "veri/Vavudevi");
    std::ofstream(*k / "veri/Vavudevi/yayin.tsv") << "vavudevi-yayin\t1\nsrt\t1\t" << SRT_KODU << "\nsrt_kapi\t"
                                                  << srt_kapisi << "\n";
    Oturum o(k);
    const auto& c = o.c;
    ASSERT_NE(o.pencere, 0u) << c.gunluk() << c.hata();
    ASSERT_TRUE(o.rakamla_ac("srt:")) << c.tanik().dump(1) << c.gunluk();
    const auto oturum = [&] { return sinama::dosya_oku(c.veri() / "oturum.tsv"); };

    // What the key and the opening brought has been drawn; from here on only the wake-up draws.
    std::this_thread::sleep_for(1500ms);
    const auto kare = [&] { return c.tanik().value("kare", uint64_t(0)); };
    const uint64_t ilk = kare();
    std::this_thread::sleep_for(5s);
    const uint64_t son = kare();
    EXPECT_GE(son, ilk + 3) << "frames in 5 s without input: " << son - ilk;
    EXPECT_NE(oturum().find("acik\tsrt:\n"), std::string::npos) << "the input stayed open";
}

}  // namespace
