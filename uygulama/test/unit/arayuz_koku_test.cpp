// The interface root's rules without a frame: the readiness rows and their actions, the recording
// time left, the microphone summary, the guide commands, the per-source recording count and the
// programme picture's rectangles.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "uygulama/src/arayuz/hazirlik.h"
#include "uygulama/src/arayuz/kapanis_notu.h"
#include "uygulama/src/arayuz/kok.h"
#include "uygulama/src/canli/kayit_durumu.h"
#include "uygulama/src/uygulayici/canli_gorunum.h"

namespace {

using hazirlik::Girdi;
using hazirlik::Satir;

yakalama::KaynakDurumu acik(size_t indeks, std::string ad) {
    yakalama::KaynakDurumu k;
    k.liste_indeksi = indeks;
    k.ad = std::move(ad);
    return k;
}

const Satir& satir(const std::vector<Satir>& v, const char* baslik) {
    for (const auto& s : v)
        if (s.baslik == baslik) return s;
    ADD_FAILURE() << baslik;
    static Satir bos;
    return bos;
}

TEST(Hazirlik, GoruntuKaynagiDurumlari) {
    const std::vector<yakalama::KaynakDurumu> bir{acik(1, "Kamera A")};
    struct Durum {
        const char* ad;
        std::span<const yakalama::KaynakDurumu> acik;
        size_t liste;
        std::optional<size_t> secili;
        uint8_t izin;
        uint8_t duzey;
        uint8_t eylem;
        std::string mesaj_basi;
    };
    const Durum durumlar[] = {
        {"açık kaynak", bir, 2, {}, 0, hazirlik::HAZIR, hazirlik::EYLEM_YOK, "Kamera A açık."},
        // Permission to ask wins over everything, even an open source's absence with a full list.
        {"izin sorulmalı", {}, 3, 1, 1, hazirlik::EKSIK, hazirlik::KAMERA_IZNI, "Kameraları kullanmak"},
        {"izin kapalı, liste boş", {}, 0, {}, 2, hazirlik::EKSIK, hazirlik::EYLEM_YOK, "Kamera izni kapalı"},
        {"izin kapalı, liste dolu", {}, 2, {}, 2, hazirlik::EKSIK, hazirlik::ILK_KAYNAK, "Aşağıdaki kaynaklardan"},
        {"liste boş", {}, 0, {}, 0, hazirlik::EKSIK, hazirlik::EYLEM_YOK, "Kaynak bulunamadı"},
        {"seçili açılmadı", {}, 2, 1, 0, hazirlik::EKSIK, hazirlik::KAYNAGI_AC, "Seçili kaynak henüz açılmadı."},
        {"hiçbiri seçili değil", {}, 2, {}, 0, hazirlik::EKSIK, hazirlik::ILK_KAYNAK, "Aşağıdaki kaynaklardan"},
    };
    for (const auto& d : durumlar) {
        Girdi g;
        g.acik_kaynaklar = d.acik;
        g.kaynak_sayisi = d.liste;
        g.secili = d.secili;
        g.kamera_izni = d.izin;
        const Satir s = hazirlik::hazirlik_satirlari(g).at(0);
        EXPECT_EQ(s.baslik, "Görüntü kaynağı") << d.ad;
        EXPECT_EQ(s.duzey, d.duzey) << d.ad;
        EXPECT_EQ(s.eylem, d.eylem) << d.ad;
        EXPECT_EQ(s.mesaj.rfind(d.mesaj_basi, 0), 0u) << d.ad << ": " << s.mesaj;
        EXPECT_EQ(s.eylem_etiketi.empty(), d.eylem == hazirlik::EYLEM_YOK) << d.ad;
    }
}

TEST(Hazirlik, ProgramSesYayinVeKayitAlani) {
    const std::vector<yakalama::KaynakDurumu> kaynaklar{acik(0, "A"), acik(2, "B")};
    Girdi g;
    g.acik_kaynaklar = kaynaklar;
    g.kaynak_sayisi = 3;
    g.program = 2;
    auto v = hazirlik::hazirlik_satirlari(g);
    ASSERT_EQ(v.size(), 4u);  // no recording-space row while the free space is unknown
    EXPECT_EQ(satir(v, "Yayındaki görüntü").duzey, hazirlik::HAZIR);
    // A closed programme source: "PROGRAM boş", with "Programa al" only when the preview is open.
    g.program = 1;
    g.onizleme = 1;
    EXPECT_EQ(satir(hazirlik::hazirlik_satirlari(g), "Yayındaki görüntü").eylem, hazirlik::EYLEM_YOK);
    g.onizleme = 0;
    v = hazirlik::hazirlik_satirlari(g);
    EXPECT_EQ(satir(v, "Yayındaki görüntü").eylem, hazirlik::PROGRAMA_AL);
    EXPECT_EQ(satir(v, "Yayındaki görüntü").duzey, hazirlik::EKSIK);

    // Sound.
    EXPECT_EQ(satir(v, "Ses").eylem, hazirlik::MIKROFONU_AC);
    EXPECT_EQ(satir(v, "Ses").duzey, hazirlik::UYARI);
    g.mikrofon = hazirlik::mikrofon_ozeti(true, "USB Mik", 10'000, 8'100);  // 1.9 s old: still on
    EXPECT_EQ(satir(hazirlik::hazirlik_satirlari(g), "Ses").mesaj, "Mikrofon açık: USB Mik.");
    g.mikrofon = hazirlik::mikrofon_ozeti(true, "USB Mik", 10'000, 8'000);
    EXPECT_EQ(satir(hazirlik::hazirlik_satirlari(g), "Ses").mesaj,
              "USB Mik açık ama ses gelmiyor: aygıt çıkarılmış olabilir.");
    // A packet stamped after the clock (a negative age) counts as fresh.
    EXPECT_EQ(hazirlik::mikrofon_ozeti(true, "m", 100, 5000).durum, hazirlik::Mikrofon::Acik);
    EXPECT_EQ(hazirlik::mikrofon_ozeti(false, "m", 0, 0).durum, hazirlik::Mikrofon::Kapali);

    // Destinations: none, a problem, names, no names.
    EXPECT_EQ(satir(v, "Yayın").duzey, hazirlik::NOTR);
    EXPECT_EQ(satir(v, "Yayın").eylem_etiketi, "Hedef ekle");
    hazirlik::YayinOzeti ozet;
    ozet.sorun = "YouTube: yayın anahtarı yok.";
    g.yayin = &ozet;
    EXPECT_EQ(satir(hazirlik::hazirlik_satirlari(g), "Yayın").mesaj, "YouTube: yayın anahtarı yok.");
    EXPECT_EQ(satir(hazirlik::hazirlik_satirlari(g), "Yayın").eylem_etiketi, "Hedeflere git");
    ozet.sorun.reset();
    EXPECT_EQ(satir(hazirlik::hazirlik_satirlari(g), "Yayın").mesaj, "Yayın hedef hedefine gider.");
    ozet.adlar = {"YouTube", "Twitch"};
    EXPECT_EQ(satir(hazirlik::hazirlik_satirlari(g), "Yayın").mesaj, "Yayın YouTube, Twitch hedefine gider.");

    // Recording space: 600 ready, 599 warning, 59 missing.
    const std::pair<uint64_t, uint8_t> sinirlar[] = {{600, hazirlik::HAZIR}, {599, hazirlik::UYARI},
                                                    {60, hazirlik::UYARI}, {59, hazirlik::EKSIK}};
    for (const auto& [sn, duzey] : sinirlar) {
        g.kayit_suresi = sn;
        const auto son = hazirlik::hazirlik_satirlari(g).back();
        EXPECT_EQ(son.baslik, "Kayıt alanı");
        EXPECT_EQ(son.duzey, duzey) << sn;
        EXPECT_EQ(son.eylem, hazirlik::EYLEM_YOK);
    }
    g.kayit_suresi = 600;
    EXPECT_EQ(hazirlik::hazirlik_satirlari(g).back().mesaj, "Boş alan yeterli (disk 10 dk).");
    g.kayit_suresi = 59;
    EXPECT_EQ(hazirlik::hazirlik_satirlari(g).back().mesaj, "Disk dolmak üzere: kayıt hemen durur.");

    // While recording or live there are no rows.
    g.kayit_suruyor = true;
    EXPECT_TRUE(hazirlik::hazirlik_satirlari(g).empty());
    g.kayit_suruyor = false;
    ozet.canli = 0;
    EXPECT_TRUE(hazirlik::hazirlik_satirlari(g).empty());
}

TEST(Hazirlik, KayitSuresi) {
    // 1080p records at 8 Mbit/s; with sound 8,160,000 bit/s per programme-only recording.
    EXPECT_EQ(hazirlik::kayit_suresi(8'160'000 / 8 * 600, Kalite::P1080, 0), 600u);
    EXPECT_EQ(hazirlik::kayit_suresi(8'160'000 / 8 * 600 - 1, Kalite::P1080, 0), 599u);
    // Six per-source recordings count as four: five video streams.
    EXPECT_EQ(hazirlik::kayit_suresi(40'160'000 / 8, Kalite::P1080, 6), 1u);
    EXPECT_EQ(hazirlik::kayit_suresi(40'160'000 / 8, Kalite::P1080, 4), 1u);
    EXPECT_EQ(hazirlik::kayit_suresi(40'160'000 / 8, Kalite::P1080, 3), 1u);
    EXPECT_EQ(hazirlik::kayit_suresi(32'160'000 / 8, Kalite::P1080, 6), 0u);
    // More than 2^61 free bytes: the bit count saturates instead of wrapping.
    const uint64_t cok = (uint64_t(1) << 61) + 12345;
    EXPECT_EQ(hazirlik::kayit_suresi(cok, Kalite::K4, 0), std::numeric_limits<uint64_t>::max() / 35'160'000);
}

TEST(Hazirlik, IsoKaynaklari) {
    std::vector<yakalama::KaynakGirdisi> liste(8);
    for (size_t i = 0; i < liste.size(); ++i) liste[i].anahtar = "kamera-" + std::to_string(i);
    liste[5].tur = yakalama::KAYNAK_VIDEO;
    liste[6].anahtar = "tekrar:program";
    EXPECT_TRUE(kayit::iso_kaynaklari(false, true, {0, 1}, liste).empty());
    EXPECT_TRUE(kayit::iso_kaynaklari(true, false, {0, 1}, liste).empty());
    const auto v = kayit::iso_kaynaklari(true, true, {4, 0, 9, 5, 6, 0, 2}, liste);
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[0].indeks, 0u);
    EXPECT_EQ(v[1].indeks, 2u);
    EXPECT_EQ(v[2].anahtar, "kamera-4");
}

TEST(Hazirlik, OzetSiradakiVeEylemler) {
    auto s = [](uint8_t duzey, uint8_t eylem = hazirlik::EYLEM_YOK) {
        Satir r;
        r.duzey = duzey;
        r.eylem = eylem;
        return r;
    };
    using namespace hazirlik;
    std::vector<Satir> v{s(HAZIR), s(UYARI), s(EKSIK), s(EKSIK)};
    EXPECT_EQ(hazirlik_ozeti(v), "2 eksik");
    EXPECT_EQ(ozet_rengi(v), arayuz::renk(0xFFC53D));
    EXPECT_EQ(siradaki_adim(v), 2u);
    v = {s(HAZIR), s(UYARI), s(NOTR, HEDEFLER)};
    EXPECT_EQ(hazirlik_ozeti(v), "Hazır · 1 uyarı");
    EXPECT_EQ(ozet_rengi(v), arayuz::renk(0x71D083));
    EXPECT_EQ(siradaki_adim(v), 1u);
    v = {s(HAZIR), s(NOTR), s(NOTR, HEDEFLER)};
    EXPECT_EQ(hazirlik_ozeti(v), "Yayına hazır");
    EXPECT_EQ(siradaki_adim(v), 2u);
    v = {s(HAZIR), s(NOTR)};
    EXPECT_FALSE(siradaki_adim(v));

    ArayuzIstekleri i;
    hazirlik_eylemini_uygula(KAYNAGI_AC, i);
    EXPECT_TRUE(i.secili_kaynagi_ac);
    i = {};
    hazirlik_eylemini_uygula(PROGRAMA_AL, i);
    EXPECT_TRUE(i.kes);
    i = {};
    hazirlik_eylemini_uygula(MIKROFONU_AC, i);
    EXPECT_EQ(i.kayit_ekrani_komutu, KayitEkraniKomutu::MikrofonAcKapat);
    EXPECT_EQ(i.komut_degeri, 1);
    i = {};
    hazirlik_eylemini_uygula(HEDEFLER, i);
    EXPECT_EQ(i.acilacak_sayfa, 2);
    i = {};
    hazirlik_eylemini_uygula(ILK_KAYNAK, i);
    EXPECT_EQ(i.onizleme_secimi, 0u);
    EXPECT_TRUE(i.secili_kaynagi_ac);
    // Linux asks no camera consent: asking means looking at the cameras and their nodes again.
    i = {};
    hazirlik_eylemini_uygula(KAMERA_IZNI, i);
    EXPECT_EQ(istekler_json(i), "{\n \"kamera_raporunu_yenile\": true\n}");
}

TEST(RehberKomutu, Gecisler) {
    struct Durum {
        RehberDurumu once;
        uint8_t komut;
        RehberDurumu sonra;
    };
    const Durum durumlar[] = {
        {{0, 2, false}, 1, {1, 2, false}},  // minimise keeps the step
        {{1, 2, false}, 0, {0, 2, false}},
        {{0, 4, false}, 2, {0, 5, false}},
        {{0, 5, false}, 2, {2, 5, true}},  // next at the last step closes and finishes
        {{0, 0, false}, 3, {0, 0, false}},  // back stays at 0
        {{1, 3, false}, 3, {1, 2, false}},
        {{0, 1, false}, 4, {2, 1, true}},
        {{2, 3, true}, 0, {2, 3, true}},  // a closed guide ignores every command
        {{2, 3, false}, 2, {2, 3, false}},
    };
    for (const auto& d : durumlar) {
        const RehberDurumu r = rehber_komutu_uygula(d.once, d.komut);
        EXPECT_EQ(r.durum, d.sonra.durum) << int(d.komut);
        EXPECT_EQ(r.adim, d.sonra.adim) << int(d.komut);
        EXPECT_EQ(r.tamamlandi, d.sonra.tamamlandi) << int(d.komut);
    }
}

TEST(KapanisNotu, Ayrinti) {
    OturumIzi iz;
    EXPECT_EQ(arayuz::kapanis_ayrintisi(iz), "");
    iz.kayit = "/ev/Videolar/Vavudevi/kayit-1.mp4";
    EXPECT_EQ(arayuz::kapanis_ayrintisi(iz), "Yarım kalan kayıt oynatılabilir: kayit-1.mp4");
    iz.yayin = true;
    EXPECT_EQ(arayuz::kapanis_ayrintisi(iz),
              "Yarım kalan kayıt oynatılabilir: kayit-1.mp4 · Yayın kesildi — hazır olunca Yayını başlat'a bas.");
    iz.kayit = "/";
    EXPECT_EQ(arayuz::kapanis_ayrintisi(iz).rfind("Yarım kalan kayıt oynatılabilir:  · ", 0), 0u);
}

TEST(ProgramPenceresi, Dikdortgenler) {
    auto esit = [](arayuz::Dikdortgen a, arayuz::Dikdortgen b) {
        EXPECT_NEAR(a.x, b.x, 0.01);
        EXPECT_NEAR(a.y, b.y, 0.01);
        EXPECT_NEAR(a.w, b.w, 0.01);
        EXPECT_NEAR(a.h, b.h, 0.01);
    };
    // 4:3: bars above and below.
    esit(arayuz::program_cercevesi({1024, 768}), {0, 96, 1024, 576});
    // 21:9: bars left and right.
    esit(arayuz::program_cercevesi({2520, 1080}), {300, 0, 1920, 1080});
    esit(arayuz::program_cercevesi({1920, 1080}), {0, 0, 1920, 1080});
    // Height 0 divides by 1.
    const auto sifir = arayuz::program_cercevesi({800, 0});
    EXPECT_TRUE(std::isfinite(sifir.x) && std::isfinite(sifir.y) && std::isfinite(sifir.w) && std::isfinite(sifir.h));
    EXPECT_FLOAT_EQ(sifir.h, 0);
    // A 4:3 picture is pillarboxed inside the 16:9 frame.
    esit(arayuz::resim_yerlesimi({0, 96, 1024, 576}, 640, 480), {128, 96, 768, 576});
    // The broadcast panel's width.
    EXPECT_FLOAT_EQ(arayuz::yayin_paneli_genisligi(1180), 380);
    EXPECT_FLOAT_EQ(arayuz::yayin_paneli_genisligi(1800), 450);
    EXPECT_FLOAT_EQ(arayuz::yayin_paneli_genisligi(2400), 480);
}

}  // namespace
