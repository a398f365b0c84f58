#include "uygulama/src/uygulayici/kaynaklar.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <mutex>
#include <vector>

#include "ortak/ceviri.h"
#include "ortak/giris_kodu.h"
#include "ortak/kirik_kilit.h"
#include "uygulama/src/durum/uygulama_durumu.h"
#include "yakalama/kaynak.h"
#include "yakalama/telefon.h"
#include "yakalama/varlik.h"

namespace kaynaklar {

namespace {

using yakalama::AcikKaynak;
using yakalama::AnahtarBicimi;

void bildir(UygulamaDurumu& d, std::string metin) { d.kaynak_bildirimi = std::move(metin); }

std::optional<size_t> varsa_indeksi(const UygulamaDurumu& d, const std::optional<std::string>& anahtar) {
    return anahtar ? anahtarin_indeksi(d, *anahtar) : std::nullopt;
}

// Which capture the entry's key asks for, and its result; none when the opener has already said
// why (a notice) or the entry needs no capture.
std::optional<YakalamaSonucu> yakalamayi_baslat(UygulamaDurumu& d, const yakalama::KaynakGirdisi& g, bool bir_kez,
                                                bool& dongu) {
    const KaynakAcicilari& a = *d.kaynak_alani.acicilar;
    switch (yakalama::anahtar_bicimi(g.anahtar)) {
        case AnahtarBicimi::Srt: {
            // Never without the encryption the show asks for: an unread passphrase is asked for
            // again, and while the store does not give it the input stays closed.
            if (d.srt_parolasi_bekleniyor && !d.srt_parolasi)
                if (auto h = srt_parolasini_oku(d)) {
                    bildir(d, ceviri::t_doldur("❌ SRT girişi açılamadı: {e}", {{"e", *h}}));
                    return std::nullopt;
                }
            auto s = a.srt(srt_kapisi(d), std::string(d.srt_kodu.metin()), d.srt_parolasi);
            if (!s) bildir(d, ceviri::t_doldur("❌ SRT girişi açılamadı: {e}", {{"e", s.hata()}}));
            return s;
        }
        case AnahtarBicimi::Ekran: {
            const ekran::EkranHedefi hedef = d.kaynak_alani.ekran_hedefi ? d.kaynak_alani.ekran_hedefi->hedef
                                                                          : ekran::EkranHedefi{};
            auto s = a.ekran(hedef);
            if (!s) bildir(d, ceviri::t_doldur("❌ Ekran açılamadı: {e}", {{"e", s.hata()}}));
            return s;
        }
        case AnahtarBicimi::Tekrar: {
            if (d.kaynak_alani.tekrar_parcalari.empty()) {
                bildir(d, std::string(ceviri::t("❌ Tekrar kaynağı TEKRAR düğmesiyle açılır (KES/GEÇ'in yanında).")));
                return std::nullopt;
            }
            auto s = a.tekrar(d.kaynak_alani.tekrar_parcalari, float(d.tekrar_hizi) / 100.0f);
            if (!s) bildir(d, ceviri::t_doldur("❌ Tekrar açılamadı: {e}", {{"e", s.hata()}}));
            return s;
        }
        case AnahtarBicimi::Telefon: {
            auto s = a.telefon(yakalama::telefon::VARSAYILAN_KAPI, std::string(d.telefon_kodu.metin()));
            if (!s) bildir(d, ceviri::t_doldur("❌ Telefon alıcısı açılamadı: {e}", {{"e", s.hata()}}));
            return s;
        }
        case AnahtarBicimi::Video: {
            const std::string_view dosya = *yakalama::video_anahtari_dosyasi(g.anahtar);
            const auto yol = yakalama::varlik_yolu(dosya);
            if (!yol) {
                bildir(d, ceviri::t_doldur("❌ '{}' dosyası bulunamadı — medya kütüphanesinden silip yeniden ekle.",
                                           {{"", g.ad}}));
                return std::nullopt;
            }
            dongu = true;
            for (const auto& m : d.yayin_icerigi.medya)
                if (m.dosya == dosya) {
                    dongu = m.dongu;
                    break;
                }
            if (bir_kez) dongu = false;
            auto s = a.video(yol->string(), dongu);
            // The player's own text is Turkish and this notice is built untranslated.
            if (!s) bildir(d, "❌ '" + g.ad + "' " + s.hata());
            return s;
        }
        case AnahtarBicimi::Kamera: {
            auto s = a.kamera(g.anahtar);
            if (!s) {
                bildir(d, ceviri::t_doldur("❌ '{}' artık bulunamıyor — aygıt çıkarılmış olabilir. Yenile'ye bas.",
                                           {{"", g.ad}}));
                return std::nullopt;
            }
            if (!*s) bildir(d, ceviri::t_doldur("❌ '{}' açılamadı — {e}", {{"", g.ad}, {"e", s->hata()}}));
            return s;
        }
    }
    return std::nullopt;
}

}  // namespace

uint16_t srt_kapisi(const UygulamaDurumu& d) { return d.srt_kapi_secili ? d.srt_kapi : VARSAYILAN_SRT_KAPISI; }

std::optional<AcikKaynak> kaynagi_ac(UygulamaDurumu& d, size_t indeks, bool bir_kez) {
    if (indeks >= d.kaynaklar.size()) return std::nullopt;
    const yakalama::KaynakGirdisi girdi = d.kaynaklar[indeks];
    bool dongu = false;
    auto s = yakalamayi_baslat(d, girdi, bir_kez, dongu);
    if (!s || !*s) return std::nullopt;
    AcilanYakalama y = std::move(*s).deger();

    d.kaynak_bildirimi.reset();
    AcikKaynak k;
    // A media video and the replay go by their entry's name, which the operator reads in the show's
    // language; the replay's opener gives a fixed Turkish one.
    const AnahtarBicimi bicim = yakalama::anahtar_bicimi(girdi.anahtar);
    k.ad = bicim == AnahtarBicimi::Video || bicim == AnahtarBicimi::Tekrar ? girdi.ad : std::move(y.ad);
    k.yakalayici = std::move(y.yakalayici);
    k.yuva = std::move(y.yuva);
    k.iddia_edilen_hiz = y.iddia_edilen_hiz;
    k.genislik = y.genislik;
    k.yukseklik = y.yukseklik;
    if (!d.kaynak_alani.dokular.empty()) {
        k.gpu_parcasi = std::move(d.kaynak_alani.dokular.back());
        d.kaynak_alani.dokular.pop_back();
    }
    k.liste_indeksi = indeks;
    k.dongu = dongu;
    return k;
}

std::optional<size_t> acik_konumu(const UygulamaDurumu& d, size_t indeks) {
    for (size_t i = 0; i < d.acik_kaynaklar.size(); ++i)
        if (d.acik_kaynaklar[i].liste_indeksi == indeks) return i;
    return std::nullopt;
}

void kaynagi_kapat(UygulamaDurumu& d, size_t konum) {
    if (konum >= d.acik_kaynaklar.size()) return;
    AcikKaynak k = std::move(d.acik_kaynaklar[konum]);
    d.acik_kaynaklar.erase(d.acik_kaynaklar.begin() + std::ptrdiff_t(konum));
    if (k.gpu_parcasi) d.kaynak_alani.dokular.push_back(std::move(k.gpu_parcasi));
    // Dropping the handle stops the capture; the slot goes with the last reader.
    k.yakalayici.reset();
}

std::optional<std::string> anahtari(const UygulamaDurumu& d, std::optional<size_t> indeks) {
    if (!indeks || *indeks >= d.kaynaklar.size()) return std::nullopt;
    return d.kaynaklar[*indeks].anahtar;
}

std::optional<size_t> anahtarin_indeksi(const UygulamaDurumu& d, std::string_view anahtar) {
    for (size_t i = 0; i < d.kaynaklar.size(); ++i)
        if (d.kaynaklar[i].anahtar == anahtar) return i;
    return std::nullopt;
}

bool kaynagi_yeniden_ac(UygulamaDurumu& d, size_t indeks, bool bir_kez) {
    // The old capture stops first, so the phone and SRT inputs free their ports before they bind.
    if (auto k = acik_konumu(d, indeks)) kaynagi_kapat(d, *k);
    auto yeni = kaynagi_ac(d, indeks, bir_kez);
    if (!yeni) return false;
    d.acik_kaynaklar.push_back(std::move(*yeni));
    return true;
}

std::optional<uint32_t> dongusu_degisen_video_sonraki(const UygulamaDurumu& d, size_t& konum) {
    const auto& medya = d.yayin_icerigi.medya;
    while (konum < medya.size()) {
        const auto& m = medya[konum++];
        const auto k = yakalama::medya_kaynagini_bul(d.kaynaklar, medya, m.kimlik);
        if (!k || d.program_kaynagi == k->indeks) continue;
        if (d.kaynak_alani.gecici && d.kaynak_alani.gecici->anahtar == k->anahtar) continue;
        const auto a = acik_konumu(d, k->indeks);
        if (a && d.acik_kaynaklar[*a].dongu != m.dongu) return m.kimlik;
    }
    return std::nullopt;
}

void dongusu_degisenleri_yeniden_ac(UygulamaDurumu& d) {
    std::vector<uint32_t> kimlikler;
    size_t konum = 0;
    while (const auto m = dongusu_degisen_video_sonraki(d, konum)) kimlikler.push_back(*m);
    for (const uint32_t m : kimlikler)
        if (const auto k = yakalama::medya_kaynagini_bul(d.kaynaklar, d.yayin_icerigi.medya, m))
            kaynagi_yeniden_ac(d, k->indeks, false);
}

void kaynaklari_yenile(UygulamaDurumu& d, bool sistemden) {
    const auto secili = anahtari(d, d.secili_kaynak);
    const auto program = anahtari(d, d.program_kaynagi);
    const auto onizleme = anahtari(d, d.onizleme_kaynagi);
    const auto ikinci = anahtari(d, d.pip_ikinci_kaynak);
    std::vector<std::optional<std::string>> acik_anahtarlar;
    for (const auto& k : d.acik_kaynaklar) acik_anahtarlar.push_back(anahtari(d, k.liste_indeksi));

    std::vector<yakalama::KaynakGirdisi> liste;
    if (sistemden) {
        liste = d.kaynak_alani.acicilar->kameralari_listele();
        d.kameralar = liste;
    } else {
        for (const auto& g : d.kaynaklar)
            if (yakalama::kamera_mi(g.tur)) liste.push_back(g);
    }
    yakalama::ek_kaynaklari_listele(liste, d.yayin_icerigi.medya, d.tekrar_acik, d.telefon_kodu.acik, d.srt_kodu.acik,
                                    d.ekran_listede);
    for (auto& g : liste)
        if (g.anahtar == yakalama::kAnahtarEkran)
            g.ad = d.kaynak_alani.ekran_hedefi ? d.kaynak_alani.ekran_hedefi->etiket : std::string(ceviri::t("Ekran"));
    d.kaynaklar = std::move(liste);

    d.secili_kaynak = varsa_indeksi(d, secili);
    d.program_kaynagi = varsa_indeksi(d, program);
    d.onizleme_kaynagi = varsa_indeksi(d, onizleme);
    d.pip_ikinci_kaynak = varsa_indeksi(d, ikinci);

    std::vector<AcikKaynak> eski = std::move(d.acik_kaynaklar);
    d.acik_kaynaklar.clear();
    std::vector<std::string> kalkanlar;
    for (size_t i = 0; i < eski.size(); ++i) {
        AcikKaynak& k = eski[i];
        if (const auto yeni = varsa_indeksi(d, acik_anahtarlar[i])) {
            k.liste_indeksi = *yeni;
            const std::string& a = d.kaynaklar[*yeni].anahtar;
            if (a == yakalama::kAnahtarSrt || a == yakalama::kAnahtarEkran || a == yakalama::kAnahtarTekrar ||
                a == yakalama::kAnahtarTelefon)
                k.ad = d.kaynaklar[*yeni].ad;
            d.acik_kaynaklar.push_back(std::move(k));
            continue;
        }
        // A video whose media item went is closed quietly; a live input is named.
        const auto bicim = acik_anahtarlar[i] ? std::optional(yakalama::anahtar_bicimi(*acik_anahtarlar[i])) : std::nullopt;
        const bool video = bicim == AnahtarBicimi::Video || bicim == AnahtarBicimi::Tekrar ||
                           dynamic_cast<const yakalama::video::VideoOynatici*>(k.yakalayici.get()) != nullptr;
        if (!video) kalkanlar.push_back(k.ad);
        d.acik_kaynaklar.push_back(std::move(k));
        kaynagi_kapat(d, d.acik_kaynaklar.size() - 1);
    }
    if (!kalkanlar.empty()) {
        std::string adlar;
        for (const auto& a : kalkanlar) adlar += (adlar.empty() ? "" : ", ") + a;
        bildir(d, ceviri::t_doldur(
                      "❌ Açık kaynak listeden kalktı ({}) — akış kapatıldı. Aygıtı tekrar bağlayıp Başlat'a bas.",
                      {{"", adlar}}));
    }
}

bool kaynaga_gec(UygulamaDurumu& d, size_t indeks, const std::string& anahtar) {
    if (!kaynagi_yeniden_ac(d, indeks, true)) return false;
    GeciciKaynak g;
    g.anahtar = anahtar;
    if (d.kaynak_alani.gecici) {
        g.onceki_program = d.kaynak_alani.gecici->onceki_program;
        g.onceki_onizleme = d.kaynak_alani.gecici->onceki_onizleme;
    } else {
        const auto p = anahtari(d, d.program_kaynagi);
        if (p && *p != anahtar) g.onceki_program = p;
    }
    d.gecis = {};
    d.program_kaynagi = indeks;
    d.kaynak_alani.gecici = std::move(g);
    return true;
}

bool onceki_kaynaga_don(UygulamaDurumu& d) {
    if (!d.kaynak_alani.gecici) return false;
    GeciciKaynak g = std::move(*d.kaynak_alani.gecici);
    d.kaynak_alani.gecici.reset();
    if (anahtari(d, d.program_kaynagi) == std::optional<std::string>(g.anahtar)) {
        d.gecis = {};
        d.program_kaynagi = varsa_indeksi(d, g.onceki_program);
        if (g.onceki_onizleme) d.onizleme_kaynagi = varsa_indeksi(d, g.onceki_onizleme);
    }
    if (const auto i = anahtarin_indeksi(d, g.anahtar))
        if (const auto k = acik_konumu(d, *i)) kaynagi_kapat(d, *k);
    return true;
}

void srt_girisini_kapat(UygulamaDurumu& d) {
    const auto i = anahtarin_indeksi(d, yakalama::kAnahtarSrt);
    if (!i) return;
    if (const auto k = acik_konumu(d, *i)) kaynagi_kapat(d, *k);
}

std::optional<std::string> srt_parolasini_oku(UygulamaDurumu& d) {
    auto p = d.kaynak_alani.srt_parola_deposu->oku();
    if (!p) {
        d.srt_parolasi_bekleniyor = true;
        return guvenli_depo::hata_metni(p.hata());
    }
    d.srt_parolasi_bekleniyor = false;
    d.srt_parolasi.reset();
    if (p->has_value() && giris_kodu::parola_gecerli_mi(**p)) d.srt_parolasi = std::move(**p);
    return std::nullopt;
}

bool telefona_gosterilir(in_addr adres) {
    const uint32_t a = ntohl(adres.s_addr);
    return a != 0 && (a >> 24) != 127;
}

namespace {

struct AdresOnbellegi {
    std::optional<std::chrono::steady_clock::time_point> sorulan;
    std::optional<std::string> adres;
    uint64_t sorgu = 0;
};

KirikKilitli<AdresOnbellegi>& adres_onbellegi() {
    static KirikKilitli<AdresOnbellegi> o;
    return o;
}

std::optional<std::string> adresi_sor() {
    const int s = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (s < 0) return std::nullopt;
    sockaddr_in hedef{};
    hedef.sin_family = AF_INET;
    hedef.sin_port = htons(9);
    ::inet_pton(AF_INET, "192.0.2.1", &hedef.sin_addr);
    std::optional<std::string> sonuc;
    if (::connect(s, reinterpret_cast<const sockaddr*>(&hedef), sizeof hedef) == 0) {
        sockaddr_in yerel{};
        socklen_t n = sizeof yerel;
        char metin[INET_ADDRSTRLEN] = {};
        if (::getsockname(s, reinterpret_cast<sockaddr*>(&yerel), &n) == 0 &&
            ::inet_ntop(AF_INET, &yerel.sin_addr, metin, sizeof metin) && telefona_gosterilir(yerel.sin_addr))
            sonuc = metin;
    }
    ::close(s);
    return sonuc;
}

}  // namespace

std::optional<std::string> yerel_adres(std::chrono::steady_clock::time_point simdi) {
    auto e = adres_onbellegi().kilitle();
    if (e.kirik()) return std::nullopt;
    if (!e->sorulan || simdi < *e->sorulan || simdi - *e->sorulan >= std::chrono::seconds(5)) {
        e->adres = adresi_sor();
        e->sorulan = simdi;
        ++e->sorgu;
    }
    return e->adres;
}

uint64_t yerel_adres_sorgu_sayisi() {
    auto e = adres_onbellegi().kilitle();
    return e.kirik() ? 0 : e->sorgu;
}

}  // namespace kaynaklar
