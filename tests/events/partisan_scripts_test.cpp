// Partisans: where they rise, when they may, the partisan unit and the tile it takes back, and the sabotage
// of the occupied resources around it.
#include "events/partisan_event.h"
#include "events/script_fixture.h"
#include "fixtures/sample_campaign.h"
#include "model/resource.h"
#include "rules/turn/partisan_scripts.h"
#include "support/resource_ids.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"
#include <gtest/gtest.h>

namespace qvk {
namespace partisan_scripts_test {

using U = UnitIdConstants;
using R = ResourceIdConstants;

// An 8 x 5 map of Italy, of the Axis and at war, whose eastern half (columns 4 to 7) the UK holds: its
// village tile (4, 2) and its city (5, 2) next to it are occupied. The Allies are moving. The unit
// templates come from the sample data.
class PartisanScripts : public testing::ScriptTest {
public:
    using ScriptTest::campaign;
    using ScriptTest::country;

protected:
    PartisanScripts()
    {
        campaign = testing::uniform_campaign(8, 5);
        for (int x = 0; x < 8; ++x)
            for (int y = 0; y < 5; ++y) {
                testing::tile(*campaign, x, y).country_id = C::italy;
                // The border runs between columns 3 and 4: (3, 2) stays Italian, while (4, 2) is
                // Italian land under British control.
                testing::tile(*campaign, x, y).control_id = x >= 4 ? C::uk : C::italy;
            }
        Country& italy = country(C::italy);
        italy.alignment = A::axis;
        // Full activation stands for being at war; the table below uses 80 for a country that is
        // not, and no partisans rise.
        italy.activation = 100;
        italy.capitals_list.wipe_out();
        italy.capitals_list.extend(fixtures::position(1, 2));
        country(C::uk).alignment = A::allied;
        // The starting strengths, 10 at (5, 2) and 6 at (4, 2), are what the tests measure
        // sabotage against.
        testing::place_resource(*campaign, 5, 2, R::city, TypeIdConstants::land, 10);
        testing::place_resource(*campaign, 4, 2, R::city, TypeIdConstants::land, 6);
        campaign->set_axis_turn(false);
        // The game is opened on the sample data folder, because raising a partisan unit needs the
        // unit templates found there.
        view.set_game(fixtures::game_of(campaign, fixtures::sample_data_folder()));
        view.game->make_script_variable_arrays();
    }
    // Offers (3, 2) before (4, 2). Italy holds the first itself, so the search has to pass over it
    // and settle on the second.
    std::shared_ptr<PartisanEvent> rising(bool add_unit, int type = 0)
    {
        auto e = event<PartisanEvent>("Italian partisans", type, "");
        for (const MapPosition& p : {MapPosition(3, 2), MapPosition(4, 2)})
            e->list.extend(std::make_shared<MapPosition>(p));
        e->country_id = C::italy;
        // As the cases below show, 0 never rises, 1 waits once the country has surrendered and 2
        // waits until it has. With 3 they rise here without a surrender.
        e->partisan_flag = 3;
        e->add_unit = add_unit;
        e->range = 2;
        campaign->partisan_event_list.extend(e);
        return e;
    }
    // Meant for the two city tiles; on a tile without a resource there is nothing to ask for its
    // strength.
    int strength(int x, int y) const { return campaign->resource_map.item(x, y)->resource_strength(); }
};

TEST_F(PartisanScripts, APartisanUnitTakesBackTheFirstQualifyingTileAndSabotagesQuietly)
{
    // Stops with a clear message if the templates did not load, instead of failing later for want
    // of a unit.
    ASSERT_TRUE(view.game->unit_sprite_data_list) << "the build has not written the sample data";
    rising(true);
    handle_partisan_scripts(*view.game, view, 0);
    const std::shared_ptr<Unit> partisans = campaign->unit_map.item(4, 2);
    ASSERT_TRUE(partisans) << "they rise at (4, 2), not on the tile Italy holds itself";
    EXPECT_EQ(partisans->id, U::partisans);
    EXPECT_EQ(partisans->country_id, C::italy);
    EXPECT_EQ(partisans->control_id, country(C::italy).parent_id);
    EXPECT_EQ(partisans->strength, 5);
    EXPECT_FLOAT_EQ(partisans->experience, 1.0f);
    EXPECT_EQ(testing::tile(*campaign, 4, 2).control_id, country(C::italy).parent_id);
    // Checks that strength was lost, not how much.
    EXPECT_LT(strength(5, 2), 10) << "the occupied city next to it";
    EXPECT_EQ(strength(4, 2), 6) << "the rising tile's own resource is spared";
    EXPECT_EQ(view.calls.front(), "center 4,2 redraw");
    // With a unit raised, the sabotage still happens but no explosion is shown.
    EXPECT_TRUE(std::none_of(view.calls.begin(), view.calls.end(),
                             [](const std::string& c) { return c.rfind("explosion", 0) == 0; }));
    EXPECT_TRUE(campaign->partisan_event_list.is_empty());
}

TEST_F(PartisanScripts, WithoutAUnitEverySabotageExplodesAndTheTileItselfIsHitLast)
{
    rising(false);
    handle_partisan_scripts(*view.game, view, 0);
    EXPECT_EQ(campaign->unit_map.item(4, 2), nullptr);
    EXPECT_LT(strength(5, 2), 10);
    EXPECT_LT(strength(4, 2), 6);
    std::vector<std::string> explosions;
    // Keeps the explosions in the order they were shown, leaving out the other calls, so the
    // comparison also proves that the neighbour is hit before the rising tile.
    for (const std::string& c : view.calls)
        if (c.rfind("explosion", 0) == 0) explosions.push_back(c);
    EXPECT_EQ(explosions, (std::vector<std::string>{"explosion 5,2", "explosion 4,2"}));
}

TEST_F(PartisanScripts, WhenPartisansRiseAndWhenTheEventIsGone)
{
    const struct {
        const char* what;
        std::function<void(PartisanScripts&, PartisanEvent&)> set_up;
        bool rises, stays;
    } cases[] = {
        {"they rise", {}, true, false},
        {"only before a surrender, after it",
         [](auto& t, auto& e) {
             e.partisan_flag = 1;
             t.country(C::italy).surrendered = true;
         },
         false, true},
        {"only after a surrender, before it", [](auto&, auto& e) { e.partisan_flag = 2; }, false, true},
        {"after a surrender, after it",
         [](auto& t, auto& e) {
             e.partisan_flag = 2;
             t.country(C::italy).surrendered = true;
         },
         true, false},
        {"a flag that never rises", [](auto&, auto& e) { e.partisan_flag = 0; }, false, true},
        {"the country not at war", [](auto& t, auto&) { t.country(C::italy).activation = 80; }, false, true},
        {"a unit on the tile: no tile qualifies, form A keeps it",
         [](auto& t, auto&) { testing::place_unit(*t.campaign, 4, 2, C::uk, U::corps); }, false, true},
        {"an Allied unit next to the tile",
         [](auto& t, auto&) { testing::place_unit(*t.campaign, 3, 1, C::uk, U::corps); }, false, true},
        {"the roll fails: a one-chance event goes", [](auto&, auto& e) { e.trigger = 0; }, false, false},
        {"the roll fails: a repeating event stays",
         [](auto&, auto& e) {
             e.trigger = 0;
             e.type = 2;
         },
         false, true},
    };
    // The rows share one campaign, so whatever a row may change is put back first: the surrender,
    // the activation, the two tiles that get units and the strength of (4, 2).
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        country(C::italy).surrendered = false;
        country(C::italy).activation = 100;
        for (const MapPosition& p : {MapPosition(4, 2), MapPosition(3, 1)}) campaign->unit_map.put(nullptr, p.x, p.y);
        // Back to 6, because a rising lowers it and the check below reads anything under 6 as a
        // rising.
        campaign->resource_map.item(4, 2)->set_resource_strength(6);
        campaign->partisan_event_list.wipe_out();
        // Raised without a unit on purpose: with one, the tile's own resource is spared and its
        // strength would not show that they rose.
        auto e = rising(false);
        if (c.set_up) c.set_up(*this, *e);
        handle_partisan_scripts(*view.game, view, 0);
        EXPECT_EQ(strength(4, 2) < 6, c.rises);
        EXPECT_EQ(campaign->partisan_event_list.count(), int(c.stays));
    }
}

TEST_F(PartisanScripts, AtItsLimitOfPartisansTheCountryRaisesNoneAndKeepsTheEvent)
{
    ASSERT_TRUE(view.game->unit_sprite_data_list) << "the build has not written the sample data";
    // With a limit of 0 the country is at its limit before it has a single partisan unit.
    country(C::italy).unit_build_info->limit_array.put(0, U::partisans);
    rising(true);
    handle_partisan_scripts(*view.game, view, 0);
    EXPECT_EQ(campaign->unit_map.item(4, 2), nullptr);
    // The limit stops the sabotage along with the unit.
    EXPECT_EQ(strength(5, 2), 10);
    // The event is of type 0, yet it stays: being at the limit does not use up its chance as a
    // failed roll does.
    EXPECT_EQ(campaign->partisan_event_list.count(), 1);
}

} // namespace partisan_scripts_test
} // namespace qvk
