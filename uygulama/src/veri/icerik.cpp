#include "uygulama/src/veri/icerik.h"

#include <algorithm>

#include "ortak/metin.h"

Sonuc<uint32_t, MedyaEklemeHatasi> YayinIcerigi::medya_ekle(std::string_view ad, std::string_view dosya,
                                                            uint32_t dosya_numarasi) {
    std::string temiz = metin::satir_metnini_temizle(ad, AD_SINIRI);
    if (temiz.empty()) return hata(MedyaEklemeHatasi::BosAd);
    if (medya.size() >= EN_FAZLA_MEDYA) return hata(MedyaEklemeHatasi::KutuphaneDolu);
    if (son_medya_id == UINT32_MAX) return hata(MedyaEklemeHatasi::KutuphaneDolu);
    son_medya_id = std::max(son_medya_id + 1, dosya_numarasi);
    medya.push_back({std::move(temiz), std::string(dosya), son_medya_id, true});
    return son_medya_id;
}

void YayinIcerigi::alt_bant_ekle(std::string_view ad, std::string_view unvan) {
    std::string temiz = metin::satir_metnini_temizle(ad, AD_SINIRI);
    if (temiz.empty() || alt_bantlar.size() >= EN_FAZLA_ALT_BANT) return;
    alt_bantlar.push_back({std::move(temiz), metin::satir_metnini_temizle(unvan, AD_SINIRI)});
}

void YayinIcerigi::medya_sil(uint32_t id) {
    std::erase_if(medya, [id](const yakalama::MedyaOgesi& m) { return m.kimlik == id; });
    if (yayindaki_medya == 1 && yayindaki_medya_id == id) yayindaki_medya = 0;
}
