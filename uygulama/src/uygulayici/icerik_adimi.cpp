#include "uygulama/src/uygulayici/icerik_adimi.h"

#include <algorithm>
#include <optional>
#include <string>

#include "ortak/metin.h"
#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/uygulayici/kaynaklar.h"
#include "uygulama/src/uygulayici/otomasyon_adimi.h"
#include "yakalama/kaynak.h"
#include "yakalama/varlik.h"
#include "yakalama/varlik_adi.h"

namespace {

using namespace grafik::icerik;

const yakalama::MedyaOgesi* medya_ogesi(const YayinIcerigi& c, uint32_t id) {
    const auto it = std::find_if(c.medya.begin(), c.medya.end(), [&](const auto& m) { return m.kimlik == id; });
    return it == c.medya.end() ? nullptr : &*it;
}

// Rules first (in the order of their ids), then the flow step's switch-off, as one list.
void temizligi_uygula(UygulamaDurumu& d, std::vector<akis::Eylem> kurallar, std::vector<akis::Eylem> akis) {
    kurallar.insert(kurallar.end(), akis.begin(), akis.end());
    kare::eylemleri_durumda_uygula(d, d.saat.simdi(), kurallar);
}

void alt_bant_sil(UygulamaDurumu& d, uint64_t i) {
    auto kurallar = akis::alt_bant_silindi(d.otomasyon, i);
    auto akis = d.otomasyon.akis.alt_bant_silindi(i);
    temizligi_uygula(d, std::move(kurallar), std::move(akis));
    auto& c = d.yayin_icerigi;
    if (i >= c.alt_bantlar.size()) return;
    c.alt_bantlar.erase(c.alt_bantlar.begin() + std::ptrdiff_t(i));
    if (c.yayindaki_alt_bant) {
        if (*c.yayindaki_alt_bant == i)
            c.yayindaki_alt_bant.reset();
        else if (*c.yayindaki_alt_bant > i)
            --*c.yayindaki_alt_bant;
    }
}

void medya_sil(UygulamaDurumu& d, uint32_t m) {
    std::optional<std::string> video;
    if (const auto* o = medya_ogesi(d.yayin_icerigi, m); o && yakalama::video_dosyasi_mi(o->dosya)) video = o->dosya;
    if (d.stinger && d.stinger_id == m) d.stinger = false;
    auto kurallar = akis::medya_silindi(d.otomasyon, m);
    auto akis = d.otomasyon.akis.medya_silindi(m);
    temizligi_uygula(d, std::move(kurallar), std::move(akis));
    if (d.yayin_gorselleri) d.yayin_gorselleri->medya_kaldir(m);
    d.yayin_icerigi.medya_sil(m);
    // An image's file stays: the asset may be named again by a later import of the same picture.
    if (!video) return;
    // The video's source leaves the list (an open one is closed) before its file goes.
    kaynaklar::kaynaklari_yenile(d, false);
    yakalama::varligi_sil(*video);
}

// A new loop switch reaches a video open beside the program at once; on program or as the
// temporary source it waits until the video leaves there.
void medya_dongusu(UygulamaDurumu& d, uint32_t m, bool dongu) {
    for (auto& o : d.yayin_icerigi.medya)
        if (o.kimlik == m) o.dongu = dongu;
    kaynaklar::dongusu_degisenleri_yeniden_ac(d);
}

}  // namespace

void icerik_istegini_uygula(UygulamaDurumu& d, const grafik::GrafikIstegi& istek) {
    auto& c = d.yayin_icerigi;
    std::visit(
        [&](const auto& r) {
            using T = std::decay_t<decltype(r)>;
            if constexpr (std::is_same_v<T, AltBantEkle>) {
                c.alt_bant_ekle(r.ad, r.unvan);
            } else if constexpr (std::is_same_v<T, AltBantSil>) {
                alt_bant_sil(d, r.sira);
            } else if constexpr (std::is_same_v<T, AltBantYayin>) {
                if (r.sira >= c.alt_bantlar.size()) return;
                if (c.yayindaki_alt_bant == r.sira)
                    c.yayindaki_alt_bant.reset();
                else
                    c.yayindaki_alt_bant = r.sira;
            } else if constexpr (std::is_same_v<T, DuyuruMetni>) {
                c.duyuru = metin::satir_metnini_temizle(r.metin, YayinIcerigi::METIN_SINIRI);
                if (c.duyuru.empty()) c.duyuru_yayinda = false;
            } else if constexpr (std::is_same_v<T, DuyuruAnahtari>) {
                c.duyuru_yayinda = !c.duyuru_yayinda && !c.duyuru.empty();
            } else if constexpr (std::is_same_v<T, BeklemeBasligi>) {
                c.bekleme_metni = metin::satir_metnini_temizle(r.metin, YayinIcerigi::METIN_SINIRI);
            } else if constexpr (std::is_same_v<T, GeriSayimDakikasi>) {
                c.bekleme_dk = std::min(r.dakika, YayinIcerigi::EN_FAZLA_BEKLEME_DK);
            } else if constexpr (std::is_same_v<T, BeklemeAnahtari>) {
                if (c.bekleme_baslangici)
                    c.bekleme_baslangici.reset();
                else
                    c.bekleme_baslangici = d.saat.simdi();
            } else if constexpr (std::is_same_v<T, MedyaYayin>) {
                if (c.yayindaki_medya == 1 && c.yayindaki_medya_id == r.id) {
                    c.yayindaki_medya = 0;
                } else if (const auto* o = medya_ogesi(c, r.id); o && !yakalama::video_dosyasi_mi(o->dosya)) {
                    c.yayindaki_medya = 1;
                    c.yayindaki_medya_id = r.id;
                }
            } else if constexpr (std::is_same_v<T, MedyaSil>) {
                medya_sil(d, r.id);
            } else if constexpr (std::is_same_v<T, MedyaDongusu>) {
                medya_dongusu(d, r.id, r.dongu);
            }
        },
        istek);
}
