#include "uygulama/src/hat/ses_alicisi.h"

#include "kare/mf.h"

namespace hat {

void SesAliciDurumu::mikrofon_paketini_isle(const yakalama::SesPaketi& paket, yakalama::Ani an, uint64_t simdi_ms) {
    const bool izleme = p_.ortak_ses.kuyruk && p_.ortak_ses.kuyruk->acik();
    if (!p_.kayit && !p_.yayin && !izleme) return;  // the history alone does not make it work

    const ses_mikseri::MikserAyarlari s =
        p_.mikser ? ses_mikseri::ayarlari_oku(*p_.mikser) : ses_mikseri::MikserAyarlari{};
    std::shared_ptr<yakalama::SesTamponu> video = p_.hat_ayarlari ? yayindaki_video_sesi(*p_.hat_ayarlari) : nullptr;

    const bool degismemis = ses_mikseri::kazanc_carpani(s.mikrofon_kazanc_db, s.mikrofon_sessiz) == 1.0f &&
                            ses_mikseri::kazanc_carpani(s.ana_kazanc_db, s.ana_sessiz) == 1.0f && !video &&
                            s.mikrofon_gecikme_ms == 0;
    const bool gecmis = p_.ortak_ses.gecmis && p_.ortak_ses.gecmis->acik();
    if (degismemis && !gecmis && !izleme && !p_.yayin) {
        p_.kayit->ses_yaz(paket.ornekler, paket.yakalama_us);  // untouched: no copy
        return;
    }

    std::vector<float> karisim = paket.ornekler;
    std::vector<float> video_sesi;
    if (video) video->oku(0, karisim.size(), video_sesi, an);
    {
        std::lock_guard k(mikser_kilidi_);
        ses_mikseri::karistir(karisim, video ? std::optional<std::span<const float>>(video_sesi) : std::nullopt, s,
                              mikser_durumu_);
    }
    if (p_.kayit) p_.kayit->ses_yaz(karisim, paket.yakalama_us);
    if (izleme) {
        p_.ortak_ses.son_mikrofon_izleme_ms->store(simdi_ms);
        p_.ortak_ses.kuyruk->ekle(karisim);
    }
    if (gecmis) p_.ortak_ses.gecmis->yaz(0, int64_t(paket.yakalama_us), karisim, an);
    if (p_.yayin) {
        auto e = p_.yayin->ornekler.kilitle();
        if (!e.kirik() && e->size() + karisim.size() <= YayinMikrofonGirdisi::kSinir)
            e->insert(e->end(), karisim.begin(), karisim.end());
    }
}

yakalama::SesAlici ses_alicisi_olustur(std::shared_ptr<KayitSesGirdisi> kayit, std::shared_ptr<YayinMikrofonGirdisi> yayin,
                                       ses_mikseri::PaylasilanMikserAyarlari mikser, PaylasilanHatAyarlari hat_ayarlari,
                                       yakalama::OrtakSes ortak_ses) {
    auto durum = std::make_shared<SesAliciDurumu>(SesAliciParcalari{std::move(kayit), std::move(yayin), std::move(mikser),
                                                                    std::move(hat_ayarlari), std::move(ortak_ses)});
    return std::make_shared<const std::function<void(const yakalama::SesPaketi&)>>(
        [durum](const yakalama::SesPaketi& p) {
            durum->mikrofon_paketini_isle(p, yakalama::simdi(), uint64_t(kare::mf::simdi_us() / 1000));
        });
}

void mikrofon_alicisini_yenile(const std::shared_ptr<yakalama::MikrofonDurumu>& m,
                               const std::optional<MikrofonluCikis<KayitSesGirdisi>>& kayit,
                               const std::optional<MikrofonluCikis<YayinMikrofonGirdisi>>& yayin,
                               ses_mikseri::PaylasilanMikserAyarlari mikser, PaylasilanHatAyarlari hat_ayarlari,
                               yakalama::OrtakSes ortak_ses) {
    if (!m) return;
    // An output fed by another microphone keeps that one's receiver: two microphones never write
    // into one track.
    std::shared_ptr<KayitSesGirdisi> k = kayit && kayit->mikrofon == m ? kayit->girdi : nullptr;
    std::shared_ptr<YayinMikrofonGirdisi> y = yayin && yayin->mikrofon == m ? yayin->girdi : nullptr;
    m->aliciyi_ayarla(ses_alicisi_olustur(std::move(k), std::move(y), std::move(mikser), std::move(hat_ayarlari),
                                          std::move(ortak_ses)));
}

}  // namespace hat
