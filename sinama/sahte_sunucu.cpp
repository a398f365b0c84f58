#include "sinama/sahte_sunucu.h"

#include <fstream>
#include <sstream>

namespace sinama {

std::string sahte_sunucu_betigi() { return std::string(VAVUDEVI_KAYNAK_KOKU) + "/sinama/sahte_sunucu.py"; }

const std::map<std::string, std::optional<std::string>>& vekilsiz_ortam() {
    static const std::map<std::string, std::optional<std::string>> ortam = {
        {"http_proxy", std::nullopt},  {"HTTP_PROXY", std::nullopt}, {"https_proxy", std::nullopt},
        {"HTTPS_PROXY", std::nullopt}, {"all_proxy", std::nullopt},  {"ALL_PROXY", std::nullopt},
        {"no_proxy", std::nullopt},    {"NO_PROXY", std::nullopt},   {"SSL_CERT_FILE", std::nullopt},
        {"SSL_CERT_DIR", std::nullopt}};
    return ortam;
}

std::unique_ptr<SahteSunucu> SahteSunucu::baslat(const SahteSunucuAyari& ayar, std::string* neden) {
    if (arac_bul("python3").empty()) {
        if (neden) *neden = "python3 yok";
        return nullptr;
    }
    std::unique_ptr<SahteSunucu> s(new SahteSunucu());
    const auto& k = s->klasor_.yol();
    {
        std::ofstream d(k / "durum.json");
        d << ayar.durum.dump();
    }
    for (int deneme = 0; deneme < 5 && !s->surec_; ++deneme) {
        s->kapi_ = bos_kapi();
        auto p = std::make_unique<ArkaPlanSureci>(
            std::vector<std::string>{arac_bul("python3"), sahte_sunucu_betigi(), "--port", std::to_string(s->kapi_),
                                     "--gunluk", (k / "gunluk.jsonl").string(), "--durum", (k / "durum.json").string()},
            k / "sunucu.out", k / "sunucu.err");
        // Watched in /proc, never probed: a probe would reach the server as a request.
        if (p->calisiyor() && dinleniyor_mu(s->kapi_, 10, p->pid())) s->surec_ = std::move(p);
    }
    if (!s->surec_) {
        if (neden) *neden = "sahte sunucu başlamadı: " + dosya_oku(k / "sunucu.err");
        return nullptr;
    }
    if (ayar.tls && !s->tls_on_yuzu_baslat(ayar.dis_adres, neden)) return nullptr;
    return s;
}

bool SahteSunucu::tls_on_yuzu_baslat(const std::string& dis_adres, std::string* neden) {
    if (arac_bul("stunnel4").empty() || arac_bul("openssl").empty()) {
        if (neden) *neden = "stunnel4 ya da openssl yok";
        return false;
    }
    const auto& k = klasor_.yol();
    auto r = calistir({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                       "-keyout", (k / "anahtar.pem").string(), "-out", sertifika().string(), "-days", "2", "-subj",
                       "/CN=localhost", "-addext",
                       "subjectAltName=DNS:localhost,IP:127.0.0.1" + (dis_adres.empty() ? "" : ",IP:" + dis_adres)});
    if (r.cikis_kodu != 0) {
        if (neden) *neden = "sertifika yapılamadı: " + r.hata;
        return false;
    }
    for (int deneme = 0; deneme < 5 && !stunnel_; ++deneme) {
        tls_kapi_ = bos_kapi();
        {
            std::ofstream c(k / "stunnel.conf");
            c << "foreground = yes\npid =\n[api]\naccept = 127.0.0.1:" << tls_kapi_ << "\nconnect = 127.0.0.1:" << kapi_
              << "\ncert = " << sertifika().string() << "\nkey = " << (k / "anahtar.pem").string() << "\n";
            if (!dis_adres.empty())
                c << "[dis]\naccept = " << dis_adres << ":" << tls_kapi_ << "\nconnect = 127.0.0.1:" << kapi_
                  << "\ncert = " << sertifika().string() << "\nkey = " << (k / "anahtar.pem").string() << "\n";
        }
        auto p = std::make_unique<ArkaPlanSureci>(std::vector<std::string>{"stunnel4", (k / "stunnel.conf").string()},
                                                  k / "stunnel.out", k / "stunnel.err");
        if (p->calisiyor() && dinleniyor_mu(tls_kapi_, 10, p->pid())) stunnel_ = std::move(p);
    }
    if (!stunnel_ && neden) *neden = "stunnel başlamadı: " + dosya_oku(k / "stunnel.err");
    return bool(stunnel_);
}

SahteSunucu::~SahteSunucu() {
    stunnel_.reset();
    surec_.reset();
}

std::string SahteSunucu::taban() const { return "http://127.0.0.1:" + std::to_string(kapi_) + "/v1"; }
std::string SahteSunucu::tls_tabani() const { return "https://localhost:" + std::to_string(tls_kapi_) + "/v1"; }

namespace {

bool yonet(int kapi, const std::string& yol, const std::string& govde) {
    auto r = calistir({"curl", "-s", "-o", "/dev/null", "-w", "%{http_code}", "--noproxy", "*", "-X", "POST",
                       "--data-binary", govde, "http://127.0.0.1:" + std::to_string(kapi) + yol},
                      {}, 30);
    return r.cikis_kodu == 0 && r.cikti == "200";
}

}  // namespace

bool SahteSunucu::kural(const nlohmann::json& k) { return yonet(kapi_, "/__sahte/kural", k.dump()); }
bool SahteSunucu::sifirla() { return yonet(kapi_, "/__sahte/sifirla", "{}"); }

std::vector<nlohmann::json> SahteSunucu::gunluk() const {
    std::vector<nlohmann::json> o;
    std::istringstream s(dosya_oku(klasor_.yol() / "gunluk.jsonl"));
    std::string satir;
    while (std::getline(s, satir))
        if (!satir.empty()) o.push_back(nlohmann::json::parse(satir, nullptr, false));
    return o;
}

std::vector<nlohmann::json> SahteSunucu::istekler() const {
    std::vector<nlohmann::json> o;
    for (auto& j : gunluk())
        if (j.is_object() && j.contains("yontem")) o.push_back(std::move(j));
    return o;
}

nlohmann::json ornek_mac_konsolu() {
    return {{"cueContract", {{"version", 1}, {"manualCues", nlohmann::json::array()}}},
            {"scene",
             {{"serverNow", 1709294400000},
              {"status", "IN_PROGRESS"},
              {"tournament", {{"name", "Lig"}}},
              {"home", {{"name", "Kartal"}}},
              {"away", {{"name", "Boğa"}}},
              {"clock", {{"status", "FIRST_HALF"}}}}}};
}

}  // namespace sinama
