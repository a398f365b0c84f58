#include "uygulama/src/kabuk/baslangic.h"

#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "ortak/ceviri.h"
#include "uygulama/src/canli/sinama_ayarlari.h"

SurecKorumasi sureci_koru() {
    SurecKorumasi k;
    // A preloaded or audited library would run inside every child we start; drop them here.
    k.dll_arama = true;
    for (const char* ad : {"LD_PRELOAD", "LD_AUDIT", "LD_LIBRARY_PATH"})
        if (unsetenv(ad) != 0) k.dll_arama = false;
    k.uzanti_noktalari = prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0;
    k.imaj_yukleme = kendi_imaji_guvenli();
    return k;
}

namespace {

struct ImajDurumu {
    bool bakildi = false;
    bool guvenli = false;
};

int imaja_bak(dl_phdr_info* bilgi, size_t, void* veri) {
    auto* d = static_cast<ImajDurumu*>(veri);
    d->bakildi = true;
    bool relro = false;
    const ElfW(Dyn)* dinamik = nullptr;
    for (int i = 0; i < bilgi->dlpi_phnum; ++i) {
        const auto& p = bilgi->dlpi_phdr[i];
        if (p.p_type == PT_GNU_RELRO) relro = true;
        if (p.p_type == PT_DYNAMIC) dinamik = reinterpret_cast<const ElfW(Dyn)*>(bilgi->dlpi_addr + p.p_vaddr);
    }
    bool pie = false, simdi = false, arama_yolu = false;
    for (const ElfW(Dyn)* e = dinamik; e && e->d_tag != DT_NULL; ++e) {
        if (e->d_tag == DT_FLAGS && (e->d_un.d_val & DF_BIND_NOW)) simdi = true;
        if (e->d_tag == DT_FLAGS_1) {
            if (e->d_un.d_val & DF_1_NOW) simdi = true;
            if (e->d_un.d_val & DF_1_PIE) pie = true;
        }
        if (e->d_tag == DT_RPATH || e->d_tag == DT_RUNPATH) arama_yolu = true;
    }
    d->guvenli = dinamik && pie && relro && simdi && !arama_yolu;
    return 1;  // only the program itself, which comes first
}

}  // namespace

bool kendi_imaji_guvenli() {
    ImajDurumu d;
    dl_iterate_phdr(&imaja_bak, &d);
    return d.bakildi && d.guvenli;
}

std::optional<int> kurulum_kilidi_al() {
    const char* klasor = std::getenv("XDG_RUNTIME_DIR");
    if (!klasor || !*klasor) return std::nullopt;
    std::string yol = std::string(klasor) + "/com.dembrou.vavudevi.calisiyor";
    int fd = open(yol.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return std::nullopt;
    if (flock(fd, LOCK_SH | LOCK_NB) != 0) {
        close(fd);
        return std::nullopt;
    }
    return fd;
}

std::optional<std::pair<uint64_t, uint64_t>> kart_yokla_argumanlari(const std::vector<std::string>& a) {
    if (a.size() != 3 || a[0] != "--kart-yokla") return std::nullopt;
    auto luid = tam_sayi<uint64_t>(a[1]);
    auto ilk = tam_sayi<uint64_t>(a[2]);
    if (!luid || !ilk) return std::nullopt;
    return std::pair{*luid, *ilk};
}

std::string acilis_satiri(const std::optional<std::pair<std::string, std::string>>& surum) {
    return "açıldı · " + (surum ? surum->first + " " + surum->second : std::string("geliştirme derlemesi"));
}

std::string kurulum_satiri(const std::optional<std::string>& paket_adi, std::string_view ikili_surum) {
    int parca = 1;
    bool dort_sayi = !ikili_surum.empty();
    for (char c : ikili_surum) {
        if (c == '.') ++parca;
        else if (c < '0' || c > '9') dort_sayi = false;
    }
    std::string ikili = dort_sayi && parca == 4 ? "Vavudevi " + std::string(ikili_surum)
                                                : std::string(ceviri::t("sürüm bilgisi yok"));
    if (paket_adi)
        return ceviri::t_doldur("kurulum: Flatpak paketi ({paket}) · ikili: {ikili}",
                                {{"paket", *paket_adi}, {"ikili", ikili}});
    return ceviri::t_doldur("kurulum: kaynaktan derleme · ikili: {ikili}", {{"ikili", ikili}});
}

std::string koruma_satiri(const SurecKorumasi& k) {
    auto s = [](bool b) { return std::string(b ? ceviri::t("açık") : ceviri::t("AÇILAMADI")); };
    return ceviri::t_doldur("süreç koruması: yükleyici ortamı temizliği (LD_PRELOAD, LD_AUDIT, LD_LIBRARY_PATH) "
                            "{ld} · no_new_privs {nnp} · imaj denetimi (PIE, RELRO, BIND_NOW) {imaj}",
                            {{"ld", s(k.dll_arama)}, {"nnp", s(k.uzanti_noktalari)}, {"imaj", s(k.imaj_yukleme)}});
}
