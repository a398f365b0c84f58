// A seam for tests of a dropped picture that changes between its check and its read (a picture
// still being written when it is dropped): the given step runs once, on the dropped path, after the
// size and kind were judged and before the bytes are read. Declared apart so that nothing but tests
// reaches it; main thread, as the drop itself.
#pragma once

#include <filesystem>
#include <functional>

namespace yakalama {

void sinamada_okumadan_once(std::function<void(const std::filesystem::path&)> adim);

}  // namespace yakalama
