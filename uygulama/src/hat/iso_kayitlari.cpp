#include "uygulama/src/hat/iso_kayitlari.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "ortak/gunluk.h"
#include "uygulama/src/hat/iso_dosya_adi.h"

namespace hat {

namespace {

constexpr uint64_t kMilyar = 1'000'000'000;

bool icinde(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

const IsoGirisi* bul(const std::vector<IsoGirisi>& girisler, const std::string& anahtar) {
    for (const auto& g : girisler)
        if (g.anahtar == anahtar) return &g;
    return nullptr;
}

}  // namespace

IsoKayitlari::IsoKayitlari(std::filesystem::path program_yolu, const cikis::GoruntuAyari& goruntu)
    : program_yolu_(std::move(program_yolu)), goruntu_(goruntu) {}

void IsoKayitlari::yenileri_ac(const std::vector<IsoGirisi>& girisler, uint64_t gecen_ns) {
    for (const auto& g : girisler) {
        if (icinde(denenen_, g.anahtar)) continue;
        if (denenen_.size() >= kEnCokAnahtar) {
            if (!icinde(reddedilen_, g.anahtar)) {
                reddedilen_.push_back(g.anahtar);
                gunluk::yaz(GunlukSeviyesi::Uyari, "kayıt",
                            "kaynak dosyası açılmadı (bir kayıtta en çok dört): " + g.etiket);
            }
            continue;
        }
        // The key counts towards the limit whether or not its file opens, and is not tried again.
        denenen_.push_back(g.anahtar);
        std::vector<std::filesystem::path> alinan{program_yolu_};
        for (const auto& k : kayitlar_) alinan.push_back(k.kaydedici->yol());
        const auto yol = iso_dosya_yollari(program_yolu_, g.etiket, alinan);
        // An opening that throws (memory running out) fails as any other: the line and the other
        // files go on.
        auto acilan = [&]() -> Sonuc<std::unique_ptr<cikis::Kaydedici>, std::string> {
            try {
                return cikis::Kaydedici::ac(yol, goruntu_, false);
            } catch (const std::exception& e) {
                return hata(std::string(e.what()));
            }
        }();
        if (!acilan) {
            gunluk::yaz(GunlukSeviyesi::Uyari, "kayıt",
                        "kaynak dosyası açılamadı: " + yol.string() + ": " + acilan.hata());
            continue;
        }
        gunluk::yaz(GunlukSeviyesi::Bilgi, "kayıt", "kaynak dosyası açıldı: " + yol.string());
        kayitlar_.push_back({std::move(acilan).deger(), g.anahtar, gecen_ns, 0});
    }
}

void IsoKayitlari::tik(const std::vector<IsoGirisi>& girisler, ProgramCizici& cizici, uint64_t gecen_ns) {
    yenileri_ac(girisler, gecen_ns);
    if (kayitlar_.empty() || goruntu_.genislik == 0 || goruntu_.yukseklik == 0) return;
    // All pictures are drawn first and then written, so the writes' read-backs wait on one GPU pass.
    std::vector<std::pair<IsoKaydi*, std::shared_ptr<kare::KodlayiciKaresi>>> cizilen;
    for (auto& k : kayitlar_) {
        const IsoGirisi* g = bul(girisler, k.anahtar);
        if (!g || !g->yuva) continue;  // the source is gone: its file waits for the finish
        auto kare = cizici.iso_karesi(*g->yuva, goruntu_.genislik, goruntu_.yukseklik);
        if (kare) cizilen.emplace_back(&k, std::move(kare));
    }
    for (auto& [k, kare] : cizilen) {
        const uint64_t t = gecen_ns > k->baslangic_ns ? gecen_ns - k->baslangic_ns : 0;
        auto yazim = k->kaydedici->kare_yaz(*kare, t / kMilyar, static_cast<uint32_t>(t % kMilyar));
        // A failed write costs this file its frame only; the programme recording goes on.
        if (yazim && !*yazim) ++k->yazilan;
    }
}

uint32_t IsoKayitlari::bitir() {
    uint32_t biten = 0;
    for (auto& k : kayitlar_) {
        if (k.yazilan == 0) {
            k.kaydedici->iptal_et();
            gunluk::yaz(GunlukSeviyesi::Bilgi, "kayıt", "kaynak dosyası boş, silindi: " + k.kaydedici->yol().string());
            continue;
        }
        auto r = k.kaydedici->bitir();
        if (r) ++biten;
        else gunluk::yaz(GunlukSeviyesi::Uyari, "kayıt", "kaynak dosyası bitirilemedi: " + r.hata());
    }
    kayitlar_.clear();
    return biten;
}

std::vector<std::filesystem::path> IsoKayitlari::yollar() const {
    std::vector<std::filesystem::path> v;
    for (const auto& k : kayitlar_) v.push_back(k.kaydedici->yol());
    return v;
}

}  // namespace hat
