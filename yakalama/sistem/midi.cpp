#include "yakalama/sistem/midi.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "ortak/ceviri.h"
#include "ortak/gunluk.h"

namespace yakalama::sistem {
namespace {

constexpr const char* kKaynak = "midi";

void okuyucuyu_baslat(MidiGirisleri& g) {
    // A connection that cannot have its reader is let go: nothing more now, and the next refresh
    // opens the sequencer again.
    const auto birak = [&g](const std::string& neden) {
        gunluk::yaz(GunlukSeviyesi::Uyari, kKaynak, ceviri::t_doldur("MIDI girişi durdu: {}", {{"", neden}}));
        if (g.durdurma_fd >= 0) close(g.durdurma_fd);
        g.durdurma_fd = -1;
        g.baglanti.reset();
    };
    g.durdurma_fd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (g.durdurma_fd < 0) return birak(std::strerror(errno));
    g.okuyucu_durdu->store(false);
    // The thread shares the queue and the stop flag; the connection it reads outlives it, because
    // every path that drops the connection joins the thread first.
    try {
        g.okuyucu = is_parcacigi::baslat("midi-girisi", [baglanti = g.baglanti.get(), kuyruk = g.kuyruk,
                                                         durdu = g.okuyucu_durdu, fd = g.durdurma_fd] {
            std::string hata;
            auto sonuc = baglanti->oku(
                fd, [&](std::span<const uint8_t> mesaj) { midi_geri_cagirimi(*kuyruk, mesaj); }, hata);
            if (sonuc == midi::OkumaSonucu::Hata) {
                gunluk::yaz(GunlukSeviyesi::Uyari, kKaynak, ceviri::t_doldur("MIDI girişi durdu: {}", {{"", hata}}));
                durdu->store(true);
            }
        });
    } catch (const std::system_error& e) {
        birak(e.code().message());
    }
}

void okuyucuyu_durdur(MidiGirisleri& g) {
    if (g.durdurma_fd >= 0) {
        uint64_t bir = 1;
        (void)!write(g.durdurma_fd, &bir, sizeof bir);
    }
    g.okuyucu.katil();
    if (g.durdurma_fd >= 0) close(g.durdurma_fd);
    g.durdurma_fd = -1;
}

bool sequencer_hazir(MidiGirisleri& g) {
    if (g.baglanti && g.okuyucu_durdu->load()) {
        // The reader gave up: start over with a fresh connection, and open every input again.
        okuyucuyu_durdur(g);
        g.baglanti.reset();
        g.girisler.clear();
    }
    if (g.baglanti) return true;
    auto acilan = midi::arka_uc().ac();
    if (!acilan) {
        if (!g.acilamadi_yazildi) {
            g.acilamadi_yazildi = true;
            gunluk::yaz(GunlukSeviyesi::Uyari, kKaynak,
                        std::string(ceviri::t("MIDI açılamadı: bu Mac'te MIDI hizmeti çalışmıyor.")) + " (" +
                            acilan.hata() + ")");
        }
        return false;
    }
    g.baglanti = std::move(acilan).deger();
    okuyucuyu_baslat(g);
    return g.baglanti != nullptr;
}

}  // namespace

size_t midi_mesaj_boyu(uint8_t durum) {
    if (durum >= 0x80 && durum <= 0xBF) return 3;
    if (durum >= 0xE0 && durum <= 0xEF) return 3;
    if (durum >= 0xC0 && durum <= 0xDF) return 2;
    if (durum == 0xF1 || durum == 0xF3) return 2;
    if (durum == 0xF2) return 3;
    return 0;
}

void midi_geri_cagirimi(MidiKuyrugu& k, std::span<const uint8_t> mesaj) {
    if (mesaj.empty()) return;
    size_t n = midi_mesaj_boyu(mesaj[0]);
    if (n == 0 || mesaj.size() < n) return;
    {
        auto bekci = k.kilit.kilitle();
        if (bekci.kirik()) return;
        for (size_t i = 0; i < n; ++i) {
            if (k.uzunluk == kMidiKuyrukSiniri) {
                // Full: the oldest byte makes room.
                k.bas = (k.bas + 1) % kMidiKuyrukSiniri;
                --k.uzunluk;
            }
            k.baytlar[(k.bas + k.uzunluk) % kMidiKuyrukSiniri] = mesaj[i];
            ++k.uzunluk;
        }
    }
    if (k.uyandirici) k.uyandirici();
}

std::vector<uint8_t> midi_kuyrugunu_bosalt(MidiKuyrugu& k) {
    auto bekci = k.kilit.kilitle();
    if (bekci.kirik()) return {};
    std::vector<uint8_t> cikan(k.uzunluk);
    for (size_t i = 0; i < k.uzunluk; ++i) cikan[i] = k.baytlar[(k.bas + i) % kMidiKuyrukSiniri];
    k.bas = 0;
    k.uzunluk = 0;
    return cikan;
}

void midi_girislerini_yenile(MidiGirisleri& g) {
    if (!sequencer_hazir(g)) return;
    auto simdiki = g.baglanti->aygitlar();
    auto adres_var = [&](const midi::Aygit& a) {
        return std::any_of(simdiki.begin(), simdiki.end(),
                           [&](const midi::Aygit& s) { return s.istemci == a.istemci && s.port == a.port; });
    };
    auto ad_var = [&](const std::string& ad) {
        return std::any_of(simdiki.begin(), simdiki.end(), [&](const midi::Aygit& s) { return s.ad == ad; });
    };
    for (auto it = g.girisler.begin(); it != g.girisler.end();) {
        if (ad_var(it->first)) {
            ++it;
            continue;
        }
        g.baglanti->ayril(it->second);
        it = g.girisler.erase(it);
    }
    for (const auto& a : simdiki) {
        auto acik = g.girisler.find(a.ad);
        if (acik != g.girisler.end()) {
            // The sequencer numbers a re-plugged device anew, and its old subscription went with it:
            // a name whose address vanished follows the device to its new address.
            if (adres_var(acik->second)) continue;
            g.baglanti->ayril(acik->second);
            g.girisler.erase(acik);
        }
        if (g.baglanti->baglan(a)) g.girisler.emplace(a.ad, a);
    }
}

std::vector<std::string> midi_aygit_adlari(const MidiGirisleri& g) {
    std::vector<std::string> adlar;
    for (const auto& [ad, _] : g.girisler) adlar.push_back(ad);  // std::map keeps byte order
    return adlar;
}

void midi_girislerini_kapat(MidiGirisleri& g) {
    if (!g.baglanti) return;
    for (const auto& [_, a] : g.girisler) g.baglanti->ayril(a);
    g.girisler.clear();
    okuyucuyu_durdur(g);
    g.baglanti.reset();
}

MidiGirisleri::MidiGirisleri(std::function<void()> uyandirici)
    : kuyruk(std::make_shared<MidiKuyrugu>(std::move(uyandirici))) {
    midi_girislerini_yenile(*this);
}

MidiGirisleri::~MidiGirisleri() { midi_girislerini_kapat(*this); }

}  // namespace yakalama::sistem
