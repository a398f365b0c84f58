#include "uygulama/src/grafik/grafik_durumu.h"

#include <algorithm>
#include <cstdio>

#include "kimlik/dis_veri.h"
#include "kimlik/mac/yerel.h"
#include "ortak/ceviri.h"
#include "ortak/metin.h"
#include "uygulama/src/mac/sahne_engeli.h"
#include "uygulama/src/mac/skor_metinleri.h"
#include "uygulama/src/mac/veri_kaynagi.h"

namespace grafik {

namespace {

constexpr size_t kKisaAdSiniri = 14;

// Whole seconds from `bas` to `simdi`; 0 when `bas` lies after `simdi`.
uint64_t gecen_sn(Ani bas, Ani simdi) {
    if (simdi <= bas) return 0;
    return uint64_t(std::chrono::duration_cast<std::chrono::seconds>(simdi - bas).count());
}

// The content and look of the frame, before the scoreboard and the match are added.
GrafikDurumu icerik_ve_gorunum(const YayinIcerigi& icerik, const MarkaAyarlari& marka, Ani simdi) {
    GrafikDurumu d;
    if (icerik.yayindaki_alt_bant && *icerik.yayindaki_alt_bant < icerik.alt_bantlar.size())
        d.alt_bant = icerik.alt_bantlar[*icerik.yayindaki_alt_bant];
    if (icerik.duyuru_yayinda && !icerik.duyuru.empty()) d.duyuru = icerik.duyuru;
    d.bekleme = bekleme_ekrani(icerik, simdi);
    if (icerik.yayindaki_medya != 0 &&
        std::any_of(icerik.medya.begin(), icerik.medya.end(),
                    [&](const yakalama::MedyaOgesi& m) { return m.kimlik == icerik.yayindaki_medya_id; }))
        d.medya = icerik.yayindaki_medya_id;
    d.cerceve_acik = marka.cerceve && marka.cerceve_yayinda;
    if (marka.logo && marka.logo_yayinda) d.logo_kosesi = marka.logo_kosesi;
    if (marka.ozel_renk) d.ozel_renkler = yayin_temasi::OzelRenkler{marka.panel_rengi, marka.vurgu_rengi};
    if (marka.ozel_skorbord) d.ozel_skorbord = marka.ozel_skorbord_degerleri;
    d.skor_bicimi = marka.skorbord_bicimi;
    d.skor_kosesi = marka.skorbord_kosesi;
    d.tema = marka.tema;
    return d;
}

// The scoreboard of the open match: short names, crests, colours and scores; the minute from the
// server time estimate when the console knows it, else none; "0'" before kick-off.
SkorbordBilgisi mactan_skorbord(const mac::MacKonsolu& konsol, const mac::MacDurumu& m, Ani simdi) {
    SkorbordBilgisi s{m.ev.kisa_ad,      m.deplasman.kisa_ad, {},           {},     m.ev.skor, m.deplasman.skor,
                      m.ev.arma,         m.deplasman.arma,    m.ev.renk,    m.deplasman.renk};
    if (konsol.saat_referansi) {
        s.dakika = mac::dakika_metni(m.saat, mac::referans_simdisi(*konsol.saat_referansi, simdi));
        s.devre = mac::devre_adi(m.saat.devre);
    } else {
        s.devre = mac::devre_adi(m.devre);
    }
    if (s.dakika.empty() && m.saat.devre == mac::Devre::Baslamadi) s.dakika = "0'";
    return s;
}

// A scene slot's content; nothing when the slot is empty or the scene cannot go on air.
std::optional<SahneIcerigi> sahne_yuvasi(const std::optional<mac::Sahne>& yuva, const mac::MacDurumu& m) {
    if (!yuva || mac::sahne_engeli(yuva->tur, yuva->taraf, m)) return std::nullopt;
    return sahne_icerigini_kur(uint8_t(yuva->tur), yuva->taraf, m);
}

constexpr auto kBantSuresi = std::chrono::seconds(6);

bool yayinda_bir_sey_var(const GrafikDurumu& d) {
    return d.alt_bant || d.duyuru || d.skorbord || d.bekleme || d.medya || d.logo_kosesi || d.cerceve_acik;
}

}  // namespace

std::optional<BeklemeEkrani> bekleme_ekrani(const YayinIcerigi& icerik, Ani simdi) {
    if (!icerik.bekleme_baslangici) return std::nullopt;
    BeklemeEkrani b;
    b.baslik = icerik.bekleme_metni.empty() ? std::string(ceviri::t("Birazdan başlıyoruz")) : icerik.bekleme_metni;
    if (icerik.bekleme_dk == 0) return b;
    const uint64_t toplam = uint64_t(icerik.bekleme_dk) * 60, gecen = gecen_sn(*icerik.bekleme_baslangici, simdi);
    if (gecen >= toplam) {
        b.geri_sayim = ceviri::t("Başlamak üzere");
    } else {
        const uint64_t kalan = toplam - gecen;
        char m[48];
        std::snprintf(m, sizeof m, "%02llu:%02llu", static_cast<unsigned long long>(kalan / 60),
                      static_cast<unsigned long long>(kalan % 60));
        b.geri_sayim = m;
    }
    return b;
}

std::optional<GrafikDurumu> grafik_durumunu_kur(const mac::MacKonsolu* konsol, bool konsol_skorbordu,
                                                std::optional<SkorbordBilgisi> parca, const YayinIcerigi& icerik,
                                                const MarkaAyarlari& marka, Ani simdi) {
    GrafikDurumu d = icerik_ve_gorunum(icerik, marka, simdi);
    if (konsol && konsol->durum) {
        const mac::MacDurumu& m = *konsol->durum;
        if (konsol_skorbordu) d.skorbord = mactan_skorbord(*konsol, m, simdi);
        const auto& bant = konsol->olay_bandi;
        if (bant && (bant->an > simdi || simdi - bant->an < kBantSuresi)) d.olay_bandi = *bant;
        d.sahne = sahne_yuvasi(konsol->program_sahnesi, m);
        d.onizleme_sahnesi = sahne_yuvasi(konsol->onizleme_sahnesi, m);
        return d;
    }
    d.skorbord = std::move(parca);
    if (!yayinda_bir_sey_var(d)) return std::nullopt;
    return d;
}

std::optional<GrafikDurumu> GrafikDurumu::kopyala(std::optional<GrafikDurumu> durum, const Sablon* sablon) {
    if (!sablon) return durum;
    GrafikDurumu d = durum ? std::move(*durum) : GrafikDurumu{};
    SablonDegerleri v;
    if (d.skorbord) {
        v.ev_adi = d.skorbord->ev_adi;
        v.dep_adi = d.skorbord->dep_adi;
        v.dakika = d.skorbord->dakika;
        v.devre = d.skorbord->devre;
        v.ev_skor = d.skorbord->ev_skor;
        v.dep_skor = d.skorbord->dep_skor;
    }
    v.alt_bant = d.alt_bant;
    v.duyuru = d.duyuru;
    if (sablon->yerlesik_skorbordu_gizle) d.skorbord.reset();
    d.sablon = SablonYayini{*sablon, std::move(v)};
    return d;
}

std::optional<SkorbordBilgisi> skorbord_durumunu_hazirla(VeriKaynagi kaynak, EtkinlikTuru etkinlik, const mac::SkorMaci* m,
                                                         Ani simdi) {
    if (kaynak != VeriKaynagi::Elle || uint8_t(etkinlik) >= 5 || !m || !m->skorbord_gosteriliyor) return std::nullopt;
    const SkorMetinleri t = skor_metinleri(*m, simdi);
    const bool tenis = m->ayar->kural.tur == mac::SayiKuraliTuru::Tenis;
    const bool setler = m->ayar->kural.tur == mac::SayiKuraliTuru::Setler;
    SkorbordBilgisi s;
    s.ev_adi = metin::ilk_kod_noktalari(m->ev_adi, kKisaAdSiniri);
    s.dep_adi = metin::ilk_kod_noktalari(m->deplasman_adi, kKisaAdSiniri);
    if (tenis) {
        s.ev_skor = m->oyunlar[0];
        s.dep_skor = m->oyunlar[1];
    } else {
        s.ev_skor = m->sayilar[0];
        s.dep_skor = m->sayilar[1];
    }
    std::vector<std::string> parcalar;
    if (!t.donem.empty()) {
        if (tenis && t.kazanilan_setler)
            parcalar.push_back(ceviri::t_doldur("{} ({}-{})", {{{}, t.donem},
                                                               {{}, std::to_string((*t.kazanilan_setler)[0])},
                                                               {{}, std::to_string((*t.kazanilan_setler)[1])}}));
        else
            parcalar.push_back(t.donem);
    }
    if (setler && t.kazanilan_setler)
        parcalar.push_back(std::to_string((*t.kazanilan_setler)[0]) + "-" + std::to_string((*t.kazanilan_setler)[1]));
    else if (tenis && m->kazanan == 2)
        parcalar.push_back(t.ev_skor + "-" + t.dep_skor);
    if (!t.saat.empty()) parcalar.push_back(t.saat);
    for (size_t i = 0; i < parcalar.size(); ++i) s.dakika += (i ? " · " : "") + parcalar[i];
    s.ev_renk = m->ev_rengi;
    s.dep_renk = m->deplasman_rengi;
    return s;
}

SkorbordBilgisi akistan_skorbord(const dis_veri::DisVeriDegerleri& v) {
    SkorbordBilgisi s;
    s.ev_adi = metin::ilk_kod_noktalari(v.ev_adi, kKisaAdSiniri);
    s.dep_adi = metin::ilk_kod_noktalari(v.dep_adi, kKisaAdSiniri);
    for (const std::string* p : {&v.donem, &v.saat})
        if (!p->empty()) s.dakika += (s.dakika.empty() ? "" : " · ") + *p;
    s.ev_skor = v.ev_skor;
    s.dep_skor = v.dep_skor;
    return s;
}

}  // namespace grafik
