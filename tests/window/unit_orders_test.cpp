// The worked examples of the unit commands, the unit pop-up menu, the bookkeeping of a move and sea
// transport, on the small campaign in a window that records nothing but answers its questions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/rules_game.h"
#include "fixtures/small_campaign.h"
#include "model/fortification.h"
#include "model/land_unit.h"
#include "model/research.h"
#include "model/resource.h"
#include "model/terrain.h"
#include "model/terrain_struct.h"
#include "platform/message_loop.h"
#include "rules/commits/transport_commit.h"
#include "shell/program_folder.h"
#include "support/country_ids.h"
#include "support/resource_ids.h"
#include "support/unit_ids.h"
#include "window/input/menu_command_ids.h"
#include "window/main_window.h"

namespace qvk {
namespace unit_orders_test {

using C = CountryIdConstants;

// Stands in for the player: questions and notices go into vectors instead of dialogs, and map
// drawing does nothing, so a test can run a menu command to its end and then read what was asked.
// Texts and settings are loaded from the given folder in the constructor, before any command runs.
struct OrdersWindow : MainWindow {
    explicit OrdersWindow(const std::string& folder) : MainWindow(folder)
    {
        load_localized_texts(folder + "localization.txt");
        load_settings(folder + "qvk.ini");
        support_file_path();
    }
    // The reply to every question. With 6 a command goes ahead, as the disband test shows: the
    // unit is gone and its refund paid.
    int32_t answer = 6;
    std::vector<std::string> questions, notices;
    void draw_map_layers_on_map_surface() override {}
    void draw_map_to_screen() override {}
    int32_t show_question_message(const std::string& title, const std::string&, const std::string&,
                                  const std::string& line_3) override
    {
        // Only the title and the last line are kept, so a test can look for a figure only if it
        // stands in one of these two.
        questions.push_back(title + " / " + line_3);
        return answer;
    }
    void show_information_message(const std::string& title, const std::string&, const std::string&,
                                  const std::string& line_3) override
    {
        notices.push_back(title + " / " + line_3);
    }
};

// Googletest makes a new fixture object for each test, so recorded questions, the campaign and the
// program folder never carry over from one test to the next.
struct UnitOrders : ::testing::Test {
    void SetUp() override
    {
        // The message state is reset by a free function and is not part of the window, so it is
        // cleared both before and after each test.
        reset_message_state_for_tests();
        window.set_game(fixtures::game_of(fixtures::small_campaign()));
        // The units that put() places are German, so the turn is given to the Axis.
        campaign().set_axis_turn(true);
    }
    void TearDown() override { reset_message_state_for_tests(); }
    Campaign& campaign() { return *window.game->campaign; }
    Country& country(int32_t id) { return *campaign().country_array.item(id); }
    // A German unit of the kind put on the tile, all else of the tile cleared.
    std::shared_ptr<Unit> put(int32_t kind, MapPosition p)
    {
        // Only a unit already standing there is removed. Terrain, river and resource stay as the
        // campaign has them, so a test that needs them gone or changed does that itself.
        if (window.game->has_unit(p)) window.game->remove_unit(p);
        auto unit = fixtures::unit(country(C::germany), kind, "Test");
        window.game->add_unit(unit, p);
        return unit;
    }
    // Must stay declared before the window: members are initialised in order of declaration, and
    // the window's initialiser calls folder.game_path().
    testing::ProgramFolder folder;
    OrdersWindow window{folder.game_path()};
};

TEST_F(UnitOrders, DisbandingGivesBackAShareOfTheCostForTheLowerOfStrengthAndSupply)
{
    struct Case {
        int32_t strength, supply, cost;
        TypeId type_id;
        int32_t refund;
    };
    constexpr TypeId land = TypeId::land, water = TypeId::water;
    // The land rows fit a fiftieth of the cost for each point of the lower value: min(10, 4) = 4
    // gives 4 * 100 / 50 = 8, and 3 gives 6. The same unit on water gets 2, a quarter of that. The
    // third row makes strength the lower value, the fourth shows that no strength gives nothing.
    for (const Case& c : {Case{10, 4, 100, land, 8}, Case{10, 4, 100, water, 2}, Case{3, 9, 100, land, 6},
                          Case{0, 9, 100, land, 0}, Case{10, 10, 55, land, 11}}) {
        Unit unit;
        unit.strength = c.strength;
        unit.supply = c.supply;
        unit.cost = c.cost;
        unit.type_id = c.type_id;
        EXPECT_EQ(MainWindow::disband_refund(unit), c.refund)
            << c.strength << " " << c.supply << " " << type_id_index(c.type_id);
    }
    // The command: asked, paid to the unit's own country, the unit gone.
    const MapPosition p{4, 1};
    auto unit = put(UnitIdConstants::corps, p);
    // The same figures as the first row above, so the command has to pay 8.
    unit->set_strength(10);
    unit->set_supply(4);
    unit->set_cost(100);
    const int32_t before = country(C::germany).mpp;
    // The menu command takes no position; it works on the last selected one, so this has to be set
    // first.
    window.last_unit_position_selected = p;
    window.on_menu_command(MenuCommandIds::disband);
    // An ASSERT, because the next line reads questions[0], which must exist.
    ASSERT_EQ(window.questions.size(), 1u);
    // The spaces around the figure keep 18 or 80 from passing for 8.
    EXPECT_NE(window.questions[0].find(" 8 "), std::string::npos) << window.questions[0];
    EXPECT_EQ(country(C::germany).mpp, before + 8);
    EXPECT_FALSE(window.game->has_unit(p));
}

TEST_F(UnitOrders, TheMovementCostIsTheListsShareOfTheCostLessTheInfrastructureResearch)
{
    while (campaign().movement_cost_list.count() < 21) campaign().movement_cost_list.extend(50);
    Unit unit;
    unit.country_id = C::germany;
    unit.cost = 100;
    Research& research = *country(C::germany).research;
    struct Case {
        int32_t level, increment, cost;
    };
    // The list's 50 percent of a cost of 100 is 50, and level times increment is the percentage
    // taken off that: 2 * 10 = 20 percent leaves 40. One level of 25 leaves 37.5, expected as 37,
    // so the fraction is dropped. An increment of 0 makes the level count for nothing.
    for (const Case& c : {Case{0, 10, 50}, Case{2, 10, 40}, Case{1, 25, 37}, Case{3, 0, 50}}) {
        // put takes the value first and the index second: the level goes into entry 15, and its
        // increment into the same entry of the other array.
        research.level_array.put(c.level, 15);
        research.increment_array.put(c.increment, 15);
        EXPECT_EQ(movement_cost_in_mpp(*window.game->campaign, unit, 19), c.cost) << c.level << " " << c.increment;
    }
}

TEST_F(UnitOrders, ACountryWithExactlyTheCommandersCostIsRefusedTheReplacement)
{
    const MapPosition p{4, 1};
    auto hq = put(UnitIdConstants::hq, p);
    window.last_unit_position_selected = p;
    const auto candidates = window.commander_candidates(dynamic_cast<const Hq&>(*hq));
    ASSERT_FALSE(candidates.empty()) << "the small campaign has free HQ names";
    // The price is worked out here independently of the command: a twentieth of the HQ's build
    // cost for each point of the commander's rating, rounded to the nearest whole number.
    const int32_t cost = static_cast<int32_t>(
        std::lround(country(C::germany).unit_build_info->cost_array.item(hq->id) * 0.05 * candidates[0]->rating));
    // The refused round comes first. A stock equal to the price is not enough; one point more is,
    // and paying then leaves exactly 1, which the last check reads.
    for (int32_t stock : {cost, cost + 1}) {
        country(C::germany).set_mpp(stock);
        // The name is set back so that the comparison shows what this round's command did.
        hq->set_name("Test");
        // The menu counts commanders from 1, so command 1 stands for candidates[0].
        window.on_menu_command(MenuCommandIds::replacement_commander(1));
        EXPECT_EQ(hq->name == candidates[0]->name, stock > cost) << stock;
    }
    // One notice for two rounds: the refusal gives one, the replacement none.
    EXPECT_EQ(window.notices.size(), 1u);
    EXPECT_EQ(country(C::germany).mpp, 1);
}

TEST_F(UnitOrders, ParatroopsUnpreparedWithoutPointsKeepNone)
{
    const MapPosition p{4, 1};
    auto paratroops = std::dynamic_pointer_cast<Paratroops>(put(UnitIdConstants::paratroops, p));
    window.last_unit_position_selected = p;
    struct Case {
        bool prepared;
        int32_t points, expected;
    };
    // The command flips the prepared state. Preparing uses up all points, 3 to 0. Undoing it
    // leaves one point if any were there, 3 to 1, but does not create one from 0. Strikes follow
    // the same rule.
    for (const Case& c : {Case{true, 0, 0}, Case{true, 3, 1}, Case{false, 3, 0}}) {
        paratroops->prepared = c.prepared;
        paratroops->set_action_points(c.points);
        paratroops->set_strikes(c.points);
        window.on_menu_command(MenuCommandIds::prepare_drop);
        EXPECT_EQ(paratroops->prepared, !c.prepared);
        EXPECT_EQ(paratroops->action_points, c.expected);
        EXPECT_EQ(paratroops->strikes, c.expected);
    }
}

TEST_F(UnitOrders, ANewTransportGetsItsPointsFromThePortsStrength)
{
    struct Case {
        int32_t supply, maximum, points;
    };
    // Supply 6 gives the whole maximum, and supply 0 still gives 2 of 5. The result does not fall
    // below 1 even where the maximum is 1. The last row gives 3 from 5 and 4, so the rule is not
    // simply the lower of the two.
    for (const Case& c : {Case{4, 5, 4}, Case{0, 5, 2}, Case{6, 5, 5}, Case{0, 1, 1}, Case{5, 4, 3}})
        EXPECT_EQ(MainWindow::transport_action_points(c.supply, c.maximum), c.points) << c.supply << " " << c.maximum;
}

TEST_F(UnitOrders, WithoutATileToStartFromThePlayerPaysNothingAndTheUnitStays)
{
    while (campaign().movement_cost_list.count() < 21) campaign().movement_cost_list.extend(50);
    // A corps inland, with no port next to it.
    const MapPosition p{0, 1};
    auto corps = put(UnitIdConstants::corps, p);
    window.last_unit_position_selected = p;
    const int32_t before = country(corps->control_id).mpp;
    // Checks the premise: if a starting tile were found here, the rest would not test the refusal.
    ASSERT_FALSE(window.sea_transport_start(p, false));
    window.on_menu_command(MenuCommandIds::transport);
    // The question is still asked and answered with 6, so the unchanged points and position below
    // do not come from a declined command.
    EXPECT_EQ(window.questions.size(), 1u);
    EXPECT_EQ(country(corps->control_id).mpp, before);
    EXPECT_EQ(campaign().unit_map.item(p.x, p.y), corps);
}

TEST_F(UnitOrders, ACommittedMoveEndsTheUnitsTurnWithItsTransportAndFortificationRules)
{
    // A transport at a port: strength 5 or more keeps a point to unload, less ends its turn.
    for (int32_t strength : {4, 5}) {
        // The transport is put straight on the destination; the window fields set below describe
        // the move to be committed.
        const MapPosition from{3, 1}, to{3, 2};
        auto transport = std::dynamic_pointer_cast<Transport>(put(UnitIdConstants::transport, to));
        auto port = std::make_shared<Resource>();
        port->id = ResourceIdConstants::port;
        port->strength = strength;
        campaign().resource_map.put(port, to.x, to.y);
        window.last_unit_position_selected = from;
        window.unit_moved_to_position = to;
        // Set again in each round, since the commit clears both the flag and the destination.
        window.unit_moved = true;
        window.commit_last_unit_moved();
        EXPECT_EQ(transport->action_points, strength >= 5 ? 1 : 0) << strength;
        EXPECT_EQ(transport->moved, strength >= 5) << strength;
        EXPECT_FALSE(window.unit_moved || window.unit_moved_to_position);
        campaign().resource_map.put(nullptr, to.x, to.y);
    }
    // A land unit that ends on a fortification starts its entrenchment anew at half the maximum there.
    const MapPosition to{1, 1};
    auto corps = std::dynamic_pointer_cast<LandUnit>(put(UnitIdConstants::corps, to));
    auto fortification = std::make_shared<Fortification>();
    fortification->id = ResourceIdConstants::fortification;
    campaign().resource_map.put(fortification, to.x, to.y);
    while (campaign().terrain_defence_list.count() < fortification->id + 12)
        campaign().terrain_defence_list.extend(std::make_shared<TerrainStruct>());
    // i_th counts from 1, so the loop above, which fills the list up to id + 12 entries, is just
    // enough for this one to exist.
    campaign().terrain_defence_list.i_th(fortification->id + 12)->me = 7;
    // Half of 7 with the fraction dropped is 3. The starting values lie on either side of it, so
    // the commit must be able to raise the entrenchment as well as lower it.
    for (int32_t before : {1, 5}) {
        corps->entrenchment = before;
        window.last_unit_position_selected = to;
        window.unit_moved_to_position = to;
        window.unit_moved = true;
        window.commit_last_unit_moved();
        EXPECT_EQ(corps->entrenchment, 3) << before;
        EXPECT_EQ(corps->action_points, 0);
    }
}

TEST_F(UnitOrders, ARiverAloneGivesItsPropertiesAndCancelAndAHiddenUnitGivesNoEntry)
{
    // Flattens the menu into numbers that can be compared at once: 0 for a separator, -1 for a
    // sub-menu, otherwise the command id. It reads the menu as it is at each call.
    auto ids = [&] {
        std::vector<int> out;
        for (const PopupMenu::Item& item : window.unit_menus().unit_popup_menu.items())
            out.push_back(item.separator ? 0 : item.sub_menu ? -1 : item.command_id);
        return out;
    };
    // A tile with only a river.
    const MapPosition river{2, 2};
    campaign().terrain_map.put(nullptr, river.x, river.y);
    campaign().resource_map.put(nullptr, river.x, river.y);
    if (window.game->has_unit(river)) window.game->remove_unit(river);
    auto water = std::make_shared<Terrain>();
    water->id = 0;
    campaign().river_map.put(water, river.x, river.y);
    window.build_unit_popup_menu(river);
    EXPECT_EQ(ids(), (std::vector<int>{MenuCommandIds::river_properties, 0, MenuCommandIds::cancel}));
    // An enemy unit there that the fog hides: the same menu, and a right click selects no unit.
    auto enemy = fixtures::unit(country(C::uk), UnitIdConstants::corps, "Hidden");
    window.game->add_unit(enemy, river);
    // Both are needed for the unit to be hidden: the fog option switched on and the tile itself
    // marked hidden.
    window.game->options->set_fog_of_war(true);
    campaign().fog_of_war_map.put(Fog::hidden, river.x, river.y);
    // Building replaces the earlier menu; if it added to it, six entries would be found instead of
    // three.
    window.build_unit_popup_menu(river);
    EXPECT_EQ(ids(), (std::vector<int>{MenuCommandIds::river_properties, 0, MenuCommandIds::cancel}));
    campaign().fog_of_war_map.put(Fog::unmarked, river.x, river.y);
    window.build_unit_popup_menu(river);
    EXPECT_EQ(ids(), (std::vector<int>{-1, 0, MenuCommandIds::cancel})) << "seen, the unit joins a properties sub-menu";
}

} // namespace unit_orders_test
} // namespace qvk
