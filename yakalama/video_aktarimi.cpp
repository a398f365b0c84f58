#include "yakalama/video_aktarimi.h"

#include <sys/stat.h>

#include <cerrno>
#include <system_error>

#include "ortak/ceviri.h"
#include "ortak/metin.h"
#include "yakalama/varlik_adi.h"
#include "yakalama/video.h"

namespace yakalama {

namespace {

VideoAktarimHatasi medya_hatasi(MedyaEklemeHatasi::Tur tur, std::string metin = {}) {
    return VideoAktarimHatasi{MedyaEklemeHatasi{tur, std::move(metin)}, {}};
}

}  // namespace

std::string video_aktarim_hatasi_metni(const VideoAktarimHatasi& h) {
    if (h.medya) return medya_hatasi_metni(*h.medya);
    return ceviri::t_doldur("Video eklenemedi — {e}.", {{"e", h.acilamadi}});
}

VideoAktarimSonucu videoyu_aktar(const std::filesystem::path& kaynak, uint32_t kimlik_sayaci,
                                 const std::atomic<bool>& dur) {
    const std::string yol = kaynak.string();
    AktarilanVideo v;
    if (auto kok = dosya_koku(yol); kok && metin::utf8_gecerli_mi(*kok)) v.gorunen_ad = std::string(*kok);
    const auto uzanti = video_dosyasi_mi(yol);
    if (!uzanti) return hata(medya_hatasi(MedyaEklemeHatasi::DesteklenmeyenTur));

    // The file must play before it is copied; the trial player is released at once.
    {
        auto deneme = video::dosyayi_oynat(yol, false);
        if (!deneme) return hata(VideoAktarimHatasi{std::nullopt, std::move(deneme).hata()});
    }
    auto numara = medya_numarasi_sec(kimlik_sayaci);
    if (!numara) return hata(VideoAktarimHatasi{std::move(numara).hata(), {}});
    v.numara = *numara;
    v.dosya_adi = "medya-" + std::to_string(v.numara) + "." + std::string(*uzanti);

    struct stat st {};
    if (::stat(yol.c_str(), &st) != 0)
        return hata(medya_hatasi(MedyaEklemeHatasi::Okunamadi, std::generic_category().message(errno)));
    if (uint64_t(st.st_size) > kVideoSiniri) return hata(medya_hatasi(MedyaEklemeHatasi::VideoCokBuyuk));

    if (auto k = dosyayi_varliklara_kopyala(kaynak, v.dosya_adi, &dur); !k)
        return hata(medya_hatasi(MedyaEklemeHatasi::Kopyalanamadi, std::move(k).hata()));
    return v;
}

Sonuc<std::unique_ptr<VideoAktarimi>, std::string> VideoAktarimi::baslat(std::filesystem::path kaynak,
                                                                          uint32_t kimlik_sayaci) {
    std::unique_ptr<VideoAktarimi> a(new VideoAktarimi);
    a->ortak_ = std::make_shared<Ortak>();
    try {
        a->is_ = is_parcacigi::baslat("video-aktarim", [o = a->ortak_, kaynak = std::move(kaynak), kimlik_sayaci] {
            auto s = videoyu_aktar(kaynak, kimlik_sayaci, o->dur);
            std::lock_guard k(o->kilit);
            if (o->sahip_gitti) {
                if (s) varligi_sil(s->dosya_adi);
                return;
            }
            o->sonuc.emplace(std::move(s));
        });
    } catch (const std::system_error& e) {
        return hata(std::string(e.code().message()));
    }
    return a;
}

VideoAktarimi::~VideoAktarimi() {
    if (!ortak_) return;
    ortak_->dur.store(true);
    {
        std::lock_guard k(ortak_->kilit);
        ortak_->sahip_gitti = true;
        if (!alindi_ && ortak_->sonuc && *ortak_->sonuc) varligi_sil((*ortak_->sonuc)->dosya_adi);
    }
    if (is_.calisiyor_mu() && !is_.bitti()) is_parcacigi::sonra_katil(std::move(is_));
}

std::optional<VideoAktarimSonucu> VideoAktarimi::yokla() {
    if (alindi_) return std::nullopt;
    std::optional<VideoAktarimSonucu> s;
    {
        std::lock_guard k(ortak_->kilit);
        if (!ortak_->sonuc) return std::nullopt;
        s = std::move(ortak_->sonuc);
        ortak_->sonuc.reset();
    }
    alindi_ = true;
    is_.katil();  // it has left its one result and is ending
    return s;
}

}  // namespace yakalama
