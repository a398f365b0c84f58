// What the operator asked for in one frame: the screens write it during the interface pass and
// change nothing else; the request applier carries it out after the pass, reading the groups in the
// order they lie here, and drops it at the end of its call. Every field starts empty (none, false,
// or the "nothing requested" value its comment names), and a later write in the frame replaces an
// earlier one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "cikis/sistem/kart.h"
#include "ortak/sonuc.h"
#include "uygulama/src/canli/hedef_istekleri.h"
#include "uygulama/src/canli/kayit_ekrani_istekleri.h"
#include "uygulama/src/canli/tekrar.h"
#include "uygulama/src/denetim/denetim_istekleri.h"
#include "uygulama/src/grafik/grafik_istegi.h"
#include "uygulama/src/grafik/katman_istekleri.h"
#include "uygulama/src/grafik/sablon_istegi.h"
#include "uygulama/src/hat/ses_mikseri.h"
#include "uygulama/src/hat/yerlesim_istekleri.h"
#include "uygulama/src/hesap/hesap_istekleri.h"
#include "uygulama/src/mac/dis_veri_istegi.h"
#include "uygulama/src/mac/konsol_istekleri.h"
#include "uygulama/src/mac/skor_konsolu_istegi.h"
#include "uygulama/src/pencere/cikis_penceresi.h"
#include "uygulama/src/veri/gorunum_istegi.h"
#include "yakalama/ekran.h"
#include "yakalama/goruntu_ayari.h"

// The output strip's, the show-control and shortcut pages' and the account screens' own fields
// come from their parts, so each of those screens takes only its part; the applier reads them all
// here under the same names.
struct ArayuzIstekleri : KayitEkraniIstekleri, DenetimIstekleri, HesapIstekleri {
    // 1. Page choice: the interface page to show from this frame on; applied before every other step.
    std::optional<uint8_t> acilacak_sayfa;

    // 2. Output strip: `KayitEkraniIstekleri`.

    // 3. Match screens.
    mac::KonsolIstekleri konsol_istekleri;

    // 4. Automation rules and flow plan: `DenetimIstekleri::gosteri_denetimi`.

    // 5. Score match; absent when no score console ran.
    std::optional<mac::SkorKonsoluIstegi> skor_istegi;

    // 6. Show content.
    grafik::GrafikIstegi icerik_istegi;

    // 7. Brand and the dropped-image answer.
    grafik::GorunumIstegi marka_istegi;

    // 8. Live view switches and shortcuts (the shortcut pages' own fields in `DenetimIstekleri`).
    std::optional<uint64_t> onizleme_secimi;
    std::optional<pencere::ProgramCikisIstegi> program_cikisi_istegi;
    std::optional<DuzenIstegi> duzen_istegi;
    std::optional<std::optional<uint32_t>> gecis_videosu_secimi;  // inner none: no transition video
    std::optional<std::pair<kisayol::KisayolEylemi, kisayol::KisayolTetigi>> kisayol_bagla;
    std::optional<PipIstegi> pip_istegi;
    std::optional<tekrar::TekrarAyarlari> tekrar_ayari_istegi;
    std::optional<ses_mikseri::MikserAyarlari> mikser_istegi;
    std::optional<std::pair<kisayol::KlavyeEylemi, kisayol::Tus>> tus_atama;
    bool islem_bildirimini_kapat = false;
    bool rehberi_yeniden_ac = false;
    bool kes = false;
    std::optional<bool> sag_panel_acik_istegi;
    std::optional<bool> canli_gorunum_a_istegi;
    std::optional<bool> canli_gorunum_d_istegi;
    std::optional<bool> operator_gorunumu_istegi;
    std::optional<bool> ekran_istegi;
    std::optional<bool> kapanis_secimi;  // true reopens the sources, false ignores
    std::optional<yakalama::KaynakGoruntuAyari> goruntu_ayari_istegi;
    std::optional<uint8_t> sag_panel_sekmesi_istegi;  // 0 "Maç", 1 "Grafik", 2 "Ses"
    std::optional<uint8_t> canli_gorunum_b_istegi;
    std::optional<uint8_t> canli_gorunum_f_istegi;
    std::optional<uint8_t> veri_kaynagi_istegi;  // 0 partner service, 1 manual, 2 external feed
    std::optional<uint8_t> gecis_bicimi_secimi;  // 0 cross-fade, 1 wipe, 2 slide
    std::optional<uint8_t> rehber_istegi;  // 0 full view, 1 minimise, 2 next, 3 back, 4 skip

    // 9. Screens and remote inputs.
    bool ekran_listesi_iste = false;
    std::optional<ekran::EkranHedefi> ekran_hedefi;
    std::optional<bool> telefon_girisi;
    bool telefon_kodu_yenile = false;
    std::optional<bool> srt_girisi;
    bool srt_kodu_yenile = false;
    std::optional<bool> srt_parolasi;
    bool srt_parolasi_yenile = false;
    std::optional<uint16_t> yeni_srt_kapisi;

    // 10. Rule trigger by key: F-key index, 0 = F1.
    std::optional<uint8_t> kural_tusu;

    // 11. Instant replay, clip and highlight summary.
    bool tekrar_iste = false;
    bool klip_kaydet = false;
    uint8_t ozet_komutu = 0xFF;  // 0 make, 1 clear the clips, 2 show the file, 3 dismiss; above 3 none
    uint8_t klip_komutu = 2;     // 0 dismiss, 2 none, any other value shows the file

    // 12. The connection test has no field: the destination card writes its request into the state.

    // 13. Flow plan next step.
    bool akista_ilerle = false;

    // 14. Saved set-ups: `DenetimIstekleri::kurulum_istegi`.

    // 15. Graphics templates.
    std::optional<grafik::SablonIstegi> sablon_istegi;

    // 16. External score feed.
    std::optional<DisVeriIstegi> dis_veri_istegi;

    // 17. Transition start ("GEÇ").
    bool gecis_baslat = false;

    // 18. Camera report, device report and log, transition duration, selected source, card.
    bool kamera_raporunu_yenile = false;
    bool cihaz_raporu_yaz = false;
    bool gunlugu_goster = false;
    bool rapor_ve_ilk_sayfa = false;
    std::optional<float> gecis_suresi_istegi;
    bool kaynagi_baslat = false;
    bool kaynagi_durdur = false;
    bool secili_kaynagi_ac = false;  // open the selected source now if it is not open yet
    std::optional<std::optional<cikis::sistem::kart::KartTercihi>> ekran_karti_secimi;  // inner none: automatic

    // 19. Language, interface size, notices file; the account and web pages in `HesapIstekleri`.
    std::optional<uint8_t> arayuz_dili_istegi;  // 0 Turkish, 1 English
    std::optional<uint32_t> arayuz_boyutu_istegi;
    bool acik_kaynak_notlari_ac = false;

    // 20. Destination edits.
    HedefIstekleri hedef_istekleri;

    // 21. Layers.
    std::optional<grafik::KatmanTasi> katman_tasi;
    std::optional<grafik::KatmanAcik> katman_acik;
};

// The record as JSON under the fields' own names, set fields only, groups nested; secrets (stream
// keys, passphrases, passwords) are written masked. For checks from outside and failure dumps.
std::string istekler_json(const ArayuzIstekleri& i);

// Reads a record from the JSON form `istekler_json` writes (secrets as given): a missing field stays
// empty, an unknown one is refused with its path. For the test tools that replay request records.
Sonuc<ArayuzIstekleri, std::string> istekler_jsondan(std::string_view metin);
