// The strict JSON reading every server reply goes through: nlohmann-json's SAX parser builds a small
// flat tree that keeps object members in order with their duplicates, tells integers from numbers
// written with a fraction or an exponent (keeping their text), and notes where each value ends in
// the text, so that record readers (kayit.h) can word their faults with a position. Pure; any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <deque>
#include <vector>

#include "ortak/sonuc.h"

namespace json_oku {

enum class Tur : uint8_t {
    Bos,        // null
    Mantik,     // true, false
    Isaretsiz,  // an integer of 0 or more that fits 64 bits unsigned
    Isaretli,   // a negative integer that fits 64 bits signed
    Kesirli,    // a number written with a fraction or an exponent, or an integer too large for 64 bits
    Metin,
    Dizi,
    Nesne,
};

// One value of the tree. Values are stored in text order; a container's members follow it, and
// `son` is the index one past its last descendant, so a sibling is found without recursion.
struct Dugum {
    Tur tur = Tur::Bos;
    bool mantik = false;
    uint32_t son = 0;
    uint32_t cocuk_sayisi = 0;  // elements or members of a container
    size_t bayt = 0;            // offset just past the value in the text
    size_t anahtar_bayti = 0;   // offset just past the member's key, when this is an object member
    uint64_t isaretsiz = 0;
    int64_t isaretli = 0;
    std::string metin;    // a string's value, or a Kesirli number's text as written
    std::string anahtar;  // the member's key, when this is an object member
};

class Belge;

// A view of one value in a Belge; valid while the Belge lives and is not moved from.
class Deger {
public:
    Deger(const Belge& b, uint32_t i) : b_(&b), i_(i) {}

    const Dugum& dugum() const;
    Tur tur() const { return dugum().tur; }
    bool bos_mu() const { return tur() == Tur::Bos; }
    size_t bayt() const { return dugum().bayt; }
    uint32_t indeks() const { return i_; }
    const Belge& belge() const { return *b_; }

    // For an object member: its key and where the key ends.
    const std::string& anahtar() const { return dugum().anahtar; }
    size_t anahtar_bayti() const { return dugum().anahtar_bayti; }

    // The elements of an array or the members of an object, in text order (duplicates kept).
    class Yineleyici {
    public:
        Yineleyici(const Belge& b, uint32_t i) : b_(&b), i_(i) {}
        Deger operator*() const { return Deger(*b_, i_); }
        Yineleyici& operator++();
        bool operator!=(const Yineleyici& o) const { return i_ != o.i_; }

    private:
        const Belge* b_;
        uint32_t i_;
    };
    Yineleyici begin() const { return Yineleyici(*b_, i_ + 1); }
    Yineleyici end() const { return Yineleyici(*b_, dugum().son); }

    // The last member named `ad` of an object, or none (also for a value that is no object). Copy
    // the result before looping over it: `for (x : *d.uye("a"))` loops over a destroyed temporary.
    std::optional<Deger> uye(std::string_view ad) const;

    // The number as it would be written: an integer's digits, a Kesirli number's own text.
    std::string sayi_metni() const;

private:
    const Belge* b_;
    uint32_t i_;
};

// The fault of a strict read: the reader's message (no position) and the offset just past the
// place where it was found; `konumlu` adds the line and column.
struct OkumaHatasi {
    std::string mesaj;
    size_t bayt = 0;
};

// A parsed text. Holds only the tree (not the text), in blocks that never move while it grows: a
// single growing array would be moved to fresh pages again and again, which costs more than the
// parse itself.
class Belge {
public:
    // Parses `metin` as one JSON value; white space around it is allowed, anything else after it
    // is a fault with nlohmann's description and position (byte order marks are refused too).
    static Sonuc<Belge, OkumaHatasi> oku(std::string_view metin);

    Deger kok() const { return Deger(*this, 0); }
    Deger deger(uint32_t i) const { return Deger(*this, i); }
    const std::deque<Dugum>& dugumler() const { return dugumler_; }

private:
    friend class Kurucu;
    std::deque<Dugum> dugumler_;
};

inline const Dugum& Deger::dugum() const { return b_->dugumler()[i_]; }

inline Deger::Yineleyici& Deger::Yineleyici::operator++() {
    i_ = b_->dugumler()[i_].son;
    return *this;
}

// A value of the tree with the document it lives in, for results that outlive the reader's frame
// (the envelope's data).
struct Veri {
    Belge belge;
    uint32_t indeks = 0;
    Deger deger() const { return belge.deger(indeks); }
};

// 1-based line and column of the byte just before `bayt` (the column counts bytes from the line's
// start, so a fault at the end of "2.0" on the first line is column 3).
struct Konum {
    size_t satir = 1;
    size_t sutun = 0;
};
Konum konum(std::string_view metin, size_t bayt);

// "{mesaj} at line {} column {}".
std::string konumlu(const OkumaHatasi& h, std::string_view metin);

}  // namespace json_oku
