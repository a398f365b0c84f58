#include "kimlik/mac/tel.h"

#include "kimlik/json/kayit.h"

namespace mac::tipler {
namespace {

using json_oku::Alan;
using json_oku::Deger;
using json_oku::Gereklilik;
using json_oku::KayitTanimi;
using json_oku::Okuma;
using json_oku::Yineleme;

constexpr Gereklilik ZORUNLU = Gereklilik::Zorunlu;
constexpr Gereklilik ISTEGE = Gereklilik::Istege;
constexpr Gereklilik VARSAYILAN = Gereklilik::Varsayilan;

// One reader per field type; a record's fields are read through its table.
Okuma deger_oku(Deger d, std::string& h) { return json_oku::metni_oku(d, h); }
Okuma deger_oku(Deger d, std::optional<std::string>& h) { return json_oku::metni_oku(d, h); }
Okuma deger_oku(Deger d, bool& h) { return json_oku::mantigi_oku(d, h); }
Okuma deger_oku(Deger d, uint32_t& h) { return json_oku::u32_oku(d, h); }
Okuma deger_oku(Deger d, int64_t& h) { return json_oku::i64_oku(d, h); }
Okuma deger_oku(Deger d, TelAdli& h);
Okuma deger_oku(Deger d, TelKesifMaci& h);
Okuma deger_oku(Deger d, TelTakim& h);
Okuma deger_oku(Deger d, TelSaat& h);
Okuma deger_oku(Deger d, TelOyuncu& h);
Okuma deger_oku(Deger d, TelOlay& h);
Okuma deger_oku(Deger d, TelKadro& h);
Okuma deger_oku(Deger d, TelDirektor& h);
Okuma deger_oku(Deger d, TelDirektorler& h);
Okuma deger_oku(Deger d, TelForm& h);
Okuma deger_oku(Deger d, TelKadrolar& h);
Okuma deger_oku(Deger d, TelSahneDugmesi& h);
Okuma deger_oku(Deger d, TelSozlesme& h);
Okuma deger_oku(Deger d, TelSahne& h);
Okuma deger_oku(Deger d, TelTabloSatiriKaydi& h);

// An optional field: the table has already turned null into absence, so a value is read in full.
template <class T>
Okuma deger_oku(Deger d, std::optional<T>& h) {
    T t{};
    if (Okuma e = deger_oku(d, t)) return e;
    h = std::move(t);
    return std::nullopt;
}

template <class T>
Okuma deger_oku(Deger d, std::vector<T>& h) {
    return json_oku::diziyi_oku<T>(d, h, +[](Deger e, T& t) { return deger_oku(e, t); });
}

template <class>
struct Uye;
template <class C, class M>
struct Uye<M C::*> {
    using Sinif = C;
};

template <auto U>
Okuma alan(Deger d, typename Uye<decltype(U)>::Sinif& t) {
    return deger_oku(d, t.*U);
}

constexpr Alan<TelAdli> ADLI_ALANLARI[] = {
    {"name", ISTEGE, alan<&TelAdli::ad>},
    {"logo", ISTEGE, alan<&TelAdli::logo>},
};
constexpr KayitTanimi<TelAdli> ADLI{"TelAdli", Yineleme::SonuncuGecer, ADLI_ALANLARI};

constexpr Alan<TelKesifMaci> KESIF_MACI_ALANLARI[] = {
    {"id", ZORUNLU, alan<&TelKesifMaci::kimlik>},
    {"tournament", ZORUNLU, alan<&TelKesifMaci::turnuva>},
    {"scheduledDate", ISTEGE, alan<&TelKesifMaci::planli_tarih>},
    {"scheduledTime", ISTEGE, alan<&TelKesifMaci::planli_saat>},
    {"status", ZORUNLU, alan<&TelKesifMaci::durum>},
    {"liveStatus", ISTEGE, alan<&TelKesifMaci::canli_durum>},
    {"home", ZORUNLU, alan<&TelKesifMaci::ev>},
    {"away", ZORUNLU, alan<&TelKesifMaci::deplasman>},
    {"fieldName", ISTEGE, alan<&TelKesifMaci::saha_adi>},
};
constexpr KayitTanimi<TelKesifMaci> KESIF_MACI{"TelKesifMaci", Yineleme::SonuncuGecer, KESIF_MACI_ALANLARI};

constexpr Alan<TelKesif> KESIF_ALANLARI[] = {
    {"matches", ZORUNLU, alan<&TelKesif::maclar>},
    {"truncated", VARSAYILAN, alan<&TelKesif::kesik>},
};
constexpr KayitTanimi<TelKesif> KESIF{"TelKesif", Yineleme::SonuncuGecer, KESIF_ALANLARI};

constexpr Alan<TelTakim> TAKIM_ALANLARI[] = {
    {"teamId", ISTEGE, alan<&TelTakim::takim_kimligi>},
    {"name", ZORUNLU, alan<&TelTakim::ad>},
    {"shortName", ISTEGE, alan<&TelTakim::kisa_ad>},
    {"score", VARSAYILAN, alan<&TelTakim::skor>},
    {"penaltyScore", ISTEGE, alan<&TelTakim::penalti_skoru>},
    {"crest", ISTEGE, alan<&TelTakim::arma>},
    {"color", ISTEGE, alan<&TelTakim::renk>},
    {"ink", ISTEGE, alan<&TelTakim::murekkep>},
};
constexpr KayitTanimi<TelTakim> TAKIM{"TelTakim", Yineleme::SonuncuGecer, TAKIM_ALANLARI};

constexpr Alan<TelSaat> SAAT_ALANLARI[] = {
    {"status", ZORUNLU, alan<&TelSaat::durum>},
    {"periodStartedAt", ISTEGE, alan<&TelSaat::devre_baslangici>},
    {"elapsedMs", ISTEGE, alan<&TelSaat::gecen_ms>},
    {"pausedAt", ISTEGE, alan<&TelSaat::duraklatma>},
    {"startedAt", ISTEGE, alan<&TelSaat::baslama>},
    {"halfDurationMin", ISTEGE, alan<&TelSaat::yari_suresi_dk>},
    {"halvesCount", ISTEGE, alan<&TelSaat::yari_sayisi>},
};
constexpr KayitTanimi<TelSaat> SAAT{"TelSaat", Yineleme::SonuncuGecer, SAAT_ALANLARI};

constexpr Alan<TelOyuncu> OYUNCU_ALANLARI[] = {
    {"rosterId", ZORUNLU, alan<&TelOyuncu::kadro_kimligi>},
    {"firstName", VARSAYILAN, alan<&TelOyuncu::ad>},
    {"lastName", VARSAYILAN, alan<&TelOyuncu::soyad>},
    {"jerseyNumber", ISTEGE, alan<&TelOyuncu::forma_no>},
    {"photo", ISTEGE, alan<&TelOyuncu::foto>},
    {"role", ISTEGE, alan<&TelOyuncu::mevki>},
};
constexpr KayitTanimi<TelOyuncu> OYUNCU{"TelOyuncu", Yineleme::SonuncuGecer, OYUNCU_ALANLARI};

constexpr Alan<TelOlay> OLAY_ALANLARI[] = {
    {"id", ZORUNLU, alan<&TelOlay::kimlik>},
    {"kind", ZORUNLU, alan<&TelOlay::tur>},
    {"side", ZORUNLU, alan<&TelOlay::taraf>},
    {"minute", ISTEGE, alan<&TelOlay::dakika>},
    {"injuryMinute", ISTEGE, alan<&TelOlay::uzatma_dakikasi>},
    {"player", ISTEGE, alan<&TelOlay::oyuncu>},
    {"secondary", ISTEGE, alan<&TelOlay::ikinci>},
    {"cardType", ISTEGE, alan<&TelOlay::kart_turu>},
    {"isSuggestion", VARSAYILAN, alan<&TelOlay::oneri>},
};
constexpr KayitTanimi<TelOlay> OLAY{"TelOlay", Yineleme::SonuncuGecer, OLAY_ALANLARI};

constexpr Alan<TelKadro> KADRO_ALANLARI[] = {
    {"starters", VARSAYILAN, alan<&TelKadro::ilk_onbir>},
    {"bench", VARSAYILAN, alan<&TelKadro::yedekler>},
};
constexpr KayitTanimi<TelKadro> KADRO{"TelKadro", Yineleme::SonuncuGecer, KADRO_ALANLARI};

constexpr Alan<TelDirektor> DIREKTOR_ALANLARI[] = {
    {"name", ISTEGE, alan<&TelDirektor::ad>},
};
constexpr KayitTanimi<TelDirektor> DIREKTOR{"TelDirektor", Yineleme::SonuncuGecer, DIREKTOR_ALANLARI};

constexpr Alan<TelDirektorler> DIREKTORLER_ALANLARI[] = {
    {"home", ISTEGE, alan<&TelDirektorler::ev>},
    {"away", ISTEGE, alan<&TelDirektorler::deplasman>},
};
constexpr KayitTanimi<TelDirektorler> DIREKTORLER{"TelDirektorler", Yineleme::SonuncuGecer, DIREKTORLER_ALANLARI};

constexpr Alan<TelForm> FORM_ALANLARI[] = {
    {"home", VARSAYILAN, alan<&TelForm::ev>},
    {"away", VARSAYILAN, alan<&TelForm::deplasman>},
};
constexpr KayitTanimi<TelForm> FORM{"TelForm", Yineleme::SonuncuGecer, FORM_ALANLARI};

constexpr Alan<TelKadrolar> KADROLAR_ALANLARI[] = {
    {"home", VARSAYILAN, alan<&TelKadrolar::ev>},
    {"away", VARSAYILAN, alan<&TelKadrolar::deplasman>},
};
constexpr KayitTanimi<TelKadrolar> KADROLAR{"TelKadrolar", Yineleme::SonuncuGecer, KADROLAR_ALANLARI};

constexpr Alan<TelSahneDugmesi> DUGME_ALANLARI[] = {
    {"key", ZORUNLU, alan<&TelSahneDugmesi::anahtar>},
    {"layer", ZORUNLU, alan<&TelSahneDugmesi::katman>},
};
constexpr KayitTanimi<TelSahneDugmesi> DUGME{"TelSahneDugmesi", Yineleme::SonuncuGecer, DUGME_ALANLARI};

constexpr Alan<TelSozlesme> SOZLESME_ALANLARI[] = {
    {"version", ZORUNLU, alan<&TelSozlesme::surum>},
    {"manualCues", ZORUNLU, alan<&TelSozlesme::dugmeler>},
};
constexpr KayitTanimi<TelSozlesme> SOZLESME{"TelSozlesme", Yineleme::SonuncuGecer, SOZLESME_ALANLARI};

constexpr Alan<TelSahne> SAHNE_ALANLARI[] = {
    {"serverNow", ISTEGE, alan<&TelSahne::sunucu_zamani_ms>},
    {"status", ZORUNLU, alan<&TelSahne::durum>},
    {"tournament", ZORUNLU, alan<&TelSahne::turnuva>},
    {"stageLabel", ISTEGE, alan<&TelSahne::asama>},
    {"coach", VARSAYILAN, alan<&TelSahne::direktorler>},
    {"venueName", ISTEGE, alan<&TelSahne::saha>},
    {"form", VARSAYILAN, alan<&TelSahne::form>},
    {"home", ZORUNLU, alan<&TelSahne::ev>},
    {"away", ZORUNLU, alan<&TelSahne::deplasman>},
    {"clock", ZORUNLU, alan<&TelSahne::saat>},
    {"lineups", VARSAYILAN, alan<&TelSahne::kadrolar>},
    {"events", VARSAYILAN, alan<&TelSahne::olaylar>},
};
constexpr KayitTanimi<TelSahne> SAHNE{"TelSahne", Yineleme::SonuncuGecer, SAHNE_ALANLARI};

constexpr Alan<TelKonsol> KONSOL_ALANLARI[] = {
    {"scene", ZORUNLU, alan<&TelKonsol::sahne>},
    {"cueContract", ZORUNLU, alan<&TelKonsol::sozlesme>},
};
constexpr KayitTanimi<TelKonsol> KONSOL{"TelKonsol", Yineleme::SonuncuGecer, KONSOL_ALANLARI};

constexpr Alan<TelTabloSatiriKaydi> SATIR_ALANLARI[] = {
    {"rank", ISTEGE, alan<&TelTabloSatiriKaydi::sira>},
    {"name", ZORUNLU, alan<&TelTabloSatiriKaydi::ad>},
    {"subName", ISTEGE, alan<&TelTabloSatiriKaydi::alt_ad>},
    {"color", ISTEGE, alan<&TelTabloSatiriKaydi::renk>},
    {"cells", VARSAYILAN, alan<&TelTabloSatiriKaydi::hucreler>},
    {"value", ZORUNLU, alan<&TelTabloSatiriKaydi::deger>},
    {"highlight", VARSAYILAN, alan<&TelTabloSatiriKaydi::vurgulu>},
    {"adjusted", VARSAYILAN, alan<&TelTabloSatiriKaydi::duzeltilmis>},
};
constexpr KayitTanimi<TelTabloSatiriKaydi> SATIR{"TelTabloSatiri", Yineleme::SonuncuGecer, SATIR_ALANLARI};

constexpr Alan<TelTabloKaydi> TABLO_ALANLARI[] = {
    {"title", ZORUNLU, alan<&TelTabloKaydi::baslik>},
    {"subtitle", ISTEGE, alan<&TelTabloKaydi::alt_baslik>},
    {"headers", VARSAYILAN, alan<&TelTabloKaydi::basliklar>},
    {"valueHeader", ZORUNLU, alan<&TelTabloKaydi::deger_basligi>},
    {"rows", VARSAYILAN, alan<&TelTabloKaydi::satirlar>},
    {"more", VARSAYILAN, alan<&TelTabloKaydi::daha>},
    {"footnote", ISTEGE, alan<&TelTabloKaydi::dipnot>},
};
constexpr KayitTanimi<TelTabloKaydi> TABLO{"TelTablo", Yineleme::SonuncuGecer, TABLO_ALANLARI};

Okuma deger_oku(Deger d, TelAdli& h) { return json_oku::kayit_oku(d, ADLI, h); }
Okuma deger_oku(Deger d, TelKesifMaci& h) { return json_oku::kayit_oku(d, KESIF_MACI, h); }
Okuma deger_oku(Deger d, TelTakim& h) { return json_oku::kayit_oku(d, TAKIM, h); }
Okuma deger_oku(Deger d, TelSaat& h) { return json_oku::kayit_oku(d, SAAT, h); }
Okuma deger_oku(Deger d, TelOyuncu& h) { return json_oku::kayit_oku(d, OYUNCU, h); }
Okuma deger_oku(Deger d, TelOlay& h) { return json_oku::kayit_oku(d, OLAY, h); }
Okuma deger_oku(Deger d, TelKadro& h) { return json_oku::kayit_oku(d, KADRO, h); }
Okuma deger_oku(Deger d, TelDirektor& h) { return json_oku::kayit_oku(d, DIREKTOR, h); }
Okuma deger_oku(Deger d, TelDirektorler& h) { return json_oku::kayit_oku(d, DIREKTORLER, h); }
Okuma deger_oku(Deger d, TelForm& h) { return json_oku::kayit_oku(d, FORM, h); }
Okuma deger_oku(Deger d, TelKadrolar& h) { return json_oku::kayit_oku(d, KADROLAR, h); }
Okuma deger_oku(Deger d, TelSahneDugmesi& h) { return json_oku::kayit_oku(d, DUGME, h); }
Okuma deger_oku(Deger d, TelSozlesme& h) { return json_oku::kayit_oku(d, SOZLESME, h); }
Okuma deger_oku(Deger d, TelSahne& h) { return json_oku::kayit_oku(d, SAHNE, h); }
Okuma deger_oku(Deger d, TelTabloSatiriKaydi& h) { return json_oku::kayit_oku(d, SATIR, h); }

template <class T>
Sonuc<T, std::string> oku(Deger d) {
    T t{};
    if (Okuma e = deger_oku(d, t)) return hata(std::move(e->mesaj));
    return t;
}

}  // namespace

Sonuc<TelKesif, std::string> kesif_oku(Deger d) {
    TelKesif t;
    if (Okuma e = json_oku::kayit_oku(d, KESIF, t)) return hata(std::move(e->mesaj));
    return t;
}
Sonuc<TelKonsol, std::string> konsol_oku(Deger d) {
    TelKonsol t;
    if (Okuma e = json_oku::kayit_oku(d, KONSOL, t)) return hata(std::move(e->mesaj));
    return t;
}
Sonuc<TelTabloKaydi, std::string> tablo_oku(Deger d) {
    TelTabloKaydi t;
    if (Okuma e = json_oku::kayit_oku(d, TABLO, t)) return hata(std::move(e->mesaj));
    return t;
}

Sonuc<TelAdli, std::string> adli_oku(Deger d) { return oku<TelAdli>(d); }
Sonuc<TelTakim, std::string> takim_oku(Deger d) { return oku<TelTakim>(d); }
Sonuc<TelSaat, std::string> saat_oku(Deger d) { return oku<TelSaat>(d); }
Sonuc<TelSozlesme, std::string> sozlesme_oku(Deger d) { return oku<TelSozlesme>(d); }
Sonuc<TelDirektorler, std::string> direktorler_oku(Deger d) { return oku<TelDirektorler>(d); }
Sonuc<TelForm, std::string> form_oku(Deger d) { return oku<TelForm>(d); }
Sonuc<TelKadrolar, std::string> kadrolar_oku(Deger d) { return oku<TelKadrolar>(d); }
Sonuc<TelKadro, std::string> kadro_oku(Deger d) { return oku<TelKadro>(d); }
Sonuc<TelOyuncu, std::string> oyuncu_oku(Deger d) { return oku<TelOyuncu>(d); }
Sonuc<std::vector<TelOlay>, std::string> olaylari_oku(Deger d) { return oku<std::vector<TelOlay>>(d); }
Sonuc<std::vector<std::string>, std::string> metinleri_oku(Deger d) { return oku<std::vector<std::string>>(d); }

Sonuc<std::optional<TelDirektor>, std::string> direktor_oku(Deger d) {
    if (d.bos_mu()) return std::optional<TelDirektor>();
    auto r = oku<TelDirektor>(d);
    if (!r) return hata(std::move(r).hata());
    return std::optional<TelDirektor>(std::move(*r));
}

}  // namespace mac::tipler
