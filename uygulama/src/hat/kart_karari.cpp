#include "uygulama/src/hat/kart_karari.h"

#include <sys/stat.h>

#include <atomic>
#include <fstream>

#include "cikis/kodlayici_secimi.h"
#include "cikis/sistem/kart_onbellegi.h"
#include "cikis/sistem/kart_sinamasi.h"
#include "ortak/ceviri.h"
#include "ortak/klasor.h"
#include "platform/gpu.h"

namespace kart_karari {

namespace fs = std::filesystem;
namespace kart = cikis::sistem::kart;

namespace {

std::atomic<bool> guvenli{false};
std::atomic<bool> birden_cok{false};

bool bosluk(unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// Trims ASCII white space and the Unicode spaces a text editor may leave (NBSP, ideographic ...).
std::string_view kirp(std::string_view s) {
    auto unicode_bosluk_sonda = [](std::string_view t) -> size_t {
        for (std::string_view b : {"\u00A0", "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006",
                                   "\u2007", "\u2008", "\u2009", "\u200A", "\u2028", "\u2029", "\u202F", "\u205F",
                                   "\u3000", "\u0085", "\u1680"})
            if (t.size() >= b.size() && t.substr(t.size() - b.size()) == b) return b.size();
        return 0;
    };
    auto unicode_bosluk_basta = [](std::string_view t) -> size_t {
        for (std::string_view b : {"\u00A0", "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006",
                                   "\u2007", "\u2008", "\u2009", "\u200A", "\u2028", "\u2029", "\u202F", "\u205F",
                                   "\u3000", "\u0085", "\u1680"})
            if (t.substr(0, b.size()) == b) return b.size();
        return 0;
    };
    for (;;) {
        if (!s.empty() && bosluk(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
        else if (size_t n = unicode_bosluk_basta(s)) s.remove_prefix(n);
        else break;
    }
    for (;;) {
        if (!s.empty() && bosluk(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
        else if (size_t n = unicode_bosluk_sonda(s)) s.remove_suffix(n);
        else break;
    }
    return s;
}

std::string ilk_satir(const fs::path& yol) {
    std::ifstream f(yol);
    std::string s;
    std::getline(f, s);
    return s;
}

uint32_t onaltilik(const std::string& s) {
    try {
        return uint32_t(std::stoul(s, nullptr, 16));
    } catch (...) {
        return 0;
    }
}

}  // namespace

std::optional<KartDosyalari> kart_dosyalari() {
    auto k = klasorler::uygulama_klasoru();
    if (!k) return std::nullopt;
    return KartDosyalari{*k / "kart.tsv", *k / "ekran-karti.txt"};
}

std::optional<KartTercihi> kayitli_secimi_coz(std::string_view metin) {
    if (!kart::gecerli_utf8(metin)) return std::nullopt;
    while (metin.substr(0, 3) == "\xEF\xBB\xBF") metin.remove_prefix(3);
    const auto satir = [&metin] {
        const size_t son = metin.find('\n');
        std::string_view s = metin.substr(0, son);
        metin = son == std::string_view::npos ? std::string_view{} : metin.substr(son + 1);
        if (!s.empty() && s.back() == '\r') s.remove_suffix(1);
        return kirp(s);
    };
    const std::string_view ad = satir();
    if (ad.empty()) return std::nullopt;
    KartTercihi t{std::string(ad)};
    if (const auto n = kart::isaretsiz_sayi(satir()); n && *n >= 1) t.ayni_ad_sirasi = size_t(*n - 1);
    return t;
}

std::string secim_dosyasi_metni(const KartTercihi& secim) {
    std::string s = std::string(kirp(secim.ad)) + "\n";
    if (secim.ayni_ad_sirasi > 0) s += std::to_string(secim.ayni_ad_sirasi + 1) + "\n";
    return s;
}

KartKarari kart_karari_ver(const KararOrtami& o) {
    KartKarari k;
    k.kartlar = o.kartlari_sina(o.dosyalar ? std::optional<fs::path>(o.dosyalar->onbellek) : std::nullopt,
                                o.program_yolu);
    if (o.dosyalar) {
        auto metin = kart::dosyayi_oku(o.dosyalar->secim);
        if (metin) k.kayitli_secim = kayitli_secimi_coz(*metin);
    }
    k.secim = kart::kart_sec(k.kartlar, k.kayitli_secim);

    // No card: the encoder choice stays empty (the writers then use the processor encoder).
    const KartBilgisi* satir =
        k.secim && k.secim->kart_sirasi < k.kartlar.size() ? &k.kartlar[k.secim->kart_sirasi] : nullptr;
    if (satir) {
        cikis::KodlayiciSecimi s;
        s.kart = satir->kimlik.luid;
        const auto* calisan = std::get_if<kart::Calisiyor>(&satir->sonuc);
        if (!calisan || (!k.secim->kullanici_secimi && satir->bellek_buyumesi)) {
            s.tur = cikis::KodlayiciSecimi::Tur::DonanimYok;
            s.islemciyle = true;
        } else {
            s.tur = cikis::KodlayiciSecimi::Tur::DonanimBilinen;
            s.kodlayici_sirasi = calisan->sira;
            s.islemciyle = calisan->coktu;
        }
        cikis::kodlayici_secimini_yaz(s);
    }
    guvenli.store(satir && !k.secim->kullanici_secimi && satir->bellek_buyumesi);
    birden_cok.store(k.kartlar.size() >= 2);
    return k;
}

KartKarari kart_karari_ver() {
    KararOrtami o;
    o.dosyalar = kart_dosyalari();
    std::error_code e;
    auto kendi = fs::read_symlink("/proc/self/exe", e);
    if (!e && !kendi.empty()) o.program_yolu = kendi;
    o.kartlari_sina = [](const std::optional<fs::path>& onbellek, const std::optional<fs::path>& program) {
        return kart::kartlari_sina(onbellek, program);
    };
    return kart_karari_ver(o);
}

bool guvenli_kip() { return guvenli.load(); }
bool birden_cok_kart() { return birden_cok.load(); }

std::vector<Adaptor> adaptorler() {
    std::vector<Adaptor> liste;
    for (const auto& a : gpu::egl_aygitlari()) {
        Adaptor d;
        d.ad = a.isleyici;
        d.ayri = !a.yazilim;
        d.dugum = a.dugum;
        if (!a.dugum.empty()) {
            struct stat st {};
            if (stat(a.dugum.c_str(), &st) == 0 && S_ISCHR(st.st_mode)) d.numara = uint64_t(st.st_rdev);
            const fs::path aygit = fs::path("/sys/class/drm") / fs::path(a.dugum).filename() / "device";
            d.satici_kimligi = onaltilik(ilk_satir(aygit / "vendor"));
            d.aygit_kimligi = onaltilik(ilk_satir(aygit / "device"));
        }
        liste.push_back(std::move(d));
    }
    return liste;
}

std::optional<SecilenKartKimligi> secilen_kart(const KartKarari& karar) {
    if (!karar.secim || karar.secim->kart_sirasi >= karar.kartlar.size()) return std::nullopt;
    const auto& k = karar.kartlar[karar.secim->kart_sirasi].kimlik;
    return SecilenKartKimligi{k.kart_adi, k.surucu_surumu, k.luid, k.satici_kimligi, k.aygit_kimligi, 0};
}

Sonuc<size_t, std::string> adaptor_secici(const std::vector<Adaptor>& a, const SecilenKartKimligi& kart) {
    if (a.empty()) return hata(std::string(ceviri::t("uygun ekran kartı yok")));
    auto ayni_kimlik = [&](const Adaptor& d) {
        return d.satici_kimligi == kart.satici_kimligi && d.aygit_kimligi == kart.aygit_kimligi;
    };
    if (kart.luid != 0)
        for (size_t i = 0; i < a.size(); ++i)
            if (a[i].numara == kart.luid) return i;
    for (size_t i = 0; i < a.size(); ++i)
        if (ayni_kimlik(a[i]) && a[i].ad == kart.ad) return i;
    for (size_t i = 0; i < a.size(); ++i)
        if (ayni_kimlik(a[i])) return i;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].ayri) return i;
    return size_t{0};
}

std::optional<size_t> cizen_kart(const std::vector<KartBilgisi>& kartlar, const Adaptor* adaptor,
                                 std::string_view isleyici) {
    if (adaptor && adaptor->numara != 0)
        for (size_t i = 0; i < kartlar.size(); ++i)
            if (kartlar[i].kimlik.luid == adaptor->numara && kartlar[i].kimlik.kart_adi == isleyici) return i;
    for (size_t i = 0; i < kartlar.size(); ++i)
        if (kartlar[i].kimlik.kart_adi == isleyici) return i;
    return std::nullopt;
}

KartTercihi kart_tercihi(const std::vector<KartBilgisi>& kartlar, size_t sira) {
    KartTercihi t{sira < kartlar.size() ? kartlar[sira].kimlik.kart_adi : std::string()};
    for (size_t i = 0; i < sira && i < kartlar.size(); ++i)
        if (kartlar[i].kimlik.kart_adi == t.ad) ++t.ayni_ad_sirasi;
    return t;
}

}  // namespace kart_karari
