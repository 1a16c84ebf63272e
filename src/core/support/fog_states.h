// What a side sees of a map cell. They are stored in campaign files and saved games, so their values never change.
#pragma once

namespace qvk {

// What a side sees of a map cell, as its fog-of-war maps hold it.
struct FogConstants {
    static constexpr int hidden = 1;
    static constexpr int spotted = 2;
    static constexpr int full_view = 3;
};

} // namespace qvk
