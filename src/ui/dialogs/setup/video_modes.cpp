/*
 * Turns the device's display modes into the text entries of the mode list and finds entries again
 * by their numbers. modes_within_desktop narrows the modes, video_mode_list_of writes them as
 * text, and matching_video_mode reads each entry back through video_mode_entry, so writer and
 * parser must keep the same form.
 */
#include "dialogs/setup/video_modes.h"

#include <charconv>

namespace qvk {

std::vector<std::string> video_mode_list_of(const std::vector<DisplayMode>& modes)
{
    std::vector<std::string> list;
    auto entry = [](const DisplayMode& m) {
        return std::to_string(m.width) + "x" + std::to_string(m.height) + "x" + std::to_string(m.bits_per_pixel);
    };
    // Two passes, not a sort, keep the device's order within each group. Equal modes are not
    // merged.
    for (const DisplayMode& m : modes)
        if (m.width >= 1024 && m.height >= 768 && m.bits_per_pixel == 16) list.push_back(entry(m));
    for (const DisplayMode& m : modes)
        if (m.width >= 1024 && m.height >= 768 && m.bits_per_pixel > 16) list.push_back(entry(m));
    return list;
}

std::vector<DisplayMode> modes_within_desktop(const std::vector<DisplayMode>& modes, const DisplayMode& desktop)
{
    std::vector<DisplayMode> within;
    for (const DisplayMode& m : modes)
        if (m.width <= desktop.width && m.height <= desktop.height) within.push_back(m);
    // A screen smaller than the least mode the game plays in keeps them all, to be shown in full screen.
    const bool one_playable = !video_mode_list_of(within).empty();
    // The test is for a playable mode, not just any that fits: on an 800 x 600 desktop, 640 x 480
    // fits but is not listed, so all modes are returned.
    return one_playable ? within : modes;
}

std::optional<VideoModeEntry> video_mode_entry(const std::string& entry)
{
    const size_t first = entry.find('x');
    // Without a first "x" the search is skipped, since npos + 1 would wrap to 0 and start over.
    const size_t second = first == std::string::npos ? first : entry.find('x', first + 1);
    if (second == std::string::npos) return std::nullopt;
    auto number = [&](size_t from, size_t to) -> std::optional<int32_t> {
        int32_t value = 0;
        const char* begin = entry.data() + from;
        const char* end = entry.data() + to;
        const auto [stop, error] = std::from_chars(begin, end, value);
        // The number must fill its whole part: "16b", an empty part, a value too large for int32_t
        // and a second height as in "1024x768x16x2" all give none.
        if (error != std::errc() || stop != end || begin == end) return std::nullopt;
        return value;
    };
    const auto width = number(0, first);
    const auto height = number(first + 1, second);
    const auto bits = number(second + 1, entry.size());
    if (!width || !height || !bits) return std::nullopt;
    return VideoModeEntry{*width, *height, *bits};
}

std::optional<int32_t> matching_video_mode(const std::vector<std::string>& list, int32_t width, int32_t height,
                                           int32_t bits)
{
    for (size_t i = 0; i < list.size(); ++i) {
        const auto e = video_mode_entry(list[i]);
        if (e && e->width == width && e->height == height && e->bits == bits) return static_cast<int32_t>(i + 1);
    }
    return std::nullopt;
}

} // namespace qvk
