// The match screens' share of the frame's request record: each control writes one field, a later
// write of the same field in the frame replaces the earlier one (the local set-up commands are kept
// in the order written), and the request applier carries them out after the interface pass.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "kimlik/mac/guncelleme.h"
#include "kimlik/mac/tipler.h"
#include "uygulama/src/mac/yerel_komut.h"
#include "uygulama/src/veri/gorunum_istegi.h"
#include "uygulama/src/veri/turler.h"

namespace mac {

struct KonsolIstekleri {
    // A clock button: the operation and its caption, which becomes the write's label.
    std::optional<std::pair<SaatIslemi, std::string>> saat_islemi;
    // An event kind button: the kind and the side (0 home, 1 away; any other side starts nothing).
    std::optional<std::pair<OlayTuru, uint8_t>> olay_baslat;
    // The pick of the entry step: none; the step skipped (inner none); a player id.
    std::optional<std::optional<std::string>> oyuncu_secimi;
    bool girisi_iptal = false;
    bool geri_al = false;
    std::optional<std::string> silinecek_olay;
    std::optional<Sahne> sahne_secimi;
    bool yayina_al = false;
    std::optional<bool> skorbord_gorunur;
    std::optional<bool> once_onizle;
    bool gorunum_ac = false;
    bool sonucu_kapat = false;
    bool yine_de_ekle = false;
    bool etkinlige_git = false;
    // "Konsolu aç": the match id and its title.
    std::optional<std::pair<std::string, std::string>> konsolu_ac;
    bool maclara_don = false;
    bool canliya_gec = false;
    std::optional<KesifPenceresi> mac_listesi_iste;
    std::optional<EtkinlikTuru> etkinlik_turu_sec;
    std::vector<YerelMacKomutu> yerel_komut;
    // A look change of the look card; the interface root moves it into the record's look request.
    std::optional<grafik::GorunumIstegi> gorunum_degisikligi;
};

}  // namespace mac
