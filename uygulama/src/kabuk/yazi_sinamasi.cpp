#include "uygulama/src/kabuk/yazi_sinamasi.h"

#include "platform/arayuz.h"

#include "ortak/metin.h"

namespace yazi_sinamasi {

namespace {

void utf8_ekle(std::string& s, char32_t c) {
    if (c < 0x80) {
        s += char(c);
    } else if (c < 0x800) {
        s += char(0xC0 | (c >> 6));
        s += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += char(0xE0 | (c >> 12));
        s += char(0x80 | ((c >> 6) & 0x3F));
        s += char(0x80 | (c & 0x3F));
    } else {
        s += char(0xF0 | (c >> 18));
        s += char(0x80 | ((c >> 12) & 0x3F));
        s += char(0x80 | ((c >> 6) & 0x3F));
        s += char(0x80 | (c & 0x3F));
    }
}

}  // namespace

const std::u32string& sinanacak_karakterler() {
    static const std::u32string karakterler = [] {
        std::u32string k = U"ABCÇDEFGĞHIİJKLMNOÖPQRSŞTUÜVWXYZ" U"abcçdefgğhıijklmnoöprsştuüvwxyzq" U"0123456789"
                           U"·—×-_'\",.:;!?()[]/%+@✅❌⚠…â›→=&?#⌘";
        for (char32_t c : {0xE0F2, 0xE3EE, 0xE46C, 0xE3D0, 0xE326, 0xE328, 0xE4DA, 0xE1E0, 0xE32E, 0xE272, 0xE10A,
                           0xE3AC, 0xE2DE, 0xEAF0, 0xE3D4, 0xE4A6, 0xE4F6, 0xE182, 0xE4E0, 0xE2CE, 0xE0A2, 0xE09A,
                           0xE422, 0xE716, 0xE0F8, 0xE0A0, 0xE038, 0xE2F6, 0xE792, 0xE2CA, 0xE44A, 0xE45A, 0xE434,
                           0xE4EA, 0xE4F2, 0xE2A0, 0xE19A, 0xE220, 0xE224, 0xE4C4, 0xE42A, 0xE2D6, 0xE2E2, 0xE30C,
                           0xE13C, 0xE136, 0xE13A, 0xE1FE, 0xE1A0, 0xE8C2, 0xE4C0, 0xE288, 0xE6C8, 0xE6EE, 0xE492,
                           0xE244, 0xE094, 0xE308, 0xEAE6, 0xE466, 0xE6D6})
            k += c;
        return k;
    }();
    return karakterler;
}

std::vector<char32_t> eksikleri_bul(const std::function<bool(char32_t)>& glif_var) {
    std::vector<char32_t> eksik;
    for (char32_t c : sinanacak_karakterler())
        if (!metin::beyaz_bosluk_mu(c) && !glif_var(c)) eksik.push_back(c);
    return eksik;
}

std::vector<char32_t> yazi_tiplerini_sina(arayuz::Baglam& b) {
    // The atlas bakes only the characters the program uses; the checked ones are among them.
    const std::u32string& k = sinanacak_karakterler();
    b.kod_noktalari_ekle(std::span<const char32_t>(k.data(), k.size()));
    const std::u32string eksik = b.eksik_karakterler(sinanacak_karakterler(), arayuz::kOrantili, 14);
    return eksikleri_bul([&](char32_t c) { return eksik.find(c) == std::u32string::npos; });
}

std::string eksik_metni(const std::vector<char32_t>& eksikler) {
    std::string s = "YAZI TİPİ EKSİK — şu karakterler tofu kutusu çıkar: [";
    for (size_t i = 0; i < eksikler.size(); ++i) {
        if (i) s += ", ";
        s += '\'';
        utf8_ekle(s, eksikler[i]);
        s += '\'';
    }
    s += "]. Program, yazı tipleri gömülmeden derlenmiş (IBM Plex ve Phosphor önbellekte yoktu); "
         "scripts/kur.sh'ı çalıştırıp yeniden derleyin.";
    return s;
}

}  // namespace yazi_sinamasi
