#include "cikis/sistem/kart_onbellegi.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "ortak/dosya.h"
#include "ortak/metin.h"

namespace cikis::sistem::kart {

namespace {

constexpr std::string_view ilk_satir_yeni = "vavudevi-kart\t3";
constexpr std::string_view ilk_satir_eski = "vesk-kart\t3";

std::optional<SinamaSonucu> sonucu_oku(std::string_view alan) {
    if (alan.empty()) return std::nullopt;
    if (alan[0] == '-') return SinamaSonucu{Calismiyor{std::string(alan.substr(1))}};
    if (alan[0] != '+') return std::nullopt;
    std::string_view kalan = alan.substr(1);
    size_t i1 = kalan.find(':');
    if (i1 == std::string_view::npos) return std::nullopt;
    size_t i2 = kalan.find(':', i1 + 1);
    if (i2 == std::string_view::npos) return std::nullopt;
    auto sira = isaretsiz_sayi(kalan.substr(0, i1));
    std::string_view bayrak = kalan.substr(i1 + 1, i2 - i1 - 1);
    if (!sira || (bayrak != "0" && bayrak != "1")) return std::nullopt;
    return SinamaSonucu{Calisiyor{std::string(kalan.substr(i2 + 1)), *sira, bayrak == "1"}};
}

}  // namespace

std::optional<uint64_t> isaretsiz_sayi(std::string_view s) {
    if (!s.empty() && s[0] == '+') s.remove_prefix(1);
    if (s.empty()) return std::nullopt;
    uint64_t v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        const uint64_t d = uint64_t(c - '0');
        if (v > (UINT64_MAX - d) / 10) return std::nullopt;
        v = v * 10 + d;
    }
    return v;
}

bool gecerli_utf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        size_t n;
        uint32_t kod;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            n = 1;
            kod = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            n = 2;
            kod = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            n = 3;
            kod = c & 0x07;
        } else {
            return false;
        }
        if (i + n >= s.size()) return false;
        for (size_t k = 1; k <= n; ++k) {
            const auto d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            kod = (kod << 6) | (d & 0x3F);
        }
        static constexpr uint32_t en_az[] = {0, 0x80, 0x800, 0x10000};
        if (kod < en_az[n] || kod > 0x10FFFF || (kod >= 0xD800 && kod <= 0xDFFF)) return false;
        i += n + 1;
    }
    return true;
}

Sonuc<std::string, std::string> dosyayi_oku(const std::filesystem::path& yol) {
    int fd = ::open(yol.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return hata(os_hatasi(errno));
    std::string icerik;
    char t[16384];
    for (;;) {
        ssize_t n = ::read(fd, t, sizeof t);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int e = errno;
            ::close(fd);
            return hata(os_hatasi(e));
        }
        if (n == 0) break;
        icerik.append(t, size_t(n));
    }
    ::close(fd);
    return icerik;
}

std::string kart_onbellegi_metni(const std::vector<KartBilgisi>& satirlar) {
    std::string s(ilk_satir_yeni);
    s += '\n';
    for (const auto& k : satirlar) {
        s += std::to_string(k.kimlik.satici_kimligi) + '\t' + std::to_string(k.kimlik.aygit_kimligi) + '\t' +
             alan_temizle(k.kimlik.surucu_surumu) + '\t' + alan_temizle(k.kimlik.kart_adi) + '\t';
        if (const auto* c = std::get_if<Calisiyor>(&k.sonuc))
            s += "+" + std::to_string(c->sira) + ":" + (c->coktu ? "1" : "0") + ":" + alan_temizle(c->kodlayici);
        else
            s += "-" + alan_temizle(std::get<Calismiyor>(k.sonuc).neden);
        s += '\t';
        s += k.bellek_buyumesi ? '1' : '0';
        s += '\n';
    }
    return s;
}

std::optional<std::vector<KartBilgisi>> onbellegi_oku(std::string_view metin, const std::vector<KartKimligi>& kartlar) {
    std::vector<std::string_view> satirlar = ::metin::bol(metin, '\n');
    std::string_view ilk = satirlar.front();
    if (!ilk.empty() && ilk.back() == '\r') ilk.remove_suffix(1);
    if (ilk != ilk_satir_yeni && ilk != ilk_satir_eski) return std::nullopt;
    if (kartlar.empty()) return std::nullopt;
    std::vector<std::string_view> kart_satirlari;
    for (size_t i = 1; i < satirlar.size(); ++i) {
        std::string_view s = satirlar[i];
        if (!s.empty() && s.back() == '\r') s.remove_suffix(1);
        if (!s.empty()) kart_satirlari.push_back(s);
    }
    if (kart_satirlari.size() != kartlar.size()) return std::nullopt;
    std::vector<KartBilgisi> sonuc;
    for (size_t k = 0; k < kartlar.size(); ++k) {
        const auto alanlar = ::metin::bol(kart_satirlari[k], '\t');
        const KartKimligi& kart = kartlar[k];
        if (alanlar.size() != 6) return std::nullopt;
        if (alanlar[0] != std::to_string(kart.satici_kimligi) || alanlar[1] != std::to_string(kart.aygit_kimligi) ||
            alanlar[2] != alan_temizle(kart.surucu_surumu) || alanlar[3] != alan_temizle(kart.kart_adi))
            return std::nullopt;
        auto s = sonucu_oku(alanlar[4]);
        if (!s || (alanlar[5] != "0" && alanlar[5] != "1")) return std::nullopt;
        sonuc.push_back(KartBilgisi{kart, std::move(*s), alanlar[5] == "1"});
    }
    return sonuc;
}

Sonuc<bool, std::string> kartlarda_bellek_buyumesi_isaretle(const std::filesystem::path& yol, const KartTercihi& kart,
                                                            const std::vector<KartKimligi>& kartlar) {
    auto metin = dosyayi_oku(yol);
    if (!metin) return hata(std::move(metin).hata());
    if (!gecerli_utf8(*metin)) return hata(os_hatasi(EILSEQ));
    auto satirlar = onbellegi_oku(*metin, kartlar);
    if (!satirlar) return hata(std::string("kart önbelleği bu kartlara ait değil"));
    // Two cards may share a name: the one in use is the one at its own place among them.
    const std::optional<size_t> bulunan = tercihin_satiri(*satirlar, kart);
    if (!bulunan) return false;
    (*satirlar)[*bulunan].bellek_buyumesi = true;
    auto yazildi = dosya::atomik_yaz(yol, kart_onbellegi_metni(*satirlar));
    if (!yazildi) return hata(std::move(yazildi).hata());
    auto secim = kart_sec(*satirlar, std::nullopt);
    return secim && secim->kart_sirasi != *bulunan;
}

Sonuc<bool, std::string> bellek_buyumesi_isaretle(const std::filesystem::path& yol, const KartTercihi& kart) {
    return kartlarda_bellek_buyumesi_isaretle(yol, kart, kartlari_bul());
}

}  // namespace cikis::sistem::kart
