#include "yakalama/h264_cozucu.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/frame.h>
#include <libavutil/pixfmt.h>
#include <libswscale/swscale.h>
}

#include <algorithm>

#include "kare/mf.h"
#include "kare/renk_matrisi.h"
#include "ortak/ceviri.h"
#include "yayin/annexb.h"
#include "yayin/sps.h"

namespace yakalama::telefon {

void SwsSilici::operator()(SwsContext* s) const { sws_freeContext(s); }

namespace {

constexpr uint8_t kBaslangicKodu[4] = {0, 0, 0, 1};

std::string okunamadi() { return std::string(ceviri::t(kYapilandirmaOkunamadi)); }

// `sayi` parameter sets from `konum` on, each behind a 16-bit big-endian length, appended to the
// header with a start code. False when a length field or a set runs past the end.
bool parametre_kumelerini_oku(std::span<const uint8_t> kayit, size_t& konum, unsigned sayi,
                              std::vector<uint8_t>& baslik) {
    for (unsigned i = 0; i < sayi; ++i) {
        if (konum + 2 > kayit.size()) return false;
        const size_t n = size_t(kayit[konum]) << 8 | kayit[konum + 1];
        konum += 2;
        if (n > kayit.size() - konum) return false;
        baslik.insert(baslik.end(), kBaslangicKodu, kBaslangicKodu + 4);
        baslik.insert(baslik.end(), kayit.begin() + ptrdiff_t(konum), kayit.begin() + ptrdiff_t(konum + n));
        konum += n;
    }
    return true;
}

// 10-bit, 4:2:2, 4:4:4 and other layouts: libswscale to NV12 of the same size, matrix and range
// unchanged.
std::optional<std::vector<uint8_t>> olcekle(H264Cozucu& c, const AVFrame& k, uint32_t w, uint32_t h) {
    auto bicim = AVPixelFormat(k.format);
    switch (bicim) {  // the yuvj forms are the plain ones with a full range (mended afterwards)
        case AV_PIX_FMT_YUVJ420P: bicim = AV_PIX_FMT_YUV420P; break;
        case AV_PIX_FMT_YUVJ422P: bicim = AV_PIX_FMT_YUV422P; break;
        case AV_PIX_FMT_YUVJ444P: bicim = AV_PIX_FMT_YUV444P; break;
        default: break;
    }
    c.sws.reset(sws_getCachedContext(c.sws.release(), int(w), int(h), bicim, int(w), int(h), AV_PIX_FMT_NV12,
                                     SWS_POINT, nullptr, nullptr, nullptr));
    if (!c.sws) return std::nullopt;
    std::vector<uint8_t> b(size_t(w) * h * 3 / 2);
    uint8_t* hedef[4] = {b.data(), b.data() + size_t(w) * h, nullptr, nullptr};
    int adim[4] = {int(w), int(w), 0, 0};
    if (sws_scale(c.sws.get(), k.data, k.linesize, 0, int(h), hedef, adim) != int(h)) return std::nullopt;
    return b;
}

// Measures one decoded picture and cuts it to its shown part (offsets honoured); none when it cannot
// be used. The frame is cropped in place (only its plane pointers move).
std::shared_ptr<const YakalamaKaresi> resim_yap(H264Cozucu& c, AVFrame& k) {
    // libavcodec leaves the SPS crop to us (apply_cropping off): the frame is the decoded size and
    // its crop fields say what is meant to be shown.
    const bool olculmeli = c.surucu.cikti_turu_degisti || c.boyut_biliniyor == 0 ||
                           uint32_t(k.width) != c.kodlu_genislik || uint32_t(k.height) != c.kodlu_yukseklik;
    if (olculmeli) {
        c.surucu.cikti_turu_degisti = false;
        c.boyut_biliniyor = 0;
        if (k.width <= 0 || k.height <= 0) return nullptr;
        c.kodlu_genislik = uint32_t(k.width);
        c.kodlu_yukseklik = uint32_t(k.height);
        const size_t yatay = k.crop_left + k.crop_right, dikey = k.crop_top + k.crop_bottom;
        if (yatay < size_t(k.width) && dikey < size_t(k.height)) {
            c.gorunen_genislik = uint32_t(size_t(k.width) - yatay);
            c.gorunen_yukseklik = uint32_t(size_t(k.height) - dikey);
            c.gorunen_x = uint32_t(k.crop_left);
            c.gorunen_y = uint32_t(k.crop_top);
        } else {  // a crop that leaves nothing: show the whole frame
            c.gorunen_genislik = c.kodlu_genislik;
            c.gorunen_yukseklik = c.kodlu_yukseklik;
            c.gorunen_x = c.gorunen_y = 0;
        }
        c.boyut_biliniyor = 1;
    }
    const uint32_t cw = std::min(c.gorunen_genislik, c.kodlu_genislik) & ~1u;
    const uint32_t ch = std::min(c.gorunen_yukseklik, c.kodlu_yukseklik) & ~1u;
    if (cw == 0 || ch == 0) return nullptr;
    if (c.gorunen_x != 0 || c.gorunen_y != 0 || cw != c.kodlu_genislik || ch != c.kodlu_yukseklik) {
        k.crop_left = c.gorunen_x;
        k.crop_top = c.gorunen_y;
        k.crop_right = c.kodlu_genislik - c.gorunen_x - cw;
        k.crop_bottom = c.kodlu_yukseklik - c.gorunen_y - ch;
        if (av_frame_apply_cropping(&k, AV_FRAME_CROP_UNALIGNED) < 0) return nullptr;
    }
    if (uint32_t(k.width) < cw || uint32_t(k.height) < ch) return nullptr;
    // 8-bit 4:2:0 is only interleaved; the rest goes through libswscale.
    const bool dogrudan =
        k.format == AV_PIX_FMT_NV12 || k.format == AV_PIX_FMT_YUV420P || k.format == AV_PIX_FMT_YUVJ420P;
    auto nv12 = dogrudan ? kare::mf::ornekten_nv12(&k, cw, ch) : olcekle(c, k, cw, ch);
    if (!nv12 || nv12->size() != size_t(cw) * ch * 3 / 2) return nullptr;
    // Phones code in BT.601 as often as in BT.709, and in full range too: the stream says which; one
    // that says nothing is taken by its size.
    const auto kodlama = kare::renk::kare_kodlamasi(k, kare::renk::boyuta_gore(cw, ch));
    if (!kare::renk::bt709e_cevir(*nv12, cw, ch, kodlama)) return nullptr;
    return kare_yap(std::move(*nv12), cw, ch);
}

// Whether a length-prefixed access unit carries an SPS (the refusal's text when it is too large).
std::optional<std::string> birimdeki_sps_reddi(std::span<const uint8_t> birim, uint32_t nal_boy_uzunlugu) {
    const size_t n = std::clamp<uint32_t>(nal_boy_uzunlugu, 1, 4);
    for (size_t konum = 0; n <= birim.size() - konum;) {
        size_t boy = 0;
        for (size_t i = 0; i < n; ++i) boy = boy << 8 | birim[konum + i];
        konum += n;
        if (boy > birim.size() - konum) break;
        const auto nal = birim.subspan(konum, boy);
        if (annexb::nal_turu(nal) == 7)
            if (auto r = sps_reddi(nal)) return r;
        konum += boy;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> sps_reddi(std::span<const uint8_t> sps_nal) {
    // One that ends before its sizes is libavcodec's to refuse; the picture limit below still holds.
    const auto b = sps::boyutu_oku(sps_nal);
    if (!b) return std::nullopt;
    if (b->kodlu_genislik <= EN_BUYUK_KENAR && b->kodlu_yukseklik <= EN_BUYUK_KENAR) return std::nullopt;
    return ceviri::t_doldur("görüntü çok büyük ({}×{}; en çok {}×{})",
                            {{"", std::to_string(b->genislik)}, {"", std::to_string(b->yukseklik)},
                             {"", std::to_string(EN_BUYUK_KENAR)}, {"", std::to_string(EN_BUYUK_KENAR)}});
}

Sonuc<ParametreKumeleri, std::string> yapilandirmayi_oku(std::span<const uint8_t> kayit) {
    if (kayit.size() < 7 || kayit[0] != 1) return hata(okunamadi());
    ParametreKumeleri p;
    p.nal_boy_uzunlugu = (kayit[4] & 3u) + 1;
    size_t konum = 6;
    const unsigned sps = kayit[5] & 0x1Fu;
    if (!parametre_kumelerini_oku(kayit, konum, sps, p.baslik)) return hata(okunamadi());
    if (konum >= kayit.size()) return hata(okunamadi());
    const unsigned pps = kayit[konum++];
    if (!parametre_kumelerini_oku(kayit, konum, pps, p.baslik)) return hata(okunamadi());
    if (sps == 0 || pps == 0) return hata(okunamadi());
    return p;
}

std::vector<uint8_t> annex_b(std::span<const uint8_t> birim, uint32_t nal_boy_uzunlugu,
                             std::span<const uint8_t> baslik) {
    std::vector<uint8_t> cikti;
    cikti.reserve(baslik.size() + birim.size() + 16);
    cikti.insert(cikti.end(), baslik.begin(), baslik.end());
    const size_t n = std::clamp<uint32_t>(nal_boy_uzunlugu, 1, 4);
    size_t konum = 0;
    while (konum < birim.size()) {
        if (n > birim.size() - konum) break;
        size_t boy = 0;
        for (size_t i = 0; i < n; ++i) boy = boy << 8 | birim[konum + i];
        konum += n;
        if (boy > birim.size() - konum) break;
        cikti.insert(cikti.end(), kBaslangicKodu, kBaslangicKodu + 4);
        cikti.insert(cikti.end(), birim.begin() + ptrdiff_t(konum), birim.begin() + ptrdiff_t(konum + boy));
        konum += boy;
    }
    return cikti;
}

Sonuc<std::unique_ptr<H264Cozucu>, std::string> h264_cozucuyu_kur(std::span<const uint8_t> kayit,
                                                                 std::shared_ptr<KareYuvasi> yuva) {
    auto p = yapilandirmayi_oku(kayit);
    if (!p) return hata(std::move(p).hata());
    // Checked before libavcodec sees the sets: it sizes its tables from the SPS alone.
    for (const auto nal : annexb::nal_birimleri(p->baslik))
        if (annexb::nal_turu(nal) == 7)
            if (auto r = sps_reddi(nal)) return hata(std::move(*r));
    auto b = kare::mf::donusturucu_bul(kare::mf::Yon::Cozucu, "h264");
    if (!b) return hata(ceviri::t_doldur("H.264 çözücüsü açılamadı ({})", {{"", b.hata()}}));
    kare::mf::BaglamTutucu baglam = std::move(b).deger();
    // Low delay, slice threads only: frame threads hold pictures back by one per thread.
    baglam->flags |= AV_CODEC_FLAG_LOW_DELAY;
    baglam->thread_type = FF_THREAD_SLICE;
    baglam->thread_count = int(std::min(kare::mf::islemci_sayisi(), 4u));
    baglam->apply_cropping = 0;  // the crop (with its offsets) is applied here
    baglam->pkt_timebase = AVRational{1, 1'000'000};
    // Should an SPS slip past the check above, no picture larger than the limit gets a buffer.
    baglam->max_pixels = int64_t(EN_BUYUK_KENAR) * EN_BUYUK_KENAR;

    auto c = std::make_unique<H264Cozucu>();
    c->parametre_basligi = std::move(p->baslik);
    c->nal_boy_uzunlugu = p->nal_boy_uzunlugu;
    c->surucu = kare::mf::Donusturucu::yeni(std::move(baglam), kare::mf::IstenenCikti::Goruntu);
    (void)c->surucu.cikti_turu_sec();
    if (auto r = c->surucu.baslat(); !r) return hata(std::move(r).hata());
    c->yuva = std::move(yuva);
    return c;
}

std::vector<CozulenKare> cozulen_kareler(H264Cozucu& c, std::span<const uint8_t> birim, uint32_t kod_cozme_ms,
                                         int32_t kompozisyon_ms, bool anahtar_kare) {
    std::vector<CozulenKare> resimler;
    if (auto r = birimdeki_sps_reddi(birim, c.nal_boy_uzunlugu)) {
        c.ret = std::move(r);
        return resimler;
    }
    const auto baslik = anahtar_kare ? std::span<const uint8_t>(c.parametre_basligi) : std::span<const uint8_t>();
    const std::vector<uint8_t> veri = annex_b(birim, c.nal_boy_uzunlugu, baslik);
    const int64_t zaman_ms = int64_t(kod_cozme_ms) + int64_t(kompozisyon_ms);
    auto paket = kare::mf::paket_olustur(veri.data(), veri.size(), zaman_ms * 1000, 0);
    if (!paket) return resimler;
    (*paket)->dts = int64_t(kod_cozme_ms) * 1000;
    if (anahtar_kare) (*paket)->flags |= AV_PKT_FLAG_KEY;

    std::lock_guard kilit(c.kilit);
    auto ciktilar = c.surucu.besle(paket->get());
    // Pictures that came out before a failure belong to the stream all the same.
    auto& liste = ciktilar ? *ciktilar : ciktilar.hata().ciktilar;
    for (auto& o : liste) {
        if (!o.kare) continue;
        const int64_t t = o.kare->best_effort_timestamp != AV_NOPTS_VALUE ? o.kare->best_effort_timestamp : o.kare->pts;
        if (auto resim = resim_yap(c, *o.kare)) resimler.push_back({t == AV_NOPTS_VALUE ? zaman_ms * 1000 : t, std::move(resim)});
    }
    return resimler;
}

void cozulen_kareyi_al(H264Cozucu& c, std::span<const uint8_t> birim, uint32_t kod_cozme_ms, int32_t kompozisyon_ms,
                       bool anahtar_kare) {
    for (auto& r : cozulen_kareler(c, birim, kod_cozme_ms, kompozisyon_ms, anahtar_kare)) c.yuva->kare_koy(std::move(r.kare));
}

}  // namespace yakalama::telefon
