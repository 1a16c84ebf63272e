// The rules of the unit dialogs and of research funding, on the small campaign in a window that draws
// nothing: the fortification sides, medals, names, chits, reinforcement and upgrades.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "dialogs/unit/fortify_dialog.h"
#include "dialogs/unit/reinforce_unit_dialog.h"
#include "dialogs/unit/rename_dialog.h"
#include "dialogs/unit/unit_picture_pieces.h"
#include "dialogs/unit/unit_texts.h"
#include "dialogs/unit/upgrade_dialog.h"
#include "fixtures/rules_game.h"
#include "fixtures/small_campaign.h"
#include "model/resource.h"
#include "model/transport.h"
#include "platform/message_loop.h"
#include "rules/commits/chit_commit.h"
#include "rules/commits/unit_improvement_commit.h"
#include "shell/program_folder.h"
#include "support/country_ids.h"
#include "support/options.h"
#include "support/political_alignments.h"
#include "support/research_areas.h"
#include "support/resource_ids.h"
#include "support/stored_graph.h"
#include "support/unit_ids.h"
#include "window/main_window.h"
#include "window/panels/panel_texts.h"

namespace qvk {
namespace unit_dialog_rules_test {

using C = CountryIdConstants;
using U = UnitIdConstants;

// Checks the rules behind the unit dialogs without opening a dialog: free functions and small
// types are run through tables of cases, while the dialog classes have their fields filled by hand
// and their methods called directly. The tests on UnitDialogRules each get a fresh small campaign
// in a QuietWindow, and read their results back from the unit map, the country's MPP, the build
// list of names or the replay list. UpgradeRules adds the opening steps of the upgrade dialog.
// Many tests change one campaign or dialog step by step, so the order of the lines within a test
// matters.
TEST(FortifySides, TheRunGrowsAndShrinksAtItsFarEndAndTurnsByTwoSides)
{
    struct Step {
        void (FortifySides::*change)();
        int32_t mask, sides, offset;
    };
    // The mask is a run of sides bits, turned left by offset within 8 bits. Seven sides at offset
    // 2 are 0x7F moved up by two, 0x1FC, whose ninth bit comes round to bit 0: 0xFD. Turning back
    // from offset 0 gives offset 6, so three sides become 0xC1. The run keeps an odd length from 1
    // to 7, and a step past either end changes nothing.
    const std::vector<Step> steps = {
        {&FortifySides::more_sides, 0x07, 3, 0},   {&FortifySides::more_sides, 0x1F, 5, 0},
        {&FortifySides::more_sides, 0x7F, 7, 0},   {&FortifySides::more_sides, 0x7F, 7, 0},
        {&FortifySides::turn_forward, 0xFD, 7, 2}, {&FortifySides::turn_back, 0x7F, 7, 0},
        {&FortifySides::fewer_sides, 0x1F, 5, 0},  {&FortifySides::fewer_sides, 0x07, 3, 0},
        {&FortifySides::turn_back, 0xC1, 3, 6},    {&FortifySides::more_sides, 0xC7, 5, 6},
        {&FortifySides::fewer_sides, 0xC1, 3, 6},  {&FortifySides::fewer_sides, 0x40, 1, 6},
        {&FortifySides::fewer_sides, 0x40, 1, 6},  {&FortifySides::turn_forward, 0x01, 1, 0},
    };
    // One object goes through all the steps, so each row expects the state that follows from the
    // rows above it.
    FortifySides choice;
    EXPECT_EQ(choice.fortification_edge_id, 0x01);
    for (size_t i = 0; i < steps.size(); ++i) {
        (choice.*steps[i].change)();
        EXPECT_EQ(choice.fortification_edge_id, steps[i].mask) << "step " << i;
        EXPECT_EQ(choice.sides, steps[i].sides) << "step " << i;
        EXPECT_EQ(choice.offset, steps[i].offset) << "step " << i;
    }
}

// The third is rounded towards zero before it is multiplied: a delay of 20 with 7 sides gives 20 +
// 3 * 6 = 38, not 40. A delay of 2 therefore never grows, and -2 stays -2 where rounding down
// would give -4.
TEST(FortifySides, EveryTwoSidesMoreTakeAThirdOfTheDelayMore)
{
    struct Case {
        int32_t delay, sides, turns;
    };
    for (const Case& c : {Case{4, 1, 4}, Case{4, 3, 5}, Case{4, 5, 6}, Case{4, 7, 7}, Case{20, 7, 38}, Case{0, 7, 0},
                          Case{-2, 5, -2}, Case{2, 7, 2}})
        EXPECT_EQ(fortification_turns(c.delay, c.sides), c.turns) << c.delay << " " << c.sides;
}

TEST(ExperienceMedals, EachMedalFillsInThirdsOfAnExperiencePoint)
{
    struct Case {
        float experience;
        std::array<int32_t, 5> fills;
    };
    for (const Case& c : {Case{0.0f, {1, 1, 1, 1, 1}}, Case{0.32f, {1, 1, 1, 1, 1}}, Case{0.33f, {2, 1, 1, 1, 1}},
                          Case{0.66f, {3, 1, 1, 1, 1}}, Case{1.0f, {4, 1, 1, 1, 1}}, Case{1.33f, {4, 2, 1, 1, 1}},
                          Case{2.5f, {4, 4, 2, 1, 1}}, Case{4.99f, {4, 4, 4, 4, 3}}, Case{5.0f, {4, 4, 4, 4, 4}},
                          Case{6.0f, {4, 4, 4, 4, 4}}})
        for (int32_t k = 0; k < 5; ++k)
            EXPECT_EQ(medal_fill(c.experience, k), c.fills[size_t(k)]) << c.experience << " medal " << k;
}

// Character 8 is the backspace: it takes the last character off and leaves an empty name empty. A
// refused character returns the name unchanged. At 20 characters the next one is dropped, while a
// name of 19 still takes one.
TEST(RenameTyping, OnlyPrintableCharactersOtherThanTheStarUpToTwentyAreTaken)
{
    EXPECT_EQ(RenameDialog::typed_with("Desert Rats", 's'), "Desert Ratss");
    EXPECT_EQ(RenameDialog::typed_with("Desert", '*'), "Desert");
    EXPECT_EQ(RenameDialog::typed_with("Desert", 8), "Deser");
    EXPECT_EQ(RenameDialog::typed_with("", 8), "");
    EXPECT_EQ(RenameDialog::typed_with("Desert", '\t'), "Desert");
    const std::string twenty(20, 'x');
    EXPECT_EQ(RenameDialog::typed_with(twenty, 'y'), twenty);
    EXPECT_EQ(RenameDialog::typed_with(twenty.substr(1), 'y'), twenty.substr(1) + "y");
}

// Levels count from 1, the array of areas from 0. Area 0 is a real area, the first level of a
// corps, so a missing level has to come back as an empty optional and not as 0.
TEST(UpgradeLevels, EachKindsLevelsFollowTheirResearchAreas)
{
    struct Case {
        int32_t kind;
        std::array<int32_t, 3> areas; // -1: no such level
    };
    for (const Case& c : {Case{U::hq, {-1, -1, -1}}, Case{U::corps, {0, 9, 10}}, Case{U::paratroops, {5, 0, 9}},
                          Case{U::tank_group, {1, 10, -1}}, Case{U::tactical_bombers, {9, 5, 4}},
                          Case{U::carrier, {5, 11, 2}}, Case{U::sub, {6, -1, -1}}, Case{U::transport, {-1, -1, -1}}})
        for (int32_t k = 1; k <= 3; ++k)
            EXPECT_EQ(upgrade_level_area(c.kind, k).value_or(-1), c.areas[size_t(k - 1)]) << c.kind << " " << k;
}

// Stands in for the main window and counts the turns that would be sent. The texts are loaded at
// once because the name and status lines are compared with localized_text.
struct QuietWindow : MainWindow {
    explicit QuietWindow(const std::string& folder) : MainWindow(folder)
    {
        load_localized_texts(folder + "localization.txt");
        support_file_path();
    }
    int32_t turns_sent = 0;
    void save_multiplayer_turn() override { ++turns_sent; }
};

struct UnitDialogRules : ::testing::Test {
    void SetUp() override
    {
        // The message state is shared outside the fixture, so it is cleared before and after each
        // test to keep input of one test from reaching the next.
        reset_message_state_for_tests();
        window.set_game(fixtures::game_of(fixtures::small_campaign()));
    }
    void TearDown() override { reset_message_state_for_tests(); }
    Campaign& campaign() { return *window.game->campaign; }
    Country& country(int32_t id) { return *campaign().country_array.item(id); }
    // Gives the pointer the map itself holds: a change through it changes the unit on the map, and
    // comparing two such pointers tells whether the map's unit has been replaced.
    std::shared_ptr<Unit> at(int32_t x, int32_t y) { return campaign().unit_map.item(x, y); }
    // Places a new British unit at p and first removes a unit that stands there, so a test may use
    // the same place twice. References to the removed unit must not be used afterwards.
    std::shared_ptr<Unit> put(int32_t kind, MapPosition p, const std::string& name)
    {
        if (window.game->has_unit(p)) window.game->remove_unit(p);
        auto unit = fixtures::unit(country(C::uk), kind, name);
        window.game->add_unit(unit, p);
        return unit;
    }
    const SortedTwoWayList<std::string>& names(int32_t kind)
    {
        return country(C::uk).unit_build_info->name_array.item(kind);
    }
    // Must stay declared before the window: members are built in the order of declaration, and the
    // window's constructor needs the folder's path. It is also destroyed after the window.
    testing::ProgramFolder folder;
    QuietWindow window{folder.game_path()};
};

// A name is compared within one country and one kind, against the other units on the map and the
// build list. The unit's own name counts as free although the list holds it, and letter case
// matters: "1st corps" is free beside "1st Corps".
TEST_F(UnitDialogRules, ANameIsFreeUnlessAnotherUnitOfTheCountryAndKindOrTheBuildListHasIt)
{
    const Game& game = *window.game;
    const Unit& corps = *at(1, 0); // "1st Corps", in the corps list with "2nd Corps"
    // An unnamed corps on the map, so that the empty name in the cases below is tested against
    // another unit that has it.
    put(U::corps, {2, 3}, "");
    struct Case {
        std::string name;
        bool free;
    };
    for (const Case& c : {Case{"1st Corps", true}, Case{"2nd Corps", false}, Case{"3rd Corps", true},
                          Case{"1st corps", true}, Case{"Montgomery", true}, Case{"", true}})
        EXPECT_EQ(unit_name_free(game, corps, c.name), c.free) << "'" << c.name << "'";
    // This name is on a map unit that was never built from the list, so the search has to cover
    // the map as well.
    put(U::corps, {2, 0}, "Highlanders");
    EXPECT_FALSE(unit_name_free(game, corps, "Highlanders"));
    // A transport's cargo bears its name for the cargo's kind; the transport's own name is the transport's.
    const Unit& tanks = *put(U::tank_group, {2, 3}, "Tigers");
    // The tank group that bears this name is the cargo of the transport at (5, 3), not a unit with
    // a map place of its own.
    EXPECT_FALSE(unit_name_free(game, tanks, "7th Armoured"));
    EXPECT_TRUE(unit_name_free(game, *at(5, 3), "Convoy"));
    EXPECT_TRUE(unit_name_free(game, *at(5, 3), "7th Armoured"));
    auto second = fixtures::unit(country(C::uk), U::transport, "Second Convoy");
    window.game->add_unit(second, {4, 2});
    EXPECT_FALSE(unit_name_free(game, *at(5, 3), "Second Convoy"));
}

// A rename takes the old name out of the build list of the unit's kind and puts the new one in, so
// the count stays at 2 for a listed name. For "Scots", which isn't listed, nothing comes out and
// the count rises to 3.
TEST_F(UnitDialogRules, ARenameKeepsEachNameOnceInTheBuildList)
{
    Game& game = *window.game;
    Unit& corps = *at(1, 0);
    rename_unit(game, corps, "Desert Rats");
    EXPECT_EQ(corps.name, "Desert Rats");
    EXPECT_TRUE(names(U::corps).has("Desert Rats"));
    EXPECT_FALSE(names(U::corps).has("1st Corps"));
    EXPECT_EQ(names(U::corps).count(), 2);
    // A name the list never held is added once, and renaming again replaces it instead of adding.
    Unit& other = *put(U::corps, {2, 3}, "Scots");
    rename_unit(game, other, "Guards");
    rename_unit(game, other, "Grenadiers");
    // Renaming to the name the unit already has must leave one entry, neither two nor none.
    rename_unit(game, other, "Grenadiers");
    EXPECT_EQ(names(U::corps).count(), 3);
    EXPECT_TRUE(names(U::corps).has("Grenadiers"));
    EXPECT_FALSE(names(U::corps).has("Guards"));
    EXPECT_FALSE(names(U::corps).has("Scots"));
    // A unit left without a name takes its old one off the list; an unnamed unit adds nothing.
    rename_unit(game, other, "");
    EXPECT_EQ(other.name, "");
    EXPECT_FALSE(names(U::corps).has("Grenadiers"));
    EXPECT_FALSE(names(U::corps).has(""));
    EXPECT_EQ(names(U::corps).count(), 2);
}

// The empty name is the exception to the rule that a name is used once: any number of units may be
// unnamed.
TEST_F(UnitDialogRules, AnEmptyNameIsAcceptedBesideOtherUnnamedUnits)
{
    put(U::corps, {2, 3}, "");
    EXPECT_TRUE(unit_name_free(*window.game, *at(1, 0), ""));
    rename_unit(*window.game, *at(1, 0), "");
    EXPECT_EQ(at(1, 0)->name, "");
}

// The transport and its cargo in transport.unit are two units with two names. The rename touches
// the outer one and the list of the transport kind; the cargo's name and the tank groups' list
// stay as they are.
TEST_F(UnitDialogRules, ATransportKeepsItsOwnNameAndTakesANewOne)
{
    Game& game = *window.game;
    auto& transport = static_cast<Transport&>(*at(5, 3));
    rename_unit(game, transport, "Atlantic Convoy");
    EXPECT_EQ(transport.name, "Atlantic Convoy");
    EXPECT_EQ(transport.unit->name, "7th Armoured");
    EXPECT_EQ(names(U::transport).count(), 1);
    EXPECT_FALSE(names(U::tank_group).has("Atlantic Convoy"));
}

// The sum may reach the funding limit but not pass it: 100 + 30 = 130 is allowed, 101 + 30 is not.
// At the limit even a chit of price 0 is refused. The case with 120 funded and 10 MPP breaks both
// rules and must report the funding limit, which shows the order of the checks. A level at or
// above the highest is refused too.
TEST(ResearchFunding, APurchaseIsRefusedOverTheFundingLimitThenOverTheMpp)
{
    struct Case {
        int32_t funding_before, max_mpp, price, mpp, level, max_level;
        ChitRefusal refusal;
    };
    for (const Case& c :
         {Case{100, 130, 30, 50, 0, 5, ChitRefusal::none}, Case{101, 130, 30, 50, 0, 5, ChitRefusal::funding_limit},
          Case{130, 130, 0, 50, 0, 5, ChitRefusal::funding_limit}, Case{0, 130, 30, 30, 0, 5, ChitRefusal::none},
          Case{0, 130, 30, 29, 0, 5, ChitRefusal::mpp}, Case{120, 130, 30, 10, 0, 5, ChitRefusal::funding_limit},
          Case{0, 130, 30, 50, 5, 5, ChitRefusal::highest_level},
          Case{0, 130, 30, 50, 6, 5, ChitRefusal::highest_level}}) {
        Country country = *fixtures::country(C::uk);
        // The copied country still points to the research it was copied from, so the research gets
        // a copy of its own before the test writes to it.
        country.research = deep_copy(*country.research);
        Research& r = *country.research;
        // Funding is summed over the areas, so all of them are emptied first; what area 4 gets
        // below is then the whole sum.
        for (int area = 0; area <= ResearchConstants::highest_area; ++area) r.chit_array.put(0, area);
        r.max_mpp = c.max_mpp;
        r.cost_array.put(c.price, 3);
        // With a price of 1 in area 4, the number of chits there equals the MPP they are worth,
        // and any funding can be set exactly.
        r.cost_array.put(1, 4);
        r.chit_array.put(c.funding_before, 4); // funding_before MPP worth of chits in another area
        r.max_chits_array.put(500, 4);
        r.level_array.put(c.level, 3);
        r.max_level_array.put(c.max_level, 3);
        country.mpp = c.mpp;
        // Makes sure the set-up gives the intended funding before a refusal is judged by it.
        ASSERT_EQ(r.research_funding_mpp(), c.funding_before);
        EXPECT_EQ(chit_purchase_refusal(country, 3), c.refusal) << c.funding_before << " " << c.price << " " << c.mpp;
        if (c.refusal != ChitRefusal::none) continue;
        buy_chit(country, 3);
        EXPECT_EQ(r.chit_array.item(3), 1);
        EXPECT_EQ(country.mpp, c.mpp - c.price);
    }
}

// Half the price is rounded down: 25 gives back 12 and 1 gives back nothing, though the chit still
// goes. The MPP may reach 9999 exactly, as 9989 + 10 does; 9995 + 10 would pass it, so the return
// is refused and both the MPP and the 2 chits stay.
TEST(ResearchFunding, AReturnGivesBackHalfThePriceAndIsRefusedPastTheMppCeiling)
{
    struct Case {
        int32_t price, mpp;
        ChitRefusal refusal;
        int32_t mpp_after;
    };
    for (const Case& c : {Case{25, 100, ChitRefusal::none, 112}, Case{1, 100, ChitRefusal::none, 100},
                          Case{20, 9989, ChitRefusal::none, 9999}, Case{20, 9995, ChitRefusal::mpp_ceiling, 9995}}) {
        Country country = *fixtures::country(C::uk);
        country.research = deep_copy(*country.research);
        country.research->cost_array.put(c.price, 7);
        country.research->chit_array.put(2, 7);
        country.mpp = c.mpp;
        EXPECT_EQ(chit_return_refusal(country, 7), c.refusal) << c.price << " " << c.mpp;
        if (c.refusal == ChitRefusal::none) return_chit(country, 7);
        EXPECT_EQ(country.mpp, c.mpp_after) << c.price << " " << c.mpp;
        EXPECT_EQ(country.research->chit_array.item(7), c.refusal == ChitRefusal::none ? 1 : 2);
    }
    // A country with no chit in the area has nothing to return, which is a refusal of its own.
    Country empty = *fixtures::country(C::uk);
    EXPECT_EQ(chit_return_refusal(empty, 0), ChitRefusal::no_chit);
    EXPECT_EQ(chit_refusal_text_key(ChitRefusal::mpp_ceiling), "#GAME_RESEARCH_WARNING_3=");
    EXPECT_EQ(chit_refusal_text_key(ChitRefusal::funding_limit), "#GAME_RESEARCH_WARNING_2=");
    EXPECT_EQ(chit_refusal_text_key(ChitRefusal::mpp), "#GAME_RESEARCH_WARNING_1=");
}

// The purchase works directly on the map's unit, unlike the upgrade dialog's tests, which use a
// copy. It raises the strength from 6 to 9, lowers the experience from 2.0 by 30 percent to 1.4,
// and uses up the unit's action points and strikes.
TEST_F(UnitDialogRules, ReinforcementPaysStrengthWithExperienceAndRecordsOnlyWhatWasBought)
{
    window.game->options->email = true;
    window.game->options->network = true;
    // The replay record takes its start position from this selection, so it has to match the place
    // of the unit given to the dialog.
    window.last_unit_position_selected = MapPosition(1, 0);
    ReinforceUnitDialog dialog;
    dialog.main_window = &window;
    dialog.unit = at(1, 0);
    dialog.unit->set_strength(6);
    dialog.unit->set_experience(2.0f);
    const int32_t mpp = country(C::uk).mpp;
    // Nothing bought: nothing paid, recorded or sent, and the unit keeps its points.
    dialog.reinforce_value = 0;
    dialog.buy_reinforcement();
    EXPECT_EQ(window.replay_list.count(), 0);
    EXPECT_EQ(window.turns_sent, 0);
    EXPECT_EQ(dialog.unit->action_points, 3);
    EXPECT_EQ(country(C::uk).mpp, mpp);

    dialog.reinforce_value = 3;
    // Read before the purchase, because buying changes the strength and experience of the very
    // unit the dialog calculates from.
    const int32_t price = dialog.cost();
    EXPECT_EQ(dialog.experience_loss_percent(), 30);
    EXPECT_FLOAT_EQ(dialog.experience_after(), 1.4f);
    dialog.buy_reinforcement();
    EXPECT_EQ(dialog.unit->strength, 9);
    EXPECT_FLOAT_EQ(dialog.unit->experience, 1.4f);
    EXPECT_EQ(dialog.unit->action_points, 0);
    EXPECT_EQ(dialog.unit->strikes, 0);
    EXPECT_EQ(country(C::uk).mpp, mpp - price);
    ASSERT_EQ(window.replay_list.count(), 1);
    EXPECT_EQ(window.replay_list.i_th(1)->type, 8);
    EXPECT_EQ(window.replay_list.i_th(1)->value_1, 3);
    EXPECT_EQ(*window.replay_list.i_th(1)->start_position, MapPosition(1, 0));
    EXPECT_EQ(window.turns_sent, 1);

    // Elite points cost the elite price and no experience.
    dialog.elite_reinforcements = true;
    dialog.reinforce_value = 1;
    // The experience is already 1.4 after the purchase above; elite points must leave it there
    // instead of lowering it again.
    EXPECT_FLOAT_EQ(dialog.experience_after(), 1.4f);
    EXPECT_EQ(dialog.cost(), window.game->calculate_elite_reinforcement_cost(1, *dialog.unit));
}

// Repeats the opening of the upgrade dialog by hand, for a unit or for a resource. The pointer of
// the other kind is set to null, so one dialog object can be opened several times in a test
// without keeping its earlier subject.
struct UpgradeRules : UnitDialogRules {
    void open_on_unit(MapPosition p)
    {
        window.last_unit_position_selected = p;
        dialog.main_window = &window;
        // The dialog works on a copy: steps up and down change the copy alone, and the map keeps
        // its unit until upgrade() puts the copy in its place.
        dialog.unit = deep_copy(at(p.x, p.y));
        dialog.resource = nullptr;
        dialog.take_initial_values();
        dialog.set_max_levels();
    }
    void open_on_resource(MapPosition p)
    {
        window.last_resource_position_selected = p;
        dialog.main_window = &window;
        dialog.unit = nullptr;
        dialog.resource = deep_copy(campaign().resource_map.item(p.x, p.y));
        // The tile isn't copied, so the dialog sees the map's own tile and whoever controls it.
        dialog.tile = campaign().tile_map.item(p.x, p.y);
        dialog.take_initial_values();
        dialog.set_max_levels();
    }
    // A British port of level 1 at (1, 2), a British tile.
    MapPosition british_port()
    {
        const MapPosition p{1, 2};
        // A copy, so that raising this port leaves the one at (3, 1) at its level.
        auto port = deep_copy(campaign().resource_map.item(3, 1));
        campaign().resource_map.put(port, p.x, p.y);
        return p;
    }
    UpgradeDialog dialog;
};

// upgrade() returns true when the dialog may close, also with nothing to pay. Pointers are
// compared, not contents: the map must still hold the very same unit, because putting in the copy
// would bring its recomputed cost along.
TEST_F(UpgradeRules, OkWithNothingChangedLeavesTheUnitAsItStands)
{
    const std::shared_ptr<Unit> before = at(1, 0);
    before->set_cost(1); // the recomputation at opening gives another cost: the copy differs from the map's
    open_on_unit({1, 0});
    const int32_t mpp = country(C::uk).mpp;
    EXPECT_FALSE(dialog.changed());
    EXPECT_EQ(dialog.price(), 0);
    EXPECT_TRUE(dialog.upgrade());
    EXPECT_EQ(at(1, 0), before);
    EXPECT_EQ(before->action_points, 3);
    EXPECT_EQ(country(C::uk).mpp, mpp);
}

// step_level counts levels from 1 and max_level from 0, so step_level(1, ...) is bound by
// max_level[0]. It returns whether the level moved: from 0 it can't go down, goes up twice to the
// researched 2, and stops there.
TEST_F(UpgradeRules, LevelsGoNoLowerThanAtOpeningNorHigherThanTheResearchAndTheUpgradeIsPaid)
{
    Research& research = *country(C::uk).research;
    research.level_array.put(2, ResearchConstants::heavy_tanks);
    research.level_array.put(1, ResearchConstants::motorization);
    auto tanks = put(U::tank_group, {2, 3}, "Tanks");
    tanks->set_index(40);
    open_on_unit({2, 3});
    EXPECT_EQ(dialog.max_level[0], 2);
    EXPECT_EQ(dialog.max_level[1], 1);
    // A tank group has no third level, so its maximum is 0 and the step up further down is
    // refused.
    EXPECT_EQ(dialog.max_level[2], 0);
    EXPECT_FALSE(dialog.step_level(1, false));
    EXPECT_TRUE(dialog.step_level(1, true));
    EXPECT_TRUE(dialog.step_level(1, true));
    EXPECT_FALSE(dialog.step_level(1, true));
    EXPECT_TRUE(dialog.step_level(1, false));
    EXPECT_EQ(dialog.unit->level_1, 1);
    // The index started at 40 and the first level is now 1, hence 41; the second level doesn't
    // move it.
    EXPECT_EQ(dialog.unit->index, 41); // the picture follows the first level of a tank group
    EXPECT_FALSE(dialog.step_level(3, true));
    EXPECT_TRUE(dialog.step_level(2, true));
    EXPECT_TRUE(dialog.changed());
    const int32_t price = dialog.price();
    EXPECT_GT(price, 0);
    // The price is the difference between the copy's cost now and its cost at opening, not a sum
    // kept from step to step.
    EXPECT_EQ(price, dialog.unit->cost - dialog.original_cost);
    // Not enough MPP: nothing happens and the dialog stays open.
    country(C::uk).mpp = price - 1;
    EXPECT_FALSE(dialog.upgrade());
    EXPECT_EQ(at(2, 3), tanks);
    country(C::uk).mpp = price;
    EXPECT_TRUE(dialog.upgrade());
    // The map now holds the dialog's copy in place of the old unit, so the older pointer in tanks
    // no longer shows what is on the map.
    EXPECT_EQ(at(2, 3), dialog.unit);
    EXPECT_EQ(at(2, 3)->level_1, 1);
    EXPECT_EQ(at(2, 3)->level_2, 1);
    EXPECT_EQ(at(2, 3)->action_points, 0);
    EXPECT_EQ(at(2, 3)->strikes, 0);
    EXPECT_EQ(country(C::uk).mpp, 0);
}

// The flag that opens the parent's research stands in the minor's own research. With it set, the
// corps may rise to the British level 3; without it, the minor's own level is the limit.
TEST_F(UpgradeRules, AMinorAtWarUpgradesThroughItsParentsResearch)
{
    Country& canada = country(C::canada);
    canada.activation = 100;
    canada.research->upgradeable_minors = true;
    country(C::uk).research->level_array.put(3, ResearchConstants::infantry_weapons);
    auto unit = fixtures::unit(canada, U::corps, "Canadians");
    window.game->add_unit(unit, {2, 3});
    open_on_unit({2, 3});
    EXPECT_EQ(dialog.max_level[0], 3);
    canada.research->upgradeable_minors = false;
    // Calculated again on the open dialog: the limits are stored in max_level and don't follow a
    // change of the flag by themselves.
    dialog.set_max_levels();
    EXPECT_EQ(dialog.max_level[0], canada.research->level_array.item(ResearchConstants::infantry_weapons));
}

// The port opens at level 1 and the radar research allows 3, so two steps up succeed and the third
// is refused. The price is the number of levels gained times the price of one level.
TEST_F(UpgradeRules, AResourceRisesToItsControllersRadarLevelAtItsOwnersPrice)
{
    Research& research = *country(C::uk).research;
    research.level_array.put(3, ResearchConstants::anti_aircraft_radar);
    const MapPosition port = british_port();
    open_on_resource(port);
    EXPECT_EQ(dialog.max_level[0], 3);
    EXPECT_TRUE(dialog.step_level(1, true));
    EXPECT_TRUE(dialog.step_level(1, true));
    EXPECT_FALSE(dialog.step_level(1, true));
    // The port's entry of the owner's upgrade list prices a level; a price of 0 counts as 1.
    const int32_t entry = ResourceIdConstants::port + 19;
    EXPECT_EQ(dialog.price(), 2 * research.upgrade_list.i_th(entry).item(1));
    // The dialog reads the list whenever the price is asked, so a new entry counts without opening
    // again: two levels at 0, each counted as 1, cost 2, and two at 15 cost 30.
    research.upgrade_list.put_i_th(Array<int>(1, {0, 0, 0}), entry);
    EXPECT_EQ(dialog.price(), 2);
    research.upgrade_list.put_i_th(Array<int>(1, {15, 0, 0}), entry);
    EXPECT_EQ(dialog.price(), 30);
    const int32_t mpp = country(C::uk).mpp;
    EXPECT_TRUE(dialog.upgrade());
    EXPECT_EQ(campaign().resource_map.item(port.x, port.y)->resource_level(), 3);
    EXPECT_EQ(country(C::uk).mpp, mpp - 30);
    // A fortification never rises, and without radar research nothing does.
    country(C::germany).research->level_array.put(3, ResearchConstants::anti_aircraft_radar);
    open_on_resource({4, 1});
    EXPECT_EQ(dialog.max_level[0], 0);
    // The port itself stands at level 3 by now, yet without the research its maximum is 0: the
    // limit comes from the research and not from the level reached.
    research.level_array.put(0, ResearchConstants::anti_aircraft_radar);
    open_on_resource(port);
    EXPECT_EQ(dialog.max_level[0], 0);
}

// The brackets appear when the two values differ, and whole floats are written without decimals,
// so 10.0 and 10.5 give "10[10.5]".
TEST_F(UpgradeRules, PropertyValuesShowTheTypesValueAndTheUnitsOwnInBrackets)
{
    open_on_unit({1, 0});
    EXPECT_EQ(dialog.value_text(4, 5), "4[5]");
    EXPECT_EQ(dialog.value_text(4, 4), "4");
    EXPECT_EQ(dialog.value_text(2.5f, 2.5f), "2.5");
    EXPECT_EQ(dialog.value_text(10.0f, 10.5f), "10[10.5]");
    EXPECT_EQ(unit_name_line(window, *at(1, 0)),
              " 1st Corps " + window.localized_text("#CORPS=") + " (" + window.localized_text("#UK=") + ")");
    // A transport's line leaves out the text of its kind, which the corps above has between name
    // and country.
    EXPECT_EQ(unit_name_line(window, *at(5, 3)), " Convoy (" + window.localized_text("#UK=") + ")");
    // Without a name the line must not keep the space that would follow it: one space stands
    // before the kind.
    at(1, 0)->set_name("");
    EXPECT_EQ(unit_name_line(window, *at(1, 0)),
              " " + window.localized_text("#CORPS=") + " (" + window.localized_text("#UK=") + ")");
}

// The changes add up, and each status takes the place of the one before: an allied owner, a
// foreign controller, a surrendered owner whose occupier holds the tile, and at last a controller
// who is not that occupier.
TEST_F(UpgradeRules, AResourcesStandingFollowsItsOwnerAndController)
{
    open_on_resource(british_port());
    EXPECT_EQ(dialog.resource_status_text(), "Allied:100%");
    country(C::uk).alignment = PoliticalAlignmentConstants::neutral;
    EXPECT_EQ(dialog.resource_status_text(), "Neutral");
    country(C::uk).alignment = PoliticalAlignmentConstants::allied;
    // The dialog's tile is the map's own, so a copy takes its place before the controller is
    // changed and the campaign's tile stays British.
    const std::shared_ptr<Tile> tile = deep_copy(*dialog.tile);
    dialog.tile = tile;
    tile->control_id = C::germany;
    EXPECT_EQ(dialog.resource_status_text(),
              window.localized_text("#OCCUPIED=") + " -> " + window.localized_text("#GERMANY="));
    country(C::uk).surrendered = true;
    country(C::uk).occupier_id = C::germany;
    EXPECT_EQ(dialog.resource_status_text(),
              window.localized_text("#SURRENDERED=") + " -> " + window.localized_text("#GERMANY="));
    // The owner is still surrendered to Germany, but the tile is now held by the USA, so it counts
    // as liberated and the holder is named, not the occupier.
    tile->control_id = C::usa;
    EXPECT_EQ(dialog.resource_status_text(),
              window.localized_text("#LIBERATED=") + " -> " + window.localized_text("#USA="));
}

} // namespace unit_dialog_rules_test
} // namespace qvk
