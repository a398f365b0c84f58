// The card trial with real child processes: this test program is its own card-trial child.
// Started as "--kart-yokla luid first", it runs the trial over a fake encoder list read from
// VAVUDEVI_SINAMA_SAHTE_KODLAYICILAR, before GoogleTest starts. The fakes exist only here.
//   entries separated by ";", each "kind:name[:text[:code]]":
//   calisir (works), hata (fails with text), cokme (SIGSEGV), asili (hangs), torun (hangs while a
//   grandchild in its own session keeps standard output open), hatacik (fails with text, then
//   the process exits with code before the next encoder)
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>

#include "cikis/sistem/kart_onbellegi.h"
#include "cikis/sistem/kart_sinamasi.h"
#include "cikis/sistem/kart_yokla.h"
#include "ortak/dosya.h"
#include "sinama/sinama.h"

using namespace cikis::sistem::kart;
namespace fs = std::filesystem;

namespace {

constexpr const char* sahte_degisken = "VAVUDEVI_SINAMA_SAHTE_KODLAYICILAR";
constexpr const char* sayac_degiskeni = "VAVUDEVI_SINAMA_COCUK_SAYACI";

std::vector<std::string> bol(const std::string& s, char a) {
    std::vector<std::string> p;
    std::stringstream ss(s);
    std::string parca;
    while (std::getline(ss, parca, a)) p.push_back(parca);
    return p;
}

[[noreturn]] void sahte_cocuk(uint64_t ilk) {
    ::signal(SIGPIPE, SIG_IGN);
    // Every start leaves a mark, so the tests can count children.
    if (const char* sayac = std::getenv(sayac_degiskeni)) std::ofstream(sayac, std::ios::app) << ilk << "\n";
    std::vector<DenenecekKodlayici> liste;
    std::map<std::string, int> cikis_kodlari;
    const char* tanim = std::getenv(sahte_degisken);
    for (const auto& giris : bol(tanim ? tanim : "", ';')) {
        auto p = bol(giris, ':');
        if (p.size() < 2) continue;
        const std::string tur = p[0], ad = p[1], metin = p.size() > 2 ? p[2] : "";
        std::function<Sonuc<void, std::string>()> dene;
        if (tur == "calisir") {
            dene = [] { return Sonuc<void, std::string>(); };
        } else if (tur == "hata" || tur == "hatacik") {
            dene = [metin] { return Sonuc<void, std::string>(hata(metin)); };
            if (tur == "hatacik") cikis_kodlari[metin] = p.size() > 3 ? std::stoi(p[3]) : 3;
        } else if (tur == "cokme") {
            dene = []() -> Sonuc<void, std::string> {
                ::signal(SIGSEGV, SIG_DFL);
                ::raise(SIGSEGV);
                ::_exit(99);
            };
        } else if (tur == "asili") {
            dene = []() -> Sonuc<void, std::string> {
                for (;;) ::pause();
            };
        } else if (tur == "torun") {
            dene = []() -> Sonuc<void, std::string> {
                if (::fork() == 0) {
                    ::setsid();  // out of the child's group: the group kill does not reach it
                    ::sleep(30);
                    ::_exit(0);
                }
                for (;;) ::pause();
            };
        }
        liste.push_back({ad, dene});
    }
    kart_yokla(liste, ilk, [&](std::string_view satir) {
        standart_ciktiya_yaz(satir);
        for (const auto& [m, kod] : cikis_kodlari)
            if (satir.rfind("VAVUDEVI-KART-HATA\t", 0) == 0 && satir.find("\t" + m + "\n") != std::string_view::npos)
                ::_exit(kod);
    });
    ::_exit(0);
}

// Before GoogleTest: the child mode of this test program.
const bool cocuk_kipi_denetlendi = [] {
    std::ifstream f("/proc/self/cmdline", std::ios::binary);
    std::string t((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    std::vector<std::string> argv = bol(t, '\0');
    if (argv.size() == 4 && argv[1] == "--kart-yokla" && isaretsiz_sayi(argv[2]))
        if (auto ilk = isaretsiz_sayi(argv[3])) sahte_cocuk(*ilk);
    return true;
}();

fs::path bu_program() { return fs::read_symlink("/proc/self/exe"); }

KartKimligi sahte_kart(std::string ad) { return KartKimligi{std::move(ad), "4.6 Mesa", 57856, 4098, 29631, true}; }

struct Ortam {
    sinama::GeciciKlasor klasor;
    explicit Ortam(const std::string& sahte) {
        ::setenv(sahte_degisken, sahte.c_str(), 1);
        ::setenv(sayac_degiskeni, (klasor / "sayac").c_str(), 1);
    }
    ~Ortam() {
        ::unsetenv(sahte_degisken);
        ::unsetenv(sayac_degiskeni);
    }
    size_t cocuk_sayisi() const {
        auto s = dosya::oku(klasor / "sayac");
        return s ? size_t(std::count(s->begin(), s->end(), '\n')) : 0;
    }
    SinamaSonucu sina() { return kartlari_sina({sahte_kart("K")}, std::nullopt, bu_program()).at(0).sonuc; }
};

double saniye(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

}  // namespace

TEST(KartCocugu, IlkHataIkinciCalisiyorTamDortSatir) {
    auto s = sinama::calistir({bu_program(), "--kart-yokla", "0", "0"},
                              {{sahte_degisken, "hata:A:olmadı;calisir:B;calisir:C"}}, 30);
    EXPECT_EQ(s.cikis_kodu, 0);
    EXPECT_EQ(s.cikti,
              "VAVUDEVI-KART-DENE\t0\tA\nVAVUDEVI-KART-HATA\t0\tolmadı\nVAVUDEVI-KART-DENE\t1\tB\n"
              "VAVUDEVI-KART-CALISIYOR\t1\tB\n");
    EXPECT_EQ(s.hata, "");
    auto iki = sinama::calistir({bu_program(), "--kart-yokla", "7", "+2"},
                                {{sahte_degisken, "hata:A:x;hata:B:y;hata:C:z;calisir:D"}}, 30);
    EXPECT_EQ(iki.cikti.substr(0, iki.cikti.find('\n')), "VAVUDEVI-KART-DENE\t2\tC") << "dörtlüde ilk 2";
}

TEST(KartCocugu, CokenKodlayiciSonrakindenSurerVeDosyaBeklenenMetin) {
    Ortam o("cokme:A;calisir:B");
    const fs::path onbellek = o.klasor / "Vavudevi" / "kart.tsv";
    auto satirlar = kartlari_sina({sahte_kart("Radeon\tRX")}, onbellek, bu_program());
    ASSERT_EQ(satirlar.size(), 1u);
    EXPECT_EQ(satirlar[0].sonuc, SinamaSonucu(Calisiyor{"B", 1, true}));
    EXPECT_EQ(o.cocuk_sayisi(), 2u);
    const std::string beklenen = "vavudevi-kart\t3\n4098\t29631\t4.6 Mesa\tRadeon RX\t+1:1:B\t0\n";
    EXPECT_EQ(*dosya::oku(onbellek), beklenen);

    // A fitting cache starts no child and stays byte for byte (and is not rewritten).
    struct stat once {};
    ::stat(onbellek.c_str(), &once);
    ::setenv(sahte_degisken, "hata:Z:başka", 1);
    auto yine = kartlari_sina({sahte_kart("Radeon\tRX")}, onbellek, bu_program());
    EXPECT_EQ(yine, satirlar);
    EXPECT_EQ(o.cocuk_sayisi(), 2u);
    EXPECT_EQ(*dosya::oku(onbellek), beklenen);
    struct stat sonra {};
    ::stat(onbellek.c_str(), &sonra);
    EXPECT_EQ(once.st_ino, sonra.st_ino);
}

TEST(KartCocugu, SigsegvDurumMetni) {
    Ortam o("cokme:A");
    EXPECT_EQ(o.sina(), SinamaSonucu(Calismiyor{"A çöktü (0x8000000B)"}));
    EXPECT_EQ(o.cocuk_sayisi(), 2u);
}

TEST(KartCocugu, AradaKirliCikisSonrakiKodlayiciyiDener) {
    Ortam o("hatacik:A:olmadı:3;calisir:B");
    EXPECT_EQ(o.sina(), SinamaSonucu(Calisiyor{"B", 1, true}));
    EXPECT_EQ(o.cocuk_sayisi(), 2u);
    Ortam kirli_son("hatacik:A:olmadı:3");
    EXPECT_EQ(kirli_son.sina(), SinamaSonucu(Calismiyor{"olmadı"})) << "sonraki kodlayıcı yoksa kart çalışmaz";
}

TEST(KartCocugu, DokuzuncuCocukYok) {
    std::string sahte;
    for (int i = 0; i < 10; ++i) sahte += "cokme:K" + std::to_string(i) + ";";
    Ortam o(sahte);
    auto s = o.sina();
    ASSERT_TRUE(std::holds_alternative<Calismiyor>(s));
    EXPECT_EQ(o.cocuk_sayisi(), 8u);
    EXPECT_NE(std::get<Calismiyor>(s).neden.find("K7 çöktü (0x8000000B)"), std::string::npos);
    EXPECT_EQ(std::get<Calismiyor>(s).neden.find("K8"), std::string::npos);
}

TEST(KartCocugu, BaslatilamayanProgram) {
    auto s = kartlari_sina({sahte_kart("K")}, std::nullopt, fs::path("/yok/vavudevi")).at(0).sonuc;
    EXPECT_EQ(s, SinamaSonucu(Calismiyor{"kart sınaması başlatılamadı (No such file or directory (os error 2))"}));
}

// The limits are timed on the hung run alone; the trial's second child (which finds nothing
// after the hung encoder) is not part of them.
TEST(KartCocugu, AsiliCocuk20SaniyedeKesilir) {
    Ortam o("asili:A");
    const auto t0 = std::chrono::steady_clock::now();
    auto son = cocugu_calistir(bu_program(), 0, 0, {});
    const double sure = saniye(t0);
    ASSERT_TRUE(son) << son.hata();
    EXPECT_EQ(son->durum, "20 sn'de yanıt vermedi");
    EXPECT_FALSE(son->temiz);
    EXPECT_FALSE(son->bicilmedi);
    EXPECT_EQ(son->cikti, "VAVUDEVI-KART-DENE\t0\tA\n");
    EXPECT_GE(sure, 20.0);
    EXPECT_LT(sure, 21.0);
}

TEST(KartCocugu, CiktiyiTutanTorunBaslangiciTakamaz) {
    Ortam o("torun:A");
    const auto t0 = std::chrono::steady_clock::now();
    auto son = cocugu_calistir(bu_program(), 0, 0, {});
    const double sure = saniye(t0);
    ASSERT_TRUE(son) << son.hata();
    EXPECT_EQ(son->durum, "20 sn'de yanıt vermedi");
    EXPECT_EQ(son->cikti, "VAVUDEVI-KART-DENE\t0\tA\n");
    EXPECT_LT(sure, 23.0);
}

TEST(KartCocugu, ProgramCocukKipindeSessizVeDosyasiz) {
    sinama::GeciciKlasor ev;
    const std::string e = ev.yol().string();
    auto s = sinama::calistir({sinama::program_yolu(), "--kart-yokla", "0", "0"},
                              {{"HOME", e}, {"XDG_DATA_HOME", e + "/veri"}, {"XDG_STATE_HOME", e + "/durum"},
                               {"XDG_RUNTIME_DIR", e + "/calisma"}, {"XDG_CONFIG_HOME", e + "/ayar"}},
                              30);
    EXPECT_EQ(s.cikis_kodu, 0);
    EXPECT_EQ(s.cikti, "");
    EXPECT_EQ(s.hata, "");
    EXPECT_TRUE(fs::is_empty(ev.yol())) << "çocuk kipinde hiçbir dosya yazılmaz";
}
