// Scripted surrenders: the terms a country that has just surrendered must accept (listed tiles go to another
// country, its units there move away or give themselves up), and the script that knocks out a whole country
// on a date, with the units that escape to a friend.
#include "rules/turn/surrender_scripts.h"

#include <optional>
#include <vector>

#include "events/event_conditions.h"
#include "events/free_unit_event.h"
#include "events/surrender_1_event.h"
#include "events/surrender_2_event.h"
#include "model/campaign.h"
#include "model/land_unit.h"
#include "model/resource.h"
#include "model/transport.h"
#include "rules/commits/placement_commit.h"
#include "rules/game.h"
#include "rules/turn/activation_scripts.h"
#include "rules/turn/checked_country.h"
#include "rules/turn/event_firing.h"
#include "rules/turn/surrendered_country.h"
#include "rules/turn/turn_handler_state.h"
#include "rules/turn/turn_view.h"
#include "support/constant_texts.h"
#include "support/country_ids.h"
#include "support/failure.h"
#include "support/political_alignments.h"
#include "support/resource_ids.h"
#include "support/surface_type_ids.h"

namespace qvk {

namespace {

using A = PoliticalAlignmentConstants;
using R = ResourceIdConstants;

// The cast of a null pointer gives null, so an empty tile counts as no land unit and callers need
// no test of their own before asking.
bool is_land_unit(const Unit* unit) { return dynamic_cast<const LandUnit*>(unit) != nullptr; }

} // namespace

// There must be a unit at the position, as it is read without a test. Its type and country are
// used for the texts first; the removal comes last because the reference into the unit map must
// not be used after it.
void show_unit_surrender_notice(Game& game, TurnView& view, const MapPosition& position)
{
    const Unit& unit = *game.campaign->unit_map.item(position.x, position.y);
    const std::string kind = view.turn_text(unit_type_text_key(unit.id));
    view.turn_highlight(position);
    view.turn_splash(3000, kind + " " + view.turn_text("#SURRENDERS="), unit.country_id);
    view.turn_screen();
    view.turn_activity(kind + " " + view.turn_text("#SURRENDERED=") + std::to_string(unit.country_id));
    remove_unit_and_clear_fog(game, position);
}

// An escaping unit keeps its country_id and changes only its control_id, and its position is added
// to freed for the caller's removal step. Nothing happens unless the receiver is on the same side
// as the country.
void free_units_to(Game& game, const FreeUnitEvent& event, int32_t country_id, const MapPosition* kept_seat,
                   PositionValueList& freed)
{
    Campaign& campaign = *game.campaign;
    const Alignment side = checked_country(campaign, country_id).alignment;
    // The side is read at the time of the call. knock_out_country has already realigned the fallen
    // country by then, so there the receiver is compared with the new side.
    if (side != checked_country(campaign, event.transfer_id).alignment) return;
    for (int32_t x = 0; x < game.map_width; ++x)
        for (int32_t y = 0; y < game.map_height; ++y) {
            const MapPosition p(x, y);
            Unit* unit = campaign.unit_map.item(x, y).get();
            if (!unit || unit->country_id != country_id || (kept_seat && *kept_seat == p)) continue;
            // A land unit must stand on the receiver's own soil and then win its roll; elsewhere
            // no roll is made for it. A naval unit rolls wherever it is, and a unit of neither
            // type never escapes.
            const bool escapes =
                unit->type_id == TypeIdConstants::land
                    ? game.tile_at(p).country_id == event.transfer_id && game.random_boolean(event.land_percentage)
                    : unit->type_id == TypeIdConstants::water && game.random_boolean(event.naval_percentage);
            if (!escapes) continue;
            unit->set_control_id(event.transfer_id);
            // A unit carried by a transport has a control_id of its own, which must follow the
            // transport's or the two would belong to different powers.
            if (auto* transport = dynamic_cast<Transport*>(unit); transport && transport->unit)
                transport->unit->set_control_id(event.transfer_id);
            freed.extend(p);
        }
}

// More than one event may fire in a pass, and they all add to the same list. An event that is off
// or names another country is skipped and keeps its chance; one that passes this test and then
// misses can be retired by the walk.
void free_unit_events_pass(Game& game, int32_t country_id, int32_t decision_id, const MapPosition* kept_seat,
                           PositionValueList& freed)
{
    Campaign& campaign = *game.campaign;
    walk_event_list(campaign.free_unit_event_list, Retirement::on_any_miss, [&](FreeUnitEvent& event) {
        if (!event.flag || event.country_id != country_id) return EventOutcome::skipped;
        if (!event_level_variable_and_link_hold(campaign, *game.options, event, decision_id))
            return EventOutcome::missed;
        // The roll comes after the other tests, so no chance is drawn for an event that could not
        // fire anyway.
        if (!event_trigger_roll(game, event)) return EventOutcome::roll_failed;
        free_units_to(game, event, country_id, kept_seat, freed);
        return EventOutcome::fired;
    });
}

// Soil is judged by the tile's owner, not its controller, so the honours are still given after
// control has passed to the conqueror.
void award_battle_honours(Game& game, const TurnView& view, int32_t country_id)
{
    const Campaign& campaign = *game.campaign;
    const std::string year = std::to_string(campaign.date.year());
    // The honour is the country's name, a tab, an apostrophe and the last two digits of the year:
    // 1942 gives '42. A year of one or two digits is kept whole.
    const std::string honour =
        view.turn_text(country_text_key(country_id)) + "\t'" + (year.size() <= 2 ? year : year.substr(year.size() - 2));
    for (int32_t x = 0; x < game.map_width; ++x)
        for (int32_t y = 0; y < game.map_height; ++y) {
            if (game.tile_at(x, y).country_id != country_id) continue;
            Unit* unit = campaign.unit_map.item(x, y).get();
            if (unit && game.friendly_unit(*unit)) unit->battle_honours.extend(honour);
        }
}

// This takes up the countries surrender_country put on the list and matches events to the side
// that now occupies them, so the occupier must have been set before.
void handle_surrender_1_scripts(Game& game, TurnView& view, int32_t decision_id)
{
    guarded_engine("handle_surrender_1_scripts", [&] {
        Campaign& campaign = *game.campaign;
        for (const int32_t surrendered_id : view.turn_state().surrender_list) {
            // The event's surrendered_to is compared with this side, so the same country can have
            // different terms for different victors.
            const Alignment occupier_side =
                checked_country(campaign, checked_country(campaign, surrendered_id).occupier_id).alignment;
            walk_event_list(campaign.surrender_1_event_list, Retirement::on_any_miss, [&](Surrender1Event& event) {
                if (!event.flag || event.country_id != surrendered_id || event.surrendered_to != occupier_side)
                    return EventOutcome::skipped;
                if (!event_level_variable_and_link_hold(campaign, *game.options, event, decision_id))
                    return EventOutcome::missed;
                if (!event_trigger_roll(game, event)) return EventOutcome::roll_failed;
                hand_over_surrender_terms(game, view, event);
                return EventOutcome::fired;
            });
            handle_surrender_activation_scripts(game, view, surrendered_id, decision_id);
            // Owners and controllers may have changed with the terms, so the maps are rebuilt
            // before the next surrendered country is taken up.
            game.calculate_land_connection_map(false);
            game.calculate_naval_connection_map(false);
            view.turn_wait(500);
        }
    });
}

// The work goes in stages whose order matters: cities and capitals change hands for a while,
// friendly land units look for a way out, the tiles are put back, the news is shown, opposing land
// units give themselves up, and only then is the land handed over for good.
void hand_over_surrender_terms(Game& game, TurnView& view, const Surrender1Event& event)
{
    Campaign& campaign = *game.campaign;
    Country& receiver = checked_country(campaign, event.transfer_id);
    const bool receiver_at_war = is_major_country_id(event.transfer_id) || receiver.activation == Country::at_war;
    // A major, or a receiver at war, puts the land under its parent's control. A minor at peace
    // becomes the owner, but the tiles are controlled by neutral.
    const int32_t new_control = receiver_at_war ? receiver.parent_id : CountryIdConstants::neutral;
    // Only a receiver of no side, or one not at war, takes the land without the soldiers on it.
    const bool units_leave = receiver.alignment == A::neutral || receiver.activation != Country::at_war;
    PositionValueList tiles;
    for (const auto& item : event.list) tiles.extend(event_list_item<MapPosition>(item));

    // The tiles as they stand: the cities and capitals change hands only for a while, so that the moving
    // side's units look for a way out as if they already had.
    std::vector<Tile> before;
    // The snapshot has to be taken before the first tile is changed, and it keeps the order of
    // tiles so that the two can be matched again by index.
    for (const MapPosition& p : tiles) before.push_back(game.tile_at(p));
    for (const MapPosition& p : tiles) {
        const Resource* resource = campaign.resource_map.item(p.x, p.y).get();
        if (!resource || (resource->id != R::city && resource->id != R::capital)) continue;
        game.set_new_tile_country_id(p, event.transfer_id);
        game.set_new_tile_control(p, new_control);
        view.turn_mini_map(p);
    }
    for (const MapPosition& p : tiles) {
        const std::shared_ptr<Unit> unit = campaign.unit_map.item(p.x, p.y);
        if (!is_land_unit(unit.get()) || !game.friendly_unit(*unit) || !units_leave) continue;
        std::optional<MapPosition> target;
        // The first place outside the listed tiles is taken; a place inside them would leave the
        // unit on land that is being given away.
        for (const MapPosition& q : game.operate_places(p, false))
            if (!target && !tiles.has(q)) target = q;
        if (!target) {
            // Without such a place, the nearest one from the placement list is used. On a tie the
            // earlier entry stays, and a place at a distance of 10000 or more would not be taken.
            float best = 10000.0f;
            for (const auto& q : view.turn_placement_list(*unit)) {
                const float distance = game.calculate_distance_between_positions(p, *q);
                if (distance < best) {
                    best = distance;
                    target = *q;
                }
            }
        }
        if (target) {
            // The unit is held by a shared pointer through both steps, so clearing the old tile
            // cannot destroy it.
            place_unit_and_update_fog(game, unit, *target);
            remove_unit_and_clear_fog(game, p);
        } else {
            // With neither kind of place left, even a friendly unit is lost here.
            show_unit_surrender_notice(game, view, p);
            view.turn_wait(500);
        }
    }
    // Without this step the last stage would read the receiver as the old owner of a listed
    // capital, and would annex the receiver and wipe out its capitals. The vector counts from 0
    // and the list from 1, so before[0] belongs to entry 1.
    for (size_t i = 0; i < before.size(); ++i) {
        const MapPosition& p = tiles.i_th(int32_t(i + 1));
        // Whole tiles are written back, their owners and controllers with them; the tile layer counts it.
        *campaign.tile_map.write(p.x, p.y) = before[i];
    }

    // An event without tiles has nowhere to centre the map, but its popup is still offered below.
    if (!event.popup.empty() && !tiles.is_empty()) {
        view.turn_centre(tiles.first());
        view.turn_wait(500);
    }
    show_event_popup(view, event, event.transfer_id, "handle_surrender_1_scripts");

    // The other side's soldiers on the land handed over give themselves up.
    for (const MapPosition& p : tiles) {
        const Unit* unit = campaign.unit_map.item(p.x, p.y).get();
        if (!is_land_unit(unit) || game.friendly_unit(*unit) || !units_leave) continue;
        show_unit_surrender_notice(game, view, p);
        view.turn_redraw();
        view.turn_wait(500);
    }

    // The hand-over for good: a capital of the old owner becomes a city and the old owner is annexed; a
    // receiver without a capital makes the first city listed its capital, and the cities right after it
    // join its capitals.
    bool capital_run = false;
    // Take city, city, open land, city for a receiver without a capital: the first becomes its
    // capital, the second joins its capitals, the open land ends the run, and the last city merely
    // changes hands. A capital met during the run is made a city without ending it.
    for (int32_t i = 1; i <= tiles.count(); ++i) {
        const MapPosition& p = tiles.i_th(i);
        Resource* resource = campaign.resource_map.item(p.x, p.y).get();
        // The owner must be read before the tile is given to the receiver further down.
        const int32_t old_owner = game.tile_at(p).country_id;
        if (resource && resource->id == R::capital) {
            resource->set_terrain_id(R::city);
            Country& owner = checked_country(campaign, old_owner);
            owner.set_annexed(true);
            owner.capitals_list.wipe_out();
            owner.industrial_centers_list.wipe_out();
        } else if (resource && resource->id == R::city && i == 1 && receiver.capitals_list.is_empty()) {
            resource->set_terrain_id(R::capital);
            receiver.capitals_list.extend(std::make_shared<MapPosition>(p));
            capital_run = true;
        } else if (resource && resource->id == R::city && capital_run) {
            receiver.capitals_list.extend(std::make_shared<MapPosition>(p));
        } else {
            capital_run = false;
        }
        game.set_new_tile_country_id(p, event.transfer_id);
        game.set_new_tile_control(p, new_control);
        // When the receiver is at war, an opposing land unit may still stand here. Such a tile
        // passes to the receiver as owner but stays under the control of the unit's controller.
        if (const Unit* unit = campaign.unit_map.item(p.x, p.y).get();
            is_land_unit(unit) && receiver.activation == Country::at_war &&
            checked_country(campaign, unit->country_id).alignment != receiver.alignment)
            game.set_new_tile_control(p, unit->control_id);
        view.turn_mini_map(p);
    }
    view.turn_facing();
    redraw_map_and_mini_map_after_event(view);
}

// Here a one-chance event is retired by a failed roll alone; a condition that does not hold yet
// leaves it to be tried again on a later turn.
void handle_surrender_2_scripts(Game& game, TurnView& view, int32_t decision_id)
{
    guarded_engine("handle_surrender_2_scripts", [&] {
        Campaign& campaign = *game.campaign;
        const Alignment side = campaign.axis_turn ? A::axis : A::allied;
        walk_event_list(campaign.surrender_2_event_list, Retirement::on_failed_roll, [&](Surrender2Event& event) {
            if (!event.flag || !event_date_reached(campaign, event.date)) return EventOutcome::skipped;
            const Country& conqueror = checked_country(campaign, event.transfer_id);
            const Country& falling = checked_country(campaign, event.country_id);
            // The conqueror must be at war and on the side whose turn it is, and the country must
            // not have fallen already. The test for an empty capitals list also protects
            // knock_out_country, which reads the first capital without a test of its own.
            if (conqueror.alignment != side || conqueror.activation != Country::at_war || falling.surrendered ||
                falling.annexed || falling.capitals_list.is_empty())
                return EventOutcome::skipped;
            if (!country_conditions_hold(campaign, event.variable_condition_list, ConditionForm::war_status))
                return EventOutcome::missed;
            // Every range condition must hold here; the first that fails ends the test.
            for (const auto& item : event.list)
                if (!range_condition_holds(game, event_list_item<Activation2ConditionEventStruct>(item)))
                    return EventOutcome::missed;
            if (!event_level_variable_and_link_hold(campaign, *game.options, event, decision_id))
                return EventOutcome::missed;
            // The roll is last, so an event cannot lose its chance while one of its conditions is
            // still unmet.
            if (!event_trigger_roll(game, event)) return EventOutcome::roll_failed;
            knock_out_country(game, view, event, decision_id);
            return EventOutcome::fired;
        });
    });
}

// The country falls whether or not its seat has been taken. Unlike surrender_country, this pays no
// plunder, leaves the majors' morale alone and does not add to the surrender list.
void knock_out_country(Game& game, TurnView& view, const Surrender2Event& event, int32_t decision_id)
{
    Campaign& campaign = *game.campaign;
    Country& country = checked_country(campaign, event.country_id);
    const Alignment conqueror_side = checked_country(campaign, event.transfer_id).alignment;
    center_map_on_event_country(game, view, event.country_id);
    // The conqueror's flag on the splash; the summary names the fallen country.
    show_event_popup(view, event, event.transfer_id, "handle_surrender_2_scripts", event.country_id);
    // The script may name a country that was not at war so far; it is brought into the war first
    // and then falls as a belligerent.
    country.set_activation(Country::at_war);
    country.set_prepared_for_war(true);
    // The chits the majors hold on this country are cleared, since it is no longer open to
    // diplomacy. The index test covers arrays too short to have an entry for it.
    for (int32_t major = CountryIdConstants::first_major; major <= CountryIdConstants::last_major; ++major) {
        Array<int>& chits = checked_country(campaign, major).diplomacy->chit_array;
        if (chits.valid_index(event.country_id) && chits.item(event.country_id) != 0) chits.put(0, event.country_id);
    }
    // The fallen country stands from now on with the side opposed to its conqueror.
    const bool minor = is_minor_country_id(event.country_id);
    // A minor fallen to the Axis becomes Allied under its allied parent, and the reverse for an
    // Allied conqueror; a major changes its alignment but keeps its parent. This must come before
    // the free unit events, which compare the country's side with the receiver's.
    if (conqueror_side == A::axis) {
        if (minor) country.set_parent_id(country.allied_parent_id);
        country.set_alignment(A::allied);
    } else if (conqueror_side == A::allied) {
        if (minor) country.set_parent_id(country.axis_parent_id);
        country.set_alignment(A::axis);
    }

    const MapPosition seat = *country.capitals_list.first();
    PositionValueList freed;
    // The seat is passed along so that a unit standing in it is left out of the escape and cannot
    // end up under the friend's control.
    free_unit_events_pass(game, event.country_id, decision_id, &seat, freed);
    animate_and_update_unit_map_for_a_country_when_removing_their_units(game, view, event.country_id, freed);
    view.turn_facing();
    // An opposing unit still in the seat gets its own notice, and this happens before control of
    // the country's tiles passes to the conqueror.
    if (const Unit* in_seat = campaign.unit_map.item(seat.x, seat.y).get(); in_seat && game.enemy_unit(*in_seat)) {
        show_unit_surrender_notice(game, view, seat);
        view.turn_wait(500);
    }
    animate_and_update_control_id_for_a_surrendered_country(game, view, event.country_id, event.transfer_id);
    animate_and_update_auxilary_control_id_for_a_surrendered_country(game, view, event.country_id);

    country.set_surrendered(true);
    country.set_occupier_id(event.transfer_id);
    country.set_mpp(0);
    country.production_list.wipe_out();
    for (int& chits : country.diplomacy->chit_array) chits = 0;
    game.remove_all_plans(event.country_id);
    award_battle_honours(game, view, event.country_id);
    // With this set, a later fall of the same country through surrender_country brings its
    // conqueror no plunder.
    if (!country.surrendered_once) country.set_surrendered_once(true);
    // The maps are rebuilt once units and tile control have reached their final state.
    game.calculate_land_connection_map(false);
    game.calculate_naval_connection_map(false);
    redraw_map_and_mini_map_after_event(view);
}

} // namespace qvk
