#include "yayin/sunucu.h"

#include <algorithm>

#include "yayin/amf.h"

std::string_view telefon_hatasi_adi(TelefonHatasi h) {
    switch (h) {
        case TelefonHatasi::SurumDegil: return "SurumDegil";
        case TelefonHatasi::BozukParca: return "BozukParca";
        case TelefonHatasi::BozukKomut: return "BozukKomut";
        case TelefonHatasi::AnahtarYanlis: return "AnahtarYanlis";
        case TelefonHatasi::KodekDesteklenmiyor: return "KodekDesteklenmiyor";
    }
    return "?";
}

namespace sunucu {
namespace {

constexpr size_t kC1 = 1536;

void kontrol_mesaji(std::vector<uint8_t>& cikti, uint8_t tur, std::vector<uint8_t> veri) {
    RtmpMesaji m;
    m.tur = tur;
    m.veri = std::move(veri);
    parca::parcala(2, m, cikti);
}

std::vector<uint8_t> be32(uint32_t v) {
    return {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
}

// Byte-for-byte equality that takes the same time wherever the first difference is: the key is the
// input's only credential.
bool anahtar_esit(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    unsigned char fark = 0;
    for (size_t i = 0; i < a.size(); ++i) fark |= static_cast<unsigned char>(a[i] ^ b[i]);
    return fark == 0;
}

// The handshake with the bytes of this pass. Returns the chunk-stream bytes that follow C2 (empty
// while the handshake is not done).
std::optional<TelefonHatasi> el_sikis(TelefonBaglantisi& b, std::vector<uint8_t>& cikti) {
    if (b.el_sikisma == 0) {
        if (b.bekleyen.size() < 1 + kC1) return std::nullopt;
        if (b.bekleyen[0] != 3) return TelefonHatasi::SurumDegil;
        cikti.push_back(3);
        cikti.insert(cikti.end(), kC1, 0);  // S1: time 0, zero, an all-zero random part
        cikti.insert(cikti.end(), b.bekleyen.begin() + 1, b.bekleyen.begin() + 1 + kC1);  // S2 = C1
        b.bekleyen.erase(b.bekleyen.begin(), b.bekleyen.begin() + 1 + kC1);
        b.el_sikisma = 1;
        b.adim = std::max<uint8_t>(b.adim, 1);
    }
    if (b.el_sikisma == 1 && b.bekleyen.size() >= kC1) {
        b.bekleyen.erase(b.bekleyen.begin(), b.bekleyen.begin() + kC1);  // C2 is not checked
        b.el_sikisma = 2;
        b.adim = std::max<uint8_t>(b.adim, 2);
    }
    return std::nullopt;
}

std::optional<TelefonHatasi> komut(TelefonBaglantisi& b, const RtmpMesaji& m, GecisSonucu& s) {
    auto degerler = amf_degerlerini_oku(m.veri);
    if (!degerler) return TelefonHatasi::BozukKomut;
    const auto& d = *degerler;
    if (d.empty() || d[0].tur != AmfTuru::Metin) return std::nullopt;
    const std::string& ad = d[0].metin;
    const double islem = d.size() > 1 && d[1].tur == AmfTuru::Sayi ? d[1].sayi : 0.0;
    auto& c = s.gonderilecek;
    if (ad == "connect") {
        b.adim = std::max<uint8_t>(b.adim, 3);
        kontrol_mesaji(c, 5, be32(ONAY_PENCERESI));
        auto bant = be32(ONAY_PENCERESI);
        bant.push_back(2);  // dynamic
        kontrol_mesaji(c, 6, std::move(bant));
        kontrol_mesaji(c, 1, be32(parca::GIDEN_PARCA_BOYU));
        amf_komutu_yaz(c, 0,
                       {AmfDegeri::metin_("_result"), AmfDegeri::sayi_(islem),
                        AmfDegeri::nesne({{"fmsVer", AmfDegeri::metin_("FMS/3,0,1,123")},
                                          {"capabilities", AmfDegeri::sayi_(31.0)}}),
                        AmfDegeri::nesne({{"level", AmfDegeri::metin_("status")},
                                          {"code", AmfDegeri::metin_("NetConnection.Connect.Success")},
                                          {"objectEncoding", AmfDegeri::sayi_(0.0)}})});
    } else if (ad == "releaseStream" || ad == "FCPublish") {
        amf_komutu_yaz(c, 0, {AmfDegeri::metin_("_result"), AmfDegeri::sayi_(islem), AmfDegeri::bos()});
    } else if (ad == "createStream") {
        b.adim = std::max<uint8_t>(b.adim, 4);
        amf_komutu_yaz(c, 0,
                       {AmfDegeri::metin_("_result"), AmfDegeri::sayi_(islem), AmfDegeri::bos(), AmfDegeri::sayi_(1.0)});
    } else if (ad == "publish") {
        std::string_view isim = d.size() > 3 && d[3].tur == AmfTuru::Metin ? std::string_view(d[3].metin) : "";
        // Some apps append a query to the name; only what comes before it is the key.
        isim = isim.substr(0, isim.find('?'));
        if (!anahtar_esit(isim, b.anahtar)) {
            amf_durum_komutu(c, "error", "NetStream.Publish.BadName");
            return TelefonHatasi::AnahtarYanlis;
        }
        amf_durum_komutu(c, "status", "NetStream.Publish.Start");
        b.yayinda = true;
        b.adim = 5;
        // The peer proved it knows the key: its key frames may now be large.
        b.okuyucu.en_cok_kanal = SONRA_EN_COK_KANAL;
        b.okuyucu.en_cok_bayt = SONRA_EN_COK_BAYT;
        s.eylemler.push_back({TelefonEylemi::Tur::YayinKabul, {}, 0, 0, false});
    } else if (ad == "FCUnpublish" || ad == "closeStream" || ad == "deleteStream") {
        if (b.yayinda) {
            b.yayinda = false;
            s.eylemler.push_back({TelefonEylemi::Tur::YayinBitti, {}, 0, 0, false});
        }
    }
    return std::nullopt;
}

std::optional<TelefonHatasi> goruntu(const RtmpMesaji& m, GecisSonucu& s) {
    const auto& v = m.veri;
    const uint8_t ilk = v[0];
    if ((ilk & 0x8F) != 7) return TelefonHatasi::KodekDesteklenmiyor;
    const bool anahtar = ((ilk >> 4) & 7) == 1;
    const uint8_t paket_turu = v[1];
    int32_t ofset = 0;
    std::vector<uint8_t> veri;
    if (v.size() >= 5) {
        uint32_t o = uint32_t(v[2]) << 16 | uint32_t(v[3]) << 8 | v[4];
        if (o & 0x800000) o |= 0xFF000000u;  // signed 24-bit
        ofset = int32_t(o);
        veri.assign(v.begin() + 5, v.end());
    }
    if (paket_turu == 0) {
        s.eylemler.push_back({TelefonEylemi::Tur::CozucuAyari, std::move(veri), 0, 0, false});
    } else if (paket_turu == 1 && !veri.empty()) {
        s.eylemler.push_back({TelefonEylemi::Tur::ErisimBirimi, std::move(veri), m.zaman, ofset, anahtar});
    }
    return std::nullopt;
}

std::optional<TelefonHatasi> mesajlari_isle(TelefonBaglantisi& b, std::span<const uint8_t> bayt, GecisSonucu& s) {
    b.alinan += bayt.size();
    auto mesajlar = parca::parca_akisi(b.okuyucu, bayt);
    if (!mesajlar) return TelefonHatasi::BozukParca;
    for (const auto& m : *mesajlar) {
        std::optional<TelefonHatasi> h;
        if (m.tur == 5 && m.veri.size() >= 4) {
            const uint32_t p = uint32_t(m.veri[0]) << 24 | uint32_t(m.veri[1]) << 16 | uint32_t(m.veri[2]) << 8 |
                               m.veri[3];
            b.onay_penceresi = p == 0 ? 1 : p;
        } else if (m.tur == 9 && b.yayinda && m.veri.size() >= 2) {
            h = goruntu(m, s);
        } else if (m.tur == 20) {
            h = komut(b, m, s);
        }
        if (h) return h;
    }
    return std::nullopt;
}

}  // namespace

TelefonBaglantisi::TelefonBaglantisi(std::string a)
    : okuyucu(parca::okuyucu(parca::ALICI_EN_BUYUK_MESAJ)), anahtar(std::move(a)) {
    okuyucu.en_cok_kanal = ONCE_EN_COK_KANAL;
    okuyucu.en_cok_bayt = ONCE_EN_COK_BAYT;
}

GecisSonucu baytlari_isle(TelefonBaglantisi& b, std::span<const uint8_t> bayt) {
    GecisSonucu s;
    std::span<const uint8_t> akis = bayt;
    std::vector<uint8_t> kalan;
    if (b.el_sikisma < 2) {
        b.bekleyen.insert(b.bekleyen.end(), bayt.begin(), bayt.end());
        if (auto h = el_sikis(b, s.gonderilecek)) {
            s.hata = h;
            return s;
        }
        if (b.el_sikisma < 2) return s;
        kalan.swap(b.bekleyen);
        akis = kalan;
    }
    if (!akis.empty()) {
        s.hata = mesajlari_isle(b, akis, s);
        if (b.alinan - b.onaylanan >= b.onay_penceresi) {
            b.onaylanan = b.alinan;
            kontrol_mesaji(s.gonderilecek, 3, be32(uint32_t(b.alinan)));
        }
    }
    return s;
}

}  // namespace sunucu
