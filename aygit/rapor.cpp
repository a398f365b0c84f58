#include "aygit/rapor.h"

#include <time.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "ortak/ceviri.h"
#include "ortak/dosya.h"
#include "ortak/gunluk.h"
#include "ortak/klasor.h"
#include "ortak/metin.h"
#include "platform/kamera.h"

namespace fs = std::filesystem;

namespace {

std::string bicimle(const char* kalip, auto... degerler) {
    char b[1024];
    std::snprintf(b, sizeof b, kalip, degerler...);
    return b;
}

std::string etiketli(const char* etiket, std::string_view metin) {
    std::string s = "  ";
    s += etiket;
    s.append(9 - std::min<size_t>(9, std::string_view(etiket).size()), ' ');
    s += ": ";
    s += metin;
    s += '\n';
    return s;
}

bool bosluk_mu(std::string_view s, size_t i, size_t* boy) {
    auto k = metin::coz(s, i);
    *boy = k.boy;
    return metin::beyaz_bosluk_mu(k.kod);
}

std::string_view kirp(std::string_view s) {
    size_t bas = 0, boy = 0;
    while (bas < s.size() && bosluk_mu(s, bas, &boy)) bas += boy;
    s.remove_prefix(bas);
    // From the end: step back over whole code points.
    while (!s.empty()) {
        size_t i = s.size() - 1;
        while (i > 0 && (uint8_t(s[i]) & 0xC0) == 0x80) --i;
        if (!bosluk_mu(s, i, &boy) || i + boy != s.size()) break;
        s.remove_suffix(boy);
    }
    return s;
}

}  // namespace

const char* izin_metni(uint8_t izin) {
    switch (izin) {
        case IZIN_VERILDI: return "kamera izni VERİLDİ";
        case IZIN_SORULMADI: return "kamera izni henüz sorulmadı — uygulama sorabilir";
        case IZIN_REDDEDILDI:
            return "kamera izni REDDEDİLDİ — /dev/video* bu kullanıcıya kapalı; kullanıcıyı video grubuna ekleyip "
                   "oturumu yeniden aç";
        case IZIN_KISITLI: return "kamera izni KISITLI (kurum politikası) — kullanıcı açamaz";
        default: return "kamera izni SORULAMADI — medya tipi alınamadı (bizim arızamız)";
    }
}

uint8_t kamera_iznini_oku() {
    auto& a = kamera::arka_uc();
    for (const auto& d : a.dugumler())
        if (!a.erisilebilir(d)) return IZIN_REDDEDILDI;
    return IZIN_VERILDI;
}

std::string kamera_raporunu_yaz() {
    auto ilk = aygit::kameralari_listele();
    auto ikinci = aygit::kameralari_listele();
    return rapor::kamera_bolumu_yaz(ilk, ikinci, aygit::IstenenBicim{});
}

std::string izin_satirlarini_yaz(const std::optional<std::string>& son_hata, uint8_t izin) {
    std::string s = "\n== DURUM ==\n\n";
    s += etiketli("izin", izin_metni(izin));
    s += etiketli("son hata", son_hata ? *son_hata : "yok");
    // Linux asks no privacy consent for cameras or microphones, and the program is never a package.
    s += etiketli("gizlilik", "kamera açık · mikrofon açık · paket: yok (zip)");
    return s;
}

namespace rapor {

std::string kamera_bolumu_yaz(const std::vector<yakalama::KaynakGirdisi>& ilk,
                              const std::vector<yakalama::KaynakGirdisi>& ikinci, const aygit::IstenenBicim& istenen) {
    std::string s = "—— CİHAZ RAPORU · kamera ——\n";
    s += bicimle("istenen biçim: %u×%u %s\n", istenen.genislik, istenen.yukseklik, aygit::fourcc_metni(istenen.fourcc).c_str());
    s += "\n";
    s += bicimle("keşif oturumu (önerilen)        : %zu aygıt\n", ilk.size());
    s += bicimle("devicesWithMediaType (kalkmış)  : %zu aygıt\n", ikinci.size());
    std::vector<const yakalama::KaynakGirdisi*> yalniz;
    for (const auto& g : ilk) {
        bool var = false;
        for (const auto& h : ikinci) var = var || h.anahtar == g.anahtar;
        if (!var) yalniz.push_back(&g);
    }
    if (!yalniz.empty()) {
        s += bicimle("  ⚠ %zu aygıt YALNIZ keşif oturumunda görünüyor:\n", yalniz.size());
        for (auto* g : yalniz) s += "     · " + g->ad + " (" + yakalama::kaynak_turu_ham_adi(g->tur) + ")\n";
        s += "     Kalkmış API'yi kullanan bir yazılım bunları\n";
        s += "     \"takılı değil\" sanır.\n";
    } else {
        s += "  → iki yol aynı aygıtları görüyor\n";
    }
    if (ilk.empty()) {
        s += "\n⚠ HİÇ AYGIT YOK — ya da sorulamadı.\n";
        return s;
    }
    s += "\n—— aygıtlar ——\n";
    size_t acilabilir = 0;
    for (const auto& g : ilk) {
        s += "\n" + g.ad + " · " + yakalama::kaynak_turu_ham_adi(g.tur) + "\n";
        s += "  kimlik     : " + g.anahtar + "\n";
        s += bicimle("  biçim sayısı: %zu\n", g.bicimler.size());
        double en_yuksek = 0;
        for (const auto& b : g.bicimler)
            if (!std::isnan(b.en_yuksek_hiz) && b.en_yuksek_hiz > en_yuksek) en_yuksek = b.en_yuksek_hiz;
        s += bicimle("  fps İDDİASI: %.0f (⚠ iddia — ölçülen hız ayrı okunur)\n", en_yuksek);
        auto karar = aygit::bicim_denetle(g.bicimler, istenen);
        if (std::holds_alternative<aygit::Tam>(karar)) {
            s += "  ✅ hat bu aygıtı AÇABİLİR\n";
            ++acilabilir;
        } else if (auto* o = std::get_if<aygit::Olcekli>(&karar)) {
            s += bicimle("  ✅ hat bu aygıtı AÇABİLİR — %u×%u ile (istenen boyut yok, hat ölçekler)\n", o->genislik,
                         o->yukseklik);
            ++acilabilir;
        } else if (auto* y = std::get_if<aygit::Yok>(&karar)) {
            s += "  ❌ hat bu aygıtı AÇAMAZ — istenen biçim yok\n";
            s += "     sunduğu biçimler:\n";
            for (size_t i = 0; i < y->metinler.size() && i < 12; ++i) s += "       " + y->metinler[i] + "\n";
            if (y->metinler.size() > 12) s += bicimle("       … %zu tane daha\n", y->metinler.size() - 12);
        } else {
            s += "  ❌ hat bu aygıtı AÇAMAZ — hiç biçim okunamadı\n";
            s += "     (aygıt listede ama formats() boş)\n";
        }
    }
    s += "\n—— özet ——\n";
    s += bicimle("%zu aygıttan %zu tanesi hat tarafından açılabilir\n", ilk.size(), acilabilir);
    return s;
}

std::string gunluk_kuyrugu(std::string_view gunluk) {
    if (!metin::utf8_gecerli_mi(gunluk)) gunluk = {};
    std::string_view t = kirp(gunluk);
    if (t.empty()) return "  (günlük boş)\n";
    // Lines end after each LF; the trimmed text has no final one.
    size_t satir = 1;
    for (char c : t) satir += c == '\n';
    if (satir <= 60) return std::string(t);
    size_t atla = satir - 60, i = 0;
    for (; i < t.size() && atla > 0; ++i)
        if (t[i] == '\n') --atla;
    return std::string(t.substr(i));
}

std::string gunluk_kuyrugunu_oku() {
    auto k = gunluk::klasor();
    if (!k) return gunluk_kuyrugu({});
    auto icerik = dosya::oku(*k / "vavudevi.log");
    return gunluk_kuyrugu(icerik ? std::string_view(*icerik) : std::string_view());
}

std::string dosya_icerigi(std::string_view bolum, std::string_view durum, std::string_view kuyruk) {
    std::string s(bolum);
    s += durum;
    s += "\n== SON GÜNLÜK ==\n\n";
    s += kuyruk;
    return s;
}

std::string dosya_adi(int64_t saniye) { return "cihaz-raporu-" + std::to_string(saniye < 0 ? 0 : saniye) + ".txt"; }

fs::path rapor_klasoru() {
    std::error_code e;
    if (auto m = klasorler::bilinen_klasor(klasorler::BilinenKlasor::Masaustu); m && fs::is_directory(*m, e)) return *m;
    if (const char* ev = std::getenv("HOME"); ev && *ev && fs::is_directory(fs::path(ev) / "Desktop", e))
        return fs::path(ev) / "Desktop";
    const char* tmp = std::getenv("TMPDIR");
    return (tmp && *tmp == '/') ? fs::path(tmp) : fs::path("/tmp");
}

Sonuc<fs::path, YazmaHatasi> rapor_dosyasini_yaz(std::string_view bolum, const std::optional<std::string>& son_hata,
                                                  uint8_t izin) {
    timespec ts{};
    ::clock_gettime(CLOCK_REALTIME, &ts);
    const fs::path yol = rapor_klasoru() / dosya_adi(ts.tv_sec);
    const std::string icerik = dosya_icerigi(bolum, izin_satirlarini_yaz(son_hata, izin), gunluk_kuyrugunu_oku());
    auto r = dosya::atomik_yaz(yol, icerik);
    if (!r) return hata(YazmaHatasi{yol, r.hata()});
    return yol;
}

std::string bildirim_metni(const Sonuc<fs::path, YazmaHatasi>& s) {
    if (s) return ceviri::t_doldur("✅ yazıldı: {}", {{"", s->string()}});
    return ceviri::t_doldur("❌ yazılamadı: {} — sebep: {e}", {{"", s.hata().yol.string()}, {"e", s.hata().sebep}});
}

}  // namespace rapor
