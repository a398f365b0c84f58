// Going live from outside, as a user clicks it under the test's X server: the output strip names
// why it cannot go live, "Hedefler" opens the destinations page, a stream key pasted with a space at
// its end is kept trimmed in a private gnome-keyring, the destination still without a key is named
// in amber and gets no connection, and two presses stream to nginx with its RTMP module until the
// armed second stop press ends it; two presses record an MP4. The key reaches no file and no log line.
#include <gtest/gtest.h>

#include <fstream>

#include "sinama/nginx_rtmp.h"
#include "uygulama/test/x11/anahtar_zinciri.h"
#include "uygulama/test/x11/pencere_fiksturu.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using x11_fiksturu::oge;
using x11_fiksturu::OzelAnahtarZinciri;
using x11_fiksturu::Oturum;

constexpr const char* kAnahtar = "sinama-anahtari-7Qx";

// Every file under `kok` that holds `metin`.
std::vector<std::string> tutan_dosyalar(const std::filesystem::path& kok, const std::string& metin) {
    std::vector<std::string> v;
    std::error_code h;
    for (auto it = std::filesystem::recursive_directory_iterator(kok, h); it != std::filesystem::recursive_directory_iterator();
         it.increment(h)) {
        if (h) break;
        if (!it->is_regular_file(h)) continue;
        if (sinama::dosya_oku(it->path()).find(metin) != std::string::npos) v.push_back(it->path().string());
    }
    return v;
}

// The element showing `metin` in the output strip; null when absent.
const json* seritte(const json& t, std::string_view metin) {
    const json* o = oge(t, metin);
    return o && (*o)["panel"] == "cikis-seridi" ? o : nullptr;
}

// Clicks `metin` until the witness satisfies `kosul` (a loaded machine or a page the program is
// still settling on may lose a click); the last witness read.
json tikla_bekle(Oturum& o, std::string_view metin, const std::function<bool(const json&)>& kosul,
                 std::chrono::milliseconds sinir = 20s) {
    json t;
    for (int deneme = 0; deneme < 3; ++deneme) {
        if (!o.tikla(metin)) continue;
        t = o.bekle(kosul, sinir);
        if (kosul(t)) break;
    }
    return t;
}

TEST(YayinDisaridan, AnahtarKirpilirYayinNginxeGiderIkinciBasisBitirir) {
    SINAMA_NGINX_GEREKLI();
    SINAMA_ARAC_GEREKLI("ffprobe");
    SINAMA_ARAC_GEREKLI("gnome-keyring-daemon");
    SINAMA_ARAC_GEREKLI("dbus-daemon");
    SINAMA_ARAC_GEREKLI("secret-tool");
    sinama::NginxAyari ayar;
    ayar.kayit = true;
    std::string neden;
    auto nginx = sinama::NginxRtmp::baslat(ayar, &neden);
    ASSERT_TRUE(nginx) << neden;

    auto k = std::make_shared<sinama::GeciciKlasor>();
    OzelAnahtarZinciri zincir(*k);
    ASSERT_TRUE(zincir.hazir()) << sinama::dosya_oku(*k / "zincir.hata");
    // Two included destinations on the local server, neither with a key.
    std::filesystem::create_directories(*k / "veri/Vavudevi");
    {
        std::ofstream f(*k / "veri/Vavudevi/hedefler.tsv");
        f << "vavudevi-hedefleri\t1\noturum\tsinama\nsonraki\t3\n"
          << "hedef\t1\trtmp\t1\t0\t" << nginx->adres() << "\tAna\n"
          << "hedef\t2\trtmp\t1\t0\t" << nginx->adres() << "\tYedek\n";
    }

    Oturum o(k);
    ASSERT_NE(o.pencere, 0u) << o.c.gunluk() << o.c.hata();

    // 1. The strip says why it cannot go live; "Hedefler" opens the page.
    json t = o.bekle([](const json& j) { return seritte(j, "Yayın anahtarı girilmemiş.") != nullptr; });
    ASSERT_NE(seritte(t, "Yayın anahtarı girilmemiş."), nullptr) << t.dump();
    EXPECT_FALSE((*seritte(t, "Yayını başlat"))["etkin"].get<bool>());
    t = tikla_bekle(o, "Hedefler", [](const json& j) { return oge(j, "Yayın anahtarını gir") != nullptr; });
    ASSERT_NE(oge(t, "Yayın anahtarını gir"), nullptr) << t.dump();

    // 2. A key with a space at its end: the first card's masked field, Enter saves it trimmed.
    t = tikla_bekle(o, "Yayın anahtarını gir", [](const json& j) { return oge(j, "•••") != nullptr; });
    ASSERT_TRUE(o.tikla("•••"));
    ASSERT_EQ(std::system((std::string("xdotool type --delay 20 '") + kAnahtar + " '").c_str()), 0);
    t = o.bekle([](const json& j) {
        const json* a = oge(j, "•••");
        return a && (*a)["uzunluk"] == std::string(kAnahtar).size() + 1;
    });
    ASSERT_TRUE(o.x.tus("Return"));
    t = o.bekle_oge("Baştaki ve sondaki boşluklar silindi.");
    EXPECT_NE(oge(t, "Baştaki ve sondaki boşluklar silindi."), nullptr) << t.dump();
    EXPECT_TRUE(sinama::bekle(
        [&] { return sinama::dosya_oku(o.c.veri() / "hedefler.tsv").find("hedef\t1\trtmp\t1\t1\t") != std::string::npos; },
        20s))
        << sinama::dosya_oku(o.c.veri() / "hedefler.tsv");
    const auto bulunan = sinama::calistir(
        {"secret-tool", "lookup", "service", "com.dembrou.vavudevi", "entry", "hedef-sinama-1"}, {}, 20);
    EXPECT_EQ(bulunan.cikti, kAnahtar) << bulunan.hata;

    // 3. The destination still without a key is named in amber beside the enabled button.
    const std::string atlanan = "«Yedek»: Yayın anahtarı girilmemiş.";
    t = o.bekle([&](const json& j) { return seritte(j, atlanan) != nullptr; });
    ASSERT_NE(seritte(t, atlanan), nullptr) << t.dump();
    EXPECT_TRUE((*seritte(t, "Yayını başlat"))["etkin"].get<bool>());

    // 4. Without a picture or a microphone the first press only arms; the second streams.
    t = tikla_bekle(o, "Yayını başlat", [](const json& j) { return seritte(j, "Yine de yayınla") != nullptr; });
    ASSERT_NE(seritte(t, "Yine de yayınla"), nullptr) << o.c.gunluk();
    EXPECT_EQ(nginx->erisim_gunlugu().find("publish"), std::string::npos);
    ASSERT_TRUE(o.tikla("Yine de yayınla"));
    t = o.bekle([](const json& j) { return seritte(j, "YAYINDA") != nullptr; }, 60s);
    ASSERT_NE(seritte(t, "YAYINDA"), nullptr) << o.c.gunluk() << t.dump();
    const auto flv = nginx->kayit_dosyasi(kAnahtar);
    EXPECT_TRUE(sinama::bekle(
        [&] { return std::filesystem::exists(flv) && std::filesystem::file_size(flv) > 200'000; }, 60s))
        << nginx->hata_gunlugu();

    // 5. One stop press arms ("Emin misin? Bitir"); the second ends the stream.
    t = tikla_bekle(o, "Yayını bitir", [](const json& j) { return seritte(j, "Emin misin? Bitir") != nullptr; });
    ASSERT_NE(seritte(t, "Emin misin? Bitir"), nullptr);
    EXPECT_NE(seritte(t, "YAYINDA"), nullptr);
    ASSERT_TRUE(o.tikla("Emin misin? Bitir"));
    t = o.bekle([](const json& j) { return seritte(j, "Yayını başlat") != nullptr; }, 60s);
    ASSERT_NE(seritte(t, "Yayını başlat"), nullptr) << o.c.gunluk();
    // nginx writes the access line of a publisher when it leaves.
    EXPECT_TRUE(sinama::bekle([&] { return nginx->erisim_gunlugu().find(kAnahtar) != std::string::npos; }, 30s))
        << nginx->erisim_gunlugu();
    // Only the keyed destination connected: one publisher, under the key.
    const std::string erisim = nginx->erisim_gunlugu();
    EXPECT_EQ(std::count(erisim.begin(), erisim.end(), '\n'), 1) << erisim;
    const auto p = sinama::calistir({sinama::arac_bul("ffprobe"), "-v", "error", "-show_entries", "stream=codec_name",
                                     "-of", "default=nw=1", flv.string()});
    EXPECT_NE(p.cikti.find("codec_name=h264"), std::string::npos) << p.cikti << p.hata;
    EXPECT_NE(p.cikti.find("codec_name=aac"), std::string::npos) << p.cikti;

    // Recording: the warned first press arms, the second records, one stop press finishes an MP4.
    t = tikla_bekle(o, "Kaydı başlat", [](const json& j) { return seritte(j, "Yine de kaydet") != nullptr; });
    ASSERT_NE(seritte(t, "Yine de kaydet"), nullptr) << o.c.gunluk();
    t = tikla_bekle(o, "Yine de kaydet", [](const json& j) { return seritte(j, "KAYITTA") != nullptr; }, 60s);
    ASSERT_NE(seritte(t, "KAYITTA"), nullptr) << o.c.gunluk();
    t = o.bekle([](const json& j) { return seritte(j, "00:02") != nullptr; });
    t = tikla_bekle(o, "Kaydı durdur", [](const json& j) { return seritte(j, "Kaydı başlat") != nullptr; }, 60s);
    ASSERT_NE(seritte(t, "Kaydı başlat"), nullptr) << o.c.gunluk();
    std::vector<std::filesystem::path> mp4;
    for (const auto& e : std::filesystem::recursive_directory_iterator(k->yol()))
        if (e.path().extension() == ".mp4") mp4.push_back(e.path());
    ASSERT_EQ(mp4.size(), 1u) << o.c.gunluk();
    const auto kayit = sinama::calistir({sinama::arac_bul("ffprobe"), "-v", "error", "-show_entries",
                                         "stream=codec_name", "-of", "default=nw=1", mp4[0].string()});
    EXPECT_NE(kayit.cikti.find("codec_name=h264"), std::string::npos) << kayit.cikti << kayit.hata;

    // 6. The key is in the keyring only: no file of the program's home, no log line, no output.
    EXPECT_EQ(tutan_dosyalar(o.c.veri(), kAnahtar), std::vector<std::string>{});
    EXPECT_EQ(tutan_dosyalar(*k / "durum", kAnahtar), std::vector<std::string>{});
    EXPECT_EQ(tutan_dosyalar(*k / "ayar", kAnahtar), std::vector<std::string>{});
    EXPECT_EQ(o.c.gunluk().find(kAnahtar), std::string::npos);
    EXPECT_EQ(o.c.hata().find(kAnahtar), std::string::npos);
    EXPECT_EQ(sinama::dosya_oku(*k / "cikti").find(kAnahtar), std::string::npos);
    EXPECT_EQ(sinama::dosya_oku(o.c.tanik_yolu()).find(kAnahtar), std::string::npos);
}

}  // namespace
