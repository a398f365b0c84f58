# Lists every code point above ASCII that the program's texts use (string literals and "\uXXXX"
# escapes in the sources, both translation tables), as a C++ array the font atlas bakes.
#   python3 kod_noktalari.py cikti.cpp dosya...
import os
import re
import sys
import unicodedata

cikti, dosyalar = sys.argv[1], sys.argv[2:]
noktalar = set()
kacis = re.compile(r"\\[uU]([0-9A-Fa-f]{4}(?:[0-9A-Fa-f]{4})?)")
for yol in dosyalar:
    with open(yol, encoding="utf-8", errors="replace") as f:
        metin = f.read()
    noktalar.update(ord(c) for c in metin if ord(c) > 0x7E and c != "\ufffd")
    noktalar.update(int(m, 16) for m in kacis.findall(metin) if int(m, 16) > 0x7E)
# Controls, format characters and separators are handled as text, never drawn as glyphs.
noktalar = {n for n in noktalar if unicodedata.category(chr(n)) not in ("Cc", "Cf", "Cs", "Zs", "Zl", "Zp")}
satirlar = ",".join(hex(n) for n in sorted(noktalar))
icerik = (
    "// Made by cmake/kod_noktalari.py from the program's sources and tables; do not edit.\n"
    "#include <cstddef>\n#include <cstdint>\nnamespace varliklar::ic {\n"
    f"extern const char32_t METIN_KOD_NOKTALARI[] = {{{satirlar or '0'}}};\n"
    f"extern const size_t METIN_KOD_NOKTASI_SAYISI = {len(noktalar)};\n}}\n"
)
if not os.path.exists(cikti) or open(cikti, encoding="utf-8").read() != icerik:
    with open(cikti + ".tmp", "w", encoding="utf-8") as f:
        f.write(icerik)
    os.replace(cikti + ".tmp", cikti)
