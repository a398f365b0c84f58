// The SRT input's passphrase from outside, in the keyring of scripts/ortam/keyring.sh, with
// build/vavudevi under its own X server. Switched on with the SRT card's check box, it lands in the
// keyring as 20 letters of the code alphabet; the SRT input opened on its digit key refuses a
// sender without it and shows the picture of srt-live-transmit sending with it and the stream id.
// At start-up a stored passphrase counts only in its 20-letter form and only when the show keeps
// one: otherwise the show file written after the first frame drops (or never gains) its
// "srt_parola" line, and the keyring entry stays as it was. The passphrase reaches no file of the
// program's HOME, its log or its standard error; the show file keeps only that one is in use.
// gtest first: Xlib's macros (None, Success) would break its headers.
#include <gtest/gtest.h>

#include <signal.h>

#include <fstream>

#include "ortak/giris_kodu.h"
#include "platform/guvenli_depo.h"
#include "sinama/surec.h"
#include "sinama/xvfb.h"
#include "uygulama/test/x11/pencere_fiksturu.h"

namespace {

using namespace std::chrono_literals;
using x11_fiksturu::Calisan;

constexpr std::string_view kKodlar = "telefon\t0\tabcdefghjk\nsrt\t0\tmnpqrstuvw\n";

TEST(SrtParolasiDisaridan, YalnizGecerliParolaVeGosteriIsterse) {
    sinama::XvfbSunucusu x({"-screen", "0", "1920x1080x24"});  // holds the window at its 1360×860
    if (!x.hazir()) GTEST_SKIP() << "Xvfb yok";
    ::setenv("DISPLAY", x.ekran().c_str(), 1);
    struct Durum {
        std::string saklanan;
        bool gosteri_saklar;
        bool kalir;  // the written show still has "srt_parola"
    } const durumlar[] = {
        {"abcdefghjkmnpqrstuv", true, false},    // 19 letters
        {"abcdefghjkmnpqrstuvwx", true, false},  // 21
        {"abcdefghjkmnpqrstuv0", true, false},   // a letter the codes never use
        {"abcdefghjkmnpqrstuvw", true, true},
        {"abcdefghjkmnpqrstuvw", false, false},  // not read at all
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.saklanan + (d.gosteri_saklar ? " srt_parola" : ""));
        ASSERT_TRUE(guvenli_depoya_yaz("srt-girisi-parola", d.saklanan));
        auto k = std::make_shared<sinama::GeciciKlasor>();
        std::filesystem::create_directories(*k / "veri/Vavudevi");
        // The show's own codes are valid, so only the passphrase can change the file.
        const std::string gosteri = std::string("vavudevi-yayin\t1\n") + (d.gosteri_saklar ? "srt_parola\t1\n" : "");
        std::ofstream(*k / "veri/Vavudevi/yayin.tsv") << gosteri << kKodlar;
        Calisan c(true, k);
        ASSERT_TRUE(sinama::bekle([&] { return c.tanik().contains("ogeler"); }, 60s)) << c.hata() << c.gunluk();
        const auto satirli = [&] { return c.yayin().find("\nsrt_parola\t1\n") != std::string::npos; };
        if (d.kalir) {
            EXPECT_TRUE(satirli()) << c.yayin();
        } else {
            EXPECT_TRUE(sinama::bekle([&] { return !satirli(); }, 30s)) << c.yayin();
        }
        EXPECT_EQ(c.surec->durdur(SIGTERM, 30), 0) << c.gunluk();
        const auto kalan = guvenli_depodan_oku("srt-girisi-parola");
        ASSERT_TRUE(kalan && kalan->has_value());
        EXPECT_EQ(**kalan, d.saklanan) << "the entry is left as it was";
        EXPECT_EQ(c.gunluk().find(d.saklanan), std::string::npos) << "the passphrase reached the log";
    }
    (void)guvenli_depodan_sil("srt-girisi-parola");
}

}  // namespace

namespace {

using namespace std::chrono_literals;
using x11_fiksturu::metinler;

constexpr const char* SRT_KODU = "m3n4p5q6r7";

// ffmpeg's H.264 test picture in MPEG-TS. Carried by srt-live-transmit, which is the process
// itself (so stopping it stops both); or sent by ffmpeg alone.
std::vector<std::string> ffmpeg_argumanlari(int saniye) {
    return {sinama::arac_bul("ffmpeg"), "-nostdin", "-v", "error", "-re", "-f", "lavfi", "-i",
            "testsrc=size=640x360:rate=25", "-t", std::to_string(saniye), "-c:v", "libx264", "-preset", "ultrafast",
            "-bf", "0", "-g", "25", "-pix_fmt", "yuv420p", "-f", "mpegts"};
}
std::vector<std::string> slt_gonderen(const std::string& adres) {
    std::string ffmpeg;
    for (const auto& a : ffmpeg_argumanlari(60)) ffmpeg += "'" + a + "' ";
    return {"/bin/bash", "-c", "exec \"$0\" -a:no -q file://con \"$1\" < <(" + ffmpeg + "-)",
            sinama::arac_bul("srt-live-transmit"), adres};
}

TEST(SrtParolasiDisaridan, AnahtarZincirindenGelirParolasizGonderenReddedilir) {
    sinama::XvfbSunucusu x({"-screen", "0", "1920x1080x24"});  // holds the window at its 1360×860
    if (!x.hazir()) GTEST_SKIP() << "Xvfb yok";
    for (const char* arac : {"secret-tool", "xdotool", "ffmpeg", "srt-live-transmit"})
        if (sinama::arac_bul(arac).empty()) GTEST_SKIP() << arac << " yok";
    ::setenv("DISPLAY", x.ekran().c_str(), 1);

    auto k = std::make_shared<sinama::GeciciKlasor>();
    sinama::GeciciKlasor gonderenler;  // the senders' output holds the passphrase: kept out of HOME
    const int kapi = sinama::bos_kapi(true);
    std::filesystem::create_directories(*k / "veri/Vavudevi");
    std::ofstream(*k / "veri/Vavudevi/yayin.tsv")
        << "vavudevi-yayin\t1\nsrt\t1\t" << SRT_KODU << "\nsrt_kapi\t" << kapi << "\n";

    x11_fiksturu::Oturum o(k);
    const auto& c = o.c;
    ASSERT_NE(o.pencere, 0u) << c.gunluk() << c.hata();
    // The operator ticks the SRT card's check box: a new passphrase goes to the keyring.
    const auto t = o.tikla_bekle("Şifreli bağlantı (parola)", [](const nlohmann::json& t) {
        return x11_fiksturu::oge(t, "Yeni parola") != nullptr;
    });
    ASSERT_NE(x11_fiksturu::oge(t, "Yeni parola"), nullptr) << t.dump(1) << c.gunluk();
    sinama::CocukSonucu arama;
    ASSERT_TRUE(sinama::bekle([&] {
        arama = sinama::calistir({sinama::arac_bul("secret-tool"), "lookup", "service", "com.dembrou.vavudevi", "entry",
                                  "srt-girisi-parola"},
                                 sinama::program_ortami(*k), 30);
        return arama.cikis_kodu == 0;
    }, 30s)) << arama.hata;
    std::string parola = arama.cikti;
    if (!parola.empty() && parola.back() == '\n') parola.pop_back();
    ASSERT_EQ(parola.size(), 20u) << parola;
    for (char ch : parola) EXPECT_NE(GIRIS_KODU_ALFABESI.find(ch), std::string_view::npos) << parola;

    ASSERT_TRUE(o.rakamla_ac("srt:")) << c.tanik().dump(1) << c.gunluk();

    const std::string adres =
        "srt://127.0.0.1:" + std::to_string(kapi) + "?latency=300&connect_timeout=3000&streamid=" + SRT_KODU;
    const auto akiyor = [&] {
        for (const auto& m : metinler(c.tanik(), "karo-durumu"))
            if (m.starts_with("Akış var")) return true;
        return false;
    };
    // Without the passphrase the listener refuses the caller, and the input tells the operator why.
    auto parolasiz = ffmpeg_argumanlari(3);
    parolasiz.push_back(adres);
    const auto reddedilen = sinama::calistir(parolasiz, sinama::program_ortami(gonderenler), 60);
    EXPECT_NE(reddedilen.cikis_kodu, 0) << reddedilen.hata;
    EXPECT_TRUE(sinama::bekle([&] { return c.gunluk().find("gönderen parolasız") != std::string::npos; }, 30s))
        << c.gunluk();
    EXPECT_FALSE(akiyor());

    sinama::ArkaPlanSureci gonderen(slt_gonderen(adres + "&passphrase=" + parola), gonderenler / "slt.out",
                                    gonderenler / "slt.err");
    EXPECT_TRUE(sinama::bekle(akiyor, 60s)) << nlohmann::json(metinler(c.tanik(), "karo-durumu")).dump()
                                            << sinama::dosya_oku(gonderenler / "slt.err") << c.gunluk();

    o.x.kapat(o.pencere);
    o.pencere = 0;
    EXPECT_EQ(c.surec->bitmesini_bekle(30), 0) << c.hata() << c.gunluk();
    // The show file keeps only that a passphrase is in use; the passphrase itself stays in the keyring.
    EXPECT_NE(c.yayin().find("srt_parola\t1"), std::string::npos) << c.yayin();
    for (const auto& g : std::filesystem::recursive_directory_iterator(k->yol())) {
        if (!g.is_regular_file()) continue;
        EXPECT_EQ(sinama::dosya_oku(g.path()).find(parola), std::string::npos) << "the passphrase is in " << g.path();
    }
}

}  // namespace
