// The credential store over libsecret (Secret Service on the session bus).
#include <libsecret/secret.h>

#include <cstring>

#include "ortak/metin.h"
#include "platform/guvenli_depo.h"

namespace guvenli_depo {
namespace {

// The limits of the entry names are kept as the store has always had them, so that an entry
// written on one system can be found by the same name on another.
constexpr size_t kKullaniciSiniri = 513;
constexpr size_t kHedefSiniri = 32767;

const SecretSchema* sema() {
    static const SecretSchema s = [] {
        SecretSchema x;
        std::memset(&x, 0, sizeof x);
        x.name = "com.dembrou.vavudevi";
        x.flags = SECRET_SCHEMA_DONT_MATCH_NAME;
        x.attributes[0] = {"service", SECRET_SCHEMA_ATTRIBUTE_STRING};
        x.attributes[1] = {"entry", SECRET_SCHEMA_ATTRIBUTE_STRING};
        return x;
    }();
    return &s;
}

// No Secret Service on the bus (or no session bus at all) is "cannot access"; the rest is a
// failure of the store itself.
DepoHatasi hatadan(GError* e) {
    bool erisilemez = e->domain == G_IO_ERROR;
    if (e->domain == G_DBUS_ERROR) {
        switch (e->code) {
            case G_DBUS_ERROR_SERVICE_UNKNOWN:
            case G_DBUS_ERROR_NAME_HAS_NO_OWNER:
            case G_DBUS_ERROR_NO_SERVER:
            case G_DBUS_ERROR_DISCONNECTED:
            case G_DBUS_ERROR_SPAWN_EXEC_FAILED:
            case G_DBUS_ERROR_SPAWN_SERVICE_NOT_FOUND:
            case G_DBUS_ERROR_SPAWN_SERVICE_INVALID:
            case G_DBUS_ERROR_SPAWN_FAILED:
                erisilemez = true;
                break;
            default:
                break;
        }
        g_dbus_error_strip_remote_error(e);
    }
    std::string ic = e->message ? e->message : "";
    g_error_free(e);
    return {DepoHatasi::Tur::Erisim,
            (erisilemez ? "Couldn't access platform storage: " : "Platform failure: ") + ic};
}

std::optional<DepoHatasi> adlari_denetle(const GuvenliDepoGirisi& g) {
    if (g.giris_adi.size() > kKullaniciSiniri)
        return DepoHatasi{DepoHatasi::Tur::Erisim, "Value of 'user' is longer than the platform limit of 513 chars"};
    if (g.giris_adi.size() + 1 + g.hizmet.size() > kHedefSiniri)
        return DepoHatasi{DepoHatasi::Tur::Erisim,
                          "Value of 'target' is longer than the platform limit of 32767 chars"};
    return std::nullopt;
}

// Storing replaces only an item whose attributes all match, the schema's name included; an item
// of the same entry that another tool stored without it stays beside ours, and a lookup then
// returns either of the two. Once ours is stored, such items go. Best effort: a failure here
// leaves the store as it was before the write, with ours in it.
void yabanci_kopyalari_sil(const GuvenliDepoGirisi& g) {
    GError* e = nullptr;
    SecretService* servis = secret_service_get_sync(SECRET_SERVICE_NONE, nullptr, &e);
    if (!servis) {
        if (e) g_error_free(e);
        return;
    }
    GHashTable* nitelikler = secret_attributes_build(sema(), "service", g.hizmet.c_str(), "entry",
                                                     g.giris_adi.c_str(), nullptr);
    GList* ogeler = secret_service_search_sync(servis, sema(), nitelikler, SECRET_SEARCH_ALL, nullptr, &e);
    if (e) g_error_free(e);
    for (GList* l = ogeler; l; l = l->next) {
        SecretItem* oge = SECRET_ITEM(l->data);
        GHashTable* a = secret_item_get_attributes(oge);
        const auto* ad = static_cast<const char*>(a ? g_hash_table_lookup(a, "xdg:schema") : nullptr);
        if (!ad || std::strcmp(ad, sema()->name) != 0) (void)secret_item_delete_sync(oge, nullptr, nullptr);
        if (a) g_hash_table_unref(a);
    }
    g_list_free_full(ogeler, g_object_unref);
    g_hash_table_unref(nitelikler);
    g_object_unref(servis);
}

// A locked keyring whose unlock was declined (or could not be asked for: no display to prompt on)
// answers a lookup as if there were no entry. When an item of the entry is there and locked, the
// store refused; it did not find nothing.
bool kilitli_ogesi_var(const GuvenliDepoGirisi& g) {
    GError* e = nullptr;
    SecretService* servis = secret_service_get_sync(SECRET_SERVICE_NONE, nullptr, &e);
    if (!servis) {
        if (e) g_error_free(e);
        return false;
    }
    GHashTable* nitelikler = secret_attributes_build(sema(), "service", g.hizmet.c_str(), "entry",
                                                     g.giris_adi.c_str(), nullptr);
    GList* ogeler = secret_service_search_sync(servis, sema(), nitelikler, SECRET_SEARCH_ALL, nullptr, &e);
    if (e) g_error_free(e);
    bool kilitli = false;
    for (GList* l = ogeler; l; l = l->next) kilitli = kilitli || secret_item_get_locked(SECRET_ITEM(l->data));
    g_list_free_full(ogeler, g_object_unref);
    g_hash_table_unref(nitelikler);
    g_object_unref(servis);
    return kilitli;
}

}  // namespace

Sonuc<void, DepoHatasi> yaz(const GuvenliDepoGirisi& g, std::string_view metin) {
    if (auto h = adlari_denetle(g)) return hata(std::move(*h));
    SecretValue* deger = secret_value_new(metin.data(), gssize(metin.size()), "text/plain");
    GError* e = nullptr;
    const std::string et = etiket(g);
    gboolean tamam = secret_password_store_binary_sync(sema(), SECRET_COLLECTION_DEFAULT, et.c_str(), deger,
                                                       nullptr, &e, "service", g.hizmet.c_str(), "entry",
                                                       g.giris_adi.c_str(), nullptr);
    secret_value_unref(deger);
    if (e) return hata(hatadan(e));
    if (!tamam) return hata(DepoHatasi{DepoHatasi::Tur::Erisim, "Platform failure: the secret was not stored"});
    yabanci_kopyalari_sil(g);
    return {};
}

Sonuc<std::optional<std::string>, DepoHatasi> oku(const GuvenliDepoGirisi& g) {
    if (auto h = adlari_denetle(g)) return hata(std::move(*h));
    GError* e = nullptr;
    SecretValue* deger = secret_password_lookup_binary_sync(sema(), nullptr, &e, "service", g.hizmet.c_str(),
                                                            "entry", g.giris_adi.c_str(), nullptr);
    if (e) {
        if (deger) secret_value_unref(deger);
        return hata(hatadan(e));
    }
    if (!deger) {
        if (kilitli_ogesi_var(g)) return hata(DepoHatasi{DepoHatasi::Tur::Erisim, "Platform failure: the keyring is locked"});
        return std::optional<std::string>{};
    }
    gsize boy = 0;
    const gchar* veri = secret_value_get(deger, &boy);
    std::string metin(veri ? veri : "", veri ? boy : 0);
    secret_value_unref(deger);
    if (!metin::utf8_gecerli_mi(metin)) {
        // The bytes may be a secret: wipe our copy before it goes.
        std::memset(metin.data(), 0, metin.size());
        return hata(DepoHatasi{DepoHatasi::Tur::BozukKayit, "kayıt UTF-8 değil"});
    }
    return std::optional<std::string>(std::move(metin));
}

Sonuc<void, DepoHatasi> sil(const GuvenliDepoGirisi& g) {
    if (auto h = adlari_denetle(g)) return hata(std::move(*h));
    GError* e = nullptr;
    secret_password_clear_sync(sema(), nullptr, &e, "service", g.hizmet.c_str(), "entry", g.giris_adi.c_str(),
                               nullptr);
    if (e) return hata(hatadan(e));
    return {};  // false without an error: there was nothing to delete
}

}  // namespace guvenli_depo
