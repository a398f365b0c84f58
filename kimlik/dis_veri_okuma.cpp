// The reader thread of the external score feed: one GET about once a second, its checks, and the
// values or the failure published into the record the interface and the graphics read.
#include <curl/curl.h>

#include <nlohmann/json.hpp>

#include <charconv>
#include <thread>

#include "kimlik/dis_veri.h"
#include "kimlik/sunucu/istemci.h"
#include "ortak/metin.h"

namespace dis_veri {

namespace {

using namespace std::chrono_literals;
using Saat = std::chrono::steady_clock;

constexpr size_t kGovdeSiniri = 65536;  // a body this long or longer is refused
constexpr uint32_t kEnBuyukSkor = 9999;
constexpr int kEnCokYonlendirme = 3;

struct Govde {
    std::string metin;
    bool tasti = false;
};

size_t yaz(char* veri, size_t boy, size_t adet, void* kullanici) {
    auto& g = *static_cast<Govde*>(kullanici);
    const size_t n = boy * adet;
    if (g.metin.size() + n >= kGovdeSiniri) {
        g.tasti = true;
        return 0;  // fails the transfer
    }
    g.metin.append(veri, n);
    return n;
}

struct CurlSil {
    void operator()(CURL* h) const { curl_easy_cleanup(h); }
};


// One poll's transfer: the body of a 2xx reply, or the failure text. Redirects are followed by
// hand, each hop with what is left of the 3 s.
Sonuc<std::string, std::string> getir(CURL* h, std::string adres) {
    const auto son = Saat::now() + 3s;
    for (int yonlendirme = 0;; ++yonlendirme) {
        const auto kalan = std::chrono::duration_cast<std::chrono::milliseconds>(son - Saat::now());
        if (kalan <= 0ms) return hata(std::string("adrese ulaşılamadı"));
        curl_easy_reset(h);
        Govde g;
        curl_easy_setopt(h, CURLOPT_URL, adres.c_str());
        curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, long(kalan.count()));
        curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &yaz);
        curl_easy_setopt(h, CURLOPT_WRITEDATA, &g);
        sunucu::kullanici_araci_ata(h);
        const CURLcode r = curl_easy_perform(h);
        long durum = 0;
        curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &durum);
        if (r != CURLE_OK && !(r == CURLE_WRITE_ERROR && g.tasti)) return hata(std::string("adrese ulaşılamadı"));
        if (durum >= 300 && durum < 400) {
            char* konum = nullptr;
            curl_easy_getinfo(h, CURLINFO_REDIRECT_URL, &konum);
            if (konum) {
                if (yonlendirme >= kEnCokYonlendirme) return hata(std::string("adrese ulaşılamadı"));
                // Each hop must be an address the feed would take if typed (libcurl alone would also
                // follow ftp:// or a user part).
                auto hedef = sunucu::yonlendirme_adresi(adres, konum);
                if (!hedef || adresi_dogrula(*hedef)) return hata(std::string("adrese ulaşılamadı"));
                adres = std::move(*hedef);
                continue;
            }
        }
        if (durum < 200 || durum > 299) return hata("sunucu " + std::to_string(durum) + " döndü");
        if (g.tasti) return hata(std::string("yanıt çok büyük"));
        if (!metin::utf8_gecerli_mi(g.metin)) return hata(std::string("yanıt okunamadı"));
        return std::move(g.metin);
    }
}


// A score as the feed may give it: a non-negative integer without fraction or exponent, or a text
// of an optional "+" and digits with blanks around.
std::optional<uint64_t> skor_degeri(const nlohmann::json& v) {
    if (v.is_number_unsigned()) return v.get<uint64_t>();
    if (!v.is_string()) return std::nullopt;
    std::string_view s = metin::kirp(v.get_ref<const std::string&>());
    if (s.starts_with('+')) s.remove_prefix(1);
    if (s.empty()) return std::nullopt;
    uint64_t deger = 0;
    const auto [son, hata_kodu] = std::from_chars(s.data(), s.data() + s.size(), deger);
    if (hata_kodu != std::errc() || son != s.data() + s.size()) return std::nullopt;
    return deger;
}

}  // namespace

std::string metni_temizle(std::string_view metin, size_t sinir) {
    std::string sonuc;
    size_t karakter = 0;
    bool bosluk_bekliyor = false;
    for (size_t i = 0; i < metin.size() && karakter < sinir;) {
        const metin::KodNoktasi k = metin::coz(metin, i);
        const std::string_view parca = metin.substr(i, k.boy);
        i += k.boy;
        const bool kontrol = k.kod < 0x20 || (k.kod >= 0x7F && k.kod <= 0x9F);
        if (kontrol || metin::beyaz_bosluk_mu(k.kod)) {
            bosluk_bekliyor = !sonuc.empty();
            continue;
        }
        if (bosluk_bekliyor) {
            sonuc += ' ';
            bosluk_bekliyor = false;
            if (++karakter == sinir) break;
        }
        sonuc += parca;
        ++karakter;
    }
    return sonuc;
}

Sonuc<Takim, std::string> takimi_oku(const nlohmann::json& kok, std::string_view anahtar, std::string_view etiket) {
    const std::string a(anahtar);
    if (!kok.is_object() || !kok.contains(a)) return hata("\"" + a + "\" alanı yok");
    const nlohmann::json& t = kok[a];
    Takim sonuc;
    if (t.is_object() && t.contains("ad") && t["ad"].is_string())
        sonuc.ad = metni_temizle(t["ad"].get_ref<const std::string&>(), 40);
    if (sonuc.ad.empty()) return hata("\"" + a + ".ad\" boş ya da yok");
    if (!t.contains("skor")) return hata("\"" + a + ".skor\" alanı yok");
    const auto skor = skor_degeri(t["skor"]);
    if (!skor) return hata(std::string(etiket) + " skoru sayı değil");
    if (*skor > kEnBuyukSkor)
        return hata(std::string(etiket) + " skoru çok büyük (en çok " + std::to_string(kEnBuyukSkor) + ")");
    sonuc.skor = uint32_t(*skor);
    return sonuc;
}

Sonuc<DisVeriDegerleri, std::string> belgeyi_oku(std::string_view govde) {
    // The last of a key given twice counts.
    const nlohmann::json kok = nlohmann::json::parse(govde, nullptr, false);
    if (kok.is_discarded()) return hata(std::string("yanıt JSON değil"));
    auto ev = takimi_oku(kok, "ev", "ev sahibinin");
    if (!ev) return hata(std::move(ev).hata());
    auto dep = takimi_oku(kok, "deplasman", "deplasmanın");
    if (!dep) return hata(std::move(dep).hata());
    auto metin = [&](const char* anahtar) {
        return kok.contains(anahtar) && kok[anahtar].is_string()
                   ? metni_temizle(kok[anahtar].get_ref<const std::string&>(), 24)
                   : std::string();
    };
    DisVeriDegerleri d;
    d.ev_adi = std::move(ev->ad);
    d.dep_adi = std::move(dep->ad);
    d.ev_skor = ev->skor;
    d.dep_skor = dep->skor;
    d.donem = metin("donem");
    d.saat = metin("saat");
    return d;
}

void okuma_dongusu(std::string adres, std::shared_ptr<std::atomic<bool>> dur,
                   std::shared_ptr<KirikKilitli<DisVeriDurumu>> durum, TurBildirici bildirici) {
    std::unique_ptr<CURL, CurlSil> h(curl_easy_init());
    while (!dur->load()) {
        Sonuc<DisVeriDegerleri, std::string> okunan = hata(std::string("adrese ulaşılamadı"));
        if (h) {
            auto govde = getir(h.get(), adres);
            okunan = govde ? belgeyi_oku(*govde) : Sonuc<DisVeriDegerleri, std::string>(hata(std::move(govde).hata()));
        }
        const bool iyi = okunan.tamam();
        {
            auto e = durum->kilitle();
            if (!e.kirik()) {
                if (iyi) {
                    e->degerler = std::move(okunan).deger();
                    e->degerler->okuma_ani = Saat::now();
                    e->hata.reset();
                } else {
                    e->hata = std::move(okunan).hata();
                }
            }
        }
        if (bildirici && *bildirici) (*bildirici)(iyi);
        const auto son = Saat::now() + 1s;
        while (Saat::now() < son && !dur->load()) std::this_thread::sleep_for(50ms);
    }
}

}  // namespace dis_veri
