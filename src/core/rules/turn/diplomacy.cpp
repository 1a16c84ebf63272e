// The diplomacy phase: the chits of the side whose turn ends turn into influence.
#include "rules/turn/diplomacy.h"

#include "model/campaign.h"
#include "rules/game.h"
#include "rules/turn/country_join.h"
#include "rules/turn/debug_logs.h"
#include "rules/turn/turn_phase_log.h"
#include "rules/turn/turn_view.h"
#include "support/constant_texts.h"
#include "support/country_ids.h"
#include "support/failure.h"
#include "support/political_alignments.h"

namespace qvk {

namespace {

using A = PoliticalAlignmentConstants;

} // namespace

// The phase makes two passes over the countries: the first only fills the log, the second rolls
// and applies the results. A success takes a chit where chits are consumable, draws the size of
// the change and hands it to shift_activation, which may bring the country into the war.
void handle_diplomacy(Game& game, TurnView& view)
{
    guarded_engine("handle_diplomacy", [&] {
        Campaign& campaign = *game.campaign;
        const Options& options = *game.options;
        TurnPhaseLog log(game, view.turn_debug_logging(), "diplomacy.log",
                         [&] { set_diplomacy_log_header(game, view); });
        auto write = [&](const std::string& text) { log.write(text); };
        // The weights and leaders are taken once, before the first roll. Chits used up or
        // countries joining during the phase do not change the odds of the countries that come
        // later in the loop.
        const Array<int32_t> enemy = game.calculate_enemy_diplomatic_activity();
        const Array<int32_t> friendly = game.calculate_friendly_diplomatic_activity();
        const Array<int32_t> leaders = game.calculate_highest_friendly_diplomatic_activity();
        const Alignment side = campaign.axis_turn ? A::axis : A::allied;
        auto n = [](int32_t value) { return std::to_string(value); };
        auto name = [&](int32_t id) { return view.turn_text(country_text_key(id)); };
        // Friendly 40 against enemy 25 leaves a chance of 15; friendly 25 against enemy 40 gives
        // 0, not a negative chance.
        auto effective = [&](int32_t target) { return std::max(friendly.item(target) - enemy.item(target), 0); };

        // The chit table of the log; it changes nothing.
        for (int32_t major = CountryIdConstants::first_major; major <= CountryIdConstants::last_major; ++major) {
            const Country& power = *campaign.country_array.item(major);
            if (power.alignment != side || power.surrendered) continue;
            write(name(major) + "\n");
            for (int32_t target = 1; target <= CountryIdConstants::highest_id; ++target) {
                // The influence column is chits times the major's influence per chit: 3 chits at 5
                // each show 15.
                const int32_t chits = power.diplomacy->chits_on(target);
                write("Chits(" + n(target) + "):\t" + n(chits) + "  Influence(%):  " +
                      n(chits * power.diplomacy->influence) + "  Friendly(%) (Total):  " + n(friendly.item(target)) +
                      "  Enemy(%) (Total):  " + n(enemy.item(target)) + "  Effective(%):  " + n(effective(target)) +
                      "\n");
            }
        }
        write(std::string(102, '=') + "\nHITS\n");

        for (int32_t target = 1; target <= CountryIdConstants::highest_id; ++target) {
            const int32_t eff = effective(target);
            const int32_t leader_id = leaders.item(target);
            const int32_t roll = game.random_integer(0, 100); // drawn for every country, whatever follows
            Country& country = *campaign.country_array.item(target);
            // With a chance of 15 the rolls 0 to 14 succeed and 15 fails; with a chance of 0 no
            // roll can succeed. Countries at war are left out here because shift_activation does
            // not test for them, and a leader of 0 stands for no leading major.
            if (roll >= eff || country.activation == Country::at_war || leader_id == 0) continue;
            Country& leader = *campaign.country_array.item(leader_id);
            if (leader.alignment != side || leader.surrendered) continue;

            write("(" + n(target) + "):\t\t\t" + "  Friendly(%) (Total):  " + n(friendly.item(target)) +
                  "  Enemy(%) (Total):  " + n(enemy.item(target)) + "  Effective(%):  " + n(eff) +
                  "  Random(%):  " + n(roll) + "\n");
            Diplomacy& diplomacy = *leader.diplomacy;
            // Misses have already left the loop, so a chit is spent on success alone, and only one
            // of the leader's; other majors that added to the weight keep theirs.
            if (campaign.consumable_diplomacy_chits && diplomacy.chit_array.valid_index(target))
                diplomacy.chit_array.put(diplomacy.chit_array.item(target) - 1, target);
            int32_t change = game.random_integer(diplomacy.effect_min, diplomacy.effect_max);
            // For a major the test stops at its first half, so no bonus roll is drawn. For a
            // minor, a change of 8 with a bonus of 4 moves the country by 12.
            if (is_minor_country_id(target) && game.random_integer(0, 100) < diplomacy.bonus)
                change += game.random_integer(diplomacy.bonus_min, diplomacy.bonus_max);

            // Under the fog of war a success in the computer's turn is not told at all; it still
            // takes effect below.
            if (!view.turn_in_computer_turn() || !options.fog_of_war) {
                const std::string text = view.turn_text("#DIPLOMACY_SUCCESS=") + ".  " + name(target) + " -> " +
                                         view.turn_text(campaign.axis_turn ? "#AXIS=" : "#ALLIES=");
                const std::string with_change = text + " " + n(change) + "%";
                view.turn_splash(5000, with_change, leader_id);
                view.turn_screen();
                view.turn_wait(250);
                // Under the fog of war the summary does not tell how far the country moved.
                view.turn_activity((options.fog_of_war ? text : with_change) + n(leader_id));
            }
            // A country that reaches full activation joins the war on the side it now leans to.
            if (!shift_activation(game, view, target, leader.alignment, change, std::nullopt)) continue;
            // The text follows the country's own alignment after the shift, which is the side it
            // joined, since no join_side was passed.
            const std::string joins =
                name(target) + " " +
                view.turn_text(country.alignment == A::axis ? "#JOINS_THE_AXIS=" : "#JOINS_THE_ALLIES=");
            // Unlike the success message above, a war entry is announced under the fog of war and
            // in the computer's turn too.
            view.turn_splash(3000, joins, target);
            view.turn_screen();
            view.turn_wait(500);
            view.turn_activity(joins + n(target));
        }
        log.close();
    });
}

void set_diplomacy_log_header(const Game& game, const TurnView& view)
{
    guarded_engine("set_diplomacy_log_header", [&] {
        std::string header = "COUNTRY IDS\n===========\n";
        // Lists the ids that the phase writes as bare numbers, so that a line such as "Chits(12)"
        // can be traced to a country name.
        for (int32_t id = 1; id <= CountryIdConstants::highest_id; ++id)
            header += std::to_string(id) + " = " + view.turn_text(country_text_key(id)) + "\n";
        write_debug_log_header(game, "diplomacy.log", header + "\n");
    });
}

} // namespace qvk
