// The headphone command of the output strip against the private PulseAudio of
// scripts/ortam/audio.sh (a null sink "kulak" as the default output).
#include <gtest/gtest.h>

#include "sinama/sinama.h"
#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/uygulayici/uygula.h"

namespace {

using namespace std::chrono_literals;

ArayuzIstekleri kulaklik(bool ac) {
    ArayuzIstekleri i;
    i.kayit_ekrani_komutu = KayitEkraniKomutu::KulaklikAcKapat;
    i.komut_degeri = ac ? 1 : 0;
    return i;
}

TEST(KulaklikKomutu, BasarisizYenidenAcmaEskisiniVeKuyrugunuKorur) {
    sinama::GeciciKlasor k;
    sinama::OrtamDegistir veri(std::map<std::string, std::optional<std::string>>{{"XDG_DATA_HOME", k.yol().string()}});
    UygulamaDurumu d;
    arayuz_isteklerini_uygula(d, kulaklik(true));
    ASSERT_TRUE(d.kulaklik.has_value()) << d.kaynak_bildirimi.value_or("");
    EXPECT_TRUE(d.ortak_ses.kuyruk->acik());
    EXPECT_FALSE(d.kaynak_bildirimi.has_value());

    // The server is unreachable for the second start: the running monitor stays, and so does the
    // queue it plays; a later step of the same frame still runs.
    {
        sinama::OrtamDegistir sunucusuz(std::map<std::string, std::optional<std::string>>{{"PULSE_SERVER", "unix:/nonexistent/vavudevi-yok"}});
        ArayuzIstekleri i = kulaklik(true);
        i.hedef_istekleri.zayif_baglanti_istegi = ZayifBaglanti::Biraz;
        const auto once = std::chrono::steady_clock::now();
        arayuz_isteklerini_uygula(d, std::move(i));
        EXPECT_LT(std::chrono::steady_clock::now() - once, 5500ms);
        EXPECT_EQ(d.zayif_baglanti, 1);
    }
    ASSERT_TRUE(d.kaynak_bildirimi.has_value());
    EXPECT_TRUE(d.kaynak_bildirimi->starts_with("❌ Kulaklık açılamadı: ses aygıtları okunamadı (0x"))
        << *d.kaynak_bildirimi;
    EXPECT_TRUE(d.kulaklik.has_value());
    EXPECT_TRUE(d.ortak_ses.kuyruk->acik());

    arayuz_isteklerini_uygula(d, kulaklik(false));
    EXPECT_FALSE(d.kulaklik.has_value());
    EXPECT_FALSE(d.ortak_ses.kuyruk->acik());

    // With no monitor left, a failed start switches the queue off again.
    sinama::OrtamDegistir sunucusuz(std::map<std::string, std::optional<std::string>>{{"PULSE_SERVER", "unix:/nonexistent/vavudevi-yok"}});
    d.kaynak_bildirimi.reset();
    arayuz_isteklerini_uygula(d, kulaklik(true));
    EXPECT_TRUE(d.kaynak_bildirimi.has_value());
    EXPECT_FALSE(d.kulaklik.has_value());
    EXPECT_FALSE(d.ortak_ses.kuyruk->acik());
}

}  // namespace
