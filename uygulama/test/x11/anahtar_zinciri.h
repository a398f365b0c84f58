// A private keyring for a test that goes live: a session bus of its own with an unlocked
// gnome-keyring, so the program finds stream keys where a user keeps them and the developer's
// keyring is never touched.
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "sinama/sinama.h"
#include "sinama/surec.h"

namespace x11_fiksturu {

using namespace std::chrono_literals;

// A session bus of its own with an unlocked gnome-keyring, the test's environment pointing at it
// (the program started afterwards inherits it); the developer's keyring is never touched.
class OzelAnahtarZinciri {
public:
    explicit OzelAnahtarZinciri(const sinama::GeciciKlasor& k) {
        const std::string adres = "unix:path=" + (k / "oturum-yolu").string();
        yolu_ = std::make_unique<sinama::ArkaPlanSureci>(
            std::vector<std::string>{"dbus-daemon", "--session", "--nofork", "--address=" + adres}, k / "dbus.cikti",
            k / "dbus.hata");
        if (!sinama::bekle([&] { return std::filesystem::exists(k / "oturum-yolu"); }, 10s)) return;
        ortam_ = std::make_unique<sinama::OrtamDegistir>(
            std::map<std::string, std::optional<std::string>>{{"DBUS_SESSION_BUS_ADDRESS", adres}});
        { std::ofstream(k / "kilit") << "sinama-parolasi"; }
        const auto ev = sinama::program_ortami(k);
        zincir_ = std::make_unique<sinama::ArkaPlanSureci>(
            std::vector<std::string>{"/bin/sh", "-c",
                                     "exec gnome-keyring-daemon --foreground --unlock --components=secrets < \"$1\"",
                                     "sh", (k / "kilit").string()},
            k / "zincir.cikti", k / "zincir.hata", -1, ev);
        hazir_ = sinama::bekle(
            [] {
                const auto r = sinama::calistir({"dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                                                 "/", "org.freedesktop.DBus.ListNames"},
                                                {}, 10);
                return r.cikti.find("org.freedesktop.secrets") != std::string::npos;
            },
            20s);
    }
    bool hazir() const { return hazir_; }

private:
    std::unique_ptr<sinama::ArkaPlanSureci> yolu_;
    std::unique_ptr<sinama::OrtamDegistir> ortam_;
    std::unique_ptr<sinama::ArkaPlanSureci> zincir_;
    bool hazir_ = false;
};

// Stores `deger` under the program's service and `giris` (a destination's "hedef-<oturum>-<id>"),
// as another tool stores a secret for the program; false when the store refused it.
inline bool anahtar_sakla(const std::string& giris, const std::string& deger) {
    const auto r = sinama::calistir({"/bin/sh", "-c", "printf %s \"$1\" | secret-tool store --label=vavudevi service "
                                     "com.dembrou.vavudevi entry \"$2\"", "sh", deger, giris}, {}, 20);
    return r.cikis_kodu == 0;
}

}  // namespace x11_fiksturu
