// Application states as the screen tests start them when a screen is fed through the frame.
#pragma once

#include <chrono>
#include <memory>
#include <utility>

#include "uygulama/src/durum/uygulama_durumu.h"

namespace sinama {

// The disk poll marked fresh at `simdi`, so that the frame reads no disk.
inline void disk_olcumu_taze(UygulamaDurumu& d, UygulamaDurumu::Ani simdi) {
    d.bos_disk_alani = uint64_t(1) << 40;
    d.son_disk_olcumu = simdi;
}

// Entry `n` of the source list opened on `yakalayici` (a capturer that delivers nothing when none
// is given).
inline void kaynagi_ac(UygulamaDurumu& d, size_t n, std::unique_ptr<yakalama::Yakalayici> yakalayici = {}) {
    yakalama::AcikKaynak k;
    k.ad = d.kaynaklar.at(n).ad;
    k.liste_indeksi = n;
    k.yakalayici = yakalayici ? std::move(yakalayici) : std::make_unique<yakalama::Yakalayici>();
    d.acik_kaynaklar.push_back(std::move(k));
}

}  // namespace sinama
