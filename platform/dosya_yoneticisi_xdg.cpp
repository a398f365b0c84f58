// The file manager through xdg-open and the FileManager1 D-Bus interface (gio).
#include <fcntl.h>
#include <gio/gio.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <system_error>
#include <vector>

#include "ortak/gunluk.h"
#include "ortak/is_parcacigi.h"
#include "ortak/klasor.h"
#include "platform/dosya_yoneticisi.h"

extern char** environ;

namespace dosya_yoneticisi {
namespace {

std::mutex g_kilit;
std::vector<pid_t> g_cocuklar;

size_t topla_kilitli() {
    std::erase_if(g_cocuklar, [](pid_t p) {
        int durum = 0;
        pid_t r = ::waitpid(p, &durum, WNOHANG);
        return r == p || (r < 0 && errno == ECHILD);
    });
    return g_cocuklar.size();
}

Sonuc<BaslatilanSurec, std::string> xdg_open(const std::string& arguman_metni) {
    posix_spawn_file_actions_t eylemler;
    posix_spawn_file_actions_init(&eylemler);
    posix_spawn_file_actions_addopen(&eylemler, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&eylemler, 1, "/dev/null", O_WRONLY, 0);
    std::string arguman = arguman_metni;
    char* argv[] = {const_cast<char*>("xdg-open"), arguman.data(), nullptr};
    pid_t pid = 0;
    int r = ::posix_spawnp(&pid, "xdg-open", &eylemler, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&eylemler);
    if (r != 0) return hata(std::string(std::strerror(r)));
    std::lock_guard k(g_kilit);
    g_cocuklar.push_back(pid);
    return BaslatilanSurec{pid};
}

// What the file manager said to a request to show a file.
enum class Yanit {
    Gosterdi,
    // The bus or the file manager sent a refusal back (no session bus, no file manager on it and
    // none it can start, a file manager without the method): no window opened.
    Reddetti,
    // No answer within the limit, or the answer was lost: a file manager still starting may yet
    // open its window.
    Bilinmiyor,
};

Yanit dbus_ile_goster(const std::filesystem::path& dosya) {
    GError* e = nullptr;
    GDBusConnection* bag = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &e);
    if (!bag) {
        if (e) g_error_free(e);
        return Yanit::Reddetti;
    }
    gchar* uri = g_filename_to_uri(dosya.c_str(), nullptr, nullptr);
    if (!uri) {
        g_object_unref(bag);
        return Yanit::Reddetti;
    }
    const gchar* uriler[] = {uri, nullptr};
    GVariant* yanit = g_dbus_connection_call_sync(
        bag, "org.freedesktop.FileManager1", "/org/freedesktop/FileManager1", "org.freedesktop.FileManager1",
        "ShowItems", g_variant_new("(^ass)", uriler, ""), nullptr, G_DBUS_CALL_FLAGS_NONE, 3000, nullptr, &e);
    g_free(uri);
    g_object_unref(bag);
    if (yanit) {
        g_variant_unref(yanit);
        return Yanit::Gosterdi;
    }
    const bool reddetti = e && g_dbus_error_is_remote_error(e) && !g_error_matches(e, G_DBUS_ERROR, G_DBUS_ERROR_NO_REPLY) &&
                          !g_error_matches(e, G_DBUS_ERROR, G_DBUS_ERROR_TIMEOUT) &&
                          !g_error_matches(e, G_DBUS_ERROR, G_DBUS_ERROR_TIMED_OUT);
    if (e) g_error_free(e);
    return reddetti ? Yanit::Reddetti : Yanit::Bilinmiyor;
}

// Show requests whose answer has not come yet; counted with the children, under `g_kilit`.
size_t g_sorulan = 0;

// A request's own thread: the file manager is asked, and only a refusal opens the folder instead,
// so one window opens, never two.
void klasorde_goster(const std::filesystem::path& yol) {
    struct Bitince {
        ~Bitince() {
            std::lock_guard k(g_kilit);
            --g_sorulan;
        }
    } bitince;
    if (dbus_ile_goster(yol) != Yanit::Reddetti) return;
    if (auto r = xdg_open(yol.parent_path().string()); !r)
        gunluk::yaz(GunlukSeviyesi::Uyari, "dosya yöneticisi", "xdg-open başlatılamadı: " + r.hata());
}

}  // namespace

size_t biten_cocuklari_topla() {
    std::lock_guard k(g_kilit);
    return topla_kilitli() + g_sorulan;
}

Sonuc<BaslatilanSurec, std::string> klasoru_ac(const std::filesystem::path& klasor) {
    biten_cocuklari_topla();
    return xdg_open(klasorler::paketli_yol(klasor).string());
}

Sonuc<BaslatilanSurec, std::string> dosyayi_klasorde_goster(const std::filesystem::path& dosya) {
    biten_cocuklari_topla();
    const std::filesystem::path yol = std::filesystem::absolute(klasorler::paketli_yol(dosya));
    // The file manager may take seconds to answer (or to start): the caller's frame goes on.
    {
        std::lock_guard k(g_kilit);
        ++g_sorulan;
    }
    try {
        is_parcacigi::sonra_katil(is_parcacigi::baslat("klasorde goster", [yol] { klasorde_goster(yol); }));
    } catch (const std::system_error& e) {
        std::lock_guard k(g_kilit);
        --g_sorulan;
        return hata(e.code().message());
    }
    return BaslatilanSurec{0};
}

Sonuc<BaslatilanSurec, std::string> adresi_ac(std::string_view adres) {
    if (!adres.starts_with("https://") && !adres.starts_with("http://")) return hata(std::string("adres http ya da https değil"));
    for (const unsigned char c : adres)
        if (c <= 0x20 || c == 0x7F) return hata(std::string("adreste boşluk ya da denetim karakteri var"));
    biten_cocuklari_topla();
    return xdg_open(std::string(adres));
}

Sonuc<BaslatilanSurec, std::string> dosyayi_ac(const std::filesystem::path& dosya) {
    biten_cocuklari_topla();
    return xdg_open(std::filesystem::absolute(dosya).string());
}

}  // namespace dosya_yoneticisi
