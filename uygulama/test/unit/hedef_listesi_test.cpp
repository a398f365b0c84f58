#include "uygulama/src/canli/hedef_listesi.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>

#include "ortak/ceviri.h"
#include "ortak/dosya.h"
#include "sinama/dil.h"
#include "sinama/sinama.h"
#include "sinama/surec.h"
#include "uygulama/test/unit/okunmaz_dosyalar.h"

namespace {

Hedef srt_hedefi() {
    Hedef h;
    h.id = 1;
    h.ad = "Saha\nkamerası";
    h.adres = "srt://yayin.example:9000?latency=200";
    h.protokol = Protokol::Srt;
    h.dahil = true;
    h.anahtar_kayitli = true;
    h.dikey = true;
    h.oturum = "abc";
    return h;
}

TEST(OturumKimligi, BilinenDegerler) {
    EXPECT_EQ(oturum_kimligi_uret(0, 0, 0), "7iycgpktan");
    EXPECT_EQ(oturum_kimligi_uret(1700000000000000000ull, 0, 4242), "q654mcoki2");
    const std::string y = yeni_hedef_listesi().oturum;
    EXPECT_EQ(y.size(), 10u);
    EXPECT_EQ(y.find_first_not_of("0123456789abcdefghijklmnopqrstuvwxyz"), std::string::npos);
}

TEST(KaliteCoz, TamKarsilastirma) {
    EXPECT_EQ(kalite_coz("720p"), Kalite::P720);
    EXPECT_EQ(kalite_coz("1080p"), Kalite::P1080);
    EXPECT_EQ(kalite_coz("1440p"), Kalite::P1440);
    EXPECT_EQ(kalite_coz("4k"), Kalite::K4);
    for (const char* k : {"4K", "720P", " 720p", "", "2160p"}) EXPECT_EQ(kalite_coz(k), std::nullopt) << k;
}

TEST(HedefListesiMetni, SatirlarVeAdKacislari) {
    HedefListesi bos;
    bos.oturum = "q654mcoki2";
    EXPECT_EQ(hedef_listesi_metni(bos), "vavudevi-hedefleri\t1\noturum\tq654mcoki2\nsonraki\t1\n");

    HedefListesi l;
    l.oturum = "abc";
    l.sonraki = 2;
    l.hedefler.push_back(srt_hedefi());
    EXPECT_EQ(hedef_listesi_metni(l),
              "vavudevi-hedefleri\t1\noturum\tabc\nsonraki\t2\n"
              "hedef\t1\tsrt\t1\t1\tsrt://yayin.example:9000?latency=200\tSaha kamerası\n"
              "dikey\t1\n");

    Hedef r;
    r.id = 4;
    r.ad = "a\r\nb\tc";
    r.adres = "rtmp://h/live/0123456789?x=abcdefghij";
    r.kalite = Kalite::P720;
    r.parola_kayitli = true;
    r.dahil = false;
    l.hedefler.push_back(r);
    l.sonraki = 5;
    const std::string m = hedef_listesi_metni(l);
    EXPECT_NE(m.find("hedef\t4\trtmp\t0\t0\trtmp://h/live/…?x=…\ta  b\tc\n"), std::string::npos) << m;
    EXPECT_NE(m.find("kalite\t4\t720p\ndikey\t1\nparola\t4\n"), std::string::npos) << m;
}

TEST(HedefListesiniCoz, YazilaniGeriOkur) {
    HedefListesi l;
    l.oturum = "abc";
    l.sonraki = 9;
    l.hedefler.push_back(srt_hedefi());
    l.hedefler[0].ad = "ad\tsekmeli";
    Hedef r;
    r.id = 7;
    r.ad = "İkinci";
    r.adres = "rtmps://h/app";
    r.protokol = Protokol::Rtmps;
    r.kalite = Kalite::K4;
    r.parola_kayitli = true;
    r.oturum = "abc";
    l.hedefler.push_back(r);
    auto c = hedef_listesini_coz(hedef_listesi_metni(l));
    ASSERT_TRUE(c.tamam()) << hedef_dosyasi_hatasi_metni(c.hata());
    EXPECT_EQ(*c, l);
}

TEST(HedefListesiniCoz, KabulEdilenBicimler) {
    const std::string temel = "oturum\tabc\nsonraki\t3\nhedef\t1\trtmp\t1\t1\trtmp://h/a\tBir\n";
    struct Durum {
        std::string ad, metin;
    };
    const Durum durumlar[] = {
        {"eski baslik", "vesk-hedefleri\t1\n" + temel},
        {"baslikta fazla alan", "vavudevi-hedefleri\t1\tne\n" + temel},
        {"CRLF", "vavudevi-hedefleri\t1\r\noturum\tabc\r\nsonraki\t3\r\nhedef\t1\trtmp\t1\t1\trtmp://h/a\tBir\r\n"},
        {"bos satir", "vavudevi-hedefleri\t1\n\n  \t \n" + temel + "\n"},
        {"son satir LF'siz", "vavudevi-hedefleri\t1\noturum\tabc\nsonraki\t3\nhedef\t1\trtmp\t1\t1\trtmp://h/a\tBir"},
        {"arti isaretli kimlik", "vavudevi-hedefleri\t1\noturum\tabc\nsonraki\t+3\nhedef\t+1\trtmp\t1\t1\trtmp://h/a\tBir\n"},
        {"satirlar karisik", "vavudevi-hedefleri\t1\nhedef\t1\trtmp\t1\t1\trtmp://h/a\tBir\nsonraki\t3\noturum\tabc\n"},
    };
    for (const auto& d : durumlar) {
        auto c = hedef_listesini_coz(d.metin);
        ASSERT_TRUE(c.tamam()) << d.ad << ": " << hedef_dosyasi_hatasi_metni(c.hata());
        ASSERT_EQ(c->hedefler.size(), 1u) << d.ad;
        EXPECT_EQ(c->hedefler[0].ad, "Bir") << d.ad;
        EXPECT_EQ(c->hedefler[0].adres, "rtmp://h/a") << d.ad;
        EXPECT_EQ(c->hedefler[0].oturum, "abc") << d.ad;
        EXPECT_EQ(c->sonraki, 3u) << d.ad;
    }
}

TEST(HedefListesiniCoz, AlanlarinAnlami) {
    auto c = hedef_listesini_coz(
        "vavudevi-hedefleri\t1\noturum\tilk\noturum\tson\nsonraki\t10\n"
        "hedef\t1\tsrt\ttrue\t0\tsrt://h:1\tA\n"
        "hedef\t2\trtmps\t1\t1\trtmps://h/…\tB\tve\tdaha\n"
        "kalite\t2\t720p\nkalite\t2\t1080p\ndikey\t1\nparola\t1\n");
    ASSERT_TRUE(c.tamam()) << hedef_dosyasi_hatasi_metni(c.hata());
    EXPECT_EQ(c->oturum, "son");
    const auto& a = c->hedefler[0];
    const auto& b = c->hedefler[1];
    EXPECT_FALSE(a.dahil);
    EXPECT_FALSE(a.anahtar_kayitli);
    EXPECT_TRUE(a.dikey);
    EXPECT_TRUE(a.parola_kayitli);
    EXPECT_EQ(a.kalite, Kalite::Yok);
    EXPECT_TRUE(b.dahil);
    EXPECT_EQ(b.kalite, Kalite::P1080);
    EXPECT_EQ(b.ad, "B\tve\tdaha");
    EXPECT_EQ(b.adres, "rtmps://h/…");
}

// A hand-made file that repeats an id is read, and its "kalite", "dikey" and "parola" lines mark only
// the first destination with that id.
TEST(HedefListesiniCoz, TekrarlananKimlikteIlkHedef) {
    auto c = hedef_listesini_coz(
        "vavudevi-hedefleri\t1\noturum\tabc\nsonraki\t10\n"
        "hedef\t3\trtmp\t1\t1\trtmp://h/a\tIlk\n"
        "hedef\t3\tsrt\t1\t0\tsrt://h:1\tIkinci\n"
        "kalite\t3\t720p\ndikey\t3\nparola\t3\n");
    ASSERT_TRUE(c.tamam()) << hedef_dosyasi_hatasi_metni(c.hata());
    ASSERT_EQ(c->hedefler.size(), 2u);
    const auto& ilk = c->hedefler[0];
    const auto& ikinci = c->hedefler[1];
    EXPECT_EQ(ilk.kalite, Kalite::P720);
    EXPECT_TRUE(ilk.dikey);
    EXPECT_TRUE(ilk.parola_kayitli);
    EXPECT_EQ(ikinci.ad, "Ikinci");
    EXPECT_EQ(ikinci.kalite, Kalite::Yok);
    EXPECT_FALSE(ikinci.dikey);
    EXPECT_FALSE(ikinci.parola_kayitli);
}

// Each refusal names its line and reason; the operator reads them in the interface's language, the
// Turkish ones as they always were.
TEST(HedefListesiniCoz, TumDosyayiReddeden) {
    sinama::DilKoru koru;
    const std::string b = "vavudevi-hedefleri\t1\n";
    const std::string os = "oturum\tabc\nsonraki\t5\n";
    const std::string h1 = "hedef\t1\trtmp\t1\t1\trtmp://h/a\tBir\n";
    struct Durum {
        std::string ad, metin;
        size_t satir;
        std::string turkce, ingilizce;
    };
    const Durum durumlar[] = {
        {"bos dosya", "", 1, "satır 1: başlık satırı tanınmadı", "line 1: header line not recognised"},
        {"baslik surumu 2", "vavudevi-hedefleri\t2\n" + os, 1, "satır 1: başlık satırı tanınmadı",
         "line 1: header line not recognised"},
        {"baslik surumsuz", "vavudevi-hedefleri\n" + os, 1, "satır 1: başlık satırı tanınmadı",
         "line 1: header line not recognised"},
        {"baska baslik", "vavudevi-yayin\t1\n" + os, 1, "satır 1: başlık satırı tanınmadı",
         "line 1: header line not recognised"},
        {"bilinmeyen anahtar", b + os + "renk\t1\n", 4, "satır 4: bilinmeyen satır türü", "line 4: unknown line type"},
        {"4K", b + os + h1 + "kalite\t1\t4K\n", 5, "satır 5: kalite satırı geçersiz", "line 5: invalid kalite line"},
        {"dikey sayisiz", b + os + h1 + "dikey\tbir\n", 5, "satır 5: dikey satırı geçersiz", "line 5: invalid dikey line"},
        {"parola sayisiz", b + os + h1 + "parola\n", 5, "satır 5: parola satırı geçersiz", "line 5: invalid parola line"},
        {"olmayan dikey", b + os + h1 + "dikey\t2\n", 5, "satır 5: dikey satırı olmayan hedefi anıyor",
         "line 5: dikey line names a destination that doesn't exist"},
        {"olmayan parola", b + os + h1 + "parola\t3\n", 5, "satır 5: parola satırı olmayan hedefi anıyor",
         "line 5: parola line names a destination that doesn't exist"},
        {"olmayan kalite", b + os + h1 + "kalite\t3\t720p\n", 5, "satır 5: kalite satırı olmayan hedefi anıyor",
         "line 5: kalite line names a destination that doesn't exist"},
        {"kimlik sonrakine esit", b + "oturum\tabc\nsonraki\t5\nhedef\t5\trtmp\t1\t1\trtmp://h/a\tBir\n", 0,
         "hedef kimliği sonraki değerinden küçük değil", "a hedef id is not below the sonraki value"},
        {"sonraki yok", b + "oturum\tabc\n" + h1, 0, "sonraki satırı yok", "no sonraki line"},
        {"oturum yok", b + "sonraki\t5\n" + h1, 0, "oturum satırı yok", "no oturum line"},
        {"oturum bos", b + "oturum\t\nsonraki\t5\n", 2, "satır 2: oturum boş", "line 2: oturum is empty"},
        // A carriage return alone would be written back as the end of a CRLF line, and the file
        // would then be refused.
        {"oturum yalniz satir basi", b + "oturum\t\r\tx\nsonraki\t5\n", 2, "satır 2: oturum boş",
         "line 2: oturum is empty"},
        {"eksik alan", b + os + "hedef\t1\trtmp\t1\t1\trtmp://h/a\n", 4, "satır 4: hedef satırında alan eksik",
         "line 4: hedef line has a missing field"},
        {"bos ad", b + os + "hedef\t1\trtmp\t1\t1\trtmp://h/a\t  \n", 4, "satır 4: ad boş", "line 4: name is empty"},
        {"bos adres", b + os + "hedef\t1\trtmp\t1\t1\t \tBir\n", 4, "satır 4: adres boş", "line 4: address is empty"},
        {"buyuk protokol", b + os + "hedef\t1\tRTMP\t1\t1\trtmp://h/a\tBir\n", 4, "satır 4: protokol tanınmadı",
         "line 4: protocol not recognised"},
        {"kimlik bosluklu", b + os + "hedef\t 1\trtmp\t1\t1\trtmp://h/a\tBir\n", 4, "satır 4: hedef kimliği sayı değil",
         "line 4: hedef id is not a number"},
        {"kimlik tasar", b + os + "hedef\t4294967296\trtmp\t1\t1\trtmp://h/a\tBir\n", 4,
         "satır 4: hedef kimliği sayı değil", "line 4: hedef id is not a number"},
        {"sonraki sayi degil", b + "oturum\tabc\nsonraki\tbes\n", 3, "satır 3: sonraki sayı değil",
         "line 3: sonraki is not a number"},
        {"gecersiz utf8", b + os + "hedef\t1\trtmp\t1\t1\trtmp://h/a\tB\xff\n", 0, "geçerli UTF-8 değil",
         "not valid UTF-8"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        auto c = hedef_listesini_coz(d.metin);
        ASSERT_FALSE(c.tamam());
        EXPECT_EQ(c.hata().satir, d.satir);
        ceviri::DIL.store(0);
        EXPECT_EQ(hedef_dosyasi_hatasi_metni(c.hata()), d.turkce);
        ceviri::DIL.store(1);
        EXPECT_EQ(hedef_dosyasi_hatasi_metni(c.hata()), d.ingilizce);
    }
}

// A file that cannot be read (a folder in its place, no permission to read it): the notice gives
// the system's text as its reason, once, in either language; the log line still says what failed.
TEST(HedefleriOku, OkunamayanDosyaSisteminMetniyle) {
    sinama::DilKoru koru;
    struct Durum {
        const char* ad;
        std::function<int(const std::filesystem::path&)> koy;  // gives the errno expected
    };
    const Durum durumlar[] = {
        {"yerinde klasor",
         [](const std::filesystem::path& p) {
             std::filesystem::create_directories(p);
             return EISDIR;
         }},
        {"okuma izni yok", [](const std::filesystem::path& p) { return sinama::izinsiz_dosya_koy(p); }},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        sinama::GeciciKlasor k;
        sinama::OrtamDegistir ortam({{"XDG_STATE_HOME", (k / "durum").string()}});
        std::filesystem::create_directories(k / "veri");
        const std::string sistem = std::strerror(d.koy(k / "veri" / "hedefler.tsv"));
        auto o = hedefleri_oku(k / "veri");
        EXPECT_TRUE(o.liste.hedefler.empty());
        ASSERT_TRUE(o.red);
        EXPECT_EQ(o.red->hata.satir, 0u);
        EXPECT_EQ(o.red->hata.sistem, sistem);
        ASSERT_TRUE(o.red->kenar);
        EXPECT_FALSE(std::filesystem::exists(k / "veri" / "hedefler.tsv"));
        const std::string kenar = o.red->kenar->string();
        ceviri::DIL.store(0);
        EXPECT_EQ(o.bildirim(), "❌ Hedefler dosyası okunamadı (" + sistem + "); dosya «" + kenar +
                                    "» olarak saklandı, hedef listesi boş başladı.");
        ceviri::DIL.store(1);
        EXPECT_EQ(o.bildirim(), "❌ Couldn't read the destinations file (" + sistem + "); the file was kept as «" +
                                    kenar + "» and the destination list started empty.");
        const std::string gunluk = sinama::dosya_oku(k / "durum" / "Vavudevi" / "Logs" / "vavudevi.log");
        EXPECT_NE(gunluk.find("hedefler.tsv reddedildi (okunamadı: " + sistem + "); kenara kondu: " + kenar + "\n"),
                  std::string::npos)
            << gunluk;
    }
}

TEST(HedefleriOku, ReddedilenDosyaKenaraKonur) {
    sinama::GeciciKlasor k;
    const auto yol = k.yol() / "hedefler.tsv";
    {
        std::ofstream f(yol);
        f << "vavudevi-hedefleri\t1\noturum\tabc\nsonraki\t5\nhedef\t1\trtmp\t1\t1\trtmp://h/a\tBir\nkalite\t1\t4K\n";
    }
    auto o = hedefleri_oku(k.yol());
    EXPECT_TRUE(o.liste.hedefler.empty());
    EXPECT_EQ(o.liste.sonraki, 1u);
    EXPECT_EQ(o.liste.oturum.size(), 10u);
    EXPECT_NE(o.liste.oturum, "abc");
    const auto bildirim = o.bildirim();
    ASSERT_TRUE(bildirim.has_value());
    EXPECT_NE(bildirim->find("satır 5"), std::string::npos) << *bildirim;
    EXPECT_FALSE(std::filesystem::exists(yol));
    int kenardakiler = 0;
    for (const auto& g : std::filesystem::directory_iterator(k.yol())) {
        EXPECT_TRUE(g.path().filename().string().starts_with("hedefler.tsv.bozuk-")) << g.path();
        auto icerik = dosya::oku(g.path());
        ASSERT_TRUE(icerik.tamam());
        EXPECT_NE(icerik->find("kalite\t1\t4K"), std::string::npos);
        ++kenardakiler;
    }
    EXPECT_EQ(kenardakiler, 1);
}

TEST(HedefleriOku, DosyaYoksaYeniListeSessizce) {
    sinama::GeciciKlasor k;
    auto o = hedefleri_oku(k.yol());
    EXPECT_TRUE(o.liste.hedefler.empty());
    EXPECT_EQ(o.liste.sonraki, 1u);
    EXPECT_FALSE(o.bildirim().has_value());
    auto yok = hedefleri_oku(std::nullopt);
    EXPECT_FALSE(yok.bildirim().has_value());
}

TEST(HedefleriKaydet, KaydedipGeriOkur) {
    sinama::GeciciKlasor k;
    HedefListesi l;
    l.oturum = "abc";
    l.sonraki = 2;
    l.hedefler.push_back(srt_hedefi());
    l.hedefler[0].adres = "srt://h:9000/0123456789";
    const auto klasor = k.yol() / "alt" / "Vavudevi";
    ASSERT_TRUE(hedefleri_kaydet(l, klasor).tamam());
    auto o = hedefleri_oku(klasor);
    EXPECT_FALSE(o.bildirim().has_value());
    ASSERT_EQ(o.liste.hedefler.size(), 1u);
    EXPECT_EQ(o.liste.hedefler[0].adres, "srt://h:9000/…");
    EXPECT_EQ(o.liste.hedefler[0].ad, "Saha kamerası");
    EXPECT_EQ(std::filesystem::status(klasor / "hedefler.tsv").permissions() & std::filesystem::perms::others_read,
              std::filesystem::perms::none);
    EXPECT_FALSE(hedefleri_kaydet(l, std::nullopt).tamam());
    EXPECT_EQ(hedefleri_kaydet(l, std::nullopt).hata(), "ev dizini okunamadı");
}

TEST(HedefiSil, KayitGirislerVeKaydetme) {
    HedefListesi l;
    l.oturum = "abc";
    l.sonraki = 4;
    for (uint32_t id : {1u, 2u, 3u}) {
        Hedef h = srt_hedefi();
        h.id = id;
        h.ad = "H" + std::to_string(id);
        l.hedefler.push_back(h);
    }
    std::vector<std::string> silinen;
    int kayit = 0;
    auto s = hedefi_sil(
        l, 2,
        [&](const std::string& g) -> Sonuc<void, std::string> {
            silinen.push_back(g);
            if (g.ends_with("-parola")) return hata(std::string("kilitli"));
            return {};
        },
        [&](const HedefListesi& k) -> Sonuc<void, std::string> {
            ++kayit;
            EXPECT_EQ(k.hedefler.size(), 2u);
            return {};
        });
    EXPECT_TRUE(s.bulundu);
    EXPECT_EQ(silinen, (std::vector<std::string>{"hedef-abc-2", "hedef-abc-2-parola"}));
    EXPECT_EQ(kayit, 1);
    ASSERT_EQ(l.hedefler.size(), 2u);
    EXPECT_EQ(l.hedefler[0].id, 1u);
    EXPECT_EQ(l.hedefler[1].id, 3u);
    EXPECT_EQ(l.sonraki, 4u);
    EXPECT_FALSE(s.anahtar_hatasi);
    EXPECT_EQ(s.parola_hatasi, "kilitli");
    // The whole sentence goes through the lookup, so its Linux wording names the keyring.
    EXPECT_EQ(hedef_silme_uyarisi(s),
              "«H2» silindi ama SRT parolası sistemin anahtarlığında KALDI — silinemedi: kilitli. Elle silmek için "
              "anahtarlıkta (Parolalar ve Anahtarlar) şu kaydı ara: \"hedef-abc-2-parola\".");

    auto yok = hedefi_sil(
        l, 9, [](const std::string&) -> Sonuc<void, std::string> { ADD_FAILURE(); return {}; },
        [](const HedefListesi&) -> Sonuc<void, std::string> { ADD_FAILURE(); return {}; });
    EXPECT_FALSE(yok.bulundu);
    EXPECT_EQ(hedef_silme_uyarisi(yok), std::nullopt);
}

TEST(SirAlaniniAl, BosBoslukluVeKapali) {
    SirAlani bos{"   ", std::nullopt, 3};
    auto a = sir_alanini_al(bos);
    EXPECT_EQ(a.tur, SirAlimi::Tur::Bos);
    EXPECT_EQ(bos.metin, "");
    EXPECT_EQ(bos.acik_hedef, 3u);
    EXPECT_EQ(bos.mesaj, "Yayın anahtarı boş.");

    SirAlani dolu{" gizli ", std::string("eski"), 3};
    auto b = sir_alanini_al(dolu);
    EXPECT_EQ(b.tur, SirAlimi::Tur::Alindi);
    EXPECT_EQ(b.metin, " gizli ");
    EXPECT_EQ(b.hedef, 3u);
    EXPECT_EQ(dolu.metin, "");
    EXPECT_FALSE(dolu.acik_hedef);
    EXPECT_FALSE(dolu.mesaj);

    SirAlani kapali{"yazi", std::string("m"), std::nullopt};
    auto c = sir_alanini_al(kapali);
    EXPECT_EQ(c.tur, SirAlimi::Tur::Yok);
    EXPECT_EQ(kapali.metin, "yazi");
    EXPECT_EQ(kapali.mesaj, "m");
}

}  // namespace

namespace {

TEST(HedefEkle, KimlikAdVeVarsayilanlar) {
    HedefListesi l;
    l.oturum = "abc";
    l.sonraki = 7;
    auto a = hedef_ekle(l, "  ", " RTMPS://Sunucu/App/ ");
    ASSERT_TRUE(a.tamam());
    EXPECT_EQ(*a, 7u);
    auto b = hedef_ekle(l, " Saha ", "srt://h:9000");
    ASSERT_TRUE(b.tamam());
    EXPECT_EQ(*b, 8u);
    auto red = hedef_ekle(l, "x", "srt://h:9000?passphrase=gizli");
    ASSERT_FALSE(red.tamam());
    EXPECT_EQ(red.hata().tur, AdresHatasi::Tur::SorgudaSir);
    EXPECT_EQ(l.sonraki, 9u);
    ASSERT_EQ(l.hedefler.size(), 2u);
    const Hedef& h = l.hedefler[0];
    EXPECT_EQ(h.ad, "rtmps://Sunucu/App");
    EXPECT_EQ(h.adres, "rtmps://Sunucu/App");
    EXPECT_EQ(h.protokol, Protokol::Rtmps);
    EXPECT_TRUE(h.dahil);
    EXPECT_FALSE(h.anahtar_kayitli || h.dikey || h.parola_kayitli);
    EXPECT_EQ(h.kalite, Kalite::Yok);
    EXPECT_EQ(h.oturum, "abc");
    EXPECT_EQ(l.hedefler[1].ad, " Saha ");
    EXPECT_EQ(l.hedefler[1].protokol, Protokol::Srt);
}

// An address a server needs as typed (a stream id, a closing "/" after the path) is kept whole for
// streaming; a name taken from it is masked, since it is shown and saved as it stands.
TEST(HedefEkle, AkisKimligiVeSondakiBoluKalirAdGizlenir) {
    struct Durum {
        std::string adres;
        std::string tutulan;
        std::string ad;
    };
    const Durum durumlar[] = {
        {"srt://127.0.0.1:9000?streamid=yayin1", "srt://127.0.0.1:9000?streamid=yayin1",
         "srt://127.0.0.1:9000?streamid=yayin1"},
        {"srt://h:9000?streamid=yayin-0123456789", "srt://h:9000?streamid=yayin-0123456789", "srt://h:9000?streamid=…"},
        {"rtmp://127.0.0.1/live/anahtar-0123456789/", "rtmp://127.0.0.1/live/anahtar-0123456789",
         "rtmp://127.0.0.1/live/…"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.adres);
        HedefListesi l;
        l.oturum = "abc";
        auto id = hedef_ekle(l, "", d.adres);
        ASSERT_TRUE(id.tamam());
        ASSERT_EQ(l.hedefler.size(), 1u);
        EXPECT_EQ(l.hedefler[0].adres, d.tutulan);
        EXPECT_EQ(l.hedefler[0].ad, d.ad);
        EXPECT_EQ(hedef_listesi_metni(l).find("0123456789"), std::string::npos) << hedef_listesi_metni(l);
    }
}

}  // namespace
