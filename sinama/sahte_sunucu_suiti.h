// A test suite around one fake account server: it is started once for the whole suite (a Python
// server, with stunnel in front for TLS, takes a while to come up), and every test starts from no
// rules, no proxy variables, and counts only the requests it made itself. The suite names the
// server's set-up in a public `static SahteSunucuAyari sunucu_ayari()`.
#pragma once

#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "sinama/sahte_sunucu.h"
#include "sinama/sinama.h"

namespace sinama {

template <class Suit>
class SahteSunucuSuiti : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string neden;
        s_ = SahteSunucu::baslat(Suit::sunucu_ayari(), &neden).release();
        if (!s_) std::cerr << neden << "\n";
    }
    static void TearDownTestSuite() {
        delete s_;
        s_ = nullptr;
    }
    // A suite that adds its own steps calls this first and stops when the test was skipped.
    void SetUp() override {
        if (!s_) GTEST_SKIP() << "sahte sunucu yok";
        ASSERT_TRUE(s_->sifirla());
        ortam_ = std::make_unique<OrtamDegistir>(vekilsiz_ortam());
        onceki_ = s_->istekler().size();
    }
    bool hazir() const { return s_ && !IsSkipped() && !HasFatalFailure(); }

    // The requests since the test began (or since `onceki_` was moved on).
    std::vector<nlohmann::json> yeni_istekler() const {
        auto t = s_->istekler();
        return std::vector<nlohmann::json>(t.begin() + long(onceki_), t.end());
    }
    // The same requests as "METHOD path", so a sequence reads plainly in a failure.
    std::vector<std::string> yontem_ve_yollar() const {
        std::vector<std::string> v;
        for (const auto& i : yeni_istekler()) v.push_back(i["yontem"].template get<std::string>() + " " + i["yol"].template get<std::string>());
        return v;
    }

    static inline SahteSunucu* s_ = nullptr;
    std::unique_ptr<OrtamDegistir> ortam_;
    size_t onceki_ = 0;
};

}  // namespace sinama
