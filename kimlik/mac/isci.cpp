#include "kimlik/mac/isci.h"

#include <array>
#include <type_traits>

#include "kimlik/gorsel.h"
#include "kimlik/mac/tel.h"
#include "kimlik/sunucu/zarf.h"

namespace mac::isci {

namespace {

using Sn = std::chrono::seconds;

constexpr uint64_t OKUMA_SURESI_SN = 20;
constexpr uint64_t TABLO_SURESI_SN = 4;

MacYazmaHatasi durumdan(uint16_t durum) {
    switch (durum) {
        case 403: return MacYazmaHatasi::Yasak;
        case 404: return MacYazmaHatasi::Bulunamadi;
        case 409: return MacYazmaHatasi::Cakisma;
        case 423: return MacYazmaHatasi::Kilitli;
        case 429: return MacYazmaHatasi::CokIstek;
        default: return MacYazmaHatasi::Reddedildi;
    }
}

Basarisiz basarisiz(CagriOrtami& o, const SunucuHatasi& h, uint16_t durum) {
    const MacYazmaHatasi sinif = sunucu_hatasindan(h, durum);
    if (sinif == MacYazmaHatasi::OturumReddedildi) oturum_yenilemesi_iste(o);
    return {sunucu::hata_metni(h), sinif};
}

// A failed call with the status it came with (0 when nothing was received).
struct CagriHatasi {
    SunucuHatasi hata;
    uint16_t durum = 0;
};

// The token rule, the GET and the envelope: the data, or the failure as it came.
Sonuc<json_oku::Veri, CagriHatasi> veriyi_getir(CagriOrtami& o, const std::string& belirtec, const std::string& yol,
                                                uint64_t sure_sn) {
    auto y = sunucu::getir(o.istemci, belirtec, sunucu::adres(o.istemci.taban(), yol), sure_sn);
    if (!y) return hata(CagriHatasi{std::move(y).hata(), 0});
    auto v = sunucu::yaniti_coz(y->durum, y->govde);
    if (!v) return hata(CagriHatasi{std::move(v).hata(), y->durum});
    return std::move(*v);
}

// The current token, or none after asking for a renewal.
std::optional<std::string> belirteci_al(CagriOrtami& o) {
    std::optional<std::string> b = o.hesap.belirtec ? o.hesap.belirtec() : std::nullopt;
    if (!b) oturum_yenilemesi_iste(o);
    return b;
}

constexpr std::string_view pencere_sozcugu(KesifPenceresi p) {
    switch (p) {
        case KesifPenceresi::Bugun: return "today";
        case KesifPenceresi::Hafta: return "week";
        case KesifPenceresi::Acik: break;
    }
    return "open";
}

}  // namespace

Sure yeniden_deneme_suresi(uint32_t deneme) {
    constexpr std::array<int, 4> saniye{1, 1, 2, 5};
    return deneme < saniye.size() ? Sure(Sn(saniye[deneme])) : Sure(Sn(10));
}

MacYazmaHatasi sunucu_hatasindan(const SunucuHatasi& h, uint16_t durum) {
    using T = SunucuHatasi::Tur;
    switch (h.tur) {
        case T::Ulasilamiyor: return MacYazmaHatasi::Ulasilamadi;
        case T::OturumReddedildi: return MacYazmaHatasi::OturumReddedildi;
        case T::Reddedildi:
            if (h.kod == "DESKTOP_IDENTITY_NOT_LINKED") return MacYazmaHatasi::KimlikBagliDegil;
            if (h.kod == "DESKTOP_LINKED_USER_UNAVAILABLE") return MacYazmaHatasi::BagliKullaniciYok;
            if (h.kod == "DUPLICATE_LIVE_EVENT") return MacYazmaHatasi::CiftCanliOlay;
            return durumdan(h.durum);
        case T::SunucuArizasi: return MacYazmaHatasi::SunucuArizasi;
        case T::Okunamadi:
            if (durum >= 400 && durum <= 499) return durumdan(durum);
            return MacYazmaHatasi::Diger;
        case T::GecersizAdres: break;
    }
    return MacYazmaHatasi::Diger;
}

void oturum_yenilemesi_iste(CagriOrtami& o) {
    const An simdi = o.saat();
    if (o.son_yenileme_istegi) {
        const An son = *o.son_yenileme_istegi;
        const auto gecen = simdi > son ? simdi - son : An::duration::zero();
        if (gecen < o.zamanlar.yenileme_araligi) return;
    }
    o.son_yenileme_istegi = simdi;
    if (o.hesap.yenile) o.hesap.yenile();
}

KonsolSonucu konsolu_getir(CagriOrtami& o, std::string_view mac_kimligi) {
    const auto belirtec = belirteci_al(o);
    if (!belirtec) return Basarisiz{std::string(OTURUM_HAZIR_DEGIL), MacYazmaHatasi::OturumReddedildi};
    if (!sunucu::kimlik_gecerli_mi(mac_kimligi))
        return basarisiz(o, SunucuHatasi::gecersiz_adres(std::string(KIMLIK_YAZILAMIYOR)), 0);
    auto v = veriyi_getir(o, *belirtec, "/matches/" + std::string(mac_kimligi) + "/console", OKUMA_SURESI_SN);
    if (!v) return basarisiz(o, v.hata().hata, v.hata().durum);
    auto k = tipler::konsol_oku(v->deger());
    if (!k) return basarisiz(o, SunucuHatasi::okunamadi(std::move(k).hata()), 0);
    return tipler::konsolu_donustur(std::move(*k), gorsel::adlayan(o.istemci.taban()));
}

TabloSonucu tablo_getir(CagriOrtami& o, std::string_view mac_kimligi, TabloTuru tur) {
    const auto belirtec = belirteci_al(o);
    if (!belirtec) return Basarisiz{std::string(OTURUM_HAZIR_DEGIL), MacYazmaHatasi::OturumReddedildi};
    if (!sunucu::kimlik_gecerli_mi(mac_kimligi))
        return basarisiz(o, SunucuHatasi::gecersiz_adres(std::string(KIMLIK_YAZILAMIYOR)), 0);
    const std::string yol = "/matches/" + std::string(mac_kimligi) + "/boards/" +
                            (tur == TabloTuru::PuanDurumu ? "standings" : "scorers");
    auto v = veriyi_getir(o, *belirtec, yol, TABLO_SURESI_SN);
    if (!v) {
        const SunucuHatasi& h = v.hata().hata;
        if (h.tur == SunucuHatasi::Tur::Okunamadi && h.metin.find("`data` yok") != std::string::npos)
            return TabloYok{};
        return basarisiz(o, h, v.hata().durum);
    }
    auto t = tipler::tablo_oku(v->deger());
    if (!t) return basarisiz(o, SunucuHatasi::okunamadi(std::move(t).hata()), 0);
    return tipler::tabloyu_duzenle(std::move(*t));
}

std::variant<guncelleme::Liste, Basarisiz> maclari_getir(CagriOrtami& o, KesifPenceresi pencere) {
    const auto belirtec = belirteci_al(o);
    if (!belirtec) return Basarisiz{std::string(OTURUM_HAZIR_DEGIL), MacYazmaHatasi::OturumReddedildi};
    auto v = veriyi_getir(o, *belirtec, "/matches?window=" + std::string(pencere_sozcugu(pencere)), OKUMA_SURESI_SN);
    if (!v) return basarisiz(o, v.hata().hata, v.hata().durum);
    auto k = tipler::kesif_oku(v->deger());
    if (!k) return basarisiz(o, SunucuHatasi::okunamadi(std::move(k).hata()), 0);
    guncelleme::Liste l;
    l.kesik = k->kesik;
    for (TelKesifMaci& m : k->maclar) {
        if (auto oge = tipler::liste_ogesi(std::move(m)))
            l.ogeler.push_back(std::move(*oge));
        else
            ++l.atlanan;
    }
    return l;
}

namespace {

// The reader's own state and its steps.
class Okuyucu {
public:
    explicit Okuyucu(OkuyucuBaslangici b) : b_(std::move(b)) {}

    void calis() {
        while (true) {
            const Sure bekleme = takip_edilen_ ? aralik_ : b_.zamanlar.bosta;
            const An son = b_.saat() + bekleme;
            const auto kalan = son - b_.saat();
            auto gelen = b_.istekler.al(kalan > An::duration::zero() ? kalan : An::duration::zero());
            if (!gelen) {
                if (b_.istekler.kapandi()) return;
                maci_yenile(false);
                continue;
            }
            if (!*gelen) {
                maci_yenile(false);
                continue;
            }
            std::visit([&](auto& istek) { isle(istek); }, **gelen);
        }
    }

private:
    CagriOrtami ortam() { return {b_.istemci, b_.hesap, b_.zamanlar, b_.saat, son_yenileme_istegi_}; }

    void gonder(MacGuncellemesi g) {
        if (b_.guncellemeler.gonder(std::move(g)) && b_.uyandirici) b_.uyandirici();
    }

    void isle(okuma::Kesfet& k) {
        CagriOrtami o = ortam();
        auto r = maclari_getir(o, k.pencere);
        if (auto* l = std::get_if<guncelleme::Liste>(&r)) {
            gonder(std::move(*l));
            return;
        }
        auto& h = std::get<Basarisiz>(r);
        gonder(guncelleme::Hata{std::move(h.metin), takip_edilen_.has_value(), h.sinif, takip_no_});
    }

    void isle(okuma::Takip& t) {
        (void)birak();
        takip_edilen_ = std::move(t.mac_kimligi);
        takip_no_ = t.takip;
        aralik_ = b_.zamanlar.normal;
        maci_yenile(true);
    }

    void isle(okuma::Birak&) { gonder(guncelleme::Kapandi{std::nullopt, std::nullopt, birak()}); }

    void isle(okuma::TabloYenile& t) {
        if (!takip_edilen_) return;
        tablolari_getir({t.tur});
        if (!mevcut_) return;
        MacDurumu kopya = *mevcut_;
        kopya.puan_tablosu = puan_durumu_;
        kopya.gol_krallari = gol_kralligi_;
        if (kopya == *mevcut_) return;
        gonder(guncelleme::Durum{kopya, saat_tabani_, elle_isaretler_gecerli_, takip_no_});
        gonderilen_taban_ = saat_tabani_;
        mevcut_ = std::move(kopya);
    }

    // Nothing followed; the renewal instant and the cue flag are kept. Returns the number of the
    // following let go.
    uint64_t birak() {
        const uint64_t biten = takip_no_;
        takip_edilen_.reset();
        takip_no_ = 0;
        mevcut_.reset();
        puan_durumu_ = {};
        gol_kralligi_ = {};
        son_tablo_denemesi_.reset();
        saat_tabani_.reset();
        gonderilen_taban_.reset();
        son_hata_sinifi_.reset();
        return biten;
    }

    void tablolari_getir(std::initializer_list<TabloTuru> turler) {
        if (!takip_edilen_) return;
        for (TabloTuru tur : turler) {
            CagriOrtami o = ortam();
            TabloSonucu r = tablo_getir(o, *takip_edilen_, tur);
            TabloDurumu& yuva = tur == TabloTuru::PuanDurumu ? puan_durumu_ : gol_kralligi_;
            if (auto* t = std::get_if<TelTablo>(&r)) {
                yuva = TabloDurumu{TabloHali::Yuklendi, std::move(*t), {}};
            } else if (std::holds_alternative<TabloYok>(r)) {
                yuva = TabloDurumu{TabloHali::HenuzYok, {}, {}};
            } else if (yuva.hal != TabloHali::Yuklendi) {
                // A failure never replaces a board that was loaded.
                yuva = TabloDurumu{TabloHali::Alinamadi, {}, std::move(std::get<Basarisiz>(r).metin)};
            }
        }
    }

    // The server's ms now as the base predicts it.
    static int64_t tahmin(const SaatReferansi& r, An simdi) { return referans_simdisi(r, simdi); }

    void maci_yenile(bool zorla) {
        if (!takip_edilen_) return;
        CagriOrtami o = ortam();
        KonsolSonucu r = konsolu_getir(o, *takip_edilen_);
        if (auto* h = std::get_if<Basarisiz>(&r)) {
            switch (h->sinif) {
                case MacYazmaHatasi::KimlikBagliDegil:
                case MacYazmaHatasi::BagliKullaniciYok:
                case MacYazmaHatasi::Yasak:
                case MacYazmaHatasi::Bulunamadi:
                case MacYazmaHatasi::Kilitli:
                case MacYazmaHatasi::Diger: {
                    gonder(guncelleme::Kapandi{std::move(h->metin), h->sinif, birak()});
                    return;
                }
                default:
                    break;
            }
            aralik_ = h->sinif == MacYazmaHatasi::CokIstek ? b_.zamanlar.yavas : b_.zamanlar.normal;
            if (zorla || son_hata_sinifi_ != h->sinif) {
                son_hata_sinifi_ = h->sinif;
                gonder(guncelleme::Hata{std::move(h->metin), true, h->sinif, takip_no_});
            }
            return;
        }
        KonsolOkumasi& k = std::get<KonsolOkumasi>(r);

        std::vector<TabloTuru> eksik;
        if (puan_durumu_.hal != TabloHali::Yuklendi) eksik.push_back(TabloTuru::PuanDurumu);
        if (gol_kralligi_.hal != TabloHali::Yuklendi) eksik.push_back(TabloTuru::GolKralligi);
        if (!eksik.empty()) {
            const An simdi = b_.saat();
            if (!son_tablo_denemesi_ || simdi - *son_tablo_denemesi_ >= b_.zamanlar.tablo_araligi) {
                son_tablo_denemesi_ = simdi;
                for (TabloTuru t : eksik) tablolari_getir({t});
            }
        }
        k.durum.puan_tablosu = puan_durumu_;
        k.durum.gol_krallari = gol_kralligi_;
        elle_isaretler_gecerli_ = k.elle_isaretler_gecerli;

        const An simdi = b_.saat();
        if (k.sunucu_zamani_ms) {
            const int64_t sunucu = *k.sunucu_zamani_ms;
            if (!saat_tabani_) {
                saat_tabani_ = SaatReferansi{sunucu, simdi};
            } else {
                const int64_t beklenen = tahmin(*saat_tabani_, simdi);
                // Forward at once, backward only beyond 2 s: a late reply must not pull the clock back.
                if (beklenen < sunucu || beklenen - sunucu > 2000) saat_tabani_ = SaatReferansi{sunucu, simdi};
            }
        }
        bool saat_kaydi = false;
        if (saat_tabani_ && !gonderilen_taban_) {
            saat_kaydi = true;
        } else if (saat_tabani_ && gonderilen_taban_) {
            const int64_t a = tahmin(*saat_tabani_, simdi), b = tahmin(*gonderilen_taban_, simdi);
            saat_kaydi = (a > b ? uint64_t(a) - uint64_t(b) : uint64_t(b) - uint64_t(a)) >= 1000;
        }

        if (!mevcut_ || zorla || k.durum != *mevcut_ || son_hata_sinifi_ || saat_kaydi) {
            gonder(guncelleme::Durum{k.durum, saat_tabani_, elle_isaretler_gecerli_, takip_no_});
            gonderilen_taban_ = saat_tabani_;
        }
        mevcut_ = std::move(k.durum);
        son_hata_sinifi_.reset();
        aralik_ = b_.zamanlar.normal;
    }

    OkuyucuBaslangici b_;
    std::optional<MacDurumu> mevcut_;
    std::optional<std::string> takip_edilen_;
    uint64_t takip_no_ = 0;  // the asker's number of the following, sent back with every answer about it
    TabloDurumu puan_durumu_;
    TabloDurumu gol_kralligi_;
    Sure aralik_ = b_.zamanlar.normal;
    std::optional<An> son_yenileme_istegi_;
    std::optional<An> son_tablo_denemesi_;
    std::optional<SaatReferansi> saat_tabani_;
    std::optional<SaatReferansi> gonderilen_taban_;
    bool elle_isaretler_gecerli_ = true;
    std::optional<MacYazmaHatasi> son_hata_sinifi_;
};

}  // namespace

void okuyucu_govdesi(OkuyucuBaslangici b) { Okuyucu(std::move(b)).calis(); }

is_parcacigi::IsParcacigi okuyucuyu_baslat(OkuyucuBaslangici b) {
    return is_parcacigi::baslat("mac", [b = std::make_shared<OkuyucuBaslangici>(std::move(b))]() mutable {
        okuyucu_govdesi(std::move(*b));
    });
}

}  // namespace mac::isci
