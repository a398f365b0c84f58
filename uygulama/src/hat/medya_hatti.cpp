#include "uygulama/src/hat/medya_hatti.h"

#include <span>
#include <system_error>
#include <utility>

#include "cikis/kaydedici.h"
#include "ortak/ceviri.h"
#include "ortak/gunluk.h"
#include "ortak/is_parcacigi.h"
#include "ortak/saat.h"
#include "uygulama/src/hat/arka_is.h"
#include "uygulama/src/hat/cikis_saati.h"
#include "uygulama/src/hat/gpu_cizici.h"
#include "uygulama/src/hat/iso_kayitlari.h"
#include "uygulama/src/hat/kayit_sesi.h"
#include "uygulama/src/hat/kodlama_iscisi.h"
#include "uygulama/src/hat/olay_sirasi.h"
#include "uygulama/src/hat/ortak_ses_beslemesi.h"
#include "uygulama/src/hat/ses_alicisi.h"
#include "uygulama/src/hat/tekrar_kaydedici.h"
#include "uygulama/src/hat/gonderici_kuyrugu.h"
#include "uygulama/src/hat/yayin_denetimi.h"
#include "uygulama/src/hat/yayin_sesi.h"
#include "uygulama/src/hat/hedef_metinleri.h"
#include "cikis/sistem/yayin.h"

namespace hat {

namespace {

constexpr uint64_t kMilyar = 1'000'000'000;

// The least pause before the next tick in which a part of the drawing warm-up may run: a part costs
// a software GPU a few milliseconds, on a slow or busy machine several times that.
constexpr int64_t kIsinmaAraligiNs = 20'000'000;

// The recorder's sound track as the microphone receiver's recording input.
struct KaydediciSesGirdisi : KayitSesGirdisi {
    explicit KaydediciSesGirdisi(cikis::KayitSesi s) : ses(std::move(s)) {}
    void ses_yaz(std::span<const float> ornekler, uint64_t zaman_us) override {
        ses.yaz(ornekler.data(), ornekler.size(), zaman_us);
    }
    cikis::KayitSesi ses;
};

// Let go without the line's ending (the line failed): its recorders keep their files as far as
// they were written.
struct AcikKayit {
    std::unique_ptr<cikis::Kaydedici> kaydedici;
    CikisSaati saat;
    cikis::GoruntuAyari goruntu;
    // The per-source files, when the command asked for them.
    std::optional<IsoKayitlari> iso;
    // The sound part: present unless the microphone writes the track itself.
    std::optional<KayitSesParcasi> ses;
    std::optional<cikis::KayitSesi> ses_yazici;
    // With the microphone: the microphone receiver writes the track through this input.
    std::optional<MikrofonluCikis<KayitSesGirdisi>> mikrofon;
    uint64_t yazilan = 0;
    uint64_t atilan = 0;
    std::optional<uint64_t> kare_siniri;
};

using KaydediciAcilisi = Sonuc<std::unique_ptr<cikis::Kaydedici>, std::string>;

// A recorder opening on its worker, and the command that asked for it.
struct AcilanKayit {
    ArkaIs<KaydediciAcilisi> is;
    KaydiBaslat komut;
};

// The files of an ended recording finished (without a frame, deleted) and the event that says so.
// `oncesi` is the line's hook before a recorder's finishing.
KayitOlayi kaydi_kapat(AcikKayit& kayit, const std::optional<std::string>& hata_metni,
                       const std::function<void()>& oncesi) {
    // The per-source files are finished first, on a failure too, so that what they hold stays playable.
    const uint32_t iso_sayisi = kayit.iso ? kayit.iso->bitir() : 0;
    if (kayit.yazilan == 0) {
        kayit.kaydedici->iptal_et();
        return {KayitOlayi::Basarisiz, 0, 0, 0,
                hata_metni ? *hata_metni : std::string(ceviri::t("kayıt çok kısa sürdü, hiç kare yazılmadı"))};
    }
    if (oncesi) oncesi();
    auto bitti = kayit.kaydedici->bitir();
    if (hata_metni) return {KayitOlayi::Basarisiz, 0, 0, 0, *hata_metni};
    if (!bitti) return {KayitOlayi::Basarisiz, 0, 0, 0, std::move(bitti).hata()};
    gunluk::yaz(GunlukSeviyesi::Bilgi, "kayıt",
                "kayıt bitti: " + std::to_string(kayit.yazilan) + " kare, " + std::to_string(kayit.atilan) +
                    " atılan, " + std::to_string(iso_sayisi) + " kaynak dosyası");
    return {KayitOlayi::Bitti, iso_sayisi, kayit.yazilan, kayit.atilan, {}};
}

// An open encoding: the live H.264 encoder of one picture format on its worker, and its AAC encoder.
struct AcikKodlama {
    std::unique_ptr<KodlamaIscisi> h264;
    kare::mf::Donusturucu aac;
    int64_t baslangic_ns = 0;
    int64_t baslangic_us = 0;
    CikisSaati saat;  // the encoding's own tick index from its opening: pictures are stamped with it
    YayinSesDurumu ses;
    BitHiziDenetimi bit;
    std::optional<std::string> ses_hatasi;       // the last distinct sound failure, logged once
    std::optional<int64_t> ses_hatasi_basi_ns;   // since when every block failed
};

struct KodlamaYuvasi {
    cikis::GoruntuAyari goruntu;
    std::optional<AcikKodlama> acik;
    bool bu_tikte_baglandi = false;
    // The encoder opening on its worker, before the encoding is open.
    std::unique_ptr<KodlamaIscisi> acilan;
    // The last rate reported for the slot was below its configured one: an encoder opened later
    // runs at the configured rate again, and says so.
    bool dusuk_bildirildi = false;
};

// One destination of the stream.
struct YayinCikisi {
    GondericiTutamaci gonderici;
    GonderimDurumu gonderim;
    GondericiAyari ayar;
    size_t yuva = 0;
    std::optional<std::string> son_hata;
    std::optional<int64_t> yeniden_ns;
    std::optional<int64_t> ilk_red_ns;  // the first refusal of a new publish since it was last connected
    uint32_t deneme = 0;
    bool bagli = false, bir_kez_baglandi = false, dustu = false;
    uint64_t tasinan_atilan = 0, tasinan_bayt = 0;
};

// The counts an encoding ended with, once it has closed on its worker.
struct KapananKodlama {
    uint64_t kare = 0, atilan = 0;
};

struct AcikYayin {
    CikisSaati saat;
    cikis::GoruntuAyari goruntu;
    std::vector<YayinCikisi> cikislar;
    std::vector<KodlamaYuvasi> yuvalar;
    int durum = 0;  // 0 connecting, 1 live, 2 reconnecting
    uint32_t son_deneme = 0;
    uint64_t kapali_kare = 0, kapali_atilan = 0;
    bool test_tonu = false;
    // With the microphone: the receiver fills this input and every tick empties it into the slots.
    std::optional<MikrofonluCikis<YayinMikrofonGirdisi>> mikrofon;
    std::optional<uint64_t> son_saniye;
    // Encodings closing on their workers; their counts join kapali_kare and kapali_atilan once done.
    std::vector<ArkaIs<KapananKodlama>> kapananlar;
    // Which encoding's programme sound the headphones and the replay history get.
    OrtakSesBeslemesi ortak_besleme;
};

bool ayni_bicim(const cikis::GoruntuAyari& a, const cikis::GoruntuAyari& b) {
    return a.genislik == b.genislik && a.yukseklik == b.yukseklik && a.fps == b.fps && a.bit_hizi == b.bit_hizi;
}

void gondericiyi_baslat(YayinCikisi& c, const cikis::GoruntuAyari& g) {
    AkisParametreleri p;
    p.kare_hizi = cikis::etkin_fps(g.fps);
    p.genislik = g.genislik;
    p.yukseklik = g.yukseklik;
    p.goruntu_bit_hizi = g.bit_hizi;
    c.gonderici = yayin_agini_baslat(c.ayar, p, kuyruk_kapasitesi(p.kare_hizi));
    c.gonderim = {};
}

uint64_t cikis_bayti(const YayinCikisi& c) {
    return c.tasinan_bayt + (c.gonderici.gonderilen_bayt ? c.gonderici.gonderilen_bayt->load() : 0);
}
uint64_t cikis_atilani(const YayinCikisi& c) { return c.tasinan_atilan + c.gonderim.atilan; }

// The frame goes to the encoding's worker (read back here, on the GPU context's thread); the
// pictures encoded since the last call and the due sound go to its connected outputs. Without a
// frame only those go. Comes back with the sound failure that has lasted a second, which ends the
// stream. Runs on the line, or without settings (no programme sound) on the worker that finishes a
// stream the line has let go of. With `program`, the programme block it made is handed back there,
// for the headphones and the replay history.
std::optional<std::string> kodlamayi_isle(AcikYayin& y, size_t i, const std::shared_ptr<kare::KodlayiciKaresi>& kare,
                                          const HatAyarlari* ayarlar, const ses_mikseri::MikserAyarlari& mikser,
                                          int64_t simdi, std::optional<ProgramBlogu>* program = nullptr) {
    AcikKodlama& k = *y.yuvalar[i].acik;
    uint64_t gecen = simdi > k.baslangic_ns ? uint64_t(simdi - k.baslangic_ns) : 0;
    if (kare) {
        if (const uint64_t atlanan = yayin_saatini_ilerlet(k.saat, simdi)) k.h264->kare_kacti(atlanan);
        gecen = tik_zamani_ns(k.saat);
        const auto& g = y.yuvalar[i].goruntu;
        if (kare->nv12_hazir(g.genislik, g.yukseklik) || kare->indir()) k.h264->kare_ver(kare, gecen);
        else k.h264->kare_kacti();
    }
    std::optional<std::vector<uint8_t>> yapilandirma;
    for (auto& paket : k.h264->cikti_al()) {
        const uint32_t ms = uint32_t(std::min<int64_t>(std::max<int64_t>(paket.zaman, 0) / 1000, UINT32_MAX));
        for (auto& c : y.cikislar) {
            if (c.yuva != i || !c.bagli) continue;
            if (!c.gonderim.yapilandirma_gitti) {
                if (!yapilandirma) yapilandirma = k.h264->yapilandirma();
                if (!yapilandirma) continue;
                YayinPaketi yp{PAKET_AVC_KAYDI, false, 0, *yapilandirma};
                if (!paketi_kuyruga_koy(c.gonderici, std::move(yp))) continue;
                c.gonderim.yapilandirma_gitti = true;
            }
            goruntu_paketini_sun(c.gonderici, c.gonderim, YayinPaketi{PAKET_ERISIM_BIRIMI, paket.anahtar, ms, paket.veri});
        }
    }

    std::vector<float> blok;
    // The microphone's receiver feeds the headphones and the history itself.
    if (y.mikrofon || !ayarlar) program = nullptr;
    if (y.mikrofon) {
        blok = mikrofon_ses_blogu(k.ses, gecen / 1000);
    } else if (ayarlar) {
        blok = program_ses_blogu(k.ses, k.baslangic_us, gecen / 1000, y.test_tonu && ayarlar->test_tonu != 0, ayarlar->program_sesi,
                                 2 + i, mikser);
    } else {
        blok = program_ses_blogu(k.ses, k.baslangic_us, gecen / 1000, false, nullptr, 2 + i, {});
    }
    const uint64_t ilk_kare = k.ses.uretilen;
    const bool ses_var = !blok.empty();
    auto aac = sesi_kodla(k.aac, k.ses, blok);
    if (program) *program = ProgramBlogu{k.baslangic_us, ilk_kare, std::move(blok)};
    if (!aac) {
        // Logged once per distinct text; a sound encoder failing every block for a second ends the stream.
        if (k.ses_hatasi != aac.hata()) {
            k.ses_hatasi = aac.hata();
            gunluk::yaz(GunlukSeviyesi::Uyari, "yayın", "yayın sesi kodlanamadı: " + aac.hata());
        }
        if (!k.ses_hatasi_basi_ns) k.ses_hatasi_basi_ns = simdi;
        else if (simdi - *k.ses_hatasi_basi_ns >= 1'000'000'000) return aac.hata();
        return std::nullopt;
    }
    if (ses_var) k.ses_hatasi_basi_ns.reset();
    for (auto& a : *aac)
        for (auto& c : y.cikislar)
            if (c.yuva == i && c.bagli && c.gonderim.yapilandirma_gitti)
                (void)paketi_kuyruga_koy(c.gonderici, YayinPaketi{PAKET_AAC, false, a.ms, a.veri});
    return std::nullopt;
}

YayinOlayi::Toplamlar toplamlar(const AcikYayin& y) {
    YayinOlayi::Toplamlar t{y.kapali_kare, y.kapali_atilan, 0};
    for (const auto& yv : y.yuvalar)
        if (yv.acik) {
            t.kare += yv.acik->h264->kodlanan();
            t.atilan += yv.acik->h264->kacan_kare();
        }
    for (const auto& c : y.cikislar) {
        t.atilan += cikis_atilani(c);
        t.bayt += cikis_bayti(c);
    }
    return t;
}

// Adds the counts of the encodings that have closed (with `bekle`, of all, waiting for them).
void kapananlari_topla(AcikYayin& y, bool bekle) {
    std::erase_if(y.kapananlar, [&](ArkaIs<KapananKodlama>& k) {
        if (!bekle && !k.hazir()) return false;
        const KapananKodlama s = k.al();
        y.kapali_kare += s.kare;
        y.kapali_atilan += s.atilan;
        return true;
    });
}

// A stopped stream finished: the frames handed to its encoders are encoded and go out with the
// sound due until `simdi`, its outputs' queues are closed (the senders end on their own and are
// never waited for), and the encodings closing on workers have ended. Its encoders close with it.
YayinOlayi::Toplamlar yayini_kapat(AcikYayin& y, int64_t simdi) {
    for (size_t i = 0; i < y.yuvalar.size(); ++i)
        if (y.yuvalar[i].acik) {
            y.yuvalar[i].acik->h264->bosalt();  // the frames handed over go out too
            (void)kodlamayi_isle(y, i, nullptr, nullptr, {}, simdi);
        }
    for (auto& c : y.cikislar) gondericiyi_kapat(c.gonderici);
    kapananlari_topla(y, true);
    return toplamlar(y);
}

class MedyaHatti {
public:
    MedyaHatti(kanal::Alici<HatKomutu> komutlar, kanal::Gonderici<KayitOlayi> kayit_olaylari,
               kanal::Gonderici<YayinOlayi> yayin_olaylari, PaylasilanHatAyarlari ayarlar, HatBaslangici b)
        : komutlar_(std::move(komutlar)),
          kayit_olaylari_(std::move(kayit_olaylari)),
          yayin_olaylari_(std::move(yayin_olaylari)),
          ayarlar_(std::move(ayarlar)),
          mikser_(std::move(b.mikser)),
          ortak_ses_(std::move(b.ortak_ses)),
          cizici_(b.cizici ? std::move(b.cizici) : gpu_cizicisi()),
          uyandir_(std::move(b.uyandir)),
          kodlayici_oncesi_(std::move(b.kodlayici_oncesi)) {}
    // The event queues call back into this object.
    MedyaHatti(const MedyaHatti&) = delete;
    MedyaHatti& operator=(const MedyaHatti&) = delete;

    void calis() {
        cizici_->kur();
        for (;;) {
            std::optional<HatKomutu> komut;
            const CikisSaati* surucu = kayit_ ? &kayit_->saat : yayin_ ? &yayin_->saat : nullptr;
            if (!surucu) {
                // Nothing ticks that could wait: what the workers still do for the recording is
                // waited for here.
                if (acilan_) {
                    acilani_baslat();
                    continue;
                }
                kayit_sirasi_.gonder(true);
                yayin_sirasi_.gonder(true);
                komut = komutlar_.al();
                if (!komut) return cik();
            } else {
                const int64_t bekle = bekleme_ns(*surucu, simdi_ns());
                // The warm-up left for after the first frame goes into a pause that has room for it.
                if (bekle > kIsinmaAraligiNs && cizici_->isinmayi_surdur()) continue;
                komut = bekle > 0 ? komutlar_.al(std::chrono::nanoseconds(bekle)) : komutlar_.dene_al();
                if (!komut && komutlar_.kapandi()) return cik();
                kayit_sirasi_.gonder(false);
                yayin_sirasi_.gonder(false);
            }
            if (komut) {
                if (!isle(std::move(*komut))) return;
                continue;
            }
            tik();
        }
    }

private:
    // False after quit.
    bool isle(HatKomutu&& komut) {
        if (auto* k = std::get_if<KaydiBaslat>(&komut)) {
            kaydi_baslat(std::move(*k));
        } else if (std::holds_alternative<KaydiDurdur>(komut)) {
            kaydi_bitir(std::nullopt);
        } else if (auto* y = std::get_if<YayiniBaslat>(&komut)) {
            yayini_baslat(std::move(*y));
        } else if (std::holds_alternative<YayiniDurdur>(komut)) {
            yayini_bitir();
        } else if (auto* t = std::get_if<TekrarTamponu>(&komut)) {
            if (ortak_ses_.gecmis) ortak_ses_.gecmis->ac_kapa(t->acik);
            if (!t->acik) tekrar_.reset();
            else if (!tekrar_) tekrar_ = TekrarKaydedici::kur();
        } else if (auto* i = std::get_if<TekrarIste>(&komut)) {
            tekrar::TekrarYaniti y;
            if (tekrar_) y = tekrar_->iste(i->sure_sn, i->klip, ortak_ses_.gecmis.get(), i->son_an);
            tekrar_yanitini_ver(i->yanit, std::move(y));
        } else if (auto* g = std::get_if<GorselKaydi>(&komut)) {
            cizici_->gorsel_uygula(std::move(g->mesaj));
        } else if (std::holds_alternative<Kapat>(komut)) {
            cik();
            return false;
        }
        return true;
    }

    void kaydi_baslat(KaydiBaslat&& k) {
        if (kayit_ || acilan_) return;  // a second start is dropped without an event
        if (yayin_ && (yayin_->goruntu.genislik != k.goruntu.genislik ||
                       yayin_->goruntu.yukseklik != k.goruntu.yukseklik || yayin_->goruntu.fps != k.goruntu.fps)) {
            kayit_olayi({KayitOlayi::Basarisiz, 0, 0, 0, std::string(ceviri::t("kayıt ve yayın aynı çözünürlükte olmalı"))});
            return;
        }
        hat_ayarlarini_yaz(*ayarlar_, std::move(k.ayarlar));
        if (k.yol.has_parent_path()) {
            std::error_code ec;
            std::filesystem::create_directories(k.yol.parent_path(), ec);
            if (ec) {
                if (!yayin_) hat_ayarlarini_yaz(*ayarlar_, HatAyarlari{});
                return kayit_olayi({KayitOlayi::Basarisiz, 0, 0, 0, std::string(ceviri::t("kayıt klasörü oluşturulamadı"))});
            }
        }
        // The encoder opens on a worker while this thread pays the size's first frames. Alone, the
        // line then waits for it; beside a running stream it does not, so that the stream misses no
        // tick, and the recording begins at the first tick after the encoder is ready.
        auto ac = [yol = k.yol, goruntu = k.goruntu, oncesi = kodlayici_oncesi_]() -> KaydediciAcilisi {
            if (oncesi) oncesi();
            try {
                return cikis::Kaydedici::ac(yol, goruntu, true);
            } catch (const std::exception& e) {
                return hata(std::string(e.what()));
            }
        };
        const cikis::GoruntuAyari g = k.goruntu;
        acilan_ = AcilanKayit{ArkaIs<KaydediciAcilisi>::baslat("kayit-acici", std::move(ac)), std::move(k)};
        cizici_->boyuta_hazirlan(g.genislik, g.yukseklik);
        if (!yayin_) acilani_baslat();
    }

    // The recording of the opening recorder begins now, once its opening has ended (waited for here).
    void acilani_baslat() {
        AcilanKayit a = std::move(*acilan_);
        acilan_.reset();
        KaydediciAcilisi acilan = a.is.al();
        KaydiBaslat& k = a.komut;
        if (!acilan) {
            if (!yayin_) hat_ayarlarini_yaz(*ayarlar_, HatAyarlari{});
            return kayit_olayi({KayitOlayi::Basarisiz, 0, 0, 0, std::move(acilan).hata()});
        }
        AcikKayit kayit;
        kayit.kaydedici = std::move(acilan).deger();
        kayit.goruntu = k.goruntu;
        kayit.kare_siniri = k.kare_siniri;
        if (k.iso) kayit.iso.emplace(k.yol, k.goruntu);
        kayit.saat = {simdi_ns(), k.goruntu.fps, std::nullopt};
        // Picture time 0 is the clock's start, not the moment the encoder finished opening: sound
        // is placed from the same instant.
        kayit.kaydedici->baslangici_koy(kayit.saat.baslangic_ns / 1000);
        if (k.ses != HatSesSecimi::Mikrofon) {
            kayit.ses.emplace();
            kayit.ses->baslangic_us = kayit.kaydedici->baslangic_us();
            kayit.ses_yazici = kayit.kaydedici->ses();
        } else if (auto ses = kayit.kaydedici->ses(); k.mikrofon && ses) {
            kayit.mikrofon = MikrofonluCikis<KayitSesGirdisi>{std::move(k.mikrofon),
                                                              std::make_shared<KaydediciSesGirdisi>(std::move(*ses))};
        }
        kayit_ = std::move(kayit);
        if (kayit_->mikrofon) alici_yenile(kayit_->mikrofon->mikrofon);
        gunluk::yaz(GunlukSeviyesi::Bilgi, "kayıt", "kayıt başladı: " + kayit_->kaydedici->yol().string());
        KayitOlayi basladi;
        basladi.yol = kayit_->kaydedici->yol();
        kayit_olayi(std::move(basladi));
    }

    // A stop or quit before the opening recorder began: the recording never started and its file
    // goes, as for one stopped before its first frame (an opening that failed says why instead).
    // A composition failure meanwhile ends it the same way, with its own text.
    void acilani_iptal_et(std::optional<std::string> hata_metni = std::nullopt) {
        auto a = std::make_shared<AcilanKayit>(std::move(*acilan_));
        acilan_.reset();
        if (!yayin_) hat_ayarlarini_yaz(*ayarlar_, HatAyarlari{});
        kayit_isi([a, hata_metni = std::move(hata_metni)]() -> KayitOlayi {
            KaydediciAcilisi acilan = a->is.al();
            if (!acilan) return {KayitOlayi::Basarisiz, 0, 0, 0, std::move(acilan).hata()};
            std::move(acilan).deger()->iptal_et();
            return {KayitOlayi::Basarisiz, 0, 0, 0,
                    hata_metni ? *hata_metni : std::string(ceviri::t("kayıt çok kısa sürdü, hiç kare yazılmadı"))};
        });
    }

    // Runs the ending of a recording: beside a running stream on a worker of its own (a recorder's
    // flush and trailer take tens of milliseconds, which the stream's ticks would miss), else here.
    // Its event keeps its place among the recording's events either way.
    void kayit_isi(std::function<KayitOlayi()> is) {
        kayit_sirasi_.bitis(yayin_.has_value(), "kayit-bitirici", std::move(is));
    }

    // Finishes the open recording: with `hata_metni` (a composition failure) the file is still
    // finished so that what was recorded stays playable, and *failed* carries the text.
    void kaydi_bitir(std::optional<std::string> hata_metni) {
        if (acilan_) return acilani_iptal_et();
        if (!kayit_) return;
        auto kayit = std::make_shared<AcikKayit>(std::move(*kayit_));
        kayit_.reset();
        if (!yayin_) hat_ayarlarini_yaz(*ayarlar_, HatAyarlari{});
        // The receiver stops writing before the recorder is finished or deleted.
        if (kayit->mikrofon) alici_yenile(kayit->mikrofon->mikrofon);
        kayit_isi([kayit, hata_metni = std::move(hata_metni), oncesi = kodlayici_oncesi_] {
            return kaydi_kapat(*kayit, hata_metni, oncesi);
        });
    }

    void tik() {
        int64_t simdi = simdi_ns();
        if (acilan_ && acilan_->is.hazir()) acilani_baslat();
        if (yayin_) yayin_bakimi(simdi);
        KayitTiki t;
        uint64_t gecen = 0;
        if (kayit_) {
            t = kayit_saatini_ilerlet(kayit_->saat, simdi);
            kayit_->atilan += t.kacirilan;
            gecen = tik_zamani_ns(kayit_->saat);
            const std::optional<uint64_t> sinir = kayit_->kare_siniri;
            if (sinir && kayit_->yazilan + kayit_->atilan >= *sinir) {
                // Ticks missed past the limit are not the recording's: its file ends at the limit.
                kayit_->atilan = *sinir - std::min(kayit_->yazilan, *sinir);
                kaydi_bitir(std::nullopt);
            }
        }
        if (!kayit_) {
            if (!yayin_) return;
            yayin_saatini_ilerlet(yayin_->saat, simdi);
        }
        // The tick's picture: the recording's, else the largest open encoding's.
        cikis::GoruntuAyari boyut;
        if (kayit_) {
            boyut = kayit_->goruntu;
        } else {
            bool var = false;
            for (const auto& y : yayin_->yuvalar) {
                if (!y.acik) continue;
                const uint64_t alan = uint64_t(y.goruntu.genislik) * y.goruntu.yukseklik;
                if (!var || alan >= uint64_t(boyut.genislik) * boyut.yukseklik) {
                    boyut = y.goruntu;
                    var = true;
                }
            }
            if (!var) return;  // the senders are still connecting: nothing is composed
            boyut = {std::max(boyut.genislik, boyut.yukseklik), std::min(boyut.genislik, boyut.yukseklik), boyut.fps,
                     boyut.bit_hizi};
        }
        const HatAyarlari ayarlar = hat_ayarlarini_oku(*ayarlar_);
        const ses_mikseri::MikserAyarlari mikser = ses_mikseri::ayarlari_oku(*mikser_);

        // One source alone at the frame's size goes to the encoders as it is, with the same ticks
        // and stamps as a drawn frame.
        std::vector<cikis::GoruntuAyari> kodlamalar;
        if (yayin_)
            for (const auto& y : yayin_->yuvalar)
                if (y.acik) kodlamalar.push_back(y.goruntu);
        Sonuc<std::shared_ptr<kare::KodlayiciKaresi>, std::string> kare =
            cizici_->cizimsiz_kare(ayarlar, boyut.genislik, boyut.yukseklik, kodlamalar);
        const bool cizildi = !*kare;
        if (cizildi) kare = cizici_->ciz(ayarlar, boyut.genislik, boyut.yukseklik);
        if (!kare) {
            const std::string metin = kare.hata();
            // A recorder still opening beside the stream belongs to the recording the window waits
            // for: the failure ends it, or the window would go back to idle while the line records.
            if (kayit_) kaydi_bitir(metin);
            else if (acilan_) acilani_iptal_et(metin);
            else kayit_olayi({KayitOlayi::Basarisiz, 0, 0, 0, metin});
            return;
        }
        // Each vertical encoding gets the middle of the frame with the graphics laid out for its own
        // canvas, cut before the landscape graphics go on the programme frame.
        std::vector<std::shared_ptr<kare::KodlayiciKaresi>> dikeyler;
        if (yayin_) {
            dikeyler.resize(yayin_->yuvalar.size());
            for (size_t i = 0; i < dikeyler.size(); ++i) {
                const KodlamaYuvasi& yv = yayin_->yuvalar[i];
                if (yv.acik && yv.goruntu.genislik < yv.goruntu.yukseklik)
                    dikeyler[i] = cizici_->dikey_kare(**kare, yv.goruntu.genislik, yv.goruntu.yukseklik,
                                                      ayarlar.grafik ? &*ayarlar.grafik : nullptr);
            }
        }
        if (ayarlar.grafik && cizildi) cizici_->grafikleri_ciz(**kare, *ayarlar.grafik);
        if (kayit_) {
            AcikKayit& kayit = *kayit_;
            auto yazim = kayit.kaydedici->kare_yaz(**kare, gecen / kMilyar, static_cast<uint32_t>(gecen % kMilyar));
            if (!yazim) {
                kaydi_bitir(std::move(yazim).hata());
            } else {
                (*yazim ? kayit.atilan : kayit.yazilan) += 1;
                if (kayit.iso) kayit.iso->tik(ayarlar.iso_girisleri, *cizici_, gecen);
                if (kayit.ses) kayit_sesini_yaz(kayit, gecen / 1000, ayarlar, mikser);
                if (t.yeni_saniye) kayit_olayi({KayitOlayi::Ilerleme, 0, kayit.yazilan, kayit.atilan, {}});
            }
        }
        if (tekrar_) tekrar_->tik(**kare, boyut);
        if (yayin_) yayin_tiki(*kare, dikeyler, ayarlar, mikser, simdi);
    }

    void kayit_sesini_yaz(AcikKayit& kayit, uint64_t gecen_us, const HatAyarlari& ayarlar,
                          const ses_mikseri::MikserAyarlari& mikser) {
        auto blok = ses_blogu_uret(*kayit.ses, gecen_us, ayarlar.test_tonu != 0);
        if (!blok) return;
        kayit_blogunu_karistir(*kayit.ses, *blok, mikser, ayarlar.program_sesi);
        if (kayit.ses_yazici)
            kayit.ses_yazici->yaz(blok->ornekler.data(), blok->ornekler.size(), static_cast<uint64_t>(blok->zaman_us));
        if (ortak_ses_.gecmis && ortak_ses_.gecmis->acik())
            ortak_ses_.gecmis->yaz(1, blok->zaman_us, blok->ornekler);
        if (ortak_ses_.kuyruk && ortak_ses_.kuyruk->acik())
            ortak_ses_.programdan_izlemeye(blok->ornekler, static_cast<uint64_t>(saat::simdi_us() / 1000));
    }

    void yayini_baslat(YayiniBaslat&& k) {
        if (yayin_) return;  // a second start is dropped without an event
        if (kayit_ && (kayit_->goruntu.genislik != k.goruntu.genislik ||
                       kayit_->goruntu.yukseklik != k.goruntu.yukseklik || kayit_->goruntu.fps != k.goruntu.fps)) {
            yayin_olayi({YayinOlayi::HataylaBitti{std::string(ceviri::t("kayıt ve yayın aynı çözünürlükte olmalı"))}});
            return;
        }
        AcikYayin y;
        y.goruntu = k.goruntu;
        y.test_tonu = k.ses == HatSesSecimi::TestTonlu;
        if (k.ses == HatSesSecimi::Mikrofon && k.mikrofon)
            y.mikrofon = MikrofonluCikis<YayinMikrofonGirdisi>{std::move(k.mikrofon),
                                                              std::make_shared<YayinMikrofonGirdisi>()};
        y.yuvalar.push_back({k.goruntu, std::nullopt, false});
        for (auto& ayar : k.hedefler) {
            cikis::GoruntuAyari g = k.goruntu;
            if (ayar.goruntu) g = {ayar.goruntu->genislik, ayar.goruntu->yukseklik, ayar.goruntu->kare_hizi,
                                   ayar.goruntu->bit_hizi};
            size_t yuva = 0;
            while (yuva < y.yuvalar.size() && !ayni_bicim(y.yuvalar[yuva].goruntu, g)) ++yuva;
            if (yuva == y.yuvalar.size()) y.yuvalar.push_back({g, std::nullopt, false});
            // The tick composes landscape; a vertical output's cut has its own size.
            cizici_->boyuta_hazirlan(std::max(g.genislik, g.yukseklik), std::min(g.genislik, g.yukseklik));
            if (g.genislik < g.yukseklik) cizici_->boyuta_hazirlan(g.genislik, g.yukseklik);
            YayinCikisi c{GondericiTutamaci{}, GonderimDurumu{}, std::move(ayar), yuva};
            gondericiyi_baslat(c, g);
            y.cikislar.push_back(std::move(c));
        }
        y.saat = {simdi_ns(), k.goruntu.fps, std::nullopt};
        yayin_ = std::move(y);
        if (yayin_->mikrofon) alici_yenile(yayin_->mikrofon->mikrofon);
        gunluk::yaz(GunlukSeviyesi::Bilgi, "yayın", "yayın başladı: " + std::to_string(yayin_->cikislar.size()) + " hedef");
    }

    // Senders' news, reconnections due, encoders opened and closed, the stream's state.
    void yayin_bakimi(int64_t simdi) {
        AcikYayin& y = *yayin_;
        kapananlari_topla(y, false);
        for (auto& yv : y.yuvalar) yv.bu_tikte_baglandi = false;
        for (auto& c : y.cikislar) {
            if (c.yeniden_ns && simdi >= *c.yeniden_ns) {
                c.yeniden_ns.reset();
                gondericiyi_baslat(c, y.yuvalar[c.yuva].goruntu);
            }
            while (auto o = c.gonderici.olaylar.dene_al()) {
                if (std::holds_alternative<GondericiOlayi::Baglandi>(o->deger)) {
                    c.bagli = c.bir_kez_baglandi = true;
                    c.deneme = 0;
                    c.ilk_red_ns.reset();
                    y.yuvalar[c.yuva].bu_tikte_baglandi = true;
                    yayin_olayi({YayinOlayi::HedefDurumu{{BaglantiDurumu::Bagli{}}, c.ayar.hedef_kimligi}});
                    continue;
                }
                const YayinHatasi& h = std::get<GondericiOlayi::Hata>(o->deger).hata;
                c.tasinan_atilan += c.gonderim.atilan;
                c.tasinan_bayt += c.gonderici.gonderilen_bayt ? c.gonderici.gonderilen_bayt->load() : 0;
                gondericiyi_kapat(c.gonderici);
                c.gonderici = GondericiTutamaci{};
                c.gonderici.kapasite = 1;
                c.gonderim = {};
                c.bagli = false;
                if (auto gec = yeniden_baglanma_gecikmesi_sn(h, c.bir_kez_baglandi, c.deneme, c.ilk_red_ns, simdi)) {
                    ++c.deneme;
                    c.yeniden_ns = simdi + int64_t(*gec) * 1'000'000'000;
                    const std::string neden = yeni_yayin_reddi_mi(h) ? red_yeniden_deneme_metni(h) : std::string();
                    yayin_olayi({YayinOlayi::HedefDurumu{{BaglantiDurumu::YenidenBaglaniyor{c.deneme, neden}},
                                                         c.ayar.hedef_kimligi}});
                } else {
                    c.dustu = true;
                    c.son_hata = yayin_hatasi_metni(h);
                    gunluk::yaz(GunlukSeviyesi::Uyari, "yayın", "hedef " + std::to_string(c.ayar.hedef_kimligi) +
                                                                     " düştü: " + *c.son_hata);
                    yayin_olayi({YayinOlayi::HedefDurumu{{BaglantiDurumu::Dustu{*c.son_hata}}, c.ayar.hedef_kimligi}});
                }
            }
        }
        if (y.cikislar.empty()) return yayini_hatayla_bitir(std::string(ceviri::t("yayın hedefi yok")));
        bool biri_bagli = false, hepsi_dustu = true;
        uint32_t en_cok_deneme = 0;
        for (const auto& c : y.cikislar) {
            biri_bagli |= c.bagli;
            hepsi_dustu &= c.dustu;
            en_cok_deneme = std::max(en_cok_deneme, c.deneme);
        }
        if (biri_bagli) {
            bool once_acik = false, sonra_acik = false;
            std::optional<std::string> acma_hatasi;
            for (size_t i = 0; i < y.yuvalar.size(); ++i) {
                KodlamaYuvasi& yv = y.yuvalar[i];
                once_acik |= yv.acik.has_value();
                bool bagli_var = false;
                for (const auto& c : y.cikislar) bagli_var |= c.yuva == i && c.bagli;
                if (bagli_var && !yv.acik && !acma_hatasi) {
                    auto r = kodlamayi_ac(yv, simdi);
                    if (r) yv.acik = std::move(r).deger();
                    else acma_hatasi = std::move(r).hata();
                    if (yv.acik && yv.dusuk_bildirildi) {
                        yv.dusuk_bildirildi = false;
                        yayin_olayi({YayinOlayi::BitHiziDegisti{i, yv.goruntu.bit_hizi, yv.goruntu.bit_hizi}});
                    }
                }
                if (bagli_var && yv.acik && yv.bu_tikte_baglandi) yv.acik->h264->anahtar_kare_iste();
                if (!bagli_var) kodlamayi_kapat(yv);
                sonra_acik |= yv.acik.has_value();
            }
            if (!once_acik && sonra_acik) {
                // Sound captured before the stream began is not sent.
                if (y.mikrofon) mikrofon_girdisini_al(*y.mikrofon->girdi);
                yayin_olayi({YayinOlayi::Basladi{}});
            }
            y.durum = 1;
            if (acma_hatasi) return yayini_hatayla_bitir(*acma_hatasi);
        } else if (hepsi_dustu) {
            std::string metin(ceviri::t("yayın hedefi yok"));
            for (const auto& c : y.cikislar)
                if (c.son_hata) {
                    metin = *c.son_hata;
                    break;
                }
            return yayini_hatayla_bitir(metin);
        } else if (en_cok_deneme > 0) {
            for (auto& yv : y.yuvalar) kodlamayi_kapat(yv);
            if (y.durum != 2 || y.son_deneme != en_cok_deneme)
                yayin_olayi({YayinOlayi::YenidenBaglaniyor{en_cok_deneme}});
            y.durum = 2;
            y.son_deneme = en_cok_deneme;
        } else {
            for (auto& yv : y.yuvalar) kodlamayi_kapat(yv);
            y.durum = 0;
        }
    }

    // The slot's encoding once its encoder has opened on its worker (none while it is still
    // opening). Its clock starts at this tick, after the opening, so its first pictures follow
    // each other without a gap.
    Sonuc<std::optional<AcikKodlama>, std::string> kodlamayi_ac(KodlamaYuvasi& yv, int64_t simdi) {
        const cikis::GoruntuAyari& g = yv.goruntu;
        if (!yv.acilan) {
            auto r = KodlamaIscisi::ac(g, kodlayici_oncesi_);
            if (!r) return hata(std::move(r).hata());
            yv.acilan = std::move(r).deger();
        }
        switch (yv.acilan->acilis()) {
        case KodlamaIscisi::Acilis::Suruyor:
            return std::optional<AcikKodlama>();
        case KodlamaIscisi::Acilis::Basarisiz: {
            std::string metin = yv.acilan->acilis_hatasi();
            yv.acilan.reset();
            return hata(std::move(metin));
        }
        case KodlamaIscisi::Acilis::Acik:
            break;
        }
        std::unique_ptr<KodlamaIscisi> h264 = std::move(yv.acilan);
        auto aac = ses_kodlayicisini_ac();
        if (!aac) return hata(std::move(aac).hata());
        AcikKodlama k{std::move(h264), std::move(aac).deger()};
        k.baslangic_ns = simdi;
        k.baslangic_us = saat::simdi_us();
        k.saat = {simdi, g.fps, std::nullopt};
        k.bit = bit_hizi_denetimi(g.bit_hizi);
        return std::optional<AcikKodlama>(std::move(k));
    }

    // The slot's encoding closes on a worker of its own: the frames already handed over are
    // encoded there (no output takes them now), an encoder still opening is waited for there, and
    // the encoder is closed there, so that the line's other outputs miss no tick meanwhile.
    void kodlamayi_kapat(KodlamaYuvasi& yv) {
        // An encoder still opening has been handed no frame: its counts are nought.
        std::shared_ptr<KodlamaIscisi> h264 = yv.acik ? std::move(yv.acik->h264) : std::move(yv.acilan);
        yv.acik.reset();
        yv.acilan.reset();
        if (!h264) return;
        yayin_->kapananlar.push_back(
            ArkaIs<KapananKodlama>::baslat("kodlama-kapatici", [h264 = std::move(h264)]() mutable {
                h264->bosalt();
                const KapananKodlama s{h264->kodlanan(), h264->kacan_kare()};
                h264.reset();
                return s;
            }));
    }

    // A vertical encoding takes its own cut from `dikeyler`; without one its frame counts as missed
    // and only its sound goes on. `simdi` is the tick's own instant, not the end of its drawing: a
    // picture that took longer than a frame to draw belongs to its tick all the same, and timed by
    // the drawing's end it would jump the encodings' clocks past a tick that was never missed.
    void yayin_tiki(const std::shared_ptr<kare::KodlayiciKaresi>& kare,
                    const std::vector<std::shared_ptr<kare::KodlayiciKaresi>>& dikeyler, const HatAyarlari& ayarlar,
                    const ses_mikseri::MikserAyarlari& mikser, int64_t simdi) {
        AcikYayin& y = *yayin_;
        mikrofonu_dagit();
        // A recording's sound path, when one runs, already gives the headphones the same programme:
        // fed from both, they would hear every block twice.
        const bool izlemeye = !(kayit_ && kayit_->ses) && ortak_ses_.kuyruk && ortak_ses_.kuyruk->acik();
        const bool gecmise = ortak_ses_.gecmis && ortak_ses_.gecmis->acik();
        std::vector<std::optional<ProgramBlogu>> bloklar(y.yuvalar.size());
        for (size_t i = 0; i < y.yuvalar.size(); ++i) {
            if (!y.yuvalar[i].acik) continue;
            const std::shared_ptr<kare::KodlayiciKaresi>* k = &kare;
            if (y.yuvalar[i].goruntu.genislik < y.yuvalar[i].goruntu.yukseklik) {
                k = i < dikeyler.size() && dikeyler[i] ? &dikeyler[i] : nullptr;
                if (!k) y.yuvalar[i].acik->h264->kare_kacti();
            }
            if (auto metin = kodlamayi_isle(y, i, k ? *k : nullptr, &ayarlar, mikser, simdi,
                                            izlemeye || gecmise ? &bloklar[i] : nullptr))
                ses_hatasi_bitirir_ = std::move(metin);
            bit_hizi_denetimi_yap(i, simdi);
        }
        if (izlemeye || gecmise) programi_ortak_sese_ver(y, bloklar, izlemeye, gecmise);
        if (ses_hatasi_bitirir_) {
            std::string metin = std::move(*ses_hatasi_bitirir_);
            ses_hatasi_bitirir_.reset();
            return yayini_hatayla_bitir(metin);
        }
        const auto tp = toplamlar(y);
        const uint64_t saniye = tp.kare / cikis::etkin_fps(y.goruntu.fps);
        if (!y.son_saniye || *y.son_saniye != saniye) {
            y.son_saniye = saniye;
            yayin_olayi({tp});
            for (const auto& c : y.cikislar)
                yayin_olayi({YayinOlayi::HedefToplamlari{cikis_atilani(c), cikis_bayti(c), c.ayar.hedef_kimligi,
                                                         kuyruk_dolulugu(c.gonderici)}});
        }
    }

    // The programme sound of one encoding (the lowest-numbered open one, handed over in time) goes to
    // the headphones and the replay history, as writer 2 (the stream's sound path).
    void programi_ortak_sese_ver(AcikYayin& y, std::span<const std::optional<ProgramBlogu>> bloklar, bool izlemeye,
                                 bool gecmise) {
        if (y.mikrofon) return;
        for (const auto& p : beslenecek_parcalar(y.ortak_besleme, bloklar)) {
            if (gecmise) ortak_ses_.gecmis->yaz(2, p.zaman_us, p.ornekler);
            if (izlemeye) ortak_ses_.programdan_izlemeye(p.ornekler, static_cast<uint64_t>(saat::simdi_us() / 1000));
        }
    }

    static std::vector<float> mikrofon_girdisini_al(YayinMikrofonGirdisi& g) {
        auto e = g.ornekler.kilitle();
        if (e.kirik()) return {};
        return std::exchange(*e, {});
    }

    // The microphone's samples since the last tick go to every open slot that has room for them.
    void mikrofonu_dagit() {
        AcikYayin& y = *yayin_;
        if (!y.mikrofon) return;
        const std::vector<float> blok = mikrofon_girdisini_al(*y.mikrofon->girdi);
        if (blok.empty()) return;
        for (auto& yv : y.yuvalar) {
            if (!yv.acik) continue;
            auto& bekleyen = yv.acik->ses.bekleyen_mikrofon;
            if (bekleyen.size() + blok.size() <= YayinMikrofonGirdisi::kSinir)
                bekleyen.insert(bekleyen.end(), blok.begin(), blok.end());
        }
    }

    // Installs in `m` a receiver for the outputs that take its sound now.
    void alici_yenile(const std::shared_ptr<yakalama::MikrofonDurumu>& m) {
        mikrofon_alicisini_yenile(m, kayit_ ? kayit_->mikrofon : std::nullopt, yayin_ ? yayin_->mikrofon : std::nullopt,
                                  mikser_, ayarlar_, ortak_ses_);
    }

    void bit_hizi_denetimi_yap(size_t i, int64_t simdi) {
        AcikYayin& y = *yayin_;
        double oran = 0;
        uint64_t atilan = 0, bayt = 0;
        bool var = false;
        for (const auto& c : y.cikislar) {
            if (c.yuva != i || !c.bagli) continue;
            const double r = c.gonderici.kapasite && c.gonderici.kuyruktaki_paket
                                 ? double(c.gonderici.kuyruktaki_paket->load()) / double(c.gonderici.kapasite)
                                 : 0.0;
            atilan += c.gonderim.atilan;
            if (!var || r > oran) {
                oran = r;
                bayt = c.gonderici.gonderilen_bayt ? c.gonderici.gonderilen_bayt->load() : 0;
                var = true;
            }
        }
        AcikKodlama& k = *y.yuvalar[i].acik;
        const auto yeni = bit_hizini_denetle(k.bit, oran, atilan, bayt, simdi);
        // An encoder that cannot take a new rate while running keeps its own; the next check tries again.
        if (yeni && k.h264->bit_hizini_degistir(*yeni)) {
            gunluk::yaz(GunlukSeviyesi::Bilgi, "yayın",
                        "kodlama " + std::to_string(i) + " bit hızı: " + std::to_string(*yeni));
            yayin_olayi({YayinOlayi::BitHiziDegisti{i, *yeni, y.yuvalar[i].goruntu.bit_hizi}});
            y.yuvalar[i].dusuk_bildirildi = *yeni < y.yuvalar[i].goruntu.bit_hizi;
        }
    }

    // Stops the stream: the sound due so far goes out and every queue is closed. The senders end on
    // their own; this thread keeps time and never waits on the network.
    void yayini_bitir() {
        if (!yayin_) return;
        const int64_t simdi = simdi_ns();
        mikrofonu_dagit();
        // The stream is owned by the ending alone, so that it is closed where the ending runs.
        yayin_isi([y = birak(), simdi]() mutable -> YayinOlayi {
            const auto tp = yayini_kapat(*y, simdi);
            y.reset();
            gunluk::yaz(GunlukSeviyesi::Bilgi, "yayın", "yayın bitti: " + std::to_string(tp.kare) + " kare");
            return {YayinOlayi::Bitti{tp.kare, tp.atilan, tp.bayt}};
        });
    }

    void yayini_hatayla_bitir(const std::string& metin) {
        for (auto& c : yayin_->cikislar) gondericiyi_kapat(c.gonderici);
        gunluk::yaz(GunlukSeviyesi::Uyari, "yayın", "yayın bitti: " + metin);
        yayin_isi([y = birak(), metin]() mutable -> YayinOlayi {
            y.reset();
            return {YayinOlayi::HataylaBitti{metin}};
        });
    }

    // The line lets go of the stream: the microphone's receiver stops writing for it, and without a
    // recording the line's settings go back to none.
    std::shared_ptr<AcikYayin> birak() {
        auto y = std::make_shared<AcikYayin>(std::move(*yayin_));
        yayin_.reset();
        if (y->mikrofon) alici_yenile(y->mikrofon->mikrofon);
        if (!kayit_) hat_ayarlarini_yaz(*ayarlar_, HatAyarlari{});
        return y;
    }

    // Runs the ending of a stream the line has let go of: beside a recording on a worker of its own
    // (encoders' backlogs, closings and openings still under way take tens of milliseconds, which
    // the recording's ticks would miss), else here. Its event keeps its place among the stream
    // events either way: a stream started meanwhile is heard of after it.
    void yayin_isi(std::function<YayinOlayi()> is) {
        yayin_sirasi_.bitis(kayit_ || acilan_, "yayin-bitirici", std::move(is));
    }

    void cik() {
        yayini_bitir();
        kaydi_bitir(std::nullopt);
        kayit_sirasi_.gonder(true);
        yayin_sirasi_.gonder(true);
        tekrar_.reset();
    }

    // Behind an ending still on its worker, an event waits its turn.
    void kayit_olayi(KayitOlayi o) { kayit_sirasi_.olay(std::move(o)); }
    void yayin_olayi(YayinOlayi o) { yayin_sirasi_.olay(std::move(o)); }
    // Events to the window, which is woken for them.
    template <class T>
    OlaySirasi<T> olay_sirasi(kanal::Gonderici<T>& kanal) {
        return OlaySirasi<T>([this, &kanal](T o) {
            (void)kanal.gonder(std::move(o));
            if (uyandir_) uyandir_();
        });
    }

    kanal::Alici<HatKomutu> komutlar_;
    kanal::Gonderici<KayitOlayi> kayit_olaylari_;
    kanal::Gonderici<YayinOlayi> yayin_olaylari_;
    PaylasilanHatAyarlari ayarlar_;
    ses_mikseri::PaylasilanMikserAyarlari mikser_;
    yakalama::OrtakSes ortak_ses_;
    std::unique_ptr<ProgramCizici> cizici_;
    std::function<void()> uyandir_;
    std::function<void()> kodlayici_oncesi_;
    std::optional<AcikKayit> kayit_;
    std::optional<AcilanKayit> acilan_;
    OlaySirasi<KayitOlayi> kayit_sirasi_ = olay_sirasi(kayit_olaylari_);
    std::optional<AcikYayin> yayin_;
    OlaySirasi<YayinOlayi> yayin_sirasi_ = olay_sirasi(yayin_olaylari_);
    std::optional<std::string> ses_hatasi_bitirir_;
    std::unique_ptr<TekrarKaydedici> tekrar_;
};

}  // namespace

HatTutamaci medya_hattini_baslat(HatBaslangici b) {
    HatTutamaci t;
    auto [komut_g, komut_a] = kanal::sinirsiz<HatKomutu>();
    auto [kayit_g, kayit_a] = kanal::sinirsiz<KayitOlayi>();
    auto [yayin_g, yayin_a] = kanal::sinirsiz<YayinOlayi>();
    t.komutlar_ = std::move(komut_g);
    t.kayit_olaylari_ = std::move(kayit_a);
    t.yayin_olaylari_ = std::move(yayin_a);
    t.ayarlar_ = yeni_hat_ayarlari();
    t.mikser_ = b.mikser;
    auto hat = std::make_shared<MedyaHatti>(std::move(komut_a), std::move(kayit_g), std::move(yayin_g), t.ayarlar_,
                                            std::move(b));
    try {
        t.is_ = is_parcacigi::baslat("medya-hatti", [hat] { hat->calis(); });
    } catch (const std::system_error& e) {
        gunluk::yaz(GunlukSeviyesi::Hata, "medya-hatti", std::string("iş parçacığı başlatılamadı: ") + e.what());
    }
    return t;
}

HatTutamaci& HatTutamaci::operator=(HatTutamaci&& o) noexcept {
    if (this != &o) {
        kapat();
        komutlar_ = std::move(o.komutlar_);
        kayit_olaylari_ = std::move(o.kayit_olaylari_);
        yayin_olaylari_ = std::move(o.yayin_olaylari_);
        ayarlar_ = std::move(o.ayarlar_);
        mikser_ = std::move(o.mikser_);
        is_ = std::move(o.is_);
    }
    return *this;
}

HatTutamaci::~HatTutamaci() { kapat(); }

HatTutamaci hatsiz_tutamac(kanal::Gonderici<HatKomutu> komutlar, kanal::Alici<KayitOlayi> kayit_olaylari,
                           kanal::Alici<YayinOlayi> yayin_olaylari) {
    HatTutamaci h;
    h.komutlar_ = std::move(komutlar);
    h.kayit_olaylari_ = std::move(kayit_olaylari);
    h.yayin_olaylari_ = std::move(yayin_olaylari);
    h.ayarlar_ = yeni_hat_ayarlari();
    h.mikser_ = ses_mikseri::yeni_paylasilan_ayarlar();
    return h;
}

bool HatTutamaci::gonder(HatKomutu k) { return komutlar_.gonder(std::move(k)).tamam(); }

bool HatTutamaci::kaydi_baslat(std::filesystem::path yol, bool iso, const cikis::GoruntuAyari& goruntu,
                               HatAyarlari ayarlar, HatSesSecimi ses,
                               std::shared_ptr<yakalama::MikrofonDurumu> mikrofon,
                               std::optional<uint64_t> kare_siniri) {
    return gonder(KaydiBaslat{ses, std::move(yol), iso, std::move(ayarlar), goruntu, std::move(mikrofon), kare_siniri});
}
bool HatTutamaci::kaydi_durdur() { return gonder(KaydiDurdur{}); }
bool HatTutamaci::yayini_baslat(std::vector<GondericiAyari> hedefler, const cikis::GoruntuAyari& goruntu,
                                HatSesSecimi ses, std::shared_ptr<yakalama::MikrofonDurumu> mikrofon) {
    return gonder(YayiniBaslat{ses, std::move(hedefler), goruntu, std::move(mikrofon)});
}
bool HatTutamaci::yayini_durdur() { return gonder(YayiniDurdur{}); }
bool HatTutamaci::tekrar_tamponunu_kur(bool acik) { return gonder(TekrarTamponu{acik}); }

std::optional<tekrar::TekrarYaniti> HatTutamaci::tekrar_yazicisini_iste(uint32_t sure_sn, bool klip,
                                                                        std::chrono::milliseconds bekleme) {
    // A rendezvous: an answer that comes after the wait comes back to the line, which removes its copies.
    auto [g, a] = kanal::bulusma<tekrar::TekrarYaniti>();
    // The line leaves itself a fifth of the wait to link the copies and hand them over.
    const auto son_an = std::chrono::steady_clock::now() + bekleme * 4 / 5;
    if (!gonder(TekrarIste{sure_sn, klip, std::move(g), son_an})) return std::nullopt;
    return a.al(bekleme);
}

tekrar::TekrarIstegi tekrar_istegi(HatTutamaci& h) {
    return [&h](uint32_t sure_sn, bool klip, std::chrono::milliseconds bekleme) {
        return h.tekrar_yazicisini_iste(sure_sn, klip, bekleme);
    };
}

std::vector<KayitOlayi> HatTutamaci::kayit_olaylarini_al() {
    std::vector<KayitOlayi> v;
    while (auto o = kayit_olaylari_.dene_al()) v.push_back(std::move(*o));
    return v;
}

std::vector<YayinOlayi> HatTutamaci::yayin_olaylarini_al() {
    std::vector<YayinOlayi> v;
    while (auto o = yayin_olaylari_.dene_al()) v.push_back(std::move(*o));
    return v;
}

std::optional<KayitOlayi> HatTutamaci::kayit_olayini_bekle(std::chrono::milliseconds sure) {
    return kayit_olaylari_.al(sure);
}

std::optional<YayinOlayi> HatTutamaci::yayin_olayini_bekle(std::chrono::milliseconds sure) {
    return yayin_olaylari_.al(sure);
}

void HatTutamaci::kapat() {
    if (!is_.calisiyor_mu()) return;
    (void)komutlar_.gonder(Kapat{});
    is_.katil();
}

}  // namespace hat
