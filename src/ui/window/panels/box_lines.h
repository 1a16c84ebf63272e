// The lines of the boxes under the map view by name: the unit box's lines of the selected unit (the resource
// box shows the same lines for the unit under attack) and the resource box's lines of a resource. Where each
// line lies is a table of named rows in panels/screen_layout.cpp; what it says, panels/unit_texts.cpp and
// panels/resource_text.cpp.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace qvk {

// A unit's lines by where they stand: its name, the experience below it, a left column of three lines and a
// right column of four. What each shows depends on the unit: a land unit's right column is strikes,
// readiness, morale and entrenchment; an HQ's rating and entrenchment take the second and third lines, a
// ship's strikes, readiness and morale the second to the fourth. The lines are drawn in this order: the top
// line of the right column last, over the end of the experience line.
enum class UnitBoxLine : uint8_t {
    name,
    left_first,   // strength
    left_second,  // supply
    left_third,   // action points
    right_second, // a land unit's readiness
    right_third,  // a land unit's morale
    right_fourth, // a land unit's entrenchment
    experience,   // the medals, or the text when the values are hidden
    right_first,  // a land unit's strikes
};
inline constexpr size_t unit_box_line_count = 9;

// A resource's lines: its name, its status, its value and its efficiency.
enum class ResourceBoxLine : uint8_t { name, status, value, efficiency };
inline constexpr size_t resource_box_line_count = 4;

// What a box shows on each of its lines, read and written by the line's name.
template <class Line, size_t N, class Text>
struct BoxLines {
    std::array<Text, N> lines{};

    Text& operator[](Line line) { return lines[static_cast<size_t>(line)]; }
    const Text& operator[](Line line) const { return lines[static_cast<size_t>(line)]; }
    auto begin() const { return lines.begin(); }
    auto end() const { return lines.end(); }
};

} // namespace qvk
