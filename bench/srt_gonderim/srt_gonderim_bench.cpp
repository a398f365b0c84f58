// Sender cost of our SRT caller against libsrt's srt-live-transmit: the same transport stream (made
// by our TS writer) paced at 20 and 50 Mbit/s to an srt-live-transmit listener, plain and with a
// passphrase. Prints CPU-seconds per MB of each sender, their ratio (target <= 1.0) and the bytes
// each listener got.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "ortak/saat.h"
#include "sinama/sinama.h"
#include "sinama/surec.h"
#include "yayin/srt.h"
#include "yayin/ts.h"

extern char** environ;

namespace {

constexpr double kSure = 5.0;  // seconds of stream per run
const char* kParola = "bench-parolasi-12345";

// A stream as the sender thread makes it: key frames every 2 s with PAT/PMT, 30 fps video at the
// rate minus 160 kbit/s, AAC frames of 1024 samples at 48 kHz.
std::vector<uint8_t> akis_yap(double bit_hizi) {
    std::mt19937 r(9);
    ts::TsYazici y;
    y.ses_var = true;
    std::optional<ts::ParametreSetleri> ps = ts::ParametreSetleri{4, {{0x67, 0x64, 0, 0x1F}}, {{0x68, 0xEE, 0x3C, 0x80}}};
    std::vector<uint8_t> cikti;
    const double kare_bayt = (bit_hizi - 160000) / 8 / 30;
    int ses = 0;
    for (int k = 0; k < int(kSure * 30); ++k) {
        const uint32_t ms = uint32_t(k * 1000 / 30);
        while (ses * 1024 * 1000 / 48000 <= int(ms)) {
            std::vector<uint8_t> aac(600);
            for (auto& b : aac) b = uint8_t(r());
            auto t = ts::ses_pes_yaz(y, uint32_t(ses * 1024 * 1000 / 48000), aac);
            cikti.insert(cikti.end(), t->begin(), t->end());
            ++ses;
        }
        const bool anahtar = k % 60 == 0;
        const size_t n = size_t(anahtar ? kare_bayt * 4 : kare_bayt * 0.9);
        std::vector<uint8_t> au(4 + n);
        au[0] = uint8_t(n >> 24), au[1] = uint8_t(n >> 16), au[2] = uint8_t(n >> 8), au[3] = uint8_t(n);
        for (size_t i = 4; i < au.size(); ++i) au[i] = uint8_t(r() | 1);
        au[4] = anahtar ? 0x65 : 0x41;
        auto a = ts::annexb_kur(ps, anahtar, au);
        auto t = ts::pes_yaz(y, ms, anahtar, *a);
        cikti.insert(cikti.end(), t.begin(), t.end());
    }
    return cikti;
}

std::string dinleyici_adresi(int kapi, bool parola) {
    std::string a = "srt://127.0.0.1:" + std::to_string(kapi) + "?mode=listener&latency=200";
    if (parola) a += std::string("&passphrase=") + kParola;
    return a;
}

double is_parcacigi_cpu() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// Waits until `t0 + bayt * 8 / hiz`.
void hizla(int64_t t0, size_t bayt, double hiz) {
    const int64_t hedef = t0 + int64_t(double(bayt) * 8e6 / hiz);
    const int64_t simdi = saat::simdi_us();
    if (hedef > simdi) std::this_thread::sleep_for(std::chrono::microseconds(hedef - simdi));
}

struct Olcum {
    double cpu_sn = -1;
    size_t alinan = 0;
};

// Runs one sender against a fresh srt-live-transmit listener that writes what it receives to a file;
// `gonder(kapi)` returns the sender's CPU seconds, or a negative number when it could not send.
template <class Gonderici>
Olcum olc(bool parola, Gonderici gonder) {
    sinama::GeciciKlasor k;
    const int kapi = sinama::bos_kapi(true);
    Olcum o;
    {
        sinama::ArkaPlanSureci dinleyici({sinama::arac_bul("srt-live-transmit"), "-a:no", "-q",
                                          dinleyici_adresi(kapi, parola), "file://con"},
                                         k / "o.ts", k / "h.txt");
        sinama::udp_kapisi_baglanana_kadar_bekle(kapi);
        o.cpu_sn = gonder(kapi);
        dinleyici.bitmesini_bekle(10);
    }
    o.alinan = std::filesystem::exists(k / "o.ts") ? std::filesystem::file_size(k / "o.ts") : 0;
    return o;
}

Olcum bizim(const std::vector<uint8_t>& akis, double hiz, bool parola) {
    return olc(parola, [&](int kapi) {
        double cpu = -1;
        std::thread is([&] {
            const double c0 = is_parcacigi_cpu();
            srt::SrtAyarlari a;
            a.sunucu = "127.0.0.1";
            a.kapi = uint16_t(kapi);
            a.gecikme_ms = 200;
            if (parola) a.parola = kParola;
            auto b = srt::baglan(a);
            if (!b) return;
            const int64_t t0 = saat::simdi_us();
            const size_t parca = 1316 * 4;
            for (size_t i = 0; i < akis.size(); i += parca) {
                hizla(t0, i, hiz);
                if (!srt::veri_gonder(*b, std::span(akis).subspan(i, std::min(parca, akis.size() - i)))) return;
            }
            (void)srt::kapat(*b);
            cpu = is_parcacigi_cpu() - c0;
        });
        is.join();
        return cpu;
    });
}

Olcum onlarin(const std::vector<uint8_t>& akis, double hiz, bool parola) {
    return olc(parola, [&](int kapi) -> double {
        std::string hedef = "srt://127.0.0.1:" + std::to_string(kapi) + "?latency=200";
        if (parola) hedef += std::string("&passphrase=") + kParola;
        std::vector<std::string> argv = {sinama::arac_bul("srt-live-transmit"), "-a:no", "-q", "-chunk:1316",
                                         "file://con", hedef};
        int boru[2];
        if (pipe2(boru, O_CLOEXEC) != 0) return -1;
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        posix_spawn_file_actions_adddup2(&fa, boru[0], 0);
        posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
        std::vector<char*> ap;
        for (auto& s : argv) ap.push_back(s.data());
        ap.push_back(nullptr);
        pid_t pid;
        const int r = posix_spawn(&pid, ap[0], &fa, nullptr, ap.data(), environ);
        posix_spawn_file_actions_destroy(&fa);
        ::close(boru[0]);
        if (r != 0) {
            ::close(boru[1]);
            return -1;
        }
        // The caller needs its handshake before the first bytes count.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        const int64_t t0 = saat::simdi_us();
        const size_t parca = 1316 * 4;
        for (size_t i = 0; i < akis.size(); i += parca) {
            hizla(t0, i, hiz);
            const size_t n = std::min(parca, akis.size() - i);
            if (::write(boru[1], akis.data() + i, n) != ssize_t(n)) break;
        }
        ::close(boru[1]);
        // It does not end by itself at the end of its input: give it time to deliver, then stop it.
        int durum;
        rusage ru{};
        pid_t biten = 0;
        for (int i = 0; i < 150 && biten == 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            biten = wait4(pid, &durum, WNOHANG, &ru);
        }
        if (biten == 0) {
            ::kill(pid, SIGINT);
            wait4(pid, &durum, 0, &ru);
        }
        return sinama::islemci_sn(ru);
    });
}

}  // namespace

int main() {
    if (sinama::arac_bul("srt-live-transmit").empty()) {
        std::fprintf(stderr, "srt-live-transmit yok\n");
        return 1;
    }
    ::signal(SIGPIPE, SIG_IGN);
    std::printf("%-10s %-7s %12s %12s %8s %12s %12s %12s\n", "hiz", "parola", "biz sn/MB", "slt sn/MB", "oran",
                "akis bayt", "biz alinan", "slt alinan");
    std::fflush(stdout);
    for (double hiz : {20e6, 50e6}) {
        const auto akis = akis_yap(hiz);
        const double mb = double(akis.size()) / 1e6;
        for (bool parola : {false, true}) {
            const Olcum b = bizim(akis, hiz, parola);
            const Olcum s = onlarin(akis, hiz, parola);
            std::printf("%-10.0f %-7s %12.5f %12.5f %8.3f %12zu %12zu %12zu\n", hiz / 1e6, parola ? "var" : "yok",
                        b.cpu_sn / mb, s.cpu_sn / mb, (b.cpu_sn / mb) / (s.cpu_sn / mb), akis.size(), b.alinan,
                        s.alinan);
            std::fflush(stdout);
        }
    }
    return 0;
}
