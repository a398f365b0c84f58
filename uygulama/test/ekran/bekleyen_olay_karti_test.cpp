// The card of an event waiting out its undo window, in the main window of a hand-entered football
// match, the event entered through the console as the operator does: on a laptop's and a desktop's
// screen, in both languages, the event's text, the countdown and "Geri al" each keep a place of
// their own, the countdown and the button whole and the text whole too, wrapped beside them.
#include <gtest/gtest.h>

#include "kimlik/mac/yerel.h"
#include "ortak/ceviri.h"
#include "sinama/dil.h"
#include "uygulama/src/kit/kit.h"
#include "uygulama/test/ekran/ana_pencere.h"

namespace {

using namespace std::chrono_literals;

bool cakisir(const arayuz::Dikdortgen& a, const arayuz::Dikdortgen& b) {
    return a.x < b.sag() && b.x < a.sag() && a.y < b.alt() && b.y < a.alt();
}

bool icinde(const arayuz::Dikdortgen& ic, const arayuz::Dikdortgen& dis) {
    return ic.x >= dis.x && ic.y >= dis.y && ic.sag() <= dis.sag() + 0.01f && ic.alt() <= dis.alt() + 0.01f;
}

std::string t(std::string_view metin) { return std::string(ceviri::t(metin)); }

// The live page with the broadcast panel on "Maç", a hand-entered football match whose home side
// has the players of the case, kicked off through the console.
struct Mac {
    Pencere p;
    arayuz::Vek2 boy;
    explicit Mac(arayuz::Vek2 b) : p(b), boy(b) {
        p.uygulayarak();
        p.d.sayfa = 1;
        p.d.sag_panel_sekmesi = 0;
        p.d.etkinlik = EtkinlikTuru::Futbol;
        p.d.veri_kaynagi = VeriKaynagi::Elle;
        p.d.saat.sabitle(std::chrono::steady_clock::time_point(1000s), std::chrono::system_clock::now());
        auto& m = p.d.yerel_mac.mac;
        m.ev = mac::yerel::takim_olustur("yerel-ev", "Karşıyaka Gençlik");
        m.ev.kadro = {{.kimlik = "yerel-o1", .ad = "Mert Şahin", .forma_no = 8},
                      {.kimlik = "yerel-o2", .ad = "Emre Yıldırım", .forma_no = 7},
                      {.kimlik = "yerel-o3", .ad = "Çağrı Öztürk", .forma_no = 17, .yedek = 1}};
        m.deplasman = mac::yerel::takim_olustur("yerel-dep", "Bornova Gücü");
    }
    // Turns the wheel over the panel until the first element reading `metin` is in the window.
    const arayuz::TanikOgesi* goster(const std::string& metin, const char* tur = nullptr) {
        for (int i = 0; i < 40; ++i) {
            const arayuz::TanikOgesi* o = nullptr;
            for (const auto& e : p.s.tanik().ogeler)
                if (e.metin == metin && e.panel == "yayin-paneli" && (!tur || e.tur == tur)) {
                    o = &e;
                    break;
                }
            const auto* panel = p.panel("yayin-paneli");
            if (!o || !panel) return nullptr;
            const float alt = std::min(panel->dikdortgen.alt(), boy.y);
            if (o->dikdortgen.y >= panel->dikdortgen.y && o->dikdortgen.alt() <= alt) return o;
            p.s.tekerlek(panel->dikdortgen.orta(), o->dikdortgen.y < panel->dikdortgen.y ? 2 : -2);
            p.ciz(1);
        }
        return nullptr;
    }
    // Clicks the element reading `metin` in the panel, scrolled into sight, and lets the request
    // be carried out.
    bool tikla(const std::string& metin) {
        const auto* o = goster(metin, "dugme");
        if (!o) return false;
        p.s.tikla(*o);
        p.ciz(2);
        return true;
    }
};

TEST(BekleyenOlayKarti, OlayGeriSayimVeGeriAlAyriYerlerde) {
    struct Olay {
        const char* ad;
        std::vector<std::string> tiklamalar;  // Turkish; translated for the case's language
    };
    const Olay olaylar[] = {
        {"gol", {"Gol", "8  Mert Şahin", "7  Emre Yıldırım"}},
        {"degisiklik", {"Değişiklik", "8  Mert Şahin", "17  Çağrı Öztürk"}},
    };
    for (const arayuz::Vek2 boy : {arayuz::Vek2{1366, 768}, arayuz::Vek2{1920, 1080}})
        for (const uint8_t dil : {uint8_t(0), uint8_t(1)})
            for (const Olay& o : olaylar) {
                SCOPED_TRACE(::testing::Message() << boy.x << "x" << boy.y << " dil " << int(dil) << " " << o.ad);
                sinama::DilKoru koru(dil);
                Mac m(boy);
                ASSERT_TRUE(m.p.s.hazir());
                m.p.ciz();
                ASSERT_TRUE(m.tikla(t("Maçı başlat")));
                for (const auto& tik : o.tiklamalar) ASSERT_TRUE(m.tikla(t(tik))) << tik;
                ASSERT_TRUE(m.p.d.mac_konsolu.konsol && m.p.d.mac_konsolu.konsol->geri_alinabilir);
                const std::string beklenen =
                    o.ad == std::string("gol")
                        ? ceviri::t_doldur("Gol · {} · {}", {{"", "Karşıyaka Gençlik"}, {"", "Mert Şahin"}}) +
                              ceviri::t_doldur(" (asist {})", {{"", "Emre Yıldırım"}})
                        : ceviri::t_doldur("Değişiklik · {} · giren {} · çıkan {}",
                                           {{"", "Karşıyaka Gençlik"}, {"", "Çağrı Öztürk"}, {"", "Mert Şahin"}});
                EXPECT_EQ(m.p.d.mac_konsolu.konsol->geri_alinabilir->etiket, beklenen);

                ASSERT_NE(m.goster(t("Geri al"), "dugme"), nullptr);
                const auto* panel = m.p.panel("yayin-paneli");
                ASSERT_NE(panel, nullptr);
                // The event's text is whole: wrapped, not cut.
                const auto* etiket_ = m.p.s.bul(beklenen);
                ASSERT_NE(etiket_, nullptr);
                const arayuz::TanikOgesi& etiket = *etiket_;
                const std::string rozet_metni =
                    kit::turkce_buyuk_harf(ceviri::t_doldur("{sn} sn sonra gönderilecek", {{"sn", "5"}}));
                const arayuz::TanikOgesi* rozet = m.p.s.bul(rozet_metni);
                const arayuz::TanikOgesi* geri_al = nullptr;
                for (const auto* d : m.p.s.hepsi("dugme"))
                    if (d->metin == t("Geri al") && d->panel == "yayin-paneli") geri_al = d;
                ASSERT_TRUE(rozet && geri_al);
                // None of the three lies over another.
                EXPECT_FALSE(cakisir(etiket.dikdortgen, rozet->dikdortgen));
                EXPECT_FALSE(cakisir(etiket.dikdortgen, geri_al->dikdortgen));
                EXPECT_FALSE(cakisir(rozet->dikdortgen, geri_al->dikdortgen));
                // The countdown and the button stand whole in the panel, inside the window.
                const arayuz::Dikdortgen pencere{0, 0, boy.x, boy.y};
                for (const auto* e : {rozet, geri_al, &etiket}) {
                    EXPECT_TRUE(e->gorunur) << e->metin;
                    EXPECT_TRUE(icinde(e->dikdortgen, panel->dikdortgen)) << e->metin;
                    EXPECT_TRUE(icinde(e->dikdortgen, pencere)) << e->metin;
                }
                // "Geri al" still answers from its place.
                ASSERT_TRUE(m.tikla(t("Geri al")));
                EXPECT_FALSE(m.p.d.mac_konsolu.konsol->geri_alinabilir);
                EXPECT_EQ(m.p.s.bul(beklenen), nullptr);
            }
}

}  // namespace
