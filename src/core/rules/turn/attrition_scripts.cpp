// Scripted attrition: supply events wear down the resources the enemies of a country hold, strength events
// the units of a side around listed places; each may be tied to a season.
#include "rules/turn/attrition_scripts.h"

#include <algorithm>
#include <vector>

#include "events/event_conditions.h"
#include "events/media_names.h"
#include "events/strength_event.h"
#include "events/strength_event_struct.h"
#include "events/supply_event.h"
#include "events/supply_event_struct.h"
#include "model/campaign.h"
#include "model/resource.h"
#include "rules/game.h"
#include "rules/turn/checked_country.h"
#include "rules/turn/event_firing.h"
#include "rules/turn/turn_view.h"
#include "support/failure.h"
#include "support/months_and_seasons.h"
#include "support/political_alignments.h"

namespace qvk {

namespace {

using A = PoliticalAlignmentConstants;

// In an event's unit_id this value accepts whatever unit stands on the place.
constexpr int32_t any_unit_type = 20;

// A flag of 0 puts no season on the event; any other value has to equal the index of the current
// season.
bool in_season(const Campaign& campaign, int32_t season_flag)
{
    return season_flag == 0 || season_flag == season_index(campaign.season);
}

// The reverse of the test for activation and annexation events: here the country must be at war,
// and still have a capital to fight from.
bool country_fights(const Country& country)
{
    return country.activation == Country::at_war && !country.annexed && !country.capitals_list.is_empty();
}

// The tile's owner is at war and its controller is not of the country's side.
bool resource_held_against(const Game& game, const MapPosition& p, int32_t country_id)
{
    const Campaign& campaign = *game.campaign;
    const Tile& tile = game.tile_at(p);
    // The sides are tested for being different, not opposed: for an axis country, a tile whose
    // controller is on neither side passes as well as an allied one. The owner has to be at war in
    // either case.
    return checked_country(campaign, tile.country_id).activation == Country::at_war &&
           checked_country(campaign, tile.control_id).alignment != checked_country(campaign, country_id).alignment;
}

// The popup of a fired event, centred on `centre`, and its summary line at once; nothing without one.
void show_attrition_popup(TurnView& view, const GameEvent& event, const MapPosition& centre, int32_t country_id,
                          const std::string& routine)
{
    // Without a popup text the map is not centred and there is no wait, so a silent event does its
    // damage without a pause.
    if (event.popup.empty()) return;
    view.turn_centre(centre);
    view.turn_wait(500);
    view.turn_event_splash(5000, event.popup, country_id, media_names(event.image, routine),
                           media_names(event.sound, routine));
    // The country id is added directly to the text, so that "Text" for country 7 becomes "Text7".
    view.turn_activity(event.popup + std::to_string(country_id));
}

} // namespace

// An event first has to find at least one listed tile held against its country, and then wears
// down each such resource by a loss of its own.
void handle_supply_scripts(Game& game, TurnView& view, int32_t decision_id)
{
    guarded_engine("handle_supply_scripts", [&] {
        Campaign& campaign = *game.campaign;
        walk_event_list(campaign.supply_event_list, Retirement::on_failed_roll, [&](SupplyEvent& event) {
            if (!event.flag || !event_date_reached(campaign, event.date) || !in_season(campaign, event.season_flag))
                return EventOutcome::skipped;
            if (!country_conditions_hold(campaign, event.variable_condition_list, ConditionForm::war_status))
                return EventOutcome::missed;
            // An event comes in two forms. With a position, it depends on a unit of the right type
            // standing there on a tile its country controls; without one, the country itself must
            // be at war, not annexed and with a capital.
            if (event.map_position) {
                const Unit* unit = campaign.unit_map.item(event.map_position->x, event.map_position->y).get();
                // The null test comes first, since an empty tile has no unit whose id could be
                // read.
                if (!unit || (unit->id != event.unit_id && event.unit_id != any_unit_type) ||
                    game.tile_at(*event.map_position).control_id != event.country_id)
                    return EventOutcome::missed;
            } else if (!country_fights(checked_country(campaign, event.country_id))) {
                return EventOutcome::missed;
            }
            // One held tile is enough, and the search stops there. It keeps an event with nothing
            // to wear down from rolling and showing its popup.
            bool any_held = false;
            for (const auto& item : event.list)
                if (resource_held_against(game, *event_list_item<SupplyEventStruct>(item).map_position,
                                          event.country_id)) {
                    any_held = true;
                    break;
                }
            if (!any_held || !event_level_variable_and_link_hold(campaign, *game.options, event, decision_id))
                return EventOutcome::missed;
            if (!event_trigger_roll(game, event)) return EventOutcome::roll_failed;

            // Taking the first item is sound because any_held can be true just for a list that has
            // items.
            const MapPosition centre = event.map_position
                                           ? *event.map_position
                                           : *event_list_item<SupplyEventStruct>(event.list.first()).map_position;
            show_attrition_popup(view, event, centre, event.country_id, "handle_supply_scripts");
            for (const auto& item : event.list) {
                const SupplyEventStruct& s = event_list_item<SupplyEventStruct>(item);
                Resource* resource = campaign.resource_map.item(s.map_position->x, s.map_position->y).get();
                // Tested again for each tile, as the search above has vouched for one of them and
                // not for all. A tile without a resource is passed over.
                if (!resource || !resource_held_against(game, *s.map_position, event.country_id)) continue;
                const int32_t loss = game.random_integer(s.min, s.max);
                // The floor is 0: a resource may be worn down completely, and a loss greater than
                // what is left does not make its strength negative.
                resource->set_resource_strength(std::max(strength_less_loss(resource->resource_strength(), loss), 0));
            }
            redraw_map_after_event(view);
            return EventOutcome::fired;
        });
    });
}

// Works through the listed places in order, draws a radius for each, and takes strength from the
// units of the named side found within it.
void handle_strength_scripts(Game& game, TurnView& view, int32_t decision_id)
{
    guarded_engine("handle_strength_scripts", [&] {
        Campaign& campaign = *game.campaign;
        walk_event_list(campaign.strength_event_list, Retirement::on_failed_roll, [&](StrengthEvent& event) {
            if (!event.flag || !event_date_reached(campaign, event.date) || !in_season(campaign, event.season_flag))
                return EventOutcome::skipped;
            // There is no form tied to a position here, so the event's country must always be
            // fighting.
            if (!country_conditions_hold(campaign, event.variable_condition_list, ConditionForm::war_status) ||
                !country_fights(checked_country(campaign, event.country_id)) ||
                !event_level_variable_and_link_hold(campaign, *game.options, event, decision_id))
                return EventOutcome::missed;
            if (!event_trigger_roll(game, event)) return EventOutcome::roll_failed;

            // An event without places still counts as fired; it has no spot to centre on and harms
            // nobody.
            if (!event.list.is_empty())
                show_attrition_popup(view, event,
                                     *event_list_item<StrengthEventStruct>(event.list.first()).map_position,
                                     event.country_id, "handle_strength_scripts");
            // A unit is worn down once a firing, however many of the places it stands near.
            PositionValueList hit;
            for (const auto& item : event.list) {
                const StrengthEventStruct& s = event_list_item<StrengthEventStruct>(item);
                const MapPosition& centre = *s.map_position;
                // Drawn anew for each place and each firing, so the same place can reach a
                // different distance the next time.
                const int32_t radius = game.random_integer(s.min_distance, s.max_distance);
                PositionValueList area =
                    game.calculate_range_list_from_position(centre, radius, game.tile_at(centre).type_id, true);
                // The centre is added explicitly, so that a unit standing right on the place is
                // worn down too. Should the position come up twice, `hit` prevents a second loss.
                area.extend(centre);
                for (const MapPosition& p : area) {
                    Unit* unit = campaign.unit_map.item(p.x, p.y).get();
                    // Positions can stand for units in this list because no unit moves while the
                    // event is worked through.
                    if (!unit || hit.has(p)) continue;
                    // The side is the place's own, not that of the event's country. A place with
                    // neither alignment harms no one.
                    const bool of_side = s.alignment == A::axis     ? game.axis_unit(*unit)
                                         : s.alignment == A::allied ? game.allied_unit(*unit)
                                                                    : false;
                    // With any_country_id the whole side suffers. With a named country, the unit
                    // must belong to it and the country must be on the place's side at present; if
                    // it has changed sides, the place has no effect.
                    const bool of_country = s.country_id == any_country_id ||
                                            (checked_country(campaign, s.country_id).alignment == s.alignment &&
                                             unit->country_id == s.country_id);
                    if (!of_side || !of_country) continue;
                    const int32_t loss = game.random_integer(s.min_strength_loss, s.max_strength_loss);
                    // The floor is 1, unlike the 0 for resources: attrition weakens a unit but
                    // does not destroy it. A unit at 2 that would lose 4 is left with 1.
                    unit->set_strength(std::max(strength_less_loss(unit->strength, loss), 1));
                    // Noted after a loss and not before: a unit passed over here because of its
                    // side or country can still be worn down by a later place that names it.
                    hit.extend(p);
                }
            }
            redraw_map_after_event(view);
            return EventOutcome::fired;
        });
    });
}

} // namespace qvk
