// Cleaning texts that come from outside before they are shown: white space runs become one blank
// and over-long words ("…") cannot stretch a notice. Used for server texts and for the credential
// store's error descriptions; it sits here so that platform/ can use it. And the translation of
// such texts, piece by piece, for every screen that shows them. Pure; any thread.
#pragma once

#include <string>
#include <string_view>

namespace sunucu {

// Words split at Unicode white space, each word of 21 or more characters (code points) replaced by
// "…", joined with single blanks. White space only gives the empty text.
std::string metni_sadelestir(std::string_view metin);

// The same fold without cutting words: for names, labels and times, which must stay whole (an
// e-mail address or "2024-05-01T12:34:56.789Z" is one long word); screens cut them by width.
std::string boslugu_katla(std::string_view metin);

// With the English interface, the fixed Turkish pieces that server and worker texts are built of
// are replaced by their translation, every piece wherever it stands; otherwise the text is
// returned as it is. The account and match screens apply it to what they show.
std::string hata_metnini_cevir(std::string metin);

}  // namespace sunucu
