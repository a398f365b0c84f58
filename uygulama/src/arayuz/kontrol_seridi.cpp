#include "uygulama/src/arayuz/kontrol_seridi.h"

#include <charconv>
#include <cstdio>

#include "ortak/ceviri.h"
#include "uygulama/src/arayuz/monitorler.h"
#include "uygulama/src/kit/kit.h"
#include "uygulama/src/kit/tema.h"
#include "yakalama/kaynak.h"

namespace arayuz {

namespace {

constexpr Vek2 kDugmeBoyu{92, 38};

struct Bicim {
    uint8_t deger;
    const char* metin;
    const char* ipucu;
};
constexpr Bicim kBicimler[] = {
    {0, "Çapraz", "GEÇ iki kaynağı yumuşakça karıştırır"},
    {1, "Silme", "GEÇ gelen kaynağı soldan sağa keskin bir kenarla getirir"},
    {2, "Kayma", "GEÇ gelen kaynağı sağdan kaydırarak getirir, gideni sola iter"},
};

// The chosen video's name; none when no video is chosen or the library no longer holds it.
std::optional<std::string> etkin_video(const KontrolGirdisi& g) {
    if (!g.gecis_videosu) return std::nullopt;
    for (const auto& [id, ad] : g.videolar)
        if (id == *g.gecis_videosu) return ad;
    return std::nullopt;
}

void tekrar_dugmeleri(Ui& ui, const KontrolGirdisi& g, ArayuzIstekleri& istekler) {
    const std::string kapali_ipucu(ceviri::t("Kayıt ya da yayın sürerken çalışır: son saniyeler yalnız o sırada tutulur"));
    const std::string sn = std::to_string(g.tekrar_sn);
    ui.devre_disi(!g.kayit_ya_da_yayin, [&](Ui& u) {
        Dugme d;
        d.parcalar.push_back({std::string(ceviri::t("TEKRAR")), 14.0f, tema::YAZI_KALIN, kBeyaz});
        d.dolgu = Renk{217, 167, 52, 217};
        d.en_az_boy = kDugmeBoyu;
        if (u.dugme(d).tiklandi) istekler.tekrar_iste = true;
        u.ipucu(g.kayit_ya_da_yayin
                    ? ceviri::t_doldur("Son {} saniyeyi %{} hızda programa alır; bitince önceki kaynağa döner",
                                       {{"", sn}, {"", std::to_string(g.tekrar_hizi)}})
                    : kapali_ipucu);
        Dugme k = Dugme::yazili(std::string(ceviri::t("Klibi kaydet")));
        k.en_az_boy = {0, kDugmeBoyu.y};
        if (u.dugme(k).tiklandi) istekler.klip_kaydet = true;
        u.ipucu(g.kayit_ya_da_yayin ? ceviri::t_doldur("Son {} saniyeyi kayıt klasörüne ayrı bir video olarak kaydeder",
                                                       {{"", sn}})
                                    : kapali_ipucu);
    });
}

void gecis_secimleri(Ui& ui, const KontrolGirdisi& g, ArayuzIstekleri& istekler) {
    const std::optional<std::string> video = etkin_video(g);
    for (const Bicim& b : kBicimler) {
        if (ui.secilebilir(!video && g.gecis_bicimi == b.deger, ceviri::t(b.metin)).tiklandi) {
            istekler.gecis_bicimi_secimi = b.deger;
            istekler.gecis_videosu_secimi = std::optional<uint32_t>{};
        }
        ui.ipucu(ceviri::t(b.ipucu));
    }
    if (!g.videolar.empty()) {
        const std::string ipucu(ceviri::t("GEÇ bu videoyu tam ekran oynatır, bitince önizlemedeki kaynağa geçer"));
        std::vector<AcilirSatiri> secenekler{{std::string(ceviri::t("Yok (biçimle geç)"))}};
        size_t secili = 0;
        for (size_t i = 0; i < g.videolar.size(); ++i) {
            secenekler.push_back({g.videolar[i].second, true, std::nullopt, ipucu});
            if (video && g.gecis_videosu == g.videolar[i].first) secili = i + 1;
        }
        const std::string kapali =
            video ? ceviri::t_doldur("Video: {ad}", {{"ad", *video}}) : std::string(ceviri::t("Geçiş videosu"));
        if (ui.acilir("gecis-videosu", secili, secenekler, 150, kapali).tiklandi) {
            istekler.gecis_videosu_secimi =
                secili == 0 ? std::optional<uint32_t>{} : std::optional<uint32_t>{g.videolar[secili - 1].first};
        }
        ui.ipucu(ipucu);
    }
    if (!video) {
        kit::olcum_kutusu(ui, ceviri::t("geçiş"), sure_metni(g.gecis_suresi), tema::renk::IKINCIL);
        float sure = g.gecis_suresi;
        // Only the number, with the tile's decimal sign: the tile beside it names the unit in the
        // interface's language.
        const char isaret = ceviri::DIL.load() == 1 ? '.' : ',';
        if (ui.surukle("gecis-suresi", sure, 0.05f, 0.1f, 3.0f, "%.2f", isaret).degisti) istekler.gecis_suresi_istegi = sure;
    }
    if (g.gecis_suruyor) {
        ui.bosluk(8);
        kit::olcum_kutusu(ui, ceviri::t("geçiş ilerlemesi"), ilerleme_metni(g.gecis_gecen, g.gecis_toplam),
                          tema::renk::UYARI);
    }
}

// What the right-hand group keeps however narrow the strip: the way back from operator view, the
// source count and the status note.
Dugme tam_gorunum_dugmesi() { return Dugme::yazili("\uE09A " + std::string(ceviri::t("Tam görünüm"))); }

float dugme_genisligi(const Ui& ui, const Dugme& d) {
    const auto& stil = ui.baglam().stil();
    const auto& b = stil.bicim(YaziStili::Dugme);
    return ui.metin_boyutu({d.parcalar.front().metin, b.boy, b.aile}).x + 2 * stil.dugme_ic_boslugu.x;
}

Etiket kaynak_sayisi(const KontrolGirdisi& g) {
    return {ceviri::t_doldur("{} kaynak", {{"", std::to_string(g.kaynaklar.size())}}), 11.5f, std::nullopt,
            tema::renk::SOLUK};
}

// The status note's dot with the room around it.
float nokta_genisligi(const Ui& ui) { return 7 + 2 + 2 * ui.oge_araligi().x; }

// The width those take side by side, with their spaces.
float sag_grup_genisligi(const Ui& ui, const KontrolGirdisi& g) {
    const float aralik = ui.oge_araligi().x;
    float w = 0;
    if (g.operator_gorunumu) w += dugme_genisligi(ui, tam_gorunum_dugmesi()) + 8 + aralik;
    w += ui.metin_boyutu(kaynak_sayisi(g)).x + 8 + aralik;
    w += nokta_genisligi(ui) + ui.metin_boyutu({yakalama::kaynak_durum_metni(g.izlenen).first, 11.5f}).x + aralik;
    return w;
}

// `metin` cut at its end with "…" until it and the cut take at most `genislik` at `boy` points; empty
// when not even one letter fits.
std::string kesilmis(const Ui& ui, const std::string& metin, float boy, float genislik) {
    if (ui.metin_boyutu({metin, boy}).x <= genislik) return metin;
    size_t n = metin.size();
    while (n > 0) {
        do --n;
        while (n > 0 && (static_cast<unsigned char>(metin[n]) & 0xC0) == 0x80);
        if (n > 0 && ui.metin_boyutu({metin.substr(0, n) + "…", boy}).x <= genislik) return metin.substr(0, n) + "…";
    }
    return {};
}

// Laid out from the right: the first item stands rightmost. An item that does not fit in what is
// left gives way: the measurements and the device name first (on a narrow strip); on a line too
// narrow even for the rest, the status note is cut short, then the rest goes.
void gorunum_secenekleri(Ui& ui, const KontrolGirdisi& g, ArayuzIstekleri& istekler) {
    const float aralik = ui.oge_araligi().x;
    if (g.operator_gorunumu) {
        const Dugme tam = tam_gorunum_dugmesi();
        if (dugme_genisligi(ui, tam) <= ui.bos_genislik()) {
            if (ui.dugme(tam).tiklandi) istekler.operator_gorunumu_istegi = false;
            ui.ipucu(ceviri::t("Üst çubuğu ve yayın panelini geri getirir (Esc ya da ⌘F)."));
            ui.bosluk(8);
        }
    }
    const Etiket sayi = kaynak_sayisi(g);
    if (ui.metin_boyutu(sayi).x > ui.bos_genislik()) return;
    ui.etiket(sayi);
    ui.bosluk(8);
    const auto [tam_metin, rgb] = yakalama::kaynak_durum_metni(g.izlenen);
    // The note's row would take all the width left of it in a row laid out from the right: it
    // gets just its dot and text.
    const float nokta_w = nokta_genisligi(ui);
    const std::string metin = kesilmis(ui, tam_metin, 11.5f, ui.bos_genislik() - nokta_w - aralik);
    if (metin.empty()) return;
    Satir not_satiri;
    not_satiri.yon = Yon::SagdanSola;
    not_satiri.genislik = nokta_w + ui.metin_boyutu({metin, 11.5f}).x;
    ui.satir(not_satiri, [&](Ui& u) { kit::durum_notu(u, renk(rgb), metin); });
    if (!g.secili) return;
    const Etiket olcumler{std::string(ceviri::t("Ölçümler")), 11.5f};
    if (ui.bos_genislik() > 90 && ui.metin_boyutu(olcumler).x + 8 <= ui.bos_genislik()) {
        if (ui.secilebilir(g.olcumler, olcumler).tiklandi) istekler.canli_gorunum_d_istegi = !g.olcumler;
        ui.ipucu(ceviri::t("Kare hızı, düşen kare ve kopyasız akış sayılarını hep göster; kapalıyken yalnız sorun olunca çıkar."));
    }
    if (ui.bos_genislik() > 60 && *g.secili < g.kaynaklar.size()) {
        ui.bosluk(8);
        // A long name is cut where the group ends.
        ui.etiket({monitor_kaynak_adi(g.secili, {}, g.kaynaklar), 11.5f, std::nullopt, tema::renk::IKINCIL, Etiket::Kaydirma::Uc});
    }
}

}  // namespace

std::string sure_metni(float sn) {
    char b[32];
    std::snprintf(b, sizeof b, "%.2f", double(sn));
    std::string s = b;
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    if (ceviri::DIL.load() != 1)
        for (char& c : s)
            if (c == '.') c = ',';
    return ceviri::t_doldur("{} sn", {{"", s}});
}

std::string ilerleme_metni(float gecen, float sure) {
    const float deger = 100 * gecis_ilerlemesi(gecen, sure);
    char b[32];
    const auto r = std::to_chars(b, b + sizeof b, deger);
    return std::string(b, r.ptr) + "%";
}

void kontrol_seridi(Ui& ui, const KontrolGirdisi& g, ArayuzIstekleri& istekler) {
    // The right-hand group stands at the end of the strip's line while it fits there whole; on a
    // narrow strip it takes a line of its own under it instead of running over the transition
    // controls.
    ui.dikey([&](Ui& v) {
        const float genislik = v.bos_genislik();
        bool yaninda = true;
        Satir sag;
        sag.yon = Yon::SagdanSola;
        v.satir({}, [&](Ui& s) {
            Dugme kes = tema::kisayollu_dugme(std::string(ceviri::t("KES")), std::string(kisayol::tus_adi(g.kes_tusu)));
            kes.dolgu = renk(0xE5484D);
            kes.en_az_boy = kDugmeBoyu;
            if (s.dugme(kes, "kes").tiklandi) istekler.kes = true;
            Dugme gec = tema::kisayollu_dugme(std::string(ceviri::t("GEÇ")), std::string(kisayol::tus_adi(g.gec_tusu)));
            gec.dolgu = Renk{0, 130, 230, 230};
            gec.en_az_boy = kDugmeBoyu;
            if (s.dugme(gec, "gec").tiklandi) istekler.gecis_baslat = true;
            if (g.tekrar_acik) tekrar_dugmeleri(s, g, istekler);
            gecis_secimleri(s, g, istekler);
            yaninda = sag_grup_genisligi(s, g) <= s.bos_genislik();
            if (yaninda) s.satir(sag, [&](Ui& u) { gorunum_secenekleri(u, g, istekler); });
        });
        if (yaninda) return;
        sag.genislik = genislik;
        v.satir(sag, [&](Ui& u) { gorunum_secenekleri(u, g, istekler); });
    });
}

}  // namespace arayuz
