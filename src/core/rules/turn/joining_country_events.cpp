// The unit events of a country that enters the war, tried once its starting units stand.
#include "rules/turn/joining_country_events.h"

#include "events/event_conditions.h"
#include "events/unit_event.h"
#include "model/campaign.h"
#include "model/replay_actions.h"
#include "model/replay_struct.h"
#include "model/resource.h"
#include "rules/commits/placement_commit.h"
#include "rules/game.h"
#include "rules/turn/turn_view.h"
#include "rules/turn/unit_event_units.h"
#include "support/failure.h"
#include "support/stored_graph.h"

namespace qvk {

// Brings the extra units that events grant a country on entering the war. The handler walks the
// campaign's unit events and passes them to try_unit_event_of_joining_country, which tests the
// conditions, looks for room, rolls the chance and only then puts units on the map. The outcome it
// returns goes back to the walk. Units placed are also recorded for e-mail and network games, with
// a deep copy, so that later changes to the unit on the map do not alter the record.
void record_unit_placed(Game& game, TurnView& view, const MapPosition& position, const std::shared_ptr<Unit>& unit)
{
    if (!game.options->email && !game.options->network) return;
    auto record = std::make_shared<ReplayStruct>();
    record->make(std::make_shared<MapPosition>(position), nullptr, 0, 0, ReplayAction::unit_placement, 0, {},
                 deep_copy(unit), false, false);
    view.turn_record(record);
}

// The tests run before anything on the map changes. An event of another country, one switched off,
// or a country not fit to receive units gives skipped; a condition that does not hold or a lack of
// room gives missed.
EventOutcome try_unit_event_of_joining_country(Game& game, TurnView& view, UnitEvent& event, int32_t country_id)
{
    const Campaign& campaign = *game.campaign;
    const Options& options = *game.options;
    const auto& k = campaign.country_array.item(event.country_id);
    if (event.country_id != country_id || !event.flag || !k || k->activation != Country::at_war || k->surrendered ||
        k->annexed || k->capitals_list.is_empty())
        return EventOutcome::skipped;
    if (!country_conditions_hold(campaign, event.variable_condition_list, ConditionForm::war_status) ||
        !any_range_condition_holds(game, event.list, event_date_reached(campaign, event.date)))
        return EventOutcome::missed;
    if (!event.map_position) throw Failure("a unit event has no position");
    const MapPosition m = *event.map_position;
    const Tile& tile = game.tile_at(m);
    const Country& controller = *campaign.country_array.item(tile.control_id);
    const Country& owner = *campaign.country_array.item(tile.country_id);
    // The tile must be held by the event country's side, and the country whose land it is must be
    // at war. A tile that an ally holds in a country still at peace therefore does not serve.
    if (controller.alignment != k->alignment ||
        (owner.activation != Country::at_war && tile.country_id != event.country_id))
        return EventOutcome::missed;
    // Room: a trial unit made from the event's unit under its list's cursor looks for a place and is dropped.
    const auto& resource = campaign.resource_map.item(m.x, m.y);
    // A free tile with a resource of strength 5 or more needs no trial. At strength 4, with no
    // resource, or with a unit on it, the trial decides whether there is room elsewhere.
    if (game.has_unit(m) || !resource || resource->resource_strength() < 5) {
        if (event.unit_list.is_empty() || !event.unit_list.item()) return EventOutcome::missed;
        const std::shared_ptr<Unit> trial = new_unit_of_event(game, event, *event.unit_list.item());
        if (!event_unit_position(game, event, trial, EventOperateList::operational)) return EventOutcome::missed;
    }
    if (!event_level_variable_and_link_hold(campaign, options, event, 0)) return EventOutcome::missed;
    // The roll comes last because a failed roll is an outcome of its own, and the walk is started
    // with Retirement::on_failed_roll. Rolled earlier, an event that merely lacks room could end
    // that way too.
    if (!event_trigger_roll(game, event)) return EventOutcome::roll_failed;

    view.turn_wait_cursor();
    for (const std::shared_ptr<Unit>& model : event.unit_list) {
        if (!model) continue;
        const std::shared_ptr<Unit> unit = new_unit_of_event(game, event, *model);
        // A unit with no place is dropped; the event's other units still come.
        if (const std::shared_ptr<MapPosition> p =
                event_unit_position(game, event, unit, EventOperateList::operational)) {
            // The unit is placed before the next one looks for a position, so the next search
            // meets the map with this tile already taken.
            place_unit_and_update_fog(game, unit, *p);
            record_unit_placed(game, view, *p, unit);
        }
    }
    event.unit_list.finish();
    view.turn_default_cursor();
    // The event counts as fired once the roll succeeds, even if none of its units found a place.
    return EventOutcome::fired;
}

void handle_unit_events_of_joining_country(Game& game, TurnView& view, int32_t country_id)
{
    walk_event_list(game.campaign->unit_event_list, Retirement::on_failed_roll,
                    [&](UnitEvent& event) { return try_unit_event_of_joining_country(game, view, event, country_id); });
}

} // namespace qvk
