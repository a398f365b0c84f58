#include "uygulama/src/arayuz/pip_kartlari.h"

#include <algorithm>
#include <cmath>

#include "ortak/ceviri.h"
#include "uygulama/src/kit/kit.h"
#include "uygulama/src/kit/tema.h"

namespace arayuz {

namespace {

void not_(Ui& ui, const char* metin) {
    ui.etiket({std::string(ceviri::t(metin)), 11.0f, std::nullopt, tema::renk::SOLUK, Etiket::Kaydirma::Acik});
}

PipIstegi bayt_istegi(PipIstegi::Tur tur, uint8_t deger) {
    PipIstegi p;
    p.tur = tur;
    p.bayt = deger;
    return p;
}

Satir kayan_satir() {
    Satir s;
    s.kaydir = true;
    return s;
}

}  // namespace

void resim_icinde_resim_karti(Ui& ui, std::span<const std::pair<size_t, std::string>> acik_kaynaklar,
                              std::optional<size_t> program, const PipAyarlari& pip, std::optional<PipIstegi>& istek) {
    ui.en_az_genislik(ui.bos_genislik());
    kit::kalin_baslik(ui, ceviri::t("RESİM İÇİNDE RESİM"));
    if (acik_kaynaklar.size() < 2) {
        not_(ui, "Köşede ikinci bir görüntü için en az iki kaynak aç (ör. ikinci kamera ya da video).");
        return;
    }
    ui.satir(kayan_satir(), [&](Ui& s) {
        for (const auto& [sira, ad] : acik_kaynaklar) {
            if (sira == program) continue;
            s.kimlik("pip-" + std::to_string(sira), [&](Ui& k) {
                if (k.secilebilir(pip.ikinci_kaynak == sira, ad).tiklandi) {
                    PipIstegi p;
                    p.tur = PipIstegi::Tur::IkinciKaynak;
                    p.sira = sira;
                    istek = p;
                }
            });
        }
    });
    ui.satir({}, [&](Ui& s) {
        if (s.secilebilir(!pip.yan_yana, ceviri::t("Köşede")).tiklandi && pip.yan_yana)
            istek = bayt_istegi(PipIstegi::Tur::YanYana, 0);
        if (s.secilebilir(pip.yan_yana, ceviri::t("Yan yana")).tiklandi && !pip.yan_yana)
            istek = bayt_istegi(PipIstegi::Tur::YanYana, 1);
        s.ipucu(ceviri::t("Bölünmüş ekran: programdaki kaynak solda, bu kaynak sağda"));
    });
    if (pip.yan_yana) {
        ui.satir({}, [&](Ui& s) {
            if (s.secilebilir(!pip.doldur, ceviri::t("Sığdır")).tiklandi && pip.doldur)
                istek = bayt_istegi(PipIstegi::Tur::Doldur, 0);
            s.ipucu(ceviri::t("Görüntünün tamamı görünür; kenarda siyah kalabilir"));
            if (s.secilebilir(pip.doldur, ceviri::t("Doldur")).tiklandi && !pip.doldur)
                istek = bayt_istegi(PipIstegi::Tur::Doldur, 1);
            s.ipucu(ceviri::t("Yarıyı tamamen kaplar; görüntü kenarlardan ortalı kırpılır"));
        });
        not_(ui, "Yan yanayken geçişler kesme gibi olur.");
    } else {
        static constexpr const char* kKoseler[] = {"Sol üst", "Sağ üst", "Sol alt", "Sağ alt"};
        ui.satir(kayan_satir(), [&](Ui& s) {
            for (uint8_t k = 0; k < 4; ++k)
                if (s.secilebilir(pip.kose == k, ceviri::t(kKoseler[k])).tiklandi)
                    istek = bayt_istegi(PipIstegi::Tur::Kose, k);
        });
        ui.satir({}, [&](Ui& s) {
            s.etiket({std::string(ceviri::t("Boyut")), 11.5f, std::nullopt, tema::renk::IKINCIL});
            float boyut = float(std::clamp<uint32_t>(pip.boyut, 20, 50));
            if (s.kaydirici("pip-boyutu", boyut, 20, 50, 1, " %").degisti) {
                PipIstegi p;
                p.tur = PipIstegi::Tur::Boyut;
                p.yuzde = uint32_t(std::lround(boyut));
                istek = p;
            }
        });
    }
    if (pip.ikinci_kaynak && program && *pip.ikinci_kaynak == *program && pip.acik)
        kit::durum_notu(ui, tema::renk::UYARI, ceviri::t("Bu kaynak şu an programda: ikinci görüntü olarak gösterilmiyor."));
    ui.devre_disi(!pip.ikinci_kaynak, [&](Ui& u) {
        if (kit::dugme(u, ceviri::t(pip.acik ? "Yayından kaldır" : "Yayına al")))
            istek = bayt_istegi(PipIstegi::Tur::Yayinda, pip.acik ? 0 : 1);
    });
}

void duzenler_karti(Ui& ui, std::span<const std::string> duzen_adlari, std::string& ad,
                    const std::optional<std::string>& cagrilan, const std::optional<std::string>& hata,
                    std::optional<DuzenIstegi>& istek) {
    ui.en_az_genislik(ui.bos_genislik());
    kit::kalin_baslik(ui, ceviri::t("DÜZENLER"));
    if (duzen_adlari.empty())
        not_(ui, "Yayındaki görüntüyü (kaynak ve köşedeki görüntü) düzen olarak kaydet; sonra tek tıkla önizlemeye çağır.");
    for (size_t i = 0; i < duzen_adlari.size(); ++i) {
        ui.kimlik("duzen-" + std::to_string(i), [&](Ui& k) {
            k.satir({}, [&](Ui& s) {
                Dugme d;
                d.parcalar.push_back({duzen_adlari[i], std::nullopt, std::string(tema::YAZI_KALIN)});
                if (s.dugme(d).tiklandi) istek = DuzenIstegi{DuzenIstegi::Tur::Cagir, i};
                s.ipucu(ceviri::t_doldur(
                    "Önizlemeye alır; KES ya da GEÇ ile köşedeki görüntüsüyle birlikte yayına girer (Shift+{})",
                    {{"", std::to_string(i + 1)}}));
                if (kit::kucuk_dugme(s, ceviri::t("Sil"))) istek = DuzenIstegi{DuzenIstegi::Tur::Sil, i};
            });
        });
    }
    if (cagrilan)
        kit::durum_notu(ui, tema::renk::VURGU,
                        ceviri::t_doldur("'{ad}' önizlemede: KES ya da GEÇ ile köşedeki görüntüsüyle yayına girer.",
                                         {{"ad", *cagrilan}}));
    if (hata) kit::durum_notu(ui, tema::renk::UYARI, *hata);
    if (duzen_adlari.size() < 6) {
        ui.satir({}, [&](Ui& s) {
            s.alan("duzen-adi", ad, ceviri::t("Düzen adı"), false, std::min(s.bos_genislik(), 140.0f));
            if (kit::dugme(s, ceviri::t("Yayındakini kaydet"))) istek = DuzenIstegi{DuzenIstegi::Tur::Kaydet, 0};
        });
    }
}

}  // namespace arayuz
