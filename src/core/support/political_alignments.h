// A country's side: neutral, axis or allied. They are stored in campaign files and saved games, so their values never
// change.
#pragma once

namespace qvk {

// A country's side.
struct PoliticalAlignmentConstants {
    static constexpr int neutral = 0;
    static constexpr int axis = 1;
    static constexpr int allied = 2;
};

} // namespace qvk
