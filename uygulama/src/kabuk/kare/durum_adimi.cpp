#include "uygulama/src/kabuk/kare/durum_adimi.h"

#include <sys/statvfs.h>

#include <filesystem>
#include <system_error>

#include "ortak/ceviri.h"
#include "uygulama/src/canli/hedef_secimi.h"
#include "uygulama/src/canli/kayit_durumu.h"

namespace kare {

std::optional<uint64_t> disk_alanini_olc(const char* ev) {
    if (!ev) return std::nullopt;
    std::filesystem::path yol = kayit::kayit_klasoru(ev);
    std::error_code ec;
    while (!std::filesystem::exists(yol, ec)) {
        if (!yol.has_relative_path()) return std::nullopt;
        yol = yol.parent_path();
    }
    struct statvfs s{};
    if (::statvfs(yol.c_str(), &s) != 0) return std::nullopt;
    return uint64_t(s.f_bavail) * uint64_t(s.f_frsize);
}

void disk_alanini_yokla(std::optional<uint64_t>& bos, std::optional<Ani>& son, Ani simdi, const char* ev) {
    if (son && (*son > simdi || simdi - *son < std::chrono::seconds(5))) return;
    bos = disk_alanini_olc(ev);
    son = simdi;
}

std::optional<std::pair<std::string, float>> program_sesi_olcusu(std::span<const yakalama::AcikKaynak> acik,
                                                                  std::optional<size_t> program) {
    if (acik.empty() || !program) return std::nullopt;
    for (const auto& k : acik) {
        if (k.liste_indeksi != *program) continue;
        if (!k.yakalayici) return std::nullopt;
        const auto s = k.yakalayici->ses_tamponu();
        if (!s) return std::nullopt;
        return std::pair{k.ad, s->tepe_seviyesi()};
    }
    return std::nullopt;
}

std::optional<std::string> kaynak_notu(std::span<const yakalama::AcikKaynak> acik) {
    for (const auto& k : acik)
        if (k.yakalayici)
            if (auto n = k.yakalayici->giris_notu()) return n;
    for (const auto& k : acik)
        if (k.yakalayici && k.yakalayici->kamera_baskasinda())
            return ceviri::t_doldur("❌ '{}' görüntü vermiyor: kamerayı başka bir uygulama kullanıyor. O uygulamayı "
                                    "kapat; görüntü kendiliğinden gelir.",
                                    {{"", k.ad}});
    // A video whose file went away while it played (the library copy deleted, a disk unplugged).
    for (const auto& k : acik)
        if (k.yakalayici)
            if (auto e = k.yakalayici->video_hatasi())
                return ceviri::t_doldur("❌ '{}' açılamadı — {e}", {{"", k.ad}, {"e", *e}});
    return std::nullopt;
}

std::vector<std::string> bildirim_listesi(const std::optional<std::string>& kaynak_bildirimi,
                                          const std::optional<std::string>& islem_bildirimi,
                                          const std::optional<std::string>& kayit_hatasi,
                                          const std::optional<std::string>& kaynak_notu) {
    std::vector<std::string> v;
    for (const auto* m : {&kaynak_bildirimi, &islem_bildirimi, &kayit_hatasi, &kaynak_notu})
        if (*m) v.push_back(**m);
    return v;
}

std::optional<std::string> durum_satiri(const BasisDurumu& b) {
    if (b.kapatma) {
        if (b.yayin_suruyor && b.kayit_suruyor)
            return std::string(ceviri::t("Yayın ve kayıt sürüyor — çıkmak için pencereyi yeniden kapat"));
        if (b.kayit_suruyor) return std::string(ceviri::t("Kayıt sürüyor — çıkmak için pencereyi yeniden kapat"));
        if (b.yayin_suruyor) return std::string(ceviri::t("Yayın sürüyor — çıkmak için pencereyi yeniden kapat"));
        return std::nullopt;
    }
    if (b.kayit) return kayit::kayit_uyarisi(b.program_goruntusu, b.mikrofon_acik);
    if (b.yayin) return yayin_uyarisi(b.program_goruntusu, b.mikrofon_acik);
    return std::nullopt;
}

}  // namespace kare
