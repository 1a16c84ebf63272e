// The target classes of the unit types, as combat tables index them. They are stored in campaign files and saved games,
// so their values never change.
#pragma once

namespace qvk {

// The target class of a unit type (COMBAT_TARGET_STRUCT.tt).
struct TargetTypeConstants {
    static constexpr int soft = 0;
    static constexpr int tank = 1;
    static constexpr int air = 2;
    static constexpr int bomber = 3;
    static constexpr int naval = 4;
    static constexpr int carrier = 5;
    static constexpr int submarine = 6;
};

} // namespace qvk
