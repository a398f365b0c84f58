// A value or an error, returned instead of thrown: every subsystem reports failures this way and
// only thread tops catch exceptions. A small stand-in for C++23's std::expected.
#pragma once

#include <cassert>
#include <type_traits>
#include <utility>
#include <variant>

template <class E>
struct Hata {
    E deger;
};

template <class E>
Hata(E) -> Hata<E>;

// Builds the error side: `return hata(std::string("..."));`.
template <class E>
Hata<std::decay_t<E>> hata(E&& e) {
    return Hata<std::decay_t<E>>{std::forward<E>(e)};
}

template <class T, class E>
class [[nodiscard]] Sonuc {
public:
    Sonuc(const T& t) : v_(std::in_place_index<0>, t) {}
    Sonuc(T&& t) : v_(std::in_place_index<0>, std::move(t)) {}
    template <class G, class = std::enable_if_t<std::is_constructible_v<E, G>>>
    Sonuc(Hata<G> h) : v_(std::in_place_index<1>, std::move(h.deger)) {}

    bool tamam() const { return v_.index() == 0; }
    explicit operator bool() const { return tamam(); }

    T& deger() & { assert(tamam()); return std::get<0>(v_); }
    const T& deger() const& { assert(tamam()); return std::get<0>(v_); }
    T&& deger() && { assert(tamam()); return std::get<0>(std::move(v_)); }
    T* operator->() { return &deger(); }
    const T* operator->() const { return &deger(); }
    T& operator*() & { return deger(); }
    const T& operator*() const& { return deger(); }

    E& hata() & { assert(!tamam()); return std::get<1>(v_); }
    const E& hata() const& { assert(!tamam()); return std::get<1>(v_); }
    E&& hata() && { assert(!tamam()); return std::get<1>(std::move(v_)); }

private:
    std::variant<T, E> v_;
};

// Success without a value.
template <class E>
class [[nodiscard]] Sonuc<void, E> {
public:
    Sonuc() = default;
    template <class G, class = std::enable_if_t<std::is_constructible_v<E, G>>>
    Sonuc(Hata<G> h) : hata_var_(true), e_(std::move(h.deger)) {}

    bool tamam() const { return !hata_var_; }
    explicit operator bool() const { return tamam(); }
    E& hata() & { assert(!tamam()); return e_; }
    const E& hata() const& { assert(!tamam()); return e_; }
    E&& hata() && { assert(!tamam()); return std::move(e_); }

private:
    bool hata_var_ = false;
    E e_{};
};
