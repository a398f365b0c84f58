#include "yayin/adres.h"

#include <cstring>

#include "ortak/metin.h"
#include "yayin/utf8.h"

namespace {

// White space (Unicode White_Space) removed from both ends.
std::string_view kirp(std::string_view s) {
    size_t bas = 0, son = 0;
    bool metin_basladi = false;
    for (size_t i = 0; i < s.size();) {
        const auto k = metin::coz(s, i);
        if (!metin::beyaz_bosluk_mu(k.kod)) {
            if (!metin_basladi) bas = i;
            metin_basladi = true;
            son = i + k.boy;
        }
        i += k.boy;
    }
    return metin_basladi ? s.substr(bas, son - bas) : std::string_view{};
}

std::string kucuk_ascii(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return r;
}

// Decimal 0..65535 with an optional leading "+"; 0 is read (callers refuse it).
std::optional<uint16_t> kapi_oku(std::string_view s) {
    if (!s.empty() && s[0] == '+') s.remove_prefix(1);
    if (s.empty()) return std::nullopt;
    uint32_t v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + uint32_t(c - '0');
        if (v > 65535) return std::nullopt;
    }
    return uint16_t(v);
}

int onaltilik(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string yuzde_coz(std::string_view s) {
    std::string r;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '%' && i + 2 < s.size()) {
            int a = onaltilik(s[i + 1]), b = onaltilik(s[i + 2]);
            if (a >= 0 && b >= 0) {
                r.push_back(char(a * 16 + b));
                i += 2;
                continue;
            }
        }
        r.push_back(s[i]);
    }
    return r;
}

Sonuc<YayinAdresi, YayinAdresiHatasi> rtmp_coz(std::string_view kalan, bool tls) {
    const size_t egik = kalan.find('/');
    std::string_view sunucu_kismi = kalan.substr(0, egik);
    std::string_view yol = egik == std::string_view::npos ? std::string_view{} : kalan.substr(egik + 1);
    if (sunucu_kismi.find('@') != std::string_view::npos) return hata(YayinAdresiHatasi::Sunucu);

    std::string_view sunucu;
    std::optional<std::string_view> kapi_metni;
    if (!sunucu_kismi.empty() && sunucu_kismi[0] == '[') {
        const size_t kapanis = sunucu_kismi.find(']');
        if (kapanis == std::string_view::npos) return hata(YayinAdresiHatasi::Sunucu);
        sunucu = sunucu_kismi.substr(1, kapanis - 1);
        if (kapanis + 1 < sunucu_kismi.size() && sunucu_kismi[kapanis + 1] == ':')
            kapi_metni = sunucu_kismi.substr(kapanis + 2);
    } else {
        const size_t iki_nokta = sunucu_kismi.rfind(':');
        if (iki_nokta == std::string_view::npos) {
            sunucu = sunucu_kismi;
        } else {
            sunucu = sunucu_kismi.substr(0, iki_nokta);
            kapi_metni = sunucu_kismi.substr(iki_nokta + 1);
        }
    }
    if (sunucu.empty()) return hata(YayinAdresiHatasi::Sunucu);

    uint16_t kapi = tls ? 443 : 1935;
    if (kapi_metni) {
        auto k = kapi_oku(*kapi_metni);
        if (!k || *k == 0) return hata(YayinAdresiHatasi::Kapi);
        kapi = *k;
    }

    while (!yol.empty() && yol.front() == '/') yol.remove_prefix(1);
    while (!yol.empty() && yol.back() == '/') yol.remove_suffix(1);
    if (yol.empty()) return hata(YayinAdresiHatasi::Uygulama);

    YayinAdresi::Rtmp r;
    r.sunucu = std::string(sunucu);
    r.uygulama = std::string(yol);
    r.kapi = kapi;
    r.tls = tls;
    const bool koseli = r.sunucu.find(':') != std::string::npos;
    r.tc_url = std::string(tls ? "rtmps" : "rtmp") + "://" + (koseli ? "[" + r.sunucu + "]" : r.sunucu) + ":" +
               std::to_string(kapi) + "/" + r.uygulama;
    return YayinAdresi{std::move(r)};
}

Sonuc<YayinAdresi, YayinAdresiHatasi> srt_coz(std::string_view kalan) {
    const size_t soru = kalan.find('?');
    std::string_view sunucu_kismi = kalan.substr(0, soru);
    std::string_view sorgu = soru == std::string_view::npos ? std::string_view{} : kalan.substr(soru + 1);
    while (!sunucu_kismi.empty() && sunucu_kismi.back() == '/') sunucu_kismi.remove_suffix(1);
    if (sunucu_kismi.find_first_of("@/") != std::string_view::npos) return hata(YayinAdresiHatasi::Sunucu);

    std::string_view sunucu, kapi_metni;
    if (!sunucu_kismi.empty() && sunucu_kismi[0] == '[') {
        const size_t kapanis = sunucu_kismi.find(']');
        if (kapanis == std::string_view::npos) return hata(YayinAdresiHatasi::Sunucu);
        sunucu = sunucu_kismi.substr(1, kapanis - 1);
        if (sunucu.empty()) return hata(YayinAdresiHatasi::Sunucu);
        if (kapanis + 1 >= sunucu_kismi.size() || sunucu_kismi[kapanis + 1] != ':')
            return hata(YayinAdresiHatasi::Kapi);
        kapi_metni = sunucu_kismi.substr(kapanis + 2);
    } else {
        const size_t iki_nokta = sunucu_kismi.rfind(':');
        if (iki_nokta == std::string_view::npos)
            return hata(sunucu_kismi.empty() ? YayinAdresiHatasi::Sunucu : YayinAdresiHatasi::Kapi);
        sunucu = sunucu_kismi.substr(0, iki_nokta);
        kapi_metni = sunucu_kismi.substr(iki_nokta + 1);
    }
    if (sunucu.empty()) return hata(YayinAdresiHatasi::Sunucu);
    auto kapi = kapi_oku(kapi_metni);
    if (!kapi || *kapi == 0) return hata(YayinAdresiHatasi::Kapi);

    YayinAdresi::Srt s;
    s.sunucu = std::string(sunucu);
    s.kapi = *kapi;
    size_t bas = 0;
    while (!sorgu.empty() && bas <= sorgu.size()) {
        size_t son = sorgu.find('&', bas);
        if (son == std::string_view::npos) son = sorgu.size();
        std::string_view cift = sorgu.substr(bas, son - bas);
        bas = son + 1;
        const size_t esit = cift.find('=');
        const std::string ad = kucuk_ascii(cift.substr(0, esit));
        const std::string_view deger = esit == std::string_view::npos ? std::string_view{} : cift.substr(esit + 1);
        if (ad == "streamid") {
            if (!deger.empty()) s.akis_kimligi = utf8::onar(yuzde_coz(deger));
        } else if (ad == "latency" || ad == "rcvlatency" || ad == "peerlatency") {
            auto g = kapi_oku(deger);
            if (g && *g != 0) s.gecikme_ms = *g;
        } else if (ad == "passphrase" || ad == "pbkeylen") {
            if (!deger.empty()) s.sifreleme_adreste = true;
        }
        if (son == sorgu.size()) break;
    }
    return YayinAdresi{std::move(s)};
}

}  // namespace

Protokol YayinAdresi::protokol() const {
    if (auto* r = rtmp()) return r->tls ? Protokol::Rtmps : Protokol::Rtmp;
    return Protokol::Srt;
}

Sonuc<YayinAdresi, YayinAdresiHatasi> yayin_adresini_coz(std::string_view metin) {
    metin = kirp(metin);
    const size_t ayrac = metin.find("://");
    if (ayrac == std::string_view::npos) return hata(YayinAdresiHatasi::Sema);
    const std::string sema = kucuk_ascii(metin.substr(0, ayrac));
    const std::string_view kalan = metin.substr(ayrac + 3);
    if (sema == "srt") return srt_coz(kalan);
    if (sema == "rtmp") return rtmp_coz(kalan, false);
    if (sema == "rtmps") return rtmp_coz(kalan, true);
    return hata(YayinAdresiHatasi::Sema);
}
