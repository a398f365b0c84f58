#include "kimlik/sunucu/zarf.h"

#include "kimlik/json/kayit.h"
#include "ortak/metin.h"
#include "platform/harf.h"

namespace sunucu {
namespace {

using json_oku::Alan;
using json_oku::Deger;
using json_oku::Gereklilik;
using json_oku::KayitTanimi;
using json_oku::Okuma;
using json_oku::Yineleme;

constexpr Alan<HataGovdesi> HATA_GOVDESI_ALANLARI[] = {
    {"code", Gereklilik::Istege, [](Deger d, HataGovdesi& h) { return json_oku::metni_oku(d, h.kod); }},
    {"message", Gereklilik::Istege, [](Deger d, HataGovdesi& h) { return json_oku::metni_oku(d, h.mesaj); }},
    {"reference", Gereklilik::Istege, [](Deger d, HataGovdesi& h) { return json_oku::metni_oku(d, h.referans); }},
};
constexpr KayitTanimi<HataGovdesi> HATA_GOVDESI{"HataGovdesi", Yineleme::Reddedilir, HATA_GOVDESI_ALANLARI};

constexpr Alan<Zarf> ZARF_ALANLARI[] = {
    {"success", Gereklilik::Istege,
     [](Deger d, Zarf& z) {
         bool b = false;
         Okuma h = json_oku::mantigi_oku(d, b);
         if (!h) z.basari = b;
         return h;
     }},
    {"data", Gereklilik::Istege,
     [](Deger d, Zarf& z) {
         z.veri = d.indeks();
         return Okuma{};
     }},
    {"code", Gereklilik::Istege, [](Deger d, Zarf& z) { return json_oku::metni_oku(d, z.kod); }},
    {"error", Gereklilik::Istege,
     [](Deger d, Zarf& z) { return json_oku::kayit_oku(d, HATA_GOVDESI, z.hata.emplace()); }},
};
constexpr KayitTanimi<Zarf> ZARF{"Zarf", Yineleme::Reddedilir, ZARF_ALANLARI};

// The code names the session or the token, after Unicode upper-casing (so "sessıon" counts too).
bool oturum_kodu_mu(const std::string& kod) {
    const std::string b = harf::buyuk_harf(kod);
    for (std::string_view parca : {"TOKEN", "SESSION", "OTURUM", "ACCOUNT_INACTIVE"})
        if (b.find(parca) != std::string::npos) return true;
    return false;
}

// A support reference is shown only when it is short and plain.
std::optional<std::string> referans_ayikla(const std::optional<std::string>& r) {
    if (!r) return std::nullopt;
    const std::string_view k = metin::kirp(*r);
    if (k.empty() || k.size() > 20) return std::nullopt;
    for (char c : k)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_'))
            return std::nullopt;
    return std::string(k);
}

// The fixed text of a code, the same for a rejected session and a refused call.
std::optional<std::string_view> kod_metni(const std::string& kod) {
    if (kod == "DESKTOP_ACCOUNT_INACTIVE") return "Hesabın kapatılmış — destekle görüş.";
    if (kod == "DESKTOP_LOGIN_FAILED") return "E-posta ve parolanı kontrol et.";
    if (kod == "INVALID_DEVICE_CODE") return "Panelden yeni bir kod al.";
    return std::nullopt;
}

std::string doldur(std::string_view sablon, std::initializer_list<std::string> degerler) {
    std::string o;
    auto it = degerler.begin();
    for (size_t i = 0; i < sablon.size(); ++i) {
        if (sablon[i] == '{' && i + 1 < sablon.size() && sablon[i + 1] == '}' && it != degerler.end()) {
            o += *it++;
            ++i;
        } else {
            o += sablon[i];
        }
    }
    return o;
}

}  // namespace

Sonuc<std::pair<json_oku::Belge, Zarf>, std::string> zarfi_oku(std::string_view govde) {
    auto b = json_oku::Belge::oku(govde);
    if (!b) return hata(json_oku::konumlu(b.hata(), govde));
    Zarf z;
    if (Okuma h = json_oku::kayit_oku(b->kok(), ZARF, z)) return hata(json_oku::konumlu(*h, govde));
    return std::pair<json_oku::Belge, Zarf>(std::move(*b), std::move(z));
}

Sonuc<json_oku::Veri, SunucuHatasi> yaniti_coz(uint16_t durum, std::string_view govde) {
    auto okunan = zarfi_oku(govde);
    if (!okunan) {
        if (durum >= 500) return hata(SunucuHatasi::ariza(durum, std::nullopt, std::string(ARIZA_MESAJI)));
        return hata(SunucuHatasi::okunamadi(doldur("{} (durum {}, {} bayt)", {okunan.hata(), std::to_string(durum),
                                                                               std::to_string(govde.size())})));
    }
    auto& [belge, z] = *okunan;
    std::string kod(BILINMEYEN_KOD);
    if (z.kod)
        kod = *z.kod;
    else if (z.hata && z.hata->kod)
        kod = *z.hata->kod;
    std::string mesaj = (z.hata && z.hata->mesaj) ? *z.hata->mesaj : std::string(VARSAYILAN_MESAJ);

    if (durum == 401) {
        const auto tur = oturum_kodu_mu(kod) ? SunucuHatasi::Tur::OturumReddedildi : SunucuHatasi::Tur::Reddedildi;
        return hata(SunucuHatasi::reddedildi(tur, durum, std::move(kod), std::move(mesaj)));
    }
    if (durum >= 500)
        return hata(SunucuHatasi::ariza(durum, referans_ayikla(z.hata ? z.hata->referans : std::nullopt),
                                        std::move(mesaj)));
    if (durum >= 400 || z.basari == false)
        return hata(SunucuHatasi::reddedildi(SunucuHatasi::Tur::Reddedildi, durum, std::move(kod), std::move(mesaj)));
    if (!z.veri) return hata(SunucuHatasi::okunamadi(doldur("durum {} ama `data` yok", {std::to_string(durum)})));
    return json_oku::Veri{std::move(belge), *z.veri};
}

std::string hata_metni(const SunucuHatasi& h) {
    using T = SunucuHatasi::Tur;
    switch (h.tur) {
        case T::Ulasilamiyor:
            return doldur("sunucuya ulaşılamıyor: {}", {metni_sadelestir(h.metin)});
        case T::OturumReddedildi:
        case T::Reddedildi: {
            const std::string mesaj = metni_sadelestir(h.mesaj);
            if (auto k = kod_metni(h.kod)) return mesaj + " " + std::string(*k);
            if (h.tur == T::OturumReddedildi) return doldur("{} Yeniden giriş yapman gerekiyor.", {mesaj});
            return mesaj;
        }
        case T::SunucuArizasi:
            if (h.referans)
                return doldur("sunucu şu an yanıt veremiyor ({}): {} Birazdan tekrar dene; sürerse destek referansı: {}",
                              {std::to_string(h.durum), metni_sadelestir(h.mesaj), metni_sadelestir(*h.referans)});
            return doldur("sunucu şu an yanıt veremiyor ({}): {}", {std::to_string(h.durum), metni_sadelestir(h.mesaj)});
        case T::GecersizAdres:
            return doldur("sunucu adresi geçersiz (yapılandırma): {}", {metni_sadelestir(h.metin)});
        case T::Okunamadi:
            return doldur("yanıt okunamadı: {}", {metni_sadelestir(h.metin)});
    }
    return {};
}

std::optional<Tarih> tarih_ayikla(std::string_view m) {
    if (m.size() < 10 || m[4] != '-' || m[7] != '-') return std::nullopt;
    for (size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (m[i] < '0' || m[i] > '9') return std::nullopt;
    auto sayi = [&](size_t bas, size_t n) {
        unsigned v = 0;
        for (size_t i = bas; i < bas + n; ++i) v = v * 10 + unsigned(m[i] - '0');
        return v;
    };
    const unsigned ay = sayi(5, 2), gun = sayi(8, 2);
    if (ay < 1 || ay > 12 || gun < 1 || gun > 31) return std::nullopt;
    return Tarih{uint16_t(sayi(0, 4)), uint8_t(ay), uint8_t(gun)};
}

}  // namespace sunucu

HesapHataKodu HesapHataKodu::koddan(std::string_view kod) {
    struct Eslesme {
        std::string_view kod;
        Tur tur;
    };
    static constexpr Eslesme tablo[] = {
        {"DESKTOP_PASSWORD_WRONG", Tur::ParolaYanlis},
        {"DESKTOP_DELETE_CONFIRM_MISMATCH", Tur::SilmeOnayiUyusmuyor},
        {"DESKTOP_ACCOUNT_PENDING_ORDER", Tur::BekleyenSiparis},
        {"DESKTOP_RESTORE_EXPIRED", Tur::GeriAlmaSuresiDoldu},
        {"DESKTOP_LOGIN_FAILED", Tur::GirisBasarisiz},
        {"RATE_LIMIT_EXCEEDED", Tur::CokFazlaDeneme},
    };
    for (const auto& e : tablo)
        if (e.kod == kod) return {e.tur, {}};
    return {Tur::Diger, std::string(kod)};
}
