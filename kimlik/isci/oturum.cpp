#include "kimlik/isci/oturum.h"

#include <nlohmann/json.hpp>

#include "kimlik/json/kayit.h"

namespace isci {
namespace {

using json_oku::Alan;
using json_oku::Deger;
using G = json_oku::Gereklilik;

constexpr Alan<Oturum> OTURUM_ALANLARI[] = {
    {"surum", G::Zorunlu, [](Deger d, Oturum& o) { return json_oku::u32_oku(d, o.surum); }},
    {"yenileme_belirteci", G::Zorunlu, [](Deger d, Oturum& o) { return json_oku::metni_oku(d, o.yenileme_belirteci); }},
    {"kullanici_kimligi", G::Zorunlu, [](Deger d, Oturum& o) { return json_oku::metni_oku(d, o.kullanici_kimligi); }},
    {"gorunen_ad", G::Zorunlu, [](Deger d, Oturum& o) { return json_oku::metni_oku(d, o.gorunen_ad); }},
    {"hesap_sistemi", G::Istege, [](Deger d, Oturum& o) { return json_oku::metni_oku(d, o.hesap_sistemi); }},
    {"bildirilen_ad", G::Istege, [](Deger d, Oturum& o) { return json_oku::metni_oku(d, o.bildirilen_ad); }},
};
constexpr json_oku::KayitTanimi<Oturum> OTURUM{"Oturum", json_oku::Yineleme::Reddedilir, OTURUM_ALANLARI};

nlohmann::ordered_json bos_ya_da(const std::optional<std::string>& m) {
    return m ? nlohmann::ordered_json(*m) : nlohmann::ordered_json(nullptr);
}

}  // namespace

std::string oturum_metni(const Oturum& o) {
    nlohmann::ordered_json j;
    j["surum"] = o.surum;
    j["yenileme_belirteci"] = o.yenileme_belirteci;
    j["kullanici_kimligi"] = o.kullanici_kimligi;
    j["gorunen_ad"] = o.gorunen_ad;
    j["hesap_sistemi"] = bos_ya_da(o.hesap_sistemi);
    j["bildirilen_ad"] = bos_ya_da(o.bildirilen_ad);
    // Texts come from replies already checked as UTF-8; a stray byte is replaced rather than lost.
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

Sonuc<Oturum, std::string> oturum_metnini_coz(std::string_view metin) {
    auto b = json_oku::Belge::oku(metin);
    if (!b) return hata(json_oku::konumlu(b.hata(), metin));
    Oturum o;
    if (json_oku::Okuma h = json_oku::kayit_oku(b->kok(), OTURUM, o)) return hata(json_oku::konumlu(*h, metin));
    if (o.surum != OTURUM_SURUMU)
        return hata("kayıt sürümü " + std::to_string(o.surum) + " (beklenen " + std::to_string(OTURUM_SURUMU) + ")");
    return o;
}

Sonuc<void, DepoHatasi> oturumu_yaz(const GuvenliDepo& depo, const Oturum& o) { return depo.yaz(oturum_metni(o)); }

Sonuc<std::optional<Oturum>, DepoHatasi> oturumu_oku(const GuvenliDepo& depo) {
    auto r = depo.oku();
    if (!r) return hata(std::move(r).hata());
    if (!r->has_value()) return std::optional<Oturum>{};
    auto o = oturum_metnini_coz(**r);
    if (!o) return hata(DepoHatasi{DepoHatasi::Tur::BozukKayit, std::move(o).hata()});
    return std::optional<Oturum>(std::move(*o));
}

}  // namespace isci
