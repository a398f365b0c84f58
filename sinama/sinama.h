// Test helpers: a private temporary folder, a free loopback port, running a child process with its
// output captured, and finding peer programs (ffmpeg, nginx, srt-live-transmit, ...).
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace sinama {

// A folder under $TMPDIR, mode 0700, removed with everything in it when the object goes.
class GeciciKlasor {
public:
    GeciciKlasor();
    ~GeciciKlasor();
    GeciciKlasor(const GeciciKlasor&) = delete;
    GeciciKlasor& operator=(const GeciciKlasor&) = delete;
    const std::filesystem::path& yol() const { return yol_; }
    std::filesystem::path operator/(const std::string& ad) const { return yol_ / ad; }

private:
    std::filesystem::path yol_;
};

// Sets (or with nullopt removes) environment variables for the life of the object, then puts the
// old values back. For single-threaded test bodies only.
class OrtamDegistir {
public:
    explicit OrtamDegistir(const std::map<std::string, std::optional<std::string>>& degerler);
    ~OrtamDegistir();
    OrtamDegistir(const OrtamDegistir&) = delete;
    OrtamDegistir& operator=(const OrtamDegistir&) = delete;

private:
    std::map<std::string, std::optional<std::string>> eski_;
};

// Asks `kosul` every 10 ms until it holds or `sinir` has passed; returns its last answer.
bool bekle(const std::function<bool()>& kosul, std::chrono::milliseconds sinir = std::chrono::seconds(10));

// A TCP (or UDP) port on 127.0.0.1 that was free a moment ago.
int bos_kapi(bool udp = false);

// This process's resident memory now, in KiB (0 when /proc cannot tell).
long bellek_kb();

struct CocukSonucu {
    int cikis_kodu = -1;  // exit code, or 128 + signal
    std::string cikti;    // standard output
    std::string hata;     // standard error
};

// Runs `argv` with the environment changed by `ortam` (a value of nullopt removes the variable),
// stdin from /dev/null, and waits for it, at most `sure_sn` seconds (then SIGKILL).
CocukSonucu calistir(const std::vector<std::string>& argv,
                     const std::map<std::string, std::optional<std::string>>& ortam = {},
                     double sure_sn = 120);

// This process's environment changed by `ortam` as above, as "NAME=value" texts for a child.
std::vector<std::string> degisen_ortam(const std::map<std::string, std::optional<std::string>>& ortam);

// The program under test (build/vavudevi).
std::string program_yolu();

// The environment for a headless run of the program whose home, data, state and runtime folders
// all lie inside `k`: no display, so nothing of the user's is read or written.
std::map<std::string, std::optional<std::string>> program_ortami(const GeciciKlasor& k);

// The full path of a peer program, or empty when it is not installed.
std::string arac_bul(const std::string& ad);

}  // namespace sinama

// Skips the current test when a peer program is missing.
#define SINAMA_ARAC_GEREKLI(ad)                                             \
    do {                                                                    \
        if (::sinama::arac_bul(ad).empty()) GTEST_SKIP() << ad << " yok";   \
    } while (0)
