// Going live through the request applier on the real media line: the request driver
// (istek-oynatici --hat=gercek) inside this keyring session, publishing to nginx-rtmp. Destinations
// are added and their keys typed through request records; what nginx recorded is read with ffprobe.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "sinama/nginx_rtmp.h"
#include "sinama/sinama.h"

namespace {

using nlohmann::json;

std::string oynatici_yolu() {
    return (std::filesystem::path(sinama::program_yolu()).parent_path() / "istek-oynatici").string();
}

// One driver run over `satirlar`; its output, one state dump per line.
std::vector<json> oynat(const sinama::GeciciKlasor& k, const std::vector<json>& satirlar) {
    {
        std::ofstream g(k / "girdi.jsonl", std::ios::trunc);
        for (const auto& s : satirlar) g << s.dump() << '\n';
    }
    auto s = sinama::calistir({"/bin/sh", "-c", "exec \"$OYNATICI\" --hat=gercek < \"$GIRDI\""},
                              {{"OYNATICI", oynatici_yolu()}, {"GIRDI", (k / "girdi.jsonl").string()}}, 240);
    EXPECT_EQ(s.cikis_kodu, 0) << s.hata;
    std::vector<json> dokumler;
    std::istringstream cikti(s.cikti);
    for (std::string satir; std::getline(cikti, satir);) dokumler.push_back(json::parse(satir));
    EXPECT_EQ(dokumler.size(), satirlar.size()) << s.cikti << s.hata;
    return dokumler;
}

json hedef_istegi(json alanlar) { return {{"istek", {{"hedef_istekleri", std::move(alanlar)}}}}; }
json komut(int k) { return {{"istek", {{"kayit_ekrani_komutu", k}}}}; }
// A line that waits for the state at `yol` to be `deger`, applying the media line's events.
json bekle(const std::string& yol, json deger) {
    return {{"bekle_kadar", {{"yol", yol}, {"deger", std::move(deger)}}}, {"bekle_ms", 30'000}};
}
constexpr int kYayiniBaslat = 7, kYayiniBitir = 8;

std::string akislar(const std::filesystem::path& dosya) {
    return sinama::calistir({sinama::arac_bul("ffprobe"), "-v", "error", "-show_entries", "stream=codec_name,width,height",
                             "-of", "csv=p=0", dosya.string()},
                            {}, 30)
        .cikti;
}

TEST(IstekOynaticiYayin, AnahtarsizHedefBaglanmazAnaVeDikeyCikisNginxte) {
    SINAMA_NGINX_GEREKLI();
    SINAMA_ARAC_GEREKLI("ffprobe");
    SINAMA_ARAC_GEREKLI("secret-tool");
    ASSERT_TRUE(std::filesystem::exists(oynatici_yolu())) << oynatici_yolu();
    sinama::GeciciKlasor k;
    std::string neden;
    auto nginx = sinama::NginxRtmp::baslat({.kayit = true}, &neden);
    ASSERT_TRUE(nginx) << neden;

    // Two destinations on the same server; the second vertical at its own 720p. Other cases of this
    // keyring session may have used ids before, so they are read from the state.
    auto eklenen = oynat(k, {hedef_istegi({{"yeni_hedef", {"Ana", nginx->adres()}}}),
                             hedef_istegi({{"yeni_hedef", {"Dikey", nginx->adres()}}})});
    ASSERT_EQ(eklenen.size(), 2u);
    const json& liste = eklenen.back()["hedefler"];
    ASSERT_EQ(liste["liste"].size(), 2u) << liste;
    const uint32_t ana = liste["liste"][0]["kimlik"], dikey = liste["liste"][1]["kimlik"];
    const std::string oturum = liste["oturum"];
    struct Temizlik {
        const sinama::GeciciKlasor& k;
        uint32_t a, b;
        ~Temizlik() { oynat(k, {hedef_istegi({{"hedef_sil", a}}), hedef_istegi({{"hedef_sil", b}})}); }
    } temizlik{k, ana, dikey};
    auto kurulum = oynat(k, {hedef_istegi({{"hedef_anahtari_kaydet", {ana, "ana-akis"}},
                                           {"hedef_dikey", {dikey, true}},
                                           {"hedef_kalitesi", {dikey, 0}}}),
                             hedef_istegi({{"hedef_anahtari_kaydet", {dikey, "dikey-akis"}}})});
    ASSERT_EQ(kurulum.size(), 2u);
    EXPECT_EQ(kurulum.back()["hedefler"]["liste"][1]["anahtar_kayitli"], true) << kurulum.back();

    // The second key disappears from the keyring behind the program's back: going live refuses
    // with the re-entry text and opens no connection at all.
    ASSERT_EQ(sinama::calistir({"secret-tool", "clear", "service", "com.dembrou.vavudevi", "entry",
                                "hedef-" + oturum + "-" + std::to_string(dikey)},
                               {}, 30)
                  .cikis_kodu,
              0);
    const json baslangic = {{"durum", {{"kalite_secimi", 1}, {"program_resmi", true}}}};
    auto red = oynat(k, {baslangic, komut(kYayiniBaslat), komut(kYayiniBaslat)});
    ASSERT_EQ(red.size(), 3u);
    EXPECT_EQ(red.back()["yayin"]["mesaj"], "yayın anahtarı bulunamadı: Hedefler'den yeniden gir") << red.back();
    EXPECT_EQ(red.back()["yayin"]["asama"], "Bosta");
    EXPECT_EQ(nginx->erisim_gunlugu(), "");

    // Typed again, both go out: the main stream at 1080p, the vertical one at 720 × 1280. The run
    // waits on the stream's own state, however slowly the machine gets there: live with both
    // destinations connected, then frames of both encodings after that (each starts on a key frame
    // when its destination connects), then idle again after the stop.
    const std::vector<json> satirlar{baslangic,
                                     hedef_istegi({{"hedef_anahtari_kaydet", {dikey, "dikey-akis"}}}),
                                     komut(kYayiniBaslat),
                                     komut(kYayiniBaslat),
                                     bekle("/yayin/asama", "Yayinda"),
                                     bekle("/yayin/hedefler/0/durum", "Bagli"),
                                     bekle("/yayin/hedefler/1/durum", "Bagli"),
                                     {{"bekle_kadar", {{"yol", "/yayin/kare"}, {"artis", 150}}}, {"bekle_ms", 60'000}},
                                     komut(kYayiniBitir),
                                     komut(kYayiniBitir),
                                     bekle("/yayin/asama", "Bosta")};
    auto yayin = oynat(k, satirlar);
    ASSERT_EQ(yayin.size(), satirlar.size());
    const json& bagli = yayin[6]["yayin"];
    EXPECT_EQ(bagli["asama"], "Yayinda") << bagli;
    ASSERT_EQ(bagli["hedefler"].size(), 2u) << bagli;
    for (const auto& h : bagli["hedefler"]) EXPECT_EQ(h["durum"], "Bagli") << bagli;
    const json& kareler = yayin[7]["yayin"];
    ASSERT_TRUE(bagli["kare"].is_number() && kareler["kare"].is_number()) << kareler;
    EXPECT_GE(kareler["kare"].get<uint64_t>() - bagli["kare"].get<uint64_t>(), 150u) << kareler;
    EXPECT_EQ(yayin.back()["yayin"]["asama"], "Bosta") << yayin.back();

    nginx->durdur();
    EXPECT_NE(akislar(nginx->kayit_dosyasi("ana-akis")).find("h264,1920,1080"), std::string::npos)
        << nginx->erisim_gunlugu();
    EXPECT_NE(akislar(nginx->kayit_dosyasi("dikey-akis")).find("h264,720,1280"), std::string::npos)
        << nginx->erisim_gunlugu();
    // The keys went to the server and the keyring, never into a file of the home folder.
    for (const auto& g : std::filesystem::recursive_directory_iterator(std::getenv("HOME"))) {
        if (!g.is_regular_file() || g.path().string().find("keyrings") != std::string::npos) continue;
        const std::string icerik = sinama::dosya_oku(g.path());
        EXPECT_EQ(icerik.find("dikey-akis"), std::string::npos) << g.path();
        EXPECT_EQ(icerik.find("ana-akis"), std::string::npos) << g.path();
    }
}

}  // namespace
