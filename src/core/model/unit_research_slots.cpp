/*
 * Holds a fixed table of the research area behind each level slot of a unit type and the combat
 * values it raises, and gives units their values and cost from it. set_unit_values_at_levels walks
 * the three slots through unit_research_slot, rebuilds each listed value, adds up the cost and
 * ends with update_summary_values. Values and slot costs are worked out afresh from template,
 * levels and base cost, so a repeated call with the same input changes nothing.
 */
#include "model/unit_research_slots.h"

#include <array>
#include <optional>

#include "model/campaign.h"
#include "model/combat_summaries.h"
#include "model/country.h"
#include "support/country_ids.h"
#include "support/failure.h"
#include "support/research_areas.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"

namespace qvk {

namespace {

using R = ResearchConstants;
using U = UnitIdConstants;
using CT = CombatTargetStruct;

// Exactly one of the two member pointers is set, and set_unit_values_at_levels tells the kinds
// apart by testing `real`.
ResearchSlotValue real(float CT::*value) { return {value, nullptr}; }
ResearchSlotValue integer(int CT::*value) { return {nullptr, value}; }

using TypeSlots = std::array<std::optional<ResearchSlot>, 3>;

// Slot k of a type sits at index k - 1. No two slots of one type may list the same combat value,
// because each slot overwrites it with template plus increment and the later slot would wipe out
// the earlier gain. A type with any slot needs its first one filled, as slot 1 starts the cost.
std::array<TypeSlots, U::highest_id + 1> make_table()
{
    const ResearchSlot infantry{R::infantry_weapons, {real(&CT::sa), real(&CT::sd)}};
    const ResearchSlot anti_tank{R::anti_tank_weapons, {real(&CT::ta), real(&CT::td)}};
    const ResearchSlot motorization{R::motorization, {integer(&CT::ap)}};
    const ResearchSlot air_range{R::long_range_aircraft,
                                 {integer(&CT::sl), integer(&CT::sn), integer(&CT::ap), integer(&CT::sr)}};
    const ResearchSlot anti_submarine{R::anti_submarine_warfare, {real(&CT::ua), real(&CT::ud)}};

    std::array<TypeSlots, U::highest_id + 1> table{}; // HQs, partisans and transports have no slot
    for (int type : {U::corps, U::army, U::commando, U::engineers}) table[type] = {infantry, anti_tank, motorization};
    table[U::paratroops] = {ResearchSlot{R::long_range_aircraft, {integer(&CT::opr)}}, infantry, anti_tank};
    table[U::anti_tank] = {anti_tank, motorization, std::nullopt};
    table[U::anti_air] = {
        ResearchSlot{R::anti_aircraft_radar,
                     {real(&CT::aa), real(&CT::ba), real(&CT::ca), real(&CT::ad), real(&CT::bd), real(&CT::cd)}},
        motorization, std::nullopt};
    table[U::artillery] = {ResearchSlot{R::artillery,
                                        {real(&CT::sa), real(&CT::ta), real(&CT::aa), real(&CT::ba), real(&CT::na),
                                         real(&CT::ca), real(&CT::ua), integer(&CT::sr)}},
                           motorization, std::nullopt};
    table[U::rockets] = {ResearchSlot{R::rockets, {real(&CT::ra), integer(&CT::sr)}}, motorization, std::nullopt};
    table[U::tank_group] = {ResearchSlot{R::heavy_tanks, {real(&CT::ta), real(&CT::td), real(&CT::sa), real(&CT::sd)}},
                            motorization, std::nullopt};
    table[U::air_fleet] = {ResearchSlot{R::jets, {real(&CT::aa), real(&CT::ad), real(&CT::ba), real(&CT::bd)}},
                           air_range, std::nullopt};
    table[U::tactical_bombers] = {
        ResearchSlot{R::anti_tank_weapons, {real(&CT::sa), real(&CT::ta), real(&CT::aa), real(&CT::ba)}}, air_range,
        ResearchSlot{R::gun_laying_radar, {real(&CT::na), real(&CT::ca), real(&CT::ua)}}};
    table[U::strategic_bombers] = {ResearchSlot{R::heavy_bombers, {real(&CT::ra)}}, air_range, std::nullopt};
    for (int type : {U::battleship, U::cruiser, U::destroyer})
        table[type] = {ResearchSlot{R::gun_laying_radar, {real(&CT::na), real(&CT::ca), real(&CT::bd), real(&CT::nd)}},
                       anti_submarine, std::nullopt};
    table[U::carrier] = {ResearchSlot{R::long_range_aircraft, {integer(&CT::sl), integer(&CT::sn), integer(&CT::sr)}},
                         anti_submarine, ResearchSlot{R::jets, {real(&CT::aa), real(&CT::ad)}}};
    table[U::sub] = {ResearchSlot{R::advanced_subs, {real(&CT::na), real(&CT::ca)}}, std::nullopt, std::nullopt};
    return table;
}

} // namespace

// The pointer leads into a static table, so callers neither own nor free it. Slot 3 of a tank
// group gives null, the same answer as a type or slot out of range.
const ResearchSlot* unit_research_slot(int unit_type, int slot)
{
    static const auto table = make_table();
    if (!is_unit_id(unit_type) || slot < 1 || slot > 3) return nullptr;
    const auto& entry = table[static_cast<size_t>(unit_type)][static_cast<size_t>(slot - 1)];
    return entry ? &*entry : nullptr;
}

// A minor passes to its parent only while it is at war and its research has upgradeable_minors
// set; a null country or research record falls back to the unit's own country.
int32_t research_country_id(const Campaign& campaign, const Unit& unit)
{
    if (is_major_country_id(unit.country_id)) return unit.country_id;
    const Country* minor = campaign.country_array.item(unit.country_id).get();
    if (minor && minor->is_at_war() && minor->research && minor->research->upgradeable_minors) return minor->parent_id;
    return unit.country_id;
}

// Plain means of the stored values, so it must run after those are written. A bomber with aa 3 and
// ba 2 gets o = 2.5. The surface decides first: a carrier is summed up by its naval values, and na
// 4, ca 2, ua 3 give o = 3.
void update_summary_values(const Unit& unit, CombatTargetStruct& v)
{
    using U = UnitIdConstants;
    if (unit.type_id == TypeIdConstants::land) {
        const bool air = unit.id == U::anti_air || unit.id == U::air_fleet || unit.id == U::tactical_bombers ||
                         unit.id == U::strategic_bombers;
        if (air) {
            v.o = (v.aa + v.ba) / 2.0f;
            v.d = (v.ad + v.bd) / 2.0f;
        } else {
            v.o = (v.sa + v.ta) / 2.0f;
            v.d = (v.sd + v.td) / 2.0f;
        }
    } else {
        v.o = (v.na + v.ca + v.ua) / 3.0f;
        v.d = (v.nd + v.cd + v.ud) / 3.0f;
    }
}

// `own` must have its research present. Increments and relative cost come from `own`, only the
// percents from `pricing`. A type without slots keeps its cost and just has its summary
// recomputed.
void set_unit_values_at_levels(Unit& unit, const Country& own, const Research& pricing, int32_t base_cost)
{
    const Research& research = *own.research;
    if (!unit.combat_target_info) throw Failure("The unit has no combat values.");
    CombatTargetStruct& values = *unit.combat_target_info;
    const int levels[3] = {unit.level_1, unit.level_2, unit.level_3};
    const double rc = research.relative_cost;
    for (int k = 1; k <= 3; ++k) {
        const ResearchSlot* slot = unit_research_slot(unit.id, k);
        if (!slot) continue;
        const std::shared_ptr<CombatTargetStruct>& model = own.combat_target_info.item(unit.id);
        if (!model) throw Failure("The country has no combat values for the unit's type.");
        const int level = levels[k - 1];
        for (const ResearchSlotValue& value : slot->values) {
            // With a template value of 4, an increment of 0.5 and level 3 the value becomes 0.5 *
            // 3 + 4 = 5.5; level 0 gives the template's own.
            if (value.real)
                values.*value.real = research.combat_target_values_increment_array.item(slot->area) * float(level) +
                                     (*model).*value.real;
            else
                values.*value.integer = research.increment_array.item(slot->area) * level + (*model).*value.integer;
        }
        const int percent = pricing.upgrade_list.i_th(unit.id).item(k);
        // Slot 1 sets the cost from the base and later slots add to it, each rounded on its own.
        // With base 200, relative cost 100, percents 10 and 5 and levels 2 and 1, the cost is 1.2
        // * 200 = 240, then 10 more, 250.
        if (k == 1)
            unit.cost = rounded(((percent * 0.01 * level * rc) / 100.0 + 1.0) * base_cost);
        else
            unit.cost += rounded(double(int64_t(percent) * base_cost) * 0.01 * level * rc / 100.0);
    }
    update_summary_values(unit, values);
}

} // namespace qvk
