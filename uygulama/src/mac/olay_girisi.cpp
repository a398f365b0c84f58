#include "uygulama/src/mac/olay_girisi.h"

#include <algorithm>
#include <climits>

#include "ortak/ceviri.h"

namespace mac {

namespace {

const Takim& taraf_takimi(const MacDurumu& m, uint8_t taraf) { return taraf == 0 ? m.ev : m.deplasman; }

std::vector<const Oyuncu*> oyuncular(const Takim& t, auto kosul) {
    std::vector<const Oyuncu*> secilen;
    for (const Oyuncu& o : t.kadro)
        if (kosul(o)) secilen.push_back(&o);
    return secilen;
}

std::string t(const char* metin) { return std::string(ceviri::t(metin)); }

}  // namespace

std::optional<OlayAdimi> olay_adimi(const MacKonsolu& konsol) {
    const OlayGirisi& g = konsol.olay_girisi;
    if (g.adim == GirisAdimi::Yok || !konsol.durum) return std::nullopt;
    const Takim& takim = taraf_takimi(*konsol.durum, g.taraf);
    const Takim& rakip = taraf_takimi(*konsol.durum, g.taraf == 0 ? 1 : 0);
    const bool ikinci = g.adim == GirisAdimi::IkinciSecim;
    const auto hepsi = [](const Oyuncu&) { return true; };
    const Takim* baslik_takimi = &takim;
    const char* istem;
    OlayAdimi adim;
    switch (g.tur.cins) {
        case OlayCinsi::Gol:
            if (!ikinci) {
                istem = "golcüyü seçin";
                adim.adaylar = oyuncular(takim, hepsi);
                adim.atla = t("Golcüsüz");
            } else {
                istem = "asisti seçin";
                adim.adaylar = oyuncular(takim, [&](const Oyuncu& o) { return o.kimlik != g.ilk_secim; });
                adim.atla = t("Asist yok");
            }
            break;
        case OlayCinsi::KendiKalesineGol:
            istem = "kendi kalesine atanı seçin";
            adim.adaylar = oyuncular(rakip, hepsi);
            adim.atla = t("Oyuncu belirtme");
            baslik_takimi = &rakip;
            break;
        case OlayCinsi::Kart:
            istem = "oyuncuyu seçin";
            adim.adaylar = oyuncular(takim, hepsi);
            break;
        case OlayCinsi::Degisiklik:
        default:
            istem = ikinci ? "GİREN oyuncuyu seçin" : "ÇIKAN oyuncuyu seçin";
            adim.adaylar = oyuncular(takim, [&](const Oyuncu& o) { return o.yedek == (ikinci ? 1 : 0); });
            break;
    }
    const std::string tur_adi = olay_turu_adi(g.tur);
    const std::string istem_metni = t(istem);
    adim.baslik = ceviri::t_doldur("{} · {} — {}", {{"", tur_adi}, {"", baslik_takimi->kisa_ad}, {"", istem_metni}});
    return adim;
}

DonukDakika donuk_dakika(const MacKonsolu& konsol, An simdi) {
    if (!konsol.durum || !konsol.saat_referansi) return {};
    const MacSaati& s = konsol.durum->saat;
    if (s.devre != Devre::IlkYari && s.devre != Devre::DevreArasi && s.devre != Devre::IkinciYari) return {};
    if (s.gecen_ms == 0 && !s.basladi) return {};
    const int64_t su_an = referans_simdisi(*konsol.saat_referansi, simdi);
    uint64_t oynanan = s.gecen_ms;
    if (s.devre != Devre::DevreArasi && !s.duraklatildi && s.kosu_baslangici && su_an > *s.kosu_baslangici) {
        const uint64_t fark = uint64_t(su_an) - uint64_t(*s.kosu_baslangici);
        oynanan = oynanan > UINT64_MAX - fark ? UINT64_MAX : oynanan + fark;
    }
    uint64_t dakika = std::min<uint64_t>(oynanan / 60000 + 1, UINT32_MAX);
    const uint32_t h = s.devre_suresi_dk.value_or(0), n = s.devre_sayisi.value_or(0);
    if (h == 0 || n == 0) return {uint32_t(dakika), std::nullopt};
    const uint64_t sinir = s.devre == Devre::IkinciYari ? std::min<uint64_t>(uint64_t(h) * n, UINT32_MAX) : h;
    if (s.devre == Devre::DevreArasi && dakika < sinir) dakika = sinir;
    if (dakika <= sinir) return {uint32_t(dakika), std::nullopt};
    return {uint32_t(sinir), uint32_t(std::min<uint64_t>(dakika - sinir, 30))};
}

bool olay_girisini_baslat(MacKonsolu& konsol, uint8_t taraf, OlayTuru tur, An simdi) {
    if (!konsol.durum || !taraf_takimi(*konsol.durum, taraf).takim_kimligi) return false;
    const DonukDakika d = donuk_dakika(konsol, simdi);
    konsol.olay_girisi = OlayGirisi{GirisAdimi::IlkSecim, {}, d.dakika, d.uzatma_dakikasi, uint8_t(taraf == 0 ? 0 : 1), tur};
    konsol.secili_olay.reset();
    return true;
}

void olay_girisini_iptal(MacKonsolu& konsol) { konsol.olay_girisi = OlayGirisi{}; }

void olay_secimi_uygula(MacKonsolAlani& alan, const std::optional<std::string>& oyuncu, An simdi) {
    if (!alan.konsol) return;
    MacKonsolu& k = *alan.konsol;
    const std::optional<OlayAdimi> adim = olay_adimi(k);
    if (!adim) return;
    OlayGirisi& g = k.olay_girisi;
    const MacDurumu& m = *k.durum;
    const Takim& takim = taraf_takimi(m, g.taraf);
    const Takim& rakip = taraf_takimi(m, g.taraf == 0 ? 1 : 0);
    if (!takim.takim_kimligi) return;
    if (oyuncu) {
        if (std::none_of(adim->adaylar.begin(), adim->adaylar.end(), [&](const Oyuncu* o) { return o->kimlik == *oyuncu; }))
            return;
    } else if (!adim->atla) {
        return;
    }
    const bool ilk = g.adim == GirisAdimi::IlkSecim;
    if (ilk && oyuncu && (g.tur.cins == OlayCinsi::Gol || g.tur.cins == OlayCinsi::Degisiklik)) {
        g.adim = GirisAdimi::IkinciSecim;
        g.ilk_secim = *oyuncu;
        return;
    }

    const std::string& kimlik = *takim.takim_kimligi;
    const auto ad = [&](const Takim& t, const std::string& id) { return kadrodan_oyuncu_adi(t.kadro, id); };
    MacDuzenlemesi duzenleme;
    std::string etiket;
    switch (g.tur.cins) {
        case OlayCinsi::Gol: {
            std::optional<std::string> golcu, asist;
            if (ilk) {
                etiket = ceviri::t_doldur("Gol · {}", {{"", takim.ad}});
            } else {
                golcu = g.ilk_secim;
                asist = oyuncu;
                const std::string golcu_adi = ad(takim, *golcu);
                etiket = ceviri::t_doldur("Gol · {} · {}", {{"", takim.ad}, {"", golcu_adi}});
                if (asist) {
                    const std::string asist_adi = ad(takim, *asist);
                    etiket += ceviri::t_doldur(" (asist {})", {{"", asist_adi}});
                }
            }
            duzenleme = GolEkle{kimlik, golcu, asist, false, false, g.dakika, g.uzatma_dakikasi};
            break;
        }
        case OlayCinsi::KendiKalesineGol:
            etiket = ceviri::t_doldur("Kendi kalesine gol · {}", {{"", takim.ad}});
            if (oyuncu) etiket += " · " + ad(rakip, *oyuncu);
            duzenleme = GolEkle{kimlik, oyuncu, std::nullopt, true, false, g.dakika, g.uzatma_dakikasi};
            break;
        case OlayCinsi::Kart:
            etiket = olay_turu_adi(g.tur) + " · " + takim.ad + " · " + ad(takim, *oyuncu);
            duzenleme = KartEkle{kimlik, *oyuncu, g.tur.kart, false, g.dakika, g.uzatma_dakikasi};
            break;
        case OlayCinsi::Degisiklik: {
            const std::string giren = ad(takim, *oyuncu), cikan = ad(takim, g.ilk_secim);
            etiket = ceviri::t_doldur("Değişiklik · {} · giren {} · çıkan {}",
                                      {{"", takim.ad}, {"", giren}, {"", cikan}});
            duzenleme = DegisiklikEkle{kimlik, *oyuncu, g.ilk_secim, false, g.dakika, g.uzatma_dakikasi};
            break;
        }
    }
    g = OlayGirisi{};
    if (k.geri_alinabilir)
        alan.duzenleme_kuyrugu.push_back(
            {k.mac_anahtari, std::move(k.geri_alinabilir->duzenleme), std::move(k.geri_alinabilir->etiket)});
    k.geri_alinabilir = GeriAlinabilirDuzenleme{std::move(etiket), simdi, std::move(duzenleme)};
}

}  // namespace mac
