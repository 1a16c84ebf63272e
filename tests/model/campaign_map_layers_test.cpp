// The one list of a campaign's map layers names every map the campaign stores, and each layer of it is
// checked against the tile map's size.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <type_traits>
#include <variant>

#include "fixtures/small_campaign.h"
#include "model/campaign_check.h"
#include "model/campaign_map_layers.h"
#include "support/failure.h"

namespace qvk {
namespace campaign_map_layers_test {

std::set<std::string> listed_layers()
{
    std::set<std::string> names;
    for_each_map_layer([&](const char* name, auto) { names.insert(name); });
    return names;
}

TEST(CampaignMapLayers, TheListNamesEveryMapTheCampaignStores)
{
    const auto campaign = fixtures::small_campaign();
    std::set<std::string> stored_maps;
    for_each_attribute(*campaign, [&](const AttributeDescription& attribute, const AttributeValue& value) {
        const auto* object = std::get_if<const Stored*>(&value);
        if (object && *object && (*object)->stored_class().name() == "MAP") stored_maps.insert(attribute.name);
    });
    EXPECT_EQ(stored_maps.size(), 20u);
    EXPECT_EQ(listed_layers(), stored_maps);
}

TEST(CampaignMapLayers, EveryLayerIsMadeAnewAtTheSizeAsked)
{
    auto campaign = fixtures::small_campaign();
    make_empty_map_layers(*campaign, 5, 3);
    int layers = 0;
    for_each_map_layer([&](const char* name, auto layer) {
        const auto& map = (*campaign).*layer;
        EXPECT_EQ(map.width(), 5) << name;
        EXPECT_EQ(map.height(), 3) << name;
        EXPECT_TRUE(map == std::decay_t<decltype(map)>(5, 3)) << name << ": every cell empty";
        ++layers;
    });
    EXPECT_EQ(layers, 20);
}

// A layer of another size than the tile map fails the campaign check with the layer's name.
TEST(CampaignMapLayers, TheCheckNamesALayerOfAnotherSize)
{
    for_each_map_layer([&](const char* name, auto layer) {
        if (std::string(name) == "tile_map") return;
        auto campaign = fixtures::small_campaign();
        using Layer = std::remove_reference_t<decltype((*campaign).*layer)>;
        (*campaign).*layer = Layer(1, 1);
        try {
            check_campaign(*campaign);
            ADD_FAILURE() << name << " of 1 by 1 passed the check";
        } catch (const Failure& failure) {
            EXPECT_NE(std::string(failure.what()).find(std::string(name) + " is 1 by 1"), std::string::npos)
                << failure.what();
        }
    });
}

} // namespace campaign_map_layers_test
} // namespace qvk
