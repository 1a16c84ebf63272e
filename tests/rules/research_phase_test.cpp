#include <gtest/gtest.h>

#include <algorithm>

#include "fixtures/recording_turn_view.h"
#include "fixtures/rules_game.h"
#include "platform/clock.h"
#include "rules/drawn_map.h"
#include "rules/turn/research.h"
#include "support/country_ids.h"
#include "support/research_areas.h"
#include "support/stored_graph.h"

namespace qvk {
namespace research_phase_test {

using C = CountryIdConstants;
using Area = ResearchConstants;

// The Allies end their turn; of their majors only the UK is still in the war, so the UK draws the one roll of
// each area in area order. A twin rules object over a copy of the campaign, seeded alike, tells the rolls in
// advance.
class ResearchPhase : public ::testing::Test {
protected:
    ResearchPhase() { reset(); }
    // A fresh campaign and view.
    void reset()
    {
        campaign = testing::uniform_campaign(4, 2);
        campaign->axis_turn = false;
        for (int id : {C::france, C::usa, C::ussr}) country(id).surrendered = true;
        // Every major starts at level 0 everywhere, with no chits, no bonuses and level 5 within reach.
        auto flat = [](int value) {
            Array<int> array(0, Area::highest_area);
            for (int& item : array) item = value;
            return array;
        };
        for (int major = C::first_major; major <= C::last_major; ++major) {
            Research& r = research(major);
            r.level_array = r.chit_array = r.increment_array = r.progression_array = flat(0);
            r.max_level_array = flat(5);
            r.cost_array = flat(150);
        }
        view = std::make_unique<fixtures::RecordingTurnView>();
        view->texts = {{"#UK=", "United Kingdom"},   {"#HEAVY_TANKS=", "Heavy Tanks"},
                       {"#LEVEL=", "Level"},         {"#DEVELOPS=", "develops"},
                       {"#DEVELOPED=", "developed"}, {"#INTELLIGENCE_BREAKTHROUGH=", "Intelligence breakthrough!"}};
        view->set_game(fixtures::game_of(campaign));
    }
    Country& country(int id) { return *campaign->country_array.item(id); }
    Research& research(int id) { return *country(id).research; }

    // The UK's roll in each area at the coming phase.
    std::vector<int32_t> coming_rolls()
    {
        auto twin = fixtures::game_of(deep_copy(campaign));
        std::vector<int32_t> rolls;
        for (int area = 0; area <= Area::highest_area; ++area) rolls.push_back(twin->random_integer(0, 100));
        return rolls;
    }
    bool shown(const std::string& message) const
    {
        return std::find(view->calls.begin(), view->calls.end(), message) != view->calls.end();
    }

    std::shared_ptr<Campaign> campaign;
    std::unique_ptr<fixtures::RecordingTurnView> view;
    clock::ScopedTestClock test_clock;
};

TEST_F(ResearchPhase, TheBestEnemyLevelIsWhatItsIntelligenceLetsBeSeen)
{
    struct Case {
        int level_of_germany, intelligence_of_germany, level_of_italy, intelligence_of_italy, highest;
    };
    const Case cases[] = {
        {2, 0, 0, 0, 2}, // plain
        {2, 1, 0, 0, 2}, // one level hidden still leaves 1 above nothing: the full level counts
        {1, 1, 0, 0, 0}, // all hidden
        {1, 0, 3, 1, 3}, // the comparison uses the reduced level, the result the full one
        {3, 0, 2, 0, 3}, // a later enemy below the best changes nothing
    };
    for (const Case& c : cases) {
        research(C::germany).level_array.put(c.level_of_germany, Area::heavy_tanks);
        research(C::germany).level_array.put(c.intelligence_of_germany, Area::intelligence);
        research(C::italy).level_array.put(c.level_of_italy, Area::heavy_tanks);
        research(C::italy).level_array.put(c.intelligence_of_italy, Area::intelligence);
        const Array<int32_t> highest = view->game->calculate_highest_enemy_research_levels();
        EXPECT_EQ(highest.item(Area::heavy_tanks), c.highest)
            << c.level_of_germany << c.intelligence_of_germany << c.level_of_italy << c.intelligence_of_italy;
        EXPECT_EQ(highest.item(Area::intelligence), 0);
    }
}

// One area, heavy tanks, set up around its coming roll r: the chance is r + margin once the bonuses the case
// expects are counted. A margin of 1 develops, 0 does not (equal does not develop).
TEST_F(ResearchPhase, AnAreaDevelopsWhenTheRollFallsBelowItsChanceWithTheEnemyAndIntelligenceBonuses)
{
    struct Case {
        const char* what;
        int own, enemy, intelligence, chits, margin, max_level;
        bool develops, breakthrough;
    };
    const Case cases[] = {
        {"behind the enemy by one, whose level is the bonus", 1, 2, 0, 1, 1, 5, true, false},
        {"equal does not develop", 1, 2, 0, 1, 0, 5, false, false},
        {"an enemy level equal to one's own gives no bonus", 2, 2, 0, 1, 0, 5, false, false},
        {"intelligence 2 at 5 a level lifts every chit by 10", 0, 0, 2, 1, 1, 5, true, true},
        {"a roll just above the chance without intelligence is a breakthrough", 0, 0, 2, 1, 9, 5, true, true},
        {"a roll equal to it is not", 0, 0, 2, 1, 10, 5, true, false},
        {"three chits", 0, 0, 0, 3, 3, 5, true, false},
        {"a level below the highest the area may reach", 3, 0, 0, 1, 1, 4, true, false},
        {"the highest level the area may reach", 4, 0, 0, 1, 1, 4, false, false},
        {"a level below five", 4, 0, 0, 1, 1, 5, true, false},
        {"no area rises beyond five", 5, 0, 0, 1, 1, 6, false, false},
    };
    for (const Case& c : cases) {
        reset();
        Research& uk = research(C::uk);
        uk.level_array.put(c.own, Area::heavy_tanks);
        uk.max_level_array.put(c.max_level, Area::heavy_tanks);
        uk.chit_array.put(c.chits, Area::heavy_tanks);
        uk.level_array.put(c.intelligence, Area::intelligence);
        uk.increment_array.put(5, Area::intelligence);
        research(C::germany).level_array.put(c.enemy, Area::heavy_tanks);
        const int bonus = (c.enemy > c.own ? c.enemy : 0) + 5 * c.intelligence;
        const int32_t roll = coming_rolls()[Area::heavy_tanks];
        // chance = (progression + bonus) * chits = roll + margin, rounded up to whole chits.
        const int32_t wanted = roll + c.margin;
        const int32_t per_chit = (wanted + c.chits - 1) / c.chits;
        uk.progression_array.put(per_chit - bonus, c.own + 1);
        handle_research_development_levels(*view->game, *view);
        const int after = uk.level_array.item(Area::heavy_tanks);
        EXPECT_EQ(after, c.develops ? c.own + 1 : c.own) << c.what;
        const std::string level = "Level-" + std::to_string(c.own + 1);
        const std::string news = "United Kingdom develops Heavy Tanks " + level;
        EXPECT_EQ(shown("splash 5000 Intelligence breakthrough! " + news + " flag 1"), c.develops && c.breakthrough)
            << c.what;
        EXPECT_EQ(shown("splash 5000 " + news + " flag 1"), c.develops && !c.breakthrough) << c.what;
        EXPECT_EQ(view->research_summary_list.items(),
                  c.develops ? std::vector<std::string>{"United Kingdom developed Heavy Tanks " + level + " 1"}
                             : std::vector<std::string>{})
            << c.what;
        EXPECT_EQ(uk.chit_array.item(Area::heavy_tanks), c.chits) << "chits are kept unless they are consumable";
    }
}

TEST_F(ResearchPhase, ConsumableChitsAreUsedUpOneARiseAndTheComputerUnderFogRisesSilently)
{
    campaign->consumable_research_chits = true;
    view->texts["#JETS="] = "Jets";
    Research& uk = research(C::uk);
    uk.chit_array.put(3, Area::jets);
    uk.progression_array.put(60, 1); // 180, then 120 percent: always
    uk.progression_array.put(60, 2);
    view->game->options->set_fog_of_war(true);
    view->ai_turn = true;
    handle_research_development_levels(*view->game, *view);
    EXPECT_EQ(uk.level_array.item(Area::jets), 1);
    EXPECT_EQ(uk.chit_array.item(Area::jets), 2);
    EXPECT_TRUE(view->calls.empty());
    EXPECT_TRUE(view->research_summary_list.is_empty());

    // A person under the fog of war sees the news, but the summary does not list it.
    view->ai_turn = false;
    handle_research_development_levels(*view->game, *view);
    EXPECT_EQ(uk.level_array.item(Area::jets), 2);
    EXPECT_EQ(view->calls,
              (std::vector<std::string>{"splash 5000 United Kingdom develops Jets Level-2 flag 1", "screen"}));
    EXPECT_TRUE(view->research_summary_list.is_empty());
}

TEST_F(ResearchPhase, OnlyTheSideWhoseTurnEndsRollsOnceAnAreaAndTheFundingIsItsChitsAtTheirPrice)
{
    auto twin = fixtures::game_of(deep_copy(campaign));
    handle_research_development_levels(*view->game, *view);
    for (int draw = 0; draw < 18; ++draw) twin->random_integer(0, 100);
    // Both sequences stand at the same place: the UK drew 18 numbers, no one else any.
    EXPECT_EQ(view->game->random_integer(0, 1000000), twin->random_integer(0, 1000000));

    Research& uk = research(C::uk);
    uk.chit_array.put(2, Area::jets);
    uk.chit_array.put(1, Area::rockets);
    uk.cost_array.put(40, Area::rockets);
    EXPECT_EQ(uk.research_funding_mpp(), 2 * 150 + 40);
}

} // namespace research_phase_test
} // namespace qvk
