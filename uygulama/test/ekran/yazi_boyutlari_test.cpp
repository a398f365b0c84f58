// The text size and colour of the choices, checkboxes, links and text fields that carry their own,
// on the screens that draw them: one case per control, read from the witness of real frames. Each
// screen is reached from its state as the operator reaches it (a click on "Hesabım yok", the
// wizard's "Adım adım kur").
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "kimlik/mac/yerel.h"
#include "sinama/ekran.h"
#include "uygulama/src/arayuz/hesap_sayfasi.h"
#include "uygulama/src/arayuz/mac_sihirbazi.h"
#include "uygulama/src/arayuz/sag_panel.h"
#include "uygulama/src/arayuz/ses_paneli.h"
#include "uygulama/src/hesap/hesap_ekranlari.h"
#include "uygulama/src/kit/tema.h"
#include "uygulama/src/mac/elle_ekrani.h"
#include "uygulama/src/tasarim_ekrani/gorunum_secicileri.h"

namespace {

using namespace std::chrono_literals;
using arayuz::Renk;
using arayuz::Ui;
using sinama::EkranSinamasi;
namespace renk = tema::renk;

const mac::An T0 = mac::An(1000s);
constexpr Renk BAGLANTI_MAVISI = arayuz::renk(0x5AAAFF);

enum class Ekran {
    Etkinlik,         // the hand-entered match page on a narrow window: rosters and the console
    SihirbazGorunum,  // the wizard's look step
    Giris,
    Kayit,
    Sifirlama,
    SifirlamaGonderildi,
    Oturum,     // signed in, the partner service not linked
    SagPanel,   // the graphics tab
    SesPaneli,  // with a microphone open
};

// Draws `e` until it shows what its cases look at, then hands the harness to `bak`.
void ekranda(Ekran e, const std::function<void(const EkranSinamasi&)>& bak) {
    switch (e) {
        case Ekran::Etkinlik:
        case Ekran::SihirbazGorunum: {
            mac::yerel::YerelMacAyari a;
            a.ev.ad = "Ev Sahibi";
            a.deplasman.ad = "Deplasman";
            const mac::yerel::YerelMacDeposu depo = mac::yerel::maci_kur(a, T0);
            mac::MacKonsolAlani alan;
            mac::elle_maci_konsola_yukle(alan, mac::yerel::mac_kimligi(), depo.mac, depo.taban, T0);
            mac::ElleKurulumTaslagi taslak;
            MarkaAyarlari marka;
            const mac::NotYordami not_ = [](Ui& ui, std::string_view m) { ui.etiket({std::string(m)}); };
            EkranSinamasi s(
                [&](Ui& ui, ArayuzIstekleri& i) {
                    const mac::SihirbazGirdisi g{alan, EtkinlikTuru::Futbol, marka, 1000, T0, not_};
                    mac::mac_sihirbazi_ciz(ui, g, taslak, i.konsol_istekleri);
                },
                {.pencere = {1000, 3000}});
            ASSERT_TRUE(s.hazir());
            s.ciz();
            s.ciz();
            if (e == Ekran::SihirbazGorunum) {
                ASSERT_TRUE(s.tikla("Adım adım kur"));
                s.ciz();
                ASSERT_TRUE(s.tikla("4. Görünüm"));
                s.ciz();
                ASSERT_TRUE(s.bul("YENİ MAÇ · ADIM 4/5"));
            }
            bak(s);
            return;
        }
        case Ekran::Giris:
        case Ekran::Kayit:
        case Ekran::Sifirlama:
        case Ekran::SifirlamaGonderildi:
        case Ekran::Oturum: {
            HesapEkrani h;
            EkranKartiSecimi kart;
            if (e == Ekran::SifirlamaGonderildi)
                h.sifirlama = SifirlamaDurumu{SifirlamaDurumu::Gonderildi{"ad@ornek.com"}};
            if (e == Ekran::Oturum) {
                h.oturum_adi = "Ayşe";
                h.baglama_kodu_alani = "ABCDE-FGHJK";
            }
            EkranSinamasi s(
                [&](Ui& ui, ArayuzIstekleri& i) {
                    hesap_sayfasi::Girdi g{&h, {}, 100, &kart, std::nullopt};
                    hesap_sayfasi::hesap_ve_baglantilar_sayfasi(ui, g, i);
                },
                {.pencere = {1900, 1200}});
            ASSERT_TRUE(s.hazir());
            s.ciz();
            s.ciz();
            if (e == Ekran::Kayit) {
                ASSERT_TRUE(s.tikla("Hesabım yok"));
            }
            if (e == Ekran::Sifirlama) {
                ASSERT_TRUE(s.tikla("Parolamı unuttum"));
            }
            s.ciz();
            s.ciz();
            bak(s);
            return;
        }
        case Ekran::SagPanel: {
            arayuz::SagPanelGirdisi g;
            g.sekme = 1;
            g.mac_var = false;
            EkranSinamasi s([&](Ui& ui, ArayuzIstekleri& i) { arayuz::sag_panel(ui, g, i); }, {.pencere = {420, 900}});
            ASSERT_TRUE(s.hazir());
            s.ciz();
            bak(s);
            return;
        }
        case Ekran::SesPaneli: {
            kaynak_ekrani::SesPaneliGirdisi g;
            g.mikrofon = kaynak_ekrani::SesMikrofonu{"USB Mikrofon", 200, false};
            std::optional<ses_mikseri::MikserAyarlari> istek;
            EkranSinamasi s([&](Ui& ui, ArayuzIstekleri&) { kaynak_ekrani::ses_paneli(ui, g, istek); },
                            {.pencere = {420, 1100}});
            ASSERT_TRUE(s.hazir());
            s.ciz();
            bak(s);
            return;
        }
    }
}

struct Durum {
    Ekran ekran;
    std::string tur;  // the witness kind: "onay", "secilebilir", "baglanti", "alan"
    std::string metin;
    float boy;
    Renk renk;
};

TEST(YaziBoyutlari, SecimOnayBaglantiVeAlanlar) {
    const Renk Y = renk::YAZI;
    std::vector<Durum> durumlar = {
        {Ekran::Etkinlik, "onay", "Önce önizle", 11, Y},
        {Ekran::Etkinlik, "secilebilir", "Kaleci", 11, Y},
        {Ekran::Etkinlik, "secilebilir", "Defans", 11, Y},
        {Ekran::Etkinlik, "secilebilir", "Orta saha", 11, Y},
        {Ekran::Etkinlik, "secilebilir", "Forvet", 11, Y},
        {Ekran::Etkinlik, "onay", "Yedek", 11, Y},
        {Ekran::SihirbazGorunum, "onay", "Skorbord yayında başlasın", 12.5f, Y},
        {Ekran::Giris, "baglanti", "Hesabım yok", 12, renk::IKINCIL},
        {Ekran::Giris, "baglanti", "Parolamı unuttum", 12, renk::IKINCIL},
        {Ekran::Kayit, "baglanti", "Hesabım var", 12, renk::IKINCIL},
        {Ekran::Kayit, "baglanti", "Kullanım Koşulları", 11.5f, BAGLANTI_MAVISI},
        {Ekran::Kayit, "baglanti", "Aydınlatma Metni", 11.5f, BAGLANTI_MAVISI},
        {Ekran::Sifirlama, "baglanti", "Girişe dön", 12, renk::IKINCIL},
        {Ekran::SifirlamaGonderildi, "baglanti", "Bağlantı gelmedi mi? Yeniden gönder", 12, renk::IKINCIL},
        {Ekran::Oturum, "baglanti", "Hesabı sil", 11.5f, renk::SOLUK},
        {Ekran::Oturum, "alan", "ABCDE-FGHJK", 19, Y},
        {Ekran::SagPanel, "secilebilir", "Bantlar", 11.5f, Y},
        {Ekran::SagPanel, "secilebilir", "Görüntü", 11.5f, Y},
        {Ekran::SagPanel, "secilebilir", "Tekrar", 11.5f, Y},
        {Ekran::SesPaneli, "onay", "Konuşurken videonun sesini kıs", 13, Y},
    };
    // The look step's style choices and corner choices.
    for (uint8_t b = 0; b < 4; ++b)
        durumlar.push_back({Ekran::SihirbazGorunum, "secilebilir", grafik::bicim_adi(b), 11.5f, Y});
    for (uint8_t k = 0; k < 5; ++k)
        durumlar.push_back({Ekran::SihirbazGorunum, "secilebilir", grafik::kose_adi(k), 11, Y});

    for (const Ekran e : {Ekran::Etkinlik, Ekran::SihirbazGorunum, Ekran::Giris, Ekran::Kayit, Ekran::Sifirlama,
                          Ekran::SifirlamaGonderildi, Ekran::Oturum, Ekran::SagPanel, Ekran::SesPaneli}) {
        ekranda(e, [&](const EkranSinamasi& s) {
            for (const Durum& d : durumlar) {
                if (d.ekran != e) continue;
                SCOPED_TRACE(d.tur + " " + d.metin);
                size_t n = 0;
                for (const arayuz::TanikOgesi* o : s.hepsi(d.tur)) {
                    if (o->metin != d.metin) continue;
                    ++n;
                    ASSERT_TRUE(o->yazi_boyu && o->yazi_rengi);
                    EXPECT_FLOAT_EQ(*o->yazi_boyu, d.boy);
                    EXPECT_TRUE(*o->yazi_rengi == d.renk)
                        << int(o->yazi_rengi->r) << "," << int(o->yazi_rengi->g) << "," << int(o->yazi_rengi->b);
                }
                EXPECT_GT(n, 0u) << "not drawn";
            }
        });
    }
}

}  // namespace
