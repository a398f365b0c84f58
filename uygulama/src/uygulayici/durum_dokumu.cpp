#include "uygulama/src/uygulayici/durum_dokumu.h"

#include <nlohmann/json.hpp>

#include "uygulama/src/canli/hedef.h"
#include "uygulama/src/durum/uygulama_durumu.h"

namespace {

using nlohmann::json;

template <class T>
json ya_da_bos(const std::optional<T>& v) {
    return v ? json(*v) : json(nullptr);
}

json kayit_json(const kayit::KayitDurumu& k) {
    static constexpr const char* kAsamalar[] = {"Bosta", "Bekliyor", "Kayitta", "Bitiriliyor"};
    json j{{"asama", kAsamalar[k.asama.index()]}, {"dosya", k.dosya ? json(k.dosya->string()) : json(nullptr)}};
    if (!k.son) {
        j["son"] = nullptr;
    } else if (const auto* s = std::get_if<kayit::SonKayit>(&*k.son)) {
        j["son"] = {{"yol", s->yol.string()}, {"kare", s->kare}};
    } else {
        j["son"] = {{"hata", std::get<std::string>(*k.son)}};
    }
    return j;
}

json yayin_json(const yayin::YayinDurumu& y) {
    static constexpr const char* kAsamalar[] = {"Bosta", "Baglaniyor", "Yayinda", "Kapaniyor"};
    static constexpr const char* kBaglantilar[] = {"Baglaniyor", "Bagli", "YenidenBaglaniyor", "Dustu"};
    json satirlar = json::array();
    for (const auto& s : y.hedefler)
        satirlar.push_back({{"kimlik", s.kimlik}, {"ad", s.ad}, {"durum", kBaglantilar[s.durum.deger.index()]}});
    const auto* yayinda = std::get_if<yayin::Yayinda>(&y.asama);
    return {{"asama", kAsamalar[y.asama.index()]},
            {"kare", yayinda ? json(yayinda->kare) : json(nullptr)},
            {"mesaj", ya_da_bos(y.mesaj)},
            {"ozet", ya_da_bos(y.ozet)},
            {"hedef_dustu", y.hedef_dustu},
            {"hedefler", satirlar}};
}

json hedefler_json(const HedefListesi& l) {
    json a = json::array();
    for (const auto& h : l.hedefler)
        a.push_back({{"kimlik", h.id},
                     {"ad", h.ad},
                     {"adres", hedef::adresi_gizle(h.adres, false)},
                     {"dahil", h.dahil},
                     {"dikey", h.dikey},
                     {"anahtar_kayitli", h.anahtar_kayitli},
                     {"parola_kayitli", h.parola_kayitli},
                     {"kalite", static_cast<int>(h.kalite)}});
    return {{"oturum", l.oturum}, {"sonraki", l.sonraki}, {"liste", a}};
}

json sayfa_json(const HedefEkrani& s) {
    json j{{"adres_hatasi", ya_da_bos(s.adres_hatasi)},
           {"silme_uyarisi", ya_da_bos(s.silme_uyarisi)},
           {"kaydetme_hatasi", ya_da_bos(s.kaydetme_hatasi)},
           {"secili_hedef", ya_da_bos(s.anahtar_alani.acik_hedef)},
           {"bekleyen_sinama", ya_da_bos(s.bekleyen_sinama)}};
    j["hedef_hatasi"] = s.hedef_hatasi ? json::array({s.hedef_hatasi->first, s.hedef_hatasi->second}) : json(nullptr);
    return j;
}

json sinamalar_json(const std::vector<SinamaMesaji>& l) {
    json a = json::array();
    for (const auto& [id, s] : l) {
        json e{{"kimlik", id}};
        if (std::holds_alternative<SinamaSonucu::Sinaniyor>(s.deger)) {
            e["durum"] = "Sinaniyor";
        } else if (const auto* u = std::get_if<SinamaSonucu::Ulasildi>(&s.deger)) {
            e["durum"] = "Ulasildi";
            e["ms"] = u->ms;
        } else {
            e["durum"] = "Hata";
            e["metin"] = std::get<SinamaSonucu::Hata>(s.deger).metin;
        }
        a.push_back(std::move(e));
    }
    return a;
}

}  // namespace

std::string durum_dokumu(const UygulamaDurumu& d) {
    json j{{"sayfa", d.sayfa},
           {"bildirimler",
            {{"kaynak", ya_da_bos(d.kaynak_bildirimi)},
             {"islem", ya_da_bos(d.islem_bildirimi)},
             {"cihaz_raporu", ya_da_bos(d.cihaz_raporu_bildirimi)}}},
           {"onaylar",
            {{"kayit", d.kayit_onayi.has_value()},
             {"yayin", d.yayin_onayi.has_value()},
             {"yayin_bitir", d.yayin_bitir_onayi.has_value()}}},
           {"kayit", kayit_json(d.kayit)},
           {"yayin", yayin_json(d.yayin)},
           {"hedefler", hedefler_json(d.hedefler)},
           {"hedef_sayfasi", sayfa_json(d.hedef_sayfasi)},
           {"sinamalar", sinamalar_json(d.sinama_sonuclari)},
           {"mikrofon",
            {{"acik", d.mikrofon.has_value()}, {"istek", d.mikrofon_acik}, {"hata", ya_da_bos(d.mikrofon_hatasi)},
             {"yeniden_ac", d.mikrofon_yeniden_ac}}},
           {"kulaklik", {{"acik", d.kulaklik.has_value()}, {"kuyruk_acik", d.ortak_ses.kuyruk->acik()}}},
           {"zayif_baglanti", d.zayif_baglanti},
           {"iso", d.iso},
           {"kalite_secimi", static_cast<int>(d.kalite_secimi)}};
    return j.dump();
}
