// Loop arrivals: the travellers of the loops back on the map.
#include "rules/turn/loop_arrivals.h"

#include <memory>
#include <optional>

#include "events/plan_event.h"
#include "model/campaign.h"
#include "model/combat_target_struct.h"
#include "model/loop_circuit.h"
#include "model/replay_actions.h"
#include "model/replay_struct.h"
#include "model/tile.h"
#include "model/transport.h"
#include "rules/commits/placement_commit.h"
#include "rules/commits/spotting_commit.h"
#include "rules/game.h"
#include "rules/turn/turn_view.h"
#include "support/failure.h"
#include "support/stored_graph.h"

namespace qvk {

namespace {

// A traveller comes out fit to move: some supply, and all but one of its action points.
void make_ready(Unit& unit)
{
    // Supply is raised to 5 but never cut: 3 becomes 5, 8 stays 8.
    if (unit.supply < 5) unit.set_supply(5);
    // With a maximum of 6 action points the traveller comes out with 5.
    unit.set_action_points(unit.combat_target_info->maximum_action_points() - 1);
}

// The first free tile next to one of the places, the places in their order; none when all are taken.
std::optional<MapPosition> free_tile_around(Game& game, const LinkedList<std::shared_ptr<MapPosition>>& places)
{
    const Campaign& campaign = *game.campaign;
    for (const std::shared_ptr<MapPosition>& place : places) {
        if (!place) continue;
        // The search goes by the type of the place's own tile, not by the type of the traveller.
        const TypeId kind = campaign.tile_map.item(place->x, place->y)->type_id;
        for (const MapPosition& p : game.calculate_range_list_from_position(*place, 1, kind, true))
            if (!game.has_unit(p)) return p;
    }
    // Callers take this as a reason to leave the traveller on its circuit, where the next call
    // tries again.
    return std::nullopt;
}

} // namespace

// Works in four passes: count the turns, bring out those due at a finish, send back those overdue
// to a start, and drop empty circuits. Only the counting looks at the side to move; the later
// passes take travellers of either side. With `advance` false nobody's count changes, but arrivals
// and returns are still handled.
void handle_loop_arrivals(Game& game, TurnView& view, bool advance)
{
    guarded_engine("handle_loop_arrivals", [&] {
        Campaign& campaign = *game.campaign;
        // The arrivals are hidden only when the computer is moving and fog of war is on; either
        // one alone still shows them.
        const bool shown = !(view.turn_in_computer_turn() && game.options->fog_of_war);
        bool someone_out = false;

        // The travellers of the side to move count one more turn.
        if (advance)
            for (const std::shared_ptr<LoopCircuit>& circuit : campaign.loop_list)
                for (const std::shared_ptr<LoopStruct>& traveller : circuit->unit_list)
                    if (campaign.axis_turn ? game.axis_unit(*traveller->unit) : game.allied_unit(*traveller->unit))
                        ++traveller->turns_passed;

        // A traveller on the map again: in its plan, with the record the other player replays.
        auto bring_back = [&](LoopStruct& traveller, const MapPosition& tile) {
            place_unit_and_update_fog(game, traveller.unit, tile);
            if (const std::shared_ptr<PlanEvent>& plan = traveller.plan) {
                // The plan is put back in the campaign's list if it is no longer there, before the
                // traveller's tile is entered in it.
                if (!game.has_plan(*plan)) campaign.plan_event_list.extend(plan);
                game.add_entry_to_plan(tile, *plan);
            }
            if (game.options->email || game.options->network) {
                auto record = std::make_shared<ReplayStruct>();
                record->make(std::make_shared<MapPosition>(tile), nullptr, 0, 0, ReplayAction::unit_placement, 0, {},
                             deep_copy(traveller.unit), false, false);
                view.turn_record(record);
            }
        };
        // Answers true only for the first traveller out in the whole call, as both passes share
        // the flag. The flag is set even when nothing is shown.
        auto centre_once = [&](const MapPosition& tile) {
            if (someone_out) return false;
            someone_out = true;
            if (shown) {
                view.turn_centre(tile);
                view.turn_wait(500);
            }
            return true;
        };

        // Arrivals at a finish tile.
        for (const std::shared_ptr<LoopCircuit>& circuit : campaign.loop_list) {
            // The index moves on only when a traveller stays. After a removal the next one slides
            // into place i, so stepping then would skip it.
            for (int32_t i = 1; i <= circuit->unit_list.count();) {
                LoopStruct& traveller = *circuit->unit_list.i_th(i);
                // Both ends count as due. With a delay of 3 and a failed delay of 6, a traveller
                // at 2 waits, 3 to 6 may arrive, and 7 is left to the pass below.
                if (traveller.turns_passed < circuit->delay || traveller.turns_passed > circuit->failed_delay) {
                    ++i;
                    continue;
                }
                make_ready(*traveller.unit);
                const std::optional<MapPosition> tile = free_tile_around(game, circuit->finish_list);
                // A blocked traveller keeps its place and its count. If the finish stays full
                // until the count passes failed_delay, it goes back to a start instead.
                if (!tile) {
                    ++i;
                    continue;
                }
                centre_once(*tile);
                // Only transports carry this mark, so for other units the cast gives null and
                // nothing is cleared.
                if (auto* transport = dynamic_cast<Transport*>(traveller.unit.get())) transport->moved = false;
                bring_back(traveller, *tile);
                // The waypoints travelled with the unit and are now filed under the tile where it
                // came out.
                if (traveller.waypoint_list) campaign.waypoint_map.put(traveller.waypoint_list, tile->x, tile->y);
                if (shown) {
                    view.turn_layers();
                    view.turn_highlight(*tile);
                }
                // Units and resources are spotted in two separate tests so that both calls run;
                // joined with ||, the second would be left out whenever the first found something.
                if (spot_enemy_units(game, *tile)) view.turn_redraw();
                if (spot_enemy_resources(game, *tile)) view.turn_redraw();
                view.turn_wait(500);
                // Removal comes last because `traveller` refers to an object the list entry holds,
                // which may be gone afterwards.
                circuit->unit_list.remove_i_th(i);
            }
        }
        view.turn_redraw();

        // Travellers that took too long come back where they left.
        for (const std::shared_ptr<LoopCircuit>& circuit : campaign.loop_list) {
            for (int32_t i = 1; i <= circuit->unit_list.count();) {
                LoopStruct& traveller = *circuit->unit_list.i_th(i);
                // This is the rest of the range above: a count equal to failed_delay could still
                // arrive, and one more turn makes it overdue.
                if (traveller.turns_passed <= circuit->failed_delay) {
                    ++i;
                    continue;
                }
                make_ready(*traveller.unit);
                const std::optional<MapPosition> tile = free_tile_around(game, circuit->start_list);
                if (!tile) {
                    ++i;
                    continue;
                }
                // centre_once stands first so that it runs, and sets its flag, even when nothing
                // is shown. The failure notice appears only if this traveller is the first one out
                // in the call.
                if (centre_once(*tile) && shown) {
                    view.turn_splash(5000, view.turn_text("#LOOP_FAILED="), traveller.unit->country_id);
                    view.turn_redraw();
                    view.turn_wait(250);
                }
                bring_back(traveller, *tile);
                if (shown) {
                    view.turn_layers();
                    view.turn_entry(*tile);
                }
                if (spot_enemy_units(game, *tile)) view.turn_redraw();
                circuit->unit_list.remove_i_th(i);
            }
        }

        // Circuits with nobody left on them end.
        for (int32_t i = 1; i <= campaign.loop_list.count();)
            if (campaign.loop_list.i_th(i)->unit_list.is_empty())
                campaign.loop_list.remove_i_th(i);
            else
                ++i;
    });
}

} // namespace qvk
