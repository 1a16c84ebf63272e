// The kinds of replay record keep the numbers that turn files and network messages carry, and the table says
// which of them end on a tile, aim at it, fire, belong to a country or have follow-up records.
#include "model/replay_actions.h"
#include <gtest/gtest.h>
#include <set>

namespace qvk {
namespace replay_actions_test {

using A = ReplayAction;

// The numbers are written out rather than derived from the constants' order, because stored
// records carry them. Inserting a kind in the middle would shift the later ones and make old
// records read as another kind; a new kind goes after 17 and raises highest.
TEST(ReplayActions, EachKindKeepsItsStoredNumber)
{
    const std::pair<int32_t, int32_t> stored[] = {
        {A::attack, 0},
        {A::submarine_dive, 1},
        {A::interception, 2},
        {A::escort, 3},
        {A::move, 4},
        {A::landing, 5},
        {A::operational_move, 6},
        {A::unit_leaves, 7},
        {A::reinforcement, 8},
        {A::embarkation, 9},
        {A::amphibious_embarkation, 10},
        {A::declaration_of_war, 11},
        {A::country_join, 12},
        {A::unit_placement, 13},
        {A::defensive_artillery, 14},
        {A::defensive_anti_air, 15},
        {A::annexation, 16},
        {A::territory, 17},
    };
    for (const auto& [kind, number] : stored) EXPECT_EQ(kind, number);
    EXPECT_EQ(A::highest, 17);
}

// yes lists all kinds for which the question is answered with true; any type not in it must get
// false.
struct TraitCase {
    const char* question;
    bool (*asks)(int32_t);
    std::set<int32_t> yes;
};

// The sets fit together: the kinds that end on a tile are those that aim plus those that move the
// unit, and those that fire are the aiming ones without submarine_dive.
TEST(ReplayActions, EachQuestionAnswersYesForItsKindsOnly)
{
    const TraitCase cases[] = {
        {"ends on a tile",
         replay_ends_on_tile,
         {A::attack, A::submarine_dive, A::interception, A::escort, A::move, A::landing, A::operational_move,
          A::embarkation, A::amphibious_embarkation, A::defensive_artillery, A::defensive_anti_air}},
        {"aims at its end",
         replay_aims_at_end,
         {A::attack, A::submarine_dive, A::interception, A::escort, A::defensive_artillery, A::defensive_anti_air}},
        {"fires", replay_fires, {A::attack, A::interception, A::escort, A::defensive_artillery, A::defensive_anti_air}},
        {"moves the unit",
         replay_moves_unit,
         {A::move, A::landing, A::operational_move, A::embarkation, A::amphibious_embarkation}},
        {"a country's record",
         replay_of_a_country,
         {A::declaration_of_war, A::country_join, A::annexation, A::territory}},
        {"has follow-ups", replay_has_follow_ups, {A::attack, A::move, A::landing}},
    };
    // The types run from -2 to 19, so two unknown numbers on either side of the valid range must
    // get a no from each question.
    for (const TraitCase& c : cases)
        for (int32_t type = -2; type <= A::highest + 2; ++type)
            EXPECT_EQ(c.asks(type), c.yes.count(type) == 1) << c.question << ": record type " << type;
    EXPECT_FALSE(is_replay_action(-1));
    EXPECT_FALSE(is_replay_action(A::highest + 1));
}

} // namespace replay_actions_test
} // namespace qvk
