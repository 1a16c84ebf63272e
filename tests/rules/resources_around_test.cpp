// The rules object's kept marks of the resources on and around each cell: those of the resource layer when made,
// after a resource is put on a cell or taken away through the layer, and after a new layer.
#include <gtest/gtest.h>

#include <string>

#include "fixtures/generated_campaign.h"
#include "fixtures/rules_game.h"

namespace qvk {
namespace resources_around_test {

// The cells whose kept byte is not the one the layer gives (the resources on the neighbours on the map, and
// `resource_here` for one on the cell), as "(x,y) kept k counted c", at most a few.
std::string differences(const Game& game)
{
    const Map<std::shared_ptr<Resource>>& layer = game.campaign->resource_map;
    const uint8_t* kept = game.resources_around().cells();
    std::string out;
    int found = 0;
    for (int y = 0; y < layer.height(); ++y)
        for (int x = 0; x < layer.width(); ++x) {
            int counted = layer.item(x, y) ? ResourcesAround::resource_here : 0;
            walk_neighbours(x, y, layer.width(), layer.height(), NeighbourBounds::whole_map, adjacency_walk,
                            [&](int nx, int ny, int) { counted += layer.item(nx, ny) != nullptr; });
            const int byte = kept[size_t(y) * size_t(layer.width()) + size_t(x)];
            if (byte != counted && ++found <= 4)
                out += "(" + std::to_string(x) + "," + std::to_string(y) + ") kept " + std::to_string(byte) +
                       " counted " + std::to_string(counted) + " ";
        }
    return out;
}

TEST(ResourcesAround, FollowTheResourceLayerThroughItsWrites)
{
    auto campaign = fixtures::generated_campaign(30, 20);
    fixtures::add_generated_features(*campaign, 5u);
    auto game = fixtures::game_of(campaign);
    Map<std::shared_ptr<Resource>>& layer = campaign->resource_map;
    ASSERT_EQ(differences(*game), "");

    // A resource put on an empty cell, straight into the layer.
    MapPosition empty{-1, -1};
    for (int y = 1; y < 19 && empty.x < 0; ++y)
        for (int x = 2; x < 28 && empty.x < 0; ++x)
            if (!layer.item(x, y)) empty = MapPosition(x, y);
    ASSERT_GE(empty.x, 0);
    layer.put(std::make_shared<Resource>(), empty.x, empty.y);
    EXPECT_EQ(differences(*game), "") << "after a resource was put on " << empty.x << "," << empty.y;

    // Taken away again, it no longer counts where it stood.
    layer.put(nullptr, empty.x, empty.y);
    EXPECT_EQ(differences(*game), "") << "after the resource was taken from " << empty.x << "," << empty.y;
    const uint8_t kept = game->resources_around().cells()[size_t(empty.y) * size_t(layer.width()) + size_t(empty.x)];
    EXPECT_EQ(kept & ResourcesAround::resource_here, 0);

    // A new layer.
    Map<std::shared_ptr<Resource>> other(layer.width(), layer.height());
    other.put(std::make_shared<Resource>(), 3, 3);
    other.put(std::make_shared<Resource>(), 4, 3);
    layer = std::move(other);
    EXPECT_EQ(differences(*game), "");
    EXPECT_EQ(game->resources_around().cells()[size_t(3) * size_t(layer.width()) + 3],
              ResourcesAround::resource_here | 1);
}

} // namespace resources_around_test
} // namespace qvk
