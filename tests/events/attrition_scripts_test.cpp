// Scripted attrition: supply events wear down the resources the enemy holds against a country, strength
// events the units of a side near listed places; both in their season only.
#include "events/script_fixture.h"
#include "events/strength_event.h"
#include "events/strength_event_struct.h"
#include "events/supply_event.h"
#include "events/supply_event_struct.h"
#include "model/resource.h"
#include "rules/turn/attrition_scripts.h"
#include "support/months_and_seasons.h"
#include "support/resource_ids.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"
#include <gtest/gtest.h>

#include <climits>

namespace qvk {
namespace attrition_scripts_test {

using R = ResourceIdConstants;
using U = UnitIdConstants;

// An 8 x 5 map: Italy (at war, of the Axis) holds columns 0 to 3, the UK (at war) columns 4 to 7. Italy's
// city (5, 2) is held by the UK. The season is summer.
class AttritionScripts : public testing::ScriptTest {
public:
    using ScriptTest::campaign;
    using ScriptTest::country;
    using ScriptTest::view;

    // The campaign of the base fixture is replaced, so everything the handlers use has to be set
    // up again on the new map. The members are made public because the tables' functions reach
    // them through a fixture reference, which protected access would not allow.
    AttritionScripts()
    {
        campaign = testing::uniform_campaign(8, 5);
        for (int x = 0; x < 8; ++x)
            for (int y = 0; y < 5; ++y) {
                testing::tile(*campaign, x, y).country_id = x >= 4 ? C::uk : C::italy;
                testing::tile(*campaign, x, y).control_id = x >= 4 ? C::uk : C::italy;
            }
        // Only the owner changes; the UK keeps control. That split is what the supply rule looks
        // for, while Italy's other city at (2, 2) is both owned and held by Italy and must be
        // spared.
        testing::tile(*campaign, 5, 2).country_id = C::italy;
        testing::place_resource(*campaign, 5, 2, R::city, TypeIdConstants::land, 10);
        testing::place_resource(*campaign, 2, 2, R::city, TypeIdConstants::land, 10);
        for (int id : {C::italy, C::uk}) {
            // Both countries are at war, which a supply event requires of its own country; one
            // case lowers Italy to 50 to show it.
            country(id).activation = 100;
            country(id).capitals_list.wipe_out();
            country(id).capitals_list.extend(fixtures::position(id == C::uk ? 6 : 1, 1));
        }
        country(C::italy).alignment = A::axis;
        country(C::uk).alignment = A::allied;
        campaign->set_date(Date(1940, 7, 1));
        campaign->season = SeasonConstants::summer;
        // The view needs a game built on the new campaign, so that the handlers work on the same
        // tiles and lists the tests read. The script variable arrays are then made on that game.
        view.set_game(fixtures::game_of(campaign, folder.game_path()));
        view.game->make_script_variable_arrays();
    }
    // Lists one city Italy holds and one held against it, in that order. With a loss of 4 the
    // first stays at 10 and the second falls to 6.
    std::shared_ptr<SupplyEvent> wear_down(int loss, const std::string& popup = "")
    {
        auto e = event<SupplyEvent>("Malta's convoys", 0, popup);
        e->date = Date(1940, 6, 1);
        e->country_id = C::italy;
        for (const MapPosition& p : {MapPosition(2, 2), MapPosition(5, 2)}) {
            auto s = std::make_shared<SupplyEventStruct>();
            s->map_position = std::make_shared<MapPosition>(p);
            // Equal bounds remove chance from the loss.
            s->min = s->max = loss;
            e->list.extend(s);
        }
        campaign->supply_event_list.extend(e);
        return e;
    }
    // Two places, (2, 2) and (3, 2) next to it, each with a radius of 1; the second place's units lose two
    // more than the first's.
    std::shared_ptr<StrengthEvent> winter(int loss, Alignment alignment, int country_id = 0,
                                          const std::string& popup = "")
    {
        auto e = event<StrengthEvent>("General Winter", 0, popup);
        e->date = Date(1940, 6, 1);
        // This country supplies the flag of the popup. It does not choose the victims, which the
        // side and country in each item do.
        e->country_id = C::uk;
        for (const MapPosition& p : {MapPosition(2, 2), MapPosition(3, 2)}) {
            auto s = std::make_shared<StrengthEventStruct>();
            s->map_position = std::make_shared<MapPosition>(p);
            s->min_distance = s->max_distance = 1;
            // The different losses show which place hit a unit. With a loss of 3, a unit of
            // strength 10 ends at 7 if the first place takes it, at 5 if the second does, and at 2
            // if both do.
            s->min_strength_loss = s->max_strength_loss = p.x == 2 ? loss : loss + 2;
            s->alignment = alignment;
            // 0 stands for any country of the side.
            s->country_id = country_id;
            e->list.extend(s);
        }
        campaign->strength_event_list.extend(e);
        return e;
    }
    // Only for places that hold a resource, here the two cities.
    int strength(int x, int y) const { return campaign->resource_map.item(x, y)->resource_strength(); }
};

TEST_F(AttritionScripts, ASupplyEventWearsDownOnlyTheResourcesHeldAgainstItsCountry)
{
    const struct {
        const char* what;
        std::function<void(AttritionScripts&, SupplyEvent&)> set_up;
        // own_after is the city at (2, 2), held_after the one at (5, 2). Each case that does not
        // fire leaves both at 10 and keeps the event for a later turn.
        int own_after, held_after;
        bool stays;
    } cases[] = {
        {"fires", {}, 10, 6, false},
        {"down to nothing, never below",
         [](auto&, auto& e) {
             // The list hands its items out as a base type, hence the cast. A loss of 15 from 10
             // would give -5, which is held at 0.
             for (auto& item : e.list) std::dynamic_pointer_cast<SupplyEventStruct>(item)->min = 15;
             for (auto& item : e.list) std::dynamic_pointer_cast<SupplyEventStruct>(item)->max = 15;
         },
         10, 0, false},
        {"another season", [](auto&, auto& e) { e.season_flag = season_index(Season::winter); }, 10, 10, true},
        {"any season", [](auto&, auto& e) { e.season_flag = 0; }, 10, 6, false},
        {"its date not come", [](auto&, auto& e) { e.date = Date(1941, 1, 1); }, 10, 10, true},
        {"nothing held against it", [](auto& t, auto&) { testing::tile(*t.campaign, 5, 2).control_id = C::italy; }, 10,
         10, true},
        {"its country not at war", [](auto& t, auto&) { t.country(C::italy).activation = 50; }, 10, 10, true},
        {"a unit of its own must stand at the place, and does not",
         [](auto&, auto& e) {
             // Naming a place and a unit adds a test to the event. Nothing stands at (1, 2), so
             // the event waits.
             e.map_position = std::make_shared<MapPosition>(1, 2);
             e.unit_id = U::corps;
         },
         10, 10, true},
        {"a unit of another type stands there",
         [](auto& t, auto& e) {
             e.map_position = std::make_shared<MapPosition>(1, 2);
             e.unit_id = U::corps;
             // The army is Italian and in the right place, but the event asks for a corps.
             testing::place_unit(*t.campaign, 1, 2, C::italy, U::army);
         },
         10, 10, true},
        {"the unit stands there, but on a tile the enemy holds",
         [](auto& t, auto& e) {
             e.map_position = std::make_shared<MapPosition>(1, 2);
             e.unit_id = 20;
             // Here both the army and the tile under it are British, so the test made for Italy
             // fails.
             testing::place_unit(*t.campaign, 1, 2, C::uk, U::army);
             testing::tile(*t.campaign, 1, 2).control_id = C::uk;
         },
         10, 10, true},
        {"the unit stands there",
         [](auto& t, auto& e) {
             e.map_position = std::make_shared<MapPosition>(1, 2);
             e.unit_id = 20;
             // Same place, unit_id and unit type as the case above, but Italian on an Italian
             // tile, and now the event fires.
             testing::place_unit(*t.campaign, 1, 2, C::italy, U::army);
         },
         10, 6, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        country(C::italy).activation = 100;
        // One case hands this tile to Italy, after which nothing would be held against it and no
        // later case could fire.
        testing::tile(*campaign, 5, 2).control_id = C::uk;
        testing::tile(*campaign, 1, 2).control_id = C::italy;
        // Units placed by earlier cases must go, or a case that expects an empty place would find
        // one there.
        campaign->unit_map.put(nullptr, 1, 2);
        for (const MapPosition& p : {MapPosition(2, 2), MapPosition(5, 2)})
            campaign->resource_map.item(p.x, p.y)->set_resource_strength(10);
        campaign->supply_event_list.wipe_out();
        auto e = wear_down(4);
        // The change is applied after the resets and after the event is queued, so nothing above
        // can undo it.
        if (c.set_up) c.set_up(*this, *e);
        handle_supply_scripts(*view.game, view, 0);
        EXPECT_EQ(strength(2, 2), c.own_after);
        EXPECT_EQ(strength(5, 2), c.held_after);
        EXPECT_EQ(campaign->supply_event_list.count(), int(c.stays));
    }
}

TEST_F(AttritionScripts, AStrengthEventWearsDownTheSidesUnitsNearItsPlacesOnceEach)
{
    // The four units differ in one respect each: beside the first place, on the second place, out
    // of reach, and in reach but of the other side.
    auto near_first = testing::place_unit(*campaign, 2, 1, C::italy, U::corps); // next to (2, 2)
    // On the second centre, which lies in the first area too.
    auto on_centre = testing::place_unit(*campaign, 3, 2, C::germany, U::corps);
    // The event chooses by side, so Germany has to be of the Axis for its corps to be hit.
    campaign->country_array.item(C::germany)->alignment = A::axis;
    auto far = testing::place_unit(*campaign, 7, 4, C::italy, U::corps);
    auto british = testing::place_unit(*campaign, 2, 3, C::uk, U::corps);
    winter(3, A::axis);
    handle_strength_scripts(*view.game, view, 0);
    EXPECT_EQ(near_first->strength, 7);
    // 10 less the first place's 3. A second hit of 5 would have left 2.
    EXPECT_EQ(on_centre->strength, 7) << "hit once, by the first place that reaches it";
    EXPECT_EQ(far->strength, 10);
    EXPECT_EQ(british->strength, 10) << "of the other side";
    EXPECT_TRUE(campaign->strength_event_list.is_empty());
}

// A saved game may hold any strength and any loss: a supply event leaves a resource between nothing and what
// it had, a strength event a unit between 1 and what it had, a gain held at what 32 bits hold.
TEST_F(AttritionScripts, AStrengthOrLossAtEitherEndOf32BitsIsHeldWithinWhatTheRulesAllow)
{
    // INT32_MAX - 2 is the largest loss used because winter adds 2 for its second place, and a
    // larger one would overflow in the fixture itself. A negative loss is a gain: 10 less
    // INT32_MIN passes the 32-bit limit and is held at INT32_MAX.
    const struct {
        int strength, loss;
        int resource_left, unit_left;
    } cases[] = {
        {INT32_MIN, 3, 0, 1},
        {INT32_MIN, INT32_MAX - 2, 0, 1},
        {INT32_MAX, 3, INT32_MAX - 3, INT32_MAX - 3},
        {INT32_MAX, INT32_MIN, INT32_MAX, INT32_MAX},
        {10, INT32_MAX - 2, 0, 1},
        {10, INT32_MIN, INT32_MAX, INT32_MAX},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.strength << " less " << c.loss);
        // Each pass sets the strength anew, for the city here and for the corps below, so no
        // result carries over.
        campaign->resource_map.item(5, 2)->set_resource_strength(c.strength);
        campaign->supply_event_list.wipe_out();
        wear_down(c.loss);
        handle_supply_scripts(*view.game, view, 0);
        EXPECT_EQ(strength(5, 2), c.resource_left);
        auto italian = testing::place_unit(*campaign, 2, 1, C::italy, U::corps);
        italian->strength = c.strength;
        campaign->strength_event_list.wipe_out();
        // Names Italy, so only the corps placed for this pass is concerned. Its floor is 1 where
        // that of the city is 0, as the first rows show.
        winter(c.loss, A::axis, C::italy);
        handle_strength_scripts(*view.game, view, 0);
        EXPECT_EQ(italian->strength, c.unit_left);
    }
}

TEST_F(AttritionScripts, AStrengthEventNeverDestroysAUnitAndMayNameOneCountry)
{
    auto italian = testing::place_unit(*campaign, 2, 1, C::italy, U::corps);
    auto german = testing::place_unit(*campaign, 3, 2, C::germany, U::corps);
    campaign->country_array.item(C::germany)->alignment = A::axis;
    // A loss of 30 from 10 would be -20, yet the corps is left with 1. The German corps is of the
    // right side and on a listed place but is spared because the items name Italy.
    winter(30, A::axis, C::italy);
    handle_strength_scripts(*view.game, view, 0);
    EXPECT_EQ(italian->strength, 1);
    EXPECT_EQ(german->strength, 10);

    // An Axis item that names an Allied country hits nobody.
    campaign->strength_event_list.wipe_out();
    winter(3, A::axis, C::uk);
    handle_strength_scripts(*view.game, view, 0);
    EXPECT_EQ(italian->strength, 1);
    EXPECT_EQ(german->strength, 10);
    // Finding nobody to hit does not count as a miss that keeps the event: it has had its turn and
    // is retired.
    EXPECT_TRUE(campaign->strength_event_list.is_empty());
}

TEST_F(AttritionScripts, APopupIsShownCentredOnThePlaceWithItsSummaryLineAndNoneWithoutOne)
{
    // The flag in a recorded call and the number at the end of a summary line are both the
    // country's id.
    const std::string italy = std::to_string(C::italy), uk = std::to_string(C::uk);
    struct Case {
        const char* what;
        // Queues its own event and runs the matching handler, so one loop can serve both kinds of
        // event.
        std::function<void(AttritionScripts&)> fire;
        std::vector<std::string> calls;
        std::vector<std::string> summary;
    };
    const Case cases[] = {
        {"a supply event centres on its first resource",
         [](auto& t) {
             // The centre is the first place listed, (2, 2), even though that city is Italy's own
             // and loses nothing.
             t.wear_down(4, "Malta holds");
             handle_supply_scripts(*t.view.game, t.view, 0);
         },
         {"center 2,2 redraw", "splash 5000 Malta holds flag " + italy, "layers", "screen"},
         {"Malta holds" + italy}},
        {"a supply event with a place centres there",
         [](auto& t) {
             auto e = t.wear_down(4, "Malta holds");
             // The event's own place takes precedence over the places in its list. It also brings
             // in the unit test, so the Italian army below is needed for the event to fire at all.
             e->map_position = std::make_shared<MapPosition>(1, 2);
             e->unit_id = 20;
             testing::place_unit(*t.campaign, 1, 2, C::italy, U::army);
             handle_supply_scripts(*t.view.game, t.view, 0);
         },
         {"center 1,2 redraw", "splash 5000 Malta holds flag " + italy, "layers", "screen"},
         {"Malta holds" + italy}},
        {"a strength event centres on its first place",
         [](auto& t) {
             t.winter(3, A::axis, 0, "Frost");
             handle_strength_scripts(*t.view.game, t.view, 0);
         },
         {"center 2,2 redraw", "splash 5000 Frost flag " + uk, "layers", "screen"},
         {"Frost" + uk}},
        {"without a popup only the map is redrawn",
         [](auto& t) {
             // With no popup there is no centring, no splash and no summary line; the layers and
             // the screen are still redrawn because strengths on the map may have changed.
             t.wear_down(4);
             handle_supply_scripts(*t.view.game, t.view, 0);
         },
         {"layers", "screen"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        campaign->supply_event_list.wipe_out();
        campaign->strength_event_list.wipe_out();
        // The calls are compared as a whole and in order, so leftovers from the case before would
        // fail this one.
        view.calls.clear();
        view.activity_summary_list.wipe_out();
        // The cities' strengths are not put back between cases, so (5, 2) goes from 10 to 6, 2 and
        // 0 over the three supply cases. Only the calls and the summary are compared, and those do
        // not depend on it.
        c.fire(*this);
        EXPECT_EQ(view.calls, c.calls);
        EXPECT_EQ(view.activity_summary_list.items(), c.summary);
    }
}

} // namespace attrition_scripts_test
} // namespace qvk
