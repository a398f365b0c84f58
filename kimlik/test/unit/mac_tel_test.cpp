// The match server's records: fields read from objects, the order faults are found in, duplicates,
// and the messages a malformed reply is refused with (an array where a record belongs among them).
#include <gtest/gtest.h>

#include <functional>

#include "kimlik/json/agac.h"
#include "kimlik/mac/tel.h"

namespace {

using json_oku::Belge;
using json_oku::Deger;

// The reading message, or "" when the record was read.
template <class T>
std::string ileti(const std::string& json, Sonuc<T, std::string> (*oku)(Deger)) {
    auto b = Belge::oku(json);
    if (!b) return "json: " + b.hata().mesaj;
    auto r = oku(b->kok());
    return r ? std::string() : r.hata();
}

template <class T>
T kayit(const std::string& json, Sonuc<T, std::string> (*oku)(Deger)) {
    auto b = Belge::oku(json);
    EXPECT_TRUE(b) << json;
    auto r = oku(b->kok());
    EXPECT_TRUE(r) << json << " -> " << (r ? "" : r.hata());
    return r ? std::move(*r) : T{};
}

struct Durum {
    const char* json;
    std::function<std::string(const std::string&)> oku;
    const char* beklenen;  // "" when it reads
};

std::function<std::string(const std::string&)> ile(auto* f) {
    return [f](const std::string& j) { return ileti(j, f); };
}

TEST(MacKayitlari, HataIletileri) {
    using namespace mac::tipler;
    const Durum durumlar[] = {
        // Team: defaults, null, numbers.
        {R"({"name":"A"})", ile(takim_oku), ""},
        {R"({"name":"A","score":null})", ile(takim_oku), "invalid type: null, expected u32"},
        {R"({"name":"A","score":-1})", ile(takim_oku), "invalid value: integer `-1`, expected u32"},
        {R"({"name":"A","score":2.0})", ile(takim_oku), "invalid type: floating point `2.0`, expected u32"},
        {R"({"name":"A","score":4294967295})", ile(takim_oku), ""},
        {R"({"name":"A","score":4294967296})", ile(takim_oku), "invalid value: integer `4294967296`, expected u32"},
        {R"({"score":1})", ile(takim_oku), "missing field `name`"},
        {R"({"name":null})", ile(takim_oku), "invalid type: null, expected a string"},
        {R"({"name":"A","penaltyScore":null})", ile(takim_oku), ""},
        {R"(null)", ile(takim_oku), "invalid type: null, expected struct TelTakim"},
        {R"("A")", ile(takim_oku), "invalid type: string \"A\", expected struct TelTakim"},
        // Faults met first in byte order of the keys; missing keys last.
        {R"({"score":-1,"name":5})", ile(takim_oku), "invalid type: integer `5`, expected a string"},
        {R"({"teamId":5,"crest":5})", ile(takim_oku), "invalid type: integer `5`, expected a string"},
        {R"({"score":"1"})", ile(takim_oku), "invalid type: string \"1\", expected u32"},
        // A key given twice counts with its last value.
        {R"({"name":5,"name":"A"})", ile(takim_oku), ""},
        {R"({"name":"A","name":5})", ile(takim_oku), "invalid type: integer `5`, expected a string"},
        // Clock.
        {R"({"status":"FIRST_HALF","elapsedMs":-5})", ile(saat_oku), ""},
        {R"({"status":"FIRST_HALF","elapsedMs":1.5})", ile(saat_oku), "invalid type: floating point `1.5`, expected i64"},
        {R"({"status":"X","elapsedMs":9223372036854775808})", ile(saat_oku),
         "invalid value: integer `9223372036854775808`, expected i64"},
        {R"({"elapsedMs":5})", ile(saat_oku), "missing field `status`"},
        // Named item.
        {R"({})", ile(adli_oku), ""},
        {R"(null)", ile(adli_oku), "invalid type: null, expected struct TelAdli"},
        // Cue contract.
        {R"({"version":1,"manualCues":[]})", ile(sozlesme_oku), ""},
        {R"({"version":1})", ile(sozlesme_oku), "missing field `manualCues`"},
        {R"({"version":1.0,"manualCues":[]})", ile(sozlesme_oku), "invalid type: floating point `1.0`, expected u32"},
        {R"({"version":1,"manualCues":[{"key":"a"}]})", ile(sozlesme_oku), "missing field `layer`"},
        {R"({"version":1,"manualCues":{}})", ile(sozlesme_oku), "invalid type: map, expected a sequence"},
        // Coaches, form, rosters.
        {R"({})", ile(direktorler_oku), ""},
        {R"({"home":null,"away":{}})", ile(direktorler_oku), ""},
        {R"({"home":5})", ile(direktorler_oku), "invalid type: integer `5`, expected struct TelDirektor"},
        {R"({"away":["W"]})", ile(form_oku), ""},
        {R"({"home":null})", ile(form_oku), "invalid type: null, expected a sequence"},
        {R"({"home":[1]})", ile(form_oku), "invalid type: integer `1`, expected a string"},
        {R"({})", ile(kadrolar_oku), ""},
        {R"({"home":null})", ile(kadrolar_oku), "invalid type: null, expected struct TelKadro"},
        {R"({"starters":null})", ile(kadro_oku), "invalid type: null, expected a sequence"},
        // Players and events.
        {R"({"rosterId":"p1","jerseyNumber":4294967295})", ile(oyuncu_oku), ""},
        {R"({"rosterId":"p1","jerseyNumber":4294967296})", ile(oyuncu_oku),
         "invalid value: integer `4294967296`, expected u32"},
        {R"({"firstName":"A"})", ile(oyuncu_oku), "missing field `rosterId`"},
        {R"([{"id":"e","kind":"GOAL","side":"HOME","isSuggestion":null}])", ile(olaylari_oku),
         "invalid type: null, expected a boolean"},
        {R"([{"id":"e","kind":"GOAL","side":"HOME","minute":null,"assistId":[1,{}]}])", ile(olaylari_oku), ""},
        {R"([{"id":"e","kind":"GOAL","side":"HOME","minute":-1}])", ile(olaylari_oku),
         "invalid value: integer `-1`, expected u32"},
        {R"([{"id":"e","kind":"GOAL","side":"HOME","minute":12.5}])", ile(olaylari_oku),
         "invalid type: floating point `12.5`, expected u32"},
        {R"([{"kind":"GOAL"}])", ile(olaylari_oku), "missing field `id`"},
        {R"({"id":"e"})", ile(olaylari_oku), "invalid type: map, expected a sequence"},
        // Boards.
        {R"({})", ile(tablo_oku), "missing field `title`"},
        {R"({"title":"T","valueHeader":"P","rows":[]})", ile(tablo_oku), ""},
        {R"({"title":"T","valueHeader":"P","rows":null})", ile(tablo_oku), "invalid type: null, expected a sequence"},
        {R"({"title":"T","valueHeader":"P","rows":[{"name":"A"}]})", ile(tablo_oku), "missing field `value`"},
        {R"({"title":"T","valueHeader":"P","rows":[{"rank":"1","name":"A","value":"3"}]})", ile(tablo_oku),
         "invalid type: string \"1\", expected u32"},
        // The list and the console are objects only.
        {R"({"matches":[]})", ile(kesif_oku), ""},
        {R"({"matches":[],"truncated":null})", ile(kesif_oku), "invalid type: null, expected a boolean"},
        {R"([[]])", ile(kesif_oku), "invalid type: sequence, expected struct TelKesif"},
        {R"({"matches":[{"id":"a","tournament":{},"home":{},"away":{}},{"id":"b"}]})", ile(kesif_oku),
         "missing field `status`"},
        {R"({"matches":[["a",{},null,null,"SCHEDULED"]]})", ile(kesif_oku),
         "invalid type: sequence, expected struct TelKesifMaci"},
    };
    for (const auto& d : durumlar) EXPECT_EQ(d.oku(d.json), d.beklenen) << d.json;
}

// A record is an object at every level: its fields given as an array, in the order of its table,
// whole or in part, at the top or nested, refuse the reply.
TEST(MacKayitlari, DiziKayitYerineGecmez) {
    using namespace mac::tipler;
    const Durum durumlar[] = {
        {R"(["t1","A","AA",3,null,"https://x/c.png","#fff","#000"])", ile(takim_oku),
         "invalid type: sequence, expected struct TelTakim"},
        {R"([null,"A"])", ile(takim_oku), "invalid type: sequence, expected struct TelTakim"},
        {R"([])", ile(adli_oku), "invalid type: sequence, expected struct TelAdli"},
        {R"(["FIRST_HALF"])", ile(saat_oku), "invalid type: sequence, expected struct TelSaat"},
        {R"(["p1","Ali"])", ile(oyuncu_oku), "invalid type: sequence, expected struct TelOyuncu"},
        {R"([[],[]])", ile(kadro_oku), "invalid type: sequence, expected struct TelKadro"},
        {R"([{},{}])", ile(kadrolar_oku), "invalid type: sequence, expected struct TelKadrolar"},
        {R"({"home":[[{"rosterId":"p1"}]]})", ile(kadrolar_oku), "invalid type: sequence, expected struct TelKadro"},
        {R"({"home":{"starters":[["p1"]]}})", ile(kadrolar_oku), "invalid type: sequence, expected struct TelOyuncu"},
        {R"([{},{}])", ile(direktorler_oku), "invalid type: sequence, expected struct TelDirektorler"},
        {R"({"away":["Hoca"]})", ile(direktorler_oku), "invalid type: sequence, expected struct TelDirektor"},
        {R"(["Hoca"])", ile(direktor_oku), "invalid type: sequence, expected struct TelDirektor"},
        {R"([["W"],["L"]])", ile(form_oku), "invalid type: sequence, expected struct TelForm"},
        {R"([["e","GOAL","HOME"]])", ile(olaylari_oku), "invalid type: sequence, expected struct TelOlay"},
        {R"([{"id":"e","kind":"GOAL","side":"HOME","player":["p1","Ali"]}])", ile(olaylari_oku),
         "invalid type: sequence, expected struct TelOyuncu"},
        {R"([1,[]])", ile(sozlesme_oku), "invalid type: sequence, expected struct TelSozlesme"},
        {R"({"version":1,"manualCues":[["a","b"]]})", ile(sozlesme_oku),
         "invalid type: sequence, expected struct TelSahneDugmesi"},
        {R"(["T",null,[],"P"])", ile(tablo_oku), "invalid type: sequence, expected struct TelTablo"},
        {R"({"title":"T","valueHeader":"P","rows":[[1,"A",null,null,[],"3"]]})", ile(tablo_oku),
         "invalid type: sequence, expected struct TelTabloSatiri"},
        {R"({"matches":[{"id":"a","tournament":["Lig"],"status":"SCHEDULED","home":{},"away":{}}]})", ile(kesif_oku),
         "invalid type: sequence, expected struct TelAdli"},
        {R"({"cueContract":{"version":1,"manualCues":[]},"scene":{"status":"S","tournament":{},"home":["t1","Ev"],
            "away":{"name":"D"},"clock":{"status":"X"}}})", ile(konsol_oku),
         "invalid type: sequence, expected struct TelTakim"},
        {R"({"cueContract":[1,[]],"scene":{}})", ile(konsol_oku), "invalid type: sequence, expected struct TelSozlesme"},
    };
    for (const auto& d : durumlar) EXPECT_EQ(d.oku(d.json), d.beklenen) << d.json;
}

TEST(MacKayitlari, AlanlarKendiAdlariyla) {
    const mac::TelTakim t = kayit(R"({"teamId":"t1","name":"Ankara","shortName":"ANK","score":3,"penaltyScore":2,
                                     "crest":"https://x/c.png","color":"#fff","ink":null})", mac::tipler::takim_oku);
    EXPECT_EQ(t.takim_kimligi, "t1");
    EXPECT_EQ(t.ad, "Ankara");
    EXPECT_EQ(t.kisa_ad, "ANK");
    EXPECT_EQ(t.skor, 3u);
    EXPECT_EQ(t.penalti_skoru, 2u);
    EXPECT_EQ(t.arma, "https://x/c.png");
    EXPECT_EQ(t.renk, "#fff");
    EXPECT_FALSE(t.murekkep);

    const auto olaylar = kayit(R"([{"id":"e1","kind":"CARD","side":"AWAY"}])", mac::tipler::olaylari_oku);
    ASSERT_EQ(olaylar.size(), 1u);
    EXPECT_EQ(olaylar[0].taraf, "AWAY");
    EXPECT_FALSE(olaylar[0].dakika);
    EXPECT_FALSE(olaylar[0].oyuncu);
    EXPECT_FALSE(olaylar[0].oneri);

    const auto s = kayit(R"({"status":"HALFTIME"})", mac::tipler::saat_oku);
    EXPECT_EQ(s.durum, "HALFTIME");
    EXPECT_FALSE(s.devre_baslangici || s.gecen_ms || s.duraklatma || s.baslama || s.yari_suresi_dk || s.yari_sayisi);

    const auto o = kayit(R"({"rosterId":"p1"})", mac::tipler::oyuncu_oku);
    EXPECT_EQ(o.ad, "");
    EXPECT_EQ(o.soyad, "");
    EXPECT_FALSE(o.forma_no || o.foto || o.mevki);
}

TEST(MacKayitlari, DirektorBosOlabilir) {
    auto b = Belge::oku("null");
    ASSERT_TRUE(b);
    auto d = mac::tipler::direktor_oku(b->kok());
    ASSERT_TRUE(d);
    EXPECT_FALSE(*d);
    const auto ikisi = kayit(R"({"home":{},"away":{"name":null}})", mac::tipler::direktorler_oku);
    ASSERT_TRUE(ikisi.ev && ikisi.deplasman);
    EXPECT_FALSE(ikisi.ev->ad);
    EXPECT_FALSE(ikisi.deplasman->ad);
}

TEST(MacKayitlari, KonsolIcIceOkunur) {
    const char* json = R"({
      "cueContract": {"version": 1, "manualCues": [{"key": "k1", "layer": "L", "extra": 1}]},
      "scene": {
        "serverNow": 1700000000000, "status": "IN_PROGRESS", "status": "COMPLETED",
        "tournament": {"name": "Lig", "logo": "https://x/l.png"},
        "home": {"name": "Ev"}, "away": {"name": "Dep"},
        "clock": {"status": "FIRST_HALF"},
        "lineups": {"home": {"starters": [{"rosterId": "p1"}]}},
        "events": [{"id": "e1", "kind": "GOAL", "side": "HOME", "player": {"rosterId": "p1", "firstName": "Ali"}}]
      }})";
    const mac::TelKonsol k = kayit(json, mac::tipler::konsol_oku);
    EXPECT_EQ(k.sahne.durum, "COMPLETED");
    EXPECT_EQ(k.sahne.sunucu_zamani_ms, 1700000000000);
    EXPECT_EQ(k.sahne.turnuva.ad, "Lig");
    EXPECT_EQ(k.sozlesme.dugmeler, (std::vector<mac::TelSahneDugmesi>{{"k1", "L"}}));
    ASSERT_EQ(k.sahne.kadrolar.ev.ilk_onbir.size(), 1u);
    ASSERT_EQ(k.sahne.olaylar.size(), 1u);
    ASSERT_TRUE(k.sahne.olaylar[0].oyuncu);
    EXPECT_EQ(k.sahne.olaylar[0].oyuncu->ad, "Ali");
    EXPECT_EQ(ileti(R"({"scene":[], "cueContract":{"version":1,"manualCues":[]}})", mac::tipler::konsol_oku),
              "invalid type: sequence, expected struct TelSahne");
    // A bad name deep in the scene reads the same as anywhere.
    EXPECT_EQ(ileti(R"({"cueContract":{"version":1,"manualCues":[]},"scene":{"status":"S","tournament":{},
                    "home":{},"away":{"name":"D"},"clock":{"status":"X"}}})",
                    mac::tipler::konsol_oku),
              "missing field `name`");
}

}  // namespace
