// Loops: the units a country commands on a loop's start tiles leave the map together, as one circuit, and
// travel unseen until the loop arrivals bring them back.
#include "rules/turn/loop_scripts.h"

#include <algorithm>

#include "events/event_conditions.h"
#include "events/loop_event.h"
#include "events/media_names.h"
#include "model/campaign.h"
#include "model/loop_circuit.h"
#include "rules/game.h"
#include "rules/turn/checked_country.h"
#include "rules/turn/turn_view.h"
#include "support/failure.h"
#include "support/political_alignments.h"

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

void handle_loop_scripts(Game& game, TurnView& view, int32_t decision_id)
{
    guarded_engine("handle_loop_scripts", [&] {
        Campaign& campaign = *game.campaign;
        walk_event_list(campaign.loop_event_list, Retirement::on_failed_roll, [&](LoopEvent& event) {
            const Alignment side = checked_country(campaign, event.country_id).alignment;
            const bool moves = (side == A::axis && campaign.axis_turn) || (side == A::allied && !campaign.axis_turn);
            if (!event.flag || !moves) return EventOutcome::skipped;
            bool anyone_there = false;
            for (const auto& item : event.list)
                if (loop_unit_at(campaign, event, event_list_item<MapPosition>(item))) {
                    anyone_there = true;
                    break;
                }
            if (!anyone_there || !event_level_variable_and_link_hold(campaign, *game.options, event, decision_id))
                return EventOutcome::missed;
            if (!event_trigger_roll(game, event)) return EventOutcome::roll_failed;
            send_units_on_loop(game, view, event);
            return EventOutcome::fired;
        });
    });
}

void send_units_on_loop(Game& game, TurnView& view, const LoopEvent& event)
{
    Campaign& campaign = *game.campaign;
    // The computer's departures under the fog of war are not shown.
    if (!(view.turn_in_computer_turn() && game.options->fog_of_war)) {
        view.turn_centre(event_list_item<MapPosition>(event.list.first()));
        view.turn_wait(500);
        for (const auto& item : event.list) {
            const MapPosition& p = event_list_item<MapPosition>(item);
            if (!loop_unit_at(campaign, event, p)) continue;
            view.turn_highlight(p);
            view.turn_wait(50);
        }
        if (!event.popup.empty()) {
            view.turn_event_splash(5000, event.popup, event.country_id, media_names(event.image, "handle_loop_scripts"),
                                   media_names(event.sound, "handle_loop_scripts"));
            view.turn_redraw();
            view.turn_wait(250);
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
        game.remove_unit(p);
        view.turn_redraw();
        view.turn_wait(50);
    }
    // Both sides' views are made anew, so that no mark of the units that left stays on the map.
    game.calculate_fog_of_war(true);
    game.calculate_ai_fog_of_war(true);
    view.turn_redraw();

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

void remove_loop_units_of_country(Game& game, int32_t country_id)
{
    // The country's units on their way whose commander leads for itself leave with the country; circuits
    // left empty stay.
    for (const std::shared_ptr<LoopCircuit>& circuit : game.campaign->loop_list) {
        std::erase_if(circuit->unit_list.items(), [&](const std::shared_ptr<LoopStruct>& traveller) {
            if (!traveller || !traveller->unit) return false;
            const Unit& unit = *traveller->unit;
            return unit.country_id == country_id &&
                   unit.control_id == checked_country(*game.campaign, unit.control_id).parent_id;
        });
    }
}

} // namespace qvk
