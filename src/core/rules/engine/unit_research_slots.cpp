/*
 * Keeps one table, by unit type and then slot, of the research area and combat values behind each
 * level. It is built whole at the first lookup and only read after that, so the pointers handed
 * out stay valid until the program's exit and callers don't own what they point to. Callers such
 * as upgradeable_unit ask slot by slot and skip a null answer.
 */
#include "rules/engine/unit_research_slots.h"

#include <array>
#include <optional>

#include "support/research_areas.h"
#include "support/unit_ids.h"

namespace qvk {

namespace {

using R = ResearchConstants;
using U = UnitIdConstants;
using CT = CombatTargetStruct;

// Just one of the two pointers is set, so the one that isn't null tells a reader the value's type.
ResearchSlotValue real(float CT::*value) { return {value, nullptr}; }
ResearchSlotValue integer(int CT::*value) { return {nullptr, value}; }

using TypeSlots = std::array<std::optional<ResearchSlot>, 3>;

// An entry's place in its row is its slot number less one, and upgradeable_unit compares slot k
// with the unit's level_k. Reordering a row would tie stored levels to another research area.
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
    // Long range aircraft comes first here, so infantry and anti-tank weapons sit one slot later
    // than for a corps.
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
    // The first slot follows the same area as the shared anti_tank slot but raises sa, ta, aa and
    // ba and not td, so that constant can't serve here.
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

const ResearchSlot* unit_research_slot(int unit_type, int slot)
{
    static const auto table = make_table();
    // Both indexes are checked before the table is read. Slots count from 1, so slot 3 reads index
    // 2: jets for a carrier, an empty entry and so null for a sub.
    if (!is_unit_id(unit_type) || slot < 1 || slot > 3) return nullptr;
    const auto& entry = table[static_cast<size_t>(unit_type)][static_cast<size_t>(slot - 1)];
    return entry ? &*entry : nullptr;
}

} // namespace qvk
