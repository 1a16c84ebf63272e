// The numbers of the unit pictures: the slots of the kinds fill a row, and a row's slots are numbered on from
// the rows before it.
#include <gtest/gtest.h>

#include <set>

#include "support/unit_ids.h"
#include "support/unit_pictures.h"

namespace qvk {
namespace unit_pictures_test {

using U = UnitIdConstants;

TEST(UnitPictures, TheKindsSlotsFillTheFirstFortyTwoOfARowOnceEach)
{
    std::multiset<int32_t> slots;
    for (int32_t kind = 0; kind <= U::highest_id; ++kind) {
        const bool one_a_level = kind >= U::tank_group && kind <= U::strategic_bombers;
        for (int32_t level = 0; level < (one_a_level ? 6 : 1); ++level) slots.insert(unit_kind_slot(kind) + level);
    }
    std::multiset<int32_t> expected;
    for (int32_t slot = 1; slot <= 42; ++slot) expected.insert(slot);
    EXPECT_EQ(slots, expected);
}

TEST(UnitPictures, APictureIsNumberedOnFromTheRowsBeforeIt)
{
    struct Case {
        int32_t picture, expected;
    } cases[] = {
        {unit_picture(1, 1), 1},
        {unit_picture(1, unit_pictures_per_row), 45},
        {unit_picture(2, 1), 46},
        {unit_picture(8, unit_pictures_per_row), 360},
        {unit_kind_picture(1, U::hq), 1},
        {unit_kind_picture(3, U::corps), 92},
        {unit_kind_picture(7, U::rockets), 280},
        {unit_picture(2, unit_kind_slot(U::air_fleet)), 62},
        {unit_picture(4, unit_kind_slot(U::amphibious_transport)), 177},
    };
    for (const Case& c : cases) EXPECT_EQ(c.picture, c.expected);
}

} // namespace unit_pictures_test
} // namespace qvk
