// The recording and streaming self-test: opens the GPU and the asked sources, starts the real media
// line, records and/or streams for the asked time and reports every step as one line — progress on
// standard output, failures on standard error — for scripts to read. Main thread only; it talks to
// the media line only through its handle, polling every 20 ms.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <variant>
#include <vector>

#include "cikis/sistem/klip.h"
#include "ortak/ceviri.h"
#include "ortak/dosya.h"
#include "ortak/gunluk.h"
#include "ortak/is_parcacigi.h"
#include "ortak/metin.h"
#include "platform/gpu.h"
#include "uygulama/src/canli/kalite.h"
#include "uygulama/src/canli/kaynak_sinamasi.h"
#include "uygulama/src/canli/sinama_satiri.h"
#include "uygulama/src/canli/sinama_sinyali.h"
#include "uygulama/src/canli/sinamalar.h"
#include "uygulama/src/canli/yayin_durumu.h"
#include "uygulama/src/grafik/sablon.h"
#include "uygulama/src/hat/doku_aynasi.h"
#include "uygulama/src/hat/gpu_cizici.h"
#include "uygulama/src/hat/grafik_cizici.h"
#include "uygulama/src/hat/kart_karari.h"
#include "uygulama/src/hat/medya_hatti.h"
#include "yakalama/goruntu_ayari.h"
#include "yakalama/mikrofon.h"
#include "yakalama/srt_giris.h"
#include "yakalama/telefon.h"
#include "yakalama/varlik.h"
#include "yayin/adres.h"
#include "yayin/kayitlar.h"

namespace {

using Saat = std::chrono::steady_clock;

// The stream key of the self-test's outputs when VAVUDEVI_SINAMA_ANAHTARI is not set. Only the
// self-test uses it; it is never logged.
constexpr std::string_view kVarsayilanSinamaAnahtari = "vavsin";

namespace satir = sinama_satiri;

// An environment value that is missing or not UTF-8 counts as absent.
std::optional<std::string> ortam_degeri(const char* ad) {
    const char* d = std::getenv(ad);
    if (!d || !metin::utf8_gecerli_mi(d)) return std::nullopt;
    return std::string(d);
}

// The self-test's scene as a source list of its own: the main source, the transition's incoming
// video, the corner picture and the replay, each under a fixed index.
enum SinamaIndeksi : size_t { kAna = 0, kGelen = 1, kKose = 2, kTekrar = 3 };

// The self-test's per-source files: its main source and its corner picture (the builder leaves
// out the one that is not open).
std::vector<hat::IsoSecimi> iso_girislerini_topla() {
    return {{"program", kAna, "Program videosu"}, {"kose", kKose, "Köşe videosu"}};
}

// One streaming event as its line; `hata` set for a failure (which goes to standard error).
struct YayinSatiri {
    std::string metin;
    bool hata = false;
    bool basladi = false;
    bool bitti = false;
};

YayinSatiri yayin_satiri(const hat::YayinOlayi& o) {
    using O = hat::YayinOlayi;
    return std::visit(
        [](const auto& v) -> YayinSatiri {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, O::Basladi>) {
                return {"YAYIN_SINAMASI basladi", false, true, false};
            } else if constexpr (std::is_same_v<T, O::Toplamlar>) {
                return {"YAYIN_SINAMASI ilerleme kare=" + std::to_string(v.kare) + " atilan=" +
                        std::to_string(v.atilan) + " bayt=" + std::to_string(v.bayt)};
            } else if constexpr (std::is_same_v<T, O::YenidenBaglaniyor>) {
                return {"YAYIN_SINAMASI yeniden-baglaniyor deneme=" + std::to_string(v.deneme)};
            } else if constexpr (std::is_same_v<T, O::HedefDurumu>) {
                return {"YAYIN_SINAMASI hedef=" + std::to_string(v.hedef) + " " + yayin::baglanti_metni(v.durum)};
            } else if constexpr (std::is_same_v<T, O::HedefToplamlari>) {
                return {"YAYIN_SINAMASI saglik hedef=" + std::to_string(v.hedef) + " atilan=" +
                        std::to_string(v.atilan) + " bayt=" + std::to_string(v.bayt) +
                        " kuyruk=" + std::to_string(unsigned(v.doluluk))};
            } else if constexpr (std::is_same_v<T, O::BitHiziDegisti>) {
                return {"YAYIN_SINAMASI uyarlandi grup=" + std::to_string(v.kodlama) + " bit=" +
                        std::to_string(v.bit_hizi) + " tavan=" + std::to_string(v.ayarlanan)};
            } else if constexpr (std::is_same_v<T, O::Bitti>) {
                return {"YAYIN_SINAMASI bitti kare=" + std::to_string(v.kare) + " atilan=" + std::to_string(v.atilan) +
                            " bayt=" + std::to_string(v.bayt),
                        false, false, true};
            } else {
                return {"YAYIN_SINAMASI hata=" + v.mesaj, true, false, true};
            }
        },
        o.deger);
}

// The bytes of a file named on the command line, or its one failure line written.
std::optional<std::string> adli_dosya(const std::string& yol, uint64_t en_cok, std::string_view ne) {
    auto r = dosya::sinirli_oku(yol, en_cok);
    if (r) return std::move(r).deger();
    satir::hata("KAYIT_SINAMASI hata=" + std::string(ceviri::t(ne)));
    return std::nullopt;
}

// The outputs the streaming test asks for, or the usage error line (exit 3).
Sonuc<std::vector<GondericiAyari>, std::string> cikislari_kur(const SinamaAyarlari& a, Kalite kalite) {
    std::vector<GondericiAyari> hedefler;
    auto ana = yayin_adresini_coz(*a.yayin_adresi);
    if (!ana)
        return hata("HATA: " + std::string(ceviri::t("--yayin-sinamasi= geçerli bir rtmp:// ya da srt:// adresi değil")));
    const std::string anahtar = ortam_degeri("VAVUDEVI_SINAMA_ANAHTARI").value_or(std::string(kVarsayilanSinamaAnahtari));
    const std::optional<std::string> parola = ortam_degeri("VAVUDEVI_SINAMA_PAROLA");
    GondericiAyari g{anahtar, std::move(ana).deger(), parola, sinama_koku(), std::nullopt, 0};
    hedefler.push_back(g);

    if (a.yayin_2_adresi) {
        auto ikinci = yayin_adresini_coz(*a.yayin_2_adresi);
        if (!ikinci)
            return hata("HATA: " +
                        std::string(ceviri::t("--yayin-sinamasi-2= geçerli bir rtmp:// ya da srt:// adresi değil")));
        GondericiAyari g2 = g;
        g2.adres = std::move(ikinci).deger();
        g2.hedef_kimligi = 1;
        std::optional<Kalite> kendi;
        if (a.yayin_2_kalite) {
            kendi = kalite_coz(*a.yayin_2_kalite);
            if (!kendi || uint8_t(*kendi) > uint8_t(kalite))
                return hata("HATA: " + std::string(ceviri::t("--yayin-2-kalite tanınmıyor ya da ana kaliteden yüksek")));
        }
        if (kendi || a.yayin_2_dikey) {
            const Kalite q = kendi.value_or(kalite);
            const PikselBoyutu b = a.yayin_2_dikey ? dikey_boyut(q) : kalite_boyutu(q);
            const uint32_t bit = kendi ? kalite_kayit_bit_hizi(q) : kalite_yayin_bit_hizi(q);
            g2.goruntu = ::GoruntuAyari{b.genislik, b.yukseklik, 30, bit};
        }
        hedefler.push_back(std::move(g2));
    }
    return hedefler;
}

// The picture adjustments of the command line in the frame slot's form.
yakalama::KaynakGoruntuAyari goruntu_ayari(const SinamaGoruntuAyari& g) {
    yakalama::KaynakGoruntuAyari k;
    k.ayna = g.ayna ? 1 : 0;
    k.dondur_180 = g.ters ? 1 : 0;
    k.kirp_sol = g.kirp[0];
    k.kirp_ust = g.kirp[1];
    k.kirp_sag = g.kirp[2];
    k.kirp_alt = g.kirp[3];
    k.parlaklik = g.renk[0];
    k.kontrast = g.renk[1];
    k.doygunluk = g.renk[2];
    return k;
}

// One opened picture source of the test: its slot and its capture, whose sound (a video file's, an
// SRT input's once it carries sound) is asked for anew whenever the settings are built.
struct SinamaKaynagi {
    std::shared_ptr<yakalama::KareYuvasi> yuva;
    const yakalama::Yakalayici* yakalayici = nullptr;
    std::shared_ptr<yakalama::SesTamponu> ses() const { return yakalayici ? yakalayici->ses_tamponu() : nullptr; }
};

class Kosucu {
public:
    explicit Kosucu(const SinamaAyarlari& a) : a_(a) {}
    ~Kosucu() {
        // The mirror ends when its sender goes; it is joined after the line has quit.
        if (ayna_) ayna_->gonderici = {};
        for (const auto& k : silinecekler_) {
            std::error_code ec;
            std::filesystem::remove(k, ec);
        }
    }
    Kosucu(const Kosucu&) = delete;
    Kosucu& operator=(const Kosucu&) = delete;

    int calistir() {
        hat::varsayilan_atlasi_hazirla();
        kayit_tamponlarini_hazirla();
        if (int k = gpu_hazirla()) return k;
        auto kalite = kalite_coz(a_.kalite.value_or("1080p"));
        if (!kalite) {
            satir::hata("HATA: " + ceviri::t_doldur("tanınmayan kalite: {}", {{"", *a_.kalite}}));
            return 3;
        }
        kalite_ = *kalite;
        if (int k = kaynaklari_ac()) return k;

        ses_mikseri::MikserAyarlari mikser;
        if (a_.ses_kazanc) mikser.mikrofon_kazanc_db = float(*a_.ses_kazanc);
        if (a_.mikrofon_gecikme) mikser.mikrofon_gecikme_ms = *a_.mikrofon_gecikme;
        if (a_.kisma) {
            mikser.kisma_db = float(*a_.kisma);
            mikser.kisma_acik = true;
        }
        hat::HatBaslangici b;
        b.mikser = std::make_shared<KirikKilitli<ses_mikseri::MikserAyarlari>>(mikser);
        {
            // The line draws on the device opened above; its kit is built here, before the line's
            // thread takes the context over, so the recording's first second is not spent on it.
            auto cizici = std::make_unique<hat::GpuCizici>(std::move(baglam_));
            // Warmed now is what the first frame draws (the rest between the first ticks): the
            // sources opened above and the corner video opened later, the demonstration graphics
            // unless a tone run holds them back for its first second.
            hat::HatAyarlari ilk = ayarlar(!a_.ses_tonu, std::nullopt);
            if (a_.ses_tonu) ilk.grafik.reset();
            if (a_.pip_video) ilk.ikinci_yuvasi = std::make_shared<yakalama::KareYuvasi>();
            cizici->kur(ilk);
            if (cizici->baglam()) cizici->baglam()->birak();
            b.cizici = std::move(cizici);
        }
        hat_ = hat::medya_hattini_baslat(std::move(b));
        ayna_ = hat::doku_aynasini_baslat(hat_.komut_gondericisi());

        if (int k = ek_katmanlari_hazirla()) return k;
        ayarlari_yaz(!a_.ses_tonu, std::nullopt);
        if (a_.mikrofon) {
            if (int k = mikrofonu_ac()) return k;
        }

        const hat::HatSesSecimi ses = a_.mikrofon ? hat::HatSesSecimi::Mikrofon : hat::HatSesSecimi::Yok;
        if (a_.yayin_adresi) {
            auto c = cikislari_kur(a_, kalite_);
            if (!c) {
                satir::hata(c.hata());
                return 3;
            }
            const PikselBoyutu b = kalite_boyutu(kalite_);
            hat_.yayini_baslat(std::move(c).deger(),
                               cikis::GoruntuAyari{b.genislik, b.yukseklik, 30, kalite_yayin_bit_hizi(kalite_)},
                               a_.mikrofon ? hat::HatSesSecimi::Mikrofon : hat::HatSesSecimi::TestTonlu,
                               mikrofon_ ? mikrofon_->durum() : nullptr);
        }
        if (a_.tekrar_sn) hat_.tekrar_tamponunu_kur();
        if (a_.kayit_yolu) {
            const PikselBoyutu b = kalite_boyutu(kalite_);
            // Joined before the line's own warm-up asks for the same buffers.
            tampon_isi_.katil();
            hat_.kaydi_baslat(*a_.kayit_yolu, a_.iso,
                              cikis::GoruntuAyari{b.genislik, b.yukseklik, 30, kalite_kayit_bit_hizi(kalite_)},
                              ayarlar(!a_.ses_tonu, std::nullopt), ses, mikrofon_ ? mikrofon_->durum() : nullptr,
                              kayit_kare_siniri());
        }
        return dongu();
    }

private:
    // A run that records to its end has the line finish the file after exactly its length in
    // frames; a stop sent from this loop's clock would land a tick early or late.
    std::optional<uint64_t> kayit_kare_siniri() const {
        if (!a_.kayit_yolu || a_.kayit_sure) return std::nullopt;
        return a_.sure * 30;
    }

    // The recording's frame buffers are made on a worker while the GPU is set up (which is mostly
    // loading the driver): the line's size warm-up then finds them made.
    void kayit_tamponlarini_hazirla() {
        if (!a_.kayit_yolu) return;
        const auto kalite = kalite_coz(a_.kalite.value_or("1080p"));
        if (!kalite) return;  // said once the GPU is set up
        const PikselBoyutu b = kalite_boyutu(*kalite);
        try {
            tampon_isi_ = is_parcacigi::baslat(
                "kayit-tamponu", [w = b.genislik, h = b.yukseklik] { hat::boyut_tamponlarini_hazirla(w, h); });
        } catch (const std::system_error&) {
            // No worker: the line's warm-up makes them.
        }
    }

    // Steps 1–3: the card decision, then an adapter chosen for it, its summary lines, and a device
    // that must open on it. In safe mode the device is the driver's software one, named in the
    // summary by the renderer it gave.
    int gpu_hazirla() {
        const kart_karari::KartKarari karar = kart_karari::kart_karari_ver();
        const bool guvenli = kart_karari::guvenli_kip();
        if (guvenli) gpu::yazilim_cizimini_zorla();
        const auto adaptorler = kart_karari::adaptorler();
        if (adaptorler.empty() && !guvenli) {
            satir::hata("KAYIT_SINAMASI hata=" + std::string(ceviri::t("GPU bağdaştırıcısı yok")));
            return 1;
        }
        const auto ozet = [&](std::string_view cizim) {
            for (const auto& s : cikis::sistem::kart::secim_ozeti(karar.kartlar, karar.kayitli_secim, karar.secim, cizim))
                satir::cikti("KAYIT_SINAMASI " + s);
        };
        kart_karari::Adaptor adaptor;
        if (!guvenli) {
            auto sira = kart_karari::adaptor_secici(adaptorler, kart_karari::secilen_kart(karar).value_or(
                                                                      kart_karari::SecilenKartKimligi{}));
            adaptor = adaptorler[sira ? *sira : 0];
            ozet(adaptor.ad);
        }
        auto baglam = gpu::Baglam::olustur(adaptor.dugum);
        if (!baglam) {
            satir::hata("KAYIT_SINAMASI hata=" + std::string(ceviri::t("GPU cihazı kurulamadı")));
            return 1;
        }
        baglam_ = std::move(baglam).deger();
        if (guvenli) ozet(baglam_->isleyici());
        return 0;
    }

    // Steps 5 and 6: the main source, then the second source of the transition test. The inputs
    // that listen (phone, SRT) are not waited for.
    int kaynaklari_ac() {
        if (a_.telefon) {
            // The phone input is not waited for: the programme shows it once a phone publishes.
            auto t = yakalama::telefon::telefon_alicisini_baslat(a_.telefon->kapi, a_.telefon->anahtar);
            if (!t) {
                satir::hata("KAYIT_SINAMASI hata=" + t.hata());
                return 2;
            }
            telefon_ = std::move(t).deger();
            ana_.yuva = telefon_->yuva;
            satir::cikti("KAYIT_SINAMASI telefon kapı=" + std::to_string(telefon_->alici->kapi()));
        } else if (a_.srt_girisi) {
            // Not waited for: the sender may connect at any time during the test.
            auto g = yakalama::telefon::srt_girisini_baslat(a_.srt_girisi->kapi, a_.srt_girisi->akis_kimligi,
                                                           ortam_degeri("VAVUDEVI_SINAMA_PAROLA"));
            if (!g) {
                satir::hata("KAYIT_SINAMASI hata=" + g.hata());
                return 2;
            }
            srt_ = std::move(g).deger();
            ana_ = {srt_->yuva, srt_->yakalayici.get()};
            // The port it listens on: with 0 asked for, the system chose it.
            satir::cikti("KAYIT_SINAMASI srt kapı=" +
                         std::to_string(static_cast<const yakalama::telefon::SrtGirisi&>(*srt_->yakalayici).kapi()));
        } else if (a_.video) {
            auto v = video_ac(*a_.video, ana_);
            if (!v) return 2;
            if (a_.goruntu_ayari) {
                const auto g = goruntu_ayari(*a_.goruntu_ayari);
                yakalama::goruntu_ayarini_yuvaya_yaz(*ana_.yuva, &g);
            }
        } else if (a_.kamera) {
            kameralar_[0] = sinama_kamerasini_ac(false);
            if (!kameralar_[0]) return 2;
            ana_.yuva = kameralar_[0]->yuva;
        }
        if (a_.gecis) {
            if (a_.gecis_video) {
                if (!video_ac(*a_.gecis_video, gelen_)) return 2;
            } else {
                kameralar_[1] = sinama_kamerasini_ac(true);
                if (!kameralar_[1]) return 2;
                gelen_.yuva = kameralar_[1]->yuva;
            }
        }
        return 0;
    }

    bool video_ac(const std::string& yol, SinamaKaynagi& k) {
        auto v = sinama_videosunu_ac(yol);
        if (!v) return false;
        k.yuva = v->yuva;
        k.yakalayici = v->oynatici.get();
        videolar_.push_back(std::move(*v));
        return true;
    }

    // Steps 8–11: the frame image, the template, the corner picture.
    int ek_katmanlari_hazirla() {
        if (a_.cerceve) {
            // The media library's limit for a picture.
            auto baytlar = adli_dosya(*a_.cerceve, yakalama::kGorselSiniri, "çerçeve görseli okunamadı");
            if (!baytlar) return 2;
            auto g = yakalama::gorsel_coz(*baytlar, kCerceveKenari);
            if (!g) {
                satir::hata("KAYIT_SINAMASI hata=" + std::string(ceviri::t("çerçeve görseli okunamadı")));
                return 2;
            }
            // Registered through the texture mirror as the windowed program does; the line takes it
            // in between two ticks.
            (void)ayna_->gonderici.gonder(
                grafik::GorselMesaji{grafik::gorsel_mesaji::Cerceve{grafik::RgbaGorsel{std::move(g->rgba), g->genislik, g->yukseklik}}});
            cerceve_var_ = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        if (a_.sablon) {
            auto metin = adli_dosya(*a_.sablon, grafik::kSablonDosyaSiniri, "şablon dosyası okunamadı");
            if (!metin) return 2;
            if (auto s = grafik::Sablon::ayristir(*metin)) sablon_ = std::move(*s);
            if (!sablon_) {
                satir::hata("KAYIT_SINAMASI hata=" + std::string(ceviri::t("şablon dosyası okunamadı")));
                return 2;
            }
        }
        if (a_.pip_video) {
            if (!video_ac(*a_.pip_video, pip_)) return 2;
        }
        return 0;
    }

    // Step 13: the microphone must hand over a sound packet within 5 s.
    int mikrofonu_ac() {
        auto m = yakalama::mikrofonu_ac();
        if (!m) {
            satir::hata("KAYIT_SINAMASI hata=" + ceviri::t_doldur("mikrofon açılamadı: {}", {{"", m.hata()}}));
            return 2;
        }
        const auto son = Saat::now() + std::chrono::seconds(5);
        while (m->durum()->paket_sayisi.load() == 0) {
            if (Saat::now() >= son) {
                satir::hata("KAYIT_SINAMASI hata=" + std::string(ceviri::t("mikrofondan 5 sn içinde ses gelmedi")));
                return 2;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        satir::cikti("KAYIT_SINAMASI mikrofon=" + m->ad());
        mikrofon_ = std::move(*m);
        return 0;
    }

    // The media line's settings: `gosteri` once the demonstration picture (and with it the test
    // tone) is on; `p` the transition test's position, three thirds of the test time.
    hat::HatAyarlari ayarlar(bool gosteri, std::optional<double> p) const {
        hat::HatGirdisi g;
        g.test_tonu = (a_.ses_tonu && gosteri) ? 1 : 0;
        // The demonstration graphics, with the frame image and the template when given; a
        // test-tone run shows them only from its second second on.
        g.grafik = gosteri ? gosteri_grafigi() : grafik::GrafikDurumu{};
        for (const auto& [indeks, k] : {std::pair{kAna, &ana_}, std::pair{kGelen, &gelen_}, std::pair{kKose, &pip_}})
            if (k->yuva) g.acik.push_back({indeks, k->yuva, k->ses()});
        // The per-source files go on recording their sources while the replay is on air.
        if (a_.iso) g.iso = iso_girislerini_topla();
        if (tekrar_) {
            g.acik.push_back({kTekrar, tekrar_->yuva, tekrar_->ses()});
            g.program = kTekrar;
            return hat::hat_ayarlarini_kur(g);
        }
        g.program = kAna;
        // The transition runs through the middle third of the test time, then the incoming video
        // stays on programme.
        if (a_.gecis && p && *p >= 1) {
            if (*p < 2) {
                g.gecis_hedefi = kGelen;
                g.gecis_gecen = *p - 1;
                g.gecis_suresi = 1;
                g.gecis_turu = a_.silme ? 1 : a_.kayma ? 2 : 0;
            } else {
                g.program = kGelen;
            }
        }
        g.ikinci = kKose;
        g.ikinci_gosterilir = pip_.yuva != nullptr;
        g.pip_boyutu = 30;
        g.pip_kosesi = 3;
        g.yan_yana = a_.pip_yan_yana;
        g.doldur = a_.pip_doldur;
        return hat::hat_ayarlarini_kur(g);
    }

    std::optional<grafik::GrafikDurumu> gosteri_grafigi() const {
        grafik::GrafikDurumu d;
        d.skorbord = grafik::SkorbordBilgisi{std::string(ceviri::t("Kayıt Sınaması")), std::string(ceviri::t("Vavudevi"))};
        d.duyuru = std::string(ceviri::t("Kayıt sınaması"));
        d.cerceve_acik = cerceve_var_;
        return grafik::GrafikDurumu::kopyala(std::move(d), sablon_ ? &*sablon_ : nullptr);
    }

    void ayarlari_yaz(bool gosteri, std::optional<double> p) {
        ana_sesi_var_ = ana_.ses() != nullptr;
        hat::hat_ayarlarini_yaz(*hat_.ayarlar(), ayarlar(gosteri, p));
    }

    // Main loop step 6: the replay history's segments since the start, the clip of its last four
    // seconds when asked, then the replay on air in place of everything else.
    int tekrari_calistir(Saat::time_point baslangic) {
        auto tekrar_hatasi = [](const std::string& neden) {
            satir::hata("KAYIT_SINAMASI hata=" + ceviri::t_doldur("tekrar açılamadı: {}", {{"", neden}}));
            return 1;
        };
        const double an = std::chrono::duration<double>(Saat::now() - baslangic).count();
        auto yanit = hat_.tekrar_yazicisini_iste(uint32_t(std::min<uint64_t>(*a_.tekrar_sn, UINT32_MAX)), false,
                                                 tekrar::kYanitBeklemesi);
        if (!yanit) return tekrar_hatasi(std::string(ceviri::t("medya hattı yanıt vermedi")));
        silinecekler_.insert(silinecekler_.end(), yanit->kopyalar.begin(), yanit->kopyalar.end());
        char saniye[32];
        std::snprintf(saniye, sizeof saniye, "%.2f", an);
        satir::cikti("KAYIT_SINAMASI tekrar parca=" + std::to_string(yanit->kopyalar.size()) + " an=" + saniye);

        if (a_.klip) {
            if (int k = klibi_yaz()) return k;
        }

        std::vector<yakalama::video::OynatmaParcasi> liste;
        for (size_t i = 0; i < yanit->kopyalar.size(); ++i)
            liste.push_back({yanit->kopyalar[i].string(), uint64_t(i)});
        auto v = yakalama::video::tekrar_kaynagini_ac(std::move(liste), 1.0f);
        if (!v) return tekrar_hatasi(v.hata());
        tekrar_ = SinamaKaynagi{v->yuva, v->oynatici.get()};
        videolar_.push_back(std::move(*v));
        return 0;
    }

    // The clip: four seconds of segments with their sound, written on this thread; the copies it
    // was made from are deleted once it is written.
    int klibi_yaz() {
        auto hatali = [](const std::string& neden) {
            satir::hata("KAYIT_SINAMASI hata=" + ceviri::t_doldur("klip yazılamadı: {}", {{"", neden}}));
            return 1;
        };
        auto yanit = hat_.tekrar_yazicisini_iste(4, true, tekrar::kYanitBeklemesi);
        if (!yanit) return hatali(std::string(ceviri::t("medya hattı yanıt vermedi")));
        silinecekler_.insert(silinecekler_.end(), yanit->kopyalar.begin(), yanit->kopyalar.end());
        auto ornek = cikis::sistem::klip::klip_yaz(yanit->kopyalar, yanit->baslangiclar, yanit->ses, *a_.klip);
        if (!ornek) return hatali(ornek.hata());
        std::string ofset = "[";
        for (size_t i = 0; i < yanit->baslangiclar.size(); ++i)
            ofset += (i ? ", " : "") + std::to_string(yanit->baslangiclar[i]);
        ofset += "]";
        satir::cikti("KAYIT_SINAMASI klip parca=" + std::to_string(yanit->kopyalar.size()) + " ornek=" +
                     std::to_string(*ornek) + " ses=" + std::to_string(yanit->ses.size() / 2) + " ofset=" + ofset);
        for (const auto& k : yanit->kopyalar) {
            std::error_code ec;
            std::filesystem::remove(k, ec);
        }
        return 0;
    }

    int dongu() {
        const auto bas = Saat::now();
        auto test_sonu = bas + std::chrono::seconds(a_.sure);
        const auto sert_sinir = test_sonu + std::chrono::seconds(30);
        std::optional<Saat::time_point> yayin_durdur, kayit_durdur;
        if (a_.yayin_sure) yayin_durdur = bas + std::chrono::seconds(*a_.yayin_sure);
        if (a_.kayit_sure) kayit_durdur = bas + std::chrono::seconds(*a_.kayit_sure);

        bool kayit_bitti = !a_.kayit_yolu, yayin_bitti = !a_.yayin_adresi;
        bool yayin_durduruldu = false, kayit_durduruldu = false, sona_gelindi = false;
        bool gosteri = !a_.ses_tonu, tekrar_yapildi = false;
        std::optional<Saat::time_point> baslangic;
        std::optional<hat::KayitOlayi> bekleyen_olay;
        // When the tone and the demonstration picture start; never until the recording has begun.
        Saat::time_point ton_zamani = Saat::time_point::max();
        bool ilk_yayin = true;
        int sonuc = 0;

        for (;;) {
            const auto simdi = Saat::now();
            if (simdi >= sert_sinir) {
                satir::hata("KAYIT_SINAMASI hata=" + std::string(ceviri::t("çıkışlar 30 sn içinde kapanmadı")));
                return 1;
            }
            std::vector<hat::KayitOlayi> kayit_olaylari;
            if (bekleyen_olay) kayit_olaylari.push_back(std::move(*std::exchange(bekleyen_olay, std::nullopt)));
            for (auto& o : hat_.kayit_olaylarini_al()) kayit_olaylari.push_back(std::move(o));
            for (auto& o : kayit_olaylari) {
                switch (o.tur) {
                    case hat::KayitOlayi::Basladi:
                        satir::cikti("KAYIT_SINAMASI basladi");
                        baslangic = Saat::now();
                        // The length is the recording's own: a warm-up slowed by a busy machine must
                        // not come out of the file.
                        test_sonu = *baslangic + std::chrono::seconds(a_.sure);
                        if (a_.ses_tonu) ton_zamani = *baslangic + std::chrono::seconds(1);
                        break;
                    case hat::KayitOlayi::Bitti:
                        satir::cikti("KAYIT_SINAMASI bitti kare=" + std::to_string(o.yazilan) + " atilan=" +
                                     std::to_string(o.atilan) + " iso=" + std::to_string(o.sayi));
                        kayit_bitti = true;
                        break;
                    case hat::KayitOlayi::Basarisiz:
                        satir::hata("KAYIT_SINAMASI hata=" + o.mesaj);
                        return 1;
                    default:
                        break;
                }
            }
            for (auto& o : hat_.yayin_olaylarini_al()) {
                YayinSatiri s = yayin_satiri(o);
                // A stream stopped before it ever started (a destination that takes the connection
                // and never answers) sent nothing: that test did not end normally.
                if (s.bitti && !s.hata && ilk_yayin)
                    s = {"YAYIN_SINAMASI hata=" + std::string(ceviri::t("yayın hiç bağlanmadı")), true, false, true};
                (s.hata ? satir::hata : satir::cikti)(s.metin);
                if (s.basladi && ilk_yayin) {
                    ilk_yayin = false;
                    if (!a_.kayit_yolu) {
                        baslangic = Saat::now();
                        test_sonu = *baslangic + std::chrono::seconds(a_.sure);
                        if (a_.ses_tonu) ton_zamani = *baslangic + std::chrono::seconds(1);
                    }
                }
                if (s.bitti) yayin_bitti = true;
                if (s.hata) {
                    if (!a_.kayit_yolu) return 1;
                    sonuc = 1;
                }
            }
            if (kayit_bitti && yayin_bitti) return sonuc;

            if (Saat::now() >= ton_zamani) {
                // From here on the tone sounds and the demonstration picture shows.
                ton_zamani = Saat::time_point::max();
                gosteri = true;
                ayarlari_yaz(true, gecis_konumu(baslangic));
            }
            if (a_.tekrar_sn && !tekrar_yapildi && baslangic &&
                Saat::now() - *baslangic >= std::chrono::seconds(*a_.tekrar_sn)) {
                tekrar_yapildi = true;
                if (int k = tekrari_calistir(*baslangic)) return k;
                // The replay goes on air now: nothing else below would write the settings again.
                ayarlari_yaz(gosteri, gecis_konumu(baslangic));
            }

            // The transition moves every pass; an input's sound joins the programme once it carries
            // sound and leaves it when its sender is gone.
            const bool ses_var = ana_.ses() != nullptr;
            if ((a_.gecis && !sona_gelindi) || ses_var != ana_sesi_var_) {
                ayarlari_yaz(gosteri, gecis_konumu(baslangic));
            }

            const auto t = Saat::now();
            if (yayin_durdur && !yayin_durduruldu && t >= *yayin_durdur) {
                yayin_durduruldu = true;
                hat_.yayini_durdur();
            }
            if (kayit_durdur && !kayit_durduruldu && t >= *kayit_durdur) {
                kayit_durduruldu = true;
                hat_.kaydi_durdur();
            }
            if (!sona_gelindi && (t >= test_sonu || sinama_sinyali::istenen())) {
                if (const int no = sinama_sinyali::istenen())
                    gunluk::yaz(GunlukSeviyesi::Bilgi, "sınama",
                                "sınama sinyalle durduruldu (" + std::to_string(no) + ")");
                sona_gelindi = true;
                // The line ends a frame-limited recording itself; this is the stop for a signal or
                // a line that never got there.
                if (!kayit_durduruldu && (sinama_sinyali::istenen() || !kayit_kare_siniri())) {
                    hat_.kaydi_durdur();
                    kayit_durduruldu = true;
                }
                if (!yayin_durduruldu) hat_.yayini_durdur();
                yayin_durduruldu = true;
            }
            if (sona_gelindi && !kayit_durduruldu && t >= test_sonu + std::chrono::seconds(2)) {
                hat_.kaydi_durdur();
                kayit_durduruldu = true;
            }
            // A recording's events wake the loop at once (its start is reported the moment the line
            // has begun it); otherwise, or once the line has gone, the loop looks every 20 ms.
            const auto uyanis = Saat::now() + std::chrono::milliseconds(20);
            if (a_.kayit_yolu && !kayit_bitti) bekleyen_olay = hat_.kayit_olayini_bekle(std::chrono::milliseconds(20));
            if (!bekleyen_olay) std::this_thread::sleep_until(uyanis);
        }
    }

    // p = 3 × seconds since the start / test length; none before the start.
    std::optional<double> gecis_konumu(const std::optional<Saat::time_point>& baslangic) const {
        if (!baslangic) return std::nullopt;
        const double gecen = std::chrono::duration<double>(Saat::now() - *baslangic).count();
        return 3.0 * gecen / double(std::max<uint64_t>(a_.sure, 1));
    }

    // Largest side the frame image is decoded to: the programme is at most 3840 wide.
    static constexpr uint32_t kCerceveKenari = 3840;

    const SinamaAyarlari& a_;
    Kalite kalite_ = Kalite::P1080;
    std::shared_ptr<gpu::Baglam> baglam_;  // opened on the chosen card, handed to the media line
    std::optional<hat::DokuAynasi> ayna_;  // released after the line
    // Declared first, so released last: the microphone and the sources go before the line.
    hat::HatTutamaci hat_;
    std::optional<yakalama::telefon::AcilanGiris> srt_;
    std::optional<yakalama::telefon::TelefonBaslangici> telefon_;
    std::optional<yakalama::sistem::AcilanKamera> kameralar_[2];
    std::vector<yakalama::video::AcilanVideo> videolar_;
    SinamaKaynagi ana_, gelen_, pip_;
    std::optional<SinamaKaynagi> tekrar_;  // the replay, once it is on air
    // Replay copies handed to the runner; removed when it ends (a playing file may go: it stays
    // open until the player lets it go).
    std::vector<std::filesystem::path> silinecekler_;
    bool ana_sesi_var_ = false;
    bool cerceve_var_ = false;
    std::optional<grafik::Sablon> sablon_;
    std::optional<yakalama::Mikrofon> mikrofon_;
    is_parcacigi::IsParcacigi tampon_isi_;  // owns nothing of this runner; joined before the recording
};

}  // namespace

int sinamalari_calistir(const SinamaAyarlari& ayarlar) {
    sinama_satiri::sigpipe_yoksay();
    sinama_sinyali::kur();
    int kod;
    {
        Kosucu k(ayarlar);
        kod = k.calistir();
    }  // the media line is closed (an open recording finished) and the sources stopped here
    // Stream senders the media line stopped without waiting end within their stop checks.
    is_parcacigi::bekleyenlere_katil();
    return kod;
}
