// The file manager through xdg-open and the FileManager1 D-Bus interface (gio).
#include <fcntl.h>
#include <gio/gio.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <vector>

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

// Asks the running file manager to show the file selected; false when none answers.
bool dbus_ile_goster(const std::filesystem::path& dosya) {
    GError* e = nullptr;
    GDBusConnection* bag = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &e);
    if (!bag) {
        if (e) g_error_free(e);
        return false;
    }
    gchar* uri = g_filename_to_uri(dosya.c_str(), nullptr, nullptr);
    if (!uri) {
        g_object_unref(bag);
        return false;
    }
    const gchar* uriler[] = {uri, nullptr};
    GVariant* yanit = g_dbus_connection_call_sync(
        bag, "org.freedesktop.FileManager1", "/org/freedesktop/FileManager1", "org.freedesktop.FileManager1",
        "ShowItems", g_variant_new("(^ass)", uriler, ""), nullptr, G_DBUS_CALL_FLAGS_NONE, 3000, nullptr, &e);
    g_free(uri);
    g_object_unref(bag);
    if (!yanit) {
        if (e) g_error_free(e);
        return false;
    }
    g_variant_unref(yanit);
    return true;
}

}  // namespace

size_t biten_cocuklari_topla() {
    std::lock_guard k(g_kilit);
    return topla_kilitli();
}

Sonuc<BaslatilanSurec, std::string> klasoru_ac(const std::filesystem::path& klasor) {
    biten_cocuklari_topla();
    return xdg_open(klasorler::paketli_yol(klasor).string());
}

Sonuc<BaslatilanSurec, std::string> dosyayi_klasorde_goster(const std::filesystem::path& dosya) {
    biten_cocuklari_topla();
    const std::filesystem::path yol = std::filesystem::absolute(klasorler::paketli_yol(dosya));
    if (dbus_ile_goster(yol)) return BaslatilanSurec{0};
    return xdg_open(yol.parent_path().string());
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
