// Opening and closing sources: an entry of the source list becomes a live source through the
// opener for its key, and these operations keep the open sources, the selections and the pool of
// GPU parts in step with the list and the operator's choices. Notices go to the sources notice
// slot. Interface thread only; the openers may block it (the screen up to 5 s, a camera up to 10 s).
#pragma once

#include <netinet/in.h>

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "yakalama/acik_kaynak.h"

struct UygulamaDurumu;

namespace kaynaklar {

inline constexpr uint16_t VARSAYILAN_SRT_KAPISI = 9000;

// The SRT input's port: the operator's, else 9000.
uint16_t srt_kapisi(const UygulamaDurumu& d);

// The key of a list entry (none for none or an index past the list), and the entry of a key.
std::optional<std::string> anahtari(const UygulamaDurumu& d, std::optional<size_t> indeks);
std::optional<size_t> anahtarin_indeksi(const UygulamaDurumu& d, std::string_view anahtar);

// Opens the list entry at `indeks`; none (with a notice) on failure, none without one for an index
// beyond the list. `bir_kez` plays a video once. The caller appends the result to the open sources.
std::optional<yakalama::AcikKaynak> kaynagi_ac(UygulamaDurumu& d, size_t indeks, bool bir_kez);

// Position in the open sources of the first one opened from list entry `indeks`.
std::optional<size_t> acik_konumu(const UygulamaDurumu& d, size_t indeks);

// Takes the open source at `konum` out: its GPU part to the pool, the rest dropped (which stops
// its capture).
void kaynagi_kapat(UygulamaDurumu& d, size_t konum);

// Closes the source opened from `indeks` (if any), then opens the entry again and appends it.
bool kaynagi_yeniden_ac(UygulamaDurumu& d, size_t indeks, bool bir_kez);

// Iterator step over the media library from `konum` on: the id of the next video item whose open
// source plays with a loop setting other than the item's own. The temporary source and the
// programme's source are left to play as they were opened, so that nothing on air starts over.
std::optional<uint32_t> dongusu_degisen_video_sonraki(const UygulamaDurumu& d, size_t& konum);

// Opens again every video that `dongusu_degisen_video_sonraki` yields, so that a changed loop
// switch (on the card, or from an opened set-up) takes effect; run by the applier and every frame.
void dongusu_degisenleri_yeniden_ac(UygulamaDurumu& d);

// Rebuilds the source list (cameras from the system when `sistemden`) and re-resolves the
// selections and open sources by key; a live input whose entry vanished is closed and named.
void kaynaklari_yenile(UygulamaDurumu& d, bool sistemden);

// Puts the entry on program as a temporary source that `onceki_kaynaga_don` ends.
bool kaynaga_gec(UygulamaDurumu& d, size_t indeks, const std::string& anahtar);
bool onceki_kaynaga_don(UygulamaDurumu& d);

// Closes the open SRT input, so that the next open takes new settings.
void srt_girisini_kapat(UygulamaDurumu& d);

// Reads the SRT input's passphrase from its credential entry, for a show that keeps one: kept only in
// its 20-letter form; a missing or malformed entry leaves none and the show keeps none any more
// (the entry itself is not touched). When the store refuses or cannot be reached, the show goes on
// keeping its passphrase unread and the store's text is returned.
std::optional<std::string> srt_parolasini_oku(UygulamaDurumu& d);

// Whether a local address can be given to a phone: neither unset nor loopback, which on a machine
// without a network would send the sender to itself.
bool telefona_gosterilir(in_addr adres);

// This computer's IPv4 address as a phone on the local network reaches it: the source address a
// UDP socket connected towards 192.0.2.1:9 would use (nothing is sent). Asked at most once per
// 5 s; none when the system has no route.
std::optional<std::string> yerel_adres(std::chrono::steady_clock::time_point simdi);

// How often `yerel_adres` asked the system (tests).
uint64_t yerel_adres_sorgu_sayisi();

}  // namespace kaynaklar
