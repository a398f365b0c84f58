// Going live from outside, as a user clicks it under the test's X server: the output strip names
// why it cannot go live, "Hedefler" opens the destinations page, a stream key pasted with a space at
// its end is kept as typed in a private gnome-keyring and published under, the destination still
// without a key is named in amber and gets no connection, and two presses stream to nginx with its
// RTMP module until the armed second stop press ends it; two presses record an MP4. The key reaches no file and no log line.
// Addresses a server needs as given: an SRT address holding its stream id and an RTMP address
// ending in "/" after a long segment are added on the page and stream, each to its own server.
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
using x11_fiksturu::seritte;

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

TEST(YayinDisaridan, AnahtarOlduguGibiSaklanirYayinNginxeGiderIkinciBasisBitirir) {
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
    t = o.tikla_bekle("Hedefler", [](const json& j) { return oge(j, "Yayın anahtarını gir") != nullptr; });
    ASSERT_NE(oge(t, "Yayın anahtarını gir"), nullptr) << t.dump();

    // 2. A key with a space at its end: the first card's masked field, Enter saves it as typed, the
    // space with it, into the keyring, and the stream below publishes under that very name.
    t = o.tikla_bekle("Yayın anahtarını gir", [](const json& j) { return oge(j, "•••") != nullptr; });
    ASSERT_TRUE(o.tikla("•••"));
    ASSERT_EQ(std::system((std::string("xdotool type --delay 20 '") + kAnahtar + " '").c_str()), 0);
    t = o.bekle([](const json& j) {
        const json* a = oge(j, "•••");
        return a && (*a)["uzunluk"] == std::string(kAnahtar).size() + 1;
    });
    ASSERT_TRUE(o.x.tus("Return"));
    EXPECT_TRUE(sinama::bekle(
        [&] { return sinama::dosya_oku(o.c.veri() / "hedefler.tsv").find("hedef\t1\trtmp\t1\t1\t") != std::string::npos; },
        20s))
        << sinama::dosya_oku(o.c.veri() / "hedefler.tsv");
    const auto bulunan = sinama::calistir(
        {"secret-tool", "lookup", "service", "com.dembrou.vavudevi", "entry", "hedef-sinama-1"}, {}, 20);
    EXPECT_EQ(bulunan.cikti, std::string(kAnahtar) + " ") << bulunan.hata;

    // 3. The destination still without a key is named in amber beside the enabled button.
    const std::string atlanan = "«Yedek»: Yayın anahtarı girilmemiş.";
    t = o.bekle([&](const json& j) { return seritte(j, atlanan) != nullptr; });
    ASSERT_NE(seritte(t, atlanan), nullptr) << t.dump();
    EXPECT_TRUE((*seritte(t, "Yayını başlat"))["etkin"].get<bool>());

    // 4. Without a picture or a microphone the first press only arms; the second streams.
    t = o.tikla_bekle("Yayını başlat", [](const json& j) { return seritte(j, "Yine de yayınla") != nullptr; });
    ASSERT_NE(seritte(t, "Yine de yayınla"), nullptr) << o.c.gunluk();
    EXPECT_EQ(nginx->erisim_gunlugu().find("publish"), std::string::npos);
    ASSERT_TRUE(o.tikla("Yine de yayınla"));
    t = o.bekle([](const json& j) { return seritte(j, "YAYINDA") != nullptr; }, 60s);
    ASSERT_NE(seritte(t, "YAYINDA"), nullptr) << o.c.gunluk() << t.dump();
    // Published under the key with its space: nginx escapes the name into its file's name.
    const auto flv = nginx->kayit_dosyasi(std::string(kAnahtar) + "%20");
    EXPECT_TRUE(sinama::bekle(
        [&] { return std::filesystem::exists(flv) && std::filesystem::file_size(flv) > 200'000; }, 60s))
        << nginx->hata_gunlugu();

    // 5. One stop press arms ("Emin misin? Bitir"); the second ends the stream.
    t = o.tikla_bekle("Yayını bitir", [](const json& j) { return seritte(j, "Emin misin? Bitir") != nullptr; });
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
    t = o.tikla_bekle("Kaydı başlat", [](const json& j) { return seritte(j, "Yine de kaydet") != nullptr; });
    ASSERT_NE(seritte(t, "Yine de kaydet"), nullptr) << o.c.gunluk();
    t = o.tikla_bekle("Yine de kaydet", [](const json& j) { return seritte(j, "KAYITTA") != nullptr; }, {}, 60s);
    ASSERT_NE(seritte(t, "KAYITTA"), nullptr) << o.c.gunluk();
    t = o.bekle([](const json& j) { return seritte(j, "00:02") != nullptr; });
    t = o.tikla_bekle("Kaydı durdur", [](const json& j) { return seritte(j, "Kaydı başlat") != nullptr; }, {}, 60s);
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

// The first field drawn after the element showing `etiket` (the label above it); null when absent.
const json* etiketli_alan(const json& t, std::string_view etiket) {
    if (!t.contains("ogeler")) return nullptr;
    bool gecti = false;
    for (const auto& o : t["ogeler"]) {
        if (!gecti) {
            gecti = o["metin"] == etiket;
        } else if (o["tur"] == "alan") {
            return &o;
        }
    }
    return nullptr;
}

// Clicks the field under the label `etiket` once, where its place has settled, and types `metin`
// into it; true when the field then shows the text.
bool alana_yaz(Oturum& o, std::string_view etiket, const std::string& metin) {
    json t = o.bekle([&](const json& j) { return etiketli_alan(j, etiket) != nullptr; });
    std::optional<std::pair<int, int>> yer;
    for (int deneme = 0; deneme < 10 && !yer; ++deneme) {
        const json* a = etiketli_alan(t, etiket);
        if (!a) return false;
        const json dikdortgen = (*a)["dikdortgen"];
        const auto p = Oturum::merkez(t, *a);
        o.x.imlec(o.pencere, p.first, p.second);
        const uint64_t kare = t.value("kare", uint64_t(0));
        sinama::bekle([&] { return o.c.tanik().value("kare", uint64_t(0)) > kare; }, 3s);
        t = o.c.tanik();
        const json* simdi = etiketli_alan(t, etiket);
        if (simdi && (*simdi)["dikdortgen"] == dikdortgen) yer = p;
    }
    if (!yer || !o.x.tikla(o.pencere, yer->first, yer->second)) return false;
    // Keys reach the field only once a pass ended with it holding the keyboard; typed earlier, a
    // "?" would open the shortcut chart.
    const json secili = o.bekle([&](const json& j) {
        const json* b = etiketli_alan(j, etiket);
        return b && (*b)["secili"] == true;
    }, 10s);
    const json* b = etiketli_alan(secili, etiket);
    if (!b || (*b)["secili"] != true) return false;
    if (std::system(("xdotool type --delay 20 '" + metin + "'").c_str()) != 0) return false;
    t = o.bekle([&](const json& j) {
        const json* a = etiketli_alan(j, etiket);
        return a && (*a)["metin"] == metin;
    });
    const json* yazilan = etiketli_alan(t, etiket);
    return yazilan && (*yazilan)["metin"] == metin && !x11_fiksturu::panel(t, "kisayol-cizelgesi");
}

// The open secret field of a new destination ("•••"): the secret typed and saved with Enter, until
// the destinations file says the destination `id` has it.
bool sirri_gir(Oturum& o, uint32_t id, const std::string& sir) {
    if (!o.tikla("•••")) return false;
    if (std::system(("xdotool type --delay 20 '" + sir + "'").c_str()) != 0) return false;
    const json t = o.bekle([&](const json& j) {
        const json* a = oge(j, "•••");
        return a && (*a)["uzunluk"] == sir.size();
    });
    if (!oge(t, "•••") || !o.x.tus("Return")) return false;
    // "hedef", id, protocol, included, secret stored, address, name.
    const auto saklandi = [&] {
        for (const auto& satir : x11_fiksturu::satirlar(sinama::dosya_oku(o.c.veri() / "hedefler.tsv"), "hedef")) {
            std::vector<std::string> alanlar;
            std::istringstream in(satir);
            for (std::string a; std::getline(in, a, '\t');) alanlar.push_back(a);
            if (alanlar.size() >= 5 && alanlar[1] == std::to_string(id)) return alanlar[4] == "1";
        }
        return false;
    };
    return sinama::bekle(saklandi, 20s);
}

// The video frames ffprobe decodes from a file: 0 when it decodes none.
int cozulen_kareler(const std::filesystem::path& dosya) {
    const auto p = sinama::calistir({sinama::arac_bul("ffprobe"), "-v", "error", "-count_frames", "-select_streams",
                                     "v:0", "-show_entries", "stream=codec_name,nb_read_frames", "-of", "csv=p=0",
                                     dosya.string()});
    if (p.cikti.rfind("h264,", 0) != 0) return 0;
    return std::atoi(p.cikti.c_str() + 5);
}

TEST(YayinDisaridan, AkisKimlikliSrtVeSonuBoluluRtmpAdresiYayinaGider) {
    SINAMA_NGINX_GEREKLI();
    SINAMA_ARAC_GEREKLI("ffmpeg");
    SINAMA_ARAC_GEREKLI("ffprobe");
    SINAMA_ARAC_GEREKLI("gnome-keyring-daemon");
    SINAMA_ARAC_GEREKLI("dbus-daemon");
    SINAMA_ARAC_GEREKLI("xdotool");
    // The RTMP server's application is the path with the long segment, as a server that hands out
    // such an address serves it; the stream is published under the key typed on the card.
    const std::string yol_anahtari = "kanal-anahtari-9Qx";
    sinama::NginxAyari ayar;
    ayar.uygulama = "live/" + yol_anahtari;
    ayar.kayit = true;
    std::string neden;
    auto nginx = sinama::NginxRtmp::baslat(ayar, &neden);
    ASSERT_TRUE(nginx) << neden;
    // The SRT listener is ffmpeg's, on the SRT library: srt-live-transmit accepts a stream id but
    // does not say which; ffmpeg writes the accepted one ("accept streamid [...]").
    sinama::GeciciKlasor es;
    const int srt_kapisi = sinama::bos_kapi(true);
    sinama::ArkaPlanSureci dinleyici({sinama::arac_bul("ffmpeg"), "-nostdin", "-v", "verbose", "-i",
                                      "srt://127.0.0.1:" + std::to_string(srt_kapisi) + "?mode=listener", "-c", "copy",
                                      "-f", "mpegts", (es / "srt.ts").string()},
                                     es / "ffmpeg.out", es / "ffmpeg.err");
    ASSERT_TRUE(sinama::udp_kapisi_baglanana_kadar_bekle(srt_kapisi)) << sinama::dosya_oku(es / "ffmpeg.err");

    auto k = std::make_shared<sinama::GeciciKlasor>();
    OzelAnahtarZinciri zincir(*k);
    ASSERT_TRUE(zincir.hazir()) << sinama::dosya_oku(*k / "zincir.hata");
    Oturum o(k);
    ASSERT_NE(o.pencere, 0u) << o.c.gunluk() << o.c.hata();
    // Wide enough for the page's two columns: the cards on the left, the new-destination form
    // leading the right one, so that the form stays in view however many cards there are.
    o.x.boyutlandir(o.pencere, 1900, 1060);
    ASSERT_EQ(o.bekle([](const json& j) { return j.value("pencere", json::array({0})).at(0) == 1900; })["pencere"][0], 1900);
    // No destination yet, so no output strip: the page is reached through "Hazırlık".
    json t = o.tikla_bekle("Hazırlık", [](const json& j) { return x11_fiksturu::panel(j, "hazirlik-menusu") != nullptr; });
    ASSERT_NE(x11_fiksturu::panel(t, "hazirlik-menusu"), nullptr) << t.dump();
    t = o.tikla_bekle(
        "Yayın hedefleri", [](const json& j) { return oge(j, "Hedefi ekle") != nullptr; }, "gezinme");
    ASSERT_NE(oge(t, "Hedefi ekle"), nullptr) << t.dump();
    t = o.tikla_bekle(
        "Başka adres", [](const json& j) { return etiketli_alan(j, "Adres") != nullptr; }, "secilebilir");
    ASSERT_NE(etiketli_alan(t, "Adres"), nullptr) << t.dump();

    // Each address typed under "Başka adres" is taken as it is, and its secret field opens.
    const std::string rtmp_adresi = nginx->adres() + "/";
    const std::string srt_adresi = "srt://127.0.0.1:" + std::to_string(srt_kapisi) + "?streamid=yayin1";
    const std::string kart_anahtari = "kart-anahtari-5Tz";
    struct Ekleme {
        std::string adres;
        std::string sir;
    };
    uint32_t id = 0;
    for (const Ekleme& e : {Ekleme{rtmp_adresi, kart_anahtari}, Ekleme{srt_adresi, "yayin1"}}) {
        SCOPED_TRACE(e.adres);
        ++id;
        ASSERT_TRUE(alana_yaz(o, "Adres", e.adres)) << o.c.tanik().dump();
        t = o.tikla_bekle("Hedefi ekle", [](const json& j) { return oge(j, "•••") != nullptr; });
        ASSERT_NE(oge(t, "•••"), nullptr) << t.dump();
        for (const char* ret : {"bu bir sır", "yapıştırılmış görünüyor"})
            EXPECT_FALSE(x11_fiksturu::oge_basliyor(t, ret)) << t.dump();
        ASSERT_TRUE(sirri_gir(o, id, e.sir)) << sinama::dosya_oku(o.c.veri() / "hedefler.tsv") << o.c.gunluk();
    }
    // The file keeps the short stream id and masks the long path segment.
    const std::string dosya = sinama::dosya_oku(o.c.veri() / "hedefler.tsv");
    EXPECT_NE(dosya.find("\t" + srt_adresi + "\t"), std::string::npos) << dosya;
    EXPECT_NE(dosya.find("\trtmp://127.0.0.1:" + std::to_string(nginx->kapi()) + "/live/…\t"), std::string::npos)
        << dosya;

    // Both destinations ready: the warned first press arms, the second streams to both servers.
    t = o.tikla_bekle("Yayını başlat", [](const json& j) { return seritte(j, "Yine de yayınla") != nullptr; });
    ASSERT_NE(seritte(t, "Yine de yayınla"), nullptr) << o.c.gunluk() << t.dump();
    ASSERT_TRUE(o.tikla("Yine de yayınla"));
    t = o.bekle([](const json& j) { return seritte(j, "YAYINDA") != nullptr; }, 60s);
    ASSERT_NE(seritte(t, "YAYINDA"), nullptr) << o.c.gunluk() << t.dump();
    const auto flv = nginx->kayit_dosyasi(kart_anahtari);
    // Streamed until both servers hold pictures that decode: a byte count says little of a mostly
    // black picture's frames, and a loaded machine encodes fewer of them in the same time.
    EXPECT_TRUE(sinama::bekle([&] { return cozulen_kareler(flv) > 30 && cozulen_kareler(es / "srt.ts") > 30; }, 60s))
        << nginx->hata_gunlugu() << sinama::dosya_oku(es / "ffmpeg.err");
    t = o.tikla_bekle("Yayını bitir", [](const json& j) { return seritte(j, "Emin misin? Bitir") != nullptr; });
    ASSERT_TRUE(o.tikla("Emin misin? Bitir"));
    t = o.bekle([](const json& j) { return seritte(j, "Yayını başlat") != nullptr; }, 60s);
    ASSERT_NE(seritte(t, "Yayını başlat"), nullptr) << o.c.gunluk();

    // The SRT listener was handed the stream id and got a picture it decodes.
    EXPECT_GE(dinleyici.bitmesini_bekle(30), 0);
    const std::string srt_gunlugu = sinama::dosya_oku(es / "ffmpeg.err");
    EXPECT_NE(srt_gunlugu.find("accept streamid [yayin1]"), std::string::npos) << srt_gunlugu;
    EXPECT_GT(cozulen_kareler(es / "srt.ts"), 25) << srt_gunlugu;
    // nginx took the stream on the path's application, under the card's key, and it decodes.
    EXPECT_TRUE(sinama::bekle([&] { return nginx->erisim_gunlugu().find(kart_anahtari) != std::string::npos; }, 30s))
        << nginx->erisim_gunlugu();
    EXPECT_NE(nginx->erisim_gunlugu().find("PUBLISH \"live/" + yol_anahtari + "\" \"" + kart_anahtari + "\""),
              std::string::npos)
        << nginx->erisim_gunlugu();
    nginx->durdur();
    EXPECT_GT(cozulen_kareler(flv), 25) << nginx->hata_gunlugu();

    // The long path segment is treated like a key: in no file of the program's home and no log line.
    for (const std::string& gizli : {yol_anahtari, kart_anahtari}) {
        EXPECT_EQ(tutan_dosyalar(o.c.veri(), gizli), std::vector<std::string>{}) << gizli;
        EXPECT_EQ(tutan_dosyalar(*k / "durum", gizli), std::vector<std::string>{}) << gizli;
        EXPECT_EQ(o.c.gunluk().find(gizli), std::string::npos) << gizli;
    }
}

}  // namespace
