// The self-tests' source checks: open a video file, or the first (or second) camera through the
// same enumeration and opener as the interface, and wait for its first picture. Result lines go to
// standard output (success) or standard error (failure). Main thread of a command-line run.
#pragma once

#include <optional>
#include <string>

#include "yakalama/sistem/kamera.h"
#include "yakalama/video.h"

// The file played once, delivering its first picture within 5 s; none when the check failed, after
// printing why (the player is stopped then).
std::optional<yakalama::video::AcilanVideo> sinama_videosunu_ac(const std::string& yol);

// The first camera (or, with `ikinci`, the second one found) opened and delivering; none when the
// check failed, after printing why.
std::optional<yakalama::sistem::AcilanKamera> sinama_kamerasini_ac(bool ikinci);
