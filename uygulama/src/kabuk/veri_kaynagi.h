// The match-data source a show actually uses, from the operator's choice and the account's linked
// partner identities. Pure.
#pragma once

#include <optional>
#include <span>

#include "kimlik/isci/hesap_kayitlari.h"
#include "uygulama/src/kabuk/yayin_ayarlari/turler.h"

// Hand entry and the external feed are taken as chosen; otherwise (the partner service or no
// choice) the partner service when one of its identities is linked, else hand entry.
VeriKaynagi etkin_veri_kaynagi(std::optional<VeriKaynagi> secim, std::span<const Baglanti> baglantilar);
