#include "uygulama/src/canli/tekrar.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include "cikis/sistem/klip.h"
#include "cikis/yazici.h"
#include "ortak/ceviri.h"
#include "ortak/gunluk.h"
#include "ortak/metin.h"
#include "platform/dosya_yoneticisi.h"
#include "uygulama/src/canli/kayit_durumu.h"
#include "yakalama/kaynak.h"

namespace tekrar {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kKapali = "Anlık tekrar kapalı — Canlı → Grafik'teki ANLIK TEKRAR kartından aç.";
constexpr std::string_view kSurmuyor = "Tekrar için kayıt ya da yayın sürmeli: görüntü yalnız o sırada tutulur.";
constexpr std::string_view kGoruntuYok = "Henüz tekrar edilecek görüntü yok — birkaç saniye sonra yeniden dene.";

std::string ceviri_metni(std::string_view s) { return std::string(ceviri::t(s)); }

// The switch and the recording-or-stream condition, shared by the replay and the clip.
std::optional<std::string> kosul_reddi(const TekrarDurumu& d) {
    if (!d.ayarlar.acik) return ceviri_metni(kKapali);
    if (!d.kayit_suruyor && !d.yayin_suruyor) return ceviri_metni(kSurmuyor);
    return std::nullopt;
}

std::tm simdiki_yerel_saat() {
    std::time_t t = std::time(nullptr);
    std::tm s{};
    localtime_r(&t, &s);
    return s;
}

std::tm yerel_saat(const TekrarDurumu& d) { return d.yerel_saat ? d.yerel_saat() : simdiki_yerel_saat(); }

void kopyalari_sil(const std::vector<fs::path>& kopyalar) {
    for (const auto& k : kopyalar) {
        std::error_code e;
        fs::remove(k, e);
    }
}

// Joins the threads whose body has returned, so a long session does not pile up ended threads.
void bitenlere_katil(TekrarDurumu& d) {
    auto& v = d.is_parcaciklari;
    for (auto it = v.begin(); it != v.end();) {
        if (it->bitti()) {
            it->katil();
            it = v.erase(it);
        } else {
            ++it;
        }
    }
    // With no thread left, the disk alone tells which names are taken.
    if (v.empty()) d.ayrilan_adlar.clear();
}

Sonuc<void, std::string> klip_reddi(TekrarDurumu& d, std::string metin) {
    // A refusal is the newest request: an older clip still running no longer moves the status.
    ++d.klip.son_istek;
    d.klip.hal = KlipHali::Olmadi;
    d.klip.hata = metin;
    return hata(std::move(metin));
}

bool ayni_ek_veri(const AVCodecParameters* a, const AVCodecParameters* b) {
    return a->extradata_size == b->extradata_size &&
           (a->extradata_size == 0 || std::memcmp(a->extradata, b->extradata, size_t(a->extradata_size)) == 0);
}

bool ayni_goruntu(const AVCodecParameters* a, const AVCodecParameters* b) {
    return a->codec_id == b->codec_id && a->width == b->width && a->height == b->height && ayni_ek_veri(a, b);
}

bool ayni_ses(const AVCodecParameters* a, const AVCodecParameters* b) {
    return a->codec_id == b->codec_id && a->sample_rate == b->sample_rate &&
           a->ch_layout.nb_channels == b->ch_layout.nb_channels && ayni_ek_veri(a, b);
}

}  // namespace

Sonuc<void, std::string> tekrari_baslat(TekrarDurumu& d) {
    if (auto r = kosul_reddi(d)) return hata(std::move(*r));
    if (!d.hat) return hata(ceviri_metni(kGoruntuYok));
    auto yanit = d.hat(d.ayarlar.sure_sn, false, kYanitBeklemesi);
    if (!yanit || yanit->kopyalar.empty()) return hata(ceviri_metni(kGoruntuYok));
    if (!d.kaynak_var_mi || !d.kaynak_var_mi(yakalama::kAnahtarTekrar)) return hata(ceviri_metni(kKapali));
    d.tekrar_kopyalari = std::move(yanit->kopyalar);
    if (!d.kaynaga_gec) return hata(ceviri_metni("tekrar açılamadı"));
    if (auto g = d.kaynaga_gec(yakalama::kAnahtarTekrar); !g)
        return hata(g.hata().empty() ? ceviri_metni("tekrar açılamadı") : std::move(g).hata());
    return {};
}

std::string zamanli_dosya_adi(std::string_view onek, const std::tm& t, uint32_t sira) {
    char tarih[48];
    std::snprintf(tarih, sizeof tarih, " %04d-%02d-%02d %02d.%02d.%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                  t.tm_hour, t.tm_min, t.tm_sec);
    std::string ad = std::string(onek) + tarih;
    if (sira > 1) ad += " (" + std::to_string(sira) + ")";
    return ad + ".mp4";
}

fs::path bos_cikis_yolu(TekrarDurumu& d, const fs::path& klasor, std::string_view onek, const std::tm& t) {
    fs::path yol;
    for (uint32_t sira = 1;; ++sira) {
        yol = klasor / zamanli_dosya_adi(onek, t, sira);
        std::error_code e;
        const auto tur = fs::symlink_status(yol, e).type();
        const bool ayrilmis = std::find(d.ayrilan_adlar.begin(), d.ayrilan_adlar.end(), yol) != d.ayrilan_adlar.end();
        // A name that cannot be looked at is left to the writer, which refuses one that exists.
        const bool bos = tur == fs::file_type::not_found || tur == fs::file_type::none;
        if ((bos && !ayrilmis) || sira >= 10000) break;
    }
    d.ayrilan_adlar.push_back(yol);
    return yol;
}

Sonuc<fs::path, std::string> kayit_klasoru_hazirla() {
    // The user profile is the home folder; a value that is not UTF-8 counts as absent.
    const char* ev = std::getenv("HOME");
    if (!ev || !*ev || !metin::utf8_gecerli_mi(ev)) return hata(ceviri_metni("kayıt klasörü bulunamadı"));
    // The recordings' own folder, the older edition's one included: clips and summaries lie
    // beside the recordings, and creating a new folder here would move every later recording.
    fs::path klasor = kayit::kayit_klasoru(ev);
    std::error_code e;
    fs::create_directories(klasor, e);
    if (e) return hata(e.message());
    return klasor;
}

Sonuc<void, std::string> klibi_kaydet(TekrarDurumu& d) {
    if (auto r = kosul_reddi(d)) return klip_reddi(d, std::move(*r));
    const std::tm saat = yerel_saat(d);
    auto klasor = kayit_klasoru_hazirla();
    if (!klasor) return klip_reddi(d, std::move(klasor).hata());
    if (!d.hat) return klip_reddi(d, ceviri_metni(kGoruntuYok));
    auto yanit = d.hat(d.ayarlar.sure_sn, true, kYanitBeklemesi);
    if (!yanit || yanit->kopyalar.empty()) {
        if (yanit) kopyalari_sil(yanit->kopyalar);
        return klip_reddi(d, ceviri_metni(kGoruntuYok));
    }
    const fs::path cikis = bos_cikis_yolu(d, *klasor, "Klip", saat);
    auto [gonderici, alici] = kanal::sinirsiz<KlipSonucu>();
    const std::vector<fs::path> kopyalar = yanit->kopyalar;
    auto istek = std::make_shared<KlipIstegi>(KlipIstegi{std::move(gonderici), std::move(*yanit), cikis});
    try {
        d.is_parcaciklari.push_back(is_parcacigi::baslat("klip", [istek] { klip_govdesi(std::move(*istek)); }));
    } catch (const std::system_error& e) {
        kopyalari_sil(kopyalar);
        return klip_reddi(d, e.what());
    }
    d.klip.alicilar.emplace_back(++d.klip.son_istek, std::move(alici));
    d.klip.hal = KlipHali::Kaydediliyor;
    d.klip.hata.clear();
    return {};
}

void klip_govdesi(KlipIstegi istek) {
    auto r = cikis::sistem::klip::klip_yaz(istek.yanit.kopyalar, istek.yanit.baslangiclar, istek.yanit.ses, istek.cikis);
    kopyalari_sil(istek.yanit.kopyalar);
    if (r) {
        gunluk::yaz(GunlukSeviyesi::Bilgi, "kayıt",
                    ceviri::t_doldur("klip kaydedildi: {}", {{"", istek.cikis.filename().string()}}));
        (void)istek.sonuc.gonder(KlipSonucu{istek.cikis, {}});
    } else {
        gunluk::yaz(GunlukSeviyesi::Uyari, "kayıt", ceviri::t_doldur("klip kaydedilemedi: {}", {{"", r.hata()}}));
        (void)istek.sonuc.gonder(KlipSonucu{std::nullopt, std::move(r).hata()});
    }
}

void klip_listesine_ekle(std::vector<fs::path>& liste, const fs::path& yol) {
    for (const auto& p : liste)
        if (p == yol) return;
    liste.push_back(yol);
    if (liste.size() > kKlipListesiSiniri)
        liste.erase(liste.begin(), liste.begin() + std::ptrdiff_t(liste.size() - kKlipListesiSiniri));
}

void klip_sonuclarini_al(TekrarDurumu& d) {
    auto& k = d.klip;
    for (auto it = k.alicilar.begin(); it != k.alicilar.end();) {
        auto m = it->second.dene_al();
        const bool en_yeni = it->first == k.son_istek;
        if (m) {
            if (m->yol) {
                klip_listesine_ekle(k.liste, *m->yol);
                if (en_yeni) {
                    k.hal = KlipHali::Kaydedildi;
                    k.yol = *m->yol;
                }
            } else if (en_yeni) {
                k.hal = KlipHali::Olmadi;
                k.hata = m->hata;
            }
            it = k.alicilar.erase(it);
        } else if (it->second.kapandi()) {
            // The thread ended without a word (it failed): its request gives no clip.
            if (en_yeni) {
                k.hal = KlipHali::Olmadi;
                k.hata = ceviri_metni("klip yazılamadı");
            }
            it = k.alicilar.erase(it);
        } else {
            ++it;
        }
    }
    bitenlere_katil(d);
}

Sonuc<OzetBilgisi, std::string> ozet_yaz(const std::vector<fs::path>& klipler, const fs::path& cikis) {
    namespace klip = cikis::sistem::klip;
    if (klipler.empty()) return hata(ceviri_metni("özet için klip yok"));
    std::error_code e;
    if (fs::symlink_status(cikis, e).type() != fs::file_type::not_found)
        return hata(ceviri_metni("aynı adlı dosya zaten var"));

    std::vector<klip::KlipParcasi> acik;
    std::vector<fs::path> acik_yollar;
    uint32_t disarida = 0;
    const AVCodecParameters* ses_turu = nullptr;
    for (const auto& yol : klipler) {
        if (!fs::is_regular_file(yol, e)) {
            ++disarida;
            continue;
        }
        auto p = klip::parca_ac(yol, true);
        if (!p) {
            ++disarida;
            continue;
        }
        // One track carries one picture format: a clip of another size or H.264 set-up would
        // make the whole summary undecodable after it.
        if (!acik.empty() && !ayni_goruntu(acik[0].goruntu_turu(), p->goruntu_turu())) {
            gunluk::yaz(GunlukSeviyesi::Uyari, "kayıt",
                        ceviri::t_doldur("özet: klip dışarıda bırakıldı, görüntü ayarı farklı: {}",
                                         {{"", yol.filename().string()}}));
            ++disarida;
            continue;
        }
        if (p->ses >= 0) {
            if (!ses_turu) {
                ses_turu = p->ses_turu();
            } else if (!ayni_ses(ses_turu, p->ses_turu())) {
                gunluk::yaz(GunlukSeviyesi::Uyari, "kayıt",
                            ceviri::t_doldur("özet: klibin sesi dışarıda bırakıldı, ses biçimi farklı: {}",
                                             {{"", yol.filename().string()}}));
                p->ses = -1;
            }
        }
        acik.push_back(std::move(p).deger());
        acik_yollar.push_back(yol);
    }
    if (acik.empty()) return hata(ceviri_metni("özete girecek klip yok (hepsi silinmiş ya da bozuk)"));

    auto y = cikis::yazici_olustur(cikis, false);
    if (!y) return hata(std::move(y).hata());
    cikis::Yazici& yazici = **y;  // dropping it unfinished deletes the file
    auto giz = yazici.kopya_izi_ekle(acik[0].goruntu_turu());
    if (!giz) return hata(std::move(giz).hata());
    int siz = -1;
    if (ses_turu) {
        auto s = yazici.kopya_izi_ekle(ses_turu);
        if (!s) return hata(ceviri::t_doldur("ses izi eklenemedi ({})", {{"", s.hata()}}));
        siz = *s;
    }
    if (auto b = yazici.basla(); !b) return hata(ceviri::t_doldur("özet yazılamadı ({})", {{"", b.hata()}}));

    int64_t son = 0;  // µs
    uint32_t birlesen = 0;
    for (size_t i = 0; i < acik.size(); ++i) {
        // A reader hands out one stream's samples and passes over the rest, so the sound is read
        // through a second opening of the clip; each opening skips the other's stream.
        klip::KlipParcasi& p = acik[i];
        std::optional<klip::KlipParcasi> ses_okuyucu;
        if (siz >= 0 && p.ses >= 0) {
            if (auto a = klip::parca_ac(acik_yollar[i], true); a && a->ses == p.ses) {
                ses_okuyucu = std::move(a).deger();
                ses_okuyucu->okuyucu->streams[ses_okuyucu->goruntu]->discard = AVDISCARD_ALL;
                p.okuyucu->streams[p.ses]->discard = AVDISCARD_ALL;
            }
        }
        const int ses_izi = ses_okuyucu ? ses_okuyucu->ses : -1;
        auto g = klip::ornek_oku(p, p.goruntu);
        kare::mf::PaketTutucu s = ses_okuyucu ? klip::ornek_oku(*ses_okuyucu, ses_izi) : kare::mf::PaketTutucu{};
        // The clip's origin is its first sample, sound or picture: sound that starts before the
        // first picture is kept, so the joined clip keeps its sound-to-picture offset.
        std::optional<int64_t> t0;
        int64_t bitis = son;
        while (g || s) {
            const bool ses_al = s && (!g || s->pts < g->pts);
            kare::mf::PaketTutucu& o = ses_al ? s : g;
            if (!t0) t0 = o->pts;
            const int64_t yeni = son + std::max<int64_t>(o->pts - *t0, 0);
            o->pts = o->dts = yeni;
            o->time_base = AVRational{1, 1'000'000};
            const int64_t sure = std::max<int64_t>(o->duration, 0);  // the writer rescales the packet
            if (!ses_al) klip::anahtar_kare_isaretle(o.get());
            if (auto r = yazici.paket_yaz(ses_al ? siz : *giz, o.get()); !r)
                return hata(ceviri::t_doldur("özete yazılamadı ({})", {{"", r.hata()}}));
            bitis = std::max(bitis, yeni + sure);
            o = ses_al ? klip::ornek_oku(*ses_okuyucu, ses_izi) : klip::ornek_oku(p, p.goruntu);
        }
        if (bitis > son) {
            ++birlesen;
            son = bitis;
        } else {
            ++disarida;
        }
    }
    // A file without a single sample is no summary.
    if (birlesen == 0) return hata(ceviri_metni("özete girecek klip yok (hepsi silinmiş ya da bozuk)"));
    if (auto r = yazici.bitir(); !r) {
        yazici.vazgec();
        return hata(std::move(r).hata());
    }
    return OzetBilgisi{cikis, birlesen, disarida, son / 1000};
}

void ozet_govdesi(OzetIstegi istek) {
    auto r = ozet_yaz(istek.klipler, istek.cikis);
    if (!r) gunluk::yaz(GunlukSeviyesi::Uyari, "kayıt", ceviri::t_doldur("özet yapılamadı: {}", {{"", r.hata()}}));
    (void)istek.sonuc.gonder(r ? OzetSonucu{std::move(r).deger(), {}} : OzetSonucu{std::nullopt, std::move(r).hata()});
}

void ozet_eylemi(TekrarDurumu& d, uint8_t eylem) {
    auto& o = d.ozet;
    auto reddet = [&](std::string metin) {
        o.hal = OzetHali::Olmadi;
        o.hata = std::move(metin);
    };
    switch (eylem) {
    case kOzetYap: {
        if (d.klip.liste.size() < 2 || o.hal == OzetHali::Hazirlaniyor) return;
        const std::tm saat = yerel_saat(d);
        auto klasor = kayit_klasoru_hazirla();
        if (!klasor) return reddet(std::move(klasor).hata());
        auto [gonderici, alici] = kanal::sinirsiz<OzetSonucu>();
        auto istek = std::make_shared<OzetIstegi>(
            OzetIstegi{std::move(gonderici), d.klip.liste, bos_cikis_yolu(d, *klasor, "Özet", saat)});
        try {
            d.is_parcaciklari.push_back(is_parcacigi::baslat("ozet", [istek] { ozet_govdesi(std::move(*istek)); }));
        } catch (const std::system_error& e) {
            return reddet(e.what());
        }
        o.alici = std::move(alici);
        o.hal = OzetHali::Hazirlaniyor;
        return;
    }
    case kListeyiBosalt:
        d.klip.liste.clear();
        o.hal = OzetHali::Yok;
        return;
    case kKlasordeGoster:
        if (o.hal != OzetHali::Kaydedildi) return;
        if (auto r = dosya_yoneticisi::dosyayi_klasorde_goster(o.bilgi.yol); !r)
            gunluk::yaz(GunlukSeviyesi::Uyari, "kayıt", "klasörde gösterilemedi: " + r.hata());
        return;
    case kOzetTamam:
        o.hal = OzetHali::Yok;
        return;
    default:
        return;
    }
}

void klip_karti_komutu(TekrarDurumu& d, uint8_t komut) {
    if (komut == 2) return;
    if (komut == 0) {
        d.klip.hal = KlipHali::Yok;
        return;
    }
    if (d.klip.hal != KlipHali::Kaydedildi) return;
    if (auto r = dosya_yoneticisi::dosyayi_klasorde_goster(d.klip.yol); !r)
        gunluk::yaz(GunlukSeviyesi::Uyari, "kayıt", "klasörde gösterilemedi: " + r.hata());
}

void ozet_sonucunu_al(TekrarDurumu& d) {
    auto& o = d.ozet;
    if (o.alici) {
        if (auto m = o.alici->dene_al()) {
            if (m->bilgi) {
                o.hal = OzetHali::Kaydedildi;
                o.bilgi = *m->bilgi;
            } else {
                o.hal = OzetHali::Olmadi;
                o.hata = m->hata;
            }
            o.alici.reset();
        } else if (o.alici->kapandi()) {
            o.hal = OzetHali::Olmadi;
            o.hata = ceviri_metni("özet yazılamadı");
            o.alici.reset();
        }
    }
    bitenlere_katil(d);
}

void is_parcaciklarina_katil(TekrarDurumu& d) {
    for (auto& t : d.is_parcaciklari) t.katil();
    d.is_parcaciklari.clear();
    d.ayrilan_adlar.clear();
}

}  // namespace tekrar
