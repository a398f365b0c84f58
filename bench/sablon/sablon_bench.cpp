// A full graphics template (24 elements, the file's limit: plain and rounded boxes, fixed and live
// texts in all three alignments, logos) painted into a 1080p draw list by the template painter,
// against the same shapes and texts put down by plain draw-list calls whose places, colours and fonts
// were worked out beforehand, measured in one run on the on-air renderer's own font atlas. Both lists
// are checked to hold the same vertices first. Prints processor microseconds per frame of each and
// the ratio painter ÷ plain (target <= 1.3), the best of seven rounds taken in turns.
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "sinama/surec.h"
#include "uygulama/src/grafik/cizim.h"
#include "uygulama/src/grafik/sablon.h"
#include "uygulama/src/grafik/sablon_cizimi.h"
#include "uygulama/src/hat/grafik_cizici.h"
#include "uygulama/src/veri/yayin_temasi.h"

namespace {

constexpr uint32_t W = 1920, H = 1080;

void dur(const char* neden) {
    std::fprintf(stderr, "%s\n", neden);
    std::exit(1);
}

// A match-day layout: a bar with both names, scores, minute and period, a lower third, an
// announcement strip, sponsor texts and two logos.
grafik::Sablon tam_sablon() {
    using grafik::MetinKaynagi;
    grafik::Sablon s;
    s.sablon_adi = "Tam";
    const auto kutu = [&](uint16_t x, uint16_t y, uint16_t w, uint16_t h, std::array<uint8_t, 4> renk, uint16_t yuv) {
        grafik::SablonOgesi o;
        o.oge_turu = grafik::oge_turu::Kutu{yuv};
        o.x = x, o.y = y, o.w = w, o.h = h, o.oge_rengi = renk;
        if (!s.oge_ekle(o)) dur("şablon dolu");
    };
    const auto yazi = [&](uint16_t x, uint16_t y, uint16_t w, uint16_t h, MetinKaynagi k, grafik::Hiza hiza,
                          uint16_t boy) {
        grafik::SablonOgesi o;
        o.oge_turu = grafik::oge_turu::Metin{std::move(k)};
        o.x = x, o.y = y, o.w = w, o.h = h, o.yazi_hizasi = hiza, o.yazi_boyutu = boy;
        if (!s.oge_ekle(o)) dur("şablon dolu");
    };
    const auto logo = [&](uint16_t x, uint16_t y, uint16_t w, uint16_t h) {
        grafik::SablonOgesi o;
        o.oge_turu = grafik::oge_turu::Logo{};
        o.x = x, o.y = y, o.w = w, o.h = h;
        if (!s.oge_ekle(o)) dur("şablon dolu");
    };
    using grafik::Hiza;
    kutu(20, 20, 600, 80, {10, 16, 28, 230}, 200);
    kutu(30, 28, 200, 64, {200, 16, 46, 255}, 0);
    kutu(410, 28, 200, 64, {255, 237, 0, 255}, 0);
    kutu(250, 28, 140, 64, {0, 0, 0, 200}, 400);
    yazi(40, 28, 180, 64, {MetinKaynagi::EvAdi, {}}, Hiza::Sol, 40);
    yazi(420, 28, 180, 64, {MetinKaynagi::DeplasmanAdi, {}}, Hiza::Sag, 40);
    yazi(250, 28, 60, 64, {MetinKaynagi::EvSkoru, {}}, Hiza::Orta, 55);
    yazi(330, 28, 60, 64, {MetinKaynagi::DeplasmanSkoru, {}}, Hiza::Orta, 55);
    kutu(250, 100, 140, 40, {45, 50, 60, 255}, 1000);
    yazi(250, 100, 70, 40, {MetinKaynagi::DakikaYazisi, {}}, Hiza::Orta, 28);
    yazi(320, 100, 70, 40, {MetinKaynagi::DevreYazisi, {}}, Hiza::Orta, 28);
    logo(850, 20, 130, 110);
    kutu(40, 720, 500, 120, {0, 0, 0, 190}, 150);
    kutu(40, 720, 12, 120, {0, 144, 255, 255}, 0);
    yazi(60, 725, 470, 60, {MetinKaynagi::AltbantAdi, {}}, Hiza::Sol, 45);
    yazi(60, 785, 470, 50, {MetinKaynagi::AltbantUnvani, {}}, Hiza::Sol, 30);
    kutu(0, 900, 1000, 70, {20, 20, 20, 235}, 0);
    yazi(20, 900, 960, 70, {MetinKaynagi::DuyuruYazisi, {}}, Hiza::Sol, 32);
    logo(10, 905, 60, 60);
    kutu(700, 720, 280, 120, {255, 255, 255, 40}, 1000);
    yazi(700, 720, 280, 60, {MetinKaynagi::Sabit, "Ana sponsor"}, Hiza::Orta, 30);
    yazi(700, 780, 280, 60, {MetinKaynagi::Sabit, "Kartal Yapı · Boğaziçi Gıda · Şahin Lojistik"}, Hiza::Sag, 24);
    kutu(880, 140, 100, 40, {220, 38, 38, 255}, 500);
    yazi(880, 140, 100, 40, {MetinKaynagi::Sabit, "CANLI"}, Hiza::Orta, 26);
    if (s.ogeler.size() != grafik::kSablonOgeSiniri) dur("şablon tam değil");
    grafik::SablonOgesi fazla;
    if (s.oge_ekle(fazla)) dur("25. öğe kabul edildi");
    return s;
}

grafik::SablonDegerleri degerler() {
    grafik::SablonDegerleri v;
    v.ev_adi = "Galatasaray";
    v.dep_adi = "Fenerbahçe";
    v.dakika = "45+2'";
    v.devre = "1. YARI";
    v.alt_bant = grafik::AltBant{"Mauro Icardi", "Forvet · Galatasaray"};
    v.duyuru = "Son dakika: maç 19.00'da başlıyor · Biletler gişede · Canlı yayın Vavudevi ile";
    v.ev_skor = 2;
    v.dep_skor = 1;
    return v;
}

// One element as plain draw-list calls: a fill, a picture, or a text clipped to its box.
struct Adim {
    enum { Dolgu, Resim, Yazi } tur;
    ImVec2 a, b;
    ImU32 renk = 0;
    float yaricap = 0;
    ImTextureID doku{};
    ImFont* yazi_tipi = nullptr;
    float boy = 0;
    ImVec2 konum;
    std::string metin;
};

// The calls the painter's rules give for each element, worked out once.
std::vector<Adim> duz_adimlar(const grafik::Sablon& s, const grafik::SablonDegerleri& v,
                              const grafik::YaziAileleri& yazi, const grafik::GorselDokusu& logo, ImVec2 tuval) {
    std::vector<Adim> adimlar;
    for (const grafik::SablonOgesi& o : s.ogeler) {
        const auto [a, b] = grafik::oge_kutusu(o, ImVec2(0, 0), tuval);
        const uint32_t duz = yayin_temasi::rgba(o.oge_rengi[0], o.oge_rengi[1], o.oge_rengi[2], o.oge_rengi[3]);
        if (const auto* k = std::get_if<grafik::oge_turu::Kutu>(&o.oge_turu)) {
            const float r =
                std::floor(std::clamp(float(k->yuvarlama) * std::min(b.x - a.x, b.y - a.y) / 2000.0f, 0.0f, 255.0f));
            adimlar.push_back({Adim::Dolgu, a, b, grafik::boya(duz), r});
        } else if (std::holds_alternative<grafik::oge_turu::Logo>(o.oge_turu)) {
            const auto [la, lb] = grafik::sigdirilmis(a, b, logo.genislik, logo.yukseklik);
            adimlar.push_back({Adim::Resim, la, lb, IM_COL32_WHITE, 0, grafik::doku_kimligi(logo)});
        } else if (const auto* m = std::get_if<grafik::oge_turu::Metin>(&o.oge_turu)) {
            Adim y{Adim::Yazi, a, b, grafik::boya(duz)};
            y.metin = grafik::oge_metni(m->kaynak, v);
            y.boy = float(o.yazi_boyutu) * tuval.y / 1000.0f;
            y.yazi_tipi = yazi.kalin.sec(y.boy);
            const ImVec2 olcu = grafik::yazi_olcusu(yazi.kalin, y.boy, y.metin);
            float x = a.x;
            if (o.yazi_hizasi == grafik::Hiza::Orta) x = (a.x + b.x) / 2 - olcu.x / 2;
            if (o.yazi_hizasi == grafik::Hiza::Sag) x = b.x - olcu.x;
            y.konum = ImVec2(x, (a.y + b.y) / 2 - olcu.y / 2);
            adimlar.push_back(std::move(y));
        }
    }
    return adimlar;
}

void duz_ciz(ImDrawList& liste, const std::vector<Adim>& adimlar) {
    for (const Adim& d : adimlar) {
        switch (d.tur) {
            case Adim::Dolgu: liste.AddRectFilled(d.a, d.b, d.renk, d.yaricap); break;
            case Adim::Resim: liste.AddImage(d.doku, d.a, d.b, ImVec2(0, 0), ImVec2(1, 1), d.renk); break;
            case Adim::Yazi:
                liste.PushClipRect(d.a, d.b, true);
                liste.AddText(d.yazi_tipi, d.boy, d.konum, d.renk, d.metin.data(), d.metin.data() + d.metin.size());
                liste.PopClipRect();
                break;
        }
    }
}

// Processor seconds per call of `f`, over `tekrar` calls.
template <class F>
double sure(int tekrar, F&& f) {
    const double c0 = sinama::islemci_sn(RUSAGE_SELF);
    for (int i = 0; i < tekrar; ++i) f();
    return (sinama::islemci_sn(RUSAGE_SELF) - c0) / tekrar;
}

bool ayni(const ImDrawList& x, const ImDrawList& y) {
    return x.VtxBuffer.Size == y.VtxBuffer.Size && x.IdxBuffer.Size == y.IdxBuffer.Size &&
           x.CmdBuffer.Size == y.CmdBuffer.Size &&
           std::memcmp(x.VtxBuffer.Data, y.VtxBuffer.Data, size_t(x.VtxBuffer.Size) * sizeof(ImDrawVert)) == 0 &&
           std::memcmp(x.IdxBuffer.Data, y.IdxBuffer.Data, size_t(x.IdxBuffer.Size) * sizeof(ImDrawIdx)) == 0;
}

}  // namespace

int main() {
    auto b = gpu::Baglam::olustur();
    if (!b) dur(("GL bağlamı kurulamadı: " + b.hata()).c_str());
    auto c = hat::GrafikCizici::kur(**b);
    if (!c) dur(("grafik çizici: " + c.hata()).c_str());
    grafik::YayinGorselleri g(grafik::gl_doku_yapici(*b));
    g.logo_ayarla(grafik::RgbaGorsel{std::vector<uint8_t>(size_t(400) * 200 * 4, 255), 400, 200});
    if (!g.logo()) dur("logo dokusu yapılamadı");

    const float ppp = float(H) / hat::kTuvalYuksekligi;
    const ImVec2 tuval{float(W) / ppp, float(H) / ppp};
    const grafik::YaziAileleri yazi = c->aileler(ppp);
    const grafik::Sablon sablon = tam_sablon();
    const grafik::SablonDegerleri v = degerler();
    const std::vector<Adim> adimlar = duz_adimlar(sablon, v, yazi, *g.logo(), tuval);

    ImDrawList bizim(&c->paylasilan()), duz(&c->paylasilan());
    const auto bizim_ciz = [&] {
        c->listeyi_hazirla(bizim, tuval);
        grafik::sablonu_ciz(bizim, yazi, ImVec2(0, 0), tuval, sablon.ogeler, v, g.logo().get());
    };
    const auto duz_ciz_tur = [&] {
        c->listeyi_hazirla(duz, tuval);
        duz_ciz(duz, adimlar);
    };
    bizim_ciz();
    duz_ciz_tur();
    if (!ayni(bizim, duz)) dur("iki liste aynı köşeleri tutmuyor");

    // Rounds taken in turns, so that a busy spell on a shared machine falls on both; the best of each.
    const int tekrar = 20000;
    double s_bizim = 1e30, s_duz = 1e30;
    for (int tur = 0; tur < 7; ++tur) {
        s_bizim = std::min(s_bizim, sure(tekrar, bizim_ciz));
        s_duz = std::min(s_duz, sure(tekrar, duz_ciz_tur));
    }
    std::printf("şablon 1080p, %zu öğe, %d köşe (%s)\n", sablon.ogeler.size(), bizim.VtxBuffer.Size,
                (*b)->isleyici().c_str());
    std::printf("%-16s %12s\n", "islem", "us/kare");
    std::printf("%-16s %12.2f\n", "sablonu_ciz", s_bizim * 1e6);
    std::printf("%-16s %12.2f\n", "duz ImDrawList", s_duz * 1e6);
    std::printf("%-16s %12.3f   (hedef <= 1.3)\n", "oran", s_bizim / s_duz);
    return 0;
}
