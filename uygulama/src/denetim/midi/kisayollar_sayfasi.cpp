#include "uygulama/src/denetim/midi/kisayollar_sayfasi.h"

#include "ortak/ceviri.h"
#include "uygulama/src/kit/kit.h"
#include "uygulama/src/kit/sayfa.h"
#include "uygulama/src/kit/tema.h"

using arayuz::Cerceve;
using arayuz::Dugme;
using arayuz::Etiket;
using arayuz::Renk;
using arayuz::Satir;
using arayuz::Ui;
using arayuz::Yon;
using kisayol::KisayolEylemi;
using kisayol::KlavyeEylemi;

namespace {

constexpr Renk kSatirCizgisi{0x26, 0x29, 0x2C, 0xB3};
constexpr float kSatirAraligi = 4;

// Label on the left, the buttons and badge in a group laid out from the right end.
void etiketli_satir(Ui& ui, bool bekliyor, std::string etiket, const std::function<void(Ui&)>& dugmeler) {
    Cerceve c;
    c.sol = c.sag = 12;
    c.ust = c.alt = 9;
    c.dolgu = bekliyor ? tema::renk::ARAC_ACIK : tema::renk::SOLUK_ZEMIN;
    c.cizgi = 1;
    c.cizgi_rengi = bekliyor ? tema::renk::VURGU : kSatirCizgisi;
    c.kose = 6;
    ui.cerceve(c, [&](Ui& ic) {
        ic.satir(Satir{}, [&](Ui& s) {
            s.etiket({std::move(etiket), 13.0f, std::string(tema::YAZI_ORTA), tema::renk::YAZI});
            Satir sag;
            sag.yon = Yon::SagdanSola;
            s.satir(sag, dugmeler);
        });
    });
}

void aciklama_satiri(Ui& ui, std::string_view metin, Renk r) {
    ui.etiket({std::string(metin), 11.5f, std::nullopt, r, Etiket::Kaydirma::Acik});
}

void klavye_bolumu(Ui& ui, const KisayollarGorunumu& g, DenetimIstekleri& istekler) {
    kit::kalin_baslik(ui, ceviri::t("KISAYOLLAR"));
    aciklama_satiri(ui,
                    ceviri::t("Değiştir'e bas, sonra kullanmak istediğin tuşa bas. Stream Deck gibi kumandalar da bu "
                              "tuşları gönderebilir."),
                    tema::renk::IKINCIL);
    ui.bosluk(12);
    ui.dikey([&](Ui& d) {
        d.oge_araligi_y(kSatirAraligi);
        for (KlavyeEylemi e : {KlavyeEylemi::Kes, KlavyeEylemi::Gec, KlavyeEylemi::Kucult, KlavyeEylemi::Akis})
            d.kimlik(kisayol::klavye_eylemi_kelimesi(e), [&](Ui& k) { klavye_kisayol_satiri(k, g, e, istekler); });
    });
    ui.bosluk(kSatirAraligi);
    if (g.kisayol_mesaji) kit::durum_notu(ui, tema::renk::HATA, *g.kisayol_mesaji);
    ui.bosluk(12);
    aciklama_satiri(ui,
                    ceviri::t("Sabit: 1-9 kaynağı önizlemeye alır · Shift+1-6 sahne düzeni · F1-F12 otomasyon "
                              "kuralları · ⌘F operatör görünümü · ? her ekranda kısayol çizelgesi"),
                    tema::renk::SOLUK);
    ui.bosluk(8);
    if (!(g.tuslar == kisayol::KlavyeKisayollari{}) && kit::kucuk_dugme(ui, ceviri::t("Varsayılana döndür")))
        istekler.tuslari_sifirla = true;
}

void midi_bolumu(Ui& ui, const KisayollarGorunumu& g, DenetimIstekleri& istekler) {
    kit::kalin_baslik(ui, ceviri::t("MIDI KUMANDA"));
    if (g.midi_aygit_listesi.empty()) {
        aciklama_satiri(ui, ceviri::t("Bağlı MIDI cihazı yok — kumandayı tak; birkaç saniye içinde burada görünür."),
                        tema::renk::IKINCIL);
    } else {
        std::string adlar;
        for (const auto& a : g.midi_aygit_listesi) adlar += (adlar.empty() ? "" : ", ") + a;
        aciklama_satiri(ui, ceviri::t_doldur("Bağlı: {}", {{"", adlar}}), tema::renk::IKINCIL);
    }
    aciklama_satiri(ui,
                    ceviri::t("Öğren'e bas, sonra kumandada kullanmak istediğin düğmeye bas (pad, tuş ya da MIDI "
                              "yollayan Stream Deck)."),
                    tema::renk::IKINCIL);
    ui.bosluk(8);
    ui.dikey([&](Ui& d) {
        d.oge_araligi_y(kSatirAraligi);
        size_t i = 0;
        for (const KisayolEylemi& e : kisayol::ogrenilebilir_eylemler())
            d.kimlik("midi" + std::to_string(i++), [&](Ui& k) { midi_kisayol_satiri(k, g, e, istekler); });
    });
}

}  // namespace

void klavye_kisayol_satiri(Ui& ui, const KisayollarGorunumu& g, KlavyeEylemi eylem, DenetimIstekleri& istekler) {
    const bool bekliyor = g.tus_bekleyen_eylem == eylem;
    etiketli_satir(ui, bekliyor, std::string(ceviri::t(kisayol::klavye_eylemi_etiketi(eylem))), [&](Ui& s) {
        if (bekliyor) {
            if (s.dugme(Dugme::yazili(std::string(ceviri::t("Vazgeç")))).tiklandi)
                istekler.tus_bekleme = std::optional<KlavyeEylemi>{};
            kit::rozet(s, ceviri::t("Bir tuşa bas…"), tema::renk::VURGU);
        } else {
            if (s.dugme(Dugme::yazili(std::string(ceviri::t("Değiştir")))).tiklandi)
                istekler.tus_bekleme = std::optional<KlavyeEylemi>{eylem};
            kit::rozet(s, kisayol::tus_adi(g.tuslar.tus(eylem)), tema::renk::YAZI);
        }
    });
}

void midi_kisayol_satiri(Ui& ui, const KisayollarGorunumu& g, const KisayolEylemi& eylem, DenetimIstekleri& istekler) {
    const bool ogreniliyor = g.ogrenilen_eylem && kisayol::kisayol_eylemi_esit(*g.ogrenilen_eylem, eylem);
    etiketli_satir(ui, ogreniliyor, kisayol::kisayol_eylemi_etiketi(eylem), [&](Ui& s) {
        if (ogreniliyor) {
            if (s.dugme(Dugme::yazili(std::string(ceviri::t("Vazgeç")))).tiklandi)
                istekler.ogrenme = std::optional<KisayolEylemi>{};
            kit::rozet(s, ceviri::t("Kumandada bir düğmeye bas…"), tema::renk::VURGU);
            return;
        }
        if (kit::kucuk_dugme(s, ceviri::t("Öğren"))) istekler.ogrenme = std::optional<KisayolEylemi>{eylem};
        for (const auto& b : g.midi_tablosu) {
            if (!kisayol::kisayol_eylemi_esit(b.eylem, eylem)) continue;
            if (s.dugme(Dugme::yazili(std::string(ceviri::t("Kaldır")))).tiklandi) istekler.kisayol_kaldir = eylem;
            const std::string no = std::to_string(b.tetik.numara), kanal = std::to_string(b.tetik.kanal + 1);
            const char* kalip = b.tetik.tur == kisayol::KisayolTetigi::Nota ? "Nota {no} · kanal {k}" : "CC {no} · kanal {k}";
            kit::rozet(s, ceviri::t_doldur(kalip, {{"no", no}, {"k", kanal}}), tema::renk::YAZI);
            break;
        }
    });
}

void kisayollar_sayfasi(Ui& ui, const KisayollarGorunumu& g, DenetimIstekleri& istekler) {
    sayfa::sayfa_cercevesi(ui, 2, 2, [&](Ui& sutun, uint32_t, float, std::span<const size_t> kartlar) {
        for (size_t i = 0; i < kartlar.size(); ++i) {
            if (i) sutun.bosluk(16);
            if (kartlar[i] == 0) klavye_bolumu(sutun, g, istekler);
            else midi_bolumu(sutun, g, istekler);
        }
    });
}
