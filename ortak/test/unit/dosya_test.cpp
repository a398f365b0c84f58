#include "ortak/dosya.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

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

}  // namespace
