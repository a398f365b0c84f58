// A port that the program only ever takes at its fixed number (the phone ingest's 1936): cases
// run side by side by ctest -j take turns for it, or one program's phone would publish to the
// other's ingest. The lock is an flock on a file named after the port in the temporary folder;
// it is released when the holder ends, also when a case dies.
#pragma once

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <string>

namespace sinama {

class KapiKilidi {
public:
    explicit KapiKilidi(uint16_t kapi) {
        const auto yol = std::filesystem::temp_directory_path() / ("vavudevi-sinama-kapi-" + std::to_string(kapi) + ".kilit");
        fd_ = ::open(yol.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (fd_ >= 0)
            while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
            }
    }
    ~KapiKilidi() {
        if (fd_ >= 0) ::close(fd_);
    }
    KapiKilidi(const KapiKilidi&) = delete;
    KapiKilidi& operator=(const KapiKilidi&) = delete;

private:
    int fd_ = -1;
};

}  // namespace sinama
