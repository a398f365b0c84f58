// Opening and closing sources, and the applier's source and input steps, on fake capture openers:
// what each key form asks its opener for, the notices, the pool of GPU parts, the list refresh by
// key, temporary sources, the selected source's start and stop, and the SRT port and codes.
#include <gtest/gtest.h>

#include <arpa/inet.h>

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <system_error>

#include "sinama/sinama.h"
#include "sinama/surec.h"

#include "ortak/ceviri.h"
#include "ortak/is_parcacigi.h"
#include "ortak/is_parcacigi_sinamasi.h"
#include "uygulama/src/arayuz/kaynak_ekrani.h"
#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/kabuk/kare/gecici_kaynak.h"
#include "uygulama/src/kaynak/kaynak_acicilari.h"
#include "uygulama/src/uygulayici/canli_gorunum.h"
#include "uygulama/src/uygulayici/kaynak_adimlari.h"
#include "uygulama/src/uygulayici/kaynaklar.h"
#include "uygulama/src/uygulayici/uygula.h"
#include "yakalama/kaynak.h"
#include "yakalama/test/sahte_kamera.h"

namespace {

using namespace std::chrono_literals;
using kaynaklar::AcilanYakalama;
using kaynaklar::YakalamaSonucu;
using yakalama::KaynakGirdisi;

// A capture that counts how many of its kind run, and can say its video ended.
struct SahteYakalayici : yakalama::Yakalayici {
    explicit SahteYakalayici(std::shared_ptr<int> c, bool bitti = false) : canli(std::move(c)), bitti_(bitti) { ++*canli; }
    ~SahteYakalayici() override { --*canli; }
    bool video_bitti() const override { return bitti_; }
    std::shared_ptr<int> canli;
    bool bitti_;
};

struct SahteDoku : yakalama::KaynakDokusu {
    explicit SahteDoku(int n) : no(n) {}
    int no;
};

// Fake openers: every call is written down; `hatalar` makes a kind fail with its text.
struct SahteAcicilar {
    std::vector<std::string> cagrilar;
    std::map<std::string, std::string> hatalar;
    std::shared_ptr<int> canli = std::make_shared<int>(0);
    std::vector<KaynakGirdisi> kameralar;
    std::vector<std::string> bulunan_kameralar;
    bool videolar_bitti = false;
    kaynaklar::KaynakAcicilari a;

    YakalamaSonucu sonuc(const std::string& tur, const std::string& cagri, bool bitti = false) {
        cagrilar.push_back(cagri);
        if (auto h = hatalar.find(tur); h != hatalar.end()) return hata(h->second);
        AcilanYakalama y;
        y.ad = tur;
        y.yakalayici = std::make_unique<SahteYakalayici>(canli, bitti);
        y.yuva = std::make_shared<yakalama::KareYuvasi>();
        y.genislik = 1280;
        y.yukseklik = 720;
        y.iddia_edilen_hiz = 30;
        return y;
    }

    SahteAcicilar() {
        a.srt = [this](uint16_t kapi, std::string kimlik, std::optional<std::string> parola) {
            return sonuc("srt", "srt " + std::to_string(kapi) + " " + kimlik + " " + parola.value_or("-"));
        };
        a.ekran = [this](ekran::EkranHedefi h) {
            return sonuc("ekran", "ekran " + std::to_string(h.tur) + " " + std::to_string(h.deger));
        };
        a.tekrar = [this](std::vector<yakalama::video::OynatmaParcasi> p, float hiz) {
            return sonuc("tekrar", "tekrar " + std::to_string(p.size()) + " " + std::to_string(int(hiz * 100)));
        };
        a.telefon = [this](uint16_t kapi, std::string anahtar) {
            return sonuc("telefon", "telefon " + std::to_string(kapi) + " " + anahtar);
        };
        a.video = [this](const std::string& yol, bool dongu) {
            return sonuc("video", "video " + yol + (dongu ? " dongu" : " bir-kez"), videolar_bitti);
        };
        a.kamera = [this](const std::string& anahtar) -> std::optional<YakalamaSonucu> {
            if (std::find(bulunan_kameralar.begin(), bulunan_kameralar.end(), anahtar) == bulunan_kameralar.end())
                return std::nullopt;
            return sonuc("kamera", "kamera " + anahtar);
        };
        a.kameralari_listele = [this] { return kameralar; };
    }
};

GirisKodu kod(std::string_view harfler, bool acik) {
    GirisKodu g;
    g.acik = acik;
    std::copy(harfler.begin(), harfler.end(), g.kod.begin());
    return g;
}

KaynakGirdisi kamera(std::string ad, std::string anahtar) { return {std::move(ad), std::move(anahtar), {}, 1}; }

// A state with two cameras, a media video and the phone, SRT and screen inputs switched on.
struct Ortam {
    sinama::GeciciKlasor ev;
    sinama::OrtamDegistir ortam{{{"HOME", ev.yol().string()},
                                 {"XDG_DATA_HOME", (ev / "veri").string()},
                                 {"XDG_CONFIG_HOME", (ev / "ayar").string()}}};
    SahteAcicilar sahte;
    UygulamaDurumu d;

    Ortam() {
        const auto varliklar = ev / "veri" / "Vavudevi" / "varliklar";
        std::filesystem::create_directories(varliklar);
        for (const char* ad : {"medya-1.mp4", "medya-2.mp4"}) std::ofstream(varliklar / ad) << "x";
        d.kaynak_alani.acicilar = &sahte.a;
        d.telefon_kodu = kod("abcdefghjk", true);
        d.srt_kodu = kod("mnpqrstuvw", true);
        d.ekran_listede = true;
        d.yayin_icerigi.medya = {{"Tanıtım", "medya-1.mp4", 1, true}};
        sahte.kameralar = {kamera("Kamera A", "/dev/a"), kamera("Kamera B", "/dev/b")};
        sahte.bulunan_kameralar = {"/dev/a", "/dev/b"};
        kaynaklar::kaynaklari_yenile(d, true);
    }

    size_t indeks(std::string_view anahtar) const {
        for (size_t i = 0; i < d.kaynaklar.size(); ++i)
            if (d.kaynaklar[i].anahtar == anahtar) return i;
        ADD_FAILURE() << "no entry " << anahtar;
        return 999;
    }
    bool ac(std::string_view anahtar) {
        auto k = kaynaklar::kaynagi_ac(d, indeks(anahtar), false);
        if (!k) return false;
        d.acik_kaynaklar.push_back(std::move(*k));
        return true;
    }
    // The files on the Desktop.
    std::vector<std::filesystem::path> masaustu() const {
        std::vector<std::filesystem::path> v;
        for (const auto& e : std::filesystem::directory_iterator(ev / "Desktop")) v.push_back(e.path());
        return v;
    }
    std::vector<std::string> acik_adlar() const {
        std::vector<std::string> v;
        for (const auto& k : d.acik_kaynaklar) v.push_back(k.ad);
        return v;
    }
};

TEST(KaynakAcma, HerAnahtarBicimiKendiAcicisiniCagirir) {
    struct Durum {
        std::string anahtar;
        std::string hata;  // the opener fails with it when not empty
        std::string cagri;  // what the opener was asked for, empty: not asked
        std::optional<std::string> bildirim;
    };
    const Durum durumlar[] = {
        {"srt:", "", "srt 9000 mnpqrstuvw -", std::nullopt},
        {"srt:", "9000 kapısı açılamadı (kullanımda)", "srt 9000 mnpqrstuvw -",
         "❌ SRT girişi açılamadı: 9000 kapısı açılamadı (kullanımda)"},
        {"telefon:", "", "telefon 1936 abcdefghjk", std::nullopt},
        {"telefon:", "1936 kapısı açılamadı (x)", "telefon 1936 abcdefghjk",
         "❌ Telefon alıcısı açılamadı: 1936 kapısı açılamadı (x)"},
        {"ekran:0", "", "ekran 2 0", std::nullopt},
        {"ekran:0", "ekran yakalaması 5 sn'de başlamadı", "ekran 2 0",
         "❌ Ekran açılamadı: ekran yakalaması 5 sn'de başlamadı"},
        {"/dev/a", "", "kamera /dev/a", std::nullopt},
        {"video:medya-1.mp4", "video açılamadı: bozuk", "video", "❌ 'Tanıtım' video açılamadı: bozuk"},
        {"/dev/a", "meşgul", "kamera /dev/a", "❌ 'Kamera A' açılamadı — meşgul"},
    };
    for (const auto& c : durumlar) {
        SCOPED_TRACE(c.anahtar + " / " + c.hata);
        Ortam o;
        const std::string tur = c.anahtar == "/dev/a" ? "kamera" : c.anahtar.substr(0, c.anahtar.find(':'));
        if (!c.hata.empty()) o.sahte.hatalar[tur] = c.hata;
        o.d.kaynak_bildirimi = "önceki";
        const bool acildi = o.ac(c.anahtar);
        EXPECT_EQ(acildi, c.hata.empty());
        ASSERT_EQ(o.sahte.cagrilar.size(), 1u);
        EXPECT_EQ(o.sahte.cagrilar[0].substr(0, c.cagri.size()), c.cagri);
        EXPECT_EQ(o.d.kaynak_bildirimi, c.hata.empty() ? std::nullopt : c.bildirim) << "a success clears the notice";
        if (acildi) {
            const auto& k = o.d.acik_kaynaklar.back();
            EXPECT_EQ(k.liste_indeksi, o.indeks(c.anahtar));
            EXPECT_EQ(k.genislik, 1280u);
            EXPECT_FALSE(k.dongu);
            EXPECT_EQ(*o.sahte.canli, 1);
        }
    }
}

// The system refuses the screen's capture thread while a camera is on the programme: the operator's
// start gives the notice with the system's text and the show goes on, the camera still open and on
// the programme, and the next start reaches the screen capture again.
TEST(KaynakAcma, ReddedilenEkranIsParcacigiBildirilirYayinSurer) {
    Ortam o;
    o.sahte.a.ekran = kaynaklar::gercek_acicilar().ekran;
    ASSERT_TRUE(o.ac("/dev/a"));
    o.d.program_kaynagi = o.indeks("/dev/a");
    ArayuzIstekleri baslat;
    baslat.onizleme_secimi = o.indeks("ekran:0");
    baslat.secili_kaynagi_ac = true;

    is_parcacigi::sinamada_reddet("ekran", 1);
    const std::string reddedildi = "❌ Ekran açılamadı: " + std::generic_category().message(EAGAIN);
    arayuz_isteklerini_uygula(o.d, baslat);
    EXPECT_EQ(o.d.kaynak_bildirimi, reddedildi);
    EXPECT_EQ(o.acik_adlar(), std::vector<std::string>{"kamera"});
    EXPECT_EQ(o.d.program_kaynagi, o.indeks("/dev/a"));
    EXPECT_EQ(o.d.onizleme_kaynagi, o.indeks("ekran:0"));

    // Whatever the display answers now, it is the capture's own answer: the screen opens, or (with
    // no display) the notice says why.
    arayuz_isteklerini_uygula(o.d, baslat);
    if (o.d.kaynak_bildirimi) {
        EXPECT_TRUE(o.d.kaynak_bildirimi->starts_with("❌ Ekran açılamadı: ")) << *o.d.kaynak_bildirimi;
        EXPECT_NE(o.d.kaynak_bildirimi, reddedildi);
    } else {
        EXPECT_EQ(o.acik_adlar(), (std::vector<std::string>{"kamera", "Ekran"}));
    }
    EXPECT_EQ(o.d.program_kaynagi, o.indeks("/dev/a"));
    EXPECT_EQ(*o.sahte.canli, 1) << "the camera runs on";
}

// The system's camera opener behind the notice, with the English interface: the notice's own words
// are translated, the camera's text inside it comes as the camera made it.
TEST(KaynakAcma, KameraHatasiBildirimeCevrilmedenGirer) {
    struct DilGeriAl {
        uint8_t eski = ceviri::DIL.exchange(1);
        ~DilGeriAl() { ceviri::DIL.store(eski); }
    } dil;
    Ortam o;
    sinama::SahteArkaUc arka;
    o.sahte.a.kamera = kaynaklar::gercek_acicilar().kamera;
    o.sahte.kameralar = {kamera("Sahte", "/dev/v4l/by-id/sahte")};
    kaynaklar::kaynaklari_yenile(o.d, true);
    struct Durum {
        int akis_hatasi;
        uint32_t bicim;
        std::optional<std::string> gizli_kodek;  // hidden from libavcodec (kare/test/kodek_gizle)
        std::string metin_basi;
    };
    const uint32_t NV12 = kamera::dortlu('N', 'V', '1', '2'), MJPG = kamera::dortlu('M', 'J', 'P', 'G');
    const Durum durumlar[] = {
        {EBUSY, NV12, {}, "❌ Could not open 'Sahte' — kamera açılamadı (başka bir program kullanıyor olabilir) (0x00000010: "},
        {EINVAL, NV12, {}, "❌ Could not open 'Sahte' — kamera biçimi seçilemedi (0x00000016: "},
        {0, MJPG, "mjpeg-cozucu",
         "❌ Could not open 'Sahte' — görüntü NV12'ye çevrilemiyor: bu sistemde uygun dönüştürücü yok"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.metin_basi);
        arka.dugum_tablosu["/dev/video0"] = {"Sahte", kamera::YETENEK_GORUNTU_YAKALAMA, "/dev/v4l/by-id/sahte",
                                             {sinama::tur(d.bicim, 64, 48, 30)}};
        sinama::OrtamDegistir gizle({{"VAVUDEVI_GIZLI_KODEK", d.gizli_kodek}});
        arka.acma_hatalari = {d.akis_hatasi};
        EXPECT_FALSE(o.ac("/dev/v4l/by-id/sahte"));
        ASSERT_TRUE(o.d.kaynak_bildirimi);
        EXPECT_EQ(o.d.kaynak_bildirimi->rfind(d.metin_basi, 0), 0u) << *o.d.kaynak_bildirimi;
    }
}

TEST(KaynakAcma, AcicisizBildirimler) {
    Ortam o;
    // An index beyond the list: nothing, and no notice.
    EXPECT_FALSE(kaynaklar::kaynagi_ac(o.d, 70, false));
    EXPECT_FALSE(o.d.kaynak_bildirimi);
    // A camera the system no longer finds.
    o.sahte.bulunan_kameralar = {"/dev/a"};
    EXPECT_FALSE(o.ac("/dev/b"));
    EXPECT_EQ(o.d.kaynak_bildirimi, "❌ 'Kamera B' artık bulunamıyor — aygıt çıkarılmış olabilir. Yenile'ye bas.");
    // The replay before any clip was prepared.
    o.d.tekrar_acik = true;
    kaynaklar::kaynaklari_yenile(o.d, false);
    EXPECT_FALSE(o.ac("tekrar:"));
    EXPECT_EQ(o.d.kaynak_bildirimi, "❌ Tekrar kaynağı TEKRAR düğmesiyle açılır (KES/GEÇ'in yanında).");
    o.d.kaynak_alani.tekrar_parcalari = {{"/tmp/a.mp4", 1}, {"/tmp/b.mp4", 2}};
    o.d.tekrar_hizi = 50;
    EXPECT_TRUE(o.ac("tekrar:"));
    EXPECT_EQ(o.sahte.cagrilar.back(), "tekrar 2 50");
    // A video entry whose stored name is not an asset name never reaches the player.
    o.d.yayin_icerigi.medya = {{"Kaçak", "../disari.mp4", 2, true}};
    kaynaklar::kaynaklari_yenile(o.d, false);
    const size_t n = o.sahte.cagrilar.size();
    EXPECT_FALSE(o.ac("video:../disari.mp4"));
    EXPECT_EQ(o.d.kaynak_bildirimi, "❌ 'Kaçak' dosyası bulunamadı — medya kütüphanesinden silip yeniden ekle.");
    EXPECT_EQ(o.sahte.cagrilar.size(), n);
}

TEST(KaynakAcma, VideoDongusuVeAdi) {
    Ortam o;
    o.d.yayin_icerigi.medya = {{"Döngülü", "medya-1.mp4", 1, true}, {"Bir kez", "medya-2.mp4", 2, false}};
    kaynaklar::kaynaklari_yenile(o.d, false);
    struct Durum {
        std::string anahtar;
        bool bir_kez;
        bool dongu;
        std::string ad;
    };
    const Durum durumlar[] = {
        {"video:medya-1.mp4", false, true, "Döngülü"},
        {"video:medya-1.mp4", true, false, "Döngülü"},
        {"video:medya-2.mp4", false, false, "Bir kez"},
    };
    for (const auto& c : durumlar) {
        auto k = kaynaklar::kaynagi_ac(o.d, o.indeks(c.anahtar), c.bir_kez);
        ASSERT_TRUE(k);
        EXPECT_EQ(k->dongu, c.dongu);
        EXPECT_EQ(k->ad, c.ad) << "a video takes the entry's name, not the player's";
        EXPECT_TRUE(o.sahte.cagrilar.back().ends_with(c.dongu ? " dongu" : " bir-kez"));
    }
}

// A changed loop switch reopens the video beside the programme at once; the one on programme
// plays on as it was opened and takes the switch in the first frame after it left; an opened
// set-up that changes a switch of a video kept open reaches it in the next frame.
TEST(KaynakAcma, DongusuDegisenVideoYenidenAcilir) {
    Ortam o;
    o.d.yayin_icerigi.medya = {{"Bir", "medya-1.mp4", 1, true}, {"İki", "medya-2.mp4", 2, true}};
    kaynaklar::kaynaklari_yenile(o.d, false);
    ASSERT_TRUE(o.ac("video:medya-1.mp4"));
    ASSERT_TRUE(o.ac("video:medya-2.mp4"));
    ASSERT_TRUE(o.ac("/dev/a"));
    o.d.program_kaynagi = o.indeks("video:medya-2.mp4");
    o.d.onizleme_kaynagi = o.indeks("video:medya-1.mp4");
    const auto dongu = [&](std::string_view anahtar) {
        const auto k = kaynaklar::acik_konumu(o.d, o.indeks(anahtar));
        return k ? std::optional(o.d.acik_kaynaklar[*k].dongu) : std::nullopt;
    };
    const auto cagri = [&] { return o.sahte.cagrilar.size(); };
    const auto icerik = [&](grafik::GrafikIstegi g) {
        ArayuzIstekleri i;
        i.icerik_istegi = std::move(g);
        arayuz_isteklerini_uygula(o.d, std::move(i));
    };

    size_t once = cagri();
    icerik(grafik::icerik::MedyaDongusu{1, false});
    icerik(grafik::icerik::MedyaDongusu{2, false});
    EXPECT_EQ(cagri(), once + 1);
    EXPECT_TRUE(o.sahte.cagrilar.back().ends_with("medya-1.mp4 bir-kez")) << o.sahte.cagrilar.back();
    EXPECT_EQ(dongu("video:medya-1.mp4"), false);
    EXPECT_EQ(dongu("video:medya-2.mp4"), true) << "on programme: not restarted on air";
    kaynaklar::dongusu_degisenleri_yeniden_ac(o.d);
    EXPECT_EQ(cagri(), once + 1) << "nothing more while it stays on programme";

    // The camera is cut to programme: the frame gives the video its switch.
    o.d.program_kaynagi = o.indeks("/dev/a");
    kaynaklar::dongusu_degisenleri_yeniden_ac(o.d);
    EXPECT_EQ(cagri(), once + 2);
    EXPECT_EQ(dongu("video:medya-2.mp4"), false);

    // A set-up opened with the first video looping again: the frame reopens the one kept open.
    o.d.yayin_icerigi.medya[0].dongu = true;
    kaynaklar::dongusu_degisenleri_yeniden_ac(o.d);
    EXPECT_EQ(dongu("video:medya-1.mp4"), true);
    EXPECT_EQ(cagri(), once + 3);
    kaynaklar::dongusu_degisenleri_yeniden_ac(o.d);
    EXPECT_EQ(cagri(), once + 3) << "each change opens once";
    EXPECT_EQ(o.d.acik_kaynaklar.size(), 3u);
}

TEST(KaynakAcma, SrtAyarlariVeEkranHedefi) {
    Ortam o;
    o.d.srt_kapi_secili = true;
    o.d.srt_kapi = 9100;
    o.d.srt_parolasi = "abcdefghjkmnpqrstuvw";
    o.d.kaynak_alani.ekran_hedefi = ekran::EkranSecenegi{{1, 4242}, "Pencere"};
    EXPECT_TRUE(o.ac("srt:"));
    EXPECT_TRUE(o.ac("ekran:0"));
    EXPECT_EQ(o.sahte.cagrilar, (std::vector<std::string>{"srt 9100 mnpqrstuvw abcdefghjkmnpqrstuvw", "ekran 1 4242"}));
}

TEST(KaynakAcma, KapananDokusuSonrakineGecer) {
    Ortam o;
    ASSERT_TRUE(o.ac("/dev/a"));
    o.d.acik_kaynaklar.back().gpu_parcasi = std::make_unique<SahteDoku>(7);
    kaynaklar::kaynagi_kapat(o.d, 0);
    EXPECT_EQ(*o.sahte.canli, 0) << "closing stops the capture";
    ASSERT_EQ(o.d.kaynak_alani.dokular.size(), 1u);
    ASSERT_TRUE(o.ac("telefon:"));
    auto* doku = dynamic_cast<SahteDoku*>(o.d.acik_kaynaklar.back().gpu_parcasi.get());
    ASSERT_NE(doku, nullptr) << "a new source takes a closed one's part";
    EXPECT_EQ(doku->no, 7);
    EXPECT_TRUE(o.d.kaynak_alani.dokular.empty());
}

TEST(KaynakYenileme, AnahtaraGoreYenidenBaglar) {
    Ortam o;
    ASSERT_TRUE(o.ac("/dev/b"));
    ASSERT_TRUE(o.ac("video:medya-1.mp4"));
    ASSERT_TRUE(o.ac("telefon:"));
    o.d.acik_kaynaklar[0].gpu_parcasi = std::make_unique<SahteDoku>(1);
    o.d.program_kaynagi = o.indeks("telefon:");
    o.d.onizleme_kaynagi = o.indeks("/dev/b");
    o.d.secili_kaynak = o.indeks("video:medya-1.mp4");
    o.d.pip_ikinci_kaynak = o.indeks("video:medya-1.mp4");

    // A camera added before B moves every index; nothing closes.
    o.sahte.kameralar.insert(o.sahte.kameralar.begin(), kamera("Kamera C", "/dev/c"));
    kaynaklar::kaynaklari_yenile(o.d, true);
    EXPECT_EQ(o.acik_adlar(), (std::vector<std::string>{"kamera", "Tanıtım", "Telefon kamerası"}))
        << "videos keep the entry's name, the inputs take theirs";
    EXPECT_EQ(o.d.acik_kaynaklar[0].liste_indeksi, o.indeks("/dev/b"));
    EXPECT_EQ(o.d.program_kaynagi, o.indeks("telefon:"));
    EXPECT_EQ(o.d.onizleme_kaynagi, o.indeks("/dev/b"));
    EXPECT_EQ(o.d.secili_kaynak, o.indeks("video:medya-1.mp4"));
    EXPECT_EQ(o.d.pip_ikinci_kaynak, o.indeks("video:medya-1.mp4")) << "the corner keeps its source";
    EXPECT_FALSE(o.d.kaynak_bildirimi);

    // The media item deleted: its video closes quietly.
    o.d.yayin_icerigi.medya.clear();
    kaynaklar::kaynaklari_yenile(o.d, false);
    EXPECT_EQ(o.acik_adlar(), (std::vector<std::string>{"kamera", "Telefon kamerası"}));
    EXPECT_FALSE(o.d.kaynak_bildirimi);
    EXPECT_FALSE(o.d.secili_kaynak);
    EXPECT_FALSE(o.d.pip_ikinci_kaynak);

    // Camera B unplugged and the phone input switched off: both close, both named, B's part pooled.
    o.sahte.kameralar = {kamera("Kamera A", "/dev/a")};
    o.d.telefon_kodu.acik = false;
    kaynaklar::kaynaklari_yenile(o.d, true);
    EXPECT_TRUE(o.d.acik_kaynaklar.empty());
    EXPECT_EQ(*o.sahte.canli, 0);
    EXPECT_EQ(o.d.kaynak_alani.dokular.size(), 1u);
    EXPECT_FALSE(o.d.program_kaynagi);
    EXPECT_EQ(o.d.kaynak_bildirimi, "❌ Açık kaynak listeden kalktı (kamera, Telefon kamerası) — akış kapatıldı. "
                                    "Aygıtı tekrar bağlayıp Başlat'a bas.");
}

TEST(KaynakYenileme, EkranGirdisiSecilenHedefinAdiniAlir) {
    Ortam o;
    ASSERT_TRUE(o.ac("ekran:0"));
    o.d.kaynak_alani.ekran_hedefi = ekran::EkranSecenegi{{0, 1}, "Ekran 2 — 1280×1024"};
    kaynaklar::kaynaklari_yenile(o.d, false);
    EXPECT_EQ(o.d.kaynaklar[o.indeks("ekran:0")].ad, "Ekran 2 — 1280×1024");
    EXPECT_EQ(o.acik_adlar(), std::vector<std::string>{"Ekran 2 — 1280×1024"});
}

TEST(GeciciKaynak, IkiGeciciArdArdaIlkProgramaDoner) {
    Ortam o;
    o.d.yayin_icerigi.medya = {{"Bir", "medya-1.mp4", 1, true}, {"İki", "medya-2.mp4", 2, true}};
    kaynaklar::kaynaklari_yenile(o.d, false);
    const size_t a = o.indeks("/dev/a"), tel = o.indeks("telefon:"), srt = o.indeks("srt:");
    ASSERT_TRUE(o.ac("/dev/a"));
    o.d.program_kaynagi = a;
    ASSERT_TRUE(kaynaklar::kaynaga_gec(o.d, tel, "telefon:"));
    ASSERT_TRUE(kaynaklar::kaynaga_gec(o.d, srt, "srt:"));
    EXPECT_EQ(o.d.program_kaynagi, srt);
    EXPECT_TRUE(kaynaklar::onceki_kaynaga_don(o.d));
    EXPECT_EQ(o.d.program_kaynagi, a);
    EXPECT_EQ(o.acik_adlar(), (std::vector<std::string>{"kamera", "telefon"})) << "only the second one closes";
    EXPECT_FALSE(kaynaklar::onceki_kaynaga_don(o.d));

    // Cut away meanwhile: the program stays, the temporary source still closes.
    ASSERT_TRUE(kaynaklar::kaynaga_gec(o.d, srt, "srt:"));
    o.d.program_kaynagi = a;
    EXPECT_TRUE(kaynaklar::onceki_kaynaga_don(o.d));
    EXPECT_EQ(o.d.program_kaynagi, a);
    EXPECT_EQ(o.acik_adlar(), (std::vector<std::string>{"kamera", "telefon"}));
}

// GEÇ with a transition video: it plays once on program as a temporary source and, when it ends,
// the frame puts the former preview source on program and the former program source on preview.
TEST(GeciciKaynak, GecisVideosuBitinceOnizlemeYayinaGecer) {
    Ortam o;
    const size_t a = o.indeks("/dev/a"), b = o.indeks("/dev/b"), video = o.indeks("video:medya-1.mp4");
    ASSERT_TRUE(o.ac("/dev/a"));
    ASSERT_TRUE(o.ac("/dev/b"));
    o.d.program_kaynagi = a;
    o.d.onizleme_kaynagi = b;
    o.d.stinger = true;
    o.d.stinger_id = 1;
    auto gec = [&] {
        ArayuzIstekleri i;
        i.gecis_baslat = true;
        arayuz_isteklerini_uygula(o.d, std::move(i));
    };
    gec();
    EXPECT_EQ(o.d.islem_bildirimi, std::nullopt);
    EXPECT_EQ(o.d.program_kaynagi, video);
    EXPECT_EQ(o.sahte.cagrilar.back(), "video " + (o.ev / "veri/Vavudevi/varliklar/medya-1.mp4").string() + " bir-kez");
    // Pressed again while the video plays: it is on program already.
    gec();
    EXPECT_EQ(o.d.islem_bildirimi, "❌ geçiş başlamadı — aynı kaynak zaten yayında.");
    EXPECT_FALSE(kare::gecici_kaynagi_izle(o.d)) << "the video still plays";
    EXPECT_EQ(o.d.program_kaynagi, video);

    auto* oynatici = dynamic_cast<SahteYakalayici*>(o.d.acik_kaynaklar.back().yakalayici.get());
    ASSERT_NE(oynatici, nullptr);
    oynatici->bitti_ = true;
    EXPECT_TRUE(kare::gecici_kaynagi_izle(o.d));
    EXPECT_EQ(o.d.program_kaynagi, b);
    EXPECT_EQ(o.d.onizleme_kaynagi, a);
    EXPECT_EQ(o.acik_adlar(), (std::vector<std::string>{"kamera", "kamera"})) << "the video closes";

    // The video on preview itself, and a video that cannot open (its reason in the notice).
    o.d.onizleme_kaynagi = video;
    gec();
    EXPECT_EQ(o.d.islem_bildirimi, "❌ geçiş başlamadı — aynı kaynak zaten yayında.");
    o.d.onizleme_kaynagi = a;
    o.sahte.hatalar["video"] = "dosya okunamadı";
    gec();
    ASSERT_TRUE(o.d.kaynak_bildirimi.has_value());
    EXPECT_EQ(o.d.islem_bildirimi, "❌ geçiş başlamadı — " + *o.d.kaynak_bildirimi);
    EXPECT_EQ(o.d.program_kaynagi, b);
}

// GEÇ with a transition video: the refusals in their order, and a duration that only a blend
// could not use does not stop the video.
TEST(GeciciKaynak, GecisVideosuReddedilmeSirasi) {
    const std::string red = "❌ geçiş başlamadı — ";
    struct Durum {
        const char* ad;
        bool suren_gecis;
        std::optional<std::string> program, onizleme;
        std::optional<std::string> sebep;  // none: the video plays
    };
    const std::string video = "video:medya-1.mp4";
    const Durum durumlar[] = {
        {"süren ve önizlemesiz", true, "/dev/a", std::nullopt, "bir geçiş sürüyor."},
        {"önizlemesiz", false, "/dev/a", std::nullopt, "önizlemede kaynak yok."},
        {"aynı kaynak", false, "/dev/a", "/dev/a", "aynı kaynak zaten yayında."},
        {"video programda", false, video, "/dev/a", "aynı kaynak zaten yayında."},
        {"programsız, süre kullanılamaz", false, std::nullopt, "/dev/b", std::nullopt},
    };
    for (const auto& c : durumlar) {
        SCOPED_TRACE(c.ad);
        Ortam o;
        ASSERT_TRUE(o.ac("/dev/a"));
        ASSERT_TRUE(o.ac("/dev/b"));
        const auto indeks = [&](const std::optional<std::string>& a) -> std::optional<size_t> {
            return a ? std::optional(o.indeks(*a)) : std::nullopt;
        };
        o.d.program_kaynagi = indeks(c.program);
        o.d.onizleme_kaynagi = indeks(c.onizleme);
        o.d.stinger = true;
        o.d.stinger_id = 1;
        o.d.gecis_suresi = NAN;
        if (c.suren_gecis) o.d.gecis = {1, o.indeks("/dev/b"), 1.0f, 0.2f};
        const size_t cagri = o.sahte.cagrilar.size();
        ArayuzIstekleri i;
        i.gecis_baslat = true;
        arayuz_isteklerini_uygula(o.d, std::move(i));
        if (c.sebep) {
            EXPECT_EQ(o.d.islem_bildirimi, red + *c.sebep);
            EXPECT_EQ(o.sahte.cagrilar.size(), cagri) << "nothing is opened";
            EXPECT_EQ(o.d.program_kaynagi, indeks(c.program));
            continue;
        }
        EXPECT_EQ(o.d.islem_bildirimi, std::nullopt);
        EXPECT_EQ(o.d.program_kaynagi, o.indeks(video));
        ASSERT_TRUE(o.d.kaynak_alani.gecici);
        EXPECT_EQ(o.d.kaynak_alani.gecici->anahtar, video);
    }
}

// A temporary live input (not a file player) has nothing to wait for: the next frame returns.
TEST(GeciciKaynak, CanliGirisGeciciyseHemenDoner) {
    Ortam o;
    const size_t a = o.indeks("/dev/a"), tel = o.indeks("telefon:");
    ASSERT_TRUE(o.ac("/dev/a"));
    o.d.program_kaynagi = a;
    ASSERT_TRUE(kaynaklar::kaynaga_gec(o.d, tel, "telefon:"));
    EXPECT_TRUE(kare::gecici_kaynagi_izle(o.d));
    EXPECT_EQ(o.d.program_kaynagi, a);
    EXPECT_FALSE(kare::gecici_kaynagi_izle(o.d));
}

ArayuzIstekleri kapi_istegi(uint16_t p) {
    ArayuzIstekleri i;
    i.yeni_srt_kapisi = p;
    return i;
}

TEST(GirisAdimi, SrtKapisi) {
    struct Durum {
        uint16_t kapi;
        bool bildirim;
        bool secili;
        uint16_t deger;
        bool kapandi;
    };
    // Starting from 9100 with the SRT input open.
    const Durum durumlar[] = {
        {1023, true, true, 9100, false}, {1936, true, true, 9100, false}, {9100, false, true, 9100, false},
        {9000, false, false, 0, true},   {1024, false, true, 1024, true}, {65535, false, true, 65535, true},
    };
    for (const auto& c : durumlar) {
        SCOPED_TRACE(c.kapi);
        Ortam o;
        o.d.srt_kapi_secili = true;
        o.d.srt_kapi = 9100;
        ASSERT_TRUE(o.ac("srt:"));
        ekran_ve_giris_isteklerini_uygula(o.d, kapi_istegi(c.kapi));
        EXPECT_EQ(o.d.kaynak_bildirimi.has_value(), c.bildirim);
        if (c.bildirim) {
            EXPECT_EQ(*o.d.kaynak_bildirimi, "❌ SRT kapısı " + std::to_string(c.kapi) +
                                                 " olamaz: 1024–65535 arası olmalı, 1936 telefona ayrılmış");
        }
        EXPECT_EQ(o.d.srt_kapi_secili, c.secili);
        EXPECT_EQ(o.d.srt_kapi, c.deger);
        EXPECT_EQ(o.d.acik_kaynaklar.empty(), c.kapandi);
    }
}

bool bos_rasgele(void*, size_t) { return false; }

TEST(GirisAdimi, KodlarVeAnahtarlar) {
    Ortam o;
    ASSERT_TRUE(o.ac("telefon:"));
    const size_t liste = o.d.kaynaklar.size();
    // A new phone code closes the open phone input without rebuilding the list.
    ArayuzIstekleri yeni;
    yeni.telefon_kodu_yenile = true;
    ekran_ve_giris_isteklerini_uygula(o.d, yeni);
    EXPECT_TRUE(GirisKodu::gecerli_mi(o.d.telefon_kodu));
    EXPECT_NE(o.d.telefon_kodu.metin(), "abcdefghjk");
    EXPECT_TRUE(o.d.acik_kaynaklar.empty());
    EXPECT_EQ(o.d.kaynaklar.size(), liste);

    // Switching the SRT input off takes its entry away; on with a damaged code draws a new one.
    ArayuzIstekleri kapat;
    kapat.srt_girisi = false;
    ekran_ve_giris_isteklerini_uygula(o.d, kapat);
    EXPECT_EQ(o.d.kaynaklar.size(), liste - 1);
    o.d.srt_kodu.kod[3] = 'l';  // not in the alphabet
    ArayuzIstekleri ac;
    ac.srt_girisi = true;
    ekran_ve_giris_isteklerini_uygula(o.d, ac);
    EXPECT_TRUE(o.d.srt_kodu.acik);
    EXPECT_TRUE(GirisKodu::gecerli_mi(o.d.srt_kodu));
    EXPECT_EQ(o.d.kaynaklar.size(), liste);

    // Without random bytes no code is made and the input stays off.
    o.d.kaynak_alani.rasgele = &bos_rasgele;
    o.d.telefon_kodu = {};
    ArayuzIstekleri tel;
    tel.telefon_girisi = true;
    ekran_ve_giris_isteklerini_uygula(o.d, tel);
    EXPECT_FALSE(o.d.telefon_kodu.acik);
    EXPECT_EQ(o.d.kaynak_bildirimi, "❌ Giriş kodu üretilemedi");
    // Nor a passphrase.
    o.d.kaynak_bildirimi.reset();
    ArayuzIstekleri parola;
    parola.srt_parolasi_yenile = true;
    ekran_ve_giris_isteklerini_uygula(o.d, parola);
    EXPECT_FALSE(o.d.srt_parolasi);
    EXPECT_EQ(o.d.kaynak_bildirimi, "❌ SRT parolası üretilemedi");
}

// The screen picker's list: one listing at a time, its answer taken on a later frame, a worker
// gone without a word named in the notice with the old list kept, and the real worker's thread
// joined once it has answered. The applier polls right after it starts a worker, as every frame
// does: a worker quick enough (no display to ask, a busy machine that leaves the applier waiting)
// has its answer taken by the very call that started it.
TEST(EkranListesi, TekIstekYanitVeSessizBitis) {
    Ortam o;
    auto& e = o.d.kaynak_alani.ekran_listesi;
    const auto iste = [&] {
        ArayuzIstekleri i;
        i.ekran_listesi_iste = true;
        ekran_ve_giris_isteklerini_uygula(o.d, i);
    };
    {
        auto [gonderici, alici] = kanal::sinirsiz<ekran::EkranListesi>();
        e.alici = std::move(alici);
        e.yukleniyor = true;
        iste();
        EXPECT_FALSE(e.is) << "a listing is pending: no second worker";
        EXPECT_TRUE(e.alici);
        ASSERT_TRUE(gonderici.gonder(std::vector<ekran::EkranSecenegi>{{{0, 0}, "Ekran 1 — 1920×1080 (ana)"},
                                                                       {{1, 77}, "Terminal"}}));
        ekran_ve_giris_isteklerini_uygula(o.d, {});
        EXPECT_FALSE(e.alici);
        EXPECT_FALSE(e.yukleniyor);
        ASSERT_EQ(e.girdiler.size(), 2u);
        EXPECT_EQ(e.girdiler[1].etiket, "Terminal");
    }
    {
        auto [gonderici, alici] = kanal::sinirsiz<ekran::EkranListesi>();
        e.alici = std::move(alici);
        e.yukleniyor = true;
        ekran_ve_giris_isteklerini_uygula(o.d, {});
        EXPECT_TRUE(e.yukleniyor) << "nothing yet: asked again next frame";
        { auto birak = std::move(gonderici); }
        ekran_ve_giris_isteklerini_uygula(o.d, {});
        EXPECT_FALSE(e.yukleniyor);
        EXPECT_FALSE(e.alici);
        EXPECT_EQ(e.hata, "liste alınamadı");
        EXPECT_EQ(o.d.kaynak_bildirimi, "❌ Ekran listesi alınamadı: liste alınamadı");
        EXPECT_EQ(e.girdiler.size(), 2u) << "the old list stays";
    }
    {
        // A worker that could not ask the display says why; a later list clears the failure.
        auto [gonderici, alici] = kanal::sinirsiz<ekran::EkranListesi>();
        e.alici = std::move(alici);
        e.yukleniyor = true;
        ASSERT_TRUE(gonderici.gonder(ekran::EkranListesiHatasi{std::string(ekran::EKRAN_SUNUCUSU_YOK)}));
        ekran_ve_giris_isteklerini_uygula(o.d, {});
        EXPECT_FALSE(e.yukleniyor);
        EXPECT_FALSE(e.alici);
        EXPECT_EQ(e.hata, ekran::EKRAN_SUNUCUSU_YOK);
        EXPECT_EQ(o.d.kaynak_bildirimi, "❌ Ekran listesi alınamadı: X sunucusuna bağlanılamadı (DISPLAY)");
        EXPECT_EQ(e.girdiler.size(), 2u) << "the old list stays";
    }
    // The real worker, whatever the display gives it, answers once and its thread is joined; until
    // its answer is taken, on the starting call or a later one, its thread is kept.
    const auto eski = e.girdiler;
    e.hata.reset();
    o.d.kaynak_bildirimi.reset();
    iste();
    EXPECT_EQ(bool(e.is), e.yukleniyor);
    EXPECT_EQ(bool(e.alici), e.yukleniyor);
    EXPECT_TRUE(sinama::bekle([&] {
        ekran_ve_giris_isteklerini_uygula(o.d, {});
        return !e.yukleniyor;
    }));
    EXPECT_FALSE(e.is);
    EXPECT_FALSE(e.alici);
    // It did answer: a new list, or why there is none.
    if (e.hata) {
        EXPECT_EQ(o.d.kaynak_bildirimi, "❌ Ekran listesi alınamadı: " + *e.hata);
        EXPECT_EQ(e.girdiler, eski);
    } else {
        EXPECT_NE(e.girdiler, eski);
        EXPECT_FALSE(o.d.kaynak_bildirimi);
    }
}

// A target picked while the screen source is open reopens it on that target; picked while it is
// closed, it is only kept for the next opening.
TEST(EkranListesi, HedefSecimiAcikKaynagiYenidenAcar) {
    Ortam o;
    o.d.kaynak_alani.ekran_listesi.girdiler = {{{1, 4242}, "Tarayıcı"}};
    const auto sec = [&](ekran::EkranHedefi h) {
        ArayuzIstekleri i;
        i.ekran_hedefi = h;
        ekran_ve_giris_isteklerini_uygula(o.d, i);
    };
    sec({0, 1});
    EXPECT_TRUE(o.sahte.cagrilar.empty());
    ASSERT_TRUE(o.d.kaynak_alani.ekran_hedefi);
    EXPECT_EQ(o.d.kaynak_alani.ekran_hedefi->hedef, (ekran::EkranHedefi{0, 1}));
    ASSERT_TRUE(o.ac("ekran:0"));
    EXPECT_EQ(o.sahte.cagrilar.back(), "ekran 0 1");
    sec({1, 4242});
    EXPECT_EQ(o.sahte.cagrilar.back(), "ekran 1 4242");
    EXPECT_EQ(o.d.kaynaklar[o.indeks("ekran:0")].ad, "Tarayıcı") << "the label comes from the listing";
    EXPECT_EQ(o.d.acik_kaynaklar.size(), 1u);
    EXPECT_EQ(*o.sahte.canli, 1) << "the capture on the old target has ended";
}

// The screen switch of the live-view settings rebuilds the list: switched off while the screen
// source is open, its entry goes and the source closes; on again, the entry is back, closed.
TEST(EkranAnahtari, ListeyiYenilerAcikEkranKapanir) {
    Ortam o;
    ASSERT_TRUE(o.ac("ekran:0"));
    const size_t liste = o.d.kaynaklar.size();
    ArayuzIstekleri kapat;
    kapat.ekran_istegi = false;
    canli_gorunum_isteklerini_uygula(o.d, kapat);
    EXPECT_FALSE(o.d.ekran_listede);
    EXPECT_EQ(o.d.kaynaklar.size(), liste - 1);
    EXPECT_FALSE(kaynaklar::anahtarin_indeksi(o.d, "ekran:0"));
    EXPECT_TRUE(o.d.acik_kaynaklar.empty());
    EXPECT_EQ(*o.sahte.canli, 0);
    ArayuzIstekleri ac;
    ac.ekran_istegi = true;
    canli_gorunum_isteklerini_uygula(o.d, ac);
    EXPECT_EQ(o.d.kaynaklar.size(), liste);
    EXPECT_TRUE(kaynaklar::anahtarin_indeksi(o.d, "ekran:0"));
    EXPECT_TRUE(o.d.acik_kaynaklar.empty());
}

TEST(SeciliKaynak, BaslatDurdurVeSayiTuslari) {
    Ortam o;
    o.d.saat.sabitle(std::chrono::steady_clock::time_point{} + 100s, {});
    ArayuzIstekleri sec;
    sec.onizleme_secimi = o.indeks("telefon:");
    sec.secili_kaynagi_ac = true;
    o.d.kaynak_bildirimi = "eski";
    canli_gorunum_isteklerini_uygula(o.d, sec);  // the preview choice
    secili_kaynak_isteklerini_uygula(o.d, sec);
    EXPECT_EQ(o.d.onizleme_kaynagi, o.indeks("telefon:"));
    EXPECT_EQ(o.acik_adlar(), std::vector<std::string>{"telefon"});
    secili_kaynak_isteklerini_uygula(o.d, sec);
    EXPECT_EQ(o.sahte.cagrilar.size(), 1u) << "an open source is not opened twice";

    ArayuzIstekleri dur;
    dur.kaynagi_durdur = true;
    secili_kaynak_isteklerini_uygula(o.d, dur);
    EXPECT_EQ(o.d.acik_kaynaklar.size(), 1u) << "the first press only arms";
    o.d.saat.ilerlet(2s);
    secili_kaynak_isteklerini_uygula(o.d, dur);
    EXPECT_TRUE(o.d.acik_kaynaklar.empty());
    EXPECT_FALSE(o.d.kaynak_alani.kapatma_onayi);

    // A press armed, then the selection moves to a closed source: the press is forgotten.
    ASSERT_TRUE(o.ac("telefon:"));
    secili_kaynak_isteklerini_uygula(o.d, dur);
    EXPECT_TRUE(o.d.kaynak_alani.kapatma_onayi);
    o.d.secili_kaynak = o.indeks("srt:");
    secili_kaynak_isteklerini_uygula(o.d, {});
    EXPECT_FALSE(o.d.kaynak_alani.kapatma_onayi);

    // "Başlat" on an ended video plays it again; on a running one it does nothing.
    o.sahte.videolar_bitti = true;
    o.d.acik_kaynaklar.clear();
    o.sahte.cagrilar.clear();
    o.d.secili_kaynak = o.indeks("telefon:");
    ArayuzIstekleri baslat;
    baslat.kaynagi_baslat = true;
    secili_kaynak_isteklerini_uygula(o.d, baslat);
    secili_kaynak_isteklerini_uygula(o.d, baslat);
    EXPECT_EQ(o.sahte.cagrilar.size(), 1u);
}

TEST(SeciliKaynak, BitenVideoYenidenBaslar) {
    // The player is faked through the telephone entry's slot: a capture that says it ended.
    Ortam o;
    ASSERT_TRUE(o.ac("telefon:"));
    o.d.acik_kaynaklar.back().yakalayici = std::make_unique<SahteYakalayici>(o.sahte.canli, true);
    o.d.secili_kaynak = o.indeks("telefon:");
    ArayuzIstekleri baslat;
    baslat.kaynagi_baslat = true;
    secili_kaynak_isteklerini_uygula(o.d, baslat);
    EXPECT_EQ(o.sahte.cagrilar.size(), 2u);
    EXPECT_EQ(o.d.acik_kaynaklar.size(), 1u);
    EXPECT_FALSE(o.d.acik_kaynaklar.back().yakalayici->video_bitti());
}

TEST(CihazRaporu, MasaustuneYazarVeBildirir) {
    Ortam o;
    std::filesystem::create_directories(o.ev / "Desktop");
    o.d.kamera_raporu = "== KAMERALAR ==\n";
    o.d.kaynak_bildirimi = "❌ son hata";
    ArayuzIstekleri i;
    i.cihaz_raporu_yaz = true;
    cihaz_raporu_isteklerini_uygula(o.d, i);
    const auto dosyalar = o.masaustu();
    ASSERT_EQ(dosyalar.size(), 1u);
    EXPECT_TRUE(dosyalar[0].filename().string().starts_with("cihaz-raporu-"));
    EXPECT_EQ(o.d.cihaz_raporu_bildirimi, "✅ yazıldı: " + dosyalar[0].string());
    std::ifstream f(dosyalar[0]);
    const std::string metin((std::istreambuf_iterator<char>(f)), {});
    EXPECT_TRUE(metin.starts_with("== KAMERALAR ==\n"));
    EXPECT_NE(metin.find("son hata"), std::string::npos);
    EXPECT_NE(metin.find("== SON GÜNLÜK =="), std::string::npos);

    // "Kaynakları yenile" clears every notice and asks the system for cameras again.
    o.sahte.kameralar.push_back(kamera("Kamera C", "/dev/c"));
    ArayuzIstekleri yenile;
    yenile.kamera_raporunu_yenile = true;
    kamera_raporu_istegini_uygula(o.d, yenile);
    EXPECT_FALSE(o.d.cihaz_raporu_bildirimi);
    EXPECT_FALSE(o.d.kaynak_bildirimi);
    EXPECT_EQ(o.indeks("/dev/c"), 2u);
}

TEST(YerelAdres, BesSaniyedeBirSoket) {
    const auto t0 = std::chrono::steady_clock::time_point{} + 1000s;
    const uint64_t n0 = kaynaklar::yerel_adres_sorgu_sayisi();
    (void)kaynaklar::yerel_adres(t0);
    (void)kaynaklar::yerel_adres(t0 + 1s);
    (void)kaynaklar::yerel_adres(t0 + 4999ms);
    EXPECT_EQ(kaynaklar::yerel_adres_sorgu_sayisi(), n0 + 1);
    (void)kaynaklar::yerel_adres(t0 + 5s);
    EXPECT_EQ(kaynaklar::yerel_adres_sorgu_sayisi(), n0 + 2);
    const auto a = kaynaklar::yerel_adres(t0 + 5s);
    if (a) {
        EXPECT_NE(*a, "0.0.0.0");
        EXPECT_FALSE(a->starts_with("127.")) << *a;
    }
}

// A phone told to send to an unset or loopback address would only reach itself.
TEST(YerelAdres, DonguVeBosAdresTelefonaGosterilmez) {
    const std::pair<const char*, bool> durumlar[] = {
        {"0.0.0.0", false},      {"127.0.0.1", false},    {"127.0.1.1", false}, {"127.255.255.254", false},
        {"126.255.255.255", true}, {"128.0.0.1", true},   {"192.168.1.20", true}, {"10.0.0.7", true},
    };
    for (const auto& [metin, beklenen] : durumlar) {
        in_addr a{};
        ASSERT_EQ(::inet_pton(AF_INET, metin, &a), 1);
        EXPECT_EQ(kaynaklar::telefona_gosterilir(a), beklenen) << metin;
    }
}

}  // namespace

namespace {

// The answer to the unexpected-shutdown notice, on the fake openers: which sources come back in
// which order, where program and preview land and what the notice counts.
TEST(KapanisSecimi, KaynaklarEskiSirasiylaGeriAcilir) {
    const std::string video = "video:medya-1.mp4";
    struct Durum {
        const char* ad;
        OturumIzi iz;
        bool geri_ac;
        std::vector<std::string> once_acik;  // opened before the answer
        std::string hatali_tur;               // an opener that fails
        size_t acilis;                        // openers called by the answer
        std::vector<std::string> acik;        // open keys afterwards, in order
        std::optional<std::string> program, onizleme, bildirim;
    };
    const Durum durumlar[] = {
        {"hepsi", {{"/dev/a", "telefon:", video}, "/dev/a", video, {}, false}, true, {}, "", 3,
         {"/dev/a", "telefon:", video}, "/dev/a", video, std::nullopt},
        {"kamera sokulmus", {{"/dev/x", "telefon:", video}, "/dev/x", video, {}, false}, true, {}, "", 2,
         {"telefon:", video}, std::nullopt, video, "❌ 1 kaynak artık bağlı değil — geri açılamadı."},
        {"acilamayan telefon", {{"/dev/a", "telefon:"}, "telefon:", "/dev/a", {}, false}, true, {}, "telefon", 2,
         {"/dev/a"}, std::nullopt, "/dev/a", "❌ 1 kaynak artık bağlı değil — geri açılamadı."},
        {"once acilmis", {{"/dev/a", "telefon:"}, "telefon:", std::nullopt, {}, false}, true, {"telefon:"}, "", 1,
         {"telefon:", "/dev/a"}, "telefon:", std::nullopt, std::nullopt},
        {"program acik listede yok", {{"/dev/a"}, "telefon:", "/dev/a", {}, false}, true, {"telefon:"}, "", 1,
         {"telefon:", "/dev/a"}, std::nullopt, "/dev/a", std::nullopt},
        {"yok say", {{"/dev/a", "telefon:"}, "/dev/a", std::nullopt, {}, false}, false, {}, "", 0, {}, std::nullopt,
         "/dev/b", std::nullopt},
    };
    for (const auto& c : durumlar) {
        SCOPED_TRACE(c.ad);
        Ortam o;
        for (const auto& a : c.once_acik) ASSERT_TRUE(o.ac(a));
        if (!c.hatali_tur.empty()) o.sahte.hatalar[c.hatali_tur] = "açılamadı";
        o.d.onizleme_kaynagi = o.indeks("/dev/b");
        o.d.onceki_oturum = c.iz;
        const size_t cagri = o.sahte.cagrilar.size();
        ArayuzIstekleri i;
        i.kapanis_secimi = c.geri_ac;
        canli_gorunum_isteklerini_uygula(o.d, i);
        EXPECT_FALSE(o.d.onceki_oturum);

        std::vector<std::string> acik;
        for (const auto& k : o.d.acik_kaynaklar) acik.push_back(o.d.kaynaklar[k.liste_indeksi].anahtar);
        EXPECT_EQ(acik, c.acik);
        // An already open source is not opened a second time.
        EXPECT_EQ(o.sahte.cagrilar.size() - cagri, c.acilis);
        const auto anahtar = [&](std::optional<size_t> i) -> std::optional<std::string> {
            return i ? std::optional(o.d.kaynaklar[*i].anahtar) : std::nullopt;
        };
        EXPECT_EQ(anahtar(o.d.program_kaynagi), c.program);
        EXPECT_EQ(anahtar(o.d.onizleme_kaynagi), c.onizleme);
        EXPECT_EQ(o.d.kaynak_bildirimi, c.bildirim);
    }
}

}  // namespace

namespace {

// The camera permission follows the camera back end's nodes: a node closed to this user is the
// refusal, in the report file's "izin" line and in the sources box alike.
TEST(KameraIzni, KapaliDugumRaporaVeKutuyaGecer) {
    const std::string reddedildi =
        "kamera izni REDDEDİLDİ — /dev/video* bu kullanıcıya kapalı; kullanıcıyı video grubuna ekleyip oturumu yeniden aç";
    struct Durum {
        const char* ad;
        std::vector<std::pair<std::string, bool>> dugumler;  // node, readable and writable
        std::string izin;
        bool kutu;
    };
    const Durum durumlar[] = {
        {"dugum yok", {}, "kamera izni VERİLDİ", false},
        {"acik dugum", {{"/dev/video0", true}}, "kamera izni VERİLDİ", false},
        {"kapali dugum", {{"/dev/video0", true}, {"/dev/video2", false}}, reddedildi, true},
    };
    for (const auto& c : durumlar) {
        SCOPED_TRACE(c.ad);
        Ortam o;
        sinama::SahteArkaUc arka;
        for (const auto& [dugum, acik] : c.dugumler) {
            arka.dugum_tablosu[dugum].kart = "Kamera";
            arka.dugum_tablosu[dugum].erisilebilir = acik;
        }
        std::filesystem::create_directories(o.ev / "Desktop");
        ArayuzIstekleri yenile;
        yenile.kamera_raporunu_yenile = true;
        kamera_raporu_istegini_uygula(o.d, yenile);
        ArayuzIstekleri yaz;
        yaz.cihaz_raporu_yaz = true;
        cihaz_raporu_isteklerini_uygula(o.d, yaz);

        const auto dosyalar = o.masaustu();
        ASSERT_EQ(dosyalar.size(), 1u);
        const std::string metin = sinama::dosya_oku(dosyalar[0]);
        EXPECT_NE(metin.find("  izin     : " + c.izin + "\n"), std::string::npos) << metin;
        const auto kutu = kaynak_ekrani::kamera_izni_metni(o.d.kaynak_alani.kamera_izni);
        EXPECT_EQ(kutu.has_value(), c.kutu);
        if (c.kutu) {
            EXPECT_EQ(*kutu, reddedildi);
        }
    }
}

}  // namespace

namespace {

// Switching the interface language renames the built-in sources in the same frame, without asking
// the system for cameras again and without closing what stays listed.
TEST(DilDegisimi, YerlesikKaynakAdlariYeniDilde) {
    Ortam o;
    o.d.tekrar_acik = true;
    kaynaklar::kaynaklari_yenile(o.d, false);
    ASSERT_TRUE(o.ac("telefon:"));
    const size_t cagri = o.sahte.cagrilar.size();
    o.sahte.kameralar.clear();  // a camera list asked again would drop both cameras
    const auto adlar = [&] {
        std::map<std::string, std::string> m;
        for (const auto& g : o.d.kaynaklar) m[g.anahtar] = g.ad;
        return m;
    };
    const auto dil = [&](uint8_t d) {
        ArayuzIstekleri i;
        i.arayuz_dili_istegi = d;
        arayuz_isteklerini_uygula(o.d, std::move(i));
    };
    dil(1);
    const auto en = adlar();
    dil(0);
    const auto tr = adlar();
    EXPECT_EQ(en.at("tekrar:"), "Instant replay");
    EXPECT_EQ(en.at("telefon:"), "Phone camera");
    EXPECT_EQ(en.at("srt:"), "SRT input");
    EXPECT_EQ(en.at("ekran:0"), "Screen");
    EXPECT_EQ(en.at("/dev/a"), "Kamera A") << "the cameras were not asked for again";
    EXPECT_EQ(en.at("video:medya-1.mp4"), "Tanıtım") << "the operator's names stay";
    EXPECT_EQ(tr.at("tekrar:"), "Anlık tekrar");
    EXPECT_EQ(tr.at("telefon:"), "Telefon kamerası");
    EXPECT_EQ(o.sahte.cagrilar.size(), cagri) << "nothing was opened again";
    EXPECT_EQ(*o.sahte.canli, 1);
}

}  // namespace
