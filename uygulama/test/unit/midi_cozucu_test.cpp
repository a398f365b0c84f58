// MIDI bytes as shortcut triggers: notes, controls acting as buttons, broken and truncated data,
// and the 2 s refresh rule.
#include <gtest/gtest.h>

#include "uygulama/src/denetim/midi/midi_cozucu.h"

namespace {

using namespace std::chrono_literals;
using kisayol::KisayolTetigi;
using Tetikler = std::vector<KisayolTetigi>;

Tetikler coz(std::vector<uint8_t> b) {
    kisayol::CcBasili cc{};
    return kisayol::midi_tetiklerini_coz(b, cc);
}

TEST(MidiCozucu, Notalar) {
    EXPECT_EQ(coz({0x90, 0x3C, 0x00}), Tetikler{}) << "note on with velocity 0";
    EXPECT_EQ(coz({0x90, 0x3C, 0x40}), (Tetikler{{KisayolTetigi::Nota, 0, 60}}));
    EXPECT_EQ(coz({0x8F, 0x3C, 0x40, 0xA0, 1, 2, 0xE0, 1, 2}), Tetikler{}) << "off, pressure, bend";
    EXPECT_EQ(coz({0x9F, 0x01, 0x7F}), (Tetikler{{KisayolTetigi::Nota, 15, 1}}));
}

TEST(MidiCozucu, DenetleyiciDugmeGibi) {
    kisayol::CcBasili cc{};
    Tetikler hepsi;
    for (uint8_t v : {10, 100, 120, 20, 90}) {
        for (auto t : kisayol::midi_tetiklerini_coz({0xB1, 0x07, v}, cc)) hepsi.push_back(t);
    }
    EXPECT_EQ(hepsi, (Tetikler{{KisayolTetigi::Cc, 1, 7}, {KisayolTetigi::Cc, 1, 7}}));
    EXPECT_TRUE(cc[1 * 128 + 7]) << "held across frames";
    EXPECT_EQ(kisayol::midi_tetiklerini_coz({0xB1, 0x07, 127}, cc), Tetikler{});
}

TEST(MidiCozucu, BozukVeKesikVeri) {
    // Stray data, a two-byte message, a system byte with its data, then a note.
    EXPECT_EQ(coz({0x3C, 0xC0, 0x05, 0xF2, 0x01, 0x02, 0x90, 0x3C, 0x40}), (Tetikler{{KisayolTetigi::Nota, 0, 60}}));
    // A status byte inside a message skips only the broken status.
    EXPECT_EQ(coz({0x90, 0x3C, 0x90, 0x3D, 0x40}), (Tetikler{{KisayolTetigi::Nota, 0, 61}}));
    // A frame that ends inside a message drops it; the next frame does not join it.
    EXPECT_EQ(coz({0x90, 0x3D, 0x40, 0x90, 0x3C}), (Tetikler{{KisayolTetigi::Nota, 0, 61}}));
    EXPECT_EQ(coz({0x40}), Tetikler{});
}

TEST(MidiCozucu, YenilemeZamani) {
    const auto t0 = std::chrono::steady_clock::time_point{} + 100s;
    EXPECT_FALSE(kisayol::midi_yenileme_zamani(t0, t0 + 1900ms));
    EXPECT_TRUE(kisayol::midi_yenileme_zamani(t0, t0 + 2000ms));
    EXPECT_FALSE(kisayol::midi_yenileme_zamani(t0 + 5s, t0)) << "a refresh in the future is not due";
}

}  // namespace
