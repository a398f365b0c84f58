#include "ortak/dosya.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "sinama/sinama.h"

namespace {

// A named file is read only when it is a regular file within the limit; a device, a FIFO nobody
// writes to or a folder is refused at once instead of blocking or filling memory.
TEST(SinirliOku, YalnizSinirIcindekiSiradanDosya) {
    sinama::GeciciKlasor k;
    std::ofstream(k / "tam") << std::string(100, 'a');
    std::ofstream(k / "fazla") << std::string(101, 'a');
    ASSERT_EQ(::mkfifo((k / "fifo").c_str(), 0600), 0);
    struct Durum {
        std::string yol;
        const char* hata;  // nullptr: read whole
    };
    const Durum durumlar[] = {
        {(k / "tam").string(), nullptr},
        {(k / "fazla").string(), "dosya çok büyük"},
        {"/dev/zero", "sıradan bir dosya değil"},
        {(k / "fifo").string(), "sıradan bir dosya değil"},
        {k.yol().string(), "sıradan bir dosya değil"},
    };
    for (const auto& d : durumlar) {
        auto r = dosya::sinirli_oku(d.yol, 100);
        if (!d.hata) {
            ASSERT_TRUE(r) << d.yol;
            EXPECT_EQ(*r, std::string(100, 'a'));
        } else {
            ASSERT_FALSE(r) << d.yol;
            EXPECT_EQ(r.hata(), d.hata) << d.yol;
        }
    }
    auto yok = dosya::sinirli_oku(k / "yok", 100);
    ASSERT_FALSE(yok);
    EXPECT_EQ(yok.hata().rfind("dosya açılamadı: ", 0), 0u) << yok.hata();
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
        EXPECT_EQ(r.hata().rfind("geçici dosya açılamadı: ", 0), 0u) << r.hata();
    }
}

}  // namespace
