#pragma once
// The class of a unit's object follows its type: HQ, engineers, paratroops, air fleets, carriers, subs and
// transports have classes of their own, the other land and air types are land units, and battleships,
// cruisers and destroyers plain units.
#include "model/unit.h"
#include <memory>

namespace qvk {

// A new, empty unit object of the class that the unit type (0 to 21) asks for; with its id and surface set
// and its kills and combat values present. Throws Failure for a type outside 0 to 21.
std::shared_ptr<Unit> new_unit_of_type(int id);

// True when the unit's object is of the class its type asks for.
bool unit_class_fits_type(const Unit& unit);

} // namespace qvk
