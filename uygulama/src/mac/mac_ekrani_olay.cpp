// The lower half of the match console: the event waiting out its undo window, the entry of goals,
// cards and substitutions, and the event list.
#include <algorithm>
#include <cmath>

#include "ortak/ceviri.h"
#include "uygulama/src/kit/kit.h"
#include "uygulama/src/kit/tema.h"
#include "uygulama/src/mac/mac_ekrani.h"
#include "uygulama/src/mac/olay_girisi.h"

namespace mac {

using arayuz::Etiket;
using arayuz::Ui;

namespace {

constexpr auto GERI_ALMA_SURESI = std::chrono::seconds(5);

arayuz::Satir sagdan_satir() {
    arayuz::Satir s;
    s.yon = arayuz::Yon::SagdanSola;
    return s;
}

std::string aday_yazisi(const Oyuncu& o) {
    return o.forma_no ? std::to_string(*o.forma_no) + "  " + o.ad : o.ad;
}

void adim_karti(Ui& ui, const OlayAdimi& adim, KonsolIstekleri& istek) {
    mavi_kart(ui, [&](Ui& k) {
        k.satir({}, [&](Ui& s) {
            s.etiket({adim.baslik, 13.0f, tema::YAZI_ORTA, tema::renk::YAZI});
            s.satir(sagdan_satir(), [&](Ui& r) {
                if (r.dugme(arayuz::Dugme::yazili(std::string(ceviri::t("Vazgeç")))).tiklandi)
                    istek.girisi_iptal = true;
            });
        });
        if (adim.adaylar.empty()) kit::aciklama(k, ceviri::t("Bu adım için kadroda uygun oyuncu yok."));
        arayuz::Satir sarma;
        sarma.kaydir = true;
        k.satir(sarma, [&](Ui& s) {
            for (const Oyuncu* o : adim.adaylar)
                if (s.dugme(arayuz::Dugme::yazili(aday_yazisi(*o)), o->kimlik).tiklandi)
                    istek.oyuncu_secimi.emplace(o->kimlik);
            if (adim.atla && s.dugme(arayuz::Dugme::yazili(*adim.atla), "##atla").tiklandi)
                istek.oyuncu_secimi.emplace(std::nullopt);
        });
    });
}

void tur_dugmeleri(Ui& ui, const Takim& takim, uint8_t taraf, KonsolIstekleri& istek) {
    struct Tur {
        const char* metin;
        OlayTuru tur;
    };
    const Tur turler[2][3] = {
        {{"Gol", OlayTuru::gol()},
         {"Kendi kalesine", OlayTuru::kendi_kalesine()},
         {"Sarı kart", OlayTuru::kart_olayi(KartTuru::Sari)}},
        {{"2. sarı", OlayTuru::kart_olayi(KartTuru::IkinciSari)},
         {"Kırmızı kart", OlayTuru::kart_olayi(KartTuru::Kirmizi)},
         {"Değişiklik", OlayTuru::degisiklik()}},
    };
    const bool kimlikli = takim.takim_kimligi.has_value();
    ui.kimlik(taraf == 0 ? "ev" : "dep", [&](Ui& u) {
        bosluk(u);
        u.etiket({takim.kisa_ad, 12.0f, tema::YAZI_ORTA, tema::renk::IKINCIL});
        const float sutun = std::floor((u.bos_genislik() - 2 * u.oge_araligi().x) / 3);
        u.devre_disi(!kimlikli, [&](Ui& d) {
            for (const auto& satir : turler)
                d.satir({}, [&](Ui& s) {
                    for (const Tur& t : satir) {
                        arayuz::Dugme b;
                        b.parcalar.push_back({std::string(ceviri::t(t.metin)), 12.0f});
                        b.en_az_boy = {sutun, 30};
                        if (s.dugme(b).tiklandi && kimlikli) istek.olay_baslat.emplace(t.tur, taraf);
                    }
                });
        });
        if (!kimlikli) kit::aciklama(u, ceviri::t("Bu takımın kimliği okunamadı; olay girilemez."));
    });
}

arayuz::Renk nokta_rengi(const std::optional<OlayTuru>& tur) {
    if (!tur) return tema::renk::IKINCIL;
    switch (tur->cins) {
        case OlayCinsi::Gol:
        case OlayCinsi::KendiKalesineGol: return tema::renk::TAMAM;
        case OlayCinsi::Degisiklik: return tema::renk::VURGU;
        case OlayCinsi::Kart: return tur->kart == KartTuru::Sari ? tema::renk::UYARI : tema::renk::HATA;
    }
    return tema::renk::IKINCIL;
}

const char* tur_sozcugu(const std::optional<OlayTuru>& tur) {
    if (!tur) return "Olay";
    switch (tur->cins) {
        case OlayCinsi::Gol: return "Gol";
        case OlayCinsi::KendiKalesineGol: return "Kendi kalesine gol";
        case OlayCinsi::Degisiklik: return "Değişiklik";
        case OlayCinsi::Kart:
            return tur->kart == KartTuru::Sari      ? "Sarı kart"
                   : tur->kart == KartTuru::Kirmizi ? "Kırmızı kart"
                                                    : "İkinci sarı (kırmızı)";
    }
    return "Olay";
}

}  // namespace

uint32_t kalan_saniye(const GeriAlinabilirDuzenleme& bekleyen, An simdi) {
    const auto gecen = simdi > bekleyen.an ? simdi - bekleyen.an : An::duration::zero();
    if (gecen >= GERI_ALMA_SURESI) return 0;
    const auto kalan_ms = std::chrono::duration_cast<std::chrono::milliseconds>(GERI_ALMA_SURESI - gecen).count();
    return static_cast<uint32_t>((kalan_ms + 999) / 1000);
}

void geciken_olay_karti(Ui& ui, const GeriAlinabilirDuzenleme& bekleyen, An simdi, KonsolIstekleri& istek) {
    mavi_kart(ui, [&](Ui& k) {
        // The countdown and "Geri al" are placed first, from the right edge; the event takes what
        // they leave and wraps there, so the operator reads both and still checks who it names.
        arayuz::Satir satir = sagdan_satir();
        satir.icerik_yuksekligi = true;
        k.satir(satir, [&](Ui& r) {
            if (r.dugme(arayuz::Dugme::yazili(std::string(ceviri::t("Geri al")))).tiklandi) istek.geri_al = true;
            kit::rozet(r,
                       ceviri::t_doldur("{sn} sn sonra gönderilecek",
                                        {{"sn", std::to_string(kalan_saniye(bekleyen, simdi))}}),
                       tema::renk::UYARI);
            arayuz::Satir sol;
            sol.icerik_yuksekligi = true;
            r.satir(sol, [&](Ui& l) {
                l.etiket({bekleyen.etiket, 13.0f, std::nullopt, tema::renk::YAZI, Etiket::Kaydirma::Acik});
            });
        });
    });
}

void olay_girisi_ciz(Ui& ui, const MacKonsolu& konsol, KonsolIstekleri& istek) {
    if (!konsol.durum) return;
    if (const auto adim = olay_adimi(konsol)) {
        adim_karti(ui, *adim, istek);
        return;
    }
    tur_dugmeleri(ui, konsol.durum->ev, 0, istek);
    tur_dugmeleri(ui, konsol.durum->deplasman, 1, istek);
}

std::string olay_satiri_metni(const Olay& o, const MacDurumu& mac) {
    std::string dakika;
    if (o.dakika && o.uzatma_dakikasi)
        dakika = ceviri::t_doldur("{}+{}'", {{"", std::to_string(*o.dakika)}, {"", std::to_string(*o.uzatma_dakikasi)}});
    else if (o.dakika)
        dakika = ceviri::t_doldur("{}'", {{"", std::to_string(*o.dakika)}});
    else
        dakika = "—";
    // Every side but the home one is listed under the away team, so a side the feed numbers
    // otherwise still names a team.
    const Takim& takim = o.taraf != 0 ? mac.deplasman : mac.ev;
    std::string metin = ceviri::t_doldur(
        "{}  {} · {}", {{"", dakika}, {"", std::string(ceviri::t(tur_sozcugu(o.tur)))}, {"", takim.kisa_ad}});
    if (o.tur && o.tur->cins == OlayCinsi::Degisiklik) {
        if (o.oyuncu) metin += ceviri::t_doldur(" · giren {g}", {{"g", *o.oyuncu}});
        if (o.ikinci_oyuncu) metin += ceviri::t_doldur(" · çıkan {c}", {{"c", *o.ikinci_oyuncu}});
    } else {
        if (o.oyuncu) metin += ceviri::t_doldur(" · {}", {{"", *o.oyuncu}});
        if (o.ikinci_oyuncu) metin += ceviri::t_doldur(" (asist {a})", {{"a", *o.ikinci_oyuncu}});
    }
    if (o.oneri) metin += ceviri::t(" · ÖNERİ (resmî kayıt değil)");
    return metin;
}

void olay_listesi_ciz(Ui& ui, const MacKonsolu& konsol, KonsolIstekleri& istek) {
    if (!konsol.durum) return;
    const MacDurumu& m = *konsol.durum;
    kit::kalin_baslik(ui, ceviri::t("OLAYLAR"));
    if (m.olaylar.empty()) {
        kit::aciklama(ui, ceviri::t("Henüz olay yok."));
        return;
    }
    for (auto o = m.olaylar.rbegin(); o != m.olaylar.rend(); ++o) {
        const bool silinebilir = o->tur.has_value();
        const bool secili = konsol.secili_olay && *konsol.secili_olay == o->kimlik;
        const float ayrilan = !silinebilir ? 0.0f : secili ? 128.0f : 52.0f;
        ui.kimlik(o->kimlik, [&](Ui& u) {
            u.satir({.icerik_yuksekligi = true}, [&](Ui& s) {
                arayuz::Satir sol;
                sol.genislik = std::max(s.bos_genislik() - ayrilan, 60.0f);
                sol.icerik_yuksekligi = true;
                s.satir(sol, [&](Ui& l) {
                    const auto nokta = l.alan_ayir({7, 14}, false, "nokta", "");
                    l.boyayici().daire_doldur(nokta.alan.orta(), 3, nokta_rengi(o->tur));
                    l.sonraki_tanik("olay");
                    l.etiket({olay_satiri_metni(*o, m), 11.5f, std::nullopt, tema::renk::IKINCIL});
                });
                if (!silinebilir) return;
                s.satir(sagdan_satir(), [&](Ui& r) {
                    const char* metin = secili ? "Emin misin? Sil" : "Sil";
                    if (r.dugme(arayuz::Dugme::yazili(std::string(ceviri::t(metin)))).tiklandi)
                        istek.silinecek_olay = o->kimlik;
                });
            });
        });
    }
}

}  // namespace mac
