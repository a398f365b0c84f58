// The broadcast settings page on real frames: section order, the new-destination form, the cards
// with their notes, quality chips, delete confirmation and connection test, the masked secret rows,
// the weak-connection option and per-source recording.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sinama/ekran.h"
#include "uygulama/src/canli/hedef_ekrani.h"
#include "uygulama/src/canli/hedef_secimi.h"

namespace {

using arayuz::Ui;
using hedef_ekrani::SayfaGirdisi;

Hedef hedef(uint32_t id, std::string ad, std::string adres, Protokol p, bool anahtar = false) {
    Hedef h;
    h.id = id;
    h.ad = std::move(ad);
    h.adres = std::move(adres);
    h.protokol = p;
    h.anahtar_kayitli = anahtar;
    h.oturum = "abcdefghij";
    return h;
}

// The page under test: its state, the destinations and what the last frame asked.
struct Sayfa {
    HedefEkrani e;
    std::vector<Hedef> hedefler;
    std::vector<SinamaMesaji> sinamalar;
    bool iso = false, kayit_suruyor = false;
    // The last key save asked in any frame (Enter acts in the first of the two frames of a key press).
    std::optional<std::pair<uint32_t, std::string>> son_anahtar;
    sinama::EkranSinamasi s;

    explicit Sayfa(arayuz::Vek2 pencere = {1280, 1400})
        : s(
              [this](Ui& ui, ArayuzIstekleri& i) {
                  SayfaGirdisi g{hedefler, {}, sinamalar, iso, kayit_suruyor};
                  hedef_ekrani::yayin_ayarlari_sayfasi(ui, e, g, i.hedef_istekleri);
                  if (i.hedef_istekleri.hedef_anahtari_kaydet) son_anahtar = i.hedef_istekleri.hedef_anahtari_kaydet;
              },
              {.pencere = pencere}) {}
    void iki_kare() {
        s.ciz();
        s.ciz();
    }
    const HedefIstekleri& istek() const { return s.istekler().hedef_istekleri; }
    const arayuz::TanikOgesi* bul(std::string_view m, size_t n = 0) const { return s.bul(m, n); }
    // The secret field of the open entry, found by its path.
    const arayuz::TanikOgesi* sir_alani() const {
        for (const auto& o : s.tanik().ogeler)
            if (o.tur == "alan" && o.metin == "•••") return &o;
        return nullptr;
    }
};

TEST(YayinAyarlariSayfasi, BosListeVeBolumSirasi) {
    // The page scrolls, so its columns follow the width inside the scroll area.
    for (const float w : {1000.0f, 903.0f}) {
        SCOPED_TRACE(w);
        Sayfa p({w, 1400});
        ASSERT_TRUE(p.s.hazir());
        p.iki_kare();
        ASSERT_NE(p.bul("Henüz yayın hedefi yok."), nullptr);
        const auto* hedefler = p.bul("HEDEFLER");
        const auto* yeni = p.bul("YENİ HEDEF");
        const auto* baglanti = p.bul("BAĞLANTI");
        const auto* kayit = p.bul("KAYIT");
        ASSERT_TRUE(hedefler && yeni && baglanti && kayit);
        if (w > 904) {
            // Two columns: the list alone on the left; the form above the options on the right.
            EXPECT_GT(yeni->dikdortgen.x, hedefler->dikdortgen.x + 300);
            EXPECT_FLOAT_EQ(yeni->dikdortgen.x, baglanti->dikdortgen.x);
            EXPECT_LT(yeni->dikdortgen.y, baglanti->dikdortgen.y);
            EXPECT_LT(baglanti->dikdortgen.y, kayit->dikdortgen.y);
        } else {
            EXPECT_FLOAT_EQ(yeni->dikdortgen.x, hedefler->dikdortgen.x);
            EXPECT_LT(hedefler->dikdortgen.y, baglanti->dikdortgen.y);
            EXPECT_LT(baglanti->dikdortgen.y, yeni->dikdortgen.y);
            EXPECT_LT(yeni->dikdortgen.y, kayit->dikdortgen.y);
        }
        p.hedefler = {hedef(1, "Ana", "rtmps://a.rtmps.youtube.com/live2", Protokol::Rtmps)};
        p.iki_kare();
        EXPECT_EQ(p.bul("Henüz yayın hedefi yok."), nullptr);
        EXPECT_NE(p.bul("YouTube · hazır sunucu"), nullptr);
    }
}

TEST(YayinAyarlariSayfasi, YeniHedefFormu) {
    Sayfa p;
    ASSERT_TRUE(p.s.hazir());
    p.iki_kare();
    // Preset 0, empty nickname: the preset's name and its own server; a typed address is ignored.
    p.e.yeni_hedef_adresi = "rtmp://baska.example/app";
    p.iki_kare();
    ASSERT_TRUE(p.s.tikla("Hedefi ekle"));
    ASSERT_TRUE(p.istek().yeni_hedef);
    EXPECT_EQ(*p.istek().yeni_hedef, (std::pair<std::string, std::string>("YouTube", "rtmps://a.rtmps.youtube.com/live2")));

    // Preset 3 with an empty address: refused, the error under the form; typing removes it.
    p.e.yeni_hedef_adresi.clear();
    ASSERT_TRUE(p.s.tikla("Kick"));
    EXPECT_EQ(p.e.hazir_secim, 3u);
    ASSERT_TRUE(p.s.tikla("Hedefi ekle"));
    EXPECT_FALSE(p.istek().yeni_hedef);
    ASSERT_TRUE(p.e.adres_hatasi);
    p.s.ciz();
    EXPECT_NE(p.bul(*p.e.adres_hatasi), nullptr);
    ASSERT_EQ(p.s.hepsi("alan").size(), 2u);  // nickname, address
    p.s.tikla(*p.s.hepsi("alan")[1]);
    p.s.yaz("r");
    p.s.ciz();
    EXPECT_FALSE(p.e.adres_hatasi);

    // A preset chip clears a shown error; "Başka adres" does not.
    p.e.adres_hatasi = "hata";
    ASSERT_TRUE(p.s.tikla("Başka adres"));
    EXPECT_TRUE(p.e.adres_hatasi);
    ASSERT_TRUE(p.s.tikla("Twitch"));
    EXPECT_FALSE(p.e.adres_hatasi);

    // Another address, a nickname of spaces, an address with spaces around it.
    p.e.hazir_secim.reset();
    p.e.yeni_hedef_adi = "   ";
    p.e.yeni_hedef_adresi = "  rtmp://127.0.0.1:1935/canli  ";
    p.iki_kare();
    ASSERT_TRUE(p.s.tikla("Hedefi ekle"));
    ASSERT_TRUE(p.istek().yeni_hedef);
    EXPECT_EQ(*p.istek().yeni_hedef, (std::pair<std::string, std::string>("Özel hedef", "rtmp://127.0.0.1:1935/canli")));
}

TEST(HedefKarti, NotlarVeAdresSatiri) {
    EXPECT_EQ(hedef_ekrani::adres_satiri("rtmps://a.rtmps.youtube.com/live2"), "YouTube · hazır sunucu");
    EXPECT_EQ(hedef_ekrani::adres_satiri("rtmps://a.rtmps.youtube.com/live2/"), "YouTube · hazır sunucu");
    EXPECT_EQ(hedef_ekrani::adres_satiri("rtmps://a.rtmps.youtube.com/live2x"), "rtmps://a.rtmps.youtube.com/live2x");

    Sayfa p;
    ASSERT_TRUE(p.s.hazir());
    p.hedefler = {hedef(1, "Güvenli", "rtmps://sunucu.example/app", Protokol::Rtmps, true),
                  hedef(2, "Açık", "rtmp://sunucu.example/app", Protokol::Rtmp, true),
                  hedef(3, "Uzak", "srt://sunucu.example:9000?STREAMID=kanal", Protokol::Srt, true),
                  hedef(4, "Rtmp kimlikli", "rtmp://sunucu.example/app?streamid=x", Protokol::Rtmp, true)};
    p.iki_kare();
    // Exactly the rtmp cards warn about the unencrypted connection.
    const std::string sifresiz = "Şifresiz bağlantı (rtmp): yayın anahtarı korunmadan gider.";
    ASSERT_NE(p.bul(sifresiz, 0), nullptr);
    ASSERT_NE(p.bul(sifresiz, 1), nullptr);
    EXPECT_EQ(p.bul(sifresiz, 2), nullptr);
    EXPECT_NE(p.bul(sifresiz, 0)->yol.find("hedef-2"), std::string::npos);
    EXPECT_NE(p.bul(sifresiz, 1)->yol.find("hedef-4"), std::string::npos);
    // The stream-id note names the parameter as written, on the SRT card only.
    int notlar = 0;
    for (const auto& o : p.s.tanik().ogeler)
        if (o.metin.starts_with("Adreste ")) {
            ++notlar;
            EXPECT_NE(o.metin.find("Adreste STREAMID var"), std::string::npos);
            EXPECT_NE(o.yol.find("hedef-3"), std::string::npos);
        }
    EXPECT_EQ(notlar, 1);
    EXPECT_NE(p.bul("Yayına hazır."), nullptr);

    // The readiness note runs the full check: a passphrase in an SRT address is not ready.
    p.hedefler = {hedef(5, "Parolalı", "srt://sunucu.example:9000?passphrase=gizligizli", Protokol::Srt, true)};
    p.iki_kare();
    EXPECT_EQ(p.bul("Yayına hazır."), nullptr);
    EXPECT_NE(p.bul(*hedefin_yayin_engeli(p.hedefler[0])), nullptr);
}

TEST(HedefKarti, KaliteSilmeVeSinama) {
    Sayfa p;
    ASSERT_TRUE(p.s.hazir());
    p.hedefler = {hedef(1, "A", "rtmps://a.example/app", Protokol::Rtmps, true),
                  hedef(2, "B", "rtmps://b.example/app", Protokol::Rtmps, true)};
    p.hedefler[0].kalite = Kalite::K4;
    p.hedefler[1].kalite = Kalite::P720;
    p.e.ana_kalite = Kalite::P1080;
    p.iki_kare();
    // Main 1080p, own 4K: the account's quality is selected, only 720p below it.
    const auto* hesap = p.bul("Hesabın kalitesi (1080p)");
    ASSERT_NE(hesap, nullptr);
    EXPECT_TRUE(hesap->secili);
    EXPECT_EQ(p.bul("1440p"), nullptr);
    EXPECT_FALSE(p.bul("720p", 0)->secili);
    EXPECT_TRUE(p.bul("720p", 1)->secili);
    p.s.tikla(*p.bul("720p", 0));
    EXPECT_EQ(p.istek().hedef_kalitesi, (std::pair<uint32_t, Kalite>(1, Kalite::P720)));
    p.e.ana_kalite = Kalite::P1440;
    p.iki_kare();
    ASSERT_NE(p.bul("1080p", 1), nullptr);
    EXPECT_FALSE(p.bul("Hesabın kalitesi (1440p)", 1)->secili);
    EXPECT_TRUE(p.bul("720p", 1)->secili);
    p.s.tikla(*p.bul("Hesabın kalitesi (1440p)", 1));
    EXPECT_EQ(p.istek().hedef_kalitesi, (std::pair<uint32_t, Kalite>(2, Kalite::Yok)));
    p.e.ana_kalite = Kalite::P720;
    p.iki_kare();
    EXPECT_EQ(p.bul("720p"), nullptr);

    // The delete confirmation moves to the card whose "Sil" was pressed last.
    ASSERT_TRUE(p.s.tikla("Sil", 0));
    EXPECT_EQ(p.e.silme_onayi, 1u);
    p.s.ciz();
    ASSERT_TRUE(p.s.tikla("Sil", 1));  // B's head-row "Sil" (A's is hidden while it confirms)
    EXPECT_EQ(p.e.silme_onayi, 2u);
    EXPECT_FALSE(p.istek().hedef_sil);
    p.s.ciz();
    for (const auto* o : p.s.hepsi("dugme"))
        if (o->metin == "Sil" && o->yol.find("silme-onayi") != std::string::npos) {
            const auto kopya = *o;
            p.s.tikla(kopya);
            break;
        }
    EXPECT_EQ(p.istek().hedef_sil, 2u);
    EXPECT_FALSE(p.e.silme_onayi);

    // A running test disables only its own card's button.
    p.sinamalar = {{1, SinamaSonucu{SinamaSonucu::Sinaniyor{}}}};
    p.iki_kare();
    EXPECT_FALSE(p.bul("Bağlantıyı sına", 0)->etkin);
    EXPECT_TRUE(p.bul("Bağlantıyı sına", 1)->etkin);
    ASSERT_TRUE(p.s.tikla("Bağlantıyı sına", 1));
    EXPECT_EQ(p.e.bekleyen_sinama, 2u);
}

TEST(SirGirisi, AnahtarYazildigiGibiEnterKaydederTabKaydetmez) {
    Sayfa p;
    ASSERT_TRUE(p.s.hazir());
    p.hedefler = {hedef(1, "A", "rtmps://a.example/app", Protokol::Rtmps),
                  hedef(2, "B", "rtmp://b.example/app", Protokol::Rtmp)};
    p.iki_kare();
    ASSERT_TRUE(p.s.tikla("Yayın anahtarını gir", 0));
    EXPECT_EQ(p.e.anahtar_alani.acik_hedef, 1u);
    p.s.ciz();
    const auto* alan = p.sir_alani();
    ASSERT_NE(alan, nullptr);
    p.s.tikla(*alan);
    p.s.yaz("gizli-anahtar-123 ");
    // Tab leaves the field without saving.
    p.s.tus(arayuz::Tus::Tab);
    p.s.ciz();
    EXPECT_FALSE(p.son_anahtar);
    EXPECT_EQ(p.e.anahtar_alani.metin, "gizli-anahtar-123 ");
    // The typed secret never appears in the witness, only its length.
    for (const auto& o : p.s.tanik().ogeler) EXPECT_EQ(o.metin.find("gizli-anahtar"), std::string::npos) << o.tur;
    ASSERT_NE(p.sir_alani(), nullptr);
    EXPECT_EQ(p.sir_alani()->metin, "•••");
    EXPECT_EQ(p.sir_alani()->uzunluk, 18u);
    // Enter saves the key exactly as typed, its trailing space with it.
    p.s.tikla(*p.sir_alani());
    p.s.ciz();
    EXPECT_EQ(p.e.anahtar_alani.metin, "gizli-anahtar-123 ");
    p.s.tus(arayuz::Tus::Enter);
    ASSERT_TRUE(p.son_anahtar);
    EXPECT_EQ(*p.son_anahtar, (std::pair<uint32_t, std::string>(1, "gizli-anahtar-123 ")));
    EXPECT_TRUE(p.e.anahtar_alani.metin.empty());
    EXPECT_FALSE(p.e.anahtar_alani.acik_hedef);
    p.hedefler[0].anahtar_kayitli = true;
    p.iki_kare();
    EXPECT_NE(p.bul("ANAHTAR KAYITLI"), nullptr);
    ASSERT_TRUE(p.s.tikla("Anahtarı sil"));
    EXPECT_EQ(p.istek().hedef_anahtari_sil, 1u);
    for (const auto& o : p.s.tanik().ogeler) EXPECT_EQ(o.metin.find("gizli-anahtar"), std::string::npos) << o.tur;

    // Opening on B while A has typed text discards it and moves the field.
    p.hedefler[0].anahtar_kayitli = false;
    p.iki_kare();
    ASSERT_TRUE(p.s.tikla("Yayın anahtarını gir", 0));
    p.e.anahtar_alani.metin = "yarim";
    p.iki_kare();
    ASSERT_TRUE(p.s.tikla("Yayın anahtarını gir", 0));  // A's row now shows the field; B's button is the first
    EXPECT_EQ(p.e.anahtar_alani.acik_hedef, 2u);
    EXPECT_TRUE(p.e.anahtar_alani.metin.empty());

    // Only spaces: refused, the entry stays open and empty, the error on B's card.
    p.e.anahtar_alani.metin = "    ";
    p.iki_kare();
    ASSERT_TRUE(p.s.tikla("Kaydet"));
    EXPECT_FALSE(p.istek().hedef_anahtari_kaydet);
    EXPECT_EQ(p.e.anahtar_alani.acik_hedef, 2u);
    p.s.ciz();
    ASSERT_NE(p.bul("Yayın anahtarı boş."), nullptr);
    EXPECT_NE(p.bul("Yayın anahtarı boş.")->yol.find("hedef-2"), std::string::npos);
    ASSERT_TRUE(p.s.tikla("Vazgeç"));
    EXPECT_FALSE(p.e.anahtar_alani.acik_hedef);
}

TEST(SirGirisi, SrtKimligiVeParolaUzunlugu) {
    Sayfa p;
    ASSERT_TRUE(p.s.hazir());
    p.hedefler = {hedef(7, "Uzak", "srt://127.0.0.1:9000", Protokol::Srt)};
    p.iki_kare();
    EXPECT_NE(p.bul("Akış kimliğini gir"), nullptr);
    EXPECT_EQ(p.bul("Yayın anahtarını gir"), nullptr);
    ASSERT_TRUE(p.s.tikla("Parola gir (isteğe bağlı)"));
    EXPECT_EQ(p.e.parola_alani.acik_hedef, 7u);
    // Bytes, not characters: 45 two-byte letters are 90 bytes.
    std::string iki_bayt;
    for (int i = 0; i < 45; ++i) iki_bayt += "ş";
    struct Durum {
        std::string parola;
        bool kabul;
    };
    const Durum durumlar[] = {{std::string(9, 'a'), false},  {std::string(10, 'a'), true}, {std::string(80, 'a'), true},
                              {std::string(81, 'a'), false}, {iki_bayt, false},            {" parola  1 ", true}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.parola.size());
        p.e.parola_alani.acik_hedef = 7;
        p.e.parola_alani.metin = d.parola;
        p.iki_kare();
        ASSERT_TRUE(p.s.tikla("Kaydet"));
        EXPECT_EQ(p.istek().hedef_parolasi_kaydet.has_value(), d.kabul);
        if (d.kabul) {
            // Passphrases stay byte for byte.
            EXPECT_EQ(p.istek().hedef_parolasi_kaydet->second, d.parola);
            EXPECT_TRUE(p.e.parola_alani.metin.empty());
        } else {
            EXPECT_EQ(p.e.parola_alani.mesaj, "Parola 10-80 karakter olmalı.");
            EXPECT_EQ(p.e.parola_alani.metin, d.parola);
        }
    }
    // Ten spaces pass the length check and are refused as blank.
    p.e.parola_alani = {std::string(10, ' '), std::nullopt, 7};
    p.iki_kare();
    ASSERT_TRUE(p.s.tikla("Kaydet"));
    EXPECT_FALSE(p.istek().hedef_parolasi_kaydet);
    EXPECT_EQ(p.e.parola_alani.mesaj, "Yayın anahtarı boş.");
    // A stream id keeps the spaces at its ends too.
    ASSERT_TRUE(p.s.tikla("Akış kimliğini gir"));
    EXPECT_EQ(p.e.anahtar_alani.acik_hedef, 7u);
    p.e.anahtar_alani.metin = " akis kimligi ";
    p.iki_kare();
    ASSERT_TRUE(p.s.tikla("Kaydet", 0));
    ASSERT_TRUE(p.istek().hedef_anahtari_kaydet);
    EXPECT_EQ(*p.istek().hedef_anahtari_kaydet, (std::pair<uint32_t, std::string>(7, " akis kimligi ")));
    // The hover names the system keyring.
    p.e.parola_alani = {};
    p.iki_kare();
    p.s.ustune_gel(p.bul("Parola gir (isteğe bağlı)")->dikdortgen.orta());
    ASSERT_EQ(p.s.hepsi("ipucu").size(), 1u);
    EXPECT_NE(p.s.hepsi("ipucu")[0]->metin.find("anahtarlığında"), std::string::npos);
}

TEST(ZayifBaglantiSecenegi, OranlarVeKilit) {
    const char* beklenen[4][3] = {{"3,0", "2,0", "1,2"}, {"4,5", "3,0", "1,8"}, {"7,5", "5,0", "3,0"}, {"15,0", "10,0", "6,0"}};
    const char* once[4] = {"4,0", "6,0", "10,0", "20,0"};
    for (uint8_t k = 0; k < 4; ++k)
        for (uint8_t s = 1; s <= 3; ++s)
            EXPECT_EQ(hedef_ekrani::zayif_baglanti_metni(Kalite(k), ZayifBaglanti(s)),
                      std::string("Yayın ") + once[k] + " Mb/sn yerine " + beklenen[k][s - 1] +
                          " Mb/sn ile çıkar. Çözünürlük aynı kalır; görüntü biraz yumuşar, takılma azalır.");

    Sayfa p;
    ASSERT_TRUE(p.s.hazir());
    p.iki_kare();
    ASSERT_TRUE(p.s.tikla("Zayıf internet bağlantısı"));
    EXPECT_EQ(p.istek().zayif_baglanti_istegi, ZayifBaglanti::Yari);
    p.e.zayif_baglanti = ZayifBaglanti::Yari;
    p.iki_kare();
    EXPECT_NE(p.bul("Yayın 6,0 Mb/sn yerine 3,0 Mb/sn ile çıkar. Çözünürlük aynı kalır; görüntü biraz yumuşar, takılma azalır."),
              nullptr);
    ASSERT_TRUE(p.s.tikla("Yarıya düşür (%50)"));
    EXPECT_FALSE(p.istek().zayif_baglanti_istegi);  // already chosen
    ASSERT_TRUE(p.s.tikla("Çok düşür (%30)"));
    EXPECT_EQ(p.istek().zayif_baglanti_istegi, ZayifBaglanti::Cok);
    ASSERT_TRUE(p.s.tikla("Zayıf internet bağlantısı"));
    EXPECT_EQ(p.istek().zayif_baglanti_istegi, ZayifBaglanti::Kapali);

    // While streaming nothing reacts, and the checkbox says why.
    p.e.yayin_suruyor = true;
    p.iki_kare();
    EXPECT_FALSE(p.bul("Zayıf internet bağlantısı")->etkin);
    EXPECT_FALSE(p.bul("Biraz düşür (%75)")->etkin);
    ASSERT_TRUE(p.s.tikla("Biraz düşür (%75)"));
    EXPECT_FALSE(p.istek().zayif_baglanti_istegi);
    ASSERT_TRUE(p.s.tikla("Zayıf internet bağlantısı"));
    EXPECT_FALSE(p.istek().zayif_baglanti_istegi);
    p.s.ustune_gel(p.bul("Zayıf internet bağlantısı")->dikdortgen.orta());
    ASSERT_EQ(p.s.hepsi("ipucu").size(), 1u);
    EXPECT_EQ(p.s.hepsi("ipucu")[0]->metin, "Yayın sürerken değiştirilemez; sonraki yayında geçerli olur.");
}

TEST(IsoSecenegi, KayitSurerkenKilitli) {
    Sayfa p;
    ASSERT_TRUE(p.s.hazir());
    p.iki_kare();
    ASSERT_TRUE(p.s.tikla("Her kaynağı ayrı dosyaya da kaydet"));
    EXPECT_EQ(p.istek().iso_kaydi_istegi, true);
    p.s.ciz();
    EXPECT_FALSE(p.istek().iso_kaydi_istegi);
    p.iso = true;
    p.kayit_suruyor = true;
    p.iki_kare();
    EXPECT_FALSE(p.bul("Her kaynağı ayrı dosyaya da kaydet")->etkin);
    ASSERT_TRUE(p.s.tikla("Her kaynağı ayrı dosyaya da kaydet"));
    EXPECT_FALSE(p.istek().iso_kaydi_istegi);
    bool aciklama = false;
    for (const auto& o : p.s.tanik().ogeler) aciklama |= o.metin.find("(en çok 4)") != std::string::npos;
    EXPECT_TRUE(aciklama);
}

}  // namespace
