// The capture openers behind the source list, one per key form, as the source opener calls them.
// The program uses the real ones (cameras, the phone and SRT inputs, the screen, video files and the
// instant replay); tests put fakes in their place, so that opening, closing and the list refresh
// can be checked without devices or ports. Interface thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ortak/sonuc.h"
#include "yakalama/acik_kaynak.h"
#include "yakalama/ekran.h"
#include "yakalama/kaynak_girdisi.h"
#include "yakalama/video.h"

namespace kaynaklar {

// What a started capture hands to the opener's common completion.
struct AcilanYakalama {
    std::string ad;
    std::unique_ptr<yakalama::Yakalayici> yakalayici;
    std::shared_ptr<yakalama::KareYuvasi> yuva;
    double iddia_edilen_hiz = 0;
    uint32_t genislik = 0, yukseklik = 0;
};

using YakalamaSonucu = Sonuc<AcilanYakalama, std::string>;

struct KaynakAcicilari {
    std::function<YakalamaSonucu(uint16_t kapi, std::string kimlik, std::optional<std::string> parola)> srt;
    std::function<YakalamaSonucu(ekran::EkranHedefi hedef)> ekran;
    std::function<YakalamaSonucu(std::vector<yakalama::video::OynatmaParcasi> parcalar, float hiz)> tekrar;
    std::function<YakalamaSonucu(uint16_t kapi, std::string anahtar)> telefon;
    std::function<YakalamaSonucu(const std::string& yol, bool dongu)> video;
    // None: no camera answers to that key any more.
    std::function<std::optional<YakalamaSonucu>(const std::string& anahtar)> kamera;
    // The cameras the system offers now, as list entries.
    std::function<std::vector<yakalama::KaynakGirdisi>()> kameralari_listele;
};

// The system's own openers.
const KaynakAcicilari& gercek_acicilar();

}  // namespace kaynaklar
