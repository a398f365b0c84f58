#include "yakalama/ts_cozucu.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/mem.h>
}

#include <cstring>

#include "kare/mf.h"
#include "ortak/ceviri.h"
#include "ortak/saat.h"
#include "yayin/annexb.h"
#include "yayin/flv.h"

namespace ts_coz {

namespace {

std::string ses_metni(const char* kaynak, uint32_t hiz, uint8_t kanal, const std::string& e) {
    return ceviri::t_doldur(kaynak, {{"", std::to_string(hiz)}, {"", std::to_string(kanal)}, {"", e}});
}

}  // namespace

Sonuc<std::unique_ptr<SesCozucusu>, std::string> ses_cozucusu_kur(uint32_t hiz, uint8_t kanal_yapilandirmasi) {
    if (kanal_yapilandirmasi == 0) return hata(std::string(ceviri::t("ses kanal sayısı ADTS'te yok")));
    constexpr const char* kAcilamadi = "AAC çözücüsü açılamadı ({} Hz, {} kanal; {})";
    if (auto b = kare::mf::baslat(); !b) return hata(ses_metni(kAcilamadi, hiz, kanal_yapilandirmasi, b.hata()));
    auto bulunan = kare::mf::donusturucu_bul(kare::mf::Yon::Cozucu, "aac");
    if (!bulunan) return hata(ses_metni(kAcilamadi, hiz, kanal_yapilandirmasi, bulunan.hata()));
    kare::mf::BaglamTutucu baglam = std::move(bulunan).deger();

    // The decoder learns the stream from the AudioSpecificConfig alone, as ADTS carries it.
    const auto asc = ses_yapilandirmasi(hiz, kanal_yapilandirmasi);
    baglam->extradata = static_cast<uint8_t*>(av_mallocz(asc.size() + AV_INPUT_BUFFER_PADDING_SIZE));
    if (!baglam->extradata)
        return hata(kare::mf::hata_metni(ceviri::t("tür"), AVERROR(ENOMEM)));
    std::memcpy(baglam->extradata, asc.data(), asc.size());
    baglam->extradata_size = int(asc.size());
    baglam->sample_rate = int(hiz);

    auto c = std::make_unique<SesCozucusu>();
    c->surucu = kare::mf::Donusturucu::yeni(std::move(baglam), kare::mf::IstenenCikti::KayanNokta);
    if (auto b = c->surucu.baslat(); !b)
        return hata(ses_metni("AAC çözücüsü bu sesi kabul etmedi ({} Hz, {} kanal; {})", hiz, kanal_yapilandirmasi,
                              b.hata()));
    if (auto s = c->surucu.cikti_turu_sec(); !s) return hata(std::move(s).hata());
    // The output rate comes from the opened decoder (the ADTS rate when it names none).
    const AVCodecContext* b = c->surucu.baglam();
    c->cikis_hizi = b && b->sample_rate > 0 ? uint32_t(b->sample_rate) : hiz;
    c->adts_hizi = hiz;
    c->adts_kanal = kanal_yapilandirmasi;
    return c;
}

std::vector<float> ses_karesini_coz(SesCozucusu& c, std::span<const uint8_t> ham) {
    std::vector<float> cikti;
    auto paket = kare::mf::paket_olustur(ham.data(), ham.size(), 0, 0);
    if (!paket) return cikti;
    auto r = c.surucu.besle(paket->get());
    // Outputs that came before a failure belong to the stream; the failing frame itself is lost.
    std::vector<kare::mf::Ornek> ornekler = r ? std::move(*r) : std::move(r.hata().ciktilar);
    for (auto& o : ornekler) {
        const AVFrame* k = o.kare.get();
        if (!k || k->nb_samples <= 0 || k->ch_layout.nb_channels <= 0 || !k->data[0]) continue;
        // A stream whose real rate differs from the one announced (implicit SBR) is resampled from
        // what the decoder actually gives.
        const int hiz = k->sample_rate > 0 ? k->sample_rate : int(c.cikis_hizi);
        const auto iki = c.iki_kanal.donustur(reinterpret_cast<const float*>(k->data[0]), size_t(k->nb_samples),
                                              k->ch_layout, hiz, 48'000);
        cikti.insert(cikti.end(), iki.begin(), iki.end());
    }
    return cikti;
}

void ses_isle(TsCozucu& c, yakalama::SesTamponu& tampon, yakalama::GirisDurumu& durum) {
    std::vector<SesPesi> pesler = std::move(c.okuyucu.bekleyen_ses);
    c.okuyucu.bekleyen_ses.clear();
    struct Blok {
        int64_t sunum_us;
        std::vector<float> ornekler;
    };
    std::vector<Blok> bloklar;
    for (const auto& pes : pesler) {
        // 90 kHz ticks to µs; a PES without a time stamp (read as 0) goes on from the one before.
        int64_t sunum_us = pes.pts == 0 && c.sonraki_ses_us ? *c.sonraki_ses_us : int64_t(pes.pts) * 100 / 9;
        bloklar.clear();
        for (const auto& kare : adts_kareleri(pes.yuk)) {
            if (!c.ses || c.ses->adts_hizi != kare.ornekleme_hizi || c.ses->adts_kanal != kare.kanal_yapilandirmasi) {
                c.ses.reset();
                auto yeni = ses_cozucusu_kur(kare.ornekleme_hizi, kare.kanal_yapilandirmasi);
                if (!yeni) {
                    durum.mesaj_koy(ceviri::t_doldur("SRT sesi çözülemiyor ({})", {{"", yeni.hata()}}));
                    continue;
                }
                c.ses = std::move(yeni).deger();
            }
            auto ornekler = ses_karesini_coz(*c.ses, kare.ham);
            if (ornekler.empty()) continue;
            const int64_t sure_us = int64_t(ornekler.size() / 2) * 1'000'000 / 48'000;
            bloklar.push_back({sunum_us, std::move(ornekler)});
            sunum_us += sure_us;
        }
        if (bloklar.empty()) continue;
        // The PES came whole: its first frame is as late as it is long, its end tells the sender's pace.
        c.saat.gelen(yakalama::CanliSaat::Akis::Ses, bloklar.front().sunum_us, sunum_us, saat::simdi_us());
        for (const auto& b : bloklar) tampon.canli_yaz(b.ornekler, b.sunum_us, *c.saat.gecikme_us());
        c.sonraki_ses_us = sunum_us;
        durum.ses.store(1);
    }
}

void goruntu_isle(TsCozucu& c, std::vector<GoruntuPesi> pesler, const std::shared_ptr<yakalama::KareYuvasi>& yuva,
                  yakalama::GirisDurumu& durum) {
    for (const auto& pes : pesler) {
        annexb::ErisimBirimi birim = annexb::erisim_birimi_kur(pes.yuk);
        if (birim.sps && birim.pps && (!c.sps || !c.pps || *c.sps != *birim.sps || *c.pps != *birim.pps)) {
            c.goruntu.reset();
            if (auto kayit = ::avc_yapilandirma_kaydi_olustur(*birim.sps, *birim.pps)) {
                auto yeni = yakalama::telefon::h264_cozucuyu_kur(*kayit, yuva);
                if (yeni) c.goruntu = std::move(yeni).deger();
                else durum.mesaj_koy(ceviri::t_doldur("SRT görüntüsü çözülemiyor ({})", {{"", yeni.hata()}}));
            }
            c.sps = std::move(birim.sps);
            c.pps = std::move(birim.pps);
        }
        if (!c.goruntu || birim.avcc.empty()) continue;
        const int64_t kompozisyon = (int64_t(pes.pts) - int64_t(pes.dts)) / 90;
        auto resimler = yakalama::telefon::cozulen_kareler(*c.goruntu, birim.avcc, uint32_t(pes.dts / 90),
                                                           int32_t(kompozisyon), birim.anahtar_kare);
        const int64_t simdi = saat::simdi_us();
        auto& kendi_yuvasi = *c.goruntu->yuva;  // the decoder's own slot, as it was made for
        // The demultiplexer reads a PES without a time stamp as 0: such a picture says nothing of
        // the sender's time line (taken as 0 it would start the line afresh).
        const bool damgasiz = pes.pts == 0 && c.son_resim_us;
        for (auto& r : resimler) {
            if (damgasiz) {
                r.sunum_us = *c.son_resim_us;
            } else {
                c.saat.gelen(yakalama::CanliSaat::Akis::Resim, r.sunum_us, r.sunum_us, simdi);
                c.son_resim_us = r.sunum_us;
            }
            c.zamanlayici.koy(r.sunum_us, std::move(r.kare), c.saat, kendi_yuvasi);
        }
        c.zamanlayici.birak(simdi, c.saat, kendi_yuvasi);
        durum.cozulen_erisim_birimi.fetch_add(1);
    }
    if (c.okuyucu.hevc)
        durum.mesaj_koy(std::string(ceviri::t("Gönderen H.265/HEVC yolluyor — kodlayıcıda H.264 seç")));
}

void besle(TsCozucu& c, std::span<const uint8_t> bayt, const std::shared_ptr<yakalama::KareYuvasi>& yuva,
           yakalama::SesTamponu& tampon, yakalama::GirisDurumu& durum) {
    goruntu_isle(c, besle(c.okuyucu, bayt), yuva, durum);
    ses_isle(c, tampon, durum);
}

void bosalt(TsCozucu& c, const std::shared_ptr<yakalama::KareYuvasi>& yuva, yakalama::SesTamponu& tampon,
            yakalama::GirisDurumu& durum) {
    goruntu_isle(c, bosalt(c.okuyucu), yuva, durum);
    ses_isle(c, tampon, durum);
}

void zamani_gelenleri_birak(TsCozucu& c, yakalama::KareYuvasi& yuva, yakalama::SesTamponu& tampon) {
    const int64_t simdi = saat::simdi_us();
    c.saat.ilerle(simdi);
    // Also a move that a picture made: the sound's readers follow the line whatever moved it.
    if (const auto g = c.saat.gecikme_us()) tampon.canli_gecikme(*g);
    c.zamanlayici.birak(simdi, c.saat, yuva);
}

void sifirla(TsCozucu& c) {
    sifirla(c.okuyucu);
    c.zamanlayici.sifirla();
    c.saat.sifirla();
    c.sonraki_ses_us.reset();
    c.son_resim_us.reset();
    c.goruntu.reset();
    c.sps.reset();
    c.pps.reset();
    c.ses.reset();
}

}  // namespace ts_coz
