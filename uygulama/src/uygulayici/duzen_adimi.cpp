#include "uygulama/src/uygulayici/duzen_adimi.h"

#include "ortak/ceviri.h"
#include "ortak/klasor.h"
#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/uygulayici/kaynaklar.h"

namespace {

constexpr size_t EN_COK_DUZEN = 6;

std::optional<std::string> listedeki_anahtar(const UygulamaDurumu& d, std::optional<size_t> i) {
    if (!i || *i >= d.kaynaklar.size()) return std::nullopt;
    return d.kaynaklar[*i].anahtar;
}

// The limit is checked before the programme, so a full list is named even with nothing on air.
void kaydet(UygulamaDurumu& d) {
    const auto program = listedeki_anahtar(d, d.program_kaynagi);
    const auto ikinci = listedeki_anahtar(d, d.pip_ikinci_kaynak);
    std::string ad = klasorler::duzen_adini_temizle(d.duzen_adi);
    const char* red = nullptr;
    if (d.duzenler.size() >= EN_COK_DUZEN) red = "En çok 6 düzen kaydedilir: yer açmak için birini sil.";
    else if (!program) red = "Programda kaynak yok: önce bir kaynağı yayına al, sonra kaydet.";
    else if (ad.empty()) red = "Düzene bir ad ver.";
    if (red) {
        d.duzen_hatasi = std::string(ceviri::t(red));
        return;
    }
    KayitliDuzen l;
    l.ad = std::move(ad);
    l.ana_kaynak = *program;
    // A corner picture that is off, or shows the programme itself, is no second source.
    if (d.pip_acik && ikinci && *ikinci != *program) l.pip_kaynagi = ikinci;
    l.pip_boyutu = d.pip_boyutu;
    l.yan_yana = d.pip_yan_yana;
    l.doldur = d.pip_doldur;
    l.pip_kosesi = d.pip_kosesi;
    d.duzenler.push_back(std::move(l));
    d.duzen_adi.clear();
    d.duzen_hatasi.reset();
}

// Why the layout's source cannot come back now; none when it is listed and open.
std::optional<std::string> kaynak_engeli(const UygulamaDurumu& d, const std::string& anahtar,
                                         std::optional<size_t>& indeks) {
    indeks = kaynaklar::anahtarin_indeksi(d, anahtar);
    if (!indeks) return std::string(ceviri::t("kayıtlı kaynaklardan biri bu Mac'te bulunamadı"));
    if (!kaynaklar::acik_konumu(d, *indeks)) return ceviri::t_doldur("'{ad}' açık değil", {{"ad", d.kaynaklar[*indeks].ad}});
    return std::nullopt;
}

// Calling back never cuts: the layout's source goes on preview and the layout travels with it.
void cagir(UygulamaDurumu& d, const KayitliDuzen& l) {
    std::optional<size_t> program, ikinci;
    std::string nedenler;
    const auto ekle = [&](std::optional<std::string> neden) {
        if (!neden) return;
        if (!nedenler.empty()) nedenler += ", ";
        nedenler += *neden;
    };
    ekle(kaynak_engeli(d, l.ana_kaynak, program));
    if (l.pip_kaynagi) ekle(kaynak_engeli(d, *l.pip_kaynagi, ikinci));
    if (!nedenler.empty()) {
        d.duzen_hatasi = ceviri::t_doldur("'{ad}' çağrılamadı: {neden}.", {{"ad", l.ad}, {"neden", nedenler}});
        d.onizlemeyle_gelen_duzen.reset();
        return;
    }
    d.onizleme_kaynagi = *program;
    UygulamaDurumu::GelenDuzen g;
    g.ad = l.ad;
    g.kaynak = *program;
    g.ikinci_kaynak = ikinci;
    g.boyut = l.pip_boyutu;
    g.yan_yana = l.pip_kaynagi ? uint8_t(l.yan_yana) : uint8_t(2);
    g.kose = l.pip_kosesi;
    g.doldur = l.doldur;
    d.onizlemeyle_gelen_duzen = std::move(g);
    d.duzen_hatasi.reset();
}

}  // namespace

void duzen_istegini_uygula(UygulamaDurumu& d, const DuzenIstegi& istek) {
    using T = DuzenIstegi::Tur;
    switch (istek.tur) {
        case T::Kaydet: kaydet(d); break;
        case T::Sil:
            if (istek.sira < d.duzenler.size()) {
                d.duzenler.erase(d.duzenler.begin() + std::ptrdiff_t(istek.sira));
                d.duzen_hatasi.reset();
            }
            break;
        case T::Cagir:
            if (istek.sira < d.duzenler.size()) {
                const KayitliDuzen l = d.duzenler[istek.sira];
                cagir(d, l);
            }
            break;
    }
}
