#include "uygulama/src/kit/kit.h"

#include <algorithm>
#include <cmath>

#include "ortak/ceviri.h"
#include "platform/harf.h"
#include "uygulama/src/kit/tema.h"

namespace kit {

using arayuz::Cerceve;
using arayuz::Etiket;
using arayuz::Satir;
using arayuz::Yon;

namespace {

// A row of interaction height: free width, 30 points, children centred, running the way the
// enclosing layout prefers.
Satir etkilesim_satiri(const Ui& ui) {
    Satir s;
    s.yon = ui.sagdan_sola() ? Yon::SagdanSola : Yon::SoldanSaga;
    return s;
}

void nokta(Ui& ui, Renk r, arayuz::Vek2 alan) {
    const auto y = ui.alan_ayir(alan, false, "nokta", "");
    ui.boyayici().daire_doldur(y.alan.orta(), 3, r);
}

}  // namespace

std::string turkce_buyuk_harf(std::string_view metin) {
    return ceviri::DIL.load() == 1 ? harf::buyuk_harf(metin) : harf::turkce_buyuk_harf(metin);
}

void durum_notu_icerigi(Ui& ui, Renk r, std::string_view metin) {
    nokta(ui, r, {7, 7});
    ui.bosluk(2);
    ui.sonraki_tanik("not");
    ui.etiket({std::string(metin), 11.5f, std::nullopt, tema::renk::IKINCIL});
}

void durum_notu(Ui& ui, Renk r, std::string_view metin) {
    ui.satir(etkilesim_satiri(ui), [&](Ui& s) { durum_notu_icerigi(s, r, metin); });
}

void durum_notu_kaydirmali(Ui& ui, Renk r, std::string_view metin) {
    Satir sa = etkilesim_satiri(ui);
    // As high as the wrapped text: a note in the middle of a form leaves room for what follows.
    sa.icerik_yuksekligi = true;
    sa.ortala = false;
    ui.satir(sa, [&](Ui& s) {
        nokta(s, r, {7, 15});
        s.bosluk(2);
        s.sonraki_tanik("not");
        s.etiket({std::string(metin), 11.5f, std::nullopt, tema::renk::IKINCIL, Etiket::Kaydirma::Acik});
    });
}

bool kucuk_dugme(Ui& ui, std::string_view metin, std::string_view kimlik) {
    const auto& stil = ui.baglam().stil();
    const auto& b = stil.bicim(arayuz::YaziStili::Dugme);
    const arayuz::Vek2 m = ui.metin_boyutu({std::string(metin), b.boy, b.aile});
    arayuz::Dugme d = arayuz::Dugme::yazili(std::string(metin));
    d.kesin_boy = true;
    d.en_az_boy = {m.x + 2 * stil.dugme_ic_boslugu.x, m.y};
    ui.sonraki_tanik("kucuk-dugme");
    return ui.dugme(d, kimlik).tiklandi;
}

void rozet(Ui& ui, std::string_view metin, Renk r) {
    const std::string buyuk = turkce_buyuk_harf(metin);
    const bool gri = r == tema::renk::SOLUK || r == tema::renk::IKINCIL;
    Cerceve c;
    c.ust = c.alt = 2;
    c.sol = c.sag = gri ? 2 : 5;
    c.kose = 255;
    c.dolgu = gri ? arayuz::kSaydam : arayuz::carp(r, 0.16f);
    ui.cerceve(c, [&](Ui& u) {
        u.sonraki_tanik("rozet");
        u.etiket({buyuk, 9.5f, tema::YAZI_ORTA, r, Etiket::Kaydirma::Kapali});
    });
}

void olcum_kutusu(Ui& ui, std::string_view baslik, std::string_view deger, Renk r) {
    ui.dikey([&](Ui& u) {
        u.bosluk(2);
        u.etiket({turkce_buyuk_harf(baslik), 9.5f, tema::YAZI_ORTA, tema::renk::SOLUK});
        u.etiket({std::string(deger), 15.0f, std::string(arayuz::kEsAralikli), r});
        u.bosluk(2);
    });
}

arayuz::Yanit acma_kapama_anahtari(Ui& ui, bool acik, std::string_view etiket) {
    const Etiket e{std::string(etiket), 12.5f, tema::YAZI_ORTA, acik ? tema::renk::YAZI : tema::renk::IKINCIL,
                   Etiket::Kaydirma::Kapali};
    const arayuz::Vek2 m = etiket.empty() ? arayuz::Vek2{0, 0} : ui.metin_boyutu(e);
    ui.sonraki_tanik("anahtar", acik);
    arayuz::Yanit y = ui.alan_ayir({m.x + 38, std::max(m.y, 16.0f)}, true, "anahtar", etiket);
    const float x0 = y.alan.x, cy = y.alan.y + y.alan.h / 2;
    auto b = ui.boyayici();
    const arayuz::Dikdortgen iz{x0, cy - 8, 30, 16};
    if (acik) {
        b.dikdortgen_doldur(iz, y.uzerinde ? arayuz::renk(0x82EF97) : tema::renk::TAMAM, 255);
        b.daire_doldur({x0 + 22, cy}, 6, tema::renk::SAYFA);
    } else {
        b.dikdortgen_doldur(iz, y.uzerinde ? tema::renk::CIZGI : tema::renk::ARAC_ACIK, 255);
        b.dikdortgen_ciz(iz, tema::renk::CIZGI, 255, 1);
        b.daire_doldur({x0 + 8, cy}, 6, tema::renk::IKINCIL);
    }
    if (!etiket.empty()) b.metin({x0 + 38, cy - m.y / 2}, e);
    return y;
}

void aciklama(Ui& ui, std::string_view metin) {
    ui.etiket({std::string(metin), 11.0f, std::nullopt, tema::renk::SOLUK});
}

void aciklama_kaydirmali(Ui& ui, std::string_view metin) {
    ui.etiket({std::string(metin), 11.0f, std::nullopt, tema::renk::SOLUK, Etiket::Kaydirma::Acik});
}

void iki_sutunlu_izgara(Ui& ui, std::span<const Etiket> etiketler, float x, float y,
                        const std::function<void(Ui&, size_t)>& hucre) {
    float sutun = 0;
    for (const Etiket& e : etiketler) sutun = std::max(sutun, ui.metin_boyutu(e).x);
    ui.dikey([&](Ui& izgara) {
        izgara.oge_araligi_y(y);
        for (size_t i = 0; i < etiketler.size(); ++i) {
            izgara.satir({}, [&](Ui& r) {
                r.oge_araligi_x(x);
                r.sonraki_tanik("etiket");
                r.etiket(etiketler[i]);
                // A space is no element: the second column follows it after one item spacing.
                r.bosluk(sutun - r.metin_boyutu(etiketler[i]).x);
                hucre(r, i);
            });
        }
    });
}

void kart(Ui& ui, const std::function<void(Ui&)>& icerik, bool vurgulu) {
    arayuz::Cerceve c;
    c.sol = c.sag = 12;
    c.ust = c.alt = 9;
    c.kose = 6;
    c.cizgi = 1;
    c.dolgu = vurgulu ? tema::renk::ARAC_ACIK : tema::renk::SOLUK_ZEMIN;
    c.cizgi_rengi = vurgulu ? tema::renk::VURGU : tema::renk::KART_CIZGISI;
    ui.cerceve(c, [&](Ui& u) {
        u.en_az_genislik(u.bos_genislik());
        icerik(u);
    });
}

void kalin_baslik(Ui& ui, std::string_view metin) {
    ui.etiket({std::string(metin), 10.0f, tema::YAZI_KALIN, tema::renk::SOLUK});
}

void dar_etiket(Ui& ui, std::string_view metin, Renk r) {
    ui.dikey([&](Ui& u) {
        u.en_fazla_genislik(std::min(u.bos_genislik(), 170.0f));
        u.etiket({std::string(metin), 11.5f, std::nullopt, r, Etiket::Kaydirma::Uc});
    });
}

bool gezinme_dugmesi(Ui& ui, bool secili, std::string_view simge, std::string_view etiket, bool tam_genislik) {
    const Renk yazi = secili ? tema::renk::YAZI : tema::renk::IKINCIL;
    Cerceve c;
    c.sol = c.sag = 12;
    c.ust = c.alt = 7;
    c.kose = 6;
    c.dolgu = secili ? tema::renk::ARAC_ACIK : arayuz::kSaydam;
    c.tiklanabilir = true;
    c.tur = "gezinme";
    c.metin = std::string(etiket);
    ui.sonraki_tanik("gezinme", secili);
    const bool sagdan = ui.sagdan_sola();
    arayuz::Yanit y = ui.cerceve(c, [&](Ui& u) {
        if (tam_genislik) u.en_az_genislik(u.bos_genislik());
        Satir s = etkilesim_satiri(u);
        u.satir(s, [&](Ui& r) {
            r.oge_araligi_x(7);
            // On screen the icon always stands left of the text.
            auto simgeyi = [&] { r.etiket({std::string(simge), 15.0f, std::nullopt, yazi, Etiket::Kaydirma::Kapali}); };
            auto metni = [&] { tema::orta_etiket(r, std::string(etiket), yazi); };
            if (sagdan || r.sagdan_sola()) {
                metni();
                simgeyi();
            } else {
                simgeyi();
                metni();
            }
        });
    });
    ui.el_imleci();
    return y.tiklandi;
}

bool birincil_dugme(Ui& ui, std::string_view metin, bool kalin, float en_az_yukseklik) {
    arayuz::Dugme d = arayuz::Dugme::yazili(std::string(metin));
    d.parcalar[0].renk = arayuz::kBeyaz;
    if (kalin) d.parcalar[0].aile = tema::YAZI_KALIN;
    d.dolgu = tema::renk::VURGU;
    d.en_az_boy = {0, en_az_yukseklik};
    return ui.dugme(d).tiklandi;
}

bool sayi_alani(Ui& ui, std::string_view kimlik, uint32_t& deger, uint32_t en_az, uint32_t en_cok, const char* bicim) {
    float f = float(deger);
    ui.dikey([&](Ui& u) {
        u.en_fazla_genislik(90);
        u.surukle(kimlik, f, 0.25f, float(en_az), float(en_cok), bicim);
    });
    const uint32_t yeni = uint32_t(std::clamp(std::lround(f), long(en_az), long(en_cok)));
    if (yeni == deger) return false;
    deger = yeni;
    return true;
}

bool dugme(Ui& ui, std::string_view metin, std::string_view ipucu) {
    const bool tik = ui.dugme(arayuz::Dugme::yazili(std::string(metin))).tiklandi;
    if (!ipucu.empty()) ui.ipucu(ipucu);
    return tik;
}

bool sekme_dugmesi(Ui& ui, bool secili, std::string_view metin) {
    Cerceve c;
    c.sol = c.sag = 13;
    c.ust = c.alt = 6;
    c.kose = 7;
    c.cizgi = 1;
    c.cizgi_rengi = secili ? tema::renk::CIZGI : arayuz::kSaydam;
    c.dolgu = secili ? tema::renk::ARAC_ACIK : arayuz::kSaydam;
    c.tiklanabilir = true;
    c.tur = "sekme";
    c.metin = std::string(metin);
    ui.sonraki_tanik("sekme", secili);
    arayuz::Yanit y = ui.cerceve(c, [&](Ui& u) {
        u.etiket({std::string(metin), 12.5f, tema::YAZI_ORTA, secili ? tema::renk::YAZI : tema::renk::IKINCIL,
                  Etiket::Kaydirma::Kapali});
    });
    ui.el_imleci();
    return y.tiklandi;
}

void tasarim_sekmeleri(Ui& ui, uint8_t& alt_sayfa) {
    static constexpr const char* kAdlar[] = {"Görünüm", "Marka ve düzen", "Şablonlar"};
    for (uint8_t i = 0; i < 3; ++i)
        if (sekme_dugmesi(ui, alt_sayfa == i, ceviri::t(kAdlar[i]))) alt_sayfa = i;
}

namespace {

void hata_yazisi(Ui& ui, std::string_view metin) {
    ui.etiket({std::string(metin), 12.0f, std::nullopt, tema::renk::HATA, Etiket::Kaydirma::Acik});
}

// "Cihaz raporu": the device-report page (page 0) and a device report.
void cihaz_raporu_dugmesi(Ui& ui, std::optional<uint8_t>& acilacak_sayfa, bool& cihaz_raporu_yaz) {
    if (ui.dugme(arayuz::Dugme::yazili(std::string(ceviri::t("Cihaz raporu")))).tiklandi) {
        acilacak_sayfa = 0;
        cihaz_raporu_yaz = true;
    }
}

// The red box of an error: red × 0.15, radius 6, margin 8, as wide as the area.
void kirmizi_kutu(Ui& ui, const std::function<void(Ui&)>& icerik) {
    Cerceve c;
    c.sol = c.sag = c.ust = c.alt = 8;
    c.kose = 6;
    c.dolgu = arayuz::carp(tema::renk::HATA, 0.15f);
    ui.cerceve(c, [&](Ui& u) {
        u.en_az_genislik(u.bos_genislik());
        icerik(u);
    });
}

}  // namespace

void hata_satiri(Ui& ui, std::string_view metin, std::optional<uint8_t>& acilacak_sayfa, bool& cihaz_raporu_yaz) {
    Satir s;
    s.yon = ui.sagdan_sola() ? Yon::SagdanSola : Yon::SoldanSaga;
    s.kaydir = true;
    ui.satir(s, [&](Ui& r) {
        hata_yazisi(r, metin);
        r.dikey([&](Ui& alt) { cihaz_raporu_dugmesi(alt, acilacak_sayfa, cihaz_raporu_yaz); });
    });
}

void hata_bandi(Ui& ui, std::string_view metin, std::optional<uint8_t>& acilacak_sayfa, bool& cihaz_raporu_yaz) {
    kirmizi_kutu(ui, [&](Ui& u) { hata_satiri(u, metin, acilacak_sayfa, cihaz_raporu_yaz); });
}

void hata_metni_kutusu(Ui& ui, std::string_view metin) {
    kirmizi_kutu(ui, [&](Ui& u) { hata_yazisi(u, metin); });
}

void hata_kutusu(Ui& ui, std::string_view metin, std::optional<uint8_t>& acilacak_sayfa, bool& cihaz_raporu_yaz) {
    kirmizi_kutu(ui, [&](Ui& u) {
        hata_yazisi(u, metin);
        Satir sag;
        sag.yon = Yon::SagdanSola;
        u.satir(sag, [&](Ui& r) { cihaz_raporu_dugmesi(r, acilacak_sayfa, cihaz_raporu_yaz); });
    });
}

bool sahne_dugmesi(Ui& ui, bool izinli, float genislik, const arayuz::Dugme& dugme, std::string_view sahne_basligi) {
    bool tik = false;
    ui.devre_disi(!izinli, [&](Ui& u) {
        arayuz::Dugme d = dugme;
        // Exactly the given width, whatever the label's length.
        d.en_az_boy = {genislik, 30};
        d.kesin_boy = true;
        tik = u.dugme(d).tiklandi;
        u.ipucu(sahne_basligi);
    });
    return tik && izinli;
}

bool secenek_dugmesi(Ui& ui, bool izinli, bool secili, const arayuz::Etiket& etiket) {
    bool tik = false;
    ui.devre_disi(!izinli, [&](Ui& u) { tik = u.secilebilir(secili, etiket).tiklandi; });
    return tik && izinli;
}

std::optional<size_t> zayif_baglanti_satiri(Ui& ui, bool izinli, std::span<const std::string> secenekler,
                                            size_t secili) {
    std::optional<size_t> tik;
    ui.devre_disi(!izinli, [&](Ui& u) {
        Satir s;
        s.yon = u.sagdan_sola() ? Yon::SagdanSola : Yon::SoldanSaga;
        s.kaydir = true;
        u.satir(s, [&](Ui& r) {
            for (size_t i = 0; i < secenekler.size(); ++i)
                if (r.secilebilir(i == secili, secenekler[i]).tiklandi && izinli) tik = i;
        });
    });
    return tik;
}

void tasarim_sekmeleri_satiri(Ui& ui, uint8_t& alt_sayfa) {
    Satir s;
    ui.satir(s, [&](Ui& r) { tasarim_sekmeleri(r, alt_sayfa); });
}

arayuz::Panel panel(arayuz::Panel::Yer yer, std::string kimlik, Renk dolgu, float sol, float sag, float ust, float alt,
                    std::optional<float> boy, bool ayirici) {
    arayuz::Panel p;
    p.yer = yer;
    p.kimlik = std::move(kimlik);
    p.cerceve = {sol, sag, ust, alt, dolgu};
    p.boy = boy;
    p.ayirici = ayirici;
    return p;
}

void yer_tutucu(Ui& ui, const char* baslik) {
    ui.etiket({std::string(ceviri::t(baslik)), 11.5f, std::nullopt, tema::renk::SOLUK, arayuz::Etiket::Kaydirma::Uc});
}

}  // namespace kit
