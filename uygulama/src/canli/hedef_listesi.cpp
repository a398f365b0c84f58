#include "uygulama/src/canli/hedef_listesi.h"

#include <time.h>
#include <unistd.h>

#include "ortak/ceviri.h"
#include "ortak/dosya.h"
#include "ortak/gunluk.h"
#include "ortak/klasor.h"
#include "ortak/metin.h"

namespace {

constexpr std::string_view BASLIK = "vavudevi-hedefleri";
constexpr std::string_view ESKI_BASLIK = "vesk-hedefleri";

// One or more ASCII digits, optionally after one "+", fitting in 32 bits.
std::optional<uint32_t> onluk_u32(std::string_view s) {
    if (s.starts_with('+')) s.remove_prefix(1);
    if (s.empty()) return std::nullopt;
    uint64_t n = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + static_cast<uint64_t>(c - '0');
        if (n > UINT32_MAX) return std::nullopt;
    }
    return static_cast<uint32_t>(n);
}

// Splits at TABs into at most `azami` fields; the last one takes the rest of the line.
std::vector<std::string_view> alanlara_bol(std::string_view satir, size_t azami) {
    std::vector<std::string_view> alanlar;
    while (alanlar.size() + 1 < azami) {
        const size_t s = satir.find('\t');
        if (s == std::string_view::npos) break;
        alanlar.push_back(satir.substr(0, s));
        satir.remove_prefix(s + 1);
    }
    alanlar.push_back(satir);
    return alanlar;
}

std::string tek_satir(std::string_view ad) {
    std::string r(ad);
    for (char& c : r)
        if (c == '\r' || c == '\n') c = ' ';
    return r;
}

HedefListesi hedef_listesi_yeni(uint64_t alt, uint64_t ust, uint32_t surec) {
    HedefListesi l;
    l.oturum = oturum_kimligi_uret(alt, ust, surec);
    l.sonraki = 1;
    return l;
}

// The reason's Turkish source text ("{e}" stands for the system's text).
std::string_view hedef_dosyasi_sebebi(HedefDosyasiSebebi sebep) {
    using S = HedefDosyasiSebebi;
    switch (sebep) {
        case S::Okunamadi: return "okunamadı: {e}";
        case S::Utf8Degil: return "geçerli UTF-8 değil";
        case S::Baslik: return "başlık satırı tanınmadı";
        case S::HedefAlanEksik: return "hedef satırında alan eksik";
        case S::KimlikSayiDegil: return "hedef kimliği sayı değil";
        case S::Protokol: return "protokol tanınmadı";
        case S::AdresBos: return "adres boş";
        case S::AdBos: return "ad boş";
        case S::OturumBos: return "oturum boş";
        case S::SonrakiSayiDegil: return "sonraki sayı değil";
        case S::KaliteGecersiz: return "kalite satırı geçersiz";
        case S::DikeyGecersiz: return "dikey satırı geçersiz";
        case S::ParolaGecersiz: return "parola satırı geçersiz";
        case S::BilinmeyenSatir: return "bilinmeyen satır türü";
        case S::OturumYok: return "oturum satırı yok";
        case S::SonrakiYok: return "sonraki satırı yok";
        case S::KimlikSonrakindenKucukDegil: return "hedef kimliği sonraki değerinden küçük değil";
        case S::KaliteHedefsiz: return "kalite satırı olmayan hedefi anıyor";
        case S::DikeyHedefsiz: return "dikey satırı olmayan hedefi anıyor";
        case S::ParolaHedefsiz: return "parola satırı olmayan hedefi anıyor";
    }
    return "";
}

// The reason with its line, from the source texts (the log) or their translations (the notice).
// A file that could not be read at all: the notice already says so, its reason is the system's text.
std::string red_metni(const HedefDosyasiHatasi& h, bool cevrilsin) {
    if (cevrilsin && h.sebep == HedefDosyasiSebebi::Okunamadi) return h.sistem;
    const ceviri::CeviriArgumani e[] = {{"e", h.sistem}};
    const std::string sebep = ceviri::doldur(
        cevrilsin ? ceviri::t(hedef_dosyasi_sebebi(h.sebep)) : hedef_dosyasi_sebebi(h.sebep), e);
    if (h.satir == 0) return sebep;
    constexpr std::string_view SATIRLI = "satır {}: {sebep}";
    const std::string no = std::to_string(h.satir);
    const ceviri::CeviriArgumani a[] = {{"", no}, {"sebep", sebep}};
    return ceviri::doldur(cevrilsin ? ceviri::t(SATIRLI) : SATIRLI, a);
}

}  // namespace

std::string hedef_dosyasi_hatasi_metni(const HedefDosyasiHatasi& h) { return red_metni(h, true); }

std::string oturum_kimligi_uret(uint64_t zaman_alt, uint64_t zaman_ust, uint32_t surec) {
    uint64_t z = zaman_alt ^ zaman_ust ^ (static_cast<uint64_t>(surec) << 32);
    z += 0x9E3779B97F4A7C15ull;
    z ^= z >> 30;
    z *= 0xBF58476D1CE4E5B9ull;
    z ^= z >> 27;
    z *= 0x94D049BB133111EBull;
    z ^= z >> 31;
    constexpr std::string_view RAKAMLAR = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string r;
    for (int i = 0; i < 10; ++i) {
        r += RAKAMLAR[z % 36];
        z /= 36;
    }
    return r;
}

HedefListesi yeni_hedef_listesi() {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    unsigned __int128 ns = 0;
    if (ts.tv_sec >= 0)
        ns = static_cast<unsigned __int128>(ts.tv_sec) * 1000000000u + static_cast<unsigned __int128>(ts.tv_nsec);
    return hedef_listesi_yeni(static_cast<uint64_t>(ns), static_cast<uint64_t>(ns >> 64),
                              static_cast<uint32_t>(getpid()));
}

std::string hedef_listesi_metni(const HedefListesi& liste) {
    std::string m;
    m += std::string(BASLIK) + "\t1\n";
    m += "oturum\t" + liste.oturum + "\n";
    m += "sonraki\t" + std::to_string(liste.sonraki) + "\n";
    for (const auto& h : liste.hedefler) {
        m += "hedef\t" + std::to_string(h.id) + "\t" + std::string(hedef::protokol_adi(h.protokol)) + "\t" +
             (h.dahil ? "1" : "0") + "\t" + (h.anahtar_kayitli ? "1" : "0") + "\t" +
             hedef::adresi_gizle(h.adres, false) + "\t" + tek_satir(h.ad) + "\n";
    }
    for (const auto& h : liste.hedefler)
        if (h.kalite != Kalite::Yok) m += "kalite\t" + std::to_string(h.id) + "\t" + std::string(kalite_adi(h.kalite)) + "\n";
    for (const auto& h : liste.hedefler)
        if (h.dikey) m += "dikey\t" + std::to_string(h.id) + "\n";
    for (const auto& h : liste.hedefler)
        if (h.parola_kayitli) m += "parola\t" + std::to_string(h.id) + "\n";
    return m;
}

Sonuc<void, std::string> hedefleri_kaydet(const HedefListesi& liste,
                                          const std::optional<std::filesystem::path>& veri_klasoru) {
    const std::string metin = hedef_listesi_metni(liste);
    if (!veri_klasoru) return hata(std::string(ceviri::t("ev dizini okunamadı")));
    if (auto k = klasorler::veri_klasorunu_hazirla(*veri_klasoru); !k) return hata(std::move(k.hata()));
    return dosya::atomik_yaz(*veri_klasoru / HEDEF_DOSYASI, metin);
}

Sonuc<void, std::string> hedefleri_kaydet(const HedefListesi& liste) {
    return hedefleri_kaydet(liste, klasorler::uygulama_klasoru());
}

HedefOkumasi hedefleri_oku() { return hedefleri_oku(klasorler::uygulama_klasoru()); }

Sonuc<HedefListesi, HedefDosyasiHatasi> hedef_listesini_coz(std::string_view metin) {
    using S = HedefDosyasiSebebi;
    auto red = [](size_t satir, S sebep) { return hata(HedefDosyasiHatasi{satir, sebep, {}}); };
    if (!metin::utf8_gecerli_mi(metin)) return red(0, S::Utf8Degil);

    std::vector<std::string_view> satirlar;
    for (size_t bas = 0; bas <= metin.size();) {
        size_t s = metin.find('\n', bas);
        std::string_view satir = metin.substr(bas, s == std::string_view::npos ? std::string_view::npos : s - bas);
        if (s != std::string_view::npos && satir.ends_with('\r')) satir.remove_suffix(1);
        satirlar.push_back(satir);
        if (s == std::string_view::npos) break;
        bas = s + 1;
    }

    const auto baslik = alanlara_bol(satirlar[0], SIZE_MAX);
    if ((baslik[0] != BASLIK && baslik[0] != ESKI_BASLIK) || baslik.size() < 2 || baslik[1] != "1")
        return red(1, S::Baslik);

    HedefListesi liste;
    bool oturum_var = false, sonraki_var = false;
    struct KaliteSatiri {
        uint32_t id;
        Kalite kalite;
        size_t satir;
    };
    std::vector<KaliteSatiri> kaliteler;
    std::vector<std::pair<uint32_t, size_t>> dikeyler, parolalar;

    for (size_t i = 1; i < satirlar.size(); ++i) {
        const size_t no = i + 1;
        if (hedef::bos_mu(satirlar[i])) continue;
        const auto a = alanlara_bol(satirlar[i], 7);
        const std::string_view anahtar = a[0];
        if (anahtar == "hedef") {
            if (a.size() < 7) return red(no, S::HedefAlanEksik);
            auto id = onluk_u32(a[1]);
            if (!id) return red(no, S::KimlikSayiDegil);
            auto protokol = hedef::protokol_coz(a[2]);
            if (!protokol) return red(no, S::Protokol);
            if (hedef::bos_mu(a[5])) return red(no, S::AdresBos);
            if (hedef::bos_mu(a[6])) return red(no, S::AdBos);
            Hedef h;
            h.id = *id;
            h.protokol = *protokol;
            h.dahil = a[3] == "1";
            h.anahtar_kayitli = a[4] == "1";
            h.adres = std::string(a[5]);
            h.ad = std::string(a[6]);
            liste.hedefler.push_back(std::move(h));
        } else if (anahtar == "oturum") {
            if (a.size() < 2 || hedef::bos_mu(a[1])) return red(no, S::OturumBos);
            liste.oturum = std::string(a[1]);
            oturum_var = true;
        } else if (anahtar == "sonraki") {
            auto n = a.size() >= 2 ? onluk_u32(a[1]) : std::nullopt;
            if (!n) return red(no, S::SonrakiSayiDegil);
            liste.sonraki = *n;
            sonraki_var = true;
        } else if (anahtar == "kalite") {
            auto id = a.size() >= 2 ? onluk_u32(a[1]) : std::nullopt;
            auto k = a.size() >= 3 ? kalite_coz(a[2]) : std::nullopt;
            if (!id || !k) return red(no, S::KaliteGecersiz);
            kaliteler.push_back({*id, *k, no});
        } else if (anahtar == "dikey" || anahtar == "parola") {
            auto id = a.size() >= 2 ? onluk_u32(a[1]) : std::nullopt;
            if (!id) return red(no, anahtar == "dikey" ? S::DikeyGecersiz : S::ParolaGecersiz);
            (anahtar == "dikey" ? dikeyler : parolalar).emplace_back(*id, no);
        } else {
            return red(no, S::BilinmeyenSatir);
        }
    }
    if (!oturum_var) return red(0, S::OturumYok);
    if (!sonraki_var) return red(0, S::SonrakiYok);
    for (const auto& h : liste.hedefler)
        if (h.id >= liste.sonraki) return red(0, S::KimlikSonrakindenKucukDegil);

    // A hand-made file may repeat an id; a line then applies to the first destination with it.
    auto uygula = [&](uint32_t id, auto&& degistir) {
        for (auto& h : liste.hedefler)
            if (h.id == id) {
                degistir(h);
                return true;
            }
        return false;
    };
    for (const auto& k : kaliteler)
        if (!uygula(k.id, [&](Hedef& h) { h.kalite = k.kalite; })) return red(k.satir, S::KaliteHedefsiz);
    for (const auto& [id, no] : dikeyler)
        if (!uygula(id, [](Hedef& h) { h.dikey = true; })) return red(no, S::DikeyHedefsiz);
    for (const auto& [id, no] : parolalar)
        if (!uygula(id, [](Hedef& h) { h.parola_kayitli = true; })) return red(no, S::ParolaHedefsiz);
    for (auto& h : liste.hedefler) h.oturum = liste.oturum;
    return liste;
}

HedefOkumasi hedefleri_oku(const std::optional<std::filesystem::path>& veri_klasoru) {
    HedefOkumasi sonuc{yeni_hedef_listesi(), std::nullopt};
    if (!veri_klasoru) return sonuc;
    const std::filesystem::path yol = *veri_klasoru / HEDEF_DOSYASI;
    std::error_code ec;
    if (!std::filesystem::exists(yol, ec)) return sonuc;

    HedefDosyasiHatasi hata_;
    if (auto metin = dosya::oku(yol)) {
        auto cozum = hedef_listesini_coz(*metin);
        if (cozum) {
            sonuc.liste = std::move(cozum).deger();
            return sonuc;
        }
        hata_ = std::move(cozum).hata();
    } else {
        hata_ = {0, HedefDosyasiSebebi::Okunamadi, metin.hata()};
    }

    // Refused: keep the file (its keys would otherwise be orphaned by the next save) and say so.
    auto kenar = dosya::kenara_koy(yol);
    std::string kenar_yolu = kenar ? kenar->string() : std::string();
    gunluk::yaz(GunlukSeviyesi::Uyari, "hedef",
                "hedefler.tsv reddedildi (" + red_metni(hata_, false) + "); " +
                    (kenar ? "kenara kondu: " + kenar_yolu : "kenara konamadı: " + kenar.hata()));
    sonuc.red = HedefOkumasi::Red{std::move(hata_), kenar ? std::optional(*kenar) : std::nullopt};
    return sonuc;
}

std::optional<std::string> HedefOkumasi::bildirim() const {
    if (!red) return std::nullopt;
    const std::string sebep = hedef_dosyasi_hatasi_metni(red->hata);
    if (red->kenar)
        return ceviri::t_doldur(
            "❌ Hedefler dosyası okunamadı ({sebep}); dosya «{yol}» olarak saklandı, hedef listesi boş başladı.",
            {{"sebep", sebep}, {"yol", red->kenar->string()}});
    return ceviri::t_doldur("❌ Hedefler dosyası okunamadı ({sebep}); hedef listesi boş başladı.", {{"sebep", sebep}});
}

Sonuc<uint32_t, AdresHatasi> hedef_ekle(HedefListesi& liste, std::string_view ad, std::string_view adres) {
    auto d = hedef::adresi_dogrula(adres);
    if (!d) return hata(std::move(d).hata());
    Hedef h;
    h.id = liste.sonraki++;
    // A name taken from the address is shown and saved as it stands: masked like a shown address.
    h.ad = hedef::bos_mu(ad) ? hedef::adresi_gizle(d->adres, true) : std::string(ad);
    h.adres = d->adres;
    h.protokol = d->protokol;
    h.oturum = liste.oturum;
    liste.hedefler.push_back(std::move(h));
    return liste.hedefler.back().id;
}

std::string hedef_anahtar_girisi(const Hedef& h) { return "hedef-" + h.oturum + "-" + std::to_string(h.id); }

std::string hedef_parola_girisi(const Hedef& h) { return hedef_anahtar_girisi(h) + "-parola"; }

HedefSilmesi hedefi_sil(HedefListesi& liste, uint32_t id, const GirisSilici& sil,
                        const std::function<Sonuc<void, std::string>(const HedefListesi&)>& kaydet) {
    HedefSilmesi s;
    for (const auto& h : liste.hedefler) {
        if (h.id != id) continue;
        if (!s.bulundu) {
            s.bulundu = true;
            s.ad = h.ad;
            s.anahtar_girisi = hedef_anahtar_girisi(h);
            s.parola_girisi = hedef_parola_girisi(h);
        }
    }
    if (!s.bulundu) return s;
    std::erase_if(liste.hedefler, [&](const Hedef& h) { return h.id == id; });
    if (auto r = sil(s.anahtar_girisi); !r) s.anahtar_hatasi = r.hata();
    if (auto r = sil(s.parola_girisi); !r) s.parola_hatasi = r.hata();
    if (auto r = kaydet(liste); !r) s.kaydetme_hatasi = r.hata();
    return s;
}

std::optional<std::string> hedef_silme_uyarisi(const HedefSilmesi& silme) {
    // The whole sentence is one text with "{hesap}" in it, so that its translation and Linux
    // wording apply; pieces glued after the lookup would stay Turkish.
    auto metin = [&](std::string_view kaynak, const std::string& e, const std::string& hesap) {
        return ceviri::t_doldur(kaynak, {{"ad", silme.ad}, {"e", e}, {"hesap", hesap}});
    };
    if (silme.parola_hatasi)
        return metin(
            "«{ad}» silindi ama SRT parolası Anahtar Zinciri'nde KALDI — silinemedi: {e}. Elle silmek için Anahtar "
            "Zinciri'nde şu kaydı ara: \"{hesap}\".",
            *silme.parola_hatasi, silme.parola_girisi);
    if (silme.anahtar_hatasi)
        return metin(
            "«{ad}» silindi ama yayın anahtarı Anahtar Zinciri'nde KALDI — silinemedi: {e}. Elle silmek için Anahtar "
            "Zinciri'nde şu kaydı ara: \"{hesap}\".",
            *silme.anahtar_hatasi, silme.anahtar_girisi);
    return std::nullopt;
}

SirAlimi sir_alanini_al(SirAlani& alan) {
    if (!alan.acik_hedef) return {};
    std::string metin = std::move(alan.metin);
    alan.metin.clear();
    if (hedef::bos_mu(metin)) {
        alan.mesaj = std::string(ceviri::t("Yayın anahtarı boş."));
        return {SirAlimi::Tur::Bos, {}, 0};
    }
    SirAlimi r{SirAlimi::Tur::Alindi, std::move(metin), *alan.acik_hedef};
    alan.acik_hedef.reset();
    alan.mesaj.reset();
    return r;
}
