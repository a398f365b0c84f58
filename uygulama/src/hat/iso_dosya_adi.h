// The names of per-source (ISO) recording files. Keeps no state; runs on the media line when a
// recording opens a source's file.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace hat {

// The file of source `ad`'s own recording next to programme recording `program`: "<stem> — <ad>.mov"
// (".mp4" for an .mp4 programme), numbered " (2)", " (3)", … past the paths in `alinan` and past
// files already on the disk (an existing file would otherwise cost the source its file). The name
// is cut at a character boundary to the 255 bytes a file name may have.
std::filesystem::path iso_dosya_yollari(const std::filesystem::path& program, std::string_view ad,
                                        const std::vector<std::filesystem::path>& alinan);

}  // namespace hat
