// Surrender: a country whose seat of government the enemy has taken moves its government, is saved by a
// script, holds out, or falls; the fallen pay, lose their army and their land, and the victors are decorated.
#include "rules/turn/surrender.h"

#include "model/campaign.h"
#include "model/resource.h"
#include "model/transport.h"
#include "rules/game.h"
#include "rules/turn/checked_country.h"
#include "rules/turn/decision_scripts.h"
#include "rules/turn/surrender_events.h"
#include "rules/turn/surrender_scripts.h"
#include "rules/turn/surrendered_country.h"
#include "rules/turn/turn_handler_state.h"
#include "rules/turn/turn_view.h"
#include "support/constant_texts.h"
#include "support/country_ids.h"
#include "support/failure.h"
#include "support/political_alignments.h"
#include "support/resource_ids.h"

namespace qvk {

namespace {

using A = PoliticalAlignmentConstants;
using R = ResourceIdConstants;

} // namespace

// Each listed country is settled in full before the next is looked at, so an earlier fall can
// change what a later one finds on the map. The surrender list built here is what
// handle_surrender_1_scripts walks, so that function has to run after this one and before the next
// call.
void handle_country_surrender(Game& game, TurnView& view, const LinkedList<int32_t>& falling)
{
    guarded_engine("handle_country_surrender", [&] {
        Campaign& campaign = *game.campaign;
        // Entries of an earlier call must go first, or their terms would be handed over a second
        // time.
        view.turn_state().surrender_list.wipe_out();
        // Only the countries of the other side fall at the end of a side's turn.
        const Alignment other_side = campaign.axis_turn ? A::allied : A::axis;
        for (const int32_t id : falling) {
            if (checked_country(campaign, id).alignment == other_side) decide_fate_of_falling_country(game, view, id);
            // A fate may have changed tile control and removed units, so both connection maps are
            // rebuilt before the next country is judged.
            game.calculate_land_connection_map(false);
            game.calculate_naval_connection_map(false);
            view.turn_wait(500);
        }
    });
}

// The ways out are tried in a fixed order, and the first that succeeds ends the matter: moving the
// government, an event without a decision, holding out, an event whose decision was answered, and
// last the surrender itself.
void decide_fate_of_falling_country(Game& game, TurnView& view, int32_t country_id)
{
    if (move_government(game, view, country_id)) return;
    if (surrender_events_fire(game, view, country_id, false)) return;
    // Land units on its own soil may hold the line another turn; one unit or none never does.
    const int32_t defenders = game.calculate_number_of_land_units(country_id, true);
    // The chance is a percentage per land unit, 3 for a major and 6 for a minor: five defenders
    // give a minor 30 and a major 15.
    const int32_t per_unit = is_major_country_id(country_id) ? 3 : 6;
    // The roll is made before the count is tested, so a minor with one defender may win its 6
    // percent and still go on towards surrender.
    const bool holds = game.random_boolean(per_unit * defenders);
    if (holds && defenders > 1) return;
    // A decision that asks for the country's surrender can be asked and answered now.
    Country& country = checked_country(*game.campaign, country_id);
    // The flag is up only while the decisions are asked. It has to come down again because an
    // event in the next step may still save the country; surrender_country raises it for good.
    country.set_surrendered(true);
    decisions_before_surrender(game, view);
    country.set_surrendered(false);
    if (surrender_events_fire(game, view, country_id, true)) return;
    surrender_country(game, view, country_id);
}

// The lost seat is entry 1 of the capitals list, so the search starts at 2. A capital counts when
// its controller has the country's alignment, so one held by an ally will do. When none is found,
// nothing has been changed.
bool move_government(Game& game, TurnView& view, int32_t country_id)
{
    Campaign& campaign = *game.campaign;
    Country& country = checked_country(campaign, country_id);
    auto& capitals = country.capitals_list;
    int32_t new_seat_index = 0;
    for (int32_t i = 2; i <= capitals.count() && new_seat_index == 0; ++i)
        if (checked_country(campaign, game.tile_at(*capitals.i_th(i)).control_id).alignment == country.alignment)
            new_seat_index = i;
    if (new_seat_index == 0) return false;

    // Both positions are copied because the list they come from is reordered at the end.
    const MapPosition old_seat = *capitals.first();
    const MapPosition new_seat = *capitals.i_th(new_seat_index);
    const std::shared_ptr<Resource> seat_resource = campaign.resource_map.item(new_seat.x, new_seat.y);
    const std::string seat_name = seat_resource ? seat_resource->name : std::string();
    const std::string name = view.turn_text(country_text_key(country_id));
    view.turn_centre(new_seat);
    view.turn_wait(500);
    view.turn_resource_highlight(new_seat);
    view.turn_sound(TurnSound::government_moves);
    view.turn_splash(3000, name + " " + view.turn_text("#MOVES_GOVERNMENT_TO=") + " " + seat_name, country_id);
    view.turn_screen();
    view.turn_activity(name + " " + view.turn_text("#MOVED_GOVERNMENT_TO=") + " " + seat_name +
                       std::to_string(country_id));
    // The resource ids follow the seat: the new place becomes a capital and the old one a city.
    // handle_surrender_status_update finds capitals by this id, so the swap must stay in step with
    // the list.
    if (seat_resource) seat_resource->set_terrain_id(R::capital);
    if (const auto& old_resource = campaign.resource_map.item(old_seat.x, old_seat.y))
        old_resource->set_terrain_id(R::city);
    // The conqueror is whoever controls the old seat at this moment.
    change_morale_after_capital_falls(game, game.tile_at(old_seat).control_id, country_id);
    view.turn_redraw();
    view.turn_wait(500);
    // The new seat goes to the front, ahead of the capitals the enemy holds that were passed over, so that
    // the first of the list is always the seat of government.
    const std::shared_ptr<MapPosition> moved = capitals.i_th(new_seat_index);
    // The later entry goes first so that the old seat is still entry 1 for the next removal. With
    // capitals A, B, C and new seat 3, the list goes A, B, then B, then C, B. The old seat leaves
    // the list altogether.
    capitals.remove_i_th(new_seat_index);
    capitals.remove_i_th(1);
    capitals.put_front(moved);
    return true;
}

// Losses are negated with the maximum first, so the lower bound still comes first: a loss of 5 to
// 10 is passed as -10 to -5.
void change_morale_after_capital_falls(Game& game, int32_t conqueror_id, int32_t fallen_id)
{
    const Morale& morale = *game.campaign->morale;
    game.update_country_unit_morale_status(conqueror_id, morale.surrender_land_min_bonus,
                                           morale.surrender_land_max_bonus, morale.surrender_naval_min_bonus,
                                           morale.surrender_naval_max_bonus);
    game.update_country_unit_morale_status(fallen_id, -morale.surrender_land_max_loss, -morale.surrender_land_min_loss,
                                           -morale.surrender_naval_max_loss, -morale.surrender_naval_min_loss);
}

// The capitals list must not be empty, since its first entry is read as the seat. What depends on
// the old state (conqueror, escaping units, plunder) is settled before units are removed and tiles
// change hands.
void surrender_country(Game& game, TurnView& view, int32_t country_id)
{
    Campaign& campaign = *game.campaign;
    Country& country = checked_country(campaign, country_id);
    const MapPosition seat = *country.capitals_list.first();
    const int32_t conqueror_id = game.tile_at(seat).control_id;
    const std::string name = view.turn_text(country_text_key(country_id));

    view.turn_state().surrender_list.extend(country_id);
    view.turn_centre(seat);
    view.turn_wait(500);
    view.turn_splash(3000, name + " " + view.turn_text("#SURRENDERS="), country_id);
    view.turn_screen();
    view.turn_activity(name + " " + view.turn_text("#SURRENDERED=") + std::to_string(country_id));

    PositionValueList freed;
    // No seat is passed, so a unit standing in the capital may escape too. The positions gathered
    // in freed go on to the removal step.
    free_unit_events_pass(game, country_id, 0, nullptr, freed);
    // The amount is drawn here, ahead of the removals, and paid out further down. A country that
    // has fallen before yields 0.
    const int32_t plunder = country.surrendered_once ? 0 : game.calculate_random_plundering_amount(country_id);
    animate_and_update_unit_map_for_a_country_when_removing_their_units(game, view, country_id, freed);
    view.turn_facing();
    animate_and_update_control_id_for_a_surrendered_country(game, view, country_id, conqueror_id);
    animate_and_update_auxilary_control_id_for_a_surrendered_country(game, view, country_id);

    country.set_surrendered(true);
    country.set_occupier_id(conqueror_id);
    country.set_mpp(0);
    country.production_list.wipe_out();
    for (int& chits : country.diplomacy->chit_array) chits = 0;
    game.remove_all_plans(country_id);

    // This relies on surrendered_once still having its old value, which is why the flag is set
    // only at the very end.
    if (!country.surrendered_once) {
        Country& conqueror = checked_country(campaign, conqueror_id);
        view.turn_splash(3000,
                         view.turn_text(country_text_key(conqueror_id)) + " " + view.turn_text("#PLUNDERS=") + " " +
                             std::to_string(plunder) + " " + view.turn_text("#MPP="),
                         conqueror_id);
        view.turn_screen();
        conqueror.set_mpp(conqueror.mpp + plunder);
        view.turn_mpp_shown();
        view.turn_wait(500);
    }

    // The victors on the fallen country's soil carry the campaign in their honours.
    award_battle_honours(game, view, country_id);

    const Morale& morale = *campaign.morale;
    // The winners are the side whose turn it is, the reverse of the choice made in
    // handle_country_surrender.
    const Alignment winners = campaign.axis_turn ? A::axis : A::allied;
    for (int32_t major = CountryIdConstants::first_major; major <= CountryIdConstants::last_major; ++major) {
        const Country& power = checked_country(campaign, major);
        if (power.alignment == winners && power.activation == Country::at_war)
            game.update_country_unit_morale_status(major, morale.surrender_land_min_bonus,
                                                   morale.surrender_land_max_bonus, morale.surrender_naval_min_bonus,
                                                   morale.surrender_naval_max_bonus);
        else
            game.update_country_unit_morale_status(major, -morale.surrender_land_max_loss,
                                                   -morale.surrender_land_min_loss, -morale.surrender_naval_max_loss,
                                                   -morale.surrender_naval_min_loss);
    }
    if (!country.surrendered_once) country.set_surrendered_once(true);
}

// The whole map is scanned for capital resources, and a tile's owner is compared with its
// controller. When capitals of one country are in different hands, the last one scanned (by x,
// then y) decides.
void handle_surrender_status_update(Game& game)
{
    guarded_engine("handle_surrender_status_update", [&] {
        Campaign& campaign = *game.campaign;
        // Whoever holds a capital of a surrendered country is its occupier.
        for (int32_t x = 0; x < game.map_width; ++x) {
            for (int32_t y = 0; y < game.map_height; ++y) {
                const Resource* resource = campaign.resource_map.item(x, y).get();
                if (!resource || resource->id != R::capital) continue;
                const Tile& tile = game.tile_at(x, y);
                Country& owner = checked_country(campaign, tile.country_id);
                // The tile keeps the fallen country as its owner while control_id tells who holds
                // it now, so a capital retaken by another power shows up as a difference here.
                if (owner.surrendered && tile.control_id != owner.occupier_id) owner.set_occupier_id(tile.control_id);
            }
        }
    });
}

} // namespace qvk
