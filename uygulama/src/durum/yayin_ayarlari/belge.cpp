#include "ortak/metin.h"
#include "uygulama/src/durum/yayin_ayarlari/belge.h"

#include <algorithm>

YayinAyarlari yayin_ayarlarini_topla(EtkinlikTuru etkinlik, bool onizle, const YayinIcerigi& icerik,
                                     const mac::yerel::YerelMacAyari& yerel_mac, const MarkaAyarlari& marka) {
    YayinAyarlari b;
    b.etkinlik = etkinlik;
    b.onizle = onizle;
    b.alt_bantlar = icerik.alt_bantlar;
    b.duyuru = icerik.duyuru;
    b.yerel_mac = yerel_mac;
    b.skorbord_kosesi = marka.skorbord_kosesi;
    b.logo = marka.logo;
    b.logo_kosesi = marka.logo_kosesi;
    b.ozel_skorbord = marka.ozel_skorbord;
    b.ozel_skorbord_degerleri = marka.ozel_skorbord_degerleri;
    b.cerceve = marka.cerceve;
    b.tema = marka.tema;
    b.ozel_renk = marka.ozel_renk;
    b.panel_rengi = marka.panel_rengi;
    b.vurgu_rengi = marka.vurgu_rengi;
    b.skorbord_bicimi = marka.skorbord_bicimi;
    b.bekleme_metni = icerik.bekleme_metni;
    b.bekleme_dk = icerik.bekleme_dk;
    b.medya = icerik.medya;
    return b;
}

YayinAyarlari kurallarla(YayinAyarlari belge, const akis::Otomasyon& motor) {
    belge.kurallar = motor.kayitli_kurallar();
    belge.otomasyon = !motor.durduruldu;
    belge.akis = motor.akis.adimlar;
    return belge;
}

YayinAyarlari goruntu_ayarlariyla(YayinAyarlari belge, const yakalama::GoruntuAyarListesi& liste) {
    belge.donusumler = liste;
    return belge;
}

MarkaAyarlari marka_ayarlarini_kur(const YayinAyarlari& belge) {
    MarkaAyarlari m;
    m.skorbord_kosesi = belge.skorbord_kosesi;
    m.logo = belge.logo;
    m.logo_kosesi = belge.logo_kosesi;
    // A logo image never shares the scoreboard's corner.
    if (m.logo && m.logo_kosesi == m.skorbord_kosesi) m.logo_kosesi = m.skorbord_kosesi == 0 ? 1 : 0;
    if (belge.ozel_skorbord) {
        m.ozel_skorbord = belge.ozel_skorbord;
        m.ozel_skorbord_degerleri.koyu_yazi = belge.ozel_skorbord_degerleri.koyu_yazi;
        for (size_t i = 0; i < 5; ++i)
            m.ozel_skorbord_degerleri.konumlar[i] = std::min<uint8_t>(belge.ozel_skorbord_degerleri.konumlar[i], 100);
        m.ozel_skorbord_degerleri.boyut = std::clamp<uint8_t>(belge.ozel_skorbord_degerleri.boyut, 60, 250);
    }
    m.cerceve = belge.cerceve;
    m.ozel_renk = belge.ozel_renk;
    m.panel_rengi = belge.panel_rengi;
    m.vurgu_rengi = belge.vurgu_rengi;
    m.skorbord_bicimi = belge.skorbord_bicimi;
    m.tema = belge.tema;
    return m;
}

YayinIcerigi yayin_icerigini_kur(const YayinAyarlari& belge) {
    YayinIcerigi c;
    for (const AltBant& a : belge.alt_bantlar) c.alt_bant_ekle(a.ad, a.unvan);
    c.duyuru = metin::satir_metnini_temizle(belge.duyuru, YayinIcerigi::METIN_SINIRI);
    c.bekleme_metni = metin::satir_metnini_temizle(belge.bekleme_metni, YayinIcerigi::METIN_SINIRI);
    c.bekleme_dk = std::min(belge.bekleme_dk, YayinIcerigi::EN_FAZLA_BEKLEME_DK);
    c.medya = belge.medya;
    for (const yakalama::MedyaOgesi& m : c.medya) c.son_medya_id = std::max(c.son_medya_id, m.kimlik);
    if (c.medya.size() > YayinIcerigi::EN_FAZLA_MEDYA) c.medya.resize(YayinIcerigi::EN_FAZLA_MEDYA);
    return c;
}
