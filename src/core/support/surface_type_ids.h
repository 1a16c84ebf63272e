// The surfaces a map object consists of or a unit moves on: land, water, or both. They are stored in campaign files and
// saved games, so their values never change.
#pragma once

namespace qvk {

// The surface a map object consists of or a unit moves on: every `type_id`. The same numbers name the medium
// a mover steps on (land or water) and the kind of tile a neighbour query asks for (land, water, or land and
// water: a coast).
struct TypeIdConstants {
    static constexpr int land = 1;
    static constexpr int water = 2;
    static constexpr int land_and_water = 3;
};

} // namespace qvk
