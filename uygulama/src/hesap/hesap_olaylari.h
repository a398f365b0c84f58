// How the account worker's events change the account screens' state and the linked identities.
// The frame drains the worker's channel once per frame and folds each event here, in order.
// Pure apart from the translation tables; main thread.
#pragma once

#include <vector>

#include "kimlik/isci/mesajlar.h"
#include "uygulama/src/hesap/hesap_ekrani.h"

namespace hesap {

void hesap_olayini_isle(HesapEkrani& e, std::vector<Baglanti>& baglantilar, KimlikOlayi olay);

}  // namespace hesap
