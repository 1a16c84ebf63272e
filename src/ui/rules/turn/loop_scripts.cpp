// Loops: the units a country commands on a loop's start tiles leave the map together, as one circuit, and
// travel unseen until the loop arrivals bring them back.
#include "events/event_conditions.h"
#include "events/loop_event.h"
#include "events/media_names.h"
#include "model/campaign.h"
#include "model/loop_circuit.h"
#include "support/failure.h"
#include "support/political_alignments.h"
#include "support/vorn_delay.h"
#include "window/game_window.h"

namespace qvk {

namespace {

using A = PoliticalAlignmentConstants;

// The unit on the tile when the loop's country commands it.
std::shared_ptr<Unit> loop_unit_at(const Campaign& campaign, const LoopEvent& event, const MapPosition& p)
{
    const std::shared_ptr<Unit>& unit = campaign.unit_map.item(p.x, p.y);
    return unit && unit->control_id == event.country_id ? unit : nullptr;
}

} // namespace

void GameWindow::handle_loop_scripts(int32_t decision_id)
{
    guarded_window(*this, "handle_loop_scripts", [&] {
        Campaign& campaign = *game->campaign;
        walk_event_list(campaign.loop_event_list, Retirement::on_failed_roll, [&](LoopEvent& event) {
            const int32_t side = country_of(event.country_id).alignment;
            const bool moves = (side == A::axis && campaign.axis_turn) || (side == A::allied && !campaign.axis_turn);
            if (!event.flag || !moves) return EventOutcome::skipped;
            bool anyone_there = false;
            for (const auto& item : event.list)
                if (loop_unit_at(campaign, event, event_list_item<MapPosition>(item))) {
                    anyone_there = true;
                    break;
                }
            if (!anyone_there || !event_level_variable_and_link_hold(campaign, *game->options, event, decision_id))
                return EventOutcome::missed;
            if (!event_trigger_roll(*game, event)) return EventOutcome::roll_failed;
            send_units_on_loop(event);
            return EventOutcome::fired;
        });
    });
}

void GameWindow::send_units_on_loop(const LoopEvent& event)
{
    Campaign& campaign = *game->campaign;
    // The computer's departures under the fog of war are not shown.
    if (!(ai_turn && game->options->fog_of_war)) {
        center_map_on_map_position(event_list_item<MapPosition>(event.list.first()), true);
        wait_milliseconds(500);
        for (const auto& item : event.list) {
            const MapPosition& p = event_list_item<MapPosition>(item);
            if (!loop_unit_at(campaign, event, p)) continue;
            draw_unit_selection_highlight_on_map_surface(p);
            draw_map_to_screen();
            wait_milliseconds(50);
        }
        if (!event.popup.empty()) {
            show_event_splash_message(5000, event.popup, event.country_id,
                                      media_names(event.image, "handle_loop_scripts"),
                                      media_names(event.sound, "handle_loop_scripts"));
            draw_map_layers_on_map_surface();
            draw_map_to_screen();
            wait_milliseconds(250);
        }
    }
    LinkedList<std::shared_ptr<LoopStruct>> travellers;
    for (const auto& item : event.list) {
        const MapPosition& p = event_list_item<MapPosition>(item);
        const std::shared_ptr<Unit> unit = loop_unit_at(campaign, event, p);
        if (!unit) continue;
        auto traveller = std::make_shared<LoopStruct>();
        traveller->make_loop_struct(unit, campaign.plan_map.item(p.x, p.y), campaign.waypoint_map.item(p.x, p.y), 0);
        travellers.extend(traveller);
        game->remove_unit(p);
        draw_map_layers_on_map_surface();
        draw_map_to_screen();
        wait_milliseconds(50);
    }
    // Both sides' views are made anew, so that no mark of the units that left stays on the map.
    calculate_both_fogs_of_war();
    draw_map_layers_on_map_surface();
    draw_map_to_screen();

    LinkedList<std::shared_ptr<MapPosition>> start_list;
    for (const auto& item : event.list) {
        event_list_item<MapPosition>(item);
        start_list.extend(std::static_pointer_cast<MapPosition>(item));
    }
    auto circuit = std::make_shared<LoopCircuit>();
    circuit->make_loop_circuit(std::move(travellers), std::move(start_list), event.finish_list, event.delay,
                               event.failed_delay);
    campaign.loop_list.extend(circuit);
}

void GameWindow::remove_loop_units_of_country(int32_t country_id)
{
    // The country's units on their way whose commander leads for itself leave with the country; circuits
    // left empty stay.
    for (const std::shared_ptr<LoopCircuit>& circuit : game->campaign->loop_list) {
        std::erase_if(circuit->unit_list.items(), [&](const std::shared_ptr<LoopStruct>& traveller) {
            if (!traveller || !traveller->unit) return false;
            const Unit& unit = *traveller->unit;
            return unit.country_id == country_id && unit.control_id == country_of(unit.control_id).parent_id;
        });
    }
}

} // namespace qvk
