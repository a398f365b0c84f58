#include "cikis/sistem/klip.h"

#include <algorithm>
#include <climits>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include "cikis/turler.h"
#include "ortak/ceviri.h"
#include "ortak/gunluk.h"
#include "yayin/annexb.h"

namespace cikis::sistem::klip {

namespace {
constexpr AVRational kMikro{1, 1'000'000};
}

void KlipParcasi::Silici::operator()(AVFormatContext* b) const { avformat_close_input(&b); }

const AVCodecParameters* KlipParcasi::goruntu_turu() const {
    return goruntu >= 0 ? okuyucu->streams[goruntu]->codecpar : nullptr;
}
const AVCodecParameters* KlipParcasi::ses_turu() const { return ses >= 0 ? okuyucu->streams[ses]->codecpar : nullptr; }

Sonuc<KlipParcasi, std::string> parca_ac(const std::filesystem::path& yol, bool sesli) {
    if (auto b = kare::mf::baslat(); !b) return hata(b.hata());
    AVFormatContext* b = nullptr;
    AVDictionary* secenek = nullptr;
    av_dict_set(&secenek, "protocol_whitelist", "file", 0);
    int r = avformat_open_input(&b, yol.c_str(), nullptr, &secenek);
    av_dict_free(&secenek);
    if (r < 0) return hata(kare::mf::hata_metni(ceviri::t("parça okunamadı"), r));
    KlipParcasi p;
    p.okuyucu.reset(b);
    r = avformat_find_stream_info(b, nullptr);
    if (r < 0) return hata(kare::mf::hata_metni(ceviri::t("parça okunamadı"), r));
    p.goruntu = av_find_best_stream(b, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (p.goruntu < 0 || b->streams[p.goruntu]->codecpar->codec_id != AV_CODEC_ID_H264)
        return hata(std::string(ceviri::t("parçada görüntü yok")));
    if (sesli) {
        int s = av_find_best_stream(b, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
        p.ses = s >= 0 ? s : -1;
    }
    for (unsigned i = 0; i < b->nb_streams; ++i)
        b->streams[i]->discard = (int(i) == p.goruntu || int(i) == p.ses) ? AVDISCARD_DEFAULT : AVDISCARD_ALL;
    return p;
}

kare::mf::PaketTutucu ornek_oku(KlipParcasi& parca, int iz) {
    if (iz < 0) return {};
    kare::mf::PaketTutucu p(av_packet_alloc());
    if (!p) return {};
    while (av_read_frame(parca.okuyucu.get(), p.get()) >= 0) {
        if (p->stream_index == iz) {
            const AVRational tb = parca.okuyucu->streams[iz]->time_base;
            const int64_t t = p->pts != AV_NOPTS_VALUE ? p->pts : p->dts;
            if (t == AV_NOPTS_VALUE) {
                av_packet_unref(p.get());
                continue;
            }
            p->pts = p->dts = av_rescale_q(t, tb, kMikro);
            p->duration = av_rescale_q(p->duration, tb, kMikro);
            p->time_base = kMikro;
            return p;
        }
        av_packet_unref(p.get());
    }
    return {};
}

bool idr_var_mi(const uint8_t* v, size_t n) {
    const bool baslangic_kodlu = (n >= 3 && v[0] == 0 && v[1] == 0 && v[2] == 1) ||
                        (n > 3 && v[0] == 0 && v[1] == 0 && v[2] == 0 && v[3] == 1);
    if (baslangic_kodlu) {
        for (auto birim : annexb::nal_birimleri({v, n}))
            if (annexb::nal_turu(birim) == 5) return true;
        return false;
    }
    size_t i = 0;
    while (i + 4 <= n) {
        const uint32_t u = uint32_t(v[i]) << 24 | uint32_t(v[i + 1]) << 16 | uint32_t(v[i + 2]) << 8 | v[i + 3];
        if (u == 0 || u > n - i - 4) return false;
        if ((v[i + 4] & 0x1F) == 5) return true;
        i += 4 + u;
    }
    return false;
}

void anahtar_kare_isaretle(AVPacket* p) {
    if (idr_var_mi(p->data, size_t(p->size)))
        p->flags |= AV_PKT_FLAG_KEY;
    else
        p->flags &= ~AV_PKT_FLAG_KEY;
}

int64_t parca_kaymasi(KlipZamani& z, std::optional<int64_t> baslangic_us, int64_t ilk_ornek) {
    int64_t kayma = z.bitis;
    // Segment start times come from the clock, not the frame grid: a part that starts inside the last
    // picture's duration starts at its end, or two pictures would share one frame's time.
    if (baslangic_us && *baslangic_us > z.son_yazilan) kayma = std::max(*baslangic_us, z.bitis) - ilk_ornek;
    z.bitis = kayma;
    return kayma;
}

void ornek_yazildi(KlipZamani& z, int64_t zaman, int64_t sure) {
    z.bitis = std::max(z.bitis, zaman + std::max<int64_t>(sure, 0));
    z.son_yazilan = zaman;
}

std::vector<std::pair<int64_t, int64_t>> ses_bloklari(int64_t& konum, int64_t kare_sayisi, int64_t kadar_us) {
    std::vector<std::pair<int64_t, int64_t>> bloklar;
    while (konum < kare_sayisi) {
        const int64_t bas_us = konum * 1'000'000 / 48000;
        if (bas_us > kadar_us) break;
        const int64_t son = std::min<int64_t>(konum + kAacKareBoyu, kare_sayisi);
        bloklar.emplace_back(konum, son);
        konum = son;
    }
    return bloklar;
}

namespace {

bool ayni_yapilandirma(const AVCodecParameters* a, const AVCodecParameters* b) {
    return a->extradata_size == b->extradata_size &&
           (a->extradata_size == 0 || std::memcmp(a->extradata, b->extradata, size_t(a->extradata_size)) == 0);
}

}  // namespace

Sonuc<uint64_t, std::string> klip_yaz(const std::vector<std::filesystem::path>& parcalar,
                                      const std::vector<int64_t>& baslangiclar, const std::vector<float>& ses,
                                      const std::filesystem::path& cikis) {
    const std::string yok(ceviri::t("klip için görüntü yok"));
    if (parcalar.empty()) return hata(yok);
    std::vector<KlipParcasi> acik;
    std::vector<std::optional<int64_t>> baslar;
    const bool zamanli = baslangiclar.size() == parcalar.size();
    for (size_t i = 0; i < parcalar.size(); ++i) {
        auto p = parca_ac(parcalar[i], false);
        if (!p) return hata(std::move(p).hata());
        // One avcC serves the whole clip: a part with other SPS/PPS would decode corrupted.
        if (!acik.empty() && !ayni_yapilandirma(acik[0].goruntu_turu(), p->goruntu_turu())) {
            gunluk::yaz(GunlukSeviyesi::Uyari, "kayıt",
                        ceviri::t_doldur("klip: parça dışarıda bırakıldı, görüntü ayarı farklı: {}",
                                         {{"", parcalar[i].filename().string()}}));
            continue;
        }
        acik.push_back(std::move(p).deger());
        baslar.push_back(zamanli ? std::optional<int64_t>(baslangiclar[i]) : std::nullopt);
    }
    if (acik.empty()) return hata(yok);

    auto y = yazici_olustur(cikis, false);
    if (!y) return hata(std::move(y).hata());
    Yazici& yazici = **y;
    auto giz = yazici.kopya_izi_ekle(acik[0].goruntu_turu());
    if (!giz) return hata(std::move(giz).hata());  // the writer deletes its file when dropped
    const int64_t ses_karesi = int64_t(ses.size() / 2);
    int siz = -1;
    if (ses_karesi > 0) {
        auto s = yazici.ses_izi_ekle();
        if (!s) return hata(std::move(s).hata());
        siz = *s;
    }
    if (auto b = yazici.basla(); !b) return hata(std::move(b).hata());

    int64_t ses_konumu = 0;
    auto ses_yaz = [&](int64_t kadar) -> Sonuc<void, std::string> {
        if (siz < 0) return {};
        for (auto [bas, son] : ses_bloklari(ses_konumu, ses_karesi, kadar)) {
            auto k = ses_karesi_olustur(ses.data() + 2 * bas, int(son - bas), bas);
            if (!k) return hata(std::move(k).hata());
            if (auto r = yazici.kare_yaz(siz, k->get()); !r)
                return hata(ceviri::t_doldur("ses klibe yazılamadı ({})", {{"", r.hata()}}));
        }
        return {};
    };

    KlipZamani z;
    uint64_t sayi = 0;
    for (size_t i = 0; i < acik.size(); ++i) {
        auto p = ornek_oku(acik[i], acik[i].goruntu);
        if (!p) continue;  // a part without video samples is skipped
        const int64_t kayma = parca_kaymasi(z, baslar[i], p->pts);
        while (p) {
            const int64_t yeni = p->pts + kayma;
            p->pts = p->dts = yeni;
            ornek_yazildi(z, yeni, p->duration);
            if (auto r = ses_yaz(yeni); !r) return hata(std::move(r).hata());
            anahtar_kare_isaretle(p.get());
            if (auto r = yazici.paket_yaz(*giz, p.get()); !r)
                return hata(ceviri::t_doldur("görüntü klibe yazılamadı ({})", {{"", r.hata()}}));
            ++sayi;
            p = ornek_oku(acik[i], acik[i].goruntu);
        }
    }
    if (auto r = ses_yaz(INT64_MAX); !r) return hata(std::move(r).hata());
    if (auto r = yazici.bitir(); !r) {
        yazici.vazgec();
        return hata(std::move(r).hata());
    }
    return sayi;
}

}  // namespace cikis::sistem::klip
