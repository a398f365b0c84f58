#include "yayin/istemci.h"

#include "yayin/srt.h"

#include <chrono>
#include <thread>

#include "ortak/saat.h"
#include "yayin/baglanti.h"
#include "yayin/komut_yaniti.h"

namespace istemci {

namespace {

constexpr size_t EL_SIKISMA = 1537;  // C0 + C1
constexpr size_t SUNUCU_EL_SIKISMASI = 3073;  // S0 + S1 + S2
constexpr const char* FLASH_SURUMU = "FMLE/3.0 (compatible; Vavudevi)";

void bir_ms_bekle() { std::this_thread::sleep_for(std::chrono::milliseconds(1)); }

bool okuma_bos(ag::IoTuru t) {
    return t == ag::IoTuru::Bekletir || t == ag::IoTuru::ZamanAsimi || t == ag::IoTuru::Kesildi;
}

Sonuc<void, YayinHatasi> ham_yaz(RtmpOturumu& o, std::span<const uint8_t> b) {
    if (auto r = o.akis->yaz(b); !r) return hata(YayinHatasi::io(r.hata()));
    if (auto r = o.akis->temizle(); !r) return hata(YayinHatasi::io(r.hata()));
    o.yazilan_bayt += b.size();
    return {};
}

Sonuc<void, YayinHatasi> komut_gonder(RtmpOturumu& o, uint32_t mesaj_akisi, std::vector<AmfDegeri> degerler) {
    RtmpMesaji m{20, 0, mesaj_akisi, amf_degerlerini_yaz(degerler)};
    return mesaj_gonder(o, KANAL_KOMUT, std::move(m));
}

AmfDegeri S(std::string s) { return AmfDegeri::metin_(std::move(s)); }
AmfDegeri N(double n) { return AmfDegeri::sayi_(n); }

// One step of a wait: the oldest queued message handled (its command values, if any), or one read
// when nothing is queued. `zaman_asimi` is the stage reported when the deadline has passed.
Sonuc<std::optional<std::vector<AmfDegeri>>, YayinHatasi> bekleme_adimi(RtmpOturumu& o, int64_t son_an_us,
                                                                    uint8_t asama) {
    if (!o.bekleyen_mesajlar.empty()) {
        RtmpMesaji m = std::move(o.bekleyen_mesajlar.front());
        o.bekleyen_mesajlar.pop_front();
        return denetim_mesajini_isle(o, m);
    }
    if (saat::simdi_us() >= son_an_us) return hata(YayinHatasi::zaman_asimi(asama));
    auto r = bir_kez_oku(o);
    if (!r) return hata(r.hata());
    if (*r == 0) bir_ms_bekle();
    return std::optional<std::vector<AmfDegeri>>();
}

// Waits for the reply to transaction `islem`: its values on success.
Sonuc<std::vector<AmfDegeri>, YayinHatasi> yanit_bekle(RtmpOturumu& o, double islem, int64_t son_an_us,
                                                      std::string_view anahtar, uint8_t asama) {
    for (;;) {
        auto adim = bekleme_adimi(o, son_an_us, asama);
        if (!adim) return hata(adim.hata());
        if (!adim->has_value()) continue;
        if (auto y = yanit_esle(**adim, islem, anahtar)) return std::move(*y);
    }
}

}  // namespace

uint64_t saat_tohumu() {
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                        std::chrono::system_clock::now().time_since_epoch())
                        .count();
    return ns < 0 ? 1 : uint64_t(ns) + 1;
}

std::vector<uint8_t> c0_c1(uint64_t x) {
    std::vector<uint8_t> b(EL_SIKISMA, 0);
    b[0] = 3;
    for (size_t i = 9; i < EL_SIKISMA; ++i) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        b[i] = uint8_t(x >> 24);
    }
    return b;
}

Sonuc<RtmpOturumu, YayinHatasi> rtmp_baglan(std::unique_ptr<ag::BaytAkisi> akis, const YayinAdresi::Rtmp& adres,
                                            std::string_view anahtar, int64_t son_an_us) {
    RtmpOturumu o;
    o.akis = std::move(akis);
    o.son_yoklama_us = saat::simdi_us();

    const auto c = c0_c1(saat_tohumu());
    if (auto r = ham_yaz(o, c); !r) return hata(r.hata());

    std::vector<uint8_t> gelen;
    bool c2_gitti = false;
    while (gelen.size() < SUNUCU_EL_SIKISMASI) {
        if (saat::simdi_us() >= son_an_us) return hata(YayinHatasi::zaman_asimi(0));
        auto r = o.akis->oku(o.okuma_tamponu.data(), o.okuma_tamponu.size());
        if (!r) {
            if (okuma_bos(r.hata())) {
                bir_ms_bekle();
                continue;
            }
            return hata(YayinHatasi::io(r.hata()));
        }
        if (*r == 0) return hata(YayinHatasi::kapandi());
        gelen.insert(gelen.end(), o.okuma_tamponu.begin(), o.okuma_tamponu.begin() + ptrdiff_t(*r));
        if (gelen[0] != 3) return hata(YayinHatasi::beklenmeyen("sunucu RTMP sürüm 3 konuşmuyor"));
        if (!c2_gitti && gelen.size() >= EL_SIKISMA) {
            // C2 is S1 sent back unchanged.
            if (auto w = ham_yaz(o, std::span<const uint8_t>(gelen.data() + 1, 1536)); !w) return hata(w.hata());
            c2_gitti = true;
        }
    }
    if (gelen.size() > SUNUCU_EL_SIKISMASI) {
        auto m = parca::parca_akisi(
            o.parca_okuyucu, std::span<const uint8_t>(gelen.data() + SUNUCU_EL_SIKISMASI, gelen.size() - SUNUCU_EL_SIKISMASI));
        if (!m) return hata(YayinHatasi::beklenmeyen("bozuk parça akışı"));
        for (auto& x : *m) o.bekleyen_mesajlar.push_back(std::move(x));
    }

    RtmpMesaji boy{1, 0, 0, {0x00, 0x00, 0x10, 0x00}};
    if (auto r = mesaj_gonder(o, KANAL_DENETIM, std::move(boy)); !r) return hata(r.hata());
    auto baglan = komut_gonder(o, 0,
                               {S("connect"), N(1),
                                AmfDegeri::nesne({{"app", S(adres.uygulama)},
                                                  {"type", S("nonprivate")},
                                                  {"flashVer", S(FLASH_SURUMU)},
                                                  {"tcUrl", S(adres.tc_url)}})});
    if (!baglan) return hata(baglan.hata());
    if (auto r = komut_yanitini_bekle(o, son_an_us, anahtar); !r) return hata(r.hata());
    return o;
}

Sonuc<void, YayinHatasi> komut_yanitini_bekle(RtmpOturumu& o, int64_t son_an_us, std::string_view anahtar) {
    auto r = yanit_bekle(o, 1, son_an_us, anahtar, 1);
    if (!r) return hata(r.hata());
    return {};
}

Sonuc<void, YayinHatasi> yayini_ac(RtmpOturumu& o, std::string_view anahtar, int64_t son_an_us) {
    const std::string k(anahtar);
    if (auto r = komut_gonder(o, 0, {S("releaseStream"), N(2), AmfDegeri::bos(), S(k)}); !r) return r;
    if (auto r = komut_gonder(o, 0, {S("FCPublish"), N(3), AmfDegeri::bos(), S(k)}); !r) return r;
    if (auto r = komut_gonder(o, 0, {S("createStream"), N(4), AmfDegeri::bos()}); !r) return r;
    auto yanit = yanit_bekle(o, 4, son_an_us, anahtar, 2);
    if (!yanit) return hata(yanit.hata());
    const auto& d = *yanit;
    // -0 counts as 0; negatives, infinities and NaN do not qualify.
    if (d.size() < 4 || d[3].tur != AmfTuru::Sayi || !(d[3].sayi >= 0 && d[3].sayi <= 4294967295.0))
        return hata(YayinHatasi::beklenmeyen("createStream akış kimliği vermedi"));
    o.akis_kimligi_no = uint32_t(d[3].sayi);
    if (auto r = komut_gonder(o, o.akis_kimligi_no, {S("publish"), N(5), AmfDegeri::bos(), S(k), S("live")}); !r)
        return r;
    return yayin_baslangicini_bekle(o, son_an_us, anahtar);
}

Sonuc<void, YayinHatasi> yayin_baslangicini_bekle(RtmpOturumu& o, int64_t son_an_us, std::string_view anahtar) {
    for (;;) {
        auto adim = bekleme_adimi(o, son_an_us, 3);
        if (!adim) return hata(adim.hata());
        if (!adim->has_value()) continue;
        const auto& k = **adim;
        if (k.empty() || k[0].tur != AmfTuru::Metin) continue;
        const auto bilgi = durum_bilgisi(k);
        if (k[0].metin == "_error") return hata(YayinHatasi::reddedildi(red_kodu(bilgi.kod.value_or(""), anahtar)));
        if (k[0].metin != "onStatus") continue;
        if (bilgi.kod == "NetStream.Publish.Start") return {};
        if (bilgi.seviye == "error") return hata(YayinHatasi::reddedildi(red_kodu(bilgi.kod.value_or(""), anahtar)));
    }
}

Sonuc<void, YayinHatasi> ust_veri_gonder(RtmpOturumu& o, const AkisParametreleri& p) {
    std::vector<AmfOzelligi> ozellikler = {
        {"width", N(p.genislik)},
        {"height", N(p.yukseklik)},
        {"framerate", N(p.kare_hizi)},
        {"videocodecid", N(7)},
        {"videodatarate", N(p.goruntu_bit_hizi / 1000.0)},
    };
    if (p.ses_var == 1) {
        ozellikler.push_back({"audiocodecid", N(10)});
        ozellikler.push_back({"audiodatarate", N(p.ses_bit_hizi / 1000.0)});
        ozellikler.push_back({"audiosamplerate", N(p.ornekleme_hizi)});
        ozellikler.push_back({"audiosamplesize", N(16)});
        ozellikler.push_back({"stereo", AmfDegeri::mantiksal(p.kanal_sayisi == 2)});
    }
    ozellikler.push_back({"encoder", S("Vavudevi")});
    RtmpMesaji m{18, 0, o.akis_kimligi_no,
                 amf_degerlerini_yaz({S("@setDataFrame"), S("onMetaData"), AmfDegeri::ecma_dizisi(std::move(ozellikler))})};
    return mesaj_gonder(o, KANAL_UST_VERI, std::move(m));
}

Sonuc<size_t, YayinHatasi> bir_kez_oku(RtmpOturumu& o) {
    auto r = o.akis->oku(o.okuma_tamponu.data(), o.okuma_tamponu.size());
    if (!r) {
        if (okuma_bos(r.hata())) return size_t(0);
        return hata(YayinHatasi::io(r.hata()));
    }
    if (*r == 0) return hata(YayinHatasi::kapandi());
    const size_t n = *r;
    o.okunan_bayt += n;
    auto m = parca::parca_akisi(o.parca_okuyucu, std::span<const uint8_t>(o.okuma_tamponu.data(), n));
    if (!m) return hata(YayinHatasi::beklenmeyen("bozuk parça akışı"));
    for (auto& x : *m) o.bekleyen_mesajlar.push_back(std::move(x));
    if (o.onay_penceresi != 0 && o.okunan_bayt - o.onaylanan_bayt >= o.onay_penceresi) {
        o.onaylanan_bayt = o.okunan_bayt;
        const uint32_t t = uint32_t(o.okunan_bayt);
        RtmpMesaji onay{3, 0, 0, {uint8_t(t >> 24), uint8_t(t >> 16), uint8_t(t >> 8), uint8_t(t)}};
        if (auto w = mesaj_gonder(o, KANAL_DENETIM, std::move(onay)); !w) return hata(w.hata());
    }
    return n;
}

Sonuc<std::optional<std::vector<AmfDegeri>>, YayinHatasi> denetim_mesajini_isle(RtmpOturumu& o,
                                                                             const RtmpMesaji& m) {
    using Sonuc_ = std::optional<std::vector<AmfDegeri>>;
    switch (m.tur) {
        case 4:
            if (m.veri.size() >= 6 && m.veri[0] == 0 && m.veri[1] == 6) {
                RtmpMesaji yanit{4, 0, 0, {0, 7, m.veri[2], m.veri[3], m.veri[4], m.veri[5]}};
                if (auto r = mesaj_gonder(o, KANAL_DENETIM, std::move(yanit)); !r) return hata(r.hata());
            }
            return Sonuc_();
        case 5:
            if (m.veri.size() >= 4)
                o.onay_penceresi = uint32_t(m.veri[0]) << 24 | uint32_t(m.veri[1]) << 16 |
                                   uint32_t(m.veri[2]) << 8 | m.veri[3];
            return Sonuc_();
        case 17:
        case 20: {
            if (m.tur == 17 && m.veri.empty()) return Sonuc_();
            auto d = amf_degerlerini_oku(std::span<const uint8_t>(m.veri).subspan(m.tur == 17 ? 1 : 0));
            // A command that does not decode is dropped as if it were none.
            if (!d) return Sonuc_();
            return Sonuc_(std::move(*d));
        }
        default: return Sonuc_();
    }
}

Sonuc<void, YayinHatasi> mesaj_gonder(RtmpOturumu& o, uint32_t kanal, RtmpMesaji m) {
    o.gonderme_tamponu.clear();
    parca::parcala(kanal, m, o.gonderme_tamponu);
    return ham_yaz(o, o.gonderme_tamponu);
}

Sonuc<void, YayinHatasi> gelenleri_yokla(RtmpOturumu& o, std::string_view anahtar) {
    o.son_yoklama_us = saat::simdi_us();
    for (int i = 0; i < 16; ++i) {
        auto r = bir_kez_oku(o);
        if (!r) return hata(r.hata());
        if (*r == 0) break;
    }
    while (!o.bekleyen_mesajlar.empty()) {
        RtmpMesaji m = std::move(o.bekleyen_mesajlar.front());
        o.bekleyen_mesajlar.pop_front();
        auto k = denetim_mesajini_isle(o, m);
        if (!k) return hata(k.hata());
        if (!k->has_value()) continue;
        const auto& d = **k;
        const auto bilgi = durum_bilgisi(d);
        const bool kapat = !d.empty() && d[0].tur == AmfTuru::Metin && d[0].metin == "close";
        if (bilgi.seviye == "error" || kapat)
            return hata(YayinHatasi::reddedildi(red_kodu(bilgi.kod.value_or(""), anahtar)));
    }
    return {};
}

Sonuc<std::unique_ptr<ag::BaytAkisi>, YayinHatasi> yayini_kapat(RtmpOturumu o) {
    auto r = komut_gonder(o, 0, {S("deleteStream"), N(6), AmfDegeri::bos(), N(o.akis_kimligi_no)});
    if (!r) return hata(r.hata());
    return std::move(o.akis);
}

Sonuc<uint64_t, YayinHatasi> baglantiyi_sina(const YayinAdresi& adres, const std::optional<std::string>& ek_kok) {
    const int64_t bas = saat::simdi_us();
    if (const auto* srt = adres.srt()) {
        // Resolution, then the induction alone under 10 s; the socket closes at once after it.
        auto r = srt::baglantiyi_sina(srt->sunucu, srt->kapi);
        if (!r) return hata(std::move(r).hata());
        return uint64_t(saat::simdi_us() - bas) / 1000;
    }
    const auto& r = *adres.rtmp();
    auto akis = rtmp_baglantisi_ac(r, ek_kok);
    if (!akis) return hata(akis.hata());
    const int64_t gecen = saat::simdi_us() - bas;
    const int64_t son = saat::simdi_us() + std::max<int64_t>(0, 10'000'000 - gecen);
    auto o = rtmp_baglan(std::move(*akis), r, "", son);
    if (!o) return hata(o.hata());
    // Dropping the session closes the connection; no stream was created, so nothing else is sent.
    { RtmpOturumu bitti = std::move(*o); }
    return uint64_t(saat::simdi_us() - bas) / 1000;
}

}  // namespace istemci
