#include "uygulama/src/arayuz/ses_paneli.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <span>
#include <tuple>

#include "ortak/ceviri.h"
#include "uygulama/src/kit/kit.h"
#include "uygulama/src/kit/tema.h"

namespace kaynak_ekrani {

namespace {

using arayuz::Etiket;
using arayuz::Satir;
using arayuz::Ui;
using ses_mikseri::MikserAyarlari;
namespace renk = tema::renk;

constexpr float kTaban = -60.0f;

// The sliders print no number of their own: the label beside each says the value in its own words
// ("−6 dB", "120 ms").
constexpr arayuz::KaydiriciBicimi kSayisiz{.deger_yazili = false};

float db(float dogrusal) {
    const float a = std::fabs(dogrusal);
    if (!(a > 0.0f)) return kTaban;
    return std::max(kTaban, 20.0f * std::log10(a));
}

float gosterilen_seviye(float db) { return std::isfinite(db) ? std::clamp(db, -60.0f, 12.0f) : 0.0f; }

// Ducking and delay are stored wider than the controls show them; the controls show them clamped.
float gosterilen_kisma(float db) { return std::isnan(db) ? -12.0f : std::clamp(db, -30.0f, -3.0f); }

float mikrofon_girisi(const SesMikrofonu& m) { return m.bayat ? 0.0f : float(m.seviye) / 1000.0f; }

void baslik(Ui& ui, std::string_view metin) {
    ui.etiket({std::string(metin), 13, tema::YAZI_KALIN, renk::YAZI, Etiket::Kaydirma::Kapali});
}

void satir_basligi(Ui& ui, std::string_view metin) {
    ui.etiket({std::string(ceviri::t(metin)), 11.5f, std::nullopt, renk::IKINCIL, Etiket::Kaydirma::Kapali});
}

void deger_etiketi(Ui& ui, std::string metin) {
    ui.sonraki_tanik("ses-degeri");
    ui.etiket({std::move(metin), 11.5f, std::nullopt, renk::YAZI, Etiket::Kaydirma::Kapali});
}

void olcer(Ui& ui, float v) {
    const float w = std::max(1.0f, ui.bos_genislik());
    const auto alan = ui.alan_ayir({w, 8}, false, "olcer", "").alan;
    auto b = ui.boyayici();
    b.dikdortgen_doldur(alan, renk::ARAC_ACIK, 2);
    const float oran = std::clamp((v + 60.0f) / 60.0f, 0.0f, 1.0f);
    if (oran <= 0) return;
    const arayuz::Renk r = v < -12.0f ? renk::TAMAM : v < -3.0f ? renk::UYARI : renk::HATA;
    b.dikdortgen_doldur({alan.x, alan.y, alan.w * oran, alan.h}, r, 2);
}

void kutu(Ui& ui, std::string_view kimlik, const std::function<void(Ui&)>& icerik) {
    ui.kimlik(kimlik, [&](Ui& ic) { kit::kart(ic, icerik); });
    ui.bosluk(8);
}

// The ducking box; true when the operator switched it or moved its level.
bool kisma_kutusu(Ui& ui, MikserAyarlari& a) {
    bool degisti = false;
    kutu(ui, "ses-kisma", [&](Ui& k) {
        bool acik = a.kisma_acik;
        const Etiket kisma{std::string(ceviri::t("Konuşurken videonun sesini kıs")), 13, tema::YAZI_KALIN, renk::YAZI};
        if (k.onay_kutusu(acik, kisma).degisti && acik != a.kisma_acik) {
            a.kisma_acik = acik;
            a.kisma_db = gosterilen_kisma(a.kisma_db);
            degisti = true;
        }
        kit::aciklama_kaydirmali(
            k, ceviri::t("Mikrofona konuşunca yayındaki videonun ve müziğin sesi otomatik azalır, susunca yavaşça geri gelir"));
        if (!a.kisma_acik) return;
        k.bosluk(4);
        k.satir({}, [&](Ui& r) {
            r.oge_araligi_x(8);
            satir_basligi(r, "Ne kadar");
            float v = gosterilen_kisma(a.kisma_db);
            if (r.kaydirici("kisma", v, -30, -3, 1, kSayisiz).degisti && v != gosterilen_kisma(a.kisma_db)) {
                a.kisma_db = v;
                degisti = true;
            }
            deger_etiketi(r, ses_mikseri::seviye_metni(gosterilen_kisma(a.kisma_db)));
        });
    });
    return degisti;
}

// The delay box; true when the shown delay changed.
bool gecikme_kutusu(Ui& ui, MikserAyarlari& a) {
    bool degisti = false;
    kutu(ui, "ses-gecikme", [&](Ui& k) {
        baslik(k, ceviri::t("Ses ile görüntüyü hizala"));
        kit::aciklama_kaydirmali(k, ceviri::t("Konuşma dudaklardan önce duyuluyorsa mikrofonu biraz geciktir"));
        k.bosluk(4);
        k.satir({}, [&](Ui& r) {
            r.oge_araligi_x(8);
            satir_basligi(r, "Gecikme");
            const uint32_t gosterilen = std::min<uint32_t>(a.mikrofon_gecikme_ms, 500);
            float v = float(gosterilen);
            const auto y = r.kaydirici("gecikme", v, 0, 500, 10, kSayisiz);
            if (y.cift_tiklandi) v = 0;
            const uint32_t yeni = uint32_t(std::lround(std::clamp(v, 0.0f, 500.0f)));
            if ((y.degisti || y.cift_tiklandi) && yeni != gosterilen) {
                a.mikrofon_gecikme_ms = yeni;
                degisti = true;
            }
            deger_etiketi(r, ceviri::t_doldur("{ms} ms", {{"ms", std::to_string(std::min<uint32_t>(a.mikrofon_gecikme_ms, 500))}}));
        });
    });
    return degisti;
}

}  // namespace

float olcer_degeri(float x, float kazanc_db, bool sessiz) {
    MikserAyarlari s;
    s.mikrofon_kazanc_db = kazanc_db;
    s.mikrofon_sessiz = sessiz;
    float y = x;
    ses_mikseri::kazanclari_uygula(std::span<float>(&y, 1), s);
    return db(y);
}

float ana_olcer_degeri(const SesPaneliGirdisi& g) {
    const MikserAyarlari& a = g.mikser;
    float x = 0;
    if (g.mikrofon) x += mikrofon_girisi(*g.mikrofon) * ses_mikseri::kazanc_carpani(a.mikrofon_kazanc_db, a.mikrofon_sessiz);
    if (g.video) x += g.video->second * ses_mikseri::kazanc_carpani(a.video_kazanc_db, a.video_sessiz);
    return olcer_degeri(x, a.ana_kazanc_db, a.ana_sessiz);
}

bool giris_cok_yuksek(const SesPaneliGirdisi& g) {
    return g.mikrofon && !g.mikser.mikrofon_sessiz && db(mikrofon_girisi(*g.mikrofon)) > -3.0f;
}

std::optional<std::pair<float, bool>> ses_kanali_seridi(Ui& ui, std::string_view kimlik, std::string_view baslik_metni,
                                                        std::string_view alt_baslik, float seviye_db, bool sessiz,
                                                        float olcer_db) {
    const float gosterilen = gosterilen_seviye(seviye_db);
    float seviye = gosterilen;
    bool yeni_sessiz = sessiz;
    ui.kimlik(kimlik, [&](Ui& ic) {
        kit::kart(ic, [&](Ui& k) {
            k.satir({}, [&](Ui& r) {
                baslik(r, baslik_metni);
                Satir sag;
                sag.yon = arayuz::Yon::SagdanSola;
                r.satir(sag, [&](Ui& s) {
                    auto d = arayuz::Dugme::yazili(std::string(ceviri::t(sessiz ? "Sesi aç" : "Sustur")));
                    if (sessiz) d.dolgu = renk::HATA;
                    if (s.dugme(d, "sustur").tiklandi) yeni_sessiz = !sessiz;
                    s.ipucu(ceviri::t("Bu kanalı kayıttan ve yayından tamamen kes"));
                });
            });
            kit::aciklama_kaydirmali(k, alt_baslik);
            k.bosluk(4);
            olcer(k, sessiz ? kTaban : olcer_db);
            k.bosluk(4);
            k.satir({}, [&](Ui& r) {
                r.oge_araligi_x(8);
                satir_basligi(r, "Seviye");
                const auto y = r.kaydirici("seviye", seviye, -60, 12, 1, kSayisiz);
                if (y.cift_tiklandi) seviye = 0;
                deger_etiketi(r, ses_mikseri::seviye_metni(seviye));
                if (kit::dugme(r, ceviri::t("0 dB"), ceviri::t("Seviyeyi değiştirmeden geçir"))) seviye = 0;
            });
        });
    });
    ui.bosluk(8);
    if (yeni_sessiz == sessiz && seviye == gosterilen) return std::nullopt;
    return std::pair{seviye, yeni_sessiz};
}

void ses_paneli(Ui& ui, const SesPaneliGirdisi& g, std::optional<MikserAyarlari>& istek) {
    MikserAyarlari a = g.mikser;
    bool degisti = false;
    const auto kanal = [&](std::string_view kimlik, std::string_view baslik_metni, std::string_view alt, float& kazanc,
                           bool& sessiz, float olcer_db) {
        if (auto y = ses_kanali_seridi(ui, kimlik, baslik_metni, alt, kazanc, sessiz, olcer_db)) {
            std::tie(kazanc, sessiz) = *y;
            degisti = true;
        }
    };
    kit::kalin_baslik(ui, ceviri::t("KANALLAR"));
    if (g.mikrofon)
        kanal("ses-mikrofon", ceviri::t("Mikrofon"), g.mikrofon->ad, a.mikrofon_kazanc_db, a.mikrofon_sessiz,
              olcer_degeri(mikrofon_girisi(*g.mikrofon), g.mikser.mikrofon_kazanc_db, g.mikser.mikrofon_sessiz));
    if (g.video)
        kanal("ses-video", "Video", ceviri::t_doldur("{ad} · yayındaki videonun sesi", {{"ad", g.video->first}}),
              a.video_kazanc_db, a.video_sessiz, olcer_degeri(g.video->second, g.mikser.video_kazanc_db, g.mikser.video_sessiz));
    if (g.mikrofon) {
        degisti |= kisma_kutusu(ui, a);
        degisti |= gecikme_kutusu(ui, a);
    }
    kit::kalin_baslik(ui, ceviri::t("ANA ÇIKIŞ"));
    kanal("ses-ana", ceviri::t("Kayda ve yayına giden ses"), ceviri::t("Bütün kanalların toplamı; taşma yumuşakça sınırlanır"),
          a.ana_kazanc_db, a.ana_sessiz, ana_olcer_degeri(g));
    if (giris_cok_yuksek(g)) {
        ui.bosluk(4);
        ui.etiket({std::string(ceviri::t("Mikrofon girişi çok yüksek: sistem ayarlarından giriş seviyesini düşür")), 11,
                   std::nullopt, renk::UYARI, Etiket::Kaydirma::Acik});
    }
    if (degisti) istek = a;
}

}  // namespace kaynak_ekrani
