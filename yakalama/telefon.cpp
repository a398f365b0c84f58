#include "yakalama/telefon.h"

#include <algorithm>
#include <array>
#include <map>
#include <cerrno>
#include <system_error>
#include <thread>

#include "ortak/ceviri.h"
#include "ortak/gunluk.h"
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

// One accepted connection: its protocol state, the replies it has not taken yet and, once it
// publishes, its decoder.
struct Baglanti {
    std::unique_ptr<ag::TcpSoketi> soket;
    sunucu::TelefonBaglantisi b;
    std::unique_ptr<H264Cozucu> cozucu;
    std::string adres;  // the peer's IP, for the log
    int64_t kabul_ani = 0;
    int64_t son_adim = 0;  // when it reached its furthest step of the set-up (accepted: its first)
    uint8_t adim = 0;
    int64_t son_bayt = 0;
    bool bayt_geldi = false;
    bool yayinda = false;  // its publish was accepted: it owns the input
    std::vector<uint8_t> giden;
    size_t giden_bas = 0;
    int64_t giden_takildi = 0;  // since when the replies have waited without a byte taken; 0 when none wait

    Baglanti(std::unique_ptr<ag::TcpSoketi> s, const std::string& anahtar, int64_t simdi)
        : soket(std::move(s)), b(anahtar), kabul_ani(simdi), son_adim(simdi), son_bayt(simdi) {
        const std::string a = soket->karsi_adres().metin();
        const size_t iki_nokta = a.rfind(':');
        adres = iki_nokta == std::string::npos ? a : a.substr(0, iki_nokta);
    }
    size_t bekleyen_giden() const { return giden.size() - giden_bas; }
};

// Why a connection ended, for the log's count.
enum class Neden : uint8_t { Karsi, Adimsiz, Sessiz, Yazilamadi, Protokol, YerAcildi, Sahiplendi, Sayi };

constexpr const char* kNedenAdlari[] = {"karşı taraf",      "ilerlemedi",     "sessizlik",
                                        "okumuyor",         "protokol/anahtar", "yer açmak için",
                                        "telefon yayına başladı"};
static_assert(std::size(kNedenAdlari) == size_t(Neden::Sayi));

// What ends a connection: nothing to tell (an orderly end), or the operator's text.
struct Son {
    std::optional<std::string> metin;
    Neden neden = Neden::Karsi;
};

// Connections that never published and ended, counted and written to the log at most once a
// second with the address that ended most of them: a host that hammers the input is seen there.
class KapanisSayaci {
public:
    void say(Neden n, const std::string& adres, int64_t simdi) {
        if (toplam_ == 0) basi_ = simdi;
        ++toplam_;
        ++nedenler_[size_t(n)];
        if (adresler_.size() < 64 || adresler_.count(adres)) ++adresler_[adres];
    }
    void yaz_zamani_geldiyse(int64_t simdi, bool her_durumda = false) {
        if (toplam_ == 0 || (!her_durumda && simdi - basi_ < 1'000'000)) return;
        std::string m = std::to_string(toplam_) + " telefon bağlantısı kapandı (";
        bool ilk = true;
        for (size_t i = 0; i < nedenler_.size(); ++i) {
            if (nedenler_[i] == 0) continue;
            m += (ilk ? "" : ", ") + std::string(kNedenAdlari[i]) + " " + std::to_string(nedenler_[i]);
            ilk = false;
        }
        auto en = std::max_element(adresler_.begin(), adresler_.end(),
                                   [](const auto& a, const auto& b) { return a.second < b.second; });
        m += "); en çok " + en->first + " (" + std::to_string(en->second) + "), " + std::to_string(adresler_.size()) +
             " adres";
        gunluk::yaz(GunlukSeviyesi::Uyari, "telefon", m);
        toplam_ = 0;
        nedenler_.fill(0);
        adresler_.clear();
    }

private:
    int64_t basi_ = 0;
    size_t toplam_ = 0;
    std::array<size_t, size_t(Neden::Sayi)> nedenler_{};
    std::map<std::string, size_t> adresler_;
};

// Socket options of a new connection; the system's text when they cannot be set.
std::optional<std::string> soketi_hazirla(ag::TcpSoketi& soket) {
    // Nothing waits on a socket: a peer that does not read or stops mid-message cannot hold up the
    // others or the stop flag.
    if (auto r = soket.bloklamasiz(); !r) return ag::hata_metni(errno);
    (void)soket.gecikmesiz();
    return std::nullopt;
}

bool asti(int64_t simdi, int64_t bas, std::chrono::milliseconds sinir) {
    return simdi - bas >= int64_t(sinir.count()) * 1000;
}

// The limits of one connection at `simdi`: silence at any stage, no further step of the set-up in
// time, replies not taken. A host that does not know the key holds nothing for long; a slow phone
// that keeps stepping ahead is not cut.
std::optional<Son> sure_doldu_mu(const Baglanti& c, const Paylasilan& p, int64_t simdi) {
    if (c.bekleyen_giden() > 0 && asti(simdi, c.giden_takildi, p.sureler.gonderme))
        return Son{yazilamadi(ETIMEDOUT), Neden::Yazilamadi};
    if (!c.yayinda && asti(simdi, c.son_adim, p.sureler.adimsiz)) return Son{koptu(ETIMEDOUT), Neden::Adimsiz};
    if (asti(simdi, c.son_bayt, p.sureler.sessiz)) return Son{koptu(ETIMEDOUT), Neden::Sessiz};
    return std::nullopt;
}

// Hands the socket what it takes now of the waiting replies; the end of the connection on a
// write error.
std::optional<Son> gonder(Baglanti& c, int64_t simdi) {
    if (c.bekleyen_giden() == 0) return std::nullopt;
    const size_t once = c.bekleyen_giden();
    while (c.bekleyen_giden() > 0) {
        auto r = c.soket->yazabildigini_yaz(std::span<const uint8_t>(c.giden).subspan(c.giden_bas));
        if (!r) return Son{yazilamadi(c.soket->son_hata_no()), Neden::Yazilamadi};
        if (*r == 0) break;
        c.giden_bas += *r;
    }
    if (c.bekleyen_giden() == 0) {
        c.giden.clear();
        c.giden_bas = 0;
        c.giden_takildi = 0;
    } else if (c.bekleyen_giden() < once || c.giden_takildi == 0) {
        c.giden_takildi = simdi;
    }
    return std::nullopt;
}

// One read of a connection and everything it brings; the end of the connection, or none while it
// goes on (nothing there to read included).
std::optional<Son> oku_ve_isle(Baglanti& c, Paylasilan& p, std::vector<uint8_t>& tampon) {
    auto alinan = c.soket->oku(tampon.data(), tampon.size());
    if (!alinan) {
        const ag::IoTuru t = alinan.hata();
        if (t == ag::IoTuru::Bekletir || t == ag::IoTuru::ZamanAsimi || t == ag::IoTuru::Kesildi) return std::nullopt;
        if (c.soket->son_hata_no() == ESHUTDOWN) return Son{};
        return Son{koptu(c.soket->son_hata_no())};
    }
    if (*alinan == 0) return Son{};
    const int64_t simdi = saat::simdi_us();
    c.son_bayt = simdi;
    c.bayt_geldi = true;

    auto s = sunucu::baytlari_isle(c.b, std::span<const uint8_t>(tampon.data(), *alinan));
    if (c.b.adim > c.adim) {
        c.adim = c.b.adim;
        c.son_adim = simdi;
    }
    if (!s.gonderilecek.empty()) {
        c.giden.insert(c.giden.end(), s.gonderilecek.begin(), s.gonderilecek.end());
        if (auto son = gonder(c, simdi)) return son;
    }
    if (s.hata) return Son{hata_metni(*s.hata), Neden::Protokol};

    for (auto& e : s.eylemler) {
        switch (e.tur) {
            case sunucu::TelefonEylemi::Tur::YayinKabul:
                c.yayinda = true;
                p.durum->bagli.store(1);
                p.durum->mesaj_koy(std::nullopt);
                break;
            case sunucu::TelefonEylemi::Tur::CozucuAyari: {
                auto d = h264_cozucuyu_kur(e.veri, p.yuva);
                if (!d) return Son{ceviri::t_doldur("telefon: {}", {{"", d.hata()}}), Neden::Protokol};
                c.cozucu = std::move(*d);
                break;
            }
            case sunucu::TelefonEylemi::Tur::ErisimBirimi:
                if (c.cozucu) {
                    cozulen_kareyi_al(*c.cozucu, e.veri, e.zaman, e.kompozisyon, e.anahtar_kare);
                    if (c.cozucu->ret) return Son{ceviri::t_doldur("telefon: {}", {{"", *c.cozucu->ret}}), Neden::Protokol};
                }
                break;
            case sunucu::TelefonEylemi::Tur::YayinBitti:
                return Son{};
        }
    }
    return std::nullopt;
}

// The operator sees the message among the window's notices; a headless run only has the log, so
// every new message goes there once. Messages never hold the key.
void mesaji_koy(const Paylasilan& p, std::string metin) {
    if (p.durum->mesaj_koy(metin)) gunluk::yaz(GunlukSeviyesi::Uyari, "telefon", metin);
}

// The connection a new one may push out when every slot is taken: the oldest that has sent nothing
// although it had `SUSKUN_PAYI` to do so. A connection that has sent a byte is further along than
// a new one, and a younger one may be a phone whose first bytes are on their way.
std::optional<size_t> yer_acilacak(const std::vector<std::unique_ptr<Baglanti>>& v, int64_t simdi) {
    for (size_t i = 0; i < v.size(); ++i)
        if (!v[i]->bayt_geldi && asti(simdi, v[i]->kabul_ani, SUSKUN_PAYI)) return i;
    return std::nullopt;
}

void telefon_alici_govdesi(const std::shared_ptr<ag::TcpDinleyici>& dinleyici, const Paylasilan& p_) {
    Paylasilan p = p_;
    std::vector<std::unique_ptr<Baglanti>> baglantilar;  // in the order they were accepted
    std::vector<uint8_t> tampon(sunucu::ALMA_TAMPONU);
    KapanisSayaci sayac;
    auto bitir = [&](size_t i, const Son& son) {
        Baglanti& c = *baglantilar[i];
        if (c.yayinda) {
            p.durum->bagli.store(0);
        } else {
            sayac.say(son.neden, c.adres, saat::simdi_us());
        }
        // A refusal's answer (a wrong key's "BadName") goes out if the socket takes it now.
        (void)gonder(c, saat::simdi_us());
        if (son.metin) mesaji_koy(p, *son.metin);
        baglantilar.erase(baglantilar.begin() + ptrdiff_t(i));
    };
    auto yayin_var = [&] {
        return std::any_of(baglantilar.begin(), baglantilar.end(), [](const auto& c) { return c->yayinda; });
    };
    while (!p.dur->load()) {
        // While a phone publishes, others wait in the backlog as before: the input has one sender.
        // With every slot taken and none to free, the listener is left alone, so whoever waits
        // keeps its place in the backlog.
        const int64_t once = saat::simdi_us();
        const bool kabul_olur =
            !yayin_var() && (baglantilar.size() < EN_COK_BEKLEYEN || yer_acilacak(baglantilar, once).has_value());
        std::vector<ag::SoketIlgisi> ilgiler;
        for (auto& c : baglantilar)
            ilgiler.push_back({c->soket.get(), c->bekleyen_giden() < EN_COK_GIDEN, c->bekleyen_giden() > 0});
        // The poll waits at most 50 ms, so the stop flag and the limits are seen that often.
        const auto hazir = ag::hazir_olanlar(ilgiler, kabul_olur ? dinleyici.get() : nullptr, 50ms);

        for (size_t i = baglantilar.size(); i-- > 0;) {
            Baglanti& c = *baglantilar[i];
            std::optional<Son> son;
            if (hazir[i].yazilir) son = gonder(c, saat::simdi_us());
            if (!son && hazir[i].okunur && c.bekleyen_giden() < EN_COK_GIDEN) son = oku_ve_isle(c, p, tampon);
            if (son) {
                bitir(i, *son);
            } else if (c.yayinda && baglantilar.size() > 1) {
                // The first that publishes with the key takes the input; the others are closed.
                auto sahip = std::move(baglantilar[i]);
                for (auto& o : baglantilar)
                    if (o) sayac.say(Neden::Sahiplendi, o->adres, saat::simdi_us());
                baglantilar.clear();
                baglantilar.push_back(std::move(sahip));
                break;
            }
        }
        const int64_t simdi = saat::simdi_us();
        for (size_t i = baglantilar.size(); i-- > 0;)
            if (auto son = sure_doldu_mu(*baglantilar[i], p, simdi)) bitir(i, *son);

        if (hazir.back().okunur && kabul_olur) {
            // Every waiting connection is taken at once, so idle ones cannot fill the backlog.
            for (size_t n = 0; n < EN_COK_BEKLEYEN; ++n) {
                if (baglantilar.size() >= EN_COK_BEKLEYEN) {
                    const auto y = yer_acilacak(baglantilar, saat::simdi_us());
                    if (!y) break;
                    bitir(*y, Son{std::nullopt, Neden::YerAcildi});
                }
                auto k = dinleyici->kabul_et(0ms);
                if (!k) {
                    std::this_thread::sleep_for(200ms);  // a failing accept pauses
                    break;
                }
                if (!*k) break;
                if (auto h = soketi_hazirla(**k)) {
                    mesaji_koy(p, std::move(*h));
                    continue;
                }
                baglantilar.push_back(std::make_unique<Baglanti>(std::move(*k), p.anahtar, saat::simdi_us()));
                // Its first bytes are usually there already: read them now, so that it counts as
                // talking before another connection is accepted.
                if (auto son = oku_ve_isle(*baglantilar.back(), p, tampon)) bitir(baglantilar.size() - 1, *son);
            }
        }
        sayac.yaz_zamani_geldiyse(saat::simdi_us());
    }
    sayac.yaz_zamani_geldiyse(saat::simdi_us(), true);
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
