// The display modes the game offers: at least 1024 × 768, 16 bits per pixel or more, written as
// "1024x768x16". All 16-bit modes come first, then the deeper ones, each in the device's order.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/display_modes.h"

namespace qvk {

std::vector<std::string> video_mode_list_of(const std::vector<DisplayMode>& modes);

// The modes that the screen shows whole: no wider and no higher than the desktop. The game draws into a
// window of the mode's size, so a larger one would stand partly off the screen. A desktop smaller than
// every mode the game plays in keeps them all (each then asks for the full screen).
std::vector<DisplayMode> modes_within_desktop(const std::vector<DisplayMode>& modes, const DisplayMode& desktop);

struct VideoModeEntry {
    int32_t width = 0;
    int32_t height = 0;
    int32_t bits = 0;
};
// The width, height and depth of an entry: the digits before the first "x", between the first and the
// second, and after the second. None for a text of another form.
std::optional<VideoModeEntry> video_mode_entry(const std::string& entry);

// The position (from 1) of the first entry of that width, height and depth; none when no entry has them.
std::optional<int32_t> matching_video_mode(const std::vector<std::string>& list, int32_t width, int32_t height,
                                           int32_t bits);

} // namespace qvk
