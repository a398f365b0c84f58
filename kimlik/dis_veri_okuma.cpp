// The reader thread of the external score feed: one GET about once a second, its checks, and the
// values or the failure published into the record the interface and the graphics read.
#include <curl/curl.h>

#include <nlohmann/json.hpp>

#include <charconv>
#include <thread>

#include "kimlik/dis_veri.h"
#include "kimlik/sunucu/istemci.h"
#include "kimlik/sunucu/yonlendirmeli_getir.h"
#include "ortak/metin.h"

namespace dis_veri {

namespace {

using namespace std::chrono_literals;
using Saat = std::chrono::steady_clock;

constexpr size_t kGovdeSiniri = 65536;  // a body this long or longer is refused
constexpr uint32_t kEnBuyukSkor = 9999;
constexpr int kEnCokYonlendirme = 3;

// One poll's transfer: the body of a 2xx reply, or the failure text; a reply whose body broke is
// judged by its status first. Each redirect must lead to an address the feed would take if typed
// (libcurl alone would also follow ftp:// or a user part).
Sonuc<std::string, std::string> getir(CURL* h, std::string adres) {
    sunucu::ElleGetirAyari ayar;
    ayar.sure = 3s;
    ayar.govde_siniri = kGovdeSiniri - 1;
    ayar.en_cok_yonlendirme = kEnCokYonlendirme;
    ayar.hedef = [](std::string_view onceki, std::string_view konum) -> std::optional<std::string> {
        auto hedef = sunucu::yonlendirme_adresi(onceki, konum);
        if (!hedef || adresi_dogrula(*hedef)) return std::nullopt;
        return hedef;
    };
    auto y = sunucu::elle_yonlendirerek_getir(h, std::move(adres), ayar);
    if (!y) return hata(std::string("adrese ulaşılamadı"));
    if (y->durum < 200 || y->durum > 299) return hata("sunucu " + std::to_string(y->durum) + " döndü");
    if (y->tasti) return hata(std::string("yanıt çok büyük"));
    if (y->govde_kirik || !metin::utf8_gecerli_mi(y->govde)) return hata(std::string("yanıt okunamadı"));
    return std::move(y->govde);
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
    const sunucu::CurlTutamaci h = sunucu::curl_tutamaci();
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
