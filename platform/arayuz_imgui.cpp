// The elements of the interface layer: layout scopes and containers, panels, the leaves (labels,
// buttons, choices, fields, sliders, pictures, links), hover texts and the painter, each recorded
// for the witness as it is added.
#include <SDL2/SDL.h>
#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/arayuz.h"
#include "platform/arayuz_imgui_ic.h"

namespace arayuz {

// ---- layout --------------------------------------------------------------------------------

// A place in scope `i` for an element of `boy`.
ImRect Baglam::Ic::yer_ayir(int i, ImVec2 boy) {
    Duzen& u = d(i);
    u.kapsam_once = u.kapsam;
    ImVec2 p;
    if (u.yon == Yon::Yukaridan) {
        const float bosluk = u.sayac > 0 ? u.aralik.y : 0;
        p.y = u.kok.y + u.imlec + bosluk;
        p.x = u.saga_hizali ? u.kok.x + u.boyut.x - boy.x : u.kok.x;
        u.imlec = p.y - u.kok.y + boy.y;
        u.kapsam.x = std::max(u.kapsam.x, u.saga_hizali ? u.boyut.x : boy.x);
        u.kapsam.y = std::max(u.kapsam.y, u.imlec);
    } else {
        float bosluk = u.sayac > 0 ? u.aralik.x : 0;
        if (u.kaydir && u.sayac > 0 && u.imlec + bosluk + boy.x > u.boyut.x + 0.01f) {
            u.satir_y += u.satir_h + u.aralik.y;
            u.satir_h = 0;
            u.imlec = 0;
            bosluk = 0;
        }
        const float sira_h = u.serbest ? boy.y : u.boyut.y;
        p.y = u.kok.y + u.satir_y + (u.ortala ? std::round((sira_h - boy.y) / 2 * 32) / 32 : 0);
        if (u.yon == Yon::SagdanSola)
            p.x = u.kok.x + u.boyut.x - u.imlec - bosluk - boy.x;
        else
            p.x = u.kok.x + u.imlec + bosluk;
        u.imlec += bosluk + boy.x;
        u.satir_h = std::max(u.satir_h, boy.y);
        u.kapsam.x = std::max(u.kapsam.x, u.yon == Yon::SagdanSola ? u.boyut.x : u.imlec);
        u.kapsam.y = std::max(u.kapsam.y, u.satir_y + (u.serbest ? u.satir_h : std::max(u.satir_h, u.boyut.y)));
    }
    ++u.sayac;
    u.son = ImRect(p, ImVec2(p.x + boy.x, p.y + boy.y));
    ImGui::SetCursorScreenPos(p);
    return u.son;
}

// The last placement of scope `i` turned out `gercek` big (a group measured after drawing).
void Baglam::Ic::son_boyut(int i, ImVec2 gercek) {
    Duzen& u = d(i);
    const ImVec2 eski = u.son.GetSize();
    // The extent is recomputed from before the placement, so a group smaller than reserved
    // gives its room back.
    if (u.yon == Yon::Yukaridan) {
        u.imlec += gercek.y - eski.y;
        u.kapsam.x = std::max(u.kapsam_once.x, u.saga_hizali ? u.boyut.x : gercek.x);
        u.kapsam.y = std::max(u.kapsam_once.y, u.imlec);
    } else {
        u.imlec += gercek.x - eski.x;
        u.satir_h = std::max(u.satir_h, gercek.y);
        u.kapsam.x = std::max(u.kapsam_once.x, u.yon == Yon::SagdanSola ? u.boyut.x : u.imlec);
        u.kapsam.y = std::max(u.kapsam_once.y, u.satir_y + (u.serbest ? u.satir_h : std::max(u.satir_h, u.boyut.y)));
    }
    u.son.Max = ImVec2(u.son.Min.x + gercek.x, u.son.Min.y + gercek.y);
}

Vek2 Baglam::Ic::bos(int i) {
    const Duzen& u = d(i);
    if (u.yon == Yon::Yukaridan) {
        const float bosluk = u.sayac > 0 ? u.aralik.y : 0;
        return {u.boyut.x, std::max(0.0f, u.boyut.y - u.imlec - bosluk)};
    }
    const float bosluk = u.sayac > 0 ? u.aralik.x : 0;
    return {std::max(0.0f, u.boyut.x - u.imlec - bosluk), u.boyut.y - u.satir_y};
}

void Baglam::Ic::kaydet(std::string_view tur, std::string_view metin, const ImRect& r, ImGuiID id, bool secili,
                         std::optional<float> yazi_boyu, std::optional<Renk> yazi_rengi) {
    TanikOgesi o;
    o.tur = sonraki_tur.empty() ? std::string(tur) : sonraki_tur;
    if (sonraki_gizli) {
        o.uzunluk = metin.size();
        o.metin = "•••";
    } else {
        o.metin = std::string(metin);
    }
    o.yol = yol;
    o.kimlik = id;
    o.dikdortgen = dd(r);
    ImGuiContext& g = *GImGui;
    o.etkin = !(g.CurrentItemFlags & ImGuiItemFlags_Disabled);
    o.secili = sonraki_secili.value_or(secili);
    o.gorunur = g.CurrentWindow ? g.CurrentWindow->ClipRect.Overlaps(r) : true;
    o.panel = panel;
    o.yazi_boyu = yazi_boyu;
    o.yazi_rengi = yazi_rengi;
    tanik.ogeler.push_back(std::move(o));
    sonraki_tur.clear();
    sonraki_secili.reset();
    sonraki_gizli = false;
}


// ---- Ui ------------------------------------------------------------------------------------

Vek2 Ui::bos_alan() const { return b_->ic().bos(duzen_); }
bool Ui::sagdan_sola() const {
    const Duzen& u = b_->ic().d(duzen_);
    return u.yon == Yon::SagdanSola || (u.yon == Yon::Yukaridan && u.saga_hizali);
}
Yon Ui::yon() const { return b_->ic().d(duzen_).yon; }
Vek2 Ui::oge_araligi() const {
    auto a = b_->ic().d(duzen_).aralik;
    return {a.x, a.y};
}
void Ui::oge_araligi_x(float x) { b_->ic().d(duzen_).aralik.x = x; }
void Ui::oge_araligi_y(float y) { b_->ic().d(duzen_).aralik.y = y; }
void Ui::en_fazla_genislik(float w) {
    auto& u = b_->ic().d(duzen_);
    u.boyut.x = std::max(0.0f, std::min(u.boyut.x, w));
}
void Ui::en_az_genislik(float w) {
    auto& u = b_->ic().d(duzen_);
    u.kapsam.x = std::max(u.kapsam.x, w);
}
void Ui::saga_hizala() { b_->ic().d(duzen_).saga_hizali = true; }

void Ui::bosluk(float miktar) {
    auto& ic = b_->ic();
    auto& u = ic.d(duzen_);
    const int sayac = u.sayac;
    if (u.yon == Yon::Yukaridan) {
        u.imlec += miktar;
        u.kapsam.y = std::max(u.kapsam.y, u.imlec);
    } else {
        u.imlec += miktar;
        u.kapsam.x = std::max(u.kapsam.x, u.yon == Yon::SagdanSola ? u.boyut.x : u.imlec);
    }
    // Space is not an element: the next one gets no item spacing before it, as after a space.
    u.sayac = sayac;
}

namespace {

// An element at `r` sensing clicks under `id`: fills the response, tells whether it is held.
bool tiklama(const ImRect& r, ImGuiID id, Yanit& y, ImGuiButtonFlags bayrak = 0) {
    bool uzerinde = false, basili = false;
    y.tiklandi = ImGui::ButtonBehavior(r, id, &uzerinde, &basili, bayrak);
    y.uzerinde = uzerinde;
    y.cift_tiklandi = uzerinde && ImGui::IsMouseDoubleClicked(0);
    return basili;
}

// Runs `f` with a nested scope, closing it also when `f` throws; returns the extent it used.
template <class F>
ImVec2 kapsamda(Baglam::Ic& ic, Duzen yeni, F&& f, Baglam*) {
    const int i = ic.it(yeni);
    struct Kapat {
        Baglam::Ic& ic;
        size_t boy;
        ~Kapat() { ic.duzenler.resize(boy); }
    } kapat{ic, size_t(i)};
    f(i);
    return ic.d(i).kapsam;
}

// Ends a panel's window and gives the witness the enclosing panel back, also when the content throws.
struct PanelKapatici {
    Baglam::Ic& ic;
    std::string panel;
    ~PanelKapatici() {
        ic.panel = panel;
        ImGui::End();
    }
};

// `kapsamda` for a frame's content drawn on the upper channel of `ayirici`, so that the frame's fill
// can go under it afterwards; the channels are merged back also when the content throws.
template <class F>
ImVec2 ust_kanalda_kapsamda(Baglam::Ic& ic, const Duzen& yeni, F&& f, Baglam* b, ImDrawListSplitter& ayirici,
                            ImDrawList* dl) {
    try {
        return kapsamda(ic, yeni, std::forward<F>(f), b);
    } catch (...) {
        ayirici.Merge(dl);
        throw;
    }
}

}  // namespace

void Ui::satir(const Satir& s, const std::function<void(Ui&)>& icerik) {
    auto& ic = b_->ic();
    const Vek2 bosa = bos_alan();
    const ImGuiID id = ic.grup_kimligi(duzen_, 1);
    const float w = s.genislik.value_or(bosa.x);
    float h = s.yukseklik.value_or(s.tum_alan ? bosa.y : ic.stil.etkilesim_yuksekligi);
    const bool serbest = s.kaydir || s.icerik_yuksekligi;
    if (serbest && !s.yukseklik) {
        auto it = ic.boyutlar.find(id);
        h = it != ic.boyutlar.end() ? it->second.y : ic.stil.etkilesim_yuksekligi;
    }
    const ImRect r = ic.yer_ayir(duzen_, ImVec2(w, h));
    Duzen yeni;
    yeni.yon = s.yon == Yon::Yukaridan ? Yon::SoldanSaga : s.yon;
    yeni.kaydir = s.kaydir;
    yeni.serbest = serbest;
    yeni.ortala = s.ortala;
    yeni.anahtar = id;
    yeni.kok = r.Min;
    yeni.boyut = ImVec2(w, serbest ? 1e6f : h);
    yeni.aralik = ic.d(duzen_).aralik;
    const ImVec2 k = kapsamda(ic, yeni, [&](int i) {
        Ui alt(b_, i);
        icerik(alt);
    }, b_);
    // The row keeps what it used: its content's width (the full width when it runs from the
    // right), its height, or for a wrapping row the height of its lines.
    const float kw = s.yon == Yon::SagdanSola || s.tum_alan ? w : std::min(w, k.x);
    const float kh = serbest ? k.y : h;
    if (serbest) ic.boyut_koy(id, ImVec2(w, k.y));
    ic.son_boyut(duzen_, ImVec2(kw, kh));
}

void Ui::dikey(const std::function<void(Ui&)>& icerik, bool saga_hizali) {
    auto& ic = b_->ic();
    const Vek2 bosa = bos_alan();
    const ImGuiID id = ic.grup_kimligi(duzen_, 2);
    auto it = ic.boyutlar.find(id);
    const ImVec2 tahmin = it != ic.boyutlar.end() ? it->second : ImVec2(0, 0);
    const ImRect r = ic.yer_ayir(duzen_, tahmin);
    Duzen yeni;
    yeni.yon = Yon::Yukaridan;
    yeni.saga_hizali = saga_hizali;
    yeni.anahtar = id;
    yeni.kok = r.Min;
    if (ic.d(duzen_).yon == Yon::SagdanSola) yeni.kok.x = r.Max.x - std::max(tahmin.x, 0.0f);
    yeni.boyut = ImVec2(bosa.x, bosa.y);
    yeni.aralik = ic.d(duzen_).aralik;
    const ImVec2 k = kapsamda(ic, yeni, [&](int i) {
        Ui alt(b_, i);
        icerik(alt);
    }, b_);
    ic.boyut_koy(id, k);
    ic.son_boyut(duzen_, k);
}

Yanit Ui::cerceve(const Cerceve& c, const std::function<void(Ui&)>& icerik) {
    auto& ic = b_->ic();
    const Vek2 bosa = bos_alan();
    // A clickable frame is named by its text (stable for the witness), others by their place.
    const ImGuiID id = c.tiklanabilir && !c.metin.empty() ? ImGui::GetID(("##" + c.tur + c.metin).c_str())
                                                          : ic.grup_kimligi(duzen_, 3);
    auto it = ic.boyutlar.find(id);
    const ImVec2 tahmin = it != ic.boyutlar.end() ? it->second : ImVec2(c.sol + c.sag, c.ust + c.alt);
    const std::string tur = ic.sonraki_tur.empty() ? c.tur : ic.sonraki_tur;
    const std::optional<bool> secili = ic.sonraki_secili;
    ic.sonraki_tur.clear();
    ic.sonraki_secili.reset();
    const ImRect r = ic.yer_ayir(duzen_, tahmin);
    ImDrawList* dl = ImGui::GetWindowDrawList();
    const Baglam::Ic::OduncAyirici odunc(ic);
    ImDrawListSplitter& ayirici = *odunc.a;
    ayirici.Split(dl, 2);
    ayirici.SetCurrentChannel(dl, 1);
    Duzen yeni;
    yeni.yon = Yon::Yukaridan;
    yeni.kok = ImVec2(r.Min.x + c.sol, r.Min.y + c.ust);
    yeni.anahtar = id;
    yeni.boyut = ImVec2(std::max(0.0f, bosa.x - c.sol - c.sag), std::max(0.0f, bosa.y - c.ust - c.alt));
    yeni.aralik = ic.d(duzen_).aralik;
    const int ilk_kose = dl->VtxBuffer.Size;
    const size_t ilk_oge = ic.tanik.ogeler.size();
    const ImVec2 k = ust_kanalda_kapsamda(ic, yeni, [&](int i) {
        Ui alt(b_, i);
        icerik(alt);
    }, b_, ayirici, dl);
    const ImVec2 boy(k.x + c.sol + c.sag, k.y + c.ust + c.alt);
    ic.boyut_koy(id, boy);
    ic.son_boyut(duzen_, boy);
    // A row laid out from the right reserved last frame's width: a frame of another width (its
    // first, or a new label) would hang past the row's right end. Its content moves left by the
    // difference, so its right edge stays where the row put it.
    float kayma = 0;
    if (ic.d(duzen_).yon == Yon::SagdanSola && boy.x != tahmin.x) {
        kayma = tahmin.x - boy.x;
        for (int v = ilk_kose; v < dl->VtxBuffer.Size; ++v) dl->VtxBuffer[v].pos.x += kayma;
        for (size_t o = ilk_oge; o < ic.tanik.ogeler.size(); ++o) ic.tanik.ogeler[o].dikdortgen.x += kayma;
        ic.d(duzen_).son.TranslateX(kayma);
    }
    const ImRect son(ImVec2(r.Min.x + kayma, r.Min.y), ImVec2(r.Min.x + kayma + boy.x, r.Min.y + boy.y));
    ayirici.SetCurrentChannel(dl, 0);
    if (c.dolgu.a) dl->AddRectFilled(son.Min, son.Max, duz(c.dolgu), c.kose);
    if (c.cizgi > 0 && c.cizgi_rengi.a) {
        const float y = c.cizgi / 2;
        dl->AddRect(ImVec2(son.Min.x + y, son.Min.y + y), ImVec2(son.Max.x - y, son.Max.y - y), duz(c.cizgi_rengi),
                    c.kose, 0, c.cizgi);
    }
    ayirici.Merge(dl);
    Yanit y;
    y.alan = dd(son);
    if (c.tiklanabilir) {
        ImGui::SetCursorScreenPos(son.Min);
        ImGui::ItemSize(son);
        if (ImGui::ItemAdd(son, id)) {
            tiklama(son, id, y);
        }
        y.kimlik = id;
        ic.sonraki_tur = tur.empty() ? "cerceve" : tur;
        ic.sonraki_secili = secili;
        ic.kaydet("cerceve", c.metin, son, id);
    }
    return y;
}

void Ui::devre_disi(bool kapali, const std::function<void(Ui&)>& icerik) {
    if (!kapali) {
        icerik(*this);
        return;
    }
    ImGui::BeginDisabled(true);
    struct Kapat {
        ~Kapat() { ImGui::EndDisabled(); }
    } kapat;
    icerik(*this);
}

void Ui::kimlik(std::string_view ad, const std::function<void(Ui&)>& icerik) {
    auto& ic = b_->ic();
    ImGui::PushID(ad.data(), ad.data() + ad.size());
    const size_t onceki = ic.yol.size();
    if (ic.yol_derinligi++) ic.yol += '/';
    ic.yol += ad;
    struct Kapat {
        Baglam::Ic& ic;
        size_t onceki;
        ~Kapat() {
            ic.yol.resize(onceki);
            --ic.yol_derinligi;
            ImGui::PopID();
        }
    } kapat{ic, onceki};
    icerik(*this);
}

void Ui::kaydirma(std::string_view ad, uint64_t icerik_anahtari, const std::function<void(Ui&)>& icerik, Vek2 en_az) {
    auto& ic = b_->ic();
    const std::string kimlik(ad);
    const int kare = ImGui::GetFrameCount();
    auto [o, yeni] = ic.kaydirma_icerikleri.try_emplace(ImGui::GetID(kimlik.c_str()));
    if (!yeni && (o->second.anahtar != icerik_anahtari || o->second.kare != kare - 1))
        ImGui::SetNextWindowScroll(ImVec2(0, 0));
    o->second = {icerik_anahtari, kare};
    kaydirma(ad, icerik, en_az);
}

void Ui::kaydirma(std::string_view ad, const std::function<void(Ui&)>& icerik, Vek2 en_az) {
    auto& ic = b_->ic();
    const Vek2 bosa = bos_alan();
    const ImVec2 boy(std::max(bosa.x, en_az.x), std::max(bosa.y, en_az.y));
    const ImRect r = ic.yer_ayir(duzen_, boy);
    const std::string kimlik(ad);
    ImGui::BeginChild(kimlik.c_str(), boy, false, 0);
    struct Kapat {
        ~Kapat() { ImGui::EndChild(); }
    } kapat;
    (void)r;
    Duzen yeni;
    yeni.yon = Yon::Yukaridan;
    yeni.kok = ImGui::GetCursorScreenPos();
    yeni.boyut = ImVec2(ImGui::GetContentRegionAvail().x, 1e6f);
    yeni.aralik = ic.d(duzen_).aralik;
    const ImVec2 bas = yeni.kok;
    const ImVec2 k = kapsamda(ic, yeni, [&](int i) {
        Ui alt(b_, i);
        icerik(alt);
    }, b_);
    ImGui::SetCursorScreenPos(bas);
    ImGui::Dummy(ImVec2(std::max(k.x, 1.0f), std::max(k.y, 1.0f)));
}

namespace {

// Moves `w` in the display order to just above `alt`, when it is below it.
void ustune_koy(ImGuiWindow* w, ImGuiWindow* alt) {
    ImVector<ImGuiWindow*>& v = GImGui->Windows;
    const int iw = v.index_from_ptr(v.find(w)), ia = v.index_from_ptr(v.find(alt));
    if (iw < 0 || ia < 0 || iw > ia) return;
    v.erase(v.Data + iw);
    v.insert(v.Data + v.index_from_ptr(v.find(alt)) + 1, w);
}

// A panel's separator: `d`'s outline along the edge facing the rest of the window, inside the
// panel and on whole pixels, so a one-point line stays one sharp row or column.
void ayirici_ciz(const ImRect& r, Panel::Yer yer, const GorselDurum& d, float ppp) {
    if (d.cizgi_kalinligi <= 0 || !d.cizgi.a || yer == Panel::Yer::Orta) return;
    const auto piksel = [ppp](float v) { return std::round(v * ppp) / ppp; };
    const float k = std::max(piksel(d.cizgi_kalinligi), 1 / ppp);
    ImRect c(piksel(r.Min.x), piksel(r.Min.y), piksel(r.Max.x), piksel(r.Max.y));
    switch (yer) {
        case Panel::Yer::Sag: c.Max.x = c.Min.x + k; break;
        case Panel::Yer::Sol: c.Min.x = c.Max.x - k; break;
        case Panel::Yer::Alt: c.Max.y = c.Min.y + k; break;
        case Panel::Yer::Ust: c.Min.y = c.Max.y - k; break;
        case Panel::Yer::Orta: break;
    }
    ImGui::GetWindowDrawList()->AddRectFilled(c.Min, c.Max, duz(d.cizgi));
}

}  // namespace

void Ui::panel(const Panel& p, const std::function<void(Ui&)>& icerik) {
    auto& ic = b_->ic();
    Duzen& kok = ic.d(duzen_);
    const ImGuiID id = ImHashStr(p.kimlik.c_str());
    auto it = ic.boyutlar.find(id);
    const float kenar_y = p.cerceve.ust + p.cerceve.alt, kenar_x = p.cerceve.sol + p.cerceve.sag;
    const float onceki = it != ic.boyutlar.end() ? it->second.y : 0;
    ImRect r;
    const ImVec2 a = kok.kok, s = kok.boyut;
    switch (p.yer) {
        case Panel::Yer::Ust:
        case Panel::Yer::Alt: {
            const float h = std::min(s.y, p.boy.value_or(std::max(20.0f, onceki)));
            r = p.yer == Panel::Yer::Ust ? ImRect(a, ImVec2(a.x + s.x, a.y + h))
                                         : ImRect(ImVec2(a.x, a.y + s.y - h), ImVec2(a.x + s.x, a.y + s.y));
            if (p.yer == Panel::Yer::Ust) kok.kok.y += h;
            kok.boyut.y -= h;
            break;
        }
        case Panel::Yer::Sol:
        case Panel::Yer::Sag: {
            const float onceki_w = it != ic.boyutlar.end() ? it->second.x : 0;
            const float w = std::min(s.x, p.boy.value_or(std::max(20.0f, onceki_w)));
            r = p.yer == Panel::Yer::Sol ? ImRect(a, ImVec2(a.x + w, a.y + s.y))
                                         : ImRect(ImVec2(a.x + s.x - w, a.y), ImVec2(a.x + s.x, a.y + s.y));
            if (p.yer == Panel::Yer::Sol) kok.kok.x += w;
            kok.boyut.x -= w;
            break;
        }
        case Panel::Yer::Orta:
            r = ImRect(a, ImVec2(a.x + s.x, a.y + s.y));
            break;
    }
    ImGui::SetNextWindowPos(r.Min);
    ImGui::SetNextWindowSize(r.GetSize());
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 0);
    ImGui::PushStyleColor(ImGuiCol_WindowBg, duz4(p.cerceve.dolgu));
    const ImGuiWindowFlags bayraklar = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                       ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoSavedSettings |
                                       ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoFocusOnAppearing;
    ImGuiWindow* ust = ic.panel.empty() ? nullptr : ImGui::GetCurrentWindow()->RootWindow;
    ImGui::Begin(p.kimlik.c_str(), nullptr, bayraklar);
    // Panels never come forward on focus, so Dear ImGui stacks each new one behind the others: a
    // panel placed inside another's area goes just above it (popups stay above both).
    if (ust) ustune_koy(ImGui::GetCurrentWindow(), ust);
    ImGui::PopStyleColor();
    ImGui::PopStyleVar(3);
    const std::string onceki_panel = ic.panel;
    ic.panel = p.kimlik;
    PanelKapatici kapat{ic, onceki_panel};
    ic.tanik.paneller.push_back({p.kimlik, id, dd(r)});
    if (p.cerceve.cizgi > 0 && p.cerceve.cizgi_rengi.a)
        ImGui::GetWindowDrawList()->AddRect(r.Min, r.Max, duz(p.cerceve.cizgi_rengi), p.cerceve.kose, 0,
                                            p.cerceve.cizgi);
    if (p.ayirici) ayirici_ciz(r, p.yer, ic.stil.etkilesimsiz, ic.ppp());
    Duzen yeni;
    yeni.yon = Yon::Yukaridan;
    yeni.kok = ImVec2(r.Min.x + p.cerceve.sol, r.Min.y + p.cerceve.ust);
    yeni.boyut = ImVec2(std::max(0.0f, r.GetWidth() - kenar_x), std::max(0.0f, r.GetHeight() - kenar_y));
    yeni.aralik = iv(ic.stil.oge_araligi);
    const ImVec2 k = kapsamda(ic, yeni, [&](int i) {
        Ui alt(b_, i);
        icerik(alt);
    }, b_);
    ic.boyut_koy(id, ImVec2(k.x + kenar_x, k.y + kenar_y));
}

void Ui::yuzen(std::string_view ad, Vek2 hiza, Vek2 kaydirma, const Cerceve& c,
               const std::function<void(Ui&)>& icerik) {
    auto& ic = b_->ic();
    const std::string ad_s(ad);
    const ImGuiID id = ImHashStr(ad_s.c_str());
    auto it = ic.boyutlar.find(id);
    const ImVec2 boy = it != ic.boyutlar.end() ? it->second : ImVec2(c.sol + c.sag, c.ust + c.alt);
    const ImGuiViewport* v = ImGui::GetMainViewport();
    const ImVec2 nokta(v->Pos.x + v->Size.x * hiza.x + kaydirma.x, v->Pos.y + v->Size.y * hiza.y + kaydirma.y);
    const ImVec2 sol_ust(nokta.x - boy.x * hiza.x, nokta.y - boy.y * hiza.y);
    // The window spans the screen so the content can take its natural size; only the frame is drawn.
    ImGui::SetNextWindowPos(v->Pos);
    ImGui::SetNextWindowSize(v->Size);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
    ImGui::PushStyleColor(ImGuiCol_WindowBg, ImVec4(0, 0, 0, 0));
    const ImGuiWindowFlags bayraklar = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                       ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoSavedSettings |
                                       ImGuiWindowFlags_NoInputs | ImGuiWindowFlags_NoFocusOnAppearing |
                                       ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoBackground;
    ImGui::Begin(("##yuzen-" + ad_s).c_str(), nullptr, bayraklar);
    ImGui::BringWindowToDisplayFront(ImGui::GetCurrentWindow());
    ImGui::PopStyleColor();
    ImGui::PopStyleVar(2);
    const std::string onceki_panel = ic.panel;
    ic.panel = ad_s;
    PanelKapatici kapat{ic, onceki_panel};
    const size_t panel_sirasi = ic.tanik.paneller.size();
    ic.tanik.paneller.push_back({ad_s, id, {sol_ust.x, sol_ust.y, boy.x, boy.y}});
    ImDrawList* dl = ImGui::GetWindowDrawList();
    const Baglam::Ic::OduncAyirici odunc(ic);
    ImDrawListSplitter& ayirici = *odunc.a;
    ayirici.Split(dl, 2);
    ayirici.SetCurrentChannel(dl, 1);
    Duzen yeni;
    yeni.yon = Yon::Yukaridan;
    yeni.anahtar = id;
    yeni.kok = ImVec2(sol_ust.x + c.sol, sol_ust.y + c.ust);
    yeni.boyut = ImVec2(std::max(0.0f, v->Size.x - c.sol - c.sag), std::max(0.0f, v->Size.y - c.ust - c.alt));
    yeni.aralik = iv(ic.stil.oge_araligi);
    const ImVec2 k = ust_kanalda_kapsamda(ic, yeni, [&](int i) {
        Ui alt(b_, i);
        icerik(alt);
    }, b_, ayirici, dl);
    const ImVec2 yeni_boy(k.x + c.sol + c.sag, k.y + c.ust + c.alt);
    ic.boyut_koy(id, yeni_boy);
    const ImRect son(sol_ust, ImVec2(sol_ust.x + yeni_boy.x, sol_ust.y + yeni_boy.y));
    ic.tanik.paneller[panel_sirasi].dikdortgen = dd(son);
    ayirici.SetCurrentChannel(dl, 0);
    if (c.dolgu.a) dl->AddRectFilled(son.Min, son.Max, duz(c.dolgu), c.kose);
    if (c.cizgi > 0 && c.cizgi_rengi.a) {
        const float y = c.cizgi / 2;
        dl->AddRect(ImVec2(son.Min.x + y, son.Min.y + y), ImVec2(son.Max.x - y, son.Max.y - y), duz(c.cizgi_rengi),
                    c.kose, 0, c.cizgi);
    }
    ayirici.Merge(dl);
}

Vek2 Ui::metin_boyutu(const Etiket& e, float sarma) const {
    auto& ic = b_->ic();
    const YaziBicimi& g = ic.stil.bicim(YaziStili::Govde);
    ic.yazi_it(e.aile.value_or(e.boy ? std::string(kOrantili) : g.aile), e.boy.value_or(g.boy));
    const ImVec2 s = ImGui::CalcTextSize(e.metin.c_str(), e.metin.c_str() + e.metin.size(), false, sarma);
    ImGui::PopFont();
    return {s.x, s.y};
}

namespace {

// Cuts `metin` to fit `genislik` with a trailing "…" (current font).
std::string uca_kes(const std::string& metin, float genislik) {
    if (ImGui::CalcTextSize(metin.c_str()).x <= genislik) return metin;
    const char* uc = "…";
    const float uc_w = ImGui::CalcTextSize(uc).x;
    size_t n = metin.size();
    while (n > 0) {
        do --n;
        while (n > 0 && (static_cast<unsigned char>(metin[n]) & 0xC0) == 0x80);
        if (ImGui::CalcTextSize(metin.c_str(), metin.c_str() + n).x + uc_w <= genislik) break;
    }
    return metin.substr(0, n) + uc;
}

}  // namespace

Yanit Ui::etiket(const Etiket& e) {
    auto& ic = b_->ic();
    const Duzen& u = ic.d(duzen_);
    const Baglam::Ic::Yazi yazi(ic, e);
    const Vek2 bosa = bos_alan();
    float sarma = 0;
    std::string metin = e.metin;
    switch (e.kaydirma) {
        case Etiket::Kaydirma::Duzen:
            if (u.yon == Yon::Yukaridan) sarma = std::max(1.0f, bosa.x);
            break;
        case Etiket::Kaydirma::Acik: sarma = std::max(1.0f, bosa.x); break;
        case Etiket::Kaydirma::Kapali: break;
        case Etiket::Kaydirma::Uc: metin = uca_kes(metin, bosa.x); break;
    }
    const ImVec2 s = ImGui::CalcTextSize(metin.c_str(), metin.c_str() + metin.size(), false, sarma);
    const ImRect r = ic.yer_ayir(duzen_, s);
    const Renk rk = e.renk.value_or(ic.yazi_rengi());
    const ImGuiID id = e.tiklanabilir ? ImGui::GetID(e.metin.c_str()) : 0;
    ImGui::ItemSize(r);
    Yanit y;
    y.alan = dd(r);
    y.kimlik = id;
    if (ImGui::ItemAdd(r, id)) {
        ImU32 renk32 = duz(rk);
        if (GImGui->CurrentItemFlags & ImGuiItemFlags_Disabled) {
            ImVec4 v = ImGui::ColorConvertU32ToFloat4(renk32);
            v.w *= ImGui::GetStyle().DisabledAlpha;
            renk32 = ImGui::GetColorU32(v);
        }
        ImGui::GetWindowDrawList()->AddText(ImGui::GetFont(), ImGui::GetFontSize(), r.Min, renk32, metin.c_str(),
                                            metin.c_str() + metin.size(), sarma);
        if (id) {
            tiklama(r, id, y);
        } else {
            y.uzerinde = ImGui::IsItemHovered();
        }
    }
    ic.kaydet("etiket", metin, r, id, false, ImGui::GetFontSize(), rk);
    return y;
}

Dugme Dugme::yazili(std::string metin) {
    Dugme d;
    d.parcalar.push_back(Etiket{std::move(metin)});
    d.yaylar.push_back(false);
    return d;
}

namespace {

// The operator answers what was on screen: a press that began while the button showed one text
// and ends after it changed (a confirmation that ran out meanwhile, say) is the press of the text
// that was shown. The last frame's text is what the screen showed when the press came.
void basildigi_metni_izle(Baglam::Ic& ic, ImGuiID id, const std::string& metin, Yanit& y) {
    std::string& onceki = ic.dugme_metni[id];
    if (ImGui::IsItemActivated()) ic.basis_metni[id] = onceki.empty() ? metin : onceki;
    if (y.tiklandi) {
        const auto it = ic.basis_metni.find(id);
        y.basildigi_metin = it != ic.basis_metni.end() ? it->second : metin;
    }
    if (y.tiklandi || !ImGui::IsItemActive()) ic.basis_metni.erase(id);
    onceki = metin;
}

}  // namespace

Yanit Ui::dugme(const Dugme& d, std::string_view kimlik) {
    auto& ic = b_->ic();
    const Stil& st = ic.stil;
    const YaziBicimi& db = st.bicim(YaziStili::Dugme);
    std::string tum;
    std::vector<ImVec2> olcu;
    std::vector<std::string> metinler;
    float w = 0, h = 0;
    bool yay_var = false;
    for (size_t i = 0; i < d.parcalar.size(); ++i) {
        const Etiket& e = d.parcalar[i];
        ic.yazi_it(e.aile.value_or(e.boy ? std::string(kOrantili) : db.aile), e.boy.value_or(db.boy));
        const ImVec2 s = ImGui::CalcTextSize(e.metin.c_str(), e.metin.c_str() + e.metin.size());
        ImGui::PopFont();
        olcu.push_back(s);
        if (i) w += e.metin.empty() ? 0 : st.oge_araligi.x;
        w += s.x;
        h = std::max(h, s.y);
        if (i < d.yaylar.size() && d.yaylar[i]) yay_var = true;
        tum += e.metin;
    }
    const ImVec2 boy = d.kesin_boy ? iv(d.en_az_boy)
                                   : ImVec2(std::max(d.en_az_boy.x, w + 2 * st.dugme_ic_boslugu.x),
                                            std::max({d.en_az_boy.y, h + 2 * st.dugme_ic_boslugu.y,
                                                      st.etkilesim_yuksekligi}));
    const ImRect r = ic.yer_ayir(duzen_, boy);
    const std::string ks = kimlik.empty() ? tum : std::string(kimlik);
    const ImGuiID id = ImGui::GetID(ks.c_str(), ks.c_str() + ks.size());
    ImGui::ItemSize(r);
    Yanit y;
    y.alan = dd(r);
    y.kimlik = id;
    if (ImGui::ItemAdd(r, id)) {
        // A repeated press goes to a button of its own id only while it shows what it showed at
        // the press before: not to the confirmation that press put in its place.
        const auto& ikinci = ic.ikinci_basis;
        if (!kimlik.empty() && ikinci && ikinci->kimlik == id && ikinci->metin && *ikinci->metin != tum)
            ImGui::SetHoveredID(Baglam::Ic::kimsesiz());
        const bool basili = tiklama(r, id, y);
        const bool uzerinde = y.uzerinde;
        const bool kapali = GImGui->CurrentItemFlags & ImGuiItemFlags_Disabled;
        const GorselDurum& g = kapali ? st.etkilesimsiz : basili ? st.basili : uzerinde ? st.uzerinde : st.duragan;
        ImDrawList* dl = ImGui::GetWindowDrawList();
        const float kose = d.kose.value_or(g.kose);
        if (d.cerceveli) {
            const Renk dolgu = d.dolgu.value_or(g.dolgu);
            if (dolgu.a) dl->AddRectFilled(r.Min, r.Max, duz(dolgu), kose);
            const float cz = d.cizgi > 0 ? d.cizgi : g.cizgi_kalinligi;
            const Renk czr = d.cizgi_rengi.value_or(g.cizgi);
            if (cz > 0 && czr.a)
                dl->AddRect(ImVec2(r.Min.x + cz / 2, r.Min.y + cz / 2), ImVec2(r.Max.x - cz / 2, r.Max.y - cz / 2),
                            duz(czr), kose, 0, cz);
        }
        const float bos = boy.x - 2 * st.dugme_ic_boslugu.x - w;
        float x = r.Min.x + st.dugme_ic_boslugu.x + (yay_var ? 0 : bos / 2);
        for (size_t i = 0; i < d.parcalar.size(); ++i) {
            const Etiket& e = d.parcalar[i];
            if (i && !e.metin.empty()) x += st.oge_araligi.x;
            ic.yazi_it(e.aile.value_or(e.boy ? std::string(kOrantili) : db.aile), e.boy.value_or(db.boy));
            ImU32 rk = duz(e.renk.value_or(g.yazi));
            if (kapali) {
                ImVec4 v = ImGui::ColorConvertU32ToFloat4(rk);
                v.w *= ImGui::GetStyle().DisabledAlpha;
                rk = ImGui::GetColorU32(v);
            }
            dl->AddText(ImGui::GetFont(), ImGui::GetFontSize(),
                        ImVec2(x, r.Min.y + std::round((boy.y - olcu[i].y) / 2)), rk, e.metin.c_str(),
                        e.metin.c_str() + e.metin.size());
            ImGui::PopFont();
            x += olcu[i].x;
            if (i < d.yaylar.size() && d.yaylar[i]) x += std::max(0.0f, bos);
        }
    }
    if (!kimlik.empty()) basildigi_metni_izle(ic, id, tum, y);
    // The witness names the first piece's text: the caption of the button.
    std::optional<float> yazi_boyu;
    std::optional<Renk> yazi_rengi;
    for (const Etiket& e : d.parcalar) {
        if (e.metin.empty()) continue;
        const bool kapali = GImGui->CurrentItemFlags & ImGuiItemFlags_Disabled;
        yazi_boyu = e.boy.value_or(db.boy);
        yazi_rengi = e.renk.value_or(kapali ? st.etkilesimsiz.yazi : st.duragan.yazi);
        break;
    }
    ic.kaydet("dugme", tum, r, id, false, yazi_boyu, yazi_rengi);
    return y;
}

Yanit Ui::secilebilir(bool secili, const Etiket& e, Vek2 boy_istek) {
    auto& ic = b_->ic();
    const Stil& st = ic.stil;
    const Baglam::Ic::Yazi yazi(ic, e);
    const std::string& m = e.metin;
    const Renk rk = e.renk.value_or(ic.yazi_rengi());
    const ImVec2 s = ImGui::CalcTextSize(m.c_str());
    const ImVec2 boy(std::max(boy_istek.x, s.x + 2 * 4.0f), std::max({boy_istek.y, s.y + 2 * 2.0f}));
    const ImRect r = ic.yer_ayir(duzen_, boy);
    const ImGuiID id = ImGui::GetID(m.c_str());
    ImGui::ItemSize(r);
    Yanit y;
    y.alan = dd(r);
    y.kimlik = id;
    if (ImGui::ItemAdd(r, id)) {
        const bool basili = tiklama(r, id, y);
        const bool uzerinde = y.uzerinde;
        ImDrawList* dl = ImGui::GetWindowDrawList();
        const Renk dolgu = secili ? st.secim_dolgu : basili ? st.basili.dolgu : uzerinde ? st.uzerinde.dolgu : kSaydam;
        if (dolgu.a) dl->AddRectFilled(r.Min, r.Max, duz(dolgu), st.duragan.kose);
        dl->AddText(ImGui::GetFont(), ImGui::GetFontSize(), ImVec2(r.Min.x + 4, r.Min.y + (boy.y - s.y) / 2),
                    ImGui::GetColorU32(duz4(rk)), m.c_str());
    }
    ic.kaydet("secilebilir", m, r, id, secili, ImGui::GetFontSize(), rk);
    return y;
}

Yanit Ui::onay_kutusu(bool& deger, const Etiket& e) {
    auto& ic = b_->ic();
    const Baglam::Ic::Yazi yazi(ic, e);
    const std::string& m = e.metin;
    const Renk rk = e.renk.value_or(ic.yazi_rengi());
    const float kare = 18;
    const ImVec2 s = ImGui::CalcTextSize(m.c_str());
    const ImVec2 boy(kare + (m.empty() ? 0 : ic.stil.oge_araligi.x / 2 + s.x), std::max(kare, s.y));
    const ImRect r = ic.yer_ayir(duzen_, boy);
    const ImGuiID id = ImGui::GetID(m.c_str());
    ImGui::ItemSize(r);
    Yanit y;
    y.alan = dd(r);
    y.kimlik = id;
    if (ImGui::ItemAdd(r, id)) {
        bool uzerinde = false, basili = false;
        y.tiklandi = ImGui::ButtonBehavior(r, id, &uzerinde, &basili);
        if (y.tiklandi) deger = !deger, y.degisti = true;
        y.uzerinde = uzerinde;
        const Stil& st = ic.stil;
        const GorselDurum& gd = basili ? st.basili : uzerinde ? st.uzerinde : st.duragan;
        ImDrawList* dl = ImGui::GetWindowDrawList();
        const ImVec2 k0(r.Min.x, r.Min.y + (boy.y - kare) / 2);
        dl->AddRectFilled(k0, ImVec2(k0.x + kare, k0.y + kare), duz(gd.dolgu), gd.kose);
        if (deger) ImGui::RenderCheckMark(dl, ImVec2(k0.x + 3, k0.y + 3), duz(gd.yazi), kare - 6);
        dl->AddText(ImVec2(k0.x + kare + st.oge_araligi.x / 2, r.Min.y + (boy.y - s.y) / 2),
                    ImGui::GetColorU32(duz4(rk)), m.c_str());
    }
    ic.kaydet("onay", m, r, id, deger, ImGui::GetFontSize(), rk);
    return y;
}

namespace {

// Cuts the edit buffer back to its first `*user_data` code points after every edit, so that the
// toolkit's own copy never runs past the limit either.
int kod_noktasi_siniri(ImGuiInputTextCallbackData* v) {
    const size_t sinir = *static_cast<const size_t*>(v->UserData);
    size_t n = 0;
    for (int i = 0; i < v->BufTextLen; ++i) {
        if ((static_cast<unsigned char>(v->Buf[i]) & 0xC0) == 0x80) continue;
        if (n++ == sinir) {
            v->DeleteChars(i, v->BufTextLen - i);
            break;
        }
    }
    return 0;
}

// Puts the text back as it was before an edit that made it longer than its byte limit (the
// field's own buffer is still the old text while the toolkit's edit copy holds the new one).
struct BaytSiniri {
    size_t sinir;
    const std::string* eski;
    bool asildi = false;
};
int bayt_siniri(ImGuiInputTextCallbackData* v) {
    auto& s = *static_cast<BaytSiniri*>(v->UserData);
    if (size_t(v->BufTextLen) <= s.sinir) return 0;
    v->DeleteChars(0, v->BufTextLen);
    v->InsertChars(0, s.eski->data(), s.eski->data() + s.eski->size());
    s.asildi = true;
    return 0;
}

}  // namespace

Yanit Ui::cok_satirli_alan(std::string_view kimlik, std::string& tampon, std::string_view ipucu_metni, Vek2 boy,
                           size_t en_fazla_bayt, bool* asildi) {
    auto& ic = b_->ic();
    const Baglam::Ic::Yazi yazi(ic);
    const float w = boy.x > 0 ? boy.x : bos_alan().x;
    const ImRect r = ic.yer_ayir(duzen_, ImVec2(w, boy.y));
    const std::string k = "##" + std::string(kimlik);
    ImGui::PushStyleVar(ImGuiStyleVar_FrameBorderSize, 1);
    Yanit y;
    const std::string eski = en_fazla_bayt ? tampon : std::string();
    BaytSiniri sinir{en_fazla_bayt, &eski};
    y.degisti = ImGui::InputTextMultiline(k.c_str(), &tampon, ImVec2(w, boy.y),
                                          en_fazla_bayt ? ImGuiInputTextFlags_CallbackEdit : 0,
                                          en_fazla_bayt ? bayt_siniri : nullptr, &sinir);
    ImGui::PopStyleVar();
    y.kimlik = ImGui::GetItemID();
    y.alan = dd(r);
    y.uzerinde = ImGui::IsItemHovered();
    if (sinir.asildi && asildi) *asildi = true;
    if (tampon.empty() && !ImGui::IsItemActive() && !ipucu_metni.empty()) {
        const ImGuiStyle& s = ImGui::GetStyle();
        ImGui::GetWindowDrawList()->AddText(ImVec2(r.Min.x + s.FramePadding.x, r.Min.y + s.FramePadding.y),
                                            ImGui::GetColorU32(ImGuiCol_TextDisabled),
                                            ipucu_metni.data(), ipucu_metni.data() + ipucu_metni.size());
    }
    ic.kaydet("alan", tampon, r, y.kimlik, ImGui::IsItemActive());
    return y;
}

Yanit Ui::renk_dugmesi(std::string_view kimlik, std::array<uint8_t, 3>& rgb, float boy) {
    auto& ic = b_->ic();
    const ImRect r = ic.yer_ayir(duzen_, ImVec2(boy, boy));
    const std::string k = "##" + std::string(kimlik);
    float f[3] = {rgb[0] / 255.0f, rgb[1] / 255.0f, rgb[2] / 255.0f};
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(0, std::max(0.0f, (boy - ImGui::GetFontSize()) / 2)));
    Yanit y;
    const bool degisti = ImGui::ColorEdit3(k.c_str(), f,
                                           ImGuiColorEditFlags_NoInputs | ImGuiColorEditFlags_NoLabel |
                                               ImGuiColorEditFlags_NoAlpha | ImGuiColorEditFlags_NoOptions);
    ImGui::PopStyleVar();
    y.kimlik = ImGui::GetID(k.c_str());
    y.alan = dd(r);
    y.uzerinde = ImGui::IsItemHovered();
    if (degisti) {
        const std::array<uint8_t, 3> yeni = {uint8_t(std::lround(std::clamp(f[0], 0.0f, 1.0f) * 255)),
                                             uint8_t(std::lround(std::clamp(f[1], 0.0f, 1.0f) * 255)),
                                             uint8_t(std::lround(std::clamp(f[2], 0.0f, 1.0f) * 255))};
        y.degisti = yeni != rgb;
        rgb = yeni;
    }
    char ad[8];
    std::snprintf(ad, sizeof ad, "#%02X%02X%02X", rgb[0], rgb[1], rgb[2]);
    ic.kaydet("renk-dugmesi", ad, r, y.kimlik);
    return y;
}

Yanit Ui::alan(std::string_view kimlik, std::string& tampon, std::string_view ipucu_metni, bool parola,
               float genislik, size_t en_fazla, std::optional<float> yazi_boyu) {
    auto& ic = b_->ic();
    const Stil& st = ic.stil;
    const Baglam::Ic::Yazi yazi(ic, Etiket{.boy = yazi_boyu});
    const float w = genislik > 0 ? genislik : bos_alan().x;
    const float h = std::max(st.etkilesim_yuksekligi, ImGui::GetFontSize() + 2 * st.dugme_ic_boslugu.y);
    const ImRect r = ic.yer_ayir(duzen_, ImVec2(w, h));
    const std::string k = "##" + std::string(kimlik);
    const std::string ip(ipucu_metni);
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(8, (h - ImGui::GetFontSize()) / 2));
    ImGui::PushStyleVar(ImGuiStyleVar_FrameBorderSize, 1);
    ImGui::SetNextItemWidth(w);
    Yanit y;
    // A password field never offers its text to the clipboard (the toolkit refuses copy and cut).
    ImGuiInputTextFlags bayraklar = parola ? ImGuiInputTextFlags_Password : 0;
    if (en_fazla) bayraklar |= ImGuiInputTextFlags_CallbackEdit;
    y.degisti = ImGui::InputTextWithHint(k.c_str(), ip.c_str(), &tampon, bayraklar, en_fazla ? kod_noktasi_siniri : nullptr,
                                         &en_fazla);
    ImGui::PopStyleVar(2);
    y.kimlik = ImGui::GetItemID();
    y.alan = dd(r);
    y.uzerinde = ImGui::IsItemHovered();
    y.enter_ile_birakildi = ImGui::IsItemDeactivated() &&
                            (ImGui::IsKeyPressed(SDL_SCANCODE_RETURN) || ImGui::IsKeyPressed(SDL_SCANCODE_KP_ENTER));
    if (parola) ic.sonraki_gizli = true;
    // Selected: it has the keyboard.
    ic.kaydet("alan", tampon, r, y.kimlik, ImGui::IsItemActive(), ImGui::GetFontSize(), ic.yazi_rengi());
    return y;
}

Yanit Ui::acilir(std::string_view kimlik, size_t& secili, std::span<const std::string> secenekler, float genislik,
                 std::optional<std::string_view> kapali_metin) {
    std::vector<AcilirSatiri> satirlar;
    satirlar.reserve(secenekler.size());
    for (const auto& m : secenekler) satirlar.push_back({m});
    return acilir(kimlik, secili, satirlar, genislik, kapali_metin);
}

Yanit Ui::acilir(std::string_view kimlik, size_t& secili, std::span<const AcilirSatiri> secenekler, float genislik,
                 std::optional<std::string_view> kapali_metin) {
    auto& ic = b_->ic();
    const Stil& st = ic.stil;
    const Baglam::Ic::Yazi yazi(ic);
    const float w = genislik > 0 ? genislik : std::min(bos_alan().x, 200.0f);
    const float h = st.etkilesim_yuksekligi;
    const ImRect r = ic.yer_ayir(duzen_, ImVec2(w, h));
    const std::string k = "##" + std::string(kimlik);
    const std::string onizleme = kapali_metin                       ? std::string(*kapali_metin)
                                 : secili < secenekler.size() ? secenekler[secili].metin
                                                              : std::string();
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(st.dugme_ic_boslugu.x, (h - ImGui::GetFontSize()) / 2));
    ImGui::PushStyleColor(ImGuiCol_FrameBg, duz4(st.duragan.dolgu));
    ImGui::PushStyleColor(ImGuiCol_FrameBgHovered, duz4(st.uzerinde.dolgu));
    ImGui::SetNextItemWidth(w);
    Yanit y;
    const bool acik = ImGui::BeginCombo(k.c_str(), onizleme.c_str());
    // Open, the list's own window is the current one: it appears on the frame that opened it.
    y.acildi = acik && ImGui::IsWindowAppearing();
    ImGui::PopStyleColor(2);
    ImGui::PopStyleVar();
    y.kimlik = ImGui::GetItemID();
    y.uzerinde = ImGui::IsItemHovered();
    y.alan = dd(r);
    ic.kaydet("acilir", onizleme, r, y.kimlik, acik);
    if (acik) {
        struct KapatAcilir {
            ~KapatAcilir() { ImGui::EndCombo(); }
        } ka;
        for (size_t i = 0; i < secenekler.size(); ++i) {
            const AcilirSatiri& s = secenekler[i];
            if (!s.secilebilir) {
                const Renk rk = s.renk.value_or(ic.yazi_rengi());
                ImGui::PushStyleColor(ImGuiCol_Text, duz4(rk));
                ImGui::TextUnformatted(s.metin.c_str());
                ImGui::PopStyleColor();
                ic.kaydet("etiket", s.metin, GImGui->LastItemData.Rect, 0, false, ImGui::GetFontSize(), rk);
                continue;
            }
            const bool bu = i == secili;
            if (ImGui::Selectable(s.metin.c_str(), bu)) {
                y.degisti = secili != i;
                secili = i;
                y.tiklandi = true;
            }
            ImRect sr = GImGui->LastItemData.Rect;
            ic.kaydet("secenek", s.metin, sr, ImGui::GetItemID(), bu);
            if (!s.ipucu.empty()) ipucu(s.ipucu);
        }
    }
    return y;
}

Yanit Ui::kaydirici(std::string_view kimlik, float& deger, float en_az, float en_cok, float adim,
                    std::string_view sonek) {
    return kaydirici(kimlik, deger, en_az, en_cok, adim, KaydiriciBicimi{.sonek = sonek});
}

Yanit Ui::kaydirici(std::string_view kimlik, float& deger, float en_az, float en_cok, float adim,
                    const KaydiriciBicimi& bicim) {
    auto& ic = b_->ic();
    const Stil& st = ic.stil;
    const Baglam::Ic::Yazi yazi(ic);
    char metin[64];
    std::snprintf(metin, sizeof metin, adim >= 1 || adim == 0 ? "%.0f%.*s" : "%.2f%.*s", double(deger),
                  int(bicim.sonek.size()), bicim.sonek.data());
    // Measured also when left out: a slider without its value is as high as one with it.
    const ImVec2 ms = ImGui::CalcTextSize(metin);
    if (!bicim.deger_yazili) metin[0] = '\0';
    const float ray_w = std::max(0.0f, bicim.genislik.value_or(st.kaydirici_genisligi));
    const float h = std::max(18.0f, ms.y);
    const ImVec2 boy(bicim.deger_yazili ? ray_w + st.oge_araligi.x + ms.x : ray_w, h);
    const ImRect r = ic.yer_ayir(duzen_, boy);
    const ImRect ray(r.Min, ImVec2(r.Min.x + ray_w, r.Max.y));
    const std::string ks(kimlik);
    const ImGuiID id = ImGui::GetID(ks.c_str());
    ImGui::ItemSize(r);
    Yanit y;
    y.alan = dd(r);
    y.kimlik = id;
    if (ImGui::ItemAdd(ray, id)) {
        bool uzerinde = false, basili = false;
        const float yaricap = h / 2.5f;
        y.tiklandi = ImGui::ButtonBehavior(ray, id, &uzerinde, &basili, ImGuiButtonFlags_PressedOnClick);
        y.uzerinde = uzerinde;
        y.cift_tiklandi = uzerinde && ImGui::IsMouseDoubleClicked(0);
        if (basili && en_cok > en_az) {
            const float x0 = ray.Min.x + yaricap, x1 = ray.Max.x - yaricap;
            float t = std::clamp((ImGui::GetIO().MousePos.x - x0) / std::max(1.0f, x1 - x0), 0.0f, 1.0f);
            float v = en_az + t * (en_cok - en_az);
            if (adim > 0) v = en_az + std::round((v - en_az) / adim) * adim;
            v = std::clamp(v, en_az, en_cok);
            if (v != deger) deger = v, y.degisti = true;
        }
        const float t = en_cok > en_az ? std::clamp((deger - en_az) / (en_cok - en_az), 0.0f, 1.0f) : 0;
        const float x0 = ray.Min.x + yaricap, x1 = ray.Max.x - yaricap;
        const float hx = x0 + t * (x1 - x0), cy = ray.GetCenter().y;
        ImDrawList* dl = ImGui::GetWindowDrawList();
        const GorselDurum& gd = basili ? st.basili : uzerinde ? st.uzerinde : st.duragan;
        const float rh = st.kaydirici_ray / 2;
        dl->AddRectFilled(ImVec2(ray.Min.x, cy - rh), ImVec2(ray.Max.x, cy + rh), duz(st.acik.dolgu), rh);
        if (st.kaydirici_dolu)
            dl->AddRectFilled(ImVec2(ray.Min.x, cy - rh), ImVec2(hx, cy + rh), duz(st.secim_cizgi_rengi), rh);
        if (st.kaydirici_yuvarlak)
            dl->AddCircleFilled(ImVec2(hx, cy), yaricap, duz(gd.yazi), 24);
        else
            dl->AddRectFilled(ImVec2(hx - yaricap, cy - yaricap), ImVec2(hx + yaricap, cy + yaricap), duz(gd.yazi), 2);
        if (bicim.deger_yazili)
            dl->AddText(ImVec2(ray.Max.x + st.oge_araligi.x, r.Min.y + (h - ms.y) / 2),
                        ImGui::GetColorU32(ImGuiCol_Text), metin);
    }
    ic.kaydet("kaydirici", metin, r, id);
    return y;
}

Yanit Ui::surukle(std::string_view kimlik, float& deger, float hiz, float en_az, float en_cok,
                  std::string_view bicim, std::optional<char> ondalik) {
    auto& ic = b_->ic();
    const Stil& st = ic.stil;
    const Baglam::Ic::Yazi yazi(ic);
    const std::string b(bicim);
    char metin[64];
    std::snprintf(metin, sizeof metin, b.c_str(), double(deger));
    if (ondalik)
        for (char* c = metin; *c; ++c)
            if (*c == '.') *c = *ondalik;
    const float w = ImGui::CalcTextSize(metin).x + 2 * st.dugme_ic_boslugu.x + 16;
    const float h = st.etkilesim_yuksekligi;
    const ImRect r = ic.yer_ayir(duzen_, ImVec2(w, h));
    const std::string k = "##" + std::string(kimlik);
    Yanit y;
    y.alan = dd(r);
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(st.dugme_ic_boslugu.x, (h - ImGui::GetFontSize()) / 2));
    // The shown text is the format itself (no conversion left in it), so the box shows the sign
    // asked for; the value is then kept to the format's precision here.
    std::string gosterim;
    if (ondalik)
        for (const char* c = metin; *c; ++c) {
            gosterim += *c;
            if (*c == '%') gosterim += '%';
        }
    ImGui::PushStyleColor(ImGuiCol_FrameBg, duz4(st.duragan.dolgu));
    ImGui::PushStyleColor(ImGuiCol_FrameBgHovered, duz4(st.uzerinde.dolgu));
    ImGui::PushStyleColor(ImGuiCol_FrameBgActive, duz4(st.basili.dolgu));
    ImGui::SetNextItemWidth(w);
    const float once = deger;
    y.degisti = ImGui::DragFloat(k.c_str(), &deger, hiz, en_az, en_cok, ondalik ? gosterim.c_str() : b.c_str(),
                                 ImGuiSliderFlags_AlwaysClamp | ImGuiSliderFlags_NoInput);
    if (ondalik && y.degisti) {
        char yuvarlak[64];
        const int n = std::snprintf(yuvarlak, sizeof yuvarlak, b.c_str(), double(deger));
        float v = deger;
        if (n > 0 && std::from_chars(yuvarlak, yuvarlak + std::min<int>(n, sizeof yuvarlak - 1), v).ec == std::errc())
            deger = std::clamp(v, en_az, en_cok);
        y.degisti = deger != once;
    }
    ImGui::PopStyleColor(3);
    ImGui::PopStyleVar();
    y.kimlik = ImGui::GetItemID();
    y.uzerinde = ImGui::IsItemHovered();
    ic.kaydet("surukle", metin, r, y.kimlik);
    return y;
}

Yanit Ui::gorsel(uint64_t doku, Vek2 boy, Vek2 uv0, Vek2 uv1) {
    auto& ic = b_->ic();
    const ImRect r = ic.yer_ayir(duzen_, iv(boy));
    ImGui::ItemSize(r);
    Yanit y;
    y.alan = dd(r);
    if (ImGui::ItemAdd(r, 0)) {
        ImGui::GetWindowDrawList()->AddImage(reinterpret_cast<ImTextureID>(static_cast<uintptr_t>(doku)), r.Min,
                                             r.Max, iv(uv0), iv(uv1));
        ic.gorsel_boyu_kaydet(doku, r.GetSize(), iv(uv0), iv(uv1));
        y.uzerinde = ImGui::IsItemHovered();
    }
    ic.kaydet("gorsel", "", r, 0);
    return y;
}

Yanit Ui::baglanti(const Etiket& e) {
    auto& ic = b_->ic();
    const Baglam::Ic::Yazi yazi(ic, e);
    const std::string& m = e.metin;
    // The toolkit's link blue unless the link has a colour of its own.
    const Renk rk = e.renk.value_or(renk(0x5AAAFF));
    const ImVec2 s = ImGui::CalcTextSize(m.c_str());
    const ImRect r = ic.yer_ayir(duzen_, s);
    const ImGuiID id = ImGui::GetID(m.c_str());
    ImGui::ItemSize(r);
    Yanit y;
    y.alan = dd(r);
    y.kimlik = id;
    if (ImGui::ItemAdd(r, id)) {
        tiklama(r, id, y);
        const bool uzerinde = y.uzerinde;
        const ImU32 rk32 = ImGui::GetColorU32(duz4(rk));
        ImDrawList* dl = ImGui::GetWindowDrawList();
        dl->AddText(r.Min, rk32, m.c_str());
        if (uzerinde) {
            dl->AddLine(ImVec2(r.Min.x, r.Max.y - 1), ImVec2(r.Max.x, r.Max.y - 1), rk32);
            ic.el = true;
        }
    }
    ic.kaydet("baglanti", m, r, id, false, ImGui::GetFontSize(), rk);
    return y;
}

Yanit Ui::alan_ayir(Vek2 boy, bool tiklanabilir, std::string_view tur, std::string_view metin,
                    std::string_view kimlik) {
    auto& ic = b_->ic();
    const ImRect r = ic.yer_ayir(duzen_, iv(boy));
    const std::string ks = kimlik.empty() ? std::string(metin) : std::string(kimlik);
    const ImGuiID id = tiklanabilir ? ImGui::GetID(("##" + std::string(tur) + ks).c_str()) : 0;
    ImGui::ItemSize(r);
    Yanit y;
    y.alan = dd(r);
    y.kimlik = id;
    if (ImGui::ItemAdd(r, id)) {
        if (id) {
            tiklama(r, id, y);
        } else {
            y.uzerinde = ImGui::IsItemHovered();
        }
    }
    ic.kaydet(tur, metin, r, id);
    return y;
}

Yanit Ui::konumlu_alan(Dikdortgen d, std::string_view tur, std::string_view metin, std::string_view kimlik) {
    auto& ic = b_->ic();
    const ImRect r(ImVec2(d.x, d.y), ImVec2(d.sag(), d.alt()));
    const ImGuiID id = ImGui::GetID(("##" + std::string(tur) + std::string(kimlik)).c_str());
    Yanit y;
    y.alan = d;
    y.kimlik = id;
    if (ImGui::ItemAdd(r, id)) {
        y.tutuluyor = tiklama(r, id, y);
        // The press itself moves nothing: the pointer may have jumped there since the last frame.
        if (y.tutuluyor && !GImGui->ActiveIdIsJustActivated)
            y.hareket = {ImGui::GetIO().MouseDelta.x, ImGui::GetIO().MouseDelta.y};
    }
    ic.kaydet(tur, metin, r, id);
    return y;
}

void Ui::gizli_alani_sil(std::string& tampon) {
    if (!tampon.empty()) explicit_bzero(tampon.data(), tampon.size());
    tampon.clear();
    ImGuiContext& g = *GImGui;
    ImGuiInputTextState& s = g.InputTextState;
    const auto sil = [](auto& v) {
        if (v.Size > 0) explicit_bzero(v.Data, size_t(v.Size) * sizeof(v.Data[0]));
    };
    sil(s.TextW);
    sil(s.TextA);
    sil(s.InitialTextA);
    explicit_bzero(&s.Stb.undostate, sizeof(s.Stb.undostate));
    s.CurLenW = s.CurLenA = 0;
    if (s.ID != 0 && g.ActiveId == s.ID) ImGui::ClearActiveID();
    s.ID = 0;
}

void Ui::sonraki_tanik(std::string_view tur, std::optional<bool> secili) {
    b_->ic().sonraki_tur = std::string(tur);
    b_->ic().sonraki_secili = secili;
}
void Ui::sonraki_gizli() { b_->ic().sonraki_gizli = true; }

void Ui::ipucu(std::string_view metin) {
    if (!ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled)) return;
    const std::string m(metin);
    ImGui::BeginTooltip();
    ImGui::TextUnformatted(m.c_str());
    ImGui::EndTooltip();
    // Shown hover texts are witnessed too, so a check can read what the pointer revealed.
    TanikOgesi o;
    o.tur = "ipucu";
    o.metin = m;
    o.dikdortgen = dd(ImRect(ImGui::GetItemRectMin(), ImGui::GetItemRectMax()));
    o.panel = b_->ic().panel;
    b_->ic().tanik.ogeler.push_back(std::move(o));
}

bool Ui::tus_basildi(Tus t) const { return ImGui::IsKeyPressed(tus_kodu(t), false); }

void Ui::el_imleci() {
    if (ImGui::IsItemHovered()) b_->ic().el = true;
}

void Ui::panoya_kopyala(std::string_view metin) { ImGui::SetClipboardText(std::string(metin).c_str()); }

Boyayici Ui::boyayici() { return Boyayici(b_); }

// ---- painter -------------------------------------------------------------------------------

void Boyayici::dikdortgen_doldur(Dikdortgen d, Renk r, float kose) {
    ImGui::GetWindowDrawList()->AddRectFilled(ImVec2(d.x, d.y), ImVec2(d.sag(), d.alt()), duz(r), kose);
}
void Boyayici::dikdortgen_ciz(Dikdortgen d, Renk r, float kose, float k) {
    ImGui::GetWindowDrawList()->AddRect(ImVec2(d.x + k / 2, d.y + k / 2), ImVec2(d.sag() - k / 2, d.alt() - k / 2),
                                        duz(r), kose, 0, k);
}
void Boyayici::daire_doldur(Vek2 m, float yaricap, Renk r) {
    ImGui::GetWindowDrawList()->AddCircleFilled(iv(m), yaricap, duz(r), 0);
}
void Boyayici::cizgi(Vek2 a, Vek2 b, Renk r, float k) {
    ImGui::GetWindowDrawList()->AddLine(iv(a), iv(b), duz(r), k);
}
void Boyayici::metin(Vek2 p, const Etiket& e, float sarma) {
    auto& ic = b_->ic();
    const YaziBicimi& g = ic.stil.bicim(YaziStili::Govde);
    ic.yazi_it(e.aile.value_or(e.boy ? std::string(kOrantili) : g.aile), e.boy.value_or(g.boy));
    const Renk rk = e.renk.value_or(ic.stil.yazi_rengi.value_or(renk(0xEDEEF0)));
    ImGui::GetWindowDrawList()->AddText(ImGui::GetFont(), ImGui::GetFontSize(), iv(p), duz(rk), e.metin.c_str(),
                                        e.metin.c_str() + e.metin.size(), sarma);
    ImGui::PopFont();
}
void Boyayici::gorsel(uint64_t doku, Dikdortgen d, Vek2 uv0, Vek2 uv1, Renk ton) {
    ImGui::GetWindowDrawList()->AddImage(reinterpret_cast<ImTextureID>(static_cast<uintptr_t>(doku)),
                                         ImVec2(d.x, d.y), ImVec2(d.sag(), d.alt()), iv(uv0), iv(uv1), duz(ton));
    b_->ic().gorsel_boyu_kaydet(doku, ImVec2(d.w, d.h), iv(uv0), iv(uv1));
}
void Boyayici::kendi_cizimi(KendiCizimi c) {
    auto& liste = b_->ic().kendi_cizimleri;
    const auto sira = uint32_t(liste.size());
    liste.push_back({std::move(c), sira});
    ImDrawList* r = ImGui::GetWindowDrawList();
    r->AddCallback(kendi_cizimini_calistir, &liste.back());
    r->AddCallback(ImDrawCallback_ResetRenderState, nullptr);
}

}  // namespace arayuz
