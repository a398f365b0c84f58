// The main window's surface attempts with injected failures, and the PCI tag of a render node.
#include <gtest/gtest.h>

#include <cstdlib>

#include "sinama/sinama.h"
#include "uygulama/src/pencere/yuzey.h"

namespace {

struct Kayit {
    std::vector<std::string> uyarilar;
    std::vector<std::chrono::milliseconds> beklemeler;
    std::vector<std::optional<std::string>> dri_prime;  // as each attempt saw it
};

pencere::YuzeyOrtami ortam(Kayit& k, int basarili_deneme) {
    return {[&k, basarili_deneme](int deneme) -> std::optional<std::string> {
                const char* d = std::getenv("DRI_PRIME");
                k.dri_prime.push_back(d ? std::optional<std::string>(d) : std::nullopt);
                if (deneme == basarili_deneme) return std::nullopt;
                return "bağlam yok " + std::to_string(deneme);
            },
            [&k](std::chrono::milliseconds m) { k.beklemeler.push_back(m); },
            [&k](const std::string& s) { k.uyarilar.push_back(s); }};
}

TEST(Yuzey, UcBasarisizDenemeDurdurur) {
    Kayit k;
    const auto h = pencere::yuzeyi_kur(std::string("pci-0000_01_00_0"), ortam(k, 0));
    ASSERT_TRUE(h);
    EXPECT_NE(h->find("3"), std::string::npos);
    EXPECT_NE(h->find("bağlam yok 3"), std::string::npos);
    EXPECT_EQ(k.uyarilar, (std::vector<std::string>{"ekran kartı yüzeyi kurulamadı (1. deneme): bağlam yok 1",
                                                    "ekran kartı yüzeyi kurulamadı (2. deneme): bağlam yok 2",
                                                    "ekran kartı yüzeyi kurulamadı (3. deneme): bağlam yok 3"}));
    EXPECT_EQ(k.beklemeler.size(), 2u);
    EXPECT_EQ(std::getenv("DRI_PRIME"), nullptr);
}

TEST(Yuzey, BirBasarisizlikSonraKartSecimsizIkinciDeneme) {
    Kayit k;
    EXPECT_FALSE(pencere::yuzeyi_kur(std::string("pci-0000_01_00_0"), ortam(k, 2)));
    EXPECT_EQ(k.uyarilar, (std::vector<std::string>{"ekran kartı yüzeyi kurulamadı (1. deneme): bağlam yok 1"}));
    EXPECT_EQ(k.beklemeler, (std::vector<std::chrono::milliseconds>{std::chrono::milliseconds(500)}));
    ASSERT_EQ(k.dri_prime.size(), 2u);
    EXPECT_EQ(k.dri_prime[0], "pci-0000_01_00_0");
    EXPECT_EQ(k.dri_prime[1], std::nullopt);
    EXPECT_EQ(std::getenv("DRI_PRIME"), nullptr);
}

TEST(Yuzey, KartSecilmediyseIlkDenemeDeSurucuyeBirakir) {
    Kayit k;
    sinama::OrtamDegistir o(std::map<std::string, std::optional<std::string>>{{"DRI_PRIME", "1"}});
    EXPECT_FALSE(pencere::yuzeyi_kur(std::nullopt, ortam(k, 1)));
    EXPECT_EQ(k.dri_prime, (std::vector<std::optional<std::string>>{std::nullopt}));
    EXPECT_TRUE(k.uyarilar.empty());
}

TEST(Yuzey, PciEtiketi) {
    sinama::GeciciKlasor k;
    std::filesystem::create_directories(k / "pci/0000:01:00.0");
    std::filesystem::create_directories(k / "drm/renderD128");
    std::filesystem::create_directory_symlink(k / "pci/0000:01:00.0", k / "drm/renderD128/device");
    std::filesystem::create_directories(k / "platform/vgem");
    std::filesystem::create_directories(k / "drm/renderD129");
    std::filesystem::create_directory_symlink(k / "platform/vgem", k / "drm/renderD129/device");
    EXPECT_EQ(pencere::pci_etiketi("/dev/dri/renderD128", k / "drm"), "pci-0000_01_00_0");
    EXPECT_EQ(pencere::pci_etiketi("/dev/dri/renderD129", k / "drm"), std::nullopt);
    EXPECT_EQ(pencere::pci_etiketi("/dev/dri/renderD130", k / "drm"), std::nullopt);
    EXPECT_EQ(pencere::pci_etiketi("", k / "drm"), std::nullopt);
}

}  // namespace
