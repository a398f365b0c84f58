#include "uygulama/src/kaynak/kaynak_acicilari.h"

#include "yakalama/sistem/kamera.h"
#include "yakalama/sistem/kamera_aygit.h"
#include "yakalama/srt_giris.h"
#include "yakalama/telefon.h"

namespace kaynaklar {

namespace {

// The screen's running thread as a capture handle: dropping it stops and joins "ekran".
struct EkranYakalayicisi final : yakalama::Yakalayici {
    explicit EkranYakalayicisi(ekran::EkranAkisi a) : akis(std::move(a)) {}
    ekran::EkranAkisi akis;
};

// A camera's handle: dropping it runs the camera's stop procedure.
struct KameraYakalayicisi final : yakalama::Yakalayici {
    explicit KameraYakalayicisi(yakalama::sistem::KameraTutamaci t) : tutamac(std::move(t)) {}
    yakalama::sistem::KameraTutamaci tutamac;
};

YakalamaSonucu video_sonucu(Sonuc<yakalama::video::AcilanVideo, std::string> v) {
    if (!v) return hata(std::move(v).hata());
    auto a = std::move(v).deger();
    AcilanYakalama y;
    y.ad = std::move(a.ad);
    y.yuva = std::move(a.yuva);
    y.yakalayici = std::move(a.oynatici);
    y.iddia_edilen_hiz = a.kare_hizi;
    y.genislik = a.genislik;
    y.yukseklik = a.yukseklik;
    return y;
}

KaynakAcicilari gercekleri_kur() {
    KaynakAcicilari a;
    a.srt = [](uint16_t kapi, std::string kimlik, std::optional<std::string> parola) -> YakalamaSonucu {
        auto g = yakalama::telefon::srt_girisini_baslat(kapi, std::move(kimlik), std::move(parola));
        if (!g) return hata(std::move(g).hata());
        auto s = std::move(g).deger();
        return AcilanYakalama{std::move(s.ad), std::move(s.yakalayici), std::move(s.yuva), s.iddia_edilen_hiz,
                              s.genislik, s.yukseklik};
    };
    a.ekran = [](ekran::EkranHedefi hedef) -> YakalamaSonucu {
        auto yuva = std::make_shared<yakalama::KareYuvasi>();
        auto e = ekran::ekrani_ac(hedef, yuva);
        if (!e) return hata(std::move(e).hata());
        auto akis = std::move(e).deger();
        AcilanYakalama y;
        y.ad = "Ekran";
        y.genislik = akis.genislik();
        y.yukseklik = akis.yukseklik();
        y.iddia_edilen_hiz = 30.0;
        y.yuva = std::move(yuva);
        y.yakalayici = std::make_unique<EkranYakalayicisi>(std::move(akis));
        return y;
    };
    a.tekrar = [](std::vector<yakalama::video::OynatmaParcasi> p, float hiz) {
        return video_sonucu(yakalama::video::tekrar_kaynagini_ac(std::move(p), hiz));
    };
    a.telefon = [](uint16_t kapi, std::string anahtar) -> YakalamaSonucu {
        auto t = yakalama::telefon::telefon_alicisini_baslat(kapi, std::move(anahtar));
        if (!t) return hata(std::move(t).hata());
        auto b = std::move(t).deger();
        return AcilanYakalama{std::move(b.ad), std::move(b.alici), std::move(b.yuva), b.iddia_edilen_hiz, b.genislik,
                              b.yukseklik};
    };
    a.video = [](const std::string& yol, bool dongu) { return video_sonucu(yakalama::video::videoyu_ac(yol, dongu)); };
    a.kamera = [](const std::string& anahtar) -> std::optional<YakalamaSonucu> {
        const auto bulunan = aygit::kamerayi_bul(anahtar);
        if (!bulunan) return std::nullopt;
        auto k = yakalama::sistem::kamerayi_ac(*bulunan);
        if (!k) return YakalamaSonucu(hata(std::move(k).hata()));
        auto c = std::move(k).deger();
        AcilanYakalama y;
        y.ad = std::move(c.ad);
        y.yuva = std::move(c.yuva);
        y.iddia_edilen_hiz = c.iddia_edilen_hiz;
        y.genislik = c.genislik;
        y.yukseklik = c.yukseklik;
        y.yakalayici = std::make_unique<KameraYakalayicisi>(std::move(c.tutamac));
        return YakalamaSonucu(std::move(y));
    };
    a.kameralari_listele = [] { return aygit::kameralari_listele(); };
    return a;
}

}  // namespace

const KaynakAcicilari& gercek_acicilar() {
    static const KaynakAcicilari a = gercekleri_kur();
    return a;
}

}  // namespace kaynaklar
