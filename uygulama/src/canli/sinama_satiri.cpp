#include "uygulama/src/canli/sinama_satiri.h"

#include <csignal>
#include <cstdio>
#include <string>

namespace sinama_satiri {

namespace {

void yaz(std::FILE* f, std::string_view s) {
    std::string satir;
    satir.reserve(s.size() + 1);
    satir.append(s);
    satir.push_back('\n');
    std::fwrite(satir.data(), 1, satir.size(), f);
    std::fflush(f);
}

}  // namespace

void sigpipe_yoksay() { std::signal(SIGPIPE, SIG_IGN); }

void cikti(std::string_view satir) { yaz(stdout, satir); }

void hata(std::string_view satir) { yaz(stderr, satir); }

}  // namespace sinama_satiri
