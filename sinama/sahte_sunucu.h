// The fake account and match server (sinama/sahte_sunucu.py) for a test: started on a free
// loopback port with its own state and request log in a private folder, optionally behind stunnel
// with a test certificate for "localhost" and 127.0.0.1; stopped when the object goes.
#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "sinama/sinama.h"
#include "sinama/surec.h"

namespace sinama {

struct SahteSunucuAyari {
    nlohmann::json durum = nlohmann::json::object();  // --durum: accounts, identities, matches, ...
    bool tls = false;                                  // also an HTTPS front through stunnel4
    // With tls: one more IPv4 address the HTTPS front also listens on, on the same port, and that its
    // certificate names (a server that is not on loopback).
    std::string dis_adres;
};

class SahteSunucu {
public:
    // None (and why in `neden`) when python3 (or, with tls, stunnel4 or openssl) is missing or the
    // server did not start.
    static std::unique_ptr<SahteSunucu> baslat(const SahteSunucuAyari& ayar = {}, std::string* neden = nullptr);
    ~SahteSunucu();

    int kapi() const { return kapi_; }
    int tls_kapisi() const { return tls_kapi_; }
    // "http://127.0.0.1:P/v1" and "https://localhost:Q/v1".
    std::string taban() const;
    std::string tls_tabani() const;
    // The certificate that the HTTPS front presents, to trust through SSL_CERT_FILE.
    std::filesystem::path sertifika() const { return klasor_ / "sertifika.pem"; }
    const std::filesystem::path& klasor() const { return klasor_.yol(); }

    // Puts a rule first (see the script); false when the server did not take it.
    bool kural(const nlohmann::json& kural);
    bool sifirla();
    // The requests logged so far, one object each, in arrival order (lines {"yanitlandi": ...}
    // included).
    std::vector<nlohmann::json> gunluk() const;
    // Only the request lines (no "yanitlandi").
    std::vector<nlohmann::json> istekler() const;

private:
    SahteSunucu() = default;
    bool tls_on_yuzu_baslat(const std::string& dis_adres, std::string* neden);
    GeciciKlasor klasor_;
    int kapi_ = 0;
    int tls_kapi_ = 0;
    std::unique_ptr<ArkaPlanSureci> surec_;
    std::unique_ptr<ArkaPlanSureci> stunnel_;
};

// The script's path in the source tree.
std::string sahte_sunucu_betigi();

// The client's proxy variables (either case) and the extra trust settings, all removed: for calls
// that must go straight to the fake server.
const std::map<std::string, std::optional<std::string>>& vekilsiz_ortam();

// A match console as the server serves it: Kartal against Boğa in the first half, no manual cues.
nlohmann::json ornek_mac_konsolu();

}  // namespace sinama
