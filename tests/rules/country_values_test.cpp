/*
 * Checks the plain setters of a country and of map objects: what they store, what they limit and
 * what they leave alone. The tests of the state setters compare whole object graphs with a deep
 * copy taken beforehand, so a change in a field that no assertion names can still show. The
 * terrain test follows one object through the map to see that it is altered in place and not
 * replaced.
 */
#include <gtest/gtest.h>

#include "fixtures/graph_compare.h"
#include "fixtures/small_campaign.h"
#include "support/country_ids.h"
#include "support/resource_ids.h"
#include "support/stored_graph.h"
#include "support/terrain_ids.h"

namespace qvk {
namespace country_values_test {

TEST(CountryValues, ProductionStockStopsAt9999)
{
    struct Case {
        int value, stored;
    };
    // The limit works at the top only: 9990 + 20 = 10010 is stored as 9999, while -40 passes
    // unchanged, so a debt is kept.
    const Case cases[] = {{9999, 9999}, {10000, 9999}, {250000, 9999}, {9990 + 20, 9999},
                          {-40, -40},   {0, 0},        {512, 512}};
    Country country;
    for (const Case& c : cases) {
        country.set_mpp(c.value);
        EXPECT_EQ(country.mpp, c.stored) << c.value;
    }
}

TEST(CountryValues, ActivationIsStoredAsGiven)
{
    Country country;
    // 130 and -5 lie outside 0 to 100 and are still stored, so a caller that needs a limit has to
    // apply it before the call.
    for (int value : {0, 55, 100, 130, -5}) {
        country.set_activation(value);
        EXPECT_EQ(country.activation, value);
    }
}

TEST(CountryStateSetters, EachSetterChangesItsOwnFieldOnly)
{
    struct Case {
        const char* field;
        void (*set)(Country&);
        void (*check)(const Country&);
    };
    const Case cases[] = {
        {"prepared_for_war", [](Country& c) { c.set_prepared_for_war(true); },
         [](const Country& c) { EXPECT_TRUE(c.prepared_for_war); }},
        {"alignment", [](Country& c) { c.set_alignment(Alignment::allied); },
         [](const Country& c) { EXPECT_EQ(c.alignment, Alignment::allied); }},
        {"surrendered", [](Country& c) { c.set_surrendered(true); },
         [](const Country& c) { EXPECT_TRUE(c.surrendered); }},
        {"parent_id", [](Country& c) { c.set_parent_id(4); }, [](const Country& c) { EXPECT_EQ(c.parent_id, 4); }},
        {"occupier_id", [](Country& c) { c.set_occupier_id(5); },
         [](const Country& c) { EXPECT_EQ(c.occupier_id, 5); }},
        {"surrendered_once", [](Country& c) { c.set_surrendered_once(true); },
         [](const Country& c) { EXPECT_TRUE(c.surrendered_once); }},
        {"annexed", [](Country& c) { c.set_annexed(true); }, [](const Country& c) { EXPECT_TRUE(c.annexed); }},
        {"mirrored_units", [](Country& c) { c.set_mirrored_units(true); },
         [](const Country& c) { EXPECT_TRUE(c.mirrored_units); }},
    };
    for (const Case& c : cases) {
        // A fresh country for each case keeps the changes of earlier setters out of the
        // comparison.
        auto country = fixtures::country(CountryIdConstants::poland);
        auto before = deep_copy(country);
        c.set(*country);
        c.check(*country);
        // Set back, the country is the same graph as before: nothing else moved.
        auto reference = deep_copy(before);
        c.set(*reference);
        EXPECT_TRUE(fixtures::same_graph_by_attributes(*country, *reference)) << c.field;
        // This holds only if the case sets a value that the fixture's Poland does not have
        // already; a new case has to choose its value accordingly.
        EXPECT_FALSE(fixtures::same_graph_by_attributes(*country, *before)) << c.field;
    }
}

TEST(CountryStateSetters, SettingAFlagToItsValueChangesNothing)
{
    auto country = fixtures::country(CountryIdConstants::poland);
    auto before = deep_copy(country);
    // The present value is read and passed back, so the test holds whatever values the fixture
    // gives Poland.
    country->set_surrendered(country->surrendered);
    country->set_alignment(country->alignment);
    country->set_annexed(country->annexed);
    EXPECT_TRUE(fixtures::same_graph_by_attributes(*country, *before));
}

TEST(CountryStateSetters, ACityBecomesTheCapitalAndBackInPlace)
{
    auto campaign = fixtures::small_campaign();
    auto city = std::make_shared<Resource>();
    city->name = "Manchester";
    city->id = ResourceIdConstants::city;
    city->strength = 7;
    campaign->resource_map.put(city, 1, 2);

    // The setter is called through the map and the result read through city: both point to the
    // same resource, so the new id shows on either side while name and strength stay.
    campaign->resource_map.item(1, 2)->set_terrain_id(ResourceIdConstants::capital);
    EXPECT_EQ(city->id, ResourceIdConstants::capital);
    EXPECT_EQ(city->name, "Manchester");
    EXPECT_EQ(city->strength, 7);
    // Comparing the pointers proves identity; an equal copy put in the city's place would fail
    // here.
    EXPECT_EQ(campaign->resource_map.item(1, 2), city);
    city->set_terrain_id(ResourceIdConstants::city);
    EXPECT_EQ(city->id, ResourceIdConstants::city);

    // The same setter on a fortification and on plain terrain.
    Resource& wall = *campaign->resource_map.item(4, 1);
    wall.set_terrain_id(ResourceIdConstants::fortress);
    EXPECT_EQ(wall.id, ResourceIdConstants::fortress);
    EXPECT_EQ(wall.name, "West Wall");
    Terrain& forest = *campaign->terrain_map.write(2, 0);
    forest.set_terrain_id(TerrainIdConstants::marsh);
    EXPECT_EQ(forest.id, TerrainIdConstants::marsh);
}

} // namespace country_values_test
} // namespace qvk
