// A country's side: neutral, axis or allied. They are stored in campaign files and saved games, so their values never
// change.
#pragma once

#include <cstdint>

namespace qvk {

// A country's side, and the side an event names (neutral where it names none). Stored as its number.
enum class Alignment : int32_t { neutral = 0, axis = 1, allied = 2 };

struct PoliticalAlignmentConstants {
    static constexpr Alignment neutral = Alignment::neutral;
    static constexpr Alignment axis = Alignment::axis;
    static constexpr Alignment allied = Alignment::allied;
};

// The side's number: its place in the tables kept by side (0 neutral, 1 axis, 2 allied).
constexpr int32_t alignment_index(Alignment alignment) { return static_cast<int32_t>(alignment); }

} // namespace qvk
