// Cleaning texts that come from outside before they are shown: white space runs become one blank
// and over-long words ("…") cannot stretch a notice. Used for server texts and for the credential
// store's error descriptions; it sits here so that platform/ can use it. Pure; any thread.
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

}  // namespace sunucu
