// The default recording on a two-processor machine (the program pinned to two processors): every
// tick is written or counted as dropped, the file lasts the asked length (less the ticks dropped at
// its end), and after its first second it drops no frame. Judged from the program's own counters, the file and the kernel's accounting of
// the two processors; nothing is timed.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <iostream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "sinama/medya_olcumu.h"
#include "sinama/sinama.h"
#include "sinama/surec.h"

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

std::string tik_listesi(const std::vector<long long>& tikler) {
    std::ostringstream o;
    for (size_t i = 0; i < tikler.size(); ++i) o << (i ? " " : "") << tikler[i];
    return o.str();
}

}  // namespace

TEST(IkiIslemciTekBasina, VarsayilanKayitIlkSaniyedenSonraKareAtmaz) {
    SINAMA_ARAC_GEREKLI("ffprobe");
    SINAMA_ARAC_GEREKLI("taskset");
    if (std::thread::hardware_concurrency() < 2) GTEST_SKIP() << "fewer than two processors";
    constexpr double kFps = 30;
    sinama::GeciciKlasor k;
    const auto dosya = k / "k.mp4";
    // What processors 0 and 1 did during the run, and how much of it was the program's.
    const double mesgul_once = sinama::islemci_mesgul_sn(0) + sinama::islemci_mesgul_sn(1);
    const double program_once = sinama::islemci_sn(RUSAGE_CHILDREN);
    const auto bas = std::chrono::steady_clock::now();
    auto s = sinama::calistir({sinama::arac_bul("taskset"), "-c", "0,1", sinama::program_yolu(),
                               "--kayit-sinamasi=" + dosya.string(), "--sure=10", "--ses-tonu"},
                              sinama::program_ortami(k), 120);
    const double sure = std::chrono::duration<double>(std::chrono::steady_clock::now() - bas).count();
    const double program = sinama::islemci_sn(RUSAGE_CHILDREN) - program_once;
    const double mesgul = sinama::islemci_mesgul_sn(0) + sinama::islemci_mesgul_sn(1) - mesgul_once;
    ASSERT_EQ(s.cikis_kodu, 0) << s.hata << s.cikti;
    const auto bitti = bitti_satirlari(s.cikti);
    ASSERT_EQ(bitti.size(), 1u) << s.cikti;
    const Sayac son = bitti[0];
    EXPECT_EQ(son.kare + son.atilan, 300) << "every tick of 10 s at 30 fps is written or counted";

    const auto zamanlar = sinama::goruntu_paket_zamanlari(dosya);
    ASSERT_EQ(int(zamanlar.size()), son.kare);
    // A tick without a picture is a dropped tick, and every dropped tick is counted: holes, and
    // ticks missed before the first picture or after the last.
    const auto eksik = sinama::yazilmayan_tikler(zamanlar, kFps, 300);
    EXPECT_EQ(int(eksik.size()), son.atilan) << "ticks without a picture: " << tik_listesi(eksik) << "\n" << s.cikti;
    // The file lasts the asked 10 s; with its last ticks dropped its picture ends sooner, and its
    // sound runs on to the last tick that came (written or skipped by a busy writer), at most 10 s.
    const double pay = 1.0 / kFps + 0.002;
    const double son_tik = zamanlar.empty() ? -1 : std::round(zamanlar.back() * kFps);
    const double uzunluk = sinama::dosya_suresi(dosya);
    EXPECT_LE(uzunluk, 10.0 + pay);
    EXPECT_GE(uzunluk, (son_tik + 1) / kFps - pay) << "the file ends before its last picture";

    // What was dropped, the first second dropped, when the program had its two processors: other
    // work ran on them for less than one tick period a second of the run. Past that, a tick may have
    // been late because others held the processors, and the pace says nothing of the program.
    const auto gec = sinama::yazilmayan_tikler(zamanlar, kFps, 300, 1.0);
    const double baskasi = mesgul - program;
    std::ostringstream olcum;
    olcum << "other work ran " << baskasi << " s on processors 0 and 1 during the " << sure
          << " s run (busy " << mesgul << " s, the program " << program << " s; /proc/stat and getrusage)";
    if (mesgul_once < 0 || baskasi >= sure / kFps) {
        std::cout << "the run did not have its two processors: " << olcum.str() << "; the pace is not judged";
        if (!gec.empty()) std::cout << " (ticks dropped after the first second: " << tik_listesi(gec) << ")";
        std::cout << "\n";
    } else {
        EXPECT_TRUE(gec.empty()) << "ticks dropped after the first second with both processors the program's: "
                                 << tik_listesi(gec) << "\n" << olcum.str() << "\n" << s.cikti;
    }
}
