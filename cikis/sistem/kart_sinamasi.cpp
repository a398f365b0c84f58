#include "cikis/sistem/kart_sinamasi.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>

#include "cikis/sistem/kart_onbellegi.h"
#include "ortak/dosya.h"

extern char** environ;

namespace cikis::sistem::kart {

namespace fs = std::filesystem;

namespace {

using Saat = std::chrono::steady_clock;

std::string durum_metni(int durum) {
    uint32_t kod = 0;
    if (WIFEXITED(durum)) kod = uint32_t(WEXITSTATUS(durum));
    else if (WIFSIGNALED(durum)) kod = 0x80000000u | uint32_t(WTERMSIG(durum));
    char t[16];
    std::snprintf(t, sizeof t, "0x%08X", kod);
    return t;
}

std::string yanit_yok_metni(int sinir_ms) { return std::to_string(sinir_ms / 1000) + " sn'de yanıt vermedi"; }

// The lines of the output, each ended by one LF; reading stops at the first line that is not UTF-8.
std::string satirlara_ayir(const std::string& ham) {
    std::string sonuc;
    size_t bas = 0;
    while (bas < ham.size()) {
        size_t son = ham.find('\n', bas);
        std::string_view satir(ham.data() + bas, (son == std::string::npos ? ham.size() : son) - bas);
        if (!satir.empty() && satir.back() == '\r') satir.remove_suffix(1);
        if (!gecerli_utf8(satir)) break;
        sonuc.append(satir);
        sonuc += '\n';
        if (son == std::string::npos) break;
        bas = son + 1;
    }
    return sonuc;
}

struct CiktiOkumasi {
    std::optional<std::pair<uint64_t, std::string>> denenen;
    std::optional<std::pair<uint64_t, std::string>> son_hata;
    std::optional<Calisiyor> calisan;
};

CiktiOkumasi ciktiyi_oku(const std::string& cikti) {
    CiktiOkumasi o;
    size_t bas = 0;
    while (bas < cikti.size()) {
        size_t son = cikti.find('\n', bas);
        if (son == std::string::npos) son = cikti.size();
        std::string_view satir(cikti.data() + bas, son - bas);
        bas = son + 1;
        const size_t im = satir.find("VAVUDEVI-KART-");
        if (im == std::string_view::npos) continue;
        satir.remove_prefix(im);
        const size_t s1 = satir.find('\t');
        if (s1 == std::string_view::npos) continue;
        const size_t s2 = satir.find('\t', s1 + 1);
        if (s2 == std::string_view::npos) continue;
        const std::string_view isaret = satir.substr(0, s1);
        const auto sira = isaretsiz_sayi(satir.substr(s1 + 1, s2 - s1 - 1));
        if (!sira) continue;
        std::string metin(satir.substr(s2 + 1));
        if (isaret == "VAVUDEVI-KART-CALISIYOR") {
            o.calisan = Calisiyor{std::move(metin), *sira, false};
            return o;
        }
        if (isaret == "VAVUDEVI-KART-DENE") {
            o.denenen.emplace(*sira, std::move(metin));
        } else if (isaret == "VAVUDEVI-KART-HATA") {
            o.denenen.reset();
            o.son_hata.emplace(*sira, std::move(metin));
        }
    }
    return o;
}

std::string birlestir(const std::vector<std::string>& liste) {
    std::string s;
    for (const auto& m : liste) {
        if (!s.empty()) s += "; ";
        s += m;
    }
    return s;
}

Calismiyor basarisiz(const std::vector<std::string>& hatalar) {
    return Calismiyor{hatalar.empty() ? std::string("bu kartta donanım kodlayıcısı yok") : birlestir(hatalar)};
}

}  // namespace

SinamaSonucu karti_sina(const CocukCalistirici& calistir, size_t azami_calisma) {
    uint64_t ilk = 0;
    bool coktu = false;
    std::vector<std::string> hatalar;
    for (size_t calisma = 0; calisma < azami_calisma; ++calisma) {
        auto son = calistir(ilk);
        if (!son) return Calismiyor{"kart sınaması başlatılamadı (" + son.hata() + ")"};
        const CiktiOkumasi o = ciktiyi_oku(son->cikti);
        if (o.calisan) {
            Calisiyor c = *o.calisan;
            c.coktu = coktu;
            return c;
        }
        std::optional<uint64_t> sonraki;
        if (o.denenen) {
            // The child ended or hung inside this encoder: go on after it in a new child.
            hatalar.push_back(o.denenen->second + " çöktü (" + son->durum + ")");
            coktu = true;
            sonraki = o.denenen->first;
        } else if (o.son_hata && !son->temiz) {
            // The child failed this encoder cleanly, then died before the next one began: that
            // death says nothing about the encoders after it, so they are still tried.
            hatalar.push_back(o.son_hata->second);
            coktu = true;
            sonraki = o.son_hata->first;
        } else if (!son->temiz) {
            hatalar.push_back("kart sınaması çalışmadı (" + son->durum + ")");
            return basarisiz(hatalar);
        } else {
            if (o.son_hata) hatalar.push_back(o.son_hata->second);
            return basarisiz(hatalar);
        }
        // A child that could not be reaped may still hold the driver: no further child.
        if (son->bicilmedi || *sonraki == UINT64_MAX) return basarisiz(hatalar);
        ilk = *sonraki + 1;
    }
    return basarisiz(hatalar);
}

Sonuc<CocukSonu, std::string> cocugu_calistir(const fs::path& program, uint64_t luid, uint64_t ilk,
                                             const SinamaSinirlari& sinirlar) {
    int boru[2];
    if (::pipe2(boru, O_CLOEXEC) != 0) return hata(os_hatasi(errno));

    posix_spawn_file_actions_t eylemler;
    posix_spawn_file_actions_init(&eylemler);
    posix_spawn_file_actions_addopen(&eylemler, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&eylemler, boru[1], 1);
    posix_spawn_file_actions_addopen(&eylemler, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&eylemler, 3);
    posix_spawnattr_t nitelik;
    posix_spawnattr_init(&nitelik);
    sigset_t hepsi, hicbiri;
    sigfillset(&hepsi);
    sigemptyset(&hicbiri);
    posix_spawnattr_setsigdefault(&nitelik, &hepsi);
    posix_spawnattr_setsigmask(&nitelik, &hicbiri);
    posix_spawnattr_setpgroup(&nitelik, 0);
    posix_spawnattr_setflags(&nitelik, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

    std::string p = program.string(), a1 = "--kart-yokla", a2 = std::to_string(luid), a3 = std::to_string(ilk);
    char* argv[] = {p.data(), a1.data(), a2.data(), a3.data(), nullptr};
    pid_t pid = -1;
    const int r = ::posix_spawn(&pid, p.c_str(), &eylemler, &nitelik, argv, environ);
    posix_spawn_file_actions_destroy(&eylemler);
    posix_spawnattr_destroy(&nitelik);
    ::close(boru[1]);
    if (r != 0) {
        ::close(boru[0]);
        return hata(os_hatasi(r));
    }

    CocukSonu son;
    std::string ham;
    int oku_fd = boru[0];
    bool bicildi = false, olduruldu = false;
    const auto basla = Saat::now();
    Saat::time_point olum_ani{};
    auto ms = [](Saat::duration d) { return std::chrono::duration_cast<std::chrono::milliseconds>(d).count(); };

    for (;;) {
        if (!bicildi) {
            int durum = 0;
            const pid_t w = ::waitpid(pid, &durum, WNOHANG);
            if (w == pid) {
                bicildi = true;
                if (!olduruldu) {
                    son.durum = durum_metni(durum);
                    son.temiz = WIFEXITED(durum) && WEXITSTATUS(durum) == 0;
                }
            } else if (w < 0 && errno != EINTR && !olduruldu) {
                // Its state cannot be asked: end it at once, as if its time were up.
                ::kill(-pid, SIGKILL);
                ::kill(pid, SIGKILL);
                olduruldu = true;
                olum_ani = Saat::now();
                son.durum = yanit_yok_metni(sinirlar.sinir_ms);
            }
        }
        if (bicildi && oku_fd < 0) break;
        const auto simdi = Saat::now();
        if (!olduruldu && ms(simdi - basla) >= sinirlar.sinir_ms) {
            // The whole group goes, so a grandchild holding the pipe ends with it.
            ::kill(-pid, SIGKILL);
            if (!bicildi) ::kill(pid, SIGKILL);
            olduruldu = true;
            olum_ani = simdi;
            if (!bicildi) {
                son.durum = yanit_yok_metni(sinirlar.sinir_ms);
                son.temiz = false;
            }
        }
        if (olduruldu && ms(simdi - olum_ani) >= sinirlar.son_bekleme_ms) break;
        if (oku_fd >= 0) {
            pollfd p{oku_fd, POLLIN, 0};
            const int n = ::poll(&p, 1, sinirlar.kontrol_ms);
            if (n > 0) {
                char t[8192];
                const ssize_t k = ::read(oku_fd, t, sizeof t);
                if (k > 0) {
                    if (ham.size() < sinirlar.azami_cikti)
                        ham.append(t, std::min(size_t(k), sinirlar.azami_cikti - ham.size()));
                } else if (k == 0 || (errno != EINTR && errno != EAGAIN)) {
                    ::close(oku_fd);
                    oku_fd = -1;
                }
            }
        } else {
            ::usleep(useconds_t(sinirlar.kontrol_ms) * 1000);
        }
    }
    if (oku_fd >= 0) ::close(oku_fd);
    son.bicilmedi = !bicildi;
    son.cikti = satirlara_ayir(ham);
    return son;
}

std::vector<KartBilgisi> kartlari_sina(const std::vector<KartKimligi>& kartlar, const std::optional<fs::path>& onbellek_yolu,
                                       const std::optional<fs::path>& program_yolu, const SinamaSinirlari& sinirlar) {
    if (onbellek_yolu) {
        auto metin = dosyayi_oku(*onbellek_yolu);
        if (metin && gecerli_utf8(*metin))
            if (auto satirlar = onbellegi_oku(*metin, kartlar)) return *satirlar;
    }
    std::vector<KartBilgisi> satirlar;
    for (const auto& kart : kartlar) {
        SinamaSonucu sonuc = program_yolu
                                 ? karti_sina([&](uint64_t ilk) { return cocugu_calistir(*program_yolu, kart.luid, ilk, sinirlar); },
                                              sinirlar.azami_calisma)
                                 : SinamaSonucu{Calismiyor{"kart sınaması başlatılamadı (" + os_hatasi(ENOENT) + ")"}};
        satirlar.push_back(KartBilgisi{kart, std::move(sonuc), false});
    }
    if (onbellek_yolu) {
        std::error_code e;
        if (onbellek_yolu->has_parent_path()) fs::create_directories(onbellek_yolu->parent_path(), e);
        (void)dosya::atomik_yaz(*onbellek_yolu, kart_onbellegi_metni(satirlar));
    }
    return satirlar;
}

std::vector<KartBilgisi> kartlari_sina(const std::optional<fs::path>& onbellek_yolu,
                                       const std::optional<fs::path>& program_yolu) {
    return kartlari_sina(kartlari_bul(), onbellek_yolu, program_yolu);
}

}  // namespace cikis::sistem::kart
