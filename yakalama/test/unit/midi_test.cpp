#include "yakalama/sistem/midi.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

#include "ortak/is_parcacigi_sinamasi.h"
#include "sinama/sinama.h"
#include "yakalama/test/sahte_midi.h"

namespace {

using namespace yakalama::sistem;
using Baytlar = std::vector<uint8_t>;

std::string gunluk(const sinama::GeciciKlasor& k) {
    std::ifstream f(k.yol() / "Vavudevi" / "Logs" / "vavudevi.log");
    return std::string(std::istreambuf_iterator<char>(f), {});
}

size_t say(const std::string& metin, const std::string& parca) {
    size_t n = 0;
    for (size_t i = metin.find(parca); i != std::string::npos; i = metin.find(parca, i + 1)) ++n;
    return n;
}

TEST(MidiKuyrugu, DurumBaytiNeKadarSiraylaAlinacaginiSoyler) {
    struct Durum {
        Baytlar gelen;
        Baytlar kuyrukta;
    };
    const Durum durumlar[] = {
        {{0x90, 40, 100}, {0x90, 40, 100}},
        {{0x85, 1, 0}, {0x85, 1, 0}},
        {{0xB3, 20, 127}, {0xB3, 20, 127}},
        {{0xE0, 0, 64}, {0xE0, 0, 64}},
        {{0xC5, 7}, {0xC5, 7}},
        {{0xD0, 9}, {0xD0, 9}},
        {{0xF1, 3}, {0xF1, 3}},
        {{0xF3, 2}, {0xF3, 2}},
        {{0xF2, 1, 2}, {0xF2, 1, 2}},
        {{0xF8}, {}},                     // clock: dropped
        {{0xF0, 1, 2, 0xF7}, {}},         // system exclusive: dropped
        {{0x40, 1, 2}, {}},               // no status byte
        {{0x90, 40}, {}},                 // shorter than its status asks
        {{0xC0, 1, 2, 3}, {0xC0, 1}},     // longer: cut to its size
    };
    for (const auto& d : durumlar) {
        MidiKuyrugu k;
        midi_geri_cagirimi(k, d.gelen);
        EXPECT_EQ(midi_kuyrugunu_bosalt(k), d.kuyrukta) << int(d.gelen[0]);
    }
}

TEST(MidiKuyrugu, BosaltmalarArasindaFazlasiGelinceEnYeni4096BaytKalir) {
    int uyandirma = 0;
    MidiKuyrugu k([&] { ++uyandirma; });
    Baytlar gelen;
    for (int i = 0; i < 1667; ++i) {  // 5001 bytes
        Baytlar m{uint8_t(0x90 | (i % 16)), uint8_t(i % 128), uint8_t((i / 128) % 128)};
        midi_geri_cagirimi(k, m);
        gelen.insert(gelen.end(), m.begin(), m.end());
    }
    EXPECT_EQ(uyandirma, 1667);
    auto cikan = midi_kuyrugunu_bosalt(k);
    ASSERT_EQ(cikan.size(), kMidiKuyrukSiniri);
    EXPECT_TRUE(std::equal(cikan.begin(), cikan.end(), gelen.end() - kMidiKuyrukSiniri));
    EXPECT_TRUE(midi_kuyrugunu_bosalt(k).empty());
    // The ring keeps working after it wrapped.
    midi_geri_cagirimi(k, Baytlar{0xB0, 1, 2});
    EXPECT_EQ(midi_kuyrugunu_bosalt(k), (Baytlar{0xB0, 1, 2}));
}

TEST(MidiGirisleri, AygitlarYenilemedeAcilirKapanirAdlariSiraliDoner) {
    sinama::SahteMidi s;
    s.aygit_tablosu = {{"nanoPAD2", 24, 0}, {"Launchkey", 28, 0}};
    MidiGirisleri g;
    // Construction already opened both: inputs listen before the first frame.
    EXPECT_EQ(s.bagli_olanlar().size(), 2u);
    EXPECT_EQ(midi_aygit_adlari(g), (std::vector<std::string>{"Launchkey", "nanoPAD2"}));

    // Unplugged: closed at the next refresh. Plugged in again under a new number: reopened there.
    s.aygit_tablosu = {{"Launchkey", 28, 0}};
    midi_girislerini_yenile(g);
    EXPECT_EQ(midi_aygit_adlari(g), std::vector<std::string>{"Launchkey"});
    EXPECT_EQ(s.bagli_olanlar(), (std::vector<midi::Aygit>{{"Launchkey", 28, 0}}));
    s.aygit_tablosu = {{"Launchkey", 28, 0}, {"nanoPAD2", 32, 0}};
    midi_girislerini_yenile(g);
    EXPECT_EQ(midi_aygit_adlari(g), (std::vector<std::string>{"Launchkey", "nanoPAD2"}));
}

TEST(MidiGirisleri, AyniAdliIkiAygittanYalnizIlkiDinlenirYeniAdresineIzlenir) {
    sinama::SahteMidi s;
    s.aygit_tablosu = {{"nanoKONTROL2", 20, 0}, {"nanoKONTROL2", 24, 0}};
    MidiGirisleri g;
    EXPECT_EQ(s.bagli_olanlar(), (std::vector<midi::Aygit>{{"nanoKONTROL2", 20, 0}}));
    // The first leaves while the second stays: the name's input moves to the second.
    s.aygit_tablosu = {{"nanoKONTROL2", 24, 0}};
    midi_girislerini_yenile(g);
    EXPECT_EQ(s.bagli_olanlar(), (std::vector<midi::Aygit>{{"nanoKONTROL2", 24, 0}}));
    EXPECT_EQ(midi_aygit_adlari(g), std::vector<std::string>{"nanoKONTROL2"});
}

TEST(MidiGirisleri, AcilamayanAygitSonrakiYenilemedeYenidenDenenir) {
    sinama::SahteMidi s;
    s.aygit_tablosu = {{"Pad", 20, 0}};
    s.reddedilen = {{"Pad", 20, 0}};
    MidiGirisleri g;
    EXPECT_TRUE(midi_aygit_adlari(g).empty());
    s.reddedilen.clear();
    midi_girislerini_yenile(g);
    EXPECT_EQ(midi_aygit_adlari(g), std::vector<std::string>{"Pad"});
}

TEST(MidiGirisleri, OkuyucununHerMesajiKuyruktaVeBirUyandirma) {
    sinama::SahteMidi s;
    s.aygit_tablosu = {{"Pad", 20, 0}};
    std::atomic<int> uyandirma{0};
    MidiGirisleri g([&] { ++uyandirma; });
    s.gonder({0x99, 40, 100});
    s.gonder({0xB0, 20, 127});
    s.gonder({0xF8});  // clock: neither queued nor a wake-up
    s.gonder({0x80, 40, 0});
    ASSERT_TRUE(sinama::bekle([&] { return uyandirma.load() == 3; }));
    EXPECT_EQ(midi_kuyrugunu_bosalt(*g.kuyruk), (Baytlar{0x99, 40, 100, 0xB0, 20, 127, 0x80, 40, 0}));

    midi_girislerini_kapat(g);
    EXPECT_TRUE(s.bagli_olanlar().empty());
    EXPECT_TRUE(midi_aygit_adlari(g).empty());
    midi_girislerini_kapat(g);  // twice is harmless
}

TEST(MidiGirisleri, SequencerYoksaBirKezYazilirProgramSurer) {
    sinama::GeciciKlasor k;
    sinama::OrtamDegistir ortam({{"XDG_STATE_HOME", k.yol().string()}});
    sinama::SahteMidi s;
    s.sequencer_yok = true;
    MidiGirisleri g;
    midi_girislerini_yenile(g);
    midi_girislerini_yenile(g);
    EXPECT_TRUE(midi_aygit_adlari(g).empty());
    EXPECT_EQ(say(gunluk(k), "UYARI midi: MIDI açılamadı: bu bilgisayarda MIDI hizmeti çalışmıyor. (No such file"), 1u)
        << gunluk(k);
    // A sequencer that appears later (the module loaded) is picked up by the next refresh.
    s.sequencer_yok = false;
    s.aygit_tablosu = {{"Pad", 20, 0}};
    midi_girislerini_yenile(g);
    EXPECT_EQ(midi_aygit_adlari(g), std::vector<std::string>{"Pad"});
}

// Inputs on one pad whose reader has stopped on a failed read, the log in a folder of its own.
struct DuranOkuyucu {
    sinama::GeciciKlasor k;
    sinama::OrtamDegistir ortam{{{"XDG_STATE_HOME", k.yol().string()}}};
    sinama::SahteMidi s;
    std::atomic<int> uyandirma{0};
    std::optional<MidiGirisleri> g;

    DuranOkuyucu() {
        s.aygit_tablosu = {{"Pad", 20, 0}};
        g.emplace([this] { ++uyandirma; });
        s.okumayi_bozdur();
    }
    bool durdu() {
        return sinama::bekle([&] { return g->okuyucu_durdu->load(); });
    }
    // A message from the pad reaches the queue and wakes the main thread once.
    void mesaj_gelir() {
        s.gonder({0x90, 1, 1});
        ASSERT_TRUE(sinama::bekle([&] { return uyandirma.load() == 1; }));
        EXPECT_EQ(midi_kuyrugunu_bosalt(*g->kuyruk), (Baytlar{0x90, 1, 1}));
    }
};

TEST(MidiGirisleri, DurulanOkuyucuYazilirGirislerSonrakiYenilemedeYenidenAcilir) {
    DuranOkuyucu d;
    ASSERT_TRUE(d.durdu());
    EXPECT_EQ(say(gunluk(d.k), "UYARI midi: MIDI girişi durdu: sahte okuma hatası"), 1u) << gunluk(d.k);

    midi_girislerini_yenile(*d.g);
    EXPECT_EQ(d.s.acilis.load(), 2);
    EXPECT_EQ(d.s.bagli_olanlar(), (std::vector<midi::Aygit>{{"Pad", 20, 0}}));
    d.mesaj_gelir();
}

// The reader's restart refused by the system: that refresh does nothing more (no inputs, the
// reason in the log) and the next one opens the sequencer and its inputs again.
TEST(MidiGirisleri, ReddedilenOkuyucuSonrakiYenilemedeYenidenBaslar) {
    DuranOkuyucu d;
    ASSERT_TRUE(d.durdu());

    is_parcacigi::sinamada_reddet("midi-girisi", 1);
    midi_girislerini_yenile(*d.g);
    EXPECT_EQ(d.s.acilis.load(), 2);
    EXPECT_TRUE(d.s.bagli_olanlar().empty());
    EXPECT_TRUE(midi_aygit_adlari(*d.g).empty());
    EXPECT_EQ(say(gunluk(d.k), "UYARI midi: MIDI girişi durdu: " + std::generic_category().message(EAGAIN)), 1u)
        << gunluk(d.k);

    midi_girislerini_yenile(*d.g);
    EXPECT_EQ(d.s.acilis.load(), 3);
    EXPECT_EQ(midi_aygit_adlari(*d.g), std::vector<std::string>{"Pad"});
    d.mesaj_gelir();
}

}  // namespace

// With a real sequencer (snd-seq loaded): a controller made with libasound is listed, its note and
// control change reach the queue, and it is dropped once it goes. Elsewhere it says why it skips.
#include <alsa/asoundlib.h>

namespace {

TEST(MidiGirisleriAlsa, GercekKumandaListelenirMesajlariGelir) {
    if (!std::filesystem::exists("/dev/snd/seq")) GTEST_SKIP() << "no ALSA sequencer here (/dev/snd/seq is missing)";
    snd_seq_t* kumanda = nullptr;
    ASSERT_EQ(snd_seq_open(&kumanda, "default", SND_SEQ_OPEN_OUTPUT, 0), 0);
    snd_seq_set_client_name(kumanda, "Sinama Kumandasi");
    int port = snd_seq_create_simple_port(kumanda, "cikis", SND_SEQ_PORT_CAP_READ | SND_SEQ_PORT_CAP_SUBS_READ,
                                          SND_SEQ_PORT_TYPE_MIDI_GENERIC);
    ASSERT_GE(port, 0);

    std::atomic<int> uyandirma{0};
    MidiGirisleri g([&] { ++uyandirma; });
    auto adlar = midi_aygit_adlari(g);
    ASSERT_NE(std::find(adlar.begin(), adlar.end(), "Sinama Kumandasi"), adlar.end());

    auto gonder = [&](auto hazirla) {
        snd_seq_event_t o;
        snd_seq_ev_clear(&o);
        snd_seq_ev_set_source(&o, port);
        snd_seq_ev_set_subs(&o);
        snd_seq_ev_set_direct(&o);
        hazirla(o);
        snd_seq_event_output_direct(kumanda, &o);
    };
    gonder([](snd_seq_event_t& o) { snd_seq_ev_set_noteon(&o, 9, 40, 100); });
    gonder([](snd_seq_event_t& o) { snd_seq_ev_set_controller(&o, 0, 20, 127); });
    ASSERT_TRUE(sinama::bekle([&] { return uyandirma.load() >= 2; }));
    EXPECT_EQ(midi_kuyrugunu_bosalt(*g.kuyruk), (Baytlar{0x99, 40, 100, 0xB0, 20, 127}));

    snd_seq_close(kumanda);
    midi_girislerini_yenile(g);
    adlar = midi_aygit_adlari(g);
    EXPECT_EQ(std::find(adlar.begin(), adlar.end(), "Sinama Kumandasi"), adlar.end());
}

}  // namespace
