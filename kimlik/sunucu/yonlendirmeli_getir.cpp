#include "kimlik/sunucu/yonlendirmeli_getir.h"

#include <curl/curl.h>

#include <sys/socket.h>

#include <cstring>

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

struct SoketDenetimi {
    const ElleGetirAyari* ayar = nullptr;
    bool reddedildi = false;
};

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
    if (!d.ayar->baglanti_izni(hedef)) {
        d.reddedildi = true;
        return CURL_SOCKET_BAD;
    }
    return ::socket(a->family, a->socktype | SOCK_CLOEXEC, a->protocol);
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
        curl_easy_reset(h);
        Govde g;
        g.sinir = ayar.govde_siniri;
        curl_easy_setopt(h, CURLOPT_URL, adres.c_str());
        curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, long(kalan.count()));
        // A body the server announces as too long is refused before any of it is read.
        curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(ayar.govde_siniri));
        curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &yaz);
        curl_easy_setopt(h, CURLOPT_WRITEDATA, &g);
        kullanici_araci_ata(h);
        guven_deposunu_ata(h);
        SoketDenetimi denetim{&ayar};
        if (ayar.baglanti_izni) {
            curl_easy_setopt(h, CURLOPT_OPENSOCKETFUNCTION, &soket_ac);
            curl_easy_setopt(h, CURLOPT_OPENSOCKETDATA, &denetim);
        }
        const CURLcode r = curl_easy_perform(h);
        if (denetim.reddedildi && ret) *ret = GetirReddi::Baglanti;
        long durum = 0;
        curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &durum);
        if (r == CURLE_FILESIZE_EXCEEDED) g.tasti = true;
        if (r != CURLE_OK && !((r == CURLE_WRITE_ERROR || r == CURLE_FILESIZE_EXCEEDED) && g.tasti)) return std::nullopt;
        if (durum >= 300 && durum < 400) {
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
        return ElleGetirYaniti{uint16_t(durum), std::move(g.metin), g.tasti};
    }
}

}  // namespace sunucu
