// The colour text of the show file and the feeds.
#include <gtest/gtest.h>

#include "kimlik/mac/tipler.h"

namespace {

TEST(MacRengi, Ayristir) {
    using mac::MacRengi;
    EXPECT_EQ(mac::tipler::renk_ayristir("#ff0010"), MacRengi::rgb(255, 0, 16));
    EXPECT_EQ(mac::tipler::renk_ayristir(" #AbC\t"), MacRengi::rgb(0xaa, 0xbb, 0xcc));
    EXPECT_EQ(mac::tipler::renk_ayristir("#000"), MacRengi::rgb(0, 0, 0));
    for (const char* kotu : {"", "#", "ff0000", "#ff00", "#ff00001", "#gg0000", "# ff0000", "-", "#ff 000"})
        EXPECT_FALSE(mac::tipler::renk_ayristir(kotu)) << kotu;
}

}  // namespace
