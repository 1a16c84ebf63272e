/*
 * Picks the C++ class for a unit type and makes the object. One switch serves both public
 * functions: new_unit_of_type fills in the object it yields, and unit_class_fits_type compares a
 * given unit with a fresh one, so the two cannot disagree.
 */
#include "model/unit_classes.h"

#include "model/air_fleet.h"
#include "model/carrier.h"
#include "model/engineers.h"
#include "model/hq.h"
#include "model/paratroops.h"
#include "model/sub.h"
#include "model/transport.h"
#include "model/unit_kinds.h"
#include "support/failure.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"
#include <string>
#include <typeinfo>

namespace qvk {
namespace {

using U = UnitIdConstants;

// The default takes every number without a case, so callers check is_unit_id first; otherwise an
// id such as 99 would come back as a LandUnit.
std::shared_ptr<Unit> bare_unit_of_type(int id)
{
    switch (id) {
    case U::hq: return std::make_shared<Hq>();
    case U::engineers: return std::make_shared<Engineers>();
    case U::paratroops: return std::make_shared<Paratroops>();
    case U::air_fleet: return std::make_shared<AirFleet>();
    case U::carrier: return std::make_shared<Carrier>();
    case U::sub: return std::make_shared<Sub>();
    case U::transport:
    case U::amphibious_transport: return std::make_shared<Transport>();
    case U::battleship:
    case U::cruiser:
    case U::destroyer: return std::make_shared<Unit>();
    default: return std::make_shared<LandUnit>();
    }
}

} // namespace

std::shared_ptr<Unit> new_unit_of_type(int id)
{
    if (!is_unit_id(id)) throw Failure("There is no unit type " + std::to_string(id) + ".");
    std::shared_ptr<Unit> unit = bare_unit_of_type(id);
    unit->id = id;
    // Air types get the land surface too, as only warships and transports count as ships.
    unit->type_id = unit_kinds::is_ship(id) ? TypeIdConstants::water : TypeIdConstants::land;
    unit->kills = std::make_shared<KillsStruct>();
    unit->combat_target_info = std::make_shared<CombatTargetStruct>();
    return unit;
}

// The match is exact: typeid compares dynamic types, so an object of a class derived from the
// fitting one fails.
bool unit_class_fits_type(const Unit& unit)
{
    if (!is_unit_id(unit.id)) return false;
    const std::shared_ptr<Unit> made = bare_unit_of_type(unit.id);
    const Unit& fitting = *made;
    return typeid(unit) == typeid(fitting);
}

} // namespace qvk
