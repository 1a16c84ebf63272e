// War entry: a country joins a side, activation moves towards a side, and the side to move declares war.
#include "rules/turn/country_join.h"

#include "model/campaign.h"
#include "model/replay_actions.h"
#include "model/replay_struct.h"
#include "rules/game.h"
#include "rules/turn/activation_scripts.h"
#include "rules/turn/checked_country.h"
#include "rules/turn/joining_country.h"
#include "rules/turn/turn_view.h"
#include "support/constant_texts.h"
#include "support/country_ids.h"
#include "support/failure.h"
#include "support/political_alignments.h"
#include "support/summary_line.h"

namespace qvk {

namespace {

using A = PoliticalAlignmentConstants;

} // namespace

// Works in a fixed order: the country's own state first, then the chits, its side and parent, the
// control of its land, the replay record, its starting units, and last the two connection maps,
// which are recalculated once land and units have changed. Both shift_activation and
// handle_declaration_of_war end up here, so whatever a war entry must do belongs in this routine.
void handle_country_join(Game& game, TurnView& view, int32_t country_id, Alignment side)
{
    guarded_engine("handle_country_join", [&] {
        const Campaign& campaign = *game.campaign;
        Country& joining = checked_country(campaign, country_id);
        // Only a country that was not already leaning to war brings its starting units.
        const bool places_units = joining.alignment == A::neutral ||
                                  (is_minor_country_id(country_id) && joining.activation != Country::at_war);
        // places_units has to be worked out before this line. From here on the activation reads
        // at_war and the alignment may change, so the same test would no longer see what the
        // country was before.
        joining.set_activation(Country::at_war);
        joining.set_prepared_for_war(true);
        for (int32_t major = CountryIdConstants::first_major; major <= CountryIdConstants::last_major; ++major) {
            // Majors of both sides lose their chits on the country, because a country at war can
            // no longer be influenced. The index check covers an array that has no slot for this
            // id.
            Array<int>& chits = checked_country(campaign, major).diplomacy->chit_array;
            if (chits.valid_index(country_id) && chits.item(country_id) != 0) chits.put(0, country_id);
        }
        // With another value for the side, the country keeps its alignment and parent but still
        // goes to war. Only a minor gets a parent here; a major's parent_id is left alone.
        if (side == A::axis || side == A::allied) {
            if (is_minor_country_id(country_id))
                joining.set_parent_id(side == A::axis ? joining.axis_parent_id : joining.allied_parent_id);
            joining.set_alignment(side);
        }
        animate_and_update_control_id_for_a_joining_country(game, view, country_id);
        const Options& options = *game.options;
        // Nothing is recorded while a replay runs, since the join being played back came from a
        // record already. The record reads the alignment after it was set above, so it carries the
        // side joined.
        if (!view.turn_playing_replay() && (options.email || options.network)) {
            auto record = std::make_shared<ReplayStruct>();
            record->make(nullptr, nullptr, alignment_index(joining.alignment), 0, ReplayAction::country_join,
                         country_id, {}, nullptr, false, false);
            view.turn_record(record);
        }
        // During a replay the starting units are placed here only in a computer turn.
        if (places_units && (!view.turn_playing_replay() || view.turn_in_computer_turn()))
            animate_and_update_unit_map_for_a_country_when_adding_units(game, view, country_id);
        game.calculate_land_connection_map(false);
        game.calculate_naval_connection_map(false);
    });
}

// Leaning and strength are two values: the alignment says which side, the activation how far. The
// amount is added or subtracted first, a negative result is turned into a change of side, and the
// threshold is tested last. The caller has to leave out countries already at war, as
// handle_diplomacy does, because the threshold test would make them join again.
bool shift_activation(Game& game, TurnView& view, int32_t country_id, Alignment side, int32_t amount,
                      std::optional<Alignment> join_side, const std::function<void()>& before_join)
{
    Country& shifted = checked_country(*game.campaign, country_id);
    // A neutral country takes the side before the comparison below, so a first push always counts
    // in favour and is added.
    if (shifted.alignment == A::neutral) shifted.set_alignment(side);
    const bool against =
        (shifted.alignment == A::axis && side == A::allied) || (shifted.alignment == A::allied && side == A::axis);
    // A country leaning to the Axis with 30 that gets 50 towards the Allies comes to 30 - 50 =
    // -20.
    int32_t activation = shifted.activation + (against ? -amount : amount);
    // A major stops at 0 and keeps its leaning, so it never reaches the change of side below.
    if (is_major_country_id(country_id) && activation < 0) activation = 0;
    if (activation < 0) {
        // Pushed below nothing, the country turns to the other side.
        shifted.set_alignment(shifted.alignment == A::axis     ? A::allied
                              : shifted.alignment == A::allied ? A::axis
                                                               : shifted.alignment);
        // The overshoot becomes the strength of the new leaning: the -20 from above ends as 20
        // towards the Allies.
        activation = -activation;
    }
    shifted.set_activation(activation);
    if (activation < Country::at_war) return false;
    if (before_join) before_join();
    // The join reads a minor's activation to decide whether its starting units come onto the map,
    // and at_war there means they do not. Setting it one below, 99 for a threshold of 100, makes a
    // leaning minor count as not yet at war.
    shifted.set_activation(Country::at_war - 1);
    // Without a join_side the alignment is read here, after a possible change of side above, not
    // the side the caller pushed towards.
    handle_country_join(game, view, country_id, join_side.value_or(shifted.alignment));
    return true;
}

void show_or_keep_message(TurnView& view, int32_t delay, const std::string& message, int32_t country_id)
{
    // The splash takes message and country id separately, while the kept message and the summary
    // need both joined in one line.
    const std::string line = summary_line(message, country_id);
    if (view.turn_focused()) {
        view.turn_splash(delay, message, country_id);
        view.turn_screen();
        view.turn_wait(500);
    } else {
        view.turn_missed_splash(line);
    }
    view.turn_activity(line);
}

void handle_declaration_of_war(Game& game, TurnView& view, int32_t country_id)
{
    guarded_engine("handle_declaration_of_war", [&] {
        Campaign& campaign = *game.campaign;
        // The victim joins the opponents of the side to move, so on an Axis turn it becomes
        // Allied.
        const Alignment victim_side = campaign.axis_turn ? A::allied : A::axis;
        handle_country_join(game, view, country_id, victim_side);
        // This governs messages only. In a replay outside a computer turn the changes below still
        // happen, but without these texts.
        const bool shown = !view.turn_playing_replay() || view.turn_in_computer_turn();
        auto name = [&](int32_t id) { return view.turn_text(country_text_key(id)); };
        if (shown)
            view.turn_activity(view.turn_text(campaign.axis_turn ? "#AXIS=" : "#ALLIES=") + " " +
                               summary_line(view.turn_text("#DECLARED_WAR_ON=") + " " + name(country_id), country_id));
        if (is_major_country_id(country_id)) {
            // The minors of a major victim follow it; those already at war change sides with their land.
            for (int32_t id = CountryIdConstants::first_minor; id <= CountryIdConstants::last_minor; ++id) {
                Country& minor = checked_country(campaign, id);
                if (minor.parent_id != country_id || minor.surrendered || minor.annexed) continue;
                minor.set_alignment(victim_side);
                // A minor that is not yet at war changes its leaning and nothing more: its tiles
                // keep their control and no message appears.
                if (minor.activation != Country::at_war) continue;
                for (int32_t x = 0; x < game.map_width; ++x) {
                    for (int32_t y = 0; y < game.map_height; ++y) {
                        if (game.tile_at(x, y).country_id != id) continue;
                        // The filter above let through only minors whose parent is the victim, so
                        // this hands the tiles to the major that war was declared on.
                        game.set_new_tile_control(MapPosition(x, y), minor.parent_id);
                        view.turn_mini_map(MapPosition(x, y));
                    }
                }
                if (shown) show_or_keep_message(view, 3000, name(id) + " " + view.turn_text("#SWITCHES_SIDES="), id);
            }
        }
        // Runs after the victim and its minors have changed sides, so the events find the new
        // alignments.
        handle_declaration_of_war_events(game, view, country_id);
        // The side to move sees the new enemy at once (and in a replay, the other side too).
        game.calculate_fog_of_war(false);
        if (view.turn_playing_replay()) game.calculate_ai_fog_of_war(false);
        view.turn_facing();
    });
}

} // namespace qvk
