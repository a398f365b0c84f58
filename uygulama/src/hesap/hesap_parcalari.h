// The account screens' shared text styles and button forms. Internal to uygulama/src/hesap/.
#pragma once

#include <string>
#include <string_view>

#include "platform/arayuz.h"
#include "uygulama/src/kit/tema.h"

namespace hesap::parca {

using arayuz::Etiket;
using arayuz::Renk;
using arayuz::Ui;

inline void ekran_basligi(Ui& ui, std::string_view m) {
    ui.etiket({std::string(m), 14.0f, tema::YAZI_KALIN, tema::renk::YAZI, Etiket::Kaydirma::Acik});
}
inline void aciklama(Ui& ui, std::string_view m) {
    ui.etiket({std::string(m), 12.0f, std::nullopt, tema::renk::IKINCIL, Etiket::Kaydirma::Acik});
}
// The field-caption style; the "Hesabı sil" link wears it too.
inline Etiket alan_basligi_yazisi(std::string_view m) {
    return {std::string(m), 11.5f, std::nullopt, tema::renk::SOLUK, Etiket::Kaydirma::Acik};
}
inline void alan_basligi(Ui& ui, std::string_view m) { ui.etiket(alan_basligi_yazisi(m)); }
// The two link styles: the form's secondary links in secondary text, the legal links small in the
// link blue.
inline Etiket ikincil_baglanti(std::string_view m) { return {std::string(m), 12.0f, std::nullopt, tema::renk::IKINCIL}; }
inline Etiket yasal_baglanti(std::string_view m) { return {std::string(m), 11.5f}; }
inline void renkli_satir(Ui& ui, std::string_view m, Renk r) {
    ui.etiket({std::string(m), std::nullopt, std::nullopt, r, Etiket::Kaydirma::Acik});
}

// A button with its text in "yazi-orta" (and `renk` when given); greyed and unclickable unless
// `etkin`, with `ipucu` on hover while greyed. True on a click.
bool orta_dugme(Ui& ui, std::string_view metin, bool etkin, std::string_view ipucu,
                std::optional<Renk> renk = std::nullopt);
// A plain button, greyed unless `etkin`, with `ipucu` on hover while greyed.
bool duz_dugme(Ui& ui, std::string_view metin, bool etkin, std::string_view ipucu = {});
// A clickable text link, greyed unless `etkin`, with `ipucu` on hover while greyed.
bool metin_baglantisi(Ui& ui, const Etiket& metin, bool etkin = true, std::string_view ipucu = {});
// A horizontal row as high as its content.
void satir(Ui& ui, const std::function<void(Ui&)>& icerik);

}  // namespace hesap::parca
