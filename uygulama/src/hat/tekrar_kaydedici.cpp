#include "uygulama/src/hat/tekrar_kaydedici.h"

#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "cikis/kaydedici.h"
#include "ortak/gunluk.h"
#include "ortak/saat.h"
#include "uygulama/src/hat/cikis_saati.h"

namespace hat {

namespace {

class KaydediciParcasi final : public ParcaYazicisi {
public:
    explicit KaydediciParcasi(std::unique_ptr<cikis::Kaydedici> k) : k_(std::move(k)) {}
    Sonuc<bool, std::string> kare_yaz(kare::KodlayiciKaresi& kare, uint64_t s, uint32_t ns) override {
        return k_->kare_yaz(kare, s, ns);
    }
    Sonuc<void, std::string> bitir() override { return k_->bitir(); }
    void iptal_et() override { k_->iptal_et(); }

private:
    std::unique_ptr<cikis::Kaydedici> k_;
};

std::atomic<uint64_t> g_klasor_sayaci{0};

void sil(const std::filesystem::path& yol) {
    std::error_code ec;
    std::filesystem::remove(yol, ec);
}

std::string numara(uint64_t n) {
    char b[32];
    std::snprintf(b, sizeof b, "%06llu", static_cast<unsigned long long>(n));
    return b;
}

}  // namespace

ParcaAcici kaydedici_acici() {
    return [](const std::filesystem::path& yol,
              const cikis::GoruntuAyari& g) -> Sonuc<std::unique_ptr<ParcaYazicisi>, std::string> {
        auto k = cikis::Kaydedici::ac(yol, g, false);
        if (!k) return hata(std::move(k).hata());
        return std::unique_ptr<ParcaYazicisi>(std::make_unique<KaydediciParcasi>(std::move(k).deger()));
    };
}

TekrarSaati sistem_saati() { return {[] { return simdi_ns(); }, [] { return saat::simdi_us(); }}; }

void tekrar_parcasini_kapat(std::unique_ptr<ParcaYazicisi> yazici, uint64_t no, std::filesystem::path yol,
                            uint64_t sure_ns, TekrarGecmisi& gecmis) {
    const bool bitti = static_cast<bool>(yazici->bitir());
    yazici.reset();
    if (!bitti) {
        // Its first-frame time goes with it: pruning reaches only filed segments, so the entry
        // would stay for the rest of the run.
        {
            std::lock_guard m(gecmis.ilk_kilit);
            gecmis.ilk_kareler.erase(yol);
        }
        sil(yol);
    }
    std::lock_guard k(gecmis.kilit);
    gecmis.bitiyor.erase(no);
    gecmis.bitti.notify_all();
    if (!bitti) return;
    gecmis.parcalar[no] = TekrarParcasi{std::move(yol), sure_ns};
    uint64_t toplam = 0;
    for (const auto& [n, p] : gecmis.parcalar) toplam += p.sure_ns;
    // The lowest numbers are the oldest footage, whichever finisher filed last.
    while (toplam > kTekrarGecmisiNs && !gecmis.parcalar.empty()) {
        auto en_eski = gecmis.parcalar.begin();
        toplam -= en_eski->second.sure_ns;
        {
            std::lock_guard m(gecmis.ilk_kilit);
            gecmis.ilk_kareler.erase(en_eski->second.yol);
        }
        sil(en_eski->second.yol);
        gecmis.parcalar.erase(en_eski);
    }
}

void tekrar_yanitini_ver(kanal::Gonderici<tekrar::TekrarYaniti>& yanit, tekrar::TekrarYaniti y) {
    auto r = yanit.gonder(std::move(y));
    if (r) return;
    const auto& geri = r.hata().deger;
    for (const auto& k : geri.kopyalar) sil(k);
    if (!geri.kopyalar.empty())
        gunluk::yaz(GunlukSeviyesi::Bilgi, "tekrar",
                    "tekrar yanıtı geç kaldı, " + std::to_string(geri.kopyalar.size()) + " kopya silindi");
}

void eski_tekrar_klasorlerini_temizle(const std::filesystem::path& kok) {
    constexpr std::string_view on_ek = "dirurora-ridodi-";
    std::error_code ec;
    for (const auto& g : std::filesystem::directory_iterator(kok, ec)) {
        const std::string ad = g.path().filename().string();
        if (!ad.starts_with(on_ek)) continue;
        // <pid>-<counter>-XXXXXX and nothing else.
        const std::string_view kalan = std::string_view(ad).substr(on_ek.size());
        const size_t c1 = kalan.find('-');
        const size_t c2 = c1 == std::string_view::npos ? c1 : kalan.find('-', c1 + 1);
        auto rakam = [](std::string_view v) {
            return !v.empty() && v.size() <= 10 && std::all_of(v.begin(), v.end(), [](char c) { return c >= '0' && c <= '9'; });
        };
        if (c2 == std::string_view::npos || !rakam(kalan.substr(0, c1)) || !rakam(kalan.substr(c1 + 1, c2 - c1 - 1)) ||
            kalan.size() - c2 - 1 != 6)
            continue;
        const long pid = std::stol(std::string(kalan.substr(0, c1)));
        if (pid <= 0 || pid > 0x7FFFFFFF || pid == long(::getpid())) continue;
        // Only a gone process's folder: a live one (ours or someone's) keeps it.
        if (::kill(pid_t(pid), 0) == 0 || errno != ESRCH) continue;
        struct stat st {};
        if (::lstat(g.path().c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid()) continue;
        std::error_code sil_ec;
        if (std::filesystem::remove_all(g.path(), sil_ec) != static_cast<std::uintmax_t>(-1) && !sil_ec)
            gunluk::yaz(GunlukSeviyesi::Bilgi, "tekrar", "kalmış tekrar klasörü silindi: " + ad);
    }
}

Sonuc<std::filesystem::path, std::string> tekrar_klasoru_olustur() {
    std::filesystem::path kok = "/tmp";
    for (const char* ad : {"XDG_RUNTIME_DIR", "TMPDIR"}) {
        const char* d = std::getenv(ad);
        if (d && *d == '/') {
            kok = d;
            break;
        }
    }
    eski_tekrar_klasorlerini_temizle(kok);
    const uint64_t sayac = g_klasor_sayaci.fetch_add(1);
    std::string sablon = (kok / ("dirurora-ridodi-" + std::to_string(::getpid()) + "-" + std::to_string(sayac) +
                                 "-XXXXXX"))
                             .string();
    if (!::mkdtemp(sablon.data())) return hata(std::string(std::strerror(errno)));
    return std::filesystem::path(sablon);
}

std::unique_ptr<TekrarKaydedici> TekrarKaydedici::kur(ParcaAcici acici, TekrarSaati saat) {
    auto klasor = tekrar_klasoru_olustur();
    if (!klasor) {
        gunluk::yaz(GunlukSeviyesi::Uyari, "tekrar", "tekrar klasörü oluşturulamadı: " + klasor.hata());
        return nullptr;
    }
    std::unique_ptr<TekrarKaydedici> t(new TekrarKaydedici());
    t->acici_ = std::move(acici);
    t->saat_ = std::move(saat);
    t->klasor_ = std::move(klasor).deger();
    return t;
}

TekrarKaydedici::~TekrarKaydedici() {
    if (etkin_) etkin_->p.yazici->iptal_et();
    etkin_.reset();
    // The preparation is waited for so that its writer is abandoned here, not left in the folder.
    hazirlik_is_.katil();
    (void)hazir_tekrar_yazicisini_al();
    if (hazir_) hazir_->yazici->iptal_et();
    hazir_.reset();
    // Finishers write into the folder and prune it: they end before it goes.
    parcalari_bekle();
    std::error_code ec;
    std::filesystem::remove_all(klasor_, ec);
}

void TekrarKaydedici::parcalari_bekle() {
    for (auto& b : bitiriciler_) b.katil();
    bitiriciler_.clear();
}

void TekrarKaydedici::bitenlere_katil() {
    std::erase_if(bitiriciler_, [](is_parcacigi::IsParcacigi& b) {
        if (!b.bitti()) return false;
        b.katil();
        return true;
    });
}

bool TekrarKaydedici::hazir_tekrar_yazicisini_al() {
    if (hazir_ || !hazirlik_) return true;
    auto m = hazirlik_->dene_al();
    if (!m) {
        if (!hazirlik_->kapandi()) return false;
        hazirlik_.reset();
        return true;
    }
    hazirlik_.reset();
    if (auto* y = std::get_if<Yazici>(&*m)) {
        hazir_ = std::move(*y);
        son_hata_.reset();
        return true;
    }
    const std::string& metin = std::get<std::string>(*m);
    if (son_hata_ != metin) gunluk::yaz(GunlukSeviyesi::Uyari, "tekrar", "tekrar parçası açılamadı: " + metin);
    son_hata_ = metin;
    son_hata_ns_ = saat_.ns();
    return true;
}

std::optional<uint64_t> TekrarKaydedici::tekrar_parca_yazicisini_baslat() {
    if (!etkin_) return std::nullopt;
    Etkin e = std::move(*etkin_);
    etkin_.reset();
    const int64_t simdi = saat_.ns();
    const uint64_t sure = simdi > e.baslangic_ns ? uint64_t(simdi - e.baslangic_ns) : 0;
    const uint64_t no = e.p.no;
    auto gecmis = gecmis_;
    {
        std::lock_guard k(gecmis->kilit);
        gecmis->bitiyor.insert(no);
    }
    bitenlere_katil();
    // The writer is moved in through a shared holder so that it is still here when the thread
    // cannot be started; the segment is then finished on this thread rather than lost.
    auto tutucu = std::make_shared<Yazici>(std::move(e.p));
    try {
        bitiriciler_.push_back(is_parcacigi::baslat("tekrar-parca", [tutucu, sure, gecmis] {
            tekrar_parcasini_kapat(std::move(tutucu->yazici), tutucu->no, tutucu->yol, sure, *gecmis);
        }));
        return no;
    } catch (const std::system_error&) {
        e.p = std::move(*tutucu);
    }
    tekrar_parcasini_kapat(std::move(e.p.yazici), e.p.no, e.p.yol, sure, *gecmis);
    return no;
}

void TekrarKaydedici::hazirligi_baslat(const cikis::GoruntuAyari& goruntu) {
    hazirlik_is_.katil();  // the previous one has answered already
    ++sayac_;
    const uint64_t no = sayac_;
    const std::filesystem::path yol = klasor_ / ("parca-" + numara(no) + ".mov");
    auto [g, a] = kanal::sinirsiz<HazirlikSonucu>();
    try {
        hazirlik_is_ = is_parcacigi::baslat(
            "tekrar-hazirla", [g = std::move(g), no, yol, goruntu, acici = acici_]() mutable {
                auto y = acici(yol, goruntu);
                if (!y) {
                    (void)g.gonder(HazirlikSonucu{std::move(y).hata()});
                    return;
                }
                Yazici hedef{std::move(y).deger(), yol, no};
                if (auto r = g.gonder(HazirlikSonucu{std::move(hedef)}); !r) {
                    // Nobody takes it any more: abandon it (its file goes).
                    auto geri = std::move(r.hata().deger);
                    if (auto* y2 = std::get_if<Yazici>(&geri)) y2->yazici->iptal_et();
                }
            });
        hazirlik_ = std::move(a);
    } catch (const std::system_error&) {
        // No thread now; the next tick tries again.
    }
}

void TekrarKaydedici::tik(kare::KodlayiciKaresi& kare, const cikis::GoruntuAyari& goruntu) {
    bitenlere_katil();
    // 1. Handover after 2 s, once the next writer has settled.
    if (etkin_ && saat_.ns() - etkin_->baslangic_ns >= kParcaSuresiNs && hazir_tekrar_yazicisini_al())
        tekrar_parca_yazicisini_baslat();
    // 2. Activation.
    if (!etkin_) {
        (void)hazir_tekrar_yazicisini_al();
        if (hazir_) {
            Etkin e;
            e.p = std::move(*hazir_);
            hazir_.reset();
            e.baslangic_ns = saat_.ns();
            e.koken_us = saat_.us();
            etkin_ = std::move(e);
        }
    }
    // 3. The frame, at the nearest frame slot after its origin (never two at one slot).
    if (etkin_) {
        Etkin& e = *etkin_;
        const uint32_t f = cikis::etkin_fps(goruntu.fps);
        const int64_t gecen = std::max<int64_t>(saat_.us() - e.koken_us, 0);
        uint64_t sira = uint64_t((gecen * int64_t(f) + 500'000) / 1'000'000);
        if (e.son_sira && sira <= *e.son_sira) sira = *e.son_sira + 1;
        const uint64_t t_us = sira * 1'000'000 / f;
        auto r = e.p.yazici->kare_yaz(kare, t_us / 1'000'000, uint32_t(t_us % 1'000'000) * 1000);
        if (r) {
            e.son_sira = sira;
            if (!*r && !e.ilk_girdi) {
                std::lock_guard m(gecmis_->ilk_kilit);
                gecmis_->ilk_kareler.emplace(e.p.yol, e.koken_us + int64_t(t_us));
                e.ilk_girdi = true;
            }
        }
    }
    // 4. The next writer, unless one is ready or on its way, or a failure is less than 1 s old.
    if (!hazirlik_ && !hazir_ && (!son_hata_ || saat_.ns() - son_hata_ns_ >= 1'000'000'000))
        hazirligi_baslat(goruntu);
}

tekrar::TekrarYaniti TekrarKaydedici::iste(uint32_t sure_sn, bool klip, yakalama::SesGecmisi* ses,
                                           std::chrono::steady_clock::time_point son_an) {
    const auto suren = tekrar_parca_yazicisini_baslat();
    std::vector<std::pair<uint64_t, TekrarParcasi>> parcalar;
    {
        std::unique_lock k(gecmis_->kilit);
        auto bitti = [&] { return !gecmis_->bitiyor.count(*suren); };
        if (suren && son_an == std::chrono::steady_clock::time_point::max())
            gecmis_->bitti.wait(k, bitti);
        else if (suren && !gecmis_->bitti.wait_until(k, son_an, bitti))
            gunluk::yaz(GunlukSeviyesi::Bilgi, "tekrar", "süren parça zamanında bitmedi: yanıt bitmiş parçalardan");
        parcalar.assign(gecmis_->parcalar.begin(), gecmis_->parcalar.end());
    }
    if (!klip) {
        std::error_code ec;
        for (std::filesystem::directory_iterator i(klasor_, ec), son; !ec && i != son; i.increment(ec))
            if (i->path().filename().string().rfind("oynat-", 0) == 0) sil(i->path());
    }
    const uint64_t istek = ++sayac_;
    // From the newest back while less than the wanted time is taken.
    const uint64_t istenen = uint64_t(sure_sn) * 1'000'000'000;
    size_t bas = parcalar.size();
    uint64_t alinan = 0;
    while (bas > 0 && alinan < istenen) {
        --bas;
        alinan += parcalar[bas].second.sure_ns;
    }
    // Copies, oldest first. A part that cannot be linked breaks the run: only the newest unbroken
    // run is answered, so that starts and sound stay with the pictures they belong to.
    const std::string onek = klip ? "klip-" : "oynat-";
    std::vector<std::filesystem::path> kopyalar;
    std::vector<size_t> secilen;
    for (size_t i = bas; i < parcalar.size(); ++i) {
        const auto kopya = klasor_ / (onek + numara(istek) + "-" + std::to_string(i - bas) + ".mov");
        std::error_code ec;
        std::filesystem::create_hard_link(parcalar[i].second.yol, kopya, ec);
        if (ec) {
            gunluk::yaz(GunlukSeviyesi::Uyari, "tekrar",
                        "tekrar kopyası bağlanamadı (" + ec.message() + "): " + std::to_string(kopyalar.size() + 1) +
                            " eski parça yanıta girmedi");
            for (const auto& k : kopyalar) sil(k);
            kopyalar.clear();
            secilen.clear();
            continue;
        }
        kopyalar.push_back(kopya);
        secilen.push_back(i);
    }
    tekrar::TekrarYaniti y;
    if (klip && !secilen.empty()) {
        std::vector<int64_t> ilkler;
        {
            std::lock_guard m(gecmis_->ilk_kilit);
            for (size_t i : secilen) {
                auto it = gecmis_->ilk_kareler.find(parcalar[i].second.yol);
                if (it == gecmis_->ilk_kareler.end()) break;
                ilkler.push_back(it->second);
            }
        }
        if (ilkler.size() == secilen.size()) {
            for (int64_t t : ilkler) y.baslangiclar.push_back(t - ilkler.front());
            const int64_t aralik = y.baslangiclar.back() + int64_t(parcalar[secilen.back()].second.sure_ns / 1000);
            if (ses) {
                if (auto s = ses->pencere_oku(ilkler.front(), aralik)) y.ses = std::move(*s);
            }
        }
    }
    y.kopyalar = std::move(kopyalar);
    return y;
}

}  // namespace hat
