// The roster editor and the team cards of the hand-entered set-up.
#include <algorithm>

#include "ortak/ceviri.h"
#include "ortak/metin.h"
#include "uygulama/src/kit/kit.h"
#include "uygulama/src/kit/tema.h"
#include "uygulama/src/mac/elle_ekrani.h"

namespace mac {

using arayuz::Etiket;
using arayuz::Ui;

namespace {

std::string t(std::string_view s) { return std::string(ceviri::t(s)); }

constexpr const char* kMevkiler[] = {"Kaleci", "Defans", "Orta saha", "Forvet"};

// A row whose last part sits at the right end: `sol` from the left edge, `sag` laid out right to left.
void uclu_satir(Ui& ui, const std::function<void(Ui&)>& sol, const std::function<void(Ui&)>& sag) {
    arayuz::Satir s;
    ui.satir(s, [&](Ui& r) {
        if (sol) sol(r);
        arayuz::Satir ic;
        ic.yon = arayuz::Yon::SagdanSola;
        r.satir(ic, sag);
    });
}

bool izinli_dugme(Ui& ui, bool izinli, std::string_view metin, std::string_view ipucu = {}) {
    bool tik = false;
    ui.devre_disi(!izinli, [&](Ui& u) { tik = kit::dugme(u, metin, ipucu); });
    return tik && izinli;
}

void oyuncu_satiri(Ui& ui, uint8_t taraf, const Oyuncu& o, ElleKurulumTaslagi& taslak, KonsolIstekleri& istek) {
    ui.kimlik(o.kimlik, [&](Ui& u) {
        uclu_satir(
            u,
            [&](Ui& r) {
                std::string etiket;
                if (o.forma_no) etiket = std::to_string(*o.forma_no) + " · ";
                etiket += o.ad;
                if (uint8_t(o.mevki) < 4) etiket += " · " + t(kMevkiler[uint8_t(o.mevki)]);
                r.etiket({etiket, 12.0f, std::nullopt, o.yedek ? tema::renk::SOLUK : tema::renk::YAZI,
                          Etiket::Kaydirma::Uc});
            },
            [&](Ui& r) {
                if (kit::dugme(r, t("Sil"))) istek.yerel_komut.push_back(komut::OyuncuCikar{taraf, o.kimlik});
                if (kit::dugme(r, o.yedek ? t("İlk 11'e al") : t("Yedeğe al")))
                    istek.yerel_komut.push_back(komut::KadroYeri{taraf, o.kimlik, uint8_t(o.yedek ^ 1)});
            });
    });
}

std::optional<uint32_t> forma_no_oku(std::string_view metin) {
    const std::string_view s = metin::kirp(metin);
    if (s.empty() || s.size() > 3) return std::nullopt;
    uint32_t n = 0;
    for (const char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + uint32_t(c - '0');
    }
    return n;
}

void yapistirma_alani(Ui& ui, uint8_t taraf, size_t kalan_yer, ElleKurulumTaslagi& taslak, KonsolIstekleri& istek) {
    std::string& metin = taslak.yapistirilan[taraf];
    const auto kapat = [&] {
        metin.clear();
        taslak.yapistirma_acik[taraf] = false;
        taslak.yapistirma_cok_uzun[taraf] = false;
    };
    kit::aciklama_kaydirmali(ui, t("Her satıra bir oyuncu: \"9 Ali Kaya Forvet\", \"9;Ali Kaya;FW\" ya da tablodan "
                                   "kopyala. Yedek için sona (Y)."));
    bool asildi = false;
    const arayuz::Yanit y =
        ui.cok_satirli_alan("yapistir-" + std::to_string(taraf), metin,
                            t("1 Mert Kaleci\n4 Ahmet Defans\n10 Can Orta saha\n9 Ali Forvet\n12 Emre Kaleci (Y)"),
                            {ui.bos_genislik(), 84}, KADRO_METNI_SINIRI, &asildi);
    if (asildi) taslak.yapistirma_cok_uzun[taraf] = true;
    else if (y.degisti) taslak.yapistirma_cok_uzun[taraf] = false;
    if (taslak.yapistirma_cok_uzun[taraf])
        ui.etiket({t("Liste çok uzun: en çok 64 KB yapıştırılabilir."), 11.0f, std::nullopt, tema::renk::UYARI,
                   Etiket::Kaydirma::Acik});
    const kadro_metni::Cozum& c = yapistirma_onizlemesi(taslak, taraf, kalan_yer);
    if (!c.hatalar.empty()) {
        std::string satirlar;
        for (size_t i = 0; i < std::min<size_t>(c.hatalar.size(), 4); ++i) {
            if (i) satirlar += " · ";
            satirlar += ceviri::t_doldur("{n}. satır: {}", {{"n", std::to_string(c.hatalar[i].satir)},
                                                           {"", c.hatalar[i].mesaj}});
        }
        ui.etiket({ceviri::t_doldur("Anlaşılmayan: {}", {{"", satirlar}}), 11.0f, std::nullopt, tema::renk::UYARI,
                   Etiket::Kaydirma::Acik});
    }
    arayuz::Satir s;
    ui.satir(s, [&](Ui& r) {
        const std::string ekle = ceviri::t_doldur("{} oyuncuyu ekle", {{"", std::to_string(c.oyuncular.size())}});
        if (izinli_dugme(r, !c.oyuncular.empty(), ekle)) {
            istek.yerel_komut.push_back(komut::YapistirilanOyuncular{taraf, c.oyuncular});
            kapat();
        } else if (kit::dugme(r, t("Vazgeç"))) {
            kapat();
        }
    });
}

void tek_oyuncu_ekle(Ui& ui, uint8_t taraf, ElleKurulumTaslagi& taslak, KonsolIstekleri& istek) {
    const std::string k = std::to_string(taraf);
    std::string& ad = taslak.oyuncu_adi[taraf];
    std::string& no = taslak.forma_no[taraf];
    bool ekle = false;
    uclu_satir(
        ui, [&](Ui& r) { r.alan("forma-no-" + k, no, t("No"), false, 30, 3); },
        [&](Ui& r) {
            const bool dolu = !metin::kirp(ad).empty();
            if (izinli_dugme(r, dolu, t("Oyuncu ekle"))) ekle = true;
            const arayuz::Yanit y = r.alan("oyuncu-adi-" + k, ad, t("Oyuncu adı"), false, r.bos_genislik(), 40);
            if (y.enter_ile_birakildi && dolu) ekle = true;
        });
    arayuz::Satir cipler;
    ui.satir(cipler, [&](Ui& r) {
        r.oge_araligi_x(4);
        for (uint8_t m = 0; m < 4; ++m)
            if (r.secilebilir(taslak.mevki[taraf] == m, Etiket{t(kMevkiler[m]), 11.0f}).tiklandi)
                taslak.mevki[taraf] = taslak.mevki[taraf] == m ? 255 : m;
        r.onay_kutusu(taslak.yedek[taraf], Etiket{t("Yedek"), 11.0f});
    });
    if (!ekle) return;
    istek.yerel_komut.push_back(
        komut::OyuncuEkle{ad, forma_no_oku(no), taraf, uint8_t(taslak.yedek[taraf]), Mevki(taslak.mevki[taraf])});
    ad.clear();
    no.clear();
}

}  // namespace

const kadro_metni::Cozum& yapistirma_onizlemesi(ElleKurulumTaslagi& taslak, uint8_t taraf, size_t kalan_yer) {
    ElleKurulumTaslagi::KadroOnizlemesi& o = taslak.kadro_onizlemesi[taraf];
    const std::string& metin = taslak.yapistirilan[taraf];
    if (o.gecerli && o.kalan_yer == kalan_yer && o.metin == metin) return o.cozum;
    o.cozum = kadro_metni::coz(metin, kalan_yer);
    o.metin = metin;
    o.kalan_yer = kalan_yer;
    o.gecerli = true;
    ++o.cozum_sayisi;
    return o.cozum;
}

void kadro_duzenleyici(Ui& ui, uint8_t taraf, const std::vector<Oyuncu>& kadro, ElleKurulumTaslagi& taslak,
                       KonsolIstekleri& istek) {
    const size_t yedek = size_t(std::count_if(kadro.begin(), kadro.end(), [](const Oyuncu& o) { return o.yedek; }));
    kit::aciklama(ui, ceviri::t_doldur("Kadro · ilk on bir: {ilk} · yedek: {}",
                                       {{"ilk", std::to_string(kadro.size() - yedek)}, {"", std::to_string(yedek)}}));
    for (const Oyuncu& o : kadro) oyuncu_satiri(ui, taraf, o, taslak, istek);
    if (kadro.size() >= AZAMI_OYUNCU) {
        kit::aciklama(ui, ceviri::t_doldur("Kadro dolu (en çok {AZAMI_OYUNCU} oyuncu).",
                                           {{"AZAMI_OYUNCU", std::to_string(AZAMI_OYUNCU)}}));
        return;
    }
    if (taslak.yapistirma_acik[taraf]) {
        yapistirma_alani(ui, taraf, AZAMI_OYUNCU - kadro.size(), taslak, istek);
    } else if (kit::dugme(ui, t("Listeden ekle…"), t("Kadroyu yapıştır: her satıra bir oyuncu (numara, ad, mevki)"))) {
        taslak.yapistirma_acik[taraf] = true;
    }
    tek_oyuncu_ekle(ui, taraf, taslak, istek);
}

void takim_karti(Ui& ui, float genislik, TakimKartiTuru tur, std::string_view baslik, uint8_t taraf,
                 const Takim& takim, ElleKurulumTaslagi& taslak, KonsolIstekleri& istek) {
    ui.kimlik(taraf == 0 ? "ev" : "dep", [&](Ui& u) {
        gri_kart(
            u,
            [&](Ui& k) {
                k.oge_araligi_x(8);
                k.en_az_genislik(k.bos_genislik());
                if (tur == TakimKartiTuru::Kadro) {
                    kit::kalin_baslik(k, takim.ad);
                    kadro_duzenleyici(k, taraf, takim.kadro, taslak, istek);
                    return;
                }
                kit::kalin_baslik(k, baslik);
                takim_duzenleyici(k, taraf, takim, taslak, istek);
                if (tur == TakimKartiTuru::Takim) return;
                k.bosluk(4);
                kadro_duzenleyici(k, taraf, takim.kadro, taslak, istek);
            },
            genislik);
    });
}

}  // namespace mac
