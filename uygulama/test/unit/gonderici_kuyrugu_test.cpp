#include "uygulama/src/hat/gonderici_kuyrugu.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

GondericiTutamaci tutamac(size_t kapasite, kanal::Alici<YayinPaketi>& alici) {
    auto [g, a] = kanal::sinirli<YayinPaketi>(kapasite);
    alici = std::move(a);
    GondericiTutamaci t;
    t.kuyruk = std::move(g);
    t.gonderilen_bayt = std::make_shared<std::atomic<uint64_t>>(0);
    t.kuyruktaki_paket = std::make_shared<std::atomic<uint64_t>>(0);
    t.kapasite = kapasite;
    return t;
}

YayinPaketi goruntu(bool anahtar) { return {PAKET_ERISIM_BIRIMI, anahtar, 0, {1, 2, 3}}; }

TEST(GonderimDurumu, AnahtarKareKurali) {
    kanal::Alici<YayinPaketi> alici;
    auto t = tutamac(2, alici);
    hat::GonderimDurumu d;
    EXPECT_FALSE(hat::goruntu_paketini_sun(t, d, goruntu(false)));  // held back, not counted
    EXPECT_EQ(d.atilan, 0u);
    EXPECT_TRUE(hat::goruntu_paketini_sun(t, d, goruntu(true)));
    EXPECT_TRUE(hat::goruntu_paketini_sun(t, d, goruntu(false)));
    EXPECT_FALSE(hat::goruntu_paketini_sun(t, d, goruntu(false)));  // full: refused, counted, waits
    EXPECT_EQ(d.atilan, 1u);
    EXPECT_TRUE(d.anahtar_bekleniyor);
    (void)alici.dene_al();
    EXPECT_FALSE(hat::goruntu_paketini_sun(t, d, goruntu(false)));  // room, but waiting for a key
    EXPECT_EQ(d.atilan, 2u);
    EXPECT_TRUE(hat::goruntu_paketini_sun(t, d, goruntu(true)));
    EXPECT_EQ(t.kuyruktaki_paket->load(), 3u);  // two queued now, one taken without lowering here
    EXPECT_EQ(hat::kuyruk_dolulugu(t), 100u);
    t.kuyruk = kanal::Gonderici<YayinPaketi>{};
    EXPECT_FALSE(hat::paketi_kuyruga_koy(t, goruntu(true)));
}

TEST(GonderimDurumu, HevesliTuketiciyleSayacSifirdaBiter) {
    kanal::Alici<YayinPaketi> alici;
    auto t = tutamac(231, alici);
    auto sayac = t.kuyruktaki_paket;
    std::thread tuketici([&] {
        while (auto p = alici.al()) {
            uint64_t n = sayac->load();
            while (n > 0 && !sayac->compare_exchange_weak(n, n - 1)) {
            }
        }
    });
    for (int i = 0; i < 200'000; ++i) (void)hat::paketi_kuyruga_koy(t, YayinPaketi{PAKET_AAC, false, 0, {}});
    t.kuyruk = kanal::Gonderici<YayinPaketi>{};
    tuketici.join();
    EXPECT_EQ(sayac->load(), 0u);
}

}  // namespace
