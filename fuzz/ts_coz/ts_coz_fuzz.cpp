// The SRT input's transport stream reader: the same bytes fed whole and cut into receives at the
// points the first byte picks give the same pictures and sounds, the same discards and the same
// state; no PES grows past its limit, and every audio payload splits into ADTS frames safely.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "yayin/ts_coz.h"

namespace {

struct Sonuc {
    std::vector<ts_coz::GoruntuPesi> goruntu;
    std::vector<ts_coz::SesPesi> ses;
};

bool ayni(const Sonuc& a, const Sonuc& b) {
    if (a.goruntu.size() != b.goruntu.size() || a.ses.size() != b.ses.size()) return false;
    for (size_t i = 0; i < a.goruntu.size(); ++i)
        if (a.goruntu[i].yuk != b.goruntu[i].yuk || a.goruntu[i].pts != b.goruntu[i].pts ||
            a.goruntu[i].dts != b.goruntu[i].dts)
            return false;
    for (size_t i = 0; i < a.ses.size(); ++i)
        if (a.ses[i].yuk != b.ses[i].yuk || a.ses[i].pts != b.ses[i].pts) return false;
    return true;
}

void topla(ts_coz::TsOkuyucu& o, std::vector<ts_coz::GoruntuPesi> v, Sonuc& s) {
    for (auto& g : v) {
        if (g.yuk.size() > ts_coz::kEnBuyukPes) std::abort();
        s.goruntu.push_back(std::move(g));
    }
    for (auto& a : o.bekleyen_ses) {
        if (a.yuk.size() > ts_coz::kEnBuyukPes) std::abort();
        (void)ts_coz::adts_kareleri(a.yuk);
        s.ses.push_back(std::move(a));
    }
    o.bekleyen_ses.clear();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* veri, size_t boy) {
    if (boy < 1) return 0;
    const size_t adim = 1 + size_t(veri[0]) * 7 % 1400;
    const std::span<const uint8_t> akis(veri + 1, boy - 1);

    ts_coz::TsOkuyucu butun;
    Sonuc a;
    topla(butun, ts_coz::besle(butun, akis), a);
    topla(butun, ts_coz::bosalt(butun), a);

    ts_coz::TsOkuyucu parcali;
    Sonuc b;
    for (size_t i = 0; i < akis.size(); i += adim)
        topla(parcali, ts_coz::besle(parcali, akis.subspan(i, std::min(adim, akis.size() - i))), b);
    topla(parcali, ts_coz::bosalt(parcali), b);

    if (!ayni(a, b)) std::abort();
    if (butun.goruntu.atilan != parcali.goruntu.atilan || butun.ses.atilan != parcali.ses.atilan ||
        butun.hevc != parcali.hevc || butun.pmt_var != parcali.pmt_var)
        std::abort();
    if (butun.tampon.size() > 188 || parcali.tampon.size() > 188) std::abort();
    return 0;
}
