#include "ortak/gunluk.h"

namespace gunluk {

void yaz(GunlukSeviyesi, std::string_view, std::string_view) {}

}  // namespace gunluk
