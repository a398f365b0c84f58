// The main window's GPU surface: up to three attempts 0.5 s apart. The first asks Mesa for the
// chosen card (DRI_PRIME set to its PCI tag); the second and third clear it and let the driver
// choose. Each failure is a warning line; the third ends the construction.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace pencere {

struct YuzeyOrtami {
    std::function<std::optional<std::string>(int deneme)> dene;  // an error text, or none on success
    std::function<void(std::chrono::milliseconds)> bekle;
    std::function<void(const std::string&)> uyar;  // a warning line under "uygulama"
};

// None when an attempt succeeded; otherwise the fatal text after the third failure.
std::optional<std::string> yuzeyi_kur(const std::optional<std::string>& pci_etiketi, const YuzeyOrtami& ortam);

// "pci-0000_01_00_0" for a render node whose device is PCI 0000:01:00.0; none otherwise.
std::optional<std::string> pci_etiketi(const std::string& dugum,
                                       const std::filesystem::path& drm_klasoru = "/sys/class/drm");

}  // namespace pencere
