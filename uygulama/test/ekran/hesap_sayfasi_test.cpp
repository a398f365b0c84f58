// The "Hesap ve bağlantılar" page on real frames: the sign-in form and its one request, the reset
// view, the session card with the deletion dialog, the partner-link entry, the outcome cards, the
// preferences rows, the about card and the page's columns; and the page fed by the account worker.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kimlik/isci/kimlik_isci.h"
#include "kimlik/isci/oturum.h"
#include "ortak/ceviri.h"
#include "ortak/is_parcacigi.h"
#include "sinama/bellek_depo.h"
#include "sinama/ekran.h"
#include "sinama/sahte_sunucu_suiti.h"
#include "sinama/sunucu_oturumu.h"
#include "uygulama/src/arayuz/hesap_sayfasi.h"
#include "uygulama/src/arayuz/kok.h"
#include "uygulama/src/hesap/hesap_ekranlari.h"
#include "uygulama/src/hesap/hesap_metinleri.h"
#include "uygulama/src/hesap/hesap_olaylari.h"
#include "uygulama/src/kit/tema.h"
#include "uygulama/src/uygulayici/uygula.h"

namespace {

using arayuz::TanikOgesi;
using arayuz::Ui;
using cikis::sistem::kart::KartTercihi;
using Secim = std::optional<std::optional<KartTercihi>>;  // a card choice request; inner none: automatic

// The page under test with its account state; every account request of every frame is kept, so
// a check can count them (Enter acts in the first frame of a key press).
struct Sayfa {
    HesapEkrani e;
    std::vector<Baglanti> baglantilar;
    EkranKartiSecimi kart;
    uint32_t olcek = 100;
    std::vector<ArayuzIstekleri> hepsi;
    std::function<void(ArayuzIstekleri&)> once;  // requests another screen wrote earlier in the frame
    sinama::EkranSinamasi s;

    explicit Sayfa(arayuz::Vek2 pencere = {1900, 1200})
        : s(
              [this](Ui& ui, ArayuzIstekleri& i) {
                  if (once) once(i);
                  hesap_sayfasi::Girdi g{&e, baglantilar, olcek, &kart, std::nullopt};
                  hesap_sayfasi::hesap_ve_baglantilar_sayfasi(ui, g, i);
                  hepsi.push_back(i);
              },
              {.pencere = pencere}) {}
    void iki_kare() {
        s.ciz();
        s.ciz();
    }
    const TanikOgesi* bul(std::string_view m, size_t n = 0) const { return s.bul(m, n); }
    const ArayuzIstekleri& son() const { return s.istekler(); }
    const TanikOgesi* tur_ile(std::string_view tur, std::string_view metin) const {
        for (const auto& o : s.tanik().ogeler)
            if (o.tur == tur && o.metin == metin) return &o;
        return nullptr;
    }
    // Hovers the element and returns the hover texts shown.
    std::vector<std::string> ipuclari(const TanikOgesi& o) {
        s.ustune_gel(o.dikdortgen.orta());
        s.ciz();
        std::vector<std::string> r;
        for (const auto* i : s.hepsi("ipucu")) r.push_back(i->metin);
        return r;
    }
    void alana_yaz(size_t n, std::string_view metin) {
        const auto alanlar = s.hepsi("alan");
        ASSERT_GT(alanlar.size(), n);
        s.tikla(*alanlar[n]);
        s.yaz(metin);
    }
};

bool iceren_var(const std::vector<std::string>& v, std::string_view parca) {
    for (const auto& m : v)
        if (m.find(parca) != std::string::npos) return true;
    return false;
}

TEST(GirisFormu, BosFormVeEnterIleTekIstek) {
    Sayfa p;
    ASSERT_TRUE(p.s.hazir());
    p.iki_kare();
    // Signed out, nothing pending: the heading and the sign-in card, the first problem in a note.
    ASSERT_NE(p.bul("HESAP"), nullptr);
    ASSERT_NE(p.bul("E-posta gerekiyor"), nullptr);
    const TanikOgesi* giris = p.tur_ile("dugme", "Giriş yap");
    ASSERT_NE(giris, nullptr);
    EXPECT_FALSE(giris->etkin);
    EXPECT_EQ(p.bul("Parolanı sıfırla"), nullptr);
    EXPECT_EQ(p.bul("Sunucuya ulaşılamıyor"), nullptr);

    p.alana_yaz(0, "  ad@ornek.com ");
    p.alana_yaz(1, " gizli parola ");
    p.s.ciz();
    EXPECT_EQ(p.bul("E-posta gerekiyor"), nullptr);
    // The password never shows in the witness, nor in the request dump.
    for (const auto* a : p.s.hepsi("alan")) EXPECT_EQ(a->metin.find("gizli"), std::string::npos);
    p.hepsi.clear();
    p.s.tus(arayuz::Tus::Enter);
    p.s.ciz();
    size_t giris_sayisi = 0;
    for (const auto& i : p.hepsi)
        if (i.giris_istegi) {
            ++giris_sayisi;
            EXPECT_EQ(i.giris_istegi->first, "ad@ornek.com");
            EXPECT_EQ(i.giris_istegi->second, " gizli parola ");
            EXPECT_EQ(istekler_json(i).find("gizli"), std::string::npos);
        }
    EXPECT_EQ(giris_sayisi, 1u);
    EXPECT_EQ(p.e.islem, HesapIslemi::GirisGonderimi);
    const TanikOgesi* gonderiliyor = p.tur_ile("dugme", "Gönderiliyor");
    ASSERT_NE(gonderiliyor, nullptr);
    EXPECT_FALSE(gonderiliyor->etkin);
    // Busy: another click sends nothing.
    p.hepsi.clear();
    p.s.tikla(*gonderiliyor);
    for (const auto& i : p.hepsi) EXPECT_FALSE(i.giris_istegi);
}

TEST(GirisFormu, SifirlamaGorunumu) {
    Sayfa p;
    ASSERT_TRUE(p.s.hazir());
    p.e.eposta_alani = "  ad@ornek.com  ";
    p.e.parola_alani = "parola12";
    p.iki_kare();
    ASSERT_TRUE(p.s.tikla("Parolamı unuttum"));
    p.s.ciz();
    ASSERT_TRUE(p.e.sifirlama);
    EXPECT_EQ(std::get<SifirlamaDurumu::Form>(p.e.sifirlama->deger).eposta, "ad@ornek.com");
    EXPECT_TRUE(p.e.parola_alani.empty());
    EXPECT_NE(p.bul("Parolanı sıfırla"), nullptr);

    std::get<SifirlamaDurumu::Form>(p.e.sifirlama->deger).hata = HesapHataKodu::koddan("RATE_LIMIT_EXCEEDED");
    p.iki_kare();
    EXPECT_NE(p.bul(hesap::sifirlama_siniri_metni()), nullptr);
    EXPECT_EQ(p.bul("Çok fazla deneme. Biraz bekleyip yeniden dene."), nullptr);

    // Sending clears the refusal and marks the operation; while busy a second send is dropped.
    ASSERT_TRUE(p.s.tikla("Sıfırlama bağlantısı gönder"));
    EXPECT_EQ(p.son().parola_sifirlama_istegi, "ad@ornek.com");
    EXPECT_EQ(p.e.islem, HesapIslemi::SifirlamaBaglantisi);
    p.s.ciz();
    const TanikOgesi* suruyor = p.tur_ile("dugme", "Bağlantı gönderiliyor");
    ASSERT_NE(suruyor, nullptr);
    EXPECT_FALSE(suruyor->etkin);

    // Back to sign-in with an empty e-mail keeps the sign-in e-mail.
    p.e.islem.reset();
    p.e.eposta_alani = "ilk@ornek.com";
    std::get<SifirlamaDurumu::Form>(p.e.sifirlama->deger).eposta = "   ";
    p.iki_kare();
    ASSERT_TRUE(p.s.tikla("Girişe dön"));
    EXPECT_FALSE(p.e.sifirlama);
    EXPECT_EQ(p.e.eposta_alani, "ilk@ornek.com");
}

// The whole window from the application state: an address typed with blanks around it is sent
// trimmed, the worker's success turns the page into the received view, which shows the trimmed
// address, and "Girişe dön" hands that one back to the sign-in form.
TEST(GirisFormu, SifirlamaAlindiKirpilmisAdresiGosterir) {
    UygulamaDurumu d;
    arayuz::KareDegerleri k;
    akis::KurulumPaneliDurumu kurulum;
    k.kurulum_paneli = &kurulum;
    sinama::EkranSinamasi s([&](Ui& ui, ArayuzIstekleri& i) { arayuz::ana_pencereyi_ciz(ui, d, k, i); },
                            {.pencere = {1360, 860}});
    ASSERT_TRUE(s.hazir());
    d.sayfa = 8;
    const std::string yazilan = " \tad@ornek.com  ";
    d.hesap.sifirlama = SifirlamaDurumu{SifirlamaDurumu::Form{yazilan, {}}};
    s.ciz();
    s.ciz();
    ASSERT_TRUE(s.tikla("Sıfırlama bağlantısı gönder"));
    EXPECT_EQ(s.istekler().parola_sifirlama_istegi, "ad@ornek.com");
    EXPECT_EQ(d.hesap.islem, HesapIslemi::SifirlamaBaglantisi);
    // What the frame does with the worker's answer before the pass.
    hesap::hesap_olayini_isle(d.hesap, d.baglantilar, {HesapSonucu{HesapSonucu::SifirlamaSonucu{}}});
    s.ciz();
    s.ciz();
    ASSERT_NE(s.bul("İsteğin alındı"), nullptr);
    EXPECT_NE(s.bul("ad@ornek.com"), nullptr);
    EXPECT_EQ(s.bul(yazilan), nullptr);
    ASSERT_TRUE(s.tikla("Girişe dön"));
    s.ciz();
    EXPECT_FALSE(d.hesap.sifirlama);
    EXPECT_EQ(d.hesap.eposta_alani, "ad@ornek.com");
    EXPECT_NE(s.bul("Parolamı unuttum"), nullptr);
}

TEST(OturumKarti, SilmeBaglantisiVePencere) {
    Sayfa p;
    ASSERT_TRUE(p.s.hazir());
    p.e.oturum_adi = "Ayşe";
    p.e.islem = HesapIslemi::OrtakBaglama;
    p.iki_kare();
    const TanikOgesi* sil = p.tur_ile("baglanti", "Hesabı sil");
    ASSERT_NE(sil, nullptr);
    EXPECT_FALSE(sil->etkin);
    EXPECT_TRUE(iceren_var(p.ipuclari(*sil), "Bağlanıyor — bitmesini bekle."));
    p.s.tikla(*sil);
    EXPECT_FALSE(p.e.silme);
    // Sign-out works while another operation runs.
    ASSERT_TRUE(p.s.tikla("Çıkış yap"));
    EXPECT_TRUE(p.son().cikis_istegi);

    p.e.islem.reset();
    p.iki_kare();
    ASSERT_TRUE(p.s.tikla("Hesabı sil"));
    EXPECT_TRUE(p.son().silme_on_bilgisi_istegi);
    EXPECT_EQ(p.e.islem, HesapIslemi::HesapSilme);
    ASSERT_TRUE(p.e.silme);

    // A password preview with two orders: the order note, a masked field, blanks keep it closed.
    SilmePenceresi::OnBilgi b;
    b.ek_sure_gun = 30;
    b.siparis_sayisi = 2;
    b.parola_ile_onay = true;
    p.e.silme = SilmePenceresi{b};
    p.e.islem.reset();
    p.iki_kare();
    EXPECT_NE(p.bul("Ödeme bekleyen 2 siparişin iptal edilir."), nullptr);
    EXPECT_NE(p.bul("Parolan"), nullptr);
    EXPECT_NE(p.bul("Hesabın 30 gün bekledikten sonra, bekleme süresinin sonunda tarihinde kalıcı olarak silinir. O "
                    "tarihe kadar giriş ekranından geri alabilirsin; bu bilgisayardaki oturum hemen kapanır."),
              nullptr);
    // The dialog's field is the page's first: the account group comes before the connections.
    p.alana_yaz(0, "   ");
    p.s.tikla("HESAP");  // the field lets go of the focus, so hovering works again
    const TanikOgesi* onay = p.tur_ile("dugme", "Hesabımı sil");
    ASSERT_NE(onay, nullptr);
    EXPECT_FALSE(onay->etkin);
    EXPECT_TRUE(iceren_var(p.ipuclari(*onay), "Onay için parolanı yaz."));

    // Typed with blanks around: sent as typed, the field wiped; the masked text never shows.
    p.alana_yaz(0, "x parola ");
    p.s.ciz();
    for (const auto* a : p.s.hepsi("alan")) EXPECT_EQ(a->metin.find("parola"), std::string::npos);
    ASSERT_TRUE(p.s.tikla("Hesabımı sil"));
    ASSERT_TRUE(p.son().silme_onayi);
    EXPECT_EQ(p.son().silme_onayi->first, "   x parola ");
    EXPECT_TRUE(p.son().silme_onayi->second);
    EXPECT_TRUE(std::get<SilmePenceresi::OnBilgi>(p.e.silme->deger).onay_metni.empty());
    EXPECT_EQ(p.e.islem, HesapIslemi::HesapSilme);
    // Closing the dialog during the deletion ends its busy state.
    ArayuzIstekleri i;
    hesap::silme_sonucunu_uygula(p.e, {.onay = std::pair{std::string("x"), true}}, i);
    EXPECT_FALSE(i.silme_onayi);  // a confirmation while the deletion runs is dropped
    hesap::silme_sonucunu_uygula(p.e, {.vazgec = true}, i);
    EXPECT_FALSE(p.e.silme);
    EXPECT_FALSE(p.e.islem);
}

TEST(OrtakBaglama, KodSatiriVeCikar) {
    Sayfa p;
    ASSERT_TRUE(p.s.hazir());
    p.iki_kare();
    // Signed out and not linked: only the sign-in hint, no code field.
    EXPECT_NE(p.bul("Bağlamak için önce yukarıdan giriş yap."), nullptr);
    EXPECT_NE(p.bul("BAĞLI DEĞİL"), nullptr);

    p.e.oturum_adi = "Ayşe";
    p.e.baglama_kodu_alani = "ABCDEFGHJKM";
    p.iki_kare();
    EXPECT_NE(p.bul("Kod 10 karakter olmalı, 11 karakter yazdın."), nullptr);
    p.e.baglama_kodu_alani = "abcde fghjk";
    p.iki_kare();
    EXPECT_EQ(p.bul("Kod 10 karakter olmalı, 11 karakter yazdın."), nullptr);
    ASSERT_TRUE(p.s.tikla("Bağlan"));
    EXPECT_EQ(p.son().ortak_baglama_kodu, "ABCDEFGHJK");
    EXPECT_EQ(p.e.islem, HesapIslemi::OrtakBaglama);

    // Linked: "Çıkar" replaces every other account request of the frame.
    p.e.islem.reset();
    p.baglantilar = {{"KORVATEK", "Kulüp Ligi", {}, {}}};
    p.once = [](ArayuzIstekleri& i) {
        i.cikis_istegi = true;
        i.parola_sifirlama_istegi = "ad@ornek.com";
    };
    p.iki_kare();
    EXPECT_NE(p.bul("KULÜP LİGİ"), nullptr);
    ASSERT_TRUE(p.s.tikla("Çıkar"));
    EXPECT_EQ(p.son().kimlik_kaldir, "KORVATEK");
    EXPECT_FALSE(p.son().cikis_istegi);
    EXPECT_FALSE(p.son().parola_sifirlama_istegi);
    EXPECT_EQ(p.e.islem, HesapIslemi::BaglantiKaldirma);

    // A lower-case provider key does not count as linked.
    p.once = nullptr;
    p.e.islem.reset();
    p.baglantilar = {{"korvatek", "Kulüp Ligi", {}, {}}};
    p.iki_kare();
    EXPECT_EQ(p.bul("Çıkar"), nullptr);
}

TEST(HesapSayfasi, SonucKartlariSirasi) {
    Sayfa p;
    ASSERT_TRUE(p.s.hazir());
    p.e.mesaj = "sunucuya ulaşılamıyor: bağlantı reddedildi";
    p.e.ulasilamadi = true;
    p.e.bilgi_metni = "Bağlantı kaldırıldı.";
    p.iki_kare();
    const auto* hata = p.bul("Sunucuya ulaşılamıyor");
    const auto* tamam = p.bul("Tamam");
    ASSERT_TRUE(hata && tamam);
    EXPECT_LT(hata->dikdortgen.y, tamam->dikdortgen.y);
    EXPECT_EQ(p.bul("Olmadı"), nullptr);
    ASSERT_TRUE(p.s.tikla("Cihaz raporu"));
    EXPECT_TRUE(p.son().rapor_ve_ilk_sayfa);
    p.e.ulasilamadi = false;
    p.iki_kare();
    EXPECT_NE(p.bul("Olmadı"), nullptr);
    EXPECT_EQ(p.bul("Sunucuya ulaşılamıyor"), nullptr);
}

// A session ended by the renewal of the account system, folded in as the frame folds the worker's
// event: the page shows the notice card with the text and no failure card.
TEST(HesapSayfasi, YenilemeBildirimiTamamKartinda) {
    Sayfa p;
    ASSERT_TRUE(p.s.hazir());
    p.e.oturum_adi = "Ayşe";
    const std::string metin(isci::HESAP_SISTEMI_BILDIRIMI);
    hesap::hesap_olayini_isle(p.e, p.baglantilar, {KimlikOlayi::OturumKapandi{metin}});
    p.iki_kare();
    const auto* tamam = p.bul("Tamam");
    const auto* not_ = p.bul(metin);
    ASSERT_TRUE(tamam && not_);
    EXPECT_LT(tamam->dikdortgen.y, not_->dikdortgen.y);
    EXPECT_EQ(p.bul("Olmadı"), nullptr);
    EXPECT_EQ(p.bul("Cihaz raporu"), nullptr);
    EXPECT_NE(p.bul("Giriş yap"), nullptr);  // signed out: the sign-in form is back above it
}

TEST(HesapSayfasi, SutunlarGenisligeGore) {
    struct Durum {
        float genislik;
        int sutun;
    };
    for (const Durum d : {Durum{1500, 3}, Durum{1000, 2}, Durum{800, 1}}) {
        SCOPED_TRACE(d.genislik);
        Sayfa p({d.genislik, 2400});
        ASSERT_TRUE(p.s.hazir());
        p.iki_kare();
        const auto* hesap = p.bul("HESAP");
        const auto* veri = p.bul("VERİ KAYNAKLARI");
        const auto* dil = p.bul("DİL · LANGUAGE");
        ASSERT_TRUE(hesap && veri && dil);
        if (d.sutun == 3) {
            EXPECT_GT(veri->dikdortgen.x, hesap->dikdortgen.x + 100);
            EXPECT_GT(dil->dikdortgen.x, veri->dikdortgen.x + 100);
        } else if (d.sutun == 2) {
            EXPECT_GT(veri->dikdortgen.x, hesap->dikdortgen.x + 100);
            EXPECT_FLOAT_EQ(dil->dikdortgen.x, veri->dikdortgen.x);
            EXPECT_GT(dil->dikdortgen.y, veri->dikdortgen.y);
        } else {
            EXPECT_FLOAT_EQ(veri->dikdortgen.x, hesap->dikdortgen.x);
            EXPECT_FLOAT_EQ(dil->dikdortgen.x, hesap->dikdortgen.x);
            EXPECT_GT(veri->dikdortgen.y, hesap->dikdortgen.y);
            EXPECT_GT(dil->dikdortgen.y, veri->dikdortgen.y);
        }
    }
}

// Every section heading of the page in the settings page's heading style (10.5 pt "yazi-orta"),
// measured against the text set so in the same frame.
TEST(HesapSayfasi, BolumBasliklari) {
    HesapEkrani e;
    std::vector<Baglanti> baglantilar;
    EkranKartiSecimi kart;
    const std::vector<std::string> basliklar{"HESAP", "VERİ KAYNAKLARI", "YAYIN HESAPLARI", "HAKKINDA"};
    std::vector<arayuz::Vek2> olculer;
    sinama::EkranSinamasi s(
        [&](Ui& ui, ArayuzIstekleri& i) {
            hesap_sayfasi::hesap_ve_baglantilar_sayfasi(ui, {&e, baglantilar, 100, &kart, std::nullopt}, i);
            olculer.clear();
            for (const auto& b : basliklar) olculer.push_back(ui.metin_boyutu({b, 10.5f, tema::YAZI_ORTA}));
        },
        {.pencere = {1900, 1200}});
    ASSERT_TRUE(s.hazir());
    s.ciz();
    s.ciz();
    for (size_t n = 0; n < basliklar.size(); ++n) {
        const auto* o = s.bul(basliklar[n]);
        ASSERT_NE(o, nullptr) << basliklar[n];
        EXPECT_FLOAT_EQ(o->dikdortgen.w, olculer[n].x) << basliklar[n];
        EXPECT_FLOAT_EQ(o->dikdortgen.h, olculer[n].y) << basliklar[n];
    }
}

TEST(Tercihler, DilBoyutKartVeHakkinda) {
    Sayfa p;
    ASSERT_TRUE(p.s.hazir());
    p.kart.kart_adlari = {"Tek Kart"};
    p.iki_kare();
    EXPECT_EQ(p.bul("EKRAN KARTI"), nullptr);
    EXPECT_NE(p.bul("Geliştirme derlemesi (paketlenmemiş)"), nullptr);
    ASSERT_TRUE(p.s.tikla("%125"));
    EXPECT_EQ(p.son().arayuz_boyutu_istegi, 125u);
    ASSERT_TRUE(p.s.tikla("Türkçe"));  // even the language in force is written
    EXPECT_EQ(p.son().arayuz_dili_istegi, 0);
    ASSERT_TRUE(p.s.tikla("English"));
    EXPECT_EQ(p.son().arayuz_dili_istegi, 1);
    ASSERT_TRUE(p.s.tikla("Destek"));
    ASSERT_TRUE(p.son().acilacak_web_adresi);
    EXPECT_TRUE(p.son().acilacak_web_adresi->starts_with("https://"));
    EXPECT_TRUE(p.son().acilacak_web_adresi->ends_with("/destek.html"));
    ASSERT_TRUE(p.s.tikla("Açık kaynak lisansları"));
    EXPECT_TRUE(p.son().acik_kaynak_notlari_ac);

    // Two cards: automatic while automatic, and the saved card again, write nothing.
    p.kart.kart_adlari = {"Kart A", "Kart B"};
    p.kart.kullanilan = 0;
    p.iki_kare();
    ASSERT_TRUE(p.s.tikla("Otomatik"));
    EXPECT_FALSE(p.son().ekran_karti_secimi);
    ASSERT_TRUE(p.s.tikla("Kart B"));
    EXPECT_EQ(p.son().ekran_karti_secimi, Secim(KartTercihi{"Kart B"}));
    p.kart.kayitli_secim = KartTercihi{"Kart B"};
    p.kart.degisti = true;
    p.iki_kare();
    ASSERT_TRUE(p.s.tikla("Kart B"));
    EXPECT_FALSE(p.son().ekran_karti_secimi);
    EXPECT_NE(p.bul("Yeni seçim, uygulama yeniden açılınca geçerli olur."), nullptr);
    ASSERT_TRUE(p.s.tikla("Otomatik"));
    EXPECT_EQ(p.son().ekran_karti_secimi, Secim(std::optional<KartTercihi>{}));
}

// Two cards of one name are two choices: each answers its own click and names its own card.
TEST(Tercihler, AyniAdliIkiKartAyriSecenek) {
    Sayfa p;
    ASSERT_TRUE(p.s.hazir());
    p.kart.kart_adlari = {"GeForce GTX 1080", "Intel UHD", "GeForce GTX 1080"};
    p.iki_kare();
    ASSERT_TRUE(p.s.tikla("GeForce GTX 1080", 1));
    EXPECT_EQ(p.son().ekran_karti_secimi, Secim(KartTercihi{"GeForce GTX 1080", 1}));

    // The second saved: it is the one selected, and the first is still a choice of its own.
    p.kart.kayitli_secim = KartTercihi{"GeForce GTX 1080", 1};
    p.iki_kare();
    ASSERT_NE(p.bul("GeForce GTX 1080", 1), nullptr);
    EXPECT_TRUE(p.bul("GeForce GTX 1080", 1)->secili);
    EXPECT_FALSE(p.bul("GeForce GTX 1080", 0)->secili);
    ASSERT_TRUE(p.s.tikla("GeForce GTX 1080", 1));
    EXPECT_FALSE(p.son().ekran_karti_secimi) << "kayıtlı kart yeniden seçilmez";
    ASSERT_TRUE(p.s.tikla("GeForce GTX 1080", 0));
    EXPECT_EQ(p.son().ekran_karti_secimi, Secim(KartTercihi{"GeForce GTX 1080", 0}));

    // The windows draw on the second of the name: that one alone is the card in use.
    p.kart.kullanilan = 2;
    p.iki_kare();
    const auto kullaniliyor = [&](size_t n) {
        const auto* o = p.bul("GeForce GTX 1080", n);
        if (!o) return false;
        const auto ipuclari = p.ipuclari(*o);
        return std::find(ipuclari.begin(), ipuclari.end(), "Şu an bu kart kullanılıyor") != ipuclari.end();
    };
    EXPECT_FALSE(kullaniliyor(0));
    EXPECT_TRUE(kullaniliyor(1));
}

}  // namespace

#include "uygulama/src/mac/veri_kaynagi_secimi.h"

namespace {

TEST(VeriKaynagiSecimi, EtkinKaynakSeciliTiklamaIstekYazar) {
    std::vector<Baglanti> baglantilar;
    std::optional<VeriKaynagi> secim = VeriKaynagi::Ortak;
    std::vector<std::optional<uint8_t>> istekler;
    sinama::EkranSinamasi s([&](arayuz::Ui& ui, ArayuzIstekleri& i) {
        mac::veri_kaynagi_secimi(ui, baglantilar, secim, i.veri_kaynagi_istegi);
        istekler.push_back(i.veri_kaynagi_istegi);
    });
    ASSERT_TRUE(s.hazir());
    s.ciz();
    s.ciz();
    // No partner linked: two buttons, and a show set to the partner follows manual entry.
    EXPECT_EQ(s.bul("Korvatek maçları"), nullptr);
    istekler.clear();
    ASSERT_TRUE(s.tikla("Kendim gireceğim"));
    for (const auto& i : istekler) EXPECT_FALSE(i);  // the selected one asks nothing
    ASSERT_TRUE(s.tikla("Başka sistem (JSON adresi)"));
    EXPECT_EQ(s.istekler().veri_kaynagi_istegi, 2);
    // Linked: three buttons, the partner selected.
    baglantilar = {{"KORVATEK", {}, {}, {}}};
    s.ciz();
    s.ciz();
    istekler.clear();
    ASSERT_TRUE(s.tikla("Korvatek maçları"));
    for (const auto& i : istekler) EXPECT_FALSE(i);
    ASSERT_TRUE(s.tikla("Kendim gireceğim"));
    EXPECT_EQ(s.istekler().veri_kaynagi_istegi, 1);
}

// ---- With the account worker ----

// The page on an application state fed by the real account worker: its thread on the fake server,
// with a store kept in memory, the requests sent by the applier after each frame, and each event
// folded as the frame folds it before the pass, one at a time, so a frame can fall between two.
class HesapSayfasiIsciyle : public sinama::SahteSunucuSuiti<HesapSayfasiIsciyle> {
public:
    static sinama::SahteSunucuAyari sunucu_ayari() {
        sinama::SahteSunucuAyari a;
        a.durum = nlohmann::json::parse(R"({
          "hesaplar": [{"id": "hesap-a", "email": "a@x", "password": "p", "displayName": "Ayşe"}],
          "baglama_kodlari": {"ABCDEFGHJK": {"label": "Kulüp A"}}
        })");
        return a;
    }
};

// A renewal before the link whose session the store refuses: the warning shows on the failure card
// while the link stays busy ("Bağlanıyor", nothing else can start) until the link's own answer.
TEST_F(HesapSayfasiIsciyle, DepoUyarisiBaglamayiBitirmez) {
    const auto istemci = sunucu::ApiIstemcisi::yeni(s_->taban());
    // Its requests are not counted.
    auto oturum = sinama::sunucunun_kabul_ettigi_oturum(s_->taban(), "a@x", "Ayşe");
    ASSERT_TRUE(oturum) << oturum.hata();
    auto depo = std::make_shared<sinama::BellekDepoDurumu>();
    depo->metin = isci::oturum_metni(*oturum);
    onceki_ = s_->istekler().size();

    UygulamaDurumu d;
    auto [istek_gonderici, istek_alici] = kanal::sinirsiz<KimlikIstegi>();
    auto [olay_gonderici, olay_alici] = kanal::sinirsiz<KimlikOlayi>();
    auto b = std::make_shared<KimlikBaslangici>(KimlikBaslangici{std::move(istek_alici), std::move(olay_gonderici), {},
                                                                 istemci, std::make_unique<sinama::BellekDepo>(depo),
                                                                 d.belirtec_yuvasi});
    d.kimlik_istekleri = std::move(istek_gonderici);
    d.kimlik_olaylari = std::move(olay_alici);
    // Ended by the state: the request sender goes before the thread is joined.
    d.kimlik_isci = is_parcacigi::baslat("kimlik", [b] { isci::kimlik_baslat(std::move(*b)); });
    const auto olay_isle = [&] {
        auto o = d.kimlik_olaylari.al(std::chrono::seconds(40));
        if (o) hesap::hesap_olayini_isle(d.hesap, d.baglantilar, std::move(*o));
        return o.has_value();
    };

    arayuz::KareDegerleri k;
    akis::KurulumPaneliDurumu kurulum;
    k.kurulum_paneli = &kurulum;
    sinama::EkranSinamasi s(
        [&](Ui& ui, ArayuzIstekleri& i) {
            arayuz::ana_pencereyi_ciz(ui, d, k, i);
            arayuz_isteklerini_uygula(d, i);
        },
        {.pencere = {1360, 860}});
    ASSERT_TRUE(s.hazir());
    d.sayfa = 8;
    ASSERT_TRUE(olay_isle());  // the restored session
    ASSERT_EQ(d.hesap.oturum_adi, "Ayşe");
    // The start's renewal is written; from here on the store refuses.
    ASSERT_TRUE(sinama::bekle([&] { return d.belirtec_yuvasi->kopyala().has_value(); }, std::chrono::seconds(40)));
    {
        std::lock_guard kilit(depo->kilit);
        ASSERT_EQ(depo->yazma, 1);
        depo->yazma_bozuk = true;
    }

    s.ciz();
    s.ciz();
    const auto alanlar = s.hepsi("alan");
    ASSERT_EQ(alanlar.size(), 1u);  // signed in: the code field is the page's only field
    s.tikla(*alanlar[0]);
    s.yaz("abcde-fghjk");
    ASSERT_TRUE(s.tikla("Bağlan"));
    EXPECT_EQ(d.hesap.islem, HesapIslemi::OrtakBaglama);

    // The renewal's warning comes first: on the card, and the link still busy.
    ASSERT_TRUE(olay_isle());
    s.ciz();
    s.ciz();
    EXPECT_EQ(d.hesap.islem, HesapIslemi::OrtakBaglama);
    EXPECT_NE(s.bul("Olmadı"), nullptr);
    EXPECT_NE(s.bul("güvenli depoya erişilemiyor: kilitli"), nullptr);
    EXPECT_EQ(s.bul("Bağlan"), nullptr);
    const TanikOgesi* suruyor = s.bul("Bağlanıyor");
    ASSERT_NE(suruyor, nullptr);
    EXPECT_FALSE(suruyor->etkin);
    // No second operation starts meanwhile.
    const TanikOgesi* sil = s.bul("Hesabı sil");
    ASSERT_NE(sil, nullptr);
    EXPECT_FALSE(sil->etkin);
    s.tikla(*sil);
    s.ciz();
    EXPECT_FALSE(d.hesap.silme);
    EXPECT_EQ(d.hesap.islem, HesapIslemi::OrtakBaglama);

    // The link's own answer ends it, and the warning stays beside its outcome.
    ASSERT_TRUE(olay_isle());
    s.ciz();
    s.ciz();
    EXPECT_FALSE(d.hesap.islem);
    EXPECT_NE(s.bul("Korvatek hesabı bağlandı."), nullptr);
    EXPECT_NE(s.bul("güvenli depoya erişilemiyor: kilitli"), nullptr);
    EXPECT_NE(s.bul("KULÜP A"), nullptr);
    EXPECT_FALSE(d.kimlik_olaylari.dene_al());
    EXPECT_EQ(yontem_ve_yollar(), (std::vector<std::string>{"POST /v1/auth/refresh", "POST /v1/auth/refresh",
                                                  "POST /v1/identities/korvatek"}));
}

}  // namespace
