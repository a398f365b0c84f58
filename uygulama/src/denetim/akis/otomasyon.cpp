#include "uygulama/src/denetim/akis/otomasyon.h"

#include <algorithm>
#include <array>

#include "ortak/ceviri.h"
#include "ortak/metin.h"

namespace akis {

namespace {

constexpr std::array<std::string_view, 6> kTetikKelimeleri{"yayin", "mac", "gol", "devre", "ikinci", "bitti"};
constexpr std::string_view kDakikaOneki = "dk:", kTusOneki = "tus:";

// A rule that fired less than this long ago does not fire again (goals in quick succession).
constexpr auto kYenidenTetiklemeAraligi = std::chrono::seconds(20);

bool kural_gecerli_mi(const OtomasyonKurali& k, std::optional<KuralHatasi>& hata) {
    hata.reset();
    if (k.tetik.tur() == KuralTetigi::Dakika && k.tetik.dakika_sayisi() == 0) {
        hata = KuralHatasi::SifirDakika;
    } else if (k.tetik.tur() == KuralTetigi::Tus && k.tetik.tus_sirasi() >= kF_TusuSayisi) {
        hata = KuralHatasi::TusDisinda;
    }
    return !hata;
}

void kurali_ekle(Otomasyon& o, const OtomasyonKurali& k, bool etkin) {
    o.sonraki_kimlik += 1;
    o.kurallar.push_back({k.tetik, k.icerik, o.sonraki_kimlik, std::min(k.gecikme, kSureSiniri),
                          std::min(k.sure, kSureSiniri), etkin});
}

bool eslesir(const Kural& r, KuralTetigi t) {
    switch (t.tur()) {
        case KuralTetigi::Dakika: {
            const uint32_t n = t.dakika_sayisi();
            const uint32_t p = r.tetik.dakika_sayisi();
            return n != 0 && r.tetik.tur() == KuralTetigi::Dakika && p >= 1 && n % p == 0;
        }
        case KuralTetigi::Tus:
            return r.tetik.tur() == KuralTetigi::Tus && r.tetik.tus_sirasi() == t.tus_sirasi();
        default:
            return r.tetik.tur() == t.tur();
    }
}

bool altbant_ustunde(const EylemIcerigi& e, uint64_t sira) {
    return e.tur == EylemTuru::AltBant && e.alt_bant_sirasi > sira;
}

// Deletes, in rule order, every rule whose content passes `sec`, collecting the off actions.
template <typename Secici>
std::vector<Eylem> kurallari_sil(Otomasyon& o, Secici sec) {
    std::vector<uint32_t> silinecek;
    for (const auto& r : o.kurallar) {
        if (sec(r.icerik)) {
            silinecek.push_back(r.kimlik);
        }
    }
    std::vector<Eylem> eylemler;
    for (const uint32_t k : silinecek) {
        auto e = kural_sil(o, k);
        eylemler.insert(eylemler.end(), e.begin(), e.end());
    }
    return eylemler;
}

}  // namespace

std::string KuralTetigi::etiket() const {
    switch (tur()) {
        case Yayin:
            return std::string(ceviri::t("Yayın başlayınca"));
        case Mac:
            return std::string(ceviri::t("Maç başlayınca"));
        case Gol:
            return std::string(ceviri::t("Gol olunca"));
        case Devre:
            return std::string(ceviri::t("Devre arasında"));
        case Ikinci:
            return std::string(ceviri::t("İkinci yarı başlayınca"));
        case Bitti:
            return std::string(ceviri::t("Maç bitince"));
        case Dakika:
            return ceviri::t_doldur("Her {n} dakikada", {{"n", std::to_string(dakika_sayisi())}});
        default:
            return ceviri::t_doldur("F{} tuşuna basınca", {{"", std::to_string(tus_sirasi() + 1u)}});
    }
}

bool ayni_tetik(KuralTetigi a, KuralTetigi b) {
    if (a.tur() != b.tur()) {
        return false;
    }
    if (a.tur() == KuralTetigi::Dakika) {
        return a.dakika_sayisi() == b.dakika_sayisi();
    }
    if (a.tur() == KuralTetigi::Tus) {
        return a.tus_sirasi() == b.tus_sirasi();
    }
    return true;
}

std::string tetik_adi(KuralTetigi t) {
    if (t.tur() == KuralTetigi::Dakika) {
        return std::string(kDakikaOneki) + std::to_string(t.dakika_sayisi());
    }
    if (t.tur() == KuralTetigi::Tus) {
        return std::string(kTusOneki) + std::to_string(t.tus_sirasi());
    }
    return std::string(kTetikKelimeleri[std::min<size_t>(t.tur(), kTetikKelimeleri.size() - 1)]);
}

std::optional<KuralTetigi> tetik_adini_coz(std::string_view kelime) {
    for (size_t i = 0; i < kTetikKelimeleri.size(); ++i) {
        if (kTetikKelimeleri[i] == kelime) {
            return KuralTetigi::tur_ile(static_cast<uint8_t>(i));
        }
    }
    if (kelime.starts_with(kDakikaOneki)) {
        const auto n = metin::ondalik_oku(kelime.substr(kDakikaOneki.size()), UINT32_MAX);
        if (n && *n != 0) {
            return KuralTetigi::dakika(static_cast<uint32_t>(*n));
        }
    } else if (kelime.starts_with(kTusOneki)) {
        const auto n = metin::ondalik_oku(kelime.substr(kTusOneki.size()), kF_TusuSayisi - 1);
        if (n) {
            return KuralTetigi::tus(static_cast<uint32_t>(*n));
        }
    }
    return std::nullopt;
}

std::vector<OtomasyonKurali> Otomasyon::kayitli_kurallar() const {
    std::vector<OtomasyonKurali> liste;
    liste.reserve(kurallar.size());
    for (const auto& r : kurallar) {
        liste.push_back({r.tetik, r.icerik, r.gecikme, r.sure, r.etkin});
    }
    return liste;
}

std::string KuralHatasi::metin() const {
    switch (tur) {
        case KuralHatasi::Dolu:
            return ceviri::t_doldur("En çok {} kural olabilir; yer açmak için birini sil.",
                                    {{"", std::to_string(kKuralSiniri)}});
        case KuralHatasi::SifirDakika:
            return std::string(ceviri::t("Dakika en az 1 olmalı."));
        case KuralHatasi::TusDisinda:
            return std::string(ceviri::t("Kısayol F1–F12 arasında olmalı."));
    }
    return {};
}

Otomasyon otomasyonu_kur(const std::vector<OtomasyonKurali>& kurallar, bool acik) {
    Otomasyon o;
    for (const auto& k : kurallar) {
        std::optional<KuralHatasi> hata;
        if (o.kurallar.size() >= kKuralSiniri || !kural_gecerli_mi(k, hata)) {
            continue;
        }
        kurali_ekle(o, k, k.etkin);
    }
    o.durduruldu = !acik;
    return o;
}

void kurallari_tetikle(Otomasyon& o, KuralTetigi t, Ani simdi) {
    const bool tus = t.tur() == KuralTetigi::Tus;
    if (o.durduruldu && !tus) {
        return;
    }
    // Rules are read by value: firing never changes the rule list, only the queue.
    for (const auto& r : o.kurallar) {
        if (!r.etkin || !eslesir(r, t)) {
            continue;
        }
        const auto bu_kural = [&](const KuyrukGirdisi& g) { return g.kural_kimligi == r.kimlik; };
        if (tus) {
            // A second press takes down what the first put up, or cancels what it still waits to show.
            auto gosterilen = std::find_if(o.kuyruk.begin(), o.kuyruk.end(),
                                           [&](const KuyrukGirdisi& g) { return bu_kural(g) && g.gosteriliyor; });
            if (gosterilen != o.kuyruk.end()) {
                gosterilen->bitis = simdi;
                continue;
            }
            if (std::any_of(o.kuyruk.begin(), o.kuyruk.end(), bu_kural)) {
                std::erase_if(o.kuyruk, bu_kural);
                continue;
            }
        } else {
            const auto son = std::find_if(o.son_tetiklemeler.begin(), o.son_tetiklemeler.end(),
                                          [&](const auto& s) { return s.first == r.kimlik; });
            if (son != o.son_tetiklemeler.end() &&
                (simdi < son->second || simdi - son->second < kYenidenTetiklemeAraligi)) {
                continue;
            }
        }
        std::erase_if(o.son_tetiklemeler, [&](const auto& s) { return s.first == r.kimlik; });
        o.son_tetiklemeler.emplace_back(r.kimlik, simdi);
        std::erase_if(o.kuyruk, [&](const KuyrukGirdisi& g) { return bu_kural(g) && !g.gosteriliyor; });
        KuyrukGirdisi g;
        g.gosterim = simdi + std::chrono::seconds(r.gecikme);
        if (r.sure != 0) {
            g.bitis = g.gosterim + std::chrono::seconds(r.sure);
        }
        g.icerik = r.icerik;
        g.kural_kimligi = r.kimlik;
        o.kuyruk.push_back(g);
    }
}

std::vector<Eylem> kuyrugu_ilerlet(Otomasyon& o, Ani simdi) {
    std::vector<Eylem> eylemler;
    const auto bitti = [&](const KuyrukGirdisi& g) { return g.gosteriliyor && g.bitis && *g.bitis <= simdi; };
    const auto bitenleri_indir = [&] {
        for (const auto& g : o.kuyruk) {
            if (bitti(g)) {
                eylemler.push_back({Yon::Kapat, g.icerik});
            }
        }
        std::erase_if(o.kuyruk, bitti);
    };
    bitenleri_indir();
    for (auto& g : o.kuyruk) {
        if (!g.gosteriliyor && g.gosterim <= simdi) {
            g.gosteriliyor = true;
            eylemler.push_back({Yon::Ac, g.icerik});
        }
    }
    // A late frame may find an entry both due to go up and to come down.
    bitenleri_indir();
    return eylemler;
}

void gosterilenleri_unut(Otomasyon& o, const EylemIcerigi& icerik) {
    std::erase_if(o.kuyruk, [&](const KuyrukGirdisi& g) { return g.gosteriliyor && ayni_icerik(g.icerik, icerik); });
}

std::vector<Eylem> kural_islerini_bitir(Otomasyon& o, uint32_t kimlik) {
    std::vector<Eylem> eylemler;
    for (const auto& g : o.kuyruk) {
        if (g.kural_kimligi == kimlik && g.gosteriliyor) {
            eylemler.push_back({Yon::Kapat, g.icerik});
        }
    }
    std::erase_if(o.kuyruk, [&](const KuyrukGirdisi& g) { return g.kural_kimligi == kimlik; });
    return eylemler;
}

std::optional<KuralHatasi> kural_ekle(Otomasyon& o, const OtomasyonKurali& kural) {
    if (o.kurallar.size() >= kKuralSiniri) {
        return KuralHatasi::Dolu;
    }
    std::optional<KuralHatasi> hata;
    if (!kural_gecerli_mi(kural, hata)) {
        return hata;
    }
    kurali_ekle(o, kural, true);
    return std::nullopt;
}

std::vector<Eylem> kural_sil(Otomasyon& o, uint32_t kimlik) {
    std::erase_if(o.kurallar, [&](const Kural& r) { return r.kimlik == kimlik; });
    return kural_islerini_bitir(o, kimlik);
}

std::vector<Eylem> kurali_etkinlestir(Otomasyon& o, uint32_t kimlik, bool acik) {
    const auto r = std::find_if(o.kurallar.begin(), o.kurallar.end(), [&](const Kural& k) { return k.kimlik == kimlik; });
    if (r == o.kurallar.end()) {
        return {};
    }
    r->etkin = acik;
    return acik ? std::vector<Eylem>{} : kural_islerini_bitir(o, kimlik);
}

std::vector<Eylem> otomasyonu_ac_kapat(Otomasyon& o, bool acik) {
    o.durduruldu = !acik;
    if (acik) {
        return {};
    }
    std::vector<Eylem> eylemler;
    for (const auto& g : o.kuyruk) {
        if (g.gosteriliyor) {
            eylemler.push_back({Yon::Kapat, g.icerik});
        }
    }
    o.kuyruk.clear();
    return eylemler;
}

std::vector<OtomasyonKurali> hazir_paket_kurallari(const std::vector<Kural>& kurallar) {
    const std::array<OtomasyonKurali, 3> paket{{
        {KuralTetigi::tur_ile(KuralTetigi::Yayin), sahne_icerigi(kSahneMaconu), 0, 15, true},
        {KuralTetigi::tur_ile(KuralTetigi::Gol), sahne_icerigi(kSahneSkor), 3, 8, true},
        {KuralTetigi::tur_ile(KuralTetigi::Devre), sahne_icerigi(kSahneIstatistik), 0, 20, true},
    }};
    std::vector<OtomasyonKurali> eksik;
    for (const auto& p : paket) {
        const bool var = std::any_of(kurallar.begin(), kurallar.end(), [&](const Kural& r) {
            return ayni_tetik(r.tetik, p.tetik) && ayni_icerik(r.icerik, p.icerik);
        });
        if (!var) {
            eksik.push_back(p);
        }
    }
    return eksik;
}

std::optional<KuralHatasi> paketi_ekle(Otomasyon& o) {
    for (const auto& k : hazir_paket_kurallari(o.kurallar)) {
        if (o.kurallar.size() >= kKuralSiniri) {
            return KuralHatasi::Dolu;
        }
        kurali_ekle(o, k, true);
    }
    return std::nullopt;
}

std::vector<Eylem> alt_bant_silindi(Otomasyon& o, uint64_t sira) {
    // The rules of lower third i go first, so that the lowered indexes of the later ones cannot be
    // taken for it.
    auto eylemler = kurallari_sil(o, [&](const EylemIcerigi& e) {
        return e.tur == EylemTuru::AltBant && e.alt_bant_sirasi == sira;
    });
    for (auto& r : o.kurallar) {
        if (altbant_ustunde(r.icerik, sira)) {
            --r.icerik.alt_bant_sirasi;
        }
    }
    for (auto& g : o.kuyruk) {
        if (altbant_ustunde(g.icerik, sira)) {
            --g.icerik.alt_bant_sirasi;
        }
    }
    return eylemler;
}

std::vector<Eylem> medya_silindi(Otomasyon& o, uint32_t id) {
    return kurallari_sil(o, [&](const EylemIcerigi& e) { return e.tur == EylemTuru::Medya && e.medya_id == id; });
}

}  // namespace akis
