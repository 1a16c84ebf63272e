// Unit events: when an event brings its units, where they go, what a test that fails leaves behind, and the
// unit its placement test tries, kept when the game is stored.
#include "events/activation_2_condition_event_struct.h"
#include "events/script_fixture.h"
#include "events/unit_event.h"
#include "fixtures/sample_campaign.h"
#include "model/resource.h"
#include "rules/turn/unit_scripts.h"
#include "support/resource_ids.h"
#include "support/stored_graph.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"
#include <gtest/gtest.h>

namespace qvk {
namespace unit_scripts_test {

using U = UnitIdConstants;
using R = ResourceIdConstants;

// An 8 x 4 map: Italy (a major of the Axis, at war, its capital on (0, 0)) owns and holds columns 0 to 2,
// the sea fills column 3 and the UK (Allied, at war) holds the rest. The events' place (2, 1) is a port of
// strength 8; there is no village or city: a land unit that cannot stand on the port has nowhere to go by
// rail. The unit templates come from the sample data.
class UnitScripts : public testing::ScriptTest {
public:
    using ScriptTest::campaign;
    using ScriptTest::country;
    using ScriptTest::view;
    Unit* unit_at(int x, int y) const { return campaign->unit_map.item(x, y).get(); }
    // An Italian army holds the port, so that the units must look for a place.
    std::shared_ptr<Unit> hold_the_port()
    {
        auto army = testing::place_unit(*campaign, 2, 1, C::italy, U::army);
        army->name = "1st Army";
        return army;
    }

protected:
    UnitScripts()
    {
        campaign = testing::drawn_campaign({"LLLWLLLL", "LLLWLLLL", "LLLWLLLL", "LLLWLLLL"});
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 4; ++y)
                testing::tile(*campaign, x, y).country_id = testing::tile(*campaign, x, y).control_id = C::italy;
        for (int id : {C::italy, C::uk}) {
            country(id).activation = Country::at_war;
            country(id).capitals_list.wipe_out();
            country(id).initial_units_list.wipe_out();
        }
        country(C::italy).alignment = A::axis;
        country(C::italy).capitals_list.extend(fixtures::position(0, 0));
        country(C::uk).alignment = A::allied;
        country(C::uk).capitals_list.extend(fixtures::position(6, 1));
        port = testing::place_resource(*campaign, 2, 1, R::port, TypeIdConstants::land, 8);
        view.set_game(fixtures::game_of(campaign, fixtures::sample_data_folder()));
        view.game->make_script_variable_arrays();
    }
    bool have_templates() const { return view.game->unit_sprite_data_list != nullptr; }

    // Italy's event at (2, 1), its date come, with one range condition and one unit of each kind.
    std::shared_ptr<UnitEvent> reserves(std::vector<int> kinds, int type = 0, const std::string& popup = "")
    {
        auto e = event<UnitEvent>("Italian reserves", type, popup);
        e->list.extend(range_condition(0));
        e->date = campaign->date;
        e->map_position = fixtures::position(2, 1);
        e->country_id = C::italy;
        for (int kind : kinds) {
            auto model = fixtures::unit(country(C::italy), kind, "");
            model->strength = 7;
            e->unit_list.extend(model);
        }
        campaign->unit_event_list.extend(e);
        return e;
    }
    // Allied units within 0 to 1 steps of (5, 1), at least `units` of them (0: none there).
    static std::shared_ptr<Activation2ConditionEventStruct> range_condition(int units)
    {
        auto c = std::make_shared<Activation2ConditionEventStruct>();
        c->map_position = fixtures::position(5, 1);
        c->min_distance = c->max_distance = 1;
        c->min_units = c->max_units = units;
        c->alignment = A::allied;
        return c;
    }
    std::vector<const Unit*> italian_units() const
    {
        std::vector<const Unit*> units;
        for (const auto& cell : campaign->unit_map.cells())
            if (cell && cell->country_id == C::italy) units.push_back(cell.get());
        return units;
    }

    std::shared_ptr<Resource> port;
};

TEST_F(UnitScripts, WhenAnEventBringsItsUnitsAndWhetherItStays)
{
    ASSERT_TRUE(have_templates()) << "the build has not written the sample data";
    struct Case {
        const char* what;
        int type, trigger;
        std::function<void(UnitScripts&, UnitEvent&)> set_up;
        bool fires, stays;
    };
    const Case cases[] = {
        {"fires once", 0, 100, {}, true, false},
        {"fires and comes again", 2, 100, {}, true, true},
        {"switched off", 0, 100, [](auto&, auto& e) { e.flag = false; }, false, true},
        {"a major with a side fires before it is at war", 0, 100,
         [](auto& t, auto&) { t.country(C::italy).activation = 60; }, true, false},
        {"a major without a side", 0, 100,
         [](auto& t, auto&) {
             t.country(C::italy).activation = 60;
             t.country(C::italy).alignment = A::neutral;
         },
         false, true},
        {"surrendered", 0, 100, [](auto& t, auto&) { t.country(C::italy).surrendered = true; }, false, true},
        {"annexed", 0, 100, [](auto& t, auto&) { t.country(C::italy).annexed = true; }, false, true},
        {"without a capital", 0, 100, [](auto& t, auto&) { t.country(C::italy).capitals_list.wipe_out(); }, false,
         true},
        {"a country condition fails", 0, 100,
         [](auto&, auto& e) { e.variable_condition_list.extend(condition(C::uk, A::allied, 50)); }, false, true},
        {"no range conditions: never", 0, 100, [](auto&, auto& e) { e.list.wipe_out(); }, false, true},
        {"before its date, no Allied unit near (5, 1)", 0, 100,
         [](auto& t, auto& e) {
             e.date = t.campaign->date.plus_days(30);
             e.list.wipe_out();
             e.list.extend(range_condition(1));
         },
         false, true},
        {"before its date, an Allied unit near (5, 1)", 0, 100,
         [](auto& t, auto& e) {
             e.date = t.campaign->date.plus_days(30);
             e.list.wipe_out();
             e.list.extend(range_condition(1));
             t.view.game->add_unit(fixtures::unit(t.country(C::uk), U::corps, "BEF"), MapPosition(5, 2));
         },
         true, false},
        {"its place held by the other side", 0, 100,
         [](auto& t, auto&) { testing::tile(*t.campaign, 2, 1).control_id = C::uk; }, false, true},
        {"its place on the soil of a country not at war", 0, 100,
         [](auto& t, auto&) {
             testing::tile(*t.campaign, 2, 1).country_id = C::spain;
             t.country(C::spain).activation = 20;
         },
         false, true},
        {"no room: the port is held and a corps finds no rail", 0, 100, [](auto& t, auto&) { t.hold_the_port(); },
         false, true},
        {"the roll fails, one chance", 0, 0, {}, false, false},
        {"the roll fails, one firing", 1, 0, {}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        campaign->unit_event_list.wipe_out();
        for (int x = 0; x < 8; ++x)
            for (int y = 0; y < 4; ++y)
                if (view.game->has_unit(MapPosition(x, y))) view.game->remove_unit(MapPosition(x, y));
        Country& italy = country(C::italy);
        italy.activation = Country::at_war;
        italy.alignment = A::axis;
        italy.surrendered = italy.annexed = false;
        if (italy.capitals_list.is_empty()) italy.capitals_list.extend(fixtures::position(0, 0));
        testing::tile(*campaign, 2, 1).country_id = testing::tile(*campaign, 2, 1).control_id = C::italy;
        auto e = reserves({U::corps}, c.type);
        e->trigger = c.trigger;
        if (c.set_up) c.set_up(*this, *e);
        const size_t before = italian_units().size();
        handle_unit_scripts(*view.game, view, 0);
        EXPECT_EQ(italian_units().size() - before, c.fires ? 1u : 0u);
        EXPECT_EQ(campaign->unit_event_list.count(), c.stays ? 1 : 0);
    }
}

TEST_F(UnitScripts, TheFirstUnitTakesThePortTheOthersLookFurtherAndShipsGoToSea)
{
    ASSERT_TRUE(have_templates()) << "the build has not written the sample data";
    const PositionValueList water =
        view.game->calculate_range_list_from_position(MapPosition(2, 1), 5, TypeId::water, true);
    ASSERT_GE(water.count(), 2);
    reserves({U::corps, U::army, U::destroyer, U::cruiser});
    handle_unit_scripts(*view.game, view, 0);
    ASSERT_NE(unit_at(2, 1), nullptr);
    EXPECT_EQ(unit_at(2, 1)->id, U::corps);
    EXPECT_EQ(unit_at(2, 1)->strength, 7);
    EXPECT_EQ(unit_at(2, 1)->control_id, country(C::italy).parent_id);
    // The army finds the port taken and no rail to a city: it is dropped. The ships take the first free
    // water tiles the flood reaches.
    ASSERT_EQ(italian_units().size(), 3u);
    ASSERT_NE(unit_at(water.i_th(1).x, water.i_th(1).y), nullptr);
    EXPECT_EQ(unit_at(water.i_th(1).x, water.i_th(1).y)->id, U::destroyer);
    ASSERT_NE(unit_at(water.i_th(2).x, water.i_th(2).y), nullptr);
    EXPECT_EQ(unit_at(water.i_th(2).x, water.i_th(2).y)->id, U::cruiser);
    // Each placed unit is shown, with nothing fogged.
    EXPECT_EQ(std::count_if(view.calls.begin(), view.calls.end(),
                            [](const std::string& c) { return c.rfind("highlight", 0) == 0; }),
              3);
    EXPECT_EQ(std::find(view.calls.begin(), view.calls.end(), "center 2,1 redraw"), view.calls.end())
        << "without a popup the map is not centred";
}

TEST_F(UnitScripts, APopupCentresTheMapOnThePlaceAndLeavesItsSummaryLine)
{
    ASSERT_TRUE(have_templates()) << "the build has not written the sample data";
    reserves({U::corps}, 0, "Reserves arrive in Italy");
    handle_unit_scripts(*view.game, view, 0);
    ASSERT_GE(view.calls.size(), 2u);
    EXPECT_EQ(view.calls[0], "center 2,1 redraw");
    EXPECT_EQ(view.calls[1].rfind("splash 5000 Reserves arrive in Italy flag " + std::to_string(C::italy), 0), 0u);
    ASSERT_EQ(view.activity_summary_list.count(), 1);
    EXPECT_EQ(view.activity_summary_list.first(), "Reserves arrive in Italy" + std::to_string(C::italy));
}

TEST_F(UnitScripts, AUnitPlacedWhereTheWatchingSideSeesNothingIsNotShown)
{
    ASSERT_TRUE(have_templates()) << "the build has not written the sample data";
    options().set_fog_of_war(true);
    options().set_ai(true);
    view.ai_turn = true;
    // The port is among the tiles the other side's units do not see.
    campaign->set_axis_turn(true);
    reserves({U::corps});
    handle_unit_scripts(*view.game, view, 0);
    ASSERT_NE(unit_at(2, 1), nullptr);
    ASSERT_EQ(campaign->ai_fog_of_war_map.item(2, 1), Fog::hidden);
    EXPECT_EQ(std::find(view.calls.begin(), view.calls.end(), "highlight 2,1"), view.calls.end());
}

TEST_F(UnitScripts, APlacementTestOfAnEventThatDoesNotFireLeavesNoTrace)
{
    ASSERT_TRUE(have_templates()) << "the build has not written the sample data";
    const auto army = hold_the_port();
    campaign->fog_of_war_map.put(Fog::spotted, 2, 1);
    // The ship finds water, so the test passes; the roll then fails.
    auto e = reserves({U::destroyer}, 2);
    e->trigger = 0;
    handle_unit_scripts(*view.game, view, 0);
    EXPECT_EQ(campaign->unit_event_list.count(), 1);
    EXPECT_EQ(italian_units().size(), 1u);
    EXPECT_EQ(campaign->unit_map.item(2, 1), army);
    EXPECT_EQ(campaign->fog_of_war_map.item(2, 1), Fog::spotted) << "the trial's fog mark is gone";

    // A land unit's test, which stands on the port for its look, leaves it as it was too.
    campaign->unit_event_list.wipe_out();
    reserves({U::corps}, 2)->trigger = 0;
    handle_unit_scripts(*view.game, view, 0);
    EXPECT_EQ(campaign->unit_map.item(2, 1), army);
    EXPECT_EQ(campaign->fog_of_war_map.item(2, 1), Fog::spotted);
}

TEST_F(UnitScripts, ThePlacementTestTriesTheUnitUnderTheCursorWhichTheStoredGameKeeps)
{
    ASSERT_TRUE(have_templates()) << "the build has not written the sample data";
    hold_the_port();
    // A corps would find no place, a ship would: which one the test tries decides.
    auto e = reserves({U::corps, U::destroyer}, 2);
    handle_unit_scripts(*view.game, view, 0);
    EXPECT_EQ(italian_units().size(), 1u) << "the corps under the cursor finds no room";
    e->unit_list.go_i_th(2);
    handle_unit_scripts(*view.game, view, 0);
    ASSERT_EQ(italian_units().size(), 2u) << "the destroyer does; the corps is dropped";
    EXPECT_EQ(e->unit_list.index(), 2) << "a firing leaves the cursor on the last unit";

    // Stored with the cursor on its first unit and read back, the event still finds no room...
    e->unit_list.go_i_th(1);
    const auto stored_first = deep_copy(*campaign);
    EXPECT_EQ(stored_first->unit_event_list.first()->unit_list.index(), 1);
    // ...and with it on its second, read back from the bytes of a saved game, it fires as the game in memory.
    e->unit_list.go_i_th(2);
    MemorySink sink;
    store_graph(*campaign, sink);
    MemorySource source(sink.bytes);
    const auto stored = std::dynamic_pointer_cast<Campaign>(retrieve_graph(source));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->unit_event_list.first()->unit_list.index(), 2);
    fixtures::RecordingTurnView opened;
    opened.set_game(fixtures::game_of(stored, fixtures::sample_data_folder()));
    opened.game->make_script_variable_arrays();
    handle_unit_scripts(*view.game, view, 0);
    handle_unit_scripts(*opened.game, opened, 0);
    EXPECT_EQ(italian_units().size(), 3u);
    int opened_units = 0;
    for (const auto& cell : stored->unit_map.cells()) opened_units += cell && cell->country_id == C::italy;
    EXPECT_EQ(opened_units, 3);
}

} // namespace unit_scripts_test
} // namespace qvk
