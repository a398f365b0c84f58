#include "uygulama/src/grafik/sigdirma.h"

#include <algorithm>

namespace grafik {

namespace {

constexpr std::string_view kUcNokta = "…";

float genislik(const YaziAilesi& yazi, float boy, std::string_view metin) { return yazi_olcusu(yazi, boy, metin).x; }

// The text without the blanks and separators a cut would leave hanging before the ellipsis.
std::string_view sonunu_temizle(std::string_view m) {
    constexpr std::string_view ayiraclar[] = {" ", "·", "–", "—", "-", ",", ":", ";", "/", "|"};
    for (bool degisti = true; degisti && !m.empty();) {
        degisti = false;
        for (std::string_view a : ayiraclar)
            if (m.ends_with(a)) {
                m.remove_suffix(a.size());
                degisti = true;
            }
    }
    return m;
}

SigdirilmisYazi kesik(const YaziAilesi& yazi, float boy, std::string_view bas) {
    const ImVec2 o = yazi_olcusu(yazi, boy, std::string(bas) + std::string(kUcNokta));
    return {bas, true, boy, o};
}

}  // namespace

std::string SigdirilmisYazi::yazi() const { return std::string(metin) + (kesik ? std::string(kUcNokta) : ""); }

SigdirilmisYazi yaziyi_kes(const YaziAilesi& yazi, float boy, float oda, std::string_view metin) {
    const ImVec2 butun = yazi_olcusu(yazi, boy, metin);
    if (butun.x <= oda) return {metin, false, boy, butun};
    const float uc = genislik(yazi, boy, kUcNokta);
    if (!(oda >= uc)) return {{}, false, boy, ImVec2(0, butun.y)};
    const auto sigar = [&](std::string_view bas) { return genislik(yazi, boy, bas) + uc <= oda; };
    // The longest start that ends at a word's end; the widths grow with the start, so the first
    // that does not fit ends the search.
    std::string_view en_iyi;
    bool kelime_var = false;
    for (size_t i = metin.find(' '); i != std::string_view::npos; i = metin.find(' ', i + 1)) {
        const std::string_view bas = sonunu_temizle(metin.substr(0, i));
        if (bas.empty()) continue;
        if (!sigar(bas)) break;
        en_iyi = bas;
        kelime_var = true;
    }
    if (kelime_var) return kesik(yazi, boy, en_iyi);
    // Not even the first word: as many of its letters as fit, whole UTF-8 characters only.
    size_t son = 0;
    for (size_t i = 1; i <= metin.size(); ++i) {
        if (i < metin.size() && (uint8_t(metin[i]) & 0xC0) == 0x80) continue;
        if (!sigar(metin.substr(0, i))) break;
        son = i;
    }
    return kesik(yazi, boy, sonunu_temizle(metin.substr(0, son)));
}

SigdirilmisYazi yaziyi_sigdir(const YaziAilesi& yazi, float boy, float oda, std::string_view metin) {
    const ImVec2 butun = yazi_olcusu(yazi, boy, metin);
    if (butun.x <= oda || metin.empty()) return {metin, false, boy, butun};
    const float taban = boy * kEnKucukYaziOrani;
    // Widths follow the size nearly in proportion (each size draws from its own baked face):
    // start at the proportional size and step down the little the faces differ.
    float b = std::max(taban, oda > 0 ? boy * oda / butun.x : taban);
    for (int adim = 0; adim < 12 && b > taban; ++adim) {
        const ImVec2 o = yazi_olcusu(yazi, b, metin);
        if (o.x <= oda) return {metin, false, b, o};
        b = std::max(taban, b * 0.98f);
    }
    return yaziyi_kes(yazi, taban, oda, metin);
}

void sigdirilmis_yaz(ImDrawList& ressam, const YaziAilesi& yazi, ImVec2 konum, uint32_t renk,
                     const SigdirilmisYazi& s) {
    if (!s.kesik) {
        yazi_yaz(ressam, yazi, s.boy, konum, renk, s.metin);
        return;
    }
    yazi_yaz(ressam, yazi, s.boy, konum, renk, s.yazi());
}

IkiOda odayi_bol(float a, float b, float oda) {
    oda = std::max(oda, 0.0f);
    if (a + b <= oda) return {a, b};
    const float yari = oda / 2;
    if (a < yari) return {a, oda - a};
    if (b < yari) return {oda - b, b};
    return {yari, yari};
}

}  // namespace grafik
