#include "yayin/ts.h"

#include <cstring>

#include "yayin/flv.h"

namespace ts {
namespace {

uint8_t sayac_yuvasi(uint16_t pid) {
    switch (pid) {
        case kPatPid: return 0;
        case kPmtPid: return 1;
        case kGoruntuPid: return 2;
        default: return 3;
    }
}

constexpr std::array<uint32_t, 256> crc_tablosu() {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i << 24;
        for (int k = 0; k < 8; ++k) c = (c & 0x80000000u) ? (c << 1) ^ 0x04C11DB7u : c << 1;
        t[i] = c;
    }
    return t;
}
constexpr auto kCrcTablosu = crc_tablosu();

// PAT with its CRC computed once: it never changes.
constexpr uint8_t kPatBolumu[] = {0x00, 0x00, 0xB0, 0x0D, 0x00, 0x01, 0xC1, 0x00, 0x00,
                                  0x00, 0x01, 0xF0, 0x00, 0x2A, 0xB1, 0x04, 0xB2};

void pts_yaz(uint64_t t, uint8_t* p) {
    p[0] = uint8_t(((t >> 29) & 0x0E) | 0x21);
    p[1] = uint8_t(t >> 22);
    p[2] = uint8_t((t >> 14) | 0x01);
    p[3] = uint8_t(t >> 7);
    p[4] = uint8_t((t << 1) | 0x01);
}

constexpr uint32_t kAdtsHizlari[] = {96000, 88200, 64000, 48000, 44100, 32000, 24000,
                                     22050, 16000, 12000, 11025, 8000,  7350};

}  // namespace

uint64_t doksan_khz(uint32_t ms) { return (uint64_t(ms) * 90 + 90000) & ((uint64_t(1) << 33) - 1); }

uint32_t crc32_mpeg2(std::span<const uint8_t> veri) {
    uint32_t c = 0xFFFFFFFFu;
    for (uint8_t b : veri) c = (c << 8) ^ kCrcTablosu[((c >> 24) ^ b) & 0xFF];
    return c;
}

void paketle(TsYazici& y, uint16_t pid, std::span<const uint8_t> veri, std::span<const uint8_t> uyarlama,
             Bayt& cikti) {
    size_t konum = 0;
    bool ilk = true;
    do {
        const std::span<const uint8_t> icerik = ilk ? uyarlama : std::span<const uint8_t>{};
        const size_t oda = icerik.empty() ? 184 : 183 - icerik.size();
        const size_t kalan = veri.size() - konum;
        const size_t bas = cikti.size();
        cikti.resize(bas + kPaketBoyu);
        uint8_t* p = cikti.data() + bas;
        uint8_t& sayac = y.sayaclar[sayac_yuvasi(pid)];
        p[0] = 0x47;
        p[1] = uint8_t((ilk ? 0x40 : 0x00) | ((pid >> 8) & 0x1F));
        p[2] = uint8_t(pid);
        size_t yuk_boyu;
        size_t i = 4;
        if (kalan >= oda && icerik.empty()) {
            p[3] = uint8_t(0x10 | sayac);
            yuk_boyu = 184;
        } else {
            p[3] = uint8_t(0x30 | sayac);
            yuk_boyu = kalan < oda ? kalan : oda;
            const size_t uyarlama_boyu = 183 - yuk_boyu;  // length byte not counted
            p[i++] = uint8_t(uyarlama_boyu);
            if (uyarlama_boyu > 0) {
                size_t yazilan = 0;
                if (icerik.empty()) {
                    p[i++] = 0x00;
                    yazilan = 1;
                } else {
                    std::memcpy(p + i, icerik.data(), icerik.size());
                    i += icerik.size();
                    yazilan = icerik.size();
                }
                std::memset(p + i, 0xFF, uyarlama_boyu - yazilan);
                i += uyarlama_boyu - yazilan;
            }
        }
        sayac = uint8_t((sayac + 1) & 0x0F);
        if (yuk_boyu > 0) std::memcpy(p + i, veri.data() + konum, yuk_boyu);
        konum += yuk_boyu;
        ilk = false;
    } while (konum < veri.size());
}

void pat_yaz(TsYazici& y, Bayt& cikti) {
    uint8_t yuk[184];
    std::memcpy(yuk, kPatBolumu, sizeof kPatBolumu);
    std::memset(yuk + sizeof kPatBolumu, 0xFF, sizeof yuk - sizeof kPatBolumu);
    paketle(y, kPatPid, yuk, {}, cikti);
}

void pmt_yaz(TsYazici& y, Bayt& cikti) {
    uint8_t yuk[184];
    std::memset(yuk, 0xFF, sizeof yuk);
    const uint8_t dongu_boyu = y.ses_var ? 10 : 5;
    const unsigned bolum_boyu = dongu_boyu + 13u;
    size_t i = 0;
    yuk[i++] = 0x00;  // pointer_field
    const uint8_t bas[] = {0x02, uint8_t(0xB0 | (bolum_boyu >> 8)), uint8_t(bolum_boyu), 0x00, 0x01, 0xC1, 0x00, 0x00,
                           0xE1, 0x00, 0xF0, 0x00, 0x1B, 0xE1, 0x00, 0xF0, 0x00};
    std::memcpy(yuk + i, bas, sizeof bas);
    i += sizeof bas;
    if (y.ses_var) {
        const uint8_t ses[] = {0x0F, 0xE1, 0x01, 0xF0, 0x00};
        std::memcpy(yuk + i, ses, sizeof ses);
        i += sizeof ses;
    }
    const uint32_t crc = crc32_mpeg2(std::span<const uint8_t>(yuk + 1, i - 1));
    yuk[i++] = uint8_t(crc >> 24);
    yuk[i++] = uint8_t(crc >> 16);
    yuk[i++] = uint8_t(crc >> 8);
    yuk[i++] = uint8_t(crc);
    paketle(y, kPmtPid, yuk, {}, cikti);
}

Bayt pes_yaz(TsYazici& y, uint32_t ms, bool anahtar_kare, std::span<const uint8_t> annexb) {
    Bayt cikti;
    cikti.reserve(annexb.size() + annexb.size() / 23 + 752);
    if (anahtar_kare) {
        pat_yaz(y, cikti);
        pmt_yaz(y, cikti);
    }
    const uint64_t t = doksan_khz(ms);
    Bayt pes;
    pes.reserve(14 + annexb.size());
    pes = {0x00, 0x00, 0x01, 0xE0, 0x00, 0x00, 0x80, 0x80, 0x05, 0, 0, 0, 0, 0};
    pts_yaz(t, pes.data() + 9);
    pes.insert(pes.end(), annexb.begin(), annexb.end());
    const uint8_t uyarlama[7] = {uint8_t(anahtar_kare ? 0x50 : 0x10), uint8_t(t >> 25), uint8_t(t >> 17),
                                 uint8_t(t >> 9), uint8_t(t >> 1), 0x7E, 0x00};
    paketle(y, kGoruntuPid, pes, uyarlama, cikti);
    return cikti;
}

std::optional<Bayt> ses_pes_yaz(TsYazici& y, uint32_t ms, std::span<const uint8_t> aac) {
    if (!y.ses_var || y.kanal_sayisi < 1 || y.kanal_sayisi > 7 || aac.size() >= 8185) return std::nullopt;
    int indeks = -1;
    for (int i = 0; i < 13; ++i)
        if (kAdtsHizlari[i] == y.ornekleme_hizi) indeks = i;
    if (indeks < 0) return std::nullopt;
    const uint64_t t = doksan_khz(ms);
    const size_t pes_boyu = aac.size() + 15;
    const size_t l = aac.size() + 7;
    const uint8_t k = y.kanal_sayisi;
    Bayt pes = {0x00, 0x00, 0x01, 0xC0, uint8_t(pes_boyu >> 8), uint8_t(pes_boyu), 0x80, 0x80, 0x05, 0, 0, 0, 0, 0,
                0xFF, 0xF1, uint8_t(0x40 | (indeks << 2) | (k >> 2)), uint8_t(((k & 3) << 6) | (l >> 11)),
                uint8_t((l >> 3) & 0xFF), uint8_t(((l & 7) << 5) | 0x1F), 0xFC};
    pts_yaz(t, pes.data() + 9);
    pes.insert(pes.end(), aac.begin(), aac.end());
    Bayt cikti;
    cikti.reserve((pes.size() / 184 + 1) * kPaketBoyu);
    paketle(y, kSesPid, pes, {}, cikti);
    return cikti;
}

std::optional<Bayt> annexb_kur(const std::optional<ParametreSetleri>& ps, bool anahtar_kare,
                               std::span<const uint8_t> erisim_birimi) {
    if (!ps) return std::nullopt;
    static constexpr uint8_t kBaslangic[4] = {0, 0, 0, 1};
    Bayt cikti;
    cikti.reserve(erisim_birimi.size() + 64);
    cikti = {0x00, 0x00, 0x00, 0x01, 0x09, 0xF0};
    if (anahtar_kare) {
        for (const auto* liste : {&ps->sps, &ps->pps})
            for (const Bayt& k : *liste) {
                cikti.insert(cikti.end(), kBaslangic, kBaslangic + 4);
                cikti.insert(cikti.end(), k.begin(), k.end());
            }
    }
    const size_t lb = ps->uzunluk_boyu;
    size_t konum = 0;
    while (konum < erisim_birimi.size()) {
        if (erisim_birimi.size() - konum < lb) return std::nullopt;
        size_t n = 0;
        for (size_t i = 0; i < lb; ++i) n = n << 8 | erisim_birimi[konum + i];
        konum += lb;
        if (erisim_birimi.size() - konum < n) return std::nullopt;
        const bool ayrac = n > 0 && (erisim_birimi[konum] & 0x1F) == 9;
        if (!ayrac) {
            cikti.insert(cikti.end(), kBaslangic, kBaslangic + 4);
            cikti.insert(cikti.end(), erisim_birimi.begin() + konum, erisim_birimi.begin() + konum + n);
        }
        konum += n;
    }
    return cikti;
}

std::optional<ParametreSetleri> parametreleri_al(std::span<const uint8_t> kayit) {
    if (kayit.size() <= 6 || kayit[0] != 1) return std::nullopt;
    ParametreSetleri ps;
    ps.uzunluk_boyu = uint8_t((kayit[4] & 3) + 1);
    size_t konum = 6;
    auto sps = avc_parametre_kumelerini_oku(kayit, konum, kayit[5] & 0x1F);
    if (!sps || sps->empty() || konum >= kayit.size()) return std::nullopt;
    const size_t pps_sayisi = kayit[konum++];
    auto pps = avc_parametre_kumelerini_oku(kayit, konum, pps_sayisi);
    if (!pps || pps->empty()) return std::nullopt;
    ps.sps = std::move(*sps);
    ps.pps = std::move(*pps);
    return ps;
}

}  // namespace ts
