#include "yakalama/varlik_adi.h"

#include <gtest/gtest.h>

namespace yakalama {
namespace {

TEST(VarlikAdi, Kural) {
    struct Durum {
        std::string ad;
        bool gecerli;
    } durumlar[] = {
        {"medya-12.mp4", true}, {"logo.png", true},      {"a.webp", true},        {"arma_ev.jpg", true},
        {"x.mov", true},        {"Medya-1.png", false},  {"medya-1.jpeg", false}, {"medya.1.png", false},
        {".png", false},        {"a.PNG", false},        {"a.m4v", false},        {"a b.png", false},
        {"a", false},           {"a.", false},           {"ı.png", false},        {std::string(32, 'a') + ".png", true},
        {std::string(33, 'a') + ".png", false},
    };
    for (const auto& d : durumlar) EXPECT_EQ(varlik_adi_gecerli_mi(d.ad), d.gecerli) << d.ad;
}

TEST(VarlikAdi, TurlerUzantidan) {
    struct Durum {
        const char* yol;
        std::optional<std::string_view> gorsel, video;
    } durumlar[] = {
        {"Clip.M4V", std::nullopt, "mp4"},  {"photo.JPEG", "jpg", std::nullopt}, {"movie.avi", std::nullopt, std::nullopt},
        {"a/b/x.MoV", std::nullopt, "mov"}, {"x.webp", "webp", std::nullopt},    {".png", std::nullopt, std::nullopt},
        {"..", std::nullopt, std::nullopt}, {"dir/", std::nullopt, std::nullopt}, {"a.b.png", "png", std::nullopt},
        {"k\xff.mp4", std::nullopt, "mp4"},  {"k\xfd.PNG", "png", std::nullopt},  {"k.\xff", std::nullopt, std::nullopt},
    };
    for (const auto& d : durumlar) {
        EXPECT_EQ(gorsel_uzantisi(d.yol), d.gorsel) << d.yol;
        EXPECT_EQ(video_dosyasi_mi(d.yol), d.video) << d.yol;
    }
    EXPECT_EQ(dosya_koku("/a/clip.final.mp4"), std::string_view("clip.final"));
    EXPECT_EQ(dosya_koku(".gizli"), std::string_view(".gizli"));
    EXPECT_FALSE(dosya_koku(".."));
    EXPECT_FALSE(dosya_koku("/"));
}

}  // namespace
}  // namespace yakalama
