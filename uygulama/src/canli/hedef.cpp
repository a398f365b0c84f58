#include "uygulama/src/canli/hedef.h"

#include <array>

#include "ortak/ceviri.h"
#include "ortak/metin.h"
#include "platform/harf.h"

namespace {

// Characters are Unicode scalar values; a byte that starts no valid UTF-8 sequence counts as one
// character (and is never white space), so any byte string can be measured without failing.
struct Karakter {
    char32_t kod;
    size_t bas;  // byte offset
    size_t son;  // byte offset after it
};

Karakter karakter_oku(std::string_view s, size_t i) {
    const metin::KodNoktasi k = metin::coz(s, i);
    return {k.kod, i, i + k.boy};
}

bool bosluk_mu(char32_t c) { return metin::beyaz_bosluk_mu(c); }

size_t karakter_sayisi(std::string_view s) { return metin::kod_noktasi_sayisi(s); }

bool uzun_mu(std::string_view s) { return karakter_sayisi(s) >= 10; }

std::string_view ilk_karakterler(std::string_view s, size_t n) { return metin::ilk_kod_noktalari(s, n); }

std::string_view kirp(std::string_view s) { return metin::kirp(s); }

bool bosluk_iceriyor(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        Karakter k = karakter_oku(s, i);
        if (bosluk_mu(k.kod)) return true;
        i = k.son;
    }
    return false;
}

std::string ascii_kucult(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return r;
}

int onaltilik(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Splits at every "&" and every ";"; each piece keeps the separator that followed it (if any).
struct SorguParcasi {
    std::string_view govde;
    std::string_view ayirici;
};

std::vector<SorguParcasi> sorguyu_bol(std::string_view sorgu) {
    std::vector<SorguParcasi> parcalar;
    size_t bas = 0;
    for (size_t i = 0; i <= sorgu.size(); ++i) {
        if (i == sorgu.size() || sorgu[i] == '&' || sorgu[i] == ';') {
            parcalar.push_back({sorgu.substr(bas, i - bas), i < sorgu.size() ? sorgu.substr(i, 1) : ""});
            bas = i + 1;
        }
    }
    return parcalar;
}

constexpr std::array<std::string_view, 6> ESIT_SIRLAR = {"key", "sig", "pwd", "sign", "auth", "pass"};
constexpr std::array<std::string_view, 14> ICEREN_SIRLAR = {
    "password",   "passphrase", "secret",     "token",   "signature",  "authorization", "apikey",
    "accesskey", "privatekey", "credential", "streamkey", "passkey", "publishkey",   "sessionkey"};

// The secret word a normalised name matches, first hit in table order.
std::optional<std::string_view> sir_sozcugu(std::string_view duz) {
    for (auto s : ESIT_SIRLAR)
        if (duz == s) return s;
    for (auto s : ICEREN_SIRLAR)
        if (duz.find(s) != std::string_view::npos) return s;
    return std::nullopt;
}

}  // namespace

namespace hedef {

std::optional<Protokol> protokol_coz(std::string_view metin) {
    if (metin == "rtmp") return Protokol::Rtmp;
    if (metin == "rtmps") return Protokol::Rtmps;
    if (metin == "srt") return Protokol::Srt;
    return std::nullopt;
}

std::string_view protokol_adi(Protokol p) {
    switch (p) {
        case Protokol::Rtmp: return "rtmp";
        case Protokol::Rtmps: return "rtmps";
        case Protokol::Srt: return "srt";
    }
    return "rtmp";
}

bool bos_mu(std::string_view metin) { return kirp(metin).empty(); }

std::string yuzde_coz(std::string_view metin) {
    std::string r;
    r.reserve(metin.size());
    for (size_t i = 0; i < metin.size(); ++i) {
        if (metin[i] == '%' && i + 2 < metin.size()) {
            const char a = metin[i + 1], b = metin[i + 2];
            int kod = -1;
            if (onaltilik(a) >= 0 && onaltilik(b) >= 0)
                kod = onaltilik(a) * 16 + onaltilik(b);
            else if (a == '+' && onaltilik(b) >= 0)
                kod = onaltilik(b);
            if (kod >= 0) {
                ::metin::ekle(r, static_cast<char32_t>(kod));
                i += 2;
                continue;
            }
        }
        r += metin[i];
    }
    return r;
}

std::string parametre_adi_duzle(std::string_view ad) {
    std::string cozulen = yuzde_coz(ad);
    std::string arinmis;
    arinmis.reserve(cozulen.size());
    for (char c : cozulen)
        if (c != '-' && c != '_') arinmis += c;
    return harf::kucuk_harf(arinmis);
}

std::vector<SorguAdi> sorgu_adlari(std::string_view kalan) {
    const size_t diyez = kalan.find('#');
    const size_t soru = kalan.find('?');
    if (diyez != std::string_view::npos && (soru == std::string_view::npos || diyez < soru))
        kalan = kalan.substr(0, diyez);
    const size_t s = kalan.find('?');
    if (s == std::string_view::npos) return {};
    std::vector<SorguAdi> adlar;
    for (const auto& p : sorguyu_bol(kalan.substr(s + 1))) {
        const size_t esit = p.govde.find('=');
        std::string_view ad = kirp(p.govde.substr(0, esit));
        if (ad.empty()) continue;
        adlar.push_back({std::string(ad), esit != std::string_view::npos});
    }
    return adlar;
}

Sonuc<DogrulanmisAdres, AdresHatasi> adresi_dogrula(std::string_view metin) {
    using T = AdresHatasi::Tur;
    const std::string_view adres = kirp(metin);
    if (adres.empty()) return hata(AdresHatasi{T::AdresBos, {}});
    if (bosluk_iceriyor(adres)) return hata(AdresHatasi{T::BoslukVar, {}});
    const size_t ayrac = adres.find("://");
    if (ayrac == std::string_view::npos) return hata(AdresHatasi{T::ProtokolYok, {}});
    const std::string sema = ascii_kucult(adres.substr(0, ayrac));
    const auto protokol = protokol_coz(sema);
    if (!protokol) return hata(AdresHatasi{T::TaninmayanProtokol, std::string(ilk_karakterler(sema, 12))});

    const std::string_view kalan = adres.substr(ayrac + 3);
    const size_t soru = kalan.find('?');
    const std::string_view sorgudan_once = kalan.substr(0, soru);
    const size_t bolu = sorgudan_once.find('/');
    const std::string_view yetki = sorgudan_once.substr(0, bolu);
    if (yetki.empty()) return hata(AdresHatasi{T::SunucuYok, {}});

    // The path is judged as typed: a closing "/" leaves an empty last segment, which is no key.
    std::vector<std::string_view> bolumler;
    if (bolu != std::string_view::npos) {
        std::string_view yol = sorgudan_once.substr(bolu + 1);
        for (size_t bas = 0;;) {
            const size_t s = yol.find('/', bas);
            bolumler.push_back(yol.substr(bas, s == std::string_view::npos ? std::string_view::npos : s - bas));
            if (s == std::string_view::npos) break;
            bas = s + 1;
        }
    }
    if (yetki.find('@') != std::string_view::npos || yuzde_coz(yetki).find('@') != std::string::npos)
        return hata(AdresHatasi{T::KullaniciBilgisi, {}});
    if (bolumler.size() >= 2 && uzun_mu(bolumler.back())) return hata(AdresHatasi{T::SondaAnahtar, {}});

    for (const auto& ad : sorgu_adlari(kalan)) {
        if (auto sozcuk = sir_sozcugu(parametre_adi_duzle(ad.ad)))
            return hata(AdresHatasi{T::SorgudaSir, ad.esittir_var ? ad.ad : std::string(*sozcuk)});
    }

    std::string_view yol_kismi = sorgudan_once;
    while (!yol_kismi.empty() && yol_kismi.back() == '/') yol_kismi.remove_suffix(1);
    std::string duz = sema + "://" + std::string(yol_kismi);
    if (soru != std::string_view::npos) duz += kalan.substr(soru);
    return DogrulanmisAdres{*protokol, std::move(duz)};
}

std::string adres_hatasi_metni(const AdresHatasi& h) {
    using T = AdresHatasi::Tur;
    switch (h.tur) {
        case T::AdresBos: return std::string(ceviri::t("Yayın adresini yaz."));
        case T::TaninmayanProtokol:
            return ceviri::t_doldur(
                "'{bulunan}' tanınmıyor. Adres rtmps://, rtmp:// ya da srt:// ile başlamalı.", {{"bulunan", h.veri}});
        case T::ProtokolYok:
            return std::string(ceviri::t(
                "Adres bir protokolle başlamıyor. rtmps://, rtmp:// ya da srt:// ile başlamalı; yalnız yayın "
                "anahtarını yapıştırdıysan onu aşağıdaki ayrı alana yaz."));
        case T::SunucuYok: return std::string(ceviri::t("Adreste sunucu adı yok."));
        case T::SondaAnahtar:
            return std::string(ceviri::t(
                "Adresin sonuna yayın anahtarı yapıştırılmış görünüyor. Anahtarı aşağıdaki ayrı alana yaz; adres "
                "yalnız sunucu yolunu içermeli."));
        case T::SorgudaSir:
            return ceviri::t_doldur(
                "Adresin sorgu dizgesinde {parametre} var — bu bir sır. Adresten çıkar, sırrı aşağıdaki ayrı alana "
                "yaz (kasaya gider, ayar dosyasına yazılmaz).",
                {{"parametre", h.veri}});
        case T::BoslukVar:
            return std::string(ceviri::t(
                "Adresin içinde boşluk var — adres ve yayın anahtarı birlikte yapıştırılmış olabilir. Adres yalnız "
                "sunucu yolunu içermeli; anahtarı aşağıdaki ayrı alana yaz."));
        case T::KullaniciBilgisi:
            return std::string(ceviri::t(
                "Adreste kullanıcı adı/şifre var (kullanici:sifre@sunucu). Adresten çıkar, sırrı aşağıdaki ayrı "
                "alana yaz (kasaya gider, ayar dosyasına yazılmaz)."));
    }
    return {};
}

std::string yolu_gizle(std::string_view adres) {
    const size_t ayrac = adres.find("://");
    if (ayrac == std::string_view::npos) return std::string(adres);
    const size_t bolu = adres.find('/', ayrac + 3);
    if (bolu == std::string_view::npos) return std::string(adres);
    std::string r(adres.substr(0, bolu));
    std::string_view yol = adres.substr(bolu + 1);
    for (size_t bas = 0;;) {
        const size_t s = yol.find('/', bas);
        std::string_view parca = yol.substr(bas, s == std::string_view::npos ? std::string_view::npos : s - bas);
        r += '/';
        r += uzun_mu(parca) ? GIZLI_ISARET : parca;
        if (s == std::string_view::npos) break;
        bas = s + 1;
    }
    return r;
}

std::string adresi_gizle(std::string_view adres, bool adlar_da) {
    std::string parca_sonu;
    const size_t diyez = adres.find('#');
    const size_t soru = adres.find('?');
    if (diyez != std::string_view::npos && (soru == std::string_view::npos || diyez < soru)) {
        std::string_view parca = adres.substr(diyez + 1);
        parca_sonu = "#" + std::string(uzun_mu(parca) ? GIZLI_ISARET : parca);
        adres = adres.substr(0, diyez);
    }
    const size_t s = adres.find('?');
    if (s == std::string_view::npos) return yolu_gizle(adres) + parca_sonu;

    std::string r = yolu_gizle(adres.substr(0, s)) + "?";
    for (const auto& p : sorguyu_bol(adres.substr(s + 1))) {
        const size_t esit = p.govde.find('=');
        if (esit == std::string_view::npos) {
            r += uzun_mu(p.govde) ? GIZLI_ISARET : p.govde;
        } else {
            std::string_view ad = p.govde.substr(0, esit);
            std::string_view deger = p.govde.substr(esit + 1);
            r += (adlar_da && uzun_mu(ad)) ? GIZLI_ISARET : ad;
            r += '=';
            r += uzun_mu(deger) ? GIZLI_ISARET : deger;
        }
        r += p.ayirici;
    }
    return r + parca_sonu;
}

}  // namespace hedef
