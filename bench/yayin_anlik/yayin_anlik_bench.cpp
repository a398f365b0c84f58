// The show snapshot of every frame with a maximal show (every list at its limit): rebuilding the
// document from the state, its show-file text and the comparison with the text last written, against
// the same rebuild turned into nlohmann-json and dump()ed, compared the same way, in one run.
// Target: ratio at most 1.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ortak/dosya.h"
#include "uygulama/src/durum/yayin_ayarlari/anlik.h"
#include "uygulama/src/durum/yayin_ayarlari/okuyucu.h"
#include "uygulama/src/durum/yayin_ayarlari/yazici.h"
#include "uygulama/src/uygulayici/veri_kurulumu.h"

using saat_t = std::chrono::steady_clock;
using nlohmann::json;

namespace {

json renk(const mac::MacRengi& r) { return {r.var, r.r, r.g, r.b}; }

json takim(const mac::yerel::YerelTakimAyari& t) {
    json o = json::array();
    for (const auto& p : t.oyuncular) o.push_back({p.ad, p.forma_no.value_or(0), p.yedek, static_cast<uint8_t>(p.mevki)});
    return {{"ad", t.ad}, {"kisa", t.kisa_ad.value_or("")}, {"arma", t.arma.value_or("")}, {"renk", renk(t.renk)}, {"oyuncular", o}};
}

json icerik(const akis::EylemIcerigi& e) {
    return {static_cast<uint8_t>(e.tur), e.sahne_turu, e.taraf, e.medya_id, e.alt_bant_sirasi};
}

// The whole document as JSON: what a JSON show file would hold.
json json_belgesi(const YayinAyarlari& b) {
    json j;
    j["etkinlik"] = static_cast<uint8_t>(b.etkinlik);
    j["onizle"] = b.onizle;
    j["mikrofon"] = b.mikrofon;
    for (const auto& a : b.alt_bantlar) j["altbant"].push_back({a.ad, a.unvan});
    j["duyuru"] = b.duyuru;
    j["skorbord"] = b.skorbord_kosesi;
    j["logo"] = {b.logo_kosesi, b.logo.value_or("")};
    j["skorbicim"] = b.skorbord_bicimi;
    j["tema"] = b.tema;
    j["ozelrenk"] = {b.ozel_renk, b.panel_rengi, b.vurgu_rengi};
    j["cerceve"] = b.cerceve.value_or("");
    j["ozelskor"] = {b.ozel_skorbord.value_or(""), b.ozel_skorbord_degerleri.boyut, b.ozel_skorbord_degerleri.koyu_yazi,
                     b.ozel_skorbord_degerleri.konumlar};
    if (b.skor_adlari) j["skoradlari"] = {b.skor_adlari->first, b.skor_adlari->second};
    j["skorrenk"] = {renk(b.skor_renkleri[0]), renk(b.skor_renkleri[1])};
    if (b.veri) j["veri"] = static_cast<uint8_t>(*b.veri);
    for (const auto& m : b.medya) j["medya"].push_back({m.kimlik, m.dosya, m.ad, m.dongu});
    j["bekleme"] = {b.bekleme_dk, b.bekleme_metni};
    j["ses"] = {b.ses.mikrofon_db, b.ses.mikrofon_sessiz, b.ses.ana_db, b.ses.ana_sessiz, b.ses.video_db, b.ses.video_sessiz};
    j["gecikme"] = b.gecikme_ms;
    j["kisma"] = {b.kisma_acik, b.kisma_db};
    j["stinger"] = {b.stinger, b.stinger_id};
    j["pip"] = {b.pip_kosesi, b.pip_boyutu, b.pip_yan_yana, b.pip_doldur};
    for (const auto& d : b.duzenler)
        j["duzen"].push_back({d.ad, d.ana_kaynak, d.pip_kaynagi.value_or(""), d.pip_boyutu, d.yan_yana, d.doldur, d.pip_kosesi});
    j["dil"] = b.ingilizce;
    for (const auto& [k, g] : b.donusumler)
        j["donusum"].push_back({k, g.ayna, g.dondur_180, g.kirp_sol, g.kirp_ust, g.kirp_sag, g.kirp_alt, g.parlaklik, g.kontrast, g.doygunluk});
    j["olcek"] = b.olcek;
    j["olcum"] = b.olcum;
    j["telefon"] = {b.telefon.acik, std::string(b.telefon.metin())};
    j["srt"] = {b.srt.acik, std::string(b.srt.metin())};
    j["srt_parola"] = b.srt_parola;
    j["srt_kapi"] = {b.srt_kapi_secili, b.srt_kapi};
    for (const auto& m : b.midi) j["midi"].push_back({m.tetik.tur, m.tetik.kanal, m.tetik.numara, m.eylem.tur, m.eylem.alt, m.eylem.deger});
    j["tekrar"] = {b.tekrar, b.tekrar_sn, b.tekrar_hizi};
    j["ekran"] = b.ekran;
    j["sihirbaz"] = {b.sihirbaz_bitti, b.sihirbaz_kucuk};
    std::vector<uint8_t> tuslar;
    for (auto t : b.kisayollar.tuslar) tuslar.push_back(static_cast<uint8_t>(t));
    j["kisayol"] = tuslar;
    j["gecisbicimi"] = b.gecis_bicimi;
    j["zayif"] = b.zayif;
    j["iso"] = b.iso;
    j["disveri"] = {b.disveri_acik, b.disveri_adresi.value_or("")};
    j["otomasyon"] = b.otomasyon;
    for (const auto& k : b.kurallar) j["kural"].push_back({k.tetik.deger, icerik(k.icerik), k.gecikme, k.sure, k.etkin});
    for (const auto& a : b.akis) j["akis"].push_back({icerik(a.icerik), a.sure_sn});
    j["turnuva"] = b.yerel_mac.turnuva;
    j["devre"] = b.yerel_mac.devre_suresi_dk;
    j["ev"] = takim(b.yerel_mac.ev);
    j["dep"] = takim(b.yerel_mac.deplasman);
    return j;
}

template <class F>
double ns_tur(F&& f, int n) {
    auto bas = saat_t::now();
    for (int i = 0; i < n; ++i) f();
    return std::chrono::duration<double, std::nano>(saat_t::now() - bas).count() / n;
}

}  // namespace

int main() {
    const auto metin = dosya::oku(VAVUDEVI_ALTIN_GOSTERI);
    if (!metin) return 2;
    auto belge = yayin_dosyasini_coz(*metin);
    if (!belge) return 2;
    UygulamaDurumu d;
    yayin_ayarlarini_dagit(d, *belge, saat_t::now());
    d.srt_parolasi = "abcdefghjkmnpqrstuvw";

    const std::string bizim_son = yayin_dosyasi_metni(yayin_anligi(d));
    const std::string onlarin_son = json_belgesi(yayin_anligi(d)).dump();
    size_t ayni = 0;
    const int n = 20'000;
    std::vector<double> bizim, onlarin;
    for (int tur = 0; tur < 7; ++tur) {
        bizim.push_back(ns_tur([&] { ayni += yayin_dosyasi_metni(yayin_anligi(d)) == bizim_son; }, n));
        onlarin.push_back(ns_tur([&] { ayni += json_belgesi(yayin_anligi(d)).dump() == onlarin_son; }, n));
    }
    std::sort(bizim.begin(), bizim.end());
    std::sort(onlarin.begin(), onlarin.end());
    const double b = bizim[bizim.size() / 2], o = onlarin[onlarin.size() / 2];
    std::printf("gösteri anlığı (yeniden kur, yayin.tsv metni, karşılaştır): %.0f ns (%zu bayt)\n", b, bizim_son.size());
    std::printf("aynı anlık + nlohmann-json dump() + karşılaştır: %.0f ns (%zu bayt)\n", o, onlarin_son.size());
    std::printf("oran: %.2f (hedef ≤ 1)  [%zu]\n", b / o, ayni % 10);
    return b / o <= 1.0 ? 0 : 1;
}
