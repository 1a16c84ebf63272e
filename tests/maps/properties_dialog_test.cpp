// The properties dialog over the sample campaign: viewing a unit leaves the stored game as it was; the
// unit's title, experience, level lines and table say what the side to move may know; a tile's status
// line, a feature's name and sides, and a resource's level text.
#include <gtest/gtest.h>

#include "dialogs/maps/properties_dialog.h"
#include "fixtures/small_campaign.h"
#include "map_dialogs_fixture.h"
#include "model/country.h"
#include "model/fortification.h"
#include "model/resource.h"
#include "model/terrain.h"
#include "model/tile.h"
#include "model/unit.h"
#include "support/constant_texts.h"
#include "support/country_ids.h"
#include "support/options.h"
#include "support/political_alignments.h"
#include "support/research_areas.h"
#include "support/resource_ids.h"
#include "support/stored_graph.h"
#include "support/terrain_ids.h"
#include "support/unit_ids.h"

namespace qvk::testing {
namespace properties_dialog_test {

using A = PoliticalAlignmentConstants;
using C = CountryIdConstants;
using U = UnitIdConstants;
using Row = PropertiesDialog::Row;

// The dialog is a member, so one test can show several units in turn. Some tests call its text
// methods directly with the fields filled in by hand. Others open it with activate_dialog and
// check it from the when_shown callback, which also has to send the key or click that closes it.
class Properties : public MapDialogsTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the next lines write into its window, game and
        // campaign. They leave the Allied side to move and fog off, so a test that needs fog or
        // the Axis turn has to set it itself.
        MapDialogsTest::SetUp();
        // Tests that call the text methods without activate_dialog still need the window, from
        // which the texts and the game are reached.
        dialog.main_window = &window;
        campaign().axis_turn = false;
        window.game->options->fog_of_war = false;
    }
    // A unit of the country, shown as if it stood at (2, 2), which the fog map marks as in plain view or not.
    std::shared_ptr<Unit> shown_unit(int32_t country_id, int32_t type, const std::string& name, bool in_view = true)
    {
        auto u = fixtures::unit(country(country_id), type, name);
        window.last_unit_position_selected = MapPosition(2, 2);
        // The mark is written even while fog is off. It counts once a test turns the fog_of_war
        // option on, which may happen before or after this call.
        campaign().fog_of_war_map.put(in_view ? Fog::full_view : Fog::hidden, 2, 2);
        dialog.unit = u;
        // The dialog object is reused, so the worked-out copy of the unit shown before must not be
        // carried over to this one.
        dialog.updated_unit.reset();
        return u;
    }
    std::string text(const char* key) { return window.localized_text(key); }
    std::string nation(int32_t id) { return window.localized_text(std::string(country_text_key(id))); }

    Scripted<PropertiesDialog> dialog;
};

TEST_F(Properties, ViewingAUnitLeavesTheStoredGameAsItWas)
{
    // A unit whose price and values its research would change: the table shows what it would be.
    std::optional<MapPosition> at;
    // Both loop conditions test the position as well, so the search ends at the first corps and
    // keeps its coordinates.
    for (int32_t x = 0; x < window.map_width && !at; ++x)
        for (int32_t y = 0; y < window.map_height && !at; ++y)
            if (const auto& u = campaign().unit_map.item(x, y); u && u->id == U::corps) at = MapPosition(x, y);
    ASSERT_TRUE(at);
    const std::shared_ptr<Unit> unit = campaign().unit_map.item(at->x, at->y);
    // A price of 1 and a soft attack of 99 are far from what the dialog would work out. A
    // recalculation written back into the stored unit would therefore show.
    unit->set_cost(1);
    unit->combat_target_info->set_soft_attack(99.0f);
    window.last_unit_position_selected = *at;
    // The bytes are taken after the unit is altered and before the dialog opens, so the comparison
    // at the end sees the dialog's changes alone.
    const std::vector<uint8_t> before = uncompressed_stream(campaign());
    dialog.when_shown = [&](PropertiesDialog& d) {
        EXPECT_NE(d.original_cost, 1) << "the table prices the unit anew";
        EXPECT_EQ(d.original_cost, d.updated_unit->cost);
        // The new price must sit on a separate unit object. If the dialog repriced the stored unit
        // in place, viewing it would change the game.
        EXPECT_NE(d.updated_unit, unit);
        escape();
    };
    dialog.activate_dialog(window, unit);
    // The expectations in the callback run only if the dialog opens. Without this line a dialog
    // that stayed closed would pass them unseen.
    EXPECT_TRUE(dialog.shown);
    EXPECT_EQ(unit->cost, 1);
    // Comparing the whole stored stream also catches changes to fields and objects that the test
    // does not name.
    EXPECT_EQ(uncompressed_stream(campaign()), before) << "viewing a unit changed the game";
}

TEST_F(Properties, TheHonoursButtonWaitsForAUnitInPlainView)
{
    // With fog off the in_view mark would make no difference, so both rounds need the option on.
    window.game->options->fog_of_war = true;
    for (bool in_view : {true, false}) {
        const auto u = shown_unit(C::uk, U::corps, "1st Corps", in_view);
        // The same dialog is opened again, so the flag left by the round before is cleared first.
        dialog.shown = false;
        dialog.when_shown = [&](PropertiesDialog& d) {
            EXPECT_EQ(d.button_rectangles().size(), 2u);
            // The second button is there in both rounds and only its state differs: 0 for the unit
            // in plain view, 4 for the hidden one.
            EXPECT_EQ(d.properties_button_states[1], in_view ? 0 : 4) << in_view;
            click(d.properties_ok_button_rectangle());
        };
        // The click on OK ends the dialog with result 1. Further down, Enter has to give the same
        // result for a dialog without a unit.
        EXPECT_EQ(dialog.activate_dialog(window, u), 1);
    }
    // Without a unit only the OK button stands, in the middle.
    dialog.shown = false;
    dialog.when_shown = [&](PropertiesDialog& d) {
        const std::vector<Rect> buttons = d.button_rectangles();
        ASSERT_EQ(buttons.size(), 1u);
        EXPECT_EQ((buttons[0].left + buttons[0].right) / 2, d.client_width() / 2);
        test_input::key_press(VirtualKey::enter, CharacterCode::enter);
    };
    EXPECT_EQ(dialog.activate_dialog(window, nullptr), 1);
    EXPECT_TRUE(dialog.shown);
}

TEST_F(Properties, AUnitsTitleAndExperienceShowWhatTheSideToMoveMayKnow)
{
    const std::string experience = text("#EXPERIENCE=");
    // This is the part of the title that stays when the name is hidden or empty: a leading space,
    // the type, and the country in brackets.
    const std::string corps = " " + text("#CORPS=") + " (" + nation(C::uk) + ")";
    auto u = shown_unit(C::uk, U::corps, "1st Corps");
    EXPECT_EQ(dialog.unit_title_text(), " 1st Corps" + corps);
    // Zero is written without decimals, a whole number such as 2 keeps one, and 1.33 keeps both of
    // its decimals.
    struct Case {
        float experience;
        const char* written;
    } cases[] = {{0.0f, "=0"}, {1.5f, "=1.5"}, {2.0f, "=2.0"}, {1.33f, "=1.33"}};
    for (const Case& c : cases) {
        u->set_experience(c.experience);
        EXPECT_EQ(dialog.unit_experience_text(), " " + experience + c.written) << c.experience;
    }
    // The computer's units add its bonus.
    window.game->options->ai = true;
    // With the computer playing and not on the Axis side, the Allied side is the computer's, so
    // the UK corps gets the bonus. It is written in brackets after the experience of 1.33 left by
    // the last case, not added into that number.
    window.game->options->axis_ai = false;
    window.game->options->computer_experience_bonus = 1.0f;
    EXPECT_EQ(dialog.unit_experience_text(), " " + experience + "=1.33 (1)");
    // Out of plain view under fog: no name, no experience.
    window.game->options->fog_of_war = true;
    // The corps belongs to the side to move and still loses its name and experience, so it is the
    // fog mark that decides here, not ownership.
    shown_unit(C::uk, U::corps, "1st Corps", false);
    EXPECT_EQ(dialog.unit_title_text(), corps);
    EXPECT_EQ(dialog.unit_experience_text(), " " + experience + ": -");
    // A named transport shows its name and country, not its type; an unnamed unit its type alone.
    shown_unit(C::uk, U::transport, "Convoy");
    // Fog is still on, but this unit is marked as in plain view, so its name may be shown.
    EXPECT_EQ(dialog.unit_title_text(), " Convoy (" + nation(C::uk) + ")");
    shown_unit(C::uk, U::corps, "");
    EXPECT_EQ(dialog.unit_title_text(), corps);
}

TEST_F(Properties, TheBonusMedalsFollowTheBonusOrElseTheFirstTwoMedals)
{
    auto u = shown_unit(C::uk, U::corps, "1st Corps");
    u->set_experience(0.7f); // medal 1 at state 3, medal 2 at state 1
    // The experience stays at 0.7 while the bonus changes, so the expected states come from the
    // bonus alone. Each medal stands for one point, with state 1 at nothing and 4 at a full point.
    // A bonus of 1.5 fills the first medal and half of the second, giving 4 and 2, and 0.75 gives
    // 3 and 1.
    struct Case {
        float bonus;
        std::array<int32_t, 2> states;
    } cases[] = {{0.0f, {1, 1}}, {0.5f, {2, 1}}, {1.0f, {4, 1}}, {1.5f, {4, 2}}, {2.0f, {4, 4}}, {0.75f, {3, 1}}};
    for (const Case& c : cases) {
        window.game->options->computer_experience_bonus = c.bonus;
        EXPECT_EQ(dialog.bonus_medal_states(), c.states) << c.bonus;
    }
    u->set_experience(0.33f);
    // A third of a point lifts only the first of the five medals, to state 2. Five points bring
    // each of them to state 4.
    EXPECT_EQ(dialog.experience_medal_states(), (std::array<int32_t, 5>{2, 1, 1, 1, 1}));
    u->set_experience(5.0f);
    EXPECT_EQ(dialog.experience_medal_states(), (std::array<int32_t, 5>{4, 4, 4, 4, 4}));
}

TEST_F(Properties, TheLevelLinesNameTheAreasOfTheUnitsType)
{
    Country& uk = country(C::uk);
    // put takes the value first and the index second: this is level 3 in long range aircraft.
    uk.research->level_array.put(3, ResearchConstants::long_range_aircraft);
    uk.research->level_array.put(2, ResearchConstants::amphibious_warfare);
    auto paratroops = shown_unit(C::uk, U::paratroops, "1st Airborne");
    // The unit's own level of 2 differs from the country's 3, so the expected "2 (3)" also proves
    // which number stands in the brackets.
    paratroops->set_level_1(2);
    const std::array<std::string, 3> lines = dialog.unit_level_texts();
    EXPECT_EQ(lines[0], text("#LONG_RANGE_AIRCRAFT=") + " 2 (3)");
    // rfind with start position 0 tests for a prefix. The country's level after the bracket is
    // left open, because this test does not set it.
    EXPECT_EQ(lines[1].rfind(text("#INFANTRY_WEAPONS=") + " 0 (", 0), 0u) << lines[1];
    EXPECT_EQ(lines[2].rfind(text("#ANTI_TANK_WEAPONS=") + " 0 (", 0), 0u) << lines[2];
    shown_unit(C::uk, U::hq, "Montgomery");
    // Headquarters have no areas to show, so the three lines stay empty even in plain view.
    EXPECT_EQ(dialog.unit_level_texts(), (std::array<std::string, 3>{}));
    // An amphibious transport shows its country's amphibious level twice.
    shown_unit(C::uk, U::amphibious_transport, "Landing Craft");
    EXPECT_EQ(dialog.unit_level_texts()[0], text("#AMPHIBIOUS_WARFARE=") + " 2 (2)");
    // An enemy unit out of plain view under fog shows none.
    window.game->options->fog_of_war = true;
    shown_unit(C::germany, U::paratroops, "Fallschirmjäger", false);
    EXPECT_EQ(dialog.unit_level_texts(), (std::array<std::string, 3>{}));
}

TEST_F(Properties, TheTableShowsTheTypesValueAndTheUnitsOwnWhereItDiffers)
{
    auto corps = shown_unit(C::uk, U::corps, "1st Corps");
    // The base values are read from the country's template for the type. The unit needs its own
    // values object, or the changes below would alter the template too and leave no difference to
    // show in brackets.
    const CombatTargetStruct& base = *country(C::uk).combat_target_info.item(U::corps);
    corps->combat_target_info->set_soft_attack(base.soft_attack() + 1.5f);
    corps->combat_target_info->set_land_spotting_range(base.land_spotting_range() + 1);
    // The %g format drops trailing zeros, so 2.5 becomes "2.5" and 4 becomes "4", matching how the
    // table writes fractional values.
    auto general = [](float v) {
        char s[32];
        std::snprintf(s, sizeof s, "%g", double(v));
        return std::string(s);
    };
    EXPECT_EQ(dialog.unit_value_text(Row::soft_attack),
              general(base.soft_attack()) + "[" + general(base.soft_attack() + 1.5f) + "]");
    EXPECT_EQ(dialog.unit_value_text(Row::land_spotting),
              std::to_string(base.land_spotting_range()) + "[" + std::to_string(base.land_spotting_range() + 1) + "]");
    // Tank attack was not touched, so the unit equals its template and no brackets follow.
    EXPECT_EQ(dialog.unit_value_text(Row::tank_attack), general(base.tank_attack()));
    EXPECT_EQ(dialog.unit_value_text(Row::opr), "") << "paratroops only";
    // Under fog, out of plain view, no brackets.
    window.game->options->fog_of_war = true;
    // The fog mark is changed in place to keep the same corps with its raised values. Only the
    // type's value may then remain, since the brackets would give away what this unit has.
    campaign().fog_of_war_map.put(Fog::hidden, 2, 2);
    EXPECT_EQ(dialog.unit_value_text(Row::soft_attack), general(base.soft_attack()));
    // A transport has no price row; an amphibious transport's action points count its country's research.
    window.game->options->fog_of_war = false;
    shown_unit(C::uk, U::transport, "Convoy");
    EXPECT_EQ(dialog.unit_value_text(Row::cost), "");
    country(C::uk).research->level_array.put(2, ResearchConstants::amphibious_warfare);
    // Level 2 with an increment of 1 accounts for the 2 extra points in the brackets. The
    // template's own maximum is left unchanged by research.
    country(C::uk).research->increment_array.put(1, ResearchConstants::amphibious_warfare);
    shown_unit(C::uk, U::amphibious_transport, "Landing Craft");
    const int32_t points = country(C::uk).combat_target_info.item(U::amphibious_transport)->maximum_action_points();
    EXPECT_EQ(dialog.unit_value_text(Row::action_points),
              std::to_string(points) + "[" + std::to_string(points + 2) + "]");
    EXPECT_EQ(dialog.target_type_text().item(5), text("#NAVAL_CARRIER="));
}

TEST_F(Properties, ATilesStatusSaysWhoHoldsItAndOnWhatTerms)
{
    auto tile = std::make_shared<Tile>();
    dialog.tile = tile;
    dialog.terrain = fixtures::feature(TerrainIdConstants::forest, 0, 2);
    const std::string arrow = " -> ";
    // The rows separate the rules by who holds the tile. A surrendered owner's tile is liberated
    // when the UK holds it and surrendered when its occupier does. Without a surrender, a foreign
    // holder makes it occupied, unless the holder is the neutral pseudo-country or the owner is
    // neutral; then the owner's alignment is shown.
    struct Case {
        const char* what;
        int32_t owner, holder;
        bool surrendered;
        int32_t occupier;
        Alignment owner_alignment;
        std::string status;
    } cases[] = {
        {"liberated", C::poland, C::uk, true, C::germany, A::allied, text("#LIBERATED=") + arrow + nation(C::uk)},
        {"surrendered", C::poland, C::germany, true, C::germany, A::allied,
         text("#SURRENDERED=") + arrow + nation(C::germany)},
        {"occupied", C::poland, C::germany, false, 0, A::allied, text("#OCCUPIED=") + arrow + nation(C::germany)},
        {"held by the neutral pseudo-country", C::poland, C::neutral, false, 0, A::allied,
         alignment_text(window).item(alignment_index(A::allied)) + ":40%"},
        {"a neutral owner's tile held by another", C::sweden, C::germany, false, 0, A::neutral,
         alignment_text(window).item(alignment_index(A::neutral))},
        {"the owner's own", C::poland, C::poland, false, 0, A::allied,
         alignment_text(window).item(alignment_index(A::allied)) + ":40%"},
        {"the sea", C::sea, C::sea, false, 0, A::neutral, ""},
    };
    for (const Case& c : cases) {
        tile->country_id = c.owner;
        tile->control_id = c.holder;
        Country& owner = country(c.owner);
        owner.set_surrendered(c.surrendered);
        owner.set_occupier_id(c.occupier);
        owner.set_alignment(c.owner_alignment);
        // Each row gets an activation of 40, so the missing percentage in the Swedish row comes
        // from its neutral alignment and not from a zero activation.
        owner.set_activation(40);
        EXPECT_EQ(dialog.status_text(), c.status) << c.what;
        // Rows share the Polish country object and later tests of the loop rewrite its fields, but
        // the surrender is also undone here so that it does not outlast its row.
        owner.set_surrendered(false);
    }
}

TEST_F(Properties, AFeaturesNameAndSides)
{
    // The second argument is a bit mask of sides, where a bit's number is the direction's index: 1
    // is direction 0 (north), 4 is direction 2 (east) and 128 is direction 7 (north west).
    auto river = fixtures::feature(TerrainIdConstants::river, 1 | 4 | 128, 2);
    dialog.terrain = river;
    const std::string kind = terrain_text(window).item(TerrainIdConstants::river);
    // The feature starts without a name, so the kind stands alone. Once it is named, the kind
    // moves into brackets.
    EXPECT_EQ(dialog.name_text(), " " + kind);
    river->name = "Rhine";
    EXPECT_EQ(dialog.name_text(), " Rhine (" + kind + ")");
    const std::string north = text("#NORTH="), east = text("#EAST="), west = text("#WEST=");
    EXPECT_EQ(dialog.sides_text(),
              text("#GAME_PROPERTIES_TEXT_2=") + " " + north + " + " + east + " + " + north + " " + west);
    // Direction 3 was not in the mask. It checks that a diagonal is written as two words with a
    // space, while separate sides are joined by a plus sign.
    EXPECT_EQ(dialog.direction_text().item(3), text("#SOUTH=") + " " + east);
}

TEST_F(Properties, AResourcesLevelShowsWhereTheSideToMoveMaySeeIt)
{
    // The tile at the resource's position, as the dialog takes it from the map.
    campaign().write_tile_holders(0, 0, C::germany, C::germany);
    // The controller is read from the tile and not from the resource, so the tile has to be taken
    // after its holders are written.
    dialog.tile = campaign().tile_map.item(0, 0);
    dialog.terrain.reset();
    auto city = std::make_shared<Resource>();
    city->id = ResourceIdConstants::city;
    city->set_resource_level(2);
    dialog.resource = city;
    // Germany's 4 differs from the resource's own level of 2, which shows the order in the text:
    // the resource first, its controller in brackets.
    country(C::germany).research->level_array.put(4, ResearchConstants::anti_aircraft_radar);
    window.last_resource_position_selected = MapPosition(0, 0);
    const std::string radar = text("#ANTI_AIRCRAFT_RADAR=");
    // Without fog the controller's level shows too.
    EXPECT_EQ(dialog.resource_level_text(), radar + " 2 (4)");
    // Under fog an enemy resource with no unit of the side to move beside it hides its level.
    window.game->options->fog_of_war = true;
    // The UK is to move and Germany holds the tile, so this is an enemy resource. The visibility
    // rule is checked apart from the text that depends on it.
    EXPECT_FALSE(dialog.resource_level_visible());
    EXPECT_EQ(dialog.resource_level_text(), "");
    // The side's own resource shows everything.
    campaign().axis_turn = true;
    // Fog is still on. Only the turn has changed, which makes Germany the side to move.
    EXPECT_EQ(dialog.resource_level_text(), radar + " 2 (4)");
}

} // namespace properties_dialog_test
} // namespace qvk::testing
