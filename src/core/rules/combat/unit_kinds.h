// The groups of unit types that the combat rules treat alike.
#pragma once

#include <algorithm>
#include <initializer_list>

#include "support/constants.h"

namespace qvk::unit_kinds {

inline bool one_of(int id, std::initializer_list<int> ids)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Artillery, rockets and aircraft strike from afar: rivers and the ground they stand on do not weaken them.
inline bool fires_from_afar(int id)
{
    using U = UnitIdConstants;
    return one_of(id, {U::artillery, U::rockets, U::air_fleet, U::tactical_bombers, U::strategic_bombers});
}

inline bool air_or_carrier(int id)
{
    using U = UnitIdConstants;
    return one_of(id, {U::air_fleet, U::tactical_bombers, U::strategic_bombers, U::carrier});
}

} // namespace qvk::unit_kinds
