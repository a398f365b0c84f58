// The one place MP4 files are made: the file is created exclusively (never an existing file, never
// through a dangling link) and handed to libavformat as an open descriptor, so the writer knows the
// file is its own and deletes nothing else. Video is encoded (the chosen card's encoder when the
// encoder choice allows it, else libx264) or copied as it is; sound is encoded to AAC.
// One thread at a time uses a writer.
#pragma once

#include <sys/types.h>

#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "cikis/turler.h"
#include "kare/donusturucu.h"

extern "C" {
#include <libavutil/rational.h>
struct AVCodecParameters;
struct AVFormatContext;
struct AVIOContext;
}

namespace cikis {

class Yazici {
public:
    ~Yazici();  // an unfinished writer is abandoned (its file deleted)
    Yazici(const Yazici&) = delete;
    Yazici& operator=(const Yazici&) = delete;

    // An encoded H.264 stream with the recording values (Ortalama rate control). Returns its index.
    // Errors: "görüntü izi eklenemedi (…)", "bu kayıt ayarı bu makinede desteklenmiyor (…)".
    Sonuc<int, std::string> goruntu_izi_ekle(const GoruntuAyari& ayar);
    // A stream whose packets are written as they come (clips), with the given codec parameters.
    Sonuc<int, std::string> kopya_izi_ekle(const AVCodecParameters* parametreler);
    // An AAC stream fed with planar-float frames (ses_karesi_olustur). "ses izi eklenemedi (…)".
    Sonuc<int, std::string> ses_izi_ekle();
    // Writes the header. "kayıt başlamadı (…)".
    Sonuc<void, std::string> basla();

    // Encodes one frame on stream `iz` and writes what comes out. Errors "kare yazılamadı (…)".
    Sonuc<void, std::string> kare_yaz(int iz, const AVFrame* kare);
    // Writes one packet (times in the packet's own time_base) on stream `iz`.
    Sonuc<void, std::string> paket_yaz(int iz, AVPacket* paket);

    // Drains every encoder and writes the trailer, also when something failed before; the first
    // error met is returned, the file stays. "kayıt kapatılamadı (…)".
    Sonuc<void, std::string> bitir();
    // Closes (without a trailer when not finished) and deletes the file, only if it is still the
    // file this writer made.
    void vazgec();
    // Closes without the trailer and keeps the file as far as it was written (a fragmented file
    // plays to its last fragment), for a writer that cannot be finished any more.
    void yarida_birak();

    bool donanimla() const { return donanim_; }
    const std::filesystem::path& yol() const { return yol_; }
    // Encoded packets written per stream, and bytes in the file so far.
    uint64_t yazilan_paket(int iz) const;

private:
    friend Sonuc<std::unique_ptr<Yazici>, std::string> yazici_olustur(const std::filesystem::path&, bool);
    Yazici() = default;
    Sonuc<void, std::string> ciktilari_yaz(int iz, std::vector<kare::mf::Ornek>& ciktilar);
    void kapat();

    struct Iz {
        std::unique_ptr<kare::mf::Donusturucu> kodlayici;  // none: copied stream
        uint64_t paket = 0;
        AVRational kodlayici_zaman_tabani{1, 1};
        // (time, duration) of the frames sent and not yet out: encoders leave packet durations
        // unset, and a recording's frames last the real gap to the next one.
        std::deque<std::pair<int64_t, int64_t>> sureler;
    };
    std::filesystem::path yol_;
    int fd_ = -1;
    dev_t aygit_ = 0;
    ino_t dugum_ = 0;
    AVFormatContext* bicim_ = nullptr;
    AVIOContext* io_ = nullptr;
    std::vector<Iz> izler_;
    bool basladi_ = false;
    bool bitti_ = false;
    bool donanim_ = false;
    std::string ilk_hata_;
};

// Creates `yol` exclusively (O_CREAT|O_EXCL|O_CLOEXEC) for an MP4 writer: fragmented
// (frag_keyframe+delay_moov+default_base_moof, playable to its last fragment after a kill) or
// plain. "aynı adlı dosya zaten var" when anything is at the path (a dangling link included);
// "kayıt dosyası açılamadı (…)" for other refusals; the start-up check's text when codecs lack.
Sonuc<std::unique_ptr<Yazici>, std::string> yazici_olustur(const std::filesystem::path& yol, bool parcali);

}  // namespace cikis
