// Test helper: the bytes a publishing RTMP client sends (handshake, Set Chunk Size, commands, video
// messages) and a reader for what a server answers, for scripted clients against the phone server.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "yayin/amf.h"
#include "yayin/parca.h"

namespace rtmp_betigi {

using Baytlar = std::vector<uint8_t>;

inline Baytlar c0c1(uint8_t surum = 3) {
    Baytlar b(1 + 1536);
    b[0] = surum;
    for (size_t i = 1; i < b.size(); ++i) b[i] = uint8_t(i * 37 + 11);
    return b;
}

inline Baytlar c2() { return Baytlar(1536, 0x5C); }

inline void ekle(Baytlar& a, const Baytlar& b) { a.insert(a.end(), b.begin(), b.end()); }

inline void parca_boyu(Baytlar& c, uint32_t boy = 4096) {
    RtmpMesaji m;
    m.tur = 1;
    m.veri = {uint8_t(boy >> 24), uint8_t(boy >> 16), uint8_t(boy >> 8), uint8_t(boy)};
    parca::parcala(2, m, c);
}

inline void onay_penceresi(Baytlar& c, uint32_t boy) {
    RtmpMesaji m;
    m.tur = 5;
    m.veri = {uint8_t(boy >> 24), uint8_t(boy >> 16), uint8_t(boy >> 8), uint8_t(boy)};
    parca::parcala(2, m, c);
}

inline void komut(Baytlar& c, uint32_t akis, const std::vector<AmfDegeri>& d) { amf_komutu_yaz(c, akis, d); }

inline void baglan(Baytlar& c) {
    komut(c, 0, {AmfDegeri::metin_("connect"), AmfDegeri::sayi_(1),
                 AmfDegeri::nesne({{"app", AmfDegeri::metin_("canli")}})});
    komut(c, 0, {AmfDegeri::metin_("createStream"), AmfDegeri::sayi_(2), AmfDegeri::bos()});
}

inline void yayinla(Baytlar& c, const std::optional<std::string>& ad) {
    std::vector<AmfDegeri> d = {AmfDegeri::metin_("publish"), AmfDegeri::sayi_(3), AmfDegeri::bos()};
    if (ad) {
        d.push_back(AmfDegeri::metin_(*ad));
        d.push_back(AmfDegeri::metin_("live"));
    }
    komut(c, 1, d);
}

inline void video(Baytlar& c, const Baytlar& govde, uint32_t zaman = 0) {
    RtmpMesaji m;
    m.tur = 9;
    m.zaman = zaman;
    m.mesaj_akisi = 1;
    m.veri = govde;
    parca::parcala(6, m, c);
}

// Handshake, Set Chunk Size, connect, createStream and publish to `ad`.
inline Baytlar yayin_acilisi(const std::optional<std::string>& ad) {
    Baytlar c = c0c1();
    ekle(c, c2());
    parca_boyu(c);
    baglan(c);
    yayinla(c, ad);
    return c;
}

// What the server sent, after S0 S1 S2, read as messages.
struct Yanit {
    ParcaOkuyucu okuyucu = parca::okuyucu(parca::ALICI_EN_BUYUK_MESAJ);
    Baytlar el_sikisma;  // S0 S1 S2 as received
    std::vector<RtmpMesaji> mesajlar;
    bool bozuk = false;

    void ekle(const Baytlar& b) {
        size_t i = 0;
        while (el_sikisma.size() < 1 + 2 * 1536 && i < b.size()) el_sikisma.push_back(b[i++]);
        if (i >= b.size()) return;
        auto m = parca::parca_akisi(okuyucu, std::span<const uint8_t>(b).subspan(i));
        if (!m) {
            bozuk = true;
            return;
        }
        for (auto& x : *m) mesajlar.push_back(std::move(x));
    }

    // The "code" of every onStatus and the name of every other command, in order.
    std::vector<std::string> komutlar() const {
        std::vector<std::string> s;
        for (const auto& m : mesajlar) {
            if (m.tur != 20) continue;
            auto d = amf_degerlerini_oku(m.veri);
            if (!d || d->empty()) continue;
            if ((*d)[0].metin == "onStatus" && d->size() > 3) {
                const AmfDegeri* kod = (*d)[3].ozellik("code");
                s.push_back(kod ? kod->metin : "onStatus?");
            } else {
                s.push_back((*d)[0].metin);
            }
        }
        return s;
    }
};

}  // namespace rtmp_betigi
