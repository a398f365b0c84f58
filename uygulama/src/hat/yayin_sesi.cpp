#include "uygulama/src/hat/yayin_sesi.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "cikis/turler.h"
#include "ortak/ceviri.h"
#include "uygulama/src/hat/kayit_sesi.h"

extern "C" {
#include <libavcodec/avcodec.h>
}

namespace hat {

int16_t pcm16(float o) {
    if (std::isnan(o)) return 0;
    const double x = std::clamp(static_cast<double>(o), -1.0, 1.0) * 32767.0;
    return static_cast<int16_t>(std::lround(x));
}

std::vector<float> program_ses_blogu(YayinSesDurumu& d, int64_t baslangic_us, uint64_t gecen_us, bool test_tonu,
                                     const std::shared_ptr<yakalama::SesTamponu>& video, size_t okuyucu,
                                     const ses_mikseri::MikserAyarlari& mikser) {
    const uint64_t due = vadesi_gelen_ses_karesi(gecen_us);
    const uint64_t n = due > d.uretilen ? std::min<uint64_t>(due - d.uretilen, kSesHizi) : 0;
    std::vector<float> blok(n * 2);
    constexpr double adim = 2 * std::numbers::pi * 1000.0 / kSesHizi;
    for (uint64_t i = 0; i < n; ++i) {
        const float o = test_tonu ? static_cast<float>(0.5 * std::sin(d.faz)) : 0.0f;
        blok[2 * i] = blok[2 * i + 1] = o;
        d.faz = std::fmod(d.faz + adim, 2 * std::numbers::pi);
    }
    if (n == 0) return blok;
    std::optional<std::span<const float>> v;
    std::vector<float> video_ornekleri;
    if (video) {
        const int64_t blok_us = baslangic_us + static_cast<int64_t>(d.uretilen * 1'000'000 / kSesHizi);
        video->oku(okuyucu, blok.size(), video_ornekleri, ses_ani(blok_us));
        v = std::span<const float>(video_ornekleri);
    }
    ses_mikseri::karistir(blok, v, mikser, d.mikser);
    return blok;
}

std::vector<float> mikrofon_ses_blogu(YayinSesDurumu& d, uint64_t gecen_us) {
    const int64_t due = static_cast<int64_t>(vadesi_gelen_ses_karesi(gecen_us));
    const int64_t uretilen = static_cast<int64_t>(d.uretilen);
    std::vector<float> bekleyen = std::move(d.bekleyen_mikrofon);
    d.bekleyen_mikrofon.clear();
    const int64_t p = static_cast<int64_t>(bekleyen.size() / 2);
    const int64_t al = std::min(p, std::max<int64_t>(due + 24'000 - uretilen, 0));
    int64_t dolgu = 0;
    if (uretilen + al + 12'000 < due) dolgu = std::min<int64_t>(due - 4'800 - uretilen - al, 48'000);
    std::vector<float> blok(static_cast<size_t>(dolgu) * 2, 0.0f);
    blok.insert(blok.end(), bekleyen.begin(), bekleyen.begin() + al * 2);
    return blok;
}

Sonuc<kare::mf::Donusturucu, std::string> ses_kodlayicisini_ac() {
    const AVCodec* kodek = avcodec_find_encoder_by_name("aac");
    if (!kodek) return hata(ceviri::t_doldur("ses kodlayıcısı açılamadı ({})", {{"", "aac"}}));
    kare::mf::BaglamTutucu b(avcodec_alloc_context3(kodek));
    if (!b) return hata(ceviri::t_doldur("ses kodlayıcısı açılamadı ({})", {{"", "bellek"}}));
    cikis::aac_turu(b.get());
    auto d = kare::mf::Donusturucu::yeni(std::move(b), kare::mf::IstenenCikti::Kodlanmis);
    if (auto r = d.baslat(); !r) return hata(std::move(r).hata());
    return d;
}

Sonuc<std::vector<AacKaresi>, std::string> sesi_kodla(kare::mf::Donusturucu& kodlayici, YayinSesDurumu& d,
                                                     const std::vector<float>& blok) {
    std::vector<AacKaresi> cikti;
    if (blok.empty()) return cikti;
    d.uretilen += blok.size() / 2;
    for (float o : blok) d.fifo.push_back(static_cast<float>(pcm16(o)) / 32768.0f);
    std::string ilk_hata;
    while (d.fifo.size() >= 2 * static_cast<size_t>(cikis::kAacKareBoyu)) {
        auto kare = cikis::ses_karesi_olustur(d.fifo.data(), cikis::kAacKareBoyu, static_cast<int64_t>(d.verilen));
        d.fifo.erase(d.fifo.begin(), d.fifo.begin() + 2 * cikis::kAacKareBoyu);
        d.verilen += cikis::kAacKareBoyu;
        if (!kare) {
            if (ilk_hata.empty()) ilk_hata = kare.hata();
            continue;
        }
        auto ornekler = kodlayici.besle(kare->get());
        if (!ornekler) {
            if (ilk_hata.empty()) ilk_hata = ornekler.hata().metin;
            continue;
        }
        for (auto& o : *ornekler) {
            if (!o.paket) continue;
            AacKaresi a;
            a.veri.assign(o.paket->data, o.paket->data + o.paket->size);
            const uint64_t ms = d.aac_sayaci * 1024 * 1000 / kSesHizi;
            a.ms = static_cast<uint32_t>(std::min<uint64_t>(ms, UINT32_MAX));
            ++d.aac_sayaci;
            cikti.push_back(std::move(a));
        }
    }
    if (!ilk_hata.empty()) return hata(std::move(ilk_hata));
    return cikti;
}

}  // namespace hat
