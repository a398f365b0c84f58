// The match writer "mac-yazici" (declared in isci.h).
#include <deque>
#include <nlohmann/json.hpp>

#include "kimlik/mac/isci.h"

namespace mac::isci {

namespace {

using Sn = std::chrono::seconds;

// A command is dropped at its first due time this long after the edit: as not sent, or as
// uncertain when an earlier attempt may have been carried out.
constexpr Sn SURE_ASIMI{600};

SunucuHatasi kimlik_hatasi() { return SunucuHatasi::gecersiz_adres("kimlik adrese yazılamıyor"); }

void dakika_alanlarini_ekle(nlohmann::json& govde, std::optional<uint32_t> dakika, std::optional<uint32_t> uzatma) {
    if (dakika) govde["minute"] = *dakika;
    if (uzatma) govde["injuryMinute"] = *uzatma;
}

nlohmann::json kimlik_ya_da_bos(const std::optional<std::string>& k) {
    return k ? nlohmann::json(*k) : nlohmann::json(nullptr);
}

struct Komut {
    sunucu::YazmaYontemi yontem = sunucu::YazmaYontemi::Post;
    std::string yol;
    std::optional<nlohmann::json> govde;
};

// The method, path and body of an edit; none when an id may not go into the address.
std::optional<Komut> komutu_kur(std::string_view m, const MacDuzenlemesi& d, std::string_view olay_kimligi) {
    using sunucu::YazmaYontemi;
    auto gecerli = [](const std::string& k) { return sunucu::kimlik_gecerli_mi(k); };
    auto gecerli_ise = [&](const std::optional<std::string>& k) { return !k || gecerli(*k); };
    if (!sunucu::kimlik_gecerli_mi(m)) return std::nullopt;
    const std::string mac = "/matches/" + std::string(m);
    const std::string olay(olay_kimligi);
    return std::visit(
        [&](const auto& e) -> std::optional<Komut> {
            using T = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<T, GolEkle>) {
                if (!gecerli(e.takim_kimligi) || !gecerli_ise(e.golcu) || !gecerli_ise(e.asist)) return std::nullopt;
                nlohmann::json g{{"forTeamId", e.takim_kimligi},
                                 {"scorerId", kimlik_ya_da_bos(e.golcu)},
                                 {"isOwnGoal", e.kendi_kalesine},
                                 {"clientEventId", olay}};
                if (e.asist) g["assistId"] = *e.asist;
                dakika_alanlarini_ekle(g, e.dakika, e.uzatma_dakikasi);
                if (e.zorla) g["force"] = true;
                return Komut{YazmaYontemi::Post, mac + "/goals", std::move(g)};
            } else if constexpr (std::is_same_v<T, GolDegistir>) {
                if (!gecerli(e.gol_kimligi) || !gecerli_ise(e.golcu) || !gecerli_ise(e.asist)) return std::nullopt;
                return Komut{YazmaYontemi::Patch, mac + "/goals/" + e.gol_kimligi,
                             nlohmann::json{{"scorerId", kimlik_ya_da_bos(e.golcu)},
                                            {"assistId", kimlik_ya_da_bos(e.asist)}}};
            } else if constexpr (std::is_same_v<T, GolSil>) {
                if (!gecerli(e.gol_kimligi)) return std::nullopt;
                return Komut{YazmaYontemi::Delete, mac + "/goals/" + e.gol_kimligi, std::nullopt};
            } else if constexpr (std::is_same_v<T, KartEkle>) {
                if (!gecerli(e.takim_kimligi) || !gecerli(e.oyuncu)) return std::nullopt;
                const char* tur = e.kart == KartTuru::Sari ? "YELLOW" : e.kart == KartTuru::Kirmizi ? "RED" : "SECOND_YELLOW";
                nlohmann::json g{{"forTeamId", e.takim_kimligi}, {"playerId", e.oyuncu}, {"type", tur},
                                 {"clientEventId", olay}};
                dakika_alanlarini_ekle(g, e.dakika, e.uzatma_dakikasi);
                if (e.zorla) g["force"] = true;
                return Komut{YazmaYontemi::Post, mac + "/cards", std::move(g)};
            } else if constexpr (std::is_same_v<T, KartSil>) {
                if (!gecerli(e.kart_kimligi)) return std::nullopt;
                return Komut{YazmaYontemi::Delete, "/matches/cards/" + e.kart_kimligi, std::nullopt};
            } else if constexpr (std::is_same_v<T, DegisiklikEkle>) {
                if (!gecerli(e.takim_kimligi) || !gecerli(e.giren) || !gecerli(e.cikan)) return std::nullopt;
                nlohmann::json g{{"forTeamId", e.takim_kimligi}, {"playerInId", e.giren}, {"playerOutId", e.cikan},
                                 {"clientEventId", olay}};
                dakika_alanlarini_ekle(g, e.dakika, e.uzatma_dakikasi);
                if (e.zorla) g["force"] = true;
                return Komut{YazmaYontemi::Post, mac + "/substitutions", std::move(g)};
            } else if constexpr (std::is_same_v<T, DegisiklikSil>) {
                if (!gecerli(e.degisiklik_kimligi)) return std::nullopt;
                return Komut{YazmaYontemi::Delete, "/matches/substitutions/" + e.degisiklik_kimligi, std::nullopt};
            } else {
                const std::string saat = "/live/tournament/" + std::string(m) + "/";
                const nlohmann::json bos = nlohmann::json::object();
                switch (e.tur) {
                    case SaatIslemiTuru::Baslat: return Komut{YazmaYontemi::Post, saat + "start", bos};
                    case SaatIslemiTuru::Duraklat: return Komut{YazmaYontemi::Post, saat + "pause", bos};
                    case SaatIslemiTuru::Surdur: return Komut{YazmaYontemi::Post, saat + "resume", bos};
                    case SaatIslemiTuru::Devral: return Komut{YazmaYontemi::Post, saat + "takeover", bos};
                    case SaatIslemiTuru::DevreDegistir: break;
                }
                const char* devre = e.devre == Devre::IlkYari      ? "FIRST_HALF"
                                    : e.devre == Devre::DevreArasi ? "HALFTIME"
                                    : e.devre == Devre::IkinciYari ? "SECOND_HALF"
                                                                   : nullptr;
                if (!devre) return std::nullopt;
                return Komut{YazmaYontemi::Post, saat + "period", nlohmann::json{{"period", devre}}};
            }
        },
        d);
}

bool silme_mi(const MacDuzenlemesi& d) {
    return std::holds_alternative<GolSil>(d) || std::holds_alternative<KartSil>(d) ||
           std::holds_alternative<DegisiklikSil>(d);
}

struct Bekleyen {
    MacYazmaIsi is;
    An sonraki_deneme;
    uint32_t deneme_sayisi = 0;
    // An attempt whose connection broke or whose server failed may have been carried out. Only
    // then does the server's own record of this client event id stand for this command; a 429 or
    // the session path never reached the point of writing.
    bool belki_yazildi = false;
};

class Yazici {
public:
    explicit Yazici(YaziciBaslangici b) : b_(std::move(b)) {}

    void calis() {
        while (true) {
            std::optional<MacYazmaIsi> gelen;
            if (kuyruk_.empty()) {
                gelen = b_.istekler.al(b_.zamanlar.bosta);
            } else {
                const auto kalan = kuyruk_.front().sonraki_deneme - b_.saat();
                gelen = b_.istekler.al(kalan > An::duration::zero() ? kalan : An::duration::zero());
            }
            if (gelen) {
                ekle(std::move(*gelen));
            } else if (b_.istekler.kapandi()) {
                return;
            }
            while (auto daha = b_.istekler.dene_al()) ekle(std::move(*daha));
            gec();
            if (kuyruk_.size() != bildirilen_sayi_) {
                bildirilen_sayi_ = kuyruk_.size();
                gonder(guncelleme::BekleyenSayisi{bildirilen_sayi_});
            }
        }
    }

private:
    void ekle(MacYazmaIsi is) {
        const An an = is.olusturma;
        kuyruk_.push_back({std::move(is), an, 0});
    }

    void gonder(MacGuncellemesi g) {
        if (b_.guncellemeler.gonder(std::move(g)) && b_.uyandirici) b_.uyandirici();
    }

    void sonuclandir(YazmaDurumu d, bool durt) {
        gonder(guncelleme::YazmaSonucu{kuyruk_.front().is.n, std::move(d)});
        kuyruk_.pop_front();
        if (durt) (void)b_.okuyucu.gonder(std::nullopt);
    }

    void yeniden_planla(Bekleyen& h, An simdi) {
        h.sonraki_deneme = simdi + b_.zamanlar.yeniden_deneme(h.deneme_sayisi);
        if (h.deneme_sayisi != UINT32_MAX) ++h.deneme_sayisi;
    }

    void oturum_yolu(Bekleyen& h, An simdi) {
        CagriOrtami o{b_.istemci, b_.hesap, b_.zamanlar, b_.saat, son_yenileme_istegi_};
        oturum_yenilemesi_iste(o);
        yeniden_planla(h, simdi);
    }

    // One pass over the queue: the head while it is due, then the next.
    void gec() {
        while (!kuyruk_.empty()) {
            Bekleyen& h = kuyruk_.front();
            const An simdi = b_.saat();
            if (h.sonraki_deneme > simdi) return;
            if (h.deneme_sayisi >= 1 && simdi - h.is.olusturma >= SURE_ASIMI) {
                // "Not sent" would have the operator enter it again, and a server that had it
                // would then hold it twice (a new client event id).
                if (h.belki_yazildi)
                    sonuclandir(YazmaDurumu{YazmaHali::Belirsiz, std::string(BELIRSIZ_METNI), {}}, true);
                else
                    sonuclandir(YazmaDurumu{YazmaHali::Gonderilmedi, {}, {}}, false);
                continue;
            }
            const std::optional<std::string> belirtec = b_.hesap.belirtec ? b_.hesap.belirtec() : std::nullopt;
            if (!belirtec) {
                oturum_yolu(h, simdi);
                return;
            }
            auto r = duzenlemeyi_yaz(b_.istemci, *belirtec, h.is.mac_anahtari, h.is.duzenleme, h.is.yazma_anahtari);
            if (r) {
                sonuclandir(YazmaDurumu::yazildi(), true);
                continue;
            }
            const SunucuHatasi& e = r.hata();
            using T = SunucuHatasi::Tur;
            const bool gol_ekle = std::holds_alternative<GolEkle>(h.is.duzenleme);
            auto basarisiz = [&](MacYazmaHatasi sinif) {
                sonuclandir(YazmaDurumu::reddedildi(sinif, sunucu::hata_metni(e)), false);
            };
            switch (e.tur) {
                case T::Ulasilamiyor:
                case T::SunucuArizasi:
                    if (gol_ekle) {
                        sonuclandir(YazmaDurumu{YazmaHali::Belirsiz, std::string(BELIRSIZ_METNI), {}}, true);
                        continue;
                    }
                    h.belki_yazildi = true;
                    yeniden_planla(h, simdi);
                    return;
                case T::OturumReddedildi:
                    oturum_yolu(h, simdi);
                    return;
                case T::GecersizAdres:
                case T::Okunamadi:
                    basarisiz(MacYazmaHatasi::Diger);
                    continue;
                case T::Reddedildi: break;
            }
            const MacYazmaHatasi sinif = sunucu_hatasindan(e);
            const bool yineleme = h.deneme_sayisi >= 1;
            if (sinif == MacYazmaHatasi::CiftCanliOlay && h.belki_yazildi) {
                // Every attempt carries the same client event id: after an attempt whose answer was
                // lost, the server has it from that attempt, so it is written.
                sonuclandir(YazmaDurumu::yazildi(), true);
            } else if (sinif == MacYazmaHatasi::Bulunamadi && silme_mi(h.is.duzenleme)) {
                sonuclandir(YazmaDurumu::yazildi(), true);
            } else if (sinif == MacYazmaHatasi::Cakisma && yineleme &&
                       (silme_mi(h.is.duzenleme) || std::holds_alternative<SaatIslemi>(h.is.duzenleme))) {
                sonuclandir(YazmaDurumu::yazildi(), true);
            } else if (sinif == MacYazmaHatasi::CokIstek) {
                yeniden_planla(h, simdi);
                return;
            } else {
                basarisiz(sinif);
            }
        }
    }

    YaziciBaslangici b_;
    std::deque<Bekleyen> kuyruk_;
    std::optional<An> son_yenileme_istegi_;
    uint64_t bildirilen_sayi_ = 0;
};

}  // namespace

Sonuc<void, SunucuHatasi> duzenlemeyi_yaz(const sunucu::ApiIstemcisi& istemci, std::string_view belirtec,
                                          std::string_view mac_kimligi, const MacDuzenlemesi& duzenleme,
                                          std::string_view istemci_olay_kimligi) {
    const auto k = komutu_kur(mac_kimligi, duzenleme, istemci_olay_kimligi);
    if (!k) return hata(kimlik_hatasi());
    return sunucu::yazma_istegi(istemci, belirtec, k->yontem, sunucu::adres(istemci.taban(), k->yol), k->govde);
}

void yazici_govdesi(YaziciBaslangici b) { Yazici(std::move(b)).calis(); }

is_parcacigi::IsParcacigi yaziciyi_baslat(YaziciBaslangici b) {
    return is_parcacigi::baslat("mac-yazici", [b = std::make_shared<YaziciBaslangici>(std::move(b))]() mutable {
        yazici_govdesi(std::move(*b));
    });
}

}  // namespace mac::isci
