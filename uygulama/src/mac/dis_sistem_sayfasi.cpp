#include "uygulama/src/mac/dis_sistem_sayfasi.h"

#include <algorithm>

#include "ortak/ceviri.h"
#include "ortak/metin.h"
#include "uygulama/src/kit/kit.h"
#include "uygulama/src/kit/sayfa.h"
#include "uygulama/src/kit/tema.h"
#include "uygulama/src/mac/mac_ekrani.h"

namespace mac {

using arayuz::Etiket;
using arayuz::Ui;

namespace {

constexpr float ADRES_GENISLIGI = 420;

void not_satiri(Ui& ui, std::string_view metin) {
    ui.etiket({std::string(metin), 11.0f, std::nullopt, tema::renk::SOLUK, Etiket::Kaydirma::Acik});
}

// Name at the left, score at the right.
void taraf_satiri(Ui& ui, const std::string& ad, uint32_t skor) {
    ui.satir({}, [&](Ui& s) {
        s.etiket({ad, 13.0f, std::nullopt, tema::renk::YAZI, Etiket::Kaydirma::Uc});
        arayuz::Satir sag;
        sag.yon = arayuz::Yon::SagdanSola;
        s.satir(sag, [&](Ui& r) {
            r.etiket({std::to_string(skor), 18.0f, std::string(tema::YAZI_KALIN), tema::renk::YAZI});
        });
    });
}

void baska_sistem_karti(Ui& ui, DisSistemSayfaDurumu& durum, const DisVeriGorunumu& gorunum, An simdi,
                        std::optional<DisVeriIstegi>& istek) {
    kit::kart(ui, [&](Ui& k) {
        kit::kalin_baslik(k, ceviri::t("BAŞKA SİSTEM"));
        not_satiri(k, ceviri::t("Skor tabelası yazılımın ya da kullandığın lig sistemi skoru bir adreste JSON olarak "
                                "veriyorsa, adresi yaz: skor ve saat her saniye okunup skorborda basılır."));
        k.bosluk(8);
        dis_veri_adres_satiri(k, durum, gorunum, istek);
        if (durum.hata) k.satir({}, [&](Ui& s) { kit::durum_notu_icerigi(s, tema::renk::HATA, *durum.hata); });
        if (!gorunum.durum) return;
        k.bosluk(8);
        const DisVeriDurumSatiri satir = dis_veri_durum_satiri(*gorunum.durum, simdi);
        kit::durum_notu(k, arayuz::renk(satir.renk), satir.metin);
        k.bosluk(4);
        if (gorunum.durum->degerler) kit::kart(k, [&](Ui& u) { bicim_bilgisi_satiri(u, *gorunum.durum); });
        // The switch keeps its distance whether or not a good read came in.
        k.bosluk(4);
        dis_veri_skor_anahtari(k, gorunum.skor_yayinda, istek);
    });
}

void bicim_karti(Ui& ui) {
    kit::kart(ui, [&](Ui& k) {
        kit::kalin_baslik(k, ceviri::t("BEKLENEN BİÇİM"));
        not_satiri(k, ceviri::t("Fazla alanlar yok sayılır; skor sayı ya da sayı metni olabilir; dönem ve saat isteğe "
                                "bağlı."));
        k.etiket({"{ \"ev\": { \"ad\": \"Ev Sahibi\", \"skor\": 54 },\n"
                  "  \"deplasman\": { \"ad\": \"Deplasman\", \"skor\": 61 },\n"
                  "  \"donem\": \"3. Çeyrek\", \"saat\": \"08:12\" }",
                  11.5f, std::string(arayuz::kEsAralikli), tema::renk::IKINCIL});
    });
}

}  // namespace

DisVeriGorunumu dis_veri_gorunumu(const std::optional<dis_veri::DisVeriOkuyucu>& okuyucu, bool skor_yayinda) {
    DisVeriGorunumu g;
    g.skor_yayinda = skor_yayinda;
    if (okuyucu) {
        g.adres = okuyucu->adres;
        g.durum = dis_veri::son_durumu_oku(*okuyucu->durum);
    }
    return g;
}

void bicim_bilgisi_satiri(Ui& ui, const dis_veri::DisVeriDurumu& durum) {
    if (!durum.degerler) return;
    const dis_veri::DisVeriDegerleri& d = *durum.degerler;
    taraf_satiri(ui, d.ev_adi, d.ev_skor);
    taraf_satiri(ui, d.dep_adi, d.dep_skor);
    std::string ek = d.donem;
    if (!d.saat.empty()) ek += (ek.empty() ? "" : " · ") + d.saat;
    if (!ek.empty()) kit::aciklama_kaydirmali(ui, ek);
}

void dis_veri_skor_anahtari(Ui& ui, bool skor_yayinda, std::optional<DisVeriIstegi>& istek) {
    std::optional<bool> yayinda;
    skorbord_anahtari(ui, skor_yayinda, yayinda);
    if (!yayinda) return;
    if (!istek) istek.emplace();
    istek->acik = *yayinda ? 1 : 0;
}

void dis_veri_adres_satiri(Ui& ui, DisSistemSayfaDurumu& durum, const DisVeriGorunumu& gorunum,
                           std::optional<DisVeriIstegi>& istek) {
    ui.satir({}, [&](Ui& s) {
        // The button keeps its place: the field takes what is left, never more than 420 points.
        const std::string dugme = std::string(ceviri::t(gorunum.durum ? "Bağlantıyı kes" : "Bağlan"));
        const float dugme_genisligi = s.metin_boyutu({dugme}).x + 2 * 12 + s.oge_araligi().x;
        const float genislik = std::clamp(s.bos_genislik() - dugme_genisligi, 1.0f, ADRES_GENISLIGI);
        s.alan("dis-veri-adresi", durum.adres_taslagi, ceviri::t("https://… ya da http://192.168.…"), false,
               genislik);
        if (!kit::dugme(s, dugme)) return;
        if (gorunum.durum) {
            if (!istek) istek.emplace();
            istek->durdur = true;
            return;
        }
        if (auto ret = dis_veri::adresi_dogrula(durum.adres_taslagi)) {
            durum.hata = std::move(*ret);  // a refused address never reaches the applier
            return;
        }
        durum.hata.reset();
        if (!istek) istek.emplace();
        istek->yeni_adres = std::string(metin::kirp(durum.adres_taslagi));
    });
}

void dis_sistem_sayfasi(Ui& ui, DisSistemSayfaDurumu& durum, const DisVeriGorunumu& gorunum, An simdi,
                        std::optional<DisVeriIstegi>& istek) {
    if (!durum.dolduruldu) {
        if (gorunum.durum) durum.adres_taslagi = gorunum.adres;
        durum.dolduruldu = true;
    }
    // Side by side on a wide page; one under the other, 16 points apart, on a narrow one.
    sayfa::sayfa_cercevesi(ui, 2, 2, [&](Ui& u, uint32_t, float, std::span<const size_t> kartlar) {
        for (size_t i = 0; i < kartlar.size(); ++i) {
            if (i > 0) u.bosluk(16);
            if (kartlar[i] == 0)
                baska_sistem_karti(u, durum, gorunum, simdi, istek);
            else
                bicim_karti(u);
        }
    });
}

}  // namespace mac
