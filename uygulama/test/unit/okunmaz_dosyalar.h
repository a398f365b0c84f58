// Files that only look like files to read, as anyone can leave them in a folder or drop them on the
// window: a FIFO nobody writes to, a file whose size is far beyond any memory (sparse, so it costs
// no disk), and a file this process may not read.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

namespace sinama {

// A reader that opens the FIFO the blocking way waits for a writer for ever. The guard stands in
// for that writer after a long while, and closes at once (the reader then sees an empty
// file): such a reader fails its test instead of hanging it, and `okuyucu_bekledi` tells why.
class YazarsizBoru {
public:
    explicit YazarsizBoru(std::filesystem::path yol, std::chrono::seconds sabir = std::chrono::seconds(20))
        : yol_(std::move(yol)), kuruldu_(::mkfifo(yol_.c_str(), 0600) == 0) {
        bekci_ = std::thread([this, sabir] {
            std::unique_lock k(kilit_);
            if (bitti_kosulu_.wait_for(k, sabir, [this] { return bitti_; })) return;
            // Succeeds only while someone has the FIFO open for reading, i.e. waits in its open.
            // Tried again until the test ends: a reader may reach its open later still.
            do {
                const int fd = ::open(yol_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) {
                    bekledi_ = true;
                    ::close(fd);
                }
            } while (!bitti_kosulu_.wait_for(k, std::chrono::milliseconds(100), [this] { return bitti_; }));
        });
    }
    ~YazarsizBoru() {
        {
            std::lock_guard k(kilit_);
            bitti_ = true;
        }
        bitti_kosulu_.notify_all();
        bekci_.join();
    }
    YazarsizBoru(const YazarsizBoru&) = delete;
    YazarsizBoru& operator=(const YazarsizBoru&) = delete;

    bool kuruldu() const { return kuruldu_; }
    bool okuyucu_bekledi() const { return bekledi_; }

private:
    std::filesystem::path yol_;
    bool kuruldu_;
    std::mutex kilit_;
    std::condition_variable bitti_kosulu_;
    bool bitti_ = false;
    std::atomic<bool> bekledi_{false};
    std::thread bekci_;
};

// A regular file of one tebibyte that holds nothing: reserving its size fails on any test machine.
inline bool dev_dosya_yaz(const std::filesystem::path& yol) {
    std::ofstream(yol, std::ios::binary).close();
    std::error_code h;
    std::filesystem::resize_file(yol, uint64_t(1) << 40, h);
    return !h;
}

// A file at `yol` that this process may not read; gives the errno of the refusal. Root reads past
// every mode bit, so for root it is a link to a write-only kernel attribute, which sysfs refuses to
// every reader; everyone else gets a file with no permission bits.
inline int izinsiz_dosya_koy(const std::filesystem::path& yol) {
    if (::geteuid() == 0) {
        std::filesystem::create_symlink("/sys/bus/platform/uevent", yol);
    } else {
        std::ofstream(yol) << "x";
        ::chmod(yol.c_str(), 0);
    }
    return EACCES;
}

}  // namespace sinama
