// A sequencer made of tables, standing in for ALSA in tests: a device list the test edits, a
// script of open failures, and messages the test sends that the reader thread hands on exactly as
// the real connection does (one `al` call per message, on the reader thread).
#pragma once

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <atomic>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "platform/midi.h"

namespace sinama {

struct SahteMidi : midi::ArkaUc {
    std::mutex kilit;
    std::vector<midi::Aygit> aygit_tablosu;      // what `aygitlar` answers, in order
    std::vector<midi::Aygit> bagli;              // current subscriptions
    std::vector<midi::Aygit> reddedilen;         // `baglan` refuses these
    std::deque<std::vector<uint8_t>> bekleyen;  // messages for the reader to hand on
    bool sequencer_yok = false;                  // `ac` fails like a machine without /dev/snd/seq
    bool okuma_hatasi = false;                   // the next wake of the reader fails
    std::atomic<int> acilis{0};                  // successful `ac` calls
    int uyandirma_fd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);

    SahteMidi() { midi::arka_ucu_koy(this); }
    ~SahteMidi() override {
        midi::arka_ucu_koy(nullptr);
        close(uyandirma_fd);
    }

    // As a sequencer's client pool, it holds a bounded number of events and drops what comes while
    // it is full: a controller sending faster than the reader takes must not pile up a backlog
    // that the reader then works through before it sees its stop signal.
    static constexpr size_t kBekleyenSiniri = 1000;
    void gonder(std::vector<uint8_t> mesaj) {
        {
            std::lock_guard k(kilit);
            if (bekleyen.size() >= kBekleyenSiniri) return;
            bekleyen.push_back(std::move(mesaj));
        }
        uyandir();
    }
    void okumayi_bozdur() {
        {
            std::lock_guard k(kilit);
            okuma_hatasi = true;
        }
        uyandir();
    }
    void uyandir() {
        uint64_t bir = 1;
        (void)!write(uyandirma_fd, &bir, sizeof bir);
    }
    std::vector<midi::Aygit> bagli_olanlar() {
        std::lock_guard k(kilit);
        return bagli;
    }

    struct Baglanti : midi::Baglanti {
        SahteMidi* u;
        explicit Baglanti(SahteMidi* u) : u(u) {}
        ~Baglanti() override {
            std::lock_guard k(u->kilit);
            u->bagli.clear();
        }
        std::vector<midi::Aygit> aygitlar() override {
            std::lock_guard k(u->kilit);
            return u->aygit_tablosu;
        }
        bool baglan(const midi::Aygit& a) override {
            std::lock_guard k(u->kilit);
            for (auto& r : u->reddedilen)
                if (r == a) return false;
            u->bagli.push_back(a);
            return true;
        }
        void ayril(const midi::Aygit& a) override {
            std::lock_guard k(u->kilit);
            std::erase(u->bagli, a);
        }
        midi::OkumaSonucu oku(int durdurma_fd, const std::function<void(std::span<const uint8_t>)>& al,
                              std::string& hata) override {
            for (;;) {
                pollfd fd[2] = {{durdurma_fd, POLLIN, 0}, {u->uyandirma_fd, POLLIN, 0}};
                poll(fd, 2, -1);
                if (fd[0].revents) return midi::OkumaSonucu::Durduruldu;
                uint64_t n;
                (void)!read(u->uyandirma_fd, &n, sizeof n);
                std::deque<std::vector<uint8_t>> gelen;
                {
                    std::lock_guard k(u->kilit);
                    if (u->okuma_hatasi) {
                        u->okuma_hatasi = false;
                        hata = "sahte okuma hatası";
                        return midi::OkumaSonucu::Hata;
                    }
                    gelen.swap(u->bekleyen);
                }
                for (auto& m : gelen) al(m);
            }
        }
    };

    Sonuc<std::unique_ptr<midi::Baglanti>, std::string> ac() override {
        {
            std::lock_guard k(kilit);
            if (sequencer_yok) return hata(std::string("No such file or directory"));
        }
        ++acilis;
        return std::unique_ptr<midi::Baglanti>(std::make_unique<Baglanti>(this));
    }
};

}  // namespace sinama
