/*
 * Writes the end of a move straight into the units, the HQ lists and the fog map, in small steps
 * that the caller strings together. An ordinary move alters the unit itself, while operational
 * movement works on a deep copy that takes the original's place on the map. Steps that concern one
 * kind of unit pick it out by dynamic_cast or id and pass over the rest.
 */
#include "rules/commits/move_commit.h"

#include "model/campaign.h"
#include "model/engineers.h"
#include "model/fortification.h"
#include "model/land_unit.h"
#include "model/morale.h"
#include "model/paratroops.h"
#include "model/resource.h"
#include "model/terrain_struct.h"
#include "model/transport.h"
#include "model/unit_kinds.h"
#include "rules/commits/placement_commit.h"
#include "rules/commits/purchase_commit.h"
#include "rules/game.h"
#include "rules/supply/unit_supply_calculations.h"
#include "support/stored_graph.h"
#include "support/unit_ids.h"
#include "support/unit_pictures.h"

namespace qvk {

void end_unit_turn(Unit& unit)
{
    unit.set_action_points(0);
    unit.set_strikes(0);
}

void commit_unit_move_end(Game& game, Unit& unit, const MapPosition& at)
{
    using U = UnitIdConstants;
    // Zeroes first: the transport branches below hand one action point back, which this call would
    // wipe if it came later.
    end_unit_turn(unit);
    if (auto* transport = dynamic_cast<Transport*>(&unit)) {
        const std::shared_ptr<Resource>& resource = game.campaign->resource_map.item(at.x, at.y);
        // A resource at strength 4 leaves the transport with no points and its moved mark
        // untouched; strength 5 gives both.
        if (unit.id == U::transport && resource && resource->strength >= 5) {
            unit.set_action_points(1);
            transport->moved = true;
        } else if (unit.id == U::amphibious_transport) {
            // Only the action point depends on the unload list; the moved mark is set even when
            // the list is empty.
            if (!game.calculate_unit_unload_list(at, unit.country_id, true, false).is_empty())
                unit.set_action_points(1);
            transport->moved = true;
        }
    }
    if (auto* land = dynamic_cast<LandUnit*>(&unit)) land->entrenchment = 0;
}

int32_t land_paratroops(Game& game, Paratroops& paratroops, const MapPosition& at)
{
    const Campaign& campaign = *game.campaign;
    paratroops.set_action_points(1);
    paratroops.set_strikes(1);
    paratroops.set_supply(10);
    // Reckoned after the supply is set, because the calculation is handed the unit itself and
    // would otherwise meet the earlier supply.
    paratroops.set_morale(game.calculate_individual_unit_morale(paratroops));
    paratroops.unloaded = true;
    game.clear_hq_attached_unit_list_of_old_unit_position(at, paratroops.country_id);
    int32_t left = 0;
    if ((campaign.terrain_map.item(at.x, at.y) || campaign.resource_map.item(at.x, at.y)) && game.random_boolean(50)) {
        // The draw is the strength left, not the loss: strength 7 halves to 3 as the lower bound.
        // A draw of 0 changes nothing and is answered like a landing without casualties.
        left = game.random_integer(paratroops.strength / 2, strength_less_loss(paratroops.strength, 1));
        if (left > 0) paratroops.set_strength(left);
    }
    return left;
}

void follow_moved_unit(Game& game, LandUnit* land, const MapPosition& from, const MapPosition& to)
{
    Campaign& campaign = *game.campaign;
    if (land && land->id != UnitIdConstants::hq)
        game.update_hq_attached_unit_list_with_new_unit_position(from, to, land->country_id);
    if (land) {
        if (campaign.axis_turn)
            UnitSupplyCalculations(game).calculate_axis_hq_attachment_range_lists();
        else
            UnitSupplyCalculations(game).calculate_allied_hq_attachment_range_lists();
    }
    // A unit that stayed put still stands on this tile, so its fog value must not be wiped.
    if (!(to == from)) campaign.fog_of_war_map.put(Fog::unmarked, from.x, from.y);
}

std::shared_ptr<Unit> unit_after_operational_move(Game& game, const Unit& unit)
{
    const Morale& morale = *game.campaign->morale;
    const std::shared_ptr<Unit> moved = deep_copy(unit);
    end_unit_turn(*moved);
    if (auto* land = dynamic_cast<LandUnit*>(moved.get())) land->entrenchment = 0;
    if (auto* engineers = dynamic_cast<Engineers*>(moved.get())) engineers->fortification_start_date = nullptr;
    if (auto* paratroops = dynamic_cast<Paratroops*>(moved.get())) paratroops->prepared = false;
    const float m = moved->morale;
    const int32_t r = game.random_integer(morale.operational_min_loss, morale.operational_max_loss);
    // Morale 80 with a draw of 10 loses 10 percent of itself, 8, and arrives at 72.
    moved->set_morale(m - r * 0.01f * m);
    return moved;
}

void commit_operational_move(Game& game, const MapPosition& from, const MapPosition& to,
                             const std::function<void()>& arrived)
{
    const std::shared_ptr<Unit> unit = game.campaign->unit_map.item(from.x, from.y);
    // The copy goes up before the original comes down, so both are on the map while arrived runs.
    // The two tiles must differ, since the last step empties the starting one.
    place_unit_and_update_fog(game, unit_after_operational_move(game, *unit), to);
    arrived();
    game.clear_hq_attached_unit_list_of_old_unit_position(from, unit->country_id);
    remove_unit_and_clear_fog(game, from);
}

void show_landed_picture(Game& game, Unit& unit)
{
    unit.set_index(unit_kind_picture(nation_set_of(*game.campaign, unit), unit.id));
}

void relist_in_hq_lists(Game& game, const Unit& unit, const MapPosition& from, const MapPosition& to)
{
    game.update_hq_attached_unit_list_with_new_unit_position(from, to, unit.country_id);
}

// relist_in_hq_lists checks nothing about the unit, so the filter sits here for callers with mixed
// kinds.
void follow_unit_in_hq_lists(Game& game, const Unit& unit, const MapPosition& from, const MapPosition& to)
{
    if (dynamic_cast<const LandUnit*>(&unit) && unit.id != UnitIdConstants::hq)
        relist_in_hq_lists(game, unit, from, to);
}

void end_drop(Paratroops& paratroops) { paratroops.set_prepared(false); }

void stop_unit_on(Game& game, const MapPosition& at)
{
    if (const std::shared_ptr<Unit>& unit = game.campaign->unit_map.item(at.x, at.y)) unit->set_action_points(0);
}

std::shared_ptr<Unit> unit_with_action_points(const Unit& unit, int32_t action_points, int32_t strikes)
{
    const std::shared_ptr<Unit> copy = deep_copy(unit);
    copy->set_action_points(action_points);
    copy->set_strikes(strikes);
    return copy;
}

void entrench_in_fortification(Game& game, LandUnit& land, const MapPosition& at)
{
    const Campaign& campaign = *game.campaign;
    const auto* fortification = dynamic_cast<const Fortification*>(campaign.resource_map.item(at.x, at.y).get());
    // An empty tile or another resource gives a null pointer; that, or no list entry 12 places
    // past the id, leaves the entrenchment as it was.
    if (!fortification || !campaign.terrain_defence_list.valid_index(fortification->id + 12)) return;
    const int32_t m = campaign.terrain_defence_list.i_th(fortification->id + 12)->me;
    // Only raises: a value of 5 halves to 2, so entrenchment 1 becomes 2 and 3 stays 3.
    if (land.entrenchment < m / 2) land.entrenchment = m / 2;
}

} // namespace qvk
