/*
 * Checks the lists of positions that the game gathers from the unit and resource maps, its answers
 * on whether a side or a major still has something active, and its look-ups in edge lists. What
 * counts as an enemy follows from axis_turn, so the tests flip that flag and ask again on the same
 * map. Lists are compared as pairs of coordinates, order included.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "fixtures/rules_game.h"
#include "support/country_ids.h"
#include "support/political_alignments.h"

namespace qvk {
namespace unit_position_lists_test {

using C = CountryIdConstants;
using Cells = std::vector<std::pair<int, int>>;

Cells cells_of(const PositionList& list)
{
    Cells cells;
    for (const auto& position : list) cells.emplace_back(position->x, position->y);
    return cells;
}

class UnitPositionLists : public ::testing::Test {
protected:
    std::unique_ptr<Game> game = fixtures::game_of();
    // Refers to the campaign that the game owns, so the game has to be declared first and must not
    // be replaced during a test.
    Campaign& campaign = *game->campaign;

    Country& country(int id) { return *campaign.country_array.item(id); }

    void for_each_unit(const std::function<void(Unit&)>& change)
    {
        // Empty cells hold null and are skipped. The change reaches the unit through its pointer
        // while the cell stays as it is; to replace the pointers themselves the test of the empty
        // map goes through write_cells.
        for (auto& unit : campaign.unit_map.cells())
            if (unit) change(*unit);
    }
};

TEST_F(UnitPositionLists, ListsRunColumnByColumn)
{
    // British units at (0,1) (0,2) (1,0) (2,1) (2,2) (4,3) (5,3), the German battleship at (3,3).
    const Cells all{{0, 1}, {0, 2}, {1, 0}, {2, 1}, {2, 2}, {3, 3}, {4, 3}, {5, 3}};
    // The column is the outer loop and the row the inner one: (0, 2) comes before (1, 0), which a
    // row-by-row scan would turn round.
    EXPECT_EQ(cells_of(game->unit_position_list()), all);

    campaign.axis_turn = false;
    EXPECT_EQ(cells_of(game->enemy_unit_position_list()), (Cells{{3, 3}}));
    // London is British; Dover stands on the German coast and the West Wall in Germany.
    EXPECT_EQ(cells_of(game->enemy_resource_position_list()), (Cells{{3, 1}, {4, 1}}));

    campaign.axis_turn = true;
    EXPECT_EQ(cells_of(game->enemy_unit_position_list()),
              (Cells{{0, 1}, {0, 2}, {1, 0}, {2, 1}, {2, 2}, {4, 3}, {5, 3}}));
    EXPECT_EQ(cells_of(game->enemy_resource_position_list()), (Cells{{0, 0}}));
}

TEST_F(UnitPositionLists, ListsOfAnEmptyMapAreEmpty)
{
    for (auto& unit : campaign.unit_map.write_cells()) unit = nullptr;
    for (auto& resource : campaign.resource_map.write_cells()) resource = nullptr;
    EXPECT_TRUE(game->unit_position_list().is_empty());
    EXPECT_TRUE(game->enemy_unit_position_list().is_empty());
    EXPECT_TRUE(game->enemy_resource_position_list().is_empty());
    EXPECT_FALSE(game->active_units());
}

TEST_F(UnitPositionLists, ActiveUnitsAsksOnlyTheSideToMove)
{
    campaign.axis_turn = false;
    EXPECT_TRUE(game->active_units());

    // Every British unit spent; the German battleship could still act, but it is not the Allies' unit.
    for_each_unit([](Unit& unit) {
        // Both values have to be 0 for a unit to be spent; the last check of this test gives one
        // strike back and the side is active again.
        if (unit.control_id == C::uk) {
            unit.action_points = 0;
            unit.strikes = 0;
        }
    });
    EXPECT_FALSE(game->active_units());
    campaign.axis_turn = true;
    EXPECT_TRUE(game->active_units());

    campaign.axis_turn = false;
    campaign.unit_map.item(2, 2)->strikes = 1; // no action points, one strike
    EXPECT_TRUE(game->active_units());
}

TEST_F(UnitPositionLists, ActiveMinorOfAMajor)
{
    Country& canada = country(C::canada); // Allied, led by the UK, not at war yet
    EXPECT_FALSE(game->has_active_minor(C::uk));
    canada.activation = Country::at_war;
    EXPECT_TRUE(game->has_active_minor(C::uk));
    EXPECT_FALSE(game->has_active_minor(C::france)); // another major's minor

    struct Change {
        const char* what;
        void (*apply)(Country&);
    };
    const Change spoilers[] = {
        {"led by France", [](Country& c) { c.parent_id = C::france; }},
        {"surrendered", [](Country& c) { c.surrendered = true; }},
        {"annexed", [](Country& c) { c.annexed = true; }},
        {"not at war", [](Country& c) { c.activation = 99; }},
        {"of the other side", [](Country& c) { c.alignment = PoliticalAlignmentConstants::axis; }},
    };
    for (const Change& spoiler : spoilers) {
        // Keeps a copy of the whole country, and the assignment below writes it back into the same
        // object. Each change is thus tested alone, and the check after it proves that Canada
        // counts again before the next one.
        Country saved = canada;
        spoiler.apply(canada);
        EXPECT_FALSE(game->has_active_minor(C::uk)) << spoiler.what;
        canada = saved;
        EXPECT_TRUE(game->has_active_minor(C::uk));
    }
}

EdgeList edges(std::initializer_list<std::tuple<int, int, float>> reached)
{
    EdgeList list;
    for (const auto& [x, y, weight] : reached)
        list.extend(std::make_shared<MapEdge>(std::make_shared<MapPosition>(0, 0), std::make_shared<MapPosition>(x, y),
                                              weight));
    return list;
}

TEST_F(UnitPositionLists, EdgeLookUpsFindTheFirstEdgeThatReachesAPosition)
{
    // Two edges reach (5, 2), at places 2 and 4. The first one answers, with weight 3, though the
    // later one is lighter. Places count from 1, which leaves 0 free to mean not found. Asking for
    // (2, 5) would expose a mix-up of column and row.
    const EdgeList list = edges({{1, 1, 4.0f}, {5, 2, 3.0f}, {2, 2, 2.5f}, {5, 2, 1.0f}});
    EXPECT_EQ(game->return_edge_list_index(list, MapPosition(5, 2)), 2);
    EXPECT_FLOAT_EQ(game->return_edge_list_weight(list, MapPosition(5, 2)), 3.0f);
    EXPECT_TRUE(game->edge_list_has_map_position(list, MapPosition(2, 2)));
    EXPECT_EQ(game->return_edge_list_index(list, MapPosition(1, 1)), 1);

    EXPECT_EQ(game->return_edge_list_index(list, MapPosition(2, 5)), 0);
    EXPECT_FALSE(game->edge_list_has_map_position(list, MapPosition(2, 5)));
    EXPECT_EQ(game->return_edge_list_index(EdgeList{}, MapPosition(0, 0)), 0);
    // Unlike the index, the weight has no value that stands for a missing edge: the look-up
    // throws, so callers must ask first whether the position is there.
    EXPECT_THROW(game->return_edge_list_weight(list, MapPosition(2, 5)), Failure);
}

} // namespace unit_position_lists_test
} // namespace qvk
