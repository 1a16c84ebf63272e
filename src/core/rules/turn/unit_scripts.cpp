// Unit events: a country at war gets new units at or near a place, on a date or before it when a side's
// units come near one of the event's places, as long as there is room for them there.
#include "rules/turn/unit_scripts.h"

#include "events/event_conditions.h"
#include "events/unit_event.h"
#include "model/campaign.h"
#include "model/resource.h"
#include "rules/commits/placement_commit.h"
#include "rules/game.h"
#include "rules/turn/checked_country.h"
#include "rules/turn/event_firing.h"
#include "rules/turn/turn_view.h"
#include "rules/turn/unit_event_units.h"
#include "support/country_ids.h"
#include "support/failure.h"
#include "support/political_alignments.h"

namespace qvk {

namespace {

constexpr Fog not_spotted = Fog::hidden;

// A country that fights: at war (or a major with a side), not fallen, with a capital.
bool receives_units(const UnitEvent& event, const Country& k)
{
    return ((is_major_country_id(event.country_id) && k.alignment != PoliticalAlignmentConstants::neutral) ||
            k.activation == Country::at_war) &&
           !k.surrendered && !k.annexed && !k.capitals_list.is_empty();
}

} // namespace

void handle_unit_scripts(Game& game, TurnView& view, int32_t decision_id)
{
    guarded_engine("handle_unit_scripts", [&] {
        Campaign& campaign = *game.campaign;
        walk_event_list(campaign.unit_event_list, Retirement::on_failed_roll, [&](UnitEvent& event) {
            if (!event.flag || !receives_units(event, checked_country(campaign, event.country_id)))
                return EventOutcome::skipped;
            if (!country_conditions_hold(campaign, event.variable_condition_list, ConditionForm::war_status) ||
                !any_range_condition_holds(game, event.list, event_date_reached(campaign, event.date)) ||
                !unit_event_has_room(game, event) ||
                !event_level_variable_and_link_hold(campaign, *game.options, event, decision_id))
                return EventOutcome::missed;
            if (!event_trigger_roll(game, event)) return EventOutcome::roll_failed;
            bring_event_units(game, view, event);
            return EventOutcome::fired;
        });
    });
}

bool unit_event_has_room(Game& game, const UnitEvent& event)
{
    if (!event.map_position) throw Failure("a unit event has no position");
    const Campaign& campaign = *game.campaign;
    const MapPosition& m = *event.map_position;
    const Tile& tile = game.tile_at(m);
    const Country& k = checked_country(campaign, event.country_id);
    // A place held by the country's side, on the soil of a country at war or of its own.
    if (checked_country(campaign, tile.control_id).alignment != k.alignment ||
        (checked_country(campaign, tile.country_id).activation != Country::at_war &&
         tile.country_id != event.country_id))
        return false;
    const auto& resource = campaign.resource_map.item(m.x, m.y);
    if (!game.has_unit(m) && resource && resource->resource_strength() >= event_position_strong_resource) return true;
    // A trial unit of the kind under the list's cursor looks for a place and is dropped; the look leaves
    // nothing behind.
    if (event.unit_list.is_empty() || !event.unit_list.item()) return false;
    const std::shared_ptr<Unit> trial = unit_from_template(game, event.unit_list.item()->id, event.country_id);
    return event_unit_position(game, event, trial, EventOperateList::scripted) != nullptr;
}

bool position_seen_by_viewer(const Game& game, const TurnView& view, const MapPosition& p)
{
    const Options& options = *game.options;
    if (!options.fog_of_war) return true;
    const Map<Fog>& fog =
        options.ai && view.turn_in_computer_turn() ? game.campaign->ai_fog_of_war_map : game.campaign->fog_of_war_map;
    return fog.item(p.x, p.y) != not_spotted;
}

void bring_event_units(Game& game, TurnView& view, UnitEvent& event)
{
    if (!event.popup.empty()) {
        view.turn_centre(*event.map_position);
        view.turn_wait(500);
        show_event_popup(view, event, event.country_id, "handle_unit_scripts");
    }
    for (const std::shared_ptr<Unit>& model : event.unit_list) {
        if (!model) throw Failure("a unit event lists no unit");
        const std::shared_ptr<Unit> unit = new_unit_of_event(game, event, *model);
        // A unit with no place is dropped; the event's other units still come.
        const std::shared_ptr<MapPosition> p = event_unit_position(game, event, unit, EventOperateList::scripted);
        if (p) place_unit_and_update_fog(game, unit, *p);
        game.calculate_fog_of_war(false);
        game.calculate_ai_fog_of_war(true);
        view.turn_facing();
        view.turn_layers();
        if (p && position_seen_by_viewer(game, view, *p)) {
            view.turn_highlight(*p);
            view.turn_wait(300);
        }
        view.turn_redraw();
    }
    // The next placement test tries the last unit of the list.
    event.unit_list.finish();
}

} // namespace qvk
