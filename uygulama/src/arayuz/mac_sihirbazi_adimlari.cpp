// The match wizard's event card, summary and readiness notes.
#include "ortak/ceviri.h"
#include "ortak/metin.h"
#include "uygulama/src/arayuz/mac_sihirbazi.h"
#include "uygulama/src/kit/kit.h"
#include "uygulama/src/kit/tema.h"
#include "uygulama/src/tasarim_ekrani/gorunum_secicileri.h"
#include "uygulama/src/veri/yayin_temasi.h"

namespace mac {

using arayuz::Etiket;
using arayuz::Ui;

namespace {

std::string t(std::string_view s) { return std::string(ceviri::t(s)); }
std::string taraf_etiketi(uint8_t taraf) { return t(taraf == 0 ? "Ev sahibi" : "Deplasman"); }

}  // namespace

void etkinlik_karti(Ui& ui, const MacDurumu& m, ElleKurulumTaslagi& taslak, KonsolIstekleri& istek) {
    ui.en_az_genislik(ui.bos_genislik());
    kit::aciklama(ui, t("Etkinlik adı (isteğe bağlı)"));
    if (ui.alan("etkinlik-adi", taslak.etkinlik_adi, t("Örn. Bahar Kupası"), false, ui.bos_genislik(), 40).degisti)
        istek.yerel_komut.push_back(komut::TurnuvaAdi{taslak.etkinlik_adi});
    arayuz::Satir s;
    ui.satir(s, [&](Ui& r) {
        kit::aciklama(r, t("Devre süresi"));
        uint32_t dk = m.saat.devre_suresi_dk.value_or(1);
        const std::string bicim = "%.0f " + t("dk");
        if (kit::sayi_alani(r, "devre-suresi", dk, 1, 90, bicim.c_str()))
            istek.yerel_komut.push_back(komut::DevreSuresi{dk});
    });
}

void ozet_karti(Ui& ui, const MacDurumu& m, const MarkaAyarlari& marka, bool skorbord_acik) {
    ui.en_az_genislik(ui.bos_genislik());
    ui.etiket({ceviri::t_doldur("{} – {}", {{"", m.ev.ad}, {"", m.deplasman.ad}}), 15.0f, tema::YAZI_KALIN,
               tema::renk::YAZI, Etiket::Kaydirma::Acik});
    if (!m.turnuva_adi.empty()) kit::aciklama(ui, m.turnuva_adi);
    kit::aciklama(ui, ceviri::t_doldur("Devre süresi: {} dk", {{"", std::to_string(m.saat.devre_suresi_dk.value_or(1))}}));
    kit::aciklama(ui, ceviri::t_doldur("Kadro: {ev} ve {} oyuncu", {{"ev", std::to_string(m.ev.kadro.size())},
                                                                    {"", std::to_string(m.deplasman.kadro.size())}}));
    const std::string tema(yayin_temasi::tema_adi(marka.tema));
    const std::string kose = grafik::kose_adi(marka.skorbord_kosesi);
    kit::aciklama(ui, marka.ozel_skorbord
                          ? ceviri::t_doldur("Görünüm: {tema} · kendi skorbord görselin · {}", {{"tema", tema}, {"", kose}})
                          : ceviri::t_doldur("Görünüm: {tema} · {bicim} · {}",
                                             {{"tema", tema}, {"bicim", grafik::bicim_adi(marka.skorbord_bicimi)},
                                              {"", kose}}));
    kit::aciklama(ui, skorbord_acik ? t("Skorbord yayında başlar.") : t("Skorbord kapalı başlar."));
}

std::vector<std::string> hazirlik_notlari(const MacDurumu& m, const ElleKurulumTaslagi& taslak) {
    std::vector<std::string> notlar;
    if (metin::kirp(taslak.takim_adi[0]) == "Ev Sahibi" && metin::kirp(taslak.takim_adi[1]) == "Deplasman")
        notlar.push_back(t("Takım adları hâlâ \"Ev Sahibi\" ve \"Deplasman\": skorbordda böyle görünür."));
    const Takim* takimlar[2] = {&m.ev, &m.deplasman};
    for (uint8_t i = 0; i < 2; ++i)
        if (takimlar[i]->kadro.empty())
            notlar.push_back(ceviri::t_doldur("{} kadrosu boş: gol ve kartı oyuncu seçmeden girersin, kadro sahnesi boş kalır.",
                                              {{"", taraf_etiketi(i)}}));
    const MacRengi &a = m.ev.renk, &b = m.deplasman.renk;
    if (a.var && b.var && a.r == b.r && a.g == b.g && a.b == b.b) {
        notlar.push_back(t("İki takımın rengi aynı: skorbordda ayırt edilmez."));
    } else {
        for (uint8_t i = 0; i < 2; ++i)
            if (!takimlar[i]->renk.var)
                notlar.push_back(ceviri::t_doldur("{} için renk seçilmedi: temanın rengi kullanılır.",
                                                  {{"", taraf_etiketi(i)}}));
    }
    return notlar;
}

}  // namespace mac
