/*
 * Prices sea and rail moves, charges for them, and carries a land unit onto a transport and off
 * again. The land unit is never copied: the transport holds a pointer to the same object, so what
 * is written to the cargo on landing is written to the unit that embarked. Embarking and landing
 * follow one order: build or settle the unit, place the arriving one, run the caller's callback,
 * then clear the tile left behind. Payment is a separate call that neither of them makes.
 */
#include "rules/commits/transport_commit.h"

#include <cmath>

#include "model/campaign.h"
#include "model/combat_target_struct.h"
#include "model/land_unit.h"
#include "model/research.h"
#include "model/resource.h"
#include "model/transport.h"
#include "rules/commits/placement_commit.h"
#include "rules/commits/purchase_commit.h"
#include "rules/game.h"
#include "support/held_in_32_bits.h"
#include "support/stored_graph.h"
#include "support/unit_ids.h"
#include "support/unit_pictures.h"

namespace qvk {

int32_t movement_cost_in_mpp(const Campaign& campaign, const Unit& unit, int32_t entry)
{
    // The entry is a percentage: entry 10 on a unit costing 125 gives 12.5. Research at level 1
    // with increment 10 takes off 1.25, and 11.25 is floored to 11.
    const double price = double(movement_cost_entry(campaign, entry) * unit.cost) * 0.01;
    const Research& research = *campaign.country_array.item(unit.country_id)->research;
    const double level = research.level_array.item(15), increment = research.increment_array.item(15);
    return static_cast<int32_t>(std::floor(price - price * increment / 100.0 * level));
}

void pay_movement_cost(Game& game, const Unit& unit, int32_t entry)
{
    // The payer is found by control_id, while the research discount comes from country_id, so the
    // two can be different countries for one unit.
    Campaign& campaign = *game.campaign;
    Country& payer = *campaign.country_array.item(unit.control_id);
    payer.set_mpp(payer.mpp - movement_cost_in_mpp(campaign, unit, entry));
}

int32_t transport_action_points(int32_t supply, int32_t maximum)
{
    // With a maximum of 4, supply 6 gives 4, supply 5 gives 3 and supply 0 gives 2. The test for a
    // maximum of 1 comes first because both other branches would turn it into 0.
    return supply > 5 || maximum == 1 ? maximum : supply > 0 ? maximum - 1 : maximum / 2;
}

std::shared_ptr<Transport> transport_for_voyage(Game& game, const std::shared_ptr<Unit>& land_unit,
                                                const MapPosition& start, bool amphibious, const std::string& name)
{
    const Campaign& campaign = *game.campaign;
    const int32_t k = nation_set_of(campaign, *land_unit);
    const int32_t kind = amphibious ? UnitIdConstants::amphibious_transport : UnitIdConstants::transport;
    // The picture list holds ready-made units that serve as templates, so the entry is deep-copied
    // before any country, strength or name is written to it. The chosen column must hold a
    // Transport, as the cast result is used unchecked.
    auto transport = std::dynamic_pointer_cast<Transport>(
        deep_copy(game.unit_sprite_data_list->i_th(unit_picture(k, unit_pictures_per_row - (amphibious ? 3 : 4)))));
    if (auto land = std::dynamic_pointer_cast<LandUnit>(land_unit)) land->entrenchment = 0;
    transport->unit = land_unit;
    transport->set_country_id(land_unit->country_id);
    transport->set_control_id(land_unit->control_id);
    transport->set_strength(land_unit->strength);
    transport->set_experience(land_unit->experience);
    transport->set_morale(land_unit->morale);
    // Copied because the next two lines overwrite attack and defence, which would otherwise change
    // the country's own table for the kind.
    auto values = deep_copy(campaign.country_array.item(land_unit->country_id)->combat_target_info.item(kind));
    values->set_o((values->naval_attack() + values->carrier_attack() + values->submarine_attack()) / 3);
    values->set_d((values->naval_defence() + values->carrier_defence() + values->submarine_defence()) / 3);
    transport->set_combat_target_info(values);
    if (amphibious) {
        transport->set_action_points(0);
        transport->set_supply(10);
        // Comes after supply and the land unit's morale are set, so the calculation is handed a
        // transport that already has both.
        transport->set_morale(game.calculate_individual_unit_morale(*transport));
    } else {
        const std::shared_ptr<Resource>& port = campaign.resource_map.item(start.x, start.y);
        // A start tile without a resource counts as supply 0, which gives half the action points.
        const int32_t supply = port ? port->strength : 0;
        transport->set_supply(supply);
        transport->set_action_points(transport_action_points(supply, values->maximum_action_points()));
    }
    transport->set_name(name);
    return transport;
}

Landing unload_cargo(Game& game, Transport& transport, const MapPosition& from, const MapPosition& to)
{
    // Supply and strength go onto the cargo first, since the casualty rolls below read and change
    // them.
    Unit& cargo = *transport.unit;
    Landing landing;
    cargo.set_supply(transport.id == UnitIdConstants::transport ? 5 : held_in_32_bits(int64_t(transport.supply) + 1));
    cargo.set_strength(transport.strength);
    if (transport.id == UnitIdConstants::amphibious_transport && !game.has_resource(from) &&
        game.enemy_tile(game.tile_at(to))) {
        // Strength 10 that is hit drops to between 5 and 9. Strength 1 draws 0, which is not
        // applied, so the cargo survives at 1, yet the hit is still recorded in the landing.
        auto roll = [&](bool happens) {
            if (!happens) return;
            const int32_t strength = cargo.strength;
            const int32_t left = game.random_integer(strength / 2, strength_less_loss(strength, 1));
            if (left >= 1) cargo.set_strength(left);
            landing.strengths_after_casualties.push_back(cargo.strength);
        };
        // Transport supply 7 makes cargo supply 8 and a chance argument of 30; a full transport's
        // 10 makes 11 and an argument of 0.
        roll(game.random_boolean(held_in_32_bits(110 - 10 * int64_t(cargo.supply))));
        // The second roll starts from the strength the first one left. On a tile with neither
        // terrain nor resource no random number is drawn, so changing this condition shifts later
        // draws.
        if (game.campaign->terrain_map.item(to.x, to.y) || game.has_resource(to)) roll(game.random_boolean(50));
    }
    cargo.set_morale(transport.morale);
    cargo.set_morale(game.calculate_individual_unit_morale(cargo));
    cargo.set_action_points(1);
    cargo.set_strikes(1);
    if (auto* land = dynamic_cast<LandUnit*>(&cargo)) land->unloaded = true;
    return landing;
}

std::shared_ptr<Transport> commit_embarkation(Game& game, const MapPosition& at, const MapPosition& start,
                                              bool amphibious, const std::string& name,
                                              const std::function<void()>& at_sea)
{
    // `at` must hold a unit and differ from `start`: the transport is placed first, and the last
    // step empties `at`. During `at_sea` both units are on the map.
    const std::shared_ptr<Unit> land_unit = game.campaign->unit_map.item(at.x, at.y);
    const std::shared_ptr<Transport> transport = transport_for_voyage(game, land_unit, start, amphibious, name);
    place_unit_and_update_fog(game, transport, start);
    at_sea();
    game.clear_hq_attached_unit_list_of_old_unit_position(at, land_unit->country_id);
    remove_unit_and_clear_fog(game, at);
    return transport;
}

Landing set_cargo_ashore(Game& game, const MapPosition& from, const MapPosition& to,
                         const std::function<void(const Landing&)>& ashore)
{
    // A unit of another kind on `from` makes this reference cast throw, before anything has
    // changed.
    auto& transport = dynamic_cast<Transport&>(*game.campaign->unit_map.item(from.x, from.y));
    const std::shared_ptr<Unit> cargo = transport.unit;
    // Settled before the cargo is placed, because the casualty test asks whether `to` is an enemy
    // tile, and that has to be answered as it was before the landing.
    const Landing landing = unload_cargo(game, transport, from, to);
    place_unit_and_update_fog(game, cargo, to);
    ashore(landing);
    remove_unit_and_clear_fog(game, from);
    return landing;
}

} // namespace qvk
