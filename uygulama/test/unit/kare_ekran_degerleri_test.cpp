// What the screens read, built the way the program builds it: an application state, the frame's
// values made from it, then the root's and the live page's inputs gathered from both. No value here
// is set by hand on the screens' side, so a value the frame forgets to fill fails here.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "aygit/rapor.h"
#include "ortak/ceviri.h"
#include "sinama/sinama.h"
#include "uygulama/src/arayuz/canli.h"
#include "uygulama/src/arayuz/kok.h"
#include "uygulama/src/canli/kayit_durumu.h"
#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/kabuk/dongu.h"
#include "uygulama/src/kabuk/kare/ekran_adimi.h"
#include "uygulama/src/pencere/olay_kurallari.h"
#include "uygulama/src/uygulayici/uygula.h"
#include "uygulama/src/uygulayici/veri_kurulumu.h"

namespace {

using namespace std::chrono_literals;

struct SahteYakalayici : yakalama::Yakalayici {};

yakalama::AcikKaynak acik(std::string ad, size_t indeks) {
    yakalama::AcikKaynak k;
    k.ad = std::move(ad);
    k.liste_indeksi = indeks;
    k.yakalayici = std::make_unique<SahteYakalayici>();
    return k;
}

// A state whose disk poll is fresh, so that the frame reads no disk.
struct Durum {
    UygulamaDurumu d;
    kare::Ani simdi = std::chrono::steady_clock::now();
    Durum() {
        d.bos_disk_alani = uint64_t(1) << 40;
        d.son_disk_olcumu = simdi;
    }
    arayuz::KareDegerleri degerler() {
        arayuz::KareDegerleri k;
        kare::ekran_degerlerini_hazirla(d, k, simdi);
        return k;
    }
    // The readiness row of the title, through the root's inputs.
    std::optional<hazirlik::Satir> satir(std::string_view baslik) {
        const auto k = degerler();
        for (const auto& s : arayuz::kok_girdisi(d, k).satirlar)
            if (s.baslik == baslik) return s;
        return std::nullopt;
    }
};

Hedef hedef(uint32_t id, std::string ad, bool anahtar) {
    Hedef h;
    h.id = id;
    h.ad = std::move(ad);
    h.adres = "rtmp://yayin.example.com/canli";
    h.anahtar_kayitli = anahtar;
    return h;
}

// The frame's notices are the banners' texts, in their order; the live page leaves out the
// operations notice its own bar shows.
TEST(KareEkranDegerleri, HataMetinleriBildirimlerden) {
    Durum t;
    EXPECT_TRUE(t.degerler().hata_metinleri.empty());
    t.d.kaynak_bildirimi = "❌ Ekran açılamadı: ekran yok";
    t.d.islem_bildirimi = "❌ 'Kamera' açılamadı — aygıt meşgul";
    const auto k = t.degerler();
    const auto g = arayuz::kok_girdisi(t.d, k);
    EXPECT_EQ(g.hata_metinleri,
              (std::vector<std::string>{"❌ Ekran açılamadı: ekran yok", "❌ 'Kamera' açılamadı — aygıt meşgul"}));
    EXPECT_EQ(arayuz::canli_hata_metinleri(g.hata_metinleri, g.canli.islem_bildirimi),
              (std::vector<std::string>{"❌ Ekran açılamadı: ekran yok"}));
}

// The readiness "Yayın" row follows the destinations: none, one not ready, one ready; the rows go
// away while a stream runs without a recording.
TEST(KareEkranDegerleri, YayinSatiriHedeflerden) {
    Durum t;
    auto s = t.satir("Yayın");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->duzey, hazirlik::NOTR);
    EXPECT_EQ(s->eylem_etiketi, "Hedef ekle");

    t.d.hedefler.hedefler = {hedef(1, "YouTube", false)};
    s = t.satir("Yayın");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->duzey, hazirlik::EKSIK);
    EXPECT_EQ(s->mesaj, "Yayın anahtarı girilmemiş.");
    EXPECT_EQ(s->eylem_etiketi, "Hedeflere git");

    t.d.hedefler.hedefler = {hedef(1, "YouTube", true), hedef(2, "Twitch", true)};
    t.d.hedefler.hedefler[1].dahil = false;
    s = t.satir("Yayın");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->duzey, hazirlik::HAZIR);
    EXPECT_EQ(s->mesaj, "Yayın YouTube hedefine gider.");

    // Excluded destinations only: as if there were none.
    t.d.hedefler.hedefler[0].dahil = false;
    EXPECT_EQ(t.satir("Yayın")->duzey, hazirlik::NOTR);

    t.d.hedefler.hedefler[0].dahil = true;
    t.d.yayin.asama = yayin::Yayinda{.baslangic = t.simdi - 5s};
    EXPECT_EQ(t.degerler().yayin_ozeti->canli, 5);
    EXPECT_TRUE(arayuz::kok_girdisi(t.d, t.degerler()).satirlar.empty()) << "live without a recording";
    t.d.yayin.asama = yayin::Baglaniyor{};
    EXPECT_TRUE(arayuz::kok_girdisi(t.d, t.degerler()).satirlar.empty()) << "connecting counts as streaming";
}

// A camera node closed to this user reads as a refusal; with no source listed the row says so.
TEST(KareEkranDegerleri, KameraIzni) {
    Durum t;
    t.d.kaynak_alani.kamera_izni = IZIN_REDDEDILDI;
    auto s = t.satir("Görüntü kaynağı");
    ASSERT_TRUE(s);
    // In the Linux wording: the video group.
    EXPECT_EQ(s->mesaj, ceviri::t("Kamera izni kapalı: Sistem Ayarları → Gizlilik ve Güvenlik → Kamera'dan Vavudevi'i aç."));
    EXPECT_NE(s->mesaj.find("\"video\" grubunda"), std::string::npos) << s->mesaj;
    t.d.kaynak_alani.kamera_izni = IZIN_VERILDI;
    EXPECT_EQ(t.satir("Görüntü kaynağı")->mesaj,
              "Kaynak bulunamadı: bir kamera bağla ya da medya kütüphanesine video ekle.");
}

// The toast strip is due for a last recording, a clip being written and a summary being made.
TEST(KareEkranDegerleri, BildirimSeridi) {
    Durum t;
    EXPECT_FALSE(t.degerler().bildirim_var);
    t.d.kayit.son = kayit::SonKayit{"/ev/Videolar/kayit.mp4", 100, 0, 0};
    EXPECT_TRUE(arayuz::kok_girdisi(t.d, t.degerler()).bildirim_var);
    t.d.kayit.son.reset();
    t.d.tekrar_durumu.klip.hal = tekrar::KlipHali::Kaydediliyor;
    EXPECT_TRUE(t.degerler().bildirim_var);
    t.d.tekrar_durumu.klip.hal = tekrar::KlipHali::Kaydedildi;
    EXPECT_FALSE(t.degerler().bildirim_var) << "a saved clip is told on the replay tab";
    t.d.tekrar_durumu.ozet.hal = tekrar::OzetHali::Hazirlaniyor;
    EXPECT_TRUE(t.degerler().bildirim_var);
    t.d.tekrar_durumu.ozet.hal = tekrar::OzetHali::Yok;
    t.d.yayin.mesaj = "bağlantı reddedildi";
    EXPECT_TRUE(t.degerler().bildirim_var);
}

// The control strip lists the library's videos, not its pictures, in library order.
TEST(KareEkranDegerleri, GecisVideolari) {
    Durum t;
    t.d.yayin_icerigi.medya = {{"Logo", "logo.png", 1}, {"Gol", "gol.mp4", 2}, {"Tanıtım", "tanitim.MOV", 3}};
    t.d.stinger = true;
    t.d.stinger_id = 3;
    const auto k = t.degerler();
    const auto g = arayuz::kok_girdisi(t.d, k);
    const auto& v = g.canli.kontrol.videolar;
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0], (std::pair<uint32_t, std::string>{2, "Gol"}));
    EXPECT_EQ(v[1], (std::pair<uint32_t, std::string>{3, "Tanıtım"}));
    EXPECT_EQ(g.canli.kontrol.gecis_videosu, 3u);
}

// The boxes as the root receives them, copied out of one frame's inputs.
struct Kutular {
    std::optional<arayuz::Onay> cikis, yayin, durdur;
};
Kutular kutular(Durum& t) {
    const auto k = t.degerler();
    const auto g = arayuz::kok_girdisi(t.d, k);
    const auto al = [](const arayuz::Onay* o) { return o ? std::optional<arayuz::Onay>(*o) : std::nullopt; };
    return {al(g.cikis_onayi), al(g.yayin_onayi), al(g.durdur_onayi)};
}

// Every pending box reaches a place: the exit box, the stream and recording boxes in its place,
// closing the source in the live page's centre.
TEST(KareEkranDegerleri, OnayKutulari) {
    Durum t;
    t.d.kaynaklar = {{"Kamera 1", "kamera:a", {}, 0}};
    t.d.acik_kaynaklar.push_back(acik("Kamera 1", 0));
    t.d.kayit_onayi = t.simdi;
    auto b = kutular(t);
    ASSERT_TRUE(b.yayin);
    EXPECT_EQ(b.yayin->baslik, "Kayıt başlatılacak");
    EXPECT_EQ(b.yayin->satirlar, (std::vector<std::string>{"PROGRAM'da görüntü yok: kayıt siyah olur (yalnız grafikler)",
                                                            "Mikrofon kapalı: kayıt sessiz olur"}));
    EXPECT_FALSE(b.cikis);

    t.d.kayit_onayi.reset();
    t.d.yayin_onayi = t.simdi;
    t.d.hedefler.hedefler = {hedef(1, "YouTube", true)};
    b = kutular(t);
    ASSERT_TRUE(b.yayin);
    EXPECT_EQ(b.yayin->baslik, "Yayın başlatılacak · YouTube");
    EXPECT_FALSE(b.yayin->yikici);

    t.d.yayin_onayi.reset();
    t.d.yayin.asama = yayin::Baglaniyor{};
    t.d.kapatma_basisi = t.simdi;
    t.d.yayin_bitir_onayi = t.simdi;
    b = kutular(t);
    ASSERT_TRUE(b.cikis);
    EXPECT_EQ(b.cikis->baslik, "Uygulama kapanacak");
    EXPECT_FALSE(b.yayin) << "one box a frame: the exit box wins";

    t.d.kapatma_basisi.reset();
    b = kutular(t);
    ASSERT_TRUE(b.yayin);
    EXPECT_EQ(b.yayin->baslik, "Yayın bitirilecek");
    EXPECT_EQ(b.yayin->ipucu, "Bitirmek için yeniden bas · vazgeçmek için bekle");
    EXPECT_TRUE(b.yayin->yikici);

    t.d.secili_kaynak = 0;
    t.d.program_kaynagi = 0;
    t.d.kaynak_alani.kapatma_onayi = t.simdi;
    b = kutular(t);
    ASSERT_TRUE(b.durdur);
    EXPECT_EQ(b.durdur->baslik, "Kamera 1 kapatılacak");
    EXPECT_TRUE(b.durdur->yikici) << "on program";
}

// The output strip, the destination rows and the recording-space row come from the same state:
// the disk poll, the destinations and the running stream's rows.
TEST(KareEkranDegerleri, CikisSeridiHedefSatirlariKayitAlani) {
    Durum t;
    auto s = t.satir("Kayıt alanı");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->duzey, hazirlik::HAZIR);
    EXPECT_TRUE(s->mesaj.starts_with("Boş alan yeterli")) << s->mesaj;
    t.d.bos_disk_alani = 1'000'000;
    EXPECT_EQ(t.satir("Kayıt alanı")->duzey, hazirlik::EKSIK);
    t.d.bos_disk_alani.reset();
    EXPECT_FALSE(t.satir("Kayıt alanı")) << "no poll, no row";

    t.d.hedefler.hedefler = {hedef(1, "YouTube", false)};
    auto k = t.degerler();
    ASSERT_TRUE(k.cikis_seridi);
    ASSERT_TRUE(k.cikis_seridi->yayin);
    EXPECT_EQ(k.cikis_seridi->yayin->engel, "Yayın anahtarı girilmemiş.");
    EXPECT_TRUE(k.hedef_satirlari.empty());

    yayin::HedefSatiri h;
    h.ad = "YouTube";
    h.kimlik = 1;
    h.durum = hat::BaglantiDurumu{hat::BaglantiDurumu::Bagli{}};
    t.d.yayin.asama = yayin::Yayinda{.baslangic = t.simdi};
    t.d.yayin.hedefler = {h};
    k = t.degerler();
    ASSERT_EQ(k.hedef_satirlari.size(), 1u);
    EXPECT_EQ(k.hedef_satirlari[0].durum, "yayında");
    EXPECT_EQ(k.hedef_satirlari[0].hedef, 1u);
}

// The going-live group as the media line's events leave it: the weak-connection text while the
// measure holds the picture below its ceiling, gone when it is back up; the connected count only
// once two destinations stream.
TEST(KareEkranDegerleri, ZayifBaglantiVeHedefSayisiHatOlaylarindan) {
    using O = hat::YayinOlayi;
    using B = hat::BaglantiDurumu;
    Durum t;
    t.d.hedefler.hedefler = {hedef(1, "Ana", true), hedef(2, "Yedek", true)};
    ASSERT_TRUE(t.d.yayin.baglanmaya_basla());
    t.d.yayin.hedefleri_kur({{1, "Ana"}});
    const auto olaylar = [&](std::vector<O> v) {
        // As the frame applies the media line's events (a handle without its thread would read
        // as a line that stopped).
        for (const auto& o : v) yayin::olayi_isle(t.d.yayin, o, t.simdi);
        const auto k = t.degerler();
        EXPECT_TRUE(k.cikis_seridi && k.cikis_seridi->yayin);
        return k.cikis_seridi ? k.cikis_seridi->yayin : std::nullopt;
    };

    auto g = olaylar({O{O::Basladi{}}, O{O::HedefDurumu{B{B::Bagli{}}, 1}},
                      O{O::BitHiziDegisti{0, 1'560'000, 4'500'000}}, O{O::BitHiziDegisti{1, 700'000, 4'500'000}}});
    ASSERT_TRUE(g);
    ASSERT_TRUE(std::holds_alternative<kayit_ekrani::YayinBolumuGorunumu::Canli>(g->asama));
    EXPECT_EQ(g->zayif_baglanti, "ağ yavaş · kalite 1,5 Mb/sn");
    EXPECT_FALSE(g->sayilar_var) << "one destination: no count";

    // Back at the ceiling: the text goes; the vertical picture's group never counted.
    g = olaylar({O{O::BitHiziDegisti{0, 4'500'000, 4'500'000}}});
    ASSERT_TRUE(g);
    EXPECT_FALSE(g->zayif_baglanti);

    // Two destinations, one connected: the count shows.
    t.d.yayin.hedefleri_kur({{1, "Ana"}, {2, "Yedek"}});
    g = olaylar({O{O::HedefDurumu{B{B::Bagli{}}, 1}}, O{O::BitHiziDegisti{0, 999'999, 4'500'000}}});
    ASSERT_TRUE(g);
    EXPECT_TRUE(g->sayilar_var);
    EXPECT_EQ(g->bagli, 1u);
    EXPECT_EQ(g->toplam, 2u);
    EXPECT_EQ(g->zayif_baglanti, "ağ yavaş · kalite 999 kb/sn");

    // The stream ends: no reduction is left over for the next one.
    g = olaylar({O{O::Bitti{}}});
    ASSERT_TRUE(g);
    EXPECT_FALSE(g->zayif_baglanti);

    // Its summary stands; with every destination deleted the group stays and says there is none.
    ASSERT_TRUE(t.d.yayin.ozet);
    t.d.hedefler.hedefler.clear();
    auto k = t.degerler();
    ASSERT_TRUE(k.cikis_seridi && k.cikis_seridi->yayin);
    EXPECT_EQ(k.cikis_seridi->yayin->engel, "Yayın hedefi yok.");
    // Once the summary is dismissed there is nothing left to tell.
    t.d.yayin.ozet.reset();
    k = t.degerler();
    ASSERT_TRUE(k.cikis_seridi);
    EXPECT_FALSE(k.cikis_seridi->yayin);
}

// Manual data on a football event offers the crests on the brand tab.
TEST(KareEkranDegerleri, YerelFutbol) {
    Durum t;
    t.d.veri_kaynagi = VeriKaynagi::Elle;
    t.d.etkinlik = EtkinlikTuru::Futbol;
    EXPECT_TRUE(arayuz::tasarim_girdisi(t.d, t.degerler()).arma_secenekleri);
    t.d.etkinlik = EtkinlikTuru::Basketbol;
    EXPECT_FALSE(arayuz::tasarim_girdisi(t.d, t.degerler()).arma_secenekleri);
}

// The picture-settings card edits the source on preview, not the selected one.
TEST(KareEkranDegerleri, GoruntuAyariOnizlemede) {
    Durum t;
    t.d.kaynaklar = {{"Kamera 1", "kamera:a", {}, 0}, {"Kamera 2", "kamera:b", {}, 0}};
    t.d.acik_kaynaklar.push_back(acik("Kamera 1", 0));
    t.d.acik_kaynaklar.push_back(acik("Kamera 2", 1));
    yakalama::KaynakGoruntuAyari ayna{};
    ayna.ayna = 1;
    yakalama::kaynak_goruntu_ayari_koy(t.d.goruntu_ayarlari, "kamera:b", ayna);
    t.d.secili_kaynak = 0;
    t.d.onizleme_kaynagi = 1;
    const auto k = t.degerler();
    const auto g = arayuz::kok_girdisi(t.d, k);
    EXPECT_EQ(g.canli.sag_panel.onizleme_adi, "Kamera 2");
    EXPECT_EQ(g.canli.sag_panel.onizleme_ayari.ayna, 1);
}

// The window's status line, made by the frame: a close armed by the close rule while something
// runs outranks a warned record press, which outranks a warned go-live press; a close armed when
// nothing runs any more says nothing, whatever else is pending.
TEST(KareEkranDegerleri, DurumSatiri) {
    const std::string kapat = " — çıkmak için pencereyi yeniden kapat";
    Durum t;
    t.d.hedefler.hedefler = {hedef(1, "YouTube", true)};
    const auto satir = [&] { return t.degerler().cikis_seridi->durum_satiri; };
    EXPECT_EQ(satir(), std::nullopt);

    t.d.yayin_onayi = t.simdi;
    EXPECT_EQ(satir(), "PROGRAM'da görüntü yok: yayın siyah gider · mikrofon kapalı: yayın sessiz gider — yine de "
                       "yayınlamak için yeniden bas");
    t.d.kayit_onayi = t.simdi;
    EXPECT_EQ(satir(), kayit::kayit_uyarisi(false, false));

    t.d.kayit.asama = kayit::Kayitta{.baslangic = t.simdi - 5s};
    ASSERT_EQ(pencere::kapatma_kurali(true, t.d.kapatma_basisi, t.simdi), pencere::KapatmaSonucu::Uyar);
    EXPECT_EQ(satir(), "Kayıt sürüyor" + kapat);
    t.d.yayin.asama = yayin::Yayinda{.baslangic = t.simdi - 5s};
    EXPECT_EQ(satir(), "Yayın ve kayıt sürüyor" + kapat);
    t.d.kayit.asama = kayit::Bosta{};
    EXPECT_EQ(satir(), "Yayın sürüyor" + kapat);
    t.d.yayin.asama = yayin::Bosta{};
    EXPECT_EQ(satir(), std::nullopt) << "the close decides even with nothing left to warn about";

    t.simdi += 3s;
    EXPECT_EQ(satir(), std::nullopt) << "every press has run out";
}

// The short wake-up reads the match console: a loaded match, an edit in its undo window, a list
// not yet asked for or being loaded. The state is the one the start builds from a show with manual
// entry, on the preparation page the applier opens.
TEST(KareEkranDegerleri, KisaUyanma) {
    sinama::GeciciKlasor k;
    sinama::OrtamDegistir ortam{{{"XDG_STATE_HOME", (k / "durum").string()}}};
    const std::filesystem::path veri = k / "Vavudevi";
    std::filesystem::create_directories(veri);
    std::ofstream(veri / "yayin.tsv", std::ios::binary) << "vavudevi-yayin\t1\netkinlik\tfutbol\nveri\telle\n";
    UygulamaDurumu d;
    VeriKurulumu g;
    g.veri_klasoru = veri;
    g.simdi = std::chrono::steady_clock::now();
    g.mikrofon_acilsin = false;
    g.kamera_raporu = false;
    verileri_kur(d, g);
    ArayuzIstekleri sayfa;
    sayfa.acilacak_sayfa = 4;
    arayuz_isteklerini_uygula(d, std::move(sayfa));
    ASSERT_EQ(d.sayfa, 4);
    EXPECT_TRUE(pencere::uyanma_durumu(d).elle_veri);
    EXPECT_FALSE(pencere::uyanma_durumu(d).mac_yuklu);
    EXPECT_TRUE(pencere::kisa_uyanma(pencere::uyanma_durumu(d))) << "the list not asked for yet";
    d.mac_konsolu.mac_listesi.hal = mac::MacListesiHali::Yukleniyor;
    EXPECT_TRUE(pencere::kisa_uyanma(pencere::uyanma_durumu(d)));
    for (auto hal : {mac::MacListesiHali::Yuklendi, mac::MacListesiHali::Alinamadi}) {
        d.mac_konsolu.mac_listesi.hal = hal;
        EXPECT_FALSE(pencere::kisa_uyanma(pencere::uyanma_durumu(d))) << int(hal);
    }

    d.mac_konsolu.konsol.emplace();
    EXPECT_FALSE(pencere::uyanma_durumu(d).mac_yuklu) << "waiting for the first snapshot";
    d.mac_konsolu.konsol->durum.emplace();
    EXPECT_TRUE(pencere::uyanma_durumu(d).mac_yuklu);
    EXPECT_TRUE(pencere::kisa_uyanma(pencere::uyanma_durumu(d)));
    d.sayfa = 7;
    EXPECT_FALSE(pencere::kisa_uyanma(pencere::uyanma_durumu(d))) << "another page, no edit waiting";
    d.mac_konsolu.konsol->geri_alinabilir.emplace();
    EXPECT_TRUE(pencere::uyanma_durumu(d).bekleyen_mac_duzenlemesi);
    EXPECT_TRUE(pencere::kisa_uyanma(pencere::uyanma_durumu(d)));
}

}  // namespace
