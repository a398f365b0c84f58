// Bounded concurrency stress of the shared media state: several threads on one frame slot or sound
// buffer at once. Run plainly and under ThreadSanitizer; each case ends after a fixed number of
// rounds.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <thread>
#include <vector>

#include "yakalama/goruntu_ayari.h"
#include "yakalama/kare_yuvasi.h"
#include "yakalama/ses_tamponu.h"

namespace yakalama {
namespace {

constexpr int kTur = 3'000;

// A 4×2 picture that carries its sequence number in its first bytes.
std::shared_ptr<const YakalamaKaresi> numarali(uint64_t n) {
    std::vector<uint8_t> b(12);
    std::memcpy(b.data(), &n, sizeof n);
    return kare_yap(std::move(b), 4, 2);
}

uint64_t numara(const YakalamaKaresi& k) {
    uint64_t n;
    std::memcpy(&n, k.baytlar.data(), sizeof n);
    return n;
}

TEST(OrtakDurumStres, YuvaAyarlarDegisirken) {
    KareYuvasi yuva;
    std::atomic<bool> bitti{false};
    std::atomic<uint64_t> ihlal{0}, okunan{0};
    std::thread uretici([&] {
        for (uint64_t i = 1; i <= kTur; ++i) yuva.kare_koy(numarali(i));
        bitti = true;
    });
    std::thread ayarci([&] {
        KaynakGoruntuAyari a;
        for (int i = 0; !bitti; ++i) {
            a.ayna = i & 1;
            a.dondur_180 = (i >> 1) & 1;
            a.kirp_sol = uint8_t(i % 60);
            a.parlaklik = int8_t(i % 100 - 50);
            goruntu_ayarini_yuvaya_yaz(yuva, (i % 7) ? &a : nullptr);
        }
    });
    auto okuyucu = [&] {
        while (!bitti) {
            const uint64_t gorulen = yuva.teslim.load();
            KareAlimi a = yuva.kareyi_al();
            ASSERT_FALSE(a.kirik);
            if (gorulen == 0) continue;
            // A reader that sees a new delivered count finds that picture or a newer one.
            if (!a.kare || numara(*a.kare) < gorulen) ihlal++;
            const uint32_t kirp = yuva.kirpma.load();
            for (int b = 0; b < 4; ++b)
                if (((kirp >> (8 * b)) & 0xFF) > 40) ihlal++;
            if (yuva.cevirme.load() > 3) ihlal++;
            okunan++;
        }
    };
    std::thread o1(okuyucu), o2(okuyucu);
    uretici.join();
    ayarci.join();
    o1.join();
    o2.join();
    EXPECT_EQ(ihlal.load(), 0u);
    EXPECT_EQ(yuva.teslim.load(), uint64_t(kTur));
    EXPECT_EQ(numara(*yuva.kareyi_al().kare), uint64_t(kTur));
}

// Runs `yaz` (which writes blocks of 0.25) on its own thread while readers 0 to 2 and the meter read
// the buffer; every value they get is 0.25 or silence. Returns how many were not.
uint64_t okurken_yaz(SesTamponu& t, const std::function<void()>& yaz) {
    std::atomic<bool> bitti{false};
    std::thread yazici([&] {
        yaz();
        bitti = true;
    });
    std::atomic<uint64_t> hatali{0};
    auto okuyucu = [&](size_t k) {
        std::vector<float> v;
        while (!bitti) {
            t.oku(k, 960, v);
            if (v.size() != 960) hatali++;
            for (float x : v)
                if (x != 0.0f && x != 0.25f) hatali++;
        }
    };
    std::thread o0(okuyucu, 0), o1(okuyucu, 1), o2(okuyucu, 2);
    std::thread olcer([&] {
        while (!bitti) {
            const float p = t.tepe_seviyesi();
            if (p != 0.0f && p != 0.25f) hatali++;
        }
    });
    for (auto* th : {&yazici, &o0, &o1, &o2, &olcer}) th->join();
    return hatali.load();
}

TEST(OrtakDurumStres, SesTamponuUcOkuyucuVeTepeOlcer) {
    SesTamponu t;
    EXPECT_EQ(okurken_yaz(t, [&] {
                  std::vector<float> blok(1'920, 0.25f);
                  for (int i = 0; i < kTur; ++i) {
                      if (i % 500 == 0) t.baslangic_isaretle(simdi());
                      t.yaz(blok, int64_t(i) * 10'000);
                  }
              }),
              0u);
    EXPECT_EQ(t.son() - t.taban(), SesTamponu::kKapasite);
}

// A live input's buffer: its writer stamps blocks (with holes, overlaps and jumps among them) and
// moves the time line while three readers and the meter read what is due.
TEST(OrtakDurumStres, CanliSesTamponuKayanZamanCizgisi) {
    SesTamponu t;
    EXPECT_EQ(okurken_yaz(t, [&] {
                  std::vector<float> blok(2'048, 0.25f);  // 1,024 frames: 21,333 µs
                  const auto simdi_us = [] {
                      return std::chrono::duration_cast<std::chrono::microseconds>(simdi().time_since_epoch()).count();
                  };
                  int64_t sunum = 0, gecikme = simdi_us();
                  for (int i = 0; i < kTur; ++i) {
                      if (i % 97 == 0) sunum += 40'000;        // a hole
                      if (i % 89 == 0) sunum -= 10'000;        // an overlap
                      if (i % 1'001 == 0) sunum += 3'000'000;  // the sender's clock jumps
                      t.canli_yaz(blok, sunum, gecikme);
                      sunum += 21'333;
                      // The writer runs far ahead of real time: the line is moved so that what is due
                      // now lies among what was just written, a little before or after its end.
                      if (i % 31 == 0)
                          t.canli_gecikme(gecikme = simdi_us() - sunum + (i % 62 == 0 ? 30'000 : -30'000));
                  }
              }),
              0u);
    EXPECT_EQ(t.son() - t.taban(), SesTamponu::kCanliKapasite);
}

TEST(OrtakDurumStres, IzlemeKuyrugu) {
    SesKuyrugu q;
    q.etkinlestir(true);
    std::atomic<bool> bitti{false};
    std::atomic<uint64_t> hatali{0};
    std::thread yazici([&] {
        std::vector<float> blok;
        for (int i = 0; i < 480; ++i) {
            blok.push_back(1.0f);   // left
            blok.push_back(-1.0f);  // right
        }
        for (int i = 0; i < kTur; ++i) q.ekle(blok);
        bitti = true;
    });
    std::thread acici([&] {
        for (int i = 0; !bitti; ++i) q.etkinlestir(i % 5 != 0);
        q.etkinlestir(true);
    });
    std::thread okuyucu([&] {
        std::vector<float> sol, sag;
        while (!bitti) {
            q.ciftleri_al(256, sol, sag);
            for (float x : sol)
                if (x != 1.0f) hatali++;
            for (float x : sag)
                if (x != -1.0f) hatali++;
        }
    });
    yazici.join();
    acici.join();
    okuyucu.join();
    EXPECT_EQ(hatali.load(), 0u) << "left and right never swap places";
    EXPECT_LE(q.boyut(), SesKuyrugu::kKapasite);
}

TEST(OrtakDurumStres, GecmisYazicilari) {
    SesGecmisi g;
    g.ac_kapa(true);
    std::atomic<bool> bitti{false};
    auto yazici = [&](size_t w) {
        std::vector<float> blok(960, 0.5f);
        for (int i = 0; i < kTur / 3; ++i) g.yaz(w, int64_t(i) * 10'000, blok);
    };
    std::thread y0(yazici, 0), y1(yazici, 1), y2(yazici, 2);
    std::thread okuyucu([&] {
        while (!bitti) {
            auto p = g.pencere_oku(0, 2'000'000);
            if (p) {
                ASSERT_EQ(p->size(), 192'000u);
            }
        }
    });
    y0.join();
    y1.join();
    y2.join();
    bitti = true;
    okuyucu.join();
    EXPECT_LE(g.boyut(), SesGecmisi::kKapasite + 1);
}

// The ring is made on switching on and freed on switching off, while writers and a reader carry
// on: none of them may touch a freed or not yet made ring (the sanitizer tree sees it).
TEST(OrtakDurumStres, GecmisAcilipKapanirkenYazilir) {
    SesGecmisi g;
    std::atomic<bool> bitti{false};
    auto yazici = [&](size_t w) {
        std::vector<float> blok(960, 0.5f);
        for (int i = 0; !bitti; ++i) g.yaz(w, int64_t(i) * 10'000, blok);
    };
    std::thread y0(yazici, 0), y2(yazici, 2);
    std::thread okuyucu([&] {
        while (!bitti) {
            auto p = g.pencere_oku(0, 100'000);
            if (p) {
                ASSERT_EQ(p->size(), 9'600u);
            }
        }
    });
    for (int i = 0; i < kTur / 10; ++i) g.ac_kapa(i % 2 == 0);
    g.ac_kapa(true);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    bitti = true;
    y0.join();
    y2.join();
    okuyucu.join();
    EXPECT_GT(g.boyut(), 0u) << "switched on last, the history takes sound";
    EXPECT_LE(g.boyut(), SesGecmisi::kKapasite + 1);
    g.ac_kapa(false);
    EXPECT_EQ(g.boyut(), 0u);
}

}  // namespace
}  // namespace yakalama
