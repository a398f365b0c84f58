// The external score feed's reader thread against the fake server: the values it publishes, what a
// failed poll keeps, the body bound, redirects checked hop by hop, replies whose body breaks, and
// that dropping the handle ends the thread.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "kimlik/dis_veri.h"
#include "ortak/is_parcacigi.h"
#include "sinama/sahte_sunucu_suiti.h"

namespace {

using namespace std::chrono_literals;

class DisVeriOkuyucu : public sinama::SahteSunucuSuiti<DisVeriOkuyucu> {
public:
    static sinama::SahteSunucuAyari sunucu_ayari() { return {}; }

protected:
    std::string adres(const std::string& yol) const { return "http://127.0.0.1:" + std::to_string(s_->kapi()) + yol; }
    // The state once a poll after this call has been published, judged by the notifier's count.
    dis_veri::DisVeriDurumu sonraki_tur(dis_veri::DisVeriOkuyucu& o) {
        const int once = turlar->load();
        EXPECT_TRUE(sinama::bekle([&] { return turlar->load() >= once + 2; }, 20s));
        return dis_veri::son_durumu_oku(*o.durum);
    }
    std::shared_ptr<std::atomic<int>> turlar = std::make_shared<std::atomic<int>>(0);
    dis_veri::TurBildirici bildirici() {
        return std::make_shared<std::function<void(bool)>>([t = turlar](bool) { ++*t; });
    }
};

const nlohmann::json BELGE = {{"ev", {{"ad", "Ev"}, {"skor", 2}}},
                              {"deplasman", {{"ad", "Deplasman"}, {"skor", "1"}}},
                              {"donem", "2. YARI"},
                              {"saat", "61:04"}};

TEST_F(DisVeriOkuyucu, DegerlerHatadaKalirSinirVeYonlendirmeler) {
    ASSERT_TRUE(s_->kural({{"yol", "/skor"}, {"govde", BELGE}}));
    auto o = dis_veri::baslat("  " + adres("/skor") + " ", bildirici());
    ASSERT_TRUE(o) << o.hata();
    EXPECT_EQ(o->adres, adres("/skor")) << "kept trimmed";
    auto d = sonraki_tur(*o);
    ASSERT_TRUE(d.degerler);
    EXPECT_EQ(d.degerler->ev_adi, "Ev");
    EXPECT_EQ(d.degerler->dep_skor, 1u);
    EXPECT_EQ(d.degerler->donem, "2. YARI");
    EXPECT_EQ(d.degerler->saat, "61:04");
    EXPECT_FALSE(d.hata);
    const auto istekler = yeni_istekler();
    ASSERT_FALSE(istekler.empty());
    EXPECT_EQ(istekler[0]["yontem"], "GET");
    EXPECT_TRUE(istekler[0]["basliklar"]["user-agent"].get<std::string>().starts_with("Vavudevi/"));

    struct Durum {
        nlohmann::json kural;
        const char* hata;
    };
    const Durum durumlar[] = {
        {{{"yol", "/skor"}, {"durum", 404}, {"govde", "yok"}}, "sunucu 404 döndü"},
        {{{"yol", "/skor"}, {"govde_hex", "7b22ff227d"}}, "yanıt okunamadı"},
        {{{"yol", "/skor"}, {"govde", "<html>"}}, "yanıt JSON değil"},
        {{{"yol", "/skor"}, {"govde", BELGE}, {"boyut", 65536}}, "yanıt çok büyük"},
        {{{"yol", "/skor"}, {"durum", 302}, {"basliklar", {{"Location", "ftp://127.0.0.1/skor"}}}}, "adrese ulaşılamadı"},
        {{{"yol", "/skor"}, {"durum", 302}, {"basliklar", {{"Location", "http://a:b@127.0.0.1/skor"}}}},
         "adrese ulaşılamadı"},
        {{{"yol", "/skor"}, {"durum", 302}, {"basliklar", {{"Location", "/skor"}}}}, "adrese ulaşılamadı"},
    };
    for (const auto& c : durumlar) {
        ASSERT_TRUE(s_->sifirla());
        ASSERT_TRUE(s_->kural(c.kural));
        d = sonraki_tur(*o);
        EXPECT_EQ(d.hata, std::string(c.hata)) << c.kural;
        ASSERT_TRUE(d.degerler) << c.kural << ": a failed poll keeps the last good values";
        EXPECT_EQ(d.degerler->ev_skor, 2u);
    }

    // Padded to exactly 65535 bytes it is read; two relative redirects lead to it.
    ASSERT_TRUE(s_->sifirla());
    nlohmann::json yeni = BELGE;
    yeni["ev"]["skor"] = 5;
    ASSERT_TRUE(s_->kural({{"yol", "/son"}, {"govde", yeni}, {"boyut", 65535}}));
    ASSERT_TRUE(s_->kural({{"yol", "/ara"}, {"durum", 307}, {"basliklar", {{"Location", "son"}}}}));
    ASSERT_TRUE(s_->kural({{"yol", "/skor"}, {"durum", 301}, {"basliklar", {{"Location", adres("/ara")}}}}));
    d = sonraki_tur(*o);
    EXPECT_FALSE(d.hata) << *d.hata;
    ASSERT_TRUE(d.degerler);
    EXPECT_EQ(d.degerler->ev_skor, 5u);

    // Dropped, the reader ends: the join that the program's end makes returns.
    o = hata(std::string("bırakıldı"));
    is_parcacigi::bekleyenlere_katil();
}

TEST_F(DisVeriOkuyucu, UlasilamayanAdresVeReddedilenAdres) {
    auto r = dis_veri::baslat("https://skor example/");
    ASSERT_FALSE(r);
    EXPECT_EQ(r.hata(), "adreste boşluk var");
    auto o = dis_veri::baslat("http://127.0.0.1:" + std::to_string(sinama::bos_kapi()) + "/skor", bildirici());
    ASSERT_TRUE(o);
    const auto d = sonraki_tur(*o);
    EXPECT_EQ(d.hata, std::string("adrese ulaşılamadı"));
    EXPECT_FALSE(d.degerler);
}

// A reply whose head came whole is judged by its status even when its body then breaks (cut short
// of its length, or stalled past the 3 s limit): "yanıt okunamadı" for a 2xx, "sunucu {} döndü"
// otherwise. Only a failure before the head is whole reads "adrese ulaşılamadı". Each case is a new
// reader's first poll, as the status line shows it.
TEST_F(DisVeriOkuyucu, KirikGovdeDurumaGoreYazilir) {
    const std::string belge = BELGE.dump();
    struct Durum {
        nlohmann::json kural;  // none: nothing listens at the address
        const char* hata;
    };
    const Durum durumlar[] = {
        {{{"govde", belge}, {"kes", 10}}, "yanıt okunamadı"},
        {{{"govde", belge}, {"kes", 0}}, "yanıt okunamadı"},
        {{{"durum", 500}, {"govde", "iç hata, ayrıntılar:"}, {"kes", 4}}, "sunucu 500 döndü"},
        {{{"durum", 404}, {"govde", "yok"}, {"kes", 0}}, "sunucu 404 döndü"},
        {{{"govde", belge}, {"kes", 10}, {"kes_bekle", 10}}, "yanıt okunamadı"},
        // Before the head is whole: stalled after the status line, closed without a reply, a
        // redirect hop whose own body broke, and no listener.
        {{{"yarim_bas", true}, {"kes_bekle", 10}}, "adrese ulaşılamadı"},
        {{{"kapat", true}}, "adrese ulaşılamadı"},
        {{{"durum", 302}, {"basliklar", {{"Location", "/skor-son"}}}, {"govde", "taşındı"}, {"kes", 2}},
         "adrese ulaşılamadı"},
        {nullptr, "adrese ulaşılamadı"},
    };
    ASSERT_TRUE(s_->kural({{"yol", "/skor-son"}, {"govde", BELGE}}));
    for (const auto& c : durumlar) {
        SCOPED_TRACE(c.kural.dump());
        std::string a = "http://127.0.0.1:" + std::to_string(sinama::bos_kapi()) + "/skor";
        if (!c.kural.is_null()) {
            nlohmann::json k = c.kural;
            k["yol"] = "/skor";
            ASSERT_TRUE(s_->kural(k));
            a = adres("/skor");
        }
        // A counter of this reader's own: a dropped one may still publish the request it had under way.
        auto tur = std::make_shared<std::atomic<int>>(0);
        auto o = dis_veri::baslat(a, std::make_shared<std::function<void(bool)>>([tur](bool) { ++*tur; }));
        ASSERT_TRUE(o) << o.hata();
        ASSERT_TRUE(sinama::bekle([&] { return tur->load() >= 1; }, 20s));
        const auto d = dis_veri::son_durumu_oku(*o->durum);
        EXPECT_EQ(d.hata, std::string(c.hata));
        EXPECT_FALSE(d.degerler);
        EXPECT_EQ(dis_veri_durum_satiri(d, std::chrono::steady_clock::now()).metin, "Okunamadı: " + std::string(c.hata) + ".");
    }
}

// A redirect to ftp:// on a port that listens makes no connection there. Stopped while it waits
// between polls, the reader ends with no further request; stopped during a hanging request, it
// publishes that request's outcome and nothing after.
TEST_F(DisVeriOkuyucu, FtpyeBaglanmazDurBostaVeAsiliIstekte) {
    const int dinleyici = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(dinleyici, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t boy = sizeof a;
    ASSERT_EQ(::bind(dinleyici, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    ASSERT_EQ(::listen(dinleyici, 4), 0);
    ASSERT_EQ(::getsockname(dinleyici, reinterpret_cast<sockaddr*>(&a), &boy), 0);
    const std::string ftp = "ftp://127.0.0.1:" + std::to_string(ntohs(a.sin_port)) + "/";
    ASSERT_TRUE(s_->kural({{"yol", "/skor"}, {"durum", 302}, {"basliklar", {{"Location", ftp}}}}));

    auto o = dis_veri::baslat(adres("/skor"), bildirici());
    ASSERT_TRUE(o) << o.hata();
    const auto d = sonraki_tur(*o);
    EXPECT_EQ(d.hata, std::string("adrese ulaşılamadı"));
    pollfd p{dinleyici, POLLIN, 0};
    EXPECT_EQ(::poll(&p, 1, 0), 0) << "a connection reached the ftp port";
    ::close(dinleyici);

    // Idle: right after a poll was published the reader waits its second.
    const int tur = turlar->load();
    const size_t istek = yeni_istekler().size();
    o = hata(std::string("bırakıldı"));
    is_parcacigi::bekleyenlere_katil();
    EXPECT_EQ(yeni_istekler().size(), istek);
    EXPECT_EQ(turlar->load(), tur);

    // Hanging: the request under way ends at its 3 s and is published; no poll follows.
    ASSERT_TRUE(s_->sifirla());
    ASSERT_TRUE(s_->kural({{"yol", "/skor"}, {"gecikme", 10}, {"govde", BELGE}}));
    onceki_ = s_->istekler().size();
    auto asili = dis_veri::baslat(adres("/skor"), bildirici());
    ASSERT_TRUE(asili) << asili.hata();
    const auto durum = asili->durum;
    const int asili_tur = turlar->load();
    ASSERT_TRUE(sinama::bekle([&] { return yeni_istekler().size() == 1; }, 10s));
    asili = hata(std::string("bırakıldı"));
    is_parcacigi::bekleyenlere_katil();
    EXPECT_EQ(turlar->load(), asili_tur + 1);
    EXPECT_EQ(dis_veri::son_durumu_oku(*durum).hata, std::string("adrese ulaşılamadı"));
    EXPECT_EQ(yeni_istekler().size(), 1u);
}

}  // namespace
