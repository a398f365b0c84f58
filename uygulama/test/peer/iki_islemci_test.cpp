// The default recording on a two-processor machine (the program pinned to two processors): after
// its first second it drops no frame, every dropped tick is counted, and the file is the asked
// length. Judged from the program's own counters and the file, never from the clock.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "sinama/medya_olcumu.h"
#include "sinama/sinama.h"

namespace {

struct Sayac {
    int kare = 0, atilan = 0;
};

// The "KAYIT_SINAMASI bitti kare=K atilan=A" lines of the run, in order.
std::vector<Sayac> bitti_satirlari(const std::string& cikti) {
    std::vector<Sayac> v;
    const std::regex r("(^|\n)KAYIT_SINAMASI bitti kare=([0-9]+) atilan=([0-9]+)");
    for (auto i = std::sregex_iterator(cikti.begin(), cikti.end(), r); i != std::sregex_iterator(); ++i)
        v.push_back({std::stoi((*i)[2]), std::stoi((*i)[3])});
    return v;
}

}  // namespace

TEST(IkiIslemciTekBasina, VarsayilanKayitIlkSaniyedenSonraKareAtmaz) {
    SINAMA_ARAC_GEREKLI("ffprobe");
    SINAMA_ARAC_GEREKLI("taskset");
    if (std::thread::hardware_concurrency() < 2) GTEST_SKIP() << "fewer than two processors";
    sinama::GeciciKlasor k;
    const auto dosya = k / "k.mp4";
    auto s = sinama::calistir({sinama::arac_bul("taskset"), "-c", "0,1", sinama::program_yolu(),
                               "--kayit-sinamasi=" + dosya.string(), "--sure=10", "--ses-tonu"},
                              sinama::program_ortami(k), 120);
    ASSERT_EQ(s.cikis_kodu, 0) << s.hata << s.cikti;
    const auto bitti = bitti_satirlari(s.cikti);
    ASSERT_EQ(bitti.size(), 1u) << s.cikti;
    const Sayac son = bitti[0];
    EXPECT_EQ(son.kare + son.atilan, 300) << "every tick of 10 s at 30 fps is written or counted";

    EXPECT_NEAR(sinama::dosya_suresi(dosya), 10.0, 1.0 / 30 + 0.002);
    const auto zamanlar = sinama::goruntu_paket_zamanlari(dosya);
    ASSERT_EQ(int(zamanlar.size()), son.kare);
    // A hole in the stamps is a dropped tick, and every dropped tick is counted.
    EXPECT_EQ(sinama::eksik_tikler(zamanlar, 30), son.atilan) << s.cikti;
    // What was dropped, the first second dropped.
    EXPECT_EQ(sinama::eksik_tikler(zamanlar, 30, 1.0), 0) << "frames dropped after the first second\n" << s.cikti;
}
