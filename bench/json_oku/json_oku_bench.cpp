// The strict reader (nlohmann's SAX parser building our tree, then the envelope read) against
// nlohmann::json::parse of the same text, on a 200 KB and a 10 MiB envelope shaped like a match
// console reply. Prints processor seconds per read of each and the ratio ours ÷ nlohmann's
// (target <= 2), the best of three rounds, in one run.
#include <sys/resource.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "kimlik/sunucu/zarf.h"
#include "sinama/surec.h"

namespace {

// An envelope of about `hedef` bytes: events with names, minutes, flags, nested teams.
std::string zarf(size_t hedef) {
    std::string s = R"({"success":true,"data":{"matchId":"m-1","events":[)";
    for (int i = 0; s.size() < hedef; ++i) {
        if (i) s += ',';
        s += R"({"id":"e-)" + std::to_string(i) + R"(","kind":"GOAL","minute":)" + std::to_string(i % 90) +
             R"(,"injuryMinute":null,"rate":)" + std::to_string(i % 7) + R"(.5,"suggested":false,)" +
             R"("player":{"firstName":"Oyuncu Çağrı","lastName":"Yılmaz )" + std::to_string(i) +
             R"(","jerseyNumber":)" + std::to_string(i % 99) + R"(,"tags":["a","b","c"]}})";
    }
    return s + "]}}";
}

double olc(const std::string& metin, int tekrar, bool biz) {
    double en_iyi = 1e30;
    for (int tur = 0; tur < 3; ++tur) {
        const double c0 = sinama::islemci_sn(RUSAGE_SELF);
        size_t toplam = 0;
        for (int i = 0; i < tekrar; ++i) {
            if (biz) {
                auto r = sunucu::yaniti_coz(200, metin);
                if (!r) std::abort();
                toplam += r->belge.dugumler().size();
            } else {
                auto j = nlohmann::json::parse(metin);
                toplam += j.size();
            }
        }
        if (toplam == 0) std::abort();
        en_iyi = std::min(en_iyi, (sinama::islemci_sn(RUSAGE_SELF) - c0) / tekrar);
    }
    return en_iyi;
}

}  // namespace

int main() {
    std::printf("%-10s %14s %14s %8s\n", "zarf", "biz sn/okuma", "nlohmann sn", "oran");
    const std::pair<const char*, size_t> boylar[] = {{"200 KB", 200 * 1000}, {"10 MiB", 10 * 1024 * 1024}};
    for (const auto& [ad, boy] : boylar) {
        const std::string m = zarf(boy);
        const int tekrar = boy < 1000000 ? 200 : 4;
        const double biz = olc(m, tekrar, true), onlar = olc(m, tekrar, false);
        std::printf("%-10s %14.6f %14.6f %8.3f\n", ad, biz, onlar, biz / onlar);
        std::fflush(stdout);
    }
    return 0;
}
