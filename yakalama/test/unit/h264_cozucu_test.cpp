// The decoder's byte work: reading the configuration record and turning length-prefixed access
// units into the Annex B stream libavcodec takes.
#include <gtest/gtest.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/frame.h>
#include <libavutil/pixfmt.h>
}

#include <deque>
#include <optional>
#include <string>

#include "yakalama/h264_cozucu.h"
#include "yayin/test/sps_betigi.h"

namespace yakalama::telefon {
namespace {

using Baytlar = std::vector<uint8_t>;

const Baytlar kSps1 = {0x67, 0x64, 0x00, 0x1F};
const Baytlar kSps2 = {0x67, 0x42, 0xC0, 0x1E, 0x99};
const Baytlar kPps = {0x68, 0xEE, 0x3C, 0x80};

Baytlar kayit(uint8_t boy_bayti, const std::vector<Baytlar>& sps, const std::vector<Baytlar>& pps) {
    Baytlar k = {1, 0x64, 0x00, 0x1F, boy_bayti, uint8_t(0xE0 | sps.size())};
    for (const auto& s : sps) {
        k.push_back(uint8_t(s.size() >> 8));
        k.push_back(uint8_t(s.size()));
        k.insert(k.end(), s.begin(), s.end());
    }
    k.push_back(uint8_t(pps.size()));
    for (const auto& p : pps) {
        k.push_back(uint8_t(p.size() >> 8));
        k.push_back(uint8_t(p.size()));
        k.insert(k.end(), p.begin(), p.end());
    }
    return k;
}

Baytlar basla(const Baytlar& nal) {
    Baytlar b = {0, 0, 0, 1};
    b.insert(b.end(), nal.begin(), nal.end());
    return b;
}

Baytlar ekle(Baytlar a, const Baytlar& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(H264Yapilandirma, BozukKayitlarReddedilir) {
    const Baytlar iyi = kayit(0xFF, {kSps1}, {kPps});
    Baytlar sifirla_baslayan = iyi;
    sifirla_baslayan[0] = 0;
    Baytlar pps_sayisi_yok = kayit(0xFF, {kSps1}, {});
    pps_sayisi_yok.pop_back();  // the PPS count byte itself
    Baytlar kisa_sps = iyi;
    kisa_sps.resize(6 + 2 + 2);  // the SPS length says 4, two bytes follow
    Baytlar uzun_pps = iyi;
    uzun_pps.pop_back();  // the PPS runs past the end

    struct Durum {
        const char* ad;
        Baytlar kayit;
    } durumlar[] = {
        {"alti bayt", Baytlar(iyi.begin(), iyi.begin() + 6)},
        {"surum 0", sifirla_baslayan},
        {"SPS sayisi 0", kayit(0xFF, {}, {kPps})},
        {"PPS sayisi 0", kayit(0xFF, {kSps1}, {})},
        {"PPS sayi bayti yok", pps_sayisi_yok},
        {"SPS sonu tasar", kisa_sps},
        {"PPS sonu tasar", uzun_pps},
        {"bos", {}},
    };
    for (const auto& d : durumlar) {
        auto r = yapilandirmayi_oku(d.kayit);
        ASSERT_FALSE(r) << d.ad;
        EXPECT_EQ(r.hata(), kYapilandirmaOkunamadi) << d.ad;
        auto c = h264_cozucuyu_kur(d.kayit, std::make_shared<KareYuvasi>());
        ASSERT_FALSE(c) << d.ad;
        EXPECT_EQ(c.hata(), kYapilandirmaOkunamadi) << d.ad;
    }
}

TEST(H264Yapilandirma, BaslikVeNalBoyu) {
    struct Durum {
        const char* ad;
        Baytlar kayit;
        Baytlar baslik;
        uint32_t nal_boyu;
    } durumlar[] = {
        {"bir SPS bir PPS, 4 bayt", kayit(0xFF, {kSps1}, {kPps}), ekle(basla(kSps1), basla(kPps)), 4},
        {"iki SPS sirasiyla", kayit(0xFD, {kSps1, kSps2}, {kPps}), ekle(ekle(basla(kSps1), basla(kSps2)), basla(kPps)),
         2},
        {"bir bayt", kayit(0xFC, {kSps1}, {kPps}), ekle(basla(kSps1), basla(kPps)), 1},
        {"sondaki fazla baytlar", ekle(kayit(0xFE, {kSps1}, {kPps}), {0xFD, 0xF8, 0xF8, 0}),
         ekle(basla(kSps1), basla(kPps)), 3},
    };
    for (const auto& d : durumlar) {
        auto r = yapilandirmayi_oku(d.kayit);
        ASSERT_TRUE(r) << d.ad;
        EXPECT_EQ(r->baslik, d.baslik) << d.ad;
        EXPECT_EQ(r->nal_boy_uzunlugu, d.nal_boyu) << d.ad;
    }
}

TEST(H264Yapilandirma, CozucuKurulurVeBaslikTutar) {
    auto c = h264_cozucuyu_kur(kayit(0xFD, {kSps1, kSps2}, {kPps}), std::make_shared<KareYuvasi>());
    ASSERT_TRUE(c) << c.hata();
    EXPECT_EQ((*c)->parametre_basligi, ekle(ekle(basla(kSps1), basla(kSps2)), basla(kPps)));
    EXPECT_EQ((*c)->nal_boy_uzunlugu, 2u);
    EXPECT_EQ((*c)->boyut_biliniyor, 0u);
}

TEST(H264ErisimBirimi, AnnexBCevirisi) {
    Baytlar uc_yuz(300);
    for (size_t i = 0; i < uc_yuz.size(); ++i) uc_yuz[i] = uint8_t(i * 7 + 1);
    const Baytlar baslik = ekle(basla(kSps1), basla(kPps));
    const Baytlar iki_nal = {0, 0, 0, 2, 0x65, 0x88, 0, 0, 0, 1, 0x06};
    struct Durum {
        const char* ad;
        Baytlar birim;
        uint32_t nal_boyu;
        bool anahtar;
        Baytlar beklenen;
    } durumlar[] = {
        {"iki NAL, anahtar kare basligi onde", iki_nal, 4, true,
         ekle(baslik, ekle(basla({0x65, 0x88}), basla({0x06})))},
        {"anahtar olmayan basliksiz", iki_nal, 4, false, ekle(basla({0x65, 0x88}), basla({0x06}))},
        {"son NAL fazla bayt ister", {0, 0, 0, 2, 0x41, 0x9A, 0, 0, 0, 9, 0x01, 0x02}, 4, false, basla({0x41, 0x9A})},
        {"yarim boy alani", {0, 0, 0, 1, 0x41, 0, 0}, 4, false, basla({0x41})},
        {"iki baytlik boy, 300 bayt", ekle({0x01, 0x2C}, uc_yuz), 2, false, basla(uc_yuz)},
        {"sifir boy yalniz baslangic kodu", {0, 0, 0, 0, 0, 0, 0, 1, 0x09}, 4, false, ekle({0, 0, 0, 1}, basla({0x09}))},
        {"bir baytlik boy", {2, 0x41, 0x01, 1, 0x0C}, 1, false, ekle(basla({0x41, 0x01}), basla({0x0C}))},
        {"bos birim anahtar", {}, 4, true, baslik},
    };
    for (const auto& d : durumlar) {
        const auto b = d.anahtar ? std::span<const uint8_t>(baslik) : std::span<const uint8_t>();
        EXPECT_EQ(annex_b(d.birim, d.nal_boyu, b), d.beklenen) << d.ad;
    }
}

// A decoder that records what it was sent and hands out scripted pictures, so the decoder's own
// work (packet fields, crop with offsets, size changes, range and format conversion) is seen alone.
struct SahteCozucu : kare::mf::Kodek {
    struct Gonderilen {
        Baytlar veri;
        int64_t pts, dts;
        bool anahtar;
    };
    std::vector<Gonderilen> gonderilen;
    std::deque<kare::mf::KareTutucu> kareler;

    bool kodlayici_mi() const override { return false; }
    int ac(AVDictionary**) override { return 0; }
    int gonder(const AVFrame*, const AVPacket* p) override {
        if (p) gonderilen.push_back({Baytlar(p->data, p->data + p->size), p->pts, p->dts, (p->flags & AV_PKT_FLAG_KEY) != 0});
        return 0;
    }
    int al(kare::mf::Ornek& o) override {
        if (kareler.empty()) return AVERROR(EAGAIN);
        o.kare = std::move(kareler.front());
        kareler.pop_front();
        return 0;
    }
};

// A picture whose luma at (x, y) is (x + 2y) mod 200 + 16 and whose chroma is flat. It names BT.709,
// so its values reach the slot as they are, only cut and brought to the slot's range.
kare::mf::KareTutucu resim(int w, int h, size_t sol = 0, size_t ust = 0, size_t sag = 0, size_t alt = 0,
                           AVPixelFormat bicim = AV_PIX_FMT_YUV420P, uint8_t y_sabit = 0, uint8_t c_sabit = 100) {
    kare::mf::KareTutucu k(av_frame_alloc());
    k->format = bicim;
    k->colorspace = AVCOL_SPC_BT709;
    k->width = w;
    k->height = h;
    EXPECT_EQ(av_frame_get_buffer(k.get(), 0), 0);
    const bool on_bit = bicim == AV_PIX_FMT_YUV420P10LE;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int v = y_sabit ? y_sabit : (x + 2 * y) % 200 + 16;
            if (on_bit)
                reinterpret_cast<uint16_t*>(k->data[0] + y * k->linesize[0])[x] = uint16_t(v << 2);
            else
                k->data[0][y * k->linesize[0] + x] = uint8_t(v);
        }
    for (int p = 1; p < 3; ++p)
        for (int y = 0; y < (h + 1) / 2; ++y)
            for (int x = 0; x < (w + 1) / 2; ++x) {
                if (on_bit)
                    reinterpret_cast<uint16_t*>(k->data[p] + y * k->linesize[p])[x] = uint16_t(c_sabit << 2);
                else
                    k->data[p][y * k->linesize[p] + x] = c_sabit;
            }
    k->crop_left = sol;
    k->crop_top = ust;
    k->crop_right = sag;
    k->crop_bottom = alt;
    return k;
}

struct SahteKurulum {
    std::unique_ptr<H264Cozucu> c;
    SahteCozucu* kodek;
    std::shared_ptr<KareYuvasi> yuva;
};

SahteKurulum sahte_kur() {
    SahteKurulum k;
    k.yuva = std::make_shared<KareYuvasi>();
    auto c = h264_cozucuyu_kur(kayit(0xFF, {kSps1}, {kPps}), k.yuva);
    EXPECT_TRUE(c);
    k.c = std::move(*c);
    auto kodek = std::make_unique<SahteCozucu>();
    k.kodek = kodek.get();
    k.c->surucu = kare::mf::Donusturucu::yeni(std::move(kodek), kare::mf::IstenenCikti::Goruntu);
    return k;
}

TEST(H264Cozucu, PaketAlanlari) {
    auto k = sahte_kur();
    const Baytlar nal = {0, 0, 0, 2, 0x65, 0x88};
    cozulen_kareyi_al(*k.c, nal, 1000, -40, true);
    cozulen_kareyi_al(*k.c, nal, 4000000000u, 80, false);
    ASSERT_EQ(k.kodek->gonderilen.size(), 2u);
    const auto& a = k.kodek->gonderilen[0];
    EXPECT_EQ(a.veri, ekle(ekle(basla(kSps1), basla(kPps)), basla({0x65, 0x88})));
    EXPECT_EQ(a.pts, 960000);  // microseconds: 9,600,000 in 100-ns units
    EXPECT_EQ(a.dts, 1000000);
    EXPECT_TRUE(a.anahtar);
    const auto& b = k.kodek->gonderilen[1];
    EXPECT_EQ(b.veri, basla({0x65, 0x88}));
    EXPECT_EQ(b.pts, (4000000000ll + 80) * 1000);  // the decode time is unsigned 32-bit
    EXPECT_FALSE(b.anahtar);
}

TEST(H264Cozucu, KirpmaBoyutlari) {
    struct Durum {
        const char* ad;
        int w, h;
        size_t sol, ust, sag, alt;
        uint32_t gw, gh;   // delivered
        uint8_t ilk_luma;  // luma of the delivered picture's top-left sample
    } durumlar[] = {
        {"kirpmasiz", 64, 48, 0, 0, 0, 0, 64, 48, 16},
        {"1088 alttan 1080", 1920, 1088, 0, 0, 0, 8, 1920, 1080, 16},
        {"1279x719", 1280, 720, 0, 0, 1, 1, 1278, 718, 16},
        {"soldan ve ustten", 64, 48, 16, 8, 0, 0, 48, 40, 16 + 16 + 16},
        {"dort yandan", 64, 48, 4, 2, 6, 10, 54, 36, 16 + 4 + 4},
        {"her seyi kirpan", 64, 48, 40, 0, 40, 0, 64, 48, 16},
    };
    for (const auto& d : durumlar) {
        auto k = sahte_kur();
        k.kodek->kareler.push_back(resim(d.w, d.h, d.sol, d.ust, d.sag, d.alt));
        cozulen_kareyi_al(*k.c, Baytlar{0, 0, 0, 1, 0x65}, 0, 0, true);
        auto a = k.yuva->kareyi_al().kare;
        ASSERT_TRUE(a) << d.ad;
        EXPECT_EQ(a->genislik, d.gw) << d.ad;
        EXPECT_EQ(a->yukseklik, d.gh) << d.ad;
        EXPECT_EQ(a->baytlar[0], d.ilk_luma) << d.ad;
        EXPECT_EQ(a->baytlar[size_t(d.gw) * d.gh], 100) << d.ad;  // chroma copied as it was
        EXPECT_EQ(k.c->kodlu_genislik, uint32_t(d.w)) << d.ad;
        EXPECT_EQ(k.c->kodlu_yukseklik, uint32_t(d.h)) << d.ad;
    }
}

TEST(H264Cozucu, YeniBoyutYenidenOlculur) {
    auto k = sahte_kur();
    k.kodek->kareler.push_back(resim(64, 48, 0, 0, 0, 8));
    cozulen_kareyi_al(*k.c, Baytlar{0, 0, 0, 1, 0x65}, 0, 0, true);
    EXPECT_EQ(k.yuva->kareyi_al().kare->yukseklik, 40u);
    k.kodek->kareler.push_back(resim(32, 16));
    cozulen_kareyi_al(*k.c, Baytlar{0, 0, 0, 1, 0x41}, 40, 0, false);
    auto a = k.yuva->kareyi_al().kare;
    EXPECT_EQ(a->genislik, 32u);
    EXPECT_EQ(a->yukseklik, 16u);
    EXPECT_EQ(k.c->gorunen_yukseklik, 16u);
    EXPECT_EQ(k.yuva->teslim.load(), 2u);
}

// Full-range and 10-bit pictures become the slot's 8-bit limited range.
TEST(H264Cozucu, AralikVeBicim) {
    struct Durum {
        const char* ad;
        AVPixelFormat bicim;
        bool tam_aralik;
        uint8_t y, c;          // source values (8-bit scale)
        int beklenen_y, beklenen_c;
    } durumlar[] = {
        {"yuvj420p siyah", AV_PIX_FMT_YUVJ420P, true, 1, 1, 17, 17},
        {"yuvj420p beyaz", AV_PIX_FMT_YUVJ420P, true, 255, 255, 235, 240},
        {"yuv420p tam aralik isaretli", AV_PIX_FMT_YUV420P, true, 128, 128, 126, 128},
        {"yuv420p sinirli", AV_PIX_FMT_YUV420P, false, 200, 60, 200, 60},
        {"10 bit", AV_PIX_FMT_YUV420P10LE, false, 180, 90, 180, 90},
    };
    for (const auto& d : durumlar) {
        auto k = sahte_kur();
        auto r = resim(64, 32, 0, 0, 0, 0, d.bicim, d.y, d.c);
        if (d.tam_aralik) r->color_range = AVCOL_RANGE_JPEG;
        k.kodek->kareler.push_back(std::move(r));
        cozulen_kareyi_al(*k.c, Baytlar{0, 0, 0, 1, 0x65}, 0, 0, true);
        auto a = k.yuva->kareyi_al().kare;
        ASSERT_TRUE(a) << d.ad;
        EXPECT_NEAR(a->baytlar[100], d.beklenen_y, 1) << d.ad;
        EXPECT_NEAR(a->baytlar[64 * 32 + 10], d.beklenen_c, 1) << d.ad;
        EXPECT_NEAR(a->baytlar[64 * 32 + 11], d.beklenen_c, 1) << d.ad;
    }
}

// A picture larger than the program can use is refused before libavcodec sizes anything for it:
// from the configuration record, or from an SPS sent inside an access unit (the unit is dropped
// undecoded and the reason kept for the input to show). The limit itself is accepted.
TEST(H264Yapilandirma, BuyukGoruntuReddedilir) {
    const std::string ret = "görüntü çok büyük (8192×8192; en çok 4096×4096)";
    struct Durum {
        const char* ad;
        Baytlar sps;
        std::optional<std::string> hata;
    } durumlar[] = {
        {"8192 kare", sps_betigi::sps(8192, 8192), ret},
        {"yalniz genislik", sps_betigi::sps(4112, 64, true), "görüntü çok büyük (4112×64; en çok 4096×4096)"},
        {"16384", sps_betigi::sps(16384, 16384), "görüntü çok büyük (16384×16384; en çok 4096×4096)"},
        {"sinir", sps_betigi::sps(4096, 4096, true), std::nullopt},
        {"1080p", sps_betigi::sps(1920, 1080), std::nullopt},
    };
    for (const auto& d : durumlar) {
        auto c = h264_cozucuyu_kur(sps_betigi::kayit(d.sps), std::make_shared<KareYuvasi>());
        if (d.hata) {
            ASSERT_FALSE(c) << d.ad;
            EXPECT_EQ(c.hata(), *d.hata) << d.ad;
        } else {
            EXPECT_TRUE(c) << d.ad << ": " << c.hata();
        }
    }

    auto yuva = std::make_shared<KareYuvasi>();
    auto c = h264_cozucuyu_kur(sps_betigi::kayit(sps_betigi::sps(320, 240)), yuva);
    ASSERT_TRUE(c) << c.hata();
    Baytlar birim;
    for (const Baytlar& nal : {sps_betigi::sps(8192, 8192), sps_betigi::pps(), Baytlar(32, 0x65)}) {
        const uint32_t n = uint32_t(nal.size());
        birim.insert(birim.end(), {uint8_t(n >> 24), uint8_t(n >> 16), uint8_t(n >> 8), uint8_t(n)});
        birim.insert(birim.end(), nal.begin(), nal.end());
    }
    EXPECT_TRUE(cozulen_kareler(**c, birim, 0, 0, true).empty());
    EXPECT_EQ((*c)->ret, ret);
    EXPECT_EQ(yuva->teslim.load(), 0u);
}

}  // namespace
}  // namespace yakalama::telefon
