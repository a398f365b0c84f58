// The replay history with an injected clock and fake segment writers: rotation, filing by segment
// number under slow finishers, the answer to a request, broken links, the private folder.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <map>
#include <set>
#include <mutex>
#include <thread>

#include "sinama/sinama.h"
#include "sinama/surec.h"
#include "uygulama/src/hat/tekrar_kaydedici.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// What the fake writers share with the test.
struct Sahte {
    std::mutex kilit;
    std::condition_variable cv;
    std::string acma_hatasi;               // non-empty: opening fails with it
    std::set<fs::path> bekleyen_bitisler;  // finishing these waits until released
    std::set<fs::path> bitmeyenler;        // finishing these fails
    std::map<fs::path, std::vector<uint64_t>> kareler;  // frame times in µs per segment
    int acilan = 0;

    void birak(const fs::path& p) {
        std::lock_guard k(kilit);
        bekleyen_bitisler.erase(p);
        cv.notify_all();
    }
};

class SahteYazici final : public hat::ParcaYazicisi {
public:
    SahteYazici(std::shared_ptr<Sahte> s, fs::path yol) : s_(std::move(s)), yol_(std::move(yol)) {
        std::ofstream(yol_) << "parca";
    }
    Sonuc<bool, std::string> kare_yaz(kare::KodlayiciKaresi&, uint64_t sn, uint32_t ns) override {
        std::lock_guard k(s_->kilit);
        s_->kareler[yol_].push_back(sn * 1'000'000 + ns / 1000);
        return false;
    }
    Sonuc<void, std::string> bitir() override {
        std::unique_lock k(s_->kilit);
        s_->cv.wait(k, [&] { return !s_->bekleyen_bitisler.count(yol_); });
        if (s_->bitmeyenler.count(yol_)) return hata(std::string("mp4 kapatılamadı"));
        return {};
    }
    void iptal_et() override { fs::remove(yol_); }

private:
    std::shared_ptr<Sahte> s_;
    fs::path yol_;
};

hat::ParcaAcici sahte_acici(std::shared_ptr<Sahte> s) {
    return [s](const fs::path& yol, const cikis::GoruntuAyari&) -> Sonuc<std::unique_ptr<hat::ParcaYazicisi>, std::string> {
        {
            std::lock_guard k(s->kilit);
            ++s->acilan;
            if (!s->acma_hatasi.empty()) return hata(s->acma_hatasi);
        }
        return std::unique_ptr<hat::ParcaYazicisi>(std::make_unique<SahteYazici>(s, yol));
    };
}

// A clock the test moves by hand (ns; µs follows it).
struct ElleSaat {
    std::shared_ptr<std::atomic<int64_t>> ns = std::make_shared<std::atomic<int64_t>>(1'000'000'000'000);
    hat::TekrarSaati saat() const {
        auto n = ns;
        return {[n] { return n->load(); }, [n] { return n->load() / 1000; }};
    }
    void ilerlet(int64_t d) { ns->fetch_add(d); }
};

// The preparation runs on its own thread: wait until its answer is in.
void hazirligi_bekle(hat::TekrarKaydedici& k) {
    const auto son = std::chrono::steady_clock::now() + 10s;
    while (!k.hazir_tekrar_yazicisini_al() && std::chrono::steady_clock::now() < son) std::this_thread::yield();
}

// XDG_RUNTIME_DIR pointed at a fresh folder for the test's life.
struct CalismaKlasoru {
    sinama::GeciciKlasor k;
    std::optional<std::string> eski;
    CalismaKlasoru() {
        if (const char* e = getenv("XDG_RUNTIME_DIR")) eski = e;
        setenv("XDG_RUNTIME_DIR", k.yol().c_str(), 1);
    }
    ~CalismaKlasoru() {
        if (eski) setenv("XDG_RUNTIME_DIR", eski->c_str(), 1);
        else unsetenv("XDG_RUNTIME_DIR");
    }
};

const cikis::GoruntuAyari kG{64, 36, 30, 100'000};

// Runs ticks every 1/30 s for `sure_ns`, letting each preparation answer before the next tick.
void tikle(hat::TekrarKaydedici& k, ElleSaat& s, kare::KodlayiciKaresi& f, int64_t sure_ns) {
    for (int64_t t = 0; t < sure_ns; t += 33'333'333) {
        k.tik(f, kG);
        hazirligi_bekle(k);
        s.ilerlet(33'333'333);
    }
}

TEST(TekrarKaydedici, IlkTikHazirlarSonrakiYazarIkiSaniyedeDevreder) {
    CalismaKlasoru c;
    auto s = std::make_shared<Sahte>();
    ElleSaat saat;
    auto k = hat::TekrarKaydedici::kur(sahte_acici(s), saat.saat());
    ASSERT_TRUE(k);
    auto f = kare::yeni_kodlayici_karesi(64, 36);
    // First tick: nothing to write, the first preparation starts at once.
    k->tik(*f, kG);
    EXPECT_FALSE(k->etkin_var());
    EXPECT_TRUE(k->hazirlik_var());
    EXPECT_EQ(k->sayac(), 1u);
    hazirligi_bekle(*k);
    EXPECT_TRUE(k->hazir_var());
    // Second tick: the standby becomes active, takes the frame, and the next preparation starts.
    k->tik(*f, kG);
    EXPECT_TRUE(k->etkin_var());
    EXPECT_EQ(k->sayac(), 2u);
    hazirligi_bekle(*k);
    tikle(*k, saat, *f, 2'100'000'000);
    k->parcalari_bekle();
    std::lock_guard g(k->gecmis()->kilit);
    ASSERT_EQ(k->gecmis()->parcalar.size(), 1u);
    const auto& [no, p] = *k->gecmis()->parcalar.begin();
    EXPECT_EQ(no, 1u);
    EXPECT_EQ(p.yol.filename(), "parca-000001.mov");
    EXPECT_GE(p.sure_ns, 2'000'000'000u);
    EXPECT_LT(p.sure_ns, 2'040'000'000u);
    // Frames at whole frame slots from the segment's origin, never two at one slot.
    std::lock_guard h(s->kilit);
    const auto& z = s->kareler[p.yol];
    ASSERT_GE(z.size(), 60u);
    for (size_t i = 0; i < z.size(); ++i) EXPECT_EQ(z[i], i * 1'000'000 / 30) << i;
    std::lock_guard m(k->gecmis()->ilk_kilit);
    EXPECT_EQ(k->gecmis()->ilk_kareler.count(p.yol), 1u);
}

// A segment whose finishing fails leaves no trace: not in the history, not on disk, and not in the
// first-frame map its first tick put it in; the next segment files as usual.
TEST(TekrarKaydedici, BitirilemeyenParcaIlkKareHaritasindanDaCikar) {
    CalismaKlasoru c;
    auto s = std::make_shared<Sahte>();
    ElleSaat saat;
    auto k = hat::TekrarKaydedici::kur(sahte_acici(s), saat.saat());
    ASSERT_TRUE(k);
    const fs::path ilk = k->klasor() / "parca-000001.mov", ikinci = k->klasor() / "parca-000002.mov";
    s->bitmeyenler.insert(ilk);
    auto f = kare::yeni_kodlayici_karesi(64, 36);
    k->tik(*f, kG);
    hazirligi_bekle(*k);
    k->tik(*f, kG);
    {
        std::lock_guard m(k->gecmis()->ilk_kilit);
        ASSERT_EQ(k->gecmis()->ilk_kareler.count(ilk), 1u);
    }
    hazirligi_bekle(*k);
    tikle(*k, saat, *f, 4'100'000'000);  // part 1 handed over at 2 s, part 2 at 4 s
    k->parcalari_bekle();
    std::lock_guard g(k->gecmis()->kilit);
    std::vector<uint64_t> dosyalanan;
    for (const auto& [n, p] : k->gecmis()->parcalar) dosyalanan.push_back(n);
    EXPECT_EQ(dosyalanan, (std::vector<uint64_t>{2}));
    EXPECT_TRUE(k->gecmis()->bitiyor.empty());
    EXPECT_FALSE(fs::exists(ilk));
    std::lock_guard m(k->gecmis()->ilk_kilit);
    EXPECT_EQ(k->gecmis()->ilk_kareler.count(ilk), 0u);
    EXPECT_EQ(k->gecmis()->ilk_kareler.count(ikinci), 1u);
}

// Finishers that complete out of order still file by segment number, and the 14 s limit removes
// the lowest numbers (the oldest footage), not whichever was filed first.
TEST(TekrarKaydedici, YavasBitiricilerNumarayaGoreDosyalanir) {
    sinama::GeciciKlasor d;
    auto s = std::make_shared<Sahte>();
    auto g = std::make_shared<hat::TekrarGecmisi>();
    auto yol = [&](int n) { return d / ("parca-00000" + std::to_string(n) + ".mov"); };
    s->bekleyen_bitisler.insert(yol(1));
    std::thread yavas([&] { hat::tekrar_parcasini_kapat(std::make_unique<SahteYazici>(s, yol(1)), 1, yol(1), 4'000'000'000, *g); });
    for (int n = 2; n <= 4; ++n)
        hat::tekrar_parcasini_kapat(std::make_unique<SahteYazici>(s, yol(n)), n, yol(n), 4'000'000'000, *g);
    {
        std::lock_guard k(g->kilit);
        EXPECT_EQ(g->parcalar.size(), 3u);  // 12 s
    }
    s->birak(yol(1));
    yavas.join();
    std::lock_guard k(g->kilit);
    std::vector<uint64_t> kalan;
    for (const auto& [n, p] : g->parcalar) kalan.push_back(n);
    EXPECT_EQ(kalan, (std::vector<uint64_t>{2, 3, 4}));  // 16 s > 14 s: number 1 goes
    EXPECT_FALSE(fs::exists(yol(1)));
    EXPECT_TRUE(fs::exists(yol(2)));
}

// A history of 2 s parts built by hand, then requests of several lengths.
struct HazirGecmis {
    CalismaKlasoru c;
    std::shared_ptr<Sahte> s = std::make_shared<Sahte>();
    ElleSaat saat;
    std::unique_ptr<hat::TekrarKaydedici> k = hat::TekrarKaydedici::kur(sahte_acici(s), saat.saat());

    // Parts 1..n of 2 s each, first frames 2 s apart from `t0` µs.
    void doldur(int n, int64_t t0) {
        auto& g = *k->gecmis();
        for (int i = 1; i <= n; ++i) {
            const auto p = k->klasor() / ("parca-00000" + std::to_string(i) + ".mov");
            std::ofstream(p) << "parca " << i;
            std::lock_guard a(g.kilit);
            g.parcalar[i] = {p, 2'000'000'000};
            std::lock_guard b(g.ilk_kilit);
            g.ilk_kareler[p] = t0 + int64_t(i - 1) * 2'000'000;
        }
    }
};

TEST(TekrarKaydedici, IstekEnYeniParcalariEskidenYeniyeBaglar) {
    struct Durum {
        int parca;
        uint32_t saniye;
        std::vector<std::string> beklenen;  // the parts the copies link to, oldest first
    };
    const std::vector<Durum> durumlar = {
        {6, 8, {"parca 3", "parca 4", "parca 5", "parca 6"}},
        {1, 8, {"parca 1"}},  // 2 s held: all of it
        {6, 1, {"parca 6"}},  // less than the newest part: that part alone
        {0, 8, {}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.saniye);
        HazirGecmis h;
        ASSERT_TRUE(h.k);
        h.doldur(d.parca, 5'000'000);
        auto y = h.k->iste(d.saniye, false, nullptr);
        ASSERT_EQ(y.kopyalar.size(), d.beklenen.size());
        for (size_t i = 0; i < y.kopyalar.size(); ++i) {
            EXPECT_EQ(y.kopyalar[i].filename(), "oynat-00000" + std::to_string(h.k->sayac()) + "-" + std::to_string(i) + ".mov");
            EXPECT_EQ(sinama::dosya_oku(y.kopyalar[i]), d.beklenen[i]);
        }
        EXPECT_TRUE(y.baslangiclar.empty());
        EXPECT_TRUE(y.ses.empty());
        // The next instant replay removes these copies; a clip's stay.
        auto z = h.k->iste(d.saniye, true, nullptr);
        for (const auto& p : y.kopyalar) EXPECT_TRUE(fs::exists(p));
        auto w = h.k->iste(d.saniye, false, nullptr);
        for (const auto& p : y.kopyalar) EXPECT_FALSE(fs::exists(p));
        for (const auto& p : z.kopyalar) EXPECT_TRUE(fs::exists(p));
        EXPECT_EQ(w.kopyalar.size(), d.beklenen.size());
    }
}

TEST(TekrarKaydedici, KlipBaslangiclarVeSesAraligi) {
    HazirGecmis h;
    ASSERT_TRUE(h.k);
    const int64_t t0 = 10'000'000;
    h.doldur(3, t0);
    yakalama::SesGecmisi ses;
    ses.ac_kapa(true);
    std::vector<float> blok(48'000 * 2 * 8, 0.25f);  // 8 s from t0 - 1 s
    ses.yaz(1, t0 - 1'000'000, blok);
    auto y = h.k->iste(4, true, &ses);
    ASSERT_EQ(y.kopyalar.size(), 2u);
    EXPECT_EQ(y.kopyalar[0].filename().string().rfind("klip-", 0), 0u);
    EXPECT_EQ(y.baslangiclar, (std::vector<int64_t>{0, 2'000'000}));
    // From the first chosen part's first frame for 4 s: 192 000 frames of two samples.
    ASSERT_EQ(y.ses.size(), 2u * 192'000);
    EXPECT_FLOAT_EQ(y.ses.front(), 0.25f);
    EXPECT_FLOAT_EQ(y.ses.back(), 0.25f);
}

// A part that cannot be linked breaks the run: the answer keeps the newest unbroken run, with
// starts and sound measured from its own first part.
TEST(TekrarKaydedici, BaglanamayanParcaZinciriKirar) {
    HazirGecmis h;
    ASSERT_TRUE(h.k);
    const int64_t t0 = 10'000'000;
    h.doldur(4, t0);
    fs::remove(h.k->klasor() / "parca-000002.mov");
    yakalama::SesGecmisi ses;
    ses.ac_kapa(true);
    ses.yaz(1, t0, std::vector<float>(48'000 * 2 * 9, 0.5f));
    auto y = h.k->iste(8, true, &ses);
    ASSERT_EQ(y.kopyalar.size(), 2u);
    EXPECT_EQ(sinama::dosya_oku(y.kopyalar[0]), "parca 3");
    EXPECT_EQ(sinama::dosya_oku(y.kopyalar[1]), "parca 4");
    EXPECT_EQ(y.baslangiclar, (std::vector<int64_t>{0, 2'000'000}));
    EXPECT_EQ(y.ses.size(), 2u * 192'000);
    // The copy of part 1, made before the break, does not stay behind.
    size_t klipler = 0;
    for (const auto& e : fs::directory_iterator(h.k->klasor()))
        klipler += e.path().filename().string().rfind("klip-", 0) == 0;
    EXPECT_EQ(klipler, 2u);
}

// An answer reaches the requester only while it waits; one that gave up (before the answer was
// sent, or while the answer waited to be taken) leaves no copies behind: they are removed at once,
// not at the next instant replay or when replay is switched off.
TEST(TekrarKaydedici, VazgecilenYanitinKopyalariSilinir) {
    enum class Isteyen { Bekliyor, OnceVazgecti, YanitBeklerkenVazgecti };
    for (const bool klip : {false, true}) {
        for (const Isteyen isteyen : {Isteyen::Bekliyor, Isteyen::OnceVazgecti, Isteyen::YanitBeklerkenVazgecti}) {
            SCOPED_TRACE(std::to_string(klip) + "/" + std::to_string(int(isteyen)));
            HazirGecmis h;
            ASSERT_TRUE(h.k);
            h.doldur(4, 10'000'000);
            auto [g, a] = kanal::bulusma<tekrar::TekrarYaniti>();
            auto y = h.k->iste(8, klip, nullptr);
            const auto kopyalar = y.kopyalar;
            ASSERT_EQ(kopyalar.size(), 4u);
            std::optional<tekrar::TekrarYaniti> alinan;
            switch (isteyen) {
                case Isteyen::Bekliyor: {
                    std::thread t([&] { alinan = a.al(); });
                    hat::tekrar_yanitini_ver(g, std::move(y));
                    t.join();
                    ASSERT_TRUE(alinan);
                    EXPECT_EQ(alinan->kopyalar, kopyalar);
                    break;
                }
                case Isteyen::OnceVazgecti: {
                    { auto birakilan = std::move(a); }
                    hat::tekrar_yanitini_ver(g, std::move(y));
                    break;
                }
                case Isteyen::YanitBeklerkenVazgecti: {
                    // The answer is handed over on its own thread and waits there until it is taken or
                    // the requester goes.
                    std::thread t([&] { hat::tekrar_yanitini_ver(g, std::move(y)); });
                    { auto birakilan = std::move(a); }
                    t.join();
                    break;
                }
            }
            for (const auto& p : kopyalar) EXPECT_EQ(fs::exists(p), isteyen == Isteyen::Bekliyor) << p;
            // The history itself is untouched.
            for (int i = 1; i <= 4; ++i) EXPECT_TRUE(fs::exists(h.k->klasor() / ("parca-00000" + std::to_string(i) + ".mov")));
        }
    }
}

TEST(TekrarKaydedici, IstekSurenParcayiBitirir) {
    HazirGecmis h;
    ASSERT_TRUE(h.k);
    auto f = kare::yeni_kodlayici_karesi(64, 36);
    h.k->tik(*f, kG);
    hazirligi_bekle(*h.k);
    for (int i = 0; i < 10; ++i) {
        h.k->tik(*f, kG);
        hazirligi_bekle(*h.k);
        h.saat.ilerlet(33'333'333);
    }
    ASSERT_TRUE(h.k->etkin_var());
    auto y = h.k->iste(8, false, nullptr);
    EXPECT_FALSE(h.k->etkin_var());
    ASSERT_EQ(y.kopyalar.size(), 1u);
    // The standby takes the next tick's frame.
    h.k->tik(*f, kG);
    EXPECT_TRUE(h.k->etkin_var());
}

// With every processor busy a segment's encoder can be seconds behind: the request waits for the
// running segment only until its deadline, answers from what is filed, and the late segment still
// joins the history for the next request.
TEST(TekrarKaydedici, GecBitenSurenParcaYanitiBekletmez) {
    HazirGecmis h;
    auto& k = h.k;
    ASSERT_TRUE(k);
    const fs::path ikinci = k->klasor() / "parca-000002.mov";
    h.s->bekleyen_bitisler.insert(ikinci);
    auto f = kare::yeni_kodlayici_karesi(64, 36);
    tikle(*k, h.saat, *f, 3'000'000'000);  // part 1 filed, part 2 running
    k->parcalari_bekle();
    ASSERT_TRUE(k->etkin_var());

    auto y = k->iste(8, true, nullptr, std::chrono::steady_clock::now() + 50ms);
    ASSERT_EQ(y.kopyalar.size(), 1u);
    EXPECT_FALSE(k->etkin_var());
    {
        std::lock_guard g(k->gecmis()->kilit);
        EXPECT_EQ(k->gecmis()->parcalar.count(2), 0u);
    }
    h.s->birak(ikinci);
    k->parcalari_bekle();
    auto z = k->iste(8, true, nullptr, std::chrono::steady_clock::now() + 50ms);
    EXPECT_EQ(z.kopyalar.size(), 2u);
}

TEST(TekrarKaydedici, AcilamayanParcaBirSaniyeSonraYenidenDenenir) {
    CalismaKlasoru c;
    auto s = std::make_shared<Sahte>();
    s->acma_hatasi = "aynı adlı dosya zaten var";
    ElleSaat saat;
    auto k = hat::TekrarKaydedici::kur(sahte_acici(s), saat.saat());
    ASSERT_TRUE(k);
    auto f = kare::yeni_kodlayici_karesi(64, 36);
    k->tik(*f, kG);
    hazirligi_bekle(*k);
    EXPECT_FALSE(k->hazir_var());
    for (int i = 0; i < 29; ++i) {  // 0.97 s: no new attempt
        saat.ilerlet(33'333'333);
        k->tik(*f, kG);
        EXPECT_FALSE(k->hazirlik_var()) << i;
    }
    saat.ilerlet(33'333'343);  // 1 s after the failure arrived
    k->tik(*f, kG);
    EXPECT_TRUE(k->hazirlik_var());
    hazirligi_bekle(*k);
    std::lock_guard g(s->kilit);
    EXPECT_EQ(s->acilan, 2);
}

// The folder: under XDG_RUNTIME_DIR, private, new for every set-up, and gone (with everything in
// it) only after the finishers that still write into it have ended.
TEST(TekrarKaydedici, OzelKlasorVeKapanis) {
    CalismaKlasoru c;
    auto s = std::make_shared<Sahte>();
    ElleSaat saat;
    fs::path ilk, ikinci;
    {
        auto k = hat::TekrarKaydedici::kur(sahte_acici(s), saat.saat());
        ASSERT_TRUE(k);
        ilk = k->klasor();
        EXPECT_EQ(ilk.parent_path(), c.k.yol());
        EXPECT_EQ(ilk.filename().string().rfind("dirurora-ridodi-" + std::to_string(getpid()) + "-", 0), 0u);
        struct stat st{};
        ASSERT_EQ(::stat(ilk.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0700u);
        auto k2 = hat::TekrarKaydedici::kur(sahte_acici(s), saat.saat());
        ASSERT_TRUE(k2);
        ikinci = k2->klasor();
        EXPECT_NE(ilk, ikinci);
        // A segment whose finishing is held when the recorder closes.
        auto f = kare::yeni_kodlayici_karesi(64, 36);
        k->tik(*f, kG);
        hazirligi_bekle(*k);
        k->tik(*f, kG);
        hazirligi_bekle(*k);
        {
            std::lock_guard g(s->kilit);
            s->bekleyen_bitisler.insert(ilk / "parca-000001.mov");
        }
        saat.ilerlet(2'100'000'000);
        k->tik(*f, kG);  // hands segment 1 to a finisher that waits
        std::thread birak([&] { s->birak(ilk / "parca-000001.mov"); });
        k.reset();  // waits for that finisher, then removes the folder
        birak.join();
        EXPECT_FALSE(fs::exists(ilk));
        // A symbolic link inside is removed, never followed.
        const auto disarida = c.k / "disarida.txt";
        std::ofstream(disarida) << "kalsin";
        fs::create_symlink(c.k.yol(), ikinci / "baglanti");
    }
    EXPECT_FALSE(fs::exists(ikinci));
    EXPECT_TRUE(fs::exists(c.k / "disarida.txt"));
}

// A killed run's replay folder (its process gone) is removed when the next one is made; anything
// else that merely looks like one stays.
TEST(TekrarKaydedici, OlmusSurecinKlasoruTemizlenir) {
    CalismaKlasoru c;
    // A process id that surely names no process: a child that has ended and been waited for.
    const pid_t olu = fork();
    if (olu == 0) _exit(0);
    ASSERT_GT(olu, 0);
    int durum = 0;
    ASSERT_EQ(waitpid(olu, &durum, 0), olu);
    const std::string o = std::to_string(olu);
    const fs::path kalmis = c.k / ("dirurora-ridodi-" + o + "-0-AbC123");
    fs::create_directories(kalmis / "ic");
    std::ofstream(kalmis / "ic" / "parca-000001.mov") << "x";
    fs::create_symlink(c.k / "disarida", kalmis / "baglanti");
    fs::create_directory(c.k / "disarida");
    const fs::path canli = c.k / ("dirurora-ridodi-" + std::to_string(getppid()) + "-0-AbC123");
    const fs::path dosya = c.k / ("dirurora-ridodi-" + o + "-1-AbC123");
    const fs::path baglanti = c.k / ("dirurora-ridodi-" + o + "-2-AbC123");
    const fs::path baska_ad = c.k / ("dirurora-ridodi-" + o + "-3-AbC1234");
    const fs::path baska_on_ek = c.k / ("dirurora-" + o + "-0-AbC123");
    for (const auto& k : {canli, baska_ad, baska_on_ek}) fs::create_directory(k);
    std::ofstream(dosya) << "x";
    fs::create_directory_symlink(c.k / "disarida", baglanti);

    auto yeni = hat::tekrar_klasoru_olustur();
    ASSERT_TRUE(yeni);
    EXPECT_FALSE(fs::exists(kalmis));
    EXPECT_TRUE(fs::exists(c.k / "disarida"));
    for (const auto& k : {canli, dosya, baska_ad, baska_on_ek, *yeni}) EXPECT_TRUE(fs::exists(k)) << k;
    EXPECT_TRUE(fs::is_symlink(baglanti));
}

}  // namespace
