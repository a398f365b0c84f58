#include "uygulama/src/mac/mac_konsolu.h"

#include <algorithm>
#include <type_traits>

#include "kimlik/mac/isci.h"
#include "ortak/ceviri.h"
#include "ortak/gunluk.h"
#include "ortak/sunucu_metni.h"

namespace mac {

namespace {

bool kimlik_var(const std::vector<Olay>& olaylar, const std::string& kimlik) {
    return std::any_of(olaylar.begin(), olaylar.end(), [&](const Olay& o) { return o.kimlik == kimlik; });
}

// Whether an answer of the reader about following `takip` belongs to the open console.
bool konsolun_mu(const MacKonsolAlani& alan, uint64_t takip) { return alan.konsol && alan.konsol->takip == takip; }

void anlik_goruntu_al(MacKonsolAlani& alan, guncelleme::Durum g, An simdi) {
    if (!alan.konsol || (g.takip != 0 && !konsolun_mu(alan, g.takip))) return;
    MacKonsolu& k = *alan.konsol;
    if (k.durum) {
        const Olay* en_yeni = nullptr;
        for (const Olay& o : g.durum.olaylar)
            if (o.tur && !o.oneri && !kimlik_var(k.durum->olaylar, o.kimlik)) en_yeni = &o;
        if (en_yeni) {
            const Takim* takim = olay_takimi(g.durum, en_yeni->taraf);
            k.olay_bandi = OlayBandi{takim ? takim->kisa_ad : std::string(), en_yeni->oyuncu, en_yeni->ikinci_oyuncu,
                                     en_yeni->oyuncu_foto, simdi, *en_yeni->tur};
        }
    }
    k.durum = std::move(g.durum);
    k.saat_referansi = g.taban;
    k.sahne_dugmeleri_kullanilir = g.elle_isaretler_gecerli;
    k.eskime_notu.reset();
}

void konsol_kapandi(MacKonsolAlani& alan, guncelleme::Kapandi kapanis) {
    // The answer to letting a following go comes after the fetch under way: by then another
    // console may be open, the manual match's among them.
    if (!konsolun_mu(alan, kapanis.takip)) return;
    std::optional<std::string> iptal_edilen;
    if (alan.konsol && alan.konsol->geri_alinabilir) iptal_edilen = alan.konsol->geri_alinabilir->etiket;
    konsolu_kapat(alan);
    if (!kapanis.sinif) {
        alan.kapanis_notu.reset();
        return;
    }
    std::string ayrinti = kapanis.metin.value_or("");
    if (iptal_edilen)
        ayrinti += ceviri::t_doldur(" Gönderilmeyi bekleyen kayıt İPTAL EDİLDİ: {}.", {{"", *iptal_edilen}});
    alan.kapanis_notu = KapanisNotu{std::move(ayrinti), uint8_t(*kapanis.sinif)};
}

void okuma_basarisiz(MacKonsolAlani& alan, guncelleme::Hata o) {
    if (o.mac_icin) {
        if (konsolun_mu(alan, o.takip)) alan.konsol->eskime_notu = EskimeNotu{o.sinif, std::move(o.metin)};
        return;
    }
    alan.mac_listesi = MacListesiDurumu{.hal = MacListesiHali::Alinamadi, .ayrinti = std::move(o.metin), .sinif = o.sinif};
}

void yazma_sonucu_geldi(MacKonsolAlani& alan, guncelleme::YazmaSonucu g) {
    if (alan.konsol) {
        auto& bekleyen = alan.konsol->bekleyen_yazmalar;
        auto y = std::find_if(bekleyen.begin(), bekleyen.end(), [&](const BekleyenYazma& b) { return b.n == g.sira; });
        if (y != bekleyen.end()) {
            if (g.sonuc.hal == YazmaHali::Yazildi)
                alan.konsol->son_yazma.reset();
            else
                alan.konsol->son_yazma = SonYazma{std::move(y->etiket), std::move(g.sonuc), std::move(y->duzenleme)};
            bekleyen.erase(y);
            return;
        }
    }
    // A write whose console has closed: its failure must not vanish.
    auto& kapali = alan.kapali_yazmalar;
    auto y = std::find_if(kapali.begin(), kapali.end(), [&](const KapaliYazma& b) { return b.n == g.sira; });
    if (y == kapali.end()) return;
    if (g.sonuc.hal != YazmaHali::Yazildi) {
        SonYazma son{std::move(y->etiket), std::move(g.sonuc), std::move(y->duzenleme)};
        gunluk::yaz(GunlukSeviyesi::Uyari, "maç", yazma_sonucu_satiri(son));
        alan.kapanan_son_yazma = std::move(son);
    }
    kapali.erase(y);
}

}  // namespace

void konsolu_kapat(MacKonsolAlani& alan) {
    if (!alan.konsol) return;
    for (BekleyenYazma& y : alan.konsol->bekleyen_yazmalar)
        alan.kapali_yazmalar.push_back({alan.konsol->mac_anahtari, std::move(y.etiket), std::move(y.duzenleme), y.n});
    alan.konsol.reset();
}

std::string mac_yazma_hatasi_metni(MacYazmaHatasi sinif) {
    const char* metin;
    switch (sinif) {
        case MacYazmaHatasi::Ulasilamadi:
            metin = "Sunucuya ulaşılamıyor. Bağlantı gelince kendiliğinden sürer.";
            break;
        case MacYazmaHatasi::OturumReddedildi:
            metin = "Oturum yenileniyor. Sürmezse Bağlantılar'dan yeniden giriş yapın.";
            break;
        case MacYazmaHatasi::KimlikBagliDegil:
            metin = "Korvatek hesabı bağlı değil. Bağlantılar ekranından bağlayın.";
            break;
        case MacYazmaHatasi::BagliKullaniciYok:
            metin = "Bağlı Korvatek hesabı kullanılamıyor. Bağlantılar ekranından başka bir hesap bağlayın.";
            break;
        case MacYazmaHatasi::Yasak:
            metin = "Bu maçı yönetme yetkiniz yok. Turnuva yöneticisinden görev isteyin.";
            break;
        case MacYazmaHatasi::Bulunamadi:
            metin = "Maç bulunamadı; silinmiş ya da taşınmış olabilir. Listeyi yenileyin.";
            break;
        case MacYazmaHatasi::CiftCanliOlay:
            metin = "Aynı olay az önce girilmiş. Gerçekten ikinci bir kayıtsa alttaki düğmeyle ekleyin.";
            break;
        case MacYazmaHatasi::Cakisma:
            metin = "Maçın şu anki durumu buna izin vermiyor.";
            break;
        case MacYazmaHatasi::Kilitli:
            metin = "Turnuva yönetici tarafından donduruldu; kayıt girilemez.";
            break;
        case MacYazmaHatasi::CokIstek:
            metin = "Çok sık istek gönderildi. Birkaç saniye sonra yeniden deneyin.";
            break;
        case MacYazmaHatasi::Reddedildi:
            metin = "Sunucu isteği kabul etmedi.";
            break;
        case MacYazmaHatasi::SunucuArizasi:
            metin = "Sunucuda geçici bir arıza var. Kendiliğinden yeniden denenir.";
            break;
        default:
            metin = "Uygulama ile sunucu uyumsuz. Uygulamayı güncelleyin.";
            break;
    }
    return std::string(ceviri::t(metin));
}

std::string is_metnini_cevir(std::string metin) {
    // A closing note may carry the cancelled entry's line after the worker's sentence.
    for (const std::string_view kendi : {isci::OTURUM_HAZIR_DEGIL, isci::BELIRSIZ_METNI, KAPANIRKEN_YANITSIZ_METNI})
        if (metin.starts_with(kendi))
            return std::string(ceviri::t(kendi)) + sunucu::hata_metnini_cevir(metin.substr(kendi.size()));
    return sunucu::hata_metnini_cevir(std::move(metin));
}

std::string yazma_sonucu_satiri(const SonYazma& y) {
    const ceviri::CeviriArgumani etiket{"etiket", y.etiket};
    switch (y.sonuc.hal) {
        case YazmaHali::Reddedildi:
            return ceviri::t_doldur("{etiket}: YAZILMADI", {etiket}) + " " + is_metnini_cevir(y.sonuc.metin) + " " +
                   mac_yazma_hatasi_metni(y.sonuc.sinif);
        case YazmaHali::Belirsiz:
            return ceviri::t_doldur("{etiket}: YAZILDI MI BİLİNMİYOR — skoru kontrol edin", {etiket}) + " " +
                   is_metnini_cevir(y.sonuc.metin);
        case YazmaHali::Gonderilmedi:
            return ceviri::t_doldur("{etiket}: bağlantı uzun süre gelmedi, GÖNDERİLMEDİ", {etiket}) + " ";
        case YazmaHali::Yazildi: break;
    }
    return y.etiket;
}

uint64_t konsol_ac(MacKonsolAlani& alan, std::string mac_anahtari, std::string kaynak_adi) {
    alan.kapanis_notu.reset();
    alan.kapanan_son_yazma.reset();
    alan.konsol = MacKonsolu{};
    alan.konsol->mac_anahtari = std::move(mac_anahtari);
    alan.konsol->kaynak_adi = std::move(kaynak_adi);
    alan.konsol->takip = ++alan.son_takip;
    return alan.konsol->takip;
}

void konsolu_guncelle(MacKonsolAlani& alan, MacGuncellemesi guncelleme, An simdi) {
    std::visit(
        [&](auto&& g) {
            using T = std::decay_t<decltype(g)>;
            if constexpr (std::is_same_v<T, guncelleme::Liste>)
                alan.mac_listesi = MacListesiDurumu{.hal = MacListesiHali::Yuklendi,
                                                    .maclar = std::move(g.ogeler),
                                                    .okunamayan = g.atlanan,
                                                    .eksik_olabilir = g.kesik};
            else if constexpr (std::is_same_v<T, guncelleme::Durum>)
                anlik_goruntu_al(alan, std::move(g), simdi);
            else if constexpr (std::is_same_v<T, guncelleme::Kapandi>)
                konsol_kapandi(alan, std::move(g));
            else if constexpr (std::is_same_v<T, guncelleme::Hata>)
                okuma_basarisiz(alan, std::move(g));
            else if constexpr (std::is_same_v<T, guncelleme::YazmaSonucu>)
                yazma_sonucu_geldi(alan, std::move(g));
            else
                alan.yazici_birikimi = g.sayi;
        },
        std::move(guncelleme));
}

void geri_alinabiliri_kuyruga_al(MacKonsolAlani& alan, An simdi) {
    if (!alan.konsol || !alan.konsol->geri_alinabilir) return;
    if (simdi < alan.konsol->geri_alinabilir->an + std::chrono::seconds(5)) return;
    geri_alinabiliri_hemen_kuyruga_al(alan);
}

void geri_alinabiliri_hemen_kuyruga_al(MacKonsolAlani& alan) {
    if (!alan.konsol || !alan.konsol->geri_alinabilir) return;
    GeriAlinabilirDuzenleme& g = *alan.konsol->geri_alinabilir;
    alan.duzenleme_kuyrugu.push_back({alan.konsol->mac_anahtari, std::move(g.duzenleme), std::move(g.etiket)});
    alan.konsol->geri_alinabilir.reset();
}

void konsol_alanini_sifirla(MacKonsolAlani& alan, bool elle_giris) {
    konsolu_kapat(alan);
    alan.duzenleme_kuyrugu.clear();
    alan.kapanis_notu.reset();
    alan.mac_listesi = MacListesiDurumu{};
    alan.liste_filtresi = KesifPenceresi::Acik;
    alan.yazici_birikimi = 0;
    alan.skorbord_acik = !elle_giris;
}

void elle_maci_konsola_yukle(MacKonsolAlani& alan, std::string mac_anahtari, MacDurumu durum,
                             SaatReferansi referans, An simdi) {
    if (!alan.konsol) konsol_ac(alan, std::move(mac_anahtari), std::string(ceviri::t("Elle maç")));
    konsolu_guncelle(alan, guncelleme::Durum{std::move(durum), referans, true}, simdi);
}

}  // namespace mac
