#include "uygulama/src/uygulayici/istekler.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <set>
#include <type_traits>
#include <variant>
#include <vector>

// The JSON form of the record is built from one list of field names per record type (`alanlar`),
// which both the writer and the strict reader walk, so a field added to the record and to its list
// is written and read alike.

namespace {

using nlohmann::json;

constexpr const char* kGizli = "•••";

template <class T>
struct optional_mi : std::false_type {};
template <class T>
struct optional_mi<std::optional<T>> : std::true_type {};
template <class T>
struct pair_mi : std::false_type {};
template <class A, class B>
struct pair_mi<std::pair<A, B>> : std::true_type {};
template <class T>
struct vector_mi : std::false_type {};
template <class T>
struct vector_mi<std::vector<T>> : std::true_type {};
template <class T>
struct variant_mi : std::false_type {};
template <class... T>
struct variant_mi<std::variant<T...>> : std::true_type {};

// ---- The field lists ----

// Alternative names of the variants, in their order.
template <class V>
struct Adlar;
template <>
struct Adlar<grafik::GrafikIstegi> {
    static constexpr const char* ad[] = {"",          "AltBantEkle",     "AltBantSil",     "AltBantYayin",
                                         "DuyuruMetni", "DuyuruAnahtari", "BeklemeBasligi", "GeriSayimDakikasi",
                                         "BeklemeAnahtari", "MedyaYayin", "MedyaSil",       "MedyaDongusu"};
};
template <>
struct Adlar<grafik::SablonIstegi> {
    static constexpr const char* ad[] = {"YeniSablon", "SablonuSil", "YayinDurumu", "SablonuKaydet", "KlasoruGoster"};
};
template <>
struct Adlar<mac::YerelMacKomutu> {
    static constexpr const char* ad[] = {"TurnuvaAdi", "TakimAdi",   "KisaAd",      "Arma",
                                         "Renk",       "DevreSuresi", "OyuncuEkle", "OyuncuCikar",
                                         "KadroYeri",  "YapistirilanOyuncular", "MaciBitir", "YeniMac"};
};

// Records walked field by field. `z(name, field)` for ordinary fields, `z.gizli(name, field)` for
// fields that carry a secret.
template <class Z>
void alanlar(Z& z, mac::KonsolIstekleri& r) {
    z("saat_islemi", r.saat_islemi);
    z("olay_baslat", r.olay_baslat);
    z("oyuncu_secimi", r.oyuncu_secimi);
    z("girisi_iptal", r.girisi_iptal);
    z("geri_al", r.geri_al);
    z("silinecek_olay", r.silinecek_olay);
    z("sahne_secimi", r.sahne_secimi);
    z("yayina_al", r.yayina_al);
    z("skorbord_gorunur", r.skorbord_gorunur);
    z("once_onizle", r.once_onizle);
    z("gorunum_ac", r.gorunum_ac);
    z("sonucu_kapat", r.sonucu_kapat);
    z("yine_de_ekle", r.yine_de_ekle);
    z("etkinlige_git", r.etkinlige_git);
    z("konsolu_ac", r.konsolu_ac);
    z("maclara_don", r.maclara_don);
    z("canliya_gec", r.canliya_gec);
    z("mac_listesi_iste", r.mac_listesi_iste);
    z("etkinlik_turu_sec", r.etkinlik_turu_sec);
    z("yerel_komut", r.yerel_komut);
    z("gorunum_degisikligi", r.gorunum_degisikligi);
}
template <class Z>
void alanlar(Z& z, mac::SaatIslemi& r) {
    z("tur", r.tur);
    z("devre", r.devre);
}
template <class Z>
void alanlar(Z& z, mac::OlayTuru& r) {
    z("cins", r.cins);
    z("kart", r.kart);
}
template <class Z>
void alanlar(Z& z, mac::Sahne& r) {
    z("tur", r.tur);
    z("taraf", r.taraf);
}
template <class Z>
void alanlar(Z& z, grafik::GorunumIstegi& r) {
    z("etiket", r.etiket);
    z("veri", r.veri);
}
template <class Z>
void alanlar(Z& z, mac::komut::TurnuvaAdi& r) { z("metin", r.metin); }
template <class Z>
void alanlar(Z& z, mac::komut::TakimAdi& r) { z("taraf", r.taraf); z("metin", r.metin); }
template <class Z>
void alanlar(Z& z, mac::komut::KisaAd& r) { z("taraf", r.taraf); z("metin", r.metin); }
template <class Z>
void alanlar(Z& z, mac::komut::Arma& r) { z("taraf", r.taraf); z("arma", r.arma); }
template <class Z>
void alanlar(Z& z, mac::komut::Renk& r) { z("taraf", r.taraf); z("paket", r.paket); }
template <class Z>
void alanlar(Z& z, mac::komut::DevreSuresi& r) { z("dakika", r.dakika); }
template <class Z>
void alanlar(Z& z, mac::komut::OyuncuEkle& r) {
    z("ad", r.ad);
    z("forma_no", r.forma_no);
    z("taraf", r.taraf);
    z("yedek", r.yedek);
    z("mevki", r.mevki);
}
template <class Z>
void alanlar(Z& z, mac::komut::OyuncuCikar& r) { z("taraf", r.taraf); z("kimlik", r.kimlik); }
template <class Z>
void alanlar(Z& z, mac::komut::KadroYeri& r) { z("taraf", r.taraf); z("kimlik", r.kimlik); z("yedek", r.yedek); }
template <class Z>
void alanlar(Z& z, mac::komut::YapistirilanOyuncular& r) { z("taraf", r.taraf); z("satirlar", r.satirlar); }
template <class Z>
void alanlar(Z& z, mac::KadroSatiri& r) {
    z("ad", r.ad);
    z("forma_no", r.forma_no);
    z("yedek", r.yedek);
    z("mevki", r.mevki);
}
template <class Z>
void alanlar(Z&, mac::komut::MaciBitir&) {}
template <class Z>
void alanlar(Z&, mac::komut::YeniMac&) {}
template <class Z>
void alanlar(Z& z, akis::GosteriDenetimiIstegi& r) {
    z("kural_sil", r.kural_sil);
    z("kural_bitir", r.kural_bitir);
    z("kural_etkinligi", r.kural_etkinligi);
    z("akis_islemi", r.akis_islemi);
    z("yeni_kural", r.yeni_kural);
    z("hazir_paketi_ekle", r.hazir_paketi_ekle);
    z("otomasyon_acik", r.otomasyon_acik);
}
template <class Z>
void alanlar(Z& z, cikis::sistem::kart::KartTercihi& r) {
    z("ad", r.ad);
    z("ayni_ad_sirasi", r.ayni_ad_sirasi);
}
template <class Z>
void alanlar(Z& z, akis::AkisIstegi& r) {
    z("tur", r.tur);
    z("yon", r.yon);
    z("saniye", r.saniye);
    z("icerik", r.icerik);
    z("sira", r.sira);
}
template <class Z>
void alanlar(Z& z, akis::OtomasyonKurali& r) {
    z("tetik", r.tetik);
    z("icerik", r.icerik);
    z("gecikme", r.gecikme);
    z("sure", r.sure);
    z("etkin", r.etkin);
}
template <class Z>
void alanlar(Z& z, mac::SkorKonsoluIstegi& r) {
    z("adi_degisen_taraf", r.adi_degisen_taraf);
    z("yeni_taraf_adi", r.yeni_taraf_adi);
    z("puan_tarafi", r.puan_tarafi);
    z("puan_degeri", r.puan_degeri);
    z("skoru_geri_al", r.skoru_geri_al);
    z("sonraki_donem", r.sonraki_donem);
    z("yeni_skor_maci", r.yeni_skor_maci);
    z("skor_saati", r.skor_saati);
    z("skorbord_acik", r.skorbord_acik);
    z("renk_tarafi", r.renk_tarafi);
    z("taraf_rengi", r.taraf_rengi);
    z("skor_karti_acik", r.skor_karti_acik);
}
template <class Z>
void alanlar(Z& z, grafik::icerik::AltBantEkle& r) { z("ad", r.ad); z("unvan", r.unvan); }
template <class Z>
void alanlar(Z& z, grafik::icerik::AltBantSil& r) { z("sira", r.sira); }
template <class Z>
void alanlar(Z& z, grafik::icerik::AltBantYayin& r) { z("sira", r.sira); }
template <class Z>
void alanlar(Z& z, grafik::icerik::DuyuruMetni& r) { z("metin", r.metin); }
template <class Z>
void alanlar(Z&, grafik::icerik::DuyuruAnahtari&) {}
template <class Z>
void alanlar(Z& z, grafik::icerik::BeklemeBasligi& r) { z("metin", r.metin); }
template <class Z>
void alanlar(Z& z, grafik::icerik::GeriSayimDakikasi& r) { z("dakika", r.dakika); }
template <class Z>
void alanlar(Z&, grafik::icerik::BeklemeAnahtari&) {}
template <class Z>
void alanlar(Z& z, grafik::icerik::MedyaYayin& r) { z("id", r.id); }
template <class Z>
void alanlar(Z& z, grafik::icerik::MedyaSil& r) { z("id", r.id); }
template <class Z>
void alanlar(Z& z, grafik::icerik::MedyaDongusu& r) { z("id", r.id); z("dongu", r.dongu); }
template <class Z>
void alanlar(Z& z, pencere::ProgramCikisIstegi& r) { z("kip", r.kip); z("ekran", r.ekran); }
template <class Z>
void alanlar(Z& z, DuzenIstegi& r) { z("tur", r.tur); z("sira", r.sira); }
template <class Z>
void alanlar(Z& z, PipIstegi& r) {
    z("tur", r.tur);
    z("bayt", r.bayt);
    z("yuzde", r.yuzde);
    z("sira", r.sira);
}
template <class Z>
void alanlar(Z& z, kisayol::KisayolEylemi& r) { z("tur", r.tur); z("alt", r.alt); z("deger", r.deger); }
template <class Z>
void alanlar(Z& z, kisayol::KisayolTetigi& r) { z("tur", r.tur); z("kanal", r.kanal); z("numara", r.numara); }
template <class Z>
void alanlar(Z& z, tekrar::TekrarAyarlari& r) { z("acik", r.acik); z("sure_sn", r.sure_sn); z("hiz", r.hiz); }
template <class Z>
void alanlar(Z& z, ses_mikseri::MikserAyarlari& r) {
    z("mikrofon_gecikme_ms", r.mikrofon_gecikme_ms);
    z("mikrofon_kazanc_db", r.mikrofon_kazanc_db);
    z("mikrofon_sessiz", r.mikrofon_sessiz);
    z("video_kazanc_db", r.video_kazanc_db);
    z("video_sessiz", r.video_sessiz);
    z("ana_kazanc_db", r.ana_kazanc_db);
    z("ana_sessiz", r.ana_sessiz);
    z("kisma_db", r.kisma_db);
    z("kisma_acik", r.kisma_acik);
}
template <class Z>
void alanlar(Z& z, yakalama::KaynakGoruntuAyari& r) {
    z("ayna", r.ayna);
    z("dondur_180", r.dondur_180);
    z("kirp_sol", r.kirp_sol);
    z("kirp_ust", r.kirp_ust);
    z("kirp_sag", r.kirp_sag);
    z("kirp_alt", r.kirp_alt);
    z("parlaklik", r.parlaklik);
    z("kontrast", r.kontrast);
    z("doygunluk", r.doygunluk);
}
template <class Z>
void alanlar(Z& z, ekran::EkranHedefi& r) { z("tur", r.tur); z("deger", r.deger); }
template <class Z>
void alanlar(Z& z, akis::KurulumIstegi& r) { z("tur", r.tur); z("ad", r.ad); }
template <class Z>
void alanlar(Z& z, grafik::sablon_istegi::YeniSablon& r) { z("ad", r.ad); }
template <class Z>
void alanlar(Z& z, grafik::sablon_istegi::SablonuSil& r) { z("sira", r.sira); }
template <class Z>
void alanlar(Z& z, grafik::sablon_istegi::YayinDurumu& r) { z("yayinda", r.yayinda); z("sira", r.sira); }
template <class Z>
void alanlar(Z& z, grafik::sablon_istegi::SablonuKaydet& r) { z("sablon", r.sablon); z("sira", r.sira); }
template <class Z>
void alanlar(Z&, grafik::sablon_istegi::KlasoruGoster&) {}
template <class Z>
void alanlar(Z& z, DisVeriIstegi& r) { z("yeni_adres", r.yeni_adres); z("durdur", r.durdur); z("acik", r.acik); }
template <class Z>
void alanlar(Z& z, KayitOlmaIstegi& r) { z("eposta", r.eposta); z("parola", r.parola); z("gorunen_ad", r.gorunen_ad); }
template <class Z>
void alanlar(Z& z, HedefIstekleri& r) {
    z("yeni_hedef", r.yeni_hedef);
    z.gizli("hedef_anahtari_kaydet", r.hedef_anahtari_kaydet);
    z.gizli("hedef_parolasi_kaydet", r.hedef_parolasi_kaydet);
    z("hedef_sil", r.hedef_sil);
    z("hedef_anahtari_sil", r.hedef_anahtari_sil);
    z("hedef_parolasi_sil", r.hedef_parolasi_sil);
    z("hedef_dahil", r.hedef_dahil);
    z("hedef_dikey", r.hedef_dikey);
    z("hedef_kalitesi", r.hedef_kalitesi);
    z("iso_kaydi_istegi", r.iso_kaydi_istegi);
    z("zayif_baglanti_istegi", r.zayif_baglanti_istegi);
}
template <class Z>
void alanlar(Z& z, grafik::KatmanTasi& r) { z("numara", r.numara); z("hedef_sira", r.hedef_sira); }
template <class Z>
void alanlar(Z& z, grafik::KatmanAcik& r) { z("numara", r.numara); z("acik", r.acik); }

template <class Z>
void alanlar(Z& z, ArayuzIstekleri& r) {
    z("acilacak_sayfa", r.acilacak_sayfa);
    z("kayit_ekrani_komutu", r.kayit_ekrani_komutu);
    z("komut_degeri", r.komut_degeri);
    z("konsol_istekleri", r.konsol_istekleri);
    z("gosteri_denetimi", r.gosteri_denetimi);
    z("skor_istegi", r.skor_istegi);
    z("icerik_istegi", r.icerik_istegi);
    z("marka_istegi", r.marka_istegi);
    z("onizleme_secimi", r.onizleme_secimi);
    z("program_cikisi_istegi", r.program_cikisi_istegi);
    z("duzen_istegi", r.duzen_istegi);
    z("gecis_videosu_secimi", r.gecis_videosu_secimi);
    z("kisayol_bagla", r.kisayol_bagla);
    z("pip_istegi", r.pip_istegi);
    z("kisayol_kaldir", r.kisayol_kaldir);
    z("ogrenme", r.ogrenme);
    z("tekrar_ayari_istegi", r.tekrar_ayari_istegi);
    z("mikser_istegi", r.mikser_istegi);
    z("tus_atama", r.tus_atama);
    z("islem_bildirimini_kapat", r.islem_bildirimini_kapat);
    z("tuslari_sifirla", r.tuslari_sifirla);
    z("rehberi_yeniden_ac", r.rehberi_yeniden_ac);
    z("kes", r.kes);
    z("sag_panel_acik_istegi", r.sag_panel_acik_istegi);
    z("canli_gorunum_a_istegi", r.canli_gorunum_a_istegi);
    z("canli_gorunum_d_istegi", r.canli_gorunum_d_istegi);
    z("tus_cizelgesi_istegi", r.tus_cizelgesi_istegi);
    z("operator_gorunumu_istegi", r.operator_gorunumu_istegi);
    z("ekran_istegi", r.ekran_istegi);
    z("kapanis_secimi", r.kapanis_secimi);
    z("goruntu_ayari_istegi", r.goruntu_ayari_istegi);
    z("sag_panel_sekmesi_istegi", r.sag_panel_sekmesi_istegi);
    z("canli_gorunum_b_istegi", r.canli_gorunum_b_istegi);
    z("canli_gorunum_f_istegi", r.canli_gorunum_f_istegi);
    z("veri_kaynagi_istegi", r.veri_kaynagi_istegi);
    z("gecis_bicimi_secimi", r.gecis_bicimi_secimi);
    z("tus_bekleme", r.tus_bekleme);
    z("rehber_istegi", r.rehber_istegi);
    z("ekran_listesi_iste", r.ekran_listesi_iste);
    z("ekran_hedefi", r.ekran_hedefi);
    z("telefon_girisi", r.telefon_girisi);
    z("telefon_kodu_yenile", r.telefon_kodu_yenile);
    z("srt_girisi", r.srt_girisi);
    z("srt_kodu_yenile", r.srt_kodu_yenile);
    z("srt_parolasi", r.srt_parolasi);
    z("srt_parolasi_yenile", r.srt_parolasi_yenile);
    z("yeni_srt_kapisi", r.yeni_srt_kapisi);
    z("kural_tusu", r.kural_tusu);
    z("tekrar_iste", r.tekrar_iste);
    z("klip_kaydet", r.klip_kaydet);
    z("ozet_komutu", r.ozet_komutu);
    z("klip_komutu", r.klip_komutu);
    z("akista_ilerle", r.akista_ilerle);
    z("kurulum_istegi", r.kurulum_istegi);
    z("sablon_istegi", r.sablon_istegi);
    z("dis_veri_istegi", r.dis_veri_istegi);
    z("gecis_baslat", r.gecis_baslat);
    z("kamera_raporunu_yenile", r.kamera_raporunu_yenile);
    z("cihaz_raporu_yaz", r.cihaz_raporu_yaz);
    z("gunlugu_goster", r.gunlugu_goster);
    z("rapor_ve_ilk_sayfa", r.rapor_ve_ilk_sayfa);
    z("gecis_suresi_istegi", r.gecis_suresi_istegi);
    z("kaynagi_baslat", r.kaynagi_baslat);
    z("kaynagi_durdur", r.kaynagi_durdur);
    z("secili_kaynagi_ac", r.secili_kaynagi_ac);
    z("ekran_karti_secimi", r.ekran_karti_secimi);
    z("arayuz_dili_istegi", r.arayuz_dili_istegi);
    z("arayuz_boyutu_istegi", r.arayuz_boyutu_istegi);
    z.gizli("giris_istegi", r.giris_istegi);
    z.gizli("kayit_istegi", r.kayit_istegi);
    z("ortak_baglama_kodu", r.ortak_baglama_kodu);
    z("kimlik_kaldir", r.kimlik_kaldir);
    z("cikis_istegi", r.cikis_istegi);
    z("silme_on_bilgisi_istegi", r.silme_on_bilgisi_istegi);
    z.gizli("silme_onayi", r.silme_onayi);
    z.gizli("geri_alma_istegi", r.geri_alma_istegi);
    z("parola_sifirlama_istegi", r.parola_sifirlama_istegi);
    z("acik_kaynak_notlari_ac", r.acik_kaynak_notlari_ac);
    z("acilacak_web_adresi", r.acilacak_web_adresi);
    z("hedef_istekleri", r.hedef_istekleri);
    z("katman_tasi", r.katman_tasi);
    z("katman_acik", r.katman_acik);
}

template <class T>
concept Kayit = requires(T& t, int& z) { alanlar(z, t); };

// ---- Writing ----

template <class T>
json yaz(const T& v, bool gizli);
template <class T>
json yaz_kayit_ya_da_deger(const T& v, bool g);

// Writes a record's fields that differ from a fresh record's (`varsayilan`, its full form); optional
// fields when set.
struct Yazici {
    json& j;
    const json& varsayilan;
    bool gizli_mi;

    template <class T>
    void operator()(const char* ad, const T& v) { alan(ad, v, gizli_mi); }
    template <class T>
    void gizli(const char* ad, const T& v) { alan(ad, v, true); }

    template <class T>
    void alan(const char* ad, const T& v, bool g) {
        if constexpr (optional_mi<T>::value) {
            if (v) j[ad] = yaz_kayit_ya_da_deger(*v, g);
        } else if constexpr (Kayit<T>) {
            json o = json::object();
            Yazici z{o, varsayilan.at(ad), g};
            alanlar(z, const_cast<T&>(v));
            if (!o.empty()) j[ad] = std::move(o);
        } else {
            json deger = yaz(v, g);
            if (deger != varsayilan.at(ad)) j[ad] = std::move(deger);
        }
    }
};

// A group is written with only what was asked in it; other values whole.
template <class T>
json yaz_kayit_ya_da_deger(const T& v, bool g) {
    if constexpr (Kayit<T>) {
        const json varsayilan = yaz(T{}, g);
        json o = json::object();
        Yazici z{o, varsayilan, g};
        alanlar(z, const_cast<T&>(v));
        return o;
    } else {
        return yaz(v, g);
    }
}

// Same walk, every field written: inside a value that is set, nothing is left out.
struct TamYazici {
    json& j;
    bool gizli_mi;
    template <class T>
    void operator()(const char* ad, const T& v) { j[ad] = yaz(v, gizli_mi); }
    template <class T>
    void gizli(const char* ad, const T& v) { j[ad] = yaz(v, true); }
};

template <class T>
json yaz(const T& v, bool gizli) {
    if constexpr (std::is_same_v<T, bool> || std::is_arithmetic_v<T>) {
        return v;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::underlying_type_t<T>>(v);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return gizli ? json(kGizli) : json(v);
    } else if constexpr (optional_mi<T>::value) {
        return v ? yaz(*v, gizli) : json(nullptr);
    } else if constexpr (pair_mi<T>::value) {
        return json::array({yaz(v.first, gizli), yaz(v.second, gizli)});
    } else if constexpr (vector_mi<T>::value) {
        json a = json::array();
        for (const auto& e : v) a.push_back(yaz(e, gizli));
        return a;
    } else if constexpr (std::is_same_v<T, std::array<uint8_t, 6>>) {
        return json(v);
    } else if constexpr (std::is_same_v<T, mac::MacRengi>) {
        return v.paketle();
    } else if constexpr (std::is_same_v<T, akis::KuralTetigi>) {
        return akis::tetik_adi(v);
    } else if constexpr (std::is_same_v<T, akis::EylemIcerigi>) {
        return akis::eylem_adi(v);
    } else if constexpr (std::is_same_v<T, grafik::Sablon>) {
        return v.metin();
    } else if constexpr (variant_mi<T>::value) {
        if constexpr (std::is_same_v<std::variant_alternative_t<0, T>, std::monostate>) {
            if (v.index() == 0) return json::object();
        }
        json o = json::object();
        std::visit(
            [&](const auto& secenek) {
                using S = std::decay_t<decltype(secenek)>;
                if constexpr (!std::is_same_v<S, std::monostate>) o[Adlar<T>::ad[v.index()]] = yaz(secenek, gizli);
            },
            v);
        return o;
    } else {
        static_assert(Kayit<T>);
        json o = json::object();
        TamYazici z{o, gizli};
        alanlar(z, const_cast<T&>(v));
        return o;
    }
}

// ---- Reading ----

struct OkumaHatasi {
    std::string metin;
};

template <class T>
void oku(const json& j, T& v, const std::string& yol);

[[noreturn]] void hatali(const std::string& yol, const std::string& neden) {
    throw OkumaHatasi{yol.empty() ? neden : yol + ": " + neden};
}

// Reads a record from an object: keys are field names, a missing one keeps the field empty, an
// unknown one is refused.
struct Okuyucu {
    const json& j;
    std::string yol;
    std::set<std::string> bilinen;

    template <class T>
    void operator()(const char* ad, T& v) {
        bilinen.insert(ad);
        const auto it = j.find(ad);
        if (it == j.end()) return;
        oku(*it, v, yol.empty() ? std::string(ad) : yol + "." + ad);
    }
    template <class T>
    void gizli(const char* ad, T& v) { (*this)(ad, v); }
};

template <class T>
void sayi_oku(const json& j, T& v, const std::string& yol) {
    if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number()) hatali(yol, "sayı bekleniyordu");
        v = j.get<T>();
    } else {
        using U = std::conditional_t<std::is_signed_v<T>, int64_t, uint64_t>;
        if (!j.is_number_integer() || (std::is_unsigned_v<T> && j.is_number_integer() && !j.is_number_unsigned()))
            hatali(yol, "tam sayı bekleniyordu");
        const U u = j.get<U>();
        if (u < static_cast<U>(std::numeric_limits<T>::min()) || u > static_cast<U>(std::numeric_limits<T>::max()))
            hatali(yol, "sayı aralık dışında");
        v = static_cast<T>(u);
    }
}

template <class V, size_t I = 0>
void secenek_oku(const std::string& ad, const json& j, V& v, const std::string& yol) {
    if constexpr (I < std::variant_size_v<V>) {
        using S = std::variant_alternative_t<I, V>;
        if constexpr (!std::is_same_v<S, std::monostate>) {
            if (ad == Adlar<V>::ad[I]) {
                S s{};
                oku(j, s, yol + "." + ad);
                v = std::move(s);
                return;
            }
        }
        secenek_oku<V, I + 1>(ad, j, v, yol);
    } else {
        hatali(yol, "bilinmeyen seçenek: " + ad);
    }
}

template <class T>
void oku(const json& j, T& v, const std::string& yol) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) hatali(yol, "true ya da false bekleniyordu");
        v = j.get<bool>();
    } else if constexpr (std::is_arithmetic_v<T>) {
        sayi_oku(j, v, yol);
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> u{};
        sayi_oku(j, u, yol);
        v = static_cast<T>(u);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string()) hatali(yol, "metin bekleniyordu");
        v = j.get<std::string>();
    } else if constexpr (optional_mi<T>::value) {
        if (j.is_null() && !optional_mi<typename T::value_type>::value) {
            v.reset();
        } else {
            typename T::value_type d{};
            oku(j, d, yol);
            v = std::move(d);
        }
    } else if constexpr (pair_mi<T>::value) {
        if (!j.is_array() || j.size() != 2) hatali(yol, "iki ögeli dizi bekleniyordu");
        oku(j[0], v.first, yol + "[0]");
        oku(j[1], v.second, yol + "[1]");
    } else if constexpr (vector_mi<T>::value || std::is_same_v<T, std::array<uint8_t, 6>>) {
        if (!j.is_array()) hatali(yol, "dizi bekleniyordu");
        if constexpr (vector_mi<T>::value) {
            v.assign(j.size(), {});
        } else if (j.size() != v.size()) {
            hatali(yol, "altı ögeli dizi bekleniyordu");
        }
        for (size_t n = 0; n < j.size(); ++n) oku(j[n], v[n], yol + "[" + std::to_string(n) + "]");
    } else if constexpr (std::is_same_v<T, mac::MacRengi>) {
        uint32_t p = 0;
        sayi_oku(j, p, yol);
        v = mac::MacRengi::paketten(p);
    } else if constexpr (std::is_same_v<T, akis::KuralTetigi>) {
        std::string s;
        oku(j, s, yol);
        const auto t = akis::tetik_adini_coz(s);
        if (!t) hatali(yol, "tetik okunamadı");
        v = *t;
    } else if constexpr (std::is_same_v<T, akis::EylemIcerigi>) {
        std::string s;
        oku(j, s, yol);
        const auto e = akis::eylem_adini_coz(s);
        if (!e) hatali(yol, "eylem okunamadı");
        v = *e;
    } else if constexpr (std::is_same_v<T, grafik::Sablon>) {
        std::string s;
        oku(j, s, yol);
        auto sab = grafik::Sablon::ayristir(s);
        if (!sab) hatali(yol, "şablon okunamadı");
        v = std::move(*sab);
    } else if constexpr (variant_mi<T>::value) {
        if (!j.is_object() || j.size() > 1) hatali(yol, "tek anahtarlı nesne bekleniyordu");
        if (j.empty()) {
            if constexpr (std::is_same_v<std::variant_alternative_t<0, T>, std::monostate>) {
                v = T{};
                return;
            } else {
                hatali(yol, "seçenek yok");
            }
        }
        secenek_oku(j.begin().key(), j.begin().value(), v, yol);
    } else {
        static_assert(Kayit<T>);
        if (!j.is_object()) hatali(yol, "nesne bekleniyordu");
        Okuyucu z{j, yol, {}};
        alanlar(z, v);
        for (const auto& [anahtar, _] : j.items())
            if (!z.bilinen.count(anahtar)) hatali(yol, "bilinmeyen alan: " + anahtar);
    }
}

}  // namespace

std::string istekler_json(const ArayuzIstekleri& i) {
    return yaz_kayit_ya_da_deger(i, false).dump(1);
}

Sonuc<ArayuzIstekleri, std::string> istekler_jsondan(std::string_view metin) {
    const json j = json::parse(metin, nullptr, false);
    if (j.is_discarded()) return hata(std::string("JSON okunamadı"));
    ArayuzIstekleri i;
    try {
        oku(j, i, "");
    } catch (const OkumaHatasi& h) {
        return hata(h.metin);
    }
    return i;
}
