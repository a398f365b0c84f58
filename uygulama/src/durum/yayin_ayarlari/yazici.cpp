#include "uygulama/src/durum/yayin_ayarlari/yazici.h"

#include <cstdio>

#include "ortak/ceviri.h"
#include "ortak/dosya.h"
#include "ortak/klasor.h"
#include "uygulama/src/durum/yayin_ayarlari/kelimeler.h"
#include "yakalama/varlik_adi.h"

namespace {

using namespace yayin_dosyasi;

class Satirlar {
public:
    explicit Satirlar(std::string& s) : s_(s) {}
    Satirlar& anahtar(std::string_view a) {
        s_.append(a);
        return *this;
    }
    Satirlar& alan(std::string_view v) {
        s_.push_back('\t');
        s_.append(v);
        return *this;
    }
    Satirlar& metin(std::string_view v) { return alan(alan_metni(v)); }
    Satirlar& sayi(uint64_t v) { return alan(std::to_string(v)); }
    Satirlar& isaretli(int64_t v) { return alan(std::to_string(v)); }
    Satirlar& bayrak(bool v) { return alan(v ? "1" : "0"); }
    void bitir() { s_.push_back('\n'); }

private:
    std::string& s_;
};

std::string rrggbb(const RgbRenk& r) {
    char b[8];
    std::snprintf(b, sizeof b, "%02X%02X%02X", r[0], r[1], r[2]);
    return b;
}

std::string diyez_renk(const mac::MacRengi& r) {
    if (!r.var) return "-";
    char b[8];
    std::snprintf(b, sizeof b, "#%02x%02x%02x", r.r, r.g, r.b);
    return b;
}

void kod_satiri(std::string& s, std::string_view anahtar, const GirisKodu& g, KodYazimi kodlar) {
    if (!GirisKodu::gecerli_mi(g)) return;
    Satirlar(s).anahtar(anahtar).bayrak(g.acik).alan(kodlar == KodYazimi::Kodlu ? g.metin() : "-").bitir();
}

void takim_satirlari(std::string& s, std::string_view taraf, const mac::yerel::YerelTakimAyari& t) {
    Satirlar takim(s);
    takim.anahtar("takim").alan(taraf).alan(diyez_renk(t.renk)).metin(t.ad);
    if (t.kisa_ad) takim.metin(*t.kisa_ad);
    takim.bitir();
    // The reader takes only an asset name here and forgets anything else: such a crest is not written.
    if (t.arma && yakalama::varlik_adi_gecerli_mi(*t.arma)) Satirlar(s).anahtar("arma").alan(taraf).alan(*t.arma).bitir();
    for (const mac::yerel::YerelOyuncuAyari& o : t.oyuncular) {
        Satirlar(s)
            .anahtar("oyuncu")
            .alan(taraf)
            .alan(o.forma_no ? std::to_string(*o.forma_no) : "-")
            .alan(rol_kelimesi(static_cast<uint8_t>(o.mevki)))
            .sayi(o.yedek)
            .metin(o.ad)
            .bitir();
    }
}

}  // namespace

std::string yayin_dosyasi_metni(const YayinAyarlari& b, KodYazimi kodlar) {
    std::string s;
    s.reserve(2048);
    s.append(YAYIN_DOSYASI_BASLIGI).push_back('\n');
    auto satir = [&s](std::string_view anahtar) {
        Satirlar l(s);
        l.anahtar(anahtar);
        return l;
    };
    satir("etkinlik").alan(etkinlik_kelimesi(b.etkinlik)).bitir();
    satir("onizle").bayrak(b.onizle).bitir();
    if (b.mikrofon) satir("mikrofon").alan("1").bitir();
    for (const AltBant& a : b.alt_bantlar) satir("altbant").metin(a.ad).metin(a.unvan).bitir();
    satir("duyuru").metin(b.duyuru).bitir();
    satir("skorbord").alan(kose_kelimesi(b.skorbord_kosesi)).bitir();
    satir("logo").alan(kose_kelimesi(b.logo_kosesi)).alan(b.logo ? *b.logo : "-").bitir();
    if (b.skorbord_bicimi != 0) satir("skorbicim").alan(skorbord_bicimi_kelimesi(b.skorbord_bicimi)).bitir();
    if (b.tema != 0) satir("tema").alan(tema_kelimesi(b.tema)).bitir();
    if (b.ozel_renk) satir("ozelrenk").alan(rrggbb(b.panel_rengi)).alan(rrggbb(b.vurgu_rengi)).bitir();
    if (b.cerceve) satir("cerceve").alan(*b.cerceve).bitir();
    if (b.ozel_skorbord) {
        const OzelSkorbord& o = b.ozel_skorbord_degerleri;
        Satirlar l = satir("ozelskor");
        l.alan(*b.ozel_skorbord).sayi(o.boyut).bayrak(o.koyu_yazi);
        for (uint8_t k : o.konumlar) l.sayi(k);
        l.bitir();
    }
    if (b.skor_adlari) satir("skoradlari").metin(b.skor_adlari->first).metin(b.skor_adlari->second).bitir();
    if (b.skor_renkleri[0].var || b.skor_renkleri[1].var)
        satir("skorrenk").alan(diyez_renk(b.skor_renkleri[0])).alan(diyez_renk(b.skor_renkleri[1])).bitir();
    if (b.veri) satir("veri").alan(veri_kaynagi_kelimesi(*b.veri)).bitir();
    for (const yakalama::MedyaOgesi& m : b.medya) {
        Satirlar l = satir("medya");
        l.sayi(m.kimlik).alan(m.dosya).metin(m.ad);
        if (!m.dongu) l.alan("0");
        l.bitir();
    }
    if (!b.bekleme_metni.empty() || b.bekleme_dk != 0) satir("bekleme").sayi(b.bekleme_dk).metin(b.bekleme_metni).bitir();
    if (b.ses != SesDegerleri{}) {
        satir("ses")
            .isaretli(b.ses.mikrofon_db)
            .bayrak(b.ses.mikrofon_sessiz)
            .isaretli(b.ses.ana_db)
            .bayrak(b.ses.ana_sessiz)
            .isaretli(b.ses.video_db)
            .bayrak(b.ses.video_sessiz)
            .bitir();
    }
    if (b.gecikme_ms != 0) satir("gecikme").sayi(b.gecikme_ms).bitir();
    if (b.kisma_acik || b.kisma_db != -12) satir("kisma").bayrak(b.kisma_acik).isaretli(b.kisma_db).bitir();
    if (b.stinger) satir("stinger").sayi(b.stinger_id).bitir();
    if (b.pip_kosesi != 3 || b.pip_boyutu != 30) satir("pip").alan(kucuk_kose_kelimesi(b.pip_kosesi)).sayi(b.pip_boyutu).bitir();
    if (b.pip_yan_yana) satir("pipyan").alan(b.pip_doldur ? "2" : "1").bitir();
    for (const KayitliDuzen& d : b.duzenler) {
        Satirlar l = satir("duzen");
        l.metin(d.ad).metin(d.ana_kaynak);
        if (d.pip_kaynagi) {
            l.metin(*d.pip_kaynagi).alan(kucuk_kose_kelimesi(d.pip_kosesi)).sayi(d.pip_boyutu);
            if (d.yan_yana) l.alan(d.doldur ? "yan-doldur" : "yan");
        } else {
            l.alan("-").alan("sag-alt").sayi(30);
        }
        l.bitir();
    }
    if (b.ingilizce) satir("dil").alan("en").bitir();
    for (const auto& [anahtar, a] : b.donusumler) {
        if (a.notr()) continue;
        Satirlar l = satir("donusum");
        l.metin(anahtar).alan(donusum_kelimesi(a.ayna != 0, a.dondur_180 != 0));
        const bool renk = a.parlaklik != 0 || a.kontrast != 0 || a.doygunluk != 0;
        if (renk || a.kirp_sol != 0 || a.kirp_ust != 0 || a.kirp_sag != 0 || a.kirp_alt != 0) {
            l.alan(std::to_string(a.kirp_sol) + "," + std::to_string(a.kirp_ust) + "," + std::to_string(a.kirp_sag) +
                   "," + std::to_string(a.kirp_alt));
        }
        if (renk) {
            l.alan(std::to_string(a.parlaklik) + "," + std::to_string(a.kontrast) + "," +
                   std::to_string(a.doygunluk));
        }
        l.bitir();
    }
    if (b.olcek != 100) satir("olcek").sayi(b.olcek).bitir();
    if (b.olcum) satir("olcum").alan("1").bitir();
    kod_satiri(s, "telefon", b.telefon, kodlar);
    kod_satiri(s, "srt", b.srt, kodlar);
    if (b.srt_parola) satir("srt_parola").alan("1").bitir();
    if (b.srt_kapi_secili) satir("srt_kapi").sayi(b.srt_kapi).bitir();
    for (const kisayol::KisayolBaglantisi& m : b.midi) {
        const std::optional<std::string> kelime = kisayol::kisayol_eylemi_kelimesi(m.eylem);
        if (!kelime) continue;
        satir("midi")
            .alan(*kelime)
            .alan((m.tetik.tur & 1) ? "cc" : "nota")
            .sayi(m.tetik.kanal)
            .sayi(m.tetik.numara)
            .bitir();
    }
    if (b.tekrar || b.tekrar_sn != 8 || b.tekrar_hizi != 50)
        satir("tekrar").bayrak(b.tekrar).sayi(b.tekrar_sn).sayi(b.tekrar_hizi).bitir();
    if (b.ekran) satir("ekran").alan("1").bitir();
    if (b.sihirbaz_bitti || b.sihirbaz_kucuk) satir("sihirbaz").alan(b.sihirbaz_bitti ? "1" : "kucuk").bitir();
    for (size_t i = 0; i < kisayol::kKlavyeEylemiSayisi; ++i) {
        const auto e = static_cast<kisayol::KlavyeEylemi>(i);
        const kisayol::Tus t = b.kisayollar.tus(e);
        if (t == kisayol::varsayilan_tus(e)) continue;
        satir("kisayol").alan(kisayol::klavye_eylemi_kelimesi(e)).alan(kisayol::tus_adi(t)).bitir();
    }
    if (b.gecis_bicimi != 0) satir("gecisbicimi").alan(gecis_bicimi_kelimesi(b.gecis_bicimi)).bitir();
    if (b.zayif != 0) satir("zayif").alan(zayif_baglanti_kelimesi(b.zayif)).bitir();
    if (b.iso) satir("iso").alan("1").bitir();
    if (b.disveri_adresi) satir("disveri").bayrak(b.disveri_acik).metin(*b.disveri_adresi).bitir();
    if (!b.otomasyon) satir("otomasyon").alan("0").bitir();
    for (const akis::OtomasyonKurali& k : b.kurallar) {
        satir("kural")
            .alan(akis::tetik_adi(k.tetik))
            .alan(akis::eylem_adi(k.icerik))
            .sayi(k.gecikme)
            .sayi(k.sure)
            .bayrak(k.etkin)
            .bitir();
    }
    for (const akis::AkisAdimi& a : b.akis) satir("akis").alan(akis::eylem_adi(a.icerik)).sayi(a.sure_sn).bitir();
    satir("turnuva").metin(b.yerel_mac.turnuva).bitir();
    satir("devre").sayi(b.yerel_mac.devre_suresi_dk).bitir();
    takim_satirlari(s, "ev", b.yerel_mac.ev);
    takim_satirlari(s, "dep", b.yerel_mac.deplasman);
    return s;
}

Sonuc<void, std::string> yayin_dosyasini_yaz(std::string_view metin,
                                             const std::optional<std::filesystem::path>& veri_klasoru) {
    if (!veri_klasoru) return hata(std::string(ceviri::t("ev dizini okunamadı")));
    if (auto k = klasorler::veri_klasorunu_hazirla(*veri_klasoru); !k) return hata(std::move(k.hata()));
    return dosya::atomik_yaz(*veri_klasoru / YAYIN_DOSYASI, metin);
}
