// The loop's test for a lost display: a connection the server closed, told by poll alone. Waiting
// data is not a loss; the peer's close is.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

#include "uygulama/src/pencere/ekran_kaybi.h"

namespace {

using pencere::ekran_kaybi::baglanti_koptu;

TEST(EkranKaybi, YalnizKarsiTarafinKapanmasiKopmadir) {
    int s[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, s), 0);
    EXPECT_FALSE(baglanti_koptu(s[0]));
    const char veri[] = "olay";
    ASSERT_EQ(::write(s[1], veri, sizeof veri), ssize_t(sizeof veri));
    EXPECT_FALSE(baglanti_koptu(s[0])) << "waiting events are no loss";
    ::close(s[1]);
    EXPECT_TRUE(baglanti_koptu(s[0]));
    ::close(s[0]);
    EXPECT_FALSE(baglanti_koptu(-1));
}

}  // namespace
