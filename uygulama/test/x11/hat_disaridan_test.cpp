// What goes out, from outside. Two library videos (red with a 1 kHz tone, blue and silent), the red
// one put on PROGRAM with the keys, streamed by clicks to nginx and to a vertical SRT listener and
// recorded. The received streams and the recording are decoded: the streams are red, the vertical
// one 720 × 1280; the recording carries the tone, then a one-second blend to blue, the replay of the
// red seconds, and blue as the second picture in a corner and then side by side. Per-source files:
// a red phone and a blue SRT encoder open as live inputs (video files get no file of their own),
// a recording with the option on leaves one file per input, each of its colour, beside the
// programme's.
// gtest first: Xlib's macros (None, Success) would break its headers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <regex>
#include <sstream>

#include "sinama/kapi_kilidi.h"
#include "sinama/nginx_rtmp.h"
#include "uygulama/test/x11/anahtar_zinciri.h"
#include "uygulama/test/x11/pencere_fiksturu.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using json = nlohmann::json;
using x11_fiksturu::oge;
using x11_fiksturu::Oturum;
using x11_fiksturu::seritte;
using x11_fiksturu::yayin_olculdu;
using x11_fiksturu::OzelAnahtarZinciri;

constexpr int kW = 32, kH = 18;  // the decoded pictures are looked at this small

// A library video of one colour, with a 1 kHz tone when asked.
void renkli_video(const fs::path& yol, const std::string& renk, bool tonlu, const fs::path& kayit) {
    std::vector<std::string> k{sinama::arac_bul("ffmpeg"), "-nostdin", "-v", "error", "-f", "lavfi", "-i",
                               "color=c=" + renk + ":s=320x180:r=30"};
    if (tonlu) k.insert(k.end(), {"-f", "lavfi", "-i", "sine=f=1000:r=48000"});
    k.insert(k.end(), {"-t", "10", "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p"});
    if (tonlu) k.insert(k.end(), {"-c:a", "aac", "-b:a", "96k"});
    k.push_back(yol.string());
    const auto r = sinama::calistir(k, {}, 60);
    ASSERT_EQ(r.cikis_kodu, 0) << r.hata << kayit;
}

// Every picture of a file's first video stream, scaled to kW × kH, as RGB bytes.
std::vector<std::vector<uint8_t>> kareler(const fs::path& dosya, const std::string& ek_suzgec = {}) {
    const auto r = sinama::calistir({sinama::arac_bul("ffmpeg"), "-nostdin", "-v", "error", "-i", dosya.string(), "-an",
                                     "-fps_mode", "passthrough", "-vf", ek_suzgec + "scale=" + std::to_string(kW) + ":" + std::to_string(kH),
                                     "-f", "rawvideo", "-pix_fmt", "rgb24", "-"},
                                    {}, 120);
    std::vector<std::vector<uint8_t>> v;
    const size_t boy = size_t(kW) * kH * 3;
    for (size_t i = 0; i + boy <= r.cikti.size(); i += boy)
        v.emplace_back(r.cikti.begin() + long(i), r.cikti.begin() + long(i + boy));
    return v;
}

struct Renk {
    int r, g, b;
};
Renk piksel(const std::vector<uint8_t>& k, int x, int y) {
    const size_t i = (size_t(y) * kW + size_t(x)) * 3;
    return {k[i], k[i + 1], k[i + 2]};
}
bool kirmizi(Renk c) { return c.r > 150 && c.g < 80 && c.b < 80; }
bool mavi(Renk c) { return c.b > 150 && c.r < 80 && c.g < 80; }
// A cross-fade's middle: both colours at once, neither whole.
bool karisik(Renk c) { return c.r >= 50 && c.r <= 215 && c.b >= 50 && c.b <= 215 && c.g < 80; }

// One letter per picture of the programme: R red, B blue, M a blend of the two, P red with blue in
// the bottom-right corner, S red left and blue right, '.' anything else.
char sinif(const std::vector<uint8_t>& k) {
    const Renk orta = piksel(k, kW / 2, kH / 2), sol_ust = piksel(k, 4, 3), kose = piksel(k, kW - 5, kH - 4);
    const Renk sol = piksel(k, kW / 4, kH / 2), sag = piksel(k, 3 * kW / 4, kH / 2);
    if (kirmizi(orta) && kirmizi(sol_ust) && kirmizi(kose)) return 'R';
    if (mavi(orta) && mavi(sol_ust) && mavi(kose)) return 'B';
    if (karisik(orta) && karisik(sol_ust) && karisik(kose)) return 'M';
    if (kirmizi(orta) && kirmizi(sol_ust) && mavi(kose)) return 'P';
    if (kirmizi(sol) && mavi(sag)) return 'S';
    return '.';
}

// The runs of a letter sequence with their lengths ("RRRMMB" → R3 M2 B1).
std::vector<std::pair<char, size_t>> diziler(const std::string& s) {
    std::vector<std::pair<char, size_t>> v;
    for (char c : s) {
        if (!v.empty() && v.back().first == c) ++v.back().second;
        else v.push_back({c, 1});
    }
    return v;
}

// Whether `beklenen` appears in order among the runs at least `en_az` long.
bool sirayla_var(const std::string& s, std::string_view beklenen, size_t en_az) {
    size_t i = 0;
    for (const auto& [c, n] : diziler(s))
        if (i < beklenen.size() && c == beklenen[i] && n >= en_az) ++i;
    return i == beklenen.size();
}

// The share of a sound's energy at 1 kHz (Goertzel over 48 kHz mono samples) and its RMS, 0..1.
std::pair<double, double> ton_payi(const std::string& pcm) {
    const size_t n = pcm.size() / 2;
    if (n == 0) return {0, 0};
    const double w = 2 * M_PI * 1000.0 / 48000.0, c = 2 * std::cos(w);
    double s1 = 0, s2 = 0, toplam = 0;
    for (size_t i = 0; i < n; ++i) {
        int16_t o;
        std::memcpy(&o, pcm.data() + 2 * i, 2);
        const double x = o / 32768.0;
        toplam += x * x;
        const double s0 = x + c * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    const double guc = (s1 * s1 + s2 * s2 - c * s1 * s2) * 2 / double(n);  // power of the 1 kHz component
    return {toplam > 0 ? guc / toplam : 0, std::sqrt(toplam / double(n))};
}

// The recording clock of the strip shows at least `sn` seconds (within 90 s).
bool kayit_suresi(Oturum& o, int sn) {
    const auto yeter = [&](const json& t) { return x11_fiksturu::kayit_saniyesi(t).value_or(0) >= sn; };
    return yeter(o.bekle(yeter, 90s));
}

TEST(HatDisaridanTekBasina, ProgramKayitVeYayinlardaDir) {
    SINAMA_NGINX_GEREKLI();
    for (const char* arac : {"ffmpeg", "ffprobe", "srt-live-transmit", "xdotool", "gnome-keyring-daemon", "dbus-daemon",
                             "secret-tool"})
        if (sinama::arac_bul(arac).empty()) GTEST_SKIP() << arac << " yok";
    sinama::NginxAyari ayar;
    ayar.kayit = true;
    std::string neden;
    auto nginx = sinama::NginxRtmp::baslat(ayar, &neden);
    ASSERT_TRUE(nginx) << neden;

    auto k = std::make_shared<sinama::GeciciKlasor>();
    const int srt_kapi = sinama::bos_kapi(true);
    auto dinleyici = std::make_unique<sinama::ArkaPlanSureci>(sinama::srt_dinleyici_komutu(srt_kapi, ""), *k / "dikey.ts",
                                                              *k / "srt.hata");
    ASSERT_TRUE(sinama::udp_kapisi_baglanana_kadar_bekle(srt_kapi));
    OzelAnahtarZinciri zincir(*k);
    ASSERT_TRUE(zincir.hazir()) << sinama::dosya_oku(*k / "zincir.hata");
    ASSERT_TRUE(x11_fiksturu::anahtar_sakla("hedef-sinama-1", "kirmizi-akis"));
    ASSERT_TRUE(x11_fiksturu::anahtar_sakla("hedef-sinama-2", "dikey-akis"));

    const fs::path veri = *k / "veri/Vavudevi";
    fs::create_directories(veri / "varliklar");
    renkli_video(veri / "varliklar/medya-1.mp4", "red", true, veri);
    renkli_video(veri / "varliklar/medya-2.mp4", "blue", false, veri);
    // The replay keeps 8 s and plays them at full speed.
    std::ofstream(veri / "yayin.tsv") << "vavudevi-yayin\t1\nmedya\t1\tmedya-1.mp4\tKırmızı\t1\n"
                                         "medya\t2\tmedya-2.mp4\tMavi\t1\ntekrar\t1\t8\t100\n";
    std::ofstream(veri / "hedefler.tsv") << "vavudevi-hedefleri\t1\noturum\tsinama\nsonraki\t3\n"
                                         << "hedef\t1\trtmp\t1\t1\t" << nginx->adres() << "\tAna\n"
                                         << "hedef\t2\tsrt\t1\t1\tsrt://127.0.0.1:" << srt_kapi << "\tDikey\n"
                                         << "kalite\t1\t720p\nkalite\t2\t720p\ndikey\t2\n";
    const std::string kirmizi_anahtar = "video:medya-1.mp4", mavi_anahtar = "video:medya-2.mp4";
    const auto oturum = [&] { return sinama::dosya_oku(veri / "oturum.tsv"); };
    const auto var = [&](const std::string& satir) { return oturum().find(satir + "\n") != std::string::npos; };

    Oturum o(k);
    ASSERT_NE(o.pencere, 0u) << o.c.gunluk() << o.c.hata();
    ASSERT_TRUE(sinama::bekle([&] { return x11_fiksturu::metinler(o.c.tanik(), "kaynak-karosu").size() >= 2; }, 60s));

    // 1. Keys: 2 opens the blue video on preview, 1 the red one; Enter cuts red to PROGRAM.
    ASSERT_EQ(std::system(("xdotool windowfocus --sync " + std::to_string(o.pencere)).c_str()), 0);
    ASSERT_TRUE(o.x.tikla(o.pencere, 680, 60));
    ASSERT_TRUE(o.x.tus("2"));
    ASSERT_TRUE(sinama::bekle([&] { return var("onizleme\t" + mavi_anahtar); }, 30s)) << oturum();
    ASSERT_TRUE(o.x.tus("1"));
    ASSERT_TRUE(sinama::bekle([&] { return var("onizleme\t" + kirmizi_anahtar); }, 30s)) << oturum();
    ASSERT_TRUE(o.x.tus("Return"));
    ASSERT_TRUE(sinama::bekle([&] { return var("program\t" + kirmizi_anahtar); }, 30s)) << oturum();

    // Live to both destinations, then the recording.
    ASSERT_TRUE(o.onaylayarak("Yayını başlat", "Yine de yayınla", [](const json& j) { return seritte(j, "YAYINDA"); }))
        << o.c.gunluk();
    ASSERT_TRUE(yayin_olculdu(o.bekle(yayin_olculdu, 30s))) << o.c.gunluk();
    ASSERT_TRUE(o.onaylayarak("Kaydı başlat", "Yine de kaydet", [](const json& j) { return seritte(j, "KAYITTA"); }))
        << o.c.gunluk();
    ASSERT_TRUE(kayit_suresi(o, 8)) << o.c.gunluk();
    json t = o.tikla_bekle("Yayını bitir", [](const json& j) { return seritte(j, "Emin misin? Bitir") != nullptr; });
    t = o.tikla_bekle("Emin misin? Bitir", [](const json& j) { return seritte(j, "Yayını başlat") != nullptr; });
    ASSERT_TRUE(seritte(o.bekle([](const json& j) { return seritte(j, "Yayını başlat"); }, 60s), "Yayını başlat"))
        << o.c.gunluk();

    // 3. A one-second blend to blue: the transition's length, a drag value (0.05 s a pixel), dragged
    // by what is missing until it reads 1,00; then blue on preview and the transition key.
    const auto uzunluk = [&]() -> std::optional<double> {
        // The strip's drag box shows the seconds alone ("1,00", the tile's decimal sign); its tile
        // names the unit.
        for (auto m : x11_fiksturu::metinler(o.c.tanik(), "surukle"))
            if (std::regex_match(m, std::regex("[0-9]+,[0-9][0-9]"))) {
                m[m.find(',')] = '.';
                return std::atof(m.c_str());
            }
        return std::nullopt;
    };
    for (int adim = 0; adim < 8 && uzunluk() && std::abs(*uzunluk() - 1.0) > 0.01; ++adim) {
        char metin[16];
        std::snprintf(metin, sizeof metin, "%.2f", *uzunluk());
        *std::strchr(metin, '.') = ',';
        const auto yer = o.orta(metin, "surukle");
        ASSERT_TRUE(yer) << metin;
        const int fark = int(std::lround((1.0 - *uzunluk()) / 0.05));
        int kx = 0, ky = 0;
        Window cocuk = 0;
        XTranslateCoordinates(o.x.d(), o.pencere, DefaultRootWindow(o.x.d()), yer->first, yer->second, &kx, &ky, &cocuk);
        const int yon = fark > 0 ? 1 : -1;
        const std::string surukle = "xdotool mousemove " + std::to_string(kx) + " " + std::to_string(ky) +
                                    " mousedown 1 sleep 0.2 mousemove " + std::to_string(kx + 4 * yon) + " " +
                                    std::to_string(ky) + " sleep 0.2 mousemove " + std::to_string(kx + fark) + " " +
                                    std::to_string(ky) + " sleep 0.2 mouseup 1";
        ASSERT_EQ(std::system(surukle.c_str()), 0);
        const std::string once = metin;
        sinama::bekle([&] { return oge(o.c.tanik(), once, "surukle") == nullptr; }, 3s);
    }
    ASSERT_NE(oge(o.c.tanik(), "1,00", "surukle"), nullptr) << o.c.tanik().dump(1);
    ASSERT_TRUE(o.x.tus("2"));
    ASSERT_TRUE(sinama::bekle([&] { return var("onizleme\t" + mavi_anahtar); }, 30s)) << oturum();
    ASSERT_TRUE(o.x.tus("space"));
    ASSERT_TRUE(sinama::bekle([&] { return var("program\t" + mavi_anahtar); }, 30s)) << oturum();

    // 5. TEKRAR: the last 8 s on PROGRAM, then back to blue.
    ASSERT_TRUE(o.yeniden_deneyerek("TEKRAR", [&] { return var("program\ttekrar:"); })) << oturum() << o.c.gunluk();
    ASSERT_TRUE(sinama::bekle([&] { return var("program\t" + mavi_anahtar); }, 40s)) << oturum();

    // 2. Red back on PROGRAM (blue goes to preview), blue as the second picture in the corner, then
    // side by side.
    ASSERT_TRUE(o.x.tus("1"));
    ASSERT_TRUE(sinama::bekle([&] { return var("onizleme\t" + kirmizi_anahtar); }, 30s)) << oturum();
    ASSERT_TRUE(o.x.tus("Return"));
    ASSERT_TRUE(sinama::bekle([&] { return var("program\t" + kirmizi_anahtar); }, 30s)) << oturum();
    // Red's sound on PROGRAM brings the right panel's "Ses" tab, and its tab row pushes the panel's
    // content down by a row: clicked before it came, the place read for "Görüntü" held the match
    // card's "Maçı adım adım kur" and the click opened the event page.
    ASSERT_NE(oge(o.bekle([](const json& j) { return oge(j, "Ses") != nullptr; }), "Ses"), nullptr) << o.c.gunluk();
    t = o.tikla_bekle("Görüntü", [](const json& j) { return oge(j, "RESİM İÇİNDE RESİM") != nullptr; }, "secilebilir");
    ASSERT_NE(oge(t, "RESİM İÇİNDE RESİM"), nullptr) << t.dump(1);
    t = o.tikla_bekle("Mavi", [](const json& j) { return oge(j, "Yayına al") && (*oge(j, "Yayına al"))["etkin"] == true; },
                      "secilebilir");
    // The card's button lies below the window's edge: the panel is scrolled to it.
    ASSERT_TRUE(o.x.imlec(o.pencere, 1100, 600));
    ASSERT_EQ(std::system("xdotool click --repeat 6 --delay 50 5"), 0);
    t = o.tikla_bekle("Yayına al", [](const json& j) { return oge(j, "Yayından kaldır") != nullptr; });
    ASSERT_NE(oge(t, "Yayından kaldır"), nullptr) << t.dump(1);
    const auto saat = [&] { return std::chrono::steady_clock::now(); };
    auto bas = saat();
    t = o.bekle([&](const json&) { return saat() - bas > 3s; }, 10s);
    t = o.tikla_bekle("Yan yana", [](const json& j) { return oge(j, "Sığdır") != nullptr; });
    ASSERT_NE(oge(t, "Sığdır"), nullptr) << t.dump(1);
    bas = saat();
    o.bekle([&](const json&) { return saat() - bas > 3s; }, 10s);
    t = o.tikla_bekle("Kaydı durdur", [](const json& j) { return seritte(j, "Kaydı başlat") != nullptr; });
    ASSERT_TRUE(seritte(o.bekle([](const json& j) { return seritte(j, "Kaydı başlat"); }, 60s), "Kaydı başlat"))
        << o.c.gunluk();

    // The streams: nginx's copy is red; the vertical one is 720 × 1280 and red.
    dinleyici->bitmesini_bekle(10);
    dinleyici.reset();
    nginx->durdur();
    const auto flv = nginx->kayit_dosyasi("kirmizi-akis");
    const auto yatay = kareler(flv);
    ASSERT_GT(yatay.size(), 60u) << nginx->hata_gunlugu();
    EXPECT_EQ(sinif(yatay[yatay.size() / 2]), 'R');
    const auto boyut = sinama::calistir({sinama::arac_bul("ffprobe"), "-v", "error", "-select_streams", "v:0",
                                         "-show_entries", "stream=width,height", "-of", "csv=p=0",
                                         (*k / "dikey.ts").string()});
    EXPECT_EQ(boyut.cikti.substr(0, 9), "720,1280\n") << boyut.hata << sinama::dosya_oku(*k / "srt.hata");
    const auto dikey = kareler(*k / "dikey.ts");
    ASSERT_GT(dikey.size(), 60u);
    EXPECT_EQ(sinif(dikey[dikey.size() / 2]), 'R');

    // The recording: H.264 and AAC, the tone under the red seconds, and the pictures in order.
    std::vector<fs::path> mp4;
    for (const auto& e : fs::directory_iterator(*k / "Videos/Vavudevi"))
        if (e.path().extension() == ".mp4") mp4.push_back(e.path());
    ASSERT_EQ(mp4.size(), 1u) << o.c.gunluk();
    const auto kodek = sinama::calistir({sinama::arac_bul("ffprobe"), "-v", "error", "-show_entries",
                                         "stream=codec_name", "-of", "default=nw=1", mp4[0].string()});
    EXPECT_NE(kodek.cikti.find("codec_name=h264"), std::string::npos) << kodek.cikti << kodek.hata;
    EXPECT_NE(kodek.cikti.find("codec_name=aac"), std::string::npos) << kodek.cikti;
    const auto ses = sinama::calistir({sinama::arac_bul("ffmpeg"), "-nostdin", "-v", "error", "-ss", "1", "-t", "4", "-i",
                                       mp4[0].string(), "-vn", "-ac", "1", "-ar", "48000", "-f", "s16le", "-"});
    const auto [pay, rms] = ton_payi(ses.cikti);
    EXPECT_GT(pay, 0.8) << "the recorded sound is the programme's 1 kHz tone";
    EXPECT_GT(rms, 0.02);

    std::string dizi;
    for (const auto& kare : kareler(mp4[0])) dizi += sinif(kare);
    // Red first for the seconds before the blend; the replay shows red again before blue returns;
    // then the corner and the halves.
    const auto ilk = diziler(dizi);
    ASSERT_FALSE(ilk.empty());
    EXPECT_EQ(ilk[0].first, 'R') << dizi;
    EXPECT_GE(ilk[0].second, 150u) << dizi;
    EXPECT_TRUE(sirayla_var(dizi, "RMBRBRPS", 3)) << dizi;
    // A blend, not a cut: by the pictures' own times (a loaded machine drops some), from the last
    // picture still counted red to the first counted blue. Those counts take in the blend's outer
    // thirds, so a one-second blend spans about 0.4 s here, a cut one picture.
    const auto zamanlar = sinama::calistir({sinama::arac_bul("ffprobe"), "-v", "error", "-select_streams", "v:0",
                                            "-show_entries", "frame=pts_time", "-of", "csv=p=0", mp4[0].string()});
    std::vector<double> an;
    std::istringstream in(zamanlar.cikti);
    for (std::string l; std::getline(in, l);)
        if (!l.empty()) an.push_back(std::atof(l.c_str()));
    ASSERT_EQ(an.size(), dizi.size()) << zamanlar.hata;
    const size_t karisim = dizi.find('M');
    ASSERT_NE(karisim, std::string::npos) << dizi;
    const size_t son_kirmizi = dizi.find_last_of('R', karisim), ilk_mavi = dizi.find('B', karisim);
    ASSERT_NE(son_kirmizi, std::string::npos) << dizi;
    ASSERT_NE(ilk_mavi, std::string::npos) << dizi;
    EXPECT_GT(an[ilk_mavi] - an[son_kirmizi], 0.2) << dizi.substr(son_kirmizi, ilk_mavi - son_kirmizi + 1);
    EXPECT_LT(an[ilk_mavi] - an[son_kirmizi], 1.6);
}

constexpr const char* kTelefonKodu = "r3dk7mn2pq";
constexpr const char* kSrtKodu = "b2uea3c4d5";

// A sender of one colour, paced, for a minute.
std::vector<std::string> renkli_gonderen(const std::string& renk, const std::string& bicim, const std::string& adres) {
    return {sinama::arac_bul("ffmpeg"), "-nostdin", "-v", "error", "-re", "-f", "lavfi", "-i",
            "color=c=" + renk + ":s=320x180:r=25", "-t", "60", "-c:v", "libx264", "-preset", "ultrafast", "-bf", "0",
            "-g", "25", "-pix_fmt", "yuv420p", "-f", bicim, adres};
}

TEST(HatDisaridanTekBasina, IsoKaynaklariAyriDosyada) {
    const sinama::KapiKilidi telefon_kapisi(1936);  // the phone ingest's fixed port
    for (const char* arac : {"ffmpeg", "ffprobe", "xdotool"})
        if (sinama::arac_bul(arac).empty()) GTEST_SKIP() << arac << " yok";
    auto k = std::make_shared<sinama::GeciciKlasor>();
    const int srt_kapi = sinama::bos_kapi(true);
    const fs::path veri = *k / "veri/Vavudevi";
    fs::create_directories(veri);
    std::ofstream(veri / "yayin.tsv") << "vavudevi-yayin\t1\ntelefon\t1\t" << kTelefonKodu << "\nsrt\t1\t" << kSrtKodu
                                      << "\nsrt_kapi\t" << srt_kapi << "\niso\t1\n";
    const auto oturum = [&] { return sinama::dosya_oku(veri / "oturum.tsv"); };
    const auto var = [&](const std::string& satir) { return oturum().find(satir + "\n") != std::string::npos; };

    Oturum o(k);
    ASSERT_NE(o.pencere, 0u) << o.c.gunluk() << o.c.hata();
    std::vector<std::string> karolar;
    ASSERT_TRUE(sinama::bekle([&] {
        karolar = x11_fiksturu::metinler(o.c.tanik(), "kaynak-karosu");
        return std::find(karolar.begin(), karolar.end(), "srt:") != karolar.end();
    }, 60s)) << o.c.tanik().dump(1);
    const auto tus = [&](const std::string& anahtar) {
        return std::to_string(std::find(karolar.begin(), karolar.end(), anahtar) - karolar.begin() + 1);
    };
    ASSERT_EQ(std::system(("xdotool windowfocus --sync " + std::to_string(o.pencere)).c_str()), 0);
    ASSERT_TRUE(o.x.tikla(o.pencere, 680, 60));
    ASSERT_TRUE(o.x.tus(tus("srt:")));
    ASSERT_TRUE(sinama::bekle([&] { return var("acik\tsrt:"); }, 30s)) << oturum() << o.c.gunluk();
    ASSERT_TRUE(o.x.tus(tus("telefon:")));
    ASSERT_TRUE(sinama::bekle([&] { return var("onizleme\ttelefon:"); }, 30s)) << oturum() << o.c.gunluk();
    sinama::ArkaPlanSureci telefon(renkli_gonderen("red", "flv", std::string("rtmp://127.0.0.1:1936/canli/") + kTelefonKodu),
                                   *k / "telefon.out", *k / "telefon.err");
    sinama::ArkaPlanSureci srt(renkli_gonderen("blue", "mpegts", "srt://127.0.0.1:" + std::to_string(srt_kapi) +
                                                                   "?latency=300&connect_timeout=3000&streamid=" + kSrtKodu),
                               *k / "srt.out", *k / "srt.err");
    ASSERT_TRUE(sinama::bekle([&] {
        size_t n = 0;
        for (const auto& m : x11_fiksturu::metinler(o.c.tanik(), "karo-durumu"))
            if (m.starts_with("Akış var")) ++n;
        return n >= 2;
    }, 60s)) << sinama::dosya_oku(*k / "telefon.err") << sinama::dosya_oku(*k / "srt.err") << o.c.gunluk();
    ASSERT_TRUE(o.x.tus("Return"));
    ASSERT_TRUE(sinama::bekle([&] { return var("program\ttelefon:"); }, 30s)) << oturum();

    ASSERT_TRUE(o.onaylayarak("Kaydı başlat", "Yine de kaydet", [](const json& j) { return seritte(j, "KAYITTA"); }))
        << o.c.gunluk();
    ASSERT_TRUE(kayit_suresi(o, 5)) << o.c.gunluk();
    o.tikla_bekle("Kaydı durdur", [](const json& j) { return seritte(j, "Kaydı başlat") != nullptr; });
    ASSERT_TRUE(seritte(o.bekle([](const json& j) { return seritte(j, "Kaydı başlat"); }, 60s), "Kaydı başlat"))
        << o.c.gunluk();

    // The programme's file and one per input, each with its input's colour. How many pictures an
    // input's file holds depends on how fast the machine lets its sender and the recorder run (a
    // bench's matter); a second of them is enough to tell the colour.
    std::vector<fs::path> mp4;
    for (const auto& e : fs::recursive_directory_iterator(*k / "Videos/Vavudevi"))
        if (e.path().extension() == ".mp4") mp4.push_back(e.path());
    std::sort(mp4.begin(), mp4.end());
    ASSERT_EQ(mp4.size(), 3u) << o.c.gunluk();
    std::string renkler;
    for (const auto& f : mp4) {
        const auto v = kareler(f);
        ASSERT_GE(v.size(), 25u) << f;
        renkler += sinif(v[v.size() / 2]);
    }
    std::sort(renkler.begin(), renkler.end());
    EXPECT_EQ(renkler, "BRR") << "programme red, the phone's file red, the SRT input's blue";
    EXPECT_NE(o.c.gunluk().find("2 ISO dosyası"), std::string::npos) << o.c.gunluk();
}

}  // namespace
