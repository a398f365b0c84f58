// The context of the interface layer and its input queue: Dear ImGui's context with its SDL and
// OpenGL back ends, input handed to the toolkit a frame's share at a time, the frame's start and
// end, the witness and its file, and the display scale.
#include <SDL2/SDL.h>
#include <X11/Xlib.h>
#include <imgui.h>
#include <imgui_internal.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>

#include <cfloat>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <set>

#include "ortak/dosya.h"
#include "platform/arayuz.h"
#include "platform/arayuz_imgui_ic.h"

namespace arayuz {

namespace {

std::string hex8(uint32_t v) {
    char t[9];
    std::snprintf(t, sizeof t, "%08X", v);
    return t;
}

}  // namespace

Baglam::Baglam() : ic_(std::make_unique<Ic>()) {}

std::unique_ptr<Baglam> Baglam::olustur(Baglam* atlasi_paylas) {
    std::unique_ptr<Baglam> b(new Baglam());
    b->ic_->atlas = atlasi_paylas ? atlasi_paylas->ic_->atlas : std::make_shared<YaziAtlasi>();
    b->ic_->imgui = ImGui::CreateContext(&b->ic_->atlas->atlas);
    ImGui::SetCurrentContext(b->ic_->imgui);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    // Key indices are SDL scancodes, for the window and the harness alike.
    const std::pair<ImGuiKey_, int> esler[] = {
        {ImGuiKey_Tab, SDL_SCANCODE_TAB},           {ImGuiKey_LeftArrow, SDL_SCANCODE_LEFT},
        {ImGuiKey_RightArrow, SDL_SCANCODE_RIGHT},  {ImGuiKey_UpArrow, SDL_SCANCODE_UP},
        {ImGuiKey_DownArrow, SDL_SCANCODE_DOWN},    {ImGuiKey_PageUp, SDL_SCANCODE_PAGEUP},
        {ImGuiKey_PageDown, SDL_SCANCODE_PAGEDOWN}, {ImGuiKey_Home, SDL_SCANCODE_HOME},
        {ImGuiKey_End, SDL_SCANCODE_END},           {ImGuiKey_Insert, SDL_SCANCODE_INSERT},
        {ImGuiKey_Delete, SDL_SCANCODE_DELETE},     {ImGuiKey_Backspace, SDL_SCANCODE_BACKSPACE},
        {ImGuiKey_Space, SDL_SCANCODE_SPACE},       {ImGuiKey_Enter, SDL_SCANCODE_RETURN},
        {ImGuiKey_Escape, SDL_SCANCODE_ESCAPE},     {ImGuiKey_KeyPadEnter, SDL_SCANCODE_KP_ENTER},
        {ImGuiKey_A, SDL_SCANCODE_A},               {ImGuiKey_C, SDL_SCANCODE_C},
        {ImGuiKey_V, SDL_SCANCODE_V},               {ImGuiKey_X, SDL_SCANCODE_X},
        {ImGuiKey_Y, SDL_SCANCODE_Y},               {ImGuiKey_Z, SDL_SCANCODE_Z}};
    for (auto [k, s] : esler) io.KeyMap[k] = s;
    return b;
}

Baglam::~Baglam() {
    if (!ic_->imgui) return;
    ImGuiContext* onceki = ImGui::GetCurrentContext();
    ImGui::SetCurrentContext(ic_->imgui);
    if (ic_->gl) ImGui_ImplOpenGL3_Shutdown();
    if (ic_->sdl) ImGui_ImplSDL2_Shutdown();
    // The shared atlas outlives this context: Dear ImGui must not free it.
    ImGui::GetIO().Fonts = nullptr;
    ImGui::DestroyContext(ic_->imgui);
    ImGui::SetCurrentContext(onceki == ic_->imgui ? nullptr : onceki);
}

void Baglam::etkinlestir() { ImGui::SetCurrentContext(ic_->imgui); }

void Baglam::zoom_ayarla(float z) {
    if (z > 0) ic_->zoom = z;
}
float Baglam::zoom() const { return ic_->zoom; }
void Baglam::ekran_olcegi_ayarla(float o) {
    if (o > 0) ic_->ekran_olcegi = o;
}
float Baglam::ppp() const { return ic_->ppp(); }

bool Baglam::gl_kur() {
    etkinlestir();
    ic_->gl = ImGui_ImplOpenGL3_Init("#version 330 core");
    ic_->atlas->gl_var = ic_->gl;
    ic_->atlas->kirli = true;
    return ic_->gl;
}

bool Baglam::sdl_kur(SDL_Window* pencere, void* gl_baglami) {
    etkinlestir();
    ic_->sdl = ImGui_ImplSDL2_InitForOpenGL(pencere, gl_baglami);
    ic_->pencere = pencere;
    return ic_->sdl;
}

bool Baglam::sdl_olayi(const SDL_Event& olay) {
    etkinlestir();
    if (olay.type == SDL_KEYDOWN || olay.type == SDL_KEYUP) {
        SDL_Event kopya = olay;
        ic_->tus_olayi(olay.key.keysym.scancode, [kopya] {
            ImGui_ImplSDL2_ProcessEvent(&kopya);
            // The back end reads the modifiers as they are when it runs, which may be after their
            // own releases; the event carries them as they were.
            ImGuiIO& io = ImGui::GetIO();
            const uint16_t m = kopya.key.keysym.mod;
            io.KeyShift = (m & KMOD_SHIFT) != 0;
            io.KeyCtrl = (m & KMOD_CTRL) != 0;
            io.KeyAlt = (m & KMOD_ALT) != 0;
            io.KeySuper = (m & KMOD_GUI) != 0;
        });
        return ImGui::GetIO().WantCaptureKeyboard;
    }
    if (olay.type == SDL_TEXTINPUT) {
        SDL_Event kopya = olay;
        ic_->metin_olayi([kopya] { ImGui_ImplSDL2_ProcessEvent(&kopya); });
        return ImGui::GetIO().WantCaptureKeyboard;
    }
    if ((olay.type == SDL_MOUSEBUTTONDOWN || olay.type == SDL_MOUSEBUTTONUP) && olay.button.button >= SDL_BUTTON_LEFT &&
        olay.button.button <= SDL_BUTTON_RIGHT) {
        // SDL numbers left, middle, right; the toolkit left, right, middle.
        const int dugme = olay.button.button == SDL_BUTTON_LEFT ? 0 : olay.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
        ic_->girdi_kuyrugu.push_back({Ic::Girdi::Tur::Fare,
                                      {dugme, olay.type == SDL_MOUSEBUTTONDOWN,
                                       ImVec2(float(olay.button.x), float(olay.button.y)), olay.button.clicks},
                                      0,
                                      {}});
        return ImGui::GetIO().WantCaptureMouse;
    }
    ImGui_ImplSDL2_ProcessEvent(&olay);
    return ImGui::GetIO().WantCaptureMouse || ImGui::GetIO().WantCaptureKeyboard;
}

void Baglam::fare_konumu(Vek2 p) {
    etkinlestir();
    ImGui::GetIO().MousePos = iv(p);
}
void Baglam::fare_dugmesi(int d, bool basili) {
    etkinlestir();
    if (d >= 0 && d < 5) ImGui::GetIO().MouseDown[d] = basili;
}
void Baglam::tekerlek(float dy) {
    etkinlestir();
    ImGui::GetIO().MouseWheel += dy;
}

int tus_kodu(Tus t) {
    switch (t) {
        case Tus::Enter: return SDL_SCANCODE_RETURN;
        case Tus::Tab: return SDL_SCANCODE_TAB;
        case Tus::Escape: return SDL_SCANCODE_ESCAPE;
        case Tus::Backspace: return SDL_SCANCODE_BACKSPACE;
        case Tus::Delete: return SDL_SCANCODE_DELETE;
        case Tus::Space: return SDL_SCANCODE_SPACE;
        case Tus::Sol: return SDL_SCANCODE_LEFT;
        case Tus::Sag: return SDL_SCANCODE_RIGHT;
        case Tus::Yukari: return SDL_SCANCODE_UP;
        case Tus::Asagi: return SDL_SCANCODE_DOWN;
        case Tus::Home: return SDL_SCANCODE_HOME;
        case Tus::End: return SDL_SCANCODE_END;
        case Tus::A: return SDL_SCANCODE_A;
        case Tus::C: return SDL_SCANCODE_C;
        case Tus::V: return SDL_SCANCODE_V;
        case Tus::X: return SDL_SCANCODE_X;
        case Tus::Z: return SDL_SCANCODE_Z;
        case Tus::F1: return SDL_SCANCODE_F1;
    }
    return 0;
}

void Baglam::tus(Tus t, bool basili) {
    etkinlestir();
    const int k = tus_kodu(t);
    ImGuiContext* c = ic_->imgui;
    ic_->tus_olayi(k, [c, k, basili] { c->IO.KeysDown[k] = basili; });
}

void Baglam::karakter(char32_t c) {
    etkinlestir();
    ImGuiContext* g = ic_->imgui;
    ic_->metin_olayi([g, c] { g->IO.AddInputCharacter(unsigned(c)); });
}

namespace {

// Hands this frame its share of the queued input, in arrival order, stopping before the first
// entry the toolkit could not tell apart from one already given: a second mouse button change, a
// second change of one key, or text behind a key or button change (a field takes a frame's text
// before its keys). A button change brings the pointer where it happened. With no button change
// queued, a button the system no longer holds is up (its release went to another client, say).
// Returns the button and count of a press that the window system counted as a double (or triple)
// click.
std::optional<std::pair<int, int>> girdileri_ver(Baglam::Ic& ic, ImGuiIO& io, bool fare_okunur) {
    using Tur = Baglam::Ic::Girdi::Tur;
    std::optional<std::pair<int, int>> cift;
    bool fare = false;
    std::set<int> degisen_tuslar;
    bool fare_bekliyor = false;
    while (!ic.girdi_kuyrugu.empty()) {
        auto& g = ic.girdi_kuyrugu.front();
        if (g.tur == Tur::Fare) {
            if (fare) {
                fare_bekliyor = true;
                break;
            }
            fare = true;
            ic.fare_basili[g.fare.dugme] = g.fare.basili;
            io.MousePos = g.fare.konum;
            if (g.fare.basili && g.fare.tiklama >= 2) cift = {g.fare.dugme, g.fare.tiklama};
        } else if (g.tur == Tur::Tus) {
            if (!degisen_tuslar.insert(g.tus).second) break;
            g.uygula();
        } else {
            if (fare || !degisen_tuslar.empty()) break;
            g.uygula();
        }
        ic.girdi_kuyrugu.pop_front();
    }
    // A harness drives the buttons itself and reads no system pointer.
    if (!fare_okunur && !fare) return cift;
    for (const auto& g : ic.girdi_kuyrugu) fare_bekliyor = fare_bekliyor || g.tur == Tur::Fare;
    if (fare_okunur && !fare && !fare_bekliyor) {
        const uint32_t tutulan = SDL_GetMouseState(nullptr, nullptr);
        const uint32_t maske[3] = {SDL_BUTTON_LMASK, SDL_BUTTON_RMASK, SDL_BUTTON_MMASK};
        for (int i = 0; i < 3; ++i)
            if (!(tutulan & maske[i])) ic.fare_basili[i] = false;
    }
    for (int i = 0; i < 3; ++i) io.MouseDown[i] = ic.fare_basili[i];
    return cift;
}

// The second press of a double click (and the third of a triple) on the place of the element that
// took the press before it goes to that element, else to nothing: a first press that changes what
// is drawn under the pointer (the next step of an entry, a confirmation in its button's place, a
// row moved up after a delete) must not hand the second press to what it put there. An element
// keeps its own repeated presses: a "+1" pressed twice counts twice, a monitor or a slider sees its
// double click. Any other press is a press like any other: one after a press that took nothing (a
// near miss corrected at once), and one on another element the pointer has moved to (the window
// system counts presses up to 32 pixels apart as one double click; a double click's jitter stays
// on its element). Only the element whose id is hovered can take a press, so naming that id
// hovered before any element is laid out leaves the press to it alone (a button of its own id
// takes it only while it shows what it showed, see `Ui::dugme`).
void ikinci_basisi_yonlendir(Baglam::Ic& ic, const ImGuiIO& io) {
    ic.ikinci_basis.reset();
    for (int b = 0; b < 3; ++b) {
        ic.basis_korunuyor[b] = false;
        if (!io.MouseClicked[b] || io.MouseClickedCount[b] < 2) continue;
        const Baglam::Ic::SonBasis& once = ic.son_basis[b];
        if (!once.kimlik || (once.alan && !once.alan->Contains(io.MouseClickedPos[b]))) continue;
        ic.basis_korunuyor[b] = true;
        ic.ikinci_basis = once;
        ImGui::SetHoveredID(once.kimlik);
    }
}

// What took this frame's press, if one came: the element it made active, or the active element it
// landed on (a text field clicked again), else nothing; with where the witness has it and the text
// a button of its own id showed when the press came. A repeat that the element before did not
// take leaves that element's record: the third press of a triple is held to it too.
void basisi_alani_kaydet(Baglam::Ic& ic) {
    const ImGuiContext& g = *ic.imgui;
    for (int b = 0; b < 3; ++b) {
        if (!g.IO.MouseClicked[b]) continue;
        const ImGuiID alan = g.ActiveIdIsJustActivated || g.HoveredId == g.ActiveId ? g.ActiveId : 0;
        if (!alan && ic.basis_korunuyor[b]) continue;
        Baglam::Ic::SonBasis& s = ic.son_basis[b];
        s = {alan, std::nullopt, std::nullopt};
        if (!alan) continue;
        const Vek2 nokta{g.IO.MouseClickedPos[b].x, g.IO.MouseClickedPos[b].y};
        for (const TanikOgesi& o : ic.tanik.ogeler) {
            if (o.kimlik != alan) continue;
            const Dikdortgen& d = o.dikdortgen;
            if (!s.alan || d.icinde(nokta)) s.alan = ImRect(d.x, d.y, d.sag(), d.alt());
            if (d.icinde(nokta)) break;
        }
        if (const auto it = ic.basis_metni.find(alan); it != ic.basis_metni.end())
            s.metin = it->second;
        else if (const auto d = ic.dugme_metni.find(alan); d != ic.dugme_metni.end())
            s.metin = d->second;
    }
}

}  // namespace

void Baglam::kare_baslat(std::optional<Vek2> pencere_px, double dt) {
    etkinlestir();
    Ic& ic = *ic_;
    ic.kendi_cizimleri.clear();
    ic.gorsel_boylari.clear();
    ic.boyut_degisti = false;

    YaziAtlasi& a = *ic.atlas;
    if (a.kirli) a.kur();
    ImGuiIO& io = ImGui::GetIO();
    const float p = ic.ppp();
    if (ic.gl) ImGui_ImplOpenGL3_NewFrame();
    std::optional<std::pair<int, int>> cift_tiklama;
    if (ic.sdl && !pencere_px) {
        ImGui_ImplSDL2_NewFrame();
        io.DisplaySize = ImVec2(io.DisplaySize.x / p, io.DisplaySize.y / p);
        if (io.MousePos.x > -FLT_MAX / 2 && ic.pencere && SDL_GetMouseFocus() == ic.pencere) {
            // The back end reads the screen's pointer less the window's position, and SDL never
            // learns that position when another client moves the window with no window manager
            // running: every click would land off target. While the pointer is over the window,
            // its own pointer events are relative to it and always right.
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            io.MousePos = ImVec2(float(x), float(y));
        }
        cift_tiklama = girdileri_ver(ic, io, true);
        if (io.MousePos.x > -FLT_MAX / 2) io.MousePos = ImVec2(io.MousePos.x / p, io.MousePos.y / p);
    } else {
        const Vek2 px = pencere_px.value_or(Vek2{1280, 720});
        io.DisplaySize = ImVec2(px.x / p, px.y / p);
        io.DeltaTime = float(dt > 0 ? dt : 1.0 / 60.0);
        cift_tiklama = girdileri_ver(ic, io, false);
    }
    io.DisplayFramebufferScale = ImVec2(p, p);
    // The back end draws the atlas that this layer uploads.
    if (a.doku) a.atlas.SetTexID(reinterpret_cast<ImTextureID>(static_cast<uintptr_t>(a.doku)));
    ImGui::NewFrame();
    // The toolkit judges a double click by its frames' clock, two frames apart here (one button
    // change a frame): on a loaded machine whose frames take long, two quick clicks read as two
    // single ones. The window system timed them as they came.
    if (cift_tiklama) {
        const auto [dugme, sayi] = *cift_tiklama;
        if (io.MouseClickedCount[dugme] != 0 && io.MouseClickedCount[dugme] < sayi) {
            io.MouseClickedCount[dugme] = io.MouseClickedLastCount[dugme] = ImU16(sayi);
            io.MouseDoubleClicked[dugme] = sayi == 2;
        }
    }
    ikinci_basisi_yonlendir(ic, io);
    // Emptied, not replaced: the element list keeps its room from frame to frame.
    ic.tanik.paneller.clear();
    ic.tanik.ogeler.clear();
    ic.tanik.kare = ImGui::GetFrameCount();
    if (ImGui::IsMouseReleased(ImGuiMouseButton_Left)) ++ic.tanik.tiklama;
    ic.tanik.ppp = p;
    ic.tanik.pencere = {io.DisplaySize.x, io.DisplaySize.y};
    ic.duzenler.clear();
    Duzen kok;
    kok.boyut = io.DisplaySize;
    kok.aralik = iv(ic.stil.oge_araligi);
    ic.duzenler.push_back(kok);
    ic.yol.clear();
    ic.yol_derinligi = 0;
    ic.panel.clear();
    ic.el = false;
}

Ui Baglam::kok() { return Ui(this, 0); }

void Baglam::kare_bitir() {
    etkinlestir();
    basisi_alani_kaydet(*ic_);
    if (ic_->el) ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
    ic_->el_son = ic_->el;
    // Dear ImGui's own windows (the scroll areas among them) set their scroll range and bars by
    // their content as the frame before left it, measured as it does when a window begins: content
    // that reaches elsewhere now is laid out anew only by the next frame.
    for (ImGuiWindow* w : ic_->imgui->Windows) {
        if (!w->Active || w->SkipItems) continue;
        const float x = w->ContentSizeExplicit.x != 0 ? w->ContentSizeExplicit.x
                                                      : IM_FLOOR(w->DC.CursorMaxPos.x - w->DC.CursorStartPos.x);
        const float y = w->ContentSizeExplicit.y != 0 ? w->ContentSizeExplicit.y
                                                      : IM_FLOOR(w->DC.CursorMaxPos.y - w->DC.CursorStartPos.y);
        if (x != w->ContentSize.x || y != w->ContentSize.y) ic_->boyut_degisti = true;
    }
    ImGui::Render();
    ic_->son_iz_guncel = false;
    ic_->son_ucgenler_guncel = false;
}

bool Baglam::imlec_el() const { return ic_->el_son; }

Baglam::OdakDurumu Baglam::odak_durumu() const {
    const ImGuiContext& g = *ic_->imgui;
    // Input still to hand over needs the next frame as much as an item held.
    return {g.ActiveId != 0 || !ic_->girdi_kuyrugu.empty(), g.IO.WantTextInput, double(g.InputTextState.CursorAnim)};
}
const Tanik& Baglam::tanik() const { return ic_->tanik; }
uint64_t Baglam::kare_sayisi() const { return uint64_t(ic_->imgui->FrameCount); }

bool Baglam::yerlesim_oturdu() const { return !ic_->boyut_degisti; }
const std::map<uint64_t, Vek2>& Baglam::gorsel_boylari() const { return ic_->gorsel_boylari; }

std::shared_ptr<void> Baglam::bellek_oku(uint32_t k) const {
    auto it = ic_->bellek.find(k);
    return it == ic_->bellek.end() ? nullptr : it->second;
}
void Baglam::bellek_yaz(uint32_t k, std::shared_ptr<void> v) { ic_->bellek[k] = std::move(v); }
uint32_t Baglam::kimlik_uret(std::string_view ad) const {
    return ImHashStr(ad.data(), ad.size(), 0x5641u);
}

std::string Baglam::pano_metni() {
    etkinlestir();
    const char* t = ImGui::GetClipboardText();
    return t ? t : "";
}

// ---- witness -------------------------------------------------------------------------------

std::string Tanik::json(uint8_t dil, bool hemen) const {
    using nlohmann::json;
    auto dik = [](const Dikdortgen& d) { return json::array({d.x, d.y, d.w, d.h}); };
    json j;
    j["kare"] = kare;
    j["tiklama"] = tiklama;
    j["ppp"] = ppp;
    j["pencere"] = json::array({pencere.x, pencere.y});
    j["dil"] = dil == 1 ? "en" : "tr";
    j["hemen"] = hemen;
    j["paneller"] = json::array();
    for (auto& p : paneller) j["paneller"].push_back({{"ad", p.ad}, {"kimlik", hex8(p.kimlik)}, {"dikdortgen", dik(p.dikdortgen)}});
    j["ogeler"] = json::array();
    for (auto& o : ogeler) {
        json e = {{"tur", o.tur},          {"metin", o.metin},     {"yol", o.yol},
                  {"kimlik", hex8(o.kimlik)}, {"dikdortgen", dik(o.dikdortgen)}, {"etkin", o.etkin},
                  {"secili", o.secili},    {"gorunur", o.gorunur}, {"panel", o.panel}};
        if (o.uzunluk) e["uzunluk"] = *o.uzunluk;
        if (o.yazi_boyu) e["yazi_boyu"] = *o.yazi_boyu;
        if (o.yazi_rengi) {
            const Renk r = *o.yazi_rengi;
            char t[10];
            if (r.a == 255)
                std::snprintf(t, sizeof t, "#%02X%02X%02X", r.r, r.g, r.b);
            else
                std::snprintf(t, sizeof t, "#%02X%02X%02X%02X", r.r, r.g, r.b, r.a);
            e["yazi_rengi"] = t;
        }
        j["ogeler"].push_back(std::move(e));
    }
    return j.dump(1, ' ', false, json::error_handler_t::replace);
}

void tanik_dosyasini_yaz(const Tanik& t, uint8_t dil, bool hemen) {
    static const char* const yol = std::getenv("VAVUDEVI_ARAYUZ_TANIGI");
    if (!yol || !*yol) return;
    // Read by a watcher while the program runs, never after a crash of the machine: no fsyncs.
    (void)dosya::atomik_yaz(yol, t.json(dil, hemen), dosya::Kalicilik::YalnizOkuyucuya);
}

// ---- display scale -------------------------------------------------------------------------

float ekran_olcegi_oku() {
    Display* x = XOpenDisplay(nullptr);
    if (!x) return 1;
    float olcek = 1;
    if (const char* kaynaklar = XResourceManagerString(x)) {
        std::string_view s(kaynaklar);
        for (size_t bas = 0; bas < s.size();) {
            size_t son = s.find('\n', bas);
            if (son == std::string_view::npos) son = s.size();
            std::string_view satir = s.substr(bas, son - bas);
            if (satir.starts_with("Xft.dpi:")) {
                const double dpi = std::atof(std::string(satir.substr(8)).c_str());
                if (dpi > 0) olcek = float(dpi / 96.0);
            }
            bas = son + 1;
        }
    }
    XCloseDisplay(x);
    return olcek;
}

}  // namespace arayuz
