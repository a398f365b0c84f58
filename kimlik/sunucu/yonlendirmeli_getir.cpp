#include "kimlik/sunucu/yonlendirmeli_getir.h"

#include <curl/curl.h>

#include <strings.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "kimlik/sunucu/istemci.h"
#include "platform/ag.h"

namespace sunucu {

namespace {

using Saat = std::chrono::steady_clock;

struct Govde {
    std::string metin;
    size_t sinir = 0;
    bool tasti = false;
};

size_t yaz(char* veri, size_t boy, size_t adet, void* kullanici) {
    auto& g = *static_cast<Govde*>(kullanici);
    const size_t n = boy * adet;
    if (n > g.sinir - g.metin.size()) {
        g.tasti = true;
        return 0;  // fails the transfer
    }
    g.metin.append(veri, n);
    return n;
}

// Whether the reply's head has arrived whole: a status line opens a head (an interim 1xx one is
// followed by the reply's own), the blank line closes it. Whether it names a Location too, which
// libcurl does not hand back once the body failed.
struct BasDurumu {
    CURL* h = nullptr;
    bool tamam = false;
    bool konum = false;
};

size_t baslik_satiri(char* veri, size_t boy, size_t adet, void* kullanici) {
    auto& b = *static_cast<BasDurumu*>(kullanici);
    const size_t n = boy * adet;
    const std::string_view satir(veri, n);
    if (satir.starts_with("HTTP/")) {
        b.tamam = false;
        b.konum = false;
    } else if (satir.size() >= 9 && strncasecmp(satir.data(), "location:", 9) == 0) {
        b.konum = true;
    } else if (satir == "\r\n" || satir == "\n") {
        long durum = 0;
        curl_easy_getinfo(b.h, CURLINFO_RESPONSE_CODE, &durum);
        b.tamam = durum >= 200;
    }
    return n;
}

struct SoketDenetimi {
    const ElleGetirAyari* ayar = nullptr;
    std::vector<std::string> vekil;  // the proxy's addresses ("ip:port"): the operator's own choice
    bool reddedildi = false;
};

// Through a proxy the sockets reach the proxy, not the host, which the proxy resolves and connects
// to: the check is then held to what the host resolves to here. A host this computer cannot
// resolve is left to the proxy (company networks often resolve outside names only there).
bool vekil_ardindaki_hedef_izinli(const std::string& adres, const ElleGetirAyari& ayar) {
    const auto a = ana_bilgisayar(adres);
    if (!a || a->ad.empty() || a->kapi == 0) return false;
    const auto cozulen = ag::coz(a->ad, a->kapi, ag::Tasima::Tcp);
    if (!cozulen) return true;
    return std::all_of(cozulen->begin(), cozulen->end(), [&](const ag::SoketAdresi& s) { return ayar.baglanti_izni(s); });
}

std::vector<std::string> vekil_adresleri(const OrtamVekili& v) {
    std::vector<std::string> o;
    if (const auto c = ag::coz(v.ana, v.kapi, ag::Tasima::Tcp))
        for (const auto& a : *c) o.push_back(a.metin());
    return o;
}

curl_socket_t soket_ac(void* kullanici, curlsocktype, curl_sockaddr* a) {
    auto& d = *static_cast<SoketDenetimi*>(kullanici);
    ag::SoketAdresi hedef;
    if (a->addrlen > hedef.bayt.size()) {
        d.reddedildi = true;
        return CURL_SOCKET_BAD;
    }
    std::memcpy(hedef.bayt.data(), &a->addr, a->addrlen);
    hedef.uzunluk = a->addrlen;
    hedef.aile = a->family;
    const bool vekile = std::find(d.vekil.begin(), d.vekil.end(), hedef.metin()) != d.vekil.end();
    if (!vekile && !d.ayar->baglanti_izni(hedef)) {
        d.reddedildi = true;
        return CURL_SOCKET_BAD;
    }
    return ::socket(a->family, a->socktype | SOCK_CLOEXEC, a->protocol);
}

// The environment's proxy for the address's scheme.
std::optional<OrtamVekili> vekil_bul(const std::string& adres) {
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> u(curl_url(), &curl_url_cleanup);
    char* sema = nullptr;
    if (!u || curl_url_set(u.get(), CURLUPART_URL, adres.c_str(), 0) != CURLUE_OK ||
        curl_url_get(u.get(), CURLUPART_SCHEME, &sema, 0) != CURLUE_OK || !sema)
        return std::nullopt;
    const std::string s(sema);
    curl_free(sema);
    auto v = ortam_vekili(s);
    if (!v) return std::nullopt;
    return std::move(*v);
}

}  // namespace

void CurlSil::operator()(CURL* h) const { curl_easy_cleanup(h); }

CurlTutamaci curl_tutamaci() { return CurlTutamaci(curl_easy_init()); }

std::optional<ElleGetirYaniti> elle_yonlendirerek_getir(CURL* h, std::string adres, const ElleGetirAyari& ayar,
                                                       GetirReddi* ret) {
    if (ret) *ret = GetirReddi::Yok;
    const auto son = Saat::now() + ayar.sure;
    for (int yonlendirme = 0;; ++yonlendirme) {
        const auto kalan = std::chrono::duration_cast<std::chrono::milliseconds>(son - Saat::now());
        if (kalan.count() <= 0) return std::nullopt;
        const auto vekil = vekil_bul(adres);
        if (!vekil) return std::nullopt;  // the address or the proxy's does not parse: no request
        SoketDenetimi denetim{&ayar, {}};
        if (ayar.baglanti_izni && !vekil->adres.empty()) {
            if (!vekil_ardindaki_hedef_izinli(adres, ayar)) {
                if (ret) *ret = GetirReddi::Baglanti;
                return std::nullopt;
            }
            denetim.vekil = vekil_adresleri(*vekil);
        }
        curl_easy_reset(h);
        Govde g;
        g.sinir = ayar.govde_siniri;
        BasDurumu bas{h};
        curl_easy_setopt(h, CURLOPT_URL, adres.c_str());
        curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, long(kalan.count()));
        // A body the server announces as too long is refused before any of it is read.
        curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(ayar.govde_siniri));
        curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &yaz);
        curl_easy_setopt(h, CURLOPT_WRITEDATA, &g);
        curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, &baslik_satiri);
        curl_easy_setopt(h, CURLOPT_HEADERDATA, &bas);
        // A proxy's answer to the tunnel request is not the reply.
        curl_easy_setopt(h, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
        kullanici_araci_ata(h);
        guven_deposunu_ata(h);
        vekili_ata(h, *vekil);
        if (ayar.baglanti_izni) {
            curl_easy_setopt(h, CURLOPT_OPENSOCKETFUNCTION, &soket_ac);
            curl_easy_setopt(h, CURLOPT_OPENSOCKETDATA, &denetim);
        }
        const CURLcode r = curl_easy_perform(h);
        if (denetim.reddedildi && ret) *ret = GetirReddi::Baglanti;
        long durum = 0;
        curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &durum);
        if (r == CURLE_FILESIZE_EXCEEDED) g.tasti = true;
        // A failure once the head is in is the body's: the reply still came, and its status stands.
        const bool govde_kirik = r != CURLE_OK && !((r == CURLE_WRITE_ERROR || r == CURLE_FILESIZE_EXCEEDED) && g.tasti);
        if (govde_kirik && !bas.tamam) return std::nullopt;
        if (durum >= 300 && durum < 400) {
            // A hop's body is not the reply; when it broke, the reply it points to never came.
            if (govde_kirik && bas.konum) return std::nullopt;
            char* konum = nullptr;
            curl_easy_getinfo(h, CURLINFO_REDIRECT_URL, &konum);
            if (konum) {
                if (yonlendirme >= ayar.en_cok_yonlendirme || !ayar.hedef) return std::nullopt;
                auto hedef = ayar.hedef(adres, konum);
                if (!hedef) {
                    if (ret) *ret = GetirReddi::Yonlendirme;
                    return std::nullopt;
                }
                adres = std::move(*hedef);
                continue;
            }
        }
        if (govde_kirik) return ElleGetirYaniti{uint16_t(durum), {}, false, true};
        return ElleGetirYaniti{uint16_t(durum), std::move(g.metin), g.tasti, false};
    }
}

}  // namespace sunucu
