// Going live, stopping the stream, the destinations page and the going-live message.
#include <algorithm>

#include "ortak/ceviri.h"
#include "platform/guvenli_depo.h"
#include "uygulama/src/canli/hedef_secimi.h"
#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/uygulayici/cikis_ayarlari.h"
#include "uygulama/src/uygulayici/cikis_seridi.h"
#include "uygulama/src/uygulayici/onay.h"

namespace {

bool yayin_bosta(const UygulamaDurumu& d) { return std::holds_alternative<yayin::Bosta>(d.yayin.asama); }

// One destination's sender settings, or the going-live message that abandons the attempt. The key
// read here lives only in the settings handed to the media line.
Sonuc<GondericiAyari, std::string_view> gondericiyi_kur(const Hedef& h, Kalite ana, uint8_t zayif) {
    auto adres = yayin_adresini_coz(h.adres);
    if (!adres) return hata(std::string_view("hedefin adresi yayına uygun değil"));
    const std::string giris = hedef_anahtar_girisi(h);
    auto anahtar = guvenli_depodan_oku(giris);
    if (!anahtar) return hata(std::string_view("kayıtlı yayın anahtarı okunamadı"));
    if (!*anahtar) return hata(std::string_view("yayın anahtarı bulunamadı: Hedefler'den yeniden gir"));
    GondericiAyari g;
    g.hedef_kimligi = h.id;
    g.adres = std::move(adres).deger();
    g.anahtar = std::move(**anahtar);
    g.goruntu = hedef_goruntusu(h.kalite, ana, h.dikey, zayif);
    if (h.parola_kayitli) {
        auto parola = guvenli_depodan_oku(hedef_parola_girisi(h));
        if (!parola) return hata(std::string_view("kayıtlı SRT parolası okunamadı"));
        if (!*parola) return hata(std::string_view("SRT parolası bulunamadı: Hedefler'den yeniden gir"));
        g.srt_parolasi = std::move(**parola);
    }
    return g;
}

void yayini_baslat(UygulamaDurumu& d, bool onay_goruldu) {
    const auto simdi = d.saat.simdi();
    const bool uyari = yayin_uyarisi(program_goruntusu_var(d), d.mikrofon.has_value()).has_value();
    // Nothing to send to, or a blocking problem: the live view shows the same answer itself.
    const HedefSecimi secim = yayina_gidecek_hedefler(d.hedefler.hedefler);
    if (secim.tur != HedefSecimi::Tur::Secilenler) return;
    if (!d.hat) {
        d.yayin.hata_yaz(std::string(ceviri::t("görüntü işlemcisi hazır değil")));
        return;
    }
    if (!yayin_bosta(d)) return;
    if (!ikinci_basis_onayi(uyari, d.yayin_onayi, simdi, onay_goruldu)) return;

    std::vector<GondericiAyari> gondericiler;
    std::vector<std::pair<uint32_t, std::string>> satirlar;
    for (const Hedef& h : d.hedefler.hedefler) {
        if (std::find(secim.secilenler.begin(), secim.secilenler.end(), h.id) == secim.secilenler.end()) continue;
        auto g = gondericiyi_kur(h, d.kalite_secimi, d.zayif_baglanti);
        if (!g) {
            d.yayin.hata_yaz(std::string(ceviri::t(g.hata())));
            return;
        }
        gondericiler.push_back(std::move(g).deger());
        satirlar.emplace_back(h.id, h.ad);
    }
    if (!d.yayin.baglanmaya_basla()) return;
    d.yayin_bitir_onayi.reset();
    d.yayin.hedefleri_kur(satirlar);
    const GoruntuAyari ana = ana_yayin_goruntusu(d.kalite_secimi, d.zayif_baglanti);
    auto mikrofon = d.mikrofon ? d.mikrofon->durum() : nullptr;
    (void)d.hat->yayini_baslat(std::move(gondericiler), cikis::GoruntuAyari{ana.genislik, ana.yukseklik, ana.kare_hizi, ana.bit_hizi},
                               mikrofon ? hat::HatSesSecimi::Mikrofon : hat::HatSesSecimi::Yok, mikrofon);
}

void yayini_bitir(UygulamaDurumu& d, bool onay_goruldu) {
    if (yayin_bosta(d)) return;
    if (!ikinci_basis_onayi(true, d.yayin_bitir_onayi, d.saat.simdi(), onay_goruldu)) return;
    if (std::holds_alternative<yayin::Kapaniyor>(d.yayin.asama)) return;
    d.yayin.asama = yayin::Kapaniyor{};
    if (d.hat) (void)d.hat->yayini_durdur();
}

}  // namespace

void yayin_komutunu_uygula(UygulamaDurumu& d, KayitEkraniKomutu komut, uint8_t deger) {
    switch (komut) {
        case KayitEkraniKomutu::YayiniBaslat:
            yayini_baslat(d, deger & 1);
            break;
        case KayitEkraniKomutu::YayiniBitir:
            yayini_bitir(d, deger & 1);
            break;
        case KayitEkraniKomutu::HedeflerSayfasi:
            d.sayfa = 2;
            break;
        case KayitEkraniKomutu::YayinMesajiniKapat:
            if (d.yayin.mesaj) {
                d.yayin.mesaj.reset();
                d.yayin.hedef_dustu = false;
            } else {
                d.yayin.ozet.reset();
            }
            break;
        default:
            break;
    }
}
