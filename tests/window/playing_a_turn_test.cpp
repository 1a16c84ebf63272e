// A turn of the sample campaign played on the real window object through its own handlers, as the player's
// mouse and keys give them: a new game from the main menu, a land unit selected, moved and made to attack,
// a unit's pop-up menu with a command chosen, and the end of the turn. After each step the model is the
// one the rules give: the unit stands at the end of the way the rules find, the combat leaves the strengths
// that the same draws of the fixed random sequence give a copy of the game.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "model/campaign.h"

#include "fixtures/player_window.h"
#include "model/country.h"
#include "model/map_edge.h"
#include "model/production_struct.h"
#include "model/tile.h"
#include "model/unit_classes.h"
#include "platform/clock.h"
#include "platform/keys.h"
#include "platform/message_box.h"
#include "platform/message_loop.h"
#include "rules/engine/random_sequence.h"
#include "shell/program_window.h"
#include "support/country_ids.h"
#include "support/options.h"
#include "support/stored_graph.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"

namespace qvk {
namespace playing_a_turn_test {

using fixtures::PlayerWindow;

// The whole map is seen and no weather grounds anything, so that the turn below is the same in every run.
struct PlayingATurn : testing::ProgramWindowTest<PlayerWindow> {
    Point point_of(const MapPosition& p)
    {
        window.center_map_on_map_position(p, true);
        const std::optional<Point> point = window.mouse_map_position(p);
        EXPECT_TRUE(point);
        return point.value_or(Point{0, 0});
    }
    void click(const MapPosition& p)
    {
        const Point at = point_of(p);
        window.on_mouse_move(0, at.x, at.y);
        window.on_left_button_down(0, at.x, at.y);
        window.on_left_button_up(0, at.x, at.y);
    }
    const Unit* unit_at(const MapPosition& p) const { return window.game->campaign->unit_map.item(p.x, p.y).get(); }
};

TEST_F(PlayingATurn, SelectMoveAttackGiveACommandAndEndTheTurn)
{
    // The main menu's first button starts the sample campaign with the player on the Axis side.
    const Rect button = window.main_menu_button_rectangle(1);
    window.on_left_button_down(0, button.left + 10, button.top + 10);
    window.on_left_button_up(0, button.left + 10, button.top + 10);
    ASSERT_TRUE(window.game) << "no game was started";
    ASSERT_TRUE(window.show_game && window.initialized && !window.show_main_screen);
    Campaign& campaign = *window.game->campaign;
    ASSERT_TRUE(campaign.axis_turn) << "the sample campaign opens with the Axis";
    ASSERT_FALSE(window.ai_turn);
    EXPECT_FALSE(window.game->options->fog_of_war);
    EXPECT_TRUE(window.has_timer(1) && window.has_timer(4));

    const std::optional<PlayerWindow::Plan> plan = window.find_plan(false);
    ASSERT_TRUE(plan) << "no Axis land unit can reach an enemy this turn";
    const std::shared_ptr<Unit> mover = campaign.unit_map.item(plan->unit.x, plan->unit.y);

    // Select: the unit's reach is the rules' movement range.
    click(plan->unit);
    ASSERT_TRUE(window.unit_position_selected && window.selected_unit_is_moveable);
    EXPECT_EQ(window.last_unit_position_selected, plan->unit);
    const EdgeList range = window.game->calculate_unit_movement_range_list(*mover, plan->unit, PositionList{});
    EXPECT_EQ(window.unit_movement_list.count(), range.count());
    EXPECT_EQ(window.game_menu_page(), 3);

    // Move: the unit stands at the end of the rules' way to the tile, which is the tile itself.
    const PositionList way = window.game->calculate_shortest_unit_movement_path(
        *mover, plan->unit, plan->destination, window.unit_movement_list, false, false);
    ASSERT_FALSE(way.is_empty());
    EXPECT_EQ(*way.last(), plan->destination);
    click(plan->destination);
    EXPECT_EQ(unit_at(plan->destination), mover.get());
    EXPECT_EQ(unit_at(plan->unit), nullptr);
    EXPECT_TRUE(window.unit_moved);
    ASSERT_TRUE(window.unit_moved_to_position);
    EXPECT_EQ(*window.unit_moved_to_position, plan->destination);

    // Attack: the mouse over the enemy shows the target cursor; the press resolves the combat with the
    // game's random sequence, as a copy of the game resolves it with the same draws.
    const Point enemy_point = point_of(plan->enemy);
    window.reset_last_map_position();
    window.on_mouse_move(0, enemy_point.x, enemy_point.y);
    ASSERT_TRUE(window.target_cursor_set) << "no target cursor over the enemy";
    auto twin = Game::load_sprite_data_files(deep_copy(window.game->campaign), deep_copy(window.game->options),
                                             folder.game_path());
    const uint32_t seed = seed_from_time_of_day(12, 0, 0);
    window.game->rnd.set_seed(seed);
    twin->rnd.set_seed(seed);
    twin->calculate_and_update_actual_combat_losses_and_values(plan->destination, plan->enemy, false, true, false);
    const Unit* twin_attacker = twin->campaign->unit_map.item(plan->destination.x, plan->destination.y).get();
    const Unit* twin_defender = twin->campaign->unit_map.item(plan->enemy.x, plan->enemy.y).get();
    const int32_t defender_before = unit_at(plan->enemy)->strength;
    window.on_left_button_down(0, enemy_point.x, enemy_point.y);
    window.on_left_button_up(0, enemy_point.x, enemy_point.y);
    EXPECT_FALSE(window.target_cursor_set);
    for (auto [p, expected] : {std::pair{plan->destination, twin_attacker}, std::pair{plan->enemy, twin_defender}}) {
        const Unit* now = unit_at(p);
        ASSERT_TRUE(expected);
        if (expected->strength <= 0) {
            EXPECT_EQ(now, nullptr) << "a destroyed unit leaves the map";
        } else {
            ASSERT_TRUE(now);
            EXPECT_EQ(now->strength, expected->strength);
        }
    }
    EXPECT_LT(twin_defender->strength, defender_before + 1);
    // The attack closed the mover's turn: its move is committed.
    EXPECT_FALSE(window.unit_moved);
    if (const Unit* attacker = unit_at(plan->destination)) {
        EXPECT_EQ(attacker->action_points, 0);
    }

    // A unit's pop-up menu: a right click on another unit of the side opens it; Cancel, the last item,
    // is chosen with the keys, and clears the selection the menu made.
    std::optional<MapPosition> other;
    for (int32_t x = 0; x < window.map_width && !other; ++x)
        for (int32_t y = 0; y < window.map_height && !other; ++y)
            if (const Unit* u = unit_at({x, y}); u && window.game->friendly_unit(*u) && u->type_id == TypeId::land &&
                                                 !(MapPosition{x, y} == plan->destination))
                other = MapPosition{x, y};
    ASSERT_TRUE(other);
    const Point other_point = point_of(*other);
    window.build_unit_popup_menu(*other);
    int32_t downs = 0;
    for (const PopupMenu::Item& item : window.unit_menus().unit_popup_menu.items())
        if (!item.separator) ++downs;
    for (int32_t i = 0; i < downs; ++i) test_input::key_press(VirtualKey::down);
    test_input::key_press(VirtualKey::enter);
    window.on_right_button_down(0, other_point.x, other_point.y);
    EXPECT_TRUE(window.unit_position_selected) << "the menu's unit is selected while the menu is up";
    EXPECT_EQ(window.last_unit_position_selected, *other);
    run_until_idle();
    EXPECT_FALSE(window.track_menu_popped_up);
    EXPECT_FALSE(window.unit_position_selected) << "Cancel clears the selection";

    // The end of the turn: Ctrl+E asks, and the turn passes to the Allies, whom the computer plays, and
    // back to the player. A German corps comes out of production on this date: the player's next turn
    // offers it.
    const Date date = campaign.date;
    auto corps = std::make_shared<ProductionStruct>();
    corps->unit = new_unit_of_type(UnitIdConstants::corps);
    corps->unit->country_id = corps->unit->control_id = CountryIdConstants::germany;
    corps->unit->type_id = TypeIdConstants::land;
    corps->date = date;
    campaign.country_array.item(CountryIdConstants::germany)->production_list.extend(corps);
    const int offered_before = window.new_units_offered;
    window.on_char_down(CharacterCode::control_letter('E'));
    ASSERT_FALSE(window.questions.empty());
    EXPECT_EQ(window.questions.back(), window.localized_text("#DONE_TEXT_1="));
    ASSERT_TRUE(window.game);
    EXPECT_TRUE(window.game->campaign->axis_turn) << "the player moves again after the computer's turn";
    EXPECT_FALSE(window.ai_turn);
    EXPECT_NE(window.game->campaign->date.ordered_compact_date, date.ordered_compact_date);
    // The new units open as the turn opens, or at the next paint when the window was in the background.
    if (window.new_units_dialog_skipped) window.on_paint();
    EXPECT_FALSE(window.new_units_dialog_skipped);
    EXPECT_EQ(window.new_units_offered, offered_before + 1) << "the corps was not offered at the turn's start";
    EXPECT_NE(window.game_menu_buttons_state_array[3], 4) << "the place button is off with a unit to place";
    if (const Unit* attacker = unit_at(plan->destination)) {
        EXPECT_GT(attacker->action_points, 0) << "a new turn gives the units their points again";
    }
}

// The computer's attacks are shown as replays, which leave no unit tile selected behind them. The player's
// first mouse moves over the map, the N key and a click on a unit then work on the turn as it stands.
TEST_F(PlayingATurn, AfterTheComputersAttacksTheMouseTheNKeyAndAClickSelectAsOnAnyTurn)
{
    window.on_menu_command(8);
    ASSERT_TRUE(window.game);
    Campaign& campaign = *window.game->campaign;
    window.on_char_down(CharacterCode::control_letter('E'));
    ASSERT_TRUE(campaign.axis_turn && !window.ai_turn) << "the turn did not come back after the computer's";
    // The window's timers tick: once the summaries of the computer's turn have gone by, the map takes
    // presses again.
    clock::advance(1000);
    run_until_idle();
    EXPECT_FALSE(window.dialog_popped_up);
    const MapPosition& left = window.last_unit_position_selected;
    ASSERT_FALSE(campaign.unit_map.valid_position(left.x, left.y))
        << "the computer's turn showed no attack: it leaves " << left.x << "," << left.y;

    const Rect map = window.map_rect;
    for (int y = map.top + 5; y < map.bottom; y += 37)
        for (int x = map.left + 5; x < map.right; x += 53) window.on_mouse_move(0, x, y);
    EXPECT_FALSE(window.target_cursor_set);
    window.on_char_down('n');
    ASSERT_TRUE(window.unit_position_selected) << "N selected no unit of the side to move";
    const Unit* first = unit_at(window.last_unit_position_selected);
    ASSERT_TRUE(first && window.game->axis_unit(*first));
    EXPECT_TRUE(first->action_points > 0 || first->strikes > 0);
    // N begins at the map's first tile when nothing was selected, so the unit it chose is the first able one.
    for (int32_t x = 0; x < window.map_width; ++x)
        for (int32_t y = 0; y < window.map_height; ++y)
            if (const Unit* u = unit_at({x, y});
                u && window.game->axis_unit(*u) && (u->action_points > 0 || u->strikes > 0)) {
                EXPECT_EQ(window.last_unit_position_selected, (MapPosition{x, y}));
                x = window.map_width;
                break;
            }
    // A click on another unit of the side selects that one.
    std::optional<MapPosition> other;
    for (int32_t x = window.map_width - 1; x >= 0 && !other; --x)
        for (int32_t y = 0; y < window.map_height && !other; ++y)
            if (const Unit* u = unit_at({x, y}); u && window.game->axis_unit(*u) && u != first)
                other = MapPosition{x, y};
    ASSERT_TRUE(other);
    click(*other);
    EXPECT_TRUE(window.unit_position_selected);
    EXPECT_EQ(window.last_unit_position_selected, *other);
    EXPECT_FALSE(window.die_error_raised);
}

TEST_F(PlayingATurn, WhileTheComputerMovesThePlayersCommandsAndPressesChangeNothing)
{
    window.on_menu_command(8);
    ASSERT_TRUE(window.game);
    window.ai_turn = true; // as inside the computer's passes
    const Date date = window.game->campaign->date;
    window.on_menu_command(15);
    window.on_menu_command(29);
    EXPECT_TRUE(window.questions.empty());
    EXPECT_TRUE(window.game && window.show_game);
    EXPECT_EQ(window.game->campaign->date.ordered_compact_date, date.ordered_compact_date);
    const Rect map = window.map_rect;
    window.on_left_button_down(0, map.left + map.width() / 2, map.top + map.height() / 2);
    window.on_right_button_down(0, map.left + map.width() / 2, map.top + map.height() / 2);
    EXPECT_FALSE(window.unit_position_selected || window.resource_position_selected || window.track_menu_popped_up);
    window.ai_turn = false;
}

} // namespace playing_a_turn_test
} // namespace qvk
