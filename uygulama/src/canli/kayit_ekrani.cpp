#include "uygulama/src/canli/kayit_ekrani.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "ortak/ceviri.h"
#include "uygulama/src/canli/bellek_bekcisi.h"
#include "uygulama/src/hat/kart_karari.h"
#include "uygulama/src/kit/kit.h"
#include "uygulama/src/kit/tema.h"

namespace kayit_ekrani {

using arayuz::Dugme;
using arayuz::Etiket;
using arayuz::Renk;
using arayuz::Ui;

namespace {

namespace rk {
constexpr Renk KIRMIZI = arayuz::renk(0xE5484D);
constexpr Renk AMBER_YAZI = arayuz::renk(0x111113);
}  // namespace rk

std::string sayi(uint64_t n) { return std::to_string(n); }

// A plain button with a translated caption.
Dugme yazili(std::string_view metin) { return Dugme::yazili(std::string(ceviri::t(metin))); }

bool dugme(Ui& ui, std::string_view metin, std::string_view kimlik = {}) { return ui.dugme(yazili(metin), kimlik).tiklandi; }

bool pasif_dugme(Ui& ui, std::string_view metin) {
    bool t = false;
    ui.devre_disi(true, [&](Ui& u) { t = dugme(u, metin); });
    return t;
}

// A bold button on a fill (stop buttons).
Dugme dolu(std::string_view metin, Renk dolgu, Renk yazi) {
    Dugme d;
    d.parcalar.push_back({std::string(ceviri::t(metin)), std::nullopt, tema::YAZI_KALIN, yazi});
    d.dolgu = dolgu;
    return d;
}

bool dolu_dugme(Ui& ui, std::string_view metin, Renk dolgu, Renk yazi) { return ui.dugme(dolu(metin, dolgu, yazi)).tiklandi; }

// A start or stop button that asks for a second press: one id whatever it reads, so that a press
// begun on the confirmation still counts when the confirmation runs out before the release. The
// command's value is 1 when the press began on the confirmation: the operator answered what the
// screen showed, not what it shows a frame later.
std::optional<Komut> onayli_dugme(Ui& ui, std::string_view kimlik, bool kurulu, const Dugme& ilk, const Dugme& onay,
                                  KayitEkraniKomutu komut) {
    const auto y = ui.dugme(kurulu ? onay : ilk, kimlik);
    if (!y.tiklandi) return std::nullopt;
    std::string onay_metni;
    for (const auto& p : onay.parcalar) onay_metni += p.metin;
    return Komut{komut, uint8_t(y.basildigi_metin == onay_metni)};
}

void ayirac(Ui& ui) {
    const auto y = ui.alan_ayir({1, 20}, false, "ayirac", "");
    ui.boyayici().dikdortgen_doldur(y.alan, tema::renk::CIZGI);
}

void sure_yazisi(Ui& ui, std::string metin) {
    ui.etiket({std::move(metin), 13.0f, tema::YAZI_KALIN, tema::renk::YAZI, Etiket::Kaydirma::Kapali});
}

void yayin_grubu(Ui& ui, const YayinBolumuGorunumu& y, std::optional<Komut>& sonuc) {
    if (std::holds_alternative<YayinBolumuGorunumu::Mesgul>(y.asama)) {
        pasif_dugme(ui, std::get<YayinBolumuGorunumu::Mesgul>(y.asama).metin);
        return;
    }
    if (const auto* c = std::get_if<YayinBolumuGorunumu::Canli>(&y.asama)) {
        if (auto k = onayli_dugme(ui, "yayini-bitir", y.durdurma_kurulu, dolu("Yayını bitir", rk::KIRMIZI, arayuz::kBeyaz),
                                  dolu("Emin misin? Bitir", tema::renk::UYARI, rk::AMBER_YAZI),
                                  KayitEkraniKomutu::YayiniBitir))
            sonuc = k;
        if (y.yeniden_deneme)
            kit::rozet(ui, ceviri::t_doldur("yeniden bağlanıyor · {deneme}", {{"deneme", sayi(*y.yeniden_deneme)}}),
                       tema::renk::UYARI);
        else
            kit::rozet(ui, ceviri::t("YAYINDA"), rk::KIRMIZI);
        if (y.sayilar_var)
            kit::rozet(ui,
                       ceviri::t_doldur("{bagli}/{toplam} hedef", {{"bagli", sayi(y.bagli)}, {"toplam", sayi(y.toplam)}}),
                       y.bagli < y.toplam ? tema::renk::UYARI : tema::renk::IKINCIL);
        sure_yazisi(ui, c->metin);
        if (y.bit_hizi) kit::rozet(ui, bit_hizi_metni(*y.bit_hizi), tema::renk::IKINCIL);
        if (y.zayif_baglanti) kit::rozet(ui, *y.zayif_baglanti, tema::renk::UYARI);
        if (y.mesaj) kit::rozet(ui, *y.mesaj, tema::renk::UYARI);
        return;
    }
    const bool etkin = !y.engel;
    ui.devre_disi(!etkin, [&](Ui& u) {
        if (auto k = onayli_dugme(u, "yayini-baslat", y.yayin_kurulu, yazili("Yayını başlat"),
                                  yazili("Yine de yayınla"), KayitEkraniKomutu::YayiniBaslat))
            sonuc = k;
        if (!etkin) u.ipucu(*y.engel);
    });
    if (!etkin) {
        kit::dar_etiket(ui, *y.engel, tema::renk::UYARI);
        if (dugme(ui, "Hedefler")) sonuc = Komut{KayitEkraniKomutu::HedeflerSayfasi, 0};
        return;
    }
    if (y.uyari) kit::dar_etiket(ui, *y.uyari, tema::renk::IKINCIL);
    if (!y.atlananlar.empty()) {
        // Going live would skip these; the operator should know before pressing.
        kit::dar_etiket(ui, atlanan_hedef_metni(y.atlananlar.front()), tema::renk::UYARI);
        std::string hepsi;
        for (const auto& a : y.atlananlar) {
            if (!hepsi.empty()) hepsi += '\n';
            hepsi += atlanan_hedef_metni(a);
        }
        ui.ipucu(hepsi);
    }
}

void kayit_grubu(Ui& ui, const CikisSeridiGorunumu& g, const kayit::KayitDurumu& k, kayit::Ani simdi,
                 std::optional<Komut>& sonuc) {
    if (std::holds_alternative<kayit::Bosta>(k.asama)) {
        if (auto k = onayli_dugme(ui, "kaydi-baslat", g.kayit_uyarisi.has_value(), yazili("Kaydı başlat"),
                                  yazili("Yine de kaydet"), KayitEkraniKomutu::KaydiBaslat))
            sonuc = k;
    } else if (std::holds_alternative<kayit::Bekliyor>(k.asama)) {
        pasif_dugme(ui, "Başlıyor…");
    } else if (const auto* r = std::get_if<kayit::Kayitta>(&k.asama)) {
        if (dolu_dugme(ui, "Kaydı durdur", rk::KIRMIZI, arayuz::kBeyaz)) sonuc = Komut{KayitEkraniKomutu::KaydiDurdur, 0};
        kit::rozet(ui, ceviri::t("KAYITTA"), rk::KIRMIZI);
        sure_yazisi(ui, yayin::sure_metni(r->baslangic, simdi));
    } else {
        pasif_dugme(ui, "Kaydediliyor…");
    }
}

void olcer(Ui& ui, const MikrofonSinyali& s) {
    const auto y = ui.alan_ayir({72, 8}, false, "olcer", "");
    auto b = ui.boyayici();
    b.dikdortgen_doldur(y.alan, tema::renk::ARAC_ACIK, 2);
    const float oran = seviye_orani(s);
    if (oran > 0) b.dikdortgen_doldur({y.alan.x, y.alan.y, y.alan.w * oran, y.alan.h}, seviye_rengi(s), 2);
}

void mikrofon_grubu(Ui& ui, const CikisSeridiGorunumu& g, const kayit::KayitDurumu& k, std::optional<Komut>& sonuc) {
    const bool mesgul = !std::holds_alternative<kayit::Bosta>(k.asama) ||
                        (g.yayin && !std::holds_alternative<YayinBolumuGorunumu::Bosta>(g.yayin->asama));
    const auto dinle = [&] {
        if (dinle_dugmesi(ui, g.dinle_acik)) sonuc = Komut{KayitEkraniKomutu::KulaklikAcKapat, uint8_t(!g.dinle_acik)};
    };
    if (g.mikrofon_sinyali) {
        ui.devre_disi(mesgul, [&](Ui& u) {
            if (dugme(u, "Mikrofonu kapat")) sonuc = Komut{KayitEkraniKomutu::MikrofonAcKapat, 0};
        });
        olcer(ui, *g.mikrofon_sinyali);
        dinle();
        if (g.mikrofon_sinyali->ses_yok)
            ui.etiket({std::string(ceviri::t("ses gelmiyor")), 11.5f, std::nullopt, tema::renk::HATA, Etiket::Kaydirma::Kapali});
        else if (ui.bos_genislik() >= 370)
            kit::dar_etiket(ui, g.mikrofon_adi, tema::renk::IKINCIL);
    } else {
        ui.devre_disi(mesgul, [&](Ui& u) {
            if (dugme(u, "Mikrofonu aç")) sonuc = Komut{KayitEkraniKomutu::MikrofonAcKapat, 1};
        });
        if (mesgul) dinle();
        if (g.mikrofon_hatasi)
            kit::dar_etiket(ui, *g.mikrofon_hatasi, tema::renk::HATA);
        else
            kit::rozet(ui, ceviri::t("mikrofon kapalı: çıkış sessiz"), tema::renk::SOLUK);
    }
}

}  // namespace

SurecDegerleri SurecDegerleri::oku() {
    return {BELLEK_BUYUME_HIZI.load(std::memory_order_relaxed), KART_DEGISECEK.load(std::memory_order_relaxed),
            kart_karari::birden_cok_kart()};
}

std::string bit_hizi_metni(uint32_t bit) {
    if (bit < 1'000'000) return ceviri::t_doldur("{} kb/sn", {{"", sayi(bit / 1000)}});
    return ceviri::t_doldur("{},{} Mb/sn", {{"", sayi(bit / 1'000'000)}, {"", sayi((bit % 1'000'000) / 100'000)}});
}

float seviye_orani(const MikrofonSinyali& s) {
    const uint32_t seviye = s.ses_yok ? 0 : std::min<uint32_t>(s.seviye, 1000);
    if (seviye == 0) return 0;
    const double db = 20 * std::log10(seviye / 1000.0);
    return float(std::clamp((db + 60) / 60, 0.0, 1.0));
}

Renk seviye_rengi(const MikrofonSinyali& s) { return !s.ses_yok && s.seviye >= 990 ? tema::renk::HATA : tema::renk::TAMAM; }

std::vector<SeritDurumOgesi> serit_ogeleri(const kayit::KayitDurumu& kayit, Kalite kalite,
                                           const CikisSeridiGorunumu& g, const SurecDegerleri& surec) {
    std::vector<SeritDurumOgesi> o;
    o.push_back({std::string(kalite_adi(kalite)), 3, tema::renk::IKINCIL});
    if (g.disk_suresi) {
        const uint64_t s = *g.disk_suresi;
        const auto [oncelik, renk] = s < 60 ? std::pair{uint8_t(0), tema::renk::HATA}
                                     : s < 600 ? std::pair{uint8_t(2), tema::renk::UYARI}
                                               : std::pair{uint8_t(4), tema::renk::SOLUK};
        o.push_back({kayit::disk_suresi_metni(s), oncelik, renk});
    }
    if (const auto* r = std::get_if<kayit::Kayitta>(&kayit.asama)) {
        if (r->atilan != 0) o.push_back({ceviri::t_doldur("{} kare atlandı", {{"", sayi(r->atilan)}}), 1, tema::renk::UYARI});
        if (r->atilan >= 60 && surec.birden_cok_kart)
            o.push_back({std::string(ceviri::t("Hesap → Ekran kartı'ndan diğer kartı deneyin")), 1, tema::renk::UYARI});
    }
    if (surec.bellek_buyume != 0) {
        // Half a megabyte rounds up: the warning never reads smaller than the growth.
        const uint32_t mb = (surec.bellek_buyume + 5) / 10;
        std::string m = ceviri::t_doldur("Bellek dakikada {n} MB artıyor: yayından sonra uygulamayı yeniden başlatın",
                                         {{"n", sayi(mb)}});
        if (surec.kart_degisecek) m += ceviri::t(", diğer ekran kartı kullanılacak");
        o.push_back({std::move(m), 0, tema::renk::UYARI});
    }
    if (g.yayin && g.yayin->gitmeyen_kare != 0)
        o.push_back({ceviri::t_doldur("{n} kare gitmedi", {{"n", sayi(g.yayin->gitmeyen_kare)}}), 1, tema::renk::UYARI});
    return o;
}

std::vector<size_t> sigan_ogeler(std::span<const float> genislikler, std::span<const uint8_t> oncelikler, float bos) {
    std::vector<size_t> sira(genislikler.size());
    std::iota(sira.begin(), sira.end(), size_t{0});
    std::stable_sort(sira.begin(), sira.end(), [&](size_t a, size_t b) { return oncelikler[a] < oncelikler[b]; });
    std::vector<size_t> kalan;
    for (size_t i : sira)
        if (genislikler[i] <= bos) {
            bos -= genislikler[i];
            kalan.push_back(i);
        }
    std::sort(kalan.begin(), kalan.end());
    return kalan;
}

bool dinle_dugmesi(Ui& ui, bool acik) {
    ui.sonraki_tanik("dinle", acik);
    const bool t = ui.secilebilir(acik, "\uE44A").tiklandi;
    ui.ipucu(ceviri::t(
        "Dinle: programın sesini (mikrofon + video sesleri) bu Mac'in ses çıkışından duy. Hoparlörden yankı yapar: "
        "kulaklık tak."));
    return t;
}

void serit_durumunu_ciz(Ui& ui, const kayit::KayitDurumu& kayit, Kalite kalite, const CikisSeridiGorunumu& g,
                        const SurecDegerleri& surec) {
    const auto ogeler = serit_ogeleri(kayit, kalite, g, surec);
    std::vector<float> genislik;
    std::vector<uint8_t> oncelik;
    const float aralik = ui.oge_araligi().x;
    for (const auto& o : ogeler) {
        const auto boy = ui.metin_boyutu({kit::turkce_buyuk_harf(o.metin), 9.5f, tema::YAZI_ORTA});
        genislik.push_back(boy.x + 10 + aralik);
        oncelik.push_back(o.oncelik);
    }
    for (size_t i : sigan_ogeler(genislik, oncelik, ui.bos_genislik())) kit::rozet(ui, ogeler[i].metin, ogeler[i].renk);
    // The go-live group says its own warning beside its button; the same text is not said twice.
    if (g.durum_satiri && !(g.yayin && g.yayin->uyari == g.durum_satiri))
        ui.etiket({*g.durum_satiri, 12.0f, std::nullopt, tema::renk::UYARI, Etiket::Kaydirma::Uc});
}

std::optional<Komut> cikis_seridini_ciz(Ui& ui, const CikisSeridiGorunumu& g, const kayit::KayitDurumu& kayit,
                                        kayit::Ani simdi, Kalite kalite, const SurecDegerleri& surec) {
    std::optional<Komut> sonuc;
    arayuz::Satir s;
    s.yon = arayuz::Yon::SoldanSaga;
    ui.satir(s, [&](Ui& u) {
        if (g.yayin) {
            yayin_grubu(u, *g.yayin, sonuc);
            ayirac(u);
        }
        kayit_grubu(u, g, kayit, simdi, sonuc);
        ayirac(u);
        mikrofon_grubu(u, g, kayit, sonuc);
        serit_durumunu_ciz(u, kayit, kalite, g, surec);
    });
    return sonuc;
}

void cikis_seridi(Ui& ui, const CikisSeridiGorunumu& g, const kayit::KayitDurumu& kayit, kayit::Ani simdi,
                  Kalite kalite, KayitEkraniIstekleri& istekler) {
    if (const auto k = cikis_seridini_ciz(ui, g, kayit, simdi, kalite)) {
        istekler.kayit_ekrani_komutu = k->first;
        istekler.komut_degeri = k->second;
    }
}

std::optional<Komut> kayit_sonucu_bildirimi(Ui& ui, const kayit::KayitDurumu& kayit) {
    if (!kayit.son) return std::nullopt;
    std::optional<Komut> sonuc;
    arayuz::Satir s;
    ui.satir(s, [&](Ui& u) {
        if (dugme(u, "Tamam", "kayit-tamam")) sonuc = Komut{KayitEkraniKomutu::SonKaydiUnut, 0};
        if (const auto* hata = std::get_if<std::string>(&*kayit.son)) {
            u.etiket({ceviri::t_doldur("Kayıt yapılamadı: {mesaj}", {{"mesaj", *hata}}), 12.0f, std::nullopt, tema::renk::HATA,
                      Etiket::Kaydirma::Uc});
            return;
        }
        const auto& son = std::get<kayit::SonKayit>(*kayit.son);
        if (dugme(u, "Finder'da göster")) sonuc = Komut{KayitEkraniKomutu::SonKaydiGoster, 0};
        std::string ad = son.yol.filename().string();
        if (ad.empty()) ad = ceviri::t("kayıt");
        std::string ana = son.atilan > 0 ? ceviri::t_doldur("Kaydedildi: {ad} ({atilan} kare atlandı)",
                                                            {{"ad", ad}, {"atilan", sayi(son.atilan)}})
                                         : ceviri::t_doldur("Kaydedildi: {ad}", {{"ad", ad}});
        if (son.iso > 0)
            ana = ceviri::t_doldur("{ana} · {iso} kaynak ayrı dosyada", {{"ana", ana}, {"iso", sayi(son.iso)}});
        u.etiket({std::move(ana), 12.0f, std::nullopt, tema::renk::TAMAM, Etiket::Kaydirma::Uc});
    });
    return sonuc;
}

std::optional<Komut> yayin_sonucu_bildirimi(Ui& ui, const yayin::YayinDurumu& yayin) {
    if (!yayin.mesaj && !yayin.ozet) return std::nullopt;
    std::optional<Komut> sonuc;
    arayuz::Satir s;
    ui.satir(s, [&](Ui& u) {
        if (dugme(u, "Tamam", "yayin-tamam")) sonuc = Komut{KayitEkraniKomutu::YayinMesajiniKapat, 0};
        if (yayin.mesaj) {
            u.etiket({std::string(ceviri::t(yayin.hedef_dustu ? "Hedef düştü" : "Yayın yapılamadı")), 12.0f,
                      tema::YAZI_KALIN, tema::renk::HATA, Etiket::Kaydirma::Kapali});
            u.etiket({*yayin.mesaj, 12.0f, std::nullopt, tema::renk::HATA, Etiket::Kaydirma::Uc});
        } else {
            u.etiket({*yayin.ozet, 12.0f, std::nullopt, tema::renk::TAMAM, Etiket::Kaydirma::Uc});
        }
    });
    return sonuc;
}

bool sonuc_bildirimleri(Ui& ui, const kayit::KayitDurumu& kayit, const yayin::YayinDurumu& yayin,
                        KayitEkraniIstekleri& istekler) {
    const bool yayin_var = yayin.mesaj || yayin.ozet;
    if (!yayin_var && !kayit.son) return false;
    const auto k = yayin_var ? yayin_sonucu_bildirimi(ui, yayin) : kayit_sonucu_bildirimi(ui, kayit);
    if (k) {
        istekler.kayit_ekrani_komutu = k->first;
        istekler.komut_degeri = k->second;
    }
    return true;
}

void bildirim_seridi(Ui& ui, const kayit::KayitDurumu& kayit, const yayin::YayinDurumu& yayin,
                     const tekrar::KlipDurumu& klip, const tekrar::OzetDurumu& ozet, KayitEkraniIstekleri& istekler) {
    if (sonuc_bildirimleri(ui, kayit, yayin, istekler)) return;
    const char* metin = klip.hal == tekrar::KlipHali::Kaydediliyor     ? "Klip kaydediliyor…"
                        : ozet.hal == tekrar::OzetHali::Hazirlaniyor ? "Özet hazırlanıyor…"
                                                                     : nullptr;
    if (metin) ui.etiket({std::string(ceviri::t(metin)), 12.0f, std::nullopt, tema::renk::IKINCIL, Etiket::Kaydirma::Uc});
}

}  // namespace kayit_ekrani
