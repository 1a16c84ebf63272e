// The rules object's count of the units around each cell: the cells it counts on a staggered map and at its
// edges, and a count that stays that of the unit map through adds, removes, moves, a new unit map and a
// write past the rules object.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "fixtures/generated_campaign.h"
#include "fixtures/rules_game.h"
#include "support/country_ids.h"
#include "support/unit_ids.h"

namespace qvk {
namespace units_around_test {

std::shared_ptr<Unit> corps(const Campaign& campaign, int country_id = CountryIdConstants::germany)
{
    return fixtures::unit(*campaign.country_array.item(country_id), UnitIdConstants::corps, "Corps");
}

// The units on the neighbours of (x, y) that lie on the map, counted afresh.
int recount(const Map<std::shared_ptr<Unit>>& units, int x, int y)
{
    int count = 0;
    walk_neighbours(x, y, units.width(), units.height(), NeighbourBounds::whole_map, adjacency_walk,
                    [&](int nx, int ny, int) { count += units.item(nx, ny) != nullptr; });
    return count;
}

// The cells whose kept count is not the recount, or whose mark of a unit on the cell itself is wrong, as
// "(x,y) kept k counted c", at most a few.
std::string differences(const Game& game)
{
    const Map<std::shared_ptr<Unit>>& units = game.campaign->unit_map;
    const UnitsAround& around = game.units_around();
    std::string out;
    int found = 0;
    for (int y = 0; y < units.height(); ++y) {
        for (int x = 0; x < units.width(); ++x) {
            const size_t index = size_t(y) * size_t(units.width()) + size_t(x);
            const int counted = recount(units, x, y);
            const int here = units.item(x, y) != nullptr ? UnitsAround::unit_here : 0;
            if (around.count(index) == counted && around.cells()[index] == (counted | here)) continue;
            if (++found <= 4)
                out += "(" + std::to_string(x) + "," + std::to_string(y) + ") kept " +
                       std::to_string(around.cells()[index]) + " counted " + std::to_string(counted | here) + " ";
        }
    }
    return out;
}

TEST(UnitsAround, CountsTheUnitsOnTheNeighboursOnTheMap)
{
    auto campaign = fixtures::generated_campaign(14, 10);
    auto game = fixtures::game_of(campaign);
    // clang-format off
    const MapPosition units[] = {
        {0, 0}, {1, 0},                                          // the top left corner
        {5, 3}, {4, 4}, {3, 2}, {3, 4}, {4, 3}, {6, 2},          // around an even and an odd column
        {13, 8}, {12, 9},                                        // the bottom right corner
        {8, 4}, {9, 4}, {10, 5}, {9, 5}, {8, 6}, {7, 5}, {6, 5}, {7, 4}, // every neighbour of (8, 5)
    };
    struct Case {
        MapPosition cell;
        int units;
    };
    const Case cases[] = {
        {{0, 0}, 1},  // three neighbours on the map, (1, 0) holds one
        {{1, 0}, 1},  // (0, 0); (2, 1) is empty
        {{13, 0}, 0}, // the top right corner
        {{0, 9}, 0},  // the bottom left corner
        {{13, 9}, 2}, // (13, 8) and (12, 9) of its three on the map
        {{12, 8}, 2}, // (13, 8) and (12, 9)
        {{4, 3}, 3},  // even column: (5, 3), (4, 4), (3, 2); not (3, 4), not itself
        {{5, 3}, 2},  // odd column: (4, 4), (4, 3); not (6, 2)
        {{3, 3}, 5},  // odd column: (3, 2), (4, 3), (5, 3), (4, 4), (3, 4)
        {{4, 2}, 3},  // even column: (6, 2), (4, 3), (3, 2)
        {{8, 5}, 8},  // every neighbour
        {{7, 5}, 4},  // (7, 4), (9, 5), (8, 6), (6, 5)
    };
    // clang-format on
    for (const MapPosition& at : units) game->add_unit(corps(*campaign), at);
    const UnitsAround& around = game->units_around();
    for (const Case& c : cases)
        EXPECT_EQ(around.count(size_t(c.cell.y) * 14 + size_t(c.cell.x)), c.units) << c.cell.x << "," << c.cell.y;

    for (const MapPosition& at : units) game->remove_unit(at);
    const std::vector<uint8_t> none(14 * 10, 0);
    EXPECT_TRUE(std::equal(none.begin(), none.end(), game->units_around().cells()));
}

TEST(UnitsAround, StaysTheRecountThroughEveryKindOfWrite)
{
    auto campaign = fixtures::generated_campaign(40, 24);
    fixtures::add_generated_features(*campaign, 7u);
    auto game = fixtures::game_of(campaign);
    Map<std::shared_ptr<Unit>>& map = campaign->unit_map;
    ASSERT_EQ(differences(*game), "");

    fixtures::Lcg random{99u};
    auto any_cell = [&] {
        return MapPosition(int(random.next() * float(map.width())), int(random.next() * float(map.height())));
    };
    auto cell_where = [&](bool with_unit) {
        MapPosition at = any_cell();
        while ((map.item(at.x, at.y) != nullptr) != with_unit) at = any_cell();
        return at;
    };
    for (int step = 0; step < 300; ++step) {
        const float kind = random.next();
        if (kind < 0.3f) {
            game->add_unit(corps(*campaign), cell_where(false));
        } else if (kind < 0.55f) {
            game->remove_unit(cell_where(true));
        } else if (kind < 0.85f) {
            // A move: the unit leaves its cell and enters another.
            const MapPosition from = cell_where(true);
            std::shared_ptr<Unit> unit = map.item(from.x, from.y);
            game->remove_unit(from);
            game->add_unit(unit, cell_where(false));
        } else if (kind < 0.9f) {
            // One unit in the place of another leaves the count as it was.
            game->add_unit(corps(*campaign, CountryIdConstants::uk), cell_where(true));
        } else if (kind < 0.95f) {
            // A unit written past the rules object, through the layer.
            const MapPosition at = cell_where(false);
            map.put(corps(*campaign), at.x, at.y);
        } else {
            // Another unit map: some of the old units, some new ones.
            Map<std::shared_ptr<Unit>> other(map.width(), map.height());
            for (int i = 0; i < 40; ++i) {
                const MapPosition at = any_cell();
                other.put(map.item(at.x, at.y) ? map.item(at.x, at.y) : corps(*campaign), at.x, at.y);
            }
            map = std::move(other);
        }
        ASSERT_EQ(differences(*game), "") << "after step " << step << ", a write of kind " << kind;
    }
}

TEST(UnitsAround, TheIndexOfUnitsFollowsANotedWriteInPlace)
{
    auto campaign = fixtures::generated_campaign(20, 12);
    auto game = fixtures::game_of(campaign);
    game->add_unit(corps(*campaign), MapPosition(3, 4));
    ASSERT_EQ(game->units_by_type().every_unit().size(), 1u);

    campaign->unit_map.put(corps(*campaign), 9, 5);
    const auto cells = game->units_by_type().of_type(UnitIdConstants::corps);
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0], (UnitIndex::Cell{3, 4}));
    EXPECT_EQ(cells[1], (UnitIndex::Cell{9, 5}));
    EXPECT_EQ(game->units_around().count(size_t(5) * 20 + 10), 1); // (10, 5) lies beside (9, 5)
}

} // namespace units_around_test
} // namespace qvk
