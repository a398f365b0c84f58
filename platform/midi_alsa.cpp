#include "platform/midi.h"

#include <alsa/asoundlib.h>
#include <poll.h>

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>

#include "ortak/gunluk.h"

namespace midi {
namespace {

// Our client and port names as other programs (aconnect, a DAW) list them.
constexpr const char* kIstemciAdi = "Vavudevi";
constexpr size_t kOlayTamponu = 64;  // a channel message is at most 3 bytes; system-exclusive is cut

// alsa-lib writes its complaints to stderr unless told otherwise; they belong in the log. A machine
// without a sequencer repeats the same complaint at every refresh: a message equal to the last one
// logged is left out, so the log says it once.
void alsa_hata_yakalayicisi(const char* dosya, int satir, const char* islev, int hata, const char* bicim, ...) {
    (void)dosya;
    (void)satir;
    char metin[512];
    va_list a;
    va_start(a, bicim);
    std::vsnprintf(metin, sizeof metin, bicim, a);
    va_end(a);
    std::string mesaj = std::string(islev ? islev : "?") + ": " + metin;
    if (hata) mesaj += std::string(" (") + snd_strerror(hata) + ")";
    static std::mutex kilit;
    static std::string son;
    {
        std::lock_guard<std::mutex> k(kilit);
        if (mesaj == son) return;
        son = mesaj;
    }
    gunluk::yaz(GunlukSeviyesi::Uyari, "midi", mesaj);
}

void hata_yakalayicisini_kur() {
    static std::once_flag bir_kez;
    std::call_once(bir_kez, [] { snd_lib_error_set_handler(alsa_hata_yakalayicisi); });
}

// The sequencer's own decoder turned to complete messages: with running status on it would leave
// out repeated status bytes, and the queue above counts on every message starting with one.
struct Cozucu {
    snd_midi_event_t* c = nullptr;
    Cozucu() {
        if (snd_midi_event_new(kOlayTamponu, &c) == 0) snd_midi_event_no_status(c, 1);
    }
    ~Cozucu() {
        if (c) snd_midi_event_free(c);
    }
    Cozucu(const Cozucu&) = delete;
    Cozucu& operator=(const Cozucu&) = delete;

    // The message's bytes, or nothing for events that are no MIDI message (announcements).
    std::span<const uint8_t> coz(const snd_seq_event_t& olay, uint8_t (&tampon)[kOlayTamponu]) {
        if (!c) return {};
        snd_midi_event_reset_decode(c);
        long n = snd_midi_event_decode(c, tampon, sizeof tampon, &olay);
        if (n <= 0) return {};
        return {tampon, size_t(n)};
    }
};

class AlsaBaglantisi final : public Baglanti {
public:
    AlsaBaglantisi(snd_seq_t* s, int port) : s_(s), port_(port), kendi_(snd_seq_client_id(s)) {}
    ~AlsaBaglantisi() override { snd_seq_close(s_); }

    std::vector<Aygit> aygitlar() override {
        std::lock_guard k(kilit_);
        std::vector<Aygit> liste;
        snd_seq_client_info_t* istemci;
        snd_seq_port_info_t* port;
        snd_seq_client_info_alloca(&istemci);
        snd_seq_port_info_alloca(&port);
        snd_seq_client_info_set_client(istemci, -1);
        while (snd_seq_query_next_client(s_, istemci) >= 0) {
            int no = snd_seq_client_info_get_client(istemci);
            std::string istemci_adi = snd_seq_client_info_get_name(istemci);
            if (no == kendi_ || no == SND_SEQ_CLIENT_SYSTEM || istemci_adi == "Midi Through") continue;
            std::vector<Aygit> okunabilir;
            snd_seq_port_info_set_client(port, no);
            snd_seq_port_info_set_port(port, -1);
            while (snd_seq_query_next_port(s_, port) >= 0) {
                unsigned yetenek = snd_seq_port_info_get_capability(port);
                const unsigned gerekli = SND_SEQ_PORT_CAP_READ | SND_SEQ_PORT_CAP_SUBS_READ;
                if ((yetenek & gerekli) != gerekli) continue;
                okunabilir.push_back({snd_seq_port_info_get_name(port), no, snd_seq_port_info_get_port(port)});
            }
            if (okunabilir.size() == 1) okunabilir[0].ad = istemci_adi;
            for (auto& a : okunabilir) liste.push_back(std::move(a));
        }
        return liste;
    }

    bool baglan(const Aygit& a) override {
        std::lock_guard k(kilit_);
        return snd_seq_connect_from(s_, port_, a.istemci, a.port) == 0;
    }

    void ayril(const Aygit& a) override {
        std::lock_guard k(kilit_);
        snd_seq_disconnect_from(s_, port_, a.istemci, a.port);
    }

    OkumaSonucu oku(int durdurma_fd, const std::function<void(std::span<const uint8_t>)>& al,
                    std::string& hata) override {
        std::vector<pollfd> fd;
        {
            std::lock_guard k(kilit_);
            int n = snd_seq_poll_descriptors_count(s_, POLLIN);
            fd.resize(size_t(n) + 1);
            snd_seq_poll_descriptors(s_, fd.data() + 1, unsigned(n), POLLIN);
        }
        fd[0] = {durdurma_fd, POLLIN, 0};
        Cozucu cozucu;
        uint8_t tampon[kOlayTamponu];
        for (;;) {
            for (auto& f : fd) f.revents = 0;
            if (poll(fd.data(), fd.size(), -1) < 0) {
                if (errno == EINTR) continue;
                hata = std::string("poll: ") + std::strerror(errno);
                return OkumaSonucu::Hata;
            }
            if (fd[0].revents) return OkumaSonucu::Durduruldu;
            std::lock_guard k(kilit_);
            for (;;) {
                snd_seq_event_t* olay = nullptr;
                int r = snd_seq_event_input(s_, &olay);
                if (r == -EAGAIN) break;
                if (r == -ENOSPC) continue;  // the kernel's queue overran: what is left still counts
                if (r < 0) {
                    hata = snd_strerror(r);
                    return OkumaSonucu::Hata;
                }
                if (!olay) continue;
                if (auto b = cozucu.coz(*olay, tampon); !b.empty()) al(b);
            }
        }
    }

private:
    std::mutex kilit_;
    snd_seq_t* s_;
    int port_;
    int kendi_;
};

class AlsaArkaUcu final : public ArkaUc {
public:
    Sonuc<std::unique_ptr<Baglanti>, std::string> ac() override {
        hata_yakalayicisini_kur();
        snd_seq_t* s = nullptr;
        if (int r = snd_seq_open(&s, "default", SND_SEQ_OPEN_INPUT, SND_SEQ_NONBLOCK); r < 0)
            return hata(std::string(snd_strerror(r)));
        snd_seq_set_client_name(s, kIstemciAdi);
        int port = snd_seq_create_simple_port(s, kIstemciAdi, SND_SEQ_PORT_CAP_WRITE | SND_SEQ_PORT_CAP_SUBS_WRITE,
                                              SND_SEQ_PORT_TYPE_MIDI_GENERIC | SND_SEQ_PORT_TYPE_APPLICATION);
        if (port < 0) {
            snd_seq_close(s);
            return hata(std::string(snd_strerror(port)));
        }
        return std::unique_ptr<Baglanti>(std::make_unique<AlsaBaglantisi>(s, port));
    }
};

std::atomic<ArkaUc*> degistirilen{nullptr};

}  // namespace

ArkaUc& arka_uc() {
    static AlsaArkaUcu alsa;
    ArkaUc* d = degistirilen.load();
    return d ? *d : alsa;
}

void arka_ucu_koy(ArkaUc* a) { degistirilen.store(a); }

std::vector<uint8_t> olay_baytlari(const OlayParcalari& o) {
    snd_seq_event_t olay;
    snd_seq_ev_clear(&olay);
    switch (o.tur) {
        case OlayTuru::NotaAcik: snd_seq_ev_set_noteon(&olay, o.kanal, o.birinci, o.ikinci); break;
        case OlayTuru::NotaKapali: snd_seq_ev_set_noteoff(&olay, o.kanal, o.birinci, o.ikinci); break;
        case OlayTuru::TusBasinci: snd_seq_ev_set_keypress(&olay, o.kanal, o.birinci, o.ikinci); break;
        case OlayTuru::Kontrol: snd_seq_ev_set_controller(&olay, o.kanal, o.birinci, o.ikinci); break;
        case OlayTuru::Program: snd_seq_ev_set_pgmchange(&olay, o.kanal, o.birinci); break;
        case OlayTuru::KanalBasinci: snd_seq_ev_set_chanpress(&olay, o.kanal, o.birinci); break;
        case OlayTuru::PitchBend: snd_seq_ev_set_pitchbend(&olay, o.kanal, o.ikinci); break;
        case OlayTuru::ZamanKodu:
            olay.type = SND_SEQ_EVENT_QFRAME;
            olay.data.control.value = o.birinci;
            break;
        case OlayTuru::SarkiSecimi:
            olay.type = SND_SEQ_EVENT_SONGSEL;
            olay.data.control.value = o.birinci;
            break;
        case OlayTuru::SarkiKonumu:
            olay.type = SND_SEQ_EVENT_SONGPOS;
            olay.data.control.value = o.ikinci;
            break;
        case OlayTuru::Saat: olay.type = SND_SEQ_EVENT_CLOCK; break;
    }
    Cozucu cozucu;
    uint8_t tampon[kOlayTamponu];
    auto b = cozucu.coz(olay, tampon);
    return {b.begin(), b.end()};
}

}  // namespace midi
