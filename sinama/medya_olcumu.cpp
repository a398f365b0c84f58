#include "sinama/medya_olcumu.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <sstream>
#include <string>

#include "sinama/sinama.h"

namespace sinama {

namespace {

std::string sayi(double d) { return std::to_string(d); }

std::vector<Renk> renkler(std::vector<std::string> on, const std::filesystem::path& dosya, double x, double y,
                          std::vector<std::string> son) {
    std::vector<std::string> a = {arac_bul("ffmpeg"), "-v", "error"};
    a.insert(a.end(), on.begin(), on.end());
    a.insert(a.end(), {"-i", dosya.string(), "-an", "-vf",
                       "format=rgb24,crop=2:2:trunc(iw*" + sayi(x) + "/2)*2:trunc(ih*" + sayi(y) + "/2)*2"});
    a.insert(a.end(), son.begin(), son.end());
    a.insert(a.end(), {"-f", "rawvideo", "-pix_fmt", "rgb24", "-"});
    const auto s = calistir(a, {}, 120);
    std::vector<Renk> r;
    if (s.cikis_kodu != 0) return r;
    for (size_t i = 0; i + 12 <= s.cikti.size(); i += 12) {
        const auto* p = reinterpret_cast<const unsigned char*>(s.cikti.data() + i);
        r.push_back({p[0], p[1], p[2]});
    }
    return r;
}

}  // namespace

std::vector<int16_t> ses_ornekleri(const std::filesystem::path& dosya, double bas, double sure) {
    std::vector<std::string> a = {arac_bul("ffmpeg"), "-v", "error"};
    if (bas > 0) a.insert(a.end(), {"-ss", sayi(bas)});
    a.insert(a.end(), {"-i", dosya.string()});
    if (sure > 0) a.insert(a.end(), {"-t", sayi(sure)});
    a.insert(a.end(), {"-vn", "-ac", "1", "-ar", "48000", "-f", "s16le", "-"});
    const auto s = calistir(a, {}, 120);
    std::vector<int16_t> o;
    if (s.cikis_kodu != 0) return o;
    o.resize(s.cikti.size() / 2);
    std::memcpy(o.data(), s.cikti.data(), o.size() * 2);
    return o;
}

double seviye_db(std::span<const int16_t> o) {
    if (o.empty()) return -200;
    double t = 0;
    for (int16_t v : o) t += double(v) * v;
    const double rms = std::sqrt(t / double(o.size())) / 32768.0;
    return rms > 0 ? 20 * std::log10(rms) : -200;
}

std::optional<double> ses_baslangici(std::span<const int16_t> o, double esik_db) {
    constexpr size_t kBlok = 480;
    for (size_t i = 0; i + kBlok <= o.size(); i += kBlok)
        if (seviye_db(o.subspan(i, kBlok)) > esik_db) return double(i) / 48000.0;
    return std::nullopt;
}

double ton_seviyesi_db(std::span<const int16_t> o, double hz) {
    if (o.empty()) return -200;
    const double w = 2 * M_PI * hz / 48000.0, c = 2 * std::cos(w);
    double s1 = 0, s2 = 0;
    for (int16_t v : o) {
        const double s0 = double(v) / 32768.0 + c * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    const double guc = s1 * s1 + s2 * s2 - c * s1 * s2;
    const double genlik = 2 * std::sqrt(std::max(guc, 0.0)) / double(o.size());
    return genlik > 0 ? 20 * std::log10(genlik) : -200;
}

std::optional<double> ton_baslangici(std::span<const int16_t> o, double hz, double esik_db) {
    constexpr size_t kBlok = 2400;
    for (size_t i = 0; i + kBlok <= o.size(); i += kBlok / 4)
        if (ton_seviyesi_db(o.subspan(i, kBlok), hz) > esik_db) return double(i) / 48000.0;
    return std::nullopt;
}

double frekans(std::span<const int16_t> o) {
    size_t gecis = 0;
    for (size_t i = 1; i < o.size(); ++i)
        if (o[i - 1] < 0 && o[i] >= 0) ++gecis;
    return o.empty() ? 0 : double(gecis) * 48000.0 / double(o.size());
}

std::vector<Renk> kare_renkleri(const std::filesystem::path& dosya, double x, double y) {
    return renkler({}, dosya, x, y, {"-fps_mode", "cfr", "-r", "30"});
}

std::optional<Renk> kare_rengi(const std::filesystem::path& dosya, double saniye, double x, double y) {
    auto r = renkler({"-ss", sayi(saniye)}, dosya, x, y, {"-frames:v", "1"});
    if (r.empty()) return std::nullopt;
    return r.front();
}

std::optional<Resim> kare_resmi(const std::filesystem::path& dosya, double saniye) {
    const auto boyut = calistir({arac_bul("ffprobe"), "-v", "error", "-select_streams", "v:0", "-show_entries",
                                 "stream=width,height", "-of", "csv=p=0:s=x", dosya.string()},
                                {}, 60);
    Resim r;
    if (boyut.cikis_kodu != 0 || std::sscanf(boyut.cikti.c_str(), "%dx%d", &r.genislik, &r.yukseklik) != 2 ||
        r.genislik <= 0 || r.yukseklik <= 0)
        return std::nullopt;
    const auto s = calistir({arac_bul("ffmpeg"), "-v", "error", "-ss", sayi(saniye), "-i", dosya.string(), "-an",
                             "-frames:v", "1", "-f", "rawvideo", "-pix_fmt", "rgb24", "-"},
                            {}, 120);
    const size_t n = size_t(r.genislik) * size_t(r.yukseklik) * 3;
    if (s.cikis_kodu != 0 || s.cikti.size() != n) return std::nullopt;
    r.rgb.assign(s.cikti.begin(), s.cikti.end());
    return r;
}

std::vector<std::vector<Renk>> kare_satirlari(const std::filesystem::path& dosya, double y) {
    std::vector<std::vector<Renk>> satirlar;
    const auto boyut = calistir({arac_bul("ffprobe"), "-v", "error", "-select_streams", "v:0", "-show_entries",
                                 "stream=width", "-of", "csv=p=0", dosya.string()},
                                {}, 60);
    const size_t w = boyut.cikis_kodu == 0 ? std::strtoul(boyut.cikti.c_str(), nullptr, 10) : 0;
    if (w == 0) return satirlar;
    const auto s = calistir({arac_bul("ffmpeg"), "-v", "error", "-i", dosya.string(), "-an", "-vf",
                             "format=rgb24,crop=iw:1:0:trunc(ih*" + sayi(y) + ")", "-fps_mode", "passthrough", "-f",
                             "rawvideo", "-pix_fmt", "rgb24", "-"},
                            {}, 120);
    if (s.cikis_kodu != 0) return satirlar;
    const auto* p = reinterpret_cast<const unsigned char*>(s.cikti.data());
    for (size_t i = 0; i + 3 * w <= s.cikti.size(); i += 3 * w) {
        std::vector<Renk> satir(w);
        for (size_t x = 0; x < w; ++x) satir[x] = {p[i + 3 * x], p[i + 3 * x + 1], p[i + 3 * x + 2]};
        satirlar.push_back(std::move(satir));
    }
    return satirlar;
}

char baskin_renk(const Renk& r) {
    if (r.r > r.g + 100 && r.r > r.b + 100) return 'r';
    if (r.g > r.r + 100 && r.g > r.b + 100) return 'g';
    if (r.b > r.r + 100 && r.b > r.g + 100) return 'b';
    return '-';
}

std::string akis_alani(const std::filesystem::path& dosya, const std::string& akis, const std::string& ad) {
    auto s = calistir({arac_bul("ffprobe"), "-v", "error", "-select_streams", akis, "-count_packets", "-show_entries",
                       "stream=" + ad, "-of", "csv=p=0", dosya.string()},
                      {}, 60);
    std::string c = s.cikti;
    while (!c.empty() && (c.back() == '\n' || c.back() == ',')) c.pop_back();
    return c;
}

double dosya_suresi(const std::filesystem::path& dosya) {
    auto s = calistir({arac_bul("ffprobe"), "-v", "error", "-show_entries", "format=duration", "-of", "csv=p=0",
                       dosya.string()},
                      {}, 60);
    return s.cikis_kodu == 0 && !s.cikti.empty() ? std::stod(s.cikti) : -1;
}

std::vector<double> goruntu_paket_zamanlari(const std::filesystem::path& dosya) { return paket_zamanlari(dosya, "v:0"); }

std::vector<double> paket_zamanlari(const std::filesystem::path& dosya, const std::string& akis) {
    auto s = calistir({arac_bul("ffprobe"), "-v", "error", "-select_streams", akis, "-show_entries",
                       "packet=pts_time", "-of", "csv=p=0", dosya.string()},
                      {}, 60);
    std::vector<double> t;
    std::istringstream ss(s.cikti);
    for (std::string l; std::getline(ss, l);)
        if (!l.empty() && l != "N/A") t.push_back(std::stod(l));
    std::sort(t.begin(), t.end());
    return t;
}

int eksik_tikler(const std::vector<double>& zamanlar, double fps, double sonra) {
    int n = 0;
    for (size_t i = 1; i < zamanlar.size(); ++i) {
        const long long a = std::llround((zamanlar[i - 1] - zamanlar[0]) * fps);
        const long long b = std::llround((zamanlar[i] - zamanlar[0]) * fps);
        for (long long t = a + 1; t < b; ++t)
            if (double(t) / fps > sonra + 1e-9) ++n;
    }
    return n;
}

std::vector<long long> yazilmayan_tikler(const std::vector<double>& zamanlar, double fps, long long tik_sayisi,
                                         double sonra) {
    std::vector<bool> var(size_t(std::max(tik_sayisi, 0LL)), false);
    for (double t : zamanlar) {
        const long long i = std::llround(t * fps);
        if (i >= 0 && i < tik_sayisi) var[size_t(i)] = true;
    }
    std::vector<long long> v;
    for (long long i = 0; i < tik_sayisi; ++i)
        if (!var[size_t(i)] && double(i) / fps > sonra + 1e-9) v.push_back(i);
    return v;
}

}  // namespace sinama
