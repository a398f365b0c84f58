#include "uygulama/src/kabuk/kare/kaynak_olcumu.h"

#include "uygulama/src/kabuk/uygulama_durumu.h"

namespace kare {

std::vector<yakalama::KaynakDurumu> kaynaklari_olc(UygulamaDurumu& d, yakalama::Ani simdi) {
    // The picture itself goes to the preview conversion once the frame draws previews; the
    // arrival stamps alone already tell the status.
    for (auto& k : d.acik_kaynaklar) (void)yakalama::kaynagi_olc(k, simdi);
    return yakalama::kaynak_durumlarini_al(d.acik_kaynaklar, simdi);
}

}  // namespace kare
