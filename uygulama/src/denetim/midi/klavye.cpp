#include "uygulama/src/denetim/midi/klavye.h"

#include "ortak/ceviri.h"

namespace kisayol {

namespace {

constexpr std::array<std::string_view, kTusSayisi> kTusAdlari{
    "Down", "Left", "Right", "Up", "Escape", "Tab", "Backspace", "Enter", "Space", "Insert", "Delete",
    "Home", "End", "PageUp", "PageDown", "Copy", "Cut", "Paste", "Colon", "Comma", "Backslash", "Slash",
    "Pipe", "Questionmark", "Exclamationmark", "OpenBracket", "CloseBracket", "OpenCurlyBracket",
    "CloseCurlyBracket", "Backtick", "Minus", "Period", "Plus", "Equals", "Semicolon", "Quote",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T",
    "U", "V", "W", "X", "Y", "Z",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12", "F13", "F14", "F15",
    "F16", "F17", "F18", "F19", "F20", "F21", "F22", "F23", "F24", "F25", "F26", "F27", "F28", "F29",
    "F30", "F31", "F32", "F33", "F34", "F35",
    "BrowserBack", "BrowserForward", "BrowserRefresh", "BrowserSearch", "BrowserHome",
    "BrowserFavorites", "BrowserStop", "MediaPlayPause", "MediaTrackNext", "MediaTrackPrevious",
    "MediaStop", "AudioVolumeMute", "AudioVolumeDown", "AudioVolumeUp", "LaunchMail", "LaunchApp1",
    "LaunchApp2", "ShiftLeft", "ShiftRight", "ControlLeft", "ControlRight", "AltLeft", "AltRight",
    "SuperLeft", "SuperRight", "IntlBackslash", "CapsLock", "NumLock", "ScrollLock", "PrintScreen",
    "Pause", "Menu", "Fn",
};

constexpr std::array<std::string_view, kKlavyeEylemiSayisi> kEylemKelimeleri{"kes", "gec", "kucult",
                                                                              "akis"};
constexpr std::array<std::string_view, kKlavyeEylemiSayisi> kEylemEtiketleri{
    "KES (anında geçiş)", "GEÇ (yumuşak geçiş)", "Küçült / görünümden çık", "Akış planında ileri"};

constexpr uint8_t sira(Tus t) { return static_cast<uint8_t>(t); }

}  // namespace

std::string_view tus_adi(Tus t) {
    return sira(t) < kTusSayisi ? kTusAdlari[sira(t)] : std::string_view{};
}

std::optional<Tus> tus_adindan(std::string_view ad) {
    for (size_t i = 0; i < kTusSayisi; ++i) {
        if (kTusAdlari[i] == ad) {
            return static_cast<Tus>(i);
        }
    }
    return std::nullopt;
}

std::optional<uint32_t> rakam_degeri(Tus t) {
    if (sira(t) >= sira(Tus::Rakam0) && sira(t) <= sira(Tus::Rakam9)) {
        return sira(t) - sira(Tus::Rakam0);
    }
    return std::nullopt;
}

Tus rakam_tusu(uint32_t rakam) { return static_cast<Tus>(sira(Tus::Rakam0) + rakam % 10); }

std::optional<uint32_t> f_tusu_sirasi(Tus t) {
    if (sira(t) >= sira(Tus::F1) && sira(t) <= sira(Tus::F35)) {
        return sira(t) - sira(Tus::F1);
    }
    return std::nullopt;
}

Tus f_tusu(uint32_t s) { return static_cast<Tus>(sira(Tus::F1) + (s < 35 ? s : 34)); }

bool ayrilmis_tus_mu(Tus t) {
    const auto r = rakam_degeri(t);
    if (r && *r >= 1) {
        return true;
    }
    const auto f = f_tusu_sirasi(t);
    return t == Tus::F || (f && *f < 12);
}

std::string_view klavye_eylemi_kelimesi(KlavyeEylemi e) {
    return kEylemKelimeleri[static_cast<size_t>(e) % kKlavyeEylemiSayisi];
}

std::optional<KlavyeEylemi> klavye_eylemi_coz(std::string_view kelime) {
    for (size_t i = 0; i < kKlavyeEylemiSayisi; ++i) {
        if (kEylemKelimeleri[i] == kelime) {
            return static_cast<KlavyeEylemi>(i);
        }
    }
    return std::nullopt;
}

std::string_view klavye_eylemi_etiketi(KlavyeEylemi e) {
    return kEylemEtiketleri[static_cast<size_t>(e) % kKlavyeEylemiSayisi];
}

Tus varsayilan_tus(KlavyeEylemi e) { return KlavyeKisayollari{}.tus(e); }

bool klavye_gecerli_mi(const KlavyeKisayollari& k) {
    for (size_t i = 0; i < kKlavyeEylemiSayisi; ++i) {
        if (ayrilmis_tus_mu(k.tuslar[i])) {
            return false;
        }
        for (size_t j = i + 1; j < kKlavyeEylemiSayisi; ++j) {
            if (k.tuslar[i] == k.tuslar[j]) {
                return false;
            }
        }
    }
    return true;
}

std::optional<std::string> klavye_tusu_ata(KlavyeKisayollari& k, KlavyeEylemi eylem, Tus tus) {
    if (ayrilmis_tus_mu(tus)) {
        return ceviri::t_doldur(
            "{} atanamaz: 1-9 kaynak seçer, F1-F12 otomasyon kurallarına, F ⌘F'ye ayrılmış.",
            {{"", tus_adi(tus)}});
    }
    for (size_t i = 0; i < kKlavyeEylemiSayisi; ++i) {
        const auto diger = static_cast<KlavyeEylemi>(i);
        if (diger != eylem && k.tuslar[i] == tus) {
            return ceviri::t_doldur("{} zaten \"{}\" için kullanılıyor — önce onu değiştir.",
                                    {{"", tus_adi(tus)}, {"", ceviri::t(klavye_eylemi_etiketi(diger))}});
        }
    }
    k.tuslar[static_cast<size_t>(eylem)] = tus;
    return std::nullopt;
}

void klavye_varsayilana_don(KlavyeKisayollari& k) { k = KlavyeKisayollari{}; }

std::optional<Tus> klavye_tusunu_coz(const KlavyeKisayollari& k, Tus tus) {
    for (size_t i = 0; i < kKlavyeEylemiSayisi; ++i) {
        if (k.tuslar[i] == tus) {
            return varsayilan_tus(static_cast<KlavyeEylemi>(i));
        }
    }
    for (size_t i = 0; i < kKlavyeEylemiSayisi; ++i) {
        if (tus == varsayilan_tus(static_cast<KlavyeEylemi>(i))) {
            return std::nullopt;
        }
    }
    return tus;
}

}  // namespace kisayol
