// The live H.264 encoder of a stream: constant bitrate, a key frame every two seconds and on
// request, no B-frames, zero latency; preferably the chosen card's hardware encoder after a trial
// with three synthetic pictures, else libx264. Owned and used by the media line thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cikis/turler.h"
#include "kare/donusturucu.h"
#include "kare/kodlayici_karesi.h"

namespace cikis::sistem::yayin {

// One encoded access unit: its NAL units each behind a 4-byte big-endian length, without SPS,
// PPS or access unit delimiters.
struct KodlanmisKare {
    std::vector<uint8_t> veri;
    int64_t zaman = 0;  // µs
    bool anahtar = false;
};

class YayinKodlayici {
public:
    // Chooses and opens the encoder: the remembered hardware encoder of the chosen card when it
    // passes the trial, else libx264. "yayın kodlayıcısı açılamadı ({})" when nothing opens.
    static Sonuc<YayinKodlayici, std::string> ac(const GoruntuAyari& ayar);

    // Encodes the frame's NV12 at this encoder's size, at the elapsed time. The access units are
    // appended to `cikti`. A frame without a picture: "yayın karesi çizilmemiş" (kacan_kare + 1).
    // A refusal: "yayın kodlayıcısı kareyi kabul etmedi ({})", after the units that came out
    // before it were appended.
    Sonuc<void, std::string> kare_gonder(kare::KodlayiciKaresi& kare, uint64_t saniye, uint32_t nanosaniye);

    // One encoder output (Annex B) to one access unit; builds the AVC record from the first output
    // with a usable SPS and PPS.
    void ciktiyi_isle(const uint8_t* veri, size_t uzunluk, int64_t zaman_us);

    // Drains the encoder at the end of a trial; its units go to `cikti`.
    void bosalt();

    // Changes the mean and the maximum bit rate (and the buffer) of the running encoder from the
    // next frame on. Only encoders that take a new rate between frames (libx264) do; false for the
    // others and for 0, and then nothing changed. On success ayar().bit_hizi is the new rate.
    bool bit_hizini_degistir(uint32_t bit_hizi);
    // Whether bit_hizini_degistir can take a new rate on this encoder.
    bool bit_hizi_degisebilir();

    std::vector<KodlanmisKare> cikti;             // the owner takes them out
    std::optional<std::vector<uint8_t>> yapilandirma;  // AVCDecoderConfigurationRecord
    uint64_t kacan_kare = 0;
    uint64_t atilan_cikti = 0;
    bool anahtar_kare_istegi = false;  // cleared once a key access unit has come out
    bool donanim = false;
    const GoruntuAyari& ayar() const { return ayar_; }
    uint64_t atilan_girdi() const { return donusturucu_ ? donusturucu_->atilan_girdi() : 0; }

    YayinKodlayici(YayinKodlayici&&) = default;
    YayinKodlayici& operator=(YayinKodlayici&&) = default;

private:
    friend Sonuc<YayinKodlayici, std::string> kodlayiciyi_kur(const AVCodec*, const GoruntuAyari&, bool,
                                                              kare::mf::TamponTutucu, std::optional<uint64_t>);
    YayinKodlayici() = default;
    void paketleri_isle(std::vector<kare::mf::Ornek>& ciktilar);

    std::unique_ptr<kare::mf::Donusturucu> donusturucu_;
    kare::mf::TamponTutucu aygit_;
    GoruntuAyari ayar_;
    bool son_var_ = false;
    int64_t son_ = 0;
};

// Configures and starts one encoder (hardware on the card `kart`, with its VAAPI device when given).
Sonuc<YayinKodlayici, std::string> kodlayiciyi_kur(const AVCodec* kodek, const GoruntuAyari& ayar, bool donanim,
                                                   kare::mf::TamponTutucu aygit,
                                                   std::optional<uint64_t> kart = std::nullopt);

// The trial of one hardware encoder: three synthetic pictures and a drain must give three access
// units, the first a key frame, with an AVC record and increasing times.
// "ekran kartı kodlayıcısı denemede çıktı vermedi" otherwise.
Sonuc<void, std::string> kodlayiciyi_dene(const kare::mf::DonanimDonusturucu& kodlayici, const GoruntuAyari& ayar,
                                          bool kartla, uint64_t kart);

// The synthetic BGRA picture L of the trial (noise, a gradient and a moving square).
std::vector<uint8_t> deneme_resmi(uint32_t L, uint32_t genislik, uint32_t yukseklik);

// Microseconds from an elapsed time (saturating at the largest value minus 1).
int64_t gecen_us(uint64_t saniye, uint32_t nanosaniye);

}  // namespace cikis::sistem::yayin
