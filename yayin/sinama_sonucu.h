// The state of one destination's connection test, as the destination editor keeps it and the
// command-line connection test prints it. Made on the "baglanti-sinamasi" thread (reached or failed)
// and on the main thread (running); read on the main thread.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

struct SinamaSonucu {
    // A test thread was started and has not answered yet.
    struct Sinaniyor {};
    // The server answered; milliseconds from the start of the probe to closing the test connection.
    struct Ulasildi {
        uint32_t ms = 0;
    };
    // The test failed; the text says why (already translated).
    struct Hata {
        std::string metin;
    };

    std::variant<Sinaniyor, Ulasildi, Hata> deger;
};
