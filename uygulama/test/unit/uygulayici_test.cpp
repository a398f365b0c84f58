// The request applier on a line that only records its commands, with the state's clock fixed.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "ortak/ceviri.h"
#include "sinama/sinama.h"
#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/uygulayici/cikis_ayarlari.h"
#include "uygulama/src/uygulayici/durum_dokumu.h"
#include "uygulama/src/uygulayici/onay.h"
#include "uygulama/src/uygulayici/uygula.h"

namespace {

using namespace std::chrono_literals;
using Ani = std::chrono::steady_clock::time_point;

TEST(IkinciBasis, UcSaniyeKurali) {
    const Ani t0 = Ani{} + 100s;
    struct Durum {
        bool gerekli;
        std::optional<Ani> yuva;
        Ani simdi;
        bool sonuc;
        std::optional<Ani> sonra;
        bool goruldu = false;  // pressed on the confirmation as the screen showed it
    };
    const Durum durumlar[] = {
        {true, std::nullopt, t0, false, t0},                        // first press arms
        {true, t0, t0 + 2999ms, true, std::nullopt},                // 2.999 s confirms
        {true, t0, t0 + 3000ms, false, t0 + 3000ms},                // 3.000 s arms again
        {true, t0 + 5s, t0, true, std::nullopt},                    // a stored instant in the future
        {false, t0, t0 + 1s, true, std::nullopt},                   // a press needing none clears
        {false, std::nullopt, t0, true, std::nullopt},
        {true, t0, t0 + 3200ms, true, std::nullopt, true},          // shown as the confirmation: taken late, confirms
        {true, std::nullopt, t0, false, t0, true},                  // nothing armed: arms
    };
    for (const auto& d : durumlar) {
        auto yuva = d.yuva;
        EXPECT_EQ(ikinci_basis_onayi(d.gerekli, yuva, d.simdi, d.goruldu), d.sonuc);
        EXPECT_EQ(yuva, d.sonra);
    }
}

TEST(CikisAyarlari, KaliteBitHiziZayifBaglantiDikey) {
    struct Durum {
        Kalite kendi, ana;
        bool dikey;
        uint8_t zayif;
        std::optional<GoruntuAyari> beklenen;
    };
    const Durum durumlar[] = {
        {Kalite::P720, Kalite::P1080, true, 0, GoruntuAyari{720, 1280, 30, 4'500'000}},
        {Kalite::P720, Kalite::P1080, true, 2, GoruntuAyari{720, 1280, 30, 2'250'000}},
        {Kalite::P720, Kalite::P1080, false, 1, GoruntuAyari{1280, 720, 30, 3'375'000}},
        {Kalite::Yok, Kalite::P720, true, 0, GoruntuAyari{720, 1280, 30, 4'000'000}},
        {Kalite::Yok, Kalite::K4, true, 3, GoruntuAyari{2160, 3840, 30, 6'000'000}},
        {Kalite::Yok, Kalite::P1080, false, 0, std::nullopt},
        {Kalite::P1080, Kalite::P1080, false, 0, std::nullopt},  // not lower: the main stream
        {Kalite::K4, Kalite::P1080, false, 0, std::nullopt},
        {Kalite::P1080, Kalite::P1080, true, 0, GoruntuAyari{1080, 1920, 30, 6'000'000}},
    };
    for (const auto& d : durumlar) {
        const auto g = hedef_goruntusu(d.kendi, d.ana, d.dikey, d.zayif);
        ASSERT_EQ(g.has_value(), d.beklenen.has_value()) << int(d.kendi) << " " << int(d.ana);
        if (!g) continue;
        EXPECT_EQ(g->genislik, d.beklenen->genislik);
        EXPECT_EQ(g->yukseklik, d.beklenen->yukseklik);
        EXPECT_EQ(g->kare_hizi, 30u);
        EXPECT_EQ(g->bit_hizi, d.beklenen->bit_hizi) << int(d.kendi) << " " << int(d.ana) << " " << int(d.zayif);
    }
    const GoruntuAyari ana = ana_yayin_goruntusu(Kalite::K4, 3);
    EXPECT_EQ(ana.bit_hizi, 6'000'000u);
    EXPECT_EQ(ana.genislik, 3840u);
    EXPECT_EQ(ana_yayin_goruntusu(Kalite::P1080, 2).bit_hizi, 3'000'000u);
    EXPECT_EQ(zayif_baglanti_bit_hizi(1000, 3), 300u);
    EXPECT_EQ(zayif_baglanti_bit_hizi(4'294'967'295u, 0), 4'294'967'295u);  // no 32-bit overflow
    EXPECT_EQ(zayif_baglanti_bit_hizi(7, 3), 2u);                           // floor(7 × 30 / 100)
    EXPECT_EQ(zayif_baglanti_bit_hizi(80, 3), 24u);
    const auto k = kayit_goruntusu(Kalite::P1440);
    EXPECT_EQ(k.genislik, 2560u);
    EXPECT_EQ(k.bit_hizi, 16'000'000u);
    EXPECT_EQ(k.fps, 30u);
}

// The state with a line that records commands, the clock fixed at 2025-03-02 09:05:07 UTC, and a
// private home.
class Uygulayici : public ::testing::Test {
protected:
    sinama::GeciciKlasor ev;
    sinama::OrtamDegistir ortam{{{"HOME", ev.yol().string()},
                                 {"XDG_DATA_HOME", (ev / "veri").string()},
                                 {"XDG_CONFIG_HOME", (ev / "ayar").string()},
                                 {"TZ", "UTC"}}};
    UygulamaDurumu d;
    kanal::Alici<hat::HatKomutu> komutlar;
    kanal::Gonderici<hat::KayitOlayi> kayit_olaylari;
    kanal::Gonderici<hat::YayinOlayi> yayin_olaylari;
    const Ani t0 = Ani{} + 1000s;

    Uygulayici() {
        tzset();
        auto [kg, ka] = kanal::sinirsiz<hat::HatKomutu>();
        auto [og, oa] = kanal::sinirsiz<hat::KayitOlayi>();
        auto [yg, ya] = kanal::sinirsiz<hat::YayinOlayi>();
        komutlar = std::move(ka);
        kayit_olaylari = std::move(og);
        yayin_olaylari = std::move(yg);
        d.hat = hat::hatsiz_tutamac(std::move(kg), std::move(oa), std::move(ya));
        d.saat.sabitle(t0, std::chrono::system_clock::from_time_t(1740906307));  // 2025-03-02 09:05:07 UTC
    }
    ~Uygulayici() override {
        d.hat.reset();
        tzset();
    }

    void komut(KayitEkraniKomutu k, uint8_t deger = 0) {
        ArayuzIstekleri i;
        i.kayit_ekrani_komutu = k;
        i.komut_degeri = deger;
        arayuz_isteklerini_uygula(d, std::move(i));
    }
    std::vector<hat::HatKomutu> gonderilen() {
        std::vector<hat::HatKomutu> v;
        while (auto k = komutlar.dene_al()) v.push_back(std::move(*k));
        return v;
    }
};

TEST_F(Uygulayici, BosKayitHicbirSeyiDegistirmez) {
    d.kaynak_bildirimi = "önceki";
    d.yayin_onayi = t0 - 1s;
    const std::string once = durum_dokumu(d);
    arayuz_isteklerini_uygula(d, ArayuzIstekleri{});
    EXPECT_EQ(durum_dokumu(d), once);
    EXPECT_TRUE(gonderilen().empty());
    EXPECT_FALSE(std::filesystem::exists(ev / "veri"));  // no destinations file written
}

TEST_F(Uygulayici, SayfaAcanKomutSayfaSeciminiEzer) {
    ArayuzIstekleri i;
    i.acilacak_sayfa = 4;
    i.kayit_ekrani_komutu = KayitEkraniKomutu::HedeflerSayfasi;
    arayuz_isteklerini_uygula(d, std::move(i));
    EXPECT_EQ(d.sayfa, 2);
    ArayuzIstekleri j;
    j.acilacak_sayfa = 4;
    arayuz_isteklerini_uygula(d, std::move(j));
    EXPECT_EQ(d.sayfa, 4);
}

TEST_F(Uygulayici, KayitAdiSaniyesindenVeAyniSaniyedeIkinci) {
    // The confirming press below comes 5.999 s later, at 09:05:07.000.
    d.saat.sabitle(t0, std::chrono::system_clock::from_time_t(1740906307) - 5999ms);
    // No picture and no microphone: a warned start needs a second press within 3 s.
    komut(KayitEkraniKomutu::KaydiBaslat);
    EXPECT_TRUE(d.kayit_onayi.has_value());
    EXPECT_TRUE(gonderilen().empty());
    EXPECT_TRUE(std::holds_alternative<kayit::Bosta>(d.kayit.asama));
    d.saat.ilerlet(3s);
    komut(KayitEkraniKomutu::KaydiBaslat);  // 3 s later: only armed again
    EXPECT_TRUE(gonderilen().empty());
    d.saat.ilerlet(2999ms);
    komut(KayitEkraniKomutu::KaydiBaslat);
    EXPECT_FALSE(d.kayit_onayi.has_value());
    auto k = gonderilen();
    ASSERT_EQ(k.size(), 1u);
    const auto& bas = std::get<hat::KaydiBaslat>(k[0]);
    EXPECT_EQ(bas.yol.filename(), "Vavudevi 2025-03-02 09.05.07.mp4");
    EXPECT_EQ(bas.goruntu.genislik, 1920u);
    EXPECT_EQ(bas.goruntu.bit_hizi, 8'000'000u);
    EXPECT_EQ(bas.ses, hat::HatSesSecimi::Yok);
    EXPECT_TRUE(std::holds_alternative<kayit::Bekliyor>(d.kayit.asama));
    EXPECT_EQ(d.kayit.dosya, bas.yol);

    // Start while waiting: nothing, and no outcome written.
    komut(KayitEkraniKomutu::KaydiBaslat);
    komut(KayitEkraniKomutu::KaydiBaslat);
    EXPECT_TRUE(gonderilen().empty());
    EXPECT_FALSE(d.kayit.son.has_value());

    // The file of that second exists and the recording ended: the next one in the same second
    // gets "(2)".
    std::filesystem::create_directories(bas.yol.parent_path());
    std::ofstream(bas.yol) << "x";
    d.kayit.asama = kayit::Bosta{};
    komut(KayitEkraniKomutu::KaydiBaslat);
    komut(KayitEkraniKomutu::KaydiBaslat);
    k = gonderilen();
    ASSERT_EQ(k.size(), 1u);
    EXPECT_EQ(std::get<hat::KaydiBaslat>(k[0]).yol.filename(), "Vavudevi 2025-03-02 09.05.07 (2).mp4");
}

// A press that began on "Yine de kaydet" as the strip showed it records even when the applier takes
// it after the three seconds ran out: the operator answered what was on screen.
TEST_F(Uygulayici, GorulenOnayGecAlinsaDaKaydeder) {
    d.saat.sabitle(t0, std::chrono::system_clock::from_time_t(1740906307));
    komut(KayitEkraniKomutu::KaydiBaslat);
    ASSERT_TRUE(d.kayit_onayi.has_value());
    d.saat.ilerlet(3500ms);
    komut(KayitEkraniKomutu::KaydiBaslat, 1);
    EXPECT_FALSE(d.kayit_onayi.has_value());
    const auto k = gonderilen();
    ASSERT_EQ(k.size(), 1u);
    EXPECT_TRUE(std::holds_alternative<hat::KaydiBaslat>(k[0]));
    EXPECT_TRUE(std::holds_alternative<kayit::Bekliyor>(d.kayit.asama));
}

TEST_F(Uygulayici, KayitBaslatilamayincaSonucu) {
    struct Durum {
        bool hat_var;
        bool ev_var;
        const char* mesaj;
    };
    for (const Durum& c : {Durum{false, true, "görüntü işlemcisi hazır değil"},
                           Durum{false, false, "görüntü işlemcisi hazır değil"},
                           Durum{true, false, "kayıt klasörü bulunamadı"}}) {
        UygulamaDurumu s;
        s.saat.sabitle(t0, std::chrono::system_clock::now());
        if (c.hat_var) s.hat = std::move(d.hat);
        std::optional<sinama::OrtamDegistir> evsiz;
        if (!c.ev_var) evsiz.emplace(std::map<std::string, std::optional<std::string>>{{"HOME", std::nullopt}});
        for (int n = 0; n < 2; ++n) {
            ArayuzIstekleri i;
            i.kayit_ekrani_komutu = KayitEkraniKomutu::KaydiBaslat;
            arayuz_isteklerini_uygula(s, std::move(i));
        }
        EXPECT_TRUE(std::holds_alternative<kayit::Bosta>(s.kayit.asama));
        EXPECT_FALSE(s.kayit.dosya.has_value());
        ASSERT_TRUE(s.kayit.son.has_value());
        EXPECT_EQ(std::get<std::string>(*s.kayit.son), c.mesaj);
        if (s.hat) d.hat = std::move(s.hat);
    }
    EXPECT_TRUE(gonderilen().empty());
}

// The recording opens on what is on air now, not on the record the frame last wrote (none while
// nothing ran): the programme's slot and, the recording being under way, the live inputs' files.
TEST_F(Uygulayici, KayitYayindakiniKaydeder) {
    d.kaynaklar = {{"Kamera", "/dev/video0", {}, yakalama::KAYNAK_HARICI}, {"Video", "video:medya-1.mp4", {}, yakalama::KAYNAK_VIDEO}};
    for (size_t i : {0, 1}) {
        yakalama::AcikKaynak k;
        k.liste_indeksi = i;
        k.yuva = std::make_shared<yakalama::KareYuvasi>();
        d.acik_kaynaklar.push_back(std::move(k));
    }
    d.program_kaynagi = 1;
    d.iso = true;
    hat::HatAyarlari eski;
    eski.program_yuvasi = std::make_shared<yakalama::KareYuvasi>();
    hat::hat_ayarlarini_yaz(*d.hat->ayarlar(), eski);
    komut(KayitEkraniKomutu::KaydiBaslat);
    komut(KayitEkraniKomutu::KaydiBaslat);  // no microphone: confirmed by the second press
    auto k = gonderilen();
    ASSERT_EQ(k.size(), 1u);
    const auto& bas = std::get<hat::KaydiBaslat>(k[0]);
    EXPECT_EQ(bas.ayarlar.program_yuvasi, d.acik_kaynaklar[1].yuva);
    ASSERT_EQ(bas.ayarlar.iso_girisleri.size(), 1u);
    EXPECT_EQ(bas.ayarlar.iso_girisleri[0].yuva, d.acik_kaynaklar[0].yuva);
    EXPECT_TRUE(bas.iso);
}

TEST_F(Uygulayici, KayitDurdurmaVeSonKayit) {
    komut(KayitEkraniKomutu::KaydiDurdur);  // idle: nothing
    EXPECT_TRUE(std::holds_alternative<kayit::Bosta>(d.kayit.asama));
    EXPECT_TRUE(gonderilen().empty());
    d.kayit.asama = kayit::Bekliyor{};
    komut(KayitEkraniKomutu::KaydiDurdur);
    EXPECT_TRUE(std::holds_alternative<kayit::Bitiriliyor>(d.kayit.asama));
    auto k = gonderilen();
    ASSERT_EQ(k.size(), 1u);
    EXPECT_TRUE(std::holds_alternative<hat::KaydiDurdur>(k[0]));
    komut(KayitEkraniKomutu::KaydiDurdur);  // already stopping
    EXPECT_TRUE(gonderilen().empty());
    d.kayit.son = std::string("bir hata");
    komut(KayitEkraniKomutu::SonKaydiGoster);  // not a finished file: nothing
    komut(KayitEkraniKomutu::SonKaydiUnut);
    EXPECT_FALSE(d.kayit.son.has_value());
}

TEST_F(Uygulayici, KayitSurerkenMikrofonDegismez) {
    d.kayit.asama = kayit::Kayitta{t0};
    komut(KayitEkraniKomutu::MikrofonAcKapat, 1);
    EXPECT_FALSE(d.mikrofon.has_value());
    EXPECT_FALSE(d.mikrofon_acik);
    EXPECT_FALSE(d.mikrofon_hatasi.has_value());
    d.kayit.asama = kayit::Bosta{};
    d.mikrofon_acik = true;
    d.mikrofon_yeniden_ac = true;
    komut(KayitEkraniKomutu::MikrofonAcKapat, 0);  // off clears the reopen request
    EXPECT_FALSE(d.mikrofon_acik);
    EXPECT_FALSE(d.mikrofon_yeniden_ac);
}

TEST_F(Uygulayici, KulaklikKapaliykenKapatmakKuyruguBosaltir) {
    d.ortak_ses.kuyruk->etkinlestir(true);
    const float ornek[] = {0.5f, 0.5f, 0.25f, 0.25f};
    d.ortak_ses.kuyruk->ekle(ornek);
    komut(KayitEkraniKomutu::KulaklikAcKapat, 0);
    EXPECT_FALSE(d.ortak_ses.kuyruk->acik());
    EXPECT_EQ(d.ortak_ses.kuyruk->boyut(), 0u);
    EXPECT_FALSE(d.kulaklik.has_value());
    EXPECT_FALSE(d.kaynak_bildirimi.has_value());
}

TEST_F(Uygulayici, YayinDurdurmaIkinciBasisle) {
    komut(KayitEkraniKomutu::YayiniBitir);  // idle: the slot is not even armed
    EXPECT_FALSE(d.yayin_bitir_onayi.has_value());
    d.yayin.asama = yayin::Yayinda{};
    komut(KayitEkraniKomutu::YayiniBitir);
    d.saat.ilerlet(3s);
    komut(KayitEkraniKomutu::YayiniBitir);  // 3 s apart: armed again only
    EXPECT_TRUE(std::holds_alternative<yayin::Yayinda>(d.yayin.asama));
    EXPECT_TRUE(gonderilen().empty());
    d.saat.ilerlet(1s);
    komut(KayitEkraniKomutu::YayiniBitir);
    EXPECT_TRUE(std::holds_alternative<yayin::Kapaniyor>(d.yayin.asama));
    EXPECT_FALSE(d.yayin_bitir_onayi.has_value());
    auto k = gonderilen();
    ASSERT_EQ(k.size(), 1u);
    EXPECT_TRUE(std::holds_alternative<hat::YayiniDurdur>(k[0]));
}

TEST_F(Uygulayici, YayinaGecisKosullari) {
    // No destination: nothing at all.
    komut(KayitEkraniKomutu::YayiniBaslat);
    EXPECT_FALSE(d.yayin.mesaj.has_value());
    EXPECT_FALSE(d.yayin_onayi.has_value());
    ASSERT_TRUE(hedef_ekle(d.hedefler, "Kanal", "rtmp://127.0.0.1:1935/live"));
    d.hedefler.hedefler.back().anahtar_kayitli = true;

    // Connecting: nothing, and the slot stays as it was.
    d.yayin.asama = yayin::Baglaniyor{};
    komut(KayitEkraniKomutu::YayiniBaslat);
    EXPECT_FALSE(d.yayin_onayi.has_value());
    EXPECT_TRUE(gonderilen().empty());

    // No media line: the message, only while idle.
    d.yayin.asama = yayin::Bosta{};
    auto hat = std::move(d.hat);
    d.hat.reset();
    komut(KayitEkraniKomutu::YayiniBaslat);
    EXPECT_EQ(d.yayin.mesaj, "görüntü işlemcisi hazır değil");
    d.hat = std::move(hat);

    // Warned (no picture, no microphone): the first press only arms.
    komut(KayitEkraniKomutu::YayiniBaslat);
    EXPECT_TRUE(d.yayin_onayi.has_value());
    EXPECT_TRUE(gonderilen().empty());
}

TEST_F(Uygulayici, YayinMesajiVeOzetSirayla) {
    d.yayin.mesaj = "m";
    d.yayin.hedef_dustu = true;
    d.yayin.ozet = "o";
    komut(KayitEkraniKomutu::YayinMesajiniKapat);
    EXPECT_FALSE(d.yayin.mesaj.has_value());
    EXPECT_FALSE(d.yayin.hedef_dustu);
    EXPECT_EQ(d.yayin.ozet, "o");
    komut(KayitEkraniKomutu::YayinMesajiniKapat);
    EXPECT_FALSE(d.yayin.ozet.has_value());
}

TEST_F(Uygulayici, BaglantiSinamasiGecersizAdresteHemenHata) {
    ASSERT_TRUE(hedef_ekle(d.hedefler, "", "rtmp://127.0.0.1:1935/live"));
    d.hedefler.hedefler.back().adres = "foo";
    d.hedef_sayfasi.bekleyen_sinama = d.hedefler.hedefler.back().id;
    arayuz_isteklerini_uygula(d, {});
    EXPECT_FALSE(d.hedef_sayfasi.bekleyen_sinama.has_value());
    ASSERT_EQ(d.sinama_sonuclari.size(), 1u);
    const auto* h = std::get_if<SinamaSonucu::Hata>(&d.sinama_sonuclari[0].second.deger);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->metin, "hedefin adresi yayına uygun değil");
    // An id that names no destination: taken, nothing stored.
    d.hedef_sayfasi.bekleyen_sinama = 99;
    arayuz_isteklerini_uygula(d, {});
    EXPECT_FALSE(d.hedef_sayfasi.bekleyen_sinama.has_value());
    EXPECT_EQ(d.sinama_sonuclari.size(), 1u);
    // Results that arrived since the last frame are all taken, in order.
    (void)d.sinama_kanali.first.gonder({5, {SinamaSonucu::Ulasildi{12}}});
    (void)d.sinama_kanali.first.gonder({6, {SinamaSonucu::Hata{"x"}}});
    arayuz_isteklerini_uygula(d, {});
    ASSERT_EQ(d.sinama_sonuclari.size(), 3u);
    EXPECT_EQ(d.sinama_sonuclari[2].first, 6u);
}

TEST_F(Uygulayici, HedefEklemeVeSayfaAyarlari) {
    d.hedefler.oturum = "abcdefghij";
    ArayuzIstekleri i;
    i.hedef_istekleri.yeni_hedef = std::pair{std::string("  "), std::string("rtmp://127.0.0.1:1935/live")};
    arayuz_isteklerini_uygula(d, std::move(i));
    ASSERT_EQ(d.hedefler.hedefler.size(), 1u);
    const Hedef h = d.hedefler.hedefler[0];
    EXPECT_EQ(h.ad, h.adres);  // a blank nickname names it after its address
    EXPECT_TRUE(h.dahil);
    EXPECT_FALSE(h.dikey);
    EXPECT_EQ(h.kalite, Kalite::Yok);
    EXPECT_EQ(d.hedef_sayfasi.anahtar_alani.acik_hedef, h.id);
    EXPECT_EQ(d.hedefler.sonraki, h.id + 1);
    const auto dosya = ev / "veri" / "Vavudevi" / "hedefler.tsv";
    EXPECT_TRUE(std::filesystem::exists(dosya));

    // A refused address keeps the next id; a nickname with blanks keeps them.
    ArayuzIstekleri j;
    j.hedef_istekleri.yeni_hedef = std::pair{std::string(" Ad "), std::string("http://x")};
    arayuz_isteklerini_uygula(d, std::move(j));
    EXPECT_TRUE(d.hedef_sayfasi.adres_hatasi.has_value());
    EXPECT_EQ(d.hedefler.sonraki, h.id + 1);
    ArayuzIstekleri k;
    k.hedef_istekleri.yeni_hedef = std::pair{std::string(" Ad "), std::string("rtmp://127.0.0.1/live")};
    arayuz_isteklerini_uygula(d, std::move(k));
    EXPECT_EQ(d.hedefler.hedefler.back().ad, " Ad ");
    EXPECT_FALSE(d.hedef_sayfasi.adres_hatasi.has_value());

    // During a stream the weak level is ignored, during a recording the per-source switch; the
    // file is written all the same.
    std::filesystem::remove(dosya);
    d.yayin.asama = yayin::Yayinda{};
    d.kayit.asama = kayit::Kayitta{t0};
    ArayuzIstekleri l;
    l.hedef_istekleri.zayif_baglanti_istegi = ZayifBaglanti::Cok;
    l.hedef_istekleri.iso_kaydi_istegi = true;
    l.hedef_istekleri.hedef_dikey = std::pair{h.id, true};
    l.hedef_istekleri.hedef_kalitesi = std::pair{h.id, Kalite::P720};
    l.hedef_istekleri.hedef_dahil = std::pair{777u, false};  // no such id: nothing
    arayuz_isteklerini_uygula(d, std::move(l));
    EXPECT_EQ(d.zayif_baglanti, 0);
    EXPECT_FALSE(d.iso);
    EXPECT_TRUE(d.hedefler.hedefler[0].dikey);
    EXPECT_EQ(d.hedefler.hedefler[0].kalite, Kalite::P720);
    EXPECT_TRUE(std::filesystem::exists(dosya));
    d.yayin.asama = yayin::Bosta{};
    ArayuzIstekleri m;
    m.hedef_istekleri.zayif_baglanti_istegi = ZayifBaglanti::Yari;
    arayuz_isteklerini_uygula(d, std::move(m));
    EXPECT_EQ(d.zayif_baglanti, 2);
}

// The destinations file that cannot be written (a folder standing at its path): the page's notice
// carries the system's text alone, in either language, and the new destination stays in the run.
TEST_F(Uygulayici, HedeflerYazilamayincaSistemMetni) {
    std::filesystem::create_directories(ev / "veri" / "Vavudevi" / "hedefler.tsv" / "ic");
    const std::string sistem = std::strerror(EISDIR);
    for (const uint8_t dil : {0, 1}) {
        ceviri::DIL.store(dil);
        ArayuzIstekleri i;
        i.hedef_istekleri.yeni_hedef = std::pair{std::string("Ad"), std::string("rtmp://127.0.0.1/live")};
        arayuz_isteklerini_uygula(d, std::move(i));
        EXPECT_EQ(d.hedef_sayfasi.kaydetme_hatasi,
                  dil == 0 ? "Hedefler kaydedilemedi — " + sistem + ". Uygulamayı kapatınca bu hedefler kaybolur."
                           : "Couldn't save the destinations — " + sistem +
                                 ". These destinations will be lost when the application closes.");
    }
    ceviri::DIL.store(0);
    EXPECT_EQ(d.hedefler.hedefler.size(), 2u);
}

}  // namespace
