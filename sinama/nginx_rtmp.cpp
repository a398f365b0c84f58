#include "sinama/nginx_rtmp.h"

#include <signal.h>

#include <fstream>

namespace sinama {

namespace {
const char* const MODUL = "/usr/lib/nginx/modules/ngx_rtmp_module.so";
}

bool nginx_rtmp_var() { return !arac_bul("nginx").empty() && std::filesystem::exists(MODUL); }

std::unique_ptr<NginxRtmp> NginxRtmp::baslat(const NginxAyari& ayar, std::string* neden) {
    if (!nginx_rtmp_var()) {
        if (neden) *neden = "nginx ya da RTMP modülü yok";
        return nullptr;
    }
    std::unique_ptr<NginxRtmp> n(new NginxRtmp());
    const auto& k = n->klasor_.yol();
    n->uygulama_ = ayar.uygulama;
    std::filesystem::create_directories(k / "kayit");
    std::filesystem::create_directories(k / "logs");
    for (int deneme = 0; deneme < 5; ++deneme) {
        n->kapi_ = bos_kapi();
        {
            std::ofstream c(k / "nginx.conf");
            // One process (no master, no workers): it runs as the test's user and dies with one signal.
            c << "load_module " << MODUL << ";\n"
              << "daemon off;\nmaster_process off;\n"
              << "pid " << (k / "nginx.pid").string() << ";\n"
              << "error_log " << (k / "error.log").string() << " info;\n"
              << "events { worker_connections 64; }\n"
              << "rtmp {\n  access_log " << (k / "access.log").string() << ";\n"
              << "  server {\n    listen 127.0.0.1:" << n->kapi_ << ";\n    chunk_size 4096;\n";
            if (!ayar.ping.empty()) c << "    ping " << ayar.ping << ";\n";
            if (!ayar.ping_zaman_asimi.empty()) c << "    ping_timeout " << ayar.ping_zaman_asimi << ";\n";
            c << "    application " << ayar.uygulama << " {\n      live on;\n";
            if (ayar.kayit)
                c << "      record all;\n      record_path " << (k / "kayit").string()
                  << ";\n      record_unique off;\n";
            c << "    }\n  }\n}\n";
        }
        if (n->surec_baslat()) return n;
    }
    if (neden) *neden = "nginx başlamadı: " + dosya_oku(k / "error.log") + dosya_oku(k / "stderr.log");
    return nullptr;
}

bool NginxRtmp::surec_baslat() {
    const auto& k = klasor_.yol();
    surec_ = std::make_unique<ArkaPlanSureci>(
        std::vector<std::string>{arac_bul("nginx"), "-p", k.string(), "-c", (k / "nginx.conf").string(), "-e",
                                 (k / "error.log").string()},
        k / "stdout.log", k / "stderr.log");
    if (surec_->calisiyor() && kapi_acilana_kadar_bekle(kapi_, 10)) return true;
    surec_->durdur(SIGKILL);
    return false;
}

bool NginxRtmp::yeniden_baslat() {
    durdur();
    return surec_baslat();
}

void NginxRtmp::dondur() {
    if (surec_ && surec_->calisiyor()) ::kill(surec_->pid(), SIGSTOP);
}

void NginxRtmp::coz() {
    if (surec_ && surec_->calisiyor()) ::kill(surec_->pid(), SIGCONT);
}

NginxRtmp::~NginxRtmp() {
    coz();
    durdur();
}

std::string NginxRtmp::adres() const {
    return "rtmp://127.0.0.1:" + std::to_string(kapi_) + "/" + uygulama_;
}

std::string NginxRtmp::erisim_gunlugu() const { return dosya_oku(klasor_.yol() / "access.log"); }
std::string NginxRtmp::hata_gunlugu() const { return dosya_oku(klasor_.yol() / "error.log"); }

void NginxRtmp::durdur() {
    // SIGQUIT is nginx's graceful stop: recordings are closed properly.
    if (surec_) surec_->durdur(SIGQUIT, 10);
}

void NginxRtmp::oldur() {
    if (surec_) surec_->durdur(SIGKILL);
}

}  // namespace sinama
