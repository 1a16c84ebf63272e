/*
 * Checks how a unit's position is matched to the HQ that leads it, through the lists of attached
 * positions the HQs carry. The fixture tests work on one campaign shared with its rules object:
 * they change HQs or their lists, then ask the game for the parent's position, experience or
 * rating. An answer depends on the position being listed, on the country asked for and, where
 * several HQs list it, on their order on the map. The last test compares the game's answers on the
 * sample campaign with a plain scan of the map, before and after HQs are moved.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "fixtures/rules_game.h"
#include "fixtures/sample_campaign.h"
#include "fixtures/small_campaign.h"
#include "rules/supply/unit_supply_calculations.h"
#include "support/country_ids.h"
#include "support/unit_ids.h"

namespace qvk {
namespace hq_attachment_test {

using fixtures::position;
using C = CountryIdConstants;
using U = UnitIdConstants;

// The small campaign's British HQ stands on (0, 1) and leads the corps on (1, 0).
class HqAttachment : public ::testing::Test {
protected:
    // Declared before the game because members are initialised in order of declaration and the
    // game is made from this campaign. Both then see the same units: what the tests remove through
    // the game is gone from this map too.
    std::shared_ptr<Campaign> campaign = fixtures::small_campaign();
    std::unique_ptr<Game> game = fixtures::game_of(campaign);

    // The cell must hold an HQ. Another kind of unit makes the reference cast throw std::bad_cast,
    // and an empty cell must not be asked for, since its null pointer would be dereferenced.
    Hq& hq_on(int x, int y) { return dynamic_cast<Hq&>(*campaign->unit_map.item(x, y)); }

    // Another HQ of the country on (x, y) that lists the given positions.
    Hq& place_hq(int country_id, int x, int y, std::initializer_list<MapPosition> attached)
    {
        // The cast is unchecked: it relies on the fixture making an Hq object for the kind U::hq.
        auto hq = std::static_pointer_cast<Hq>(
            fixtures::unit(*campaign->country_array.item(country_id), U::hq, "HQ " + std::to_string(x)));
        // The list is filled before the HQ goes onto the map, so the game meets an HQ that already
        // leads its units.
        for (const MapPosition& p : attached) hq->attached_unit_list.extend(position(p.x, p.y));
        game->add_unit(hq, MapPosition(x, y));
        return *hq;
    }
};

TEST_F(HqAttachment, TheHqListingThePositionIsTheParentOfUnitsOfItsOwnCountry)
{
    auto parent = game->parent_hq_position(MapPosition(1, 0), C::uk);
    ASSERT_TRUE(parent);
    EXPECT_EQ(*parent, MapPosition(0, 1));
    // Same position, other country: the British HQ lists (1, 0), but not for a French unit. The
    // next line asks with the right country for a position that no HQ lists.
    EXPECT_FALSE(game->parent_hq_position(MapPosition(1, 0), C::france));
    EXPECT_FALSE(game->parent_hq_position(MapPosition(2, 2), C::uk));
}

TEST_F(HqAttachment, AnHqOfAnotherCountryListingThePositionIsNotTheParent)
{
    // With the British HQ gone, the French one is the only HQ that lists (1, 0), so only the
    // comparison of countries can turn it down. Without a parent the rating is 0 rather than an
    // error.
    game->remove_unit(MapPosition(0, 1));
    place_hq(C::france, 2, 0, {MapPosition(1, 0)});
    EXPECT_FALSE(game->parent_hq_position(MapPosition(1, 0), C::uk));
    EXPECT_EQ(game->parent_hq_rating_value(MapPosition(1, 0), C::uk), 0.0f);
}

TEST_F(HqAttachment, OfTwoHqsListingOnePositionTheFirstColumnByColumnWins)
{
    // (0, 1) already lists (1, 0); one on (0, 3) and one on (1, 2) list it too.
    place_hq(C::uk, 1, 2, {MapPosition(1, 0)});
    // Placed after the HQ on (1, 2) although it comes before it on the map, so that an answer by
    // order of placing would fail.
    place_hq(C::uk, 0, 3, {MapPosition(1, 0)});
    EXPECT_EQ(*game->parent_hq_position(MapPosition(1, 0), C::uk), MapPosition(0, 1));
    game->remove_unit(MapPosition(0, 1));
    EXPECT_EQ(*game->parent_hq_position(MapPosition(1, 0), C::uk), MapPosition(0, 3)); // same x: smaller y
    game->remove_unit(MapPosition(0, 3));
    // x decides before y: (1, 2) has the smaller y, but it answers only once both HQs of column 0
    // are gone.
    EXPECT_EQ(*game->parent_hq_position(MapPosition(1, 0), C::uk), MapPosition(1, 2));
}

TEST_F(HqAttachment, AMovedUnitKeepsItsPlaceInTheList)
{
    Hq& hq = hq_on(0, 1);
    hq.attached_unit_list.extend(position(3, 4));
    hq.attached_unit_list.extend(position(5, 5));
    MapPosition destination(4, 4);
    // Only the entry equal to (3, 4) is replaced. The count stays at 3 and the neighbours keep
    // places 1 and 3, counted from 1.
    game->update_hq_attached_unit_list_with_new_unit_position(MapPosition(3, 4), destination, C::uk);
    ASSERT_EQ(hq.attached_unit_list.count(), 3);
    EXPECT_EQ(*hq.attached_unit_list.i_th(1), MapPosition(1, 0));
    EXPECT_EQ(*hq.attached_unit_list.i_th(2), MapPosition(4, 4));
    EXPECT_EQ(*hq.attached_unit_list.i_th(3), MapPosition(5, 5));
    // The lookup has to follow the changed list: the new position leads to the HQ at once.
    EXPECT_EQ(*game->parent_hq_position(MapPosition(4, 4), C::uk), MapPosition(0, 1));
    destination.make(0, 0); // the list holds its own position
    EXPECT_EQ(*hq.attached_unit_list.i_th(2), MapPosition(4, 4));
}

TEST_F(HqAttachment, AUnitLeavingTheMapLeavesTheList)
{
    Hq& hq = hq_on(0, 1);
    hq.attached_unit_list.extend(position(2, 2));
    // The first of two entries goes, so (2, 2) moves up from place 2 to place 1.
    game->clear_hq_attached_unit_list_of_old_unit_position(MapPosition(1, 0), C::uk);
    ASSERT_EQ(hq.attached_unit_list.count(), 1);
    EXPECT_EQ(*hq.attached_unit_list.i_th(1), MapPosition(2, 2));
    EXPECT_FALSE(game->parent_hq_position(MapPosition(1, 0), C::uk));
}

TEST_F(HqAttachment, AUnitWithoutAnHqChangesNothing)
{
    Hq& hq = hq_on(0, 1);
    // A value inside the allowed range, so that a wrongly applied increment of 1.0 would show as
    // 2.0 instead of being hidden by a limit.
    hq.experience = 1.0f;
    game->update_hq_attached_unit_list_with_new_unit_position(MapPosition(2, 2), MapPosition(2, 3), C::uk);
    game->clear_hq_attached_unit_list_of_old_unit_position(MapPosition(2, 2), C::uk);
    game->update_parent_hq_experience_after_unit_combat(MapPosition(2, 2), C::uk, 1.0f);
    ASSERT_EQ(hq.attached_unit_list.count(), 1);
    EXPECT_EQ(*hq.attached_unit_list.i_th(1), MapPosition(1, 0));
    EXPECT_EQ(hq.experience, 1.0f);
    EXPECT_EQ(game->parent_hq_experience_value(MapPosition(2, 2), C::uk), 0.0f);
    EXPECT_EQ(game->parent_hq_rating_value(MapPosition(2, 2), C::uk), 0.0f);
}

TEST_F(HqAttachment, ExperienceStaysBetweenZeroAndTheCampaignMaximum)
{
    // Entry 12 of the combat list is the highest experience an HQ can reach. The value comes first
    // in the call and the place second.
    campaign->combat_list.put_i_th(5.0f, 12);
    struct Case {
        float experience, increment, expected;
    };
    // All these numbers are exact in binary floating point, which is why the results can be
    // compared with EXPECT_EQ.
    const Case cases[] = {
        {0.5f, -0.5f, 0.0f},  {0.5f, -1.0f, 0.0f}, // down to 0, not below
        {4.0f, 1.0f, 5.0f},   {4.0f, 2.0f, 5.0f},  // up to the maximum, not above
        {1.0f, 0.25f, 1.25f},
    };
    Hq& hq = hq_on(0, 1);
    for (const Case& c : cases) {
        hq.experience = c.experience;
        game->update_parent_hq_experience_after_unit_combat(MapPosition(1, 0), C::uk, c.increment);
        EXPECT_EQ(hq.experience, c.expected) << c.experience << " + " << c.increment;
    }
}

TEST_F(HqAttachment, ReadinessTakesTheHqsExperienceAndRatingScaledByItsStrength)
{
    Hq& hq = hq_on(0, 1);
    hq.strength = 10;
    hq.experience = 2.5f;
    hq.hq_rating = 7;
    EXPECT_EQ(game->parent_hq_experience_value(MapPosition(1, 0), C::uk), 2.5f);
    EXPECT_EQ(game->parent_hq_rating_value(MapPosition(1, 0), C::uk), 7.0f);
    hq.strength = 6;
    // Strength 10 gives the full values; 6 gives six tenths of them: 2.5 * 6 / 10 = 1.5 and 7 * 6
    // / 10 = 4.2. The second is not exact as a float, so it is compared with a tolerance.
    EXPECT_EQ(game->parent_hq_experience_value(MapPosition(1, 0), C::uk), 1.5f);
    EXPECT_FLOAT_EQ(game->parent_hq_rating_value(MapPosition(1, 0), C::uk), 4.2f);
}

// The HQ a scan of every cell finds first, column by column: what the HQs of the index must answer.
std::optional<MapPosition> scanned_parent(const Campaign& campaign, const MapPosition& position, int32_t country_id)
{
    // x runs outside and y inside, which is the order that decides between two HQs listing one
    // position; swapping the loops would change the winner. The cast of an empty cell's null
    // pointer gives null, so such cells are passed over.
    for (int32_t x = 0; x < campaign.unit_map.width(); ++x)
        for (int32_t y = 0; y < campaign.unit_map.height(); ++y)
            if (const auto* hq = dynamic_cast<const Hq*>(campaign.unit_map.item(x, y).get());
                hq && hq->country_id == country_id)
                for (const auto& entry : hq->attached_unit_list.items())
                    if (entry && *entry == position) return MapPosition(x, y);
    return std::nullopt;
}

// Every unit of the sample campaign, once supplied, gets the HQ a whole-map scan finds, also after HQs have
// moved, left the map and come back through the rules object's writes.
TEST(HqAttachmentOfTheSampleCampaign, EveryUnitFindsTheHqAScanOfTheMapFinds)
{
    auto campaign = fixtures::sample_campaign();
    ASSERT_TRUE(campaign) << "the build has not written the sample campaign";
    auto game = fixtures::game_of(campaign);
    // The unit supply of both sides attaches the units within reach of their HQs.
    UnitSupplyCalculations supply(*game);
    for (bool axis : {true, false}) {
        supply.calculate_map_supply(axis);
        supply.calculate_unit_supply(axis);
    }
    // Compares every unit on the map with the scan, including those that have no parent in either.
    // The units with a parent are counted, because two lookups that both find nothing would agree
    // everywhere.
    auto expect_scanned_parents = [&](const std::string& when) {
        int attached = 0;
        for (int32_t x = 0; x < game->map_width; ++x)
            for (int32_t y = 0; y < game->map_height; ++y)
                if (const Unit* unit = campaign->unit_map.item(x, y).get()) {
                    const MapPosition p(x, y);
                    const auto scanned = scanned_parent(*campaign, p, unit->country_id);
                    const auto found = game->parent_hq_position(p, unit->country_id);
                    // A failed ASSERT leaves only this lambda, not the whole test, so the later
                    // steps still run.
                    ASSERT_EQ(found != nullptr, scanned.has_value()) << when << " at " << x << ", " << y;
                    if (found) {
                        EXPECT_EQ(*found, *scanned) << when << " at " << x << ", " << y;
                    }
                    attached += found != nullptr;
                }
        EXPECT_GT(attached, 0) << when;
    };
    expect_scanned_parents("once supplied");

    // Every other HQ steps to a free cell beside it; every third leaves the map and returns last.
    // The HQs' cells are taken first: the moves below change the index they come from.
    std::vector<MapPosition> hq_cells;
    for (const UnitIndex::Cell cell : game->units_by_type().of_type(U::hq)) hq_cells.emplace_back(cell.x, cell.y);
    std::vector<std::pair<std::shared_ptr<Unit>, MapPosition>> away;
    int n = 0;
    for (const MapPosition& from : hq_cells) {
        auto hq = campaign->unit_map.item(from.x, from.y);
        const MapPosition beside(from.x + 2, from.y);
        // Counted from 1, HQs 3, 6 and 9 leave, while 2, 4 and 8 try to step along their row. The
        // sixth is even too but leaves, because this test comes first. An HQ whose target is off
        // the map or taken stays where it is.
        if (++n % 3 == 0) {
            game->remove_unit(from);
            // Keeps the HQ together with the cell it came from, so that it can be put back there.
            away.emplace_back(hq, from);
        } else if (n % 2 == 0 && beside.x < game->map_width && !game->has_unit(beside)) {
            game->remove_unit(from);
            game->add_unit(hq, beside);
        }
    }
    // With fewer than three HQs none would have left, and the check after the returns would prove
    // nothing.
    ASSERT_FALSE(away.empty());
    expect_scanned_parents("after the moves");
    for (const auto& [hq, at] : away) game->add_unit(hq, at);
    expect_scanned_parents("after the returns");
}

} // namespace hq_attachment_test
} // namespace qvk
