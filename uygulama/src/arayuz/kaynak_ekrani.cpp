#include "uygulama/src/arayuz/kaynak_ekrani.h"

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <functional>

#include "aygit/rapor.h"
#include "ortak/ceviri.h"
#include "platform/paket.h"
#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/kit/kit.h"
#include "uygulama/src/kit/tema.h"
#include "uygulama/src/uygulayici/kaynaklar.h"
#include "yakalama/kaynak.h"
#include "yakalama/sistem/kamera_aygit.h"
#include "yakalama/telefon.h"

namespace kaynak_ekrani {

namespace {

using arayuz::Cerceve;
using arayuz::Etiket;
using arayuz::Renk;
using arayuz::Satir;
using arayuz::Ui;
using arayuz::Vek2;
namespace renk = tema::renk;

std::string t(std::string_view s) { return std::string(ceviri::t(s)); }

constexpr Renk PROGRAM = arayuz::renk(0xE5484D);
constexpr Renk ONIZLEME = arayuz::renk(0x46A758);
constexpr Renk SECILI_DOLGU = arayuz::renk(0x2E3135);
constexpr Renk RESIM_ZEMINI = arayuz::renk(0x0E0F11);
constexpr float KARO_GENISLIGI = 196, KART_GENISLIGI = 300, SUTUN_GENISLIGI = 176;

const char* tur_simgesi(uint8_t tur) {
    switch (tur) {
        case yakalama::KAYNAK_VIDEO: return "\uE792";
        case yakalama::KAYNAK_TELEFON: return "\uE1E0";
        case yakalama::KAYNAK_SRT: return "\uE2E2";
        case yakalama::KAYNAK_EKRAN: return "\uE32E";
        default: return "\uE4DA";
    }
}

const yakalama::KaynakDurumu* durumu(const Gorunum& g, size_t i) {
    for (const auto& d : g.durumlar)
        if (d.liste_indeksi == i) return &d;
    return nullptr;
}

void gri_etiket(Ui& ui, std::string_view metin) {
    ui.etiket({std::string(metin), 10.5f, std::nullopt, renk::SOLUK, Etiket::Kaydirma::Kapali});
}

void metin(Ui& ui, std::string_view m, float boy = 11, Renk r = renk::IKINCIL) {
    ui.etiket({std::string(m), boy, std::nullopt, r, Etiket::Kaydirma::Acik});
}

Satir satir() {
    Satir s;
    s.kaydir = true;
    return s;
}

void baslat_durdur(Ui& ui, const Gorunum& g, ArayuzIstekleri& i) {
    const bool acik = g.secili && durumu(g, *g.secili);
    arayuz::Dugme d;
    d.en_az_boy = {SUTUN_GENISLIGI, 34};
    if (acik) {
        d = arayuz::Dugme::yazili(t(g.kapatma_onayi ? "Emin misin? Durdur" : "Durdur"));
        d.en_az_boy = {SUTUN_GENISLIGI, 34};
        if (g.kapatma_onayi) {
            d.parcalar[0].renk = renk::SAYFA;
            d.parcalar[0].aile = tema::YAZI_ORTA;
            d.dolgu = renk::UYARI;
        }
        if (ui.dugme(d, "kaynak-baslat-durdur").tiklandi) i.kaynagi_durdur = true;
        return;
    }
    d = arayuz::Dugme::yazili(t("Başlat"));
    d.en_az_boy = {SUTUN_GENISLIGI, 34};
    d.parcalar[0].aile = tema::YAZI_ORTA;
    const bool secili = g.secili.has_value();
    d.parcalar[0].renk = secili ? renk::YAZI : renk::SOLUK;
    d.dolgu = secili ? arayuz::carp(renk::VURGU, 0.85f) : renk::SOLUK_ZEMIN;
    ui.devre_disi(!secili, [&](Ui& u) {
        if (u.dugme(d, "kaynak-baslat-durdur").tiklandi && secili) i.kaynagi_baslat = true;
    });
    if (!secili) ui.ipucu(t("Önce bir kaynak seç"));
}

void kamera_izni_kutusu(Ui& ui, uint8_t izin) {
    const auto m = kamera_izni_metni(izin);
    if (!m) return;
    Cerceve c;
    c.sol = c.sag = c.ust = c.alt = 10;
    c.kose = 6;
    c.dolgu = arayuz::carp(renk::UYARI, 0.12f);
    c.cizgi = 1;
    c.cizgi_rengi = arayuz::carp(renk::UYARI, 0.45f);
    ui.cerceve(c, [&](Ui& u) { metin(u, *m, 11.5f, renk::UYARI); });
    ui.bosluk(8);
}

// The screen picker row: caption, drop-down of the listed targets, refresh button. Nothing is
// listed until the operator asks, by the button or by opening the empty drop-down.
void ekran_hedefi_secici(Ui& ui, const Gorunum& g, ArayuzIstekleri& i) {
    ui.satir({}, [&](Ui& r) {
        r.oge_araligi_x(6);
        if (g.ekran_listesi_hatasi) {
            r.etiket({"\uE4E0 " + t("Göster"), 11, std::nullopt, renk::HATA, Etiket::Kaydirma::Kapali});
            r.ipucu(*g.ekran_listesi_hatasi);
        } else {
            r.etiket({t("Göster"), 11, std::nullopt, renk::SOLUK, Etiket::Kaydirma::Kapali});
            r.ipucu(t("Ekranda ne gösterilsin? Bir ekranın tamamı ya da tek bir pencere."));
        }
        const bool bos = g.ekran_hedefleri.empty() && !g.ekran_listesi_hatasi;
        // While a listing runs (or none came yet) the list's first line says so; it chooses nothing.
        std::vector<arayuz::AcilirSatiri> satirlar;
        if (g.ekran_listesi_yukleniyor || bos) satirlar.push_back({std::string(t("Liste alınıyor…")), false, renk::SOLUK});
        const size_t ilk = satirlar.size();
        size_t secim = SIZE_MAX;
        for (const auto& h : g.ekran_hedefleri) {
            if (g.ekran_hedefi && h.hedef == g.ekran_hedefi->hedef) secim = satirlar.size();
            satirlar.push_back({h.etiket});
        }
        const std::string etiket = g.ekran_hedefi ? g.ekran_hedefi->etiket : t("Ana ekran");
        const float genislik = std::max(60.0f, r.bos_genislik() - 30);
        const auto y = r.acilir("ekran-hedefi", secim, satirlar, genislik, etiket);
        if (y.acildi && bos) i.ekran_listesi_iste = true;
        // A click on a listed line chooses it, the one already chosen too (the screen reopens on it).
        if (y.tiklandi && secim >= ilk && secim - ilk < g.ekran_hedefleri.size())
            i.ekran_hedefi = g.ekran_hedefleri[secim - ilk].hedef;
        if (kit::dugme(r, "\uE094", t("Ekran ve pencere listesini yenile"))) i.ekran_listesi_iste = true;
    });
}

void giris_dugmesi(Ui& ui, bool acik, const char* ekle, const char* kaldir, const char* ekle_ipucu,
                   const char* kaldir_ipucu, std::optional<bool>& istek) {
    if (kit::dugme(ui, t(acik ? kaldir : ekle), t(acik ? kaldir_ipucu : ekle_ipucu))) istek = !acik;
}

// The tile's frame and body; true when it was clicked.
bool karo(Ui& ui, const Gorunum& g, size_t i, float yukseklik) {
    const auto& girdi = g.kaynaklar[i];
    const bool program = g.program == i, onizleme = !program && g.onizleme == i, secili = g.secili == i;
    const auto* d = durumu(g, i);
    Cerceve c;
    c.sol = c.sag = 12;
    c.ust = c.alt = 9;
    c.kose = 6;
    c.dolgu = secili ? SECILI_DOLGU : renk::SOLUK_ZEMIN;
    c.cizgi = program || onizleme ? 2 : 1;
    c.cizgi_rengi = program ? PROGRAM : onizleme ? ONIZLEME : secili ? renk::VURGU : arayuz::carp(renk::CIZGI, 0.7f);
    c.tiklanabilir = true;
    c.tur = "kaynak-karosu";
    c.metin = girdi.anahtar;
    bool tik = false;
    ui.kimlik("karo-" + std::to_string(i), [&](Ui& u) {
        Satir s;
        s.genislik = KARO_GENISLIGI;
        s.yukseklik = yukseklik;
        s.ortala = false;
        u.satir(s, [&](Ui& kutu) {
            const auto y = kutu.cerceve(c, [&](Ui& ic) {
                ic.dikey([&](Ui& v) {
                    const float w = KARO_GENISLIGI - 24;
                    const auto alan = v.alan_ayir({w, w * 9 / 16}, false, "resim", "");
                    auto b = v.boyayici();
                    b.dikdortgen_doldur(alan.alan, RESIM_ZEMINI, 4);
                    if (d && d->onizleme && d->onizleme->doku) {
                        const float o = std::min(alan.alan.w / float(d->onizleme->genislik),
                                                 alan.alan.h / float(d->onizleme->yukseklik));
                        const float rw = std::round(float(d->onizleme->genislik) * o);
                        const float rh = std::round(float(d->onizleme->yukseklik) * o);
                        b.gorsel(d->onizleme->doku, {std::round(alan.alan.x + (alan.alan.w - rw) / 2),
                                                     std::round(alan.alan.y + (alan.alan.h - rh) / 2), rw, rh});
                    } else {
                        const Etiket e{tur_simgesi(girdi.tur), 26, std::nullopt, renk::SOLUK, Etiket::Kaydirma::Kapali};
                        const Vek2 m = v.metin_boyutu(e);
                        b.metin({alan.alan.orta().x - m.x / 2, alan.alan.orta().y - m.y / 2}, e);
                    }
                    v.bosluk(4);
                    v.satir({}, [&](Ui& r) {
                        if (i < 9) kit::rozet(r, std::to_string(i + 1), renk::SOLUK);
                        if (onizleme) kit::rozet(r, t("ÖNİZLEME"), ONIZLEME);
                        if (program) kit::rozet(r, t("PROGRAM"), PROGRAM);
                        r.sonraki_tanik("karo-adi");
                        r.etiket({gorunen_ad(g.kaynaklar, i), 12.5f, tema::YAZI_ORTA, renk::YAZI, Etiket::Kaydirma::Uc});
                        r.ipucu(girdi.ad);
                    });
                    v.satir({}, [&](Ui& r) {
                        kit::rozet(r, yakalama::kaynak_turu_adi(girdi.tur), tur_rengi(girdi.tur));
                        const auto [durum, rgb] = karo_durumu(girdi, d);
                        const auto n = r.alan_ayir({7, 7}, false, "nokta", "");
                        r.boyayici().daire_doldur(n.alan.orta(), 3, arayuz::renk(rgb));
                        r.sonraki_tanik("karo-durumu");
                        r.etiket({durum, 11.5f, std::nullopt, renk::IKINCIL, Etiket::Kaydirma::Uc});
                        r.ipucu(durum);
                    });
                });
            });
            kutu.el_imleci();
            tik = y.tiklandi;
        });
    });
    return tik;
}

void kart_kutusu(Ui& ui, std::string_view ad, float yukseklik, const std::function<void(Ui&)>& icerik) {
    Satir s;
    s.genislik = KART_GENISLIGI;
    s.yukseklik = yukseklik;
    s.ortala = false;
    ui.satir(s, [&](Ui& kutu) {
        kutu.kaydirma(ad, [&](Ui& k) {
            Cerceve c;
            c.sol = c.sag = 12;
            c.ust = c.alt = 9;
            c.kose = 6;
            c.dolgu = renk::SOLUK_ZEMIN;
            c.cizgi = 1;
            c.cizgi_rengi = arayuz::carp(renk::CIZGI, 0.7f);
            k.cerceve(c, [&](Ui& ic) { ic.dikey(icerik); });
        });
    });
}

}  // namespace

std::string gorunen_ad(std::span<const yakalama::KaynakGirdisi> liste, size_t i) {
    const std::string kisa = yakalama::aygit_adini_sadelestir(liste[i].ad);
    if (kisa == liste[i].ad) return kisa;
    size_t ayni = 0;
    for (const auto& g : liste)
        if (yakalama::aygit_adini_sadelestir(g.ad) == kisa) ++ayni;
    return ayni >= 2 ? liste[i].ad : kisa;
}

arayuz::Renk tur_rengi(uint8_t tur) {
    switch (tur) {
        case 0: return renk::IKINCIL;
        case 1: return renk::VURGU;
        case 2: return renk::UYARI;
        case 3: return renk::SOLUK;
        case 4: return renk::HATA;
        case 5: return renk::TAMAM;
        default: return renk::VURGU;
    }
}

std::optional<std::string> kamera_izni_metni(uint8_t izin) {
    // Untranslated, as the device report writes it; nothing shows while cameras may be opened.
    if (izin == IZIN_VERILDI) return std::nullopt;
    return izin_metni(izin);
}

std::pair<std::string, uint32_t> karo_durumu(const yakalama::KaynakGirdisi& g, const yakalama::KaynakDurumu* d) {
    if (d) {
        if (d->video_bitti) return {t("Video bitti · tıkla, baştan oynat"), 0xB0B4BA};
        return yakalama::kaynak_durum_metni(d);
    }
    switch (g.tur) {
        case yakalama::KAYNAK_VIDEO: return {t("video · tıkla, açılsın"), 0xB0B4BA};
        case yakalama::KAYNAK_TELEFON: return {t("tıkla, sonra telefondan yayınla"), 0xB0B4BA};
        case yakalama::KAYNAK_SRT: return {t("tıkla, sonra gönderenden yayınla"), 0xB0B4BA};
        case yakalama::KAYNAK_EKRAN: return {t("ilk açılışta izin ister"), 0xB0B4BA};
        default: break;
    }
    if (!yakalama::kamera_mi(g.tur)) return {"", 0xB0B4BA};  // any other kind has no format verdict
    const auto sonuc = aygit::bicim_denetle(g.bicimler, aygit::IstenenBicim{});
    if (std::holds_alternative<aygit::Tam>(sonuc))
        return {ceviri::t_doldur("{ISTENEN_G}×{ISTENEN_Y} · hazır", {{"ISTENEN_G", "1920"}, {"ISTENEN_Y", "1080"}}),
                0x71D083};
    if (const auto* o = std::get_if<aygit::Olcekli>(&sonuc))
        return {ceviri::t_doldur("{}×{} ile hazır", {{"", std::to_string(o->genislik)}, {"", std::to_string(o->yukseklik)}}),
                0x71D083};
    if (std::holds_alternative<aygit::Yok>(sonuc)) return {t("bu biçimle açılamıyor · ayrıntı Cihaz raporunda"), 0xFFC53D};
    return {t("biçim okunamadı"), 0xEC5D5E};
}

std::string telefon_adresi(const std::optional<std::string>& ip, const GirisKodu& kod) {
    const std::string kapi = std::to_string(yakalama::telefon::VARSAYILAN_KAPI);
    const std::string sunucu = ip ? "rtmp://" + *ip + ":" + kapi + "/canli"
                                  : "rtmp://<bu bilgisayarın IP adresi>:" + kapi + "/canli";
    return sunucu + "/" + std::string(kod.metin());
}

std::string srt_adresi(const std::optional<std::string>& ip, uint16_t kapi, const GirisKodu& kod,
                       const std::optional<std::string>& parola) {
    const std::string bas = ip ? "srt://" + *ip : std::string("srt://<bu bilgisayarın IP adresi>");
    return bas + ":" + std::to_string(kapi) + "?streamid=" + std::string(kod.metin()) +
           (parola ? "&passphrase=" + *parola : std::string());
}

void telefon_kamerasi_karti(Ui& ui, const Gorunum& g, ArayuzIstekleri& i) {
    const std::string adres = telefon_adresi(g.yerel_adres, g.telefon);
    const std::string sunucu = adres.substr(0, adres.rfind('/'));
    kit::kalin_baslik(ui, t("TELEFON KAMERASI"));
    metin(ui, t("Telefondaki RTMP yayın uygulamasının adres (URL) alanına bunu yapıştır; telefon aynı Wi-Fi'de olsun:"));
    ui.sonraki_tanik("telefon-adresi");
    metin(ui, adres, 11, renk::YAZI);
    ui.satir(satir(), [&](Ui& r) {
        if (kit::dugme(r, t("Adresi kopyala"), t("Adresi anahtarıyla birlikte panoya kopyalar"))) r.panoya_kopyala(adres);
        if (kit::dugme(r, t("Yeni anahtar"), t("Eski anahtarla bağlanan telefon artık kabul edilmez")))
            i.telefon_kodu_yenile = true;
    });
    metin(ui, t("RTMP ile yayın yapabilen herhangi bir kamera uygulaması olur. Bazı ücretsiz uygulamalar görüntüye "
                "filigran basar: yayından önce bir deneme yap."));
    // For apps that ask for the server and the key in two fields: a label column, the values
    // lined up beside it.
    const std::string etiketler[] = {std::string(t("Sunucu")), std::string(t("Yayın anahtarı"))};
    const std::string degerler[] = {sunucu, std::string(g.telefon.metin())};
    float etiket_genisligi = 0;
    for (const auto& e : etiketler) etiket_genisligi = std::max(etiket_genisligi, ui.metin_boyutu({e, 10.5f}).x);
    Satir sira;
    sira.icerik_yuksekligi = true;
    for (size_t n = 0; n < 2; ++n) {
        ui.satir(sira, [&](Ui& r) {
            r.dikey([&](Ui& h) {
                h.en_az_genislik(etiket_genisligi);
                gri_etiket(h, etiketler[n]);
            });
            metin(r, degerler[n], 11, renk::YAZI);
        });
    }
    metin(ui, t("Görüntü H.264 olmalı. Kaynaklarda \"Telefon kamerası\" kartına tıkla, sonra telefonda yayını başlat."));
    if (!g.paketli) metin(ui, t("Güvenlik duvarı açıksa TCP 1936'yı yalnız yerel ağa aç; yoksa telefon bağlanamaz."));
}

void srt_girisi_karti(Ui& ui, const Gorunum& g, ArayuzIstekleri& i) {
    kit::kalin_baslik(ui, t("SRT GİRİŞİ"));
    metin(ui, t("Başka bir bilgisayardaki yayın programında (OBS, vMix) ya da kodlayıcıda SRT çıkışını seç ve bu "
                "adresi yapıştır:"));
    // The passphrase is shown (the sender needs it) but never copied: it stays out of the clipboard.
    ui.sonraki_gizli();
    metin(ui, srt_adresi(g.yerel_adres, g.srt_kapisi, g.srt, g.srt_parolasi), 11, renk::YAZI);
    ui.satir(satir(), [&](Ui& r) {
        gri_etiket(r, t("Adres"));
        if (kit::dugme(r, t("Yeni kimlik"), t("Eski kimlikle bağlanan gönderen artık kabul edilmez")))
            i.srt_kodu_yenile = true;
        gri_etiket(r, t("Kapı"));
        float kapi = float(g.srt_kapisi);
        if (r.surukle("srt-kapisi", kapi, 0.25f, 1024, 65535, "%.0f").degisti) i.yeni_srt_kapisi = uint16_t(kapi);
        r.ipucu(t("Bu Mac'in dinlediği UDP kapısı; gönderendeki adres de değişir"));
    });
    ui.satir(satir(), [&](Ui& r) {
        // The show's setting, also while its passphrase is unread: ticking it again would draw a
        // new one over the one every sender has.
        bool sifreli = g.srt_parolasi.has_value() || g.srt_parolasi_bekleniyor;
        if (r.onay_kutusu(sifreli, t("Şifreli bağlantı (parola)")).degisti) i.srt_parolasi = sifreli;
        r.ipucu(t("Görüntü ağda şifreli gelir; yalnız bu parolayı bilen gönderen bağlanabilir"));
        if (g.srt_parolasi &&
            kit::dugme(r, t("Yeni parola"), t("Eski parolayla bağlanan gönderen artık kabul edilmez")))
            i.srt_parolasi_yenile = true;
    });
    metin(ui, g.srt_parolasi ? t("Görüntü H.264 olmalı; gönderende ayrı bir parola alanı varsa adresteki passphrase "
                                 "değerini oraya yaz. Kaynaklarda \"SRT girişi\" kartına tıkla, sonra gönderende yayını başlat.")
                             : t("Görüntü H.264 olmalı, SRT parolası boş kalsın. Kaynaklarda \"SRT girişi\" kartına "
                                 "tıkla, sonra gönderende yayını başlat."));
}

void kaynak_sutunu(Ui& ui, const Gorunum& g, ArayuzIstekleri& i) {
    ui.dikey([&](Ui& v) {
        v.satir({}, [&](Ui& r) {
            kit::kalin_baslik(r, t("KAYNAKLAR"));
            kit::rozet(r, std::to_string(g.kaynaklar.size()), renk::IKINCIL);
        });
        v.bosluk(4);
        v.satir({}, [&](Ui& r) {
            if (kit::dugme(r, t("Yenile"))) i.kamera_raporunu_yenile = true;
            if (kit::dugme(r, t("Daralt"))) i.canli_gorunum_a_istegi = false;
        });
        v.bosluk(4);
        baslat_durdur(v, g, i);
        v.bosluk(4);
        kamera_izni_kutusu(v, g.kamera_izni);
        v.kaydirma("kaynak-sutunu-listesi", [&](Ui& k) {
            if (g.ekran_acik) {
                k.bosluk(4);
                ekran_hedefi_secici(k, g, i);
            }
            k.bosluk(4);
            k.satir(satir(), [&](Ui& r) {
                giris_dugmesi(r, g.telefon.acik, "+ Telefon", "\u2212 Telefon",
                              "Telefonu kamera olarak kullan: telefondaki RTMP yayın uygulaması bu Mac'e yayın yapar",
                              "Telefon kamerasını kaynaklardan kaldır", i.telefon_girisi);
                giris_dugmesi(r, g.srt.acik, "+ SRT", "\u2212 SRT",
                              "Başka bir bilgisayardan ya da kodlayıcıdan (OBS, vMix) SRT ile gelen görüntüyü kaynak yap",
                              "SRT girişini kaynaklardan kaldır", i.srt_girisi);
                giris_dugmesi(r, g.ekran_acik, "+ Ekran", "\u2212 Ekran",
                              "Bu Mac'in ekranını kaynak yap (sunum, oyun, tarayıcı). İlk açılışta macOS Ekran Kaydı "
                              "iznini sorar.",
                              "Ekran kaynağını kaynaklardan kaldır", i.ekran_istegi);
            });
        });
    });
}

void kaynak_karolari(Ui& ui, const Gorunum& g, ArayuzIstekleri& i) {
    if (g.kaynaklar.empty()) {
        ui.dikey([&](Ui& v) {
            v.bosluk(16);
            metin(v, t("Hiç kamera bulunamadı."), 12.5f, renk::IKINCIL);
            metin(v, t("Kamerayı taktıysan Yenile'ye bas; liste her seferinde işletim sistemine yeniden soruluyor."), 11,
                  renk::SOLUK);
        });
        return;
    }
    const float h = std::max(ui.bos_yukseklik(), 120.0f);
    ui.kaydirma("kaynak-karolari", [&](Ui& k) {
        Satir s;
        s.ortala = false;
        s.yukseklik = h;
        k.satir(s, [&](Ui& r) {
            if (g.telefon.acik) kart_kutusu(r, "telefon-karti", h, [&](Ui& c) { telefon_kamerasi_karti(c, g, i); });
            if (g.srt.acik) kart_kutusu(r, "srt-karti", h, [&](Ui& c) { srt_girisi_karti(c, g, i); });
            for (size_t n = 0; n < g.kaynaklar.size(); ++n)
                if (karo(r, g, n, h)) {
                    i.onizleme_secimi = uint64_t(n);
                    i.kaynagi_baslat = true;
                }
        });
    });
}

void kaynak_seridini_ciz(Ui& ui, const Gorunum& g, ArayuzIstekleri& i) {
    Satir s;
    s.ortala = false;
    s.tum_alan = true;
    ui.satir(s, [&](Ui& r) {
        Satir sutun;
        sutun.genislik = SUTUN_GENISLIGI;
        sutun.tum_alan = true;
        sutun.ortala = false;
        r.satir(sutun, [&](Ui& c) { kaynak_sutunu(c, g, i); });
        r.bosluk(12);
        kaynak_karolari(r, g, i);
    });
}

Gorunum gorunum(const UygulamaDurumu& d, std::span<const yakalama::KaynakDurumu> durumlar,
                const std::optional<kare::KaynakKapatmaOnayi>& kapatma_onayi) {
    Gorunum g;
    g.kaynaklar = d.kaynaklar;
    g.durumlar = durumlar;
    g.secili = d.secili_kaynak;
    g.program = d.program_kaynagi;
    g.onizleme = d.onizleme_kaynagi;
    g.kapatma_onayi = kapatma_onayi;
    g.telefon = d.telefon_kodu;
    g.srt = d.srt_kodu;
    g.srt_kapisi = kaynaklar::srt_kapisi(d);
    g.srt_parolasi = d.srt_parolasi;
    g.srt_parolasi_bekleniyor = d.srt_parolasi_bekleniyor;
    g.ekran_acik = d.ekran_listede;
    g.ekran_hedefleri = d.kaynak_alani.ekran_listesi.girdiler;
    g.ekran_listesi_yukleniyor = d.kaynak_alani.ekran_listesi.yukleniyor;
    g.ekran_hedefi = d.kaynak_alani.ekran_hedefi;
    g.ekran_listesi_hatasi = d.kaynak_alani.ekran_listesi.hata;
    g.kamera_izni = d.kaynak_alani.kamera_izni;
    if (g.telefon.acik || g.srt.acik) g.yerel_adres = kaynaklar::yerel_adres(d.saat.simdi());
    g.paketli = paket_ailesi_adi().has_value();
    return g;
}

}  // namespace kaynak_ekrani
