// The surfaces a map object consists of or a unit moves on: land, water, or both. They are stored in campaign files and
// saved games, so their values never change.
#pragma once

#include <cstdint>

namespace qvk {

// The surface a map object consists of or a unit moves on: every `type_id`. The same values name the medium
// a mover steps on (land or water) and the kind of tile a neighbour query asks for (land, water, or land and
// water: a coast). Stored as its number; an object not yet given one holds none (0).
enum class TypeId : int32_t { none = 0, land = 1, water = 2, land_and_water = 3 };

struct TypeIdConstants {
    static constexpr TypeId land = TypeId::land;
    static constexpr TypeId water = TypeId::water;
    static constexpr TypeId land_and_water = TypeId::land_and_water;
};

// The surface's number: for the caches that keep it in a byte and the tables kept by surface.
constexpr int32_t type_id_index(TypeId type_id) { return static_cast<int32_t>(type_id); }

} // namespace qvk
