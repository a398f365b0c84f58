// A peer program running in the background for a test (nginx, ffmpeg -listen, stunnel, ...): its
// output goes to files, and it is stopped (or killed) and waited for when the object goes.
#pragma once

#include <sys/resource.h>

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace sinama {

class ArkaPlanSureci {
public:
    // Starts `argv` with stdin from /dev/null and stdout/stderr appended to the two files, in this
    // process's environment changed by `ortam` (a value of nullopt removes the variable); a
    // non-negative `aktarilan_fd` becomes the child's descriptor 3.
    ArkaPlanSureci(const std::vector<std::string>& argv, const std::filesystem::path& cikti,
                   const std::filesystem::path& hata, int aktarilan_fd = -1,
                   const std::map<std::string, std::optional<std::string>>& ortam = {});
    ~ArkaPlanSureci();  // SIGTERM, then SIGKILL after 5 s; always waited for
    ArkaPlanSureci(const ArkaPlanSureci&) = delete;
    ArkaPlanSureci& operator=(const ArkaPlanSureci&) = delete;

    bool calisiyor() const { return pid_ > 0; }
    pid_t pid() const { return pid_; }
    // Sends `sinyal` and waits at most `sure_sn` for the end (then SIGKILL). Returns the exit code,
    // or 128 + signal.
    int durdur(int sinyal, double sure_sn = 5);
    // Waits at most `sure_sn` for the process to end by itself; -1 when it still runs.
    int bitmesini_bekle(double sure_sn);

private:
    pid_t pid_ = -1;
    int kod_ = -1;
};

// Waits until a TCP connection to 127.0.0.1:`kapi` is accepted, at most `sure_sn` seconds.
bool kapi_acilana_kadar_bekle(int kapi, double sure_sn = 10);

// Waits until some process has bound UDP port `kapi` (IPv4 or IPv6, seen in /proc/net/udp*), at
// most `sure_sn` seconds: a UDP listener cannot be probed by connecting.
bool udp_kapisi_baglanana_kadar_bekle(int kapi, double sure_sn = 10);

// Waits until something listens on TCP port `kapi` (read from /proc/net/tcp, so nothing connects:
// a one-shot listener such as `ffmpeg -listen 1` stays free for the test), at most `sure_sn`. With
// `sahip` only a listening socket that process holds counts: a free port picked before the process
// bound it may have been taken by another test's listener meanwhile.
bool dinleniyor_mu(int kapi, double sure_sn = 10, pid_t sahip = 0);

// A program run to its end while `besle` writes its standard input (closed after it), measured for
// the benches: exit code (-1 when it could not start), its CPU seconds (user + system), wall seconds
// and peak resident memory. With `cikti` its standard output goes to that file.
struct SurecOlcumu {
    int cikis_kodu = -1;
    double cpu_sn = 0;
    double duvar_sn = 0;
    long tepe_bellek_kb = 0;
};
SurecOlcumu olcerek_calistir(const std::vector<std::string>& argv, const std::function<void(int fd)>& besle,
                             const std::filesystem::path& cikti = {});

// The machine's one-minute load average (0 when it cannot be read), printed by the benches beside
// their ratios so a figure taken on a busy machine shows as such.
double yuk_ortalamasi();

// Seconds processor `islemci` has spent on any work since the machine started (user, nice,
// system, interrupts, and time a virtual machine's host took it; not idle, not waiting for the
// disk), from the kernel's own accounting (/proc/stat); -1 when it cannot be read.
double islemci_mesgul_sn(int islemci);

// The median of a bench's rounds (the mean of the middle two for an even count; 0 for none).
double ortanca(std::vector<double> v);

// Processor seconds (user + system) in a resource report.
double islemci_sn(const rusage& r);
// Processor seconds so far of this process (RUSAGE_SELF) or of its waited-for children (RUSAGE_CHILDREN).
double islemci_sn(int kim);
// Processor seconds so far (user + system) of another running process, from /proc; 0 once it is gone.
double surec_islemci_sn(pid_t pid);

// Writes all of `n` bytes to `fd` through short writes; false when the reader has gone.
bool tamamen_yaz(int fd, const uint8_t* veri, size_t n);

// srt-live-transmit listening on 127.0.0.1:`kapi` for an AES-256 caller with `parola` (an empty
// `parola`: an unencrypted caller), writing what it receives to its standard output; it asks for
// `gecikme_ms` of latency.
std::vector<std::string> srt_dinleyici_komutu(int kapi, const std::string& parola, int gecikme_ms = 200);

// Reads a whole file (empty when it cannot be read).
std::string dosya_oku(const std::filesystem::path& yol);

}  // namespace sinama
