// The remote inputs' H.264 decoder on streams made by ffmpeg's command line: six flat bars of known
// NV12 values in the top three quarters, and a bottom strip whose luma counts the frames, so the
// order pictures come out in is visible. The FLV files are read with libavformat only to get the
// configuration record and the access units as a phone would send them.
#include <gtest/gtest.h>

extern "C" {
#include <libavformat/avformat.h>
}

#include <cstdlib>

#include "sinama/nv12_rengi.h"
#include "sinama/ornek_medya.h"
#include "sinama/sinama.h"
#include "yakalama/h264_cozucu.h"
#include "yayin/annexb.h"
#include "yayin/sps.h"

namespace yakalama::telefon {
namespace {

struct Birim {
    std::vector<uint8_t> veri;
    uint32_t dts_ms;
    int32_t cts_ms;
    bool anahtar;
};

struct Akis {
    std::vector<uint8_t> kayit;
    std::vector<Birim> birimler;
};

// Bars: Y = 16 + 40 i, Cb = 48 + 32 i, Cr = 208 − 32 i for bar i of six; bottom quarter Y = 16 + 4 N.
const std::string kCubuklar =
    "geq=lum='if(gte(Y,H*3/4),16+N*4,16+40*floor(X*6/W))':cb='if(gte(Y,H*3/4),128,48+32*floor(X*6/W))'"
    ":cr='if(gte(Y,H*3/4),128,208-32*floor(X*6/W))'";

// Makes an FLV with ffmpeg: `boyut` pictures at `hiz`, `sn` seconds, then `sonra` filters (a pixel
// format) and the extra encoder arguments.
std::string flv_yap(const sinama::GeciciKlasor& k, const std::string& ad, const std::string& boyut, int hiz,
                    double sn, const std::string& sonra, const std::vector<std::string>& ek) {
    const std::string yol = (k / ad).string();
    std::string filtre = "color=c=black:s=" + boyut + ":r=" + std::to_string(hiz) + ":d=" + std::to_string(sn) +
                         ",format=yuv420p," + kCubuklar;
    if (!sonra.empty()) filtre += "," + sonra;
    // Tagged BT.709, so the bars' values reach the slot as they are (a stream that names no matrix
    // would be taken by its size, BT.601 for these small ones).
    std::vector<std::string> a = {"ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i", filtre, "-c:v", "libx264",
                                  "-colorspace", "bt709"};
    a.insert(a.end(), ek.begin(), ek.end());
    a.push_back(yol);
    auto s = sinama::calistir(a, {}, 120);
    EXPECT_EQ(s.cikis_kodu, 0) << s.hata;
    return yol;
}

Akis oku(const std::string& yol) {
    Akis a;
    AVFormatContext* b = nullptr;
    if (avformat_open_input(&b, yol.c_str(), nullptr, nullptr) < 0) return a;
    if (avformat_find_stream_info(b, nullptr) >= 0 && b->nb_streams > 0) {
        const AVCodecParameters* p = b->streams[0]->codecpar;
        a.kayit.assign(p->extradata, p->extradata + p->extradata_size);
        AVPacket* pk = av_packet_alloc();
        while (av_read_frame(b, pk) >= 0) {
            a.birimler.push_back({std::vector<uint8_t>(pk->data, pk->data + pk->size), uint32_t(pk->dts),
                                  int32_t(pk->pts - pk->dts), (pk->flags & AV_PKT_FLAG_KEY) != 0});
            av_packet_unref(pk);
        }
        av_packet_free(&pk);
    }
    avformat_close_input(&b);
    return a;
}

struct Sonuc_ {
    std::vector<int> sayaclar;  // the bottom strip's luma of each picture, in delivery order
    uint64_t teslim = 0;
    std::shared_ptr<const YakalamaKaresi> son;
};

uint8_t y_ornegi(const YakalamaKaresi& k, uint32_t x, uint32_t y) { return k.baytlar[size_t(y) * k.genislik + x]; }
std::pair<uint8_t, uint8_t> uv_ornegi(const YakalamaKaresi& k, uint32_t x, uint32_t y) {
    const size_t i = size_t(k.genislik) * k.yukseklik + size_t(y / 2) * k.genislik + (x & ~1u);
    return {k.baytlar[i], k.baytlar[i + 1]};
}

// Feeds every unit; after each, takes the newest picture when exactly one more was delivered.
Sonuc_ coz(H264Cozucu& c, KareYuvasi& yuva, const std::vector<Birim>& birimler) {
    Sonuc_ s;
    for (const auto& b : birimler) {
        const uint64_t once = yuva.teslim.load();
        cozulen_kareyi_al(c, b.veri, b.dts_ms, b.cts_ms, b.anahtar);
        const uint64_t sonra = yuva.teslim.load();
        if (sonra == once + 1) {
            s.son = yuva.kareyi_al().kare;
            s.sayaclar.push_back(y_ornegi(*s.son, s.son->genislik / 2, s.son->yukseklik * 7 / 8));
        }
    }
    s.teslim = yuva.teslim.load();
    return s;
}

// The six bars at their centres, a third of the way down; `kayma` is how far the shown part starts
// into the coded picture (the crop's left offset), `tam` the width the bars were drawn across.
void cubuklari_denetle(const YakalamaKaresi& k, uint32_t tam, uint32_t kayma, const std::string& ad) {
    for (int i = 0; i < 6; ++i) {
        const uint32_t x_tam = tam * uint32_t(2 * i + 1) / 12;
        if (x_tam < kayma || x_tam - kayma >= k.genislik) continue;
        const uint32_t x = x_tam - kayma, y = k.yukseklik / 3;
        EXPECT_NEAR(y_ornegi(k, x, y), 16 + 40 * i, 6) << ad << " çubuk " << i;
        auto [u, v] = uv_ornegi(k, x, y);
        EXPECT_NEAR(u, 48 + 32 * i, 8) << ad << " çubuk " << i;
        EXPECT_NEAR(v, 208 - 32 * i, 8) << ad << " çubuk " << i;
    }
}

void sirayi_denetle(const std::vector<int>& sayaclar, const std::string& ad) {
    for (size_t i = 1; i < sayaclar.size(); ++i)
        EXPECT_NEAR(sayaclar[i] - sayaclar[i - 1], 4, 2) << ad << " resim " << i << " görüntüleme sırasında değil";
}

TEST(H264Cozucu, FfmpegAkislariCubuklarBoyutVeSira) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    sinama::GeciciKlasor k;
    struct Durum {
        std::string ad, boyut;
        int hiz;
        std::string sonra;
        std::vector<std::string> ek;
        uint32_t w, h, kodlu_h;
        bool tam_sira;  // every picture expected (no reorder delay) - false lets a few stay inside
    } durumlar[] = {
        {"high B kareli", "320x240", 25, "", {"-profile:v", "high", "-bf", "3", "-g", "25"}, 320, 240, 240, false},
        {"baseline", "320x240", 25, "", {"-profile:v", "baseline", "-g", "25"}, 320, 240, 240, true},
        {"1080 kodu 1088", "1920x1080", 25, "", {"-preset", "ultrafast", "-bf", "2"}, 1920, 1080, 1088, false},
        {"tam aralik yuvj420p", "320x240", 25, "format=yuvj420p", {"-pix_fmt", "yuvj420p"}, 320, 240, 240, false},
        {"10 bit", "320x240", 25, "format=yuv420p10le", {"-pix_fmt", "yuv420p10le"}, 320, 240, 240, false},
        {"4:2:2", "320x240", 25, "format=yuv422p", {"-pix_fmt", "yuv422p"}, 320, 240, 240, false},
        {"4:4:4 kirpik", "322x242", 25, "format=yuv444p", {"-pix_fmt", "yuv444p"}, 322, 242, 256, false},
        {"gecmeli", "320x240", 25, "", {"-flags", "+ildct+ilme"}, 320, 240, 256, false},
    };
    for (const auto& d : durumlar) {
        auto ek = d.ek;
        const auto yol = flv_yap(k, "a.flv", d.boyut, d.hiz, 1.2, d.sonra, ek);
        const Akis a = oku(yol);
        ASSERT_FALSE(a.birimler.empty()) << d.ad;
        // The size check reads the encoder's SPS as libavcodec does.
        const auto kumeler = yapilandirmayi_oku(a.kayit);
        ASSERT_TRUE(kumeler) << d.ad;
        const auto sps_nal = annexb::nal_birimleri(kumeler->baslik).front();
        const auto boyut = sps::boyutu_oku(sps_nal);
        ASSERT_TRUE(boyut) << d.ad;
        EXPECT_EQ(boyut->genislik, d.w) << d.ad;
        EXPECT_EQ(boyut->yukseklik, d.h) << d.ad;
        EXPECT_EQ(boyut->kodlu_yukseklik, d.kodlu_h) << d.ad;
        auto yuva = std::make_shared<KareYuvasi>();
        auto c = h264_cozucuyu_kur(a.kayit, yuva);
        ASSERT_TRUE(c) << d.ad << ": " << c.hata();
        const auto s = coz(**c, *yuva, a.birimler);
        ASSERT_TRUE(s.son) << d.ad;
        EXPECT_EQ(s.son->genislik, d.w) << d.ad;
        EXPECT_EQ(s.son->yukseklik, d.h) << d.ad;
        EXPECT_EQ((*c)->kodlu_yukseklik, d.kodlu_h) << d.ad;
        EXPECT_EQ((*c)->gorunen_yukseklik, d.h) << d.ad;
        if (d.tam_sira)
            EXPECT_EQ(s.teslim, a.birimler.size()) << d.ad;
        else
            EXPECT_GE(s.teslim + 4, a.birimler.size()) << d.ad;
        EXPECT_GE(s.sayaclar.size() + 4, a.birimler.size()) << d.ad;
        sirayi_denetle(s.sayaclar, d.ad);
        cubuklari_denetle(*s.son, d.w, 0, d.ad);
    }
}

// A phone's flat colour patches, coded in BT.601 (video or full range, named in the stream or not)
// or in BT.709: the slot's picture, read as BT.709, shows the phone's colours.
TEST(H264Cozucu, TelefonRenkleriBt709Olur) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    sinama::GeciciKlasor k;
    struct Durum {
        const char* ad;
        sinama::YamaliVideo v;
    } durumlar[] = {
        {"BT.601 etiketli", {320, 240, 25, 0.4, "bt601", false, true}},
        {"BT.601 tam aralık etiketli", {320, 240, 25, 0.4, "bt601", true, true}},
        {"BT.601 etiketsiz SD", {640, 480, 25, 0.4, "bt601", false, false}},
        {"BT.601 etiketli HD", {1280, 720, 25, 0.4, "bt601", false, true}},
        {"BT.709 etiketli SD", {320, 240, 25, 0.4, "bt709", false, true}},
        {"BT.709 etiketsiz HD", {1280, 720, 25, 0.4, "bt709", false, false}},
    };
    const auto& renkler = sinama::sinama_yamalari();
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const auto yol = k / "yama.flv";
        std::string hata;
        ASSERT_TRUE(sinama::yamali_video(yol, d.v, &hata)) << hata;
        const Akis a = oku(yol.string());
        ASSERT_FALSE(a.birimler.empty());
        auto yuva = std::make_shared<KareYuvasi>();
        auto c = h264_cozucuyu_kur(a.kayit, yuva);
        ASSERT_TRUE(c) << c.hata();
        const auto s = coz(**c, *yuva, a.birimler);
        ASSERT_TRUE(s.son);
        for (uint32_t i = 0; i < renkler.size(); ++i) {
            const uint32_t x = s.son->genislik * (2 * i + 1) / 8, y = s.son->yukseklik / 2;
            const auto g = sinama::nv12_rengi(s.son->baytlar, s.son->genislik, s.son->yukseklik, x, y);
            EXPECT_LE(sinama::renk_farki(g, renkler[i]), 3) << renkler[i] << " → " << g;
        }
    }
}

// A crop at the left and top (set in the SPS after encoding): the shown part starts at the offsets,
// so the bars move left by the left offset and the picture is smaller by both.
TEST(H264Cozucu, SolVeUstKirpmaKaymalariUygulanir) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    sinama::GeciciKlasor k;
    const auto ham = flv_yap(k, "ham.flv", "320x240", 25, 0.6, "", {"-bf", "0"});
    const std::string yol = (k / "kirp.flv").string();
    auto s = sinama::calistir({"ffmpeg", "-v", "error", "-y", "-i", ham, "-c", "copy", "-bsf:v",
                               "h264_metadata=crop_left=32:crop_top=60:crop_right=2", yol},
                              {}, 60);
    ASSERT_EQ(s.cikis_kodu, 0) << s.hata;
    const Akis a = oku(yol);
    auto yuva = std::make_shared<KareYuvasi>();
    auto c = h264_cozucuyu_kur(a.kayit, yuva);
    ASSERT_TRUE(c) << c.hata();
    const auto r = coz(**c, *yuva, a.birimler);
    ASSERT_TRUE(r.son);
    EXPECT_EQ(r.son->genislik, 286u);
    EXPECT_EQ(r.son->yukseklik, 180u);
    EXPECT_EQ((*c)->gorunen_x, 32u);
    EXPECT_EQ((*c)->gorunen_y, 60u);
    cubuklari_denetle(*r.son, 320, 32, "kırpılmış");
    // Row 0 of the picture is row 60 of the coded one, still in the bars; the strip keeps its
    // height: its first row is 180 − 60 = 120 rows down.
    EXPECT_NEAR(y_ornegi(*r.son, 0, 0), 16, 6);
    EXPECT_NEAR(y_ornegi(*r.son, 10, 119), 16, 6);
    sirayi_denetle(r.sayaclar, "kırpılmış");
}

// A stream whose size changes at a key frame that carries its own parameter sets: the decoder
// notices the new output and delivers the next picture at the new size.
TEST(H264Cozucu, AkisIcindeBoyutDegisir) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    sinama::GeciciKlasor k;
    const std::vector<std::string> ek = {"-bf", "0", "-x264-params", "repeat-headers=1"};
    const Akis bir = oku(flv_yap(k, "bir.flv", "320x240", 25, 0.4, "", ek));
    const Akis iki = oku(flv_yap(k, "iki.flv", "192x108", 25, 0.4, "", ek));
    ASSERT_FALSE(bir.birimler.empty());
    ASSERT_FALSE(iki.birimler.empty());
    auto yuva = std::make_shared<KareYuvasi>();
    auto c = h264_cozucuyu_kur(bir.kayit, yuva);
    ASSERT_TRUE(c) << c.hata();
    auto r1 = coz(**c, *yuva, bir.birimler);
    ASSERT_TRUE(r1.son);
    EXPECT_EQ(r1.son->genislik, 320u);
    auto ikinci = iki.birimler;
    for (auto& b : ikinci) b.dts_ms += 1000;
    auto r2 = coz(**c, *yuva, ikinci);
    ASSERT_TRUE(r2.son);
    EXPECT_EQ(r2.son->genislik, 192u);
    EXPECT_EQ(r2.son->yukseklik, 108u);
    EXPECT_EQ((*c)->kodlu_yukseklik, 112u);
    EXPECT_EQ((*c)->gorunen_yukseklik, 108u);
    cubuklari_denetle(*r2.son, 192, 0, "ikinci boyut");
}

// Units before a usable key frame, a cut-off unit and garbage never crash or deliver a wrong size.
TEST(H264Cozucu, BozukBirimlerSessizceDusurulur) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    sinama::GeciciKlasor k;
    const Akis a = oku(flv_yap(k, "a.flv", "320x240", 25, 0.4, "", {"-bf", "0"}));
    ASSERT_GE(a.birimler.size(), 3u);
    auto yuva = std::make_shared<KareYuvasi>();
    auto c = h264_cozucuyu_kur(a.kayit, yuva);
    ASSERT_TRUE(c) << c.hata();
    std::vector<uint8_t> cop(4000);
    for (size_t i = 0; i < cop.size(); ++i) cop[i] = uint8_t(i * 131 + 17);
    cozulen_kareyi_al(**c, cop, 0, 0, false);
    cozulen_kareyi_al(**c, cop, 0, 0, true);
    cozulen_kareyi_al(**c, {}, 0, 0, true);
    auto yarim = a.birimler[0].veri;
    yarim.resize(yarim.size() / 2);
    cozulen_kareyi_al(**c, yarim, 0, 0, true);
    const auto r = coz(**c, *yuva, a.birimler);
    ASSERT_TRUE(r.son);
    EXPECT_EQ(r.son->genislik, 320u);
    EXPECT_EQ(r.son->yukseklik, 240u);
}

}  // namespace
}  // namespace yakalama::telefon
