// How the RTMP publisher reads the server's commands: whether one is the reply to a transaction,
// the status information it carries, and the short code text a refusal is reported with (cleaned,
// and never holding the stream key). Pure; the sender's or the probe's thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ortak/sonuc.h"
#include "yayin/amf.h"
#include "yayin/kayitlar.h"

namespace istemci {

struct DurumBilgisi {
    std::optional<std::string> seviye;  // "level"
    std::optional<std::string> kod;     // "code"
};

// None: the command is not the reply to `islem`. Otherwise a success with all its values, or the
// refusal `YayinHatasi::Reddedildi`.
std::optional<Sonuc<std::vector<AmfDegeri>, YayinHatasi>> yanit_esle(const std::vector<AmfDegeri>& komut,
                                                                     double islem, std::string_view anahtar);

// "level" and "code" of the first Object or ECMA array, from the third value on, that has either.
DurumBilgisi durum_bilgisi(const std::vector<AmfDegeri>& komut);

// A refusal's code text: letters, digits and "." only, at most 64; "Reddedildi" when nothing is
// left or when the code holds the (non-empty) stream key.
std::string red_kodu(std::string_view kod, std::string_view anahtar);

}  // namespace istemci
