// The walk over the side's units that could take a tile, and its short form that only asks whether any could,
// on protective maps played on the rules object alone: the short form stops at the first unit, yet leaves the
// pass's lists as the whole walk leaves them (the map lights them).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "ai/passes/protective_choices.h"
#include "ai/protective_fixture.h"
#include "fixtures/recording_pass_view.h"
#include "fixtures/rules_game.h"
#include "model/map_edge.h"
#include "support/options.h"

namespace qvk::testing {
namespace replacement_walk_test {

// An empty British city at (6, 6), the tile the walks look for units to take.
struct WalkMap : ProtectiveCoreMap {
    int eligible_asked = 0;

    WalkMap() { town(6, 6); }
    void start_on_the_core()
    {
        ProtectiveCoreMap::start_on_the_core();
        // What an earlier pass left in the lists.
        movement.extend(
            std::make_shared<MapEdge>(std::make_shared<MapPosition>(1, 1), std::make_shared<MapPosition>(1, 2), 1.0f));
        operate.extend(std::make_shared<MapPosition>(2, 2));
    }
    ProtectiveMovement walker() { return ProtectiveMovement(*game, context, view); }
    // Corps of strength 5 or more may go.
    bool eligible(const LandUnit& unit)
    {
        ++eligible_asked;
        return unit.strength >= 5;
    }
};

using Ends = std::vector<std::tuple<int, int, int, int, float>>;
Ends ends(const EdgeList& list)
{
    Ends out;
    for (const auto& edge : list)
        out.emplace_back(edge->node1->x, edge->node1->y, edge->node2->x, edge->node2->y, edge->weight);
    return out;
}
std::vector<std::pair<int, int>> tiles(const PositionList& list)
{
    std::vector<std::pair<int, int>> out;
    for (const auto& p : list) out.emplace_back(p->x, p->y);
    return out;
}

TEST(ReplacementWalk, TheQuestionLeavesTheListsAsTheWholeWalkLeavesThem)
{
    struct Case {
        const char* name;
        std::function<void(WalkMap&)> set_up;
        bool offered_by_road;
        bool offered_by_rail;
    };
    const Case cases[] = {
        {"three corps that walk in",
         [](WalkMap& m) {
             m.unit(6, 4, U::corps);
             m.unit(6, 8, U::corps);
             m.unit(4, 6, U::corps);
         },
         true, true},
        {"a corps that walks in and others too far to",
         [](WalkMap& m) {
             m.unit(1, 1, U::corps);
             m.unit(6, 4, U::corps);
             m.unit(10, 8, U::corps);
         },
         true, true},
        {"the first corps too weak, the last one fit",
         [](WalkMap& m) {
             m.unit(5, 5, U::corps)->strength = 4;
             m.unit(6, 4, U::corps);
             m.unit(7, 7, U::corps);
         },
         true, true},
        {"the last corps too weak",
         [](WalkMap& m) {
             m.unit(5, 5, U::corps);
             m.unit(10, 1, U::corps)->strength = 4;
         },
         true, true},
        {"the last corps just landed, no rail move for it",
         [](WalkMap& m) {
             m.unit(1, 8, U::corps);
             std::static_pointer_cast<LandUnit>(m.unit(10, 8, U::corps))->unloaded = true;
         },
         false, true},
        {"the last unit of the map no corps",
         [](WalkMap& m) {
             m.unit(1, 1, U::corps);
             m.unit(6, 4, U::corps);
             m.unit(10, 8, U::army);
         },
         true, true},
        {"only enemy corps", [](WalkMap& m) { m.unit(6, 4, U::corps, C::germany); }, false, false},
        {"no unit at all", [](WalkMap&) {}, false, false},
    };
    for (const Case& c : cases)
        for (const bool by_rail : {false, true}) {
            WalkMap whole, asked;
            for (WalkMap* m : {&whole, &asked}) {
                c.set_up(*m);
                m->allow_rail_moves();
                m->start_on_the_core();
            }
            int offered = 0;
            whole.walker().walk_replacements(
                MapPosition(6, 6), U::corps, false, by_rail,
                [&](const LandUnit& unit, const MapPosition&) { return whole.eligible(unit); },
                [&](const LandUnit&, const MapPosition&) {
                    ++offered;
                    return false;
                });
            const bool answer = asked.walker().replacement_offered(
                MapPosition(6, 6), U::corps, false, by_rail,
                [&](const LandUnit& unit, const MapPosition&) { return asked.eligible(unit); });
            const char* way = by_rail ? " by rail" : " by road";
            EXPECT_EQ(answer, by_rail ? c.offered_by_rail : c.offered_by_road) << c.name << way;
            EXPECT_EQ(answer, offered > 0) << c.name << way;
            EXPECT_EQ(ends(asked.movement), ends(whole.movement)) << c.name << way;
            EXPECT_EQ(tiles(asked.operate), tiles(whole.operate)) << c.name << way;
            EXPECT_LE(asked.eligible_asked, whole.eligible_asked) << c.name << way;
        }
}

// The whole walk by road leaves the range of the last corps of the side's list in the movement list, and by rail
// the operate list of the last corps of the map when it may go by rail.
TEST(ReplacementWalk, TheWholeWalkLeavesTheLastUnitsLists)
{
    for (const bool by_rail : {false, true}) {
        WalkMap map;
        map.unit(6, 4, U::corps);
        map.unit(6, 8, U::corps);
        map.allow_rail_moves();
        map.start_on_the_core();
        map.walker().walk_replacements(
            MapPosition(6, 6), U::corps, false, by_rail, [](const LandUnit&, const MapPosition&) { return true; },
            [](const LandUnit&, const MapPosition&) { return false; });
        Game& rules = *map.game;
        const MapPosition last(6, 8);
        const Unit& corps = *map.at(6, 8);
        if (by_rail) {
            PositionList expected;
            for (const MapPosition& p : rules.operate_places(last, false))
                expected.extend(std::make_shared<MapPosition>(p));
            EXPECT_FALSE(expected.is_empty());
            EXPECT_EQ(tiles(map.operate), tiles(expected));
        } else {
            const PositionList found =
                rules.friendly_unit_position_within_range_of_position(MapPosition(6, 6), U::corps, 1.0f, false, false);
            ASSERT_FALSE(found.is_empty());
            EXPECT_EQ(*found.items().back(), last);
            EXPECT_EQ(ends(map.movement), ends(rules.calculate_unit_movement_range_list(corps, last, PositionList())));
        }
    }
}

} // namespace replacement_walk_test
} // namespace qvk::testing
