// The "VERİ KAYNAĞI" row of the preparation page: one tab button per source (the partner service
// only while its identity is linked), the effective source selected; a click on another source
// asks for it, a click on the selected one asks nothing. Choosing the external feed starts no feed.
// Main thread, inside a pass.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "kimlik/isci/hesap_kayitlari.h"
#include "platform/arayuz.h"
#include "uygulama/src/veri/turler.h"

namespace mac {

void veri_kaynagi_secimi(arayuz::Ui& ui, std::span<const Baglanti> baglantilar, std::optional<VeriKaynagi> secim,
                         std::optional<uint8_t>& veri_kaynagi_istegi);

}  // namespace mac
