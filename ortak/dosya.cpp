#include "ortak/dosya.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>

namespace dosya {
namespace {

// The system's own text alone: callers show it inside their own notice ("… — {e}") or log line, which
// already say what failed; words of ours in front would read twice and stay Turkish in English.
std::string sistem_hatasi(int e) { return std::strerror(e); }

bool hepsini_yaz(int fd, std::string_view veri) {
    while (!veri.empty()) {
        ssize_t n = ::write(fd, veri.data(), veri.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        veri.remove_prefix(size_t(n));
    }
    return true;
}

}  // namespace

Sonuc<void, std::string> atomik_yaz(const std::filesystem::path& yol, std::string_view icerik, Kalicilik kalicilik) {
    const bool kalici = kalicilik == Kalicilik::Kalici;
    const std::filesystem::path klasor = yol.has_parent_path() ? yol.parent_path() : ".";
    std::string sablon = (klasor / ("." + yol.filename().string() + ".XXXXXX")).string();
    int fd = ::mkostemp(sablon.data(), O_CLOEXEC);  // mkostemp creates with mode 0600
    if (fd < 0) return hata(sistem_hatasi(errno));
    if (!hepsini_yaz(fd, icerik) || (kalici && ::fsync(fd) != 0)) {
        int e = errno;
        ::close(fd);
        ::unlink(sablon.c_str());
        return hata(sistem_hatasi(e));
    }
    if (::close(fd) != 0) {
        int e = errno;
        ::unlink(sablon.c_str());
        return hata(sistem_hatasi(e));
    }
    if (::rename(sablon.c_str(), yol.c_str()) != 0) {
        int e = errno;
        ::unlink(sablon.c_str());
        return hata(sistem_hatasi(e));
    }
    if (!kalici) return {};
    int kfd = ::open(klasor.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (kfd >= 0) {
        ::fsync(kfd);  // the rename is durable only once the folder is
        ::close(kfd);
    }
    return {};
}

Sonuc<std::filesystem::path, std::string> kenara_koy(const std::filesystem::path& yol) {
    std::filesystem::path hedef = yol;
    hedef += ".bozuk-" + std::to_string(static_cast<long long>(std::time(nullptr)));
    if (::rename(yol.c_str(), hedef.c_str()) != 0) return hata(sistem_hatasi(errno));
    return hedef;
}

Sonuc<std::string, std::string> oku(const std::filesystem::path& yol) {
    int fd = ::open(yol.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return hata(sistem_hatasi(errno));
    std::string icerik;
    // Sized once from the file's length: growing by 64 KiB steps copied a 2 MiB log many times over.
    if (struct stat st{}; ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0)
        icerik.reserve(size_t(st.st_size));
    char tampon[65536];
    for (;;) {
        ssize_t n = ::read(fd, tampon, sizeof tampon);
        if (n < 0) {
            if (errno == EINTR) continue;
            int e = errno;
            ::close(fd);
            return hata(sistem_hatasi(e));
        }
        if (n == 0) break;
        icerik.append(tampon, size_t(n));
    }
    ::close(fd);
    return icerik;
}

Sonuc<std::string, SinirliOkumaHatasi> sinirli_oku(const std::filesystem::path& yol, uint64_t en_cok) {
    using Tur = SinirliOkumaHatasi::Tur;
    const auto sistem = [](int e) { return hata(SinirliOkumaHatasi{Tur::Sistem, sistem_hatasi(e)}); };
    // Non-blocking open: opening a FIFO for reading would otherwise wait for a writer.
    int fd = ::open(yol.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return sistem(errno);
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int e = errno;
        ::close(fd);
        return sistem(e);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return hata(SinirliOkumaHatasi{Tur::SiradanDegil, {}});
    }
    if (uint64_t(st.st_size) > en_cok) {
        ::close(fd);
        return hata(SinirliOkumaHatasi{Tur::CokBuyuk, {}});
    }
    // A file that grows while it is read is cut at one byte past the limit and refused.
    std::string icerik;
    char tampon[65536];
    for (;;) {
        const size_t iste = size_t(std::min<uint64_t>(sizeof tampon, en_cok + 1 - icerik.size()));
        ssize_t n = ::read(fd, tampon, iste);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int e = errno;
            ::close(fd);
            return sistem(e);
        }
        if (n == 0) break;
        icerik.append(tampon, size_t(n));
        if (icerik.size() > en_cok) {
            ::close(fd);
            return hata(SinirliOkumaHatasi{Tur::CokBuyuk, {}});
        }
    }
    ::close(fd);
    return icerik;
}

}  // namespace dosya
