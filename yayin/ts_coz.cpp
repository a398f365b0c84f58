#include "yayin/ts_coz.h"

namespace ts_coz {
namespace {

constexpr uint32_t kHizlar[13] = {96000, 88200, 64000, 48000, 44100, 32000, 24000,
                                  22050, 16000, 12000, 11025, 8000,  7350};

uint64_t zaman_oku(const uint8_t* p) {
    return (uint64_t(p[0] >> 1) & 7) << 30 | uint64_t(p[1]) << 22 | uint64_t(p[2] >> 1) << 15 |
           uint64_t(p[3]) << 7 | uint64_t(p[4] >> 1);
}

void akisi_sifirla(PesAkisi& a) {
    a.pes.clear();
    a.suruyor = false;
    a.hasarli = false;
    a.sayac_izleniyor = false;
}

// Parses a completed PES; nothing when a check fails or the payload is empty.
std::optional<GoruntuPesi> pes_coz(const Bayt& p, bool goruntu) {
    if (p.size() < 9 || p[0] != 0 || p[1] != 0 || p[2] != 1) return std::nullopt;
    if (goruntu ? (p[3] & 0xF0) != 0xE0 : (p[3] & 0xE0) != 0xC0) return std::nullopt;
    const size_t yuk_basi = 9 + size_t(p[8]);
    if (p.size() < yuk_basi) return std::nullopt;
    GoruntuPesi s;
    if (p[7] & 0x80) {
        if (p.size() < 14 || (p[7] >= 0xC0 && p.size() < 19)) return std::nullopt;
        s.pts = zaman_oku(&p[9]);
        s.dts = goruntu && p[7] >= 0xC0 ? zaman_oku(&p[14]) : s.pts;
    }
    if (p.size() == yuk_basi) return std::nullopt;
    s.yuk.assign(p.begin() + long(yuk_basi), p.end());
    return s;
}

void tamamla(TsOkuyucu& o, PesAkisi& a, bool goruntu, std::vector<GoruntuPesi>& cikti) {
    if (!a.suruyor) return;
    a.suruyor = false;
    if (a.hasarli) {
        ++a.atilan;
        a.hasarli = false;
        a.pes.clear();
        return;
    }
    auto s = pes_coz(a.pes, goruntu);
    a.pes.clear();
    if (!s) return;
    if (goruntu) cikti.push_back(std::move(*s));
    else o.bekleyen_ses.push_back(SesPesi{std::move(s->yuk), s->pts});
}

void akis_paketi(TsOkuyucu& o, PesAkisi& a, bool goruntu, const uint8_t* p, bool uyarlama, size_t yuk_basi,
                 std::vector<GoruntuPesi>& cikti) {
    if (uyarlama && p[4] > 0 && (p[5] & 0x80)) a.sayac_izleniyor = false;
    const uint8_t sayac = p[3] & 0x0F;
    if (a.sayac_izleniyor) {
        if (sayac == a.son_sayac) return;  // duplicate
        if (sayac != ((a.son_sayac + 1) & 0x0F)) a.hasarli = true;
    }
    a.sayac_izleniyor = true;
    a.son_sayac = sayac;
    if (yuk_basi >= 188) return;
    if (p[1] & 0x40) {
        tamamla(o, a, goruntu, cikti);
        a.suruyor = true;
        a.hasarli = false;
        a.pes.clear();
    } else if (!a.suruyor) {
        return;
    }
    const size_t n = 188 - yuk_basi;
    if (a.pes.size() + n > kEnBuyukPes) a.hasarli = true;
    else a.pes.insert(a.pes.end(), p + yuk_basi, p + 188);
    if (a.pes.size() > 5) {
        const size_t uz = size_t(a.pes[4]) << 8 | a.pes[5];
        if (uz != 0 && a.pes.size() >= uz + 6) {
            a.pes.resize(uz + 6);
            tamamla(o, a, goruntu, cikti);
        }
    }
}

void psi_paketi(TsOkuyucu& o, uint16_t pid, const uint8_t* p, bool uyarlama, size_t yuk_basi) {
    if (!(p[1] & 0x40)) return;
    if (uyarlama && p[4] > 182) return;
    if (yuk_basi >= 188) return;
    const size_t yuk_boyu = 188 - yuk_basi;
    const uint8_t* y = p + yuk_basi;
    const size_t isaretci = y[0];
    if (isaretci >= yuk_boyu || yuk_boyu - 1 - isaretci <= 2) return;
    const uint8_t* b = y + 1 + isaretci;
    const size_t kalan = yuk_boyu - 1 - isaretci;
    const size_t bolum_boyu = size_t(b[1] & 0x0F) << 8 | b[2];
    if (bolum_boyu <= 3 || 3 + bolum_boyu - 4 > kalan) return;  // bytes before the CRC must be here
    if (pid == 0 && b[0] == 0x00) {
        if (bolum_boyu < 9) return;
        const size_t adet = (bolum_boyu - 9) / 4;
        for (size_t i = 0; i < adet; ++i) {
            const uint8_t* g = b + 8 + 4 * i;
            const uint16_t program = uint16_t(g[0] << 8 | g[1]);
            if (program == 0) continue;
            const uint16_t pmt = uint16_t((g[2] & 0x1F) << 8 | g[3]);
            if (!o.pmt_var || o.pmt_pid != pmt) {
                o.pmt_var = true;
                o.pmt_pid = pmt;
                o.goruntu.pid_var = false;
                o.ses.pid_var = false;
            }
            break;
        }
        return;
    }
    if (o.pmt_var && pid == o.pmt_pid && b[0] == 0x02 && bolum_boyu > 12) {
        const size_t bilgi = size_t(b[10] & 0x0F) << 8 | b[11];
        if (bilgi + 17 > bolum_boyu - 1) {
            o.hevc = false;
            return;
        }
        const size_t crc_basi = 3 + bolum_boyu - 4;
        std::optional<uint16_t> h264, aac;
        bool hevc = false;
        size_t i = 12 + bilgi;
        while (i + 5 <= crc_basi) {
            const uint8_t tur = b[i];
            const uint16_t es_pid = uint16_t((b[i + 1] & 0x1F) << 8 | b[i + 2]);
            const size_t es_bilgi = size_t(b[i + 3] & 0x0F) << 8 | b[i + 4];
            if (i + 5 + es_bilgi > crc_basi) break;
            if (tur == 0x1B && !h264) h264 = es_pid;
            else if (tur == 0x0F && !aac) aac = es_pid;
            else if (tur == 0x24) hevc = true;
            i += 5 + es_bilgi;
        }
        auto izle = [](PesAkisi& a, std::optional<uint16_t> yeni) {
            if (!yeni || (a.pid_var && a.pid == *yeni)) return;
            akisi_sifirla(a);
            a.pid_var = true;
            a.pid = *yeni;
        };
        izle(o.goruntu, h264);
        izle(o.ses, aac);
        o.hevc = hevc && !h264;
    }
}

}  // namespace

std::vector<GoruntuPesi> besle(TsOkuyucu& o, std::span<const uint8_t> bayt) {
    std::vector<GoruntuPesi> cikti;
    o.tampon.insert(o.tampon.end(), bayt.begin(), bayt.end());
    size_t i = 0;
    const size_t n = o.tampon.size();
    while (n - i >= 188) {
        const uint8_t* p = o.tampon.data() + i;
        if (p[0] != 0x47) {
            o.senkron = false;
            ++i;
            continue;
        }
        // In step, a sync byte where the next packet is due is enough; while hunting, the packet
        // after it must start with one too. That byte is waited for rather than guessed at, so how
        // the stream was cut into receives never changes what is read.
        if (!o.senkron) {
            if (n - i < 189) break;
            if (p[188] != 0x47) {
                ++i;
                continue;
            }
            o.senkron = true;
        }
        i += 188;
        if (p[1] & 0x80) continue;  // transport error
        const uint16_t pid = uint16_t((p[1] & 0x1F) << 8 | p[2]);
        const bool uyarlama = p[3] & 0x20;
        if (!(p[3] & 0x10)) continue;
        const size_t yuk_basi = uyarlama ? 5 + size_t(p[4]) : 4;
        if (o.goruntu.pid_var && pid == o.goruntu.pid) akis_paketi(o, o.goruntu, true, p, uyarlama, yuk_basi, cikti);
        else if (o.ses.pid_var && pid == o.ses.pid) akis_paketi(o, o.ses, false, p, uyarlama, yuk_basi, cikti);
        else psi_paketi(o, pid, p, uyarlama, yuk_basi);
    }
    o.tampon.erase(o.tampon.begin(), o.tampon.begin() + long(i));
    return cikti;
}

std::vector<GoruntuPesi> bosalt(TsOkuyucu& o) {
    std::vector<GoruntuPesi> cikti;
    tamamla(o, o.goruntu, true, cikti);
    tamamla(o, o.ses, false, cikti);
    return cikti;
}

void sifirla(TsOkuyucu& o) { o = TsOkuyucu{}; }

std::vector<AdtsKaresi> adts_kareleri(std::span<const uint8_t> y) {
    std::vector<AdtsKaresi> kareler;
    size_t i = 0;
    while (y.size() - i >= 7) {
        const uint8_t* p = y.data() + i;
        if (p[0] != 0xFF || p[1] < 0xF0) break;
        const uint8_t indeks = (p[2] >> 2) & 0x0F;
        if (indeks > 12) break;
        const size_t baslik = (p[1] & 1) ? 7 : 9;
        const size_t uz = size_t(p[3] & 3) << 11 | size_t(p[4]) << 3 | p[5] >> 5;
        if (uz <= baslik || uz > y.size() - i) break;
        AdtsKaresi k;
        k.ham = y.subspan(i + baslik, uz - baslik);
        k.ornekleme_hizi = kHizlar[indeks];
        k.kanal_yapilandirmasi = uint8_t((p[2] & 1) << 2 | p[3] >> 6);
        kareler.push_back(k);
        i += uz;
    }
    return kareler;
}

std::array<uint8_t, 2> ses_yapilandirmasi(uint32_t ornekleme_hizi, uint8_t kanal) {
    uint8_t indeks = 3;
    for (uint8_t i = 0; i < 13; ++i)
        if (kHizlar[i] == ornekleme_hizi) indeks = i;
    return {uint8_t(2 << 3 | indeks >> 1), uint8_t((indeks & 1) << 7 | (kanal & 0x0F) << 3)};
}

}  // namespace ts_coz
