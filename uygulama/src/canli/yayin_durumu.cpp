#include "uygulama/src/canli/yayin_durumu.h"

#include <algorithm>
#include <cstdio>

#include "ortak/ceviri.h"

namespace yayin {

namespace {

uint64_t gecen_sn(Ani once, Ani simdi) {
    if (simdi <= once) return 0;
    return uint64_t(std::chrono::duration_cast<std::chrono::seconds>(simdi - once).count());
}

// The rate over the window since the last measurement; the window always moves on.
// `azalan_sifir`: a count below the last one counts as no difference (whole stream) rather than
// giving no rate (a destination).
void olc(std::optional<uint32_t>& bit_hizi, std::optional<Ani>& son_olcum, uint64_t& son_bayt, uint64_t bayt,
         Ani simdi, bool azalan_sifir) {
    if (son_olcum) {
        const auto pencere = simdi > *son_olcum ? simdi - *son_olcum : Ani::duration::zero();
        if (pencere >= std::chrono::milliseconds(250)) {
            const uint64_t w = uint64_t(std::chrono::duration_cast<std::chrono::milliseconds>(pencere).count());
            if (bayt >= son_bayt || azalan_sifir) {
                const unsigned __int128 fark = bayt >= son_bayt ? bayt - son_bayt : 0;
                const unsigned __int128 hiz = fark * 8000 / w;
                bit_hizi = uint32_t(std::min<unsigned __int128>(hiz, UINT32_MAX));
            }
        }
    }
    son_olcum = simdi;
    son_bayt = bayt;
}

HedefSatiri* satir(YayinDurumu& d, uint32_t kimlik) {
    for (auto& s : d.hedefler)
        if (s.kimlik == kimlik) return &s;
    return nullptr;
}

void utf8_kod_noktalari(std::string_view s, auto&& f) {
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        if (i + n > s.size()) n = 1;
        uint32_t k = n == 1 ? c : n == 2 ? c & 0x1F : n == 3 ? c & 0x0F : c & 0x07;
        for (size_t j = 1; j < n; ++j) k = (k << 6) | (static_cast<unsigned char>(s[i + j]) & 0x3F);
        f(k, s.substr(i, n));
        i += n;
    }
}

}  // namespace

bool YayinDurumu::baglanmaya_basla() {
    if (!std::holds_alternative<Bosta>(asama)) return false;
    asama = Baglaniyor{};
    hedefler.clear();
    mesaj.reset();
    ozet.reset();
    ozet_baslangici.reset();
    hedef_dustu = false;
    return true;
}

void YayinDurumu::hedefleri_kur(const std::vector<std::pair<uint32_t, std::string>>& h) {
    hedefler.clear();
    for (const auto& [kimlik, ad] : h) {
        HedefSatiri s;
        s.ad = ad;
        s.kimlik = kimlik;
        hedefler.push_back(std::move(s));
    }
}

void YayinDurumu::hata_yaz(std::string metin) {
    if (!std::holds_alternative<Bosta>(asama)) return;
    mesaj = std::move(metin);
    hedef_dustu = false;
}

void hata_isle(YayinDurumu& d, std::string metin) {
    d.asama = Bosta{};
    d.hedefler.clear();
    d.uyarlama.reset();
    d.ozet_baslangici.reset();
    d.hedef_dustu = false;
    d.mesaj = std::move(metin);
}

void olayi_isle(YayinDurumu& d, const hat::YayinOlayi& olay, Ani simdi) {
    using O = hat::YayinOlayi;
    std::visit(
        [&](const auto& o) {
            using T = std::decay_t<decltype(o)>;
            if constexpr (std::is_same_v<T, O::Basladi>) {
                if (std::holds_alternative<Baglaniyor>(d.asama)) {
                    Yayinda y;
                    y.baslangic = simdi;
                    d.asama = y;
                    d.ozet_baslangici = simdi;
                } else if (auto* y = std::get_if<Yayinda>(&d.asama)) {
                    y->yeniden_deneme.reset();
                }
            } else if constexpr (std::is_same_v<T, O::Toplamlar>) {
                if (auto* y = std::get_if<Yayinda>(&d.asama)) {
                    y->kare = o.kare;
                    y->atilan = o.atilan;
                    olc(y->bit_hizi, y->son_olcum, y->son_bayt, o.bayt, simdi, true);
                }
            } else if constexpr (std::is_same_v<T, O::YenidenBaglaniyor>) {
                if (auto* y = std::get_if<Yayinda>(&d.asama)) {
                    y->yeniden_deneme = o.deneme;
                    y->bit_hizi.reset();
                    y->son_olcum.reset();
                }
            } else if constexpr (std::is_same_v<T, O::HedefDurumu>) {
                if (auto* s = satir(d, o.hedef)) {
                    if (auto* x = std::get_if<hat::BaglantiDurumu::Dustu>(&o.durum.deger)) {
                        d.mesaj = s->ad + ": " + x->hata;
                        d.hedef_dustu = true;
                    }
                    s->durum = o.durum;
                }
            } else if constexpr (std::is_same_v<T, O::HedefToplamlari>) {
                if (auto* s = satir(d, o.hedef)) {
                    olc(s->bit_hizi, s->son_olcum, s->son_bayt, o.bayt, simdi, false);
                    s->atilan = o.atilan;
                    s->kuyruk = o.doluluk;
                }
            } else if constexpr (std::is_same_v<T, O::BitHiziDegisti>) {
                if (o.kodlama == 0) d.uyarlama = std::pair{o.bit_hizi, o.ayarlanan};
            } else if constexpr (std::is_same_v<T, O::Bitti>) {
                if (d.ozet_baslangici) {
                    std::string ozet = ceviri::t_doldur("Yayın tamamlandı: {sure}", {{"sure", sure_metni(*d.ozet_baslangici, simdi)}});
                    if (!d.hedefler.empty()) {
                        ozet += " · ";
                        for (size_t i = 0; i < d.hedefler.size(); ++i) ozet += (i ? " + " : "") + d.hedefler[i].ad;
                    }
                    if (o.atilan > 0)
                        ozet += ceviri::t_doldur(" · {atilan} kare gitmedi", {{"atilan", std::to_string(o.atilan)}});
                    d.ozet = std::move(ozet);
                }
                d.ozet_baslangici.reset();
                d.asama = Bosta{};
                d.hedefler.clear();
                d.uyarlama.reset();
            } else if constexpr (std::is_same_v<T, O::HataylaBitti>) {
                hata_isle(d, o.mesaj);
            }
        },
        olay.deger);
}

std::string sure_metni(Ani once, Ani simdi) {
    const uint64_t s = gecen_sn(once, simdi);
    char b[48];
    if (s < 3600)
        std::snprintf(b, sizeof b, "%02llu:%02llu", (unsigned long long)(s / 60), (unsigned long long)(s % 60));
    else
        std::snprintf(b, sizeof b, "%llu:%02llu:%02llu", (unsigned long long)(s / 3600),
                      (unsigned long long)(s / 60 % 60), (unsigned long long)(s % 60));
    return b;
}

std::optional<std::string> durum_yazisi(const YayinDurumu& d, Ani simdi) {
    if (std::holds_alternative<Baglaniyor>(d.asama)) return std::string(ceviri::t("Bağlanıyor…"));
    if (std::holds_alternative<Kapaniyor>(d.asama)) return std::string(ceviri::t("Yayın kapatılıyor…"));
    if (auto* y = std::get_if<Yayinda>(&d.asama)) return sure_metni(y->baslangic, simdi);
    return std::nullopt;
}

namespace {

// A reason quoted and escaped, as the self-test prints it.
std::string tirnakla(const std::string& neden) {
    std::string m = "\"";
    utf8_kod_noktalari(neden, [&](uint32_t k, std::string_view bayt) {
        switch (k) {
            case '\\': m += "\\\\"; return;
            case '"': m += "\\\""; return;
            case '\n': m += "\\n"; return;
            case '\r': m += "\\r"; return;
            case '\t': m += "\\t"; return;
            case 0: m += "\\0"; return;
            default: break;
        }
        if (k < 0x20 || (k >= 0x7F && k < 0xA0) || k == 0xAD || (k >= 0x200B && k <= 0x200F) || k == 0xFEFF) {
            char b[16];
            std::snprintf(b, sizeof b, "\\u{%x}", k);
            m += b;
            return;
        }
        m += bayt;
    });
    return m + "\"";
}

}  // namespace

std::string baglanti_metni(const hat::BaglantiDurumu& d) {
    using B = hat::BaglantiDurumu;
    if (std::holds_alternative<B::Baglaniyor>(d.deger)) return "Baglaniyor";
    if (std::holds_alternative<B::Bagli>(d.deger)) return "Bagli";
    if (auto* y = std::get_if<B::YenidenBaglaniyor>(&d.deger)) {
        const std::string n = std::to_string(y->deneme);
        return y->neden.empty() ? "YenidenBaglaniyor(" + n + ")" : "YenidenBaglaniyor(" + n + ", " + tirnakla(y->neden) + ")";
    }
    return "Dustu(" + tirnakla(std::get<B::Dustu>(d.deger).hata) + ")";
}

}  // namespace yayin
