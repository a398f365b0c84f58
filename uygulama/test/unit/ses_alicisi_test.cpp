#include "uygulama/src/hat/ses_alicisi.h"

#include <gtest/gtest.h>

#include <cmath>

namespace hat {
namespace {

struct SahteKayit : KayitSesGirdisi {
    std::vector<std::pair<std::vector<float>, uint64_t>> yazilan;
    const float* son_veri = nullptr;
    void ses_yaz(std::span<const float> o, uint64_t us) override {
        son_veri = o.data();
        yazilan.emplace_back(std::vector<float>(o.begin(), o.end()), us);
    }
};

yakalama::SesPaketi paket(size_t n, float v, uint64_t us) { return {std::vector<float>(n, v), us}; }

struct Kurulum {
    ses_mikseri::PaylasilanMikserAyarlari mikser = ses_mikseri::yeni_paylasilan_ayarlar();
    PaylasilanHatAyarlari hat = yeni_hat_ayarlari();
    yakalama::OrtakSes ortak;
    SesAliciDurumu alici(std::shared_ptr<KayitSesGirdisi> k, std::shared_ptr<YayinMikrofonGirdisi> y) {
        return SesAliciDurumu({std::move(k), std::move(y), mikser, hat, ortak});
    }
};

TEST(SesAlici, CiktiYokkenHicbirSeyKarismaz) {
    Kurulum k;
    k.ortak.gecmis->ac_kapa(true);  // the history alone does not make it work
    auto a = k.alici(nullptr, nullptr);
    a.mikrofon_paketini_isle(paket(960, 0.5f, 1'000'000), yakalama::simdi(), 1'000);
    EXPECT_EQ(k.ortak.gecmis->boyut(), 0u);
    EXPECT_EQ(k.ortak.son_mikrofon_izleme_ms->load(), 0u);
}

TEST(SesAlici, DokunulmamisPaketKayda) {
    Kurulum k;
    auto kayit = std::make_shared<SahteKayit>();
    auto a = k.alici(kayit, nullptr);
    const auto p = paket(960, 0.5f, 7'000'000);
    a.mikrofon_paketini_isle(p, yakalama::simdi(), 7'000);
    ASSERT_EQ(kayit->yazilan.size(), 1u);
    EXPECT_EQ(kayit->son_veri, p.ornekler.data()) << "handed on without a copy";
    EXPECT_EQ(kayit->yazilan[0].second, 7'000'000u);
    // -6 dB on the microphone: the recording gets the mixed copy at the packet's time
    k.mikser->kilitle()->mikrofon_kazanc_db = -6;
    a.mikrofon_paketini_isle(p, yakalama::simdi(), 7'010);
    ASSERT_EQ(kayit->yazilan.size(), 2u);
    EXPECT_NE(kayit->son_veri, p.ornekler.data());
    EXPECT_NEAR(kayit->yazilan[1].first[0], 0.5f * std::pow(10.0f, -6.0f / 20), 1e-6);
    EXPECT_EQ(kayit->yazilan[1].second, 7'000'000u);
}

TEST(SesAlici, IzlemeGecmisVeVideoSesi) {
    Kurulum k;
    k.ortak.kuyruk->etkinlestir(true);
    k.ortak.gecmis->ac_kapa(true);
    auto video = std::make_shared<yakalama::SesTamponu>();
    video->yaz(std::vector<float>(96'000, 0.25f), 0);  // a live input a second in: enough in hand
    hat_ayarlarini_yaz(*k.hat, HatAyarlari{nullptr, video, 0});
    auto a = k.alici(nullptr, nullptr);
    a.mikrofon_paketini_isle(paket(960, 0.5f, 3'000'000), yakalama::simdi(), 3'000);
    EXPECT_EQ(k.ortak.son_mikrofon_izleme_ms->load(), 3'000u);
    EXPECT_EQ(k.ortak.kuyruk->boyut(), 960u);
    EXPECT_EQ(k.ortak.gecmis->boyut(), 960u);
    EXPECT_EQ(k.ortak.gecmis->baslangic_us(), 3'000'000);
    auto pencere = k.ortak.gecmis->pencere_oku(3'000'000, 10'000);
    ASSERT_TRUE(pencere);
    EXPECT_NEAR((*pencere)[0], 0.75f, 1e-6) << "microphone plus the on-air video's sound";
}

TEST(SesAlici, YayinGirdisiBirSaniyedeDurur) {
    Kurulum k;
    auto yayin = std::make_shared<YayinMikrofonGirdisi>();
    auto a = k.alici(nullptr, yayin);
    for (int i = 0; i < 101; ++i) a.mikrofon_paketini_isle(paket(960, 0.1f, 1'000 * i), yakalama::simdi(), i);
    EXPECT_EQ(yayin->ornekler.kilitle()->size(), 96'000u) << "100 packets fit, the 101st is left out";
    yayin->ornekler.kilitle()->clear();  // the media line empties it
    a.mikrofon_paketini_isle(paket(960, 0.1f, 0), yakalama::simdi(), 0);
    EXPECT_EQ(yayin->ornekler.kilitle()->size(), 960u);
    yayin->ornekler.kir();  // broken: left out, the rest still fed
    auto kayit = std::make_shared<SahteKayit>();
    auto b = SesAliciDurumu({kayit, yayin, k.mikser, k.hat, k.ortak});
    b.mikrofon_paketini_isle(paket(960, 0.1f, 0), yakalama::simdi(), 0);
    EXPECT_EQ(kayit->yazilan.size(), 1u);
}

TEST(HatAyarlari, KirikKilitEskiyiTutar) {
    auto h = yeni_hat_ayarlari();
    auto ses = std::make_shared<yakalama::SesTamponu>();
    hat_ayarlarini_yaz(*h, HatAyarlari{nullptr, ses, 1});
    EXPECT_EQ(yayindaki_video_sesi(*h), ses);
    h->kir();
    hat_ayarlarini_yaz(*h, HatAyarlari{});
    EXPECT_EQ(yayindaki_video_sesi(*h), nullptr);
    EXPECT_EQ(ses.use_count(), 2) << "the old record stays under the broken lock";
}

TEST(SesAlici, PaylasilanCagrilabilir) {
    Kurulum k;
    auto kayit = std::make_shared<SahteKayit>();
    yakalama::SesAlici a = ses_alicisi_olustur(kayit, nullptr, k.mikser, k.hat, k.ortak);
    (*a)(paket(4, 0.5f, 42));
    ASSERT_EQ(kayit->yazilan.size(), 1u);
    EXPECT_EQ(kayit->yazilan[0].second, 42u);
}

// Which outputs a rebuilt receiver feeds: only those taking the very microphone it is installed in.
TEST(SesAlici, YenilenenAliciTablosu) {
    Kurulum k;
    auto m = std::make_shared<yakalama::MikrofonDurumu>();
    auto baska = std::make_shared<yakalama::MikrofonDurumu>();
    struct Durum {
        const char* ad;
        std::shared_ptr<yakalama::MikrofonDurumu> kayit_mikrofonu;  // none: the recording does not take one
        std::shared_ptr<yakalama::MikrofonDurumu> yayin_mikrofonu;
        bool kayda, yayina;
    };
    const Durum durumlar[] = {
        {"kayıt başlar", m, nullptr, true, false},
        {"yayın başlar", nullptr, m, false, true},
        {"ikisi birden", m, m, true, true},
        {"ikisi de biter", nullptr, nullptr, false, false},
        {"kayıt başka mikrofonda", baska, m, false, true},
        {"yayın başka mikrofonda", m, baska, true, false},
    };
    for (const auto& d : durumlar) {
        auto kayit = std::make_shared<SahteKayit>();
        auto yayin = std::make_shared<YayinMikrofonGirdisi>();
        std::optional<MikrofonluCikis<KayitSesGirdisi>> kc;
        std::optional<MikrofonluCikis<YayinMikrofonGirdisi>> yc;
        if (d.kayit_mikrofonu) kc = MikrofonluCikis<KayitSesGirdisi>{d.kayit_mikrofonu, kayit};
        if (d.yayin_mikrofonu) yc = MikrofonluCikis<YayinMikrofonGirdisi>{d.yayin_mikrofonu, yayin};
        m->aliciyi_ayarla(nullptr);
        mikrofon_alicisini_yenile(m, kc, yc, k.mikser, k.hat, k.ortak);
        auto alici = *m->alici.kilitle();
        ASSERT_TRUE(alici) << d.ad << ": a receiver is installed even with nothing to feed";
        (*alici)(paket(960, 0.25f, 5'000));
        EXPECT_EQ(kayit->yazilan.size(), d.kayda ? 1u : 0u) << d.ad;
        EXPECT_EQ(yayin->ornekler.kilitle()->size(), d.yayina ? 960u : 0u) << d.ad;
        EXPECT_FALSE(*baska->alici.kilitle()) << d.ad << ": the other microphone is left alone";
    }
    // No microphone: nothing to install into.
    mikrofon_alicisini_yenile(nullptr, std::nullopt, std::nullopt, k.mikser, k.hat, k.ortak);
}

}  // namespace
}  // namespace hat
