// Test driver: replays request records through the request applier on the application state of the
// real platform layer, one applier call per input line, and prints the state after each call.
//
//   istek-oynatici [--hat=sahte|gercek] [--duvar=<unix seconds>]  < satirlar.jsonl
//
// Each input line is {"ilerle_ms":N, "bekle_ms":M, "bekle_kadar":{…}, "durum":{…}, "istek":{…}}, every
// key optional: N steps the state's clock (fixed at the start, the wall clock at --duvar or now); M
// waits at most that long for a worker's answer (a connection test, a media-line event);
// "bekle_kadar" {"yol":P, "deger":V} waits, applying the media line's events, until the state dump's
// value at the JSON pointer P is V, or with {"yol":P, "artis":K} until that number has grown by K
// since the line began; M is then the longest wait (60 s without it), after which the line goes on
// and its dump shows what was reached; "durum" sets what a
// screen or the frame would have left in the state ("kalite_secimi", "bekleyen_sinama",
// "program_resmi"); "istek" is the frame's record in its JSON form (field names as keys, groups
// nested, missing fields empty). Media-line events are applied before every call, as the frame
// does. Output: one JSON line per input line, the state dump plus, with the recording line
// (--hat=sahte, the default), "komutlar": the commands sent to it. Keys are never printed.
// Exit 0 at the end of the input, 2 for a line it refuses (its number on standard error), 3 for a
// usage error.
#include <nlohmann/json.hpp>

#include <cstdio>
#include <iostream>
#include <string>
#include <thread>

#include "ortak/ceviri.h"
#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/uygulayici/durum_dokumu.h"
#include "uygulama/src/uygulayici/uygula.h"

namespace {

using nlohmann::json;
using namespace std::chrono_literals;

json goruntu_json(uint32_t g, uint32_t y, uint32_t f, uint32_t b) {
    return {{"genislik", g}, {"yukseklik", y}, {"fps", f}, {"bit_hizi", b}};
}

json komut_json(const hat::HatKomutu& k) {
    if (const auto* b = std::get_if<hat::KaydiBaslat>(&k))
        return {{"tur", "KaydiBaslat"},
                {"yol", b->yol.string()},
                {"iso", b->iso},
                {"ses", static_cast<int>(b->ses)},
                {"goruntu", goruntu_json(b->goruntu.genislik, b->goruntu.yukseklik, b->goruntu.fps, b->goruntu.bit_hizi)}};
    if (const auto* y = std::get_if<hat::YayiniBaslat>(&k)) {
        json hedefler = json::array();
        for (const auto& g : y->hedefler) {
            json h{{"kimlik", g.hedef_kimligi},
                   {"protokol", static_cast<int>(g.adres.protokol())},
                   {"anahtar_var", !g.anahtar.empty()},
                   {"parola_var", g.srt_parolasi.has_value()}};
            h["goruntu"] = g.goruntu ? goruntu_json(g.goruntu->genislik, g.goruntu->yukseklik, g.goruntu->kare_hizi,
                                                    g.goruntu->bit_hizi)
                                     : json(nullptr);
            hedefler.push_back(std::move(h));
        }
        return {{"tur", "YayiniBaslat"},
                {"ses", static_cast<int>(y->ses)},
                {"goruntu", goruntu_json(y->goruntu.genislik, y->goruntu.yukseklik, y->goruntu.fps, y->goruntu.bit_hizi)},
                {"hedefler", hedefler}};
    }
    static constexpr const char* kAdlar[] = {"KaydiBaslat", "KaydiDurdur", "YayiniBaslat", "YayiniDurdur",
                                             "TekrarTamponu", "TekrarIste", "Kapat", "GorselKaydi"};
    return {{"tur", kAdlar[k.index()]}};
}

// The media line's events, as the frame applies them. True when any came.
bool olaylari_isle(UygulamaDurumu& d) {
    if (!d.hat) return false;
    bool geldi = false;
    const auto simdi = d.saat.simdi();
    for (const auto& o : d.hat->kayit_olaylarini_al()) {
        d.kayit.olayi_isle(o, simdi);
        geldi = true;
    }
    for (const auto& o : d.hat->yayin_olaylarini_al()) {
        yayin::olayi_isle(d.yayin, o, simdi);
        geldi = true;
    }
    return geldi;
}

// Waits at most `sure` for a worker's answer: a media-line event, or a connection test result
// (handed back to the channel for the applier to take).
void iscileri_bekle(UygulamaDurumu& d, std::chrono::milliseconds sure) {
    const auto son = std::chrono::steady_clock::now() + sure;
    while (std::chrono::steady_clock::now() < son) {
        if (olaylari_isle(d)) return;
        if (auto m = d.sinama_kanali.second.al(20ms)) {
            (void)d.sinama_kanali.first.gonder(std::move(*m));
            return;
        }
    }
}

// The number at `yol` in the state dump; none while the dump has no number there.
std::optional<double> sayi(const json& dokum, const json::json_pointer& yol) {
    if (!dokum.contains(yol) || !dokum.at(yol).is_number()) return std::nullopt;
    return dokum.at(yol).get<double>();
}

// Waits at most `sure` until the condition of a "bekle_kadar" holds.
void durumu_bekle(UygulamaDurumu& d, const json& kosul, std::chrono::milliseconds sure) {
    const json::json_pointer yol(kosul.at("yol").get<std::string>());
    const bool artisla = kosul.contains("artis");
    const double artis = artisla ? kosul.at("artis").get<double>() : 0;
    const json deger = kosul.value("deger", json(nullptr));
    const double taban = sayi(json::parse(durum_dokumu(d)), yol).value_or(0);
    const auto son = std::chrono::steady_clock::now() + sure;
    for (;;) {
        olaylari_isle(d);
        const json dokum = json::parse(durum_dokumu(d));
        if (artisla) {
            if (auto s = sayi(dokum, yol); s && *s - taban >= artis) return;
        } else if (dokum.contains(yol) && dokum.at(yol) == deger) {
            return;
        }
        if (std::chrono::steady_clock::now() >= son) return;
        std::this_thread::sleep_for(10ms);
    }
}

[[noreturn]] void reddet(size_t satir, const std::string& neden) {
    std::fprintf(stderr, "istek-oynatici: satır %zu: %s\n", satir, neden.c_str());
    std::exit(2);
}

}  // namespace

int main(int argc, char** argv) {
    bool sahte = true;
    std::optional<int64_t> duvar;
    for (int n = 1; n < argc; ++n) {
        const std::string a = argv[n];
        if (a == "--hat=sahte") {
            sahte = true;
        } else if (a == "--hat=gercek") {
            sahte = false;
        } else if (a.starts_with("--duvar=")) {
            duvar = std::stoll(a.substr(8));
        } else {
            std::fprintf(stderr, "kullanım: istek-oynatici [--hat=sahte|gercek] [--duvar=<unix saniye>]\n");
            return 3;
        }
    }

    UygulamaDurumu d;
    d.hedefler = hedefleri_oku().liste;
    d.saat.sabitle(std::chrono::steady_clock::now(),
                   duvar ? std::chrono::system_clock::from_time_t(*duvar) : std::chrono::system_clock::now());
    std::optional<kanal::Alici<hat::HatKomutu>> komutlar;
    std::optional<kanal::Gonderici<hat::KayitOlayi>> kayit_olaylari;
    std::optional<kanal::Gonderici<hat::YayinOlayi>> yayin_olaylari;
    if (sahte) {
        auto [kg, ka] = kanal::sinirsiz<hat::HatKomutu>();
        auto [og, oa] = kanal::sinirsiz<hat::KayitOlayi>();
        auto [yg, ya] = kanal::sinirsiz<hat::YayinOlayi>();
        komutlar.emplace(std::move(ka));
        kayit_olaylari.emplace(std::move(og));
        yayin_olaylari.emplace(std::move(yg));
        d.hat = hat::hatsiz_tutamac(std::move(kg), std::move(oa), std::move(ya));
    } else {
        hat::HatBaslangici b;
        b.mikser = d.mikser;
        b.ortak_ses = d.ortak_ses;
        d.hat = hat::medya_hattini_baslat(std::move(b));
    }

    std::string metin;
    size_t satir = 0;
    while (std::getline(std::cin, metin)) {
        ++satir;
        if (metin.find_first_not_of(" \t\r") == std::string::npos) continue;
        const json j = json::parse(metin, nullptr, false);
        if (!j.is_object()) reddet(satir, "JSON nesnesi bekleniyordu");
        for (const auto& [anahtar, _] : j.items())
            if (anahtar != "ilerle_ms" && anahtar != "bekle_ms" && anahtar != "bekle_kadar" && anahtar != "istek" &&
                anahtar != "durum")
                reddet(satir, "bilinmeyen alan: " + anahtar);
        ArayuzIstekleri istek;
        if (j.contains("istek")) {
            auto okunan = istekler_jsondan(j["istek"].dump());
            if (!okunan) reddet(satir, okunan.hata());
            istek = std::move(okunan).deger();
        }
        try {
            if (j.contains("ilerle_ms")) d.saat.ilerlet(std::chrono::milliseconds(j["ilerle_ms"].get<uint64_t>()));
            if (j.contains("durum")) {
                for (const auto& [anahtar, deger] : j["durum"].items()) {
                    if (anahtar == "kalite_secimi") {
                        d.kalite_secimi = static_cast<Kalite>(deger.get<uint8_t>());
                    } else if (anahtar == "bekleyen_sinama") {
                        d.hedef_sayfasi.bekleyen_sinama = deger.get<uint32_t>();
                    } else if (anahtar == "program_resmi") {
                        d.acik_kaynaklar.clear();
                        d.program_kaynagi.reset();
                        if (deger.get<bool>()) {
                            d.acik_kaynaklar.emplace_back().liste_indeksi = 0;
                            d.program_kaynagi = 0;
                        }
                    } else {
                        reddet(satir, "bilinmeyen durum alanı: " + anahtar);
                    }
                }
            }
            if (j.contains("bekle_kadar")) {
                const json& k = j["bekle_kadar"];
                if (!k.is_object() || !k.contains("yol") || k.contains("artis") == k.contains("deger"))
                    reddet(satir, "bekle_kadar: yol ile deger ya da artis bekleniyordu");
                durumu_bekle(d, k, std::chrono::milliseconds(j.value("bekle_ms", uint64_t(60'000))));
            } else if (j.contains("bekle_ms")) {
                iscileri_bekle(d, std::chrono::milliseconds(j["bekle_ms"].get<uint64_t>()));
            }
        } catch (const json::exception& e) {
            reddet(satir, "değer okunamadı");
        }
        olaylari_isle(d);
        arayuz_isteklerini_uygula(d, std::move(istek));
        json cikti = json::parse(durum_dokumu(d));
        if (komutlar) {
            json k = json::array();
            while (auto c = komutlar->dene_al()) k.push_back(komut_json(*c));
            cikti["komutlar"] = std::move(k);
        }
        std::cout << cikti.dump() << std::endl;
    }
    d.hat.reset();
    return 0;
}
