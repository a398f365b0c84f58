// Named worker threads: every thread of the program starts here, with a 2 MiB stack and its name
// (the kernel keeps 15 bytes of it; the log keeps the full name). A thread is always joined, never
// detached. Its top catches everything, hands it to the failure hook and marks the thread ended.
#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace is_parcacigi {

// Called on the failing thread with the thread's full name and what escaped its body.
using HataKancasi = void (*)(std::string_view ad, std::exception_ptr hata);

// Installs the hook that the thread tops call (default: one line on standard error). Returns the
// previous one. Meant to be set once at start, before workers run.
HataKancasi hata_kancasi_koy(HataKancasi kanca);
HataKancasi hata_kancasi();

// Runs the hook as a thread top does; `main` uses it for what escapes on the main thread.
void hatayi_bildir(std::string_view ad, std::exception_ptr hata);

class IsParcacigi {
public:
    IsParcacigi();
    IsParcacigi(IsParcacigi&&) noexcept;
    IsParcacigi& operator=(IsParcacigi&&) noexcept;
    IsParcacigi(const IsParcacigi&) = delete;
    IsParcacigi& operator=(const IsParcacigi&) = delete;
    ~IsParcacigi();  // joins

    bool calisiyor_mu() const;  // started and not yet joined
    bool bitti() const;         // the body has returned or failed
    bool coktu() const;         // the body ended by an exception
    const std::string& ad() const;
    void katil();               // waits for the end; harmless when not started or already joined

private:
    friend IsParcacigi baslat(std::string ad, std::function<void()> govde);
    struct Ic;
    std::unique_ptr<Ic> ic_;
};

// Starts `govde` on a new thread named `ad`. Throws std::system_error only when the system refuses
// a thread (resources exhausted); its what() is the system's text alone, fit for the operator, and
// the thread's name goes to the log. Callers at start-up let that reach the crash hooks.
IsParcacigi baslat(std::string ad, std::function<void()> govde);

// For a thread whose owner could not wait for it (an opener that gave up after a time-out and set
// its stop flag): it is kept here and joined once it has ended, at the next call or by
// `bekleyenlere_katil`. The thread must own (or share) everything it touches.
void sonra_katil(IsParcacigi t);

// Joins every thread handed to `sonra_katil`; the program's orderly end calls it.
void bekleyenlere_katil();

}  // namespace is_parcacigi
