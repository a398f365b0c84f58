// From the server's records to the match model: the whole console against a written-out dump,
// ids and sides that drop what carries them, the cue contract's version, times, words and names.
#include <gtest/gtest.h>

#include <sstream>

#include "kimlik/gorsel.h"
#include "kimlik/json/agac.h"
#include "kimlik/mac/donustur.h"

namespace {

template <class T>
std::string yaz(const std::optional<T>& o) {
    if (!o) return "-";
    std::ostringstream s;
    s << *o;
    return s.str();
}

std::string renk(mac::MacRengi r) {
    if (!r.var) return "-";
    return std::to_string(r.r) + "," + std::to_string(r.g) + "," + std::to_string(r.b);
}

std::string takim_dokumu(const mac::Takim& t) {
    std::ostringstream s;
    s << t.ad << " | " << t.kisa_ad << " | id " << yaz(t.takim_kimligi) << " | arma " << yaz(t.arma) << " | td "
      << yaz(t.teknik_direktor) << " | pen " << yaz(t.penalti_skoru) << " | renk " << renk(t.renk) << " / "
      << renk(t.murekkep) << " | skor " << t.skor << " | form";
    for (auto f : t.form) s << ' ' << int(f);
    s << '\n';
    for (const mac::Oyuncu& o : t.kadro)
        s << "  " << o.kimlik << " " << o.ad << " foto " << yaz(o.foto) << " no " << yaz(o.forma_no) << " yedek "
          << int(o.yedek) << " mevki " << int(o.mevki) << '\n';
    return s.str();
}

std::string dokum(const mac::MacDurumu& m) {
    std::ostringstream s;
    s << "saat " << yaz(m.saat.kosu_baslangici) << " " << yaz(m.saat.devre_suresi_dk) << " " << yaz(m.saat.devre_sayisi)
      << " " << m.saat.gecen_ms << " dur " << m.saat.duraklatildi << " bas " << m.saat.basladi << " devre "
      << int(m.saat.devre) << '\n';
    s << "turnuva " << m.turnuva_adi << " logo " << yaz(m.turnuva_logosu) << " asama " << yaz(m.asama) << " saha "
      << yaz(m.saha) << '\n';
    s << "ev " << takim_dokumu(m.ev) << "dep " << takim_dokumu(m.deplasman);
    for (const mac::Olay& o : m.olaylar)
        s << "olay " << o.kimlik << " tur " << int(mac::olay_turu_bayti(o.tur)) << " taraf " << int(o.taraf) << " "
          << yaz(o.oyuncu) << " / " << yaz(o.ikinci_oyuncu) << " foto " << yaz(o.oyuncu_foto) << " dk "
          << yaz(o.dakika) << "+" << yaz(o.uzatma_dakikasi) << " oneri " << o.oneri << '\n';
    for (const auto& d : m.sahne_dugmeleri) s << "dugme " << d.anahtar << " " << d.katman << '\n';
    s << "tablolar " << int(m.puan_tablosu.hal) << " " << int(m.gol_krallari.hal) << " atlanan " << m.atlanan_kayit
      << " canli " << int(m.canli_durum) << " devre " << int(m.devre) << '\n';
    return s.str();
}

mac::KonsolOkumasi donustur(const std::string& json) {
    auto b = json_oku::Belge::oku(json);
    EXPECT_TRUE(b);
    auto k = mac::tipler::konsol_oku(b->kok());
    EXPECT_TRUE(k) << (k ? "" : k.hata());
    return mac::tipler::konsolu_donustur(k ? std::move(*k) : mac::TelKonsol{});
}

const char* const TAM_KONSOL = R"({
  "cueContract": {"version": 1, "manualCues": [{"key": "gol", "layer": "alt"}, {"key": "kadro", "layer": "tam"}]},
  "scene": {
    "serverNow": 1709294400000, "status": "IN_PROGRESS",
    "tournament": {"name": "  Süper Lig ", "logo": "https://cdn.example/lig.png"},
    "stageLabel": "  Hafta 3  ", "venueName": " \t ",
    "coach": {"home": {"name": "  Hoca Bir "}, "away": {"name": "   "}},
    "form": {"home": ["W", "D", "L", "W", "W", "L"], "away": ["w", "WIN", "D"]},
    "home": {"teamId": "ev-1", "name": "Ankara Gücü", "shortName": " AG ", "score": 2, "penaltyScore": 4,
             "crest": "https://cdn.example/ev.png", "color": "#F80", "ink": " #00ff7f "},
    "away": {"teamId": "dep.2", "name": "Boğaziçi", "shortName": "   ", "score": 1,
             "crest": "http://cdn.example/dep.png", "color": "#00FF7G"},
    "clock": {"status": "SECOND_HALF", "periodStartedAt": "2024-03-01T12:00:00.5Z", "elapsedMs": 2700000,
              "pausedAt": "", "startedAt": "2024-03-01T11:00:00Z", "halfDurationMin": 45, "halvesCount": 2},
    "lineups": {
      "home": {"starters": [{"rosterId": "p1", "firstName": " Ali ", "lastName": "Kaya", "jerseyNumber": 9,
                             "photo": "https://cdn.example/p1.jpg", "role": "FW"},
                            {"rosterId": "p 2", "firstName": "Boşluklu"},
                            {"rosterId": "p3", "role": "gk"}],
               "bench": [{"rosterId": "p1", "lastName": "Yedek", "role": "GK", "photo": "https://u@cdn.example/x"}]},
      "away": {"starters": [{"rosterId": "", "firstName": "Boş"},
                            {"rosterId": "d1", "firstName": "Deniz", "role": "MID"}]}
    },
    "events": [
      {"id": "e1", "kind": "GOAL", "side": "HOME", "minute": 12, "player": {"rosterId": "p1", "firstName": "Ali",
       "lastName": "Kaya", "photo": "https://cdn.example/p1.jpg"}, "secondary": {"rosterId": "p3"}},
      {"id": "e2", "kind": "CARD", "cardType": "SECOND_YELLOW", "side": "AWAY", "minute": 45, "injuryMinute": 2,
       "player": {"rosterId": "d1", "firstName": "Deniz", "photo": "http://cdn.example/d1.jpg"}},
      {"id": "e3", "kind": "CARD", "side": "AWAY", "isSuggestion": true},
      {"id": "e4", "kind": "SUB", "cardType": "RED", "side": "HOME"},
      {"id": "e5", "kind": "GOAL", "side": "home"},
      {"id": "e/6", "kind": "GOAL", "side": "AWAY"},
      {"id": "e7", "kind": "OWN_GOAL", "side": "AWAY"}
    ]
  }})";

TEST(MacDonusum, TamKonsolDokumu) {
    const mac::KonsolOkumasi k = donustur(TAM_KONSOL);
    EXPECT_TRUE(k.elle_isaretler_gecerli);
    EXPECT_EQ(k.sunucu_zamani_ms, 1709294400000);
    EXPECT_EQ(dokum(k.durum),
              "saat 1709294400500 45 2 2700000 dur 0 bas 1 devre 3\n"
              "turnuva   Süper Lig  logo https://cdn.example/lig.png asama Hafta 3 saha -\n"
              "ev Ankara Gücü |  AG  | id ev-1 | arma https://cdn.example/ev.png | td Hoca Bir | pen 4 | renk "
              "255,136,0 / 0,255,127 | skor 2 | form 1 2 0 0 2\n"
              "  p1 Ali Kaya foto https://cdn.example/p1.jpg no 9 yedek 0 mevki 3\n"
              "  p3 — foto - no - yedek 0 mevki 255\n"
              "  p1 Yedek foto - no - yedek 1 mevki 0\n"
              "dep Boğaziçi | Boğaziçi | id - | arma - | td - | pen - | renk - / - | skor 1 | form 1\n"
              "  d1 Deniz foto - no - yedek 0 mevki 2\n"
              "olay e1 tur 3 taraf 0 Ali Kaya / — foto https://cdn.example/p1.jpg dk 12+- oneri 0\n"
              "olay e2 tur 2 taraf 1 Deniz / - foto - dk 45+2 oneri 0\n"
              "olay e3 tur 7 taraf 1 - / - foto - dk -+- oneri 1\n"
              "olay e4 tur 6 taraf 0 - / - foto - dk -+- oneri 0\n"
              "olay e7 tur 4 taraf 1 - / - foto - dk -+- oneri 0\n"
              "dugme gol alt\n"
              "dugme kadro tam\n"
              "tablolar 0 0 atlanan 4 canli 1 devre 3\n");
}

TEST(MacDonusum, SozlesmeSurumuIkiIseDugmeYok) {
    std::string json = TAM_KONSOL;
    json.replace(json.find("\"version\": 1"), 12, "\"version\": 2");
    const mac::KonsolOkumasi k = donustur(json);
    EXPECT_FALSE(k.elle_isaretler_gecerli);
    EXPECT_TRUE(k.durum.sahne_dugmeleri.empty());
}

TEST(MacDonusum, EnAzKonsol) {
    const mac::KonsolOkumasi k = donustur(R"({"cueContract":{"version":1,"manualCues":[]},
        "scene":{"status":"LIVE","tournament":{"name":"  "},"home":{"name":"A"},"away":{"name":"B"},
                 "clock":{"status":"first_half","periodStartedAt":"2024-03-01 12:00:00Z","elapsedMs":-5,
                          "pausedAt":"2024-03-01T12:00:00Z"}}})");
    EXPECT_EQ(dokum(k.durum),
              "saat - - - 0 dur 1 bas 0 devre 7\n"
              "turnuva — logo - asama - saha -\n"
              "ev A | A | id - | arma - | td - | pen - | renk - / - | skor 0 | form\n"
              "dep B | B | id - | arma - | td - | pen - | renk - / - | skor 0 | form\n"
              "tablolar 0 0 atlanan 0 canli 5 devre 7\n");
    EXPECT_TRUE(k.elle_isaretler_gecerli);
    EXPECT_FALSE(k.sunucu_zamani_ms);
}

TEST(MacDonusum, IsoZamani) {
    const int64_t T = 1709294400000;  // 2024-03-01T12:00:00Z
    const struct {
        const char* metin;
        std::optional<int64_t> ms;
    } durumlar[] = {
        {"2024-03-01T12:00:00Z", T},
        {"2024-03-01T12:00:00.5Z", T + 500},
        {"2024-03-01T12:00:00.05Z", T + 50},
        {"2024-03-01T12:00:00.123456789Z", T + 123},
        {"2024-03-01T12:00:00.1234567890Z", std::nullopt},
        {"2024-03-01T12:00:00.Z", std::nullopt},
        {"2024-03-01 12:00:00Z", std::nullopt},
        {"2024-03-01T12:00:00+01:00", std::nullopt},
        {"2024-03-01T12:00:00", std::nullopt},
        {"2024-03-01T24:00:00Z", std::nullopt},
        {"2024-13-01T12:00:00Z", std::nullopt},
        {"2024-03-00T12:00:00Z", std::nullopt},
        {"2024-03-01T12:00:60Z", std::nullopt},
        {"2024-03-01T12:0a:00Z", std::nullopt},
        {"2024-02-31T12:00:00Z", T + 86400000},                // leap year: 2 March
        {"2023-02-31T00:00:00Z", 1677801600000},               // common year: 3 March
        {"1970-01-01T00:00:00Z", 0},
        {"1969-12-31T23:59:59.999Z", -1},
        {"0000-01-01T00:00:00Z", -62167219200000},
        {"9999-12-31T23:59:59Z", 253402300799000},
        {"", std::nullopt},
    };
    for (const auto& d : durumlar) EXPECT_EQ(mac::tipler::iso_zamani_ms(d.metin), d.ms) << d.metin;
}

TEST(MacDonusum, SozcukTablolari) {
    using mac::tipler::canli_durum;
    using mac::tipler::devre;
    EXPECT_EQ(canli_durum("SCHEDULED"), mac::CanliDurum::Planlandi);
    EXPECT_EQ(canli_durum("POSTPONED"), mac::CanliDurum::Ertelendi);
    EXPECT_EQ(canli_durum("scheduled"), mac::CanliDurum::Diger);
    EXPECT_EQ(devre("ENDED"), mac::Devre::Bitti);
    EXPECT_EQ(devre("PENALTIES"), mac::Devre::Penaltilar);
    EXPECT_EQ(devre("ENDED "), mac::Devre::Diger);
    const struct {
        const char* tur;
        std::optional<std::string_view> kart;
        uint8_t bayt;
    } olaylar[] = {
        {"GOAL", "RED", 3}, {"OWN_GOAL", std::nullopt, 4}, {"SUB", "YELLOW", 6}, {"CARD", "YELLOW", 0},
        {"CARD", "RED", 1}, {"CARD", "SECOND_YELLOW", 2},  {"CARD", std::nullopt, 7}, {"CARD", "yellow", 7},
        {"goal", std::nullopt, 7},
    };
    for (const auto& o : olaylar)
        EXPECT_EQ(mac::olay_turu_bayti(mac::tipler::olay_turu(o.tur, o.kart)), o.bayt) << o.tur;
}

TEST(MacDonusum, FormVeAdlar) {
    using mac::FormSonucu;
    EXPECT_EQ(mac::tipler::form_sonuclari({"W", "D", "L", "W", "W", "L"}),
              (std::vector<FormSonucu>{FormSonucu::Beraberlik, FormSonucu::Maglubiyet, FormSonucu::Galibiyet,
                                       FormSonucu::Galibiyet, FormSonucu::Maglubiyet}));
    EXPECT_EQ(mac::tipler::form_sonuclari({"w", "WIN", "D", ""}), (std::vector<FormSonucu>{FormSonucu::Beraberlik}));
    auto ad = [](std::string a, std::string s) { return mac::tipler::oyuncu_adi({"p", std::move(a), std::move(s)}); };
    EXPECT_EQ(ad("  Ali  ", ""), "Ali");
    EXPECT_EQ(ad("", " Kaya"), "Kaya");
    EXPECT_EQ(ad(" ", "\t"), "—");
    EXPECT_EQ(ad("Ali", "Kaya"), "Ali Kaya");
    EXPECT_EQ(mac::isci::ad_ya_da_tire(std::string(" A ")), " A ");
    EXPECT_EQ(mac::isci::ad_ya_da_tire(std::string("\u00a0")), "—");
    EXPECT_EQ(mac::isci::ad_ya_da_tire(std::nullopt), "—");
}

TEST(MacDonusum, TakimKisaAdiVeRenkler) {
    mac::TelTakim t;
    t.ad = "Ad";
    t.kisa_ad = " AB ";
    t.takim_kimligi = std::string(65, 'x');
    t.renk = "#+F+F+F";
    t.murekkep = "#-1-1-1";
    const mac::Takim k = mac::tipler::takimi_donustur(t, {}, std::nullopt, {});
    EXPECT_EQ(k.kisa_ad, " AB ");
    EXPECT_FALSE(k.takim_kimligi);
    EXPECT_EQ(k.renk, mac::MacRengi::rgb(15, 15, 15));
    EXPECT_FALSE(k.murekkep.var);
    t.kisa_ad = "   ";
    EXPECT_EQ(mac::tipler::takimi_donustur(t, {}, std::nullopt, {}).kisa_ad, "Ad");
    for (const char* r : {"00ff7f", "#ff", "#fffff", "#00FF7G", "#-1-1-1", "#ffé", "#+F+F+"})
        EXPECT_FALSE(mac::tipler::renk_ayristir(r)) << r;
    EXPECT_EQ(mac::tipler::renk_ayristir("#fff"), mac::MacRengi::rgb(255, 255, 255));
}

TEST(MacDonusum, TabloDuzenlenir) {
    mac::TelTabloKaydi t;
    t.baslik = " Puan ";
    t.alt_baslik = "   ";
    t.dipnot = " \n not\t\n";
    t.deger_basligi = "P";
    t.daha = 3;
    t.satirlar.push_back({1, "A", std::string("  alt "), std::string("#abc"), {"1", "2"}, "9", true, false});
    t.satirlar.push_back({std::nullopt, "B", std::nullopt, std::string("#xyzxyz"), {}, "0", false, true});
    const mac::TelTablo d = mac::tipler::tabloyu_duzenle(t);
    EXPECT_EQ(d.baslik, " Puan ");
    EXPECT_FALSE(d.alt_baslik);
    EXPECT_EQ(d.dipnot, "not");
    EXPECT_EQ(d.daha, 3u);
    ASSERT_EQ(d.satirlar.size(), 2u);
    EXPECT_EQ(d.satirlar[0].alt_ad, "alt");
    EXPECT_EQ(d.satirlar[0].renk, mac::MacRengi::rgb(0xaa, 0xbb, 0xcc));
    EXPECT_EQ(d.satirlar[0].renk, *mac::tipler::renk_ayristir("#aabbcc"));
    EXPECT_FALSE(d.satirlar[1].renk.var);
    EXPECT_TRUE(d.satirlar[1].duzeltilmis);
}

TEST(MacDonusum, ListeOgesi) {
    mac::TelKesifMaci m;
    m.kimlik = "m-1";
    m.turnuva.ad = " Lig ";
    m.ev.ad = "  ";
    m.durum = "COMPLETED";
    m.planli_tarih = "2024-03-05T10:00";
    m.planli_saat = " 19:00";
    m.saha_adi = "  ";
    auto o = mac::tipler::liste_ogesi(m);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->turnuva, " Lig ");
    EXPECT_EQ(o->ev_adi, "—");
    EXPECT_EQ(o->tarih, "05.03.2024");
    EXPECT_EQ(o->baslama_saati, " 19:00");
    EXPECT_FALSE(o->saha);
    EXPECT_EQ(o->canli_durum, mac::CanliDurum::Tamamlandi);
    EXPECT_EQ(o->devre, mac::Devre::Baslamadi);
    for (const char* t : {"2024-3-05", "2024-13-05", "2024-03-32", "2024/03/05", "2024-03-0"})
        EXPECT_FALSE(mac::tipler::tarih_metni(t)) << t;
    m.kimlik = "a/b";
    EXPECT_FALSE(mac::tipler::liste_ogesi(m));
}

TEST(GorselAdresi, Denetim) {
    const std::string uzun = "https://a.example/" + std::string(2048 - 18, 'x');
    const struct {
        std::string adres;
        bool gecer;
    } durumlar[] = {
        {"https://cdn.example/a/b.png?w=1#x", true},
        {"HTTPS://cdn.example/a.png", false},
        {"http://cdn.example/a.png", false},
        {"https://", false},
        {"https:///a", false},
        {"https://?a", false},
        {"https://#a", false},
        {"https://u@cdn.example/a", false},
        {"https://cdn.example/@a", true},
        {"https://cdn.example?@", true},
        {"https://cdn.example#x", true},
        {" https://cdn.example/a", false},
        {"https://cdn.example/a ", false},
        {"https://cdn.example/a\tb", false},
        {"https://cdn.example/a\u00a0b", false},
        {"https://cdn.example/a\u0085b", false},
        {"https://cdn.example/a\x7f", false},
        {uzun, true},
        {uzun + "x", false},
        {"", false},
    };
    for (const auto& d : durumlar) {
        const auto r = gorsel::adresi_dogrula(d.adres);
        EXPECT_EQ(r.has_value(), d.gecer) << d.adres;
        if (r) {
            EXPECT_EQ(*r, d.adres);
        }
    }
    EXPECT_FALSE(gorsel::adresi_dogrula(std::nullopt));
}

TEST(GorselAdresi, YonlendirmeHerAdimdaDenetlenir) {
    const struct {
        const char* onceki;
        const char* konum;
        const char* sonuc;  // nullptr: refused
    } durumlar[] = {
        {"https://a.example/x/y.png", "z.png", "https://a.example/x/z.png"},
        {"https://a.example/x/y.png", "/k.png?w=256", "https://a.example/k.png?w=256"},
        {"https://a.example/x", "//b.example/p", "https://b.example/p"},
        {"https://a.example/x", "https://b.example/p", "https://b.example/p"},
        {"https://a.example/x", "http://b.example/p", nullptr},
        {"https://a.example/x", "ftp://b.example/p", nullptr},
        {"https://a.example/x", "https://u:p@b.example/p", nullptr},
        {"http://a.example/x", "https://b.example/p", nullptr},
    };
    for (const auto& d : durumlar) {
        const auto r = gorsel::yonlendirmeyi_dogrula(d.onceki, d.konum);
        if (d.sonuc)
            EXPECT_EQ(r, std::optional<std::string>(d.sonuc)) << d.konum;
        else
            EXPECT_FALSE(r) << d.konum << " -> " << r.value_or("");
    }
}

// Named by a server elsewhere, an address that reaches this computer or its link is refused, in
// every way a host can be written; the same address named by a server on this computer passes.
TEST(GorselAdresi, BuBilgisayarVeBaglantiYereliReddedilir) {
    const struct {
        const char* adres;
        bool yerel;
    } durumlar[] = {
        {"https://127.0.0.1/x.png", true},
        {"https://127.9.8.7:8443/x.png", true},
        {"https://127.1/x.png", true},
        {"https://0x7f.0.0.1/x.png", true},
        {"https://2130706433/x.png", true},
        {"https://0.0.0.0/x.png", true},
        {"https://169.254.169.254/latest/meta-data", true},
        {"https://[::1]:8443/", true},
        {"https://[::]/", true},
        {"https://[fe80::1]/x.png", true},
        {"https://[FEBF::1]/x.png", true},
        {"https://[::ffff:127.0.0.1]/x.png", true},
        {"https://[::ffff:169.254.1.2]/x.png", true},
        {"https://localhost/x.png", true},
        {"https://LOCALHOST./x.png", true},
        {"https://a.localhost/x.png", true},
        {"https://cdn.example/x.png", false},
        {"https://128.0.0.1/x.png", false},
        {"https://169.255.0.1/x.png", false},
        {"https://[fec0::1]/x.png", false},
        {"https://[2001:db8::1]/x.png", false},
        {"https://localhost.example/x.png", false},
        {"https://10.0.0.5/x.png", false},
    };
    for (const auto& d : durumlar) {
        EXPECT_EQ(gorsel::yerel_ad_mi(d.adres), d.yerel) << d.adres;
        EXPECT_EQ(gorsel::adresi_dogrula(d.adres).has_value(), !d.yerel) << d.adres;
        EXPECT_TRUE(gorsel::adresi_dogrula(d.adres, gorsel::Adlayan::BuBilgisayar)) << d.adres;
        EXPECT_EQ(gorsel::yonlendirmeyi_dogrula("https://cdn.example/a.png", d.adres).has_value(), !d.yerel)
            << d.adres;
    }
    // Where the naming server stands: the account client's rule for this computer.
    for (const char* a : {"http://127.0.0.1:5000/v1", "https://localhost:8443/v1", "http://[::1]:80/v1"})
        EXPECT_EQ(gorsel::adlayan(a), gorsel::Adlayan::BuBilgisayar) << a;
    for (const char* a : {"https://api.dembrou.com/v1", "https://169.254.169.254/", "https://10.1.2.3/v1", ""})
        EXPECT_EQ(gorsel::adlayan(a), gorsel::Adlayan::Uzak) << a;
}

// The conversion of a console from a server elsewhere leaves out the pictures on this computer;
// from a server on this computer it keeps them.
TEST(GorselAdresi, KonsolDonusumuAdlayanaGore) {
    mac::TelKonsol k;
    k.sahne.turnuva.logo = "https://127.0.0.1:4443/logo.png";
    k.sahne.ev.arma = "https://cdn.example/ev.png";
    k.sahne.deplasman.arma = "https://[::1]/dep.png";
    const auto uzak = mac::tipler::konsolu_donustur(k);
    EXPECT_FALSE(uzak.durum.turnuva_logosu);
    EXPECT_EQ(uzak.durum.ev.arma, "https://cdn.example/ev.png");
    EXPECT_FALSE(uzak.durum.deplasman.arma);
    const auto yerel = mac::tipler::konsolu_donustur(k, gorsel::Adlayan::BuBilgisayar);
    EXPECT_EQ(yerel.durum.turnuva_logosu, "https://127.0.0.1:4443/logo.png");
    EXPECT_EQ(yerel.durum.deplasman.arma, "https://[::1]/dep.png");
}

}  // namespace

