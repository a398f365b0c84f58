#include "uygulama/src/durum/yayin_ayarlari/okuyucu.h"

#include <span>
#include <string>
#include <vector>

#include "kimlik/dis_veri.h"
#include "ortak/klasor.h"
#include "ortak/metin.h"
#include "uygulama/src/durum/yayin_ayarlari/kelimeler.h"
#include "uygulama/src/veri/yayin_temasi.h"
#include "yakalama/varlik_adi.h"

namespace {

using namespace yayin_dosyasi;
using Alanlar = std::span<const std::string_view>;

// What one line does to the document.
enum class Sonucu : uint8_t { Tamam, Red };

std::optional<bool> bayrak(std::string_view s) {
    if (s == "0") return false;
    if (s == "1") return true;
    return std::nullopt;
}

std::optional<uint32_t> u32(std::string_view s) {
    if (auto v = metin::ondalik_oku(s, UINT32_MAX)) return static_cast<uint32_t>(*v);
    return std::nullopt;
}
std::optional<uint8_t> u8(std::string_view s) {
    if (auto v = metin::ondalik_oku(s, UINT8_MAX)) return static_cast<uint8_t>(*v);
    return std::nullopt;
}
std::optional<int32_t> i32(std::string_view s) {
    if (auto v = isaretli_oku(s, INT32_MIN, INT32_MAX)) return static_cast<int32_t>(*v);
    return std::nullopt;
}

std::optional<uint8_t> taraf_coz(std::string_view s) {
    if (s == "ev") return uint8_t{0};
    if (s == "dep") return uint8_t{1};
    return std::nullopt;
}

mac::yerel::YerelTakimAyari& takimi(YayinAyarlari& b, uint8_t taraf) {
    return taraf == 0 ? b.yerel_mac.ev : b.yerel_mac.deplasman;
}

bool beyaz_disi_var(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        const metin::KodNoktasi k = metin::coz(s, i);
        if (!metin::beyaz_bosluk_mu(k.kod)) return true;
        i += k.boy;
    }
    return false;
}

// "donusum": a bad transform, crop or colour, or settings that change nothing, leave the line
// without effect.
void donusum_oku(YayinAyarlari& b, Alanlar a) {
    yakalama::KaynakGoruntuAyari g;
    const std::string_view donusum = a[2];
    if (donusum == "ayna") {
        g.ayna = 1;
    } else if (donusum == "180") {
        g.dondur_180 = 1;
    } else if (donusum == "ayna-180") {
        g.ayna = g.dondur_180 = 1;
    } else if (donusum != "yok") {
        return;
    }
    if (a.size() >= 4) {
        const auto p = metin::bol(a[3], ',');
        if (p.size() != 4) return;
        uint8_t* kirp[4] = {&g.kirp_sol, &g.kirp_ust, &g.kirp_sag, &g.kirp_alt};
        for (size_t i = 0; i < 4; ++i) {
            const auto v = u8(p[i]);
            if (!v || *v > 40) return;
            *kirp[i] = *v;
        }
    }
    if (a.size() == 5) {
        const auto p = metin::bol(a[4], ',');
        if (p.size() != 3) return;
        int8_t* renk[3] = {&g.parlaklik, &g.kontrast, &g.doygunluk};
        for (size_t i = 0; i < 3; ++i) {
            const auto v = isaretli_oku(p[i], -50, 50);
            if (!v) return;
            *renk[i] = static_cast<int8_t>(*v);
        }
    }
    if (g.notr()) return;
    yakalama::kaynak_goruntu_ayari_koy(b.donusumler, alan_metnini_oku(a[1]), g);
}

void duzen_oku(YayinAyarlari& b, Alanlar a) {
    KayitliDuzen d;
    d.ad = klasorler::duzen_adini_temizle(alan_metnini_oku(a[1]));
    d.ana_kaynak = alan_metnini_oku(a[2]);
    if (a[3] != "-") d.pip_kaynagi = std::string(a[3]);
    const auto kose = kucuk_kose_coz(a[4]);
    const auto boyut = u32(a[5]);
    if (a.size() == 7) {
        d.yan_yana = true;
        d.doldur = a[6] == "yan-doldur";
    }
    if (!kose || !boyut || d.ad.empty() || d.ana_kaynak.empty() || b.duzenler.size() >= 6) return;
    d.pip_kosesi = *kose;
    d.pip_boyutu = *boyut;
    b.duzenler.push_back(std::move(d));
}

void midi_oku(YayinAyarlari& b, Alanlar a) {
    if (a.size() != 5) return;
    const std::optional<kisayol::KisayolEylemi> eylem = kisayol::ogrenilebilir_eylem_coz(a[1]);
    if (!eylem) return;
    const auto kanal = u8(a[3]);
    const auto numara = u8(a[4]);
    if (!kanal || *kanal >= 16 || !numara || *numara >= 128) return;
    kisayol::KisayolTetigi t;
    if (a[2] == "cc") {
        t.tur = kisayol::KisayolTetigi::Cc;
    } else if (a[2] == "nota") {
        t.tur = kisayol::KisayolTetigi::Nota;
    } else {
        return;
    }
    t.kanal = *kanal;
    t.numara = *numara;
    kisayol::kisayol_ata(b.midi, *eylem, t);
}

Sonucu iki_alan(YayinAyarlari& b, std::string_view k, std::string_view v) {
    auto bayrak_koy = [&](bool& hedef) {
        const auto f = bayrak(v);
        if (!f) return Sonucu::Red;
        hedef = *f;
        return Sonucu::Tamam;
    };
    auto bir_koy = [&](bool& hedef) {
        if (v != "1") return Sonucu::Red;
        hedef = true;
        return Sonucu::Tamam;
    };
    auto u32_koy = [&](uint32_t& hedef) {
        const auto n = u32(v);
        if (!n) return Sonucu::Red;
        hedef = *n;
        return Sonucu::Tamam;
    };
    if (k == "etkinlik") {
        const auto e = etkinlik_coz(v);
        if (!e) return Sonucu::Red;
        b.etkinlik = *e;
        return Sonucu::Tamam;
    }
    if (k == "onizle") return bayrak_koy(b.onizle);
    if (k == "mikrofon") return bayrak_koy(b.mikrofon);
    if (k == "otomasyon") return bayrak_koy(b.otomasyon);
    if (k == "iso") return bir_koy(b.iso);
    if (k == "olcum") return bir_koy(b.olcum);
    if (k == "ekran") return bir_koy(b.ekran);
    if (k == "srt_parola") return bir_koy(b.srt_parola);
    if (k == "dil") {
        const auto d = dil_coz(v);
        if (!d) return Sonucu::Red;
        b.ingilizce = *d;
        return Sonucu::Tamam;
    }
    if (k == "tema") {
        b.tema = tema_coz(v);
        return Sonucu::Tamam;
    }
    if (k == "skorbicim") {
        b.skorbord_bicimi = skorbord_bicimi_coz(v);
        return Sonucu::Tamam;
    }
    if (k == "veri") {
        const auto d = veri_kaynagi_coz(v);
        if (!d) return Sonucu::Red;
        b.veri = *d;
        return Sonucu::Tamam;
    }
    if (k == "olcek") {
        const auto n = u32(v);
        b.olcek = n && (*n == 90 || *n == 110 || *n == 125) ? *n : 100;
        return Sonucu::Tamam;
    }
    if (k == "zayif") {
        const auto z = zayif_baglanti_coz(v);
        if (!z) return Sonucu::Red;
        b.zayif = *z;
        return Sonucu::Tamam;
    }
    if (k == "gecisbicimi") {
        const auto g = gecis_bicimi_coz(v);
        if (!g) return Sonucu::Red;
        b.gecis_bicimi = *g;
        return Sonucu::Tamam;
    }
    if (k == "devre") return u32_koy(b.yerel_mac.devre_suresi_dk);
    if (k == "gecikme") return u32_koy(b.gecikme_ms);
    if (k == "stinger") {
        if (u32_koy(b.stinger_id) == Sonucu::Red) return Sonucu::Red;
        b.stinger = true;
        return Sonucu::Tamam;
    }
    if (k == "skorbord") {
        const auto c = kose_coz(v);
        if (!c) return Sonucu::Red;
        b.skorbord_kosesi = *c;
        return Sonucu::Tamam;
    }
    if (k == "pipyan") {
        if (v != "0" && v != "1" && v != "2") return Sonucu::Red;
        b.pip_yan_yana = v != "0";
        b.pip_doldur = v == "2";
        return Sonucu::Tamam;
    }
    if (k == "sihirbaz") {
        if (v == "1") {
            b.sihirbaz_bitti = true;
        } else if (v == "kucuk") {
            b.sihirbaz_kucuk = true;
        } else {
            return Sonucu::Red;
        }
        return Sonucu::Tamam;
    }
    if (k == "srt_kapi") {
        const auto n = metin::ondalik_oku(v, UINT16_MAX);
        b.srt_kapi_secili = n && *n >= 1024;
        if (b.srt_kapi_secili) b.srt_kapi = static_cast<uint16_t>(*n);
        return Sonucu::Tamam;
    }
    if (k == "duyuru") {
        b.duyuru = alan_metnini_oku(v);
        return Sonucu::Tamam;
    }
    if (k == "turnuva") {
        b.yerel_mac.turnuva = alan_metnini_oku(v);
        return Sonucu::Tamam;
    }
    if (k == "cerceve") {
        if (!yakalama::varlik_adi_gecerli_mi(v)) return Sonucu::Red;
        b.cerceve = std::string(v);
        return Sonucu::Tamam;
    }
    return Sonucu::Red;
}

Sonucu uc_alan(YayinAyarlari& b, std::string_view k, Alanlar a,
               std::vector<std::pair<std::string_view, std::string_view>>& kisayollar) {
    if (k == "telefon" || k == "srt") {
        GirisKodu& g = k == "telefon" ? b.telefon : b.srt;
        // A saved set-up carries the switch without its code.
        if (a[2] == "-") {
            const auto f = bayrak(a[1]);
            if (!f) return Sonucu::Red;
            g = GirisKodu{};
            g.acik = *f;
            return Sonucu::Tamam;
        }
        const auto kod = GirisKodu::ayristir(a[1], a[2]);
        if (!kod) return Sonucu::Red;
        g = *kod;
        return Sonucu::Tamam;
    }
    if (k == "logo") {
        const auto c = kose_coz(a[1]);
        if (!c) return Sonucu::Red;
        if (a[2] == "-") {
            b.logo.reset();
        } else if (yakalama::varlik_adi_gecerli_mi(a[2])) {
            b.logo = std::string(a[2]);
        } else {
            return Sonucu::Red;
        }
        b.logo_kosesi = *c;
        return Sonucu::Tamam;
    }
    if (k == "altbant") {
        b.alt_bantlar.push_back({alan_metnini_oku(a[1]), alan_metnini_oku(a[2])});
        return Sonucu::Tamam;
    }
    if (k == "kisma") {
        const auto f = bayrak(a[1]);
        const auto db = i32(a[2]);
        if (!f || !db) return Sonucu::Red;
        b.kisma_acik = *f;
        b.kisma_db = *db;
        return Sonucu::Tamam;
    }
    if (k == "pip") {
        const auto c = kucuk_kose_coz(a[1]);
        const auto n = u32(a[2]);
        if (!c || !n) return Sonucu::Red;
        b.pip_kosesi = *c;
        b.pip_boyutu = *n;
        return Sonucu::Tamam;
    }
    if (k == "akis") {
        const auto e = akis::eylem_adini_coz(a[1]);
        const auto n = u32(a[2]);
        if (!e || !n) return Sonucu::Red;
        b.akis.push_back({*e, *n});
        return Sonucu::Tamam;
    }
    if (k == "arma") {
        const auto t = taraf_coz(a[1]);
        if (!t) return Sonucu::Red;
        auto& arma = takimi(b, *t).arma;
        if (yakalama::varlik_adi_gecerli_mi(a[2])) {
            arma = std::string(a[2]);
        } else {
            arma.reset();
        }
        return Sonucu::Tamam;
    }
    if (k == "kisayol") {
        kisayollar.emplace_back(a[1], a[2]);
        return Sonucu::Tamam;
    }
    if (k == "donusum") {
        donusum_oku(b, a);
        return Sonucu::Tamam;
    }
    if (k == "disveri") {
        const auto f = bayrak(a[1]);
        std::string adres = alan_metnini_oku(a[2]);
        if (!f || dis_veri::adresi_dogrula(adres)) return Sonucu::Red;
        b.disveri_acik = *f;
        b.disveri_adresi = std::move(adres);
        return Sonucu::Tamam;
    }
    if (k == "bekleme") {
        const auto n = u32(a[1]);
        if (!n) return Sonucu::Red;
        b.bekleme_dk = *n;
        b.bekleme_metni = alan_metnini_oku(a[2]);
        return Sonucu::Tamam;
    }
    if (k == "ozelrenk") {
        const auto panel = yayin_temasi::renk_oku(a[1]);
        const auto vurgu = yayin_temasi::renk_oku(a[2]);
        b.ozel_renk = panel && vurgu;
        if (b.ozel_renk) {
            b.panel_rengi = *panel;
            b.vurgu_rengi = *vurgu;
        }
        return Sonucu::Tamam;
    }
    if (k == "skorrenk") {
        for (size_t i = 0; i < 2; ++i)
            b.skor_renkleri[i] = mac::tipler::renk_ayristir(a[i + 1]).value_or(mac::MacRengi{});
        return Sonucu::Tamam;
    }
    if (k == "skoradlari") {
        b.skor_adlari.emplace(alan_metnini_oku(a[1]), alan_metnini_oku(a[2]));
        return Sonucu::Tamam;
    }
    return Sonucu::Red;
}

Sonucu cok_alan(YayinAyarlari& b, std::string_view k, Alanlar a) {
    const size_t n = a.size();
    if (k == "medya" && (n == 4 || n == 5)) {
        const auto id = u32(a[1]);
        if (!id || !yakalama::varlik_adi_gecerli_mi(a[2])) return Sonucu::Red;
        yakalama::MedyaOgesi m{alan_metnini_oku(a[3]), std::string(a[2]), *id, true};
        if (n == 5) {
            const auto f = bayrak(a[4]);
            if (!f) return Sonucu::Red;
            m.dongu = *f;
        }
        b.medya.push_back(std::move(m));
        return Sonucu::Tamam;
    }
    if (k == "takim" && (n == 4 || n == 5)) {
        const auto t = taraf_coz(a[1]);
        if (!t) return Sonucu::Red;
        mac::MacRengi renk;
        if (a[2] != "-") {
            const auto r = mac::tipler::renk_ayristir(a[2]);
            if (!r) return Sonucu::Red;
            renk = *r;
        }
        auto& takim = takimi(b, *t);
        takim.renk = renk;
        takim.ad = alan_metnini_oku(a[3]);
        if (n == 5) {
            if (beyaz_disi_var(a[4])) {
                takim.kisa_ad = std::string(a[4]);
            } else {
                takim.kisa_ad.reset();
            }
        }
        return Sonucu::Tamam;
    }
    if (k == "tekrar" && n == 4) {
        const auto f = bayrak(a[1]);
        const auto sn = u32(a[2]);
        const auto hiz = u32(a[3]);
        if (!f || !sn || (*sn != 5 && *sn != 8 && *sn != 12) || !hiz || (*hiz != 50 && *hiz != 100))
            return Sonucu::Red;
        b.tekrar = *f;
        b.tekrar_sn = *sn;
        b.tekrar_hizi = *hiz;
        return Sonucu::Tamam;
    }
    if (k == "donusum" && (n == 4 || n == 5)) {
        donusum_oku(b, a);
        return Sonucu::Tamam;
    }
    if (k == "ses" && (n == 5 || n == 7)) {
        SesDegerleri s;
        const auto mdb = i32(a[1]);
        const auto ms = bayrak(a[2]);
        const auto adb = i32(a[3]);
        const auto as = bayrak(a[4]);
        if (!mdb || !ms || !adb || !as) return Sonucu::Red;
        s.mikrofon_db = *mdb;
        s.mikrofon_sessiz = *ms;
        s.ana_db = *adb;
        s.ana_sessiz = *as;
        if (n == 7) {
            const auto vdb = i32(a[5]);
            const auto vs = bayrak(a[6]);
            if (!vdb || !vs) return Sonucu::Red;
            s.video_db = *vdb;
            s.video_sessiz = *vs;
        }
        b.ses = s;
        return Sonucu::Tamam;
    }
    if (k == "oyuncu" && n == 6) {
        const auto t = taraf_coz(a[1]);
        if (!t) return Sonucu::Red;
        mac::yerel::YerelOyuncuAyari o;
        if (a[2] != "-") {
            const auto forma = u32(a[2]);
            if (!forma) return Sonucu::Red;
            o.forma_no = *forma;
        }
        const auto rol = rol_coz(a[3]);
        const auto yedek = bayrak(a[4]);
        if (!rol || !yedek) return Sonucu::Red;
        o.mevki = static_cast<mac::Mevki>(*rol);
        o.yedek = *yedek ? 1 : 0;
        o.ad = alan_metnini_oku(a[5]);
        takimi(b, *t).oyuncular.push_back(std::move(o));
        return Sonucu::Tamam;
    }
    if (k == "kural" && n == 6) {
        const auto tetik = akis::tetik_adini_coz(a[1]);
        const auto eylem = akis::eylem_adini_coz(a[2]);
        const auto gecikme = u32(a[3]);
        const auto sure = u32(a[4]);
        const auto etkin = bayrak(a[5]);
        if (!tetik || !eylem || !gecikme || !sure || !etkin) return Sonucu::Red;
        b.kurallar.push_back({*tetik, *eylem, *gecikme, *sure, *etkin});
        return Sonucu::Tamam;
    }
    if (k == "duzen" && (n == 6 || n == 7)) {
        if (n == 7 && a[6] != "yan" && a[6] != "yan-doldur") return Sonucu::Red;
        duzen_oku(b, a);
        return Sonucu::Tamam;
    }
    if (k == "ozelskor" && n == 9) {
        if (!yakalama::varlik_adi_gecerli_mi(a[1])) return Sonucu::Red;
        OzelSkorbord o;
        const auto boyut = u8(a[2]);
        const auto koyu = bayrak(a[3]);
        if (!boyut || !koyu) return Sonucu::Red;
        o.boyut = *boyut;
        o.koyu_yazi = *koyu;
        for (size_t i = 0; i < 5; ++i) {
            const auto p = u8(a[4 + i]);
            if (!p) return Sonucu::Red;
            o.konumlar[i] = *p;
        }
        b.ozel_skorbord = std::string(a[1]);
        b.ozel_skorbord_degerleri = o;
        return Sonucu::Tamam;
    }
    return Sonucu::Red;
}

}  // namespace

Sonuc<YayinAyarlari, YayinDosyasiHatasi> yayin_dosyasini_coz(std::string_view dosya_metni) {
    if (!metin::utf8_gecerli_mi(dosya_metni)) return hata(YayinDosyasiHatasi{0});
    if (dosya_metni.empty()) return hata(YayinDosyasiHatasi{1});
    std::vector<std::string_view> satirlar = metin::bol(dosya_metni, '\n');
    if (satirlar.size() > 1 && satirlar.back().empty()) satirlar.pop_back();
    for (std::string_view& s : satirlar)
        if (s.ends_with('\r')) s.remove_suffix(1);
    if (satirlar[0] != "vavudevi-yayin\t1" && satirlar[0] != "vesk-yayin\t1") return hata(YayinDosyasiHatasi{1});

    YayinAyarlari b;
    std::vector<std::pair<std::string_view, std::string_view>> kisayollar;
    std::vector<size_t> kisayol_satirlari;
    for (size_t i = 1; i < satirlar.size(); ++i) {
        const std::vector<std::string_view> a = metin::bol(satirlar[i], '\t');
        const std::string_view k = a[0];
        Sonucu s = Sonucu::Red;
        if (k == "midi") {
            midi_oku(b, a);
            s = Sonucu::Tamam;
        } else if (a.size() == 2) {
            s = iki_alan(b, k, a[1]);
        } else if (a.size() == 3) {
            const size_t once = kisayollar.size();
            s = uc_alan(b, k, a, kisayollar);
            if (kisayollar.size() != once) kisayol_satirlari.push_back(i + 1);
        } else if (a.size() >= 4) {
            s = cok_alan(b, k, a);
        }
        if (s == Sonucu::Red) return hata(YayinDosyasiHatasi{i + 1});
    }

    // The re-assignable keys: each action at most once, a known key, and at the end four different
    // keys none of which is reserved.
    kisayol::KlavyeKisayollari tuslar;
    bool goruldu[kisayol::kKlavyeEylemiSayisi] = {};
    for (size_t i = 0; i < kisayollar.size(); ++i) {
        const auto eylem = kisayol::klavye_eylemi_coz(kisayollar[i].first);
        const auto tus = kisayol::tus_adindan(kisayollar[i].second);
        if (!eylem || !tus || goruldu[static_cast<size_t>(*eylem)]) return hata(YayinDosyasiHatasi{kisayol_satirlari[i]});
        goruldu[static_cast<size_t>(*eylem)] = true;
        tuslar.tuslar[static_cast<size_t>(*eylem)] = *tus;
    }
    if (!kisayol::klavye_gecerli_mi(tuslar))
        return hata(YayinDosyasiHatasi{kisayol_satirlari.empty() ? satirlar.size() : kisayol_satirlari.back()});
    b.kisayollar = tuslar;
    return b;
}
