// The program's log: one UTF-8 line per event in "<log folder>/vavudevi.log", one older copy kept.
// Any thread may write; writing never fails the caller (a line that cannot be written is lost).
// Stream keys, passphrases and other secrets inside a message are masked before the line is written.
#pragma once

#include <cstdint>
#include <string_view>

enum class GunlukSeviyesi : uint8_t { Bilgi = 0, Uyari = 1, Hata = 2 };

namespace gunluk {

void yaz(GunlukSeviyesi seviye, std::string_view kaynak, std::string_view mesaj);

}  // namespace gunluk
