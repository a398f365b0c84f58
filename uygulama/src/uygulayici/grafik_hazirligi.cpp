#include "uygulama/src/uygulayici/grafik_hazirligi.h"

#include "kimlik/dis_veri.h"
#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/mac/skor_metinleri.h"
#include "uygulama/src/mac/veri_kaynagi.h"

namespace grafik {

std::optional<GrafikDurumu> grafik_durumunu_hazirla(const UygulamaDurumu& d, Ani simdi, bool dis_veri) {
    const VeriKaynagi kaynak = mac::etkin_veri_kaynagi(d.veri_kaynagi, d.baglantilar);
    const mac::SkorMaci* skor = d.skor_maci ? &*d.skor_maci : nullptr;
    const mac::MacKonsolu* konsol = d.mac_konsolu.konsol ? &*d.mac_konsolu.konsol : nullptr;
    if (kaynak == VeriKaynagi::Elle && uint8_t(d.etkinlik) < 5) konsol = nullptr;

    std::optional<SkorbordBilgisi> parca = skorbord_durumunu_hazirla(kaynak, d.etkinlik, skor, simdi);
    if (!parca && dis_veri && d.dis_veri_okuyucu && kaynak == VeriKaynagi::Genel && d.disveri_acik) {
        const dis_veri::DisVeriDurumu son = dis_veri::son_durumu_oku(*d.dis_veri_okuyucu->durum);
        if (son.degerler) parca = akistan_skorbord(*son.degerler);
    }
    std::optional<GrafikDurumu> g =
        grafik_durumunu_kur(konsol, d.mac_konsolu.skorbord_acik, std::move(parca), d.yayin_icerigi, d.marka, simdi);
    if (auto kart = set_skor_karti(kaynak, d.etkinlik, skor, simdi)) {
        if (!g) {
            g.emplace();
            if (d.marka.ozel_renk)
                g->ozel_renkler = yayin_temasi::OzelRenkler{d.marka.panel_rengi, d.marka.vurgu_rengi};
            g->skor_bicimi = d.marka.skorbord_bicimi;
            g->skor_kosesi = d.marka.skorbord_kosesi;
            g->tema = d.marka.tema;
        }
        g->sahne = std::move(*kart);
    }
    const Sablon* sablon =
        d.yayindaki_sablon && *d.yayindaki_sablon < d.sablon_listesi.size() ? &d.sablon_listesi[*d.yayindaki_sablon] : nullptr;
    return GrafikDurumu::kopyala(std::move(g), sablon);
}

}  // namespace grafik
