#include "uygulama/src/arayuz/kok.h"

#include "uygulama/src/arayuz/tema.h"
#include "uygulama/src/kabuk/uygulama_durumu.h"

namespace arayuz {

void ana_pencereyi_ciz(Ui& kok, UygulamaDurumu&, const std::vector<std::string>&) {
    Panel sayfa;
    sayfa.kimlik = "sayfa";
    sayfa.cerceve.dolgu = tema::renk::SAYFA;
    kok.panel(sayfa, [](Ui&) {});
}

void program_penceresini_ciz(Ui& kok) {
    Panel program;
    program.kimlik = "program";
    program.cerceve.dolgu = renk(0x000000);
    kok.panel(program, [](Ui&) {});
}

}  // namespace arayuz
