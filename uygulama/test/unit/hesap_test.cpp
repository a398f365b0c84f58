// The account screens' pure rules (form check, partner code, web addresses, refusal and date
// texts, fragment-wise English), the folding of the account worker's events into the screen
// state, and the applier's account step on a real channel.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>
#include <variant>

#include "kimlik/isci/kimlik_isci.h"
#include "ortak/ceviri.h"
#include "ortak/sunucu_metni.h"
#include "sinama/dil.h"
#include "sinama/sinama.h"
#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/hesap/hesap_metinleri.h"
#include "uygulama/src/hesap/hesap_olaylari.h"
#include "uygulama/src/uygulayici/hesap_adimi.h"
#include "uygulama/src/uygulayici/uygula.h"

namespace {

using namespace hesap;

using sinama::DilKoru;

std::string tekrar(std::string_view s, size_t n) {
    std::string r;
    for (size_t i = 0; i < n; ++i) r += s;
    return r;
}

TEST(GirisFormu, DenetimKurallari) {
    struct Durum {
        const char* eposta;
        std::string parola;
        bool kayit;
        const char* ad;
        std::optional<std::string> beklenen;
    };
    const std::string eksik = "E-posta adresi eksik görünüyor";
    const Durum durumlar[] = {
        {"", "", false, "", "E-posta gerekiyor"},
        {" \t\u00a0", "parola12", false, "", "E-posta gerekiyor"},
        {"  ad@ornek.com  ", "parola12", false, "", std::nullopt},
        {"ad@ornek", "parola12", false, "", eksik},
        {"@ornek.com", "parola12", false, "", eksik},
        {"a@b@ornek.com", "parola12", false, "", eksik},
        {"a.b@ornek", "parola12", false, "", eksik},  // a "." before the "@" does not count
        {"ad@ornek.com", "1234567", false, "", "Parola en az 8 karakter olmalı"},
        {"ad@ornek.com", tekrar("ç", 8), false, "", std::nullopt},
        {"ad@ornek.com", tekrar("ç", 37), false, "", "Parola çok uzun"},
        {"ad@ornek.com", tekrar("a", 72), false, "", std::nullopt},
        {"ad@ornek.com", tekrar("a", 73), false, "", "Parola çok uzun"},
        {"ad@ornek.com", "  boşluk  ", false, "", std::nullopt},  // blanks in a password count
        {"ad@ornek.com", "parola12", true, "  ", "Adın gerekiyor"},
        {"ad@ornek.com", "parola12", true, " Ayşe ", std::nullopt},
    };
    for (const auto& d : durumlar) {
        HesapEkrani e;
        e.eposta_alani = d.eposta;
        e.parola_alani = d.parola;
        e.kayit_modu = d.kayit;
        e.ad_alani = d.ad;
        EXPECT_EQ(giris_formunu_denetle(e), d.beklenen) << d.eposta << " / " << d.parola;
    }
}

TEST(BaglamaKodu, AyiklamaKurallari) {
    using H = BaglamaKoduHatasi;
    struct Durum {
        const char* metin;
        std::variant<std::string, H> beklenen;
    };
    const Durum durumlar[] = {
        {"abcde fghjk", std::string("ABCDEFGHJK")},
        {"ABCDE-FGHJK", std::string("ABCDEFGHJK")},
        {"ABCDE\u2013FGHJK", std::string("ABCDEFGHJK")},
        {"ABCDE\u2014FGHJK", std::string("ABCDEFGHJK")},
        {" abcdefghjk ", std::string("ABCDEFGHJK")},
        {"IL0O1abcde", std::string("11001ABCDE")},
        {"ABCDU-FGHJK", H{H::GecersizKarakter{"U"}}},
        {"abcdé", H{H::GecersizKarakter{"é"}}},
        {"abcdU-fghjkXYZ", H{H::GecersizKarakter{"U"}}},  // the character wins over the length
        {"", H{H::Bos{}}},
        {" - \u2013 ", H{H::Bos{}}},
        {"ABCDEFGHJ", H{H::YanlisUzunluk{9}}},
        {"ABCDEFGHJKM", H{H::YanlisUzunluk{11}}},
    };
    for (const auto& d : durumlar) {
        const auto r = baglama_kodunu_ayikla(d.metin);
        ASSERT_EQ(r.index(), d.beklenen.index()) << d.metin;
        if (const auto* kod = std::get_if<std::string>(&r)) {
            EXPECT_EQ(*kod, std::get<std::string>(d.beklenen)) << d.metin;
            continue;
        }
        const auto& h = std::get<H>(r).deger;
        const auto& b = std::get<H>(d.beklenen).deger;
        ASSERT_EQ(h.index(), b.index()) << d.metin;
        if (const auto* g = std::get_if<H::GecersizKarakter>(&h)) {
            EXPECT_EQ(g->karakter, std::get<H::GecersizKarakter>(b).karakter) << d.metin;
        }
        if (const auto* u = std::get_if<H::YanlisUzunluk>(&h)) {
            EXPECT_EQ(u->sayi, std::get<H::YanlisUzunluk>(b).sayi) << d.metin;
        }
    }
}

TEST(SiteAdresi, TabanKurallari) {
    struct Durum {
        const char* taban;
        std::optional<std::string> beklenen;
    };
    const Durum durumlar[] = {
        {"https://ornek.com", "https://ornek.com/kosullar"},
        {"  https://ornek.com///  ", "https://ornek.com/kosullar"},
        {"http://ornek.com", std::nullopt},
        {"ftp://ornek.com", std::nullopt},
        {"https://", std::nullopt},
        {"https:///", std::nullopt},
        {"https://orn ek.com", std::nullopt},
        {"https://ornek.com/\x7f", std::nullopt},
        {"https://orn\u0085ek.com", std::nullopt},
        {"https://ornek.com/\u0085", "https://ornek.com/kosullar"},  // white space at the end is trimmed first
    };
    for (const auto& d : durumlar) EXPECT_EQ(site_adresi("kosullar", d.taban), d.beklenen) << d.taban;
    // The built-in site is a clean https address, so both legal links and the about links show.
    ASSERT_TRUE(site_adresi("gizlilik"));
    EXPECT_TRUE(site_adresi("gizlilik")->starts_with("https://"));
    EXPECT_TRUE(site_adresi("destek.html")->ends_with("/destek.html"));
    EXPECT_EQ(site_adresi("destek.html")->find("//", 8), std::string::npos);
}

TEST(HesapMetinleri, HataVeTarihMetinleriIkiDilde) {
    for (const uint8_t dil : {uint8_t(0), uint8_t(1)}) {
        DilKoru k(dil);
        const Tarih t{2026, 3, 5};
        EXPECT_EQ(silinme_tarihi_metni(t), dil == 0 ? "05.03.2026" : "2026-03-05");
        EXPECT_EQ(silinme_tarihi_metni(std::nullopt), ceviri::t("bekleme süresinin sonunda"));
        const std::string diger = hesap_hatasi_metni(HesapHataKodu::koddan("YENI_BIR_KOD"));
        EXPECT_NE(diger.find("YENI_BIR_KOD"), std::string::npos) << diger;
    }
    EXPECT_EQ(hesap_hatasi_metni(HesapHataKodu::koddan("DESKTOP_PASSWORD_WRONG")),
              "Parola hatalı. Hesabın silinmedi; parolanı kontrol edip yeniden dene.");
    EXPECT_EQ(hesap_hatasi_metni(HesapHataKodu::koddan("RATE_LIMIT_EXCEEDED")), "Çok fazla deneme. Biraz bekleyip yeniden dene.");
    EXPECT_EQ(hesap_hatasi_metni(HesapHataKodu::koddan("DESKTOP_LOGIN_FAILED")), "E-posta ya da parola hatalı.");
    EXPECT_EQ(bekleme_metni(HesapIslemi::HesapSilme), "Hesap işlemi sürüyor — bitmesini bekle.");
    EXPECT_EQ(bekleme_metni(std::nullopt), "");
    // Every busy text and every refusal text has an English row.
    const auto iki_dilde = [](const auto& metin) {
        const std::string tr = metin();
        DilKoru k(1);
        return std::pair{tr, std::string(metin())};
    };
    for (uint8_t i = 0; i < 6; ++i) {
        const auto [tr, en] = iki_dilde([&] { return hesap_islemi_metni(HesapIslemi(i)); });
        EXPECT_NE(en, tr) << tr;
    }
    for (const char* kod : {"DESKTOP_PASSWORD_WRONG", "DESKTOP_DELETE_CONFIRM_MISMATCH", "DESKTOP_ACCOUNT_PENDING_ORDER",
                            "DESKTOP_RESTORE_EXPIRED", "DESKTOP_LOGIN_FAILED", "RATE_LIMIT_EXCEEDED"}) {
        const auto [tr, en] = iki_dilde([&] { return hesap_hatasi_metni(HesapHataKodu::koddan(kod)); });
        EXPECT_NE(en, tr) << kod;
    }
}

TEST(HesapMetinleri, HataMetniParcaParcaCevrilir) {
    const std::string tasima = "sunucuya ulaşılamıyor: connection refused (127.0.0.1)";
    const std::string tam = "Oturumun sunucu tarafından reddedildi. Yeniden giriş yapman gerekiyor.";
    {
        DilKoru k(0);
        EXPECT_EQ(sunucu::hata_metnini_cevir(tasima), tasima);
        EXPECT_EQ(sunucu::hata_metnini_cevir(tam), tam);
    }
    DilKoru k(1);
    const std::string cevrilmis = sunucu::hata_metnini_cevir(tasima);
    EXPECT_TRUE(cevrilmis.ends_with("connection refused (127.0.0.1)")) << cevrilmis;
    EXPECT_EQ(cevrilmis.find("ulaşılamıyor"), std::string::npos) << cevrilmis;
    // The whole sentence is taken before its tail, so no half-Turkish text is left.
    EXPECT_EQ(sunucu::hata_metnini_cevir(tam), std::string(ceviri::t(tam)));
    EXPECT_NE(sunucu::hata_metnini_cevir(tam), tam);
    EXPECT_EQ(sunucu::hata_metnini_cevir("hiçbir parça yok"), "hiçbir parça yok");
}

// ---- the worker's events folded into the screen state ----

KimlikOlayi sonuc(HesapSonucu::SilmeOzeti o) { return {HesapSonucu{o}}; }

TEST(HesapOlaylari, GirisVeOturumSonu) {
    HesapEkrani e;
    std::vector<Baglanti> baglantilar{{"KORVATEK", "Kulüp", {}, {}}};
    e.eposta_alani = "ad@ornek.com";
    e.parola_alani = "parola12";
    e.ad_alani = "Ayşe";
    e.kayit_modu = true;
    e.islem = HesapIslemi::GirisGonderimi;
    e.mesaj = "eski";
    e.geri_alma = GeriAlmaDurumu{GeriAlmaDurumu::GeriAlmaFormu{}};
    hesap_olayini_isle(e, baglantilar, {KimlikOlayi::GirisYapildi{"Ayşe"}});
    EXPECT_EQ(e.oturum_adi, "Ayşe");
    EXPECT_TRUE(e.parola_alani.empty());
    EXPECT_FALSE(e.islem || e.mesaj || e.geri_alma);

    e.silme = SilmePenceresi{SilmePenceresi::Yukleniyor{}};
    e.bilgi_metni = "bağlandı";
    hesap_olayini_isle(e, baglantilar, {KimlikOlayi::OturumKapandi{std::string(isci::HESAP_SISTEMI_BILDIRIMI)}});
    EXPECT_EQ(e.eposta_alani, "ad@ornek.com");
    EXPECT_TRUE(e.kayit_modu);
    EXPECT_TRUE(e.ad_alani.empty());
    EXPECT_FALSE(e.oturum_adi || e.silme || e.mesaj);
    EXPECT_EQ(e.bilgi_metni, std::string(isci::HESAP_SISTEMI_BILDIRIMI));
    EXPECT_TRUE(baglantilar.empty());  // linked identities go with the session

    hesap_olayini_isle(e, baglantilar, {KimlikOlayi::Hata{"sunucuya ulaşılamıyor: x", true}});
    EXPECT_TRUE(e.ulasilamadi);
    EXPECT_EQ(e.mesaj, "sunucuya ulaşılamıyor: x");
}

// The reason a session ended decides the card: none shows nothing, the renewal of the account
// system is a notice (translated whole), any other reason is a failure.
TEST(HesapOlaylari, OturumSonuSebebineGoreKart) {
    struct Durum {
        std::optional<std::string> sebep;
        uint8_t dil;
        std::optional<std::string> mesaj;
        std::optional<std::string> bilgi;
    };
    const std::string yenilendi(isci::HESAP_SISTEMI_BILDIRIMI);
    const Durum durumlar[] = {
        {std::nullopt, 0, std::nullopt, std::nullopt},
        {yenilendi, 0, std::nullopt, yenilendi},
        {yenilendi, 1, std::nullopt,
         "The account system was renewed: you need to sign in once more. Your e-mail address and password stayed "
         "the same."},
        {"Oturumun sunucu tarafından reddedildi.", 0, "Oturumun sunucu tarafından reddedildi.", std::nullopt},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.sebep.value_or("(yok)") + " dil " + std::to_string(d.dil));
        DilKoru dil(d.dil);
        HesapEkrani e;
        std::vector<Baglanti> b;
        e.oturum_adi = "Ayşe";
        e.mesaj = "eski hata";
        e.bilgi_metni = "eski not";
        hesap_olayini_isle(e, b, {KimlikOlayi::OturumKapandi{d.sebep}});
        EXPECT_FALSE(e.oturum_adi);
        EXPECT_EQ(e.mesaj, d.mesaj);
        EXPECT_EQ(e.bilgi_metni, d.bilgi);
    }
}

TEST(HesapOlaylari, SilmeGeriAlmaVeSifirlama) {
    std::vector<Baglanti> b;
    const auto ret = [](const char* kod) { return KimlikOlayi{HesapSonucu{HesapSonucu::RetKodu{HesapHataKodu::koddan(kod)}}}; };
    // A preview for a dialog closed meanwhile is dropped; an open one becomes the preview.
    HesapEkrani e;
    e.oturum_adi = "Ayşe";
    e.islem = HesapIslemi::HesapSilme;
    hesap_olayini_isle(e, b, sonuc({30, 2, Tarih{2026, 3, 5}, false}));
    EXPECT_FALSE(e.silme);
    EXPECT_FALSE(e.islem);
    e.silme = SilmePenceresi{SilmePenceresi::Yukleniyor{}};
    e.islem = HesapIslemi::HesapSilme;
    hesap_olayini_isle(e, b, sonuc({30, 2, Tarih{2026, 3, 5}, false}));
    ASSERT_TRUE(e.silme);
    const auto& on = std::get<SilmePenceresi::OnBilgi>(e.silme->deger);
    EXPECT_EQ(on.siparis_sayisi, 2u);
    EXPECT_FALSE(on.parola_ile_onay);
    EXPECT_FALSE(e.islem);
    // A refusal lands in the open dialog, in `mesaj` while it loads, and in the restore panel otherwise.
    hesap_olayini_isle(e, b, ret("DESKTOP_PASSWORD_WRONG"));
    EXPECT_EQ(std::get<SilmePenceresi::OnBilgi>(e.silme->deger).hata, HesapHataKodu::koddan("DESKTOP_PASSWORD_WRONG"));
    e.silme = SilmePenceresi{SilmePenceresi::Yukleniyor{}};
    hesap_olayini_isle(e, b, ret("DESKTOP_ACCOUNT_PENDING_ORDER"));
    EXPECT_FALSE(e.silme);
    EXPECT_EQ(e.mesaj, hesap_hatasi_metni(HesapHataKodu::koddan("DESKTOP_ACCOUNT_PENDING_ORDER")));
    e.islem = HesapIslemi::GeriAlma;
    hesap_olayini_isle(e, b, ret("DESKTOP_RESTORE_EXPIRED"));
    ASSERT_TRUE(e.geri_alma);
    EXPECT_TRUE(std::holds_alternative<GeriAlmaDurumu::GeriAlmaHatasi>(e.geri_alma->deger));
    EXPECT_FALSE(e.islem);
    hesap_olayini_isle(e, b, {HesapSonucu{HesapSonucu::SilmeTamam{Tarih{2026, 4, 1}}}});
    EXPECT_TRUE(std::holds_alternative<GeriAlmaDurumu::SilinecekBildirimi>(e.geri_alma->deger));

    // Reset: a refusal stays in the form; success turns it into the received view; with the view
    // closed a rate-limit refusal gives the 15-minute text.
    HesapEkrani s;
    s.sifirlama = SifirlamaDurumu{SifirlamaDurumu::Form{"ad@ornek.com", {}}};
    s.islem = HesapIslemi::SifirlamaBaglantisi;
    const HesapHataKodu sinir = HesapHataKodu::koddan("RATE_LIMIT_EXCEEDED");
    hesap_olayini_isle(s, b, {HesapSonucu{HesapSonucu::SifirlamaSonucu{sinir}}});
    EXPECT_EQ(std::get<SifirlamaDurumu::Form>(s.sifirlama->deger).hata, sinir);
    EXPECT_FALSE(s.islem);
    hesap_olayini_isle(s, b, {HesapSonucu{HesapSonucu::SifirlamaSonucu{}}});
    EXPECT_EQ(std::get<SifirlamaDurumu::Gonderildi>(s.sifirlama->deger).eposta, "ad@ornek.com");
    s.sifirlama.reset();
    hesap_olayini_isle(s, b, {HesapSonucu{HesapSonucu::SifirlamaSonucu{sinir}}});
    EXPECT_EQ(s.mesaj, sifirlama_siniri_metni());
}

// The form keeps the address as typed while it is edited; the received view keeps it without the
// white space at its ends (any White_Space character, not only ASCII), inner characters untouched.
TEST(HesapOlaylari, SifirlamaAlindiKirpilmisAdresi) {
    struct Durum {
        const char* yazilan;
        const char* alindi;
    };
    for (const Durum d : {Durum{"  ad@ornek.com  ", "ad@ornek.com"}, Durum{"\tad@ornek.com\n", "ad@ornek.com"},
                          Durum{"\u00A0ad@ornek.com\u3000", "ad@ornek.com"}, Durum{" ad soyad@ornek ", "ad soyad@ornek"},
                          Durum{"ad@ornek.com", "ad@ornek.com"}}) {
        HesapEkrani e;
        std::vector<Baglanti> b;
        e.sifirlama = SifirlamaDurumu{SifirlamaDurumu::Form{d.yazilan, {}}};
        e.islem = HesapIslemi::SifirlamaBaglantisi;
        hesap_olayini_isle(e, b, {HesapSonucu{HesapSonucu::SifirlamaSonucu{HesapHataKodu::koddan("RATE_LIMIT_EXCEEDED")}}});
        EXPECT_EQ(std::get<SifirlamaDurumu::Form>(e.sifirlama->deger).eposta, d.yazilan);
        hesap_olayini_isle(e, b, {HesapSonucu{HesapSonucu::SifirlamaSonucu{}}});
        ASSERT_TRUE(e.sifirlama);
        const auto* g = std::get_if<SifirlamaDurumu::Gonderildi>(&e.sifirlama->deger);
        ASSERT_TRUE(g) << d.yazilan;
        EXPECT_EQ(g->eposta, d.alindi) << d.yazilan;
    }
}

TEST(HesapOlaylari, OrtakBaglantiSonucuKimlikleriKoyar) {
    HesapEkrani e;
    std::vector<Baglanti> b;
    e.islem = HesapIslemi::OrtakBaglama;
    BaglamaYaniti y{"DEGISTIR", "Eski Kulüp", {{"KORVATEK", "Yeni Kulüp", {}, {}}}};
    hesap_olayini_isle(e, b, {KimlikOlayi::BaglantiSonucu{y}});
    EXPECT_FALSE(e.islem);
    ASSERT_EQ(b.size(), 1u);
    ASSERT_TRUE(e.bilgi_metni);
    EXPECT_NE(e.bilgi_metni->find("Eski Kulüp"), std::string::npos);
    hesap_olayini_isle(e, b, {KimlikOlayi::BaglantiSonucu{{"KALDIRILDI", {}, {}}}});
    EXPECT_EQ(e.bilgi_metni, "Bağlantı kaldırıldı.");
    EXPECT_TRUE(b.empty());
    hesap_olayini_isle(e, b, {KimlikOlayi::Hata{"Panelden yeni bir kod al.", false}});
    EXPECT_FALSE(e.bilgi_metni);
}

// A failure ends the operation in flight; a fault beside it (the store refusing the session that
// the operation's renewal brought) shows on the failure card the same way and leaves the operation
// busy until its own result. With no operation in flight both read alike.
TEST(HesapOlaylari, IslemDisiHataIslemiBitirmez) {
    const std::optional<HesapIslemi> islemler[] = {std::nullopt,
                                                   HesapIslemi::GirisGonderimi,
                                                   HesapIslemi::OrtakBaglama,
                                                   HesapIslemi::BaglantiKaldirma,
                                                   HesapIslemi::HesapSilme,
                                                   HesapIslemi::GeriAlma,
                                                   HesapIslemi::SifirlamaBaglantisi};
    for (const auto islem : islemler) {
        for (const bool islem_disi : {false, true}) {
            SCOPED_TRACE(std::to_string(islem ? int(*islem) : -1) + (islem_disi ? " islem_disi" : ""));
            HesapEkrani e;
            std::vector<Baglanti> b;
            e.oturum_adi = "Ayşe";
            e.islem = islem;
            e.ulasilamadi = true;
            e.bilgi_metni = "eski not";
            hesap_olayini_isle(e, b, {KimlikOlayi::Hata{"güvenli depoya  erişilemiyor: kilitli", false, islem_disi}});
            EXPECT_EQ(e.islem, islem_disi ? islem : std::nullopt);
            EXPECT_EQ(e.mesaj, "güvenli depoya erişilemiyor: kilitli");
            EXPECT_FALSE(e.ulasilamadi);
            EXPECT_FALSE(e.bilgi_metni);
            EXPECT_EQ(e.oturum_adi, "Ayşe");
        }
    }
}

// A link's success clears the failure card, but not the warning put there while that link went
// on: the operator would otherwise never read it. The next success clears it as any other.
TEST(HesapOlaylari, IslemDisiUyariBaglantiBasarisindanSonraKalir) {
    const auto basari = [] {
        KimlikOlayi::BaglantiSonucu b;
        b.yanit.sonuc = "YENI";
        return KimlikOlayi{b};
    };
    struct Durum {
        const char* ad;
        std::vector<KimlikOlayi> once;
        bool uyari_kalir;
    };
    const Durum durumlar[] = {
        {"uyari", {KimlikOlayi{KimlikOlayi::Hata{"depo kilitli", false, true}}}, true},
        {"hata", {KimlikOlayi{KimlikOlayi::Hata{"depo kilitli", false, false}}}, false},
        {"uyaridan sonra hata",
         {KimlikOlayi{KimlikOlayi::Hata{"depo kilitli", false, true}}, KimlikOlayi{KimlikOlayi::Hata{"olmadı", true, false}}},
         false},
        {"uyari iki basaridan once", {KimlikOlayi{KimlikOlayi::Hata{"depo kilitli", false, true}}, basari()}, false},
    };
    for (const auto& durum : durumlar) {
        SCOPED_TRACE(durum.ad);
        HesapEkrani e;
        std::vector<Baglanti> b;
        e.oturum_adi = "Ayşe";
        e.islem = HesapIslemi::OrtakBaglama;
        for (auto o : durum.once) hesap_olayini_isle(e, b, std::move(o));
        hesap_olayini_isle(e, b, basari());
        EXPECT_FALSE(e.islem);
        EXPECT_TRUE(e.bilgi_metni);
        if (durum.uyari_kalir)
            EXPECT_EQ(e.mesaj, "depo kilitli");
        else
            EXPECT_FALSE(e.mesaj);
    }
}

// Server texts are folded before they show: over-long words of messages become "…", while a name
// taken from an e-mail address, labels and linkedAt times stay whole.
TEST(HesapOlaylari, SunucuMetinleriKatlanir) {
    HesapEkrani e;
    std::vector<Baglanti> b;
    hesap_olayini_isle(e, b, {KimlikOlayi::GirisYapildi{" ayse.yilmaz-kulup@ornekalanadi.com \n"}});
    EXPECT_EQ(e.oturum_adi, "ayse.yilmaz-kulup@ornekalanadi.com");
    hesap_olayini_isle(e, b, {KimlikOlayi::BaglantiSonucu{{" DEGISTIR ", " Eski\t\tKulüp ",
                                                            {{"KORVATEK", "Yeni  Kulüp", "2024-05-01T12:34:56.789Z",
                                                              "2024-06-01T08:00:00.000Z"}}}}});
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].etiket_metni, "Yeni Kulüp");
    EXPECT_EQ(b[0].baglanma, "2024-05-01T12:34:56.789Z");
    EXPECT_EQ(b[0].son_kullanim, "2024-06-01T08:00:00.000Z");
    EXPECT_EQ(e.bilgi_metni,
              "⚠ Bağlantı DEĞİŞTİ: masaüstü artık bu Korvatek hesabına bağlı. Kopan bağ: Eski Kulüp");
    // A refusal, then a sign-out, in that order: the page ends reset with the reason as the message.
    hesap_olayini_isle(e, b, {KimlikOlayi::Hata{"çok   uzun: aaaaaaaaaaaaaaaaaaaaaaaaa bitti", false}});
    EXPECT_EQ(e.mesaj, "çok uzun: … bitti");
    hesap_olayini_isle(e, b, {KimlikOlayi::OturumKapandi{"Oturumun  sunucu tarafından reddedildi."}});
    EXPECT_FALSE(e.oturum_adi);
    EXPECT_EQ(e.mesaj, "Oturumun sunucu tarafından reddedildi.");
    EXPECT_TRUE(b.empty());
    // An unknown outcome word shows inside its text; a known refusal code keeps its meaning.
    hesap_olayini_isle(e, b, {KimlikOlayi::BaglantiSonucu{{"BAŞKA", {}, {}}}});
    EXPECT_EQ(e.bilgi_metni, "İşlem tamamlandı, ama sunucu tanımadığım bir sonuç bildirdi: BAŞKA. Bağlantılar "
                                    "listesini kontrol et.");
    e.silme = SilmePenceresi{SilmePenceresi::Yukleniyor{}};
    hesap_olayini_isle(e, b, {HesapSonucu{HesapSonucu::RetKodu{HesapHataKodu::koddan("DESKTOP_ACCOUNT_PENDING_ORDER")}}});
    EXPECT_EQ(e.mesaj, hesap_hatasi_metni(HesapHataKodu::koddan("DESKTOP_ACCOUNT_PENDING_ORDER")));
}

// A partner-link outcome ends only the link or unlink it answers, takes the last failure off the
// page and empties the typed code; a sign-in that is still on its way stays busy.
TEST(HesapOlaylari, OrtakSonucYalnizKendiIsleminiBitirir) {
    UygulamaDurumu d;
    d.hesap.islem = HesapIslemi::GirisGonderimi;
    d.hesap.mesaj = "Panelden yeni bir kod al.";
    d.hesap.baglama_kodu_alani = "KOD-123";
    hesap_olayini_isle(d.hesap, d.baglantilar, {KimlikOlayi::BaglantiSonucu{{"YENI", {}, {{"KORVATEK", "Kulüp", {}, {}}}}}});
    EXPECT_EQ(d.hesap.islem, HesapIslemi::GirisGonderimi);
    EXPECT_FALSE(d.hesap.mesaj);
    EXPECT_EQ(d.hesap.baglama_kodu_alani, "");
    EXPECT_EQ(d.hesap.bilgi_metni, "Korvatek hesabı bağlandı.");
    ASSERT_EQ(d.baglantilar.size(), 1u);
    for (const HesapIslemi i : {HesapIslemi::OrtakBaglama, HesapIslemi::BaglantiKaldirma}) {
        d.hesap.islem = i;
        hesap_olayini_isle(d.hesap, d.baglantilar, {KimlikOlayi::BaglantiSonucu{{"KALDIRILDI", {}, {}}}});
        EXPECT_FALSE(d.hesap.islem);
    }
}

// ---- the applier's account step ----

TEST(HesapAdimi, IsteklerSiraylaIsciyeGider) {
    UygulamaDurumu d;
    auto [gonderici, alici] = kanal::sinirsiz<KimlikIstegi>();
    d.kimlik_istekleri = std::move(gonderici);
    d.hesap.bilgi_metni = "eski";
    ArayuzIstekleri i;
    i.cikis_istegi = true;
    i.kimlik_kaldir = "KORVATEK";
    i.giris_istegi = std::pair{std::string("ad@ornek.com"), std::string(" parola 12 ")};
    i.parola_sifirlama_istegi = "ad@ornek.com";
    i.silme_onayi = std::pair{std::string(" ad@ornek.com "), false};
    arayuz_isteklerini_uygula(d, std::move(i));
    std::vector<size_t> turler;
    while (auto m = alici.dene_al()) {
        turler.push_back(m->deger.index());
        if (auto* g = std::get_if<KimlikIstegi::GirisYap>(&m->deger)) {
            EXPECT_EQ(g->parola, " parola 12 ");
        }
        if (auto* s = std::get_if<KimlikIstegi::HesabiSil>(&m->deger)) {
            EXPECT_EQ(s->metin, " ad@ornek.com ");
            EXPECT_EQ(s->dil, "tr");
        }
    }
    // Sign-in, deletion, reset, unlink, then sign-out.
    using K = KimlikIstegi;
    const std::vector<size_t> beklenen{K{K::GirisYap{}}.deger.index(), K{K::HesabiSil{}}.deger.index(),
                                       K{K::ParolaSifirla{}}.deger.index(), K{K::BaglantiyiKaldir{}}.deger.index(),
                                       K{K::CikisYap{}}.deger.index()};
    EXPECT_EQ(turler, beklenen);
    EXPECT_FALSE(d.hesap.bilgi_metni);  // a partner request clears the last outcome
}

// The language step runs before the account step, so a sign-up sent in the frame that switches to
// English already asks the server for English mail.
TEST(HesapAdimi, DilDegisenKaredekiKayitYeniDilde) {
    UygulamaDurumu d;
    auto [gonderici, alici] = kanal::sinirsiz<KimlikIstegi>();
    d.kimlik_istekleri = std::move(gonderici);
    ArayuzIstekleri i;
    i.arayuz_dili_istegi = 1;
    i.kayit_istegi = KayitOlmaIstegi{"yeni@ornek.com", "parola12", "Yeni"};
    arayuz_isteklerini_uygula(d, std::move(i));
    ceviri::DIL.store(0);
    const auto m = alici.dene_al();
    ASSERT_TRUE(m);
    const auto* k = std::get_if<KimlikIstegi::KayitOl>(&m->deger);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->dil, "en");
    EXPECT_EQ(k->eposta, "yeni@ornek.com");
}

// Signing out takes the partner-link outcome off the page, also when the account worker has
// ended and no result of the sign-out will come.
TEST(HesapAdimi, CikisOrtakSonucunuSiler) {
    for (const bool isci_var : {true, false}) {
        UygulamaDurumu d;
        auto [gonderici, alici] = kanal::sinirsiz<KimlikIstegi>();
        d.kimlik_istekleri = std::move(gonderici);
        hesap_olayini_isle(d.hesap, d.baglantilar, {KimlikOlayi::BaglantiSonucu{{"YENI", {}, {}}}});
        ASSERT_TRUE(d.hesap.bilgi_metni);
        std::optional<kanal::Alici<KimlikIstegi>> isci(std::move(alici));
        if (!isci_var) isci.reset();  // the worker has ended
        ArayuzIstekleri i;
        i.cikis_istegi = true;
        arayuz_isteklerini_uygula(d, std::move(i));
        EXPECT_FALSE(d.hesap.bilgi_metni) << isci_var;
        if (isci_var) {
            const auto m = isci->dene_al();
            ASSERT_TRUE(m);
            EXPECT_TRUE(std::holds_alternative<KimlikIstegi::CikisYap>(m->deger));
        }
    }
}

TEST(HesapAdimi, IsciYoksaIslemAskidaKalmaz) {
    UygulamaDurumu d;  // no worker channel
    d.hesap.islem = HesapIslemi::GirisGonderimi;
    ArayuzIstekleri i;
    i.giris_istegi = std::pair{std::string("ad@ornek.com"), std::string("parola12")};
    arayuz_isteklerini_uygula(d, std::move(i));
    EXPECT_FALSE(d.hesap.islem);
    EXPECT_TRUE(d.hesap.mesaj);
}

}  // namespace

namespace {

TEST(TercihAdimi, DilVeBoyut) {
    UygulamaDurumu d;
    struct Durum {
        std::optional<uint32_t> istek;
        uint32_t beklenen;
    };
    for (const Durum x : {Durum{125, 125}, Durum{105, 125}, Durum{90, 90}, Durum{0, 90}, Durum{100, 100}, Durum{95, 100},
                          Durum{150, 100}, Durum{110, 110}}) {
        ArayuzIstekleri i;
        i.arayuz_boyutu_istegi = x.istek;
        arayuz_isteklerini_uygula(d, std::move(i));
        EXPECT_EQ(d.olcek, x.beklenen) << *x.istek;
    }
    ArayuzIstekleri en;
    en.arayuz_dili_istegi = 1;
    arayuz_isteklerini_uygula(d, std::move(en));
    EXPECT_EQ(ceviri::DIL.load(), 1);
    EXPECT_EQ(ceviri::t("Hesabı sil"), "Delete account");
    ArayuzIstekleri tr;
    tr.arayuz_dili_istegi = 0;
    arayuz_isteklerini_uygula(d, std::move(tr));
    EXPECT_EQ(ceviri::DIL.load(), 0);
}

}  // namespace

namespace {

// The notices file: beside the program first, then the development tree; a folder or a link of
// that name is passed over.
TEST(LisansDosyasi, AdaylarSirayla) {
    namespace fs = std::filesystem;
    sinama::GeciciKlasor k;
    const fs::path program = k / "program", gelistirme = k / "uygulama";
    fs::create_directories(program);
    fs::create_directories(gelistirme / "varliklar");
    const fs::path yanda = program / "UCUNCU-TARAF-LISANSLARI.txt";
    const fs::path agacta = gelistirme / "varliklar/UCUNCU-TARAF-LISANSLARI.txt";
    EXPECT_EQ(lisans_dosyasi(program, gelistirme), std::nullopt);
    std::ofstream(agacta) << "lisanslar";
    EXPECT_EQ(lisans_dosyasi(program, gelistirme), agacta);
    EXPECT_EQ(lisans_dosyasi({}, gelistirme), agacta);
    fs::create_directory(yanda);
    EXPECT_EQ(lisans_dosyasi(program, gelistirme), agacta);
    fs::remove(yanda);
    fs::create_symlink(agacta, yanda);
    EXPECT_EQ(lisans_dosyasi(program, gelistirme), agacta);
    fs::remove(yanda);
    std::ofstream(yanda) << "lisanslar";
    EXPECT_EQ(lisans_dosyasi(program, gelistirme), yanda);
    fs::remove(agacta);
    fs::create_directory(agacta);
    EXPECT_EQ(lisans_dosyasi({}, gelistirme), std::nullopt);
}

// The opener that cannot start (no xdg-open on the path): the licence file's and the web page's
// notices carry the system's text alone, in either language.
TEST(NotlarVeWebSayfasi, AcilamayincaSistemMetni) {
    namespace fs = std::filesystem;
    sinama::GeciciKlasor k;
    fs::create_directories(k / "bos");
    sinama::OrtamDegistir o{{{"PATH", (k / "bos").string()}}};
    const std::string sistem = std::strerror(ENOENT);
    for (const uint8_t dil : {0, 1}) {
        DilKoru koru(dil);
        UygulamaDurumu d;
        ArayuzIstekleri i;
        i.acik_kaynak_notlari_ac = true;
        notlari_ve_web_adresini_uygula(d, i);
        EXPECT_EQ(d.hesap.mesaj, (dil == 0 ? "Lisans dosyası açılamadı: " : "The licence file could not be opened: ") +
                                     sistem);
        i.acilacak_web_adresi = "https://ornek.com/destek.html";
        notlari_ve_web_adresini_uygula(d, i);
        EXPECT_EQ(d.hesap.mesaj, (dil == 0 ? "Sayfa açılamadı: " : "The page could not be opened: ") + sistem);
    }
}

}  // namespace
