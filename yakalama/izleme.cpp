#include "yakalama/izleme.h"

#include <chrono>
#include <system_error>
#include <vector>

#include "kare/ses_aygiti.h"
#include "ortak/ceviri.h"
#include "ortak/kanal.h"

namespace yakalama {
namespace {

using namespace std::chrono_literals;

struct Baslangic {
    bool basladi;
    std::string metin;
};

void izleme_govdesi(std::shared_ptr<SesKuyrugu> kuyruk, std::shared_ptr<std::atomic<bool>> dur,
                    kanal::Gonderici<Baslangic> cevap) {
    auto ilk = kare::ses_aygiti_ac(kare::SesYonu::Cikis);
    if (!ilk) {
        (void)cevap.gonder({false, ilk.hata()});
        return;
    }
    kare::SesAygitiTutucu aygit = std::move(*ilk);
    std::optional<std::string> tutulan = kare::aygit_adi(*aygit);
    (void)cevap.gonder({true, {}});
    cevap = {};

    bool kayip = false;
    auto son_denetim = std::chrono::steady_clock::now();
    std::vector<float> sol, sag, cikti;
    while (!dur->load()) {
        if (!kare::bekle(*aygit, 100)) kayip = true;
        const auto an = std::chrono::steady_clock::now();
        if (an - son_denetim > 500ms) {
            son_denetim = an;
            const auto varsayilan = kayip ? std::nullopt : kare::varsayilan_ses_aygiti(*aygit, kare::SesYonu::Cikis);
            if (kayip || (varsayilan && (!tutulan || *varsayilan != *tutulan))) {
                // A failed re-open keeps the old device and its mark: the next check tries again.
                if (auto yeni = kare::ses_aygiti_ac(kare::SesYonu::Cikis)) {
                    aygit = std::move(*yeni);
                    tutulan = kare::aygit_adi(*aygit);
                    kayip = false;
                }
            }
        }
        if (kayip) continue;
        const size_t yer = kare::yazilabilir_kare(*aygit);
        if (yer == 0) continue;
        kuyruk->ciftleri_al(yer, sol, sag);
        cikti.assign(yer * 2, 0.0f);  // what the queue cannot fill is silence
        for (size_t j = 0; j < sol.size(); ++j) {
            cikti[2 * j] = sol[j];
            cikti[2 * j + 1] = sag[j];
        }
        if (!kare::yaz(*aygit, cikti)) kayip = true;
    }
}

}  // namespace

IzlemeCikisi::~IzlemeCikisi() {
    if (!dur_) return;
    dur_->store(true);
    is_.katil();
}

Sonuc<IzlemeCikisi, std::string> izlemeyi_baslat(std::shared_ptr<SesKuyrugu> kuyruk, bool baska_izleme_var) {
    auto bildirim = [&](std::string e) {
        // A monitor already playing the queue keeps it: switched off, it would play silence.
        if (!baska_izleme_var) kuyruk->etkinlestir(false);
        return ceviri::t_doldur("❌ Kulaklık açılamadı: {e}", {{"e", e}});
    };
    kuyruk->etkinlestir(true);
    IzlemeCikisi c;
    c.dur_ = std::make_shared<std::atomic<bool>>(false);
    auto [gonderici, alici] = kanal::sinirsiz<Baslangic>();
    try {
        c.is_ = is_parcacigi::baslat("ses-cikisi", [kuyruk, dur = c.dur_, g = std::move(gonderici)]() mutable {
            izleme_govdesi(kuyruk, dur, std::move(g));
        });
    } catch (const std::system_error& e) {
        c.dur_.reset();
        return hata(bildirim(e.what()));
    }
    auto cevap = alici.al(5s);
    if (!cevap || !cevap->basladi) {
        c.dur_->store(true);
        // The device's own text goes into the notice as it came.
        std::string e = cevap ? cevap->metin : std::string(ceviri::t("ses çıkışı 5 sn'de başlamadı"));
        if (cevap || alici.kapandi()) {
            c.is_.katil();
        } else {
            is_parcacigi::sonra_katil(std::move(c.is_));  // it sees its stop flag within 100 ms
        }
        c.dur_.reset();
        return hata(bildirim(std::move(e)));
    }
    return c;
}

void izlemeyi_durdur(SesKuyrugu& kuyruk, std::optional<IzlemeCikisi>& izleme) {
    kuyruk.etkinlestir(false);
    izleme.reset();
}

}  // namespace yakalama
