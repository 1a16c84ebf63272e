// Annexation and territory: a minor country not at war loses its land to another country, whole or tile by
// tile; a one-chance event that misses after its kind's tests is retired.
#include "events/annexation_event.h"
#include "events/script_fixture.h"
#include "events/territory_event.h"
#include "rules/turn/annexation_scripts.h"
#include "support/country_ids.h"
#include "support/resource_ids.h"
#include "support/surface_type_ids.h"
#include <functional>
#include <gtest/gtest.h>

namespace qvk {
namespace annexation_scripts_test {

// Norway, a neutral minor, owns and holds columns 0 and 1 with its capital (a resource of type capital) on
// (0, 0) and a mine on (1, 1) at strength 0.
class LandTransferScripts : public testing::ScriptTest {
protected:
    // Only columns 0 and 1 become Norwegian, so the neighbouring (2, 0) stays British and can show
    // that a transfer does not spill over. The resources start at 4 and 0 so that a restoration to
    // 10 is visible for both.
    LandTransferScripts()
    {
        campaign->set_date(Date(1940, 4, 9));
        for (int x = 0; x < 2; ++x)
            for (int y = 0; y < 2; ++y)
                testing::tile(*campaign, x, y).country_id = testing::tile(*campaign, x, y).control_id = C::norway;
        Country& norway = country(C::norway);
        // This position matches the capital resource placed below. The list is what makes Norway
        // open to annexation, the resource is what changes into a city.
        norway.capitals_list.extend(fixtures::position(0, 0));
        norway.industrial_centers_list.extend(fixtures::position(1, 0));
        // The pointers stay valid across a handler call, so tests read the changed resource
        // without looking it up on the map.
        capital = testing::place_resource(*campaign, 0, 0, ResourceIdConstants::capital, TypeIdConstants::land, 4);
        mine = testing::place_resource(*campaign, 1, 1, ResourceIdConstants::mine, TypeIdConstants::land, 0);
    }
    // Type 0 makes it a one-chance event. The returned pointer is the queued object, which the
    // table of misses alters after the call.
    std::shared_ptr<AnnexationEvent> annexation(int transfer_id, const std::string& popup = "Norway is annexed")
    {
        auto e = event<AnnexationEvent>("Annexation", 0, popup);
        e->country_id = C::norway;
        e->transfer_id = transfer_id;
        campaign->annexation_event_list.extend(e);
        return e;
    }
    // The order of the cells matters to the view: in the transfer test the map is centred on the
    // first one.
    std::shared_ptr<TerritoryEvent> territory(int transfer_id, std::initializer_list<std::pair<int, int>> cells)
    {
        auto e = event<TerritoryEvent>("Territory", 0, "Norway cedes land");
        e->country_id = C::norway;
        e->transfer_id = transfer_id;
        for (const auto& [x, y] : cells) e->list.extend(fixtures::position(x, y));
        campaign->territory_event_list.extend(e);
        return e;
    }
    // Gives a reference into the live campaign, so a test can also hand land back through it.
    Tile& tile(int x, int y) { return testing::tile(*campaign, x, y); }

    std::shared_ptr<Resource> capital, mine;
};

TEST_F(LandTransferScripts, AnAnnexationHandsTheWholeCountryOver)
{
    annexation(C::germany);
    handle_annexation_scripts(*view.game, view, 0);
    const Country& norway = country(C::norway);
    EXPECT_TRUE(norway.annexed);
    EXPECT_EQ(norway.occupier_id, C::germany);
    // Both lists must be emptied, since the places in them now belong to Germany.
    EXPECT_TRUE(norway.capitals_list.is_empty());
    EXPECT_TRUE(norway.industrial_centers_list.is_empty());
    for (int x = 0; x < 2; ++x)
        for (int y = 0; y < 2; ++y) {
            // Owner and controller are checked separately because a handover changes both, and for
            // some receivers they differ.
            EXPECT_EQ(tile(x, y).country_id, C::germany);
            EXPECT_EQ(tile(x, y).control_id, C::germany);
        }
    EXPECT_EQ(tile(2, 0).country_id, C::uk);
    // Land that has passed to another country keeps no capital of the old one, so the resource
    // becomes an ordinary city and its strength rises from 4 to 10.
    EXPECT_EQ(capital->id, ResourceIdConstants::city);
    EXPECT_EQ(capital->strength, 10);
    EXPECT_EQ(mine->strength, 10);
    // Guards the two indexed reads that follow; the map must be centred on the old capital before
    // the popup is shown.
    ASSERT_GE(view.calls.size(), 2u);
    EXPECT_EQ(view.calls[0], "center 0,0 redraw");
    EXPECT_EQ(view.calls[1], "splash 5000 Norway is annexed flag 5");
    EXPECT_EQ(view.activity_summary_list.first(), "Norway is annexed5");
    EXPECT_TRUE(campaign->annexation_event_list.is_empty());
    EXPECT_TRUE(view.replay_list.is_empty()); // not an e-mail or network game
}

TEST_F(LandTransferScripts, TerritoryGoesToTheReceiverUnderControlThatFollowsItsWar)
{
    // Ownership goes to transfer_id in every case, while control may go to a third country. The
    // mine is restored to 10 when Germany comes to hold it and stays at 0 under the neutral
    // country.
    struct Case {
        const char* what;
        int transfer_id;
        std::function<void(Campaign&)> set_up;
        int control;
        int mine_strength;
    };
    const Case cases[] = {
        {"to a major: its parent holds them", C::germany, [](Campaign&) {}, C::germany, 10},
        {"to a neutral minor: the neutral country holds them", C::sweden, [](Campaign&) {}, CountryIdConstants::neutral,
         0},
        {"to a minor at war: its parent holds them", C::sweden,
         [](Campaign& c) {
             // Sweden's war and parent are not put back by the loop, so the case with a neutral
             // Sweden has to come before this one.
             c.country_array.item(C::sweden)->activation = Country::at_war;
             c.country_array.item(C::sweden)->parent_id = C::germany;
         },
         C::germany, 10},
    };
    for (const Case& c : cases) {
        // The earlier case gave (1, 1) away, and the handler passes over a listed tile that is not
        // Norway's, so the land must be Norwegian again each time.
        for (int x = 0; x < 2; ++x)
            for (int y = 0; y < 2; ++y) tile(x, y).country_id = tile(x, y).control_id = C::norway;
        mine->strength = 0;
        campaign->territory_event_list.wipe_out();
        // Lets the check of the first call at the end of the loop see only this case's centring.
        view.calls.clear();
        c.set_up(*campaign);
        // (2, 0) is the UK's: it is left as it is.
        territory(c.transfer_id, {{1, 1}, {2, 0}});
        handle_territory_scripts(*view.game, view, 0);
        EXPECT_EQ(tile(1, 1).country_id, c.transfer_id) << c.what;
        EXPECT_EQ(tile(1, 1).control_id, c.control) << c.what;
        EXPECT_EQ(mine->strength, c.mine_strength) << c.what;
        EXPECT_EQ(tile(2, 0).country_id, C::uk) << c.what;
        // A Norwegian tile that the event does not list stays Norwegian, and the country as a
        // whole is not annexed.
        EXPECT_EQ(tile(0, 0).country_id, C::norway) << c.what;
        EXPECT_FALSE(country(C::norway).annexed) << c.what;
        EXPECT_EQ(view.calls.front(), "center 1,1 redraw") << c.what;
    }
}

TEST_F(LandTransferScripts, KindTestsAndRetirementByAnyMiss)
{
    // Two kinds of miss are kept apart. A target that is a major, at war or without a capital
    // leaves the event waiting; after those tests a failed link or roll removes it, unless its
    // type lets it stay.
    struct Case {
        const char* what;
        std::function<void(Campaign&, AnnexationEvent&)> set_up;
        bool annexed, stays;
    };
    const Case cases[] = {
        {"annexed", [](Campaign&, AnnexationEvent&) {}, true, false},
        {"a major is never annexed", [](Campaign&, AnnexationEvent& e) { e.country_id = C::france; }, false, true},
        {"a minor at war",
         [](Campaign& c, AnnexationEvent&) { c.country_array.item(C::norway)->activation = Country::at_war; }, false,
         true},
        {"a minor without a capital",
         [](Campaign& c, AnnexationEvent&) { c.country_array.item(C::norway)->capitals_list.wipe_out(); }, false, true},
        {"the link fails: a one-chance event goes", [](Campaign&, AnnexationEvent& e) { e.link = link(3, 1); }, false,
         false},
        {"the link fails: type 1 stays",
         [](Campaign&, AnnexationEvent& e) {
             // The link names a decision that has not been answered, so it fails. The case above
             // uses the same link with type 0 and loses the event.
             e.link = link(3, 1);
             e.type = 1;
         },
         false, true},
        {"the roll fails: a one-chance event goes", [](Campaign&, AnnexationEvent& e) { e.trigger = 0; }, false, false},
    };
    for (const Case& c : cases) {
        Country& norway = country(C::norway);
        norway.annexed = false;
        // Well below the war value, which undoes the case that puts Norway at war.
        norway.activation = 10;
        // A successful annexation empties this list and so does the case without a capital. Left
        // empty, it would stop every later case before its link or roll is tried.
        if (norway.capitals_list.is_empty()) norway.capitals_list.extend(fixtures::position(0, 0));
        campaign->annexation_event_list.wipe_out();
        auto e = annexation(C::germany, "");
        c.set_up(*campaign, *e);
        handle_annexation_scripts(*view.game, view, 0);
        // The tiles Germany won in the first case are not handed back, which does no harm because
        // only this flag and the list are read.
        EXPECT_EQ(country(C::norway).annexed, c.annexed) << c.what;
        EXPECT_EQ(campaign->annexation_event_list.count(), c.stays ? 1 : 0) << c.what;
    }
}

TEST_F(LandTransferScripts, AnEmailGameRecordsTheChangeForTheOtherPlayer)
{
    // The record is kept for the other player's machine; the annexation test above runs without
    // this option and expects an empty replay list.
    options().email = true;
    territory(C::germany, {{1, 1}});
    handle_territory_scripts(*view.game, view, 0);
    ASSERT_EQ(view.replay_list.count(), 1);
    const ReplayStruct& record = *view.replay_list.first();
    EXPECT_EQ(record.type, 17);
    // The receiver goes into value_1 and the country that loses the land into country_id.
    EXPECT_EQ(record.value_1, C::germany);
    EXPECT_EQ(record.country_id, C::norway);
    // The record carries the tiles that changed hands, here the single (1, 1). The assertion stops
    // the test before an empty list is read.
    ASSERT_EQ(record.list.count(), 1);
    EXPECT_EQ(record.list.first()->x, 1);
}

} // namespace annexation_scripts_test
} // namespace qvk
