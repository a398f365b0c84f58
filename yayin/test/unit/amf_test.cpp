#include "yayin/amf.h"

#include <gtest/gtest.h>

#include <cmath>

#include "yayin/komut_yaniti.h"
#include "yayin/parca.h"

namespace {

using Bayt = std::vector<uint8_t>;
using D = AmfDegeri;

Bayt yaz(const D& d) {
    Bayt c;
    amf_degeri_yaz(d, c);
    return c;
}

TEST(Amf, KodlamaKesinBaytlar) {
    const std::pair<D, Bayt> durumlar[] = {
        {D::sayi_(1.0), {0x00, 0x3F, 0xF0, 0, 0, 0, 0, 0, 0}},
        {D::mantiksal(true), {0x01, 0x01}},
        {D::mantiksal(false), {0x01, 0x00}},
        {D::metin_("ab"), {0x02, 0x00, 0x02, 'a', 'b'}},
        {D::nesne({}), {0x03, 0x00, 0x00, 0x09}},
        {D::kati_dizi({}), {0x0A, 0x00, 0x00, 0x00, 0x00}},
        {D::ecma_dizisi({{"a", D::bos()}}), {0x08, 0, 0, 0, 1, 0x00, 0x01, 'a', 0x05, 0x00, 0x00, 0x09}},
        {D::bos(), {0x05}},
        {D::tanimsiz(), {0x06}},
        {D::kati_dizi({D::bos(), D::tanimsiz()}), {0x0A, 0, 0, 0, 2, 0x05, 0x06}},
    };
    for (const auto& [d, b] : durumlar) {
        EXPECT_EQ(yaz(d), b);
        auto r = amf_degerlerini_oku(b);
        ASSERT_TRUE(r.tamam());
        ASSERT_EQ(r->size(), 1u);
        EXPECT_EQ((*r)[0], d);
    }
    // 65,535 bytes are a String (0x02); 65,536 a Long String (0x0C).
    Bayt kisa = yaz(D::metin_(std::string(65535, 'x')));
    EXPECT_EQ(Bayt(kisa.begin(), kisa.begin() + 3), (Bayt{0x02, 0xFF, 0xFF}));
    Bayt uzun = yaz(D::metin_(std::string(65536, 'x')));
    EXPECT_EQ(Bayt(uzun.begin(), uzun.begin() + 5), (Bayt{0x0C, 0x00, 0x01, 0x00, 0x00}));
    auto r = amf_degerlerini_oku(uzun);
    ASSERT_TRUE(r.tamam());
    EXPECT_EQ((*r)[0].metin.size(), 65536u);
    // A property name over 65,535 bytes is cut.
    Bayt ad = yaz(D::nesne({{std::string(70000, 'n'), D::bos()}}));
    EXPECT_EQ(ad.size(), 1 + 2 + 65535 + 1 + 3);
}

TEST(Amf, CozmeKurallari) {
    // ECMA array count says 3, five properties follow: all five are kept.
    Bayt ecma = {0x08, 0, 0, 0, 3};
    for (char c : std::string("abcde")) ecma.insert(ecma.end(), {0x00, 0x01, uint8_t(c), 0x05});
    ecma.insert(ecma.end(), {0x00, 0x00, 0x09});
    auto e = amf_degerlerini_oku(ecma);
    ASSERT_TRUE(e.tamam());
    EXPECT_EQ((*e)[0].ozellikler.size(), 5u);

    // An empty name not followed by 0x09 is an ordinary property.
    auto bosad = amf_degerlerini_oku(Bayt{0x03, 0x00, 0x00, 0x05, 0x00, 0x00, 0x09});
    ASSERT_TRUE(bosad.tamam());
    ASSERT_EQ((*bosad)[0].ozellikler.size(), 1u);
    EXPECT_EQ((*bosad)[0].ozellikler[0].ad, "");

    // Non-zero Boolean bytes read as true; duplicate names are kept in order.
    auto m = amf_degerlerini_oku(Bayt{0x01, 0x7F});
    ASSERT_TRUE(m.tamam());
    EXPECT_TRUE((*m)[0].mantik);

    struct Hatali {
        Bayt b;
        AmfHatasi h;
    };
    Bayt on_alti_ic, on_yedi_ic;
    for (int i = 0; i < 16; ++i) on_alti_ic.insert(on_alti_ic.end(), {0x03, 0x00, 0x01, 'k'});
    on_alti_ic.insert(on_alti_ic.end(), {0x00, 0, 0, 0, 0, 0, 0, 0, 0});
    for (int i = 0; i < 16; ++i) on_alti_ic.insert(on_alti_ic.end(), {0x00, 0x00, 0x09});
    for (int i = 0; i < 17; ++i) on_yedi_ic.insert(on_yedi_ic.end(), {0x03, 0x00, 0x01, 'k'});
    on_yedi_ic.insert(on_yedi_ic.end(), {0x00, 0, 0, 0, 0, 0, 0, 0, 0});
    for (int i = 0; i < 17; ++i) on_yedi_ic.insert(on_yedi_ic.end(), {0x00, 0x00, 0x09});
    auto derin = amf_degerlerini_oku(on_alti_ic);
    EXPECT_TRUE(derin.tamam());

    Bayt yigin(70000, 0x05);  // a flood of Null values
    Bayt dizi_yigini = {0x0A, 0x00, 0x01, 0x00, 0x00};
    dizi_yigini.insert(dizi_yigini.end(), 65536, 0x06);

    const Hatali durumlar[] = {
        {on_yedi_ic, {AmfHatasi::CokDerin}},
        {{0x0A, 0xFF, 0xFF, 0xFF, 0xFF, 0x05, 0x05}, {AmfHatasi::Eksik}},
        {{0x0B, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {AmfHatasi::BilinmeyenIsaret, 0x0B}},
        {{0x07, 0x00, 0x01}, {AmfHatasi::BilinmeyenIsaret, 0x07}},
        {{0x09}, {AmfHatasi::BilinmeyenIsaret, 0x09}},
        {{0x11}, {AmfHatasi::BilinmeyenIsaret, 0x11}},
        {{0x02, 0x00, 0x02, 'a', 0xFF}, {AmfHatasi::GecersizUtf8}},
        {{0x03, 0x00, 0x01, 0xC0, 0x05, 0x00, 0x00, 0x09}, {AmfHatasi::GecersizUtf8}},
        {{0x00, 1, 2, 3}, {AmfHatasi::Eksik}},
        {{0x02, 0x00, 0x05, 'a'}, {AmfHatasi::Eksik}},
        {{0x0C, 0xFF, 0xFF, 0xFF, 0xFF, 'a'}, {AmfHatasi::Eksik}},
        {{0x03, 0x00, 0x00}, {AmfHatasi::Eksik}},
        {{0x08, 0x00, 0x00}, {AmfHatasi::Eksik}},
        {{0x01}, {AmfHatasi::Eksik}},
        {yigin, {AmfHatasi::CokFazlaDeger}},
        {dizi_yigini, {AmfHatasi::CokFazlaDeger}},
    };
    for (size_t i = 0; i < std::size(durumlar); ++i) {
        auto r = amf_degerlerini_oku(durumlar[i].b);
        ASSERT_FALSE(r.tamam()) << i;
        EXPECT_EQ(r.hata(), durumlar[i].h) << i;
    }
    // Exactly 65,536 values still decode.
    EXPECT_TRUE(amf_degerlerini_oku(Bayt(65536, 0x05)).tamam());
}

TEST(Amf, DurumKomutuGeriCozulur) {
    Bayt c;
    amf_durum_komutu(c, "status", "NetStream.Publish.Start");
    ParcaOkuyucu o = parca::okuyucu(parca::ALICI_EN_BUYUK_MESAJ);
    o.parca_boyu = 4096;
    auto m = parca::parca_akisi(o, c);
    ASSERT_TRUE(m.tamam());
    ASSERT_EQ(m->size(), 1u);
    EXPECT_EQ((*m)[0].tur, 20);
    EXPECT_EQ((*m)[0].mesaj_akisi, 1u);
    EXPECT_EQ(c[0], 0x03);
    auto d = amf_degerlerini_oku((*m)[0].veri);
    ASSERT_TRUE(d.tamam());
    const std::vector<D> beklenen = {
        D::metin_("onStatus"), D::sayi_(0), D::bos(),
        D::nesne({{"level", D::metin_("status")}, {"code", D::metin_("NetStream.Publish.Start")}})};
    EXPECT_EQ(*d, beklenen);
}

std::vector<D> komut(const char* ad, double islem, std::vector<D> ek = {}) {
    std::vector<D> k = {D::metin_(ad), D::sayi_(islem)};
    k.insert(k.end(), ek.begin(), ek.end());
    return k;
}

D bilgi(const char* seviye, const char* kod) {
    return D::nesne({{"level", D::metin_(seviye)}, {"code", D::metin_(kod)}});
}

TEST(KomutYaniti, YanitEslemeVeRedKodu) {
    // Success: a copy of every value.
    auto iyi = istemci::yanit_esle(komut("_result", 1, {D::bos(), bilgi("error", "x")}), 1, "");
    ASSERT_TRUE(iyi.has_value());
    ASSERT_TRUE(iyi->tamam());
    EXPECT_EQ((*iyi)->size(), 4u);

    EXPECT_FALSE(istemci::yanit_esle(komut("_result", 1.0000001), 1, "").has_value());
    EXPECT_FALSE(istemci::yanit_esle(komut("onStatus", 1), 1, "").has_value());
    EXPECT_FALSE(istemci::yanit_esle({D::metin_("_result")}, 1, "").has_value());
    EXPECT_FALSE(istemci::yanit_esle({D::sayi_(1), D::metin_("_result")}, 1, "").has_value());

    struct Durum {
        std::vector<D> k;
        const char* anahtar;
        const char* kod;
    };
    const Durum durumlar[] = {
        {komut("_error", 5, {D::bos(), bilgi("error", "NetStream.Publish.BadName")}), "gizli",
         "NetStream.Publish.BadName"},
        {komut("_error", 5, {D::bos(), bilgi("error", "NetStream.Publish.BadName gizli")}), "gizli", "Reddedildi"},
        {komut("_error", 5, {D::bos(), bilgi("error", " ;-) !! ")}), "", "Reddedildi"},
        {komut("_error", 5, {D::bos(), bilgi("error", std::string(100, 'a').c_str())}), "",
         "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"},  // 64: a literal, not a temporary's buffer
        {komut("_error", 5, {D::bos(), D::sayi_(3)}), "", "Reddedildi"},
        {komut("_error", 5), "", "Reddedildi"},
        {komut("_error", 5, {D::bos(), D::ecma_dizisi({{"code", D::metin_("A b-c.D")}})}), "", "Abc.D"},
    };
    for (const auto& d : durumlar) {
        auto r = istemci::yanit_esle(d.k, 5, d.anahtar);
        ASSERT_TRUE(r.has_value());
        ASSERT_FALSE(r->tamam());
        EXPECT_EQ(r->hata(), YayinHatasi::reddedildi(d.kod));
    }
}

TEST(KomutYaniti, DurumBilgisi) {
    // The first container holding "level" or "code", from the third value on.
    auto b = istemci::durum_bilgisi(komut("onStatus", 0, {D::nesne({{"x", D::bos()}}), bilgi("status", "A"),
                                                          bilgi("error", "B")}));
    EXPECT_EQ(b.seviye, "status");
    EXPECT_EQ(b.kod, "A");
    // First property of the name counts; a non-String value gives nothing.
    auto c = istemci::durum_bilgisi(komut(
        "onStatus", 0, {D::nesne({{"level", D::sayi_(1)}, {"level", D::metin_("error")}, {"code", D::metin_("C")}})}));
    EXPECT_FALSE(c.seviye.has_value());
    EXPECT_EQ(c.kod, "C");
    // The first two values are never the information object.
    auto d = istemci::durum_bilgisi({bilgi("error", "X"), bilgi("error", "Y")});
    EXPECT_FALSE(d.kod.has_value());
}

}  // namespace
