#include "ortak/dosya.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "sinama/sinama.h"

namespace {

// A named file is read only when it is a regular file within the limit; a device, a FIFO nobody
// writes to or a folder is refused at once instead of blocking or filling memory.
TEST(SinirliOku, YalnizSinirIcindekiSiradanDosya) {
    using Tur = dosya::SinirliOkumaHatasi::Tur;
    sinama::GeciciKlasor k;
    std::ofstream(k / "tam") << std::string(100, 'a');
    std::ofstream(k / "fazla") << std::string(101, 'a');
    ASSERT_EQ(::mkfifo((k / "fifo").c_str(), 0600), 0);
    struct Durum {
        std::string yol;
        std::optional<Tur> hata;  // none: read whole
    };
    const Durum durumlar[] = {
        {(k / "tam").string(), std::nullopt},
        {(k / "fazla").string(), Tur::CokBuyuk},
        {"/dev/zero", Tur::SiradanDegil},
        {(k / "fifo").string(), Tur::SiradanDegil},
        {k.yol().string(), Tur::SiradanDegil},
    };
    for (const auto& d : durumlar) {
        auto r = dosya::sinirli_oku(d.yol, 100);
        if (!d.hata) {
            ASSERT_TRUE(r) << d.yol;
            EXPECT_EQ(*r, std::string(100, 'a'));
        } else {
            ASSERT_FALSE(r) << d.yol;
            EXPECT_EQ(r.hata().tur, *d.hata) << d.yol;
            EXPECT_EQ(r.hata().metin, "") << d.yol << ": the caller words it";
        }
    }
    auto yok = dosya::sinirli_oku(k / "yok", 100);
    ASSERT_FALSE(yok);
    EXPECT_EQ(yok.hata().tur, Tur::Sistem);
    EXPECT_EQ(yok.hata().metin, std::strerror(ENOENT));
}

// Both forms replace the file whole with mode 0600 and leave no temporary beside it; the form
// without fsyncs (a file rewritten every frame for a watcher) differs only in what a crash keeps.
TEST(AtomikYaz, DosyaButunuyleDegisirGeciciKalmaz) {
    for (const auto kalicilik : {dosya::Kalicilik::Kalici, dosya::Kalicilik::YalnizOkuyucuya}) {
        SCOPED_TRACE(int(kalicilik));
        sinama::GeciciKlasor k;
        std::ofstream(k / "tanik.json") << "eski ve daha uzun içerik";
        ASSERT_TRUE(dosya::atomik_yaz(k / "tanik.json", "yeni", kalicilik));
        EXPECT_EQ(*dosya::oku(k / "tanik.json"), "yeni");
        struct stat st {};
        ASSERT_EQ(::stat((k / "tanik.json").c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u);
        size_t dosyalar = 0;
        for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(k.yol())) ++dosyalar;
        EXPECT_EQ(dosyalar, 1u);
        auto r = dosya::atomik_yaz(k / "yok" / "tanik.json", "x", kalicilik);
        ASSERT_FALSE(r);
        EXPECT_EQ(r.hata(), std::strerror(ENOENT));
    }
}

// Every failure is the system's own text and nothing else: the operator reads it inside a notice
// that already says what failed, in either language, and a word of ours in front would stay Turkish.
TEST(DosyaHatasi, YalnizSistemMetni) {
    sinama::GeciciKlasor k;
    std::ofstream(k / "duz") << "bir dosya";
    std::filesystem::create_directories(k / "dolu-klasor" / "ic");
    // A folder nobody may write in. Root passes every mode bit, but sysfs refuses new files to it too.
    const std::filesystem::path yasak = ::geteuid() == 0 ? std::filesystem::path("/sys") : k / "yasak";
    if (::geteuid() != 0) {
        std::filesystem::create_directories(yasak);
        ::chmod(yasak.c_str(), 0500);
    }
    // sysfs refuses with EACCES where it is mounted read-write and with EROFS where a container
    // mounts it read-only; either way the text is the system's alone.
    int yasak_hatasi = EACCES;
    if (::geteuid() == 0) {
        const int fd = ::open((yasak / "a.tsv").c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        if (fd >= 0) ::close(fd);
        else yasak_hatasi = errno;
    }
    // Reading a process's own memory from its start fails after the open succeeded.
    const std::filesystem::path okunmaz = "/proc/self/mem";
    struct Durum {
        const char* ad;
        std::function<std::string()> hata;  // empty: it succeeded
        int beklenen;
    };
    auto yazma = [](std::filesystem::path p) {
        return [p] {
            auto r = dosya::atomik_yaz(p, "x");
            return r ? std::string() : r.hata();
        };
    };
    auto okuma = [](std::filesystem::path p) {
        return [p] {
            auto r = dosya::oku(p);
            return r ? std::string() : r.hata();
        };
    };
    auto sinirli = [](std::filesystem::path p) {
        return [p] {
            auto r = dosya::sinirli_oku(p, 100);
            return r ? std::string() : r.hata().metin;
        };
    };
    auto kenar = [](std::filesystem::path p) {
        return [p] {
            auto r = dosya::kenara_koy(p);
            return r ? std::string() : r.hata();
        };
    };
    const Durum durumlar[] = {
        {"yazma: klasör yok", yazma(k / "yok" / "a.tsv"), ENOENT},
        {"yazma: yolda bir dosya", yazma(k / "duz" / "a.tsv"), ENOTDIR},
        {"yazma: izin yok", yazma(yasak / "a.tsv"), yasak_hatasi},
        {"yazma: yerinde dolu bir klasör", yazma(k / "dolu-klasor"), EISDIR},
        {"okuma: dosya yok", okuma(k / "yok.tsv"), ENOENT},
        {"okuma: klasör yok", okuma(k / "yok" / "a.tsv"), ENOENT},
        {"okuma: yolda bir dosya", okuma(k / "duz" / "a.tsv"), ENOTDIR},
        {"okuma: klasör", okuma(k / "dolu-klasor"), EISDIR},
        {"okuma: açılır ama okunmaz", okuma(okunmaz), EIO},
        {"sınırlı okuma: yolda bir dosya", sinirli(k / "duz" / "a.tsv"), ENOTDIR},
        {"sınırlı okuma: açılır ama okunmaz", sinirli(okunmaz), EIO},
        {"kenara koyma: dosya yok", kenar(k / "yok.tsv"), ENOENT},
    };
    for (const auto& d : durumlar) EXPECT_EQ(d.hata(), std::strerror(d.beklenen)) << d.ad;
    if (::geteuid() != 0) ::chmod(yasak.c_str(), 0700);
}

}  // namespace
