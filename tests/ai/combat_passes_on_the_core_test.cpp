// The computer's attack passes played on the rules object alone: the pass context holds the lists of the
// test, the view writes down what the pass shows and stands in for the combat it reckons. No window takes
// part.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/passes/combat_passes.h"
#include "ai/passes/pass_context.h"
#include "ai/target_map.h"
#include "fixtures/recording_pass_view.h"
#include "model/paratroops.h"
#include "model/replay_actions.h"
#include "model/replay_struct.h"
#include "support/options.h"
#include "support/plan_ids.h"

namespace qvk {
namespace combat_passes_on_the_core_test {

using U = UnitIdConstants;
using P = PlanIdConstants;

// A British gun on (4, 2) with two strikes and German corps on three of its neighbours; the computer plays
// the Allies.
struct Battery : testing::TargetMap, fixtures::PassLists {
    fixtures::RecordingPassView view;
    std::shared_ptr<Unit> gun;

    explicit Battery(int type)
    {
        gun = briton(4, 2, type);
        gun->strikes = 2;
        for (auto [x, y] : {std::pair{5, 2}, {3, 2}, {4, 3}}) german(x, y, U::corps);
        game().options->ai = true;
        game().sorted_offensive_land_unit_list.extend(MapPosition(4, 2));
        view.texts = {{"#THINKING=", "Thinking"},
                      {"#COMBAT=", "Combat "},
                      {"#ARTILLERY=", "Artillery"},
                      {"#ROCKETS=", "Rockets"}};
        view.records = &records;
    }
};

TEST(CombatPassesOnTheCore, AGunFiresThroughTheViewOnceAStrikeAndItsLineIsCleared)
{
    const struct {
        int type;
        void (*pass)(Game&, PassContext&, PassView&);
        const char* kind;
    } cases[] = {{U::artillery, &animate_artillery_unit_combat, "Artillery"},
                 {U::rockets, &animate_rocket_unit_combat, "Rockets"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        Battery map(c.type);

        c.pass(map.game(), map.context, map.view);

        const std::vector<std::string>& shown = map.view.shown;
        ASSERT_EQ(shown.size(), 7u);
        EXPECT_EQ(shown[0], "working line Thinking...");
        for (size_t strike : {1u, 4u}) {
            EXPECT_EQ(shown[strike].rfind("working line Combat (", 0), 0u) << shown[strike];
            EXPECT_TRUE(shown[strike].ends_with(std::string("): ") + c.kind + " -> ")) << shown[strike];
            EXPECT_EQ(shown[strike + 1].rfind("combat 4,2 -> ", 0), 0u) << shown[strike + 1];
            EXPECT_EQ(shown[strike + 2], "working line ");
        }
        EXPECT_EQ(map.gun->strikes, 0);
        EXPECT_EQ(map.gun->action_points, 0);
        EXPECT_TRUE(map.records.is_empty());
    }
}

TEST(CombatPassesOnTheCore, AGunOfAnotherKindHoldsItsFire)
{
    Battery map(U::rockets);

    animate_artillery_unit_combat(map.game(), map.context, map.view);

    EXPECT_EQ(map.view.shown, (std::vector<std::string>{"working line Thinking..."}));
    EXPECT_EQ(map.gun->strikes, 2);
}

// British paratroops on (1, 3) of an empty land map, walking 2 and dropping 8, for an offensive whose goal is
// (9, 3); the computer plays the Allies. The stand-in replay moves a unit from a record's start to its end.
struct Paradrop : testing::TargetMap, fixtures::PassLists {
    fixtures::RecordingPassView view;
    std::shared_ptr<Paratroops> unit;
    std::shared_ptr<PlanEvent> offensive;

    Paradrop()
    {
        unit = std::dynamic_pointer_cast<Paratroops>(briton(1, 3, U::paratroops));
        unit->combat_target_info->ap = 2;
        unit->combat_target_info->opr = 8;
        offensive = plan(P::offensive, 9, 3);
        game().options->ai = true;
        game().sorted_offensive_land_unit_list.extend(MapPosition(1, 3));
        view.texts = {{"#THINKING=", "Thinking"}};
        view.records = &records;
        view.play = [this](const ReplayStruct& record) {
            if (!record.start_position || !record.end_position) return true;
            const MapPosition& from = *record.start_position;
            const std::shared_ptr<Unit> moved = campaign->unit_map.item(from.x, from.y);
            campaign->unit_map.put(nullptr, from.x, from.y);
            campaign->unit_map.put(moved, record.end_position->x, record.end_position->y);
            return true;
        };
    }
};

TEST(CombatPassesOnTheCore, ParatroopsAreReadiedForAGoalBeyondTheirWalkThenDroppedOntoItThroughTheView)
{
    Paradrop map;

    // The first turn: its tile joins the plan, and it rests.
    animate_paratroop_unit_combat(map.game(), map.context, map.view);
    EXPECT_TRUE(map.unit->prepared);
    EXPECT_EQ(map.unit->action_points, 0);
    EXPECT_EQ(map.campaign->plan_map.item(1, 3), map.offensive);
    EXPECT_EQ(map.view.shown, (std::vector<std::string>(2, "working line Thinking...")));

    // A later one: the drop and the strength it keeps (open ground: no casualties) are played, and the goal's
    // tile leaves the plan once the unit is there.
    map.view.shown.clear();
    map.unit->action_points = 8;
    animate_paratroop_unit_combat(map.game(), map.context, map.view);
    const std::string move = "play " + std::to_string(ReplayAction::move);
    EXPECT_EQ(map.view.shown, (std::vector<std::string>{"working line Thinking...", "working line Thinking...",
                                                        move + " 1,3 -> 9,3", move + " - -> -"}));
    EXPECT_EQ(map.campaign->unit_map.item(9, 3), map.unit);
    EXPECT_EQ(map.campaign->plan_map.item(1, 3), nullptr);
    EXPECT_EQ(map.campaign->plan_map.item(9, 3), nullptr);
    EXPECT_TRUE(map.records.is_empty());
}

} // namespace combat_passes_on_the_core_test
} // namespace qvk
