// Storms at sea: a ship of the side whose turn ends that stands in a storm may be damaged or lost.
#include "model/transport.h"
#include "rules/combat/combat_calculations.h"
#include "rules/movement/movement_costs.h"
#include "support/failure.h"
#include "support/held_in_32_bits.h"
#include "support/resource_ids.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"
#include "support/weather_states.h"

namespace qvk {
namespace {

using U = UnitIdConstants;

bool is_transport(int32_t id) { return id == U::transport || id == U::amphibious_transport; }

// The entry of the campaign's damage list for a ship type: battleship 1 to submarine 5, the transports 6 and 7.
int32_t damage_entry_of(int32_t id) { return is_transport(id) ? id - 14 : id - 13; }

} // namespace

std::optional<int32_t> CombatCalculations::naval_storm_loss(const MapPosition& position)
{
    return guarded_engine("naval_storm_loss", [&]() -> std::optional<int32_t> {
        const Unit* unit = campaign->unit_map.item(position.x, position.y).get();
        if (!unit || unit->type_id != TypeIdConstants::water) return std::nullopt;
        if (campaign->axis_turn ? !axis_unit(*unit) : !allied_unit(*unit)) return std::nullopt;
        const int32_t zone = campaign->weather_map.item(position.x, position.y);
        if (!options->weather || zone == no_weather_zone || weather_zone(*campaign, zone).sea != SeaState::storms)
            return std::nullopt;
        // The computer's own transports ride out every storm.
        const bool computer_side = campaign->axis_turn == options->axis_ai;
        const bool ship = unit->id >= U::battleship && unit->id <= U::sub;
        if (!ship && !(is_transport(unit->id) && (!options->ai || (!debug_ai && !computer_side)))) return std::nullopt;
        const DamageStruct* damage = campaign->damage_list.i_th(damage_entry_of(unit->id)).get();
        if (!damage) throw Failure("The campaign has no storm damage for unit type " + std::to_string(unit->id) + ".");
        const int32_t loss = random_integer(damage->min_strength_loss, damage->max_strength_loss);
        if (!random_boolean(damage->trigger)) return std::nullopt;
        // In port, or beside a port of its side, a ship is sheltered; its draws are made all the same.
        if (has_resource(position) ||
            adjacent_resource_type(position, TypeIdConstants::water, ResourceIdConstants::port, 0, false))
            return std::nullopt;
        return loss;
    });
}

bool CombatCalculations::apply_naval_storm_loss(const MapPosition& position, int32_t loss)
{
    return guarded_engine("apply_naval_storm_loss", [&] {
        const std::shared_ptr<Unit> unit = campaign->unit_map.item(position.x, position.y);
        if (!unit)
            throw Failure("No ship stands at (" + std::to_string(position.x) + ", " + std::to_string(position.y) +
                          ").");
        if (const int32_t left = strength_less_loss(unit->strength, loss); left >= 1) {
            unit->strength = left;
            return false;
        }
        unit->strength = 0;
        remove_unit(position);
        const Unit* cargo = is_transport(unit->id) ? dynamic_cast<const Transport&>(*unit).unit.get() : nullptr;
        country(unit->control_id); // an unknown controller fails here with its text
        const auto& controller = campaign->country_array.item(unit->control_id);
        if (!controller->losses) throw Failure("Country " + std::to_string(unit->control_id) + " keeps no losses.");
        Array<int>& losses = controller->losses->unit_losses_array;
        const auto count_lost = [&](int32_t type) {
            losses.put(held_in_32_bits(int64_t(losses.item(type)) + 1), type);
        };
        count_lost(unit->id);
        if (cargo) count_lost(cargo->id);
        // The name goes back out of the build list: a transport's is its cargo's.
        const Unit& named = cargo ? *cargo : *unit;
        if (!is_transport(unit->id) || cargo) {
            if (build_list_has_unit_name(unit->country_id, named.id, named.name))
                remove_build_list_name(unit->country_id, named.id, named.name);
        }
        return true;
    });
}

} // namespace qvk
