// A seam for tests of the roads a refused thread takes: the thread starter refuses a named thread
// as a system out of threads would. Declared apart so that nothing but tests reaches it; nothing is
// refused unless a test asks (one flag read per start).
#pragma once

#include <string>

namespace is_parcacigi {

// The next `kez` starts of a thread named `ad` throw the std::system_error (EAGAIN) that `baslat`
// throws when the system refuses a thread. `kez` 0 takes the request back.
void sinamada_reddet(std::string ad, unsigned kez = 1);

}  // namespace is_parcacigi
