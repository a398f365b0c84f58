#include "uygulama/src/kit/tema.h"

#include <algorithm>

#include "uygulama/varliklar/varliklar.h"

namespace tema {

using arayuz::GorselDurum;
using arayuz::YaziStili;

arayuz::YaziTanimlari yazi_tanimlari() {
    arayuz::YaziTanimlari t = arayuz::YaziTanimlari::varsayilan();
    t.ekle("yazi", varliklar::yazi());
    t.ekle(YAZI_ORTA, varliklar::yazi_orta());
    t.ekle(YAZI_KALIN, varliklar::yazi_kalin());
    t.ekle("rakam", varliklar::rakam());
    t.ekle("simge", varliklar::simge());
    auto& orantili = t.aileler[std::string(arayuz::kOrantili)];
    orantili.insert(orantili.begin(), {"yazi", "simge"});
    auto& esaralikli = t.aileler[std::string(arayuz::kEsAralikli)];
    esaralikli.insert(esaralikli.begin(), {"rakam", "simge"});
    // A named family: its own font, then the proportional list without "yazi" and without itself,
    // so an icon in any family's text comes from "simge".
    for (const char* ad : {YAZI_ORTA, YAZI_KALIN}) {
        std::vector<std::string> liste{ad};
        for (auto& f : orantili)
            if (f != "yazi" && f != ad) liste.push_back(f);
        t.aileler[ad] = liste;
    }
    return t;
}

arayuz::Stil stil() {
    arayuz::Stil s;
    s.yazi_stilleri = {{YaziStili::Baslik, {17, YAZI_KALIN}},
                       {YaziStili::Govde, {13.5f, std::string(arayuz::kOrantili)}},
                       {YaziStili::Dugme, {12.5f, YAZI_ORTA}},
                       {YaziStili::Kucuk, {11.5f, std::string(arayuz::kOrantili)}},
                       {YaziStili::EsAralikli, {12.5f, std::string(arayuz::kEsAralikli)}}};
    s.koyu = true;
    s.yazi_rengi = renk::YAZI;
    s.kaydirici_yuvarlak = true;
    s.kaydirici_dolu = true;
    s.pencere_cizgi = 1;
    s.pencere_cizgi_rengi = renk::CIZGI;
    s.secim_dolgu = arayuz::carp(renk::VURGU, 0.35f);
    s.secim_cizgi = 1;
    s.secim_cizgi_rengi = renk::VURGU;
    s.soluk_zemin = renk::SOLUK_ZEMIN;
    s.uc_zemin = renk::UC_ZEMIN;
    s.uyari_yazi = renk::UYARI;
    s.hata_yazi = renk::HATA;
    s.pencere_dolgu = renk::PENCERE;
    s.panel_dolgu = renk::PENCERE;
    s.pencere_kose = 8;
    s.menu_kose = 6;
    // Every state: corner radius 4, no growth; fill and weak fill equal.
    s.etkilesimsiz = GorselDurum{1, renk::CIZGI, 1, renk::IKINCIL, renk::PENCERE, 4};
    s.duragan = GorselDurum{0, arayuz::kSaydam, 1, renk::YAZI, renk::ARAC, 4};
    s.uzerinde = GorselDurum{0, arayuz::kSaydam, 1, renk::YAZI, renk::ARAC_UZERINDE, 4};
    s.basili = GorselDurum{0, arayuz::kSaydam, 1, renk::YAZI, arayuz::carp(renk::VURGU, 0.30f), 4};
    s.acik = GorselDurum{1, renk::CIZGI, 1, renk::YAZI, renk::ARAC_ACIK, 4};
    s.oge_araligi = {8, 8};
    s.dugme_ic_boslugu = {12, 6};
    s.etkilesim_yuksekligi = 30;
    s.pencere_kenar = 12;
    s.menu_kenar = 8;
    s.kaydirici_genisligi = 96;
    s.kaydirici_ray = 4;
    s.kaydirma_cubugu = 8;
    s.kaydirma_cubugu_yer_kaplar = true;
    return s;
}

void stili_kur(arayuz::Baglam& b) {
    b.yazi_tanimlarini_kur(yazi_tanimlari());
    b.kod_noktalari_ekle(varliklar::metin_kod_noktalari());
    b.tema_tercihi_koyu();
    b.stil_kur(stil());
}

arayuz::Dugme kisayollu_dugme(std::string baslik, std::string ipucu) {
    arayuz::Dugme d;
    d.parcalar.push_back({std::move(baslik), 14.0f, YAZI_KALIN, arayuz::kBeyaz});
    d.parcalar.push_back({std::string(), 14.0f, YAZI_KALIN, arayuz::kBeyaz});
    d.parcalar.push_back({std::move(ipucu), 10.5f, YAZI_ORTA, arayuz::carp(arayuz::kBeyaz, 0.70f)});
    d.yaylar = {false, true, false};
    return d;
}

arayuz::Yanit orta_etiket(arayuz::Ui& ui, std::string metin, arayuz::Renk r) {
    return ui.etiket({std::move(metin), 12.5f, YAZI_ORTA, r});
}

}  // namespace tema
