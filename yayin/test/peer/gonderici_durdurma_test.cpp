// A stream sender stopped while it is still setting up, against destinations that never answer: a
// TCP listener that takes the connection and never answers the RTMP handshake, a UDP port that
// swallows the SRT induction. Closing the output must end the sender at its next stop check, not at
// the 10 s set-up deadline: the error it leaves is the interrupted connect or read, not a time-out.
#include <gtest/gtest.h>

#include "ortak/is_parcacigi.h"
#include "sinama/sessiz_kapi.h"
#include "yayin/adres.h"
#include "yayin/yayin_agi.h"

namespace {

TEST(GondericiDurdurma, KurulumdaDurdurulanGondericiKendiBiter) {
    sinama::SessizKapi tcp(false), udp(true);
    ASSERT_GT(tcp.kapi(), 0);
    ASSERT_GT(udp.kapi(), 0);
    struct Durum {
        std::string adres;
        const sinama::SessizKapi& kapi;
    };
    const Durum durumlar[] = {
        {"rtmp://127.0.0.1:" + std::to_string(tcp.kapi()) + "/live/anahtar", tcp},
        {"srt://127.0.0.1:" + std::to_string(udp.kapi()), udp},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.adres);
        auto adres = yayin_adresini_coz(d.adres);
        ASSERT_TRUE(adres);
        GondericiAyari ayar;
        ayar.adres = *adres;
        ayar.anahtar = "anahtar";
        GondericiTutamaci t = yayin_agini_baslat(ayar, AkisParametreleri{}, kuyruk_kapasitesi(30));
        // The sender has reached the destination: it is in the handshake now.
        ASSERT_TRUE(d.kapi.bir_sey_geldi(5000));
        gondericiyi_kapat(t);
        is_parcacigi::bekleyenlere_katil();
        auto olay = t.olaylar.dene_al();
        ASSERT_TRUE(olay);
        const auto* h = std::get_if<GondericiOlayi::Hata>(&olay->deger);
        ASSERT_NE(h, nullptr);
        // Stopped in the connect (Kesildi) or in the handshake's read (Diger); waited out, it would
        // have been the set-up's time-out, ZamanAsimi(0).
        const auto* io = h->hata.al<YayinHatasi::Io>();
        ASSERT_NE(io, nullptr) << yayin_hatasi_ozeti(h->hata);
        EXPECT_TRUE(io->tur == ag::IoTuru::Kesildi || io->tur == ag::IoTuru::Diger) << yayin_hatasi_ozeti(h->hata);
        EXPECT_FALSE(t.olaylar.dene_al());
    }
}

}  // namespace
