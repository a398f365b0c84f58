#include "uygulama/src/kabuk/kare/ekran_adimi.h"

#include <cstdlib>
#include <variant>

#include "aygit/rapor.h"
#include "uygulama/src/arayuz/kok.h"
#include "uygulama/src/arayuz/onay_adimi.h"
#include "uygulama/src/canli/yayin_gorunumu.h"
#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/kabuk/kare/cikis_gorunumu.h"
#include "uygulama/src/kabuk/kare/durum_adimi.h"
#include "uygulama/src/mac/veri_kaynagi.h"
#include "yakalama/kaynak_durumu.h"

namespace kare {

namespace {

// The readiness rows know two camera states: 1 must be asked, 2 denied. On Linux nothing is asked:
// a camera node closed to this user is a refusal, and a restriction counts as one too.
uint8_t hazirlik_kamera_izni(uint8_t izin) {
    switch (izin) {
        case IZIN_SORULMADI: return 1;
        case IZIN_REDDEDILDI:
        case IZIN_KISITLI: return 2;
        default: return 0;
    }
}

// Seconds of recording left on the recordings drive, counted as if a recording ran.
std::optional<uint64_t> disk_suresi(const UygulamaDurumu& d) {
    if (!d.bos_disk_alani) return std::nullopt;
    std::vector<size_t> acik;
    for (const auto& a : d.acik_kaynaklar) acik.push_back(a.liste_indeksi);
    return hazirlik::kayit_suresi(*d.bos_disk_alani, d.kalite_secimi,
                                  kayit::iso_kaynaklari(d.iso, true, acik, d.kaynaklar).size());
}

// The exit box has its own place at the top; stopping the stream, going live and recording share
// that place under their own name (one box a frame), where the output strip that armed them is.
// Closing the selected source is the live page's centred box, destructive while it is on program.
void onay_kutularini_dagit(const std::optional<OnayKutusu>& kutu, arayuz::KareDegerleri& k) {
    if (kutu) {
        const auto& o = *kutu;
        (o.tur == OnayKutusu::Tur::Cikis ? k.cikis_onayi : k.yayin_onayi) =
            arayuz::Onay{o.baslik, o.satirlar, o.yikici, o.ipucu};
    }
    if (k.kaynak_kapatma_onayi) {
        const auto& o = *k.kaynak_kapatma_onayi;
        k.durdur_onayi = arayuz::Onay{o.baslik, o.satirlar, o.programda, {}};
    }
}

}  // namespace

std::vector<std::pair<uint32_t, std::string>> video_ogeleri(const std::vector<yakalama::MedyaOgesi>& medya) {
    std::vector<std::pair<uint32_t, std::string>> v;
    for (const auto& m : medya) {
        const auto ad = std::string_view(m.dosya);
        const auto dosya = ad.substr(ad.find_last_of('/') == std::string_view::npos ? 0 : ad.find_last_of('/') + 1);
        if (dosya.empty() || dosya == "..") continue;
        if (yakalama::video_dosyasi_mi(dosya)) v.emplace_back(m.kimlik, m.ad);
    }
    return v;
}

std::optional<hazirlik::YayinOzeti> yayin_ozeti(const std::vector<Hedef>& hedefler, const HedefSecimi& secim,
                                                const yayin::YayinDurumu& y, Ani simdi) {
    bool dahil = false;
    for (const auto& h : hedefler) dahil = dahil || h.dahil;
    const bool suruyor = !std::holds_alternative<yayin::Bosta>(y.asama);
    if (!dahil && !suruyor) return std::nullopt;
    hazirlik::YayinOzeti o;
    if (const auto* canli = std::get_if<yayin::Yayinda>(&y.asama))
        o.canli = simdi > canli->baslangic
                      ? std::chrono::duration_cast<std::chrono::seconds>(simdi - canli->baslangic).count()
                      : 0;
    else if (suruyor)
        o.canli = 0;
    if (secim.tur == HedefSecimi::Tur::Engel) o.sorun = secim.engel;
    for (const auto& h : hedefler)
        for (const uint32_t id : secim.secilenler)
            if (h.id == id) o.adlar.push_back(h.ad);
    return o;
}

bool bildirim_var(const kayit::KayitDurumu& kayit, const yayin::YayinDurumu& y, const tekrar::TekrarDurumu& t) {
    return y.mesaj || y.ozet || kayit.son || t.klip.hal == tekrar::KlipHali::Kaydediliyor ||
           t.ozet.hal == tekrar::OzetHali::Hazirlaniyor;
}

void ekran_degerlerini_hazirla(UygulamaDurumu& d, arayuz::KareDegerleri& k, Ani simdi) {
    k.acik_kaynaklar = yakalama::kaynak_durumlarini_al(d.acik_kaynaklar, simdi);
    // The banners show the notices in their order; the live page leaves out the operations notice
    // that its own bar shows.
    k.hata_metinleri =
        bildirim_listesi(d.kaynak_bildirimi, d.islem_bildirimi, d.yayin_kaydi.hata(), kaynak_notu(d.acik_kaynaklar));
    k.yerel_futbol = mac::etkin_veri_kaynagi(d.veri_kaynagi, d.baglantilar) == VeriKaynagi::Elle &&
                     d.etkinlik == EtkinlikTuru::Futbol;
    k.kamera_izni = hazirlik_kamera_izni(d.kaynak_alani.kamera_izni);
    k.videolar = video_ogeleri(d.yayin_icerigi.medya);

    disk_alanini_yokla(d.bos_disk_alani, d.son_disk_olcumu, simdi, std::getenv("HOME"));
    k.bos_bayt = d.bos_disk_alani;
    k.program_sesi = program_sesi_olcusu(d.acik_kaynaklar, d.program_kaynagi);

    const BasisDurumu b = basis_durumu(d, simdi);
    const HedefSecimi secim = yayina_gidecek_hedefler(d.hedefler.hedefler);
    const auto etiket = hedef_etiketi(d.hedefler.hedefler, secim);
    k.yayin_ozeti = yayin_ozeti(d.hedefler.hedefler, secim, d.yayin, simdi);
    k.hedef_satirlari = hedef_satirlari(d.yayin);
    k.cikis_seridi = cikis_seridi_gorunumu(d, secim, b, disk_suresi(d), simdi);
    k.cikis_seridi->durum_satiri = durum_satiri(b);
    k.bildirim_var = bildirim_var(d.kayit, d.yayin, d.tekrar_durumu);

    std::vector<std::string> adlar;
    for (const auto& h : d.yayin.hedefler) adlar.push_back(h.ad);
    const std::string sure = std::holds_alternative<yayin::Yayinda>(d.yayin.asama)
                                 ? yayin::durum_yazisi(d.yayin, simdi).value_or("")
                                 : std::string();
    k.kaynak_kapatma_onayi = kaynak_kapatma_kutusu(d, simdi);
    onay_kutularini_dagit(onay_kutusu(b, adlar, sure, etiket), k);
}

}  // namespace kare
