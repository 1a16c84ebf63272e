/*
 * Checks how a sheet is cut into equal sprites numbered from 1, and what happens with leftover
 * edges, numbers out of range and a zero width.
 */
#include "support/sprite_array.h"

#include <gtest/gtest.h>

namespace qvk {
namespace sprite_array_test {

TEST(SpriteArray, CutsRowByRowFromTheTopLeft)
{
    const SpriteArray tiles(1024, 192, 128, 64);
    ASSERT_EQ(tiles.count(), 24);
    struct Case {
        int32_t i, x, y;
    };
    // 1024 / 128 gives 8 columns and 192 / 64 gives 3 rows, so item 9 begins the second row at y
    // 64.
    for (Case c : {Case{1, 0, 0}, Case{8, 896, 0}, Case{9, 0, 64}, Case{24, 896, 128}})
        EXPECT_EQ(tiles.item(c.i), (Sprite{128, 64, c.x, c.y})) << c.i;
}

TEST(SpriteArray, PartialCellsAreIgnoredAndASmallSheetHasNone)
{
    const SpriteArray one(130, 70, 128, 64);
    ASSERT_EQ(one.count(), 1);
    EXPECT_EQ(one.item(1), (Sprite{128, 64, 0, 0}));
    const SpriteArray none(100, 64, 128, 64);
    EXPECT_EQ(none.count(), 0);
    EXPECT_THROW(none.item(1), std::out_of_range);
    EXPECT_THROW(one.item(0), std::out_of_range);
    EXPECT_THROW(one.item(2), std::out_of_range);
    EXPECT_THROW(SpriteArray(10, 10, 0, 5), std::invalid_argument);
}

} // namespace sprite_array_test
} // namespace qvk
