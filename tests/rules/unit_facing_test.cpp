/*
 * Runs verify_mirror_status_of_unit_map over small campaigns and checks whether the units end up
 * facing east or west. The facing lives in two bits of edge_id, which the fixture turns into a
 * word for comparing. The campaign is shared with the game inside the view, so what a test changes
 * in countries, tiles, fog and units is what the next pass sees. Units stay on the map between
 * passes, so cases that must not mix start from a new campaign.
 */
#include <gtest/gtest.h>

#include "fixtures/recording_turn_view.h"
#include "rules/drawn_map.h"
#include "rules/turn/unit_facing.h"
#include "support/country_ids.h"
#include "support/edge_sets.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"

namespace qvk {
namespace unit_facing_test {

using C = CountryIdConstants;
using U = UnitIdConstants;
using testing::place_unit;
using testing::tile;

constexpr EdgeSet east_bit = EdgeSet::faces_east, west_bit = EdgeSet::faces_west;
constexpr EdgeSet other_bit = EdgeSet(1); // a bit the campaign file sets, which the facing keeps

// A 12 x 8 map of British land with three-dimensional unit pictures. The British corps on (5, 3) has the
// diagonal neighbours (6, 3), (6, 4), (4, 4), (4, 3) and the straight ones (5, 2), (7, 3), (5, 4), (3, 3).
class UnitFacing : public ::testing::Test {
protected:
    UnitFacing() { make(testing::uniform_campaign(12, 8)); }

    // Puts a new campaign under the fixture and a new game over it in the view. Units, owners and
    // fog set before the call belong to the old campaign and no longer count, so set them after
    // it.
    void make(std::shared_ptr<Campaign> new_campaign)
    {
        campaign = std::move(new_campaign);
        view.set_game(fixtures::game_of(campaign));
        view.three_d_units = true;
        country(C::uk).capitals_list.wipe_out();
    }
    Country& country(int id) { return *campaign->country_array.item(id); }
    Unit& unit_at(int x, int y) { return *campaign->unit_map.item(x, y); }
    std::string facing(int x, int y)
    {
        // Masks out the other bits of edge_id, so a unit that has other_bit set still reads as
        // east or west. Both bits together, or neither, give a text that matches neither word.
        const EdgeSet bits = EdgeSet(edge_bits(unit_at(x, y).edge_id) & edge_bits(east_bit | west_bit));
        return bits == east_bit   ? "east"
               : bits == west_bit ? "west"
                                  : "both or none: " + std::to_string(edge_bits(bits));
    }
    // Adds German corps at the given cells, runs the pass and gives the facing of the unit on (5,
    // 3). That unit must be there already, since unit_at dereferences its cell. The enemies stay
    // on the map afterwards.
    std::string facing_of_corps_after(std::initializer_list<std::pair<int, int>> enemies)
    {
        for (auto [x, y] : enemies) place_unit(*campaign, x, y, C::germany, U::corps);
        verify_mirror_status_of_unit_map(*view.game, view.three_d_units, view.playing_replay);
        return facing(5, 3);
    }

    std::shared_ptr<Campaign> campaign;
    fixtures::RecordingTurnView view;
};

TEST_F(UnitFacing, WithoutThreeDimensionalPicturesEveryUnitFacesEast)
{
    view.three_d_units = false;
    // The country's flag and the unit's old bit both ask for west; without three-dimensional
    // pictures neither has a say.
    country(C::uk).mirrored_units = true;
    place_unit(*campaign, 5, 3, C::uk, U::corps)->edge_id = west_bit | other_bit;
    place_unit(*campaign, 4, 3, C::germany, U::corps)->edge_id = EdgeSet::none;
    verify_mirror_status_of_unit_map(*view.game, view.three_d_units, view.playing_replay);
    EXPECT_EQ(unit_at(5, 3).edge_id, east_bit | other_bit); // the other bits stay
    EXPECT_EQ(unit_at(4, 3).edge_id, east_bit);
}

TEST_F(UnitFacing, WithoutAnEnemyAUnitFacesItsDefaultWay)
{
    struct Case {
        bool own_mirrored;
        int tile_owner;
        bool owner_mirrored;
        TypeId tile_kind;
        const char* expected;
    };
    const Case cases[] = {
        {false, C::uk, false, TypeIdConstants::land, "east"},
        {true, C::uk, false, TypeIdConstants::land, "west"},               // its country's pictures face west
        {false, C::france, true, TypeIdConstants::land, "west"},           // on the land of such a friend
        {false, C::germany, true, TypeIdConstants::land, "east"},          // but not of an enemy
        {false, C::france, true, TypeIdConstants::land_and_water, "east"}, // nor on its coast
    };
    for (const Case& c : cases) {
        make(testing::uniform_campaign(12, 8));
        country(c.tile_owner).mirrored_units = c.owner_mirrored;
        // Has to come after the tile owner's flag. In the first two rows both lines write to
        // Britain, and own_mirrored must be what stays: for {true, C::uk, false} the flag becomes
        // false, then true.
        country(C::uk).mirrored_units = c.own_mirrored;
        tile(*campaign, 5, 3).country_id = c.tile_owner;
        tile(*campaign, 5, 3).type_id = c.tile_kind;
        place_unit(*campaign, 5, 3, C::uk, U::corps);
        verify_mirror_status_of_unit_map(*view.game, view.three_d_units, view.playing_replay);
        EXPECT_EQ(facing(5, 3), c.expected) << c.own_mirrored << " " << c.tile_owner << " " << c.owner_mirrored;
    }
}

TEST_F(UnitFacing, ADiagonalEnemyOnTheSideWhereMoreEnemiesStandTurnsTheUnit)
{
    place_unit(*campaign, 5, 3, C::uk, U::corps);
    EXPECT_EQ(facing_of_corps_after({{4, 3}}), "west");
    // Two enemies east against one west: the unit keeps facing them.
    make(testing::uniform_campaign(12, 8));
    place_unit(*campaign, 5, 3, C::uk, U::corps);
    EXPECT_EQ(facing_of_corps_after({{4, 3}, {6, 3}, {6, 4}}), "east");
    // A west-facing unit turns east towards them.
    make(testing::uniform_campaign(12, 8));
    country(C::uk).mirrored_units = true;
    place_unit(*campaign, 5, 3, C::uk, U::corps);
    EXPECT_EQ(facing_of_corps_after({{6, 4}}), "east");
}

TEST_F(UnitFacing, AnEnemyInTheUnitsOwnColumnTurnsItOnlyAwayFromItsCapital)
{
    struct Case {
        bool mirrored;
        int capital_x;
        const char* expected;
    };
    const Case cases[] = {
        {false, -1, "east"}, // no capital: no turn
        {false, 0, "east"},  // the capital lies west: the front is east
        {false, 10, "west"}, // the capital lies east: the front is west
        {true, 0, "east"},   {true, 10, "west"},
    };
    for (const Case& c : cases) {
        make(testing::uniform_campaign(12, 8));
        country(C::uk).mirrored_units = c.mirrored;
        // A capital_x of -1 adds no capital. The enemy on (5, 2) is neither east nor west of the
        // corps, so the capital's column is what counts: 10 lies east of 5 and gives west, 0 lies
        // west of it and gives east, mirrored pictures or not.
        if (c.capital_x >= 0) country(C::uk).capitals_list.extend(std::make_shared<MapPosition>(c.capital_x, 3));
        place_unit(*campaign, 5, 3, C::uk, U::corps);
        EXPECT_EQ(facing_of_corps_after({{5, 2}}), c.expected) << c.mirrored << " " << c.capital_x;
    }
}

TEST_F(UnitFacing, AnEnemyFartherInTheSameColumnTurnsTheUnitOnlyWithTheWeightOfEnemiesBehindIt)
{
    country(C::uk).capitals_list.extend(std::make_shared<MapPosition>(10, 3));
    place_unit(*campaign, 5, 3, C::uk, U::corps);
    // Pins the distance the case rests on, so that a change in how the map measures fails here and
    // not as a puzzling facing below.
    ASSERT_EQ(view.game->calculate_distance_between_positions(MapPosition(5, 3), MapPosition(5, 1)), 2.0f);
    EXPECT_EQ(facing_of_corps_after({{5, 1}}), "east");
    // One more enemy farther west, within 5, tips the weight.
    make(testing::uniform_campaign(12, 8));
    country(C::uk).capitals_list.extend(std::make_shared<MapPosition>(10, 3));
    place_unit(*campaign, 5, 3, C::uk, U::corps);
    const float far_west = view.game->calculate_distance_between_positions(MapPosition(5, 3), MapPosition(1, 6));
    ASSERT_GT(far_west, 2.0f);
    ASSERT_LE(far_west, 5.0f);
    EXPECT_EQ(facing_of_corps_after({{1, 6}, {5, 1}}), "west");
}

TEST_F(UnitFacing, AHiddenEnemyDoesNotTurnTheUnit)
{
    struct Case {
        bool fog, replay;
        int player_fog, computer_fog;
        const char* expected;
    };
    // In these rows a fog value of 1 hides the enemy's cell and 0 shows it. With fog off neither
    // map matters: 1 and 1 still give west. With fog on, 1 for the player and 0 for the computer
    // give east in play but west in a replay.
    const Case cases[] = {
        {false, false, 1, 1, "west"}, {true, false, 1, 0, "east"}, // the player cannot see it
        {true, false, 0, 1, "west"},  {true, true, 1, 0, "west"},  // a replay looks with the computer's eyes
        {true, true, 0, 1, "east"},
    };
    for (const Case& c : cases) {
        make(testing::uniform_campaign(12, 8));
        view.game->options->fog_of_war = c.fog;
        view.playing_replay = c.replay;
        campaign->fog_of_war_map.put(static_cast<Fog>(c.player_fog), 2, 3);
        campaign->ai_fog_of_war_map.put(static_cast<Fog>(c.computer_fog), 2, 3);
        place_unit(*campaign, 5, 3, C::uk, U::corps);
        EXPECT_EQ(facing_of_corps_after({{2, 3}}), c.expected) << c.fog << c.replay << c.player_fog << c.computer_fog;
    }
}

TEST_F(UnitFacing, ShipsFaceTheNearestEnemyShipOfACountryAtWar)
{
    make(testing::uniform_campaign(12, 8, 'W'));
    place_unit(*campaign, 5, 3, C::uk, U::cruiser);
    place_unit(*campaign, 2, 3, C::hungary, U::destroyer); // an Axis minor at peace
    verify_mirror_status_of_unit_map(*view.game, view.three_d_units, view.playing_replay);
    // The destroyer stands west of the cruiser in its own row, so it would have turned the cruiser
    // already if belonging to the Axis were enough.
    EXPECT_EQ(facing(5, 3), "east");
    place_unit(*campaign, 1, 4, C::germany, U::sub);
    verify_mirror_status_of_unit_map(*view.game, view.three_d_units, view.playing_replay);
    EXPECT_EQ(facing(5, 3), "west");
}

TEST_F(UnitFacing, AUnitAmongFriendsTurnsWithTheirMajority)
{
    // Two friends on French land face west; the corps between them on British land faces east at first.
    country(C::france).mirrored_units = true;
    for (auto [x, y] : {std::pair{4, 3}, std::pair{4, 4}}) {
        tile(*campaign, x, y).country_id = C::france;
        place_unit(*campaign, x, y, C::uk, U::corps);
    }
    place_unit(*campaign, 5, 3, C::uk, U::corps);
    verify_mirror_status_of_unit_map(*view.game, view.three_d_units, view.playing_replay);
    EXPECT_EQ(facing(4, 3), "west");
    EXPECT_EQ(facing(4, 4), "west");
    EXPECT_EQ(facing(5, 3), "west");

    // With one friend only it keeps its own facing.
    campaign->unit_map.put(nullptr, 4, 4);
    // The corps still holds the west bit from the run before. Getting east again shows that the
    // pass works the facing out anew and does not build on its last result.
    verify_mirror_status_of_unit_map(*view.game, view.three_d_units, view.playing_replay);
    EXPECT_EQ(facing(5, 3), "east");
}

} // namespace unit_facing_test
} // namespace qvk
