// Named unit ids, the kind questions, and the ids of resources and plans: the unit-id check must let these pass.
#pragma once
inline bool named_ids_pass(const Unit& unit, const Resource* resource, const PlanEvent& plan)
{
    return unit.id == UnitIdConstants::amphibious_transport || unit_kinds::is_aircraft(unit.id) ||
           (resource && resource->id == 0) || plan.id == 14;
}
