// A rule of the turn run by the core alone, with a view that writes down what it is told to show: storms at
// sea strike the ships of the side whose turn ends, each shown where it is with its news, the storm heard
// once; behind the fog of war the computer's ships are struck unseen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/storm_map_fixture.h"
#include "rules/supply_map_fixture.h"
#include "rules/turn/naval_damage_at_sea.h"
#include "rules/turn/turn_view.h"
#include "support/country_ids.h"
#include "support/localization_text.h"
#include "support/unit_ids.h"
#include "support/weather_states.h"

namespace qvk::testing {
namespace turn_view_test {

using C = CountryIdConstants;
using U = UnitIdConstants;

std::string cell(const MapPosition& p) { return std::to_string(p.x) + "," + std::to_string(p.y); }

class RecordingTurnView : public TurnView {
public:
    bool computer_turn = false;
    std::vector<std::string> shown;
    int waits = 0;

    bool turn_in_computer_turn() const override { return computer_turn; }
    bool turn_debug_logging() const override { return false; }
    std::string turn_text(std::string_view key) const override { return std::string(key); }
    const LocalizationText& turn_texts() const override { return texts; }
    void turn_wait(int32_t) override { ++waits; }
    void turn_wait_cursor() override { shown.push_back("wait cursor"); }
    void turn_default_cursor() override { shown.push_back("default cursor"); }
    void turn_centre(const MapPosition& p) override { shown.push_back("centre " + cell(p)); }
    void turn_highlight(const MapPosition& p) override { shown.push_back("highlight " + cell(p)); }
    void turn_marker(const MapPosition& p) override { shown.push_back("marker " + cell(p)); }
    void turn_screen() override {}
    void turn_redraw() override { shown.push_back("redraw"); }
    void turn_mini_map(const MapPosition& p) override { shown.push_back("mini map " + cell(p)); }
    void turn_mini_map_redrawn() override { shown.push_back("mini map redrawn"); }
    void turn_mini_map_shown(bool) override { shown.push_back("mini map shown"); }
    void turn_splash(int32_t delay, const std::string& text, int32_t country_id) override
    {
        shown.push_back("splash " + std::to_string(delay) + " " + text + " / " + std::to_string(country_id));
    }
    void turn_sound(TurnSound sound) override { shown.push_back("sound " + std::to_string(int(sound))); }
    void turn_activity(const std::string& line) override { shown.push_back("activity " + line); }
    void turn_research_news(const std::string& line) override { shown.push_back("research " + line); }

private:
    ApplicationText texts;
};

TEST(TurnView, TheCoreStrikesTheShipsAndTellsTheViewWhatToShow)
{
    StormMap map;
    auto ajax = map.unit(2, 2, U::cruiser, C::uk, 5);
    ajax->strength = 3;
    ajax->name = "Ajax";
    map.unit(6, 2, U::destroyer, C::uk, 5)->name = "Cossack";
    auto game = map.game();
    RecordingTurnView view;
    handle_naval_damages_at_sea(*game, view);
    EXPECT_FALSE(game->has_unit(MapPosition(2, 2))) << "three points of three sink the cruiser";
    EXPECT_EQ(game->campaign->unit_map.item(6, 2)->strength, 7);
    const std::string uk = std::to_string(C::uk);
    const std::vector<std::string> expected = {"wait cursor",
                                               "centre 2,2",
                                               "highlight 2,2",
                                               "sound " + std::to_string(int(TurnSound::storm)),
                                               "splash 3000 Ajax #LOST_AT_SEA= / " + uk,
                                               "redraw",
                                               "centre 6,2",
                                               "highlight 6,2",
                                               "splash 3000 Cossack #DAMAGED_AT_SEA= / " + uk,
                                               "redraw",
                                               "default cursor"};
    EXPECT_EQ(view.shown, expected);
    EXPECT_GT(view.waits, 0);

    // Behind the fog of war the computer's ships are struck and nothing is shown.
    StormMap hidden;
    hidden.unit(2, 2, U::cruiser, C::uk, 5);
    auto computer_game = hidden.game();
    computer_game->options->fog_of_war = true;
    RecordingTurnView computer;
    computer.computer_turn = true;
    handle_naval_damages_at_sea(*computer_game, computer);
    EXPECT_EQ(computer_game->campaign->unit_map.item(2, 2)->strength, 7);
    EXPECT_EQ(computer.shown, (std::vector<std::string>{"wait cursor", "default cursor"}));
    EXPECT_EQ(computer.waits, 0);
}

} // namespace turn_view_test
} // namespace qvk::testing
