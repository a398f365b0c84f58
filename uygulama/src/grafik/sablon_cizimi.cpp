#include "uygulama/src/grafik/sablon_cizimi.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "uygulama/src/grafik/sigdirma.h"
#include "uygulama/src/veri/yayin_temasi.h"

namespace grafik {

namespace {

// The element's text without a copy: a view of the element's own text or of the values, or of
// `sayi` for a score. The painter runs every frame for every output, so a text that fits its box
// allocates nothing.
std::string_view metin_gorunumu(const MetinKaynagi& kaynak, const SablonDegerleri& v, std::array<char, 12>& sayi) {
    const auto yaz = [&](const std::optional<uint32_t>& n) {
        if (!n) return std::string_view();
        const auto son = std::to_chars(sayi.data(), sayi.data() + sayi.size(), *n).ptr;
        return std::string_view(sayi.data(), size_t(son - sayi.data()));
    };
    switch (kaynak.tur) {
        case MetinKaynagi::Sabit: return kaynak.sabit;
        case MetinKaynagi::EvAdi: return v.ev_adi;
        case MetinKaynagi::DeplasmanAdi: return v.dep_adi;
        case MetinKaynagi::EvSkoru: return yaz(v.ev_skor);
        case MetinKaynagi::DeplasmanSkoru: return yaz(v.dep_skor);
        case MetinKaynagi::DakikaYazisi: return v.dakika;
        case MetinKaynagi::DevreYazisi: return v.devre;
        case MetinKaynagi::AltbantAdi: return v.alt_bant ? std::string_view(v.alt_bant->ad) : std::string_view();
        case MetinKaynagi::AltbantUnvani: return v.alt_bant ? std::string_view(v.alt_bant->unvan) : std::string_view();
        case MetinKaynagi::DuyuruYazisi: return v.duyuru ? std::string_view(*v.duyuru) : std::string_view();
    }
    return {};
}

}  // namespace

std::string oge_metni(const MetinKaynagi& kaynak, const SablonDegerleri& v) {
    std::array<char, 12> sayi;
    return std::string(metin_gorunumu(kaynak, v, sayi));
}

std::pair<ImVec2, ImVec2> oge_kutusu(const SablonOgesi& o, ImVec2 min, ImVec2 max) {
    const float W = max.x - min.x, H = max.y - min.y;
    const ImVec2 a{min.x + float(o.x) * W / 1000.0f, min.y + float(o.y) * H / 1000.0f};
    return {a, ImVec2{a.x + float(o.w) * W / 1000.0f, a.y + float(o.h) * H / 1000.0f}};
}

void sablonu_ciz(ImDrawList& ressam, const YaziAileleri& yazi, ImVec2 min, ImVec2 max,
                 std::span<const SablonOgesi> ogeler, const SablonDegerleri& degerler, const GorselDokusu* logo) {
    const float H = max.y - min.y;
    for (const SablonOgesi& o : ogeler) {
        const auto [a, b] = oge_kutusu(o, min, max);
        const uint32_t renk = yayin_temasi::rgba(o.oge_rengi[0], o.oge_rengi[1], o.oge_rengi[2], o.oge_rengi[3]);
        if (const auto* kutu = std::get_if<oge_turu::Kutu>(&o.oge_turu)) {
            if (yayin_temasi::alfa(renk) == 0) continue;
            const float r = std::floor(std::clamp(float(kutu->yuvarlama) * std::min(b.x - a.x, b.y - a.y) / 2000.0f,
                                                  0.0f, 255.0f));
            ressam.AddRectFilled(a, b, boya(renk), r);
        } else if (std::holds_alternative<oge_turu::Logo>(o.oge_turu)) {
            if (logo) gorseli_sigdirarak_ciz(ressam, a, b, *logo);
        } else if (const auto* m = std::get_if<oge_turu::Metin>(&o.oge_turu)) {
            std::array<char, 12> sayi;
            const std::string_view metin = metin_gorunumu(m->kaynak, degerler, sayi);
            if (metin.empty()) continue;
            // A live value longer than its box is fitted to the box's width; its height stays the
            // picture's to decide (the box only clips it).
            const SigdirilmisYazi t =
                yaziyi_sigdir(yazi.kalin, float(o.yazi_boyutu) * H / 1000.0f, b.x - a.x, metin);
            const float orta_y = (a.y + b.y) / 2;
            float x = a.x;
            if (o.yazi_hizasi == Hiza::Orta) x = (a.x + b.x) / 2 - t.olcu.x / 2;
            if (o.yazi_hizasi == Hiza::Sag) x = b.x - t.olcu.x;
            ressam.PushClipRect(a, b, true);
            sigdirilmis_yaz(ressam, yazi.kalin, ImVec2(x, orta_y - t.olcu.y / 2), renk, t);
            ressam.PopClipRect();
        }
    }
}

}  // namespace grafik
