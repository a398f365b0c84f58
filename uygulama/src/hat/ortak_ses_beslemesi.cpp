#include "uygulama/src/hat/ortak_ses_beslemesi.h"

#include <algorithm>

namespace hat {

namespace {

constexpr uint64_t kSaniyedekiKare = 48'000;
// What an encoding keeps beyond the fed end: a fraction of a tick in steady state; this bound only
// matters for an encoding whose clock runs far ahead of the feeding one.
constexpr size_t kEnCokBekleyenOrnek = 2 * kSaniyedekiKare;

int64_t kare_zamani(int64_t baslangic_us, uint64_t kare) {
    return baslangic_us + static_cast<int64_t>(kare * 1'000'000 / kSaniyedekiKare);
}

// The first frame of a clock started at `baslangic_us` that lies at or after `an_us`. For a time
// that `kare_zamani` gave, its own frame.
uint64_t ilk_kare_ani(int64_t baslangic_us, int64_t an_us) {
    if (an_us <= baslangic_us) return 0;
    return (static_cast<uint64_t>(an_us - baslangic_us) * kSaniyedekiKare + 999'999) / 1'000'000;
}

uint64_t bitis_karesi(const BekleyenSes& e) { return e.ilk_kare + e.ornekler.size() / 2; }

void bastan_birak(BekleyenSes& e, uint64_t kare) {
    kare = std::min<uint64_t>(kare, e.ornekler.size() / 2);
    e.ornekler.erase(e.ornekler.begin(), e.ornekler.begin() + static_cast<ptrdiff_t>(kare * 2));
    e.ilk_kare += kare;
}

// Each open slot's new block joins what it kept; a slot that opened anew, or whose block does not
// follow what it kept, starts again from its block.
void bloklari_ekle(OrtakSesBeslemesi& b, std::span<const std::optional<ProgramBlogu>> bloklar) {
    auto& bek = b.bekleyenler;
    bek.resize(std::max(bek.size(), bloklar.size()));
    for (size_t i = 0; i < bek.size(); ++i) {
        if (i >= bloklar.size() || !bloklar[i]) {
            bek[i].reset();
            continue;
        }
        const ProgramBlogu& y = *bloklar[i];
        auto& e = bek[i];
        if (!e || e->baslangic_us != y.baslangic_us || bitis_karesi(*e) != y.ilk_kare)
            e = BekleyenSes{y.baslangic_us, y.ilk_kare, {}};
        e->ornekler.insert(e->ornekler.end(), y.ornekler.begin(), y.ornekler.end());
        if (e->ornekler.size() > kEnCokBekleyenOrnek) bastan_birak(*e, (e->ornekler.size() - kEnCokBekleyenOrnek + 1) / 2);
    }
}

// The slot that feeds at time `an_us`: the lowest-numbered open one whose clock had started by then.
std::optional<size_t> besleyen_yuva(const OrtakSesBeslemesi& b, int64_t an_us) {
    for (size_t i = 0; i < b.bekleyenler.size(); ++i)
        if (b.bekleyenler[i] && b.bekleyenler[i]->baslangic_us <= an_us) return i;
    return std::nullopt;
}

}  // namespace

std::vector<BeslenecekParca> beslenecek_parcalar(OrtakSesBeslemesi& b, std::span<const std::optional<ProgramBlogu>> bloklar) {
    bloklari_ekle(b, bloklar);
    auto& bek = b.bekleyenler;
    std::optional<int64_t> an = b.beslenen_son_us;
    if (!an) {
        // The first feed begins with the earliest sound any slot made.
        for (const auto& e : bek)
            if (e && !e->ornekler.empty()) {
                const int64_t bas = kare_zamani(e->baslangic_us, e->ilk_kare);
                if (!an || bas < *an) an = bas;
            }
        if (!an) return {};
    }
    std::vector<BeslenecekParca> cikti;
    for (;;) {
        const std::optional<size_t> w = besleyen_yuva(b, *an);
        if (!w) {
            // Every open slot started after the fed end (all were closed meanwhile): the feed goes on
            // at the earliest start, the time between stays a hole.
            std::optional<int64_t> en_erken;
            for (const auto& e : bek)
                if (e && (!en_erken || e->baslangic_us < *en_erken)) en_erken = e->baslangic_us;
            if (!en_erken) break;
            an = *en_erken;
            continue;
        }
        const BekleyenSes& e = *bek[*w];
        const uint64_t son = bitis_karesi(e);
        // Past a hole (the slot kept nothing from the fed end on), its sound resumes where it has some.
        const uint64_t ilk = std::max(ilk_kare_ani(e.baslangic_us, *an), e.ilk_kare);
        if (ilk >= son) break;  // the feeding slot has made nothing past the fed end yet
        const auto bas = e.ornekler.begin() + static_cast<ptrdiff_t>((ilk - e.ilk_kare) * 2);
        cikti.push_back({kare_zamani(e.baslangic_us, ilk), std::vector<float>(bas, e.ornekler.end())});
        an = kare_zamani(e.baslangic_us, son);
    }
    b.beslenen_son_us = an;
    // What lies before the fed end will never be fed.
    for (auto& e : bek)
        if (e) {
            const uint64_t k = ilk_kare_ani(e->baslangic_us, *an);
            if (k > e->ilk_kare) bastan_birak(*e, k - e->ilk_kare);
        }
    return cikti;
}

}  // namespace hat
