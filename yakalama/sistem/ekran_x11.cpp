#include "yakalama/sistem/ekran_x11.h"

#include <sys/ipc.h>
#include <sys/shm.h>
#include <time.h>
#include <unistd.h>
#include <xcb/composite.h>
#include <xcb/damage.h>
#include <xcb/randr.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace ekran {
namespace {

// A reply owned by us; xcb hands them out with malloc.
template <class T>
using Yanit = std::unique_ptr<T, decltype(&std::free)>;
template <class T>
Yanit<T> yanit(T* p) {
    return Yanit<T>(p, &std::free);
}

struct Baglanti {
    xcb_connection_t* c = nullptr;
    xcb_screen_t* ekran = nullptr;

    Baglanti() {
        int numara = 0;
        c = xcb_connect(nullptr, &numara);
        if (xcb_connection_has_error(c)) return;
        auto it = xcb_setup_roots_iterator(xcb_get_setup(c));
        for (int i = 0; i < numara && it.rem; ++i) xcb_screen_next(&it);
        if (it.rem) ekran = it.data;
    }
    ~Baglanti() {
        if (c) xcb_disconnect(c);
    }
    Baglanti(const Baglanti&) = delete;
    Baglanti& operator=(const Baglanti&) = delete;
    bool iyi() const { return c && !xcb_connection_has_error(c) && ekran; }
    xcb_window_t kok() const { return ekran->root; }
};

xcb_atom_t atom(xcb_connection_t* c, const char* ad) {
    auto r = yanit(xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(ad)), ad), nullptr));
    return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// A property's raw bytes and format, or none when missing.
struct Ozellik {
    std::string baytlar;
    uint8_t bicim = 0;
    xcb_atom_t tur = XCB_ATOM_NONE;
    template <class T>
    std::vector<T> ogeler() const {
        std::vector<T> v(baytlar.size() / sizeof(T));
        if (!v.empty()) std::memcpy(v.data(), baytlar.data(), v.size() * sizeof(T));
        return v;
    }
};

std::optional<Ozellik> ozellik(xcb_connection_t* c, xcb_window_t w, xcb_atom_t ad, xcb_atom_t tur,
                               uint32_t en_cok_dort_bayt = 1 << 16) {
    if (ad == XCB_ATOM_NONE) return std::nullopt;
    auto r = yanit(xcb_get_property_reply(c, xcb_get_property(c, 0, w, ad, tur, 0, en_cok_dort_bayt), nullptr));
    if (!r || r->type == XCB_ATOM_NONE) return std::nullopt;
    Ozellik o;
    o.bicim = r->format;
    o.tur = r->type;
    o.baytlar.assign(static_cast<const char*>(xcb_get_property_value(r.get())),
                     size_t(xcb_get_property_value_length(r.get())));
    return o;
}

std::optional<uint32_t> kardinal(xcb_connection_t* c, xcb_window_t w, xcb_atom_t ad) {
    auto o = ozellik(c, w, ad, XCB_ATOM_CARDINAL, 1);
    if (!o || o->bicim != 32 || o->baytlar.size() < 4) return std::nullopt;
    return o->ogeler<uint32_t>()[0];
}

bool eklenti_var(xcb_connection_t* c, xcb_extension_t* e) {
    const xcb_query_extension_reply_t* r = xcb_get_extension_data(c, e);
    return r && r->present;
}

// Bits per pixel of a depth on this server's image formats.
int piksel_bitleri(xcb_connection_t* c, uint8_t derinlik) {
    auto it = xcb_setup_pixmap_formats_iterator(xcb_get_setup(c));
    for (; it.rem; xcb_format_next(&it))
        if (it.data->depth == derinlik) return it.data->bits_per_pixel;
    return 0;
}

void uyu_ms(int ms, const std::atomic<bool>& dur) {
    for (int kalan = ms; kalan > 0 && !dur.load(); kalan -= 10)
        std::this_thread::sleep_for(std::chrono::milliseconds(std::min(kalan, 10)));
}

int64_t simdi_ms() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return int64_t(t.tv_sec) * 1000 + t.tv_nsec / 1'000'000;
}

// One shared-memory segment the server writes grabs into, reused while it is big enough; plain
// GetImage when the server has no MIT-SHM (a remote display).
class Yakalayici {
public:
    explicit Yakalayici(xcb_connection_t* c) : c_(c), shm_var_(eklenti_var(c, &xcb_shm_id)) {
        if (shm_var_) {
            auto r = yanit(xcb_shm_query_version_reply(c, xcb_shm_query_version(c), nullptr));
            shm_var_ = r != nullptr;
        }
    }
    ~Yakalayici() { birak(); }
    Yakalayici(const Yakalayici&) = delete;
    Yakalayici& operator=(const Yakalayici&) = delete;

    // The pixels of a w×h area of `d` at 32 bits per pixel, rows of w×4 bytes; null on failure.
    const uint8_t* al(xcb_drawable_t d, int16_t x, int16_t y, uint16_t w, uint16_t h, size_t& uzunluk) {
        const size_t gereken = size_t(w) * h * 4;
        if (shm_var_ && hazirla(gereken)) {
            xcb_generic_error_t* h_ = nullptr;
            auto r = yanit(xcb_shm_get_image_reply(
                c_, xcb_shm_get_image(c_, d, x, y, w, h, ~0u, XCB_IMAGE_FORMAT_Z_PIXMAP, seg_, 0), &h_));
            std::free(h_);
            if (!r || r->size < gereken) return nullptr;
            uzunluk = gereken;
            return adres_;
        }
        xcb_generic_error_t* h_ = nullptr;
        auto r = yanit(xcb_get_image_reply(c_, xcb_get_image(c_, XCB_IMAGE_FORMAT_Z_PIXMAP, d, x, y, w, h, ~0u), &h_));
        std::free(h_);
        if (!r) return nullptr;
        size_t n = size_t(xcb_get_image_data_length(r.get()));
        if (n < gereken) return nullptr;
        yedek_.assign(xcb_get_image_data(r.get()), xcb_get_image_data(r.get()) + gereken);
        uzunluk = gereken;
        return yedek_.data();
    }

private:
    bool hazirla(size_t boyut) {
        if (adres_ && boyut <= boyut_) return true;
        birak();
        int kimlik = shmget(IPC_PRIVATE, boyut, IPC_CREAT | 0600);
        if (kimlik < 0) return false;
        void* a = shmat(kimlik, nullptr, 0);
        if (a == reinterpret_cast<void*>(-1)) {
            shmctl(kimlik, IPC_RMID, nullptr);
            return false;
        }
        seg_ = xcb_generate_id(c_);
        auto* h = xcb_request_check(c_, xcb_shm_attach_checked(c_, seg_, uint32_t(kimlik), 0));
        // Marked for removal now: the segment goes with the last detach, even if we crash.
        shmctl(kimlik, IPC_RMID, nullptr);
        if (h) {
            std::free(h);
            shmdt(a);
            return false;
        }
        adres_ = static_cast<uint8_t*>(a);
        boyut_ = boyut;
        return true;
    }
    void birak() {
        if (!adres_) return;
        xcb_shm_detach(c_, seg_);
        xcb_flush(c_);
        shmdt(adres_);
        adres_ = nullptr;
        boyut_ = 0;
    }

    xcb_connection_t* c_;
    bool shm_var_;
    xcb_shm_seg_t seg_ = 0;
    uint8_t* adres_ = nullptr;
    size_t boyut_ = 0;
    std::vector<uint8_t> yedek_;
};

// DAMAGE on one drawable: tells whether anything was drawn since the last look. Without the
// extension every look says yes.
class Hasar {
public:
    Hasar(xcb_connection_t* c, xcb_drawable_t d) : c_(c) {
        if (!eklenti_var(c, &xcb_damage_id)) return;
        auto v = yanit(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), nullptr));
        if (!v) return;
        olay_tabani_ = xcb_get_extension_data(c, &xcb_damage_id)->first_event;
        kimlik_ = xcb_generate_id(c);
        auto* h = xcb_request_check(
            c, xcb_damage_create_checked(c, kimlik_, d, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY));
        if (h) {
            std::free(h);
            kimlik_ = 0;
        }
    }
    ~Hasar() {
        if (kimlik_ && !xcb_connection_has_error(c_)) xcb_damage_destroy(c_, kimlik_);
    }
    // Drains the events; true when something was drawn (and the damage is cleared for next time).
    bool degisti() {
        if (!kimlik_) return true;
        bool var = false;
        while (auto* o = xcb_poll_for_event(c_)) {
            if ((o->response_type & 0x7F) == olay_tabani_ + XCB_DAMAGE_NOTIFY) var = true;
            std::free(o);
        }
        if (var) xcb_damage_subtract(c_, kimlik_, XCB_NONE, XCB_NONE);
        return var;
    }

private:
    xcb_connection_t* c_;
    xcb_damage_damage_t kimlik_ = 0;
    uint8_t olay_tabani_ = 0;
};

// The pointer through XFIXES: position each cycle, the shape when its serial changes, turned from
// premultiplied ARGB into the straight-alpha colour shape.
class Imlec {
public:
    explicit Imlec(xcb_connection_t* c) : c_(c) {
        if (!eklenti_var(c, &xcb_xfixes_id)) return;
        auto v = yanit(xcb_xfixes_query_version_reply(c, xcb_xfixes_query_version(c, 4, 0), nullptr));
        var_ = v != nullptr;
    }
    // True when the pointer moved or changed shape since the last look.
    bool guncelle() {
        if (!var_) return false;
        auto r = yanit(xcb_xfixes_get_cursor_image_reply(c_, xcb_xfixes_get_cursor_image(c_), nullptr));
        if (!r) return false;
        bool degisti = !bilindi_ || r->x != x_ || r->y != y_ || r->cursor_serial != seri_;
        x_ = r->x;
        y_ = r->y;
        sicak_x_ = r->xhot;
        sicak_y_ = r->yhot;
        if (!bilindi_ || r->cursor_serial != seri_) {
            seri_ = r->cursor_serial;
            const uint32_t* p = xcb_xfixes_get_cursor_image_cursor_image(r.get());
            size_t n = size_t(r->width) * r->height;
            if (size_t(xcb_xfixes_get_cursor_image_cursor_image_length(r.get())) < n) return degisti;
            sekil_.tur = 2;
            sekil_.genislik = r->width;
            sekil_.yukseklik = r->height;
            sekil_.adim = uint64_t(r->width) * 4;
            sekil_.baytlar.resize(n * 4);
            for (size_t i = 0; i < n; ++i) {
                uint32_t argb = p[i];
                unsigned a = argb >> 24;
                auto duz = [a](unsigned k) { return a ? uint8_t(std::min(255u, (k * 255 + a / 2) / a)) : uint8_t(0); };
                sekil_.baytlar[i * 4 + 0] = duz(argb & 0xFF);
                sekil_.baytlar[i * 4 + 1] = duz((argb >> 8) & 0xFF);
                sekil_.baytlar[i * 4 + 2] = duz((argb >> 16) & 0xFF);
                sekil_.baytlar[i * 4 + 3] = uint8_t(a);
            }
        }
        bilindi_ = true;
        return degisti;
    }
    // Draws the pointer into a picture of the monitor whose top-left corner is (ox, oy).
    void ciz(uint8_t* resim, size_t uzunluk, uint32_t w, uint32_t h, int32_t ox, int32_t oy) const {
        if (!bilindi_ || sekil_.baytlar.empty()) return;
        imleci_ciz(resim, uzunluk, w, h, size_t(w) * 4, sekil_, int32_t(x_) - sicak_x_ - ox,
                   int32_t(y_) - sicak_y_ - oy);
    }

private:
    xcb_connection_t* c_;
    bool var_ = false;
    bool bilindi_ = false;
    int16_t x_ = 0, y_ = 0;
    uint16_t sicak_x_ = 0, sicak_y_ = 0;
    uint32_t seri_ = 0;
    ImlecSekli sekil_;
};

std::vector<EkranCiktisi> cikislar(Baglanti& b) {
    std::vector<EkranCiktisi> v;
    xcb_connection_t* c = b.c;
    if (eklenti_var(c, &xcb_randr_id)) {
        auto ver = yanit(xcb_randr_query_version_reply(c, xcb_randr_query_version(c, 1, 5), nullptr));
        if (ver && (ver->major_version > 1 || ver->minor_version >= 5)) {
            auto m = yanit(xcb_randr_get_monitors_reply(c, xcb_randr_get_monitors(c, b.kok(), 1), nullptr));
            if (m) {
                for (auto it = xcb_randr_get_monitors_monitors_iterator(m.get()); it.rem;
                     xcb_randr_monitor_info_next(&it)) {
                    const auto* i = it.data;
                    if (i->width == 0 || i->height == 0) continue;
                    v.push_back({i->x, i->y, i->width, i->height, bool(i->primary)});
                }
            }
        }
    }
    if (v.empty()) v.push_back({0, 0, b.ekran->width_in_pixels, b.ekran->height_in_pixels, true});
    cikislari_sirala(v);
    return v;
}

// An open screen capture: the monitor's rectangle, the grabber, the damage watch and the pointer.
struct EkranAcik {
    std::unique_ptr<Baglanti> b;
    EkranCiktisi cikti;
    std::unique_ptr<Yakalayici> yakalayici;
    std::unique_ptr<Hasar> hasar;
    std::unique_ptr<Imlec> imlec;
};

Sonuc<EkranAcik, std::string> ciktiyi_ac(uint32_t konum) {
    EkranAcik a;
    a.b = std::make_unique<Baglanti>();
    if (!a.b->iyi()) return hata(std::string("Ekran yakalanamadı: X sunucusuna bağlanılamadı (DISPLAY)"));
    auto liste = cikislar(*a.b);
    if (konum >= liste.size()) return hata(std::string(EKRAN_BAGLI_DEGIL));
    if (piksel_bitleri(a.b->c, a.b->ekran->root_depth) != 32)
        return hata(std::string("Ekran yakalanamadı: bu ekranın piksel biçimi desteklenmiyor"));
    a.cikti = liste[konum];
    a.yakalayici = std::make_unique<Yakalayici>(a.b->c);
    a.hasar = std::make_unique<Hasar>(a.b->c, a.b->kok());
    a.imlec = std::make_unique<Imlec>(a.b->c);
    return a;
}

std::string kirpilmis(std::string s) {
    while (!s.empty() && (s.back() == '\n' || s.back() == ' ' || s.back() == '\0')) s.pop_back();
    return s;
}

}  // namespace

Sonuc<std::vector<EkranCiktisi>, std::string> cikislari_listele() {
    Baglanti b;
    if (!b.iyi()) return hata(std::string(EKRAN_SUNUCUSU_YOK));
    return cikislar(b);
}

void ekrani_yakala(uint32_t konum, yakalama::KareYuvasi& yuva, const std::atomic<bool>& dur,
                   kanal::Gonderici<BaslangicMesaji>& gonderici) {
    auto acilis = ciktiyi_ac(konum);
    if (!acilis) {
        (void)gonderici.gonder(std::move(acilis.hata()));
        return;
    }
    EkranAcik a = std::move(acilis.deger());
    // The output size is fixed for the life of the thread; a changed resolution is scaled into it.
    const auto [ow, oh] = hedef_boyut(a.cikti.genislik, a.cikti.yukseklik);
    (void)gonderici.gonder(BaslangicBoyutu{uint32_t(ow), uint32_t(oh)});

    Tempo tempo;
    // The first cycle always grabs, so the source has a picture at once.
    bool ilk = true;
    while (!dur.load()) {
        bool yeni = false;
        bool hasar = a.hasar->degisti();
        bool imlec = a.imlec->guncelle();
        bool basarisiz = xcb_connection_has_error(a.b->c);
        if (!basarisiz && (ilk || hasar || imlec)) {
            const auto& k = a.cikti;
            size_t uzunluk = 0;
            auto* p = const_cast<uint8_t*>(a.yakalayici->al(a.b->kok(), int16_t(k.x), int16_t(k.y),
                                                            uint16_t(k.genislik), uint16_t(k.yukseklik), uzunluk));
            if (p) {
                a.imlec->ciz(p, uzunluk, k.genislik, k.yukseklik, k.x, k.y);
                kare_ver(yuva, p, uzunluk, k.genislik, k.yukseklik, size_t(k.genislik) * 4, ow, oh);
                yeni = true;
                ilk = false;
            } else {
                basarisiz = true;
            }
        }
        if (basarisiz) {
            // The server went away or the monitor changed: open again, keeping the old set when
            // that fails, so the next cycle fails and tries again.
            uyu_ms(250, dur);
            if (auto yeniden = ciktiyi_ac(konum)) {
                a = std::move(yeniden.deger());
                ilk = true;
            }
        }
        tempo.dongu_sonu(yuva, yeni);
    }
}

void pencereleri_listele(std::vector<EkranSecenegi>& liste) {
    Baglanti b;
    if (!b.iyi()) return;
    xcb_connection_t* c = b.c;
    const xcb_atom_t utf8 = atom(c, "UTF8_STRING");
    const xcb_atom_t net_ad = atom(c, "_NET_WM_NAME");
    const xcb_atom_t durum = atom(c, "_NET_WM_STATE");
    const xcb_atom_t gizli = atom(c, "_NET_WM_STATE_HIDDEN");
    const xcb_atom_t wm_durum = atom(c, "WM_STATE");
    const xcb_atom_t masaustu = atom(c, "_NET_WM_DESKTOP");
    const xcb_atom_t tur = atom(c, "_NET_WM_WINDOW_TYPE");
    const xcb_atom_t normal = atom(c, "_NET_WM_WINDOW_TYPE_NORMAL");
    const xcb_atom_t diyalog = atom(c, "_NET_WM_WINDOW_TYPE_DIALOG");
    const xcb_atom_t pid_atom = atom(c, "_NET_WM_PID");

    // Topmost first.
    std::vector<xcb_window_t> pencereler;
    if (auto o = ozellik(c, b.kok(), atom(c, "_NET_CLIENT_LIST_STACKING"), XCB_ATOM_WINDOW)) {
        pencereler = o->ogeler<xcb_window_t>();
        std::reverse(pencereler.begin(), pencereler.end());
    } else if (auto o2 = ozellik(c, b.kok(), atom(c, "_NET_CLIENT_LIST"), XCB_ATOM_WINDOW)) {
        pencereler = o2->ogeler<xcb_window_t>();
    } else if (auto agac = yanit(xcb_query_tree_reply(c, xcb_query_tree(c, b.kok()), nullptr))) {
        const xcb_window_t* cocuklar = xcb_query_tree_children(agac.get());
        pencereler.assign(cocuklar, cocuklar + xcb_query_tree_children_length(agac.get()));
        std::reverse(pencereler.begin(), pencereler.end());
    }
    const auto simdiki_masaustu = kardinal(c, b.kok(), atom(c, "_NET_CURRENT_DESKTOP"));
    char ana_makine[256] = {};
    gethostname(ana_makine, sizeof ana_makine - 1);
    const uint32_t kendi = uint32_t(getpid());

    for (xcb_window_t w : pencereler) {
        std::string baslik;
        if (auto o = ozellik(c, w, net_ad, utf8)) baslik = o->baytlar;
        else if (auto o2 = ozellik(c, w, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY)) baslik = o2->baytlar;
        if (pencere_etiketi(baslik, "").empty()) continue;

        auto oz = yanit(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr));
        if (!oz || oz->map_state != XCB_MAP_STATE_VIEWABLE) continue;
        bool kucuk = false;
        if (auto o = ozellik(c, w, durum, XCB_ATOM_ATOM))
            for (auto a : o->ogeler<xcb_atom_t>()) kucuk = kucuk || a == gizli;
        if (auto o = ozellik(c, w, wm_durum, wm_durum); o && o->bicim == 32 && o->baytlar.size() >= 4)
            kucuk = kucuk || o->ogeler<uint32_t>()[0] == 3;  // IconicState
        if (kucuk) continue;

        if (auto m = kardinal(c, w, masaustu); m && simdiki_masaustu && *m != *simdiki_masaustu && *m != 0xFFFFFFFFu)
            continue;

        if (oz->override_redirect) continue;
        if (auto o = ozellik(c, w, tur, XCB_ATOM_ATOM)) {
            auto turler = o->ogeler<xcb_atom_t>();
            if (!turler.empty() && turler[0] != normal && turler[0] != diyalog) continue;
        }

        std::string program;
        auto pid = kardinal(c, w, pid_atom);
        bool bu_makine = false;
        if (auto o = ozellik(c, w, XCB_ATOM_WM_CLIENT_MACHINE, XCB_GET_PROPERTY_TYPE_ANY))
            bu_makine = kirpilmis(o->baytlar) == ana_makine;
        if (pid && bu_makine) {
            std::error_code h;
            auto yol = std::filesystem::read_symlink("/proc/" + std::to_string(*pid) + "/exe", h);
            if (!h && yol.has_filename()) program = yol.filename().string();
            if (program.empty()) {
                std::ifstream f("/proc/" + std::to_string(*pid) + "/comm");
                std::getline(f, program);
            }
        }
        if (program.empty()) program = baslik;

        auto g = yanit(xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr));
        if (!g || g->width < 160 || g->height < 120) continue;
        if (pid && *pid == kendi && bu_makine) continue;
        if (pencere_etiketi(program, "").empty()) continue;
        liste.push_back({EkranHedefi{1, w}, pencere_etiketi(program, baslik)});
    }
}

void pencereyi_yakala(uint32_t pencere, yakalama::KareYuvasi& yuva, const std::atomic<bool>& dur,
                      kanal::Gonderici<BaslangicMesaji>& gonderici) {
    Baglanti b;
    if (!b.iyi()) {
        (void)gonderici.gonder(std::string("Ekran yakalanamadı: X sunucusuna bağlanılamadı (DISPLAY)"));
        return;
    }
    xcb_connection_t* c = b.c;
    auto g = yanit(xcb_get_geometry_reply(c, xcb_get_geometry(c, pencere), nullptr));
    if (!g) {
        (void)gonderici.gonder(std::string(PENCERE_YOK));
        return;
    }
    const auto [bw, bh] = hedef_boyut(g->width, g->height);

    // First choice: the window's own pixmap through Composite, which still shows covered parts.
    bool composite = false;
    if (eklenti_var(c, &xcb_composite_id)) {
        auto v = yanit(xcb_composite_query_version_reply(c, xcb_composite_query_version(c, 0, 4), nullptr));
        if (v && (v->major_version > 0 || v->minor_version >= 2)) {
            auto* h = xcb_request_check(
                c, xcb_composite_redirect_window_checked(c, pencere, XCB_COMPOSITE_REDIRECT_AUTOMATIC));
            composite = h == nullptr;
            std::free(h);
        }
    }
    (void)gonderici.gonder(BaslangicBoyutu{uint32_t(bw), uint32_t(bh)});

    Yakalayici yakalayici(c);
    if (composite) {
        Hasar hasar(c, pencere);
        Tempo tempo;
        bool ilk = true;
        while (!dur.load()) {
            auto geo = yanit(xcb_get_geometry_reply(c, xcb_get_geometry(c, pencere), nullptr));
            if (!geo) break;  // the window no longer exists
            bool yeni = false;
            bool degisti = hasar.degisti();
            auto oz = yanit(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, pencere), nullptr));
            bool gorunur = oz && oz->map_state == XCB_MAP_STATE_VIEWABLE;
            if (gorunur && (ilk || degisti) && piksel_bitleri(c, geo->depth) == 32) {
                const uint32_t kenar = geo->border_width;
                const uint32_t pw = uint32_t(geo->width) + 2 * kenar, ph = uint32_t(geo->height) + 2 * kenar;
                auto kirpma = pencere_kirpmasi(pw, ph, kenar, geo->width, geo->height);
                xcb_pixmap_t pix = xcb_generate_id(c);
                auto* h = xcb_request_check(c, xcb_composite_name_window_pixmap_checked(c, pencere, pix));
                if (!h && kirpma && pw <= 0xFFFF && ph <= 0xFFFF) {
                    size_t uzunluk = 0;
                    const uint8_t* p = yakalayici.al(pix, 0, 0, uint16_t(pw), uint16_t(ph), uzunluk);
                    if (p) {
                        const size_t adim = size_t(pw) * 4;
                        const size_t bas = size_t(kirpma->y) * adim + size_t(kirpma->x) * 4;
                        auto [ow, oh] = hedef_boyut(kirpma->genislik, kirpma->yukseklik);
                        kare_ver(yuva, p + bas, uzunluk - bas, kirpma->genislik, kirpma->yukseklik, adim, ow, oh);
                        yeni = true;
                        ilk = false;
                    }
                }
                if (!h) xcb_free_pixmap(c, pix);
                std::free(h);
            }
            tempo.dongu_sonu(yuva, yeni);
        }
        return;
    }

    // Fallback: GetImage of the window as it is on screen; no repeat counting, so a minimised
    // window lets its source stall.
    while (!dur.load()) {
        const int64_t bas = simdi_ms();
        auto geo = yanit(xcb_get_geometry_reply(c, xcb_get_geometry(c, pencere), nullptr));
        if (!geo) break;
        auto oz = yanit(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, pencere), nullptr));
        bool gorunur = oz && oz->map_state == XCB_MAP_STATE_VIEWABLE;
        if (geo->width >= 2 && geo->height >= 2 && gorunur && piksel_bitleri(c, geo->depth) == 32) {
            size_t uzunluk = 0;
            const uint8_t* p = yakalayici.al(pencere, 0, 0, geo->width, geo->height, uzunluk);
            if (p) {
                auto [ow, oh] = hedef_boyut(geo->width, geo->height);
                kare_ver(yuva, p, uzunluk, geo->width, geo->height, size_t(geo->width) * 4, ow, oh);
            }
        }
        const int64_t gecen = simdi_ms() - bas;
        if (gecen >= 0 && gecen < 33) uyu_ms(int(33 - gecen), dur);
    }
}

}  // namespace ekran
