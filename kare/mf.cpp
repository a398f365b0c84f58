#include "kare/mf.h"

#include <sched.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/error.h>
#include <libavutil/hwcontext.h>
#include <libavutil/log.h>
}

#include "ortak/ceviri.h"
#include "ortak/gunluk.h"
#include "ortak/saat.h"

namespace kare::mf {

void BaglamSilici::operator()(AVCodecContext* b) const { avcodec_free_context(&b); }
void KareSilici::operator()(AVFrame* k) const { av_frame_free(&k); }
void PaketSilici::operator()(AVPacket* p) const { av_packet_free(&p); }
void TamponSilici::operator()(AVBufferRef* t) const { av_buffer_unref(&t); }

namespace {

// FFmpeg hands a line over in pieces; each thread gathers its own until the line ends.
void ffmpeg_gunlugu(void* nesne, int seviye, const char* bicim, va_list argumanlar) {
    if (seviye > AV_LOG_WARNING) return;
    thread_local std::string satir;
    thread_local int onek = 1;
    char parca[1024];
    va_list kopya;
    va_copy(kopya, argumanlar);
    av_log_format_line2(nesne, seviye, bicim, kopya, parca, sizeof parca, &onek);
    va_end(kopya);
    satir += parca;
    if (satir.empty() || satir.back() != '\n') return;
    while (!satir.empty() && (satir.back() == '\n' || satir.back() == '\r')) satir.pop_back();
    if (!satir.empty())
        gunluk::yaz(seviye <= AV_LOG_ERROR ? GunlukSeviyesi::Hata : GunlukSeviyesi::Uyari, "ffmpeg", satir);
    satir.clear();
}

std::string_view kirp(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

Sonuc<void, std::string> baslangici_yap() {
    av_log_set_callback(ffmpeg_gunlugu);
    const auto& eksik = eksik_kodekler();
    if (eksik.empty()) return {};
    std::string liste;
    for (const auto& e : eksik) liste += (liste.empty() ? "" : ", ") + std::string(ceviri::t(e));
    return hata(ceviri::t_doldur("FFmpeg'de gerekli kodek yok: {liste}", {{"liste", liste}}));
}

}  // namespace

const std::vector<std::string>& eksik_kodekler() {
    static const std::vector<std::string> eksik = [] {
        std::vector<std::string> e;
        if (!avcodec_find_encoder_by_name("libx264")) e.emplace_back("libx264 (H.264 kodlayıcısı)");
        if (!avcodec_find_encoder_by_name("aac")) e.emplace_back("aac (AAC kodlayıcısı)");
        if (!avcodec_find_decoder(AV_CODEC_ID_AAC)) e.emplace_back("aac (AAC çözücüsü)");
        if (!avcodec_find_decoder(AV_CODEC_ID_H264)) e.emplace_back("h264 (H.264 çözücüsü)");
        return e;
    }();
    return eksik;
}

Sonuc<void, std::string> baslat() {
    static const Sonuc<void, std::string> sonuc = baslangici_yap();
    return sonuc;
}

std::string hata_metni(std::string_view baglam, uint32_t kod, std::string_view mesaj) {
    char onaltilik[16];
    std::snprintf(onaltilik, sizeof onaltilik, "%08X", kod);
    std::string metin(baglam);
    metin += " (0x";
    metin += onaltilik;
    mesaj = kirp(mesaj);
    if (!mesaj.empty()) {
        metin += ": ";
        metin += mesaj;
    }
    metin += ')';
    return metin;
}

std::string hata_metni(std::string_view baglam, int averror) {
    char mesaj[AV_ERROR_MAX_STRING_SIZE * 2] = {};
    if (averror == 0 || av_strerror(averror, mesaj, sizeof mesaj) < 0) mesaj[0] = '\0';
    return hata_metni(baglam, static_cast<uint32_t>(averror), mesaj);
}

int64_t simdi_us() { return saat::simdi_us(); }

Sonuc<BaglamTutucu, std::string> donusturucu_bul(Yon yon, std::string_view ad, bool cevrilsin) {
    if (auto b = baslat(); !b) return hata(b.hata());
    const auto metin = [cevrilsin](std::string_view s) { return cevrilsin ? ceviri::t(s) : s; };
    const std::string isim(ad);
    const AVCodec* kodek = yon == Yon::Kodlayici ? avcodec_find_encoder_by_name(isim.c_str())
                                                 : avcodec_find_decoder_by_name(isim.c_str());
    if (!kodek) return hata(std::string(metin("bu sistemde uygun dönüştürücü yok")));
    BaglamTutucu baglam(avcodec_alloc_context3(kodek));
    if (!baglam) return hata(hata_metni(metin("dönüştürücü açılamadı"), AVERROR(ENOMEM)));
    return baglam;
}

namespace {

// "0000:01:00.0" → (domain, bus, device, function); none for any other form.
std::optional<std::array<unsigned long, 4>> pci_anahtari(const std::string& adres) {
    std::array<unsigned long, 4> a{};
    size_t i = 0;
    const char* p = adres.c_str();
    for (char ayrac : {':', ':', '.', '\0'}) {
        char* son = nullptr;
        if (!std::isxdigit(static_cast<unsigned char>(*p))) return std::nullopt;
        a[i++] = std::strtoul(p, &son, 16);
        if (*son != ayrac) return std::nullopt;
        p = son + (ayrac ? 1 : 0);
    }
    return a;
}

}  // namespace

std::vector<KartDugumu> kart_dugumleri() {
    std::vector<KartDugumu> liste;
    std::error_code h;
    const std::filesystem::path kok = "/sys/class/drm";
    if (!std::filesystem::is_directory(kok, h)) return liste;
    for (const auto& g : std::filesystem::directory_iterator(kok, h)) {
        const std::string ad = g.path().filename().string();
        if (ad.rfind("renderD", 0) != 0) continue;
        KartDugumu d;
        d.yol = "/dev/dri/" + ad;
        struct stat st {};
        if (stat(d.yol.c_str(), &st) != 0 || !S_ISCHR(st.st_mode)) continue;
        d.numara = static_cast<uint64_t>(st.st_rdev);
        std::ifstream satici(g.path() / "device" / "vendor");
        std::string s;
        if (satici >> s) d.satici = static_cast<uint32_t>(std::strtoul(s.c_str(), nullptr, 16));
        // The device link ends in the card's PCI address (…/0000:01:00.0).
        const auto aygit = std::filesystem::canonical(g.path() / "device", h);
        if (!h && pci_anahtari(aygit.filename().string())) d.pci = aygit.filename().string();
        liste.push_back(std::move(d));
    }
    return liste;
}

std::optional<uint32_t> nvidia_sirasi(const std::vector<KartDugumu>& dugumler, uint64_t kart) {
    constexpr uint32_t kNvidia = 0x10de;
    const auto secilen = std::find_if(dugumler.begin(), dugumler.end(),
                                      [&](const KartDugumu& d) { return d.numara == kart && d.satici == kNvidia; });
    if (secilen == dugumler.end()) return std::nullopt;
    // Before `secilen` in bus order; cards without an address keep their list order after the rest.
    const auto once = [&](const KartDugumu& a, size_t a_yeri, const KartDugumu& b, size_t b_yeri) {
        const auto ka = pci_anahtari(a.pci), kb = pci_anahtari(b.pci);
        if (ka && kb) return *ka < *kb || (*ka == *kb && a_yeri < b_yeri);
        if (ka || kb) return bool(ka);
        return a_yeri < b_yeri;
    };
    const size_t yer = size_t(secilen - dugumler.begin());
    uint32_t sira = 0;
    for (size_t i = 0; i < dugumler.size(); ++i)
        if (i != yer && dugumler[i].satici == kNvidia && once(dugumler[i], i, *secilen, yer)) ++sira;
    return sira;
}

void cuda_sirasini_kur() { ::setenv("CUDA_DEVICE_ORDER", "PCI_BUS_ID", 1); }

std::optional<std::string> kart_dugumu(uint64_t kart) {
    for (auto& d : kart_dugumleri())
        if (d.numara == kart) return d.yol;
    return std::nullopt;
}

std::vector<DonanimDonusturucu> donanim_donusturuculeri(std::optional<uint64_t> kart) {
    std::vector<DonanimDonusturucu> liste;
    if (!baslat()) return liste;
    bool vaapi = false, nvidia = false;
    for (const auto& d : kart_dugumleri()) {
        if (kart && d.numara != *kart) continue;
        vaapi = true;
        nvidia = nvidia || d.satici == 0x10de;
    }
    for (const char* ad : {"h264_vaapi", "h264_nvenc"}) {
        const bool uygun = std::strcmp(ad, "h264_vaapi") == 0 ? vaapi : nvidia;
        if (!uygun) continue;
        if (const AVCodec* k = avcodec_find_encoder_by_name(ad)) liste.push_back({ad, k});
    }
    return liste;
}

Sonuc<TamponTutucu, std::string> kodlama_aygiti_kur(uint64_t kart) {
    auto dugum = kart_dugumu(kart);
    if (!dugum) return hata(std::string(ceviri::t("ekran kartı bulunamadı")));
    AVBufferRef* aygit = nullptr;
    int r = av_hwdevice_ctx_create(&aygit, AV_HWDEVICE_TYPE_VAAPI, dugum->c_str(), nullptr, 0);
    if (r < 0) return hata(hata_metni(ceviri::t("kodlama aygıtı kurulamadı"), r));
    return TamponTutucu(aygit);
}

Sonuc<PaketTutucu, std::string> paket_olustur(const uint8_t* veri, size_t uzunluk, int64_t zaman_us,
                                             int64_t sure_us) {
    PaketTutucu p(av_packet_alloc());
    if (!p) return hata(hata_metni(ceviri::t("örnek kurulamadı"), AVERROR(ENOMEM)));
    if (uzunluk > size_t(INT32_MAX) - AV_INPUT_BUFFER_PADDING_SIZE)
        return hata(hata_metni(ceviri::t("örnek kurulamadı"), AVERROR(EINVAL)));
    int r = av_new_packet(p.get(), static_cast<int>(uzunluk));
    if (r < 0) return hata(hata_metni(ceviri::t("örnek kurulamadı"), r));
    if (uzunluk) std::memcpy(p->data, veri, uzunluk);
    p->pts = p->dts = zaman_us;
    if (sure_us >= 1) p->duration = sure_us;
    p->time_base = AVRational{1, 1'000'000};
    return p;
}

unsigned islemci_sayisi() {
    cpu_set_t kume;
    CPU_ZERO(&kume);
    if (sched_getaffinity(0, sizeof kume, &kume) != 0) return 1;
    int n = CPU_COUNT(&kume);
    return n < 1 ? 1u : static_cast<unsigned>(n);
}

}  // namespace kare::mf
