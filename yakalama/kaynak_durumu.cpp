#include "yakalama/kaynak_durumu.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "ortak/ceviri.h"

namespace yakalama {
namespace {

double saniye(Ani::duration d) { return std::chrono::duration<double>(d).count(); }

}  // namespace

void VarisHalkasi::ekle(Ani an) {
    if (n_ < kSinir) {
        d_[(bas_ + n_) % kSinir] = an;
        ++n_;
    } else {
        d_[bas_] = an;  // the oldest goes
        bas_ = (bas_ + 1) % kSinir;
    }
}

std::string bir_ondalik(double v) {
    char b[64];
    auto r = std::to_chars(b, b + sizeof b, v, std::chars_format::fixed, 1);
    return std::string(b, r.ptr);
}

std::string kisa_sayi(double v) {
    char b[64];
    auto r = std::to_chars(b, b + sizeof b, v);
    return std::string(b, r.ptr);
}

SiyahOlcumu siyah_kare_olc(const YakalamaKaresi& kare) {
    const uint32_t w = kare.genislik, h = kare.yukseklik;
    uint8_t en_az = 255, en_cok = 0;
    uint64_t toplam = 0, adet = 0;
    for (uint32_t y = 0; y < h; y += 16) {
        const uint8_t* satir = kare.baytlar.data() + size_t(y) * w;
        for (uint32_t x = 0; x < w; x += 16) {
            const uint8_t v = satir[x];
            en_az = std::min(en_az, v);
            en_cok = std::max(en_cok, v);
            toplam += v;
            ++adet;
        }
    }
    if (adet == 0) return {0, 0, 0};
    const double ortalama = double(toplam) / double(adet);
    const uint8_t seviye = en_az == en_cok ? 3 : ortalama <= 20.0 ? 2 : 1;
    return {seviye, en_cok, ortalama};
}

std::shared_ptr<const YakalamaKaresi> kaynagi_olc(AcikKaynak& k, Ani simdi) {
    if (!k.yuva) return nullptr;
    const uint64_t teslim = k.yuva->teslim.load();
    if (teslim == k.son_gorulen_teslim) return nullptr;
    KareAlimi a = k.yuva->kareyi_al();
    if (a.kirik) {
        k.not_metni = std::string(ceviri::t(kCokmusYuvaNotu));
        return nullptr;
    }
    if (!a.kare) return nullptr;
    k.son_gorulen_teslim = teslim;
    if (!k.varislar.bos() && simdi - k.varislar.en_yeni() >= std::chrono::seconds(1)) k.varislar.temizle();
    k.varislar.ekle(simdi);
    if (teslim != 0 && teslim % 30 == 0) {
        const SiyahOlcumu o = siyah_kare_olc(*a.kare);
        k.siyah_seviyesi = o.seviye;
        k.en_parlak = o.en_parlak;
        k.ortalama_luma = o.ortalama;
    }
    return std::move(a.kare);
}

bool olculmemis_resim_var(std::span<const AcikKaynak> acik) {
    for (const auto& k : acik) {
        if (!k.yuva) continue;
        const uint64_t teslim = k.yuva->teslim.load();
        if (teslim != 0 && teslim != k.son_gorulen_teslim) return true;
    }
    return false;
}

uint64_t yakalayici_izi(std::span<const AcikKaynak> acik) {
    // FNV-1a over what each capture reports; a collision costs at most one frame shown late.
    uint64_t h = 0xcbf29ce484222325ull;
    const auto kat = [&](uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            h ^= (v >> (8 * i)) & 0xff;
            h *= 0x100000001b3ull;
        }
    };
    const auto kat_metin = [&](const std::optional<std::string>& m) {
        kat(m ? m->size() + 1 : 0);
        if (m)
            for (char c : *m) kat(uint8_t(c));
    };
    kat(acik.size());
    for (const auto& k : acik) {
        kat(k.liste_indeksi);
        if (!k.yakalayici) continue;
        kat(uint64_t(k.yakalayici->video_bitti()) | uint64_t(k.yakalayici->kamera_baskasinda()) << 1);
        kat_metin(k.yakalayici->video_hatasi());
        kat_metin(k.yakalayici->giris_notu());
    }
    return h;
}

std::optional<Ani> sonraki_akis_degisimi(std::span<const AcikKaynak> acik, Ani simdi) {
    using namespace std::chrono;
    constexpr auto onda = duration_cast<Ani::duration>(milliseconds(100));
    std::optional<Ani> en_erken;
    for (const auto& k : acik) {
        if (k.varislar.boyut() < 2) continue;
        const Ani son = k.varislar.en_yeni();
        Ani an = son + seconds(1);
        // The stalled line writes one decimal: its next tenth after now.
        if (an <= simdi) an = son + onda * ((simdi - son) / onda + 1);
        if (!en_erken || an < *en_erken) en_erken = an;
    }
    return en_erken;
}

Akis akis_hesapla(const VarisHalkasi& v, Ani simdi) {
    if (v.boyut() < 2) return {};
    const double aralik = saniye(v.en_yeni() - v.en_eski());
    if (aralik <= 0) return {};
    const double hiz = double(v.boyut() - 1) / aralik;
    const double gecen = v.en_yeni() > simdi ? 0.0 : saniye(simdi - v.en_yeni());
    return {uint8_t(gecen >= 1.0 ? 2 : 1), hiz, gecen};
}

KaynakDurumu kaynak_durumu(const AcikKaynak& k, Ani simdi) {
    KaynakDurumu d;
    d.akis = akis_hesapla(k.varislar, simdi);
    d.onizleme = k.onizleme;
    d.ad = k.ad;
    d.not_metni = k.not_metni;
    d.siyah_seviyesi = k.siyah_seviyesi;
    d.en_parlak = k.en_parlak;
    d.ortalama_luma = k.ortalama_luma;
    d.liste_indeksi = k.liste_indeksi;
    d.iddia_edilen_hiz = k.iddia_edilen_hiz;
    if (k.yuva) {
        d.teslim = k.yuva->teslim.load();
        d.dusen = k.yuva->dusen.load();
        d.kopyasiz = k.yuva->kopyasiz.load();
        d.kopyalanan = k.yuva->kopyalanan.load();
        d.bicim_hatali = k.yuva->bicim_hatali.load();
        d.son_reddedilen_bicim = uint32_t(k.yuva->son_reddedilen_bicim.load());
    }
    d.video_bitti = k.yakalayici && k.yakalayici->video_bitti();
    return d;
}

std::vector<KaynakDurumu> kaynak_durumlarini_al(std::span<const AcikKaynak> acik, Ani simdi) {
    std::vector<KaynakDurumu> v;
    v.reserve(acik.size());
    for (const auto& k : acik) v.push_back(kaynak_durumu(k, simdi));
    return v;
}

std::pair<std::string, uint32_t> kaynak_durum_metni(const KaynakDurumu* d) {
    if (!d) return {std::string(ceviri::t("Kaynak açık değil")), kRenkKapali};
    if (d->video_bitti) return {std::string(ceviri::t("Video bitti")), kRenkBitti};
    switch (d->akis.durum) {
        case 1: return {ceviri::t_doldur("Akış var · {fps} fps", {{"fps", bir_ondalik(d->akis.hiz)}}), kRenkAkiyor};
        case 2: return {std::string(ceviri::t("AKIŞ DURDU")), kRenkDurdu};
        default: return {std::string(ceviri::t("Kare bekleniyor")), kRenkBekliyor};
    }
}

std::pair<std::string, bool> kaynak_hizi_metni(const Akis& a, double iddia) {
    if (a.durum == 1) {
        const std::string o = bir_ondalik(a.hiz);
        if (iddia > 0 && std::isfinite(iddia) && std::isfinite(a.hiz) && std::fabs(a.hiz - iddia) / iddia > 0.25)
            return {ceviri::t_doldur("{o} ({iddia} bekleniyordu)", {{"o", o}, {"iddia", kisa_sayi(iddia)}}), true};
        return {o, false};
    }
    if (a.durum == 2)
        return {ceviri::t_doldur("AKIŞ DURDU — {sn} sn kare gelmedi", {{"sn", bir_ondalik(a.gecen_sn)}}), true};
    return {"—", false};
}

std::optional<std::string> akis_durdu_uyarisi(const Akis& a) {
    if (a.durum != 2) return std::nullopt;
    return ceviri::t_doldur(
        "AKIŞ DURDU — {sn} saniyedir kare gelmiyor. Kaynak çıkarılmış, uyku moduna girmiş ya da uygulaması kapanmış olabilir.",
        {{"sn", bir_ondalik(a.gecen_sn)}});
}

bool kaynak_sorunlu_mu(bool zaten, const KaynakDurumu& d) {
    if (d.video_bitti) return zaten;
    if (zaten) return true;
    if (d.akis.durum == 2 || d.dusen != 0 || d.kopyalanan != 0 || d.bicim_hatali != 0) return true;
    if (kaynak_hizi_metni(d.akis, d.iddia_edilen_hiz).second) return true;
    return d.akis.durum == 1 && d.siyah_seviyesi >= 2;
}

std::optional<std::string> siyah_kare_kisa(const KaynakDurumu& d) {
    if (d.akis.durum != 1 || d.siyah_seviyesi < 2) return std::nullopt;
    return std::string(ceviri::t("sinyal yok?"));
}

std::optional<std::string> siyah_kare_uzun(const KaynakDurumu& d) {
    if (d.akis.durum != 1) return std::nullopt;
    if (d.siyah_seviyesi == 2)
        return std::string(ceviri::t("kare siyah ama gürültülü — sensör çalışıyor, mercek kapalı olabilir"));
    if (d.siyah_seviyesi == 3)
        return std::string(ceviri::t("tampon tekdüze — kare sensörden gelmemiş olabilir (yer tutucu)"));
    return std::nullopt;
}

}  // namespace yakalama
