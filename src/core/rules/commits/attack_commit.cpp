/*
 * Applies what an attack changes besides strength: action points, strikes, fog marks, loss counts
 * and the pool of unit names. The functions share no state of their own and write straight to the
 * campaign reached through the game. They leave most preconditions to the caller, such as a unit
 * standing on the given tile. The destroyed unit is passed in rather than looked up, because it
 * may have left the map already. A diving submarine is the one case that can write replay records
 * instead of moving on the map.
 */
#include "rules/commits/attack_commit.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "model/campaign.h"
#include "model/losses_struct.h"
#include "model/reinforce_reformation_struct.h"
#include "model/replay_actions.h"
#include "model/replay_struct.h"
#include "model/transport.h"
#include "model/unit_kinds.h"
#include "rules/commits/move_commit.h"
#include "rules/commits/placement_commit.h"
#include "rules/game.h"
#include "support/held_in_32_bits.h"
#include "support/options.h"
#include "support/stored_graph.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"

namespace qvk {

void pay_for_attack_from_where_it_stands(Game& game, Unit& attacker)
{
    // The attack's cost is taken in 64 bits: a saved game may hold any number of points.
    if (unit_kinds::fires_from_where_it_stands(attacker.id))
        attacker.set_action_points(0);
    else
        attacker.set_action_points(int32_t(
            std::max<int64_t>(0, int64_t(attacker.action_points) - game.campaign->movement_cost_list.i_th(12))));
    // Strikes stop at zero: 3 becomes 2, while 1 and 0 both become 0.
    attacker.set_strikes(attacker.strikes < 2 ? 0 : attacker.strikes - 1);
}

bool reveal_hidden_unit(Game& game, const MapPosition& at)
{
    Map<Fog>& fog = game.campaign->fog_of_war_map;
    // Only a hidden mark is turned into a spotted one; any other fog value stays as it is.
    if (fog.item(at.x, at.y) != Fog::hidden) return false;
    fog.put(Fog::spotted, at.x, at.y);
    return true;
}

void commit_defensive_reaction(Game& game, const MapPosition& at)
{
    // The unit is dereferenced without a test, so the caller must pass an occupied tile.
    end_unit_turn(*game.campaign->unit_map.item(at.x, at.y));
    reveal_hidden_unit(game, at);
}

void keep_attacker_for_another_strike(Game& game, Unit& attacker, const MapPosition& left)
{
    game.campaign->fog_of_war_map.put(Fog::unmarked, left.x, left.y);
    attacker.set_action_points(0);
    // There is no floor here as there is when paying for a standing attack, so the caller must
    // have checked for two strikes: 2 becomes 1.
    attacker.set_strikes(attacker.strikes - 1);
}

void record_unit_destroyed_in_combat(Game& game, const Unit& unit, bool defender)
{
    using U = UnitIdConstants;
    const Campaign& c = *game.campaign;
    // The loss goes to the country in control of the unit, while the name further down goes back
    // to the country it belongs to; the two can differ.
    if (const auto& commander = c.country_array.item(unit.control_id); commander && commander->losses) {
        Array<int>& losses = commander->losses->unit_losses_array;
        if (losses.valid_index(unit.id)) losses.put(held_in_32_bits(int64_t(losses.item(unit.id)) + 1), unit.id);
        if (defender && (unit.id == U::transport || unit.id == U::amphibious_transport)) {
            const auto* transport = dynamic_cast<const Transport*>(&unit);
            if (transport && transport->unit && losses.valid_index(transport->unit->id))
                losses.put(held_in_32_bits(int64_t(losses.item(transport->unit->id)) + 1), transport->unit->id);
        }
    }
    if (unit.id == U::partisans || unit.id == U::transport || unit.id == U::amphibious_transport) return;
    const int32_t kind = unit.id, owner = unit.country_id;
    const std::string& name = unit.name;
    bool reformable = false;
    // Entries are read one past the type's number, so type 3 uses entry 4. A type without an entry
    // cannot be formed again.
    if (c.reinforce_reformation_list.valid_index(kind + 1)) {
        const auto& rule = c.reinforce_reformation_list.i_th(kind + 1);
        reformable = rule && rule->reformable && unit.supply >= rule->min_supply;
    }
    if (game.build_list_has_unit_name(owner, kind, name)) {
        if (reformable)
            game.replace_build_list_name(owner, kind, name, name + "*");
        else
            game.remove_build_list_name(owner, kind, name);
    } else if (reformable) {
        // A name absent from the list is added only in its starred form; if the unit is not
        // reformable either, the list stays untouched.
        game.add_build_list_name(owner, kind, name + "*");
    }
}

bool dive_submarine(Game& game, ReplayList& records, const MapPosition& submarine, bool computer_moving)
{
    using TileKind = TypeIdConstants;
    const MapPosition& s = submarine;
    const std::shared_ptr<Unit> sub = game.campaign->unit_map.item(s.x, s.y);
    if (!sub) return false;
    std::vector<MapPosition> candidates;
    for (const MapPosition& p : game.calculate_range_list_from_position(s, 2, sub->type_id, true)) {
        if (game.has_unit(p) || game.has_resource(p)) continue;
        // The two calls differ in their last flag, and a ship found by either one rules the tile
        // out.
        if (game.adjacent_units(1, p, TileKind::water, TileKind::water, false, true) ||
            game.adjacent_units(1, p, TileKind::water, TileKind::water, false, false))
            continue;
        if (game.calculate_distance_between_naval_positions(s, p) > 2.0f) continue;
        if (game.naval_connection_map.item(p.x, p.y) != game.naval_connection_map.item(s.x, s.y)) continue;
        candidates.push_back(p);
    }
    if (candidates.empty()) return false;
    // The draw starts at 1 and the index at 0: with three candidates, a draw of 3 takes index 2.
    const MapPosition new_position = candidates[size_t(game.random_integer(1, int32_t(candidates.size())) - 1)];
    const Options& o = *game.options;
    const bool record = o.email || o.network || computer_moving;
    if (record) {
        auto leaves = std::make_shared<ReplayStruct>();
        leaves->make(std::make_shared<MapPosition>(s), nullptr, 0, 0, ReplayAction::unit_leaves, 0, {}, nullptr, false,
                     false);
        records.extend(leaves);
    }
    if (!computer_moving) remove_unit_and_clear_fog(game, s);
    if (record) {
        auto surfaces = std::make_shared<ReplayStruct>();
        surfaces->make(std::make_shared<MapPosition>(new_position), nullptr, 0, 0, ReplayAction::unit_placement, 0, {},
                       deep_copy(sub), false, false);
        records.extend(surfaces);
    }
    // False here means only that the map is unchanged; the two records have already been added.
    if (computer_moving) return false;
    place_unit_and_update_fog(game, sub, new_position);
    return true;
}

} // namespace qvk
