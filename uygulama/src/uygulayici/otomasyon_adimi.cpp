#include "uygulama/src/uygulayici/otomasyon_adimi.h"

#include <variant>

#include "uygulama/src/durum/tetikler.h"
#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/mac/sahne_engeli.h"
#include "uygulama/src/mac/veri_kaynagi.h"
#include "uygulama/src/uygulayici/kaynaklar.h"
#include "uygulama/src/uygulayici/mac_adimi.h"
#include "uygulama/src/uygulayici/tekrar_adimlari.h"
#include "yakalama/kaynak.h"

namespace kare {

std::vector<akis::Eylem> sirasi_gelen_eylemler(akis::Otomasyon& o, Ani simdi) {
    auto eylemler = akis::kuyrugu_ilerlet(o, simdi);
    if (o.akis.suresi_doldu(simdi)) {
        auto akis = akis::sonraki_adima_gec(o.akis, simdi);
        eylemler.insert(eylemler.end(), akis.begin(), akis.end());
    }
    return eylemler;
}

void eylemleri_uygula(akis::Otomasyon& o, const std::vector<akis::Eylem>& eylemler,
                      const std::function<bool(const akis::Eylem&)>& uygula) {
    for (const auto& e : eylemler) {
        if (!uygula(e) && e.yon == akis::Yon::Ac) akis::gosterilenleri_unut(o, e.icerik);
    }
}

namespace {

akis::SahneYuvasi yuva(const std::optional<mac::Sahne>& s) {
    if (!s) return std::nullopt;
    return std::pair{uint8_t(s->tur), s->taraf};
}

std::optional<mac::Sahne> sahne(const akis::SahneYuvasi& y) {
    if (!y) return std::nullopt;
    return mac::Sahne{mac::SahneTuru(y->first), y->second};
}

// `unutarak`: the frame's timeline forgets an "on" that changed nothing. The request applier's
// actions (rule edits, the flow plan's start and steps) leave the engine's queue as it is, so a rule
// that already shows the content a flow step puts up still takes it down when its time ends.
void durumda_uygula(UygulamaDurumu& d, Ani simdi, const std::vector<akis::Eylem>& eylemler, bool unutarak) {
    if (eylemler.empty()) return;
    akis::EylemHedefi h{d.yayin_icerigi, d.marka, simdi};
    // A media video goes on program as a temporary source, which its off action ends.
    h.gecici_kaynak_anahtari = [&d]() -> std::optional<std::string> {
        if (!d.kaynak_alani.gecici) return std::nullopt;
        return d.kaynak_alani.gecici->anahtar;
    };
    h.videoya_gec = [&d](uint32_t id) {
        const auto m = yakalama::medya_kaynagini_bul(d.kaynaklar, d.yayin_icerigi.medya, id);
        return m && kaynaklar::kaynaga_gec(d, m->indeks, m->anahtar);
    };
    h.onceki_kaynaga_don = [&d] { return kaynaklar::onceki_kaynaga_don(d); };
    h.tekrari_baslat = [&d]() -> std::optional<std::string> {
        tekrar_durumunu_guncelle(d);
        if (auto r = tekrar::tekrari_baslat(d.tekrar_durumu); !r) return std::move(r).hata();
        return std::nullopt;
    };
    // A refused clip is the clip card's status, as with the button.
    h.klibi_kaydet = [&d]() -> std::optional<std::string> {
        tekrar_durumunu_guncelle(d);
        if (auto r = tekrar::klibi_kaydet(d.tekrar_durumu); !r) return std::move(r).hata();
        return std::nullopt;
    };
    // The scene slots are the open match console's; they are lent as plain slots and put back.
    mac::MacKonsolu* konsol = d.mac_konsolu.konsol && d.mac_konsolu.konsol->durum ? &*d.mac_konsolu.konsol : nullptr;
    akis::SahneYuvalari yuvalar;
    if (konsol) {
        yuvalar.program = yuva(konsol->program_sahnesi);
        yuvalar.onizleme = yuva(konsol->onizleme_sahnesi);
        yuvalar.onizleme_once = d.mac_konsolu.once_onizle_acik;
        h.sahneler = &yuvalar;
        h.sahne_engeli = [konsol](uint8_t tur, uint8_t taraf) {
            return mac::sahne_engeli(mac::SahneTuru(tur), taraf, *konsol->durum);
        };
    }
    const auto uygula = [&](const akis::Eylem& e) { return akis::eylemi_uygula(h, e); };
    if (unutarak) {
        eylemleri_uygula(d.otomasyon, eylemler, uygula);
    } else {
        for (const auto& e : eylemler) (void)uygula(e);
    }
    if (konsol) {
        konsol->program_sahnesi = sahne(yuvalar.program);
        konsol->onizleme_sahnesi = sahne(yuvalar.onizleme);
        // A board scene an action put on air asks for its board as the console's button does.
        if (yuvalar.tablo_istegi)
            tabloyu_iste(d, *yuvalar.tablo_istegi == 0 ? mac::TabloTuru::PuanDurumu : mac::TabloTuru::GolKralligi);
    }
}

}  // namespace

void eylemleri_durumda_uygula(UygulamaDurumu& d, Ani simdi, const std::vector<akis::Eylem>& eylemler) {
    durumda_uygula(d, simdi, eylemler, false);
}

void otomasyon_tetiklerini_isle(UygulamaDurumu& d, Ani simdi) {
    std::optional<MacTetikDurumu> mac;
    const bool skor_sporu = uint8_t(d.etkinlik) <= 4;
    const bool elle = mac::etkin_veri_kaynagi(d.veri_kaynagi, d.baglantilar) == VeriKaynagi::Elle;
    // With hand entry a score sport runs on the score match, not on the console.
    if (d.mac_konsolu.konsol && !(elle && skor_sporu)) mac = mac_tetik_durumu(*d.mac_konsolu.konsol, simdi);
    const bool canli = std::holds_alternative<yayin::Yayinda>(d.yayin.asama);
    for (const auto t : tetikleri_bul(d.tetik_hafizasi, mac, canli)) akis::kurallari_tetikle(d.otomasyon, t, simdi);
}

void zamanli_eylemleri_isle(UygulamaDurumu& d, Ani simdi) {
    durumda_uygula(d, simdi, sirasi_gelen_eylemler(d.otomasyon, simdi), true);
}

}  // namespace kare
