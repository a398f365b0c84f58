#include "uygulama/src/uygulayici/istekler.h"

#include <nlohmann/json.hpp>

std::string istekler_json(const ArayuzIstekleri& i) {
    nlohmann::json j = nlohmann::json::object();
    if (i.acilacak_sayfa) j["acilacak_sayfa"] = *i.acilacak_sayfa;
    if (i.cihaz_raporu_yaz) j["cihaz_raporu_yaz"] = true;
    return j.dump(1);
}
