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
#include "support/options.h"

namespace qvk {
namespace combat_passes_on_the_core_test {

using U = UnitIdConstants;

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

} // namespace combat_passes_on_the_core_test
} // namespace qvk
