/*
 * Counts units, resources and losses in small set-ups and compares the totals by country and by
 * arm. The results of the calculate calls are read from arrays on the Game, indexed by country id,
 * so a count has to run before its record is read. The loss tests need no game: they fill a
 * LossesStruct by unit type and ask it for the sum of each arm.
 */
#include <gtest/gtest.h>

#include <climits>

#include "rules/drawn_map.h"
#include "support/country_ids.h"
#include "support/resource_ids.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"

namespace qvk {
namespace military_statistics_test {

using C = CountryIdConstants;
using R = ResourceIdConstants;
using U = UnitIdConstants;
using testing::place_resource;
using testing::place_unit;
using testing::tile;

TEST(MilitaryStatistics, UnitsAreCountedByArmAndKindUnlessHiddenByFog)
{
    auto campaign = testing::uniform_campaign(6, 2);
    place_unit(*campaign, 0, 0, C::uk, U::corps);
    place_unit(*campaign, 1, 0, C::uk, U::air_fleet);
    place_unit(*campaign, 2, 0, C::uk, U::transport);
    place_unit(*campaign, 3, 0, C::uk, U::partisans);
    // The surface type outweighs the unit's kind: this army brings num_naval to 2 beside the
    // transport, yet adds to neither num_army nor num_transport.
    place_unit(*campaign, 4, 0, C::uk, U::army)->type_id = TypeIdConstants::water; // a land kind on water
    place_unit(*campaign, 5, 0, C::uk, U::army);
    place_unit(*campaign, 0, 1, C::germany, U::army);
    // The first count still includes this army as the third land unit, because fog matters only
    // once the fog_of_war option is on. The second count then drops to 2 land units and no army.
    campaign->fog_of_war_map.put(Fog::hidden, 5, 0);
    auto game = fixtures::game_of(campaign);

    game->calculate_allied_military_strength();
    MilitaryStrengthStruct uk = *game->military_strength_info_array.item(C::uk);
    EXPECT_EQ(uk.num_land, 3);
    EXPECT_EQ(uk.num_corps, 1);
    EXPECT_EQ(uk.num_partisans, 1);
    EXPECT_EQ(uk.num_army, 1);
    EXPECT_EQ(uk.num_air, 1);
    EXPECT_EQ(uk.num_air_fleet, 1);
    EXPECT_EQ(uk.num_naval, 2);
    EXPECT_EQ(uk.num_transport, 1);
    // This check has to stand before calculate_axis_military_strength, after which Germany does
    // have a record.
    EXPECT_FALSE(game->military_strength_info_array.item(C::germany)); // the other side keeps no record

    game->options->fog_of_war = true;
    game->calculate_allied_military_strength();
    EXPECT_EQ(game->military_strength_info_array.item(C::uk)->num_army, 0);
    EXPECT_EQ(game->military_strength_info_array.item(C::uk)->num_land, 2);
    game->calculate_axis_military_strength();
    EXPECT_EQ(game->military_strength_info_array.item(C::germany)->num_army, 1);
}

TEST(MilitaryStatistics, ResourcesCountByControlForTheSidesAndByOwnershipForOneCountry)
{
    auto campaign = testing::uniform_campaign(6, 2);
    place_resource(*campaign, 0, 0, R::city);
    place_resource(*campaign, 1, 0, R::village);
    place_resource(*campaign, 2, 0, R::fortification);
    place_resource(*campaign, 3, 0, R::city);
    tile(*campaign, 3, 0).control_id = C::germany; // an occupied British city
    auto game = fixtures::game_of(campaign);

    game->calculate_number_of_allied_resources();
    game->calculate_number_of_axis_resources();
    const ResourceData& uk = *game->resource_info_array.item(C::uk);
    EXPECT_EQ(uk.num_city, 1);
    EXPECT_EQ(uk.num_village, 1);
    EXPECT_EQ(uk.num_fortification, 1);
    EXPECT_EQ(game->resource_info_array.item(C::germany)->num_city, 1);

    game->calculate_number_of_resources(C::uk);
    // By ownership the occupied city is British again, so (0, 0) and (3, 0) make 2. The new count
    // replaces the earlier 1; adding to it would give 3.
    EXPECT_EQ(game->resource_info_array.item(C::uk)->num_city, 2);
}

TEST(MilitaryStatistics, EveryKindOfLossCountsInExactlyOneArm)
{
    LossesStruct losses;
    losses.unit_losses_array = Array<int>(0, U::highest_id);
    // Each type loses its own power of two, so a sum doubles as a bit mask of the types in it:
    // types 0 to 2 would lose 1, 2 and 4, and all would be 7. The shifts are done in int, so
    // highest_id must not pass 29.
    for (int type = 0; type <= U::highest_id; ++type) losses.unit_losses_array.put(1 << type, type);
    const int all = (1 << (U::highest_id + 1)) - 1;
    EXPECT_EQ(losses.naval_losses() + losses.air_losses() + losses.land_losses(), all);
    EXPECT_EQ(losses.naval_losses() & losses.air_losses(), 0);
    EXPECT_EQ(losses.naval_losses() & losses.land_losses(), 0);
    EXPECT_EQ(losses.air_losses(), (1 << U::air_fleet) | (1 << U::tactical_bombers) | (1 << U::strategic_bombers));
    EXPECT_EQ(losses.naval_losses() & (1 << U::transport), 1 << U::transport);
}

// A saved game may hold any count of losses: an arm's sum is worked out in 64 bits and held within 32.
TEST(MilitaryStatistics, TheLossesOfAnArmAtEitherEndOf32BitsAreHeldWithin32Bits)
{
    for (const int each : {INT32_MAX, INT32_MIN}) {
        LossesStruct losses;
        losses.unit_losses_array = Array<int>(0, U::highest_id);
        for (int type = 0; type <= U::highest_id; ++type) losses.unit_losses_array.put(each, type);
        // Three air kinds at INT32_MAX add up to 6442450941, which is held at 2147483647, the same
        // value as each; a sum wrapped to 32 bits would give 2147483645 instead.
        EXPECT_EQ(losses.naval_losses(), each);
        EXPECT_EQ(losses.air_losses(), each);
        EXPECT_EQ(losses.land_losses(), each);
    }
}

} // namespace military_statistics_test
} // namespace qvk
