#include "uygulama/varliklar/varliklar.h"

// The font files are placed into read-only data by the assembler (.incbin), so a half-megabyte
// font costs no compiler time; the build names each file's path (VAVUDEVI_YAZI_*).
#define VAVUDEVI_GOM(ad, yol)                                                          \
    asm(".section .rodata\n.balign 16\n.global " #ad "\n" #ad ":\n.incbin \"" yol "\"\n" \
        ".global " #ad "_son\n" #ad "_son:\n.byte 0\n.previous\n");                    \
    extern "C" const unsigned char ad[];                                               \
    extern "C" const unsigned char ad##_son[];

VAVUDEVI_GOM(vavudevi_yazi, VAVUDEVI_YAZI_YAZI)
VAVUDEVI_GOM(vavudevi_yazi_orta, VAVUDEVI_YAZI_ORTA)
VAVUDEVI_GOM(vavudevi_yazi_kalin, VAVUDEVI_YAZI_KALIN)
VAVUDEVI_GOM(vavudevi_rakam, VAVUDEVI_YAZI_RAKAM)
VAVUDEVI_GOM(vavudevi_simge, VAVUDEVI_YAZI_SIMGE)
VAVUDEVI_GOM(vavudevi_yazi_lisanslari, VAVUDEVI_YAZI_LISANSLARI)
VAVUDEVI_GOM(vavudevi_urun_simgesi, VAVUDEVI_URUN_SIMGESI)
VAVUDEVI_GOM(vavudevi_urun_yazisi, VAVUDEVI_URUN_YAZISI)

namespace varliklar {

namespace ic {
extern const char32_t METIN_KOD_NOKTALARI[];
extern const size_t METIN_KOD_NOKTASI_SAYISI;
}  // namespace ic

namespace {
std::span<const unsigned char> aralik(const unsigned char* bas, const unsigned char* son) {
    return {bas, static_cast<size_t>(son - bas)};
}
}  // namespace

std::span<const unsigned char> yazi() { return aralik(vavudevi_yazi, vavudevi_yazi_son); }
std::span<const unsigned char> yazi_orta() { return aralik(vavudevi_yazi_orta, vavudevi_yazi_orta_son); }
std::span<const unsigned char> yazi_kalin() { return aralik(vavudevi_yazi_kalin, vavudevi_yazi_kalin_son); }
std::span<const unsigned char> rakam() { return aralik(vavudevi_rakam, vavudevi_rakam_son); }
std::span<const unsigned char> simge() { return aralik(vavudevi_simge, vavudevi_simge_son); }

std::span<const unsigned char> urun_simgesi() { return aralik(vavudevi_urun_simgesi, vavudevi_urun_simgesi_son); }
std::span<const unsigned char> urun_yazisi() { return aralik(vavudevi_urun_yazisi, vavudevi_urun_yazisi_son); }

std::span<const char32_t> metin_kod_noktalari() { return {ic::METIN_KOD_NOKTALARI, ic::METIN_KOD_NOKTASI_SAYISI}; }

std::string_view yazi_tipi_lisanslari() {
    const auto b = aralik(vavudevi_yazi_lisanslari, vavudevi_yazi_lisanslari_son);
    return {reinterpret_cast<const char*>(b.data()), b.size()};
}

}  // namespace varliklar
