// The research phase: at the end of its turn every major of the side rolls once in each research area, and an
// area may rise a level; the news goes to the player and to the research summary.
#include "model/campaign.h"
#include "rules/turn/phase_log.h"
#include "support/constant_texts.h"
#include "support/country_ids.h"
#include "support/failure.h"
#include "support/political_alignments.h"
#include "support/research_areas.h"
#include "support/vorn_delay.h"
#include "window/game_window.h"

namespace qvk {

namespace {

constexpr int32_t highest_research_level = 5;

} // namespace

void GameWindow::handle_research_development_levels()
{
    guarded_window(*this, "handle_research_development_levels", [&] {
        Campaign& campaign = *game->campaign;
        const Options& options = *game->options;
        PhaseLog log(*this, "research.log", &GameWindow::set_research_log_header);
        auto write = [&](const std::string& text) { log.write(text); };
        const Array<int32_t> highest = game->calculate_highest_enemy_research_levels();
        const int32_t side =
            campaign.axis_turn ? PoliticalAlignmentConstants::axis : PoliticalAlignmentConstants::allied;
        auto n = [](int32_t value) { return std::to_string(value); };
        for (int32_t id = CountryIdConstants::first_major; id <= CountryIdConstants::last_major; ++id) {
            const Country& researcher = *campaign.country_array.item(id);
            if (researcher.alignment != side || researcher.surrendered) continue;
            const std::string name = window_text(country_text_key(id));
            write(name + "\n");
            Research& research = *researcher.research;
            const int32_t intelligence = research.level_array.item(ResearchConstants::intelligence) *
                                         research.increment_array.item(ResearchConstants::intelligence);
            for (int32_t area = 0; area <= ResearchConstants::highest_area; ++area) {
                const int32_t own = research.level_array.item(area);
                const int32_t chits = research.chit_array.item(area);
                // Behind the best enemy, its level itself is the bonus; intelligence adds to every area.
                const int32_t normalization = (highest.item(area) > own ? highest.item(area) : 0) + intelligence;
                const int32_t roll = game->random_integer(0, 100); // drawn for every area, whatever follows
                const bool below_top = own < highest_research_level;
                const int32_t chance =
                    below_top ? (research.progression_array.item(own + 1) + normalization) * chits : 0;
                write("Current Level(" + n(area) + "):\t" + n(own) + "  Chits:  " + n(chits) +
                      "  Highest Enemy Level:  " + n(highest.item(area)) + "  Normalization:  " + n(normalization) +
                      "  Effective(%):  " + (below_top ? n(chance) : "0") + "  Random(%):  " + n(roll) + "\n");
                if (!below_top || roll >= chance || own >= research.max_level_array.item(area)) continue;

                const std::string level = window_text("#LEVEL=") + "-" + n(own + 1);
                const std::string area_name = window_text(research_area_text_key(area));
                if (!ai_turn || !options.fog_of_war) {
                    // A roll that only the intelligence bonus made good is a breakthrough of the spies.
                    const int32_t without_intelligence =
                        (research.progression_array.item(own + 1) - intelligence + normalization) * chits;
                    std::string message = name + " " + window_text("#DEVELOPS=") + " " + area_name + " " + level;
                    if (roll > without_intelligence)
                        message = window_text("#INTELLIGENCE_BREAKTHROUGH=") + " " + message;
                    show_splash_message(5000, message, id);
                    draw_map_to_screen();
                    wait_milliseconds(250);
                    if (!options.fog_of_war)
                        research_summary_list.extend(name + " " + window_text("#DEVELOPED=") + " " + area_name + " " +
                                                     level + " " + n(id));
                }
                research.level_array.put(own + 1, area);
                if (campaign.consumable_research_chits) research.chit_array.put(chits - 1, area);
            }
        }
        log.close();
    });
}

void GameWindow::set_research_log_header()
{
    guarded_window(*this, "set_research_log_header", [&] {
        std::string header = "RESEARCH CONSTANTS\n==================\n";
        for (int32_t area = 0; area <= ResearchConstants::highest_area; ++area)
            header += std::to_string(area) + " = " + window_text(research_area_text_key(area)) + "\n";
        write_debug_log_header("research.log", header + "\n");
    });
}

} // namespace qvk
