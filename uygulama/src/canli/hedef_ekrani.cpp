#include "uygulama/src/canli/hedef_ekrani.h"

#include <string.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <variant>

#include "ortak/ceviri.h"
#include "ortak/metin.h"
#include "uygulama/src/canli/hedef.h"
#include "uygulama/src/canli/hedef_secimi.h"
#include "uygulama/src/hat/hedef_metinleri.h"
#include "uygulama/src/kit/kit.h"
#include "uygulama/src/kit/sayfa.h"
#include "uygulama/src/kit/tema.h"

namespace hedef_ekrani {

using arayuz::Dugme;
using arayuz::Etiket;
using arayuz::Renk;
using arayuz::Ui;

namespace {

namespace rk {
constexpr Renk KIRMIZI = arayuz::renk(0xE5484D);
}  // namespace rk

// The platforms publish these RTMPS ingest servers; the others hand out their address per account.
constexpr std::array<HazirHedef, 11> HAZIRLAR{{
    {"YouTube", "", "", "rtmps://a.rtmps.youtube.com/live2"},
    {"Twitch", "", "", "rtmps://live.twitch.tv/app"},
    {"Facebook", "", "", "rtmps://live-api-s.facebook.com/rtmp"},
    {"Kick", "Kick → Creator Dashboard → Channel → Stream URL and Key: \"Stream URL\"yi kopyala.",
     "rtmps://… (panelden yapıştır)", ""},
    {"Instagram",
     "Instagram (bilgisayardan) → Oluştur → Canlı → yayın yazılımıyla: \"Yayın URL'si\"ni kopyala. Her yayında "
     "değişir.",
     "rtmps://… (panelden yapıştır)", ""},
    {"TikTok",
     "TikTok LIVE Center → Canlı yayın → yayın yazılımı: \"Sunucu URL'si\"ni kopyala (hesabın canlı yayına uygun "
     "olmalı).",
     "rtmps://… (panelden yapıştır)", ""},
    {"LinkedIn", "LinkedIn → Etkinlik oluştur → Canlı yayın, harici araç: \"Stream URL\"yi kopyala.",
     "rtmps://… (panelden yapıştır)", ""},
    {"X", "X Media Studio → Producer → Kaynak oluştur: \"RTMPS URL\"yi kopyala.", "rtmps://… (panelden yapıştır)", ""},
    {"Vimeo", "Vimeo → Etkinlik → Harici kodlayıcı → Stream paneli: \"RTMPS URL\"yi kopyala.",
     "rtmps://… (panelden yapıştır)", ""},
    {"Restream", "Restream → Ayarlar → RTMPS: URL'yi kopyala (bir yayınla birçok platform).",
     "rtmps://… (panelden yapıştır)", ""},
    {"SRT",
     "Sunucunun verdiği SRT adresini yaz (zayıf internette RTMP'den dayanıklı). Akış kimliğini (streamid) ve varsa "
     "parolayı hedefi ekledikten sonra kartından gir.",
     "srt://sunucu:kapı", ""},
}};

const HazirHedef* secili_hazir(const HedefEkrani& e) {
    return e.hazir_secim && *e.hazir_secim < HAZIRLAR.size() ? &HAZIRLAR[*e.hazir_secim] : nullptr;
}

std::string t(std::string_view m) { return std::string(ceviri::t(m)); }

// Quality names as the operator reads them; "4K" in capitals.
std::string kalite_etiketi(Kalite k) { return k == Kalite::K4 ? "4K" : std::string(kalite_adi(k)); }

bool dugme(Ui& ui, std::string_view metin, std::string_view kimlik = {}) {
    return ui.dugme(Dugme::yazili(t(metin)), kimlik).tiklandi;
}

void yazi(Ui& ui, std::string metin, float boy, Renk r, Etiket::Kaydirma k = Etiket::Kaydirma::Acik) {
    ui.etiket({std::move(metin), boy, std::nullopt, r, k});
}

Renk canli_rengi(uint8_t r) { return r == 0 ? rk::KIRMIZI : r == 1 ? tema::renk::UYARI : tema::renk::HATA; }

const HedefCanliDurumu* canli_durumu(const SayfaGirdisi& g, uint32_t id) {
    for (const auto& c : g.canli)
        if (c.kimlik == id) return &c;
    return nullptr;
}

const SinamaSonucu* sinama_sonucu(const SayfaGirdisi& g, uint32_t id) {
    for (const auto& [k, s] : g.sinama_sonuclari)
        if (k == id) return &s;
    return nullptr;
}

// The open secret entry's text goes nowhere but into the request: every other copy is wiped.
void sir_metnini_sil(std::string& s) {
    if (!s.empty()) explicit_bzero(s.data(), s.size());
    s.clear();
}

void hedef_satiri(Ui& ui, const Hedef& h, const SayfaGirdisi& g, HedefEkrani& e, HedefIstekleri& istek) {
    arayuz::Satir s;
    ui.satir(s, [&](Ui& u) {
        u.etiket({h.ad, 13.0f, tema::YAZI_ORTA, tema::renk::YAZI, Etiket::Kaydirma::Kapali});
        kit::rozet(u, kit::turkce_buyuk_harf(hedef::protokol_adi(h.protokol)), tema::renk::IKINCIL);
        if (const auto* c = canli_durumu(g, h.id)) {
            kit::rozet(u, c->rozet, canli_rengi(c->renk));
            if (c->ayrinti)
                u.etiket({*c->ayrinti, 11.5f, std::nullopt, c->uyari ? tema::renk::UYARI : tema::renk::IKINCIL, Etiket::Kaydirma::Uc});
        }
        // The row's buttons from its right end.
        arayuz::Satir sag;
        sag.yon = arayuz::Yon::SagdanSola;
        u.satir(sag, [&](Ui& r) {
            if (e.silme_onayi != h.id && dugme(r, "Sil", "sil")) e.silme_onayi = h.id;
            bool dahil = h.dahil;
            if (r.onay_kutusu(dahil, t("Yayına dahil")).degisti) istek.hedef_dahil = {h.id, dahil};
        });
    });
}

void baglanti_sinama_dugmesi(Ui& ui, const Hedef& h, const SayfaGirdisi& g, HedefEkrani& e) {
    const SinamaSonucu* s = sinama_sonucu(g, h.id);
    const bool suruyor = s && std::holds_alternative<SinamaSonucu::Sinaniyor>(s->deger);
    arayuz::Satir sa;
    ui.satir(sa, [&](Ui& u) {
        u.devre_disi(suruyor, [&](Ui& d) {
            if (dugme(d, "Bağlantıyı sına", "sina")) e.bekleyen_sinama = h.id;
            d.ipucu(ceviri::t("Sunucuya bağlanıp hemen ayrılır; yayın açılmaz, izleyici bir şey görmez"));
        });
        if (s) {
            const SinamaSatiri satir = sinama_sonucu_metni(*s);
            constexpr Renk renkler[] = {tema::renk::IKINCIL, tema::renk::TAMAM, tema::renk::UYARI, tema::renk::HATA};
            u.etiket({satir.metin, 11.5f, std::nullopt, renkler[uint8_t(satir.tur) & 3], Etiket::Kaydirma::Uc});
        }
    });
}

void hedef_kalitesi_secimi(Ui& ui, const Hedef& h, const HedefEkrani& e, HedefIstekleri& istek) {
    const Kalite A = e.ana_kalite;
    const Kalite D = h.kalite;
    const bool kendi = D != Kalite::Yok;
    const std::optional<Kalite> S = kendi ? std::optional(std::min(A, D)) : std::nullopt;
    arayuz::Satir sa;
    sa.kaydir = true;
    ui.satir(sa, [&](Ui& u) {
        u.etiket({t("Kalite"), 11.5f, std::nullopt, tema::renk::SOLUK, Etiket::Kaydirma::Kapali});
        if (u.secilebilir(!kendi || D >= A, ceviri::t_doldur("Hesabın kalitesi ({})", {{"", kalite_etiketi(A)}}))
                .tiklandi)
            istek.hedef_kalitesi = {h.id, Kalite::Yok};
        for (int q = int(A) - 1; q >= 0; --q) {
            const Kalite k = Kalite(q);
            if (u.secilebilir(S == k, kalite_etiketi(k)).tiklandi) istek.hedef_kalitesi = {h.id, k};
            u.ipucu(ceviri::t("Bu hedefe daha düşük kalitede gönderilir (ör. Instagram için 720p)"));
        }
    });
}

// The stream-id note of an SRT address whose query names "streamid".
std::optional<std::string> akis_kimligi_notu(const Hedef& h) {
    if (h.protokol != Protokol::Srt) return std::nullopt;
    const auto sema = h.adres.find("://");
    if (sema == std::string::npos) return std::nullopt;
    for (const auto& p : hedef::sorgu_adlari(std::string_view(h.adres).substr(sema + 3))) {
        if (hedef::parametre_adi_duzle(p.ad) != "streamid") continue;
        const bool dosyada_ayni = hedef::adresi_gizle(h.adres, false) == h.adres;
        return ceviri::t_doldur(dosyada_ayni ? "Adreste {ad} var — SRT bunu yönlendirme için ister. Bu değer kısa olduğu "
                                               "için dosyada duruyor; sağlayıcın buraya yayın jetonu koyarsa o jeton "
                                               "dosyaya YAZILMAZ ve adresi yeniden girmen gerekir."
                                             : "Adreste {ad} var — SRT bunu yönlendirme için ister. Değeri ekranda da "
                                               "dosyada da gizliyoruz, yani uygulamayı kapatınca bu adres eksik geri "
                                               "gelir: yeniden girmen gerekir.",
                                {{"ad", p.ad}});
    }
    return std::nullopt;
}

// One secret row: stored (badge and delete), open here (masked field), or the open button.
struct SirSatiri {
    const char* kayitli;
    const char* sil;
    const char* ac;
    const char* ac_ipucu;
    const char* alan_ipucu;
};
constexpr SirSatiri ANAHTAR{"anahtar kayıtlı", "Anahtarı sil", "Yayın anahtarını gir",
                            "Platformun panelindeki yayın anahtarı.", "yayın anahtarını yapıştır"};
constexpr SirSatiri AKIS_KIMLIGI{"akış kimliği kayıtlı", "Akış kimliğini sil", "Akış kimliğini gir",
                                 "Sunucunun verdiği akış kimliği (streamid). Sunucu istemiyorsa herhangi bir ad yaz.",
                                 "akış kimliğini (streamid) yapıştır"};
constexpr SirSatiri PAROLA{"parola kayıtlı", "Parolayı sil", "Parola gir (isteğe bağlı)",
                           "Sunucu şifreli SRT istiyorsa (passphrase): 10-80 karakter. Anahtar Zinciri'nde saklanır.",
                           "SRT parolası (10-80 karakter)"};

enum class SirSonucu : uint8_t { Yok, Sil, Kaydet, Ac };

SirSonucu sir_satiri(Ui& ui, const SirSatiri& m, bool kayitli, const Hedef& h, SirAlani& giris, std::string_view kimlik) {
    SirSonucu sonuc = SirSonucu::Yok;
    arayuz::Satir sa;
    ui.kimlik(kimlik, [&](Ui& k) {
        k.satir(sa, [&](Ui& u) {
            if (kayitli) {
                kit::rozet(u, t(m.kayitli), tema::renk::TAMAM);
                if (dugme(u, m.sil)) sonuc = SirSonucu::Sil;
            } else if (giris.acik_hedef == h.id) {
                u.sonraki_gizli();
                const auto y = u.alan("sir", giris.metin, ceviri::t(m.alan_ipucu), true, std::min(u.bos_genislik(), 260.0f));
                if (y.enter_ile_birakildi) sonuc = SirSonucu::Kaydet;
                if (dugme(u, "Kaydet")) sonuc = SirSonucu::Kaydet;
                if (dugme(u, "Vazgeç")) {
                    u.gizli_alani_sil(giris.metin);
                    giris.mesaj.reset();
                    giris.acik_hedef.reset();
                }
            } else {
                if (dugme(u, m.ac)) sonuc = SirSonucu::Ac;
                u.ipucu(ceviri::t(m.ac_ipucu));
            }
        });
    });
    return sonuc;
}

void sir_girisini_ac(Ui& ui, SirAlani& giris, uint32_t id) {
    ui.gizli_alani_sil(giris.metin);
    giris.mesaj.reset();
    giris.acik_hedef = id;
}

void kirmizi_not(Ui& ui, std::string_view metin) { kit::durum_notu(ui, tema::renk::HATA, metin); }

}  // namespace

std::span<const HazirHedef> hazir_hedefler() { return HAZIRLAR; }

std::string adres_satiri(std::string_view adres) {
    for (const auto& h : HAZIRLAR) {
        if (h.sabit_adres.empty() || !adres.starts_with(h.sabit_adres)) continue;
        const std::string_view kalan = adres.substr(h.sabit_adres.size());
        // Only a whole path part counts: ".../live2x" is someone else's server.
        if (kalan.empty() || !(std::isalnum(static_cast<unsigned char>(kalan[0])) || static_cast<unsigned char>(kalan[0]) >= 0x80))
            return ceviri::t_doldur("{} · hazır sunucu", {{"", h.ad}});
    }
    return hedef::adresi_gizle(adres, true);
}

void yayin_anahtari_girisi(Ui& ui, const Hedef& h, HedefEkrani& e, HedefIstekleri& istek) {
    const bool srt = h.protokol == Protokol::Srt;
    switch (sir_satiri(ui, srt ? AKIS_KIMLIGI : ANAHTAR, h.anahtar_kayitli, h, e.anahtar_alani, "anahtar")) {
        case SirSonucu::Sil: istek.hedef_anahtari_sil = h.id; break;
        case SirSonucu::Ac: sir_girisini_ac(ui, e.anahtar_alani, h.id); break;
        case SirSonucu::Kaydet: {
            SirAlimi a = sir_alanini_al(e.anahtar_alani);
            ui.gizli_alani_sil(e.anahtar_alani.metin);
            if (a.tur != SirAlimi::Tur::Alindi) break;
            // Kept exactly as typed: a key is the platform's, and a space in it may be its own.
            istek.hedef_anahtari_kaydet = {a.hedef, a.metin};
            sir_metnini_sil(a.metin);
            break;
        }
        case SirSonucu::Yok: break;
    }
}

void srt_parolasi_girisi(Ui& ui, const Hedef& h, HedefEkrani& e, HedefIstekleri& istek) {
    switch (sir_satiri(ui, PAROLA, h.parola_kayitli, h, e.parola_alani, "parola")) {
        case SirSonucu::Sil: istek.hedef_parolasi_sil = h.id; break;
        case SirSonucu::Ac: sir_girisini_ac(ui, e.parola_alani, h.id); break;
        case SirSonucu::Kaydet: {
            // Counted in bytes as typed: the server compares bytes. The text stays to be corrected.
            const size_t n = e.parola_alani.metin.size();
            if (n < 10 || n > 80) {
                e.parola_alani.mesaj = t("Parola 10-80 karakter olmalı.");
                break;
            }
            SirAlimi a = sir_alanini_al(e.parola_alani);
            ui.gizli_alani_sil(e.parola_alani.metin);
            if (a.tur != SirAlimi::Tur::Alindi) break;
            istek.hedef_parolasi_kaydet = {a.hedef, a.metin};
            sir_metnini_sil(a.metin);
            break;
        }
        case SirSonucu::Yok: break;
    }
}

void hedef_kartini_ciz(Ui& ui, const Hedef& h, const SayfaGirdisi& g, HedefEkrani& e, HedefIstekleri& istek) {
    ui.kimlik("hedef-" + std::to_string(h.id), [&](Ui& u) {
        hedef_satiri(u, h, g, e, istek);
        const std::string adres = adres_satiri(h.adres);
        u.etiket({adres, 11.5f, std::nullopt, tema::renk::IKINCIL, Etiket::Kaydirma::Uc});
        if (adres.size() != h.adres.size() && adres.find(" · ") != std::string::npos)
            u.ipucu(hedef::adresi_gizle(h.adres, true));
        u.bosluk(4);
        baglanti_sinama_dugmesi(u, h, g, e);
        u.bosluk(4);
        hedef_kalitesi_secimi(u, h, e, istek);
        bool dikey = h.dikey;
        if (u.onay_kutusu(dikey, t("Dikey görüntü (9:16)")).degisti) istek.hedef_dikey = {h.id, dikey};
        u.ipucu(ceviri::t("Telefon ekranı için (TikTok, Instagram, Reels): program ortadan kırpılır, grafikler dikey yerleşir"));
        if (const auto* c = canli_durumu(g, h.id); c && c->mesaj) {
            u.bosluk(4);
            kirmizi_not(u, *c->mesaj);
        }
        if (h.protokol == Protokol::Rtmp) {
            u.bosluk(4);
            kit::durum_notu(u, tema::renk::UYARI, ceviri::t("Şifresiz bağlantı (rtmp): yayın anahtarı korunmadan gider."));
        }
        if (const auto n = akis_kimligi_notu(h)) {
            u.bosluk(4);
            kit::durum_notu_kaydirmali(u, tema::renk::UYARI, *n);
        }
        u.bosluk(4);
        // The full check, so that a card never reads ready while going live would skip it.
        if (const auto engel = hedefin_yayin_engeli(h))
            kit::durum_notu(u, tema::renk::UYARI, *engel);
        else
            kit::durum_notu(u, tema::renk::TAMAM, ceviri::t("Yayına hazır."));
        u.bosluk(8);
        yayin_anahtari_girisi(u, h, e, istek);
        if (e.anahtar_alani.acik_hedef == h.id && e.anahtar_alani.mesaj) {
            u.bosluk(4);
            kirmizi_not(u, *e.anahtar_alani.mesaj);
        }
        if (h.protokol == Protokol::Srt) {
            u.bosluk(4);
            srt_parolasi_girisi(u, h, e, istek);
            if (e.parola_alani.acik_hedef == h.id && e.parola_alani.mesaj) {
                u.bosluk(4);
                kirmizi_not(u, *e.parola_alani.mesaj);
            }
        }
        if (e.hedef_hatasi && e.hedef_hatasi->first == h.id) {
            u.bosluk(4);
            kit::hata_metni_kutusu(u, e.hedef_hatasi->second);
        }
        if (e.silme_onayi == h.id) {
            u.bosluk(4);
            kirmizi_not(u, ceviri::t("Emin misin? Hedef ve kayıtlı yayın anahtarı silinecek — geri alınamaz."));
            arayuz::Satir sa;
            u.satir(sa, [&](Ui& r) {
                r.kimlik("silme-onayi", [&](Ui& o) {
                    if (dugme(o, "Sil")) {
                        e.silme_onayi.reset();
                        istek.hedef_sil = h.id;
                    }
                    if (dugme(o, "Vazgeç")) e.silme_onayi.reset();
                });
            });
        }
    });
}

std::string zayif_baglanti_metni(Kalite ana, ZayifBaglanti seviye) {
    static constexpr uint32_t carpan[] = {100, 75, 50, 30};
    const uint32_t B = kalite_yayin_bit_hizi(ana);
    const uint32_t A = std::max(B / 8, uint32_t(uint64_t(B) * carpan[uint8_t(seviye) & 3] / 100));
    const auto mb = [](uint32_t b, bool ondalik) {
        return ceviri::t_doldur("{},{} Mb/sn", {{"", std::to_string(b / 1'000'000)},
                                               {"", ondalik ? std::to_string((b % 1'000'000) / 100'000) : "0"}});
    };
    return ceviri::t_doldur(
        "Yayın {once} yerine {sonra} ile çıkar. Çözünürlük aynı kalır; görüntü biraz yumuşar, takılma azalır.",
        {{"once", mb(B, false)}, {"sonra", mb(A, true)}});
}

void zayif_baglanti_secenegi(Ui& ui, const HedefEkrani& e, HedefIstekleri& istek) {
    const ZayifBaglanti L = e.zayif_baglanti;
    ui.devre_disi(e.yayin_suruyor, [&](Ui& u) {
        bool acik = L != ZayifBaglanti::Kapali;
        if (u.onay_kutusu(acik, t("Zayıf internet bağlantısı")).degisti)
            istek.zayif_baglanti_istegi = acik ? ZayifBaglanti::Yari : ZayifBaglanti::Kapali;
        if (e.yayin_suruyor) u.ipucu(ceviri::t("Yayın sürerken değiştirilemez; sonraki yayında geçerli olur."));
    });
    if (L == ZayifBaglanti::Kapali) {
        yazi(ui,
             t("İnternetin yavaşsa işaretle: yayın daha düşük bit hızıyla başlar. Yayın sırasında ağ yavaşlarsa kalite "
               "zaten kendiliğinden düşer."),
             11, tema::renk::SOLUK);
        return;
    }
    static constexpr std::pair<const char*, const char*> seviyeler[] = {
        {"Biraz düşür", "75"}, {"Yarıya düşür", "50"}, {"Çok düşür", "30"}};
    arayuz::Satir sa;
    sa.kaydir = true;
    ui.devre_disi(e.yayin_suruyor, [&](Ui& d) {
        d.satir(sa, [&](Ui& u) {
            for (uint8_t i = 0; i < 3; ++i) {
                const auto s = ZayifBaglanti(i + 1);
                const std::string etiket =
                    ceviri::t_doldur("{ad} (%{y})", {{"ad", ceviri::t(seviyeler[i].first)}, {"y", seviyeler[i].second}});
                if (u.secilebilir(s == L, etiket).tiklandi && s != L) istek.zayif_baglanti_istegi = s;
            }
        });
    });
    yazi(ui, zayif_baglanti_metni(e.ana_kalite, L), 11, tema::renk::IKINCIL);
}

void iso_secenegi_ciz(Ui& ui, bool iso, bool kayit_suruyor, std::optional<bool>& degisen) {
    ui.devre_disi(kayit_suruyor, [&](Ui& u) {
        bool deger = iso;
        if (u.onay_kutusu(deger, t("Her kaynağı ayrı dosyaya da kaydet")).degisti) degisen = deger;
        u.ipucu(ceviri::t("Kayıt sürerken değiştirilemez; sonraki kayıtta geçerli olur."));
    });
    yazi(ui,
         ceviri::t_doldur("Kaydı başlatınca, yayındaki görüntünün yanında açık her kameranın (en çok {n}) temiz görüntüsü "
                          "de ayrı bir dosyaya yazılır: grafik ve geçiş olmadan, sessiz. Montajda açıyı sonradan seçmek "
                          "için. Dosyalar kaydın yanında, kaynağın adıyla durur; her dosya diskte ayrıca yer kaplar.",
                          {{"n", "4"}}),
         11, tema::renk::SOLUK);
}

void hedefi_ekle(HedefEkrani& e, HedefIstekleri& istek) {
    const HazirHedef* h = secili_hazir(e);
    std::string ad(metin::kirp(e.yeni_hedef_adi));
    if (ad.empty()) ad = h ? std::string(h->ad) : t("Özel hedef");
    const std::string adres(metin::kirp(h && !h->sabit_adres.empty() ? h->sabit_adres : e.yeni_hedef_adresi));
    auto d = hedef::adresi_dogrula(adres);
    if (!d) {
        e.adres_hatasi = hedef::adres_hatasi_metni(d.hata());
        return;
    }
    e.adres_hatasi.reset();
    istek.yeni_hedef = {std::move(ad), adres};
}

namespace {

void hedefler_bolumu(Ui& ui, HedefEkrani& e, const SayfaGirdisi& g, HedefIstekleri& istek) {
    kit::kalin_baslik(ui, t("HEDEFLER"));
    ui.bosluk(8);
    if (e.kaydetme_hatasi) {
        kit::hata_metni_kutusu(ui, *e.kaydetme_hatasi);
        ui.bosluk(8);
    }
    if (e.silme_uyarisi) {
        kit::hata_metni_kutusu(ui, *e.silme_uyarisi);
        if (dugme(ui, "Tamam, kaydı sildim")) e.silme_uyarisi.reset();
        ui.bosluk(8);
    }
    if (g.hedefler.empty()) {
        yazi(ui, t("Henüz yayın hedefi yok."), 12.5f, tema::renk::IKINCIL);
        yazi(ui, t("Yeni hedef bölümünden YouTube, Twitch ya da kendi sunucunun adresini ekle."), 11, tema::renk::SOLUK);
        ui.bosluk(12);
        return;
    }
    for (const auto& h : g.hedefler) {
        kit::kart(ui, [&](Ui& k) { hedef_kartini_ciz(k, h, g, e, istek); });
        ui.bosluk(8);
    }
}

void yeni_hedef_bolumu(Ui& ui, HedefEkrani& e, HedefIstekleri& istek) {
    kit::kalin_baslik(ui, t("YENİ HEDEF"));
    ui.bosluk(4);
    arayuz::Satir sa;
    sa.kaydir = true;
    ui.satir(sa, [&](Ui& u) {
        for (uint8_t i = 0; i < HAZIRLAR.size(); ++i)
            if (u.secilebilir(e.hazir_secim == size_t(i), HAZIRLAR[i].ad).tiklandi) {
                e.hazir_secim = size_t(i);
                e.adres_hatasi.reset();
            }
        if (u.secilebilir(!secili_hazir(e), t("Başka adres")).tiklandi) e.hazir_secim.reset();
    });
    const HazirHedef* h = secili_hazir(e);
    ui.bosluk(8);
    ui.etiket({t("Takma ad"), 11.5f, std::nullopt, tema::renk::SOLUK});
    ui.alan("takma-ad", e.yeni_hedef_adi, h ? h->ad : ceviri::t("Özel hedef"), false, std::min(ui.bos_genislik(), 300.0f));
    yazi(ui, t("Yalnız bu uygulamada görünür; hedefleri ayırt etmen için. Boş bırakabilirsin."), 11, tema::renk::SOLUK);
    ui.bosluk(4);
    ui.etiket({t("Adres"), 11.5f, std::nullopt, tema::renk::SOLUK});
    if (h && !h->sabit_adres.empty()) {
        yazi(ui, std::string(h->sabit_adres), 12, tema::renk::IKINCIL);
    } else {
        if (h) yazi(ui, t(h->yardim), 11, tema::renk::IKINCIL);
        const std::string ipucu = h ? t(h->ipucu) : t("rtmps://sunucu/uygulama");
        if (ui.alan("adres", e.yeni_hedef_adresi, ipucu, false, std::min(ui.bos_genislik(), 420.0f)).degisti)
            e.adres_hatasi.reset();
    }
    ui.bosluk(8);
    if (dugme(ui, "Hedefi ekle")) hedefi_ekle(e, istek);
    if (e.adres_hatasi) {
        ui.bosluk(8);
        kit::hata_metni_kutusu(ui, *e.adres_hatasi);
    }
}

}  // namespace

void yayin_ayarlari_sayfasi(Ui& ui, HedefEkrani& e, const SayfaGirdisi& g, HedefIstekleri& istek) {
    enum Bolum : uint8_t { Hedefler, Baglanti, YeniHedef, Kayit };
    // Opened again after another page, it starts at its top as every page does.
    ui.kaydirma("yayin-ayarlari", 0, [&](Ui& k) {
        sayfa::sayfa_cercevesi(k, 2, 4, [&](Ui& u, uint32_t, float, std::span<const size_t> kartlar) {
            // One column runs 0 1 2 3; with two, HEDEFLER stands alone on the left and the form leads the right.
            const bool iki = kartlar.size() < 4;
            bool ilk = true;
            for (size_t i : kartlar) {
                static constexpr Bolum tek[] = {Hedefler, Baglanti, YeniHedef, Kayit};
                static constexpr Bolum cift[] = {Hedefler, YeniHedef, Baglanti, Kayit};
                if (!ilk) u.bosluk(16);
                ilk = false;
                switch ((iki ? cift : tek)[i]) {
                    case Hedefler: hedefler_bolumu(u, e, g, istek); break;
                    case YeniHedef: yeni_hedef_bolumu(u, e, istek); break;
                    case Baglanti:
                        kit::kalin_baslik(u, t("BAĞLANTI"));
                        u.bosluk(8);
                        kit::kart(u, [&](Ui& c) { zayif_baglanti_secenegi(c, e, istek); });
                        break;
                    case Kayit:
                        kit::kalin_baslik(u, t("KAYIT"));
                        u.bosluk(8);
                        kit::kart(u, [&](Ui& c) { iso_secenegi_ciz(c, g.iso, g.kayit_suruyor, istek.iso_kaydi_istegi); });
                        break;
                }
            }
        });
    });
}

}  // namespace hedef_ekrani
