#include "uygulama/src/denetim/midi/kisayol_cizelgesi.h"

#include "ortak/ceviri.h"
#include "uygulama/src/kit/kit.h"
#include "uygulama/src/kit/sayfa.h"
#include "uygulama/src/kit/tema.h"

namespace kisayol {

using arayuz::Etiket;
using arayuz::Satir;
using arayuz::Ui;

namespace {

constexpr uint32_t kSutunSayisi = 3;

void tus_kapagi(Ui& ui, const std::string& metin) {
    arayuz::Cerceve c;
    c.sol = c.sag = 5;
    c.ust = c.alt = 1;
    c.kose = 4;
    c.dolgu = tema::renk::ARAC_ACIK;
    ui.cerceve(c, [&](Ui& k) { k.etiket({metin, 13.0f, std::string(tema::YAZI_ORTA), tema::renk::YAZI}); });
}

}  // namespace

std::vector<std::pair<std::string, std::string>> cizelge_girdileri(const KlavyeKisayollari& tuslar) {
    std::vector<std::pair<std::string, std::string>> g;
    for (const KlavyeEylemi e : {KlavyeEylemi::Kes, KlavyeEylemi::Gec, KlavyeEylemi::Kucult, KlavyeEylemi::Akis}) {
        const char* aciklama = e == KlavyeEylemi::Kes      ? "KES (anında geçiş)"
                               : e == KlavyeEylemi::Gec    ? "GEÇ (yumuşak geçiş)"
                               : e == KlavyeEylemi::Kucult ? "Küçült / görünümden çık"
                                                           : "Akış planında ileri";
        g.emplace_back(std::string(tus_adi(tuslar.tus(e))), aciklama);
    }
    // Fixed caps, not translated.
    g.emplace_back("1\u20139", "Kaynağı önizlemeye al · yayın yokken kapalıysa açar");
    g.emplace_back("Shift+1\u20136", "Sahne düzeni");
    g.emplace_back("F1\u2013F12", "Otomasyon kuralı");
    g.emplace_back("Ctrl+F", "Operatör görünümü");
    g.emplace_back("?", "Bu çizelge");
    return g;
}

void kisayol_cizelgesi(Ui& ui, const KlavyeKisayollari& tuslar, DenetimIstekleri& istekler) {
    ui.satir(Satir{}, [&](Ui& s) {
        s.etiket({std::string(ceviri::t("KISAYOLLAR")), 10.0f, std::string(tema::YAZI_KALIN), tema::renk::SOLUK});
        if (kit::dugme(s, ceviri::t("Kapat"), ceviri::t("? ya da Esc ile de kapanır"))) istekler.tus_cizelgesi_istegi = false;
    });
    const auto girdiler = cizelge_girdileri(tuslar);
    const size_t k = (girdiler.size() + kSutunSayisi - 1) / kSutunSayisi;
    const float genislik = ui.bos_genislik() / float(kSutunSayisi);
    ui.dikey([&](Ui& alan) {
        Satir s;
        s.icerik_yuksekligi = true;
        s.ortala = false;
        alan.satir(s, [&](Ui& r) {
            ana::kisayol_cizelgesi_sutunlari(r, girdiler.size(), k, kSutunSayisi, genislik, [&](Ui& satir, size_t i) {
                satir.oge_araligi_x(6);
                tus_kapagi(satir, girdiler[i].first);
                satir.etiket({std::string(ceviri::t(girdiler[i].second)), 11.5f, std::nullopt, tema::renk::IKINCIL});
            });
        });
    });
}

}  // namespace kisayol
