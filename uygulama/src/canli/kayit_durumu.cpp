#include "uygulama/src/canli/kayit_durumu.h"

#include <algorithm>
#include <cstdlib>

#include "ortak/ceviri.h"
#include "ortak/klasor.h"
#include "yakalama/kaynak.h"

namespace kayit {

namespace fs = std::filesystem;

void KayitDurumu::olayi_isle(const hat::KayitOlayi& o, Ani simdi) {
    switch (o.tur) {
        case hat::KayitOlayi::Basladi:
            // Idle too: a failure the line reported before it took the start command brought the
            // phase back, and the line records all the same; shown, its stop reaches it.
            if (std::holds_alternative<Bekliyor>(asama) || std::holds_alternative<Bosta>(asama)) {
                asama = Kayitta{simdi, 0, 0};
                if (!o.yol.empty()) dosya = o.yol;
            }
            break;
        case hat::KayitOlayi::Ilerleme:
            if (auto* k = std::get_if<Kayitta>(&asama)) {
                k->kare = o.yazilan;
                k->atilan = o.atilan;
            }
            break;
        case hat::KayitOlayi::Bitti:
            if (dosya) {
                son = SonKayit{std::move(*dosya), o.yazilan, o.atilan, o.sayi};
                dosya.reset();
            }
            asama = Bosta{};
            break;
        case hat::KayitOlayi::Basarisiz:
            dosya.reset();
            son = o.mesaj;
            asama = Bosta{};
            break;
        default:
            break;
    }
}

std::vector<IsoKaynagi> iso_kaynaklari(bool iso, bool kayit_suruyor, std::vector<size_t> secilen,
                                       std::span<const yakalama::KaynakGirdisi> liste) {
    std::vector<IsoKaynagi> v;
    if (!iso || !kayit_suruyor) return v;
    std::sort(secilen.begin(), secilen.end());
    secilen.erase(std::unique(secilen.begin(), secilen.end()), secilen.end());
    size_t konum = 0;
    while (auto s = yakalama::canli_kaynak_secenegi_sonraki(secilen, konum, liste))
        v.push_back({std::move(s->anahtar), s->indeks, std::move(s->ad)});
    return v;
}

std::string disk_suresi_metni(uint64_t s) {
    const uint64_t h = s / 3600, m = s / 60 % 60;
    if (s < 3600) {
        if (m == 0) return std::string(ceviri::t("disk doluyor"));
        return ceviri::t_doldur("disk {d} dk", {{"d", std::to_string(m)}});
    }
    if (s < 360'000) return ceviri::t_doldur("disk {s} sa {d} dk", {{"s", std::to_string(h)}, {"d", std::to_string(m)}});
    return std::string(ceviri::t("disk 99+ sa"));
}

fs::path kayit_klasoru(const fs::path& ev) {
    fs::path taban = ev / "Videos";
    const char* home = std::getenv("HOME");
    if (home && *home && fs::path(home) == ev)
        if (auto v = klasorler::bilinen_klasor(klasorler::BilinenKlasor::Videolar)) taban = *v;
    return klasorler::urun_klasoru_sec(taban, klasorler::URUN_ADI, klasorler::ESKI_URUN_ADI);
}

std::optional<std::string> kayit_uyarisi(bool program_goruntusu_var, bool mikrofon_acik) {
    std::string nedenler;
    if (!program_goruntusu_var) nedenler = std::string(ceviri::t("PROGRAM'da görüntü kaynağı yok"));
    if (!mikrofon_acik) {
        if (!nedenler.empty()) nedenler += " · ";
        nedenler += std::string(ceviri::t("mikrofon kapalı"));
    }
    if (nedenler.empty()) return std::nullopt;
    return ceviri::t_doldur("{} — yine de kaydetmek için yeniden bas", {{"", nedenler}});
}

}  // namespace kayit
