#include "uygulama/src/durum/oturum_izi.h"

#include "ortak/dosya.h"
#include "ortak/klasor.h"
#include "ortak/metin.h"

namespace {

bool yazilabilir_mi(std::string_view deger) {
    return !deger.empty() && deger.find_first_of("\t\n\r") == std::string_view::npos;
}

void satir(std::string& s, std::string_view anahtar, std::string_view deger) {
    s.append(anahtar).append("\t").append(deger).append("\n");
}

}  // namespace

std::string oturum_metni(const OturumIzi& iz) {
    std::string s = "iz\t1\n";
    for (const std::string& k : iz.acik)
        if (yazilabilir_mi(k)) satir(s, "acik", k);
    if (iz.program && yazilabilir_mi(*iz.program)) satir(s, "program", *iz.program);
    if (iz.onizleme && yazilabilir_mi(*iz.onizleme)) satir(s, "onizleme", *iz.onizleme);
    if (iz.kayit) satir(s, "kayit", yazilabilir_mi(*iz.kayit) ? std::string_view(*iz.kayit) : "-");
    if (iz.yayin) satir(s, "yayin", "1");
    return s;
}

std::optional<OturumIzi> oturum_izini_oku(const std::filesystem::path& yol) {
    const auto metin = dosya::oku(yol);
    if (!metin || !metin::utf8_gecerli_mi(*metin)) return std::nullopt;
    std::string_view m = *metin;
    OturumIzi iz;
    bool ilk = true;
    while (!m.empty()) {
        const size_t son = m.find('\n');
        std::string_view s = m.substr(0, son);
        m.remove_prefix(son == std::string_view::npos ? m.size() : son + 1);
        if (s.ends_with('\r')) s.remove_suffix(1);
        if (ilk) {
            if (s != "iz\t1") return std::nullopt;
            ilk = false;
            continue;
        }
        if (s.empty()) continue;
        const size_t sekme = s.find('\t');
        if (sekme == std::string_view::npos || s.find('\t', sekme + 1) != std::string_view::npos) return std::nullopt;
        const std::string_view anahtar = s.substr(0, sekme);
        const std::string deger(s.substr(sekme + 1));
        if (anahtar == "acik") {
            iz.acik.push_back(deger);
        } else if (anahtar == "program") {
            iz.program = deger;
        } else if (anahtar == "onizleme") {
            iz.onizleme = deger;
        } else if (anahtar == "kayit") {
            iz.kayit = deger;
        } else if (anahtar == "yayin" && deger == "1") {
            iz.yayin = true;
        } else {
            return std::nullopt;
        }
    }
    if (ilk) return std::nullopt;
    if (iz.acik.empty() && !iz.kayit && !iz.yayin) return std::nullopt;
    return iz;
}

void oturum_dosyasini_sil(const std::optional<std::filesystem::path>& veri_klasoru) {
    if (!veri_klasoru) return;
    std::error_code e;
    std::filesystem::remove(*veri_klasoru / OTURUM_DOSYASI, e);
}

OturumDosyasi::OturumDosyasi()
    : yazici_([](const std::filesystem::path& yol, std::string_view metin) {
          return bool(dosya::atomik_yaz(yol, metin, dosya::Kalicilik::YalnizOkuyucuya));
      }) {}

OturumDosyasi::OturumDosyasi(Yazici yazici) : yazici_(std::move(yazici)) {}

bool OturumDosyasi::guncelle(const OturumIzi& iz, const std::optional<std::filesystem::path>& veri_klasoru) {
    std::string metin = oturum_metni(iz);
    if (kaydedilen_ == metin || !veri_klasoru) return false;
    if (!klasorler::veri_klasorunu_hazirla(*veri_klasoru)) return false;
    if (!yazici_(*veri_klasoru / OTURUM_DOSYASI, metin)) return false;
    kaydedilen_ = std::move(metin);
    return true;
}
