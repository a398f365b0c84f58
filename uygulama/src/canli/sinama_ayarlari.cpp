#include "uygulama/src/canli/sinama_ayarlari.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>

#include "ortak/ceviri.h"
#include "ortak/dosya.h"
#include "ortak/metin.h"

namespace {

using ceviri::t;
using ceviri::t_doldur;

// A refusal on the way; parsing stops at the first one.
using Ret = std::optional<std::string>;

Ret sure_oku(std::string_view etiket, std::string_view deger, uint64_t& hedef) {
    auto s = tam_sayi<uint64_t>(deger);
    if (!s || *s < 1 || *s > 600)
        return t_doldur("{bayrak} 1–{en_cok} arası tam sayı olmalı: {deger}",
                        {{"bayrak", etiket}, {"en_cok", "600"}, {"deger", deger}});
    hedef = *s;
    return std::nullopt;
}

Ret sure_oku(std::string_view etiket, std::string_view deger, std::optional<uint64_t>& hedef) {
    uint64_t s = 0;
    if (auto h = sure_oku(etiket, deger, s)) return h;
    hedef = s;
    return std::nullopt;
}

Ret bos_olmayan(std::string_view deger, std::optional<std::string>& hedef, std::string_view hata_metni) {
    if (deger.empty()) return std::string(t(hata_metni));
    hedef = std::string(deger);
    return std::nullopt;
}

// Splits at every ","; pieces that are not a number of type T are skipped.
template <class T>
std::vector<T> liste_oku(std::string_view deger) {
    std::vector<T> sayilar;
    size_t bas = 0;
    while (true) {
        size_t son = deger.find(',', bas);
        auto parca = deger.substr(bas, son == std::string_view::npos ? std::string_view::npos : son - bas);
        if (auto s = tam_sayi<T>(parca)) sayilar.push_back(*s);
        if (son == std::string_view::npos) break;
        bas = son + 1;
    }
    return sayilar;
}

Ret telefon_oku(std::string_view deger, SinamaAyarlari& a) {
    size_t iki = deger.find(':');
    if (iki == std::string_view::npos) return std::string(t("--telefon= KAPI:ANAHTAR olmalı"));
    auto kapi = tam_sayi<uint16_t>(deger.substr(0, iki));
    if (!kapi) return std::string(t("--telefon= kapısı sayı olmalı"));
    auto anahtar = deger.substr(iki + 1);
    if (anahtar.empty()) return std::string(t("--telefon= anahtarı boş"));
    a.telefon = TelefonGirisi{*kapi, std::string(anahtar)};
    return std::nullopt;
}

Ret srt_oku(std::string_view deger, SinamaAyarlari& a) {
    size_t iki = deger.find(':');
    auto kapi = tam_sayi<uint16_t>(deger.substr(0, iki));
    if (!kapi) return std::string(t("--srt-girisi= KAPI[:AKIŞ-KİMLİĞİ] olmalı"));
    a.srt_girisi = SrtGirisi{*kapi, iki == std::string_view::npos ? std::string() : std::string(deger.substr(iki + 1))};
    return std::nullopt;
}

Ret donusum_oku(std::string_view deger, SinamaAyarlari& a) {
    bool ayna, ters;
    if (deger == "ayna") ayna = true, ters = false;
    else if (deger == "180") ayna = false, ters = true;
    else if (deger == "ayna-180") ayna = true, ters = true;
    else if (deger == "yok") ayna = false, ters = false;
    else return t_doldur("--donusum={deger} tanınmıyor (ayna, 180, ayna-180)", {{"deger", deger}});
    auto& g = a.goruntu_ayari ? *a.goruntu_ayari : a.goruntu_ayari.emplace();
    g.ayna = ayna;
    g.ters = ters;
    return std::nullopt;
}

Ret renk_oku(std::string_view deger, SinamaAyarlari& a) {
    auto s = liste_oku<int8_t>(deger);
    bool iyi = s.size() == 3;
    for (auto v : s) iyi = iyi && v >= -50 && v <= 50;
    if (!iyi)
        return t_doldur("--renk={deger}: üç yüzde bekleniyor (parlaklık,kontrast,doygunluk; her biri ±{sinir})",
                        {{"deger", deger}, {"sinir", "50"}});
    auto& g = a.goruntu_ayari ? *a.goruntu_ayari : a.goruntu_ayari.emplace();
    for (int i = 0; i < 3; ++i) g.renk[i] = s[i];
    return std::nullopt;
}

Ret kirp_oku(std::string_view deger, SinamaAyarlari& a) {
    auto s = liste_oku<uint8_t>(deger);
    bool iyi = s.size() == 4;
    for (auto v : s) iyi = iyi && v <= 40;
    if (!iyi)
        return t_doldur("--kirp={deger}: dört yüzde bekleniyor (sol,üst,sağ,alt; her biri en çok {sinir})",
                        {{"deger", deger}, {"sinir", "40"}});
    auto& g = a.goruntu_ayari ? *a.goruntu_ayari : a.goruntu_ayari.emplace();
    for (int i = 0; i < 4; ++i) g.kirp[i] = s[i];
    return std::nullopt;
}

template <class T>
Ret aralikli_oku(std::string_view deger, int64_t en_az, int64_t en_cok, std::optional<T>& hedef,
                 std::string_view hata_metni) {
    auto s = tam_sayi<T>(deger);
    if (!s || int64_t(*s) < en_az || int64_t(*s) > en_cok) return t_doldur(hata_metni, {{"deger", deger}});
    hedef = *s;
    return std::nullopt;
}

using DegerliOkuyucu = std::function<Ret(std::string_view, SinamaAyarlari&)>;

const std::map<std::string_view, DegerliOkuyucu>& degerli_secenekler() {
    static const std::map<std::string_view, DegerliOkuyucu> m = {
        {"--kayit-sinamasi=", [](auto d, auto& a) { return bos_olmayan(d, a.kayit_yolu, "--kayit-sinamasi= boş yol"); }},
        {"--yayin-sinamasi=", [](auto d, auto& a) { return bos_olmayan(d, a.yayin_adresi, "--yayin-sinamasi= boş adres"); }},
        {"--yayin-sinamasi-2=", [](auto d, auto& a) { return bos_olmayan(d, a.yayin_2_adresi, "--yayin-sinamasi-2= boş adres"); }},
        {"--sure=", [](auto d, auto& a) { return sure_oku("--sure=", d, a.sure); }},
        {"--yayin-sure=", [](auto d, auto& a) { return sure_oku("--yayin-sure=", d, a.yayin_sure); }},
        {"--kayit-sure=", [](auto d, auto& a) { return sure_oku("--kayit-sure=", d, a.kayit_sure); }},
        {"--tekrar-sn=", [](auto d, auto& a) { return sure_oku("--tekrar-sn", d, a.tekrar_sn); }},
        {"--kalite=", [](auto d, auto& a) { a.kalite = std::string(d); return Ret(); }},
        {"--yayin-2-kalite=", [](auto d, auto& a) { a.yayin_2_kalite = std::string(d); return Ret(); }},
        {"--video=", [](auto d, auto& a) { return bos_olmayan(d, a.video, "--video= boş yol"); }},
        {"--pip-video=", [](auto d, auto& a) { return bos_olmayan(d, a.pip_video, "--pip-video= boş yol"); }},
        {"--gecis-video=", [](auto d, auto& a) { return bos_olmayan(d, a.gecis_video, "--gecis-video= boş yol"); }},
        {"--klip=", [](auto d, auto& a) { return bos_olmayan(d, a.klip, "--klip= boş yol"); }},
        {"--sablon=", [](auto d, auto& a) { return bos_olmayan(d, a.sablon, "--sablon= boş yol"); }},
        {"--cerceve=", [](auto d, auto& a) { return bos_olmayan(d, a.cerceve, "--cerceve= boş yol"); }},
        {"--telefon=", telefon_oku},
        {"--srt-girisi=", srt_oku},
        {"--donusum=", donusum_oku},
        {"--renk=", renk_oku},
        {"--kirp=", kirp_oku},
        {"--ses-kazanc=", [](auto d, auto& a) {
             return aralikli_oku<int32_t>(d, -60, 12, a.ses_kazanc, "--ses-kazanc= −60…12 arası tam sayı (dB) olmalı: {deger}");
         }},
        {"--mikrofon-gecikme=", [](auto d, auto& a) {
             return aralikli_oku<uint32_t>(d, 0, 500, a.mikrofon_gecikme, "--mikrofon-gecikme= 0…500 arası tam sayı (ms) olmalı: {deger}");
         }},
        {"--kisma=", [](auto d, auto& a) {
             return aralikli_oku<int32_t>(d, -30, -3, a.kisma, "--kisma= −30…−3 arası tam sayı (dB) olmalı: {deger}");
         }},
    };
    return m;
}

bool* anahtar(std::string_view arg, SinamaAyarlari& a) {
    if (arg == "--kamera") return &a.kamera;
    if (arg == "--ses-tonu") return &a.ses_tonu;
    if (arg == "--mikrofon") return &a.mikrofon;
    if (arg == "--gecis") return &a.gecis;
    if (arg == "--silme") return &a.silme;
    if (arg == "--kayma") return &a.kayma;
    if (arg == "--pip-yan-yana") return &a.pip_yan_yana;
    if (arg == "--pip-doldur") return &a.pip_doldur;
    if (arg == "--yayin-2-dikey") return &a.yayin_2_dikey;
    if (arg == "--iso") return &a.iso;
    return nullptr;
}

// The combination rules, in the order their texts are given.
const char* birlesim_hatasi(const SinamaAyarlari& a) {
    if (!a.kayit_yolu && !a.yayin_adresi)
        return "--sure, --kamera, --kalite ve --ses-tonu yalnız bir sınama bayrağıyla kullanılır";
    if (a.ses_tonu && a.mikrofon) return "--ses-tonu ve --mikrofon birlikte kullanılamaz";
    if (a.gecis && !a.kamera && (!a.video || !a.gecis_video))
        return "--gecis yalnız --kamera ile ya da --video ve --gecis-video ile kullanılır";
    if (a.silme && !a.gecis) return "--silme yalnız --gecis ile kullanılır";
    if (a.kayma && !a.gecis) return "--kayma yalnız --gecis ile kullanılır";
    if (a.kayma && a.silme) return "--kayma ile --silme birlikte olmaz";
    if (a.pip_yan_yana && !a.pip_video) return "--pip-yan-yana yalnız --pip-video ile kullanılır";
    if (a.pip_doldur && !a.pip_yan_yana) return "--pip-doldur yalnız --pip-yan-yana ile kullanılır";
    if (a.iso && (!a.kayit_yolu || !a.video)) return "--iso yalnız kayıt (--kayit-sinamasi) ve --video ile kullanılır";
    if (a.goruntu_ayari && !a.video) return "--donusum ve --kirp yalnız --video ile kullanılır";
    if (a.gecis_video && !a.gecis) return "--gecis-video yalnız --gecis ile kullanılır";
    if (a.yayin_2_adresi && !a.yayin_adresi) return "--yayin-sinamasi-2 yalnız --yayin-sinamasi ile kullanılır";
    if ((a.yayin_sure || a.kayit_sure) && (!a.kayit_yolu || !a.yayin_adresi))
        return "--yayin-sure ve --kayit-sure kayıt ile yayın birlikteyken kullanılır";
    if ((a.yayin_sure && *a.yayin_sure >= a.sure) || (a.kayit_sure && *a.kayit_sure >= a.sure))
        return "--yayin-sure / --kayit-sure toplam süreden (--sure) kısa olmalı";
    if (a.video && a.kamera) return "--video ve --kamera birlikte kullanılamaz";
    if (a.yayin_2_kalite && !a.yayin_2_adresi) return "--yayin-2-kalite yalnız --yayin-sinamasi-2 ile kullanılır";
    if (a.ses_kazanc && !a.ses_tonu && !a.mikrofon) return "--ses-kazanc yalnız --ses-tonu ya da --mikrofon ile kullanılır";
    if (a.klip && !a.tekrar_sn) return "--klip yalnız --tekrar-sn ile kullanılır";
    if (a.mikrofon_gecikme && !a.ses_tonu && !a.mikrofon)
        return "--mikrofon-gecikme yalnız --ses-tonu ya da --mikrofon ile kullanılır";
    if (a.kisma && !(a.ses_tonu && a.video)) return "--kisma yalnız --ses-tonu ve --video birlikteyken kullanılır";
    return nullptr;
}

// An unknown flag as a usage error shows it: a value after "=" may be a mistyped stream key or an
// address holding one, so only a plain number is shown; anything else is masked as the log masks.
std::string bilinmeyen_bayrak(std::string_view arg) {
    const size_t esit = arg.find('=');
    if (esit == std::string_view::npos) return std::string(arg);
    const std::string_view deger = arg.substr(esit + 1);
    const bool sayi = std::all_of(deger.begin(), deger.end(), [](char c) {
        return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == ',' || c == '.';
    });
    return std::string(arg.substr(0, esit + 1)) + (sayi ? std::string(deger) : std::string("•••"));
}

SinamaBayraklari kullanim_hatasi(std::string metin) {
    // Standard error stays UTF-8 whatever bytes the command line held.
    return KullanimHatasi{metin::utf8_onar(metin)};
}

}  // namespace

SinamaBayraklari sinama_bayraklarini_coz(const std::vector<std::string>& argumanlar) {
    if (argumanlar.empty()) return SinamaYok{};
    SinamaAyarlari a;
    for (const std::string& arg : argumanlar) {
        if (bool* b = anahtar(arg, a)) {
            *b = true;
            continue;
        }
        size_t esit = arg.find('=');
        const auto& secenekler = degerli_secenekler();
        auto o = esit == std::string::npos ? secenekler.end()
                                           : secenekler.find(std::string_view(arg).substr(0, esit + 1));
        if (o == secenekler.end())
            return kullanim_hatasi(t_doldur("tanınmayan bayrak: {bayrak}", {{"bayrak", bilinmeyen_bayrak(arg)}}));
        if (auto h = o->second(std::string_view(arg).substr(esit + 1), a)) return kullanim_hatasi(std::move(*h));
    }
    if (const char* h = birlesim_hatasi(a)) return kullanim_hatasi(std::string(t(h)));
    return a;
}

std::optional<std::string> sinama_koku() {
    // A system's whole trust store in one PEM file is a few hundred kilobytes.
    constexpr uint64_t kKokSiniri = 1 << 20;
    const char* yol = std::getenv("VAVUDEVI_SINAMA_KOK");
    if (!yol) return std::nullopt;
    auto r = dosya::sinirli_oku(yol, kKokSiniri);
    if (!r) return std::nullopt;
    return std::move(r).deger();
}
