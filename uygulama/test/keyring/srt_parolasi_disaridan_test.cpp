// The SRT input's passphrase at start-up, from outside: build/vavudevi under its own X server with
// the keyring of scripts/ortam/keyring.sh. A stored passphrase counts only in its 20-letter form and
// only when the show keeps one: otherwise the show file written after the first frame drops (or
// never gains) its "srt_parola" line, and the keyring entry stays as it was.
#include <gtest/gtest.h>

#include <signal.h>

#include <fstream>

#include "platform/guvenli_depo.h"
#include "sinama/xvfb.h"
#include "uygulama/test/x11/pencere_fiksturu.h"

namespace {

using namespace std::chrono_literals;
using x11_fiksturu::Calisan;

constexpr std::string_view kKodlar = "telefon\t0\tabcdefghjk\nsrt\t0\tmnpqrstuvw\n";

TEST(SrtParolasiDisaridan, YalnizGecerliParolaVeGosteriIsterse) {
    sinama::XvfbSunucusu x;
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
