// The image downloaders against the fake server over TLS (stunnel with the test certificate): the
// size parameter, scaling to fit 256 × 256, the 4 MiB body bound, the decoder's 4096-pixel bound,
// statuses, bodies that are no picture, redirect hops checked one by one, and the time limit.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "sinama/ornek_gorsel.h"
#include "sinama/sahte_sunucu_suiti.h"
#include "uygulama/src/grafik/gorsel_indirici.h"

namespace {

using namespace std::chrono_literals;

class GorselIndirici : public sinama::SahteSunucuSuiti<GorselIndirici> {
public:
    static sinama::SahteSunucuAyari sunucu_ayari() {
        sinama::SahteSunucuAyari a;
        a.tls = true;
        return a;
    }

protected:
    std::string tls(const std::string& yol) const { return "https://localhost:" + std::to_string(s_->tls_kapisi()) + yol; }
    std::string duz(const std::string& yol) const { return "http://127.0.0.1:" + std::to_string(s_->kapi()) + yol; }
    static std::string hex(std::string_view b) {
        static const char* h = "0123456789abcdef";
        std::string s;
        for (unsigned char c : b) (s += h[c >> 4]) += h[c & 15];
        return s;
    }
};

struct Beklenen {
    uint32_t genislik = 0, yukseklik = 0;  // a picture of this size, or:
    GorselIndirmeHatasi hata{};
};

TEST_F(GorselIndirici, TlsUzerindenBoyutSinirlarDurumlarVeYonlendirmeler) {
    if (!hazir()) return;
    sinama::OrtamDegistir kok({{"SSL_CERT_FILE", s_->sertifika().string()}});
    GorselIndiriciAyari ayar;
    // Room for a whole 4 MiB body from the fake server on a loaded machine; the slow address below
    // waits longer than this.
    ayar.sure = 4s;
    ayar.adlayan = gorsel::Adlayan::BuBilgisayar;  // the fake server names pictures on this computer
    auto g = gorsel_indiricileri_baslat({}, ayar);

    const std::string kucuk = sinama::ornek_gorsel(16, 16);
    struct Durum {
        std::string yol;
        nlohmann::json kural;
        Beklenen beklenen;
    };
    const Durum durumlar[] = {
        {"/uploads/genis.png", {{"govde_hex", hex(sinama::ornek_gorsel(1000, 500))}}, {256, 128}},
        {"/resim/ince.jpg", {{"govde_hex", hex(sinama::ornek_gorsel(4000, 10, true))}}, {256, 1}},
        {"/resim/kucuk.jpg", {{"govde_hex", hex(sinama::ornek_gorsel(200, 100, true))}}, {200, 100}},
        {"/resim/tam.png", {{"govde_hex", hex(kucuk)}, {"boyut", GORSEL_GOVDE_SINIRI}}, {16, 16}},
        {"/resim/buyuk.png", {{"govde_hex", hex(kucuk)}, {"boyut", GORSEL_GOVDE_SINIRI + 1}}, {0, 0, {2, 0}}},
        {"/resim/bes-mib.png", {{"govde_hex", hex(kucuk)}, {"boyut", 5 << 20}}, {0, 0, {2, 0}}},
        {"/resim/cok-piksel.png", {{"govde_hex", hex(sinama::ornek_gorsel(5000, 10))}}, {0, 0, {3, 0}}},
        {"/resim/sayfa.html", {{"govde", "<html><body>yok</body></html>"}, {"basliklar", {{"Content-Type", "text/html"}}}},
         {0, 0, {3, 0}}},
        {"/resim/yok.png", {{"durum", 404}, {"govde", "yok"}}, {0, 0, {1, 404}}},
        {"/resim/yavas.png", {{"govde_hex", hex(kucuk)}, {"gecikme", 8}}, {0, 0, {0, 0}}},
        // A relative hop to an https address of the same server is followed.
        {"/resim/tasindi.png", {{"durum", 302}, {"basliklar", {{"Location", "/uploads/genis.png"}}}}, {256, 128}},
        // Hops to plain http, to a user part or to another scheme are refused before any connection.
        {"/resim/duz.png", {{"durum", 302}, {"basliklar", {{"Location", duz("/duz-hedef.png")}}}}, {0, 0, {4, 0}}},
        {"/resim/kullanici.png",
         {{"durum", 301}, {"basliklar", {{"Location", "https://a:b@localhost:" + std::to_string(s_->tls_kapisi()) + "/k.png"}}}},
         {0, 0, {4, 0}}},
        {"/resim/ftp.png", {{"durum", 302}, {"basliklar", {{"Location", "ftp://127.0.0.1/f.png"}}}}, {0, 0, {4, 0}}},
        // Four hops in a row: one too many.
        {"/resim/d1.png", {{"durum", 302}, {"basliklar", {{"Location", "/resim/d2.png"}}}}, {0, 0, {0, 0}}},
    };
    for (const auto& d : durumlar) {
        nlohmann::json k = d.kural;
        k["yol"] = d.yol;
        ASSERT_TRUE(s_->kural(k));
    }
    for (const char* y : {"/resim/d2.png", "/resim/d3.png", "/resim/d4.png"}) {
        const std::string sonraki = std::string("/resim/d") + char(y[8] + 1) + ".png";
        ASSERT_TRUE(s_->kural({{"yol", y}, {"durum", 302}, {"basliklar", {{"Location", sonraki}}}}));
    }
    ASSERT_TRUE(s_->kural({{"yol", "/resim/d5.png"}, {"govde_hex", hex(kucuk)}}));

    for (const auto& d : durumlar) ASSERT_TRUE(g.istekler.gonder(tls(d.yol)));
    ASSERT_TRUE(g.istekler.gonder("https://127.0.0.1:1/uploads/ulasilmaz.png"));
    ASSERT_TRUE(g.istekler.gonder(duz("/resim/duz-ilk.png")));  // a first address must be https too
    std::map<std::string, GorselSonucu> gelen;
    for (size_t i = 0; i < std::size(durumlar) + 2; ++i) {
        auto s = g.sonuclar.al(60s);
        ASSERT_TRUE(s) << i;
        gelen.emplace(s->adres, std::move(*s));
    }
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.yol);
        auto it = gelen.find(tls(d.yol));
        ASSERT_NE(it, gelen.end()) << "answered under the address as sent";
        if (d.beklenen.genislik) {
            auto* r = std::get_if<yakalama::CozulmusGorsel>(&it->second.sonuc);
            ASSERT_TRUE(r) << std::get<GorselIndirmeHatasi>(it->second.sonuc).tur;
            EXPECT_EQ(r->genislik, d.beklenen.genislik);
            EXPECT_EQ(r->yukseklik, d.beklenen.yukseklik);
            EXPECT_EQ(r->rgba.size(), size_t(r->genislik) * r->yukseklik * 4);
        } else {
            auto* h = std::get_if<GorselIndirmeHatasi>(&it->second.sonuc);
            ASSERT_TRUE(h);
            EXPECT_EQ(*h, d.beklenen.hata);
        }
    }
    for (const char* a : {"https://127.0.0.1:1/uploads/ulasilmaz.png"}) {
        ASSERT_TRUE(gelen.count(a));
        EXPECT_EQ(std::get<GorselIndirmeHatasi>(gelen.at(a).sonuc), (GorselIndirmeHatasi{0, 0}));
    }
    EXPECT_EQ(std::get<GorselIndirmeHatasi>(gelen.at(duz("/resim/duz-ilk.png")).sonuc), (GorselIndirmeHatasi{4, 0}));

    // What reached the server: the size parameter on upload paths only, the program's user agent,
    // and nothing at a refused hop's target.
    std::multiset<std::string> yollar;
    for (const auto& i : yeni_istekler()) {
        yollar.insert(i["yol"].get<std::string>());
        EXPECT_EQ(i["basliklar"]["user-agent"], "Vavudevi/1.0.1");
    }
    EXPECT_EQ(yollar.count("/uploads/genis.png?w=256"), 1u);
    EXPECT_EQ(yollar.count("/uploads/genis.png"), 1u) << "a hop is taken as given";
    EXPECT_EQ(yollar.count("/resim/ince.jpg"), 1u);
    for (const char* y : {"/duz-hedef.png", "/k.png", "/f.png", "/resim/d5.png", "/resim/duz-ilk.png"})
        EXPECT_EQ(yollar.count(y), 0u) << y;
    EXPECT_EQ(yollar.count("/resim/d4.png"), 1u);

    g.istekler = {};
    for (auto& p : g.is_parcaciklari) p.katil();
}

// Dropped while requests wait (the window closing with a match's pictures on a slow server): the
// three fetches under way finish, the queued ones are never made, so the close waits for one
// request at most.
TEST_F(GorselIndirici, BirakilincaKuyruktakilerIndirilmez) {
    if (!hazir()) return;
    sinama::OrtamDegistir kok({{"SSL_CERT_FILE", s_->sertifika().string()}});
    const std::string kucuk = sinama::ornek_gorsel(16, 16);
    for (int i = 0; i < 9; ++i)
        ASSERT_TRUE(s_->kural({{"yol", "/resim/yavas-" + std::to_string(i) + ".png"}, {"govde_hex", hex(kucuk)}, {"gecikme", 2}}));
    const auto istenen = [&] {
        size_t n = 0;
        for (const auto& i : yeni_istekler()) n += i.contains("yol");
        return n;
    };
    const size_t once = istenen();
    GorselIndiriciAyari ayar;
    ayar.adlayan = gorsel::Adlayan::BuBilgisayar;  // the fake server names pictures on this computer
    auto g = std::make_unique<GorselIndiriciler>(gorsel_indiricileri_baslat({}, ayar));
    for (int i = 0; i < 9; ++i) ASSERT_TRUE(g->istekler.gonder(tls("/resim/yavas-" + std::to_string(i) + ".png")));
    // One request under way on each thread, six still queued.
    ASSERT_TRUE(sinama::bekle([&] { return istenen() - once >= 3; }, 30s));
    g.reset();
    EXPECT_EQ(istenen() - once, 3u);
}

}  // namespace
