// The interface preferences and the about card of the "Hesap ve bağlantılar" page: the language
// row, the interface-size row, the graphics-card row with its restart note, and the about card
// with the version line, the open-source notices and the web links. Each shows the value in force
// and turns a click into a request; the request applier carries it out. Main thread, in a pass.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/arayuz.h"
#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/uygulayici/istekler.h"
#include "uygulama/src/uygulayici/tercih_adimi.h"

namespace tercihler {

using arayuz::Ui;

void dil_satiri(Ui& ui, ArayuzIstekleri& i);
void arayuz_boyutu_satiri(Ui& ui, uint32_t olcek, ArayuzIstekleri& i);
// Drawn only with two cards or more; the restart note follows once a choice was saved this run.
void ekran_karti_satiri(Ui& ui, const EkranKartiSecimi& kart, ArayuzIstekleri& i);
// `surum`: the installed product's name and version, none for a development build.
void hakkinda_karti(Ui& ui, const std::optional<std::pair<std::string, std::string>>& surum, ArayuzIstekleri& i);

}  // namespace tercihler
