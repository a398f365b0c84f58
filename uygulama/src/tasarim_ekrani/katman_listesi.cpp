#include "uygulama/src/tasarim_ekrani/katman_listesi.h"

#include <algorithm>
#include <string>

#include "ortak/ceviri.h"
#include "uygulama/src/kit/kit.h"
#include "uygulama/src/kit/tema.h"

namespace grafik {

namespace {

using arayuz::Dugme;
using arayuz::Etiket;
using arayuz::Satir;
using arayuz::Ui;
using arayuz::Yon;

void katman_basligi(Ui& ui, const KatmanRaporu& r) {
    Satir s;
    ui.satir(s, [&](Ui& u) {
        u.etiket({std::string(ceviri::t("KATMANLAR")), 10.0f, tema::YAZI_KALIN, tema::renk::SOLUK});
        Satir sag;
        sag.yon = Yon::SagdanSola;
        u.satir(sag, [&](Ui& x) { kit::rozet(x, katman_sayaci_metni(r), tema::renk::IKINCIL); });
    });
}

bool ok_dugmesi(Ui& ui, const char* simge, bool etkin, std::string_view kimlik) {
    bool t = false;
    ui.devre_disi(!etkin, [&](Ui& u) { t = u.dugme(Dugme::yazili(simge), kimlik).tiklandi; });
    return t;
}

void katman_dugmeleri(Ui& ui, const Katman& k, size_t p, size_t son, std::optional<KatmanTasi>& tasi,
                      std::optional<KatmanAcik>& acik) {
    // Right to left: up, down, then the box.
    if (ok_dugmesi(ui, "\xEE\x84\xBC", p < son, "yukari")) tasi = KatmanTasi{k.numara, p + 1};  // U+E13C
    if (ok_dugmesi(ui, "\xEE\x84\xB6", p > 0, "asagi")) tasi = KatmanTasi{k.numara, p - 1};    // U+E136
    bool gorunur = k.gorunur;
    if (ui.onay_kutusu(gorunur, ceviri::t("Görünür")).degisti) acik = KatmanAcik{k.numara, gorunur};
}

void katman_satiri(Ui& ui, const Katman& k, size_t p, size_t son, std::optional<AtlamaSebebi> sebep,
                   std::optional<KatmanTasi>& tasi, std::optional<KatmanAcik>& acik) {
    Satir s;
    ui.satir(s, [&](Ui& u) {
        u.etiket({k.isim, 13.0f, tema::YAZI_ORTA, tema::renk::YAZI, Etiket::Kaydirma::Uc});
        kit::rozet(u, katman_turu_etiketi(k.cesit), tema::renk::IKINCIL);
        Satir sag;
        sag.yon = Yon::SagdanSola;
        u.satir(sag, [&](Ui& x) { katman_dugmeleri(x, k, p, son, tasi, acik); });
    });
    ui.bosluk(4);
    if (sebep)
        kit::durum_notu(ui, tema::renk::UYARI, atlama_notu(*sebep, k));
    else
        kit::durum_notu(ui, tema::renk::TAMAM, ceviri::t("Çiziliyor."));
}

}  // namespace

std::string katman_sayaci_metni(const KatmanRaporu& r) {
    return ceviri::t_doldur("{} çizilen · {} atlanan",
                            {{"", std::to_string(r.cizilen.size())}, {"", std::to_string(r.atlanan.size())}});
}

void katman_listesi(Ui& ui, const std::vector<Katman>& yigin, const KatmanRaporu& rapor, std::optional<KatmanTasi>& tasi,
                    std::optional<KatmanAcik>& acik) {
    katman_basligi(ui, rapor);
    ui.etiket({std::string(ceviri::t("En üstteki katman yayında en öndedir.")), 11.0f, std::nullopt, tema::renk::SOLUK});
    ui.bosluk(8);
    const size_t son = yigin.empty() ? 0 : yigin.size() - 1;
    // A skipped layer's reason by its position: the report lists layers in stack order, and the
    // first layer with an id is the one a request reaches.
    size_t a = 0;
    std::vector<std::optional<AtlamaSebebi>> sebepler(yigin.size());
    for (size_t p = 0; p < yigin.size() && a < rapor.atlanan.size(); ++p)
        if (rapor.atlanan[a].first == yigin[p].numara && atlama_sebebi(yigin[p])) sebepler[p] = rapor.atlanan[a++].second;
    for (size_t i = yigin.size(); i-- > 0;) {
        const auto& k = yigin[i];
        // A layer that is drawn stands out; a skipped one is a plain card.
        ui.kimlik("katman-" + std::to_string(i), [&](Ui& u) {
            kit::kart(
                u, [&](Ui& icerik) { katman_satiri(icerik, k, i, son, sebepler[i], tasi, acik); }, !sebepler[i]);
        });
        ui.bosluk(6);
    }
}

}  // namespace grafik
