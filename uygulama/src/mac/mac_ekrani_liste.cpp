// The Etkinlik page body for the partner service: the list of matches the operator may run, or
// the open match.
#include <algorithm>
#include <cmath>

#include "ortak/ceviri.h"
#include "uygulama/src/kit/kit.h"
#include "uygulama/src/kit/sayfa.h"
#include "uygulama/src/kit/tema.h"
#include "uygulama/src/mac/mac_ekrani.h"

namespace mac {

using arayuz::Etiket;
using arayuz::Ui;

namespace {

constexpr float GENIS_PENCERE = 1180;

arayuz::Satir sagdan_satir() {
    arayuz::Satir s;
    s.yon = arayuz::Yon::SagdanSola;
    return s;
}

void baslik_satiri(Ui& ui, const char* baslik, uint8_t kaynak, const std::function<void(Ui&)>& sag = {}) {
    ui.satir({}, [&](Ui& s) {
        kit::kalin_baslik(s, ceviri::t(baslik));
        kit::rozet(s, kaynak_rozeti(kaynak), tema::renk::IKINCIL);
        if (sag) s.satir(sagdan_satir(), sag);
    });
}

std::string mac_basligi(const MacListeOgesi& m) { return m.ev_adi + " – " + m.deplasman_adi; }

std::pair<std::string, arayuz::Renk> durum_rozeti(const MacListeOgesi& m) {
    switch (m.canli_durum) {
        case CanliDurum::Planlandi: return {std::string(ceviri::t("PLANLI")), tema::renk::IKINCIL};
        case CanliDurum::Suruyor: return {devre_adi(m.devre), arayuz::renk(0xE5484D)};
        case CanliDurum::Tamamlandi: return {std::string(ceviri::t("BİTTİ")), tema::renk::IKINCIL};
        case CanliDurum::IptalEdildi: return {std::string(ceviri::t("İPTAL")), tema::renk::UYARI};
        case CanliDurum::Ertelendi: return {std::string(ceviri::t("ERTELENDİ")), tema::renk::UYARI};
        case CanliDurum::Diger: break;
    }
    return {"—", tema::renk::IKINCIL};
}

void mac_karti(Ui& ui, const MacListeOgesi& m, float genislik, KonsolIstekleri& istek) {
    const auto icerik = [&](Ui& k) {
        k.etiket({mac_basligi(m), 14.0f, tema::YAZI_ORTA, tema::renk::YAZI});
        std::string ayrinti = m.turnuva;
        ayrinti += m.tarih ? " · " + *m.tarih : std::string(ceviri::t(" · tarih atanmamış"));
        if (m.baslama_saati) ayrinti += " · " + *m.baslama_saati;
        if (m.saha) ayrinti += " · " + *m.saha;
        k.etiket({ayrinti, 11.0f, std::nullopt, tema::renk::SOLUK});
        k.bosluk(4);
        k.satir({}, [&](Ui& s) {
            const auto [metin, renk] = durum_rozeti(m);
            kit::rozet(s, metin, renk);
            s.satir(sagdan_satir(), [&](Ui& r) {
                if (r.dugme(arayuz::Dugme::yazili(std::string(ceviri::t("Konsolu aç"))), "##ac" + m.mac_kimligi).tiklandi)
                    istek.konsolu_ac.emplace(m.mac_kimligi, mac_basligi(m));
            });
        });
    };
    ui.kimlik(m.mac_kimligi, [&](Ui& u) {
        if (m.canli_durum == CanliDurum::Suruyor)
            mavi_kart(u, icerik, genislik);
        else
            gri_kart(u, icerik, genislik);
    });
}

void kart_izgarasi(Ui& ui, const std::vector<MacListeOgesi>& maclar, KonsolIstekleri& istek) {
    if (maclar.empty()) return;
    const float bos = ui.bos_genislik();
    const float w = std::max(bos, 1.0f);
    const uint32_t sinir = maclar.size() < 2 ? 1 : 2;
    const float n_ham = std::floor((w + 24) / 464);
    const uint32_t n = n_ham < 0 ? 0 : static_cast<uint32_t>(n_ham);
    const uint32_t sutun = std::min(n, sinir);
    float c, toplam;
    uint32_t k;
    if (n == 0 || sutun == 1) {
        k = 1;
        c = std::min(w, 760.0f);
        toplam = c;
    } else {
        k = sutun;
        c = std::min((w - float(k - 1) * 24) / float(k), 620.0f);
        toplam = float(k) * c + float(k - 1) * 24;
    }
    const float kenar = std::max((bos - toplam) / 2, 0.0f);
    sayfa::satir_izgarasi(ui, maclar.size(), k, kenar, [&](Ui& u, size_t i) { mac_karti(u, maclar[i], c, istek); });
}

void liste(Ui& ui, const MacKonsolAlani& alan, uint8_t kaynak, const NotYordami& not_, KonsolIstekleri& istek) {
    baslik_satiri(ui, "MAÇLAR", kaynak, [&](Ui& r) {
        if (r.dugme(arayuz::Dugme::yazili(std::string(ceviri::t("Yenile")))).tiklandi)
            istek.mac_listesi_iste = alan.liste_filtresi;
    });
    ui.satir({}, [&](Ui& s) {
        const std::pair<const char*, KesifPenceresi> filtreler[] = {
            {"Tümü", KesifPenceresi::Acik}, {"Bugün", KesifPenceresi::Bugun}, {"Bu hafta", KesifPenceresi::Hafta}};
        for (const auto& [metin, f] : filtreler)
            if (kit::secenek_dugmesi(s, true, alan.liste_filtresi, f, ceviri::t(metin)) && f != alan.liste_filtresi)
                istek.mac_listesi_iste = f;
    });
    kit::aciklama(ui, ceviri::t("Yönetme yetkiniz olan turnuva maçları. Konsolu açtığınız maçın skoru ve saati "
                                "buradan yönetilir."));
    bosluk(ui);

    if (alan.kapanis_notu) {
        not_(ui, ceviri::t_doldur("Konsol kapandı: {} {}",
                                  {{"", is_metnini_cevir(alan.kapanis_notu->ayrinti)},
                                   {"", alan.kapanis_notu->sinif == MESAJ_YOK
                                            ? std::string()
                                            : mac_yazma_hatasi_metni(
                                                  static_cast<MacYazmaHatasi>(alan.kapanis_notu->sinif))}}));
        bosluk(ui);
    }
    // A write whose console closed before its outcome came back.
    if (alan.kapanan_son_yazma) {
        not_(ui, yazma_sonucu_satiri(*alan.kapanan_son_yazma));
        bosluk(ui);
    }

    const MacListesiDurumu& l = alan.mac_listesi;
    switch (l.hal) {
        case MacListesiHali::Istenmedi:
            if (!istek.mac_listesi_iste) istek.mac_listesi_iste = alan.liste_filtresi;
            kit::aciklama(ui, ceviri::t("Maçlar isteniyor…"));
            break;
        case MacListesiHali::Yukleniyor: kit::aciklama(ui, ceviri::t("Maçlar yükleniyor…")); break;
        case MacListesiHali::Alinamadi:
            not_(ui, ceviri::t_doldur("Maçlar alınamadı: {mesaj} {}",
                                      {{"mesaj", is_metnini_cevir(l.ayrinti)}, {"", mac_yazma_hatasi_metni(l.sinif)}}));
            break;
        case MacListesiHali::Yuklendi:
            if (l.eksik_olabilir)
                kit::durum_notu(ui, tema::renk::UYARI,
                                ceviri::t("Liste TAM OLMAYABİLİR: çok fazla maç var, yalnız bir kısmı gösteriliyor."));
            if (l.okunamayan > 0)
                kit::durum_notu(ui, tema::renk::UYARI,
                                ceviri::t_doldur("{} maç kimliği okunamadığı için gösterilmiyor.",
                                                 {{"", std::to_string(l.okunamayan)}}));
            if (l.maclar.empty()) {
                const char* metin =
                    alan.liste_filtresi == KesifPenceresi::Acik
                        ? "Yönetebileceğiniz oynanmamış maç yok. Maçlar Korvatek'ta turnuva fikstüründen oluşturulur."
                    : alan.liste_filtresi == KesifPenceresi::Hafta
                        ? "Bu hafta yönetebileceğiniz maç yok. \"Tümü\"ne bakın."
                        : "Bugün yönetebileceğiniz maç yok. \"Tümü\"ne bakın.";
                kit::aciklama(ui, ceviri::t(metin));
            }
            kart_izgarasi(ui, l.maclar, istek);
            break;
    }
}

void acik_mac(Ui& ui, const MacKonsolAlani& alan, uint8_t kaynak, An simdi, const NotYordami& not_,
              KonsolIstekleri& istek) {
    const MacKonsolu& konsol = *alan.konsol;
    const arayuz::Vek2 pencere = ui.baglam().tanik().pencere;
    if (pencere_genisligi(0, pencere.x) < GENIS_PENCERE) {
        kit::durum_notu(ui, tema::renk::UYARI,
                        ceviri::t("Pencere dar: konsol burada. Pencereyi genişletince Canlı'nın sağ paneline geçer."));
        mac_konsolu_govdesi(ui, alan, kaynak, simdi, not_, istek);
        return;
    }
    baslik_satiri(ui, "AÇIK MAÇ", kaynak);
    mavi_kart(ui, [&](Ui& k) {
        k.etiket({konsol.kaynak_adi, 13.5f, tema::YAZI_KALIN, tema::renk::YAZI});
        kit::aciklama(k, ceviri::t("Skor, saat, olaylar ve sahneler Canlı bölümünün sağ panelinde, Maç sekmesinde."));
        k.satir({}, [&](Ui& s) {
            if (s.dugme(arayuz::Dugme::yazili(std::string(ceviri::t("Canlı'ya geç")))).tiklandi)
                istek.canliya_gec = true;
            if (kaynak == 0) {
                const bool bekleyen = konsol.geri_alinabilir.has_value();
                s.devre_disi(bekleyen, [&](Ui& d) {
                    if (d.dugme(arayuz::Dugme::yazili(std::string(ceviri::t("← Maçlar")))).tiklandi && !bekleyen)
                        istek.maclara_don = true;
                });
            }
            if (konsol.geri_alinabilir) kit::aciklama(s, ceviri::t("Gönderilmeyi bekleyen kayıt var."));
        });
    });
}

}  // namespace

float pencere_genisligi(float sol, float sag) { return std::round(sag * 32) / 32 - std::round(sol * 32) / 32; }

void maclar_sayfasi_ciz(Ui& ui, float sayfa_genisligi, const MacKonsolAlani& alan, uint8_t kaynak, An simdi,
                        const NotYordami& not_, KonsolIstekleri& istek) {
    ui.dikey([&](Ui& d) {
        d.oge_araligi_x(8);
        d.en_fazla_genislik(sayfa_genisligi);
        d.en_az_genislik(sayfa_genisligi);
        if (alan.konsol)
            acik_mac(d, alan, kaynak, simdi, not_, istek);
        else
            liste(d, alan, kaynak, not_, istek);
    });
}

}  // namespace mac
