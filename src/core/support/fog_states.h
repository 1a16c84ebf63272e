// What a side sees of a map cell. They are stored in campaign files and saved games, so their values never change.
#pragma once

#include <cstdint>

namespace qvk {

// What a side sees of a map cell, as its fog-of-war maps hold it; unmarked in a map not yet worked out (and
// while one is). Stored as its number.
enum class Fog : int32_t { unmarked = 0, hidden = 1, spotted = 2, full_view = 3 };

struct FogConstants {
    static constexpr Fog unmarked = Fog::unmarked;
    static constexpr Fog hidden = Fog::hidden;
    static constexpr Fog spotted = Fog::spotted;
    static constexpr Fog full_view = Fog::full_view;
};

// The fog's number: its place in the tables kept by fog state.
constexpr int32_t fog_index(Fog fog) { return static_cast<int32_t>(fog); }

// Spotted or in full view: the side sees that a unit stands on the cell (any higher number read from a file
// counts too).
constexpr bool in_sight(Fog fog) { return fog_index(fog) >= fog_index(Fog::spotted); }

} // namespace qvk
