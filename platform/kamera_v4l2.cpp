// Cameras over V4L2: memory-mapped streaming on a non-blocking node, waits in poll.
#include <dirent.h>
#include <fcntl.h>
#include <linux/videodev2.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "platform/kamera.h"

namespace kamera {
namespace {

int xioctl(int fd, unsigned long istek, void* arg) {
    int r;
    do r = ::ioctl(fd, istek, arg);
    while (r < 0 && errno == EINTR);
    return r;
}

// Opens a node only when it is a character device that answers QUERYCAP.
int dugumu_ac(const std::string& dugum, v4l2_capability* cap, int* hata) {
    int fd = ::open(dugum.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        *hata = errno;
        return -1;
    }
    struct stat st{};
    if (::fstat(fd, &st) != 0 || !S_ISCHR(st.st_mode) || xioctl(fd, VIDIOC_QUERYCAP, cap) != 0) {
        *hata = ENODEV;
        ::close(fd);
        return -1;
    }
    return fd;
}

uint32_t yetenekler(const v4l2_capability& c) {
    return (c.capabilities & V4L2_CAP_DEVICE_CAPS) ? c.device_caps : c.capabilities;
}

class V4l2Aygit final : public Aygit {
public:
    // Without an event descriptor a cut still ends the next read, within its wait.
    explicit V4l2Aygit(int fd) : fd_(fd), olay_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}
    ~V4l2Aygit() override {
        kapat();
        if (olay_ >= 0) ::close(olay_);
    }

    std::vector<V4l2Turu> turler() override {
        std::lock_guard k(kilit_);
        std::vector<V4l2Turu> sonuc;
        if (fd_ < 0) return sonuc;
        for (uint32_t fi = 0; fi < 256; ++fi) {
            v4l2_fmtdesc f{};
            f.index = fi;
            f.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
            if (xioctl(fd_, VIDIOC_ENUM_FMT, &f) != 0) break;
            for (auto [w, h] : boyutlar(f.pixelformat)) {
                auto araliklar = hizlar(f.pixelformat, w, h);
                if (araliklar.empty()) araliklar.push_back({0, 0});
                for (auto [pay, payda] : araliklar) sonuc.push_back({f.pixelformat, w, h, pay, payda});
            }
        }
        return sonuc;
    }

    Sonuc<AkisBicimi, int> akisi_baslat(const V4l2Turu& tur) override {
        std::lock_guard k(kilit_);
        if (fd_ < 0) return hata(EBADF);
        v4l2_format f{};
        f.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        f.fmt.pix.width = tur.genislik;
        f.fmt.pix.height = tur.yukseklik;
        f.fmt.pix.pixelformat = tur.v4l2_kodu;
        f.fmt.pix.field = V4L2_FIELD_NONE;
        if (xioctl(fd_, VIDIOC_S_FMT, &f) != 0) return hata(errno);
        if (tur.aralik_pay && tur.aralik_payda) {
            v4l2_streamparm p{};
            p.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
            p.parm.capture.timeperframe.numerator = tur.aralik_pay;
            p.parm.capture.timeperframe.denominator = tur.aralik_payda;
            (void)xioctl(fd_, VIDIOC_S_PARM, &p);  // a driver without rate control keeps its own
        }
        v4l2_requestbuffers istek{};
        istek.count = 4;
        istek.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        istek.memory = V4L2_MEMORY_MMAP;
        if (xioctl(fd_, VIDIOC_REQBUFS, &istek) != 0) return hata(errno);
        if (istek.count == 0) return hata(ENOMEM);
        for (uint32_t i = 0; i < istek.count; ++i) {
            v4l2_buffer b{};
            b.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
            b.memory = V4L2_MEMORY_MMAP;
            b.index = i;
            if (xioctl(fd_, VIDIOC_QUERYBUF, &b) != 0) return hata(errno);
            void* p = ::mmap(nullptr, b.length, PROT_READ | PROT_WRITE, MAP_SHARED, fd_, b.m.offset);
            if (p == MAP_FAILED) return hata(errno);
            haritalar_.push_back({static_cast<uint8_t*>(p), b.length});
            if (xioctl(fd_, VIDIOC_QBUF, &b) != 0) return hata(errno);
        }
        v4l2_buf_type tip = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        if (xioctl(fd_, VIDIOC_STREAMON, &tip) != 0) return hata(errno);
        akiyor_ = true;
        // The colour fields after `colorspace` are only filled in when the driver says so.
        const bool genis = f.fmt.pix.priv == V4L2_PIX_FMT_PRIV_MAGIC;
        return AkisBicimi{f.fmt.pix.pixelformat, f.fmt.pix.width, f.fmt.pix.height, f.fmt.pix.bytesperline,
                          f.fmt.pix.sizeimage,
                          v4l2_rengi(f.fmt.pix.colorspace, genis ? f.fmt.pix.ycbcr_enc : 0u,
                                     genis ? f.fmt.pix.quantization : 0u)};
    }

    Okuma oku(int bekleme_ms) override {
        std::lock_guard k(kilit_);
        Okuma o;
        if (fd_ < 0 || !akiyor_ || kesildi_.load()) {
            o.durum = OkumaDurumu::Hata;
            o.hata = ENODEV;
            return o;
        }
        if (elde_ >= 0) {
            v4l2_buffer b{};
            b.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
            b.memory = V4L2_MEMORY_MMAP;
            b.index = uint32_t(elde_);
            elde_ = -1;
            if (xioctl(fd_, VIDIOC_QBUF, &b) != 0) {
                o.durum = OkumaDurumu::Hata;
                o.hata = errno;
                return o;
            }
        }
        pollfd pler[2] = {{fd_, POLLIN, 0}, {olay_, POLLIN, 0}};
        int r = ::poll(pler, olay_ >= 0 ? 2 : 1, bekleme_ms);
        if (r < 0 && errno != EINTR) {
            o.durum = OkumaDurumu::Hata;
            o.hata = errno;
            return o;
        }
        if (kesildi_.load()) {
            o.durum = OkumaDurumu::Hata;
            o.hata = ENODEV;
            return o;
        }
        const pollfd& p = pler[0];
        if (r <= 0 || p.revents == 0) return o;  // Bos
        if (p.revents & (POLLERR | POLLHUP | POLLNVAL)) {
            o.durum = OkumaDurumu::Hata;
            o.hata = (p.revents & POLLHUP) ? ENODEV : EIO;
            return o;
        }
        v4l2_buffer b{};
        b.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        b.memory = V4L2_MEMORY_MMAP;
        if (xioctl(fd_, VIDIOC_DQBUF, &b) != 0) {
            if (errno == EAGAIN) return o;
            o.durum = OkumaDurumu::Hata;
            o.hata = errno;
            return o;
        }
        if (b.index >= haritalar_.size()) {
            o.durum = OkumaDurumu::Hata;
            o.hata = EIO;
            return o;
        }
        elde_ = int(b.index);
        o.durum = OkumaDurumu::Tamam;
        o.tampon.veri = haritalar_[b.index].p;
        o.tampon.uzunluk = std::min<size_t>(b.bytesused, haritalar_[b.index].boy);
        o.tampon.hatali = (b.flags & V4L2_BUF_FLAG_ERROR) != 0;
        return o;
    }

    void kes() override {
        kesildi_.store(true);
        if (olay_ >= 0) {
            const uint64_t bir = 1;
            (void)!::write(olay_, &bir, sizeof bir);
        }
    }

    void kapat() override {
        kesildi_.store(true);
        std::lock_guard k(kilit_);
        if (fd_ < 0) return;
        if (akiyor_) {
            v4l2_buf_type tip = V4L2_BUF_TYPE_VIDEO_CAPTURE;
            (void)xioctl(fd_, VIDIOC_STREAMOFF, &tip);
        }
        for (auto& h : haritalar_) ::munmap(h.p, h.boy);
        haritalar_.clear();
        ::close(fd_);
        fd_ = -1;
        akiyor_ = false;
    }

private:
    struct Harita {
        uint8_t* p;
        size_t boy;
    };

    std::vector<std::pair<uint32_t, uint32_t>> boyutlar(uint32_t kod) {
        std::vector<std::pair<uint32_t, uint32_t>> s;
        for (uint32_t i = 0; i < 512; ++i) {
            v4l2_frmsizeenum z{};
            z.index = i;
            z.pixel_format = kod;
            if (xioctl(fd_, VIDIOC_ENUM_FRAMESIZES, &z) != 0) break;
            if (z.type == V4L2_FRMSIZE_TYPE_DISCRETE) {
                s.push_back({z.discrete.width, z.discrete.height});
                continue;
            }
            const auto& a = z.stepwise;
            s.push_back({a.max_width, a.max_height});
            if (1920 >= a.min_width && 1920 <= a.max_width && 1080 >= a.min_height && 1080 <= a.max_height &&
                !(a.max_width == 1920 && a.max_height == 1080))
                s.push_back({1920, 1080});
            break;
        }
        return s;
    }

    std::vector<std::pair<uint32_t, uint32_t>> hizlar(uint32_t kod, uint32_t w, uint32_t h) {
        std::vector<std::pair<uint32_t, uint32_t>> s;
        for (uint32_t i = 0; i < 512; ++i) {
            v4l2_frmivalenum a{};
            a.index = i;
            a.pixel_format = kod;
            a.width = w;
            a.height = h;
            if (xioctl(fd_, VIDIOC_ENUM_FRAMEINTERVALS, &a) != 0) break;
            if (a.type == V4L2_FRMIVAL_TYPE_DISCRETE) {
                s.push_back({a.discrete.numerator, a.discrete.denominator});
                continue;
            }
            s.push_back({a.stepwise.min.numerator, a.stepwise.min.denominator});  // the fastest
            break;
        }
        return s;
    }

    std::mutex kilit_;
    std::atomic<bool> kesildi_{false};
    int fd_;
    const int olay_;  // eventfd that wakes a waiting read when the device is cut off
    bool akiyor_ = false;
    int elde_ = -1;
    std::vector<Harita> haritalar_;
};

class V4l2ArkaUcu final : public ArkaUc {
public:
    std::vector<std::string> dugumler() override {
        std::vector<std::pair<long, std::string>> s;
        if (DIR* d = ::opendir("/dev")) {
            while (dirent* e = ::readdir(d)) {
                std::string_view ad = e->d_name;
                if (ad.substr(0, 5) != "video" || ad.size() == 5) continue;
                char* son = nullptr;
                long n = std::strtol(e->d_name + 5, &son, 10);
                if (*son) continue;
                s.push_back({n, "/dev/" + std::string(ad)});
            }
            ::closedir(d);
        }
        std::sort(s.begin(), s.end());
        std::vector<std::string> r;
        for (auto& [n, yol] : s) r.push_back(std::move(yol));
        return r;
    }

    std::optional<DugumBilgisi> sorgula(const std::string& dugum) override {
        v4l2_capability c{};
        int e = 0;
        int fd = dugumu_ac(dugum, &c, &e);
        if (fd < 0) return std::nullopt;
        ::close(fd);
        DugumBilgisi b;
        b.kart.assign(reinterpret_cast<const char*>(c.card), strnlen(reinterpret_cast<const char*>(c.card), sizeof c.card));
        b.aygit_yetenekleri = yetenekler(c);
        return b;
    }

    std::string kalici_anahtar(const std::string& dugum) override {
        char* gercek = ::realpath(dugum.c_str(), nullptr);
        if (!gercek) return dugum;
        std::string hedef = gercek;
        std::free(gercek);
        for (const char* klasor : {"/dev/v4l/by-id", "/dev/v4l/by-path"}) {
            std::vector<std::string> adlar;
            if (DIR* d = ::opendir(klasor)) {
                while (dirent* e = ::readdir(d))
                    if (e->d_name[0] != '.') adlar.push_back(e->d_name);
                ::closedir(d);
            }
            std::sort(adlar.begin(), adlar.end());
            for (const auto& ad : adlar) {
                std::string baglanti = std::string(klasor) + "/" + ad;
                char* g = ::realpath(baglanti.c_str(), nullptr);
                if (!g) continue;
                bool ayni = hedef == g;
                std::free(g);
                if (ayni) return baglanti;
            }
        }
        return dugum;
    }

    bool erisilebilir(const std::string& dugum) override { return ::access(dugum.c_str(), R_OK | W_OK) == 0; }

    Sonuc<std::unique_ptr<Aygit>, int> ac(const std::string& dugum) override {
        v4l2_capability c{};
        int e = 0;
        int fd = dugumu_ac(dugum, &c, &e);
        if (fd < 0) return hata(e);
        if (!(yetenekler(c) & V4L2_CAP_VIDEO_CAPTURE) || !(yetenekler(c) & V4L2_CAP_STREAMING)) {
            ::close(fd);
            return hata(ENODEV);
        }
        return std::unique_ptr<Aygit>(std::make_unique<V4l2Aygit>(fd));
    }
};

V4l2ArkaUcu g_v4l2;
std::atomic<ArkaUc*> g_arka_uc{nullptr};

}  // namespace

AkisRengi v4l2_rengi(uint32_t renk_uzayi, uint32_t ycbcr_kodlamasi, uint32_t nicemleme) {
    const uint32_t kodlama = ycbcr_kodlamasi == V4L2_YCBCR_ENC_DEFAULT ? uint32_t(V4L2_MAP_YCBCR_ENC_DEFAULT(renk_uzayi))
                                                                       : ycbcr_kodlamasi;
    AkisRengi r;
    switch (kodlama) {
        case V4L2_YCBCR_ENC_709:
        case V4L2_YCBCR_ENC_XV709: r.matris = YuvMatrisi::Bt709; break;
        case V4L2_YCBCR_ENC_BT2020:
        case V4L2_YCBCR_ENC_BT2020_CONST_LUM: r.matris = YuvMatrisi::Bt2020; break;
        case V4L2_YCBCR_ENC_SMPTE240M: r.matris = YuvMatrisi::Smpte240m; break;
        default: r.matris = YuvMatrisi::Bt601; break;
    }
    const uint32_t aralik = nicemleme == V4L2_QUANTIZATION_DEFAULT
                                ? uint32_t(V4L2_MAP_QUANTIZATION_DEFAULT(false, renk_uzayi, kodlama))
                                : nicemleme;
    r.tam_aralik = aralik == V4L2_QUANTIZATION_FULL_RANGE;
    return r;
}

ArkaUc& arka_uc() {
    ArkaUc* a = g_arka_uc.load();
    return a ? *a : g_v4l2;
}

void arka_ucu_koy(ArkaUc* a) { g_arka_uc.store(a); }

}  // namespace kamera
