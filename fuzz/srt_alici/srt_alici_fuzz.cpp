// The SRT listener's state machine fed datagrams in any order from two senders, with the clock
// moving as the input says. Each record: a flag byte (bit 0 the sender, bit 1 "put the right
// cookie and our socket id in", bit 2 "run the timers"), a clock step byte (ms), a length byte,
// then the datagram. The fuzzer cannot guess a cookie, so the harness writes it in when asked, and
// the whole handshake, data and control paths are reached. The reorder store stays within its
// window and its count, and at most one sender is connected.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <vector>

#include "yayin/srt_alici.h"
#include "yayin/test/srt_betik.h"

namespace {

void yaz32(std::vector<uint8_t>& v, size_t i, uint32_t x) {
    if (v.size() < i + 4) return;
    v[i] = uint8_t(x >> 24);
    v[i + 1] = uint8_t(x >> 16);
    v[i + 2] = uint8_t(x >> 8);
    v[i + 3] = uint8_t(x);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* veri, size_t boy) {
    if (boy < 1) return 0;
    srt_alici::Dinleyici d;
    // The passphrase path only when the first byte asks: its derivations are costly.
    if (veri[0] & 1) d.ayar.parola = "fuzz-parolasi-12";
    if (veri[0] & 2) d.ayar.beklenen_kimlik = "kimlik";
    if (!srt_alici::kimlikleri_yenile(d, 1'000'000)) return 0;
    const ag::SoketAdresi gonderenler[2] = {sinama_srt::yerel_adres(5000), sinama_srt::yerel_adres(5001)};
    int64_t simdi = 1'000'000;
    size_t i = 1;
    while (boy - i >= 3) {
        const uint8_t bayrak = veri[i], adim = veri[i + 1], uzunluk = veri[i + 2];
        i += 3;
        const size_t n = std::min<size_t>(uzunluk, boy - i);
        std::vector<uint8_t> paket(veri + i, veri + i + n);
        i += n;
        simdi += int64_t(adim) * 1000;
        const auto& kimden = gonderenler[bayrak & 1];
        if (bayrak & 2) {
            yaz32(paket, 12, d.soket_kimligi);
            yaz32(paket, 16 + 28, srt_alici::cerez(d.cerez_tohumu, kimden));
        }
        srt_alici::Parti p;
        srt_alici::paket_isle(d, paket, kimden, simdi, p);
        if (bayrak & 4) srt_alici::zamanlayicilar(d, simdi, p);
        if (d.baglanti) {
            const auto& b = *d.baglanti;
            if (b.depodaki > srt_alici::kPencere || b.ack_gecmisi.size() > 64) std::abort();
            uint32_t dolu = 0;
            for (const auto& y : b.depo) dolu += y.has_value();
            if (dolu != b.depodaki) std::abort();
        }
    }
    return 0;
}
