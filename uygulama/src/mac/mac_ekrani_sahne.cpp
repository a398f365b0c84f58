// The console's scoreboard row and the scenes block: what of the match goes on air besides the
// programme picture.
#include <algorithm>
#include <cmath>

#include "ortak/ceviri.h"
#include "uygulama/src/kit/kit.h"
#include "uygulama/src/kit/tema.h"
#include "uygulama/src/mac/mac_ekrani.h"
#include "uygulama/src/mac/sahne_engeli.h"
#include "uygulama/src/mac/sahne_icerigi.h"

namespace mac {

using arayuz::Etiket;
using arayuz::Ui;

namespace {

constexpr arayuz::Renk PROGRAM = arayuz::renk(0xE5484D);
// #46A758 at alpha 179, premultiplied.
constexpr arayuz::Renk ONIZLEME{uint8_t(0x46 * 179 / 255), uint8_t(0xA7 * 179 / 255), uint8_t(0x58 * 179 / 255), 179};

bool anahtar(Ui& ui, bool acik, const char* ipucu) {
    const bool tik =
        kit::acma_kapama_anahtari(ui, acik, ceviri::t(acik ? "Skorbord: açık" : "Skorbord: kapalı")).tiklandi;
    ui.ipucu(ceviri::t(ipucu));
    return tik;
}

bool ayni_sahne(const std::optional<Sahne>& a, const Sahne& b) {
    if (!a || a->tur != b.tur) return false;
    return (b.tur != SahneTuru::Kadro && b.tur != SahneTuru::Dizilis) || a->taraf == b.taraf;
}

std::string baslik(const Sahne& s, const MacDurumu& m) {
    return grafik::sahne_basligi(static_cast<uint8_t>(s.tur), s.taraf, m);
}

}  // namespace

void skorbord_satiri(Ui& ui, const MacKonsolAlani& alan, KonsolIstekleri& istek) {
    ui.satir({}, [&](Ui& s) {
        if (anahtar(s, alan.skorbord_acik,
                    "Skor tablosunu yayın görüntüsüne bas ya da kaldır; gol bandı ve sahneler bundan bağımsız"))
            istek.skorbord_gorunur = !alan.skorbord_acik;
        arayuz::Satir sag;
        sag.yon = arayuz::Yon::SagdanSola;
        s.satir(sag, [&](Ui& r) {
            if (r.dugme(arayuz::Dugme::yazili(std::string(ceviri::t("Görünüm")))).tiklandi) istek.gorunum_ac = true;
            r.ipucu(ceviri::t("Skorbordun teması, biçimi ve yeri: Kurulum → Tasarım → Görünüm"));
            if (alan.yazici_birikimi > 0)
                kit::rozet(r, ceviri::t_doldur("{} komut gönderiliyor", {{"", std::to_string(alan.yazici_birikimi)}}),
                           tema::renk::UYARI);
        });
    });
}

void skorbord_anahtari(Ui& ui, bool gorunur, std::optional<bool>& yuva) {
    if (anahtar(ui, gorunur, "Skoru yayın görüntüsüne bas / kaldır")) yuva = !gorunur;
}

uint32_t sahne_sutunlari(float A, float s, float w) {
    if ((A - 2 * s) / 3 >= w) return 3;
    if ((A - s) / 2 >= w) return 2;
    return 1;
}

void sahneler_blogu(Ui& ui, const MacKonsolAlani& alan, const MacKonsolu& konsol, KonsolIstekleri& istek) {
    if (!konsol.durum) return;
    const MacDurumu& m = *konsol.durum;

    ui.satir({}, [&](Ui& s) {
        kit::kalin_baslik(s, ceviri::t("SAHNELER"));
        arayuz::Satir sag;
        sag.yon = arayuz::Yon::SagdanSola;
        s.satir(sag, [&](Ui& r) {
            bool once = alan.once_onizle_acik;
            if (r.onay_kutusu(once, Etiket{std::string(ceviri::t("Önce önizle")), 11.0f}).degisti) istek.once_onizle = once;
        });
    });

    std::vector<Sahne> sahneler = {{SahneTuru::MacOnu, 0},  {SahneTuru::Kadro, 0},   {SahneTuru::Kadro, 1},
                                   {SahneTuru::SkorKarti, 0}, {SahneTuru::Dizilis, 0}, {SahneTuru::Dizilis, 1},
                                   {SahneTuru::Istatistik, 0}};
    if (m.puan_tablosu.hal != TabloHali::Kullanilamaz) sahneler.push_back({SahneTuru::PuanDurumu, 0});
    if (m.gol_krallari.hal != TabloHali::Kullanilamaz) sahneler.push_back({SahneTuru::GolKralligi, 0});

    struct Satiri {
        Sahne sahne;
        std::string baslik;
        std::optional<std::string> engel;
    };
    std::vector<Satiri> liste;
    const arayuz::Vek2 ic = ui.baglam().stil().dugme_ic_boslugu;
    float en_genis = 0;
    for (const Sahne& s : sahneler) {
        Satiri r{s, baslik(s, m), sahne_engeli(s.tur, s.taraf, m)};
        en_genis = std::max(en_genis, ui.metin_boyutu({r.baslik, 11.5f}).x + 2 * ic.x + 2);
        liste.push_back(std::move(r));
    }
    const float A = ui.bos_genislik();
    const float aralik = ui.oge_araligi().x;
    const uint32_t n = sahne_sutunlari(A, aralik, en_genis);
    const float c = std::floor((A - aralik * float(n - 1)) / float(n));

    for (size_t bas = 0; bas < liste.size(); bas += n) {
        ui.satir({}, [&](Ui& s) {
            for (size_t i = bas; i < std::min(liste.size(), bas + n); ++i) {
                const Satiri& r = liste[i];
                const bool programda = ayni_sahne(konsol.program_sahnesi, r.sahne);
                const bool onizlemede = !programda && ayni_sahne(konsol.onizleme_sahnesi, r.sahne);
                arayuz::Dugme d;
                d.parcalar.push_back({r.baslik, 11.5f, std::nullopt,
                                      programda || onizlemede ? std::optional(arayuz::kBeyaz) : std::nullopt});
                if (programda) d.dolgu = PROGRAM;
                if (onizlemede) d.dolgu = ONIZLEME;
                // Scoped by place: two sides with one short name (or none) give two buttons one title.
                s.kimlik("sahne-" + std::to_string(i), [&](Ui& k) {
                    if (kit::sahne_dugmesi(k, !r.engel, c, d, r.baslik)) istek.sahne_secimi = r.sahne;
                });
            }
        });
    }
    for (const Satiri& r : liste)
        if (r.engel) kit::aciklama(ui, ceviri::t_doldur("{}: {}", {{"", r.baslik}, {"", *r.engel}}));

    if (konsol.onizleme_sahnesi) {
        arayuz::Dugme d;
        d.parcalar.push_back({ceviri::t_doldur("YAYINA AL · {}", {{"", baslik(*konsol.onizleme_sahnesi, m)}}), 12.5f,
                              tema::YAZI_KALIN, arayuz::kBeyaz});
        d.dolgu = PROGRAM;
        d.en_az_boy = {ui.bos_genislik(), 34};
        d.kesin_boy = true;
        if (ui.dugme(d).tiklandi) istek.yayina_al = true;
        kit::aciklama(ui, ceviri::t("Sahne ÖNİZLEME'de bekliyor; yayın değişmedi."));
    }
    if (konsol.program_sahnesi)
        kit::aciklama(ui, ceviri::t("Sahne PROGRAM'da. Kaldırmak için aynı düğmeye yeniden bas."));
    bosluk(ui);
}

}  // namespace mac
