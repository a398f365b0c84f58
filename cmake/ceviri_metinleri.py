# Lists the texts the program's sources hand to the translator, for the test that every one of them
# has an English row, and the texts the interface kit draws as they are (a literal given to a
# heading, a badge, a note or a button of the kit never meets the translator).
#   python3 ceviri_metinleri.py cikti.tsv dosya...
# (run by the build for the translation-coverage test of uygulama/test/unit).
# A text is found where a literal (adjacent literals joined, escapes and raw strings read as the
# compiler reads them) is the text argument of:
#   - t( / t_doldur( (also ceviri::t, ceviri::t_doldur), a branch of a ?: in it included;
#   - a function or lambda of the same file whose text parameter reaches t( or t_doldur( (a screen's
#     own "dugme(ui, metin)" that translates), also as a branch of a ?: over parameters
#     (t(acik ? kaldir : ekle)), and such functions of other files called by name;
#   - an array of literals whose elements are passed to t( (t(kAdlar[i]), for (auto* s : kAdlar) t(s)),
#     also one of another file named with its namespace (t(ad_alani::kAdlar[i])), a member of a
#     brace-initialised struct table (t(s->ad)), a field of a structured binding over an array of
#     pairs (for (auto& [tur, ad] : kCiftler) t(ad)), the literals a function returns (t(tur_adi(n))),
#     the failures it returns (auto g = kur(); t(g.hata()) with return hata(...) in kur), the literals
#     assigned to a variable passed to t( in the same function, and named text constants
#     (t(ad_alani::SABIT), for (auto s : {A, B}) t(s)).
# A comma before a brace list's closing brace ends no element, and a comma inside a parameter
# type's <> does not end the parameter.
# Literals given untranslated to the kit's and the drawing surface's text arguments are listed as "ham".
# Output lines: "ceviri<TAB>file:line<TAB>text" and "ham<TAB>file:line<TAB>text"; in texts a line
# break is written as \n, a tab as \t and a backslash as \\.
import bisect
import os
import re
import sys

# ---- tokens ---------------------------------------------------------------------------------

class Simge:
    __slots__ = ("tur", "deger", "satir")

    def __init__(self, tur, deger, satir):
        self.tur, self.deger, self.satir = tur, deger, satir


def kacislari_coz(govde):
    """The bytes of an ordinary literal's body, escapes read as the compiler reads them."""
    cikti = bytearray()
    i = 0
    tek = {"n": 10, "t": 9, "r": 13, "a": 7, "b": 8, "f": 12, "v": 11, "\\": 92, "'": 39, '"': 34, "?": 63}
    while i < len(govde):
        c = govde[i]
        if c != "\\" or i + 1 >= len(govde):
            cikti += c.encode("utf-8")
            i += 1
            continue
        s = govde[i + 1]
        if s in tek:
            cikti.append(tek[s])
            i += 2
        elif s in "01234567":
            j = i + 1
            while j < len(govde) and j < i + 4 and govde[j] in "01234567":
                j += 1
            cikti.append(int(govde[i + 1:j], 8) & 0xFF)
            i = j
        elif s == "x":
            j = i + 2
            while j < len(govde) and govde[j] in "0123456789abcdefABCDEF":
                j += 1
            cikti.append(int(govde[i + 2:j] or "0", 16) & 0xFF)
            i = j
        elif s in "uU":
            n = 4 if s == "u" else 8
            cikti += chr(int(govde[i + 2:i + 2 + n], 16)).encode("utf-8")
            i += 2 + n
        else:
            cikti += s.encode("utf-8")
            i += 2
    return bytes(cikti)


SIMGE = re.compile(r"""
 (?P<yorum>//[^\n]*|/\*.*?\*/)
|(?P<on>^[ \t]*\#(?:[^\n\\]|\\.|\\\n)*)
|(?P<ham>(?:u8|u|U|L)?R"(?P<ayrac>[^()\\\s]{0,16})\((?P<hgovde>.*?)\)(?P=ayrac)"(?:[A-Za-z_]\w*)?)
|(?P<metin>(?:u8|u|U|L)?"(?P<mgovde>(?:[^"\\\n]|\\.)*)"(?:[A-Za-z_]\w*)?)
|(?P<harf>(?:u8|u|U|L)?'(?:[^'\\\n]|\\.)*')
|(?P<kimlik>[A-Za-z_]\w*)
|(?P<sayi>\.?\d(?:[eEpP][+-]|'[0-9A-Za-z_]|[\w.])*)
|(?P<bosluk>\s*\n|[ \t\r\f\v]+|\\\n)
|(?P<nokta>::|->|<<=|>>=|<<|>>|<=|>=|==|!=|&&|\|\||\+\+|--|[+\-*/%&|^]=|.)
""", re.S | re.M | re.X)


def simgeler(metin):
    """C++ tokens: identifiers, numbers, literals (type "metin", value the decoded bytes), punctuation;
    comments and preprocessor lines (whose quotes are file names, not texts) are left out."""
    satir_baslari = [i for i, c in enumerate(metin) if c == "\n"]
    v = []
    for m in SIMGE.finditer(metin):
        tur = m.lastgroup
        if tur in ("yorum", "on", "bosluk"):
            continue
        satir = bisect.bisect_left(satir_baslari, m.start()) + 1
        if tur == "ham":
            v.append(Simge("metin", m.group("hgovde").encode("utf-8"), satir))
        elif tur == "metin":
            v.append(Simge("metin", kacislari_coz(m.group("mgovde")), satir))
        elif tur == "harf":
            v.append(Simge("harf", m.group(0), satir))
        else:
            v.append(Simge(tur if tur != "sayi" else "sayi", m.group(0), satir))
    return v


# ---- structure ------------------------------------------------------------------------------

ACAN = {"(": ")", "[": "]", "{": "}"}
ANAHTAR_KELIMELER = {"if", "for", "while", "switch", "catch", "return", "sizeof", "alignof", "decltype",
                     "static_assert", "noexcept", "requires", "co_return", "throw", "new", "delete", "else"}
METIN_TURLERI = {"string_view", "string", "char"}


class Tanim:
    """A function or lambda with a text parameter: where an unqualified call reaches it (a token range
    of its file, or None for a namespace-level function) and its namespace."""

    def __init__(self, dosya, ad, parametreler, govde, kapsam, ad_alani):
        self.dosya, self.ad, self.parametreler, self.govde = dosya, ad, parametreler, govde
        self.kapsam, self.ad_alani = kapsam, ad_alani
        self.cevrilen = set()


class Dosya:
    def __init__(self, yol, v):
        self.yol, self.v = yol, v
        n = len(v)
        # Matching brackets, the innermost enclosing "{" of each token and the kind of each "{".
        self.es = [-1] * n
        self.ust = [-1] * n
        self.tur = {}
        self.ad = {}
        yigin = []
        for i, d in enumerate(v):
            self.ust[i] = next((k for k in reversed(yigin) if v[k].deger == "{"), -1)
            if d.tur != "nokta":
                continue
            if d.deger in ACAN:
                if d.deger == "{":
                    self.tur[i], self.ad[i] = self._blok_turu(i)
                yigin.append(i)
            elif d.deger in (")", "]", "}") and yigin:
                k = yigin.pop()
                self.es[k], self.es[i] = i, k
        for k in yigin:
            self.es[k] = n - 1

    def _blok_turu(self, i):
        v = self.v
        j = i - 1
        while j >= 0 and v[j].deger not in (";", "{", "}") and i - j < 40:
            j -= 1
        bas = [d.deger for d in v[j + 1:i]]
        if bas and bas[0] == "namespace":
            ad = "::".join(x for x in bas[1:] if x != "::")
            return "ad_alani", ad or "(adsiz)"
        if "enum" in bas:
            return "blok", ""
        for k, x in enumerate(bas):
            if x in ("struct", "class", "union") and k + 1 < len(bas) and v[j + 1 + k + 1].tur == "kimlik" \
               and "(" not in bas and "=" not in bas:
                return "sinif", bas[k + 1]
        return "blok", ""

    def kapanis(self, i):
        return self.es[i] if self.es[i] >= 0 else len(self.v) - 1

    def ad_alani(self, i):
        """The named namespaces around token i, innermost last ("(adsiz)" for an anonymous one)."""
        yol = []
        k = self.ust[i]
        while k >= 0:
            if self.tur.get(k) == "ad_alani":
                yol.append(self.ad[k])
            k = self.ust[k]
        return list(reversed(yol))

    def fonksiyon_govdesi(self, i):
        """The outermost "{" around token i that is neither a namespace nor a class body."""
        sonuc = -1
        k = self.ust[i]
        while k >= 0:
            if self.tur.get(k) == "blok":
                sonuc = k
            k = self.ust[k]
        return sonuc

    def argumanlar(self, ac):
        v, kap = self.v, self.kapanis(ac)
        parcalar, bas, j = [], ac + 1, ac + 1
        while j < kap:
            d = v[j]
            if d.tur == "nokta" and d.deger in ACAN:
                j = self.kapanis(j) + 1
                continue
            if d.tur == "nokta" and d.deger == ",":
                parcalar.append((bas, j))
                bas = j + 1
            j += 1
        # A comma before the closing bracket (allowed in brace lists) ends no element.
        if bas < kap:
            parcalar.append((bas, kap))
        return parcalar

    def parametreler(self, ac):
        """The parameters of the list at ac: a comma inside a template's <> (Sonuc<void, std::string>)
        does not end one; a default value's own "<" and ">" are not brackets."""
        v, kap = self.v, self.kapanis(ac)
        parcalar, bas, j, aci, varsayilan = [], ac + 1, ac + 1, 0, False
        while j < kap:
            d = v[j]
            if d.tur == "nokta" and d.deger in ACAN:
                j = self.kapanis(j) + 1
                continue
            if d.tur == "nokta" and not varsayilan:
                if d.deger == "<":
                    aci += 1
                elif d.deger == ">" and aci:
                    aci -= 1
                elif d.deger == ">>" and aci:
                    aci = max(0, aci - 2)
                elif d.deger == "=":
                    varsayilan = True
            if d.tur == "nokta" and d.deger == "," and (aci == 0 or varsayilan):
                parcalar.append((bas, j))
                bas, aci, varsayilan = j + 1, 0, False
            j += 1
        if bas < kap:
            parcalar.append((bas, kap))
        return parcalar


def birlestir(v, i):
    """Joins the adjacent literals from i: (text bytes, index after them)."""
    b = b""
    while i < len(v) and v[i].tur == "metin":
        b += v[i].deger
        i += 1
    return b, i


def dallar(f, bas, son):
    """The ranges an expression may evaluate to: the branches of its top-level ?: (nested ones
    included), or the whole expression."""
    v, kesimler, j = f.v, [], bas
    while j < son:
        d = v[j]
        if d.tur == "nokta" and d.deger in ACAN:
            j = f.kapanis(j) + 1
            continue
        if d.tur == "nokta" and d.deger in ("?", ":"):
            kesimler.append(j)
        j += 1
    if not kesimler:
        return [(bas, son)]
    sonuc, onceki = [], bas
    for k in kesimler + [son]:
        # A part followed by "?" is a condition; the others are values.
        if onceki > bas and (k == son or v[k].deger == ":") and onceki < k:
            sonuc.append((onceki, k))
        onceki = k + 1
    return sonuc


def dal_metinleri(f, bas, son):
    """The literal texts an expression evaluates to: a whole literal, or the literal branches of its ?:."""
    v, sonuc = f.v, []
    for b, s in dallar(f, bas, son):
        if b < s and v[b].tur == "metin":
            metin, k = birlestir(v, b)
            if k == s:
                sonuc.append((metin, f.yol, v[b].satir))
    return sonuc


def ic_ice_metinler(f, ac):
    """The literal arguments of the brace list at ac and of the brace lists inside it."""
    sonuc = []
    for bas, son in f.argumanlar(ac):
        if f.v[bas].deger == "{" and f.kapanis(bas) == son - 1:
            sonuc += ic_ice_metinler(f, bas)
        else:
            sonuc += dal_metinleri(f, bas, son)
    return sonuc


def indeksler_sonu(f, k):
    """The index after the run of "[...]" groups starting at k."""
    while k < len(f.v) and f.v[k].deger == "[":
        k = f.kapanis(k) + 1
    return k


def sade(f, bas, son):
    """An argument without std::string(...) / std::string_view(...) around it or .c_str()/.data() after it."""
    v = f.v
    while son - bas >= 4 and v[bas].deger == "std" and v[bas + 1].deger == "::" and v[bas + 2].tur == "kimlik" \
            and v[bas + 3].deger == "(" and f.kapanis(bas + 3) == son - 1:
        bas, son = bas + 4, son - 1
    if son - bas >= 4 and v[son - 1].deger == ")" and v[son - 2].deger == "(" and v[son - 3].deger in ("c_str", "data") \
            and v[son - 4].deger == ".":
        son -= 4
    return bas, son


def cagri_mi(v, i):
    return i + 1 < len(v) and v[i + 1].deger == "(" and (i == 0 or v[i - 1].deger not in (".", "->"))


def nitelik(v, i):
    if i >= 2 and v[i - 1].deger == "::" and v[i - 2].tur == "kimlik":
        return v[i - 2].deger
    return ""


def ceviri_cagrisi_mi(v, i):
    return v[i].tur == "kimlik" and v[i].deger in ("t", "t_doldur") and cagri_mi(v, i) and \
        nitelik(v, i) in ("", "ceviri")


def parametre_adlari(f, ac):
    adlar = []
    for bas, son in f.parametreler(ac):
        parca = f.v[bas:son]
        esit = next((k for k, d in enumerate(parca) if d.deger == "="), len(parca))
        parca = parca[:esit]
        turler = {d.deger for d in parca if d.tur == "kimlik"}
        kimlikler = [d.deger for d in parca if d.tur == "kimlik"]
        metinsel = bool(turler & METIN_TURLERI) and not any(d.deger in ("[", "<") for d in parca)
        if "char" in turler and not any(d.deger == "*" for d in parca):
            metinsel = False
        adlar.append(kimlikler[-1] if metinsel and len(kimlikler) >= 2 else None)
    return adlar


def tanimlar(f, yalniz_metinsel=True):
    """Functions and lambdas with a body: `ad ( params ) ... {` and `auto ad = [..] ( params ) ... {`."""
    v, sonuc = f.v, []
    for i, d in enumerate(v):
        if d.tur != "kimlik" or i + 1 >= len(v):
            continue
        ac, lambda_mi = None, False
        if v[i + 1].deger == "(" and d.deger not in ANAHTAR_KELIMELER and (i == 0 or v[i - 1].deger not in (".", "->")):
            ac = i + 1
        elif v[i + 1].deger == "=" and i + 2 < len(v) and v[i + 2].deger == "[":
            k = f.kapanis(i + 2) + 1
            if k < len(v) and v[k].deger == "(":
                ac, lambda_mi = k, True
        if ac is None:
            continue
        kap = f.kapanis(ac)
        k = kap + 1
        while k < len(v) and v[k].deger not in ("{", ";", ",", ")", "=", "}") and k < kap + 12:
            if v[k].deger in ("(", "["):
                k = f.kapanis(k)
            k += 1
        if k >= len(v) or v[k].deger != "{":
            continue
        if not lambda_mi and f.tur.get(f.ust[i]) == "blok":
            continue  # a call followed by a block, not a definition
        adlar = parametre_adlari(f, ac)
        if yalniz_metinsel and not any(adlar):
            continue
        ust = f.ust[i]
        ad_alani = f.ad_alani(i)
        q = nitelik(v, i)
        if lambda_mi:
            kapsam = (ust, f.kapanis(ust)) if ust >= 0 else (0, len(v))
        elif f.tur.get(ust) == "sinif":
            kapsam = (ust, f.kapanis(ust))
        elif "(adsiz)" in ad_alani or any(v[m].deger == "static" for m in range(max(0, i - 6), i)):
            kapsam = (0, len(v))
        else:
            kapsam = None
            if q:
                ad_alani = ad_alani + [q]
        ad_alani = [p for x in ad_alani if x != "(adsiz)" for p in x.split("::")]
        sonuc.append(Tanim(f, d.deger, adlar, (k, f.kapanis(k)), kapsam, ad_alani))
    return sonuc


class Tarayici:
    def __init__(self, dosyalar):
        self.dosyalar = dosyalar
        self.tanimlar = [t for f in dosyalar for t in tanimlar(f)]
        self.ada_gore = {}
        for t in self.tanimlar:
            self.ada_gore.setdefault(t.ad, []).append(t)
        self._cevirenleri_bul()
        self._yapilari_bul()

    def cozumle(self, f, j):
        """The definitions a call at token j reaches."""
        v = f.v
        adaylar = self.ada_gore.get(v[j].deger, [])
        q = nitelik(v, j)
        if q:
            return [t for t in adaylar if t.kapsam is None and q in t.ad_alani]
        yerel = [t for t in adaylar if t.dosya is f and t.kapsam and t.kapsam[0] <= j <= t.kapsam[1]]
        if yerel:
            return [min(yerel, key=lambda t: t.kapsam[1] - t.kapsam[0])]
        return [t for t in adaylar if t.kapsam is None]

    def cevrilen_konumlar(self, f, j):
        if ceviri_cagrisi_mi(f.v, j):
            return {0}
        if not cagri_mi(f.v, j):
            return set()
        k = set()
        for t in self.cozumle(f, j):
            k |= t.cevrilen
        return k

    def _cevirenleri_bul(self):
        degisti = True
        while degisti:
            degisti = False
            for t in self.tanimlar:
                f, v = t.dosya, t.dosya.v
                for j in range(*t.govde):
                    if v[j].tur != "kimlik":
                        continue
                    konumlar = self.cevrilen_konumlar(f, j)
                    if not konumlar:
                        continue
                    parcalar = f.argumanlar(j + 1)
                    for konum in konumlar:
                        if konum >= len(parcalar):
                            continue
                        for bas, son in dallar(f, *sade(f, *parcalar[konum])):
                            bas, son = sade(f, bas, son)
                            if son - bas == 1 and v[bas].deger in t.parametreler:
                                p = t.parametreler.index(v[bas].deger)
                                if p not in t.cevrilen:
                                    t.cevrilen.add(p)
                                    degisti = True

    # ---- where a translated argument's texts come from -----------------------------------------

    def _yapilari_bul(self):
        """Struct members by name, and arrays of structs or literals initialised in braces."""
        self.uyeler = {}
        for f in self.dosyalar:
            for k, tur in f.tur.items():
                if tur != "sinif":
                    continue
                v, son = f.v, f.kapanis(k)
                uyeler, bas, j = [], k + 1, k + 1
                while j < son:
                    d = v[j]
                    if d.deger in ("(", "["):
                        j = f.kapanis(j) + 1
                        continue
                    if d.deger == "{":
                        # A member function's body or a member's brace initialiser.
                        onceki = v[j - 1]
                        j = f.kapanis(j) + 1
                        if onceki.deger == ")" or (j < son and v[j].deger != ";"):
                            bas = j
                        continue
                    if d.deger == ";":
                        parca = v[bas:j]
                        if parca and not any(x.deger in ("(", "using", "static", "friend", "typedef") for x in parca):
                            kes = next((m for m, x in enumerate(parca) if x.deger in ("=", "{", "[")), len(parca))
                            adlar = [x.deger for x in parca[:kes] if x.tur == "kimlik"]
                            if len(adlar) >= 2:
                                uyeler.append(adlar[-1])
                        bas = j + 1
                    elif d.deger in (":",) and j > bas and v[j - 1].deger in ("public", "private", "protected"):
                        bas = j + 1
                    j += 1
                self.uyeler.setdefault(f.ad[k], uyeler)
        # Named text constants: `constexpr std::string_view AD = "...";`, by name, of every file.
        self.sabitler = {}
        for f in self.dosyalar:
            v = f.v
            for i in range(1, len(v) - 2):
                if v[i].tur != "kimlik" or v[i + 1].deger != "=" or v[i + 2].tur != "metin":
                    continue
                metin, k = birlestir(v, i + 2)
                if k >= len(v) or v[k].deger != ";" or f.fonksiyon_govdesi(i) >= 0:
                    continue
                m = i - 1
                while m >= 0 and v[m].deger not in (";", "{", "}") and i - m < 12:
                    m -= 1
                if any(x.deger in ("constexpr", "const") for x in v[m + 1:i]):
                    self.sabitler.setdefault(v[i].deger, []).append((metin, f.yol, v[i + 2].satir))
        # Arrays: `T ad[N] = {...}`, `T ad[] {...}`, `std::array<T, N> ad = {...}`, `std::vector<T> ad{...}`.
        self.diziler = {}
        for f in self.dosyalar:
            v = f.v
            for i, d in enumerate(v):
                if d.tur != "kimlik" or i + 1 >= len(v):
                    continue
                k = i + 1
                tek = False
                if v[k].deger == "[":
                    k = indeksler_sonu(f, k)
                    tur_ici = v[max(0, i - 4):i]
                elif v[i - 1].tur == "kimlik" and v[i - 1].deger in self.uyeler and v[k].deger in ("=", "{"):
                    # One object of a struct: `constexpr SirSatiri ANAHTAR{...}`.
                    tek = True
                    tur_ici = v[i - 1:i]
                elif v[i - 1].deger == ">" and v[k].deger in ("=", "{"):
                    ac = i - 1
                    derinlik = 0
                    while ac > 0:
                        if v[ac].deger == ">":
                            derinlik += 1
                        elif v[ac].deger == "<":
                            derinlik -= 1
                            if derinlik == 0:
                                break
                        ac -= 1
                    if v[ac - 1].deger not in ("array", "vector"):
                        continue
                    tur_ici = v[ac + 1:i - 1]
                else:
                    continue
                if k < len(v) and v[k].deger == "=":
                    k += 1
                if k >= len(v) or v[k].deger != "{" or f.tur.get(f.ust[i]) == "sinif":
                    continue
                turler = [x.deger for x in tur_ici if x.tur == "kimlik"]
                self.diziler.setdefault(d.deger, []).append((f, k, turler, tek))

    def dizi_ogeleri(self, f, ac, tek=False):
        """The element initialisers of the brace list at ac: (start, end) ranges."""
        if tek:
            return [(ac, f.kapanis(ac) + 1)]
        parcalar = f.argumanlar(ac)
        # std::array's extra braces: {{ {...}, {...} }}
        if len(parcalar) == 1 and f.v[parcalar[0][0]].deger == "{" and f.kapanis(parcalar[0][0]) == parcalar[0][1] - 1:
            ic = f.argumanlar(parcalar[0][0])
            if ic and all(f.v[b].deger == "{" for b, _ in ic):
                return ic
        return parcalar

    def dizi_metinleri(self, ad, f=None):
        """Every literal of the arrays named `ad` (of file f), nested braces included."""
        sonuc = []
        for g, ac, _, _ in self.diziler.get(ad, []):
            if f is not None and g is not f:
                continue
            sonuc += ic_ice_metinler(g, ac)
        return sonuc

    def uye_metinleri(self, uye, dosyalar, dizi_adi=None):
        """The texts of member `uye` in the brace-initialised arrays of `dosyalar` whose struct has it."""
        sonuc = []
        for ad, diziler in self.diziler.items():
            if dizi_adi is not None and ad != dizi_adi:
                continue
            for g, ac, turler, tek in diziler:
                if g not in dosyalar:
                    continue
                for tur in turler:
                    uyeler = self.uyeler.get(tur)
                    if not uyeler or uye not in uyeler:
                        continue
                    sira = uyeler.index(uye)
                    for bas, son in self.dizi_ogeleri(g, ac, tek):
                        if g.v[bas].deger != "{":
                            continue
                        alanlar = g.argumanlar(bas)
                        adli = [(b, s) for b, s in alanlar if g.v[b].deger == "." and g.v[b + 1].deger == uye]
                        if adli:
                            b, s = adli[0]
                            sonuc += dal_metinleri(g, b + 3, s)
                        elif sira < len(alanlar) and not any(g.v[b].deger == "." for b, _ in alanlar):
                            sonuc += dal_metinleri(g, *alanlar[sira])
        return sonuc

    def tanim_dosyalari(self, ad):
        """The files that define a function named `ad`."""
        sonuc = []
        for f in self.dosyalar:
            v = f.v
            for i, d in enumerate(v):
                if d.deger == ad and cagri_mi(v, i) and f.tur.get(f.ust[i]) != "blok":
                    kap = f.kapanis(i + 1)
                    k = kap + 1
                    while k < len(v) and v[k].deger not in ("{", ";") and k < kap + 12:
                        k += 1
                    if k < len(v) and v[k].deger == "{":
                        sonuc.append(f)
                        break
        return sonuc

    def donus_metinleri(self, ad, yalniz_hata=False):
        """The literals every function named `ad` returns; with `yalniz_hata` only those of its
        failures, `return hata(...)`."""
        sonuc = []
        for f in self.dosyalar:
            v = f.v
            for i, d in enumerate(v):
                if d.deger != ad or not cagri_mi(v, i) or f.tur.get(f.ust[i]) == "blok":
                    continue
                kap = f.kapanis(i + 1)
                k = kap + 1
                while k < len(v) and v[k].deger not in ("{", ";") and k < kap + 12:
                    k += 1
                if k >= len(v) or v[k].deger != "{":
                    continue
                for j in range(k, f.kapanis(k)):
                    if v[j].deger == "return":
                        son = j + 1
                        while son < len(v) and v[son].deger != ";":
                            son = f.kapanis(son) + 1 if v[son].deger in ACAN else son + 1
                        b, s = sade(f, j + 1, son)
                        hata_mi = s - b >= 3 and v[b].deger == "hata" and v[b + 1].deger == "(" and \
                            f.kapanis(b + 1) == s - 1
                        if hata_mi:
                            sonuc += dal_metinleri(f, *sade(f, b + 2, s - 1))
                        elif not yalniz_hata:
                            sonuc += dal_metinleri(f, j + 1, son)
        return sonuc

    def atama_metinleri(self, f, j, ad):
        """Literals assigned to the variable `ad` in the function around token j, and the array a
        range-for over it walks."""
        v = f.v
        govde = f.fonksiyon_govdesi(j)
        bas, son = (govde, f.kapanis(govde)) if govde >= 0 else (0, len(v))
        sonuc = []
        for k in range(bas, son):
            if v[k].deger != ad or v[k].tur != "kimlik" or (k > 0 and v[k - 1].deger in (".", "->")):
                continue
            s = v[k + 1].deger if k + 1 < len(v) else ""
            if s == "=" and v[k + 2].deger != "=":
                e = k + 2
                while e < len(v) and v[e].deger not in (";", ","):
                    e = f.kapanis(e) + 1 if v[e].deger in ACAN else e + 1
                sonuc += dal_metinleri(f, k + 2, e)
            elif s == "{" and v[k - 1].tur == "kimlik":
                sonuc += dal_metinleri(f, k + 2, f.kapanis(k + 1))
            elif s in (",", "]") and f.ust[k] >= 0 and self._baglama(f, k, bas) is not None:
                # for (const auto& [tur, ad] : dizi): the element's field at the name's place
                sonuc += self._baglama(f, k, bas)
            elif s == ":" and k >= 2:
                # for (... ad : dizi) or for (... ad : {"a", "b"})
                ac = f.ust[k]
                m = k
                while m > bas and v[m].deger != "(":
                    m -= 1
                if m > 0 and v[m - 1].deger == "for":
                    if v[k + 2].deger == "{":
                        for b, s2 in f.argumanlar(k + 2):
                            sonuc += dal_metinleri(f, b, s2) + self.sabit_metinleri(f, b, s2)
                    elif v[k + 2].tur == "kimlik":
                        sonuc += self.dizi_metinleri(v[k + 2].deger, f)
        return sonuc

    def sabit_metinleri(self, f, bas, son):
        """The text of a named constant (ad_alani::SABIT or SABIT) given as the whole expression."""
        v = f.v
        nitelikli = False
        while son - bas > 2 and v[bas].tur == "kimlik" and v[bas + 1].deger == "::":
            bas += 2
            nitelikli = True
        if son - bas != 1 or v[bas].tur != "kimlik":
            return []
        hepsi = self.sabitler.get(v[bas].deger, [])
        # An unqualified name is the file's own constant when it has one (a file-local kBos may
        # share its name with another file's).
        yerel = [x for x in hepsi if x[1] == f.yol]
        return list(yerel if yerel and not nitelikli else hepsi)

    def _baglama(self, f, k, bas):
        """The texts a name of a structured binding in a range-for takes, or None when token k is
        not such a name: `for (auto& [a, b] : dizi)` gives, for b, each element's second field."""
        v = f.v
        ac = k
        while ac > bas and v[ac].deger != "[" and (v[ac].tur == "kimlik" or v[ac].deger == ","):
            ac -= 1
        if v[ac].deger != "[" or f.kapanis(ac) + 1 >= len(v) or v[f.kapanis(ac) + 1].deger != ":":
            return None
        m = ac - 1
        while m > bas and v[m].deger in ("&", "&&", "const", "auto"):
            m -= 1
        if v[m].deger != "(" or m == 0 or v[m - 1].deger != "for":
            return None
        sira = sum(1 for x in v[ac + 1:k] if x.deger == ",")
        kaynak = f.kapanis(ac) + 2
        sonuc = []
        if v[kaynak].tur != "kimlik":
            return sonuc
        for g, dac, _, tek in self.diziler.get(v[kaynak].deger, []):
            if g is not f:
                continue
            for b, s2 in self.dizi_ogeleri(g, dac, tek):
                if g.v[b].deger == "{" and g.kapanis(b) == s2 - 1:
                    alanlar = g.argumanlar(b)
                    if sira < len(alanlar):
                        sonuc += dal_metinleri(g, *alanlar[sira])
        return sonuc

    def sonuc_metinleri(self, f, j, ad):
        """The literals of the failures a function returns (`return hata(...)`) when its result was
        kept in the variable `ad` of the function around token j: t(g.hata())."""
        v = f.v
        govde = f.fonksiyon_govdesi(j)
        bas, son = (govde, f.kapanis(govde)) if govde >= 0 else (0, len(v))
        sonuc = []
        for k in range(bas, min(son, len(v) - 3)):
            if v[k].deger == ad and v[k + 1].deger == "=" and v[k + 2].tur == "kimlik" and cagri_mi(v, k + 2):
                sonuc += self.donus_metinleri(v[k + 2].deger, yalniz_hata=True)
        return sonuc

    def arguman_metinleri(self, f, bas, son):
        v = f.v
        bas, son = sade(f, bas, son)
        sonuc = dal_metinleri(f, bas, son)
        if son <= bas:
            return sonuc
        # ad_alani::dizi[i]: an array of another file, named with its namespace
        nitelikli = False
        while son - bas > 2 and v[bas].tur == "kimlik" and v[bas + 1].deger == "::" and v[bas + 2].tur == "kimlik":
            bas += 2
            nitelikli = True
        if nitelikli and son - bas >= 2 and v[bas + 1].deger == "[" and indeksler_sonu(f, bas + 1) == son:
            return sonuc + self.dizi_metinleri(v[bas].deger)
        if nitelikli and son - bas == 1:
            return sonuc + self.sabit_metinleri(f, bas, son)
        if son - bas == 5 and v[bas].tur == "kimlik" and v[bas + 1].deger in (".", "->") and \
                v[bas + 2].deger == "hata" and v[bas + 3].deger == "(" and v[bas + 4].deger == ")":
            return sonuc + self.sonuc_metinleri(f, bas, v[bas].deger)
        if v[bas].tur == "kimlik":
            uye = v[son - 1].deger if son - bas >= 3 and v[son - 2].deger in (".", "->") and v[son - 1].tur == "kimlik" \
                else None
            if son - bas == 1:
                sonuc += self.atama_metinleri(f, bas, v[bas].deger) or self.sabit_metinleri(f, bas, son)
            elif v[bas + 1].deger == "[" and indeksler_sonu(f, bas + 1) == son:
                # t(dizi[i]), t(tablo[i][1])
                sonuc += self.dizi_metinleri(v[bas].deger, f)
            elif v[bas + 1].deger == "[" and uye and indeksler_sonu(f, bas + 1) == son - 2:
                # t(dizi[i].ad): the member when the array's struct is known, else every literal
                sonuc += self.uye_metinleri(uye, [f], v[bas].deger) or self.dizi_metinleri(v[bas].deger, f)
            elif v[bas + 1].deger == "(" and f.kapanis(bas + 1) == son - 1:
                sonuc += self.donus_metinleri(v[bas].deger)
            elif v[bas + 1].deger == "(" and uye and f.kapanis(bas + 1) == son - 3:
                # t(spor_ayari(x).ad): the member in the arrays beside the function
                sonuc += self.uye_metinleri(uye, self.tanim_dosyalari(v[bas].deger))
            elif uye:
                sonuc += self.uye_metinleri(uye, [f])
        return sonuc

    def tara(self):
        bulunan = []
        for f in self.dosyalar:
            v = f.v
            for j, d in enumerate(v):
                if d.tur != "kimlik":
                    continue
                konumlar = self.cevrilen_konumlar(f, j)
                parcalar = f.argumanlar(j + 1) if konumlar or ((nitelik(v, j), d.deger) in HAM and cagri_mi(v, j)) else []
                for konum in sorted(konumlar):
                    if konum < len(parcalar):
                        for metin, yol, satir in self.arguman_metinleri(f, *parcalar[konum]):
                            bulunan.append(("ceviri", yol, satir, metin))
                if (nitelik(v, j), d.deger) in HAM and not konumlar:
                    konum = HAM[(nitelik(v, j), d.deger)]
                    for k in (konum if isinstance(konum, tuple) else (konum,)):
                        k = len(parcalar) + k if k < 0 else k
                        if 0 <= k < len(parcalar):
                            for metin, yol, satir in dal_metinleri(f, *parcalar[k]):
                                bulunan.append(("ham", yol, satir, metin))
                # The drawing surface's own calls: ui.secilebilir(x, "..."), ui.ipucu("..."),
                # ui.etiket({"...", ...}), Dugme::yazili("...").
                uye = j > 0 and v[j - 1].deger in (".", "->") and j + 1 < len(v) and v[j + 1].deger == "("
                if (uye and d.deger in HAM_UYE) or (nitelik(v, j) == "Dugme" and d.deger == "yazili" and cagri_mi(v, j)):
                    parcalar = f.argumanlar(j + 1)
                    k = HAM_UYE.get(d.deger, 0) if uye else 0
                    if k < len(parcalar):
                        bas, son = parcalar[k]
                        if d.deger == "etiket" and v[bas].deger == "{":
                            ic = f.argumanlar(bas)
                            bas, son = ic[0] if ic else (bas, bas)
                        for metin, yol, satir in dal_metinleri(f, bas, son):
                            bulunan.append(("ham", yol, satir, metin))
        return bulunan


# The interface kit's helpers that draw their text as given, and the position of that text.
HAM_KIT = {"durum_notu": 2, "durum_notu_kaydirmali": 2, "rozet": 1, "olcum_kutusu": 1, "acma_kapama_anahtari": 2,
           "aciklama": 1, "aciklama_kaydirmali": 1, "kalin_baslik": 1, "dar_etiket": 1, "gezinme_dugmesi": 3,
           "kucuk_dugme": 1, "birincil_dugme": 1, "dugme": (1, 2), "sekme_dugmesi": 2, "hata_satiri": 1,
           "hata_bandi": 1, "secenek_dugmesi": -1}
HAM = {("kit", ad): konum for ad, konum in HAM_KIT.items()}
HAM.update({("tema", "kisayollu_dugme"): 0, ("tema", "orta_etiket"): 1})
HAM_UYE = {"secilebilir": 1, "ipucu": 0, "etiket": 0}


def kacisla(b):
    return b.decode("utf-8", errors="replace").replace("\\", "\\\\").replace("\n", "\\n").replace("\t", "\\t")


def main():
    cikti, yollar = sys.argv[1], sys.argv[2:]
    kok = os.path.commonpath([os.path.dirname(os.path.abspath(d)) for d in yollar]) if yollar else ""
    dosyalar = []
    for yol in yollar:
        with open(yol, encoding="utf-8", errors="surrogateescape") as f:
            dosyalar.append(Dosya(os.path.relpath(os.path.abspath(yol), kok), simgeler(f.read())))
    satirlar = {f"{tur}\t{yol}:{satir}\t{kacisla(metin)}\n" for tur, yol, satir, metin in Tarayici(dosyalar).tara()}
    icerik = "".join(sorted(satirlar))
    if not os.path.exists(cikti) or open(cikti, encoding="utf-8").read() != icerik:
        with open(cikti + ".tmp", "w", encoding="utf-8") as f:
            f.write(icerik)
        os.replace(cikti + ".tmp", cikti)


if __name__ == "__main__":
    main()
