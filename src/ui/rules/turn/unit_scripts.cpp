// Unit events: a country at war gets new units at or near a place, on a date or before it when a side's
// units come near one of the event's places, as long as there is room for them there.
#include "events/event_conditions.h"
#include "events/unit_event.h"
#include "model/campaign.h"
#include "model/resource.h"
#include "support/country_ids.h"
#include "support/failure.h"
#include "support/political_alignments.h"
#include "support/vorn_delay.h"
#include "window/game_window.h"

namespace qvk {

namespace {

constexpr int32_t strong_resource = 5;
constexpr int32_t not_spotted = 1;

// A country that fights: at war (or a major with a side), not fallen, with a capital.
bool receives_units(const UnitEvent& event, const Country& k)
{
    return ((is_major_country_id(event.country_id) && k.alignment != PoliticalAlignmentConstants::neutral) ||
            k.activation == Country::at_war) &&
           !k.surrendered && !k.annexed && !k.capitals_list.is_empty();
}

} // namespace

void GameWindow::handle_unit_scripts(int32_t decision_id)
{
    guarded_window(*this, "handle_unit_scripts", [&] {
        Campaign& campaign = *game->campaign;
        walk_event_list(campaign.unit_event_list, Retirement::on_failed_roll, [&](UnitEvent& event) {
            if (!event.flag || !receives_units(event, country_of(event.country_id))) return EventOutcome::skipped;
            if (!country_conditions_hold(campaign, event.variable_condition_list, ConditionForm::war_status) ||
                !any_range_condition_holds(*game, event.list, event_date_reached(campaign, event.date)) ||
                !unit_event_has_room(event) ||
                !event_level_variable_and_link_hold(campaign, *game->options, event, decision_id))
                return EventOutcome::missed;
            if (!event_trigger_roll(*game, event)) return EventOutcome::roll_failed;
            bring_event_units(event);
            return EventOutcome::fired;
        });
    });
}

bool GameWindow::unit_event_has_room(const UnitEvent& event)
{
    if (!event.map_position) throw Failure("a unit event has no position");
    const MapPosition& m = *event.map_position;
    const Tile& tile = game->tile_at(m);
    const Country& k = country_of(event.country_id);
    // A place held by the country's side, on the soil of a country at war or of its own.
    if (country_of(tile.control_id).alignment != k.alignment ||
        (country_of(tile.country_id).activation != Country::at_war && tile.country_id != event.country_id))
        return false;
    const auto& resource = game->campaign->resource_map.item(m.x, m.y);
    if (!game->has_unit(m) && resource && resource->resource_strength() >= strong_resource) return true;
    // A trial unit of the kind under the list's cursor looks for a place and is dropped; the look leaves
    // nothing behind.
    if (event.unit_list.is_empty() || !event.unit_list.item()) return false;
    const std::shared_ptr<Unit> trial = unit_from_template(event.unit_list.item()->id, event.country_id);
    return event_unit_position(event, trial, EventOperateList::scripted) != nullptr;
}

bool GameWindow::position_seen_by_viewer(const MapPosition& p) const
{
    const Options& options = *game->options;
    if (!options.fog_of_war) return true;
    const Map<int32_t>& fog =
        options.ai && ai_turn ? game->campaign->ai_fog_of_war_map : game->campaign->fog_of_war_map;
    return fog.item(p.x, p.y) != not_spotted;
}

void GameWindow::bring_event_units(UnitEvent& event)
{
    if (!event.popup.empty()) {
        center_map_on_map_position(*event.map_position, true);
        wait_milliseconds(500);
        show_event_popup(event, event.country_id, "handle_unit_scripts");
    }
    for (const std::shared_ptr<Unit>& model : event.unit_list) {
        if (!model) throw Failure("a unit event lists no unit");
        const std::shared_ptr<Unit> unit = new_unit_of_event(event, *model);
        // A unit with no place is dropped; the event's other units still come.
        const std::shared_ptr<MapPosition> p = event_unit_position(event, unit, EventOperateList::scripted);
        if (p) add_unit_and_update_fog_of_war_map(unit, *p);
        game->calculate_fog_of_war(false);
        game->calculate_ai_fog_of_war(true);
        verify_mirror_status_of_unit_map();
        draw_map_layers_on_map_surface();
        if (p && position_seen_by_viewer(*p)) {
            draw_unit_selection_highlight_on_map_surface(*p);
            draw_map_to_screen();
            wait_milliseconds(300);
        }
        draw_map_layers_on_map_surface();
        draw_map_to_screen();
    }
    // The next placement test tries the last unit of the list.
    event.unit_list.finish();
}

} // namespace qvk
