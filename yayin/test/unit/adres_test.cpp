#include "yayin/adres.h"

#include <gtest/gtest.h>

namespace {

struct RtmpDurumu {
    const char* girdi;
    const char* sunucu;
    const char* uygulama;
    uint16_t kapi;
    bool tls;
    const char* tc_url;
};

TEST(YayinAdresi, RtmpCozumleri) {
    const RtmpDurumu durumlar[] = {
        {"  RTMPS://Ingest.Example.COM/live/  ", "Ingest.Example.COM", "live", 443, true,
         "rtmps://Ingest.Example.COM:443/live"},
        {"rtmps://sunucu/uygulama", "sunucu", "uygulama", 443, true, "rtmps://sunucu:443/uygulama"},
        {"rtmp://h/live/sub", "h", "live/sub", 1935, false, "rtmp://h:1935/live/sub"},
        {"rtmp://h:1936//live/sub//", "h", "live/sub", 1936, false, "rtmp://h:1936/live/sub"},
        {"rtmp://[::1]/a", "::1", "a", 1935, false, "rtmp://[::1]:1935/a"},
        {"rtmp://[::1]:1936/a", "::1", "a", 1936, false, "rtmp://[::1]:1936/a"},
        {"rtmp://[::1]x/a", "::1", "a", 1935, false, "rtmp://[::1]:1935/a"},
        {"rtmp://h:+80/a", "h", "a", 80, false, "rtmp://h:80/a"},
        {"rtmp://h/app?x=1", "h", "app?x=1", 1935, false, "rtmp://h:1935/app?x=1"},
        {"rtmp://h?x/a", "h?x", "a", 1935, false, "rtmp://h?x:1935/a"},
        {"\xE2\x80\x83rtmp://h/a\xC2\xA0\n", "h", "a", 1935, false, "rtmp://h:1935/a"},
        {"rtmp://h:65535/a", "h", "a", 65535, false, "rtmp://h:65535/a"},
    };
    for (const auto& d : durumlar) {
        auto r = yayin_adresini_coz(d.girdi);
        ASSERT_TRUE(r.tamam()) << d.girdi;
        const auto* a = r->rtmp();
        ASSERT_NE(a, nullptr) << d.girdi;
        EXPECT_EQ(a->sunucu, d.sunucu) << d.girdi;
        EXPECT_EQ(a->uygulama, d.uygulama) << d.girdi;
        EXPECT_EQ(a->kapi, d.kapi) << d.girdi;
        EXPECT_EQ(a->tls, d.tls) << d.girdi;
        EXPECT_EQ(a->tc_url, d.tc_url) << d.girdi;
        EXPECT_EQ(r->protokol(), d.tls ? Protokol::Rtmps : Protokol::Rtmp);
    }
}

TEST(YayinAdresi, Hatalar) {
    const std::pair<const char*, YayinAdresiHatasi> durumlar[] = {
        {"", YayinAdresiHatasi::Sema},
        {"http://h/a", YayinAdresiHatasi::Sema},
        {"rtmp//h/a", YayinAdresiHatasi::Sema},
        {"://h/a", YayinAdresiHatasi::Sema},
        {"rtmpt://h/a", YayinAdresiHatasi::Sema},
        {"rtmp://h", YayinAdresiHatasi::Uygulama},
        {"rtmp://h/", YayinAdresiHatasi::Uygulama},
        {"rtmp://h///", YayinAdresiHatasi::Uygulama},
        {"rtmp://h:/a", YayinAdresiHatasi::Kapi},
        {"rtmp://h:0/a", YayinAdresiHatasi::Kapi},
        {"rtmp://h:65536/a", YayinAdresiHatasi::Kapi},
        {"rtmp://h:+/a", YayinAdresiHatasi::Kapi},
        {"rtmp://h:-1/a", YayinAdresiHatasi::Kapi},
        {"rtmp://h:1x/a", YayinAdresiHatasi::Kapi},
        {"rtmp://h:99999999999999999999/a", YayinAdresiHatasi::Kapi},
        {"rtmp://u@h/a", YayinAdresiHatasi::Sunucu},
        {"rtmp://[::1/a", YayinAdresiHatasi::Sunucu},
        {"rtmp:///a", YayinAdresiHatasi::Sunucu},
        {"rtmp://:1935/a", YayinAdresiHatasi::Sunucu},
        {"rtmp://[]/a", YayinAdresiHatasi::Sunucu},
        {"srt://h", YayinAdresiHatasi::Kapi},
        {"srt://[::1]", YayinAdresiHatasi::Kapi},
        {"srt://[]:9000", YayinAdresiHatasi::Sunucu},
        {"srt://", YayinAdresiHatasi::Sunucu},
        {"srt://:9000", YayinAdresiHatasi::Sunucu},
        {"srt://h:9000/p", YayinAdresiHatasi::Sunucu},
        {"srt://u@h:9000", YayinAdresiHatasi::Sunucu},
        {"srt://h:0", YayinAdresiHatasi::Kapi},
        {"srt://h:x", YayinAdresiHatasi::Kapi},
    };
    for (const auto& [girdi, beklenen] : durumlar) {
        auto r = yayin_adresini_coz(girdi);
        ASSERT_FALSE(r.tamam()) << girdi;
        EXPECT_EQ(r.hata(), beklenen) << girdi;
    }
}

struct SrtDurumu {
    const char* girdi;
    const char* sunucu;
    uint16_t kapi;
    std::optional<std::string> akis;
    std::optional<uint16_t> gecikme;
    bool sifreleme;
};

TEST(YayinAdresi, SrtCozumleri) {
    const SrtDurumu durumlar[] = {
        {"srt://h:9000", "h", 9000, std::nullopt, std::nullopt, false},
        {"srt://h:9000/", "h", 9000, std::nullopt, std::nullopt, false},
        {"SRT://[::1]:9000", "::1", 9000, std::nullopt, std::nullopt, false},
        {"srt://127.0.0.1:9000/?streamid=a%20b&LATENCY=200", "127.0.0.1", 9000, "a b", 200, false},
        {"srt://h:1?latency=0", "h", 1, std::nullopt, std::nullopt, false},
        {"srt://h:1?latency=abc", "h", 1, std::nullopt, std::nullopt, false},
        {"srt://h:1?latency=", "h", 1, std::nullopt, std::nullopt, false},
        {"srt://h:1?latency", "h", 1, std::nullopt, std::nullopt, false},
        {"srt://h:1?latency=300&peerlatency=120", "h", 1, std::nullopt, 120, false},
        {"srt://h:1?rcvlatency=+80&latency=x", "h", 1, std::nullopt, 80, false},
        {"srt://h:1?passphrase=", "h", 1, std::nullopt, std::nullopt, false},
        {"srt://h:1?PassPhrase=gizligizli1", "h", 1, std::nullopt, std::nullopt, true},
        {"srt://h:1?pbkeylen=16", "h", 1, std::nullopt, std::nullopt, true},
        {"srt://h:1?streamid=%zz%4", "h", 1, "%zz%4", std::nullopt, false},
        {"srt://h:1?streamid=a+b%", "h", 1, "a+b%", std::nullopt, false},
        {"srt://h:1?streamid=%ff", "h", 1, "\xEF\xBF\xBD", std::nullopt, false},
        {"srt://h:1?streamid=x&streamid=&streamid=y", "h", 1, "y", std::nullopt, false},
        {"srt://h:1?&&bilinmeyen=1&=", "h", 1, std::nullopt, std::nullopt, false},
    };
    for (const auto& d : durumlar) {
        auto r = yayin_adresini_coz(d.girdi);
        ASSERT_TRUE(r.tamam()) << d.girdi;
        const auto* a = r->srt();
        ASSERT_NE(a, nullptr) << d.girdi;
        EXPECT_EQ(a->sunucu, d.sunucu) << d.girdi;
        EXPECT_EQ(a->kapi, d.kapi) << d.girdi;
        EXPECT_EQ(a->akis_kimligi, d.akis) << d.girdi;
        EXPECT_EQ(a->gecikme_ms, d.gecikme) << d.girdi;
        EXPECT_EQ(a->sifreleme_adreste, d.sifreleme) << d.girdi;
        EXPECT_EQ(r->protokol(), Protokol::Srt);
    }
}

}  // namespace
