// Measurements of media files through the ffmpeg command line, for checking what the program
// recorded: sound samples and their level, onset and pitch, and the colour of one spot per frame.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace sinama {

// The first sound stream as mono 48 kHz signed 16-bit samples (channels averaged), from `bas`
// seconds for `sure` seconds (0: to the end). Empty when ffmpeg fails.
std::vector<int16_t> ses_ornekleri(const std::filesystem::path& dosya, double bas = 0, double sure = 0);

// RMS level in dB below full scale; -200 for silence or no samples.
double seviye_db(std::span<const int16_t> ornekler);

// Seconds from the start to the first 10-ms block louder than `esik_db`; none when none is.
std::optional<double> ses_baslangici(std::span<const int16_t> ornekler, double esik_db);

// Amplitude of the `hz` component (Goertzel) in dB below full scale; -200 when absent.
double ton_seviyesi_db(std::span<const int16_t> ornekler, double hz);

// Seconds from the start to the first 50-ms block whose `hz` component is louder than `esik_db`.
std::optional<double> ton_baslangici(std::span<const int16_t> ornekler, double hz, double esik_db);

// Pitch in Hz from the rising zero crossings.
double frekans(std::span<const int16_t> ornekler);

struct Renk {
    int r = 0, g = 0, b = 0;
};

// The colour at the spot (x, y), fractions of the width and height, 30 times a second from the
// start (a frame that lasts longer is repeated), so entry i is the picture at i / 30 s.
std::vector<Renk> kare_renkleri(const std::filesystem::path& dosya, double x, double y);

// The colour at the spot in the frame shown at `saniye`.
std::optional<Renk> kare_rengi(const std::filesystem::path& dosya, double saniye, double x, double y);

// One decoded picture in RGB, top row first.
struct Resim {
    int genislik = 0, yukseklik = 0;
    std::vector<uint8_t> rgb;
    Renk renk(int x, int y) const {
        const uint8_t* p = &rgb[(size_t(y) * size_t(genislik) + size_t(x)) * 3];
        return {p[0], p[1], p[2]};
    }
};

// The picture shown at `saniye`; none when ffmpeg or ffprobe fails.
std::optional<Resim> kare_resmi(const std::filesystem::path& dosya, double saniye);

// One row of every decoded picture, as the file holds them (no frame-rate conversion): the row at
// `y` (a fraction of the height), full width. Empty when ffmpeg or ffprobe fails.
std::vector<std::vector<Renk>> kare_satirlari(const std::filesystem::path& dosya, double y);

// One field of one stream (`akis` as ffprobe's -select_streams takes it), e.g. ("v:0", "width");
// packets are counted, so "nb_read_packets" works too.
std::string akis_alani(const std::filesystem::path& dosya, const std::string& akis, const std::string& ad);

// The container's length in seconds; -1 when ffprobe cannot tell.
double dosya_suresi(const std::filesystem::path& dosya);

// The presentation times of the first video stream's packets in seconds, in order.
std::vector<double> goruntu_paket_zamanlari(const std::filesystem::path& dosya);
// The same for one stream as ffprobe's -select_streams takes it ("a:0").
std::vector<double> paket_zamanlari(const std::filesystem::path& dosya, const std::string& akis);

// The ticks of a `fps` grid that have no picture between those times (as above, measured from the
// first): a recording's dropped frames. Only ticks more than `sonra` seconds in are counted.
int eksik_tikler(const std::vector<double>& zamanlar, double fps, double sonra = -1);
// The ticks 0 … `tik_sayisi` − 1 of a `fps` grid from time 0 that have no picture at those times
// (not measured from the first): a recording's dropped frames, also those before its first picture
// and after its last. Only ticks more than `sonra` seconds in are listed.
std::vector<long long> yazilmayan_tikler(const std::vector<double>& zamanlar, double fps, long long tik_sayisi,
                                         double sonra = -1);

// The strongest of the three channels ('r', 'g', 'b'), or '-' when none leads by 100.
char baskin_renk(const Renk& r);

}  // namespace sinama
