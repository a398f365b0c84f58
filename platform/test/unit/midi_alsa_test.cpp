#include <gtest/gtest.h>

#include <filesystem>

#include "platform/midi.h"

namespace {

using midi::OlayTuru;
using Baytlar = std::vector<uint8_t>;

// The sequencer's decoder with running status off: every message comes out whole, with its status.
TEST(MidiAlsa, OlaylarTamMesajOlarakCozulur) {
    struct Durum {
        midi::OlayParcalari olay;
        Baytlar baytlar;
    };
    const Durum durumlar[] = {
        {{OlayTuru::NotaAcik, 9, 40, 100}, {0x99, 40, 100}},
        {{OlayTuru::NotaAcik, 0, 40, 0}, {0x90, 40, 0}},
        {{OlayTuru::NotaKapali, 2, 40, 64}, {0x82, 40, 64}},
        {{OlayTuru::TusBasinci, 0, 40, 9}, {0xA0, 40, 9}},
        {{OlayTuru::Kontrol, 15, 20, 127}, {0xBF, 20, 127}},
        {{OlayTuru::Program, 5, 3, 0}, {0xC5, 3}},
        {{OlayTuru::KanalBasinci, 1, 77, 0}, {0xD1, 77}},
        {{OlayTuru::PitchBend, 0, 0, 0}, {0xE0, 0x00, 0x40}},
        {{OlayTuru::PitchBend, 0, 0, -8192}, {0xE0, 0x00, 0x00}},
        {{OlayTuru::ZamanKodu, 0, 0x35, 0}, {0xF1, 0x35}},
        {{OlayTuru::SarkiSecimi, 0, 4, 0}, {0xF3, 4}},
        {{OlayTuru::SarkiKonumu, 0, 0, 200}, {0xF2, 200 & 0x7F, 200 >> 7}},
        {{OlayTuru::Saat, 0, 0, 0}, {0xF8}},
    };
    for (const auto& d : durumlar) EXPECT_EQ(midi::olay_baytlari(d.olay), d.baytlar) << int(d.olay.tur);
    // The same controller twice keeps its status byte: no running status.
    EXPECT_EQ(midi::olay_baytlari({OlayTuru::Kontrol, 0, 20, 1}), midi::olay_baytlari({OlayTuru::Kontrol, 0, 20, 1}));
}

TEST(MidiAlsa, SequencerYoksaAcmaMetinleReddedilir) {
    if (std::filesystem::exists("/dev/snd/seq")) GTEST_SKIP() << "this machine has an ALSA sequencer";
    auto b = midi::arka_uc().ac();
    ASSERT_FALSE(b.tamam());
    EXPECT_FALSE(b.hata().empty());
}

}  // namespace
