#include "uygulama/src/tasarim_ekrani/sablon_tasarimcisi.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "ortak/ceviri.h"
#include "uygulama/src/grafik/sablon_cizimi.h"
#include "uygulama/src/kit/kit.h"
#include "uygulama/src/kit/tema.h"
#include "uygulama/src/tasarim_ekrani/yayin_grafigi.h"

namespace grafik {

using arayuz::Dikdortgen;
using arayuz::Etiket;
using arayuz::Renk;
using arayuz::Ui;

namespace {

std::string t(std::string_view s) { return std::string(ceviri::t(s)); }

using RenkDortlusu = std::array<uint8_t, 4>;

constexpr std::array<RenkDortlusu, 10> kPalet{{{255, 255, 255, 255},
                                               {0, 0, 0, 255},
                                               {0, 0, 0, 170},
                                               {20, 24, 32, 230},
                                               {225, 30, 40, 255},
                                               {255, 196, 0, 255},
                                               {20, 160, 80, 255},
                                               {30, 110, 230, 255},
                                               {120, 60, 200, 255},
                                               {255, 255, 255, 60}}};

// The nine live sources in their order, after "Sabit yazı".
constexpr std::array<std::pair<MetinKaynagi::Tur, const char*>, 9> kCanliKaynaklar{{
    {MetinKaynagi::EvAdi, "Ev sahibi adı"},
    {MetinKaynagi::DeplasmanAdi, "Deplasman adı"},
    {MetinKaynagi::EvSkoru, "Ev sahibi skoru"},
    {MetinKaynagi::DeplasmanSkoru, "Deplasman skoru"},
    {MetinKaynagi::DakikaYazisi, "Dakika"},
    {MetinKaynagi::DevreYazisi, "Devre"},
    {MetinKaynagi::AltbantAdi, "Alt bant: ad"},
    {MetinKaynagi::AltbantUnvani, "Alt bant: unvan"},
    {MetinKaynagi::DuyuruYazisi, "Duyuru metni"},
}};

constexpr Renk kSecimRengi = arayuz::renk(0x0090FF);

// The element each toolbar button adds.
SablonOgesi yeni_yazi() {
    SablonOgesi o;
    o.oge_turu = oge_turu::Metin{MetinKaynagi{MetinKaynagi::Sabit, "Yazı"}};
    o.x = 60, o.y = 60, o.w = 300, o.h = 60;
    o.oge_rengi = {255, 255, 255, 255};
    o.yazi_boyutu = 50;
    o.yazi_hizasi = Hiza::Sol;
    return o;
}
SablonOgesi yeni_kutu() {
    SablonOgesi o;
    o.oge_turu = oge_turu::Kutu{80};
    o.x = 40, o.y = 40, o.w = 340, o.h = 100;
    o.oge_rengi = {0, 0, 0, 200};
    return o;
}
SablonOgesi yeni_logo() {
    SablonOgesi o;
    o.oge_turu = oge_turu::Logo{};
    o.x = 860, o.y = 40, o.w = 100, o.h = 100;
    o.oge_rengi = {255, 255, 255, 255};
    return o;
}

Renk onceden_carpilmis(const RenkDortlusu& c) {
    const auto k = [&](uint8_t v) { return uint8_t((unsigned(v) * c[3] + 127) / 255); };
    return {k(c[0]), k(c[1]), k(c[2]), c[3]};
}

Etiket ara_baslik(std::string metin) {
    return {std::move(metin), 11.5f, std::nullopt, tema::renk::IKINCIL, Etiket::Kaydirma::Kapali};
}

arayuz::Satir kayan_satir() {
    arayuz::Satir s;
    s.kaydir = true;
    s.icerik_yuksekligi = true;
    return s;
}

// One frame's editing: the working copy and whether anything in it changed.
struct Calisma {
    Sablon kopya;
    bool degisti = false;
};

void liste_sutunu(Ui& ui, const SablonlarGirdisi& g, std::optional<SablonIstegi>& istek) {
    ui.oge_araligi_y(8);
    kit::kalin_baslik(ui, t("ŞABLONLAR"));
    ui.etiket({t("Kendi grafiğini tasarla: yazı (ev adı, skor, dakika gibi canlı veriye bağlanabilir), kutu ve logo. "
                 "Şablon dosyasını pencereye bırakarak başkasının tasarımını içe al."),
               11.0f, std::nullopt, tema::renk::SOLUK, Etiket::Kaydirma::Acik});
    ui.satir(kayan_satir(), [&](Ui& r) {
        // No cap of its own: a name too long is refused by the store with the naming rule's text.
        r.alan("sablon-adi", g.tasarim.yeni_sablon_adi, t("Şablon adı"), false, std::min(r.bos_genislik(), 180.0f));
        if (kit::dugme(r, t("Yeni şablon"))) istek = sablon_istegi::YeniSablon{g.tasarim.yeni_sablon_adi};
        if (kit::dugme(r, t("Klasörü göster"), t("Şablon dosyalarını Finder'da açar (paylaşmak için)")))
            istek = sablon_istegi::KlasoruGoster{};
    });
    ui.satir(kayan_satir(), [&](Ui& r) {
        for (size_t i = 0; i < g.liste.size(); ++i) {
            const std::string& ad = g.liste[i].sablon_adi;
            const std::string etiket = g.yayindaki == i ? "\uE0F2 " + ad : ad;
            if (r.secilebilir(g.tasarim.secili_sablon == i, etiket).tiklandi) {
                g.tasarim.secili_sablon = i;
                g.tasarim.secili_oge.reset();
            }
        }
    });
    if (g.durum)
        kit::durum_notu(ui, g.durum->first ? tema::renk::TAMAM : tema::renk::HATA, g.durum->second);
}

void baslik_satiri(Ui& ui, const SablonlarGirdisi& g, size_t sira, Calisma& c, std::optional<SablonIstegi>& istek) {
    ui.satir(kayan_satir(), [&](Ui& r) {
        if (g.yayindaki == sira) {
            arayuz::Dugme d = arayuz::Dugme::yazili(t("Yayından kaldır"));
            d.parcalar[0].renk = arayuz::kBeyaz;
            d.dolgu = arayuz::renk(0xE5484D);
            if (r.dugme(d).tiklandi) istek = sablon_istegi::YayinDurumu{false, sira};
        } else if (kit::dugme(r, t("Yayına al"))) {
            istek = sablon_istegi::YayinDurumu{true, sira};
        }
        if (g.tasarim.silme_onayi == sira) {
            if (kit::dugme(r, t("Onayla: sil"))) {
                g.tasarim.silme_onayi.reset();
                istek = sablon_istegi::SablonuSil{sira};
            }
        } else if (kit::dugme(r, t("Şablonu sil"))) {
            g.tasarim.silme_onayi = sira;
        }
        const bool once = c.kopya.yerlesik_skorbordu_gizle;
        r.onay_kutusu(c.kopya.yerlesik_skorbordu_gizle, t("Yerleşik skorbordu gizle"));
        c.degisti |= once != c.kopya.yerlesik_skorbordu_gizle;
    });
}

void arac_satiri(Ui& ui, const SablonlarGirdisi& g, Calisma& c) {
    ui.satir(kayan_satir(), [&](Ui& r) {
        const std::pair<const char*, SablonOgesi (*)()> dugmeler[] = {
            {"+ Yazı", yeni_yazi}, {"+ Kutu", yeni_kutu}, {"+ Logo", yeni_logo}};
        for (const auto& [ad, yap] : dugmeler) {
            if (!kit::dugme(r, t(ad))) continue;
            auto sira = c.kopya.oge_ekle(yap());
            if (!sira) {
                g.durum.emplace(uint8_t(0), std::string(sira.hata().metin()));
                continue;
            }
            g.tasarim.secili_oge = *sira;
            c.degisti = true;
        }
    });
}

// The canvas: the fill, the copy painted with sample values, one area per element (the front one
// added first, so it takes the pointer where boxes overlap), the selected element's outline.
void tuval(Ui& ui, const SablonlarGirdisi& g, float tuval_siniri, Calisma& c) {
    const float w = std::max(1.0f, std::min(ui.bos_genislik(), tuval_siniri));
    const float h = w * 9 / 16;
    const Dikdortgen alan = ui.alan_ayir({w, h}, false, "tuval", c.kopya.sablon_adi).alan;
    ui.boyayici().dikdortgen_doldur(alan, arayuz::renk(0x284632));
    if (g.cizici && g.gorseller) {
        arayuz::sablonu_alana_ciz(ui, alan, g.cizici, *g.gorseller, c.kopya.ogeler, ornek_degerler());
    }
    const ImVec2 min(alan.x, alan.y), max(alan.sag(), alan.alt());
    std::optional<Dikdortgen> cerceve;
    if (g.tasarim.secili_oge && *g.tasarim.secili_oge < c.kopya.ogeler.size()) {
        const auto [a, b] = oge_kutusu(c.kopya.ogeler[*g.tasarim.secili_oge], min, max);
        cerceve = Dikdortgen{a.x, a.y, b.x - a.x, b.y - a.y};
    }
    for (size_t i = c.kopya.ogeler.size(); i-- > 0;) {
        SablonOgesi& o = c.kopya.ogeler[i];
        const auto [a, b] = oge_kutusu(o, min, max);
        const std::string ad = std::to_string(i);
        const arayuz::Yanit y = ui.konumlu_alan({a.x, a.y, b.x - a.x, b.y - a.y}, "tuval-ogesi", ad, "oge-" + ad);
        if (!y.tutuluyor && !y.tiklandi) continue;
        g.tasarim.secili_oge = i;
        if (!y.tutuluyor) continue;
        // Each frame's movement is rounded on its own: a slow drag under half a thousandth moves nothing.
        const long dx = std::lround(y.hareket.x / w * 1000), dy = std::lround(y.hareket.y / h * 1000);
        if (dx == 0 && dy == 0) continue;
        o.x = uint16_t(std::clamp<long>(long(o.x) + dx, 0, 1000 - long(o.w)));
        o.y = uint16_t(std::clamp<long>(long(o.y) + dy, 0, 1000 - long(o.h)));
        c.degisti = true;
    }
    if (cerceve) {
        const float k = 1.5f;
        ui.boyayici().dikdortgen_ciz({cerceve->x - k, cerceve->y - k, cerceve->w + 2 * k, cerceve->h + 2 * k},
                                     kSecimRengi, 0, k);
    }
}

void kaynak_satiri(Ui& ui, oge_turu::Metin& m, bool& degisti) {
    ui.satir(kayan_satir(), [&](Ui& r) {
        r.etiket(ara_baslik(t("Yazı")));
        const bool sabit = m.kaynak.tur == MetinKaynagi::Sabit;
        if (r.secilebilir(sabit, t("Sabit yazı")).tiklandi && !sabit) {
            m.kaynak = MetinKaynagi{MetinKaynagi::Sabit, "Yazı"};
            degisti = true;
        }
        for (const auto& [tur, ad] : kCanliKaynaklar) {
            if (r.secilebilir(m.kaynak.tur == tur, t(ad)).tiklandi) {
                m.kaynak = MetinKaynagi{tur, {}};
                degisti = true;
            }
        }
    });
}

void boyut_satiri(Ui& ui, SablonOgesi& o, bool& degisti) {
    arayuz::Satir s;
    ui.satir(s, [&](Ui& r) {
        r.etiket(ara_baslik(t("Boyut")));
        float boyut = float(o.yazi_boyutu);
        if (r.surukle("boyut", boyut, 1, 15, 200, "%.0f").degisti) {
            o.yazi_boyutu = uint16_t(std::clamp(std::lround(boyut), 15L, 200L));
            degisti = true;
        }
        const std::pair<Hiza, const char*> hizalar[] = {{Hiza::Sol, "Sola"}, {Hiza::Orta, "Ortaya"}, {Hiza::Sag, "Sağa"}};
        for (const auto& [hiza, ad] : hizalar) {
            if (r.secilebilir(o.yazi_hizasi == hiza, t(ad)).tiklandi && o.yazi_hizasi != hiza) {
                o.yazi_hizasi = hiza;
                degisti = true;
            }
        }
    });
}

void renk_satiri(Ui& ui, SablonOgesi& o, bool& degisti) {
    ui.satir(kayan_satir(), [&](Ui& r) {
        r.etiket(ara_baslik(t("Renk")));
        for (size_t i = 0; i < kPalet.size(); ++i) {
            const RenkDortlusu& c = kPalet[i];
            const std::string ad = std::to_string(c[0]) + "," + std::to_string(c[1]) + "," + std::to_string(c[2]) +
                                   "," + std::to_string(c[3]);
            r.sonraki_tanik("renk-ornegi", o.oge_rengi == c);
            const arayuz::Yanit y = r.alan_ayir({18, 18}, true, "renk-ornegi", ad, "renk-" + std::to_string(i));
            arayuz::Boyayici p = r.boyayici();
            p.dikdortgen_doldur(y.alan, onceden_carpilmis(c), 3);
            if (o.oge_rengi == c)
                p.dikdortgen_ciz({y.alan.x - 2, y.alan.y - 2, y.alan.w + 4, y.alan.h + 4}, kSecimRengi, 5, 2);
            if (y.tiklandi) {
                o.oge_rengi = c;
                degisti = true;
            }
        }
    });
}

void olcu_satiri(Ui& ui, SablonOgesi& o, bool& degisti) {
    ui.satir(kayan_satir(), [&](Ui& r) {
        const auto olcu = [&](const char* ad, const char* kimlik, uint16_t& deger) {
            r.etiket(ara_baslik(t(ad)));
            float f = float(deger);
            if (r.surukle(kimlik, f, 1, 10, 1000, "%.0f").degisti) {
                deger = uint16_t(std::clamp(std::lround(f), 10L, 1000L));
                degisti = true;
            }
        };
        olcu("Genişlik", "genislik", o.w);
        olcu("Yükseklik", "yukseklik", o.h);
    });
}

void ozellikler(Ui& ui, const SablonlarGirdisi& g, Calisma& c) {
    const size_t i = *g.tasarim.secili_oge;
    SablonOgesi& o = c.kopya.ogeler[i];
    if (auto* m = std::get_if<oge_turu::Metin>(&o.oge_turu)) {
        kaynak_satiri(ui, *m, c.degisti);
        if (m->kaynak.tur == MetinKaynagi::Sabit &&
            ui.alan("sabit-yazi", m->kaynak.sabit, {}, false, std::min(ui.bos_genislik(), 260.0f), 80).degisti)
            c.degisti = true;
        boyut_satiri(ui, o, c.degisti);
    }
    renk_satiri(ui, o, c.degisti);
    olcu_satiri(ui, o, c.degisti);
    o.sinirla();
    ui.satir(kayan_satir(), [&](Ui& r) {
        if (kit::dugme(r, t("Öne getir"))) {
            SablonOgesi one = o;
            c.kopya.ogeler.erase(c.kopya.ogeler.begin() + std::ptrdiff_t(i));
            c.kopya.ogeler.push_back(std::move(one));
            g.tasarim.secili_oge = c.kopya.ogeler.size() - 1;
            c.degisti = true;
        } else if (kit::dugme(r, t("Öğeyi sil"))) {
            c.kopya.ogeler.erase(c.kopya.ogeler.begin() + std::ptrdiff_t(i));
            g.tasarim.secili_oge.reset();
            c.degisti = true;
        }
    });
}

void duzenleyici_sutunu(Ui& ui, const SablonlarGirdisi& g, std::optional<SablonIstegi>& istek, size_t sira,
                        float tuval_siniri) {
    Calisma c{g.liste[sira], false};
    kit::kart(ui, [&](Ui& u) {
        u.oge_araligi_y(8);
        baslik_satiri(u, g, sira, c, istek);
        arac_satiri(u, g, c);
        tuval(u, g, tuval_siniri, c);
        if (g.tasarim.secili_oge && *g.tasarim.secili_oge < c.kopya.ogeler.size()) {
            u.bosluk(8);
            ozellikler(u, g, c);
        } else if (!c.kopya.ogeler.empty()) {
            u.etiket({t("Bir öğeyi seçmek için tuvalde tıkla; taşımak için sürükle."), 11.0f, std::nullopt,
                      tema::renk::SOLUK, Etiket::Kaydirma::Acik});
        }
    });
    if (c.degisti && !istek) istek = sablon_istegi::SablonuKaydet{std::move(c.kopya), sira};
}

}  // namespace

SablonDegerleri ornek_degerler() {
    SablonDegerleri d;
    d.ev_adi = t("Ev Sahibi");
    d.dep_adi = t("Deplasman");
    d.ev_skor = 2;
    d.dep_skor = 1;
    d.dakika = "38'";
    d.devre = t("1. YARI");
    d.alt_bant = AltBant{t("Ad Soyad"), t("Unvan")};
    d.duyuru = t("Duyuru metni");
    return d;
}

void duzenleyici(Ui& ui, const SablonlarGirdisi& g, std::optional<SablonIstegi>& istek, bool liste,
                 bool iki_sutun, float tuval_siniri) {
    if (liste) return liste_sutunu(ui, g, istek);
    const auto& secili = g.tasarim.secili_sablon;
    if (secili && *secili < g.liste.size()) return duzenleyici_sutunu(ui, g, istek, *secili, tuval_siniri);
    if (!iki_sutun) return;
    ui.oge_araligi_y(8);
    kit::kalin_baslik(ui, t("DÜZENLEYİCİ"));
    ui.etiket({t("Düzenlemek için soldan bir şablon seç ya da yeni bir şablon oluştur."), 11.5f, std::nullopt,
               tema::renk::IKINCIL, Etiket::Kaydirma::Acik});
}

void sablonlar_sayfasi(Ui& ui, const SablonlarGirdisi& g, std::optional<SablonIstegi>& istek,
                       float gorunur_yukseklik) {
    const float W = ui.bos_genislik();
    const float H = gorunur_yukseklik;
    const float c = std::max((H - 320) * 16 / 9, 640.0f);
    const bool iki = std::floor((std::max(W, 1.0f) + 24) / 464) >= 2;
    if (!iki) {
        ui.dikey([&](Ui& u) {
            duzenleyici(u, g, istek, true, false, c);
            if (g.tasarim.secili_sablon && *g.tasarim.secili_sablon < g.liste.size()) {
                u.bosluk(8);
                duzenleyici(u, g, istek, false, false, c);
            }
        });
        return;
    }
    const float liste_w = std::clamp(0.3f * W, 360.0f, 440.0f);
    const float duzen_w = std::min(W - liste_w - 24, std::max(c + 26, 440.0f));
    const float sol = std::round(std::max((W - liste_w - 24 - duzen_w) / 2, 0.0f) * 32) / 32;
    arayuz::Satir s;
    s.icerik_yuksekligi = true;
    s.ortala = false;
    ui.satir(s, [&](Ui& r) {
        r.oge_araligi_x(0);
        if (sol > 0) r.bosluk(sol);
        const auto sutun = [&](float w, bool liste) {
            r.dikey([&](Ui& u) {
                u.en_az_genislik(w);
                u.en_fazla_genislik(w);
                duzenleyici(u, g, istek, liste, true, c);
            });
        };
        sutun(liste_w, true);
        r.bosluk(24);
        sutun(duzen_w, false);
    });
}

}  // namespace grafik
