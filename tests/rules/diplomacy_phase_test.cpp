#include <gtest/gtest.h>

#include <algorithm>

#include "fixtures/recording_turn_view.h"
#include "fixtures/rules_game.h"
#include "platform/clock.h"
#include "rules/drawn_map.h"
#include "rules/engine/random_sequence.h"
#include "rules/turn/diplomacy.h"
#include "support/country_ids.h"
#include "support/political_alignments.h"

namespace qvk {
namespace diplomacy_phase_test {

using A = PoliticalAlignmentConstants;
using C = CountryIdConstants;

// The Axis ends its turn. One chit of Germany weighs 101 percent of influence, so a country it places a chit
// on always succeeds unless the Allies weigh in; a success moves a country by 12 (Germany's effect range is
// 12 to 12, with no bonus for minors).
class DiplomacyPhase : public ::testing::Test {
protected:
    DiplomacyPhase()
    {
        campaign = testing::uniform_campaign(4, 2);
        campaign->axis_turn = true;
        for (int major = 1; major <= 6; ++major) {
            Diplomacy& diplomacy = *country(major).diplomacy;
            diplomacy.chit_array = Array<int>(0, C::highest_id); // no chits anywhere
            diplomacy.influence = 101;
            diplomacy.effect_min = diplomacy.effect_max = 12;
        }
        view.texts = {{"#DIPLOMACY_SUCCESS=", "Diplomatic success"},
                      {"#AXIS=", "Axis"},
                      {"#SWEDEN=", "Sweden"},
                      {"#SPAIN=", "Spain"},
                      {"#USSR=", "USSR"},
                      {"#JOINS_THE_AXIS=", "joins the Axis"}};
        view.set_game(fixtures::game_of(campaign));
    }
    Country& country(int id) { return *campaign->country_array.item(id); }
    void chits(int major, int target, int count) { country(major).diplomacy->chit_array.put(count, target); }

    std::shared_ptr<Campaign> campaign;
    fixtures::RecordingTurnView view;
    clock::ScopedTestClock test_clock;
};

TEST_F(DiplomacyPhase, ASuccessMovesTheCountryTowardsTheLeadersSide)
{
    struct Case {
        const char* what;
        int target;
        Alignment alignment;
        int activation;
        Alignment new_alignment;
        int new_activation;
    };
    const Case cases[] = {
        {"a neutral minor leans to the Axis", C::sweden, A::neutral, 0, A::axis, 12},
        {"an Allied minor at 5 turns over to 7", C::sweden, A::allied, 5, A::axis, 7},
        {"an Allied minor at 20 falls to 8", C::sweden, A::allied, 20, A::allied, 8},
        {"a major at 3 stops at 0 and keeps its side", C::ussr, A::allied, 3, A::allied, 0},
        {"a country at war never moves", C::sweden, A::allied, 100, A::allied, 100},
    };
    for (const Case& c : cases) {
        Country& target = country(c.target);
        target.alignment = c.alignment;
        target.activation = c.activation;
        chits(C::germany, c.target, 1);
        handle_diplomacy(*view.game, view);
        EXPECT_EQ(target.alignment, c.new_alignment) << c.what;
        EXPECT_EQ(target.activation, c.new_activation) << c.what;
        chits(C::germany, c.target, 0);
    }
}

// Sweden's roll, the one drawn for it among every country's in id order, against Germany's one chit weighing
// that roll and a margin; then a success's effect and, for a minor, its bonus roll against the bonus chance
// (a bonus of 3). Equal is a miss, each time.
TEST_F(DiplomacyPhase, ARollSucceedsBelowTheWeightAndAMinorsBonusBelowItsChance)
{
    struct Case {
        int weight_margin, bonus_margin;
        int activation;
    };
    const Case cases[] = {{0, 1, 10}, {1, 0, 22}, {1, 1, 25}};
    for (const Case& c : cases) {
        country(C::sweden).activation = 10;
        chits(C::germany, C::sweden, 1);
        Diplomacy& germany = *country(C::germany).diplomacy;
        germany.bonus_min = germany.bonus_max = 3;
        view.set_game(fixtures::game_of(campaign));
        auto twin = fixtures::game_of(deep_copy(campaign));
        int32_t roll = 0;
        for (int target = 1; target <= C::sweden; ++target) roll = twin->random_integer(0, 100);
        twin->random_integer(12, 12); // the effect
        const int32_t bonus_roll = twin->random_integer(0, 100);
        germany.influence = roll + c.weight_margin;
        germany.bonus = bonus_roll + c.bonus_margin;
        handle_diplomacy(*view.game, view);
        EXPECT_EQ(country(C::sweden).activation, c.activation)
            << "weight roll + " << c.weight_margin << ", bonus roll + " << c.bonus_margin;
    }
}

TEST_F(DiplomacyPhase, TheOtherSidesWeightCancelsAndTheLeaderMustBeInTheWar)
{
    Country& sweden = country(C::sweden);
    // Friendly 101, enemy 101: nothing is left to roll against.
    chits(C::germany, C::sweden, 1);
    chits(C::uk, C::sweden, 1);
    handle_diplomacy(*view.game, view);
    EXPECT_EQ(sweden.activation, 10);
    chits(C::uk, C::sweden, 0);

    // Equal weight of Germany and Italy: Germany, the lower id, leads; surrendered, it cannot.
    chits(C::italy, C::sweden, 1);
    country(C::germany).surrendered = true;
    handle_diplomacy(*view.game, view);
    EXPECT_EQ(sweden.activation, 10);
    country(C::germany).surrendered = false;
    handle_diplomacy(*view.game, view);
    EXPECT_EQ(sweden.activation, 22);
    EXPECT_EQ(view.activity_summary_list.items(), std::vector<std::string>{"Diplomatic success.  Sweden -> Axis 12%5"});
}

// Sweden's roll made 0 (the one drawn for it among every country's in id order): Germany's one chit against a
// British one of the influence in the row leaves the margin to roll below. Nothing left, or less than nothing,
// is a miss even for a roll of 0.
TEST_F(DiplomacyPhase, ARollOfZeroHitsOnlyWhereTheFriendlyWeightExceedsTheEnemys)
{
    struct Case {
        int british_influence;
        int activation;
    };
    const Case cases[] = {{100, 22}, {101, 10}, {150, 10}};
    for (const Case& c : cases) {
        country(C::sweden).activation = 10;
        chits(C::germany, C::sweden, 1);
        chits(C::uk, C::sweden, 1);
        country(C::uk).diplomacy->influence = c.british_influence;
        view.set_game(fixtures::game_of(campaign));
        for (uint32_t seed = 1;; ++seed) {
            RandomSequence sequence;
            sequence.set_seed(seed);
            RandomSequence next = sequence;
            int32_t roll = 0;
            for (int target = 1; target <= C::sweden; ++target) roll = integer_from_draw(0, 100, next.next_real());
            if (roll != 0) continue;
            view.game->rnd = sequence;
            break;
        }
        handle_diplomacy(*view.game, view);
        EXPECT_EQ(country(C::sweden).activation, c.activation) << "British influence " << c.british_influence;
    }
}

TEST_F(DiplomacyPhase, ACountryReachingFullActivationJoinsTheWarWhateverTheFog)
{
    Country& spain = country(C::spain);
    spain.alignment = A::axis;
    spain.activation = 95;
    spain.initial_units_list.wipe_out();
    chits(C::germany, C::spain, 3);
    campaign->consumable_diplomacy_chits = true;
    view.game->options->set_fog_of_war(true);
    view.ai_turn = true; // the computer ends its turn: its successes are not told, its joins are
    handle_diplomacy(*view.game, view);
    EXPECT_EQ(spain.activation, Country::at_war);
    EXPECT_EQ(spain.parent_id, C::germany);
    EXPECT_EQ(country(C::germany).diplomacy->chit_array.item(C::spain), 0); // a join clears every chit on it
    EXPECT_EQ(view.calls, (std::vector<std::string>{"splash 3000 Spain joins the Axis flag 38", "screen"}));
    EXPECT_EQ(view.activity_summary_list.items(), std::vector<std::string>{"Spain joins the Axis38"});
}

TEST_F(DiplomacyPhase, ConsumableChitsGoOneASuccessAndThePersonUnderFogSeesNoPercentInTheSummary)
{
    campaign->consumable_diplomacy_chits = true;
    chits(C::germany, C::sweden, 3);
    view.game->options->set_fog_of_war(true);
    handle_diplomacy(*view.game, view);
    EXPECT_EQ(country(C::germany).diplomacy->chit_array.item(C::sweden), 2);
    EXPECT_EQ(view.calls.front(), "splash 5000 Diplomatic success.  Sweden -> Axis 12% flag 5");
    EXPECT_EQ(view.activity_summary_list.items(), std::vector<std::string>{"Diplomatic success.  Sweden -> Axis5"});
}

TEST_F(DiplomacyPhase, TheActivityOfEachSideIsItsChitsTimesTheirInfluence)
{
    chits(C::germany, C::sweden, 2);
    chits(C::italy, C::sweden, 3);
    country(C::italy).diplomacy->influence = 10;
    chits(C::uk, C::sweden, 1);
    chits(C::france, C::spain, 4);
    const Array<int32_t> friendly = view.game->calculate_friendly_diplomatic_activity();
    const Array<int32_t> enemy = view.game->calculate_enemy_diplomatic_activity();
    const Array<int32_t> leaders = view.game->calculate_highest_friendly_diplomatic_activity();
    EXPECT_EQ(friendly.item(C::sweden), 2 * 101 + 3 * 10);
    EXPECT_EQ(enemy.item(C::sweden), 101);
    EXPECT_EQ(enemy.item(C::spain), 404);
    EXPECT_EQ(leaders.item(C::sweden), C::germany);
    EXPECT_EQ(leaders.item(C::spain), 0);
    EXPECT_EQ(country(C::germany).diplomacy->total_diplomacy_chits(), 2);
}

} // namespace diplomacy_phase_test
} // namespace qvk
