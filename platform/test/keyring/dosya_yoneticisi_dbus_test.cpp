// Runs inside its own D-Bus session (scripts/ortam/keyring.sh): "show in folder" against a file
// manager on that bus which takes the request and does not answer, answers late, or is not there.
#include <gio/gio.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "ortak/dosya.h"
#include "platform/dosya_yoneticisi.h"
#include "platform/test/dosya_yoneticisi_bekleme.h"
#include "sinama/sinama.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kAd = "org.freedesktop.FileManager1";

// A file manager on the session bus that keeps every ShowItems call it gets and answers only when
// told: the calls are taken off its connection before the library could answer them itself.
class SahteDosyaYoneticisi {
public:
    SahteDosyaYoneticisi() {
        GError* e = nullptr;
        gchar* adres = g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SESSION, nullptr, &e);
        if (!adres) {
            hata_ = e ? e->message : "no session bus";
            if (e) g_error_free(e);
            return;
        }
        bag_ = g_dbus_connection_new_for_address_sync(
            adres, GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT | G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
            nullptr, nullptr, &e);
        g_free(adres);
        if (!bag_) {
            hata_ = e ? e->message : "no connection";
            if (e) g_error_free(e);
            return;
        }
        g_dbus_connection_add_filter(bag_, &SahteDosyaYoneticisi::suz, this, nullptr);
    }
    ~SahteDosyaYoneticisi() {
        if (!bag_) return;
        g_dbus_connection_close_sync(bag_, nullptr, nullptr);
        std::lock_guard k(kilit_);
        for (GDBusMessage* m : tutulan_) g_object_unref(m);
        g_object_unref(bag_);
    }
    const std::string& hata() const { return hata_; }

    // Takes (or gives back) the file manager's name on the bus.
    bool ad_al() { return cagir("RequestName", g_variant_new("(su)", kAd, 4u)); }
    bool ad_birak() { return cagir("ReleaseName", g_variant_new("(s)", kAd)); }
    // Whether the bus could start a file manager of its own for the name.
    bool ad_baslatilabilir() {
        GVariant* v = g_dbus_connection_call_sync(bag_, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                  "org.freedesktop.DBus", "ListActivatableNames", nullptr,
                                                  G_VARIANT_TYPE("(as)"), G_DBUS_CALL_FLAGS_NONE, 10000, nullptr, nullptr);
        if (!v) return false;
        const gchar** adlar = nullptr;
        g_variant_get(v, "(^a&s)", &adlar);
        bool var = false;
        for (size_t i = 0; adlar && adlar[i]; ++i) var = var || g_strcmp0(adlar[i], kAd) == 0;
        g_free(adlar);
        g_variant_unref(v);
        return var;
    }

    // Waits for the n-th call to have come; the files it asked for so far.
    std::vector<std::string> bekle(size_t n) {
        std::unique_lock k(kilit_);
        cv_.wait_for(k, std::chrono::seconds(60), [&] { return istenen_.size() >= n; });
        return istenen_;
    }
    // Answers every held call as a file manager that showed the file.
    void yanitla() {
        std::lock_guard k(kilit_);
        for (GDBusMessage* m : tutulan_) {
            GDBusMessage* y = g_dbus_message_new_method_reply(m);
            g_dbus_connection_send_message(bag_, y, G_DBUS_SEND_MESSAGE_FLAGS_NONE, nullptr, nullptr);
            g_object_unref(y);
            g_object_unref(m);
        }
        tutulan_.clear();
    }

private:
    bool cagir(const char* yontem, GVariant* arg) {
        GVariant* v = g_dbus_connection_call_sync(bag_, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                  "org.freedesktop.DBus", yontem, arg, G_VARIANT_TYPE("(u)"),
                                                  G_DBUS_CALL_FLAGS_NONE, 10000, nullptr, nullptr);
        if (!v) return false;
        guint32 sonuc = 0;
        g_variant_get(v, "(u)", &sonuc);
        g_variant_unref(v);
        return sonuc == 1;  // primary owner, or released
    }

    // On the library's own thread, for every message in and out.
    static GDBusMessage* suz(GDBusConnection*, GDBusMessage* m, gboolean gelen, gpointer veri) {
        auto* s = static_cast<SahteDosyaYoneticisi*>(veri);
        if (!gelen || g_dbus_message_get_message_type(m) != G_DBUS_MESSAGE_TYPE_METHOD_CALL ||
            g_strcmp0(g_dbus_message_get_member(m), "ShowItems") != 0)
            return m;
        std::lock_guard k(s->kilit_);
        if (GVariant* govde = g_dbus_message_get_body(m); govde && g_variant_is_of_type(govde, G_VARIANT_TYPE("(ass)"))) {
            const gchar** uriler = nullptr;
            const gchar* baslangic = nullptr;
            g_variant_get(govde, "(^a&s&s)", &uriler, &baslangic);
            for (size_t i = 0; uriler && uriler[i]; ++i) s->istenen_.emplace_back(uriler[i]);
            g_free(uriler);
        }
        s->tutulan_.push_back(m);  // kept: nobody answers it until told
        s->cv_.notify_all();
        return nullptr;
    }

    GDBusConnection* bag_ = nullptr;
    std::string hata_;
    std::mutex kilit_;
    std::condition_variable cv_;
    std::vector<std::string> istenen_;
    std::vector<GDBusMessage*> tutulan_;
};

std::string uri(const fs::path& p) {
    gchar* u = g_filename_to_uri(p.c_str(), nullptr, nullptr);
    std::string s = u ? u : "";
    g_free(u);
    return s;
}

using dosya_yoneticisi_bekleme::hepsi_bitti;
using dosya_yoneticisi_bekleme::okunan;

}  // namespace

// The request returns before the file manager answers, whatever it does, and the folder is opened
// as well only when the bus refuses the request: one window, never two.
TEST(DosyaYoneticisiDbus, CevapBeklenmezTekPencere) {
    sinama::GeciciKlasor g;
    const fs::path kayit = g / "xdg-open-cagrildi.txt";
    fs::create_directories(g / "bin");
    std::ofstream(g / "bin" / "xdg-open") << "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" << kayit.string() << "'\n";
    ::chmod((g / "bin" / "xdg-open").c_str(), 0755);
    const char* yol = std::getenv("PATH");
    sinama::OrtamDegistir ortam{{{"PATH", (g / "bin").string() + ":" + (yol ? yol : "/usr/bin:/bin")}}};
    const fs::path dosya = g / "klip.mp4";
    std::ofstream(dosya) << "x";

    SahteDosyaYoneticisi fm;
    ASSERT_TRUE(fm.hata().empty()) << fm.hata();
    ASSERT_TRUE(fm.ad_al());

    // Never answered: the caller goes on at once; the request gives up in the background and
    // opens nothing more, as the file manager may still show the file.
    auto r = dosya_yoneticisi::dosyayi_klasorde_goster(dosya);
    ASSERT_TRUE(r) << r.hata();
    EXPECT_EQ(r->pid, 0) << "the folder was opened beside the file manager";
    EXPECT_EQ(fm.bekle(1), std::vector<std::string>{uri(dosya)});
    ASSERT_TRUE(hepsi_bitti());
    EXPECT_FALSE(fs::exists(kayit)) << *dosya::oku(kayit);

    // Answered after the caller went on: shown, nothing else opened.
    r = dosya_yoneticisi::dosyayi_klasorde_goster(dosya);
    ASSERT_TRUE(r) << r.hata();
    EXPECT_EQ(r->pid, 0);
    EXPECT_EQ(fm.bekle(2).size(), 2u);
    fm.yanitla();
    ASSERT_TRUE(hepsi_bitti());
    EXPECT_FALSE(fs::exists(kayit));

    // No file manager on the bus: the folder opens, once.
    ASSERT_TRUE(fm.ad_birak());
    if (fm.ad_baslatilabilir()) GTEST_SKIP() << "this machine's bus starts a file manager of its own";
    r = dosya_yoneticisi::dosyayi_klasorde_goster(dosya);
    ASSERT_TRUE(r) << r.hata();
    ASSERT_TRUE(hepsi_bitti());
    EXPECT_EQ(okunan(kayit), g.yol().string() + "\n");
    EXPECT_EQ(fm.bekle(2).size(), 2u);
}
