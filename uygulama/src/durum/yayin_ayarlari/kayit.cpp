#include "uygulama/src/durum/yayin_ayarlari/kayit.h"

#include <system_error>

#include "ortak/ceviri.h"
#include "ortak/dosya.h"
#include "ortak/gunluk.h"
#include "uygulama/src/durum/yayin_ayarlari/okuyucu.h"
#include "uygulama/src/durum/yayin_ayarlari/yazici.h"

YayinYuklemesi yayin_dosyasini_yukle(const std::optional<std::filesystem::path>& veri_klasoru) {
    YayinYuklemesi y;
    if (!veri_klasoru) return y;
    const std::filesystem::path yol = *veri_klasoru / YAYIN_DOSYASI;
    std::error_code e;
    if (!std::filesystem::exists(yol, e) && !e) return y;

    // Why it was refused: where the file could not be read, the system's text; where it was
    // read, the first line refused; a text that is not UTF-8 has no line.
    std::string sebep_tr, sebep;
    if (auto metin = dosya::oku(yol)) {
        auto cozum = yayin_dosyasini_coz(*metin);
        if (cozum) {
            y.belge = std::move(cozum).deger();
            return y;
        }
        if (cozum.hata().satir == 0) {
            sebep_tr = "geçerli UTF-8 değil";
            sebep = ceviri::t(sebep_tr);
        } else {
            const std::string n = std::to_string(cozum.hata().satir);
            sebep_tr = "satır " + n;
            sebep = ceviri::t_doldur("satır {n}", {{"n", n}});
        }
    } else {
        sebep_tr = sebep = metin.hata();
    }
    auto kenar = dosya::kenara_koy(yol);
    if (kenar) {
        gunluk::yaz(GunlukSeviyesi::Uyari, "uygulama",
                    "yayin.tsv reddedildi (" + sebep_tr + "); kenara kondu: " + kenar->string());
        y.bildirim = ceviri::t_doldur(
            "❌ Yayın ayarları okunamadı ({sebep}); dosya «{yol}» olarak saklandı, varsayılan ayarlarla açıldı.",
            {{"sebep", sebep}, {"yol", kenar->string()}});
    } else {
        gunluk::yaz(GunlukSeviyesi::Uyari, "uygulama",
                    "yayin.tsv reddedildi (" + sebep_tr + "); kenara konamadı: " + kenar.hata());
        y.bildirim = ceviri::t_doldur(
            "❌ Yayın ayarları okunamadı ({sebep}) ve dosya kenara konamadı; varsayılan ayarlarla açıldı, "
            "bu oturumda yayin.tsv yazılmayacak.",
            {{"sebep", sebep}});
        y.yazma_kapali = true;
    }
    return y;
}

void YayinKaydi::baslat(std::string kaydedilen_metin, bool yazma_kapali) {
    kaydedilen_ = std::move(kaydedilen_metin);
    yazma_kapali_ = yazma_kapali;
    hata_.reset();
}

void YayinKaydi::kaydet(std::string metin, const std::optional<std::filesystem::path>& veri_klasoru) {
    if (yazma_kapali_ || metin == kaydedilen_) return;
    auto yazim = yayin_dosyasini_yaz(metin, veri_klasoru);
    if (yazim) {
        kaydedilen_ = std::move(metin);
        hata_.reset();
        return;
    }
    // The operator is told by the notice, which stands until a write succeeds; nothing is logged.
    hata_ = ceviri::t_doldur(
        "Yayın ayarları diske yazılamadı — {e}. Uygulamayı kapatınca son değişiklikler (kadro, alt bantlar) "
        "kaybolur.",
        {{"e", yazim.hata()}});
}
