#include "uygulama/src/arayuz/onay_adimi.h"

#include "ortak/ceviri.h"
#include "uygulama/src/canli/hedef_secimi.h"
#include "uygulama/src/canli/kayit_durumu.h"
#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/uygulayici/cikis_seridi.h"

namespace kare {
namespace {

std::string t(std::string_view s) { return std::string(ceviri::t(s)); }

bool yayin_suruyor(const UygulamaDurumu& d) { return !std::holds_alternative<yayin::Bosta>(d.yayin.asama); }
bool kayit_suruyor(const UygulamaDurumu& d) { return !std::holds_alternative<kayit::Bosta>(d.kayit.asama); }

std::optional<OnayKutusu> cikis(const BasisDurumu& b) {
    OnayKutusu k{OnayKutusu::Tur::Cikis, t("Uygulama kapanacak"), {},
                 t("Çıkmak için pencereyi yeniden kapat · vazgeçmek için bekle"), true};
    if (b.yayin_suruyor) k.satirlar.push_back(t("Yayın sonlanır, izleyiciler yayından düşer"));
    if (b.kayit_suruyor) k.satirlar.push_back(t("Kayıt durur ve dosyası kaydedilir"));
    if (k.satirlar.empty()) return std::nullopt;
    return k;
}

OnayKutusu yayin_bitir(const BasisDurumu& b, const std::vector<std::string>& adlar, const std::string& sure) {
    OnayKutusu k{OnayKutusu::Tur::YayinBitir, t("Yayın bitirilecek"), {},
                 t("Bitirmek için yeniden bas · vazgeçmek için bekle"), true};
    if (adlar.empty()) {
        k.satirlar.push_back(t("Yayın sonlanır, izleyiciler yayından düşer"));
    } else {
        std::string ad;
        for (const auto& a : adlar) ad += (ad.empty() ? "" : " + ") + a;
        k.satirlar.push_back(ceviri::t_doldur("{ad} yayını sonlanır, izleyiciler yayından düşer", {{"ad", ad}}));
    }
    k.satirlar.push_back(ceviri::t_doldur("Yayın süresi: {sure}", {{"sure", sure}}));
    if (b.kayit_suruyor) k.satirlar.push_back(t("Kayıt sürmeye devam eder"));
    return k;
}

std::optional<OnayKutusu> yayin_baslat(const BasisDurumu& b, const std::optional<std::string>& etiket) {
    OnayKutusu k{OnayKutusu::Tur::YayinBaslat,
                 etiket ? ceviri::t_doldur("Yayın başlatılacak · {ad}", {{"ad", *etiket}}) : t("Yayın başlatılacak"),
                 {}, t("Yine de başlatmak için yeniden bas · vazgeçmek için bekle"), false};
    if (!b.program_goruntusu) k.satirlar.push_back(t("PROGRAM'da görüntü yok: izleyici siyah ekran görür"));
    if (!b.mikrofon_acik) k.satirlar.push_back(t("Mikrofon kapalı: yayın sessiz olur"));
    if (k.satirlar.empty()) return std::nullopt;
    return k;
}

std::optional<OnayKutusu> kayit_baslat(const BasisDurumu& b) {
    OnayKutusu k{OnayKutusu::Tur::KayitBaslat, t("Kayıt başlatılacak"), {},
                 t("Yine de kaydetmek için yeniden bas · vazgeçmek için bekle"), false};
    if (!b.program_goruntusu) k.satirlar.push_back(t("PROGRAM'da görüntü yok: kayıt siyah olur (yalnız grafikler)"));
    if (!b.mikrofon_acik) k.satirlar.push_back(t("Mikrofon kapalı: kayıt sessiz olur"));
    if (k.satirlar.empty()) return std::nullopt;
    return k;
}

}  // namespace

bool bekliyor(const std::optional<Ani>& basis, Ani simdi) {
    using namespace std::chrono_literals;
    return basis && (*basis > simdi || simdi - *basis < 3s);
}

std::optional<Ani> bekleme_sonu(const std::optional<Ani>& basis, Ani simdi) {
    using namespace std::chrono_literals;
    if (!bekliyor(basis, simdi)) return std::nullopt;
    return *basis + 3s;
}

BasisDurumu basis_durumu(const UygulamaDurumu& d, Ani simdi) {
    return {bekliyor(d.kapatma_basisi, simdi),
            bekliyor(d.yayin_bitir_onayi, simdi),
            bekliyor(d.yayin_onayi, simdi),
            bekliyor(d.kayit_onayi, simdi),
            yayin_suruyor(d),
            kayit_suruyor(d),
            program_goruntusu_var(d),
            d.mikrofon.has_value()};
}

std::optional<OnayKutusu> onay_kutusu(const BasisDurumu& b, const std::vector<std::string>& hedef_adlari,
                                      const std::string& yayin_suresi, const std::optional<std::string>& hedef_etiketi) {
    if (b.kapatma)
        if (auto k = cikis(b)) return k;
    if (b.durdurma) return yayin_bitir(b, hedef_adlari, yayin_suresi);
    if (b.yayin)
        if (auto k = yayin_baslat(b, hedef_etiketi)) return k;
    if (b.kayit) return kayit_baslat(b);
    return std::nullopt;
}

KaynakKapatmaOnayi kaynak_kapatma_onayi(const std::string& ad, bool programda, bool onizlemede, size_t diger_acik,
                                        bool yayin_suruyor, bool kayit_suruyor) {
    KaynakKapatmaOnayi k;
    k.baslik = ceviri::t_doldur("{ad} kapatılacak", {{"ad", ad}});
    k.programda = programda;
    if (programda) {
        if (yayin_suruyor && kayit_suruyor)
            k.satirlar.push_back(t("PROGRAM'da, yayın ve kayıt sürüyor: izleyici ve kayıt görüntüsüz, yalnız grafikle devam eder"));
        else if (yayin_suruyor)
            k.satirlar.push_back(t("PROGRAM'da ve YAYINDA: izleyici görüntüsüz, yalnız grafikle devam eder"));
        else if (kayit_suruyor)
            k.satirlar.push_back(t("PROGRAM'da ve kayıt sürüyor: kayıt görüntüsüz, yalnız grafikle devam eder"));
        else
            k.satirlar.push_back(t("PROGRAM'da: program monitörü boşalır"));
    }
    if (onizlemede) k.satirlar.push_back(t("ÖNİZLEME'de: önizleme monitörü boşalır"));
    k.satirlar.push_back(diger_acik > 0
                             ? ceviri::t_doldur("{n} kaynak açık kalır", {{"n", std::to_string(diger_acik)}})
                             : t("Başka açık kaynak kalmaz"));
    return k;
}

std::optional<KaynakKapatmaOnayi> kaynak_kapatma_kutusu(const UygulamaDurumu& d, Ani simdi) {
    if (!bekliyor(d.kaynak_alani.kapatma_onayi, simdi) || !d.secili_kaynak || *d.secili_kaynak >= d.kaynaklar.size())
        return std::nullopt;
    const size_t i = *d.secili_kaynak;
    size_t diger = 0;
    for (const auto& k : d.acik_kaynaklar) diger += k.liste_indeksi != i;
    return kaynak_kapatma_onayi(d.kaynaklar[i].ad, d.program_kaynagi == i, d.onizleme_kaynagi == i, diger,
                                yayin_suruyor(d), kayit_suruyor(d));
}

}  // namespace kare
