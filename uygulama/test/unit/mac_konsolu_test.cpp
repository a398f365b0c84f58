// The console state fed by the match workers: snapshots and banners, write outcomes (also those
// of writes whose console has closed), closing notes and failed reads.
#include <gtest/gtest.h>

#include <fstream>

#include "sinama/sinama.h"
#include "uygulama/src/mac/duzenleme.h"
#include "uygulama/src/mac/mac_konsolu.h"

namespace {

using namespace std::chrono_literals;
using mac::An;

const An T0 = An(100s);

mac::Olay olay(std::string kimlik, uint8_t taraf, std::optional<mac::OlayTuru> tur = mac::OlayTuru::gol(),
               bool oneri = false) {
    mac::Olay o;
    o.kimlik = std::move(kimlik);
    o.oyuncu = "Oyuncu " + o.kimlik;
    o.taraf = taraf;
    o.tur = tur;
    o.oneri = oneri;
    return o;
}

mac::MacDurumu goruntu(std::vector<mac::Olay> olaylar) {
    mac::MacDurumu m;
    m.ev.kisa_ad = "KRT";
    m.deplasman.kisa_ad = "BOĞ";
    m.olaylar = std::move(olaylar);
    return m;
}

mac::guncelleme::Durum anlik(std::vector<mac::Olay> olaylar) {
    return {goruntu(std::move(olaylar)), mac::SaatReferansi{7, T0}, false};
}

struct Konsol : ::testing::Test {
    mac::MacKonsolAlani alan;
    void guncelle(mac::MacGuncellemesi g, An an = T0) { mac::konsolu_guncelle(alan, std::move(g), an); }
};

TEST_F(Konsol, IlkGoruntudeBantYokSonrakiYeniGolleriBildirir) {
    guncelle(anlik({olay("a", 0)}));  // no console: dropped
    EXPECT_FALSE(alan.konsol);

    mac::konsol_ac(alan, "m1", "Kartal - Boğa");
    guncelle(anlik({olay("a", 0), olay("b", 1)}));
    ASSERT_TRUE(alan.konsol->durum);
    EXPECT_FALSE(alan.konsol->olay_bandi);
    EXPECT_EQ(alan.konsol->saat_referansi, (mac::SaatReferansi{7, T0}));
    EXPECT_FALSE(alan.konsol->sahne_dugmeleri_kullanilir);

    // Two new goals: the later one in snapshot order raises the banner.
    guncelle(anlik({olay("a", 0), olay("b", 1), olay("c", 1), olay("d", 0)}), T0 + 1s);
    ASSERT_TRUE(alan.konsol->olay_bandi);
    EXPECT_EQ(alan.konsol->olay_bandi->takim, "KRT");
    EXPECT_EQ(alan.konsol->olay_bandi->oyuncu, "Oyuncu d");
    EXPECT_EQ(alan.konsol->olay_bandi->an, T0 + 1s);

    // Only a suggestion, or an event without a kind, is new: the old banner stays.
    guncelle(anlik({olay("a", 0), olay("b", 1), olay("c", 1), olay("d", 0), olay("e", 1, mac::OlayTuru::gol(), true),
                    olay("f", 1, std::nullopt)}),
             T0 + 2s);
    EXPECT_EQ(alan.konsol->olay_bandi->oyuncu, "Oyuncu d");
    EXPECT_EQ(alan.konsol->durum->olaylar.size(), 6u);

    // An id that changed counts as new; side 1 takes the away team's short name.
    guncelle(anlik({olay("c2", 1, mac::OlayTuru::kart_olayi(mac::KartTuru::Kirmizi))}), T0 + 3s);
    EXPECT_EQ(alan.konsol->olay_bandi->takim, "BOĞ");
    EXPECT_EQ(alan.konsol->olay_bandi->tur, mac::OlayTuru::kart_olayi(mac::KartTuru::Kirmizi));

    // Side 2 ("not given") is no team at all: the banner's team text is empty.
    guncelle(anlik({olay("c2", 1), olay("g", 2)}), T0 + 4s);
    EXPECT_EQ(alan.konsol->olay_bandi->takim, "");
}

TEST_F(Konsol, OkumaHatasiEskimeNotuYaDaListe) {
    const uint64_t n = mac::konsol_ac(alan, "m1", "x");
    guncelle(mac::guncelleme::Hata{"zaman aşımı", true, mac::MacYazmaHatasi::Ulasilamadi, n});
    ASSERT_TRUE(alan.konsol->eskime_notu);
    EXPECT_EQ(alan.konsol->eskime_notu->metin, "zaman aşımı");
    guncelle(mac::guncelleme::Hata{"liste yok", false, mac::MacYazmaHatasi::Yasak});
    EXPECT_EQ(alan.mac_listesi.hal, mac::MacListesiHali::Alinamadi);
    EXPECT_EQ(alan.mac_listesi.ayrinti, "liste yok");
    EXPECT_EQ(alan.mac_listesi.sinif, mac::MacYazmaHatasi::Yasak);
    guncelle(anlik({}));
    EXPECT_FALSE(alan.konsol->eskime_notu);  // a snapshot clears the stale note
    guncelle(mac::guncelleme::BekleyenSayisi{4});
    EXPECT_EQ(alan.yazici_birikimi, 4u);
    guncelle(mac::guncelleme::Liste{.atlanan = 2});
    EXPECT_EQ(alan.mac_listesi.okunamayan, 2u);
}

TEST_F(Konsol, YazmaSonuclari) {
    mac::konsol_ac(alan, "m1", "x");
    alan.konsol->bekleyen_yazmalar = {{"Gol", mac::GolSil{"g1"}, 3}, {"Kart", mac::KartSil{"k1"}, 4}};
    guncelle(mac::guncelleme::YazmaSonucu{9, mac::YazmaDurumu::reddedildi(mac::MacYazmaHatasi::Yasak, "403")});
    EXPECT_EQ(alan.konsol->bekleyen_yazmalar.size(), 2u);  // an unknown n is ignored
    EXPECT_FALSE(alan.konsol->son_yazma);

    guncelle(mac::guncelleme::YazmaSonucu{3, mac::YazmaDurumu::reddedildi(mac::MacYazmaHatasi::CiftCanliOlay, "çift")});
    ASSERT_TRUE(alan.konsol->son_yazma);
    EXPECT_EQ(alan.konsol->son_yazma->etiket, "Gol");
    EXPECT_EQ(alan.konsol->son_yazma->duzenleme, mac::MacDuzenlemesi(mac::GolSil{"g1"}));
    EXPECT_EQ(mac::yazma_sonucu_satiri(*alan.konsol->son_yazma),
              "Gol: YAZILMADI çift Aynı olay az önce girilmiş. Gerçekten ikinci bir kayıtsa alttaki düğmeyle ekleyin.");
    // "written" clears the older failure.
    guncelle(mac::guncelleme::YazmaSonucu{4, mac::YazmaDurumu::yazildi()});
    EXPECT_FALSE(alan.konsol->son_yazma);
    EXPECT_TRUE(alan.konsol->bekleyen_yazmalar.empty());
}

TEST_F(Konsol, KapanisNotlari) {
    // Class 255: no note, even with an edit waiting.
    uint64_t n = mac::konsol_ac(alan, "m1", "x");
    alan.konsol->geri_alinabilir = mac::GeriAlinabilirDuzenleme{"Gol · Kartal", T0, mac::GolEkle{"t"}};
    guncelle(mac::guncelleme::Kapandi{std::nullopt, std::nullopt, n});
    EXPECT_FALSE(alan.konsol);
    EXPECT_FALSE(alan.kapanis_notu);

    // Another class without a reason: the note starts with the cancellation's blank.
    n = mac::konsol_ac(alan, "m1", "x");
    alan.konsol->geri_alinabilir = mac::GeriAlinabilirDuzenleme{"Gol · Kartal", T0, mac::GolEkle{"t"}};
    guncelle(mac::guncelleme::Kapandi{std::nullopt, mac::MacYazmaHatasi::Bulunamadi, n});
    ASSERT_TRUE(alan.kapanis_notu);
    EXPECT_EQ(alan.kapanis_notu->ayrinti, " Gönderilmeyi bekleyen kayıt İPTAL EDİLDİ: Gol · Kartal.");
    EXPECT_EQ(alan.kapanis_notu->sinif, uint8_t(mac::MacYazmaHatasi::Bulunamadi));

    // With no console open the closing is of a following already let go: the note stays as it was.
    guncelle(mac::guncelleme::Kapandi{"Maç silindi.", mac::MacYazmaHatasi::Diger, n});
    EXPECT_EQ(alan.kapanis_notu->ayrinti, " Gönderilmeyi bekleyen kayıt İPTAL EDİLDİ: Gol · Kartal.");
    // A reason without a waiting edit stands alone.
    n = mac::konsol_ac(alan, "m1", "x");
    guncelle(mac::guncelleme::Kapandi{"Maç silindi.", mac::MacYazmaHatasi::Diger, n});
    EXPECT_EQ(alan.kapanis_notu->ayrinti, "Maç silindi.");

    // Loading the local match clears the note and keeps an open server console as it is.
    mac::elle_maci_konsola_yukle(alan, "yerel-mac", goruntu({olay("a", 0)}), {0, T0}, T0);
    EXPECT_FALSE(alan.kapanis_notu);
    EXPECT_EQ(alan.konsol->kaynak_adi, "Elle maç");
    EXPECT_FALSE(alan.konsol->olay_bandi);
    mac::konsol_ac(alan, "sunucu-1", "Sunucu maçı");
    mac::elle_maci_konsola_yukle(alan, "yerel-mac", goruntu({}), {0, T0}, T0);
    EXPECT_EQ(alan.konsol->mac_anahtari, "sunucu-1");
    EXPECT_EQ(alan.konsol->kaynak_adi, "Sunucu maçı");
    EXPECT_TRUE(alan.konsol->durum);
}

// The reader answers a let-go following only after the fetch it was in: its snapshot, its failed
// read and its closing reach no console opened since, a server match's or the local match's, while
// the console of the following they name still takes them. The answer to letting go when nothing
// was followed (number 0) closes nothing either.
TEST_F(Konsol, BirakilanTakibinGecYanitlariUygulanmaz) {
    const uint64_t eski = mac::konsol_ac(alan, "m1", "Lig");
    guncelle(mac::guncelleme::Durum{goruntu({olay("a", 0)}), mac::SaatReferansi{7, T0}, true, eski});
    ASSERT_TRUE(alan.konsol->durum);

    struct Yeni {
        const char* ad;
        bool yerel;
    };
    for (const Yeni y : {Yeni{"sunucu maçı", false}, Yeni{"elle maç", true}}) {
        SCOPED_TRACE(y.ad);
        mac::konsolu_kapat(alan);
        if (y.yerel)
            mac::elle_maci_konsola_yukle(alan, "yerel-mac", goruntu({olay("y1", 0)}), {0, T0}, T0);
        else
            mac::konsol_ac(alan, "m2", "Lig");
        const uint64_t yeni = alan.konsol->takip;
        EXPECT_NE(yeni, eski);
        alan.konsol->geri_alinabilir = mac::GeriAlinabilirDuzenleme{"Gol · Kartal", T0, mac::GolEkle{"t"}};
        alan.konsol->olay_girisi.adim = mac::GirisAdimi::IlkSecim;
        const std::optional<mac::MacDurumu> once = alan.konsol->durum;

        guncelle(mac::guncelleme::Durum{goruntu({olay("a", 0), olay("b", 1)}), mac::SaatReferansi{9, T0}, true, eski});
        guncelle(mac::guncelleme::Hata{"zaman aşımı", true, mac::MacYazmaHatasi::Ulasilamadi, eski});
        guncelle(mac::guncelleme::Kapandi{"Maç bulunamadı.", mac::MacYazmaHatasi::Bulunamadi, eski});
        guncelle(mac::guncelleme::Kapandi{std::nullopt, std::nullopt, eski});
        guncelle(mac::guncelleme::Kapandi{std::nullopt, std::nullopt, 0});
        ASSERT_TRUE(alan.konsol);
        EXPECT_EQ(alan.konsol->takip, yeni);
        EXPECT_EQ(alan.konsol->durum, once);
        EXPECT_FALSE(alan.konsol->saat_referansi && alan.konsol->saat_referansi->ms == 9);
        EXPECT_FALSE(alan.konsol->eskime_notu);
        EXPECT_FALSE(alan.konsol->olay_bandi);
        EXPECT_TRUE(alan.konsol->geri_alinabilir);
        EXPECT_EQ(alan.konsol->olay_girisi.adim, mac::GirisAdimi::IlkSecim);
        EXPECT_FALSE(alan.kapanis_notu);
        // A failed read of the list is the list's, whatever console is open.
        guncelle(mac::guncelleme::Hata{"liste yok", false, mac::MacYazmaHatasi::Yasak, 0});
        EXPECT_EQ(alan.mac_listesi.hal, mac::MacListesiHali::Alinamadi);
        alan.mac_listesi = {};
    }

    // The console of the following named takes all three.
    mac::konsolu_kapat(alan);
    const uint64_t n = mac::konsol_ac(alan, "m3", "Lig");
    guncelle(mac::guncelleme::Durum{goruntu({olay("a", 0)}), mac::SaatReferansi{9, T0}, true, n});
    EXPECT_TRUE(alan.konsol->durum);
    guncelle(mac::guncelleme::Hata{"zaman aşımı", true, mac::MacYazmaHatasi::Ulasilamadi, n});
    EXPECT_TRUE(alan.konsol->eskime_notu);
    guncelle(mac::guncelleme::Kapandi{std::nullopt, std::nullopt, n});
    EXPECT_FALSE(alan.konsol);
}

// The lines of the log under `klasor` (XDG_STATE_HOME).
std::string gunluk(const sinama::GeciciKlasor& k) {
    std::ifstream f(k.yol() / "Vavudevi" / "Logs" / "vavudevi.log");
    return std::string(std::istreambuf_iterator<char>(f), {});
}

TEST_F(Konsol, KapananKonsolunYazmaSonucuKaybolmaz) {
    sinama::GeciciKlasor k;
    sinama::OrtamDegistir ortam({{"XDG_STATE_HOME", k.yol().string()}});
    auto [gonderen, alici] = kanal::sinirsiz<mac::MacYazmaIsi>();
    mac::MacYaziciTutamaci yazici{gonderen};

    mac::konsol_ac(alan, "m1", "x");
    mac::mac_duzenlemesi_uygula(yazici, nullptr, alan, "m1", mac::GolEkle{"t1"}, "Gol · Kartal", T0, 42);
    mac::mac_duzenlemesi_uygula(yazici, nullptr, alan, "m1", mac::KartSil{"k"}, "Olayı sil", T0, 42);
    ASSERT_EQ(alan.konsol->bekleyen_yazmalar.size(), 2u);
    auto is0 = alici.dene_al();
    auto is1 = alici.dene_al();
    ASSERT_TRUE(is0 && is1);
    EXPECT_EQ(is0->n, 0u);
    EXPECT_EQ(is1->n, 1u);
    EXPECT_EQ(is0->mac_anahtari, "m1");
    EXPECT_EQ(is0->olusturma, T0);
    EXPECT_EQ(is0->duzenleme, mac::MacDuzenlemesi(mac::GolEkle{"t1"}));
    EXPECT_NE(is0->yazma_anahtari, is1->yazma_anahtari);  // same nanosecond, different keys

    guncelle(mac::guncelleme::Kapandi{std::nullopt, std::nullopt, alan.konsol->takip});
    // A write sent with no console open is kept the same way.
    mac::mac_duzenlemesi_uygula(yazici, nullptr, alan, "m2", mac::GolSil{"g"}, "Olayı sil", T0, 42);
    EXPECT_EQ(alan.kapali_yazmalar.size(), 3u);

    guncelle(mac::guncelleme::YazmaSonucu{1, mac::YazmaDurumu::yazildi()});
    EXPECT_FALSE(alan.kapanan_son_yazma);
    guncelle(mac::guncelleme::YazmaSonucu{0, mac::YazmaDurumu::reddedildi(mac::MacYazmaHatasi::Cakisma, "409")});
    ASSERT_TRUE(alan.kapanan_son_yazma);
    EXPECT_EQ(alan.kapanan_son_yazma->etiket, "Gol · Kartal");
    EXPECT_EQ(alan.kapanan_son_yazma->sonuc.sinif, mac::MacYazmaHatasi::Cakisma);
    EXPECT_EQ(alan.kapali_yazmalar.size(), 1u);
    EXPECT_NE(gunluk(k).find("UYARI maç: Gol · Kartal: YAZILMADI 409 Maçın şu anki durumu buna izin vermiyor."),
              std::string::npos)
        << gunluk(k);

    guncelle(mac::guncelleme::YazmaSonucu{2, mac::YazmaDurumu{mac::YazmaHali::Belirsiz, "zaman aşımı", {}}});
    EXPECT_EQ(alan.kapanan_son_yazma->etiket, "Olayı sil");
    EXPECT_TRUE(alan.kapali_yazmalar.empty());

    // The next console that opens clears it.
    mac::konsol_ac(alan, "m3", "y");
    EXPECT_FALSE(alan.kapanan_son_yazma);
}

}  // namespace

namespace {

TEST(KonsolAlani, VeriKaynagiDegisinceSifirlanir) {
    mac::MacKonsolAlani alan;
    mac::konsol_ac(alan, "m1", "x");
    alan.konsol->bekleyen_yazmalar = {{"Gol", mac::GolSil{"g"}, 5}};
    alan.duzenleme_kuyrugu.push_back({"m1", mac::KartSil{"k"}, "Olayı sil"});
    alan.kapanis_notu = mac::KapanisNotu{"not", 0};
    alan.mac_listesi.hal = mac::MacListesiHali::Yukleniyor;
    alan.liste_filtresi = mac::KesifPenceresi::Bugun;
    alan.yazici_birikimi = 3;
    mac::konsol_alanini_sifirla(alan, true);
    EXPECT_FALSE(alan.konsol);
    EXPECT_TRUE(alan.duzenleme_kuyrugu.empty());
    EXPECT_FALSE(alan.kapanis_notu);
    EXPECT_EQ(alan.mac_listesi.hal, mac::MacListesiHali::Istenmedi);
    EXPECT_EQ(alan.liste_filtresi, mac::KesifPenceresi::Acik);
    EXPECT_EQ(alan.yazici_birikimi, 0u);
    EXPECT_FALSE(alan.skorbord_acik);
    ASSERT_EQ(alan.kapali_yazmalar.size(), 1u);  // its outcome is still awaited
    EXPECT_EQ(alan.kapali_yazmalar[0].mac_anahtari, "m1");
    mac::konsol_alanini_sifirla(alan, false);
    EXPECT_TRUE(alan.skorbord_acik);
}

}  // namespace

namespace {

TEST(KonsolAlani, GeriAlmaPenceresiBesSaniye) {
    using namespace std::chrono_literals;
    const mac::An t = mac::An(10s);
    mac::MacKonsolAlani alan;
    mac::geri_alinabiliri_kuyruga_al(alan, t);  // no console: nothing
    mac::konsol_ac(alan, "m1", "x");
    alan.konsol->geri_alinabilir = mac::GeriAlinabilirDuzenleme{"Gol · Kartal", t, mac::GolEkle{"t"}};
    mac::geri_alinabiliri_kuyruga_al(alan, t + 4999ms);
    EXPECT_TRUE(alan.konsol->geri_alinabilir);
    EXPECT_TRUE(alan.duzenleme_kuyrugu.empty());
    mac::geri_alinabiliri_kuyruga_al(alan, t + 5s);
    EXPECT_FALSE(alan.konsol->geri_alinabilir);
    ASSERT_EQ(alan.duzenleme_kuyrugu.size(), 1u);
    EXPECT_EQ(alan.duzenleme_kuyrugu[0].mac_anahtari, "m1");
    EXPECT_EQ(alan.duzenleme_kuyrugu[0].etiket, "Gol · Kartal");
    EXPECT_EQ(alan.duzenleme_kuyrugu[0].duzenleme, mac::MacDuzenlemesi(mac::GolEkle{"t"}));
}

}  // namespace
