#include "uygulama/src/mac/skor_metinleri.h"

#include <charconv>
#include <cstdio>
#include <tuple>

#include "ortak/ceviri.h"

namespace grafik {

namespace {

using std::chrono::nanoseconds;

std::string sayi(uint32_t d) { return std::to_string(d); }

std::string tenis_sayisi(uint32_t s) {
    static constexpr const char* kAdlar[] = {"0", "15", "30", "40"};
    return kAdlar[std::min<uint32_t>(s, 3)];
}

std::pair<std::string, std::string> skor_yazilari(const mac::SkorMaci& m) {
    const auto [h, a] = m.sayilar;
    const bool tenis = m.ayar->kural.tur == mac::SayiKuraliTuru::Tenis;
    if (!tenis || (m.oyunlar[0] == 6 && m.oyunlar[1] == 6)) return {sayi(h), sayi(a)};
    if (h >= 3 && a >= 3) {
        if (h == a) return {"40", "40"};
        const std::string av(ceviri::t("AV"));
        return h > a ? std::pair{av, std::string("40")} : std::pair{std::string("40"), av};
    }
    return {tenis_sayisi(h), tenis_sayisi(a)};
}

std::string donem_yazisi(const mac::SkorMaci& m) {
    const mac::SporAyari& ayar = *m.ayar;
    if (m.kazanan != 2) return std::string(ceviri::t("MAÇ SONU"));
    if (ayar.donem_sozcugu.empty()) return {};
    const std::string kelime(ceviri::t(ayar.donem_sozcugu));
    if (ayar.kural.tur != mac::SayiKuraliTuru::Sayi)
        return ceviri::t_doldur("{}. {}", {{{}, sayi(uint32_t(m.biten_setler.size()) + 1)}, {{}, kelime}});
    const uint32_t p = m.donem, r = ayar.normal_donem;
    if (p <= r) return ceviri::t_doldur("{}. {}", {{{}, sayi(p)}, {{}, kelime}});
    if (p == r + 1) return std::string(ceviri::t("UZATMA"));
    return ceviri::t_doldur("{n}. UZATMA", {{"n", sayi(p - r)}});
}

// "09:58" from a minute on, "9.4" below it.
std::string saat_yazisi(nanoseconds kalan) {
    const auto sn = std::chrono::duration_cast<std::chrono::seconds>(kalan).count();
    char b[32];
    if (sn >= 60) {
        std::snprintf(b, sizeof b, "%02lld:%02lld", static_cast<long long>(sn / 60), static_cast<long long>(sn % 60));
    } else {
        const auto onda = (kalan - std::chrono::seconds(sn)).count() / 100'000'000;
        std::snprintf(b, sizeof b, "%lld.%lld", static_cast<long long>(sn), static_cast<long long>(onda));
    }
    return b;
}

// A score text as a number: an optional "+" and decimal digits; anything else ("AV") is 0.
uint32_t skor_sayisi(std::string_view s) {
    if (s.starts_with('+')) s.remove_prefix(1);
    uint32_t d = 0;
    const auto [son, hata] = std::from_chars(s.data(), s.data() + s.size(), d);
    return s.empty() || hata != std::errc{} || son != s.data() + s.size() ? 0 : d;
}

}  // namespace

SkorMetinleri skor_metinleri(const mac::SkorMaci& m, std::chrono::steady_clock::time_point simdi) {
    SkorMetinleri t;
    std::tie(t.ev_skor, t.dep_skor) = skor_yazilari(m);
    t.biten_setler = m.biten_setler;
    t.donem = donem_yazisi(m);
    if (m.ayar->donem_dk) t.saat = saat_yazisi(m.kalan_sure(simdi));
    if (m.ayar->kural.tur != mac::SayiKuraliTuru::Sayi) t.kazanilan_setler = m.kazanilan_setler();
    if (m.ayar->kural.tur == mac::SayiKuraliTuru::Tenis) t.oyunlar = m.oyunlar;
    return t;
}

std::optional<SahneIcerigi> set_skor_karti(VeriKaynagi kaynak, EtkinlikTuru etkinlik, const mac::SkorMaci* m,
                                          std::chrono::steady_clock::time_point simdi) {
    if (kaynak != VeriKaynagi::Elle || !skor_sporu_mu(etkinlik) || !m || !m->skor_karti_gosteriliyor) return std::nullopt;
    const SkorMetinleri t = skor_metinleri(*m, simdi);
    sahne_turu::SkorKarti k;
    k.baslik = t.donem;
    k.ev_adi = m->ev_adi;
    k.dep_adi = m->deplasman_adi;
    if (t.kazanilan_setler) {
        k.ev_skor = (*t.kazanilan_setler)[0];
        k.dep_skor = (*t.kazanilan_setler)[1];
    } else {
        k.ev_skor = skor_sayisi(t.ev_skor);
        k.dep_skor = skor_sayisi(t.dep_skor);
    }
    uint32_t n = 0;
    for (const auto& [ev, dep] : t.biten_setler) {
        ++n;
        k.satirlar.push_back({0, ceviri::t_doldur("{n}. set  {}", {{"n", sayi(n)}, {{}, sayi(ev)}})});
        k.satirlar.push_back({1, sayi(dep)});
    }
    k.ev_renk = m->ev_rengi;
    k.dep_renk = m->deplasman_rengi;
    return SahneIcerigi{{}, std::nullopt, std::move(k)};
}

}  // namespace grafik
