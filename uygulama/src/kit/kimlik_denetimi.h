// The check for widgets that share a toolkit id in one frame. The toolkit takes a press for the id
// (the last widget drawn with it holds the hover), so of two buttons with one id neither need act
// on its own click; every widget the operator can press, type into or drag needs an id of its own.
// The screen harness runs it over every frame it draws.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/arayuz.h"

namespace kit {

// The elements of one frame's witness that share one id (never 0, the id of what takes no input).
struct TekrarlananKimlik {
    uint32_t kimlik = 0;
    std::vector<const arayuz::TanikOgesi*> ogeler;  // in drawing order, two or more
};

// Every id that more than one element of `t` carries, in the order first drawn; none when each
// has its own. The elements point into `t`.
std::vector<TekrarlananKimlik> tekrarlanan_kimlikler(const arayuz::Tanik& t);

// One line per repeated id: the id, then each element's kind, text and path.
std::string tekrar_raporu(const std::vector<TekrarlananKimlik>& tekrarlar);

}  // namespace kit
