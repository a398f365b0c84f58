// The request applier's account steps: the account screens' requests handed to the account worker
// "kimlik" in their fixed order (step 27), and the web page or the open-source notices the about
// card and the legal links asked to open (step 28). Main thread.
#pragma once

#include <filesystem>
#include <optional>

struct ArayuzIstekleri;
struct UygulamaDurumu;

void hesap_isteklerini_uygula(UygulamaDurumu& d, ArayuzIstekleri& i);
void notlari_ve_web_adresini_uygula(UygulamaDurumu& d, ArayuzIstekleri& i);

// The open-source notices file: beside the program first, else in the development tree's assets
// folder; only a regular file counts.
std::optional<std::filesystem::path> lisans_dosyasi(const std::filesystem::path& program_klasoru,
                                                    const std::filesystem::path& gelistirme_klasoru);
