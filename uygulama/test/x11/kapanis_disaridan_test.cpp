// The live view's keys and sources after a crash, from outside: two media videos opened with the
// digit keys, the second cut to program, a saved layout called back with Shift+1 (its video goes to
// preview), one whose second source is gone refused with Shift+2, Enter and the transition key; the
// program killed, the next start offers "Kaynakları geri aç", and clicking it brings both videos
// back with program and preview where they were (the session file says so).
// gtest first: Xlib's macros (None, Success) would break its headers.
#include <gtest/gtest.h>

#include <signal.h>

#include <fstream>

#include "sinama/surec.h"
#include "uygulama/test/x11/pencere_fiksturu.h"

namespace {

using namespace std::chrono_literals;
using x11_fiksturu::metinler;
using x11_fiksturu::oge;
using x11_fiksturu::Oturum;

TEST(KapanisDisaridan, KaynaklarGeriAcilir) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    SINAMA_ARAC_GEREKLI("xdotool");
    auto k = std::make_shared<sinama::GeciciKlasor>();
    const auto varliklar = *k / "veri/Vavudevi/varliklar";
    std::filesystem::create_directories(varliklar);
    for (const char* ad : {"medya-1.mp4", "medya-2.mp4"}) {
        const std::vector<std::string> komut{sinama::arac_bul("ffmpeg"), "-nostdin", "-v", "error", "-f", "lavfi", "-i",
                                             "testsrc=size=320x180:rate=25", "-t", "2", "-c:v", "libx264", "-preset",
                                             "ultrafast", "-pix_fmt", "yuv420p", (varliklar / ad).string()};
        sinama::ArkaPlanSureci f(komut, *k / "ffmpeg.out", *k / "ffmpeg.err");
        ASSERT_EQ(f.bitmesini_bekle(60), 0) << sinama::dosya_oku(*k / "ffmpeg.err");
    }
    std::ofstream(*k / "veri/Vavudevi/yayin.tsv")
        << "vavudevi-yayin\t1\nmedya\t1\tmedya-1.mp4\tBir\t1\nmedya\t2\tmedya-2.mp4\tİki\t1\n"
        << "duzen\tRöportaj\tvideo:medya-1.mp4\tvideo:medya-2.mp4\tsag-alt\t40\n"
        << "duzen\tKayıp\tvideo:medya-2.mp4\tvideo:silinmis.mp4\tsag-alt\t30\n";
    const std::string bir = "video:medya-1.mp4", iki = "video:medya-2.mp4";
    const auto oturum = [&] { return sinama::dosya_oku(*k / "veri/Vavudevi/oturum.tsv"); };
    const auto var = [&](const std::string& satir) { return oturum().find(satir + "\n") != std::string::npos; };

    {
        Oturum o(k);
        ASSERT_NE(o.pencere, 0u) << o.c.gunluk() << o.c.hata();
        std::vector<std::string> karolar;
        ASSERT_TRUE(sinama::bekle([&] {
            karolar = metinler(o.c.tanik(), "kaynak-karosu");
            return std::find(karolar.begin(), karolar.end(), iki) != karolar.end();
        }, 60s)) << o.c.tanik().dump(1);
        const auto tus = [&](const std::string& anahtar) {
            return std::to_string(std::find(karolar.begin(), karolar.end(), anahtar) - karolar.begin() + 1);
        };
        // The layouts card shows which layout waits on preview and why one was refused.
        ASSERT_TRUE(o.tikla("Görüntü"));
        ASSERT_NE(oge(o.bekle_oge("DÜZENLER"), "DÜZENLER"), nullptr) << o.c.tanik().dump(1);
        // The keyboard follows the pointer under a bare X server.
        ASSERT_TRUE(o.x.tikla(o.pencere, 680, 60));
        ASSERT_TRUE(o.x.tus(tus(bir)));
        ASSERT_TRUE(sinama::bekle([&] { return var("onizleme\t" + bir); }, 30s)) << oturum();
        ASSERT_TRUE(o.x.tus(tus(iki)));
        ASSERT_TRUE(sinama::bekle([&] { return var("acik\t" + iki) && var("onizleme\t" + iki); }, 30s)) << oturum();
        // Nothing was on program: the cut leaves the preview empty.
        ASSERT_TRUE(o.x.tus("Return"));
        ASSERT_TRUE(sinama::bekle([&] { return var("program\t" + iki) && !var("onizleme\t" + iki); }, 30s))
            << oturum();
        // Shift+1 calls the first layout back: its video on preview, the program unchanged.
        const std::string bekleyen = "'Röportaj' önizlemede: KES ya da GEÇ ile köşedeki görüntüsüyle yayına girer.";
        ASSERT_TRUE(o.x.tus("shift+1"));
        ASSERT_TRUE(sinama::bekle([&] { return var("onizleme\t" + bir) && var("program\t" + iki); }, 30s))
            << oturum();
        EXPECT_NE(oge(o.bekle_oge(bekleyen), bekleyen), nullptr);
        // Shift+2: its second source is no longer listed, so it is refused and the preview stays.
        const std::string red =
            "'Kayıp' çağrılamadı: kayıtlı kaynaklardan biri bu bilgisayarda bulunamadı.";
        ASSERT_TRUE(o.x.tus("shift+2"));
        EXPECT_NE(oge(o.bekle_oge(red), red), nullptr) << o.c.tanik().dump(1);
        EXPECT_EQ(oge(o.c.tanik(), bekleyen), nullptr) << "the refusal drops the waiting layout";
        EXPECT_TRUE(var("onizleme\t" + bir) && var("program\t" + iki)) << oturum();
        ASSERT_TRUE(o.x.tus("Return"));
        ASSERT_TRUE(sinama::bekle([&] { return var("program\t" + bir) && var("onizleme\t" + iki); }, 30s))
            << oturum();
        // Space starts the show's transition (a cross-fade of its set length): when it ends the
        // preview is on program and the former program on preview.
        ASSERT_TRUE(o.x.tus("space"));
        ASSERT_TRUE(sinama::bekle([&] { return var("program\t" + iki) && var("onizleme\t" + bir); }, 30s))
            << oturum() << o.c.gunluk();
        ASSERT_EQ(::kill(o.c.surec->pid(), SIGKILL), 0);
        o.c.surec->bitmesini_bekle(30);
        o.pencere = 0;
    }
    // The killed run left its session file behind.
    ASSERT_TRUE(var("acik\t" + bir) && var("acik\t" + iki)) << oturum();

    Oturum o(k);
    ASSERT_NE(o.pencere, 0u) << o.c.gunluk() << o.c.hata();
    // The notice stays until its answer arrives.
    const std::string geri_ac = "Kaynakları geri aç (2)";
    ASSERT_NE(x11_fiksturu::oge(o.bekle_oge(geri_ac), geri_ac), nullptr) << o.c.tanik().dump(1);
    ASSERT_TRUE(o.tikla(geri_ac)) << o.c.tanik().dump(1);
    EXPECT_TRUE(sinama::bekle([&] {
        return var("acik\t" + bir) && var("acik\t" + iki) && var("program\t" + iki) && var("onizleme\t" + bir);
    }, 30s)) << oturum() << o.c.gunluk();
    // The notice is gone with its answer.
    EXPECT_TRUE(sinama::bekle([&] { return !x11_fiksturu::oge(o.c.tanik(), geri_ac); }, 30s));
}

}  // namespace
