// The diplomacy phase: the chits of the side whose turn ends turn into influence. Country by country the side's
// weight is set against the other side's, one roll decides, and a success moves the country towards the
// leading major's side, perhaps into the war.
#include "model/campaign.h"
#include "rules/turn/phase_log.h"
#include "support/constant_texts.h"
#include "support/country_ids.h"
#include "support/failure.h"
#include "support/political_alignments.h"
#include "support/vorn_delay.h"
#include "window/game_window.h"

namespace qvk {

namespace {

using A = PoliticalAlignmentConstants;

} // namespace

void GameWindow::handle_diplomacy()
{
    guarded_window(*this, "handle_diplomacy", [&] {
        Campaign& campaign = *game->campaign;
        const Options& options = *game->options;
        PhaseLog log(*this, "diplomacy.log", &GameWindow::set_diplomacy_log_header);
        auto write = [&](const std::string& text) { log.write(text); };
        const Array<int32_t> enemy = game->calculate_enemy_diplomatic_activity();
        const Array<int32_t> friendly = game->calculate_friendly_diplomatic_activity();
        const Array<int32_t> leaders = game->calculate_highest_friendly_diplomatic_activity();
        const int32_t side = campaign.axis_turn ? A::axis : A::allied;
        auto n = [](int32_t value) { return std::to_string(value); };
        auto name = [&](int32_t id) { return window_text(country_text_key(id)); };
        auto effective = [&](int32_t target) { return std::max(friendly.item(target) - enemy.item(target), 0); };

        // The chit table of the log; it changes nothing.
        for (int32_t major = CountryIdConstants::first_major; major <= CountryIdConstants::last_major; ++major) {
            const Country& power = *campaign.country_array.item(major);
            if (power.alignment != side || power.surrendered) continue;
            write(name(major) + "\n");
            for (int32_t target = 1; target <= CountryIdConstants::highest_id; ++target) {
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
            const int32_t roll = game->random_integer(0, 100); // drawn for every country, whatever follows
            Country& country = *campaign.country_array.item(target);
            if (roll >= eff || country.activation == Country::at_war || leader_id == 0) continue;
            Country& leader = *campaign.country_array.item(leader_id);
            if (leader.alignment != side || leader.surrendered) continue;

            write("(" + n(target) + "):\t\t\t" + "  Friendly(%) (Total):  " + n(friendly.item(target)) +
                  "  Enemy(%) (Total):  " + n(enemy.item(target)) + "  Effective(%):  " + n(eff) +
                  "  Random(%):  " + n(roll) + "\n");
            Diplomacy& diplomacy = *leader.diplomacy;
            if (campaign.consumable_diplomacy_chits && diplomacy.chit_array.valid_index(target))
                diplomacy.chit_array.put(diplomacy.chit_array.item(target) - 1, target);
            int32_t change = game->random_integer(diplomacy.effect_min, diplomacy.effect_max);
            if (is_minor_country_id(target) && game->random_integer(0, 100) < diplomacy.bonus)
                change += game->random_integer(diplomacy.bonus_min, diplomacy.bonus_max);

            if (!ai_turn || !options.fog_of_war) {
                const std::string text = window_text("#DIPLOMACY_SUCCESS=") + ".  " + name(target) + " -> " +
                                         window_text(campaign.axis_turn ? "#AXIS=" : "#ALLIES=");
                const std::string with_change = text + " " + n(change) + "%";
                show_splash_message(5000, with_change, leader_id);
                draw_map_to_screen();
                wait_milliseconds(250);
                // Under the fog of war the summary does not tell how far the country moved.
                activity_summary_list.extend((options.fog_of_war ? text : with_change) + n(leader_id));
            }
            // A country that reaches full activation joins the war on the side it now leans to.
            if (!shift_activation(target, leader.alignment, change, std::nullopt)) continue;
            const std::string joins =
                name(target) + " " +
                window_text(country.alignment == A::axis ? "#JOINS_THE_AXIS=" : "#JOINS_THE_ALLIES=");
            show_splash_message(3000, joins, target);
            draw_map_to_screen();
            wait_milliseconds(500);
            activity_summary_list.extend(joins + n(target));
        }
        log.close();
    });
}

void GameWindow::set_diplomacy_log_header()
{
    guarded_window(*this, "set_diplomacy_log_header", [&] {
        std::string header = "COUNTRY IDS\n===========\n";
        for (int32_t id = 1; id <= CountryIdConstants::highest_id; ++id)
            header += std::to_string(id) + " = " + window_text(country_text_key(id)) + "\n";
        write_debug_log_header("diplomacy.log", header + "\n");
    });
}

} // namespace qvk
