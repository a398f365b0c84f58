#include "yayin/amf.h"

#include <bit>
#include <cstring>

#include "yayin/parca.h"
#include "ortak/metin.h"

AmfDegeri AmfDegeri::sayi_(double v) {
    AmfDegeri d;
    d.tur = AmfTuru::Sayi;
    d.sayi = v;
    return d;
}
AmfDegeri AmfDegeri::mantiksal(bool v) {
    AmfDegeri d;
    d.tur = AmfTuru::Mantiksal;
    d.mantik = v;
    return d;
}
AmfDegeri AmfDegeri::metin_(std::string v) {
    AmfDegeri d;
    d.tur = AmfTuru::Metin;
    d.metin = std::move(v);
    return d;
}
AmfDegeri AmfDegeri::nesne(std::vector<AmfOzelligi> o) {
    AmfDegeri d;
    d.tur = AmfTuru::Nesne;
    d.ozellikler = std::move(o);
    return d;
}
AmfDegeri AmfDegeri::ecma_dizisi(std::vector<AmfOzelligi> o) {
    AmfDegeri d;
    d.tur = AmfTuru::EcmaDizisi;
    d.ozellikler = std::move(o);
    return d;
}
AmfDegeri AmfDegeri::bos() { return AmfDegeri{}; }
AmfDegeri AmfDegeri::tanimsiz() {
    AmfDegeri d;
    d.tur = AmfTuru::Tanimsiz;
    return d;
}
AmfDegeri AmfDegeri::kati_dizi(std::vector<AmfDegeri> o) {
    AmfDegeri d;
    d.tur = AmfTuru::KatiDizi;
    d.ogeler = std::move(o);
    return d;
}

const AmfDegeri* AmfDegeri::ozellik(std::string_view ad) const {
    if (tur != AmfTuru::Nesne && tur != AmfTuru::EcmaDizisi) return nullptr;
    for (const auto& o : ozellikler)
        if (o.ad == ad) return &o.deger;
    return nullptr;
}

bool operator==(const AmfDegeri& a, const AmfDegeri& b) {
    if (a.tur != b.tur) return false;
    switch (a.tur) {
        case AmfTuru::Sayi: return std::bit_cast<uint64_t>(a.sayi) == std::bit_cast<uint64_t>(b.sayi);
        case AmfTuru::Mantiksal: return a.mantik == b.mantik;
        case AmfTuru::Metin: return a.metin == b.metin;
        case AmfTuru::Nesne:
        case AmfTuru::EcmaDizisi: return a.ozellikler == b.ozellikler;
        case AmfTuru::KatiDizi: return a.ogeler == b.ogeler;
        case AmfTuru::Bos:
        case AmfTuru::Tanimsiz: return true;
    }
    return false;
}

bool operator==(const AmfOzelligi& a, const AmfOzelligi& b) { return a.ad == b.ad && a.deger == b.deger; }

namespace {

void yaz16(std::vector<uint8_t>& c, uint32_t v) {
    c.push_back(uint8_t(v >> 8));
    c.push_back(uint8_t(v));
}
void yaz32(std::vector<uint8_t>& c, uint32_t v) {
    yaz16(c, v >> 16);
    yaz16(c, v);
}

void ozellikleri_yaz(const std::vector<AmfOzelligi>& ozellikler, std::vector<uint8_t>& c) {
    for (const auto& o : ozellikler) {
        const size_t boy = std::min<size_t>(o.ad.size(), 65535);
        yaz16(c, uint32_t(boy));
        c.insert(c.end(), o.ad.begin(), o.ad.begin() + ptrdiff_t(boy));
        amf_degeri_yaz(o.deger, c);
    }
    c.insert(c.end(), {0x00, 0x00, 0x09});
}

class Okuyucu {
public:
    explicit Okuyucu(std::span<const uint8_t> b) : b_(b) {}

    bool bitti() const { return i_ >= b_.size(); }

    Sonuc<AmfDegeri, AmfHatasi> deger(unsigned derinlik) {
        if (derinlik > amf::EN_DERIN) return hata(AmfHatasi{AmfHatasi::CokDerin});
        if (++sayac_ > amf::EN_COK_DEGER) return hata(AmfHatasi{AmfHatasi::CokFazlaDeger});
        if (kalan() < 1) return eksik();
        const uint8_t isaret = b_[i_++];
        AmfDegeri d;
        switch (isaret) {
            case 0x00: {
                if (kalan() < 8) return eksik();
                uint64_t u = 0;
                for (int k = 0; k < 8; ++k) u = u << 8 | b_[i_++];
                d.tur = AmfTuru::Sayi;
                d.sayi = std::bit_cast<double>(u);
                return d;
            }
            case 0x01:
                if (kalan() < 1) return eksik();
                d.tur = AmfTuru::Mantiksal;
                d.mantik = b_[i_++] != 0;
                return d;
            case 0x02:
            case 0x0C: {
                auto m = metin(isaret == 0x02 ? 2 : 4);
                if (!m) return hata(m.hata());
                d.tur = AmfTuru::Metin;
                d.metin = std::move(*m);
                return d;
            }
            case 0x03:
            case 0x08: {
                if (isaret == 0x08) {
                    if (kalan() < 4) return eksik();
                    i_ += 4;  // the count is only a hint
                }
                d.tur = isaret == 0x03 ? AmfTuru::Nesne : AmfTuru::EcmaDizisi;
                auto r = ozellikler(d.ozellikler, derinlik);
                if (!r) return hata(r.hata());
                return d;
            }
            case 0x05: d.tur = AmfTuru::Bos; return d;
            case 0x06: d.tur = AmfTuru::Tanimsiz; return d;
            case 0x0A: {
                auto sayi = sayi32();
                if (!sayi) return hata(sayi.hata());
                d.tur = AmfTuru::KatiDizi;
                // The count only bounds the loop: nothing is reserved from it.
                for (uint32_t k = 0; k < *sayi; ++k) {
                    auto o = deger(derinlik + 1);
                    if (!o) return hata(o.hata());
                    d.ogeler.push_back(std::move(*o));
                }
                return d;
            }
            default: return hata(AmfHatasi{AmfHatasi::BilinmeyenIsaret, isaret});
        }
    }

private:
    size_t kalan() const { return b_.size() - i_; }
    static Hata<AmfHatasi> eksik() { return hata(AmfHatasi{AmfHatasi::Eksik}); }

    Sonuc<uint32_t, AmfHatasi> sayi32() {
        if (kalan() < 4) return eksik();
        uint32_t v = uint32_t(b_[i_]) << 24 | uint32_t(b_[i_ + 1]) << 16 | uint32_t(b_[i_ + 2]) << 8 | b_[i_ + 3];
        i_ += 4;
        return v;
    }

    Sonuc<std::string, AmfHatasi> metin(int uzunluk_boyu) {
        size_t boy;
        if (uzunluk_boyu == 2) {
            if (kalan() < 2) return eksik();
            boy = size_t(b_[i_]) << 8 | b_[i_ + 1];
            i_ += 2;
        } else {
            auto s = sayi32();
            if (!s) return hata(s.hata());
            boy = *s;
        }
        if (kalan() < boy) return eksik();
        std::string m(reinterpret_cast<const char*>(b_.data() + i_), boy);
        i_ += boy;
        if (!metin::utf8_gecerli_mi(m)) return hata(AmfHatasi{AmfHatasi::GecersizUtf8});
        return m;
    }

    Sonuc<bool, AmfHatasi> ozellikler(std::vector<AmfOzelligi>& cikti, unsigned derinlik) {
        for (;;) {
            auto ad = metin(2);
            if (!ad) return hata(ad.hata());
            if (ad->empty()) {
                if (kalan() < 1) return eksik();
                if (b_[i_] == 0x09) {
                    ++i_;
                    return true;
                }
            }
            auto d = deger(derinlik + 1);
            if (!d) return hata(d.hata());
            cikti.push_back(AmfOzelligi{std::move(*ad), std::move(*d)});
        }
    }

    std::span<const uint8_t> b_;
    size_t i_ = 0;
    size_t sayac_ = 0;
};

}  // namespace

void amf_degeri_yaz(const AmfDegeri& d, std::vector<uint8_t>& c) {
    switch (d.tur) {
        case AmfTuru::Sayi: {
            c.push_back(0x00);
            const uint64_t u = std::bit_cast<uint64_t>(d.sayi);
            for (int k = 7; k >= 0; --k) c.push_back(uint8_t(u >> (k * 8)));
            break;
        }
        case AmfTuru::Mantiksal:
            c.push_back(0x01);
            c.push_back(d.mantik ? 1 : 0);
            break;
        case AmfTuru::Metin:
            if (d.metin.size() <= 65535) {
                c.push_back(0x02);
                yaz16(c, uint32_t(d.metin.size()));
            } else {
                c.push_back(0x0C);
                yaz32(c, uint32_t(d.metin.size()));
            }
            c.insert(c.end(), d.metin.begin(), d.metin.end());
            break;
        case AmfTuru::Nesne:
            c.push_back(0x03);
            ozellikleri_yaz(d.ozellikler, c);
            break;
        case AmfTuru::EcmaDizisi:
            c.push_back(0x08);
            yaz32(c, uint32_t(d.ozellikler.size()));
            ozellikleri_yaz(d.ozellikler, c);
            break;
        case AmfTuru::Bos: c.push_back(0x05); break;
        case AmfTuru::Tanimsiz: c.push_back(0x06); break;
        case AmfTuru::KatiDizi:
            c.push_back(0x0A);
            yaz32(c, uint32_t(d.ogeler.size()));
            for (const auto& o : d.ogeler) amf_degeri_yaz(o, c);
            break;
    }
}

std::vector<uint8_t> amf_degerlerini_yaz(const std::vector<AmfDegeri>& degerler) {
    std::vector<uint8_t> c;
    for (const auto& d : degerler) amf_degeri_yaz(d, c);
    return c;
}

Sonuc<std::vector<AmfDegeri>, AmfHatasi> amf_degerlerini_oku(std::span<const uint8_t> bayt) {
    Okuyucu o(bayt);
    std::vector<AmfDegeri> degerler;
    while (!o.bitti()) {
        auto d = o.deger(0);
        if (!d) return hata(d.hata());
        degerler.push_back(std::move(*d));
    }
    return degerler;
}

void amf_komutu_yaz(std::vector<uint8_t>& cikti, uint32_t mesaj_akisi, const std::vector<AmfDegeri>& degerler) {
    RtmpMesaji m;
    m.tur = 20;
    m.zaman = 0;
    m.mesaj_akisi = mesaj_akisi;
    m.veri = amf_degerlerini_yaz(degerler);
    parca::parcala(3, m, cikti);
}

void amf_durum_komutu(std::vector<uint8_t>& cikti, std::string_view seviye, std::string_view kod) {
    amf_komutu_yaz(cikti, 1,
                   {AmfDegeri::metin_("onStatus"), AmfDegeri::sayi_(0), AmfDegeri::bos(),
                    AmfDegeri::nesne({{"level", AmfDegeri::metin_(std::string(seviye))},
                                      {"code", AmfDegeri::metin_(std::string(kod))}})});
}
