// The match server's records over arbitrary bytes: the body is read as a tree, then as the console,
// the match list and a board, each converted to the match model as the match worker does. Nothing
// crashes, and every picture address that reaches the model from a server elsewhere passes the
// picture address check (so never names this computer or its link).
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "kimlik/gorsel.h"
#include "kimlik/json/agac.h"
#include "kimlik/mac/donustur.h"
#include "kimlik/mac/tel.h"

namespace {

void adresi_denetle(const std::optional<std::string>& a) {
    if (a && (gorsel::adresi_dogrula(*a) != a || gorsel::yerel_ad_mi(*a))) std::abort();
}

void takimi_denetle(const mac::Takim& t) {
    adresi_denetle(t.arma);
    for (const auto& o : t.kadro) adresi_denetle(o.foto);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* veri, size_t boy) {
    const std::string_view govde(reinterpret_cast<const char*>(veri), boy);
    auto b = json_oku::Belge::oku(govde);
    if (!b) return 0;
    const json_oku::Deger d = b->kok();
    if (auto k = mac::tipler::konsol_oku(d)) {
        const mac::KonsolOkumasi o = mac::tipler::konsolu_donustur(std::move(*k));
        adresi_denetle(o.durum.turnuva_logosu);
        takimi_denetle(o.durum.ev);
        takimi_denetle(o.durum.deplasman);
        for (const auto& olay : o.durum.olaylar) adresi_denetle(olay.oyuncu_foto);
    }
    if (auto k = mac::tipler::kesif_oku(d))
        for (auto& m : k->maclar) (void)mac::tipler::liste_ogesi(std::move(m));
    if (auto t = mac::tipler::tablo_oku(d)) (void)mac::tipler::tabloyu_duzenle(std::move(*t));
    return 0;
}
