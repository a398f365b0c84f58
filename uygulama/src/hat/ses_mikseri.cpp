#include "uygulama/src/hat/ses_mikseri.h"

#include <algorithm>
#include <cmath>

#include "ortak/ceviri.h"

namespace ses_mikseri {
namespace {

constexpr float kEsik = 0.9f;
constexpr float kYumusaklik = 1.0f - 0.9f;  // 0.100000024 in single precision
constexpr float kKonusmaEsigi = 0.016f;
constexpr uint32_t kTutmaKaresi = 12'000;   // 0.25 s
constexpr float kInis = 1.0f / 1440.0f;     // 1.0 → −12 dB in about 22.5 ms
constexpr float kCikis = 1.0f / 28800.0f;   // and back in about 0.45 s

float db_temiz(float db) { return std::isfinite(db) ? std::clamp(db, -60.0f, 12.0f) : 0.0f; }

// The limiter with its common case first: |y| <= 0.9 passes (NaN and infinity fail the test and
// take the slow path, which makes them 0).
inline float sinirla_hizli(float y) {
    if (std::fabs(y) <= kEsik) return y;
    return sinirla(y);
}

// Steps 6–8 of the mix over `veriyollari`, into `x` (its first x.size() samples).
void topla_ve_sinirla(std::span<const Veriyolu> veriyollari, float ana, std::span<float> x, std::vector<float>& toplam) {
    kanallari_topla(veriyollari, toplam);
    const size_t n = std::min(x.size(), toplam.size());
    for (size_t i = 0; i < n; ++i) x[i] = sinirla_hizli(toplam[i] * ana);
    for (size_t i = n; i < x.size(); ++i) x[i] = 0.0f;
}

}  // namespace

MikserAyarlari ayarlari_oku(KirikKilitli<MikserAyarlari>& paylasilan) {
    auto e = paylasilan.kilitle();
    if (e.kirik()) return MikserAyarlari{};
    return *e;
}

float kazanc_carpani(float db, bool sessiz) {
    const float d = db_temiz(db);
    if (sessiz || d <= -60.0f) return 0.0f;
    return std::pow(10.0f, d / 20.0f);
}

float sinirla(float y) {
    if (!std::isfinite(y)) return 0.0f;
    const float a = std::fabs(y);
    if (a <= kEsik) return y;
    const float s = kEsik + kYumusaklik * std::tanh((a - kEsik) / kYumusaklik);
    return y < 0 ? -s : s;
}

void kanallari_topla(std::span<const Veriyolu> veriyollari, std::vector<float>& cikti) {
    size_t n = 0;
    for (const auto& v : veriyollari) n = std::max(n, v.ornekler.size());
    cikti.assign(n, 0.0f);
    for (const auto& v : veriyollari) {
        if (v.carpan == 0.0f) continue;
        for (size_t i = 0; i < v.ornekler.size(); ++i) cikti[i] += v.ornekler[i] * v.carpan;
    }
}

namespace {

void kazanclari_uygula(std::span<float> x, const MikserAyarlari& s, std::vector<float>& toplam) {
    const float mikrofon = kazanc_carpani(s.mikrofon_kazanc_db, s.mikrofon_sessiz);
    const float ana = kazanc_carpani(s.ana_kazanc_db, s.ana_sessiz);
    if (mikrofon == 1.0f && ana == 1.0f && s.mikrofon_gecikme_ms == 0) return;
    const Veriyolu v[] = {{x, mikrofon}};
    topla_ve_sinirla(v, ana, x, toplam);
}

}  // namespace

void kazanclari_uygula(std::span<float> x, const MikserAyarlari& s) {
    std::vector<float> toplam;
    kazanclari_uygula(x, s, toplam);
}

void karistir(std::vector<float>& m, std::optional<std::span<const float>> v, const MikserAyarlari& s, MikserDurumu& st) {
    // 1. Delay: raising it inserts silence ahead of what is queued; lowering it drops the oldest.
    auto& hat = st.gecikme_hatti;
    if (s.mikrofon_gecikme_ms != 0 || !hat.bos()) {
        const size_t c = size_t(std::min<uint32_t>(s.mikrofon_gecikme_ms, 500)) * 96;
        if (hat.boyut() < c) {
            hat.en_az(c + m.size());
            hat.basa_sifir_ekle(c - hat.boyut());
        } else if (hat.boyut() > c) {
            hat.bastan_at(hat.boyut() - c);
        }
        hat.en_az(hat.boyut() + m.size());
        hat.sona_ekle(m);
        hat.kopyala(0, m);
        hat.bastan_at(m.size());
    }
    // 2. No video: gains only.
    if (!v) {
        kazanclari_uygula(m, s, st.toplam);
        return;
    }
    // 3–8 in one pass: each video frame is ducked by the gain of its moment (driven by the delayed
    // microphone), the buses are summed with their factors, the master applied and the sum limited.
    const size_t adet = std::min(v->size(), m.size());
    const float d = std::isfinite(s.kisma_db) ? std::clamp(s.kisma_db, -30.0f, -3.0f) : -12.0f;
    const float e = std::pow(10.0f, d / 20.0f);
    const float gm = kazanc_carpani(s.mikrofon_kazanc_db, s.mikrofon_sessiz);
    const float gv = kazanc_carpani(s.video_kazanc_db, s.video_sessiz);
    const float ana = kazanc_carpani(s.ana_kazanc_db, s.ana_sessiz);
    const float* vv = v->data();
    float* mm = m.data();
    // A bus that is off contributes nothing, not even a NaN of its own.
    const bool m_acik = gm != 0.0f, v_acik = gv != 0.0f;
    auto topla = [&](float mikrofon, float video) {
        const float a = m_acik ? mikrofon * gm : 0.0f;
        const float b = v_acik ? video * gv : 0.0f;
        return sinirla_hizli((a + b) * ana);
    };
    float kazanc = st.kisma_kazanci;
    uint32_t tutma = st.tutma;
    // A microphone that is muted or off is cut from the programme: what it still picks up must not
    // lower the video either. Switched off while ducking, the video rises again at once.
    const bool kisma = s.kisma_acik && m_acik;
    // One frame's gain step, branch-free: speech with its hold sets the target; the gain falls fast
    // and rises slowly toward it.
    auto adim = [&](float sol, float sag) {
        // The frame's peak above the threshold; NaN compares false, so it counts as silence.
        const bool konusuyor = kisma & ((std::fabs(sol) > kKonusmaEsigi) | (std::fabs(sag) > kKonusmaEsigi));
        const float hedef = (konusuyor || (kisma && tutma >= 2)) ? e : 1.0f;
        tutma = konusuyor ? kTutmaKaresi : (tutma > 0 ? tutma - 1 : 0);
        // Most frames sit at their target already; testing that first keeps the gain out of the
        // loop's critical path.
        if (kazanc != hedef) kazanc = kazanc > hedef ? std::max(kazanc - kInis, hedef) : std::min(kazanc + kCikis, hedef);
    };
    size_t i = 0;
    for (; i + 1 < adet; i += 2) {
        adim(mm[i], mm[i + 1]);
        mm[i] = topla(mm[i], vv[i] * kazanc);
        mm[i + 1] = topla(mm[i + 1], vv[i + 1] * kazanc);
    }
    if (i < adet) {  // a last frame of one video sample
        adim(mm[i], i + 1 < m.size() ? mm[i + 1] : 0.0f);
        mm[i] = topla(mm[i], vv[i] * kazanc);
        ++i;
    }
    st.kisma_kazanci = kazanc;
    st.tutma = tutma;
    for (; i < m.size(); ++i) mm[i] = topla(mm[i], 0.0f);
}

std::string seviye_metni(float db) {
    const float d = db_temiz(db);
    if (d <= -60.0f) return std::string(ceviri::t("Kapalı"));
    const long r = std::lround(d);
    if (r == 0) return std::string(ceviri::t("0 dB"));
    const std::string sayi = std::to_string(std::labs(r));
    if (r > 0) return ceviri::t_doldur("+{} dB", {{"", sayi}});
    return ceviri::t_doldur("\u2212{} dB", {{"", sayi}});
}

}  // namespace ses_mikseri
