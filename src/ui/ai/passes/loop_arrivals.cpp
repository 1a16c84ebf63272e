// Loop arrivals: the units travelling a loop off the map count their turns and come back, next to a finish
// tile once their circuit's delay is over, or next to a start tile when they have travelled too long.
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
#include "support/failure.h"
#include "support/stored_graph.h"
#include "window/game_window.h"

namespace qvk {

namespace {

constexpr int32_t unit_placed_record = ReplayAction::unit_placement;

// A traveller comes out fit to move: some supply, and all but one of its action points.
void make_ready(Unit& unit)
{
    if (unit.supply < 5) unit.set_supply(5);
    unit.set_action_points(unit.combat_target_info->maximum_action_points() - 1);
}

} // namespace

std::optional<MapPosition> GameWindow::free_tile_around(const LinkedList<std::shared_ptr<MapPosition>>& places)
{
    const Campaign& campaign = *game->campaign;
    for (const std::shared_ptr<MapPosition>& place : places) {
        if (!place) continue;
        const TypeId kind = campaign.tile_map.item(place->x, place->y)->type_id;
        for (const MapPosition& p : game->calculate_range_list_from_position(*place, 1, kind, true))
            if (!game->has_unit(p)) return p;
    }
    return std::nullopt;
}

void GameWindow::handle_loop_arrivals(bool advance)
{
    guarded_window(*this, "handle_loop_arrivals", [&] {
        Campaign& campaign = *game->campaign;
        const bool shown = !(ai_turn && game->options->fog_of_war);
        bool someone_out = false;

        // The travellers of the side to move count one more turn.
        if (advance)
            for (const std::shared_ptr<LoopCircuit>& circuit : campaign.loop_list)
                for (const std::shared_ptr<LoopStruct>& traveller : circuit->unit_list)
                    if (campaign.axis_turn ? game->axis_unit(*traveller->unit) : game->allied_unit(*traveller->unit))
                        ++traveller->turns_passed;

        // A traveller on the map again: in its plan, with the record the other player replays.
        auto bring_back = [&](LoopStruct& traveller, const MapPosition& tile) {
            add_unit_and_update_fog_of_war_map(traveller.unit, tile);
            if (const std::shared_ptr<PlanEvent>& plan = traveller.plan) {
                if (!game->has_plan(*plan)) campaign.plan_event_list.extend(plan);
                game->add_entry_to_plan(tile, *plan);
            }
            if (game->options->email || game->options->network) {
                auto record = std::make_shared<ReplayStruct>();
                record->make(std::make_shared<MapPosition>(tile), nullptr, 0, 0, unit_placed_record, 0, {},
                             deep_copy(traveller.unit), false, false);
                replay_list.extend(record);
            }
        };
        auto centre_once = [&](const MapPosition& tile) {
            if (someone_out) return false;
            someone_out = true;
            if (shown) {
                center_map_on_map_position(tile, true);
                wait_milliseconds(500);
            }
            return true;
        };

        // Arrivals at a finish tile.
        for (const std::shared_ptr<LoopCircuit>& circuit : campaign.loop_list) {
            for (int32_t i = 1; i <= circuit->unit_list.count();) {
                LoopStruct& traveller = *circuit->unit_list.i_th(i);
                if (traveller.turns_passed < circuit->delay || traveller.turns_passed > circuit->failed_delay) {
                    ++i;
                    continue;
                }
                make_ready(*traveller.unit);
                const std::optional<MapPosition> tile = free_tile_around(circuit->finish_list);
                if (!tile) {
                    ++i;
                    continue;
                }
                centre_once(*tile);
                if (auto* transport = dynamic_cast<Transport*>(traveller.unit.get())) transport->moved = false;
                bring_back(traveller, *tile);
                if (traveller.waypoint_list) campaign.waypoint_map.put(traveller.waypoint_list, tile->x, tile->y);
                if (shown) {
                    draw_map_layers_on_map_surface();
                    draw_unit_selection_highlight_on_map_surface(*tile);
                    draw_map_to_screen();
                }
                animate_spotted_enemy_units(*tile);
                animate_spotted_enemy_resources(*tile);
                wait_milliseconds(500);
                circuit->unit_list.remove_i_th(i);
            }
        }
        draw_map_layers_on_map_surface();
        draw_map_to_screen();

        // Travellers that took too long come back where they left.
        for (const std::shared_ptr<LoopCircuit>& circuit : campaign.loop_list) {
            for (int32_t i = 1; i <= circuit->unit_list.count();) {
                LoopStruct& traveller = *circuit->unit_list.i_th(i);
                if (traveller.turns_passed <= circuit->failed_delay) {
                    ++i;
                    continue;
                }
                make_ready(*traveller.unit);
                const std::optional<MapPosition> tile = free_tile_around(circuit->start_list);
                if (!tile) {
                    ++i;
                    continue;
                }
                if (centre_once(*tile) && shown) {
                    show_splash_message(5000, window_text("#LOOP_FAILED="), traveller.unit->country_id);
                    draw_map_layers_on_map_surface();
                    draw_map_to_screen();
                    wait_milliseconds(250);
                }
                bring_back(traveller, *tile);
                if (shown) {
                    draw_map_layers_on_map_surface();
                    draw_map_entry_to_screen(*tile);
                }
                animate_spotted_enemy_units(*tile);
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
