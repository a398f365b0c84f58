#include "cikis/sistem/yayin.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
}

#include "cikis/h264_kodlayici.h"
#include "cikis/kodlayici_secimi.h"
#include "cikis/sistem/yayin_sinamasi.h"
#include "ortak/ceviri.h"
#include "yayin/annexb.h"
#include "yayin/flv.h"

namespace cikis::sistem::yayin {

namespace {
std::atomic<int (*)()> g_besleme_oncesi{nullptr};
}  // namespace

void sinamada_besleme_oncesi(int (*kanca)()) { g_besleme_oncesi.store(kanca); }

int64_t gecen_us(uint64_t saniye, uint32_t nanosaniye) {
    const uint64_t azami = uint64_t(INT64_MAX) - 1;
    const uint64_t ek = nanosaniye / 1000;
    if (saniye > (azami - ek) / 1'000'000) return INT64_MAX - 1;
    return static_cast<int64_t>(saniye * 1'000'000 + ek);
}

Sonuc<YayinKodlayici, std::string> kodlayiciyi_kur(const AVCodec* kodek, const GoruntuAyari& ayar, bool donanim,
                                                   kare::mf::TamponTutucu aygit, std::optional<uint64_t> kart) {
    auto d = h264_kodlayici_kur(kodek, ayar, HizDenetimi::Sabit, KodlamaKarti{aygit.get(), kart});
    if (!d) return hata(ceviri::t_doldur("yayın kodlayıcısı bu ayarı almadı ({})", {{"", d.hata()}}));
    YayinKodlayici y;
    y.donusturucu_ = std::make_unique<kare::mf::Donusturucu>(std::move(d).deger());
    y.aygit_ = std::move(aygit);
    y.ayar_ = ayar;
    y.donanim = donanim;
    return y;
}

Sonuc<YayinKodlayici, std::string> YayinKodlayici::ac(const GoruntuAyari& ayar) {
    if (auto b = kare::mf::baslat(); !b)
        return hata(ceviri::t_doldur("yayın kodlayıcısı açılamadı ({})", {{"", b.hata()}}));
    // Hardware candidates: none without a choice (no card found), only the remembered encoder of
    // the chosen card when a working one is known.
    auto secim = kodlayici_secimini_oku();
    std::vector<kare::mf::DonanimDonusturucu> adaylar;
    if (secim && secim->tur == KodlayiciSecimi::Tur::DonanimBilinen) {
        auto liste = kare::mf::donanim_donusturuculeri(secim->kart);
        if (secim->kodlayici_sirasi < liste.size()) adaylar.push_back(liste[secim->kodlayici_sirasi]);
    }
    for (const auto& a : adaylar) {
        if (!kodlayiciyi_dene(a, ayar, true, secim->kart)) continue;
        auto aygit = kare::mf::kodlama_aygiti_kur(secim->kart);
        auto y = kodlayiciyi_kur(a.kodek, ayar, true, aygit ? std::move(aygit).deger() : kare::mf::TamponTutucu{},
                                 secim->kart);
        if (y) return y;
    }
    auto y = kodlayiciyi_kur(islemci_kodlayicisi(), ayar, false, {});
    if (!y) return hata(ceviri::t_doldur("yayın kodlayıcısı açılamadı ({})", {{"", y.hata()}}));
    return y;
}

void YayinKodlayici::paketleri_isle(std::vector<kare::mf::Ornek>& ciktilar) {
    for (auto& o : ciktilar) {
        if (!o.paket) {
            ++atilan_cikti;
            continue;
        }
        AVPacket* p = o.paket.get();
        const AVRational tb = p->time_base.num > 0 ? p->time_base : AVRational{1, 1'000'000};
        ciktiyi_isle(p->data, size_t(p->size), av_rescale_q(p->pts, tb, AVRational{1, 1'000'000}));
    }
}

Sonuc<void, std::string> YayinKodlayici::kare_gonder(kare::KodlayiciKaresi& kare, uint64_t saniye,
                                                     uint32_t nanosaniye) {
    auto nv12 = kare.nv12_al(ayar_.genislik, ayar_.yukseklik);
    if (!nv12 || (*nv12)->size() < size_t(ayar_.genislik & ~1u) * (ayar_.yukseklik & ~1u) * 3 / 2) {
        ++kacan_kare;
        return hata(std::string(ceviri::t("yayın karesi çizilmemiş")));
    }
    int64_t t = gecen_us(saniye, nanosaniye);
    if (son_var_ && t <= son_) t = son_ == INT64_MAX ? INT64_MAX : son_ + 1;
    auto k = nv12_karesi_olustur(std::move(*nv12), ayar_.genislik & ~1u, ayar_.yukseklik & ~1u, t);
    if (!k) return hata(std::move(k).hata());
    (*k)->pkt_duration = 1'000'000 / etkin_fps(ayar_.fps);
    if (anahtar_kare_istegi) (*k)->pict_type = AV_PICTURE_TYPE_I;
    if (auto* kanca = g_besleme_oncesi.load(std::memory_order_relaxed))
        if (const int r = kanca(); r < 0)
            return hata(ceviri::t_doldur("yayın kodlayıcısı kareyi kabul etmedi ({})",
                                         {{"", kare::mf::hata_metni(ceviri::t("dönüştürücü girdiyi almadı"), r)}}));
    auto c = donusturucu_->besle(k->get());
    if (!c) {
        // Units that came out before the refusal belong to the stream; pass them on first.
        paketleri_isle(c.hata().ciktilar);
        return hata(ceviri::t_doldur("yayın kodlayıcısı kareyi kabul etmedi ({})", {{"", c.hata().metin}}));
    }
    son_var_ = true;
    son_ = t;
    paketleri_isle(*c);
    return {};
}

bool YayinKodlayici::bit_hizi_degisebilir() {
    AVCodecContext* b = donusturucu_ ? donusturucu_->baglam() : nullptr;
    return b && b->codec && std::strcmp(b->codec->name, "libx264") == 0;
}

bool YayinKodlayici::bit_hizini_degistir(uint32_t bit_hizi) {
    AVCodecContext* b = donusturucu_ ? donusturucu_->baglam() : nullptr;
    if (bit_hizi == 0 || !bit_hizi_degisebilir()) return false;
    // libx264's wrapper compares these with its own parameters before every frame and reconfigures
    // the running encoder when they differ; the buffer follows the rate as at opening (one second).
    b->bit_rate = bit_hizi;
    b->rc_max_rate = bit_hizi;
    b->rc_buffer_size = static_cast<int>(std::min<uint32_t>(bit_hizi, INT_MAX));
    ayar_.bit_hizi = bit_hizi;
    return true;
}

void YayinKodlayici::bosalt() {
    auto c = donusturucu_->bosalt();
    paketleri_isle(c ? *c : c.hata().ciktilar);
}

void YayinKodlayici::ciktiyi_isle(const uint8_t* veri, size_t uzunluk, int64_t zaman_us) {
    annexb::ErisimBirimi birim = annexb::erisim_birimi_kur({veri, uzunluk});
    if (birim.sps && birim.pps && !yapilandirma) yapilandirma = avc_yapilandirma_kaydi_olustur(*birim.sps, *birim.pps);
    std::vector<uint8_t>& au = birim.avcc;
    const bool anahtar = birim.anahtar_kare;
    if (au.empty()) {
        ++atilan_cikti;
        return;
    }
    // A requested key frame is only done once one has come out (a dropped frame keeps the request).
    if (anahtar) anahtar_kare_istegi = false;
    cikti.push_back(KodlanmisKare{std::move(au), zaman_us, anahtar});
}

std::vector<uint8_t> deneme_resmi(uint32_t L, uint32_t W, uint32_t H) {
    std::vector<uint8_t> p(size_t(W) * H * 4);
    if (W == 0 || H == 0) return p;
    uint64_t x = (uint64_t(L) * 0x9E3779B97F4A7C15ull) | 1;
    const uint32_t kenar = std::max<uint32_t>(H / 4, 1);
    const uint32_t kx = (7 * L) % W, ky = (3 * L) % H;
    for (uint32_t y = 0; y < H; ++y)
        for (uint32_t s = 0; s < W; ++s) {
            x ^= x << 13;
            x ^= x >> 7;
            x ^= x << 17;
            const uint32_t n = uint32_t(x & 31);
            uint32_t b, g, r;
            if (s >= kx && s < kx + kenar && y >= ky && y < ky + kenar) {
                b = 40 + n;
                g = 200 + n;
                r = 240 + n;
            } else {
                b = ((uint64_t(s) * 255 / W) + L) % 256 + n;
                g = uint64_t(y) * 255 / H + n;
                r = 96 + n;
            }
            uint8_t* q = &p[(size_t(y) * W + s) * 4];
            q[0] = uint8_t(std::min(b, 255u));
            q[1] = uint8_t(std::min(g, 255u));
            q[2] = uint8_t(std::min(r, 255u));
            q[3] = 255;
        }
    return p;
}

Sonuc<void, std::string> kodlayiciyi_dene(const kare::mf::DonanimDonusturucu& kodlayici, const GoruntuAyari& ayar,
                                          bool kartla, uint64_t kart) {
    kare::mf::TamponTutucu aygit;
    if (kartla) {
        // Only VAAPI encodes through a VAAPI device; NVENC opens the card itself and would be
        // refused on a card that has no VAAPI driver, as NVIDIA's cards usually have none.
        if (kodlayici.ad == "h264_vaapi") {
            auto a = kare::mf::kodlama_aygiti_kur(kart);
            if (!a) return hata(std::move(a).hata());
            aygit = std::move(a).deger();
        } else if (!kare::mf::kart_dugumu(kart)) {
            return hata(std::string(ceviri::t("ekran kartı bulunamadı")));
        }
    }
    auto y = kodlayiciyi_kur(kodlayici.kodek, ayar, true, std::move(aygit),
                             kartla ? std::optional<uint64_t>(kart) : std::nullopt);
    if (!y) return hata(std::move(y).hata());
    const uint32_t fps = etkin_fps(ayar.fps);
    for (uint32_t L = 0; L < 3; ++L) {
        auto k = kare::yeni_kodlayici_karesi(ayar.genislik, ayar.yukseklik);
        if (ayar.genislik == 0 || ayar.yukseklik == 0 ||
            !k->pikselleri_koy(deneme_resmi(L, ayar.genislik, ayar.yukseklik)))
            return hata(std::string(ceviri::t("deneme karesi kurulamadı")));
        const uint64_t ns = uint64_t(L) * 1'000'000'000ull / fps;
        if (auto r = y->kare_gonder(*k, ns / 1'000'000'000ull, uint32_t(ns % 1'000'000'000ull)); !r) return r;
    }
    y->bosalt();
    const auto& c = y->cikti;
    const bool iyi = c.size() == 3 && y->yapilandirma && c[0].anahtar && c[0].zaman < c[1].zaman &&
                     c[1].zaman < c[2].zaman;
    if (!iyi) return hata(std::string(ceviri::t("ekran kartı kodlayıcısı denemede çıktı vermedi")));
    return {};
}

}  // namespace cikis::sistem::yayin
