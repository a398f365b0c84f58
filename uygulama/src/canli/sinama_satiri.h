// Result lines of the command-line self-tests and the connection test. Scripts wait on whole lines
// from a pipe, so every line is written in one piece and flushed at once; successes go to standard
// output, failures to standard error. Main thread of a command-line run.
#pragma once

#include <string_view>

namespace sinama_satiri {

// A reader that closed the pipe early must not kill the run with SIGPIPE: the write then fails
// quietly and the test still ends with its own exit code.
void sigpipe_yoksay();

void cikti(std::string_view satir);  // standard output
void hata(std::string_view satir);   // standard error

}  // namespace sinama_satiri
