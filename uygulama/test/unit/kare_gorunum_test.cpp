// What the frame prepares for the screens: the pending boxes by precedence, the going-live label
// and destination rows, the source notice and the notice list, the program sound meter and the
// disk poll (against df).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "sinama/sinama.h"
#include "uygulama/src/arayuz/onay_adimi.h"
#include "uygulama/src/canli/yayin_gorunumu.h"
#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/kabuk/kare/durum_adimi.h"
#include "yakalama/srt_giris.h"

namespace {

using namespace std::chrono_literals;
using kare::BasisDurumu;
using Tur = kare::OnayKutusu::Tur;

const kare::Ani T0 = kare::Ani{} + 1000s;
const std::string kKapat = "Çıkmak için pencereyi yeniden kapat · vazgeçmek için bekle";

TEST(KareOnayKutusu, OncelikVeSatirlar) {
    struct Durum {
        const char* ne;
        BasisDurumu b;
        std::vector<std::string> adlar;
        std::string sure;
        std::optional<std::string> etiket;
        std::optional<Tur> tur;
        std::string baslik;
        std::vector<std::string> satirlar;
    };
    const Durum durumlar[] = {
        {"exit during stream and recording: stream line first",
         {.kapatma = true, .durdurma = true, .yayin_suruyor = true, .kayit_suruyor = true}, {}, "", {}, Tur::Cikis,
         "Uygulama kapanacak",
         {"Yayın sonlanır, izleyiciler yayından düşer", "Kayıt durur ve dosyası kaydedilir"}},
        {"exit with nothing running gives way to the stop box", {.kapatma = true, .durdurma = true}, {}, "", {},
         Tur::YayinBitir, "Yayın bitirilecek",
         {"Yayın sonlanır, izleyiciler yayından düşer", "Yayın süresi: "}},
        {"stop while connecting to two, recording", {.durdurma = true, .yayin_suruyor = true, .kayit_suruyor = true},
         {"YouTube", "Twitch"}, "", {}, Tur::YayinBitir, "Yayın bitirilecek",
         {"YouTube + Twitch yayını sonlanır, izleyiciler yayından düşer", "Yayın süresi: ",
          "Kayıt sürmeye devam eder"}},
        {"stop while live", {.durdurma = true, .yayin_suruyor = true}, {"YouTube"}, "05:07", {}, Tur::YayinBitir,
         "Yayın bitirilecek", {"YouTube yayını sonlanır, izleyiciler yayından düşer", "Yayın süresi: 05:07"}},
        {"go live with picture and microphone: no box",
         {.yayin = true, .program_goruntusu = true, .mikrofon_acik = true}, {}, "", "YouTube", std::nullopt, "", {}},
        {"go live without either", {.yayin = true, .kayit = true}, {}, "", "YouTube + Twitch", Tur::YayinBaslat,
         "Yayın başlatılacak · YouTube + Twitch",
         {"PROGRAM'da görüntü yok: izleyici siyah ekran görür", "Mikrofon kapalı: yayın sessiz olur"}},
        {"go live without a destination label", {.yayin = true, .program_goruntusu = true}, {}, "", {},
         Tur::YayinBaslat, "Yayın başlatılacak", {"Mikrofon kapalı: yayın sessiz olur"}},
        {"record without a picture", {.kayit = true, .mikrofon_acik = true}, {}, "", {}, Tur::KayitBaslat,
         "Kayıt başlatılacak", {"PROGRAM'da görüntü yok: kayıt siyah olur (yalnız grafikler)"}},
        {"record with both: no box", {.kayit = true, .program_goruntusu = true, .mikrofon_acik = true}, {}, "", {},
         std::nullopt, "", {}},
    };
    for (const auto& c : durumlar) {
        const auto k = kare::onay_kutusu(c.b, c.adlar, c.sure, c.etiket);
        ASSERT_EQ(k.has_value(), c.tur.has_value()) << c.ne;
        if (!k) continue;
        EXPECT_EQ(k->tur, *c.tur) << c.ne;
        EXPECT_EQ(k->baslik, c.baslik) << c.ne;
        EXPECT_EQ(k->satirlar, c.satirlar) << c.ne;
        EXPECT_EQ(k->yikici, *c.tur == Tur::Cikis || *c.tur == Tur::YayinBitir) << c.ne;
    }
    EXPECT_EQ(kare::onay_kutusu({.kapatma = true, .kayit_suruyor = true}, {}, "", {})->ipucu, kKapat);
}

TEST(KareOnayKutusu, KaynakKapatma) {
    auto k = kare::kaynak_kapatma_onayi("Kamera 1", true, false, 2, false, true);
    EXPECT_EQ(k.baslik, "Kamera 1 kapatılacak");
    EXPECT_TRUE(k.programda);
    EXPECT_EQ(k.satirlar, (std::vector<std::string>{"PROGRAM'da ve kayıt sürüyor: kayıt görüntüsüz, yalnız grafikle devam eder",
                                                    "2 kaynak açık kalır"}));
    k = kare::kaynak_kapatma_onayi("Ekran", false, true, 0, true, true);
    EXPECT_FALSE(k.programda);
    EXPECT_EQ(k.satirlar, (std::vector<std::string>{"ÖNİZLEME'de: önizleme monitörü boşalır", "Başka açık kaynak kalmaz"}));
    struct Durum {
        bool yayin, kayit;
        std::string satir;
    };
    for (const Durum& c : {Durum{true, true, "PROGRAM'da, yayın ve kayıt sürüyor: izleyici ve kayıt görüntüsüz, yalnız grafikle devam eder"},
                           Durum{true, false, "PROGRAM'da ve YAYINDA: izleyici görüntüsüz, yalnız grafikle devam eder"},
                           Durum{false, false, "PROGRAM'da: program monitörü boşalır"}})
        EXPECT_EQ(kare::kaynak_kapatma_onayi("A", true, true, 1, c.yayin, c.kayit).satirlar.front(), c.satir);
}

Hedef hedef(uint32_t id, std::string ad) {
    Hedef h;
    h.id = id;
    h.ad = std::move(ad);
    return h;
}

HedefSecimi secilen(std::vector<uint32_t> idler) {
    HedefSecimi s;
    s.tur = HedefSecimi::Tur::Secilenler;
    s.secilenler = std::move(idler);
    return s;
}

TEST(KareYayinGorunumu, HedefEtiketi) {
    const std::vector<Hedef> liste = {hedef(1, "YouTube"), hedef(2, "Twitch"), hedef(3, "Kick"), hedef(4, "Yerel")};
    EXPECT_EQ(kare::hedef_etiketi(liste, secilen({2})), "Twitch");
    EXPECT_EQ(kare::hedef_etiketi(liste, secilen({3, 1})), "YouTube + Kick") << "in the list's order";
    EXPECT_EQ(kare::hedef_etiketi(liste, secilen({1, 2, 4})), "3 hedef");
    EXPECT_EQ(kare::hedef_etiketi(liste, secilen({9})), std::nullopt);
    EXPECT_EQ(kare::hedef_etiketi(liste, HedefSecimi{}), std::nullopt);
}

yayin::HedefSatiri satir(hat::BaglantiDurumu durum, std::optional<uint32_t> bit = {}, uint8_t kuyruk = 0,
                         uint64_t atilan = 0, uint32_t kimlik = 1) {
    yayin::HedefSatiri s;
    s.durum = std::move(durum);
    s.bit_hizi = bit;
    s.kuyruk = kuyruk;
    s.atilan = atilan;
    s.kimlik = kimlik;
    s.ad = "hedef " + std::to_string(kimlik);
    return s;
}

TEST(KareYayinGorunumu, HedefSatirlari) {
    using B = hat::BaglantiDurumu;
    struct Durum {
        const char* ne;
        yayin::HedefSatiri girdi;
        std::string durum;
        std::optional<std::string> bit;
        bool uyari;
        uint8_t tur;
    };
    const Durum durumlar[] = {
        {"4,560,000 bit/s", satir({B::Bagli{}}, 4'560'000), "yayında", "4,5 Mb/sn", false, 0},
        {"999,999 bit/s", satir({B::Bagli{}}, 999'999), "yayında", "999 kb/sn", false, 0},
        {"queue 49 %", satir({B::Bagli{}}, 2'350'000, 49), "yayında", "2,3 Mb/sn", false, 0},
        {"queue 50 %", satir({B::Bagli{}}, 2'350'000, 50), "yayında", "2,3 Mb/sn · ağ geride (kuyruk %50)", true, 0},
        {"frames that did not go", satir({B::Bagli{}}, 2'350'000, 0, 7), "yayında", "2,3 Mb/sn · 7 kare gitmedi", true, 0},
        {"live without a measurement", satir({B::Bagli{}}), "yayında", std::nullopt, false, 0},
        {"connecting", satir({B::Baglaniyor{}}, 1'000'000), "bağlanıyor", std::nullopt, false, 1},
        {"second reconnect", satir({B::YenidenBaglaniyor{2}}, 1'000'000), "yeniden bağlanıyor · 2. deneme",
         std::nullopt, false, 1},
    };
    for (const auto& c : durumlar) {
        yayin::YayinDurumu y;
        y.hedefler = {c.girdi};
        const auto v = kare::hedef_satirlari(y);
        ASSERT_EQ(v.size(), 1u) << c.ne;
        EXPECT_EQ(v[0].durum, c.durum) << c.ne;
        EXPECT_EQ(v[0].bit_hizi, c.bit) << c.ne;
        EXPECT_EQ(v[0].uyari, c.uyari) << c.ne;
        EXPECT_EQ(v[0].tur, c.tur) << c.ne;
        EXPECT_FALSE(v[0].sorun) << c.ne;
    }
    yayin::YayinDurumu y;
    y.hedefler = {satir({B::Dustu{"bağlantı reddedildi"}}, {}, 0, 0, 5)};
    const auto v = kare::hedef_satirlari(y);
    EXPECT_EQ(v[0].durum, "koptu");
    EXPECT_EQ(v[0].sorun, "bağlantı reddedildi");
    EXPECT_EQ(v[0].tur, 2);
    EXPECT_EQ(v[0].hedef, 5u);
    // A refusal tried again while reconnecting shows why.
    y.hedefler = {satir({B::YenidenBaglaniyor{3, "sunucu eski bağlantıyı tutuyor"}}, {}, 0, 0, 5)};
    const auto r = kare::hedef_satirlari(y);
    EXPECT_EQ(r[0].durum, "yeniden bağlanıyor · 3. deneme");
    EXPECT_EQ(r[0].sorun, "sunucu eski bağlantıyı tutuyor");
    EXPECT_EQ(r[0].tur, 1);
}

struct SahteYakalayici : yakalama::Yakalayici {
    std::optional<std::string> srt;
    bool mesgul = false;
    std::shared_ptr<yakalama::SesTamponu> ses;
    std::optional<std::string> giris_notu() const override { return srt; }
    bool kamera_baskasinda() const override { return mesgul; }
    std::shared_ptr<yakalama::SesTamponu> ses_tamponu() const override { return ses; }
};

yakalama::AcikKaynak acik(std::string ad, size_t indeks, std::optional<std::string> srt = {}, bool mesgul = false) {
    yakalama::AcikKaynak k;
    k.ad = std::move(ad);
    k.liste_indeksi = indeks;
    auto y = std::make_unique<SahteYakalayici>();
    y->srt = std::move(srt);
    y->mesgul = mesgul;
    k.yakalayici = std::move(y);
    return k;
}

TEST(KareKaynakNotu, SiraVeListe) {
    std::vector<yakalama::AcikKaynak> v;
    v.push_back(acik("Kamera", 0, {}, true));
    v.push_back(acik("SRT 1", 1, "ilk SRT notu"));
    v.push_back(acik("SRT 2", 2, "ikinci SRT notu"));
    EXPECT_EQ(kare::kaynak_notu(v), "ilk SRT notu") << "an SRT notice hides the camera's";
    v.erase(v.begin() + 1, v.end());
    EXPECT_EQ(kare::kaynak_notu(v),
              "❌ 'Kamera' görüntü vermiyor: kamerayı başka bir uygulama kullanıyor. O uygulamayı kapat; görüntü "
              "kendiliğinden gelir.");
    v[0] = acik("Kamera", 0);
    EXPECT_FALSE(kare::kaynak_notu(v));

    EXPECT_EQ(kare::bildirim_listesi("kaynak", "işlem", "kayıt", "not"),
              (std::vector<std::string>{"kaynak", "işlem", "kayıt", "not"}));
    EXPECT_EQ(kare::bildirim_listesi({}, "işlem", {}, "not"), (std::vector<std::string>{"işlem", "not"}));
    EXPECT_TRUE(kare::bildirim_listesi({}, {}, {}, {}).empty());
}

// Real SRT inputs: a broken notice lock reads as no notice, and the walk goes on to the next input,
// then to a camera held by another application.
TEST(KareKaynakNotu, KirikSrtKilidiAtlanir) {
    struct Durum {
        const char* ne;
        bool ilki_kirik, ikincisi_kirik;
        std::optional<std::string> not_metni;
    };
    const std::string kamera =
        "❌ 'Kamera' görüntü vermiyor: kamerayı başka bir uygulama kullanıyor. O uygulamayı kapat; görüntü "
        "kendiliğinden gelir.";
    const Durum durumlar[] = {
        {"both readable: the first", false, false, "birinci SRT notu"},
        {"first broken: the second", true, false, "ikinci SRT notu"},
        {"both broken: the camera", true, true, kamera},
    };
    for (const auto& c : durumlar) {
        std::vector<yakalama::AcikKaynak> v;
        for (const char* metin : {"birinci SRT notu", "ikinci SRT notu"}) {
            auto g = yakalama::telefon::srt_girisini_baslat(0, "", std::nullopt, true);
            ASSERT_TRUE(g) << g.hata();
            auto& srt = static_cast<yakalama::telefon::SrtGirisi&>(*g->yakalayici);
            srt.durum()->mesaj_koy(metin);
            if (v.empty() ? c.ilki_kirik : c.ikincisi_kirik) srt.durum()->mesaj.kir();
            yakalama::AcikKaynak k;
            k.ad = metin;
            k.liste_indeksi = v.size();
            k.yakalayici = std::move(g->yakalayici);
            v.push_back(std::move(k));
        }
        v.push_back(acik("Kamera", 2, {}, true));
        EXPECT_EQ(kare::kaynak_notu(v), c.not_metni) << c.ne;
    }
}

TEST(KareKaynakNotu, ProgramSesi) {
    std::vector<yakalama::AcikKaynak> v;
    v.push_back(acik("Kamera", 0));
    v.push_back(acik("Video", 3));
    EXPECT_FALSE(kare::program_sesi_olcusu(v, 0)) << "a camera has no sound of its own";
    EXPECT_FALSE(kare::program_sesi_olcusu(v, std::nullopt));
    EXPECT_FALSE(kare::program_sesi_olcusu(v, 7)) << "program source not open";
    auto ses = std::make_shared<yakalama::SesTamponu>();
    ses->yaz(std::vector<float>(9600, 0.5f), 0);
    static_cast<SahteYakalayici&>(*v[1].yakalayici).ses = ses;
    const auto o = kare::program_sesi_olcusu(v, 3);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->first, "Video");
    EXPECT_FLOAT_EQ(o->second, 0.5f);
}

TEST(KareDiskAlani, DfIleAyniVeBesSaniyedeBir) {
    sinama::GeciciKlasor ev;
    // The recordings folder does not exist yet: measured through its nearest existing parent.
    const auto bos = kare::disk_alanini_olc(ev.yol().c_str());
    ASSERT_TRUE(bos);
    const auto df = sinama::calistir({"df", "--output=avail", "-B1", ev.yol().string()});
    ASSERT_EQ(df.cikis_kodu, 0) << df.hata;
    const uint64_t df_bos = std::stoull(df.cikti.substr(df.cikti.find('\n') + 1));
    // Other programs write on the same drive between the two readings.
    EXPECT_NEAR(double(*bos), double(df_bos), 256.0 * 1024 * 1024);
    EXPECT_FALSE(kare::disk_alanini_olc(nullptr)) << "no home";

    std::optional<uint64_t> deger;
    std::optional<kare::Ani> son;
    kare::disk_alanini_yokla(deger, son, T0, nullptr);
    EXPECT_FALSE(deger);
    EXPECT_EQ(son, T0) << "a failed poll is timed too";
    kare::disk_alanini_yokla(deger, son, T0 + 4999ms, ev.yol().c_str());
    EXPECT_FALSE(deger) << "not polled again within 5 s";
    kare::disk_alanini_yokla(deger, son, T0 - 1s, ev.yol().c_str());
    EXPECT_EQ(son, T0) << "an instant after now is not old";
    kare::disk_alanini_yokla(deger, son, T0 + 5s, ev.yol().c_str());
    EXPECT_TRUE(deger);
    EXPECT_EQ(son, T0 + 5s);
}

// The pending presses read from the state: a box there 2 s after the first press is gone at 3 s.
TEST(KareOnayKutusu, IkiSaniyedeVarUcSaniyedeYok) {
    struct Durum {
        std::optional<kare::Ani> basis;
        bool bekliyor;
    };
    const Durum durumlar[] = {{std::nullopt, false}, {T0, true},         {T0 - 2s, true},
                              {T0 - 2999ms, true},  {T0 - 3s, false},   {T0 - 10s, false},
                              {T0 + 1h, true}};
    for (const auto& c : durumlar) EXPECT_EQ(kare::bekliyor(c.basis, T0), c.bekliyor) << (T0 - c.basis.value_or(T0)).count();

    UygulamaDurumu d;
    d.kaynaklar = {{"Kamera 1", "kamera:a", {}, 0}, {"Ekran", "ekran:0", {}, 8}};
    d.acik_kaynaklar.push_back(acik("Kamera 1", 0));
    d.acik_kaynaklar.push_back(acik("Ekran", 1));
    d.program_kaynagi = 0;
    d.secili_kaynak = 0;
    d.kayit_onayi = T0;
    d.kaynak_alani.kapatma_onayi = T0;
    const auto iki = T0 + 2s, uc = T0 + 3s;
    const auto kutu = kare::onay_kutusu(kare::basis_durumu(d, iki), {}, "", {});
    ASSERT_TRUE(kutu);
    EXPECT_EQ(kutu->tur, Tur::KayitBaslat);
    EXPECT_EQ(kutu->satirlar, (std::vector<std::string>{"Mikrofon kapalı: kayıt sessiz olur"})) << "the program has a picture";
    const auto kapat = kare::kaynak_kapatma_kutusu(d, iki);
    ASSERT_TRUE(kapat);
    EXPECT_EQ(kapat->baslik, "Kamera 1 kapatılacak");
    EXPECT_TRUE(kapat->programda);
    EXPECT_EQ(kapat->satirlar, (std::vector<std::string>{"PROGRAM'da: program monitörü boşalır", "1 kaynak açık kalır"}));

    EXPECT_FALSE(kare::onay_kutusu(kare::basis_durumu(d, uc), {}, "", {}));
    EXPECT_FALSE(kare::kaynak_kapatma_kutusu(d, uc));

    // The close box needs a selected source inside the list; a closed one still counts the others.
    d.acik_kaynaklar.erase(d.acik_kaynaklar.begin());
    EXPECT_EQ(kare::kaynak_kapatma_kutusu(d, iki)->satirlar.back(), "1 kaynak açık kalır");
    d.secili_kaynak = 2;
    EXPECT_FALSE(kare::kaynak_kapatma_kutusu(d, iki));
    d.secili_kaynak.reset();
    EXPECT_FALSE(kare::kaynak_kapatma_kutusu(d, iki));
}

}  // namespace
