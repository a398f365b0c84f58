#include "uygulama/src/tasarim_ekrani/grafik_panelleri.h"

#include <algorithm>
#include <string>

#include "ortak/ceviri.h"
#include "ortak/metin.h"
#include "uygulama/src/kit/kit.h"
#include "uygulama/src/kit/tema.h"
#include "yakalama/varlik_adi.h"

namespace grafik {

namespace {

using arayuz::Dugme;
using arayuz::Etiket;
using arayuz::Renk;
using arayuz::Satir;
using arayuz::Ui;
using arayuz::Yon;

constexpr Renk KIRMIZI = arayuz::renk(0xE5484D);
constexpr Renk BEYAZ = arayuz::renk(0xFFFFFF);
constexpr size_t AD_SINIRI = YayinIcerigi::AD_SINIRI;
constexpr size_t METIN_SINIRI = YayinIcerigi::METIN_SINIRI;

bool video_mu(const yakalama::MedyaOgesi& m) { return yakalama::video_dosyasi_mi(m.dosya).has_value(); }

bool bos_mu(std::string_view s) { return metin::kirp(s).empty(); }

void satir_etiketi(Ui& ui, std::string metin) {
    ui.etiket({std::move(metin), 12.0f, std::nullopt, tema::renk::YAZI, Etiket::Kaydirma::Uc});
}

Satir sagdan_satir() {
    Satir s;
    s.yon = Yon::SagdanSola;
    return s;
}

// A row's "Sil": one press asks for the delete, with no second press.
bool sil_dugmesi(Ui& ui) { return ui.dugme(Dugme::yazili(std::string(ceviri::t("Sil"))), "sil").tiklandi; }

void grafik_gizle_dugmesi(Ui& ui, bool& gorunur, const YayinIcerigi& c) {
    if (ui.dugme(Dugme::yazili(std::string(ceviri::t(gorunur ? "Grafikleri gizle" : "Grafikleri göster")))).tiklandi)
        gorunur = !gorunur;
    if (!gorunur && grafik_yayinda(c)) kit::rozet(ui, ceviri::t("Yayında"), KIRMIZI);
}

void grafikler_basligi(Ui& ui, bool& gorunur, const YayinIcerigi& c) {
    Satir s;
    ui.satir(s, [&](Ui& r) {
        kit::kalin_baslik(r, ceviri::t("GRAFİKLER"));
        r.satir(sagdan_satir(), [&](Ui& sag) { grafik_gizle_dugmesi(sag, gorunur, c); });
    });
}

void alt_bant_satiri(Ui& ui, bool yayinda, uint64_t sira, const AltBant& b, GrafikIstegi& istek) {
    ui.kimlik("alt-bant-" + std::to_string(sira), [&](Ui& u) {
        u.satir(sagdan_satir(), [&](Ui& r) {
            if (yayin_dugmesi(r, yayinda)) istek = icerik::AltBantYayin{sira};
            if (sil_dugmesi(r)) istek = icerik::AltBantSil{sira};
            satir_etiketi(r, b.unvan.empty() ? b.ad : b.ad + " · " + b.unvan);
        });
    });
}

void alt_bant_ekleme_satiri(Ui& ui, GrafikSekmesiDurumu& s, GrafikIstegi& istek) {
    const bool ad_var = !bos_mu(s.ad_tamponu);
    bool ekle = false;
    Satir sa;
    ui.satir(sa, [&](Ui& r) {
        r.devre_disi(!ad_var, [&](Ui& d) { ekle = d.dugme(Dugme::yazili(std::string(ceviri::t("Alt bant ekle")))).tiklandi; });
        const auto y = r.alan("alt-bant-unvan", s.unvan_tamponu, ceviri::t("Unvan (isteğe bağlı)"), false, 0, AD_SINIRI);
        if (y.enter_ile_birakildi && ad_var) ekle = true;
    });
    if (!ekle) return;
    istek = icerik::AltBantEkle{s.ad_tamponu, s.unvan_tamponu};
    s.ad_tamponu.clear();
    s.unvan_tamponu.clear();
}

void alt_bant_paneli(Ui& ui, GrafikSekmesiDurumu& s, const YayinIcerigi& c, GrafikIstegi& istek) {
    kit::kalin_baslik(ui, ceviri::t("ALT BANT"));
    if (c.alt_bantlar.empty()) kit::aciklama_kaydirmali(ui, ceviri::t("İsim ve unvan ekle; yayın sırasında tek basışla ekrana gelir."));
    for (size_t i = 0; i < c.alt_bantlar.size(); ++i)
        alt_bant_satiri(ui, c.yayindaki_alt_bant == i, i, c.alt_bantlar[i], istek);
    if (c.alt_bantlar.size() >= YayinIcerigi::EN_FAZLA_ALT_BANT) {
        kit::aciklama_kaydirmali(ui, ceviri::t_doldur("Liste dolu (en çok {AZAMI_ALT_BANT} alt bant).",
                                                       {{"AZAMI_ALT_BANT", std::to_string(YayinIcerigi::EN_FAZLA_ALT_BANT)}}));
        return;
    }
    ui.alan("alt-bant-ad", s.ad_tamponu, ceviri::t("İsim"), false, 0, AD_SINIRI);
    alt_bant_ekleme_satiri(ui, s, istek);
}

void duyuru_paneli(Ui& ui, GrafikSekmesiDurumu& s, const YayinIcerigi& c, GrafikIstegi& istek) {
    kit::kalin_baslik(ui, ceviri::t("DUYURU ŞERİDİ"));
    if (ui.alan("duyuru", s.duyuru_tamponu, ceviri::t("Ekranın altında geçecek kısa metin"), false, 0, METIN_SINIRI).degisti)
        istek = icerik::DuyuruMetni{s.duyuru_tamponu};
    // Each panel's "Yayına al" in a scope of its own: two with one id would each lose the press.
    ui.kimlik("duyuru-yayini", [&](Ui& u) {
        if (yayin_dugmesi(u, c.duyuru_yayinda, !c.duyuru.empty())) istek = icerik::DuyuruAnahtari{};
    });
}

void gorsel_yayin_satiri(Ui& ui, const yakalama::MedyaOgesi& m, const YayinIcerigi& c, GrafikIstegi& istek) {
    const bool yayinda = c.yayindaki_medya == 1 && c.yayindaki_medya_id == m.kimlik &&
                         std::any_of(c.medya.begin(), c.medya.end(), [&](const auto& o) { return o.kimlik == m.kimlik; });
    ui.kimlik("gorsel-" + std::to_string(m.kimlik), [&](Ui& u) {
        u.satir(sagdan_satir(), [&](Ui& r) {
            if (yayin_dugmesi(r, yayinda)) istek = icerik::MedyaYayin{m.kimlik};
            satir_etiketi(r, m.ad);
        });
    });
}

void medya_paneli(Ui& ui, const YayinIcerigi& c, GrafikIstegi& istek) {
    kit::kalin_baslik(ui, ceviri::t("MEDYA"));
    for (const auto& m : c.medya)
        if (!video_mu(m)) gorsel_yayin_satiri(ui, m, c, istek);
}

void geri_sayim_alani(Ui& ui, uint32_t& dakika, GrafikIstegi& istek) {
    Satir s;
    ui.satir(s, [&](Ui& r) {
        kit::aciklama(r, ceviri::t("Geri sayım"));
        float deger = float(dakika);
        const std::string bicim = "%.0f" + std::string(ceviri::t(" dk"));
        if (r.surukle("geri-sayim", deger, 1, 0, float(YayinIcerigi::EN_FAZLA_BEKLEME_DK), bicim).degisti) {
            dakika = uint32_t(std::clamp(deger, 0.0f, float(YayinIcerigi::EN_FAZLA_BEKLEME_DK)) + 0.5f);
            istek = icerik::GeriSayimDakikasi{dakika};
        }
        kit::aciklama(r, ceviri::t("(0: geri sayım yok)"));
    });
}

void bekleme_paneli(Ui& ui, GrafikSekmesiDurumu& s, const YayinIcerigi& c, GrafikIstegi& istek) {
    kit::kalin_baslik(ui, ceviri::t("BEKLEME EKRANI"));
    kit::aciklama_kaydirmali(ui, ceviri::t("Yayın başlamadan ya da arada ekranı kaplar; geri sayım açıldığı an başlar."));
    if (ui.alan("bekleme-basligi", s.bekleme_tamponu, ceviri::t("Birazdan başlıyoruz"), false, 0, METIN_SINIRI).degisti)
        istek = icerik::BeklemeBasligi{s.bekleme_tamponu};
    geri_sayim_alani(ui, s.bekleme_dk, istek);
    ui.kimlik("bekleme-yayini", [&](Ui& u) {
        if (yayin_dugmesi(u, c.bekleme_baslangici.has_value())) istek = icerik::BeklemeAnahtari{};
    });
}

void medya_satiri(Ui& ui, const yakalama::MedyaOgesi& m, GrafikIstegi& istek) {
    ui.satir(sagdan_satir(), [&](Ui& r) {
        if (sil_dugmesi(r)) istek = icerik::MedyaSil{m.kimlik};
        r.satir({}, [&](Ui& sol) {
            sol.etiket({m.ad, 12.0f, std::nullopt, tema::renk::YAZI, Etiket::Kaydirma::Uc});
            if (video_mu(m)) kit::rozet(sol, ceviri::t("video · kaynaklarda"), tema::renk::IKINCIL);
        });
    });
}

void medya_dongu_kutusu(Ui& ui, const yakalama::MedyaOgesi& m, GrafikIstegi& istek,
                        std::span<const uint32_t> acik_videolar) {
    Satir s;
    ui.satir(s, [&](Ui& r) {
        bool dongu = m.dongu;
        if (r.onay_kutusu(dongu, ceviri::t("Döngüde oynat")).degisti) istek = icerik::MedyaDongusu{m.kimlik, dongu};
        r.ipucu(ceviri::t("Kaynak olarak açılınca bitince başa sarıp yeniden oynar (arka plan, tanıtım). Geçiş videosu ve "
                          "otomasyonun araya aldığı video her zaman bir kez oynar."));
        if (std::find(acik_videolar.begin(), acik_videolar.end(), m.kimlik) != acik_videolar.end())
            kit::aciklama(r, ceviri::t("yayında · bir sonraki açılışta geçerli"));
    });
}

}  // namespace

bool yayin_dugmesi(Ui& ui, bool yayinda, bool etkin) {
    Dugme d = Dugme::yazili(std::string(ceviri::t(yayinda ? "Yayından kaldır" : "Yayına al")));
    d.parcalar[0].boy = 11.5f;
    if (yayinda) {
        d.dolgu = KIRMIZI;
        d.parcalar[0].renk = BEYAZ;
    }
    bool t = false;
    ui.devre_disi(!etkin, [&](Ui& u) { t = u.dugme(d, "yayin").tiklandi; });
    return t;
}

bool grafik_yayinda(const YayinIcerigi& c) {
    return (c.yayindaki_alt_bant && *c.yayindaki_alt_bant < c.alt_bantlar.size()) || (c.duyuru_yayinda && !c.duyuru.empty());
}

void grafik_sekmesi(Ui& ui, GrafikSekmesiDurumu& s, const YayinIcerigi& c, GrafikIstegi& istek) {
    tamponlari_doldur(s, c);
    grafikler_basligi(ui, s.denetimler_gorunur, c);
    if (!s.denetimler_gorunur) return;
    const float bosluk = 8;
    kit::kart(ui, [&](Ui& u) { alt_bant_paneli(u, s, c, istek); });
    ui.bosluk(bosluk);
    kit::kart(ui, [&](Ui& u) { duyuru_paneli(u, s, c, istek); });
    if (std::any_of(c.medya.begin(), c.medya.end(), [](const auto& m) { return !video_mu(m); })) {
        ui.bosluk(bosluk);
        kit::kart(ui, [&](Ui& u) { medya_paneli(u, c, istek); });
    }
    ui.bosluk(bosluk);
    kit::kart(ui, [&](Ui& u) { bekleme_paneli(u, s, c, istek); });
}

void medya_kutuphanesi_paneli(Ui& ui, const YayinIcerigi& c, GrafikIstegi& istek,
                              std::span<const uint32_t> acik_videolar) {
    kit::aciklama_kaydirmali(
        ui, ceviri::t("Görseli (PNG, JPG ya da WebP) pencereye bırak ve \"Medya kütüphanesine\"yi seç. Canlı → Grafik'ten tam "
                      "ekran yayına alınır; otomasyon da gösterebilir. Videoyu (MP4, MOV) bırakınca kaynak listesine kamera "
                      "gibi eklenir: Başlat ve KES ile yayına girer."));
    for (const auto& m : c.medya)
        ui.kimlik("medya-" + std::to_string(m.kimlik), [&](Ui& u) {
            medya_satiri(u, m, istek);
            if (video_mu(m)) medya_dongu_kutusu(u, m, istek, acik_videolar);
        });
}

}  // namespace grafik
