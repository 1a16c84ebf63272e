/*
 * These tests check how a Game sorts tiles, units, resources and countries into Axis, Allied,
 * friendly and enemy, and how it treats cells and ids with nothing behind them. Every test gets a
 * fixture object with a game of its own, so it may overwrite the campaign without undoing it
 * afterwards. Tile and unit queries receive loose values built by the helpers, while resource
 * queries look up the map's tile at the position passed with them. Friendly and enemy depend on
 * whose turn it is, so the tests that ask for them set axis_turn first.
 */
#include <gtest/gtest.h>

#include "fixtures/rules_game.h"
#include "support/country_ids.h"

namespace qvk {
namespace side_predicates_test {

using C = CountryIdConstants;

class SidePredicates : public ::testing::Test {
protected:
    // Has to stay declared above campaign: members are initialised in order of declaration, and
    // the reference below is bound through this pointer.
    std::unique_ptr<Game> game = fixtures::game_of();
    Campaign& campaign = *game->campaign;

    // Returns a reference into the campaign, so activation written through it is what the game
    // reads in its next query.
    Country& country(int id) { return *campaign.country_array.item(id); }

    // Makes a tile that is on no map; owner and controller are separate so that a test can tell
    // which of the two a query follows.
    static Tile tile(int owner, int controller)
    {
        Tile tile;
        tile.country_id = owner;
        tile.control_id = controller;
        return tile;
    }
    static Unit unit(int country, int controller)
    {
        Unit unit;
        unit.country_id = country;
        unit.control_id = controller;
        return unit;
    }
};

TEST_F(SidePredicates, SidesFollowTheControllerAndTheSideToMove)
{
    struct Case {
        bool axis_turn;
        int controller;
        bool axis, allied, friendly, enemy;
    };
    // With Germany in control the tile is Axis in both turns, but friendly when axis_turn is true
    // and enemy when it is false. The Spanish rows are false in all four columns, so "not
    // friendly" must not be read as "enemy".
    const Case cases[] = {
        {true, C::germany, true, false, true, false},  {true, C::uk, false, true, false, true},
        {true, C::spain, false, false, false, false}, // neutral: neither side
        {false, C::germany, true, false, false, true}, {false, C::uk, false, true, true, false},
        {false, C::spain, false, false, false, false}, {false, C::canada, false, true, true, false}, // an Allied minor
    };
    const MapPosition where(2, 2);
    // Left as constructed, with no side of its own: the answers can only come from the tile at the
    // position.
    const Resource resource;
    for (const Case& c : cases) {
        campaign.axis_turn = c.axis_turn;
        // The owner is another country in every case: only the controller decides.
        const Tile t = tile(C::sweden, c.controller);
        const Unit u = unit(C::sweden, c.controller);
        // The resource queries take a position instead of a tile, so the map's own tile needs the
        // case's controller too; otherwise it would keep the one from the case before.
        campaign.tile_map.write(where.x, where.y)->control_id = c.controller;
        SCOPED_TRACE(::testing::Message() << "axis_turn " << c.axis_turn << ", controller " << c.controller);
        EXPECT_EQ(game->axis_tile(t), c.axis);
        EXPECT_EQ(game->allied_tile(t), c.allied);
        EXPECT_EQ(game->friendly_tile(t), c.friendly);
        EXPECT_EQ(game->enemy_tile(t), c.enemy);
        EXPECT_EQ(game->axis_unit(u), c.axis);
        EXPECT_EQ(game->allied_unit(u), c.allied);
        EXPECT_EQ(game->friendly_unit(u), c.friendly);
        EXPECT_EQ(game->enemy_unit(u), c.enemy);
        EXPECT_EQ(game->axis_resource(resource, where), c.axis);
        EXPECT_EQ(game->allied_resource(resource, where), c.allied);
        EXPECT_EQ(game->friendly_resource(resource, where), c.friendly);
        EXPECT_EQ(game->enemy_resource(resource, where), c.enemy);
        EXPECT_EQ(game->axis_country(c.controller), c.axis);
        EXPECT_EQ(game->allied_country(c.controller), c.allied);
        EXPECT_EQ(game->friendly_country(c.controller), c.friendly);
    }
}

TEST_F(SidePredicates, AResourceTakesTheSideOfTheTileAtItsPosition)
{
    campaign.axis_turn = false;
    // London stands at (0, 0), a British tile; the same object asked about the German coast at (3, 1).
    const Resource& london = *campaign.resource_map.item(0, 0);
    EXPECT_TRUE(game->friendly_resource(london, MapPosition(0, 0)));
    EXPECT_FALSE(game->friendly_resource(london, MapPosition(3, 1)));
    EXPECT_TRUE(game->enemy_resource(london, MapPosition(3, 1)));
}

TEST_F(SidePredicates, OccupiedWhenOwnerAndControllerDifferInAlignment)
{
    struct Case {
        int owner, controller;
        bool occupied;
    };
    // Alignments are compared, not country ids. Spain held by Sweden has two ids but one
    // alignment, so it is not occupied; Spain held by Germany is neutral against Axis, so it is.
    const Case cases[] = {
        {C::germany, C::uk, true},    {C::uk, C::germany, true}, {C::spain, C::sweden, false}, // both neutral
        {C::spain, C::germany, true}, {C::uk, C::canada, false},                               // the same side
        {C::uk, C::uk, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(game->occupied_tile(tile(c.owner, c.controller)), c.occupied)
            << c.owner << " held by " << c.controller;
}

TEST_F(SidePredicates, UnitTileAlignmentMatch)
{
    struct Case {
        int unit_country, unit_controller, tile_owner, tile_controller;
        int owner_activation, unit_country_activation;
        bool match;
    };
    const Case cases[] = {
        // Allied ground owned by a neutral: only when the owner is at war too.
        {C::uk, C::uk, C::spain, C::uk, 10, 100, false},
        {C::uk, C::uk, C::spain, C::uk, 100, 100, true},
        // Its own country's ground, at war or not.
        {C::canada, C::uk, C::canada, C::uk, 10, 10, true},
        // Ground of another country of its side while its own country is not at war.
        {C::canada, C::uk, C::uk, C::uk, 100, 10, false},
        // Ground that the other side controls never matches.
        {C::uk, C::uk, C::uk, C::germany, 100, 100, false},
        {C::germany, C::germany, C::germany, C::uk, 100, 100, false},
    };
    for (const Case& c : cases) {
        // Activations stay set from row to row, so each row writes both countries it names. Where
        // owner and unit country are the same, the second write wins, which is why such rows give
        // the same value twice.
        country(c.tile_owner).activation = c.owner_activation;
        country(c.unit_country).activation = c.unit_country_activation;
        EXPECT_EQ(game->unit_tile_alignment_match(unit(c.unit_country, c.unit_controller),
                                                  tile(c.tile_owner, c.tile_controller)),
                  c.match)
            << "unit of " << c.unit_country << " on ground of " << c.tile_owner << " held by " << c.tile_controller;
    }
}

TEST_F(SidePredicates, CellsHoldUnitsAndResources)
{
    const MapPosition empty(5, 0);
    EXPECT_FALSE(game->has_unit(empty));
    EXPECT_TRUE(game->has_unit(MapPosition(1, 0)));
    EXPECT_TRUE(game->has_resource(MapPosition(0, 0))); // a resource
    EXPECT_TRUE(game->has_resource(MapPosition(4, 1))); // a fortification
    EXPECT_FALSE(game->has_resource(MapPosition(1, 1)));

    auto corps = campaign.unit_map.item(1, 0);
    // Puts the same unit object on a second cell; the test itself does not take it off (1, 0).
    game->add_unit(corps, empty);
    EXPECT_TRUE(game->has_unit(empty));
    EXPECT_EQ(campaign.unit_map.item(5, 0), corps);
    game->remove_unit(empty);
    EXPECT_FALSE(game->has_unit(empty));
    // Removing from a cell that is already empty is allowed and leaves it empty.
    game->remove_unit(empty);
    EXPECT_FALSE(game->has_unit(empty));
}

TEST_F(SidePredicates, PositionOutsideTheMapIsAFailure)
{
    // Column 5 is accepted in the test above, so 6 is the first column past the edge.
    EXPECT_THROW(game->has_unit(MapPosition(6, 0)), Failure);
    EXPECT_THROW(game->axis_country(46), Failure);
}

TEST_F(SidePredicates, ACountryMissingFromTheCampaignIsAFailure)
{
    // The id stays valid but its entry is now null. The tile query has to fail as well, since it
    // finds the side through the controller's country.
    campaign.country_array.put(nullptr, C::spain);
    EXPECT_THROW(game->axis_country(C::spain), Failure);
    EXPECT_THROW(game->axis_tile(tile(C::spain, C::spain)), Failure);
}

} // namespace side_predicates_test
} // namespace qvk
