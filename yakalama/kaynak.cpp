#include "yakalama/kaynak.h"

#include "ortak/ceviri.h"
#include "ortak/metin.h"

namespace yakalama {
namespace {

bool onaltilik_mi(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s) {
        const bool iyi = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (!iyi) return false;
    }
    return true;
}

std::string_view kirp(std::string_view s) {
    const auto bosluk = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    while (!s.empty() && bosluk(s.front())) s.remove_prefix(1);
    while (!s.empty() && bosluk(s.back())) s.remove_suffix(1);
    return s;
}

}  // namespace

std::string_view kaynak_turu_adi(uint8_t tur) { return ceviri::t(kaynak_turu_ham_adi(tur)); }

AnahtarBicimi anahtar_bicimi(std::string_view a) {
    if (a == kAnahtarSrt) return AnahtarBicimi::Srt;
    if (a == kAnahtarEkran) return AnahtarBicimi::Ekran;
    if (a == kAnahtarTekrar) return AnahtarBicimi::Tekrar;
    if (a == kAnahtarTelefon) return AnahtarBicimi::Telefon;
    if (a.starts_with(kAnahtarVideoOnu)) return AnahtarBicimi::Video;
    return AnahtarBicimi::Kamera;
}

std::optional<std::string_view> video_anahtari_dosyasi(std::string_view a) {
    if (anahtar_bicimi(a) != AnahtarBicimi::Video) return std::nullopt;
    return a.substr(kAnahtarVideoOnu.size());
}

KaynakAnahtari video_anahtari(std::string_view dosya) {
    KaynakAnahtari a(kAnahtarVideoOnu);
    a += dosya;
    return a;
}

void ek_kaynaklari_listele(std::vector<KaynakGirdisi>& liste, std::span<const MedyaOgesi> medya, bool tekrar_acik,
                           bool telefon_acik, bool srt_acik, bool ekran_acik) {
    for (const auto& m : medya) {
        // A stored name that is not text names no file the program wrote: it is no source.
        if (!metin::utf8_gecerli_mi(m.dosya)) continue;
        auto u = dosya_uzantisi(m.dosya);
        if (!u) continue;
        std::string k(*u);
        for (char& c : k)
            if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
        if (k != "mp4" && k != "m4v" && k != "mov") continue;
        liste.push_back({m.ad, video_anahtari(m.dosya), {}, KAYNAK_VIDEO});
    }
    if (telefon_acik)
        liste.push_back({std::string(ceviri::t("Telefon kamerası")), KaynakAnahtari(kAnahtarTelefon), {}, KAYNAK_TELEFON});
    if (srt_acik) liste.push_back({std::string(ceviri::t("SRT girişi")), KaynakAnahtari(kAnahtarSrt), {}, KAYNAK_SRT});
    if (ekran_acik) liste.push_back({std::string(ceviri::t("Ekran")), KaynakAnahtari(kAnahtarEkran), {}, KAYNAK_EKRAN});
    if (tekrar_acik)
        liste.push_back({std::string(ceviri::t("Anlık tekrar")), KaynakAnahtari(kAnahtarTekrar), {}, KAYNAK_VIDEO});
}

std::optional<KaynakGirdisi> kamera_girdileri_sonraki(std::span<const KaynakGirdisi> liste, size_t& konum) {
    while (konum < liste.size()) {
        const auto& g = liste[konum++];
        if (kamera_mi(g.tur)) return g;
    }
    return std::nullopt;
}

std::string aygit_adini_sadelestir(std::string_view ad) {
    const size_t v = ad.rfind(" VID:");
    if (v == std::string_view::npos) return std::string(ad);
    const std::string_view sonrasi = ad.substr(v + 5);
    const size_t p = sonrasi.find(" PID:");
    if (p == std::string_view::npos) return std::string(ad);
    if (!onaltilik_mi(sonrasi.substr(0, p)) || !onaltilik_mi(kirp(sonrasi.substr(p + 5)))) return std::string(ad);
    if (v == 0) return std::string(ad);
    return std::string(ad.substr(0, v));
}

std::optional<MedyaKaynagi> medya_kaynagini_bul(std::span<const KaynakGirdisi> liste, std::span<const MedyaOgesi> medya,
                                                uint32_t kimlik) {
    for (const auto& m : medya) {
        if (m.kimlik != kimlik) continue;
        if (!video_dosyasi_mi(m.dosya)) return std::nullopt;
        KaynakAnahtari a = video_anahtari(m.dosya);
        for (size_t i = 0; i < liste.size(); ++i)
            if (liste[i].anahtar == a) return MedyaKaynagi{i, std::move(a)};
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<CanliKaynakSecenegi> canli_kaynak_secenegi_sonraki(std::span<const size_t> indeksler, size_t& konum,
                                                                 std::span<const KaynakGirdisi> liste) {
    while (konum < indeksler.size()) {
        const size_t i = indeksler[konum++];
        if (i >= liste.size()) continue;
        const auto& g = liste[i];
        if (g.tur == KAYNAK_VIDEO || g.anahtar.starts_with(kAnahtarTekrar)) continue;
        std::string kisa = aygit_adini_sadelestir(g.ad);
        if (kisa != g.ad) {
            size_t ayni = 0;
            for (const auto& d : liste)
                if (aygit_adini_sadelestir(d.ad) == kisa) ++ayni;
            if (ayni > 1) kisa = g.ad;
        }
        return CanliKaynakSecenegi{g.anahtar, i, std::move(kisa)};
    }
    return std::nullopt;
}

}  // namespace yakalama
