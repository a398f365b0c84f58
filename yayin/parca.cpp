#include "yayin/parca.h"

#include <algorithm>

namespace parca {

namespace {

uint32_t oku24(const uint8_t* p) { return uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2]; }
uint32_t oku32(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }
uint32_t oku32_le(const uint8_t* p) { return uint32_t(p[3]) << 24 | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0]; }

void yaz24(std::vector<uint8_t>& c, uint32_t v) {
    c.push_back(uint8_t(v >> 16));
    c.push_back(uint8_t(v >> 8));
    c.push_back(uint8_t(v));
}
void yaz32(std::vector<uint8_t>& c, uint32_t v) {
    c.push_back(uint8_t(v >> 24));
    yaz24(c, v);
}

constexpr size_t BASLIK_BOYU[4] = {11, 7, 3, 0};

// One chunk parsed from the front of the unconsumed bytes.
enum class Adim { Tamam, Eksik, Hata };

}  // namespace

ParcaOkuyucu okuyucu(uint32_t en_buyuk_mesaj) {
    ParcaOkuyucu o;
    o.en_buyuk_mesaj = en_buyuk_mesaj;
    return o;
}

Sonuc<std::vector<RtmpMesaji>, ParcaHatasi> parca_akisi(ParcaOkuyucu& o, std::span<const uint8_t> bayt) {
    // Compact once per call, not per chunk: what is left is at most one incomplete chunk.
    if (o.bas > 0) {
        o.tampon.erase(o.tampon.begin(), o.tampon.begin() + ptrdiff_t(o.bas));
        o.bas = 0;
    }
    o.tampon.insert(o.tampon.end(), bayt.begin(), bayt.end());

    std::vector<RtmpMesaji> cikan;
    auto basarisiz = [&](ParcaHatasi h) -> Sonuc<std::vector<RtmpMesaji>, ParcaHatasi> {
        o.tampon.clear();
        o.tampon.shrink_to_fit();
        o.bas = 0;
        return hata(h);
    };

    const uint8_t* const veri = o.tampon.data();
    const size_t n = o.tampon.size();
    size_t i = 0;
    while (i < n) {
        size_t p = i;
        const uint8_t ilk = veri[p++];
        const unsigned fmt = ilk >> 6;
        uint32_t kanal_no = ilk & 0x3F;
        if (kanal_no == 0) {
            if (n - p < 1) break;
            kanal_no = uint32_t(veri[p]) + 64;
            p += 1;
        } else if (kanal_no == 1) {
            if (n - p < 2) break;
            kanal_no = uint32_t(veri[p]) + uint32_t(veri[p + 1]) * 256 + 64;
            p += 2;
        }
        if (n - p < BASLIK_BOYU[fmt]) break;

        auto bulunan = o.kanallar.find(kanal_no);
        if (bulunan == o.kanallar.end() && fmt != 0) return basarisiz(ParcaHatasi::BilinmeyenKanal);
        const ParcaKanali bos{};
        const ParcaKanali& eski = bulunan == o.kanallar.end() ? bos : bulunan->second;

        uint32_t alan = eski.zaman_farki;
        uint32_t boy = eski.mesaj_boyu;
        uint8_t tur = eski.tur;
        uint32_t akis = eski.mesaj_akisi;
        bool genis = eski.genis_zaman;
        if (fmt <= 2) {
            alan = oku24(veri + p);
            genis = alan == 0xFFFFFF;
            if (fmt <= 1) {
                boy = oku24(veri + p + 3);
                tur = veri[p + 6];
            }
            if (fmt == 0) akis = oku32_le(veri + p + 7);
        }
        p += BASLIK_BOYU[fmt];
        if (genis) {
            if (n - p < 4) break;
            if (fmt <= 2) alan = oku32(veri + p);
            p += 4;
        }
        if (boy > o.en_buyuk_mesaj) return basarisiz(ParcaHatasi::MesajCokBuyuk);
        const size_t toplanan = eski.veri.size();
        if (boy < toplanan) return basarisiz(ParcaHatasi::TutarsizUzunluk);
        const size_t parca = std::min<size_t>(boy - toplanan, o.parca_boyu);
        // Judged on the announced chunk, before waiting for its bytes: an incomplete chunk is held
        // in the buffer just as surely as a collected one.
        if (o.tutulan_bayt + parca > o.bayt_siniri()) return basarisiz(ParcaHatasi::SinirAsildi);
        if (n - p < parca) break;

        if (bulunan == o.kanallar.end()) {
            if (o.kanallar.size() >= o.en_cok_kanal) return basarisiz(ParcaHatasi::SinirAsildi);
            bulunan = o.kanallar.emplace(kanal_no, ParcaKanali{}).first;
        }
        ParcaKanali& k = bulunan->second;
        if (toplanan == 0) {
            k.zaman = fmt == 0 ? alan : k.zaman + alan;
            k.zaman_farki = alan;
        }
        k.mesaj_boyu = boy;
        k.tur = tur;
        k.mesaj_akisi = akis;
        k.genis_zaman = genis;
        k.veri.insert(k.veri.end(), veri + p, veri + p + parca);
        o.tutulan_bayt += parca;
        p += parca;

        if (k.veri.size() == k.mesaj_boyu) {
            RtmpMesaji m;
            m.tur = k.tur;
            m.zaman = k.zaman;
            m.mesaj_akisi = k.mesaj_akisi;
            m.veri = std::move(k.veri);
            k.veri = {};
            o.tutulan_bayt -= m.veri.size();
            if (m.tur == 1 && m.veri.size() >= 4) {
                const uint32_t yeni = oku32(m.veri.data());
                if (yeni == 0 || yeni > EN_BUYUK_PARCA_BOYU) return basarisiz(ParcaHatasi::GecersizParcaBoyu);
                o.parca_boyu = yeni;
            }
            cikan.push_back(std::move(m));
        }
        i = p;
    }
    o.bas = i;
    if (o.bas == o.tampon.size()) {
        o.tampon.clear();
        o.bas = 0;
    }
    return cikan;
}

void parcala(uint32_t kanal, const RtmpMesaji& m, std::vector<uint8_t>& c) {
    const uint8_t tek = uint8_t(kanal & 0x3F);
    const bool genis = m.zaman >= 0xFFFFFF;
    const uint32_t boy = uint32_t(m.veri.size());
    c.push_back(tek);
    yaz24(c, std::min<uint32_t>(m.zaman, 0xFFFFFF));
    yaz24(c, boy);
    c.push_back(m.tur);
    c.push_back(uint8_t(m.mesaj_akisi));
    c.push_back(uint8_t(m.mesaj_akisi >> 8));
    c.push_back(uint8_t(m.mesaj_akisi >> 16));
    c.push_back(uint8_t(m.mesaj_akisi >> 24));
    if (genis) yaz32(c, m.zaman);
    size_t yazilan = 0;
    do {
        if (yazilan > 0) {
            c.push_back(uint8_t(0xC0 | tek));
            if (genis) yaz32(c, m.zaman);
        }
        const size_t parca = std::min<size_t>(m.veri.size() - yazilan, GIDEN_PARCA_BOYU);
        c.insert(c.end(), m.veri.begin() + ptrdiff_t(yazilan), m.veri.begin() + ptrdiff_t(yazilan + parca));
        yazilan += parca;
    } while (yazilan < m.veri.size());
}

}  // namespace parca
