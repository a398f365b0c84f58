// Stopping on a failure the code cannot recover from: `durdur` throws a `Durus` that carries the
// text and the place it was raised. The thread top (or `main`) hands it to the crash hooks, which
// log it with that place. Any thread.
#pragma once

#include <exception>
#include <source_location>
#include <string>

struct Durus : std::exception {
    std::string mesaj;
    std::source_location yer;

    Durus(std::string m, std::source_location y) : mesaj(std::move(m)), yer(y) {}
    const char* what() const noexcept override { return mesaj.c_str(); }
};

[[noreturn]] inline void durdur(std::string mesaj,
                                std::source_location yer = std::source_location::current()) {
    throw Durus(std::move(mesaj), yer);
}
