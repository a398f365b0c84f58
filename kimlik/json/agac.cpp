#include "kimlik/json/agac.h"

#include <iterator>
#include <nlohmann/json.hpp>

namespace json_oku {
namespace {

// Hands nlohmann's lexer the text one byte at a time and leaves in `*konum` how far it has read,
// so that each SAX call knows where its token ended.
class SayanYineleyici {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    SayanYineleyici() = default;
    SayanYineleyici(const char* p, const char** konum) : p_(p), konum_(konum) {}
    reference operator*() const { return *p_; }
    SayanYineleyici& operator++() {
        ++p_;
        if (konum_) *konum_ = p_;
        return *this;
    }
    SayanYineleyici operator++(int) {
        SayanYineleyici e = *this;
        ++*this;
        return e;
    }
    bool operator==(const SayanYineleyici& o) const { return p_ == o.p_; }
    bool operator!=(const SayanYineleyici& o) const { return p_ != o.p_; }

private:
    const char* p_ = nullptr;
    const char** konum_ = nullptr;
};

// nlohmann's message without its "[json.exception.parse_error.101] parse error at line 1, column 2: "
// prefix (the position is added in our own form) and without the "; last read: '...'" part, which
// quotes the text itself: a cut-off reply or record may end inside a token, and the message goes
// to the operator and the log.
std::string yalin_mesaj(const std::string& m) {
    size_t i = 0;
    if (!m.empty() && m[0] == '[') {
        const size_t k = m.find("] ");
        if (k != std::string::npos) i = k + 2;
    }
    std::string_view kalan = std::string_view(m).substr(i);
    if (kalan.rfind("parse error", 0) == 0) {
        const size_t k = kalan.find(": ");
        if (k != std::string::npos) kalan = kalan.substr(k + 2);
    }
    std::string o(kalan);
    const size_t okunan = o.find("; last read: '");
    if (okunan != std::string::npos) {
        const size_t beklenen = o.rfind("'; expected ");
        o.erase(okunan, beklenen != std::string::npos && beklenen > okunan ? beklenen + 1 - okunan : std::string::npos);
    }
    return o;
}

bool sayi_karakteri(char c) {
    return (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-';
}

}  // namespace

// Builds the flat tree from nlohmann's SAX calls.
class Kurucu {
public:
    using json = nlohmann::json;
    using number_integer_t = json::number_integer_t;
    using number_unsigned_t = json::number_unsigned_t;
    using number_float_t = json::number_float_t;
    using string_t = json::string_t;
    using binary_t = json::binary_t;

    Kurucu(std::string_view metin, const char** konum) : metin_(metin), konum_(konum) {}

    bool null() { return ekle(Tur::Bos, bitis()); }
    bool boolean(bool b) {
        if (!ekle(Tur::Mantik, bitis())) return false;
        b_.dugumler_.back().mantik = b;
        return true;
    }
    bool number_integer(number_integer_t v) {
        if (!ekle(Tur::Isaretli, sayi_bitisi())) return false;
        b_.dugumler_.back().isaretli = v;
        return true;
    }
    bool number_unsigned(number_unsigned_t v) {
        if (!ekle(Tur::Isaretsiz, sayi_bitisi())) return false;
        b_.dugumler_.back().isaretsiz = v;
        return true;
    }
    bool number_float(number_float_t, const string_t& yazilis) {
        if (!ekle(Tur::Kesirli, sayi_bitisi())) return false;
        b_.dugumler_.back().metin = yazilis;
        return true;
    }
    bool string(string_t& s) {
        if (!ekle(Tur::Metin, bitis())) return false;
        b_.dugumler_.back().metin = s;  // a copy: moving would take the lexer's buffer from it
        return true;
    }
    bool binary(binary_t&) { return false; }  // JSON text never carries it
    bool start_object(std::size_t) { return ac(Tur::Nesne); }
    bool key(string_t& k) {
        anahtar_ = k;
        anahtar_bayti_ = bitis();
        return true;
    }
    bool end_object() { return kapat(); }
    bool start_array(std::size_t) { return ac(Tur::Dizi); }
    bool end_array() { return kapat(); }
    bool parse_error(std::size_t konum, const std::string&, const nlohmann::detail::exception& e) {
        hata_ = OkumaHatasi{yalin_mesaj(e.what()), konum};
        return false;
    }

    Belge belge() && { return std::move(b_); }
    std::optional<OkumaHatasi>& hata() { return hata_; }

private:
    size_t bitis() const { return size_t(*konum_ - metin_.data()); }
    // The lexer has read one byte past a number to see that it ended, unless the text ended.
    size_t sayi_bitisi() const {
        const size_t b = bitis();
        return (b > 0 && b <= metin_.size() && !sayi_karakteri(metin_[b - 1])) ? b - 1 : b;
    }

    bool ekle(Tur tur, size_t bayt) {
        if (b_.dugumler_.size() >= UINT32_MAX - 1) return false;
        Dugum& d = b_.dugumler_.emplace_back();
        d.tur = tur;
        d.bayt = bayt;
        d.son = uint32_t(b_.dugumler_.size());
        if (!acik_.empty()) {
            Dugum& ust = b_.dugumler_[acik_.back()];
            ++ust.cocuk_sayisi;
            if (ust.tur == Tur::Nesne) {
                d.anahtar.swap(anahtar_);
                d.anahtar_bayti = anahtar_bayti_;
                anahtar_.clear();
            }
        }
        return true;
    }
    bool ac(Tur tur) {
        if (!ekle(tur, 0)) return false;
        acik_.push_back(uint32_t(b_.dugumler_.size() - 1));
        return true;
    }
    bool kapat() {
        Dugum& d = b_.dugumler_[acik_.back()];
        d.son = uint32_t(b_.dugumler_.size());
        d.bayt = bitis();
        acik_.pop_back();
        return true;
    }

    std::string_view metin_;
    const char** konum_;
    Belge b_;
    std::vector<uint32_t> acik_;
    std::string anahtar_;
    size_t anahtar_bayti_ = 0;
    std::optional<OkumaHatasi> hata_;
};

Sonuc<Belge, OkumaHatasi> Belge::oku(std::string_view metin) {
    // nlohmann skips a byte order mark; a reply or a record that starts with one is not JSON.
    if (metin.substr(0, 3) == "\xEF\xBB\xBF")
        return hata(OkumaHatasi{"syntax error while parsing value - invalid literal", 1});
    const char* konum = metin.data();
    Kurucu k(metin, &konum);
    SayanYineleyici bas(metin.data(), &konum), son(metin.data() + metin.size(), nullptr);
    bool tamam = false;
    try {
        tamam = nlohmann::json::sax_parse(bas, son, &k);
    } catch (const std::exception& e) {
        // The parser reports through the handler; this is a last guard (memory).
        return hata(OkumaHatasi{yalin_mesaj(e.what()), size_t(konum - metin.data())});
    }
    if (!tamam || k.hata()) {
        if (k.hata()) return hata(std::move(*k.hata()));
        return hata(OkumaHatasi{"JSON value too large", size_t(konum - metin.data())});
    }
    return std::move(k).belge();
}

std::optional<Deger> Deger::uye(std::string_view ad) const {
    if (tur() != Tur::Nesne) return std::nullopt;
    std::optional<Deger> bulunan;
    for (Deger u : *this)
        if (u.anahtar() == ad) bulunan = u;
    return bulunan;
}

std::string Deger::sayi_metni() const {
    const Dugum& d = dugum();
    switch (d.tur) {
        case Tur::Isaretsiz:
            return std::to_string(d.isaretsiz);
        case Tur::Isaretli:
            return std::to_string(d.isaretli);
        case Tur::Kesirli:
            return d.metin;
        default:
            return {};
    }
}

Konum konum(std::string_view metin, size_t bayt) {
    Konum k;
    size_t satir_basi = 0;
    const size_t sinir = std::min(bayt, metin.size());
    for (size_t i = 0; i < sinir; ++i)
        if (metin[i] == '\n') {
            ++k.satir;
            satir_basi = i + 1;
        }
    k.sutun = bayt - satir_basi;
    return k;
}

std::string konumlu(const OkumaHatasi& h, std::string_view metin) {
    const Konum k = konum(metin, h.bayt);
    return h.mesaj + " at line " + std::to_string(k.satir) + " column " + std::to_string(k.sutun);
}

}  // namespace json_oku
