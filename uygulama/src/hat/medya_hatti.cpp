#include "uygulama/src/hat/medya_hatti.h"

#include <system_error>

#include "cikis/kaydedici.h"
#include "ortak/ceviri.h"
#include "ortak/gunluk.h"
#include "ortak/saat.h"
#include "uygulama/src/hat/cikis_saati.h"
#include "uygulama/src/hat/kayit_sesi.h"

namespace hat {

namespace {

constexpr uint64_t kMilyar = 1'000'000'000;

struct AcikKayit {
    std::unique_ptr<cikis::Kaydedici> kaydedici;
    CikisSaati saat;
    cikis::GoruntuAyari goruntu;
    bool iso = false;
    // The sound part: present unless the microphone writes the track itself.
    std::optional<KayitSesParcasi> ses;
    std::optional<cikis::KayitSesi> ses_yazici;
    uint64_t yazilan = 0;
    uint64_t atilan = 0;
};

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
          cizici_(b.cizici ? std::move(b.cizici) : islemci_cizicisi()),
          uyandir_(std::move(b.uyandir)) {}

    void calis() {
        for (;;) {
            std::optional<HatKomutu> komut;
            if (!kayit_) {
                komut = komutlar_.al();
                if (!komut) return cik();
            } else {
                const int64_t bekle = bekleme_ns(kayit_->saat, simdi_ns());
                komut = bekle > 0 ? komutlar_.al(std::chrono::nanoseconds(bekle)) : komutlar_.dene_al();
                if (!komut && komutlar_.kapandi()) return cik();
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
        } else if (std::holds_alternative<YayiniBaslat>(komut)) {
            yayin_olayi({YayinOlayi::HataylaBitti{std::string(ceviri::t("yayın çıkışı bu derlemede yok"))}});
        } else if (std::holds_alternative<YayiniDurdur>(komut)) {
            // No stream runs: nothing to stop.
        } else if (auto* t = std::get_if<TekrarTamponu>(&komut)) {
            if (ortak_ses_.gecmis) ortak_ses_.gecmis->ac_kapa(t->acik);
        } else if (std::holds_alternative<Kapat>(komut)) {
            cik();
            return false;
        }
        return true;
    }

    void kaydi_baslat(KaydiBaslat&& k) {
        if (kayit_) return;  // a second start is dropped without an event
        hat_ayarlarini_yaz(*ayarlar_, std::move(k.ayarlar));
        auto basarisiz = [&](std::string metin) {
            hat_ayarlarini_yaz(*ayarlar_, HatAyarlari{});
            kayit_olayi({KayitOlayi::Basarisiz, 0, 0, 0, std::move(metin)});
        };
        if (k.yol.has_parent_path()) {
            std::error_code ec;
            std::filesystem::create_directories(k.yol.parent_path(), ec);
            if (ec) return basarisiz(std::string(ceviri::t("kayıt klasörü oluşturulamadı")));
        }
        auto acilan = cikis::Kaydedici::ac(k.yol, k.goruntu, true);
        if (!acilan) return basarisiz(std::move(acilan).hata());
        AcikKayit kayit;
        kayit.kaydedici = std::move(acilan).deger();
        kayit.goruntu = k.goruntu;
        kayit.iso = k.iso;
        kayit.saat = {simdi_ns(), k.goruntu.fps, std::nullopt};
        if (k.ses != HatSesSecimi::Mikrofon) {
            kayit.ses.emplace();
            kayit.ses->baslangic_us = kayit.kaydedici->baslangic_us();
            kayit.ses_yazici = kayit.kaydedici->ses();
        }
        kayit_ = std::move(kayit);
        gunluk::yaz(GunlukSeviyesi::Bilgi, "kayıt", "kayıt başladı: " + kayit_->kaydedici->yol().string());
        kayit_olayi({KayitOlayi::Basladi});
    }

    // Finishes the open recording: with `hata_metni` (a composition failure) the file is still
    // finished so that what was recorded stays playable, and *failed* carries the text.
    void kaydi_bitir(std::optional<std::string> hata_metni) {
        if (!kayit_) return;
        AcikKayit kayit = std::move(*kayit_);
        kayit_.reset();
        hat_ayarlarini_yaz(*ayarlar_, HatAyarlari{});
        if (kayit.yazilan == 0) {
            kayit.kaydedici->iptal_et();
            kayit_olayi({KayitOlayi::Basarisiz, 0, 0, 0,
                         hata_metni ? *hata_metni : std::string(ceviri::t("kayıt çok kısa sürdü, hiç kare yazılmadı"))});
            return;
        }
        auto bitti = kayit.kaydedici->bitir();
        if (hata_metni) {
            kayit_olayi({KayitOlayi::Basarisiz, 0, 0, 0, *hata_metni});
        } else if (!bitti) {
            kayit_olayi({KayitOlayi::Basarisiz, 0, 0, 0, std::move(bitti).hata()});
        } else {
            gunluk::yaz(GunlukSeviyesi::Bilgi, "kayıt",
                        "kayıt bitti: " + std::to_string(kayit.yazilan) + " kare, " + std::to_string(kayit.atilan) +
                            " atılan");
            kayit_olayi({KayitOlayi::Bitti, 0, kayit.yazilan, kayit.atilan, {}});
        }
    }

    void tik() {
        AcikKayit& kayit = *kayit_;
        const int64_t simdi = simdi_ns();
        const KayitTiki t = kayit_saatini_ilerlet(kayit.saat, simdi);
        kayit.atilan += t.kacirilan;
        const uint64_t gecen = gecen_ns(kayit.saat, simdi);
        const HatAyarlari ayarlar = hat_ayarlarini_oku(*ayarlar_);
        const ses_mikseri::MikserAyarlari mikser = ses_mikseri::ayarlari_oku(*mikser_);

        auto kare = cizici_->ciz(ayarlar, kayit.goruntu.genislik, kayit.goruntu.yukseklik);
        if (!kare) return kaydi_bitir(std::move(kare).hata());
        auto yazim = kayit.kaydedici->kare_yaz(**kare, gecen / kMilyar, static_cast<uint32_t>(gecen % kMilyar));
        if (!yazim) return kaydi_bitir(std::move(yazim).hata());
        (*yazim ? kayit.atilan : kayit.yazilan) += 1;

        if (kayit.ses) kayit_sesini_yaz(kayit, gecen / 1000, ayarlar, mikser);
        if (t.yeni_saniye) kayit_olayi({KayitOlayi::Ilerleme, 0, kayit.yazilan, kayit.atilan, {}});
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

    void cik() { kaydi_bitir(std::nullopt); }

    void kayit_olayi(KayitOlayi o) {
        (void)kayit_olaylari_.gonder(std::move(o));
        if (uyandir_) uyandir_();
    }
    void yayin_olayi(YayinOlayi o) {
        (void)yayin_olaylari_.gonder(std::move(o));
        if (uyandir_) uyandir_();
    }

    kanal::Alici<HatKomutu> komutlar_;
    kanal::Gonderici<KayitOlayi> kayit_olaylari_;
    kanal::Gonderici<YayinOlayi> yayin_olaylari_;
    PaylasilanHatAyarlari ayarlar_;
    ses_mikseri::PaylasilanMikserAyarlari mikser_;
    yakalama::OrtakSes ortak_ses_;
    std::unique_ptr<ProgramCizici> cizici_;
    std::function<void()> uyandir_;
    std::optional<AcikKayit> kayit_;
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

bool HatTutamaci::gonder(HatKomutu k) { return komutlar_.gonder(std::move(k)).tamam(); }

bool HatTutamaci::kaydi_baslat(std::filesystem::path yol, bool iso, const cikis::GoruntuAyari& goruntu,
                               HatAyarlari ayarlar, HatSesSecimi ses) {
    return gonder(KaydiBaslat{ses, std::move(yol), iso, std::move(ayarlar), goruntu});
}
bool HatTutamaci::kaydi_durdur() { return gonder(KaydiDurdur{}); }
bool HatTutamaci::yayini_baslat(std::vector<GondericiAyari> hedefler, const cikis::GoruntuAyari& goruntu,
                                HatSesSecimi ses) {
    return gonder(YayiniBaslat{ses, std::move(hedefler), goruntu});
}
bool HatTutamaci::yayini_durdur() { return gonder(YayiniDurdur{}); }
bool HatTutamaci::tekrar_tamponunu_kur(bool acik) { return gonder(TekrarTamponu{acik}); }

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

void HatTutamaci::kapat() {
    if (!is_.calisiyor_mu()) return;
    (void)komutlar_.gonder(Kapat{});
    is_.katil();
}

}  // namespace hat
