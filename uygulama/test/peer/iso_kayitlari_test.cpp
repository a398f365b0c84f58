// Per-source (ISO) files of a recording: which inputs get a file, how the files are named and
// finished, and that a failing composition still leaves finished, playable files. A stand-in
// composer paints each source in one grey so that no GPU is needed; the files are real MP4s read
// back by ffprobe and ffmpeg.
#include <gtest/gtest.h>

#include <atomic>
#include <cctype>
#include <fstream>
#include <stdexcept>

#include "cikis/kaydedici.h"
#include "cikis/kaydedici_sinamasi.h"
#include "ortak/is_parcacigi.h"
#include "ortak/is_parcacigi_sinamasi.h"
#include "sinama/sinama.h"
#include "uygulama/src/hat/iso_kayitlari.h"
#include "uygulama/src/hat/medya_hatti.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr uint32_t W = 64, H = 36;
const cikis::GoruntuAyari kGoruntu{W, H, 30, 500'000};

// A slot holding one picture whose luma is `gri`.
std::shared_ptr<yakalama::KareYuvasi> gri_yuva(uint8_t gri) {
    std::vector<uint8_t> b(size_t(W) * H, gri);
    b.resize(size_t(W) * H * 3 / 2, 128);
    auto y = std::make_shared<yakalama::KareYuvasi>();
    y->kare_koy(yakalama::kare_yap(std::move(b), W, H));
    return y;
}

std::shared_ptr<kare::KodlayiciKaresi> gri_kare(uint32_t w, uint32_t h, uint8_t gri) {
    auto k = kare::yeni_kodlayici_karesi(w, h);
    std::vector<uint8_t> bgra(size_t(w) * h * 4, gri);
    for (size_t i = 3; i < bgra.size(); i += 4) bgra[i] = 255;
    k->pikselleri_koy(std::move(bgra));
    return k;
}

// The programme is mid grey; a source is drawn in its own picture's luma. With `bozulma_tiki` set,
// the programme fails from that tick on, as a lost GPU would; with `cokme_tiki`, drawing that tick
// throws, as a failed allocation would, and the line's thread ends.
class SahteCizici : public hat::ProgramCizici {
public:
    explicit SahteCizici(std::optional<int> bozulma_tiki = std::nullopt, std::optional<int> cokme_tiki = std::nullopt)
        : bozulma_(bozulma_tiki), cokme_(cokme_tiki) {}
    Sonuc<std::shared_ptr<kare::KodlayiciKaresi>, std::string> ciz(const hat::HatAyarlari&, uint32_t w,
                                                                 uint32_t h) override {
        const int tik = tik_++;
        if (cokme_ && tik >= *cokme_) throw std::runtime_error("sınama: çizici çöktü");
        if (bozulma_ && tik >= *bozulma_) return hata(std::string("çizim bozuldu"));
        return gri_kare(w, h, 128);
    }
    std::shared_ptr<kare::KodlayiciKaresi> iso_karesi(yakalama::KareYuvasi& yuva, uint32_t w, uint32_t h) override {
        auto a = yuva.kareyi_al();
        if (a.kirik || !a.kare) return nullptr;
        return gri_kare(w, h, a.kare->baytlar[0]);
    }

private:
    std::optional<int> bozulma_, cokme_;
    int tik_ = 0;
};

struct Probe {
    int kod;
    std::string cikti, hata;
};

Probe ffprobe(const fs::path& p, const std::string& girdiler) {
    auto s = sinama::calistir({sinama::arac_bul("ffprobe"), "-v", "error", "-show_entries", girdiler, "-of",
                               "default=nw=1", p.string()},
                              {}, 30);
    return {s.cikis_kodu, s.cikti, s.hata};
}

// Decodes the whole file; ffmpeg's complaints, if any.
std::string cozum_hatalari(const fs::path& p) {
    auto s = sinama::calistir({sinama::arac_bul("ffmpeg"), "-v", "error", "-i", p.string(), "-f", "null", "-"}, {}, 30);
    return s.cikis_kodu == 0 ? s.hata : "exit " + std::to_string(s.cikis_kodu) + ": " + s.hata;
}

// The luma of the middle of the first frame.
int orta_parlaklik(const fs::path& p) {
    const fs::path ham = p.parent_path() / "orta.gray";
    auto s = sinama::calistir({sinama::arac_bul("ffmpeg"), "-v", "error", "-i", p.string(), "-frames:v", "1", "-f",
                               "rawvideo", "-pix_fmt", "gray", "-y", ham.string()},
                              {}, 30);
    if (s.cikis_kodu != 0) return -1;
    std::ifstream f(ham, std::ios::binary);
    std::vector<char> v((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    return v.size() == size_t(W) * H ? uint8_t(v[size_t(H / 2) * W + W / 2]) : -1;
}

std::vector<hat::IsoGirisi> girisler(std::initializer_list<std::pair<const char*, std::shared_ptr<yakalama::KareYuvasi>>> l) {
    std::vector<hat::IsoGirisi> v;
    for (const auto& [ad, yuva] : l) v.push_back({std::string("anahtar-") + ad, ad, yuva});
    return v;
}

TEST(IsoKayitlari, BesGiristenIlkDordununDosyasiOlur) {
    SINAMA_ARAC_GEREKLI("ffprobe");
    sinama::GeciciKlasor k;
    const fs::path program = k / "k.mp4";
    hat::IsoKayitlari iso(program, kGoruntu);
    SahteCizici c;
    auto g = girisler({{"A", gri_yuva(40)}, {"B", gri_yuva(80)}, {"C", gri_yuva(120)}, {"D", gri_yuva(160)},
                       {"E", gri_yuva(200)}});
    for (uint64_t i = 0; i < 10; ++i) iso.tik(g, c, i * 33'333'333);
    // A sixth key later on is past the limit as well.
    g.push_back({"anahtar-F", "F", gri_yuva(220)});
    for (uint64_t i = 10; i < 15; ++i) iso.tik(g, c, i * 33'333'333);
    const std::vector<fs::path> beklenen{k / "k — A.mp4", k / "k — B.mp4", k / "k — C.mp4", k / "k — D.mp4"};
    EXPECT_EQ(iso.yollar(), beklenen);
    EXPECT_EQ(iso.bitir(), 4u);
    EXPECT_FALSE(fs::exists(k / "k — E.mp4"));
    EXPECT_FALSE(fs::exists(k / "k — F.mp4"));
    const int gri[] = {40, 80, 120, 160};
    for (size_t i = 0; i < beklenen.size(); ++i) {
        SCOPED_TRACE(beklenen[i].filename().string());
        // Picture only, at the recording's size, each file its own source.
        auto p = ffprobe(beklenen[i], "stream=codec_type,codec_name,width,height");
        ASSERT_EQ(p.kod, 0) << p.hata;
        EXPECT_EQ(p.cikti, "codec_name=h264\ncodec_type=video\nwidth=64\nheight=36\n");
        EXPECT_EQ(cozum_hatalari(beklenen[i]), "");
        EXPECT_NEAR(orta_parlaklik(beklenen[i]), gri[i], 3);
    }
}

// Names already taken on the disk are passed over; a source that never delivered a picture leaves no
// file and is not counted; a source that appears later gets its file then, with its own time from 0.
TEST(IsoKayitlari, AdlarBosDosyaVeSonradanGelenGiris) {
    SINAMA_ARAC_GEREKLI("ffprobe");
    sinama::GeciciKlasor k;
    { std::ofstream(k / "k — Kamera 1.mp4") << "başkasının dosyası"; }
    hat::IsoKayitlari iso(k / "k.mp4", kGoruntu);
    SahteCizici c;
    auto bos = std::make_shared<yakalama::KareYuvasi>();
    auto g = girisler({{"Kamera 1", gri_yuva(60)}, {"Bos", bos}});
    for (uint64_t i = 0; i < 30; ++i) iso.tik(g, c, i * 33'333'333);
    g.push_back({"anahtar-sonra", "Sonra", gri_yuva(180)});
    // The first source goes away; its file stays open until the finish.
    g.erase(g.begin());
    for (uint64_t i = 30; i < 45; ++i) iso.tik(g, c, i * 33'333'333);
    EXPECT_EQ(iso.yollar(), (std::vector<fs::path>{k / "k — Kamera 1 (2).mp4", k / "k — Bos.mp4", k / "k — Sonra.mp4"}));
    EXPECT_EQ(iso.bitir(), 2u);
    EXPECT_FALSE(fs::exists(k / "k — Bos.mp4")) << "a file without any picture is deleted";
    std::ifstream eski(k / "k — Kamera 1.mp4");
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(eski)), std::istreambuf_iterator<char>()),
              "başkasının dosyası");
    auto ilk = ffprobe(k / "k — Kamera 1 (2).mp4", "format=duration");
    ASSERT_EQ(ilk.kod, 0) << ilk.hata;
    // Ticks come faster than the encoder here, so some frames are skipped: only the ends are sure.
    // Nothing after the source went away (1 s).
    EXPECT_LE(std::stod(ilk.cikti.substr(9)), 1.05) << ilk.cikti;
    auto sonra = ffprobe(k / "k — Sonra.mp4", "format=duration:stream=start_time");
    ASSERT_EQ(sonra.kod, 0) << sonra.hata;
    EXPECT_NE(sonra.cikti.find("start_time=0.000000"), std::string::npos) << sonra.cikti;
    EXPECT_LE(std::stod(sonra.cikti.substr(sonra.cikti.find("duration=") + 9)), 0.55) << sonra.cikti;
}

// A source named in 60 emoji beside a programme name of a few words: the whole name would pass the
// 255 bytes a file name may have; cut, the source still gets its own file.
TEST(IsoKayitlari, EmojiAdliKaynaginDosyasiOlur) {
    SINAMA_ARAC_GEREKLI("ffprobe");
    sinama::GeciciKlasor k;
    std::string ad;
    for (int i = 0; i < 60; ++i) ad += "\U0001F3A5";
    hat::IsoKayitlari iso(k / "Maç yayını.mp4", kGoruntu);
    SahteCizici c;
    std::vector<hat::IsoGirisi> g{{"anahtar-emoji", ad, gri_yuva(90)}};
    for (uint64_t i = 0; i < 10; ++i) iso.tik(g, c, i * 33'333'333);
    const auto yollar = iso.yollar();
    ASSERT_EQ(yollar.size(), 1u);
    EXPECT_EQ(iso.bitir(), 1u);
    const fs::path dosya = yollar[0];
    EXPECT_LE(dosya.filename().string().size(), 255u);
    EXPECT_EQ(cozum_hatalari(dosya), "");
    EXPECT_NEAR(orta_parlaklik(dosya), 90, 3);
}

std::optional<hat::KayitOlayi> sonuc_bekle(hat::HatTutamaci& h) {
    for (int i = 0; i < 200; ++i) {
        auto o = h.kayit_olayini_bekle(100ms);
        if (o && (o->tur == hat::KayitOlayi::Bitti || o->tur == hat::KayitOlayi::Basarisiz)) return o;
    }
    return std::nullopt;
}

// Through the media line: a stop finishes the programme and the per-source files and counts them;
// a composition that fails mid-recording still finishes every file before *failed* goes out.
TEST(IsoKayitlari, DurdurmadaVeBozulmadaDosyalarBitirilir) {
    SINAMA_ARAC_GEREKLI("ffprobe");
    struct Durum {
        const char* ad;
        std::optional<int> bozulma;
        bool iso;
        uint32_t tur, sayi;
        std::string mesaj;
        bool iso_dosyalari;
    };
    const Durum durumlar[] = {
        {"durdurma", std::nullopt, true, hat::KayitOlayi::Bitti, 2, "", true},
        {"bozulma", 20, true, hat::KayitOlayi::Basarisiz, 0, "çizim bozuldu", true},
        {"iso istenmedi", std::nullopt, false, hat::KayitOlayi::Bitti, 0, "", false},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        sinama::GeciciKlasor k;
        const fs::path yol = k / "k.mp4";
        hat::HatBaslangici b;
        b.cizici = std::make_unique<SahteCizici>(d.bozulma);
        auto h = hat::medya_hattini_baslat(std::move(b));
        hat::HatAyarlari a;
        a.iso_girisleri = {{"program", "Program videosu", gri_yuva(50)},
                           {"kose", "Köşe videosu", gri_yuva(190)},
                           {"bos", "Boş", std::make_shared<yakalama::KareYuvasi>()}};
        ASSERT_TRUE(h.kaydi_baslat(yol, d.iso, kGoruntu, a, hat::HatSesSecimi::Yok));
        bool sonuclandi = false;
        for (int i = 0; i < 100 && !sonuclandi; ++i) {
            auto o = h.kayit_olayini_bekle(100ms);
            ASSERT_TRUE(!o || o->tur != hat::KayitOlayi::Basarisiz || d.bozulma) << o->mesaj;
            if (o && (o->tur == hat::KayitOlayi::Basarisiz || (o->tur == hat::KayitOlayi::Ilerleme && o->yazilan >= 30))) {
                sonuclandi = true;
                if (o->tur == hat::KayitOlayi::Basarisiz) {
                    EXPECT_EQ(o->mesaj, d.mesaj);
                    break;
                }
                h.kaydi_durdur();
                auto son = sonuc_bekle(h);
                ASSERT_TRUE(son);
                EXPECT_EQ(son->tur, d.tur) << son->mesaj;
                EXPECT_EQ(son->sayi, d.sayi);
            }
        }
        ASSERT_TRUE(sonuclandi);
        h.kapat();
        const fs::path dosyalar[] = {yol, k / "k — Program videosu.mp4", k / "k — Köşe videosu.mp4"};
        for (const auto& p : dosyalar) {
            SCOPED_TRACE(p.filename().string());
            if (p != yol && !d.iso_dosyalari) {
                EXPECT_FALSE(fs::exists(p));
                continue;
            }
            auto r = ffprobe(p, "format=duration");
            ASSERT_EQ(r.kod, 0) << r.hata;
            EXPECT_GT(std::stod(r.cikti.substr(9)), 0.3) << r.cikti;
            EXPECT_EQ(cozum_hatalari(p), "");
        }
        EXPECT_FALSE(fs::exists(k / "k — Boş.mp4"));
        if (d.iso_dosyalari) {
            EXPECT_NEAR(orta_parlaklik(k / "k — Program videosu.mp4"), 50, 3);
            EXPECT_NEAR(orta_parlaklik(k / "k — Köşe videosu.mp4"), 190, 3);
        }
    }
}

}  // namespace

namespace {

// Video frames ffprobe reads in the file; -1 when it cannot read it.
int kare_sayisi(const fs::path& p) {
    auto s = sinama::calistir({sinama::arac_bul("ffprobe"), "-v", "error", "-select_streams", "v:0", "-count_frames",
                               "-show_entries", "stream=nb_read_frames", "-of", "csv=p=0", p.string()},
                              {}, 30);
    if (s.cikis_kodu != 0 || s.cikti.empty() || !std::isdigit(static_cast<unsigned char>(s.cikti[0]))) return -1;
    return std::stoi(s.cikti);
}

std::vector<hat::IsoGirisi> uc_giris() {
    return {{"program", "Program videosu", gri_yuva(50)},
            {"kose", "Köşe videosu", gri_yuva(190)},
            {"bos", "Boş", std::make_shared<yakalama::KareYuvasi>()}};
}

// What escapes a tick ends the line's thread mid-recording, with no ending of its own: the
// programme and per-source files stay as far as they were written and play to their last frame;
// a source that never gave a picture leaves no file, as at a stop.
TEST(KayitHatti, HatCokunceDosyalarYazildigiKadarKalir) {
    SINAMA_ARAC_GEREKLI("ffprobe");
    constexpr int kCokmeTiki = 45;
    sinama::GeciciKlasor k;
    const fs::path yol = k / "k.mp4";
    hat::HatBaslangici b;
    b.cizici = std::make_unique<SahteCizici>(std::nullopt, kCokmeTiki);
    auto h = hat::medya_hattini_baslat(std::move(b));
    hat::HatAyarlari a;
    a.iso_girisleri = uc_giris();
    ASSERT_TRUE(h.kaydi_baslat(yol, true, kGoruntu, a, hat::HatSesSecimi::Yok));
    // Its events end when the line goes (the channel closes); the thread is then joined.
    std::vector<hat::KayitOlayi> olaylar;
    for (int i = 0; i < 300 && !h.bitti(); ++i)
        if (auto o = h.kayit_olayini_bekle(100ms)) olaylar.push_back(std::move(*o));
    h.kapat();
    for (auto& o : h.kayit_olaylarini_al()) olaylar.push_back(std::move(o));
    uint64_t ilerleme = 0;
    for (const auto& o : olaylar) {
        EXPECT_NE(o.tur, hat::KayitOlayi::Bitti);
        EXPECT_NE(o.tur, hat::KayitOlayi::Basarisiz) << o.mesaj;
        if (o.tur == hat::KayitOlayi::Ilerleme) ilerleme = o.yazilan;
    }
    // At least the frames the last progress counted, at most one per tick drawn.
    ASSERT_GE(ilerleme, 10u);
    const int ana = kare_sayisi(yol);
    EXPECT_GE(ana, int(ilerleme));
    EXPECT_LE(ana, kCokmeTiki);
    EXPECT_EQ(cozum_hatalari(yol), "");
    for (const auto& [ad, gri] : {std::pair{"k — Program videosu.mp4", 50}, std::pair{"k — Köşe videosu.mp4", 190}}) {
        SCOPED_TRACE(ad);
        const int n = kare_sayisi(k / ad);
        EXPECT_GT(n, 0);
        EXPECT_LE(n, kCokmeTiki);
        EXPECT_EQ(cozum_hatalari(k / ad), "");
        EXPECT_NEAR(orta_parlaklik(k / ad), gri, 3);
    }
    EXPECT_FALSE(fs::exists(k / "k — Boş.mp4"));
}

// A per-source file whose writer thread the system refuses fails to open as any per-source
// opening fails: nothing is shown, its key is not tried again, the next source still gets its
// file and the recording goes on to its finish, which counts the one file.
TEST(KayitHatti, ReddedilenIsoYazicisiKaydiDurdurmaz) {
    SINAMA_ARAC_GEREKLI("ffprobe");
    sinama::GeciciKlasor k;
    const fs::path yol = k / "k.mp4";
    hat::HatBaslangici b;
    b.cizici = std::make_unique<SahteCizici>();
    auto h = hat::medya_hattini_baslat(std::move(b));
    ASSERT_TRUE(h.kaydi_baslat(yol, true, kGoruntu, {}, hat::HatSesSecimi::Yok));
    auto basladi = h.kayit_olayini_bekle(5s);
    ASSERT_TRUE(basladi);
    ASSERT_EQ(basladi->tur, hat::KayitOlayi::Basladi) << basladi->mesaj;
    // The sources come while recording; the first one's writer is refused.
    is_parcacigi::sinamada_reddet("kayit-yazici");
    hat::HatAyarlari a;
    a.iso_girisleri = {{"kose", "Köşe videosu", gri_yuva(190)}, {"program", "Program videosu", gri_yuva(50)}};
    hat::hat_ayarlarini_yaz(*h.ayarlar(), a);
    std::optional<hat::KayitOlayi> son;
    for (int i = 0; i < 100 && !son; ++i) {
        auto o = h.kayit_olayini_bekle(100ms);
        if (!o) continue;
        ASSERT_NE(o->tur, hat::KayitOlayi::Basarisiz) << o->mesaj;
        if (o->tur == hat::KayitOlayi::Ilerleme && o->yazilan >= 30) {
            ASSERT_TRUE(h.kaydi_durdur());
            son = sonuc_bekle(h);
        }
    }
    is_parcacigi::sinamada_reddet("kayit-yazici", 0);
    ASSERT_TRUE(son);
    EXPECT_EQ(son->tur, hat::KayitOlayi::Bitti) << son->mesaj;
    EXPECT_EQ(son->sayi, 1u);
    EXPECT_FALSE(h.bitti());
    h.kapat();
    EXPECT_FALSE(fs::exists(k / "k — Köşe videosu.mp4"));
    EXPECT_FALSE(fs::exists(k / "k — Köşe videosu (2).mp4"));
    EXPECT_GT(kare_sayisi(k / "k — Program videosu.mp4"), 0);
    EXPECT_NEAR(orta_parlaklik(k / "k — Program videosu.mp4"), 50, 3);
    EXPECT_GT(kare_sayisi(yol), 0);
}

// The recorder's writer thread fails after `g_olum` pictures.
std::atomic<int64_t> g_olum{-1};
void olumcul_kanca(uint64_t kodlanan) {
    if (int64_t(kodlanan) == g_olum.load()) throw std::runtime_error("sınama: yazıcı çöktü");
}

// The recording's writer thread fails mid-recording: the recording fails with the recorder's
// text, never counted as finished, and the frames the writer wrote stay in the file.
TEST(KayitHatti, YaziciCokunceKayitBasarisizDosyaKalir) {
    SINAMA_ARAC_GEREKLI("ffprobe");
    sinama::GeciciKlasor k;
    const fs::path yol = k / "k.mp4";
    g_olum = 20;
    cikis::sinamada_kare_oncesi(&olumcul_kanca);
    hat::HatBaslangici b;
    b.cizici = std::make_unique<SahteCizici>();
    auto h = hat::medya_hattini_baslat(std::move(b));
    ASSERT_TRUE(h.kaydi_baslat(yol, false, kGoruntu, {}, hat::HatSesSecimi::Yok));
    std::optional<hat::KayitOlayi> son;
    bool durduruldu = false;
    for (int i = 0; i < 200 && !son; ++i) {
        auto o = h.kayit_olayini_bekle(100ms);
        if (!o) continue;
        if (o->tur == hat::KayitOlayi::Bitti || o->tur == hat::KayitOlayi::Basarisiz) son = o;
        // A writer that went on unnoticed would be stopped here and reported at its finish.
        if (o->tur == hat::KayitOlayi::Ilerleme && o->yazilan + o->atilan >= 90 && !durduruldu)
            durduruldu = h.kaydi_durdur();
    }
    h.kapat();
    cikis::sinamada_kare_oncesi(nullptr);
    ASSERT_TRUE(son);
    EXPECT_EQ(son->tur, hat::KayitOlayi::Basarisiz);
    EXPECT_EQ(son->mesaj, "kayıt kapatılamadı (sınama: yazıcı çöktü)");
    EXPECT_EQ(kare_sayisi(yol), 20);
    EXPECT_EQ(cozum_hatalari(yol), "");
}

}  // namespace
