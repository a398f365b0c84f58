#include "uygulama/src/arayuz/onay_balonu.h"

#include <algorithm>

#include "uygulama/src/kit/tema.h"

namespace arayuz {

void onay_balonu(arayuz::Ui& ui, std::string_view ad, arayuz::Vek2 hiza, arayuz::Vek2 kaydirma,
                 std::string_view baslik, std::span<const std::string> satirlar, bool yikici, std::string_view ipucu) {
    const arayuz::Renk cizgi = yikici ? tema::renk::HATA : tema::renk::UYARI;
    arayuz::Cerceve c;
    c.sol = c.sag = c.ust = c.alt = 16;
    c.cizgi = 1.5f;
    c.cizgi_rengi = cizgi;
    c.kose = 10;
    c.dolgu = tema::renk::PENCERE;
    ui.yuzen(ad, hiza, kaydirma, c, [&](arayuz::Ui& u) {
        u.en_fazla_genislik(std::min(u.bos_genislik(), 420.0f));
        u.oge_araligi_y(0);
        using K = arayuz::Etiket::Kaydirma;
        u.etiket({std::string(baslik), 16.0f, tema::YAZI_KALIN, cizgi, K::Acik});
        u.bosluk(8);
        for (const auto& s : satirlar) u.etiket({"· " + s, 13.0f, std::nullopt, tema::renk::YAZI, K::Acik});
        u.bosluk(8);
        u.etiket({std::string(ipucu), 11.5f, std::nullopt, tema::renk::IKINCIL, K::Acik});
    });
}

}  // namespace arayuz
