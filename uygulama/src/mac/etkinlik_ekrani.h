// The Etkinlik page of a show run by hand: the event-kind chooser, the event header, the card
// that sends the operator to the live page, the end-match and new-match buttons with their second
// press, and the score match's event page. They read the show's kind and match and write what the
// operator asked for into the frame's requests and the page state their caller lends them. Every
// text is translated here. Main thread, inside the interface pass.
#pragma once

#include <cstdint>
#include <string>

#include "platform/arayuz.h"
#include "uygulama/src/mac/mac_istekleri.h"
#include "uygulama/src/mac/skor_konsolu_istegi.h"
#include "uygulama/src/veri/turler.h"

namespace mac {

// The kind's name and description, translated.
std::string etkinlik_adi(EtkinlikTuru tur);
std::string etkinlik_aciklamasi(EtkinlikTuru tur);

// The kind of tile 0..6: "Maçsız yayın", "Futbol maçı", then the five score sports.
EtkinlikTuru karo_turu(size_t karo);

// Columns of the chooser and the names row for a free width: 1 or 2.
uint32_t etkinlik_sutunlari(float genislik);

// The two-card row of the event pages: two columns of at most 620 points 24 apart, or one of at
// most 760, centred in the free width (`sol` the space before the first).
struct KartSutunlari {
    uint32_t n = 1;
    float genislik = 0;
    float sol = 0;
};
KartSutunlari kart_sutunlari(float genislik);

// "Maçı adım adım kur" and what the five steps ask, the text of the wizard's step-by-step card.
void adim_adim_kur_icerigi(arayuz::Ui& ui);

// "ETKİNLİK TÜRÜ": the seven tiles. `degisiyor` is the page's change flag, or null where the
// chooser is the whole page ("Maçsız yayın"); a pick or "Vazgeç" clears it.
void etkinlik_turu_secimi(arayuz::Ui& ui, EtkinlikTuru mevcut, KonsolIstekleri& istek, bool* degisiyor);

// "ETKİNLİK", the kind's name and "Etkinliği değiştir", which sets `degisiyor`.
void etkinlik_basligi_ciz(arayuz::Ui& ui, EtkinlikTuru tur, bool& degisiyor);

// The card saying that the console lives on the live page, with "Canlı'ya geç": the score
// console's text, or the football console's.
void konsol_canlida_karti_ciz(arayuz::Ui& ui, bool skor, KonsolIstekleri& istek);

// "Maçı bitir" (only between kick-off and the end) and "Yeni maç", each confirmed by a second
// press; the pending one lives in `taslak.onay_durumu`, so every place drawing it agrees.
void yeni_mac_bitir_onayi(arayuz::Ui& ui, const MacDurumu& mac, ElleKurulumTaslagi& taslak, KonsolIstekleri& istek);

// The event page of a score match: the chooser while a change is under way; otherwise the header,
// the side names and colours, and below 1180 points of window width the score console itself.
void skor_etkinlik_sayfasi_ciz(arayuz::Ui& ui, float pencere_genisligi, EtkinlikTuru tur, const SkorMaci& mac,
                               SkorKonsoluDurumu& durum, uint16_t& bayraklar, An simdi, KonsolIstekleri& istek,
                               SkorKonsoluIstegi& skor);

}  // namespace mac
