// A thread the system refuses, on every road that shows the refusal to the operator: the notice
// carries the system's text alone, in both languages, and the log names the thread.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <system_error>

#include "cikis/kaydedici.h"
#include "ortak/ceviri.h"
#include "ortak/is_parcacigi_sinamasi.h"
#include "sinama/dil.h"
#include "sinama/sinama.h"
#include "sinama/surec.h"
#include "uygulama/src/canli/tekrar.h"
#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/hat/kodlama_iscisi.h"
#include "uygulama/src/kaynak/kaynak_acicilari.h"
#include "uygulama/src/uygulayici/kaynaklar.h"
#include "uygulama/src/uygulayici/uygula.h"
#include "yakalama/izleme.h"
#include "yakalama/kaynak.h"
#include "yakalama/mikrofon.h"
#include "yakalama/test/sahte_kamera.h"

namespace {

namespace fs = std::filesystem;

struct Ortam {
    sinama::GeciciKlasor ev;
    sinama::OrtamDegistir ortam{{{"HOME", ev.yol().string()},
                                 {"XDG_DATA_HOME", (ev / "veri").string()},
                                 {"XDG_CONFIG_HOME", (ev / "ayar").string()},
                                 {"XDG_STATE_HOME", (ev / "durum").string()}}};
    sinama::SahteArkaUc arka;
    kaynaklar::KaynakAcicilari acicilar = kaynaklar::gercek_acicilar();
    UygulamaDurumu d;

    Ortam() {
        const auto varliklar = ev / "veri" / "Vavudevi" / "varliklar";
        fs::create_directories(varliklar);
        std::ofstream(varliklar / "medya-1.mp4") << "x";
        arka.dugum_tablosu["/dev/video0"] = {"Sahte", kamera::YETENEK_GORUNTU_YAKALAMA, "/dev/v4l/by-id/sahte",
                                             {sinama::tur(kamera::dortlu('N', 'V', '1', '2'), 64, 48, 30)}};
        d.kaynak_alani.acicilar = &acicilar;
        d.srt_kodu.acik = true;
        d.srt_kodu.kod = {'m', 'n', 'p', 'q', 'r', 's', 't', 'u', 'v', 'w'};
        d.srt_kapi_secili = true;
        d.srt_kapi = uint16_t(sinama::bos_kapi(true));
        d.yayin_icerigi.medya = {{"Tanıtım", "medya-1.mp4", 1, true}};
        kaynaklar::kaynaklari_yenile(d, true);
    }

    std::optional<std::string> kaynak_ac(std::string_view anahtar) {
        for (size_t i = 0; i < d.kaynaklar.size(); ++i)
            if (d.kaynaklar[i].anahtar == anahtar) {
                if (auto k = kaynaklar::kaynagi_ac(d, i, false)) d.acik_kaynaklar.push_back(std::move(*k));
                return d.kaynak_bildirimi;
            }
        ADD_FAILURE() << "no entry " << anahtar;
        return std::nullopt;
    }

    std::string gunluk() const {
        return sinama::dosya_oku(ev / "durum" / "Vavudevi" / "Logs" / "vavudevi.log");
    }
};

struct Yol {
    const char* is_parcacigi;
    std::string bas_tr, bas_en;  // the notice's own words before the system's text
    std::function<std::optional<std::string>(Ortam&)> dene;
};

// Each road's own words in either language, followed by nothing but the system's text; the clip,
// summary, connection test, recording writer and stream encoder carry the text as it is.
TEST(ReddedilenIsParcacigi, BildirimdeYalnizSisteminMetni) {
    const std::string sistem = std::generic_category().message(EAGAIN);
    const Yol yollar[] = {
        {"srt-girisi", "❌ SRT girişi açılamadı: ", "❌ Could not open the SRT input: ",
         [](Ortam& o) { return o.kaynak_ac("srt:"); }},
        {"kamera", "❌ 'Sahte' açılamadı — ", "❌ Could not open 'Sahte' — ",
         [](Ortam& o) { return o.kaynak_ac("/dev/v4l/by-id/sahte"); }},
        // The player's text is its own in both languages.
        {"video", "❌ 'Tanıtım' video açılamadı: ", "❌ 'Tanıtım' video açılamadı: ",
         [](Ortam& o) { return o.kaynak_ac("video:medya-1.mp4"); }},
        {"mikrofon", "Mikrofon açılamadı: ", "The microphone could not be opened: ",
         [](Ortam& o) {
             ArayuzIstekleri i;
             i.kayit_ekrani_komutu = KayitEkraniKomutu::MikrofonAcKapat;
             i.komut_degeri = 1;
             arayuz_isteklerini_uygula(o.d, std::move(i));
             return o.d.mikrofon_hatasi;
         }},
        {"ses-cikisi", "❌ Kulaklık açılamadı: ", "❌ Couldn't open the headphones: ",
         [](Ortam& o) {
             ArayuzIstekleri i;
             i.kayit_ekrani_komutu = KayitEkraniKomutu::KulaklikAcKapat;
             i.komut_degeri = 1;
             arayuz_isteklerini_uygula(o.d, std::move(i));
             return o.d.kaynak_bildirimi;
         }},
        {"klip", "", "",
         [](Ortam& o) -> std::optional<std::string> {
             tekrar::TekrarDurumu t;
             t.ayarlar.acik = true;
             t.kayit_suruyor = true;
             const fs::path kopya = o.ev / "kopya.mp4";
             std::ofstream(kopya) << "x";
             t.hat = [kopya](uint32_t, bool, std::chrono::milliseconds) {
                 return std::optional<tekrar::TekrarYaniti>(tekrar::TekrarYaniti{{kopya}, {}, {}});
             };
             if (tekrar::klibi_kaydet(t)) return std::nullopt;
             EXPECT_FALSE(fs::exists(kopya)) << "the copy goes with the refused clip";
             return t.klip.hata;
         }},
        {"ozet", "", "",
         [](Ortam& o) -> std::optional<std::string> {
             tekrar::TekrarDurumu t;
             t.klip.liste = {o.ev / "a.mp4", o.ev / "b.mp4"};
             tekrar::ozet_eylemi(t, tekrar::kOzetYap);
             if (t.ozet.hal != tekrar::OzetHali::Olmadi) return std::nullopt;
             return t.ozet.hata;
         }},
        {"baglanti-sinamasi", "", "",
         [](Ortam& o) -> std::optional<std::string> {
             if (!hedef_ekle(o.d.hedefler, "", "rtmp://127.0.0.1:1935/live/anahtar")) return std::nullopt;
             o.d.hedef_sayfasi.bekleyen_sinama = o.d.hedefler.hedefler.back().id;
             arayuz_isteklerini_uygula(o.d, {});
             if (o.d.sinama_sonuclari.size() != 1) return std::nullopt;
             const auto* h = std::get_if<SinamaSonucu::Hata>(&o.d.sinama_sonuclari[0].second.deger);
             return h ? std::optional(h->metin) : std::nullopt;
         }},
        {"kayit-yazici", "", "",
         [](Ortam& o) -> std::optional<std::string> {
             auto k = cikis::Kaydedici::ac(o.ev / "k.mp4", {640, 360, 30, 1'000'000}, true);
             if (k) return std::nullopt;
             EXPECT_FALSE(fs::exists(o.ev / "k.mp4"));
             return k.hata();
         }},
        {"yayin-kodlayici", "", "",
         [](Ortam&) -> std::optional<std::string> {
             auto k = hat::KodlamaIscisi::ac({64, 64, 30, 500'000});
             if (k) return std::nullopt;
             return k.hata();
         }},
    };
    for (const uint8_t dil : {uint8_t(1), uint8_t(0)}) {
        sinama::DilKoru koru(dil);
        for (const auto& y : yollar) {
            SCOPED_TRACE(std::string(y.is_parcacigi) + (dil ? " en" : " tr"));
            Ortam o;
            is_parcacigi::sinamada_reddet(y.is_parcacigi);
            const auto bildirim = y.dene(o);
            is_parcacigi::sinamada_reddet(y.is_parcacigi, 0);
            ASSERT_TRUE(bildirim);
            EXPECT_EQ(*bildirim, (dil ? y.bas_en : y.bas_tr) + sistem);
            EXPECT_NE(o.gunluk().find("iş parçacığı başlatılamadı (" + std::string(y.is_parcacigi) + "): " + sistem),
                      std::string::npos)
                << o.gunluk();
        }
    }
}

}  // namespace
