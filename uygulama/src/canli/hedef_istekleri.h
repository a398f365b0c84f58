// The destinations page's share of the frame's request record: every field absent at the start of a
// frame, a later write in the frame replacing an earlier one; the request applier consumes the whole
// group once per frame and then writes the destinations file again.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "uygulama/src/canli/kalite.h"

// The weak-connection level: the streams' bitrate factor 100, 75, 50 or 30 %.
enum class ZayifBaglanti : uint8_t { Kapali = 0, Biraz = 1, Yari = 2, Cok = 3 };

struct HedefIstekleri {
    // nickname, address
    std::optional<std::pair<std::string, std::string>> yeni_hedef;
    // destination id and the typed stream key (for SRT: its stream id) or passphrase
    std::optional<std::pair<uint32_t, std::string>> hedef_anahtari_kaydet;
    std::optional<std::pair<uint32_t, std::string>> hedef_parolasi_kaydet;
    std::optional<uint32_t> hedef_sil;
    std::optional<uint32_t> hedef_anahtari_sil;
    std::optional<uint32_t> hedef_parolasi_sil;
    std::optional<std::pair<uint32_t, bool>> hedef_dahil;
    std::optional<std::pair<uint32_t, bool>> hedef_dikey;
    // `Kalite::Yok`: no own quality, the main one applies
    std::optional<std::pair<uint32_t, Kalite>> hedef_kalitesi;
    std::optional<bool> iso_kaydi_istegi;
    std::optional<ZayifBaglanti> zayif_baglanti_istegi;

    bool operator==(const HedefIstekleri&) const = default;
};
