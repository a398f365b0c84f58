// The "Hesap ve bağlantılar" page: what belongs to the operator rather than to the show. Three
// groups in one, two or three columns as the window grows: the account ("HESAP") with its cards
// and the failure and notice cards; the connections ("VERİ KAYNAKLARI", "YAYIN HESAPLARI"); the
// preferences and the about card. The account screens edit `HesapEkrani` in place; everything
// else leaves as requests. Main thread, inside a pass.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <utility>

#include "kimlik/isci/hesap_kayitlari.h"
#include "platform/arayuz.h"
#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/hesap/hesap_ekrani.h"
#include "uygulama/src/uygulayici/istekler.h"

namespace hesap_sayfasi {

struct Girdi {
    HesapEkrani* hesap = nullptr;
    std::span<const Baglanti> baglantilar;
    uint32_t olcek = 100;
    const EkranKartiSecimi* kart = nullptr;
    std::optional<std::pair<std::string, std::string>> surum;  // installed name and version
};

// The page in its own vertical scroll area "hesap-sayfasi".
void hesap_ve_baglantilar_sayfasi(arayuz::Ui& ui, const Girdi& g, ArayuzIstekleri& i);

// Group 0 alone (the account cards and the outcome cards).
void hesap_grubu(arayuz::Ui& ui, HesapEkrani& e, ArayuzIstekleri& i);

}  // namespace hesap_sayfasi
