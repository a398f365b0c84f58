#include "yakalama/varlik.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <webp/decode.h>

#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <functional>
#include <system_error>
#include <utility>

#include "ortak/ceviri.h"
#include "ortak/dosya.h"
#include "ortak/klasor.h"
#include "yakalama/varlik_adi.h"
#include "yakalama/varlik_sinamasi.h"

#include "stb_image.h"

namespace yakalama {
namespace {

namespace fs = std::filesystem;

std::string sistem_metni(int e) { return std::generic_category().message(e); }

// Fits w×h into N×N keeping the aspect ratio; each side rounded, at least 1.
std::pair<uint32_t, uint32_t> sigdir(uint32_t w, uint32_t h, uint32_t n) {
    if (w <= n && h <= n) return {w, h};
    const double k = std::min(double(n) / w, double(n) / h);
    return {std::max<uint32_t>(1, uint32_t(std::lround(w * k))), std::max<uint32_t>(1, uint32_t(std::lround(h * k)))};
}

// Box averaging: each output pixel is the mean of the source pixels its box covers.
CozulmusGorsel kutu_olcekle(const uint8_t* rgba, uint32_t w, uint32_t h, uint32_t ow, uint32_t oh) {
    CozulmusGorsel c{ow, oh, std::vector<uint8_t>(size_t(ow) * oh * 4)};
    for (uint32_t y = 0; y < oh; ++y) {
        const uint32_t y0 = uint32_t(uint64_t(y) * h / oh), y1 = std::max(y0 + 1, uint32_t(uint64_t(y + 1) * h / oh));
        for (uint32_t x = 0; x < ow; ++x) {
            const uint32_t x0 = uint32_t(uint64_t(x) * w / ow), x1 = std::max(x0 + 1, uint32_t(uint64_t(x + 1) * w / ow));
            uint64_t t[4] = {0, 0, 0, 0};
            for (uint32_t sy = y0; sy < y1; ++sy)
                for (uint32_t sx = x0; sx < x1; ++sx)
                    for (int k = 0; k < 4; ++k) t[k] += rgba[(size_t(sy) * w + sx) * 4 + k];
            const uint64_t n = uint64_t(y1 - y0) * (x1 - x0);
            for (int k = 0; k < 4; ++k) c.rgba[(size_t(y) * ow + x) * 4 + k] = uint8_t((t[k] + n / 2) / n);
        }
    }
    return c;
}

// A PNG whose chunks each fit in the bytes that follow them. stb_image grows its buffer to a
// chunk's declared length before it reads the chunk, so 93 bytes declaring an IDAT of 1.6 GB made
// it ask for 1.6 GB; no chunk of a picture that is really there runs past its end.
bool png_parcalari_sigar(std::string_view b) {
    constexpr std::string_view imza("\x89PNG\r\n\x1a\n", 8);
    if (!b.starts_with(imza)) return true;
    size_t konum = imza.size();
    while (b.size() - konum >= 12) {
        const auto* p = reinterpret_cast<const uint8_t*>(b.data() + konum);
        const uint64_t boy = uint64_t(p[0]) << 24 | uint64_t(p[1]) << 16 | uint64_t(p[2]) << 8 | p[3];
        if (boy > b.size() - konum - 12) return false;
        if (std::string_view(b.data() + konum + 4, 4) == "IEND") return true;
        konum += 12 + size_t(boy);
    }
    return false;
}

// The system's stb_image reads GIF, PSD, TGA, HDR, PIC and PNM as well; a picture in one of those
// under a .png or .jpg name is not one the program takes, so only these four reach a decoder.
bool taninan_bicim(std::string_view b) {
    return b.starts_with(std::string_view("\x89PNG\r\n\x1a\n", 8)) || b.starts_with("\xFF\xD8\xFF") ||
           b.starts_with("BM");
}

// Set only by tests (varlik_sinamasi.h).
std::function<void(const fs::path&)>& okumadan_once() {
    static std::function<void(const fs::path&)> adim;
    return adim;
}

// The check's own refusals: a file that changed after it was judged ends as it would have had it
// been that way when judged.
MedyaEklemeHatasi siradan_degil() {
    return MedyaEklemeHatasi{MedyaEklemeHatasi::Okunamadi, std::string(ceviri::t("sıradan bir dosya değil"))};
}

bool boyut_kabul(uint64_t w, uint64_t h, uint32_t kenar_siniri) {
    const uint64_t k = std::min(kenar_siniri, kEnBuyukKenar);
    return w > 0 && h > 0 && w <= k && h <= k && w * h <= kEnBuyukPiksel;
}

}  // namespace

std::string medya_hatasi_metni(const MedyaEklemeHatasi& h) {
    switch (h.tur) {
        case MedyaEklemeHatasi::DesteklenmeyenTur:
            return std::string(ceviri::t(
                "Bu dosya türü desteklenmiyor. PNG, JPG ya da WebP bir görsel ya da MP4/MOV bir video bırak."));
        case MedyaEklemeHatasi::GorselCokBuyuk: return std::string(ceviri::t("Dosya çok büyük (en çok 8 MB)."));
        case MedyaEklemeHatasi::Okunamadi: return ceviri::t_doldur("Dosya okunamadı — {e}.", {{"e", h.metin}});
        case MedyaEklemeHatasi::GorselAcilamadi:
            return std::string(ceviri::t("Görsel açılamadı; dosya bozuk ya da başka bir biçimde."));
        case MedyaEklemeHatasi::VideoCokBuyuk: return std::string(ceviri::t("Video çok büyük (en çok 4 GB)."));
        case MedyaEklemeHatasi::Kopyalanamadi:
            return ceviri::t_doldur("Görsel uygulama klasörüne kopyalanamadı — {e}.", {{"e", h.metin}});
    }
    return {};
}

std::string MedyaEklemeHatasi::metne_cevir() && {
    std::string m = medya_hatasi_metni(*this);
    metin.clear();
    metin.shrink_to_fit();
    return m;
}

std::optional<CozulmusGorsel> gorsel_coz(std::string_view b, uint32_t n, uint32_t kenar_siniri) {
    const auto* veri = reinterpret_cast<const uint8_t*>(b.data());
    int w = 0, h = 0;
    std::vector<uint8_t> piksel;
    if (WebPGetInfo(veri, b.size(), &w, &h)) {
        if (!boyut_kabul(uint64_t(w), uint64_t(h), kenar_siniri)) return std::nullopt;
        uint8_t* p = WebPDecodeRGBA(veri, b.size(), &w, &h);
        if (!p) return std::nullopt;
        piksel.assign(p, p + size_t(w) * size_t(h) * 4);
        WebPFree(p);
    } else {
        if (b.size() > size_t(INT32_MAX) || !taninan_bicim(b)) return std::nullopt;
        int kanal = 0;
        if (!stbi_info_from_memory(veri, int(b.size()), &w, &h, &kanal)) return std::nullopt;
        if (!boyut_kabul(uint64_t(w), uint64_t(h), kenar_siniri)) return std::nullopt;  // a size bomb: refused undecoded
        if (!png_parcalari_sigar(b)) return std::nullopt;
        uint8_t* p = stbi_load_from_memory(veri, int(b.size()), &w, &h, &kanal, 4);
        if (!p) return std::nullopt;
        piksel.assign(p, p + size_t(w) * size_t(h) * 4);
        stbi_image_free(p);
    }
    const auto [ow, oh] = sigdir(uint32_t(w), uint32_t(h), std::max<uint32_t>(1, n));
    if (ow == uint32_t(w) && oh == uint32_t(h)) return CozulmusGorsel{ow, oh, std::move(piksel)};
    return kutu_olcekle(piksel.data(), uint32_t(w), uint32_t(h), ow, oh);
}

std::optional<fs::path> varlik_klasoru() {
    auto k = klasorler::uygulama_klasoru();
    if (!k) return std::nullopt;
    return *k / "varliklar";
}

Sonuc<std::pair<CozulmusGorsel, std::string>, MedyaEklemeHatasi> gorseli_varliklara_kaydet(
    std::string_view kaynak_yol, std::string_view baytlar, std::string_view kok, uint32_t n) {
    const auto tur = gorsel_uzantisi(kaynak_yol);
    if (!tur) return hata(MedyaEklemeHatasi{MedyaEklemeHatasi::DesteklenmeyenTur, {}});
    if (baytlar.size() > kGorselSiniri) return hata(MedyaEklemeHatasi{MedyaEklemeHatasi::GorselCokBuyuk, {}});
    auto gorsel = gorsel_coz(baytlar, n);
    if (!gorsel) return hata(MedyaEklemeHatasi{MedyaEklemeHatasi::GorselAcilamadi, {}});
    std::string ad = std::string(kok) + "." + std::string(*tur);
    if (!varlik_adi_gecerli_mi(ad))
        return hata(MedyaEklemeHatasi{MedyaEklemeHatasi::Kopyalanamadi, std::string(ceviri::t("geçersiz dosya adı"))});
    auto klasor = varlik_klasoru();
    if (!klasor)
        return hata(MedyaEklemeHatasi{MedyaEklemeHatasi::Kopyalanamadi, std::string(ceviri::t("ev dizini okunamadı"))});
    std::error_code ec;
    fs::create_directories(*klasor, ec);
    if (ec) return hata(MedyaEklemeHatasi{MedyaEklemeHatasi::Kopyalanamadi, ec.message()});
    // Through a temporary file and a rename: a failed store leaves the old asset byte-identical.
    if (auto y = dosya::atomik_yaz(*klasor / ad, baytlar); !y)
        return hata(MedyaEklemeHatasi{MedyaEklemeHatasi::Kopyalanamadi, y.hata()});
    return std::make_pair(std::move(*gorsel), std::move(ad));
}

std::optional<CozulmusGorsel> varlik_gorselini_yukle(std::string_view ad, uint32_t n) {
    auto yol = varlik_yolu(ad);
    if (!yol) return std::nullopt;
    auto b = dosya::oku(*yol);
    if (!b || b->size() > kGorselSiniri) return std::nullopt;
    return gorsel_coz(*b, n);
}

Sonuc<uint32_t, MedyaEklemeHatasi> varlik_numarasi_sec(std::string_view tur, uint32_t sayac) {
    const auto klasor = varlik_klasoru();
    for (uint64_t n = uint64_t(sayac) + 1; n <= UINT32_MAX; ++n) {
        if (!klasor) return uint32_t(n);  // nothing can be written over; the store says why it fails
        const std::string kok = std::string(tur) + "-" + std::to_string(n) + ".";
        bool alinmis = false;
        for (const std::string_view uzanti : kVarlikUzantilari) {
            struct stat st {};
            // Anything at the name counts, a dangling link or a folder too. A folder that cannot be
            // searched takes no number: the store then fails with the system's own text.
            if (::lstat((*klasor / (kok + std::string(uzanti))).c_str(), &st) == 0) {
                alinmis = true;
                break;
            }
        }
        if (!alinmis) return uint32_t(n);
    }
    return hata(MedyaEklemeHatasi{MedyaEklemeHatasi::Kopyalanamadi, sistem_metni(EOVERFLOW)});
}

Sonuc<uint32_t, MedyaEklemeHatasi> medya_numarasi_sec(uint32_t sayac) { return varlik_numarasi_sec("medya", sayac); }

Sonuc<std::string, MedyaEklemeHatasi> birakilan_gorseli_oku(const fs::path& yol) {
    std::optional<MedyaEklemeHatasi> h;
    std::string baytlar;
    struct stat st {};
    if (::stat(yol.c_str(), &st) != 0) {
        h = MedyaEklemeHatasi{MedyaEklemeHatasi::Okunamadi, sistem_metni(errno)};
    } else if (!S_ISREG(st.st_mode)) {
        // A FIFO or a device would block the frame loop's read (or never end).
        h = siradan_degil();
    } else if (uint64_t(st.st_size) > kGorselSiniri) {
        h = MedyaEklemeHatasi{MedyaEklemeHatasi::GorselCokBuyuk, {}};
    } else {
        if (auto& adim = okumadan_once()) std::exchange(adim, nullptr)(yol);
        // Read the way it was judged: a file swapped for a FIFO or grown since is still refused.
        auto b = dosya::sinirli_oku(yol, kGorselSiniri);
        if (b) {
            baytlar = std::move(*b);
        } else {
            using Tur = dosya::SinirliOkumaHatasi::Tur;
            switch (b.hata().tur) {
                case Tur::SiradanDegil: h = siradan_degil(); break;
                case Tur::CokBuyuk: h = MedyaEklemeHatasi{MedyaEklemeHatasi::GorselCokBuyuk, {}}; break;
                case Tur::Sistem: h = MedyaEklemeHatasi{MedyaEklemeHatasi::Okunamadi, std::move(b).hata().metin}; break;
            }
        }
    }
    if (!gorsel_uzantisi(yol.string())) return hata(MedyaEklemeHatasi{MedyaEklemeHatasi::DesteklenmeyenTur, {}});
    if (h) return hata(std::move(*h));
    return baytlar;
}

Sonuc<void, std::string> dosyayi_varliklara_kopyala(const fs::path& kaynak, std::string_view ad,
                                                    const std::atomic<bool>* dur) {
    if (!varlik_adi_gecerli_mi(ad)) return hata(std::string(ceviri::t("geçersiz dosya adı")));
    auto klasor = varlik_klasoru();
    if (!klasor) return hata(std::string(ceviri::t("ev dizini okunamadı")));
    std::error_code ec;
    fs::create_directories(*klasor, ec);
    if (ec) return hata(ec.message());

    const fs::path hedef = *klasor / std::string(ad);
    static std::atomic<uint64_t> sayac{0};
    const fs::path gecici =
        *klasor / ("." + std::string(ad) + ".kopya-" + std::to_string(::getpid()) + "-" + std::to_string(sayac++));

    const int g = ::open(kaynak.c_str(), O_RDONLY | O_CLOEXEC);
    if (g < 0) return hata(sistem_metni(errno));
    const int c = ::open(gecici.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (c < 0) {
        const int e = errno;
        ::close(g);
        return hata(sistem_metni(e));
    }
    auto basarisiz = [&](int e) -> Sonuc<void, std::string> {
        ::close(g);
        ::close(c);
        ::unlink(gecici.c_str());
        return hata(sistem_metni(e));
    };
    std::vector<char> tampon(1 << 20);
    for (;;) {
        if (dur && dur->load()) return basarisiz(ECANCELED);
        const ssize_t n = ::read(g, tampon.data(), tampon.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return basarisiz(errno);
        }
        if (n == 0) break;
        for (ssize_t yazilan = 0; yazilan < n;) {
            const ssize_t w = ::write(c, tampon.data() + yazilan, size_t(n - yazilan));
            if (w < 0) {
                if (errno == EINTR) continue;
                return basarisiz(errno);
            }
            yazilan += w;
        }
    }
    if (::fsync(c) != 0) return basarisiz(errno);
    ::close(g);
    if (::close(c) != 0) {
        const int e = errno;
        ::unlink(gecici.c_str());
        return hata(sistem_metni(e));
    }
    if (::rename(gecici.c_str(), hedef.c_str()) != 0) {
        const int e = errno;
        ::unlink(gecici.c_str());
        return hata(sistem_metni(e));
    }
    const int k = ::open(klasor->c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (k >= 0) {
        ::fsync(k);
        ::close(k);
    }
    return {};
}

std::optional<fs::path> varlik_yolu(std::string_view ad) {
    if (!varlik_adi_gecerli_mi(ad)) return std::nullopt;
    auto klasor = varlik_klasoru();
    if (!klasor) return std::nullopt;
    fs::path yol = *klasor / std::string(ad);
    struct stat st {};
    if (::lstat(yol.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return yol;
}

void sinamada_okumadan_once(std::function<void(const fs::path&)> adim) { okumadan_once() = std::move(adim); }

void varligi_sil(std::string_view ad) {
    if (!varlik_adi_gecerli_mi(ad)) return;
    auto klasor = varlik_klasoru();
    if (!klasor) return;
    std::error_code ec;
    fs::remove(*klasor / std::string(ad), ec);
}

}  // namespace yakalama
