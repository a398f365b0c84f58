#include "kimlik/sunucu/istemci.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <openssl/ssl.h>

#include <array>
#include <cstdlib>
#include <cstring>

#include "ortak/metin.h"

namespace sunucu {

// The agent shared by a client's clones: the name cache and TLS sessions, under one lock per kind.
class Ajan {
public:
    Ajan() {
        static std::once_flag bir_kez;
        std::call_once(bir_kez, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        paylasim_ = curl_share_init();
        if (!paylasim_) return;
        curl_share_setopt(paylasim_, CURLSHOPT_LOCKFUNC, &Ajan::kilitle);
        curl_share_setopt(paylasim_, CURLSHOPT_UNLOCKFUNC, &Ajan::birak);
        curl_share_setopt(paylasim_, CURLSHOPT_USERDATA, this);
        curl_share_setopt(paylasim_, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
        curl_share_setopt(paylasim_, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
    }
    ~Ajan() {
        if (paylasim_) curl_share_cleanup(paylasim_);
    }
    Ajan(const Ajan&) = delete;
    Ajan& operator=(const Ajan&) = delete;
    CURLSH* paylasim() const { return paylasim_; }

private:
    static void kilitle(CURL*, curl_lock_data veri, curl_lock_access, void* a) {
        static_cast<Ajan*>(a)->kilitler_[size_t(veri) % CURL_LOCK_DATA_LAST].lock();
    }
    static void birak(CURL*, curl_lock_data veri, void* a) {
        static_cast<Ajan*>(a)->kilitler_[size_t(veri) % CURL_LOCK_DATA_LAST].unlock();
    }
    CURLSH* paylasim_ = nullptr;
    std::array<std::mutex, CURL_LOCK_DATA_LAST> kilitler_;
};

struct ApiIstemcisi::Tutamac {
    std::mutex kilit;  // a clone belongs to one thread; this only guards against misuse
    CURL* h = nullptr;
    ~Tutamac() {
        if (h) curl_easy_cleanup(h);
    }
};

ApiIstemcisi::ApiIstemcisi(std::string taban, std::shared_ptr<Ajan> ajan)
    : taban_(std::move(taban)), ajan_(std::move(ajan)), tutamac_(std::make_unique<Tutamac>()) {}
ApiIstemcisi::ApiIstemcisi(const ApiIstemcisi& o) : ApiIstemcisi(o.taban_, o.ajan_) {}
ApiIstemcisi& ApiIstemcisi::operator=(const ApiIstemcisi& o) {
    if (this != &o) {
        taban_ = o.taban_;
        ajan_ = o.ajan_;
        tutamac_ = std::make_unique<Tutamac>();
    }
    return *this;
}
ApiIstemcisi::ApiIstemcisi(ApiIstemcisi&&) noexcept = default;
ApiIstemcisi& ApiIstemcisi::operator=(ApiIstemcisi&&) noexcept = default;
ApiIstemcisi::~ApiIstemcisi() = default;

ApiIstemcisi ApiIstemcisi::yeni(std::string taban) { return ApiIstemcisi(std::move(taban), std::make_shared<Ajan>()); }

ApiIstemcisi ApiIstemcisi::ortamdan() {
    const char* birinci = std::getenv("VAVUDEVI_API_TABAN");
    const char* ikinci = std::getenv("VESK_API_TABAN");
    for (const char* d : {birinci, ikinci})
        if (d && metin::utf8_gecerli_mi(d)) return yeni(d);
    return yeni(std::string(YERLESIK_TABAN));
}

std::string adres(std::string_view taban, std::string_view yol) {
    while (!taban.empty() && taban.back() == '/') taban.remove_suffix(1);
    return std::string(taban) + std::string(yol);
}

bool kimlik_gecerli_mi(std::string_view kimlik) {
    if (kimlik.empty() || kimlik.size() > 64) return false;
    for (char c : kimlik)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_'))
            return false;
    return true;
}

std::optional<std::string> yonlendirme_adresi(std::string_view onceki, std::string_view konum) {
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> u(curl_url(), &curl_url_cleanup);
    if (!u) return std::nullopt;
    const std::string taban(onceki), hedef(konum);
    if (curl_url_set(u.get(), CURLUPART_URL, taban.c_str(), 0) != CURLUE_OK) return std::nullopt;
    if (curl_url_set(u.get(), CURLUPART_URL, hedef.c_str(), 0) != CURLUE_OK) return std::nullopt;
    char* yazi = nullptr;
    if (curl_url_get(u.get(), CURLUPART_URL, &yazi, 0) != CURLUE_OK || !yazi) return std::nullopt;
    std::string cozulen(yazi);
    curl_free(yazi);
    return cozulen;
}

std::optional<AnaBilgisayar> ana_bilgisayar(std::string_view adres) {
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> u(curl_url(), &curl_url_cleanup);
    if (!u) return std::nullopt;
    const std::string a(adres);
    if (curl_url_set(u.get(), CURLUPART_URL, a.c_str(), 0) != CURLUE_OK) return std::nullopt;
    char* ana = nullptr;
    if (curl_url_get(u.get(), CURLUPART_HOST, &ana, 0) != CURLUE_OK || !ana) return std::nullopt;
    AnaBilgisayar o{ana};
    curl_free(ana);
    std::string& h = o.ad;
    if (h.size() >= 2 && h.front() == '[' && h.back() == ']') {
        h = h.substr(1, h.size() - 2);
        if (const size_t yuzde = h.find('%'); yuzde != std::string::npos) h.resize(yuzde);  // a zone id
    }
    for (char& c : h) c = char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    while (!h.empty() && h.back() == '.') h.pop_back();
    char* kapi = nullptr;
    if (curl_url_get(u.get(), CURLUPART_PORT, &kapi, CURLU_DEFAULT_PORT) == CURLUE_OK && kapi) {
        const long k = std::strtol(kapi, nullptr, 10);
        if (k > 0 && k <= 65535) o.kapi = uint16_t(k);
    }
    curl_free(kapi);
    return o;
}

void kullanici_araci_ata(CURL* h) {
    static const std::string ua(KULLANICI_ARACI);
    curl_easy_setopt(h, CURLOPT_USERAGENT, ua.c_str());
}

SunucuHatasi istemci_hatasi(const IstemciHatasi& h) {
    switch (h.tur) {
        case IstemciHatasi::Tur::Adres:
            return SunucuHatasi::gecersiz_adres(h.aciklama);
        case IstemciHatasi::Tur::Vekil:
            return SunucuHatasi::gecersiz_adres("vekil adresi geçersiz");
        case IstemciHatasi::Tur::JsonYazimi:
            return SunucuHatasi::okunamadi(h.aciklama);
        case IstemciHatasi::Tur::Belirtec:
            // Never sent, so no server answered: a refusal that no retry mends.
            return SunucuHatasi::reddedildi(SunucuHatasi::Tur::Reddedildi, 0, {}, h.aciklama);
        case IstemciHatasi::Tur::Diger:
            break;
    }
    return SunucuHatasi::ulasilamiyor(h.aciklama);
}

namespace {

struct UrlSil {
    void operator()(CURLU* u) const { curl_url_cleanup(u); }
};
using Url = std::unique_ptr<CURLU, UrlSil>;

struct ListeSil {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

std::string parca(CURLU* u, CURLUPart p) {
    char* s = nullptr;
    if (curl_url_get(u, p, &s, 0) != CURLUE_OK || !s) return {};
    std::string o(s);
    curl_free(s);
    return o;
}

bool yerel_mi(const std::string& ana) {
    if (ana == "localhost" || ana == "[::1]") return true;
    in_addr a{};
    return inet_pton(AF_INET, ana.c_str(), &a) == 1 && (ntohl(a.s_addr) >> 24) == 127;
}

// The address as libcurl will use it, or why it cannot be used.
Sonuc<Url, IstemciHatasi> adresi_denetle(const std::string& adres) {
    Url u(curl_url());
    if (!u) return hata(IstemciHatasi{IstemciHatasi::Tur::Diger, "out of memory"});
    const CURLUcode r = curl_url_set(u.get(), CURLUPART_URL, adres.c_str(), 0);
    if (r != CURLUE_OK) return hata(IstemciHatasi{IstemciHatasi::Tur::Adres, curl_url_strerror(r)});
    const std::string sema = parca(u.get(), CURLUPART_SCHEME);
    const std::string ana = parca(u.get(), CURLUPART_HOST);
    if (sema != "http" && sema != "https")
        return hata(IstemciHatasi{IstemciHatasi::Tur::Adres, curl_easy_strerror(CURLE_UNSUPPORTED_PROTOCOL)});
    if (ana.empty()) return hata(IstemciHatasi{IstemciHatasi::Tur::Adres, curl_url_strerror(CURLUE_NO_HOST)});
    if (sema != "https" && !yerel_mi(ana))
        return hata(IstemciHatasi{IstemciHatasi::Tur::Adres, "https olmalı (düz http yalnızca bu bilgisayar için)"});
    return u;
}

// The system's trust store as OpenSSL finds it (SSL_CERT_FILE and SSL_CERT_DIR included), beside
// libcurl's own bundle.
CURLcode tls_baglami(CURL*, void* ctx, void*) {
    SSL_CTX_set_default_verify_paths(static_cast<SSL_CTX*>(ctx));
    return CURLE_OK;
}

struct Alici {
    std::string govde;
    bool tasti = false;
};

size_t yaz(char* p, size_t boy, size_t n, void* a) {
    auto* al = static_cast<Alici*>(a);
    const size_t k = boy * n;
    if (al->govde.size() + k > EN_BUYUK_YANIT) {
        al->tasti = true;
        return 0;  // libcurl ends the transfer with a write error
    }
    al->govde.append(p, k);
    return k;
}

struct Istek {
    const char* yontem = "GET";
    std::optional<std::string_view> belirtec;
    const std::optional<nlohmann::json>* govde = nullptr;
    bool bos_nesne = false;  // no body given: send {}
    uint64_t sure_sn = ISTEK_SURESI_SN;
};

Sonuc<Yanit, IstemciHatasi> gonder(const ApiIstemcisi& istemci, const std::string& adr, const Istek& istek) {
    auto u = adresi_denetle(adr);
    if (!u) return hata(std::move(u).hata());
    if (istek.belirtec)
        for (char c : *istek.belirtec)
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
                return hata(IstemciHatasi{IstemciHatasi::Tur::Belirtec, "erişim belirteci üstbilgiye yazılamıyor"});
    auto v = ortam_vekili(parca(u->get(), CURLUPART_SCHEME));
    if (!v) return hata(std::move(v).hata());

    std::optional<std::string> govde;
    if (istek.govde && *istek.govde) {
        try {
            govde = (*istek.govde)->dump(2);
        } catch (const nlohmann::json::exception& e) {
            std::string m = e.what();
            const size_t k = m.find("] ");
            return hata(IstemciHatasi{IstemciHatasi::Tur::JsonYazimi, k == std::string::npos ? m : m.substr(k + 2)});
        }
    } else if (istek.bos_nesne) {
        govde = "{}";
    }

    ApiIstemcisi::Tutamac& t = istemci.tutamac();
    std::unique_lock kilit(t.kilit, std::try_to_lock);
    CURL* gecici = nullptr;
    CURL* h = nullptr;
    if (kilit.owns_lock()) {
        if (!t.h) t.h = curl_easy_init();
        h = t.h;
        if (h) curl_easy_reset(h);
    } else {
        h = gecici = curl_easy_init();
    }
    if (!h) return hata(IstemciHatasi{IstemciHatasi::Tur::Diger, "out of memory"});

    std::unique_ptr<curl_slist, ListeSil> basliklar;
    auto baslik = [&](const std::string& b) { basliklar.reset(curl_slist_append(basliklar.release(), b.c_str())); };
    if (istek.belirtec) baslik("Authorization: Bearer " + std::string(*istek.belirtec));
    if (govde) baslik("Content-Type: " + std::string(JSON_TURU));
    baslik("Expect:");

    char hata_metni[CURL_ERROR_SIZE] = {};
    Alici alici;
    curl_easy_setopt(h, CURLOPT_CURLU, u->get());
    curl_easy_setopt(h, CURLOPT_SHARE, istemci.ajan().paylasim());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, long(istek.sure_sn * 1000));
    kullanici_araci_ata(h);
    vekili_ata(h, *v);
    guven_deposunu_ata(h);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, hata_metni);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &yaz);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &alici);
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, basliklar.get());
    if (govde) {
        curl_easy_setopt(h, CURLOPT_POST, 1L);
        curl_easy_setopt(h, CURLOPT_POSTFIELDS, govde->data());
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(govde->size()));
    }
    if (std::strcmp(istek.yontem, "GET") != 0 && std::strcmp(istek.yontem, "POST") != 0)
        curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, istek.yontem);
    else if (std::strcmp(istek.yontem, "POST") == 0 && !govde) {
        curl_easy_setopt(h, CURLOPT_POST, 1L);
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(0));
        curl_easy_setopt(h, CURLOPT_POSTFIELDS, "");
    }

    const CURLcode r = curl_easy_perform(h);
    long durum = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &durum);
    // The handle keeps pointers into this frame until its next reset.
    curl_easy_setopt(h, CURLOPT_CURLU, nullptr);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, nullptr);
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, nullptr);
    if (gecici) curl_easy_cleanup(gecici);

    if (alici.tasti)
        return hata(IstemciHatasi{IstemciHatasi::Tur::Diger,
                                  "response body larger than " + std::to_string(EN_BUYUK_YANIT) + " bytes"});
    if (r != CURLE_OK) {
        std::string m = hata_metni[0] ? hata_metni : curl_easy_strerror(r);
        const auto tur = (r == CURLE_URL_MALFORMAT || r == CURLE_UNSUPPORTED_PROTOCOL) ? IstemciHatasi::Tur::Adres
                                                                                        : IstemciHatasi::Tur::Diger;
        return hata(IstemciHatasi{tur, std::move(m)});
    }
    if (!metin::utf8_gecerli_mi(alici.govde))
        return hata(IstemciHatasi{IstemciHatasi::Tur::Diger, "response body is not valid UTF-8"});
    return Yanit{uint16_t(durum), std::move(alici.govde)};
}

const char* yontem_adi(YazmaYontemi y) {
    switch (y) {
        case YazmaYontemi::Post:
            return "POST";
        case YazmaYontemi::Patch:
            return "PATCH";
        case YazmaYontemi::Delete:
            return "DELETE";
    }
    return "POST";
}

}  // namespace

namespace {

const char* ortam(std::initializer_list<const char*> adlar) {
    for (const char* ad : adlar) {
        const char* d = std::getenv(ad);
        if (d && *d) return d;
    }
    return nullptr;
}

}  // namespace

// libcurl reads only the lower-case http_proxy (a CGI safeguard); the program honours both cases,
// so the choice is made here and handed to libcurl explicitly.
Sonuc<OrtamVekili, IstemciHatasi> ortam_vekili(const std::string& sema) {
    const char* v = sema == "https" ? ortam({"https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
                                    : ortam({"http_proxy", "HTTP_PROXY", "all_proxy", "ALL_PROXY"});
    OrtamVekili o;
    if (!v) return o;
    Url u(curl_url());
    if (!u || curl_url_set(u.get(), CURLUPART_URL, v, CURLU_GUESS_SCHEME) != CURLUE_OK)
        return hata(IstemciHatasi{IstemciHatasi::Tur::Vekil, {}});
    o.ana = parca(u.get(), CURLUPART_HOST);
    if (o.ana.empty()) return hata(IstemciHatasi{IstemciHatasi::Tur::Vekil, {}});
    if (o.ana.size() >= 2 && o.ana.front() == '[' && o.ana.back() == ']') o.ana = o.ana.substr(1, o.ana.size() - 2);
    // libcurl's own defaults for a proxy address without a port.
    const std::string kapi = parca(u.get(), CURLUPART_PORT);
    o.kapi = kapi.empty() ? (parca(u.get(), CURLUPART_SCHEME) == "https" ? 443 : 1080) : uint16_t(std::stoul(kapi));
    o.adres = v;
    if (const char* m = ortam({"no_proxy", "NO_PROXY"})) o.muaf = m;
    return o;
}

void vekili_ata(CURL* h, const OrtamVekili& v) {
    curl_easy_setopt(h, CURLOPT_PROXY, v.adres.c_str());  // "" turns the environment's reading off
    if (!v.muaf.empty()) curl_easy_setopt(h, CURLOPT_NOPROXY, v.muaf.c_str());
}

void guven_deposunu_ata(CURL* h) { curl_easy_setopt(h, CURLOPT_SSL_CTX_FUNCTION, &tls_baglami); }

Sonuc<Yanit, SunucuHatasi> getir(const ApiIstemcisi& istemci, std::optional<std::string_view> belirtec,
                                 const std::string& adr, uint64_t sure_sn) {
    Istek i;
    i.belirtec = belirtec;
    i.sure_sn = sure_sn;
    auto r = gonder(istemci, adr, i);
    if (!r) return hata(istemci_hatasi(r.hata()));
    return std::move(*r);
}

Sonuc<void, SunucuHatasi> yazma_istegi(const ApiIstemcisi& istemci, std::string_view belirtec, YazmaYontemi yontem,
                                       const std::string& adr, const std::optional<nlohmann::json>& govde) {
    Istek i;
    i.yontem = yontem_adi(yontem);
    i.belirtec = belirtec;
    if (yontem != YazmaYontemi::Delete) {
        i.govde = &govde;
        i.bos_nesne = true;
    }
    auto r = gonder(istemci, adr, i);
    if (!r) return hata(istemci_hatasi(r.hata()));
    auto c = yaniti_coz(r->durum, r->govde);
    if (r->durum >= 200 && r->durum <= 299) {
        if (!c && c.hata().tur == SunucuHatasi::Tur::Reddedildi) return hata(std::move(c).hata());
        return {};
    }
    if (!c) return hata(std::move(c).hata());
    return hata(SunucuHatasi::okunamadi("beklenmeyen durum " + std::to_string(r->durum)));
}

Sonuc<Yanit, SunucuHatasi> json_gonder(const ApiIstemcisi& istemci, YazmaYontemi yontem, const std::string& adr,
                                       std::optional<std::string_view> belirtec,
                                       const std::optional<nlohmann::json>& govde) {
    Istek i;
    i.yontem = yontem_adi(yontem);
    i.belirtec = belirtec;
    i.govde = &govde;
    auto r = gonder(istemci, adr, i);
    if (!r) return hata(istemci_hatasi(r.hata()));
    return std::move(*r);
}

}  // namespace sunucu
