// A camera back end made of tables, standing in for V4L2 in tests: nodes with their names,
// capabilities, keys and modes, and a script of what each read returns. It records every path it
// is asked to open. A read's bytes are lent from a mapping of its own that closing the device
// unmaps, as the driver's buffers are: whoever touches them after that faults.
#pragma once

#include <sys/mman.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <vector>

#include "platform/kamera.h"

namespace sinama {

struct SahteDugum {
    std::string kart;
    uint32_t yetenekler = kamera::YETENEK_GORUNTU_YAKALAMA;
    std::string anahtar;  // empty: the node itself
    std::vector<kamera::V4l2Turu> turler;
    bool erisilebilir = true;  // false: this user may not open the node (nor query it)
};

struct SahteArkaUc : kamera::ArkaUc {
    std::map<std::string, SahteDugum> dugum_tablosu;
    std::mutex kilit;
    std::vector<std::string> acilan_yollar;    // every path `ac` was asked for
    std::vector<std::string> sorgulanan_yollar;
    std::deque<int> acma_hatalari;              // errno for the next akisi_baslat calls (0: works)
    // What a read returns; called with the read's number on this device (0, 1, ...).
    std::function<kamera::Okuma(int okuma_no, std::vector<uint8_t>& tampon, const kamera::AkisBicimi&)> okuma;
    std::atomic<int> akis_sayisi{0};  // successful akisi_baslat calls
    std::atomic<int> kapatilan{0};
    std::atomic<int> kesilen{0};  // devices cut off by the stopping side

    SahteArkaUc() { kamera::arka_ucu_koy(this); }
    ~SahteArkaUc() override { kamera::arka_ucu_koy(nullptr); }

    std::vector<std::string> dugumler() override {
        std::vector<std::string> s;
        for (auto& [d, _] : dugum_tablosu) s.push_back(d);
        return s;
    }
    std::optional<kamera::DugumBilgisi> sorgula(const std::string& d) override {
        {
            std::lock_guard k(kilit);
            sorgulanan_yollar.push_back(d);
        }
        auto it = dugum_tablosu.find(d);
        if (it == dugum_tablosu.end() || !it->second.erisilebilir) return std::nullopt;
        return kamera::DugumBilgisi{it->second.kart, it->second.yetenekler};
    }
    bool erisilebilir(const std::string& d) override {
        auto it = dugum_tablosu.find(d);
        return it != dugum_tablosu.end() && it->second.erisilebilir;
    }
    std::string kalici_anahtar(const std::string& d) override {
        auto it = dugum_tablosu.find(d);
        return it == dugum_tablosu.end() || it->second.anahtar.empty() ? d : it->second.anahtar;
    }

    struct Aygit : kamera::Aygit {
        SahteArkaUc* u;
        SahteDugum d;
        std::mutex m;
        std::condition_variable cv;
        bool kapali = false, kesildi = false;
        int okuma_no = 0;
        kamera::AkisBicimi bicim;
        std::vector<uint8_t> tampon;
        uint8_t* harita = nullptr;  // the lent buffer
        size_t harita_boyu = 0;

        ~Aygit() override { birak(); }

        // The scripted bytes, lent from the mapping.
        kamera::OkunanTampon odunc_ver() {
            if (harita && harita_boyu < tampon.size()) birak();
            if (!harita && !tampon.empty()) {
                void* p = ::mmap(nullptr, tampon.size(), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
                if (p == MAP_FAILED) return {};
                harita = static_cast<uint8_t*>(p);
                harita_boyu = tampon.size();
            }
            if (!tampon.empty()) std::copy(tampon.begin(), tampon.end(), harita);
            return {harita, tampon.size(), false};
        }
        void birak() {
            if (harita) ::munmap(harita, harita_boyu);
            harita = nullptr;
            harita_boyu = 0;
        }

        std::vector<kamera::V4l2Turu> turler() override { return d.turler; }
        Sonuc<kamera::AkisBicimi, int> akisi_baslat(const kamera::V4l2Turu& t) override {
            int e = 0;
            {
                std::lock_guard k(u->kilit);
                if (!u->acma_hatalari.empty()) {
                    e = u->acma_hatalari.front();
                    u->acma_hatalari.pop_front();
                }
            }
            if (e) return hata(e);
            bicim = {t.v4l2_kodu, t.genislik, t.yukseklik, 0, 0};
            u->akis_sayisi.fetch_add(1);
            return bicim;
        }
        kamera::Okuma oku(int bekleme_ms) override {
            {
                std::unique_lock k(m);
                if (kapali || kesildi) return {kamera::OkumaDurumu::Hata, {}, ENODEV};
            }
            if (!u->okuma) {
                std::unique_lock k(m);
                cv.wait_for(k, std::chrono::milliseconds(bekleme_ms), [&] { return kapali || kesildi; });
                return {};
            }
            kamera::Okuma o = u->okuma(okuma_no++, tampon, bicim);
            if (o.durum == kamera::OkumaDurumu::Tamam) o.tampon = odunc_ver();
            // A negative errno in a scripted read means "block in the driver until cut off".
            if (o.durum == kamera::OkumaDurumu::Hata && o.hata < 0) {
                std::unique_lock k(m);
                cv.wait(k, [&] { return kapali || kesildi; });
                return {kamera::OkumaDurumu::Hata, {}, ENODEV};
            }
            return o;
        }
        void kes() override {
            {
                std::lock_guard k(m);
                if (kesildi) return;
                kesildi = true;
            }
            u->kesilen.fetch_add(1);
            cv.notify_all();
        }
        void kapat() override {
            {
                std::lock_guard k(m);
                if (kapali) return;
                kapali = true;
                birak();
            }
            u->kapatilan.fetch_add(1);
            cv.notify_all();
        }
    };

    Sonuc<std::unique_ptr<kamera::Aygit>, int> ac(const std::string& yol) override {
        {
            std::lock_guard k(kilit);
            acilan_yollar.push_back(yol);
        }
        auto it = dugum_tablosu.find(yol);
        if (it == dugum_tablosu.end()) return hata(ENOENT);
        if (!it->second.erisilebilir) return hata(EACCES);
        auto a = std::make_unique<Aygit>();
        a->u = this;
        a->d = it->second;
        return std::unique_ptr<kamera::Aygit>(std::move(a));
    }
};

// A mode in V4L2 terms from a system code and a rate (interval 1/rate, or 1000/(rate*1000)).
inline kamera::V4l2Turu tur(uint32_t sistem_kodu, uint32_t w, uint32_t h, double hiz) {
    kamera::V4l2Turu t;
    t.v4l2_kodu = kamera::v4l2_kodu(sistem_kodu);
    t.genislik = w;
    t.yukseklik = h;
    if (hiz > 0) {
        t.aralik_pay = 1000;
        t.aralik_payda = uint32_t(hiz * 1000 + 0.5);
    }
    return t;
}

}  // namespace sinama
