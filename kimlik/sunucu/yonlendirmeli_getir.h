// A GET on a caller's own libcurl handle with redirects followed by hand: libcurl alone would follow
// any scheme and any user part, so the caller judges every hop. The proxy is the environment's, as
// the account client chooses it (`ortam_vekili`); a proxy address that cannot be used gives no reply. One time limit covers the whole
// request, each hop getting what is left of it; the body is kept up to a bound. Used by the
// external score feed and the image downloader, each on its own thread and handle.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

typedef void CURL;

namespace ag {
struct SoketAdresi;
}

namespace sunucu {

struct CurlSil {
    void operator()(CURL* h) const;
};
// A thread's own easy handle; null when libcurl could not make one.
using CurlTutamaci = std::unique_ptr<CURL, CurlSil>;
CurlTutamaci curl_tutamaci();

struct ElleGetirAyari {
    std::chrono::milliseconds sure{3000};
    size_t govde_siniri = 65535;  // bytes kept; one more marks the reply `tasti`
    int en_cok_yonlendirme = 3;
    // The next address for a redirect from `onceki` to the Location `konum`; none refuses the hop.
    std::function<std::optional<std::string>(std::string_view onceki, std::string_view konum)> hedef;
    // Asked for every address a connection is about to be opened to, after the name was resolved
    // (so a name cannot lead where its literal address would be refused); false refuses it. None
    // allows any. Through the environment's proxy the connection goes to the proxy, which the
    // operator chose and which passes: the check is then asked, before the request, for every
    // address the request's host resolves to here.
    std::function<bool(const ag::SoketAdresi& hedef)> baglanti_izni;
};

// Why no reply came when it was the caller's own check that stopped the request.
enum class GetirReddi : uint8_t { Yok, Yonlendirme, Baglanti };

struct ElleGetirYaniti {
    uint16_t durum = 0;
    std::string govde;   // cut at the bound when `tasti`; empty when `govde_kirik`
    bool tasti = false;  // the body went over the bound (the transfer was stopped there)
    // The head came whole but the body did not: the connection broke, it was shorter than its
    // length, or the time limit ran out while it came.
    bool govde_kirik = false;
};

// The final reply (any status; a 3xx without a Location too), its body read or `govde_kirik`, or
// none when no reply came: no connection, time limit, TLS or protocol failure before the head was
// whole, a refused hop or connection, a hop whose own reply broke, or one hop too many. `ret`, when
// given, tells a refused hop or connection apart.
std::optional<ElleGetirYaniti> elle_yonlendirerek_getir(CURL* h, std::string adres, const ElleGetirAyari& ayar,
                                                       GetirReddi* ret = nullptr);

}  // namespace sunucu
