#include "yakalama/telefon.h"

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <thread>

#include "ortak/ceviri.h"
#include "ortak/saat.h"
#include "platform/tcp.h"
#include "yakalama/h264_cozucu.h"
#include "yayin/sunucu.h"

namespace yakalama::telefon {
namespace {

using namespace std::chrono_literals;

struct Paylasilan {
    std::shared_ptr<KareYuvasi> yuva;
    std::shared_ptr<GirisDurumu> durum;
    std::shared_ptr<std::atomic<bool>> dur;
    std::string anahtar;
    TelefonSureleri sureler;
};

std::string koptu(int hata_no) {
    return ceviri::t_doldur("telefon bağlantısı koptu ({})", {{"", ag::hata_metni(hata_no)}});
}

std::string yazilamadi(int hata_no) {
    // A send that ran into its time-out reports "would block": the peer stopped reading.
    if (hata_no == EAGAIN || hata_no == EWOULDBLOCK) hata_no = ETIMEDOUT;
    return ceviri::t_doldur("telefona yanıt yazılamadı ({})", {{"", ag::hata_metni(hata_no)}});
}

std::string hata_metni(TelefonHatasi h) {
    switch (h) {
        case TelefonHatasi::AnahtarYanlis:
            return std::string(ceviri::t("telefonun yayın anahtarı yanlış — masaüstündeki anahtarı gir"));
        case TelefonHatasi::KodekDesteklenmiyor:
            return std::string(ceviri::t("telefon H.264 dışında (ör. HEVC) gönderiyor — uygulamada H.264 seç"));
        default:
            return ceviri::t_doldur("telefon akışı okunamadı ({})", {{"", telefon_hatasi_adi(h)}});
    }
}

// One accepted connection: its protocol state and, once it publishes, its decoder.
struct Baglanti {
    std::unique_ptr<ag::TcpSoketi> soket;
    sunucu::TelefonBaglantisi b;
    std::unique_ptr<H264Cozucu> cozucu;
    int64_t kabul_ani = 0;
    int64_t son_bayt = 0;
    bool bayt_geldi = false;
    bool yayinda = false;  // its publish was accepted: it owns the input

    Baglanti(std::unique_ptr<ag::TcpSoketi> s, const std::string& anahtar, int64_t simdi)
        : soket(std::move(s)), b(anahtar), kabul_ani(simdi), son_bayt(simdi) {}
};

// What ends a connection: nothing to tell (an orderly end), or the operator's text.
struct Son {
    std::optional<std::string> metin;
};

// Socket options of a new connection; the system's text when they cannot be set.
std::optional<std::string> soketi_hazirla(ag::TcpSoketi& soket, const Paylasilan& p) {
    // Reads happen only after the poll said so; the time-out bounds a spurious wake-up.
    if (auto r = soket.alma_zaman_asimi(200ms); !r) return ag::hata_metni(errno);
    // Without a send time-out a phone that never reads would block us in send, and closing the
    // source would hang with it.
    if (auto r = soket.gonderme_zaman_asimi(p.sureler.gonderme); !r) return ag::hata_metni(errno);
    (void)soket.gecikmesiz();
    return std::nullopt;
}

// The limits of one connection at `simdi`: silence at any stage, no complete handshake or no
// accepted publish in time. A host that does not know the key holds nothing for long.
std::optional<Son> sure_doldu_mu(const Baglanti& c, const Paylasilan& p, int64_t simdi) {
    auto asti = [&](int64_t bas, std::chrono::milliseconds sinir) { return simdi - bas >= int64_t(sinir.count()) * 1000; };
    if (asti(c.son_bayt, p.sureler.sessiz) || (!c.yayinda && asti(c.kabul_ani, p.sureler.yayinsiz)) ||
        (c.b.el_sikisma < 2 && asti(c.kabul_ani, p.sureler.el_sikisma)))
        return Son{koptu(ETIMEDOUT)};
    return std::nullopt;
}

// One read of a connection that the poll found ready and everything it brings; the end of the
// connection, or none while it goes on.
std::optional<Son> oku_ve_isle(Baglanti& c, Paylasilan& p, std::vector<uint8_t>& tampon) {
    auto alinan = c.soket->oku(tampon.data(), tampon.size());
    if (!alinan) {
        const ag::IoTuru t = alinan.hata();
        if (t == ag::IoTuru::Bekletir || t == ag::IoTuru::ZamanAsimi || t == ag::IoTuru::Kesildi) return std::nullopt;
        if (c.soket->son_hata_no() == ESHUTDOWN) return Son{};
        return Son{koptu(c.soket->son_hata_no())};
    }
    if (*alinan == 0) return Son{};
    c.son_bayt = saat::simdi_us();
    c.bayt_geldi = true;

    auto s = sunucu::baytlari_isle(c.b, std::span<const uint8_t>(tampon.data(), *alinan));
    if (!s.gonderilecek.empty()) {
        if (auto r = c.soket->yaz(s.gonderilecek); !r) return Son{yazilamadi(c.soket->son_hata_no())};
    }
    if (s.hata) return Son{hata_metni(*s.hata)};

    for (auto& e : s.eylemler) {
        switch (e.tur) {
            case sunucu::TelefonEylemi::Tur::YayinKabul:
                c.yayinda = true;
                p.durum->bagli.store(1);
                p.durum->mesaj_koy(std::nullopt);
                break;
            case sunucu::TelefonEylemi::Tur::CozucuAyari: {
                auto d = h264_cozucuyu_kur(e.veri, p.yuva);
                if (!d) return Son{ceviri::t_doldur("telefon: {}", {{"", d.hata()}})};
                c.cozucu = std::move(*d);
                break;
            }
            case sunucu::TelefonEylemi::Tur::ErisimBirimi:
                if (c.cozucu) cozulen_kareyi_al(*c.cozucu, e.veri, e.zaman, e.kompozisyon, e.anahtar_kare);
                break;
            case sunucu::TelefonEylemi::Tur::YayinBitti:
                return Son{};
        }
    }
    return std::nullopt;
}

// Makes room for one more connection: the oldest that has sent nothing goes, else the oldest whose
// handshake is not complete. False when every connection has got further than that.
bool yer_ac(std::vector<std::unique_ptr<Baglanti>>& v) {
    for (bool yalniz_sessiz : {true, false}) {
        for (auto it = v.begin(); it != v.end(); ++it) {
            if ((yalniz_sessiz && !(*it)->bayt_geldi) || (!yalniz_sessiz && (*it)->b.el_sikisma < 2)) {
                v.erase(it);
                return true;
            }
        }
    }
    return false;
}

void telefon_alici_govdesi(const std::shared_ptr<ag::TcpDinleyici>& dinleyici, const Paylasilan& p_) {
    Paylasilan p = p_;
    std::vector<std::unique_ptr<Baglanti>> baglantilar;  // in the order they were accepted
    std::vector<uint8_t> tampon(sunucu::ALMA_TAMPONU);
    auto bitir = [&](size_t i, const Son& son) {
        if (baglantilar[i]->yayinda) p.durum->bagli.store(0);
        if (son.metin) p.durum->mesaj_koy(son.metin);
        baglantilar.erase(baglantilar.begin() + ptrdiff_t(i));
    };
    while (!p.dur->load()) {
        // While a phone publishes, others wait in the backlog as before: the input has one sender.
        const bool yayin_var = std::any_of(baglantilar.begin(), baglantilar.end(), [](const auto& c) { return c->yayinda; });
        std::vector<ag::TcpSoketi*> soketler;
        for (auto& c : baglantilar) soketler.push_back(c->soket.get());
        // The poll waits at most 50 ms, so the stop flag and the limits are seen that often.
        const auto hazir = ag::hazir_olanlar(soketler, yayin_var ? nullptr : dinleyici.get(), 50ms);

        for (size_t i = baglantilar.size(); i-- > 0;) {
            if (!hazir[i]) continue;
            if (auto son = oku_ve_isle(*baglantilar[i], p, tampon)) {
                bitir(i, *son);
            } else if (baglantilar[i]->yayinda && baglantilar.size() > 1) {
                // The first that publishes with the key takes the input; the others are closed.
                auto sahip = std::move(baglantilar[i]);
                baglantilar.clear();
                baglantilar.push_back(std::move(sahip));
                break;
            }
        }
        const int64_t simdi = saat::simdi_us();
        for (size_t i = baglantilar.size(); i-- > 0;)
            if (auto son = sure_doldu_mu(*baglantilar[i], p, simdi)) bitir(i, *son);

        if (!hazir.back() || std::any_of(baglantilar.begin(), baglantilar.end(), [](const auto& c) { return c->yayinda; }))
            continue;
        // Every waiting connection is taken at once, so idle ones cannot fill the backlog.
        for (size_t n = 0; n < EN_COK_BEKLEYEN; ++n) {
            if (baglantilar.size() >= EN_COK_BEKLEYEN && !yer_ac(baglantilar)) break;
            auto k = dinleyici->kabul_et(0ms);
            if (!k) {
                std::this_thread::sleep_for(200ms);  // a failing accept pauses
                break;
            }
            if (!*k) break;
            if (auto h = soketi_hazirla(**k, p)) {
                p.durum->mesaj_koy(std::move(h));
                continue;
            }
            baglantilar.push_back(std::make_unique<Baglanti>(std::move(*k), p.anahtar, saat::simdi_us()));
        }
    }
}

}  // namespace

TelefonAlicisi::~TelefonAlicisi() {
    if (dur_) dur_->store(true);
    is_.katil();
}

Sonuc<TelefonBaslangici, std::string> telefon_alicisini_baslat(uint16_t kapi, std::string anahtar,
                                                              TelefonSureleri sureler) {
    auto d = ag::TcpDinleyici::ac(kapi);
    if (!d) {
        return hata(ceviri::t_doldur("{} kapısı açılamadı ({})",
                                     {{"", std::to_string(kapi)}, {"", ag::hata_metni(d.hata())}}));
    }
    auto dinleyici = std::move(*d);
    Paylasilan p{std::make_shared<KareYuvasi>(), std::make_shared<GirisDurumu>(),
                 std::make_shared<std::atomic<bool>>(false), std::move(anahtar), sureler};
    auto alici = std::make_unique<TelefonAlicisi>(p.yuva, p.durum, p.dur, dinleyici->kapi());
    try {
        alici->is_parcacigini_koy(is_parcacigi::baslat(
            "telefon-alici", [d = std::shared_ptr<ag::TcpDinleyici>(std::move(dinleyici)), p] {
                telefon_alici_govdesi(d, p);
            }));
    } catch (const std::system_error& e) {
        return hata(ag::hata_metni(e.code().value()));
    }
    TelefonBaslangici b;
    b.ad = std::string(ceviri::t("Telefon kamerası"));
    b.yuva = p.yuva;
    b.alici = std::move(alici);
    return b;
}

}  // namespace yakalama::telefon
