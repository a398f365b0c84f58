#include "uygulama/src/arayuz/cihaz_raporu_sayfasi.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>

#include "ortak/ceviri.h"
#include "ortak/gunluk.h"
#include "uygulama/src/arayuz/kaynak_ekrani.h"
#include "uygulama/src/kit/kit.h"
#include "uygulama/src/kit/sayfa.h"
#include "uygulama/src/kit/tema.h"
#include "yakalama/kaynak.h"
#include "yakalama/sistem/kamera_aygit.h"

namespace cihaz_raporu {

namespace {

using arayuz::Cerceve;
using arayuz::Etiket;
using arayuz::Renk;
using arayuz::Satir;
using arayuz::Ui;

constexpr uint32_t YESIL = 0x71D083, SARI = 0xFFC53D, KIRMIZI = 0xEC5D5E;
constexpr float ARALIK = 24, TEK_SUTUN = 760, SUTUN = 620, EN_DAR = 464;

std::string t(std::string_view s) { return std::string(ceviri::t(s)); }

void yazi(Ui& ui, std::string metin, float boy, uint32_t renk, Etiket::Kaydirma k = Etiket::Kaydirma::Acik,
          std::optional<std::string> aile = std::nullopt) {
    ui.etiket({std::move(metin), boy, std::move(aile), arayuz::renk(renk), k});
}

void bicim_satiri(Ui& ui, const yakalama::KaynakGirdisi& g) {
    double en_hizli = 0;
    for (const auto& b : g.bicimler) en_hizli = std::max(en_hizli, b.en_yuksek_hiz);
    Satir s;
    s.kaydir = true;
    ui.satir(s, [&](Ui& r) {
        yazi(r, ceviri::t_doldur("{} biçim", {{"", std::to_string(g.bicimler.size())}}), 11.5f, 0xB0B4BA);
        yazi(r, "·", 11.5f, 0x777B84);
        yazi(r, ceviri::t_doldur("fps iddiası {}", {{"", std::to_string(int64_t(std::lround(en_hizli)))}}), 11.5f,
             0xB0B4BA);
        yazi(r, "·", 11.5f, 0x777B84);
        yazi(r, g.anahtar, 11, 0x777B84);
    });
}

void cihaz_karti(Ui& ui, const yakalama::KaynakGirdisi& g, float genislik) {
    Cerceve c;
    c.sol = c.sag = 12;
    c.ust = c.alt = 9;
    c.kose = 6;
    c.dolgu = arayuz::renk(0x212225);
    c.cizgi = 1;
    c.cizgi_rengi = arayuz::carp(arayuz::renk(0x363A3F), 0.7f);
    ui.cerceve(c, [&](Ui& u) {
        u.en_az_genislik(genislik - 24);
        u.en_fazla_genislik(genislik - 24);
        u.sonraki_tanik("cihaz-karti");
        Satir baslik;
        baslik.kaydir = true;
        u.satir(baslik, [&](Ui& r) {
            yazi(r, g.ad, 14, 0xEDEEF0, Etiket::Kaydirma::Acik, tema::YAZI_ORTA);
            r.bosluk(4);
            kit::rozet(r, yakalama::kaynak_turu_adi(g.tur), kaynak_ekrani::tur_rengi(g.tur));
        });
        u.bosluk(6);
        bicim_satiri(u, g);
        if (const auto h = hukum(g)) {
            u.bosluk(6);
            kit::durum_notu(u, arayuz::renk(h->renk), h->metin);
            if (h->sunulanlar) {
                u.bosluk(2);
                yazi(u, *h->sunulanlar, 11, 0x777B84);
            }
        }
    });
}

// The raw report under a header that opens and closes it; the open state lives in the kit's memory.
void ham_rapor(Ui& ui, std::string_view rapor) {
    const uint32_t anahtar = ui.baglam().kimlik_uret("cihaz-raporu-ham");
    auto acik = std::static_pointer_cast<bool>(ui.baglam().bellek_oku(anahtar));
    if (!acik) {
        acik = std::make_shared<bool>(false);
        ui.baglam().bellek_yaz(anahtar, acik);
    }
    const std::string baslik = std::string(*acik ? "▾ " : "▸ ") + t("Dosyaya yazılan ham rapor");
    if (ui.etiket({baslik, 12.0f, std::nullopt, arayuz::renk(0xB0B4BA), Etiket::Kaydirma::Kapali, true}).tiklandi)
        *acik = !*acik;
    ui.el_imleci();
    if (*acik) yazi(ui, std::string(rapor), 11, 0xB0B4BA, Etiket::Kaydirma::Kapali);
}

}  // namespace

Izgara izgara(size_t n, float genislik) {
    Izgara z;
    const size_t sayi = std::max<size_t>(n, 1);
    const auto sigan = size_t(std::max(0.0f, std::floor((genislik + ARALIK) / EN_DAR)));
    const size_t sutun = std::min(sayi, sigan);
    if (sigan == 0 || sutun <= 1) {
        z.sutun = 1;
        z.kart = std::min(genislik, TEK_SUTUN);
    } else {
        z.sutun = uint32_t(std::min<size_t>(sutun, 3));
        z.kart = std::min((genislik - float(z.sutun - 1) * ARALIK) / float(z.sutun), SUTUN);
    }
    const float izgara_genisligi = float(z.sutun) * z.kart + float(z.sutun - 1) * ARALIK;
    z.girinti = std::max((genislik - izgara_genisligi) / 2, 0.0f);
    return z;
}

std::optional<Hukum> hukum(const yakalama::KaynakGirdisi& g) {
    // Only cameras report their formats: the other kinds have none and work all the same.
    if (!yakalama::kamera_mi(g.tur)) return std::nullopt;
    const auto s = aygit::bicim_denetle(g.bicimler, aygit::IstenenBicim{});
    if (std::holds_alternative<aygit::Tam>(s)) return Hukum{t("hat bu aygıtı AÇABİLİR"), YESIL, std::nullopt};
    if (const auto* o = std::get_if<aygit::Olcekli>(&s))
        return Hukum{ceviri::t_doldur("hat bu aygıtı AÇABİLİR — {}×{} ile (istenen boyut yok, hat ölçekler)",
                                      {{"", std::to_string(o->genislik)}, {"", std::to_string(o->yukseklik)}}),
                     YESIL, std::nullopt};
    if (const auto* y = std::get_if<aygit::Yok>(&s)) {
        std::string liste;
        for (size_t i = 0; i < y->metinler.size() && i < 6; ++i) liste += (i ? " · " : "") + y->metinler[i];
        return Hukum{t("hat bu aygıtı AÇAMAZ — istenen biçim yok"), SARI,
                     "    " + ceviri::t_doldur("sunduğu: {}", {{"", liste}})};
    }
    return Hukum{t("hat bu aygıtı AÇAMAZ — hiç biçim okunamadı"), KIRMIZI, std::nullopt};
}

bool gunluk_dosyasi_var() {
    const auto k = gunluk::klasor();
    std::error_code h;
    return k && std::filesystem::is_regular_file(*k / "vavudevi.log", h);
}

void cihaz_raporu_cubugu(Ui& ui, bool gunluk_var, ArayuzIstekleri& i) {
    Satir s;
    ui.satir(s, [&](Ui& r) {
        if (kit::dugme(r, t("Dosyaya kaydet"))) i.cihaz_raporu_yaz = true;
        if (gunluk_var && kit::dugme(r, t("Günlüğü göster"), t("Yayın, kayıt ve hata olaylarının dosyası (sırlar yazılmaz)")))
            i.gunlugu_goster = true;
        if (kit::dugme(r, t("Kaynakları yenile"))) i.kamera_raporunu_yenile = true;
        kit::rozet(r, ceviri::t_doldur("hat: {g}×{y} {kod}", {{"g", "1920"}, {"y", "1080"}, {"kod", "420v"}}),
                   arayuz::renk(0xB0B4BA));
    });
}

void cihaz_raporu_sayfasi(Ui& ui, const Girdi& g) {
    sayfa::sayfa_cercevesi(ui, 3, [&](Ui& u, float genislik) {
        u.oge_araligi_x(8);
        if (g.bildirim && *g.bildirim) {
            const std::string& m = **g.bildirim;
            const uint32_t renk = m.starts_with("✅") ? YESIL : KIRMIZI;
            Cerceve c;
            c.sol = c.sag = c.ust = c.alt = 10;
            c.kose = 6;
            c.dolgu = arayuz::carp(arayuz::renk(renk), 0.12f);
            u.cerceve(c, [&](Ui& f) {
                f.en_az_genislik(genislik - 20);
                f.sonraki_tanik("rapor-bildirimi");
                yazi(f, m, 12, renk);
            });
            u.bosluk(12);
        }
        yazi(u, ceviri::t_doldur("{} kaynak bulundu", {{"", std::to_string(g.kaynaklar.size())}}), 17, 0xEDEEF0,
             Etiket::Kaydirma::Acik, tema::YAZI_KALIN);
        yazi(u, t("Liste her açılışta işletim sistemine yeniden soruluyor; makineden makineye değişir."), 11.5f,
             0x777B84);
        u.bosluk(12);
        const Izgara z = izgara(g.kaynaklar.size(), genislik);
        sayfa::satir_izgarasi(u, g.kaynaklar.size(), z.sutun, z.girinti,
                              [&](Ui& k, size_t i) { cihaz_karti(k, g.kaynaklar[i], z.kart); });
        u.bosluk(12);
        ham_rapor(u, g.kamera_raporu);
    });
}

}  // namespace cihaz_raporu
