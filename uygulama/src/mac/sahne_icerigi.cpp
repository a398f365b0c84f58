#include "uygulama/src/mac/sahne_icerigi.h"

#include <algorithm>

#include "ortak/ceviri.h"
#include "ortak/metin.h"
#include "uygulama/src/veri/yayin_temasi.h"

namespace grafik {

namespace {

const mac::Takim& taraf_takimi(const mac::MacDurumu& m, uint8_t taraf) { return (taraf & 1) ? m.deplasman : m.ev; }

// Role groups of a formation: goalkeeper, defenders, midfielders (players without a role too), forwards.
uint8_t grup(mac::Mevki m) {
    switch (m) {
        case mac::Mevki::Kaleci: return 0;
        case mac::Mevki::Defans: return 1;
        case mac::Mevki::Forvet: return 3;
        default: return 2;
    }
}

constexpr uint8_t kGrupSayisi = 4;

// "A. Yılmaz" for "Ahmet Can Yılmaz"; a single word as it is.
std::string alt_yazi(std::string_view ad) {
    const auto k = metin::kelimeler(ad);
    if (k.empty()) return {};
    if (k.size() == 1) return std::string(k[0]);
    const std::string_view ilk = metin::ilk_kod_noktalari(k.front(), 1);
    return std::string(ilk) + ". " + std::string(k.back());
}

std::string ust_satir(const mac::MacDurumu& m) {
    if (!m.asama) return m.turnuva_adi;
    return m.turnuva_adi + " · " + *m.asama;
}

sahne_turu::Istatistik istatistik(const mac::MacDurumu& m) {
    std::array<uint32_t, 2> sari{}, kirmizi{}, degisiklik{};
    for (const mac::Olay& o : m.olaylar) {
        if (o.oneri || !o.tur) continue;
        const size_t t = o.taraf == 0 ? 0 : 1;
        switch (mac::olay_turu_bayti(o.tur)) {
            case 0: ++sari[t]; break;
            case 1:
            case 2: ++kirmizi[t]; break;
            case 6: ++degisiklik[t]; break;
            default: break;
        }
    }
    return {m.ev.ad,
            m.deplasman.ad,
            {IstatistikSatiri{std::string(ceviri::t("Gol")), m.ev.skor, m.deplasman.skor},
             IstatistikSatiri{std::string(ceviri::t("Sarı kart")), sari[0], sari[1]},
             IstatistikSatiri{std::string(ceviri::t("Kırmızı kart")), kirmizi[0], kirmizi[1]},
             IstatistikSatiri{std::string(ceviri::t("Oyuncu değişikliği")), degisiklik[0], degisiklik[1]}},
            m.ev.arma,
            m.deplasman.arma,
            mac::devre_adi(m.devre),
            m.ev.renk,
            m.deplasman.renk};
}

sahne_turu::Tablo tablo(uint8_t tur, const mac::MacDurumu& m) {
    const mac::TabloDurumu& d = tur == 6 ? m.gol_krallari : m.puan_tablosu;
    if (d.hal == mac::TabloHali::Yuklendi) return {d.tablo};
    mac::TelTablo bos;
    bos.baslik = sahne_basligi(tur == 6 ? 6 : 5, 0, m);  // any other kind shows as the standings
    return {std::move(bos)};
}

}  // namespace

SahneTakimi sahne_takimi_kopyala(const mac::Takim& t) {
    return {t.ad, t.kisa_ad, t.form, t.arma, t.teknik_direktor, t.renk, t.murekkep};
}

std::vector<KadroOyuncusu> kadrodan_sec(const std::vector<mac::Oyuncu>& kadro, uint8_t yedek) {
    std::vector<KadroOyuncusu> secilen;
    for (const mac::Oyuncu& o : kadro)
        if (o.yedek == yedek) secilen.push_back({o.ad, o.foto, o.forma_no});
    return secilen;
}

std::string sahne_basligi(uint8_t tur, uint8_t taraf, const mac::MacDurumu& mac) {
    switch (tur) {
        case 1: return ceviri::t_doldur("Kadro · {}", {{{}, taraf_takimi(mac, taraf).kisa_ad}});
        case 2: return ceviri::t_doldur("Diziliş · {}", {{{}, taraf_takimi(mac, taraf).kisa_ad}});
        case 3: return std::string(ceviri::t("Skor kartı"));
        case 4: return std::string(ceviri::t("İstatistik"));
        case 5: return std::string(ceviri::t("Puan durumu"));
        case 6: return std::string(ceviri::t("Gol krallığı"));
        default: return std::string(ceviri::t("Maç önü"));
    }
}

std::optional<SkorKartiSatiri> gol_satiri_sonraki(GolImleci& imlec) {
    while (imlec.sira < imlec.olaylar->size()) {
        const mac::Olay& o = (*imlec.olaylar)[imlec.sira++];
        if (o.oneri || !o.tur || !o.tur->gol_mu()) continue;
        std::string m;
        if (o.dakika && o.uzatma_dakikasi)
            m = std::to_string(*o.dakika) + "+" + std::to_string(*o.uzatma_dakikasi) + "'  ";
        else if (o.dakika)
            m = std::to_string(*o.dakika) + "'  ";
        m += o.oyuncu ? *o.oyuncu : std::string(ceviri::t("Gol"));
        if (o.tur->cins == mac::OlayCinsi::KendiKalesineGol) m += " (k.k.)";
        return SkorKartiSatiri{o.taraf, std::move(m)};
    }
    return std::nullopt;
}

std::optional<std::vector<DizilisOyuncusu>> dizilis_hatti_sonraki(DizilisImleci& imlec) {
    while (imlec.grup < kGrupSayisi) {
        const uint8_t g = imlec.grup++;
        std::vector<const mac::Oyuncu*> hat;
        for (const mac::Oyuncu& o : *imlec.kadro)
            if (o.yedek == 0 && grup(o.mevki) == g) hat.push_back(&o);
        if (hat.empty()) continue;
        // Numbered players first, ascending; equal ones keep their roster order.
        std::stable_sort(hat.begin(), hat.end(), [](const mac::Oyuncu* a, const mac::Oyuncu* b) {
            if (a->forma_no && b->forma_no) return *a->forma_no < *b->forma_no;
            return a->forma_no.has_value() && !b->forma_no.has_value();
        });
        std::vector<DizilisOyuncusu> satir;
        for (const mac::Oyuncu* o : hat)
            satir.push_back({o->forma_no ? std::to_string(*o->forma_no) : yayin_temasi::bas_harfler(o->ad),
                             alt_yazi(o->ad), o->foto});
        return satir;
    }
    return std::nullopt;
}

std::string dizilis_metni(const std::vector<mac::Oyuncu>& kadro) {
    std::array<uint32_t, kGrupSayisi> sayi{};
    for (const mac::Oyuncu& o : kadro)
        if (o.yedek == 0) ++sayi[grup(o.mevki)];
    std::string m;
    for (uint8_t g = 1; g < kGrupSayisi; ++g) {
        if (sayi[g] == 0) continue;
        if (!m.empty()) m += '-';
        m += std::to_string(sayi[g]);
    }
    return m;
}

SahneIcerigi sahne_icerigini_kur(uint8_t tur, uint8_t taraf, const mac::MacDurumu& m) {
    SahneIcerigi s{ust_satir(m), m.turnuva_logosu, sahne_turu::MacOnu{}};
    const mac::Takim& t = taraf_takimi(m, taraf);
    switch (tur) {
        case 0:
            s.veri = sahne_turu::MacOnu{sahne_takimi_kopyala(m.ev), sahne_takimi_kopyala(m.deplasman), m.saha};
            break;
        case 1:
            s.veri = sahne_turu::Kadro{t.ad, kadrodan_sec(t.kadro, 0), kadrodan_sec(t.kadro, 1), t.arma, t.renk,
                                       t.murekkep};
            break;
        case 2: {
            sahne_turu::Dizilis d{t.ad, dizilis_metni(t.kadro), {}, t.arma, t.teknik_direktor, t.renk, t.murekkep};
            DizilisImleci i{&t.kadro};
            while (auto hat = dizilis_hatti_sonraki(i)) d.hatlar.push_back(std::move(*hat));
            s.veri = std::move(d);
            break;
        }
        case 3: {
            sahne_turu::SkorKarti k{mac::devre_adi(m.devre), m.ev.ad, m.deplasman.ad, {}, m.ev.arma, m.deplasman.arma,
                                    m.ev.renk, m.deplasman.renk, m.ev.skor, m.deplasman.skor};
            GolImleci i{&m.olaylar};
            while (auto satir = gol_satiri_sonraki(i)) k.satirlar.push_back(std::move(*satir));
            s.veri = std::move(k);
            break;
        }
        case 4: s.veri = istatistik(m); break;
        default: s.veri = tablo(tur, m); break;
    }
    return s;
}

}  // namespace grafik
