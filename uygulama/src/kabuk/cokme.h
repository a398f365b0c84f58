// The crash hooks: every fatal failure of any thread (an exception escaping a thread body or
// `main`, std::terminate, a fatal signal) is written to the log before the process or the thread
// ends. Installed by the entry routine on the main thread; the hooks themselves run on the thread
// that fails.
#pragma once

#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace cokme {

// What a failure carried: its text when the payload was one, and where it was raised ("?", 0, 0
// when unknown).
struct CokmeBilgisi {
    std::optional<std::string> metin;
    std::string dosya = "?";
    uint32_t satir = 0;
    uint32_t sutun = 0;
};

CokmeBilgisi coz(std::exception_ptr hata);

// "beklenmedik kapanış: {} @ {}:{}" (the first hook's line, source "uygulama").
std::string kapanis_metni(const CokmeBilgisi& b);
// "panicked at {}:{}:{}" with ":\n" and the text when there is one (the second hook's line, "çökme").
std::string cokme_metni(const CokmeBilgisi& b);

// Step one of the start-up: puts the first hook in the thread tops' failure slot (keeping the one
// before it to call last), makes std::terminate log and end with 101, and catches fatal signals.
// A signal is logged by one append to the log file whose path the log prepared (it may not go
// through the log writer, which takes a lock and allocates), stamped "@<seconds>".
void kapanis_kancasini_kur();

// Once the interactive start lines are written: puts the second hook in front of the first.
void cokme_kancasini_kur();

// Runs the main thread's body; what escapes it goes through the hooks and gives exit code 101.
int ana_govdeyi_calistir(const std::function<int()>& govde);

}  // namespace cokme
