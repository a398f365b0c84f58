// Instant-replay clips and the parts they are cut from: the replay history's MP4 parts are read
// back, their H.264 packets re-stamped onto the clip's time line and written unchanged (no
// re-encoding); the sound, supplied as 48 kHz stereo float, is encoded to AAC on the way. Each
// call runs whole on the calling thread ("klip", the summary thread or the self-test).
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cikis/yazici.h"
#include "kare/mf.h"

extern "C" {
struct AVFormatContext;
}

namespace cikis::sistem::klip {

// One opened part: its demuxer (only the "file" protocol allowed), the first video stream and,
// when asked and present, the first sound stream.
struct KlipParcasi {
    struct Silici { void operator()(AVFormatContext* b) const; };
    std::unique_ptr<AVFormatContext, Silici> okuyucu;
    int goruntu = -1;
    int ses = -1;
    const AVCodecParameters* goruntu_turu() const;
    const AVCodecParameters* ses_turu() const;
};

// "parça okunamadı (…)", "parçada görüntü yok".
Sonuc<KlipParcasi, std::string> parca_ac(const std::filesystem::path& yol, bool sesli);

// The next packet of stream `iz`, with its times in µs (pts, duration); none at the end or on an
// error.
kare::mf::PaketTutucu ornek_oku(KlipParcasi& parca, int iz);

// Marks a packet as a key frame exactly when its H.264 data (Annex B or 4-byte lengths) holds an
// IDR slice.
bool idr_var_mi(const uint8_t* veri, size_t uzunluk);
void anahtar_kare_isaretle(AVPacket* paket);

// The clip's time line (µs): where a part's samples land, and how far the clip has got.
struct KlipZamani {
    int64_t son_yazilan = -1;  // last written video time
    int64_t bitis = 0;         // largest time + duration written
};
// The offset of a part whose first sample is at `ilk_ornek`: at its start time when that is later
// than the last written sample (but never inside that sample's duration), else at the running end
// (also without start times).
int64_t parca_kaymasi(KlipZamani& z, std::optional<int64_t> baslangic_us, int64_t ilk_ornek);
void ornek_yazildi(KlipZamani& z, int64_t zaman, int64_t sure);

// Sound blocks of up to 1,024 frames from `konum` whose start time (µs, truncated) is not after
// `kadar_us`: (first frame, end frame) pairs; `konum` moves past them.
std::vector<std::pair<int64_t, int64_t>> ses_bloklari(int64_t& konum, int64_t kare_sayisi, int64_t kadar_us);

// Joins `parcalar` (oldest first) into `cikis`. Start times (µs, one per part, or none) place each
// part; `ses` is interleaved stereo 48 kHz from clip time 0 (empty: a clip without sound). Parts
// whose H.264 configuration differs from the first's are left out and logged. Returns the number
// of video packets written. Errors: "klip için görüntü yok", "aynı adlı dosya zaten var", the part
// and writer texts; a failed clip leaves no file.
Sonuc<uint64_t, std::string> klip_yaz(const std::vector<std::filesystem::path>& parcalar,
                                      const std::vector<int64_t>& baslangiclar, const std::vector<float>& ses,
                                      const std::filesystem::path& cikis);

}  // namespace cikis::sistem::klip
