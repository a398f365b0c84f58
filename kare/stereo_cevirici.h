// Sound of any channel layout and rate made into interleaved stereo at the rate asked for: mono
// doubled and stereo kept as they are, more channels through libswresample's standard downmix
// (centre into both sides, each surround into its own, LFE left out), and a rate change through
// its filtered resampler. One converter per sound stream, used by one thread at a time; the
// resampler carries its filter state from one block to the next.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

extern "C" {
struct SwrContext;
struct AVChannelLayout;
}

namespace kare {

class StereoCevirici {
public:
    // Makes the converter ready for interleaved float frames in the layout `duzen` (its channel
    // count; an unspecified order counts as the default order of that count) at `giris_hizi`, to
    // become stereo at `cikis_hizi`; false when libswresample refuses it. Kept as long as the
    // stream stays the same.
    bool hazirla(const AVChannelLayout& duzen, int giris_hizi, int cikis_hizi);

    // The frames as interleaved stereo at `cikis_hizi` (a rate change gives what its filter lets
    // through so far; the rest follows with the next block). Nothing when it cannot be converted.
    std::vector<float> donustur(const float* ornekler, size_t kare_sayisi, const AVChannelLayout& duzen,
                                int giris_hizi, int cikis_hizi);

private:
    struct SwrSilici {
        void operator()(SwrContext* s) const;
    };
    std::unique_ptr<SwrContext, SwrSilici> swr_;
    int swr_kanal_ = 0, swr_giris_ = 0, swr_cikis_ = 0;
    uint64_t swr_maske_ = 0;
    std::vector<float> iki_;  // mono or stereo made stereo before a rate change
};

}  // namespace kare
