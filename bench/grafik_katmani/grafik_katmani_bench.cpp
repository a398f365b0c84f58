// One 1080p on-air graphics layer (paint the draw list, tessellate, render, glFinish) for two heavy
// states and the recording self-test's scoreboard and ticker, against an ffmpeg filter graph that draws the same items (drawbox, drawtext, overlay) on
// the same size, measured in one run. Prints CPU milliseconds per frame of both, their ratio, and
// our median wall milliseconds against 33.3 ms.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "sinama/surec.h"
#include "uygulama/src/grafik/grafik_durumu.h"
#include "uygulama/src/hat/grafik_cizici.h"

namespace {

using saat_t = std::chrono::steady_clock;
constexpr uint32_t W = 1920, H = 1080;

double islemci_ms() { return sinama::islemci_sn(RUSAGE_SELF) * 1e3; }
double cocuk_islemci_ms() { return sinama::islemci_sn(RUSAGE_CHILDREN) * 1e3; }

grafik::RgbaGorsel gorsel(uint32_t w, uint32_t h, bool cerceve) {
    grafik::RgbaGorsel g{std::vector<uint8_t>(size_t(w) * h * 4), w, h};
    for (uint32_t y = 0; y < h; ++y)
        for (uint32_t x = 0; x < w; ++x) {
            uint8_t* p = &g.pikseller[(size_t(y) * w + x) * 4];
            const bool kenar = x < 40 || y < 40 || x + 40 >= w || y + 40 >= h;
            p[0] = uint8_t(x), p[1] = uint8_t(y), p[2] = 200, p[3] = cerceve ? (kenar ? 255 : 0) : 255;
        }
    return g;
}

// Frame overlay, ticker, logo, Yayın bandı with crests, a banner with a picture, own colours and a
// 24-element template.
grafik::GrafikDurumu agir_ust() {
    grafik::GrafikDurumu d;
    d.cerceve_acik = true;
    d.duyuru = "Son dakika: maç 19.00'da başlıyor · Biletler gişede · Canlı yayın Vavudevi ile";
    d.logo_kosesi = 2;
    d.skor_bicimi = 2;
    d.skor_kosesi = 0;
    d.ozel_renkler = yayin_temasi::OzelRenkler{{10, 16, 28}, {34, 197, 94}};
    d.skorbord = grafik::SkorbordBilgisi{"Galatasaray", "Fenerbahçe", "45+2'", "1. YARI", 2, 1, "arma:ev", "arma:dep",
                                         mac::MacRengi::rgb(200, 16, 46), mac::MacRengi::rgb(255, 237, 0)};
    d.olay_bandi = mac::OlayBandi{"Galatasaray", "Mauro Icardi", "Dries Mertens", "foto", {}, mac::OlayTuru::gol()};
    std::string metin = "vavudevitema\t1\tAğır\t0\n";
    for (int i = 0; i < 24; ++i) {
        const int x = (i % 6) * 160, y = 300 + (i / 6) * 100;
        metin += i % 2 ? "oge\t" + std::to_string(x) + "\t" + std::to_string(y) + "\t150\t80\t255,255,255,255\tmetin\t40\torta\t" +
                             (i % 4 == 1 ? "ev-ad" : "sabit:Öğe " + std::to_string(i)) + "\n"
                       : "oge\t" + std::to_string(x) + "\t" + std::to_string(y) + "\t150\t80\t0,0,0,160\tkutu\t200\n";
    }
    const auto sablon = grafik::Sablon::ayristir(metin);
    if (!sablon) std::exit(1);
    return *grafik::GrafikDurumu::kopyala(std::move(d), &*sablon);
}

grafik::GrafikDurumu tablo() {
    mac::TelTablo t;
    t.baslik = "Puan Durumu";
    t.alt_baslik = "Süper Lig · 2026-27";
    t.basliklar = {"O", "G", "B", "M", "AV"};
    t.deger_basligi = "P";
    for (uint32_t i = 1; i <= 25; ++i)
        t.satirlar.push_back(mac::TelTabloSatiri{i, "Takım " + std::to_string(i), std::nullopt, mac::MacRengi::rgb(40, 90, 200),
                                                 {"30", "18", "6", "6", "+21"}, std::to_string(90 - i), i == 3, i == 7});
    t.dipnot = "* Puan silme cezası";
    grafik::GrafikDurumu d;
    d.sahne = grafik::SahneIcerigi{"Süper Lig", std::nullopt, grafik::sahne_turu::Tablo{t}};
    return d;
}

// What the recording self-test always shows: the Şerit scoreboard and the ticker, no pictures.
grafik::GrafikDurumu sinama_grafigi() {
    grafik::GrafikDurumu d;
    d.skorbord = grafik::SkorbordBilgisi{"Kayıt Sınaması", "Vavudevi"};
    d.duyuru = "Kayıt sınaması";
    return d;
}

struct Olcum {
    double islemci_ms, duvar_ms;
};

Olcum bizim(hat::GrafikCizici& c, const grafik::YayinGorselleri& g, const grafik::GrafikDurumu& d, int tur) {
    for (int i = 0; i < 5; ++i) {
        c.ciz(d, g, W, H);
        glFinish();
    }
    std::vector<double> duvar;
    const double c0 = islemci_ms();
    for (int i = 0; i < tur; ++i) {
        const auto t0 = saat_t::now();
        c.ciz(d, g, W, H);
        glFinish();
        duvar.push_back(std::chrono::duration<double, std::milli>(saat_t::now() - t0).count());
    }
    const double cpu = (islemci_ms() - c0) / tur;
    std::sort(duvar.begin(), duvar.end());
    return {cpu, duvar[duvar.size() / 2]};
}

std::string kutu(int x, int y, int w, int h, const std::string& renk) {
    return "drawbox=x=" + std::to_string(x) + ":y=" + std::to_string(y) + ":w=" + std::to_string(w) +
           ":h=" + std::to_string(h) + ":color=" + renk + ":t=fill,";
}
std::string yazi(const std::string& metin, int x, int y, int boy) {
    return "drawtext=fontfile=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf:text='" + metin +
           "':x=" + std::to_string(x) + ":y=" + std::to_string(y) + ":fontsize=" + std::to_string(boy) +
           ":fontcolor=white,";
}

// The same items as ffmpeg filters on a 1080p picture: boxes, texts, and pictures overlaid.
double ffmpeg(const std::string& zincir, bool resimler, int tur, const std::filesystem::path& klasor) {
    std::string komut = "ffmpeg -v error -nostdin -f lavfi -i color=gray:s=1920x1080:r=30";
    std::string grafik = "[0]" + zincir;
    grafik.pop_back();
    if (resimler) {
        komut += " -loop 1 -i '" + (klasor / "cerceve.png").string() + "' -loop 1 -i '" + (klasor / "logo.png").string() + "'";
        grafik = "[0][1]overlay,[2]overlay=x=1700:y=40," + zincir;
        grafik.pop_back();
    }
    komut += " -filter_complex \"" + grafik + "\" -frames:v " + std::to_string(tur) + " -f rawvideo -pix_fmt rgba -y /dev/null";
    const double c0 = cocuk_islemci_ms();
    if (std::system(komut.c_str()) != 0) {
        std::fprintf(stderr, "ffmpeg başarısız: %s\n", komut.c_str());
        std::exit(1);
    }
    return (cocuk_islemci_ms() - c0) / tur;
}

void png_yaz(const std::filesystem::path& yol, const grafik::RgbaGorsel& g) {
    const auto ham = yol.string() + ".rgba";
    std::ofstream(ham, std::ios::binary).write(reinterpret_cast<const char*>(g.pikseller.data()),
                                               std::streamsize(g.pikseller.size()));
    const std::string komut = "ffmpeg -v error -nostdin -f rawvideo -pix_fmt rgba -s " + std::to_string(g.genislik) + "x" +
                              std::to_string(g.yukseklik) + " -i '" + ham + "' -frames:v 1 -y '" + yol.string() + "'";
    if (std::system(komut.c_str()) != 0) std::exit(1);
}

}  // namespace

int main() {
    char sablon[] = "/tmp/grafik-katmani-XXXXXX";
    if (!mkdtemp(sablon)) return 1;
    const std::filesystem::path klasor = sablon;
    auto b = gpu::Baglam::olustur();
    if (!b) {
        std::fprintf(stderr, "GL bağlamı kurulamadı: %s\n", b.hata().c_str());
        return 1;
    }
    auto c = hat::GrafikCizici::kur(**b);
    if (!c) {
        std::fprintf(stderr, "grafik çizici: %s\n", c.hata().c_str());
        return 1;
    }
    // A W × H target to draw into.
    GLuint doku = 0, cerceve = 0;
    glGenTextures(1, &doku);
    glBindTexture(GL_TEXTURE_2D, doku);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, GLsizei(W), GLsizei(H), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenFramebuffers(1, &cerceve);
    glBindFramebuffer(GL_FRAMEBUFFER, cerceve);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, doku, 0);

    grafik::YayinGorselleri g(grafik::gl_doku_yapici(*b));
    const auto cerceve_resmi = gorsel(W, H, true), logo = gorsel(400, 200, false), arma = gorsel(256, 256, false);
    g.cerceve_ayarla(cerceve_resmi);
    g.logo_ayarla(logo);
    g.adla_ayarla("arma:ev", arma);
    g.adla_ayarla("arma:dep", arma);
    g.adla_ayarla("foto", arma);
    png_yaz(klasor / "cerceve.png", cerceve_resmi);
    png_yaz(klasor / "logo.png", logo);
    glBindFramebuffer(GL_FRAMEBUFFER, cerceve);

    std::string ust_zinciri = kutu(0, 1040, 1920, 40, "black@0.9") + kutu(0, 1040, 11, 40, "0x0090FF") +
                              yazi("Son dakika maç 19.00da başlıyor", 27, 1048, 20) + kutu(18, 18, 300, 54, "0xC8102E") +
                              kutu(318, 18, 120, 54, "black@0.9") + kutu(438, 18, 300, 54, "0xFFED00") +
                              kutu(318, 72, 120, 23, "0x2D323C") + yazi("Galatasaray", 80, 30, 22) +
                              yazi("2 – 1", 340, 26, 32) + yazi("Fenerbahçe", 500, 30, 22) +
                              yazi("45+2 · 1. YARI", 325, 75, 15) + kutu(600, 920, 720, 58, "black@0.9") +
                              kutu(600, 920, 120, 58, "0x71D083") + yazi("GOL", 616, 930, 34) +
                              yazi("Mauro Icardi · Galatasaray", 800, 935, 22);
    for (int i = 0; i < 24; ++i) {
        const int x = (i % 6) * 307, y = 324 + (i / 6) * 108;
        ust_zinciri += i % 2 ? yazi("Öğe " + std::to_string(i), x + 60, y + 30, 20) : kutu(x, y, 288, 86, "black@0.6");
    }
    std::string tablo_zinciri = kutu(0, 0, 1920, 1080, "0x060B14@0.96") + yazi("Puan Durumu", 860, 60, 27) +
                                yazi("Süper Lig · 2026-27", 880, 95, 15);
    for (int i = 0; i < 26; ++i) {
        const int y = 130 + i * 34;
        tablo_zinciri += kutu(560, y + 5, 6, 24, "0x285AC8") + yazi(std::to_string(i + 1), 530, y + 8, 16) +
                         yazi("Takım " + std::to_string(i + 1), 580, y + 8, 16);
        for (int k = 0; k < 5; ++k) tablo_zinciri += yazi("18", 1100 + k * 45, y + 8, 16);
        tablo_zinciri += yazi(std::to_string(90 - i), 1340, y + 8, 18);
    }

    const std::string sinama_zinciri = kutu(41, 41, 470, 95, "black@0.84") + kutu(515, 41, 120, 95, "black@0.9") +
                                       kutu(639, 41, 260, 95, "black@0.84") + yazi("Kayıt Sınaması", 70, 72, 33) +
                                       yazi("0 – 0", 540, 72, 33) + yazi("Vavudevi", 668, 72, 33) +
                                       kutu(0, 989, 1920, 91, "black@0.84") + kutu(0, 989, 25, 91, "0x0090FF") +
                                       yazi("Kayıt sınaması", 62, 1020, 30);

    std::printf("grafik katmanı 1080p: çiz, tessellate, GL çizimi, glFinish (%s); yük ortalaması %.2f\n",
                (*b)->isleyici().c_str(), sinama::yuk_ortalamasi());
    const int tur = 60;
    struct Durum {
        const char* ad;
        grafik::GrafikDurumu d;
        const std::string& zincir;
        bool resimler;
    };
    const Durum durumlar[] = {{"çerçeve+duyuru+logo+Yayın bandı+bant+24 öğe", agir_ust(), ust_zinciri, true},
                              {"25 satırlık tablo", tablo(), tablo_zinciri, false},
                              {"kayıt sınamasının skorbordu ve duyurusu", sinama_grafigi(), sinama_zinciri, false}};
    for (const Durum& d : durumlar) {
        const Olcum o = bizim(*c, g, d.d, tur);
        const double f = ffmpeg(d.zincir, d.resimler, tur, klasor);
        std::printf("  %s: bizim %.2f ms işlemci/kare, ffmpeg %.2f ms; oran %.2f (hedef <= 1.5); duvar %.2f ms "
                    "(hedef 33.3 ms)\n",
                    d.ad, o.islemci_ms, f, o.islemci_ms / f, o.duvar_ms);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    std::filesystem::remove_all(klasor);
    return 0;
}
