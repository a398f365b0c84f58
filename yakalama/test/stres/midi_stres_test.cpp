// Closing the inputs while messages pour in: the reader must be stopped and joined before the
// connection goes, and nothing may be queued after the close returns.
#include <gtest/gtest.h>

#include <thread>

#include "yakalama/sistem/midi.h"
#include "yakalama/test/sahte_midi.h"

namespace {

using namespace yakalama::sistem;

TEST(MidiStres, TrafikSurerkenKapatmak) {
    sinama::SahteMidi s;
    s.aygit_tablosu = {{"Pad", 20, 0}, {"Fader", 21, 0}};
    std::atomic<bool> bitti{false};
    std::thread kumanda([&] {
        uint8_t n = 0;
        while (!bitti.load()) {
            s.gonder({0xB0, uint8_t(n % 128), uint8_t((n * 7) % 128)});
            ++n;
        }
    });
    for (int tur = 0; tur < 60; ++tur) {
        std::atomic<int> uyandirma{0};
        auto g = std::make_unique<MidiGirisleri>([&] { ++uyandirma; });
        for (int i = 0; i < 5; ++i) {
            EXPECT_LE(midi_kuyrugunu_bosalt(*g->kuyruk).size(), kMidiKuyrukSiniri);
            if (i == 2) midi_girislerini_yenile(*g);
        }
        auto kuyruk = g->kuyruk;
        midi_girislerini_kapat(*g);
        midi_kuyrugunu_bosalt(*kuyruk);
        int kapanista = uyandirma.load();
        g.reset();
        EXPECT_TRUE(midi_kuyrugunu_bosalt(*kuyruk).empty());
        EXPECT_EQ(uyandirma.load(), kapanista);
    }
    bitti = true;
    kumanda.join();
}

}  // namespace
