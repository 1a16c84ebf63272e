// The research phase: at the end of its turn every major of the side rolls once in each research area, and an
// area may rise a level; the news goes to the player and to the research summary.
#include "rules/turn/research.h"

#include "model/campaign.h"
#include "rules/game.h"
#include "rules/turn/debug_logs.h"
#include "rules/turn/turn_phase_log.h"
#include "rules/turn/turn_view.h"
#include "support/constant_texts.h"
#include "support/country_ids.h"
#include "support/failure.h"
#include "support/political_alignments.h"
#include "support/research_areas.h"

namespace qvk {

// Each level gained is written at once into the country's research, while the enemy levels are
// read a single time before the loop. Majors of the other side and surrendered ones are passed
// over before any roll is drawn for them.
void handle_research_development_levels(Game& game, TurnView& view)
{
    guarded_engine("handle_research_development_levels", [&] {
        Campaign& campaign = *game.campaign;
        const Options& options = *game.options;
        TurnPhaseLog log(game, view.turn_debug_logging(), "research.log", [&] { set_research_log_header(game, view); });
        auto write = [&](const std::string& text) { log.write(text); };
        const Array<int32_t> highest = game.calculate_highest_enemy_research_levels();
        const Alignment side =
            campaign.axis_turn ? PoliticalAlignmentConstants::axis : PoliticalAlignmentConstants::allied;
        auto n = [](int32_t value) { return std::to_string(value); };
        for (int32_t id = CountryIdConstants::first_major; id <= CountryIdConstants::last_major; ++id) {
            const Country& researcher = *campaign.country_array.item(id);
            if (researcher.alignment != side || researcher.surrendered) continue;
            const std::string name = view.turn_text(country_text_key(id));
            write(name + "\n");
            Research& research = *researcher.research;
            // Worked out before the areas are gone through, so a rise in intelligence during this
            // call adds nothing to the areas rolled after it. Level 3 with an increment of 2 gives
            // a bonus of 6.
            const int32_t intelligence = research.level_array.item(ResearchConstants::intelligence) *
                                         research.increment_array.item(ResearchConstants::intelligence);
            for (int32_t area = 0; area <= ResearchConstants::highest_area; ++area) {
                const int32_t own = research.level_array.item(area);
                const int32_t chits = research.chit_array.item(area);
                // Behind the best enemy, its level itself is the bonus; intelligence adds to every area.
                const int32_t normalization = (highest.item(area) > own ? highest.item(area) : 0) + intelligence;
                const int32_t roll = game.random_integer(0, 100); // drawn for every area, whatever follows
                // Guards the lookups at own + 1: at the highest level there is no next step to
                // read.
                const bool below_top = own < ResearchConstants::highest_level;
                // With a progression of 3 for the next level, own level 1, best enemy level 3, an
                // intelligence bonus of 2 and 2 chits, the chance is (3 + 3 + 2) * 2 = 16. Without
                // chits it is 0.
                const int32_t chance =
                    below_top ? (research.progression_array.item(own + 1) + normalization) * chits : 0;
                write("Current Level(" + n(area) + "):\t" + n(own) + "  Chits:  " + n(chits) +
                      "  Highest Enemy Level:  " + n(highest.item(area)) + "  Normalization:  " + n(normalization) +
                      "  Effective(%):  " + (below_top ? n(chance) : "0") + "  Random(%):  " + n(roll) + "\n");
                // The roll must be strictly below the chance: against 16, a 15 succeeds and a 16
                // fails. The country's own maximum for the area is tested only here, so the log
                // can show a chance for an area that may not rise.
                if (!below_top || roll >= chance || own >= research.max_level_array.item(area)) continue;

                const std::string level = view.turn_text("#LEVEL=") + "-" + n(own + 1);
                const std::string area_name = view.turn_text(research_area_text_key(area));
                // Only the news depends on this test; the level rises below whether or not it is
                // shown.
                if (!view.turn_in_computer_turn() || !options.fog_of_war) {
                    // A roll that only the intelligence bonus made good is a breakthrough of the spies.
                    const int32_t without_intelligence =
                        (research.progression_array.item(own + 1) - intelligence + normalization) * chits;
                    std::string message = name + " " + view.turn_text("#DEVELOPS=") + " " + area_name + " " + level;
                    // The bonus is contained in the normalization, so subtracting it leaves the
                    // chance without spies, (3 + 3) * 2 = 12 in the example above. A roll of 14
                    // beat 16 but not 12, and is told as a breakthrough.
                    if (roll > without_intelligence)
                        message = view.turn_text("#INTELLIGENCE_BREAKTHROUGH=") + " " + message;
                    view.turn_splash(5000, message, id);
                    view.turn_screen();
                    view.turn_wait(250);
                    // Under the fog of war a player sees the splash for his own side, but nothing
                    // goes to the research news.
                    if (!options.fog_of_war)
                        view.turn_research_news(name + " " + view.turn_text("#DEVELOPED=") + " " + area_name + " " +
                                                level + " " + n(id));
                }
                // The value comes first and the index second, here and in the chits below.
                research.level_array.put(own + 1, area);
                // A chit is spent only by a success, and only in campaigns that consume them. With
                // no chits the chance is 0 and this line is not reached, so the count does not
                // fall below zero.
                if (campaign.consumable_research_chits) research.chit_array.put(chits - 1, area);
            }
        }
        log.close();
    });
}

// Handed to the phase log as its header callback. It lists each area number with its name, since
// the log lines give areas by number only.
void set_research_log_header(const Game& game, const TurnView& view)
{
    guarded_engine("set_research_log_header", [&] {
        std::string header = "RESEARCH CONSTANTS\n==================\n";
        for (int32_t area = 0; area <= ResearchConstants::highest_area; ++area)
            header += std::to_string(area) + " = " + view.turn_text(research_area_text_key(area)) + "\n";
        write_debug_log_header(game, "research.log", header + "\n");
    });
}

} // namespace qvk
