// The audio endpoints over libpulse: each SesAygiti owns a plain pa_mainloop, its context and one
// stream, all driven by the owning thread. Nothing here blocks for longer than a few seconds: every
// wait on the server is bounded.
#include <pulse/pulseaudio.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "kare/mf.h"
#include "kare/ses_aygiti.h"
#include "ortak/ceviri.h"

namespace kare {

struct SesAygiti {
    pa_mainloop* dongu = nullptr;
    pa_context* baglam = nullptr;
    pa_stream* akis = nullptr;
    SesYonu yon = SesYonu::Giris;
    std::string ad;
    std::string goruntu;
    // Capture clock: the time the next fragment should carry if the stream runs on without a gap.
    int64_t sonraki_us = -1;
    // Since when the server's latency figure has been awaited with sound waiting (-1: not waiting).
    int64_t gecikme_beklenen_us = -1;

    ~SesAygiti() {
        if (akis) {
            pa_stream_disconnect(akis);
            pa_stream_unref(akis);
        }
        if (baglam) {
            pa_context_disconnect(baglam);
            pa_context_unref(baglam);
        }
        if (dongu) pa_mainloop_free(dongu);
    }
};

void SesAygitiSilici::operator()(SesAygiti* a) const { delete a; }

namespace {

constexpr auto kSunucuSiniri = std::chrono::seconds(5);  // every wait on the server ends by then

std::string pa_hatasi(std::string_view baglam, int kod) {
    return mf::hata_metni(baglam, uint32_t(kod), pa_strerror(kod));
}

// Runs the loop until `bitti` holds or the bound passes. False on time-out or a failed loop.
template <class F>
bool dondur(pa_mainloop* d, F&& bitti, std::chrono::steady_clock::duration sinir = kSunucuSiniri) {
    const auto son = std::chrono::steady_clock::now() + sinir;
    while (!bitti()) {
        const auto kalan = std::chrono::duration_cast<std::chrono::microseconds>(son - std::chrono::steady_clock::now());
        if (kalan.count() <= 0) return false;
        if (pa_mainloop_prepare(d, int(std::min<int64_t>(kalan.count(), 100'000))) < 0) return false;
        if (pa_mainloop_poll(d) < 0) return false;
        if (pa_mainloop_dispatch(d) < 0) return false;
    }
    return true;
}

bool baglam_bitti(pa_context* c) {
    const auto s = pa_context_get_state(c);
    return s == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(s);
}

// A connected context, or the server's error code.
Sonuc<std::pair<pa_mainloop*, pa_context*>, int> baglan() {
    pa_mainloop* d = pa_mainloop_new();
    if (!d) return hata(int(PA_ERR_INTERNAL));
    pa_context* c = pa_context_new(pa_mainloop_get_api(d), "Vavudevi");
    if (!c) {
        pa_mainloop_free(d);
        return hata(int(PA_ERR_INTERNAL));
    }
    // No autospawn: a missing server is an error to report, not something to start behind the
    // operator's back.
    int kod = 0;
    if (pa_context_connect(c, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        kod = pa_context_errno(c);
    } else if (!dondur(d, [&] { return baglam_bitti(c); }) || pa_context_get_state(c) != PA_CONTEXT_READY) {
        kod = pa_context_errno(c);
        if (kod == 0) kod = PA_ERR_TIMEOUT;
    }
    if (kod != 0) {
        pa_context_disconnect(c);
        pa_context_unref(c);
        pa_mainloop_free(d);
        return hata(kod);
    }
    return std::make_pair(d, c);
}

// Waits for an operation; false when it did not finish in time.
bool islemi_bekle(pa_mainloop* d, pa_context* c, pa_operation* o) {
    if (!o) return false;
    const bool tamam = dondur(d, [&] {
        return pa_operation_get_state(o) != PA_OPERATION_RUNNING || !PA_CONTEXT_IS_GOOD(pa_context_get_state(c));
    });
    pa_operation_unref(o);
    return tamam;
}

std::optional<std::string> varsayilan(pa_mainloop* d, pa_context* c, SesYonu yon) {
    struct Cevap {
        SesYonu yon;
        std::optional<std::string> ad;
    } cevap{yon, std::nullopt};
    auto geri = [](pa_context*, const pa_server_info* i, void* v) {
        auto* c = static_cast<Cevap*>(v);
        if (!i) return;
        const char* ad = c->yon == SesYonu::Giris ? i->default_source_name : i->default_sink_name;
        if (ad && *ad) c->ad = ad;
    };
    if (!PA_CONTEXT_IS_GOOD(pa_context_get_state(c))) return std::nullopt;
    if (!islemi_bekle(d, c, pa_context_get_server_info(c, geri, &cevap))) return std::nullopt;
    return cevap.ad;
}

struct AygitBilgisi {
    bool bulundu = false;
    bool izleme = false;  // the monitor of an output
    std::string aciklama;
};

AygitBilgisi aygit_bilgisi(pa_mainloop* d, pa_context* c, SesYonu yon, const std::string& ad) {
    AygitBilgisi b;
    if (yon == SesYonu::Giris) {
        auto geri = [](pa_context*, const pa_source_info* i, int son, void* v) {
            if (son || !i) return;
            auto* b = static_cast<AygitBilgisi*>(v);
            b->bulundu = true;
            b->izleme = i->monitor_of_sink != PA_INVALID_INDEX;
            b->aciklama = i->description ? i->description : "";
        };
        islemi_bekle(d, c, pa_context_get_source_info_by_name(c, ad.c_str(), geri, &b));
    } else {
        auto geri = [](pa_context*, const pa_sink_info* i, int son, void* v) {
            if (son || !i) return;
            auto* b = static_cast<AygitBilgisi*>(v);
            b->bulundu = true;
            b->aciklama = i->description ? i->description : "";
        };
        islemi_bekle(d, c, pa_context_get_sink_info_by_name(c, ad.c_str(), geri, &b));
    }
    return b;
}

bool akis_bitti(pa_stream* s) {
    const auto d = pa_stream_get_state(s);
    return d == PA_STREAM_READY || !PA_STREAM_IS_GOOD(d);
}

}  // namespace

Sonuc<SesAygitiTutucu, std::string> ses_aygiti_ac(SesYonu yon) {
    auto b = baglan();
    if (!b) return hata(pa_hatasi(ceviri::t("ses aygıtları okunamadı"), b.hata()));
    SesAygitiTutucu a(new SesAygiti);
    a->dongu = b->first;
    a->baglam = b->second;
    a->yon = yon;
    const bool giris = yon == SesYonu::Giris;
    const char* yok = giris ? "ses girişi bulunamadı (mikrofon takılı değil)" : "ses çıkışı bulunamadı";

    auto ad = varsayilan(a->dongu, a->baglam, yon);
    if (!ad) return hata(pa_hatasi(yok, PA_ERR_NOENTITY));
    const AygitBilgisi bilgi = aygit_bilgisi(a->dongu, a->baglam, yon, *ad);
    // The monitor of an output is what the server offers when there is no input at all: capturing
    // it would loop the headphone monitor back into the programme.
    if (!bilgi.bulundu || bilgi.izleme) return hata(pa_hatasi(yok, PA_ERR_NOENTITY));
    a->ad = *ad;
    a->goruntu = !bilgi.aciklama.empty() ? bilgi.aciklama : giris ? "Mikrofon" : "Hoparlör";

    const pa_sample_spec bicim{PA_SAMPLE_FLOAT32LE, 48'000, 2};
    a->akis = pa_stream_new(a->baglam, giris ? "Vavudevi mikrofon" : "Vavudevi kulaklık", &bicim, nullptr);
    if (!a->akis) return hata(pa_hatasi(ceviri::t("ses aygıtı 48 kHz stereo kurulamadı"), pa_context_errno(a->baglam)));
    const auto bayrak = pa_stream_flags_t(PA_STREAM_DONT_MOVE | PA_STREAM_ADJUST_LATENCY | PA_STREAM_AUTO_TIMING_UPDATE |
                                          PA_STREAM_INTERPOLATE_TIMING);
    pa_buffer_attr oz;
    std::memset(&oz, 0xFF, sizeof oz);  // (uint32_t)-1: the server's choice
    int r;
    if (giris) {
        oz.fragsize = uint32_t(pa_usec_to_bytes(10'000, &bicim));
        r = pa_stream_connect_record(a->akis, a->ad.c_str(), &oz, bayrak);
    } else {
        oz.tlength = uint32_t(pa_usec_to_bytes(100'000, &bicim));
        r = pa_stream_connect_playback(a->akis, a->ad.c_str(), &oz, bayrak, nullptr, nullptr);
    }
    if (r < 0 || !dondur(a->dongu, [&] { return akis_bitti(a->akis); }) ||
        pa_stream_get_state(a->akis) != PA_STREAM_READY) {
        int kod = pa_context_errno(a->baglam);
        if (kod == 0) kod = PA_ERR_TIMEOUT;
        if (kod == PA_ERR_NOTSUPPORTED || kod == PA_ERR_INVALID)
            return hata(pa_hatasi(ceviri::t("ses aygıtı 48 kHz stereo kurulamadı"), kod));
        return hata(pa_hatasi(ceviri::t("ses aygıtı açılamadı"), kod));
    }
    return a;
}

std::optional<std::string> varsayilan_ses_aygiti(SesYonu yon) {
    auto b = baglan();
    if (!b) return std::nullopt;
    auto ad = varsayilan(b->first, b->second, yon);
    pa_context_disconnect(b->second);
    pa_context_unref(b->second);
    pa_mainloop_free(b->first);
    return ad;
}

std::optional<std::string> varsayilan_ses_aygiti(SesAygiti& a, SesYonu yon) { return varsayilan(a.dongu, a.baglam, yon); }

const std::string& aygit_adi(const SesAygiti& a) { return a.ad; }
const std::string& goruntu_adi(const SesAygiti& a) { return a.goruntu; }

bool kayip_mi(const SesAygiti& a) {
    return !PA_CONTEXT_IS_GOOD(pa_context_get_state(a.baglam)) || !a.akis ||
           pa_stream_get_state(a.akis) != PA_STREAM_READY;
}

bool bekle(SesAygiti& a, int en_fazla_ms) {
    if (pa_mainloop_prepare(a.dongu, en_fazla_ms * 1000) < 0 || pa_mainloop_poll(a.dongu) < 0 ||
        pa_mainloop_dispatch(a.dongu) < 0)
        return false;
    return !kayip_mi(a);
}

bool yakalananlari_al(SesAygiti& a, const std::function<void(std::span<const float>, uint64_t)>& al) {
    std::vector<float> sifirlar;
    while (!kayip_mi(a) && pa_stream_readable_size(a.akis) > 0) {
        pa_usec_t gecikme = 0;
        int negatif = 0;
        if (pa_stream_get_latency(a.akis, &gecikme, &negatif) < 0) {
            // Right after the stream opens the server may not have sent its latency figure yet, while
            // a source that delivers in bursts has already sent seconds of sound (still arriving in
            // chunks). Stamped from "now", such a burst lay seconds in the future, and the running
            // clock below kept every later packet there. The sound waits in the stream's buffer
            // until the figure comes; should it never come, after a second it goes on without it.
            const int64_t simdi = mf::simdi_us();
            if (a.gecikme_beklenen_us < 0) a.gecikme_beklenen_us = simdi;
            if (simdi - a.gecikme_beklenen_us < 1'000'000) break;
            gecikme = 0;
        } else if (negatif) {
            gecikme = 0;
        }
        a.gecikme_beklenen_us = -1;
        // Whatever sits unread was captured at least that long ago, whatever the figure says.
        if (const size_t okunmamis = pa_stream_readable_size(a.akis); okunmamis != size_t(-1))
            gecikme = std::max<pa_usec_t>(gecikme, pa_bytes_to_usec(okunmamis, pa_stream_get_sample_spec(a.akis)));
        const void* veri = nullptr;
        size_t uzunluk = 0;
        if (pa_stream_peek(a.akis, &veri, &uzunluk) < 0) return false;
        if (uzunluk == 0) break;  // nothing after all
        // The server's latency estimate jumps while a stream settles; as long as it stays within
        // 20 ms of the running sample clock the fragments follow that clock, so their times keep
        // rising by exactly their length. A larger difference (a gap) re-anchors on the estimate.
        const int64_t tahmin = std::max<int64_t>(0, mf::simdi_us() - int64_t(gecikme));
        int64_t zaman_us = tahmin;
        if (a.sonraki_us >= 0 && std::abs(tahmin - a.sonraki_us) <= 20'000) zaman_us = a.sonraki_us;
        if (a.sonraki_us >= 0 && zaman_us < a.sonraki_us) zaman_us = a.sonraki_us;
        const size_t adet = uzunluk / sizeof(float);
        a.sonraki_us = zaman_us + int64_t(adet / 2) * 1'000'000 / 48'000;
        const uint64_t zaman = uint64_t(zaman_us);
        if (veri) {
            al(std::span<const float>(static_cast<const float*>(veri), adet), zaman);
        } else {  // a hole: silence of that length
            sifirlar.assign(adet, 0.0f);
            al(sifirlar, zaman);
        }
        pa_stream_drop(a.akis);
    }
    return !kayip_mi(a);
}

size_t yazilabilir_kare(SesAygiti& a) {
    if (kayip_mi(a)) return 0;
    const size_t n = pa_stream_writable_size(a.akis);
    return n == size_t(-1) ? 0 : n / (2 * sizeof(float));
}

bool yaz(SesAygiti& a, std::span<const float> ornekler) {
    if (kayip_mi(a)) return false;
    return pa_stream_write(a.akis, ornekler.data(), ornekler.size() * sizeof(float), nullptr, 0, PA_SEEK_RELATIVE) >= 0;
}

}  // namespace kare
