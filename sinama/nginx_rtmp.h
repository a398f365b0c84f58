// nginx with its RTMP module as a test server: its own configuration, logs and recordings in a
// private temporary folder, listening on a free loopback port; stopped when the object goes.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "sinama/sinama.h"
#include "sinama/surec.h"

namespace sinama {

struct NginxAyari {
    std::string uygulama = "live";  // the application name
    bool kayit = false;             // "record all" into kayit_klasoru(), one FLV per stream name
    std::string ping;               // e.g. "3s" (with ping_timeout), empty: nginx's default
    std::string ping_zaman_asimi;   // e.g. "2s"
};

class NginxRtmp {
public:
    // None (and the reason in `neden`) when nginx or its RTMP module is missing or it did not start.
    static std::unique_ptr<NginxRtmp> baslat(const NginxAyari& ayar = {}, std::string* neden = nullptr);
    ~NginxRtmp();

    int kapi() const { return kapi_; }
    std::string adres() const;  // "rtmp://127.0.0.1:<kapi>/<uygulama>"
    std::filesystem::path kayit_klasoru() const { return klasor_ / "kayit"; }
    std::filesystem::path kayit_dosyasi(const std::string& akis_adi) const { return kayit_klasoru() / (akis_adi + ".flv"); }
    std::string erisim_gunlugu() const;  // the RTMP access log so far
    std::string hata_gunlugu() const;    // nginx's error log (debug lines included)
    // Stops nginx in order (open recordings are finished) or kills it at once.
    void durdur();
    void oldur();
    // Starts the stopped server again with the same port, configuration and folders (a server that
    // goes away and comes back). False when it does not listen within 10 s.
    bool yeniden_baslat();
    // Freezes the server (SIGSTOP: it stops reading, its socket buffers fill) and lets it go on.
    void dondur();
    void coz();

private:
    NginxRtmp() = default;
    GeciciKlasor klasor_;
    int kapi_ = 0;
    std::string uygulama_;
    std::unique_ptr<ArkaPlanSureci> surec_;
    bool surec_baslat();
};

// True when nginx and its RTMP module are installed.
bool nginx_rtmp_var();

}  // namespace sinama

#define SINAMA_NGINX_GEREKLI()                                               \
    do {                                                                     \
        if (!::sinama::nginx_rtmp_var()) GTEST_SKIP() << "nginx-rtmp yok";   \
    } while (0)
