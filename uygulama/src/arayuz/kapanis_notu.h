// The notice after an unexpected shutdown: while the last run's trace is in the application state,
// a faint amber strip says the program closed unexpectedly, what is left of that run's work, and
// offers to reopen its sources or to dismiss the notice. It writes one answer.
#pragma once

#include <string>

#include "platform/arayuz.h"
#include "uygulama/src/durum/oturum_izi.h"
#include "uygulama/src/uygulayici/istekler.h"

namespace arayuz {

// The parts that apply, joined by " · ": the half-written recording's file name, then the cut
// stream; empty when neither.
std::string kapanis_ayrintisi(const OturumIzi& iz);

// The strip's row: the note, "Yok say", "Kaynakları geri aç (n)" with n the trace's open sources
// (only when there are any), and the details in the room left.
void kapanis_notu(Ui& ui, const OturumIzi& iz, ArayuzIstekleri& istekler);

}  // namespace arayuz
