// A move that can no longer be taken back, on the real window: a corps steps next to an enemy HQ hidden in the
// fog and stays selected for an attack. The game menu offers the next unit, which the press on it selects; the
// unit box shows what the corps keeps once the move stands. A friendly unit in the corps' reach is no move.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "fixtures/attack_window.h"
#include "model/campaign.h"
#include "model/land_unit.h"
#include "support/country_ids.h"
#include "support/fog_states.h"
#include "support/options.h"
#include "support/unit_ids.h"
#include "window/input/game_menu_button_ids.h"

namespace qvk {
namespace lasting_move_test {

using C = CountryIdConstants;
using U = UnitIdConstants;
using B = GameMenuButtonIds;

struct LastingMove : fixtures::AttackTest {
    // The line of the unit box that begins with the text of `key`; empty when there is none.
    std::string box_line(const MapPosition& p, const char* key)
    {
        const auto lines = window.unit_lines(*window.game->campaign->unit_map.item(p.x, p.y), p, false);
        const std::string label = window.localized_text(key);
        const auto found =
            std::find_if(lines.begin(), lines.end(), [&](const auto& line) { return line.text.rfind(label, 0) == 0; });
        return found == lines.end() ? std::string() : found->text;
    }
    Point point_of(const MapPosition& p) { return *window.mouse_map_position(p); }
};

TEST_F(LastingMove, TheMenuOffersTheNextUnitAndTheBoxShowsWhatTheMoveLeaves)
{
    Campaign& c = *window.game->campaign;
    const MapPosition start(corner.x, corner.y + 1), beside(corner.x + 2, corner.y + 1),
        hidden_hq(corner.x + 4, corner.y + 1), other(corner.x, corner.y);
    fixtures::clear_units(*window.game);
    for (int32_t dx = 0; dx < 7; ++dx)
        for (int32_t dy = 0; dy < 3; ++dy) c.write_tile_holders(corner.x + dx, corner.y + dy, C::germany, C::germany);
    for (const MapPosition& p : {beside, hidden_hq}) c.write_tile_holders(p.x, p.y, C::uk, C::uk);
    const std::shared_ptr<Unit> corps = fixtures::place_unit(*window.game, start, C::germany, U::corps);
    dynamic_cast<LandUnit&>(*corps).entrenchment = 2;
    corps->set_strikes(corps->combat_target_info->srk);
    fixtures::place_unit(*window.game, hidden_hq, C::uk, U::hq);
    const std::shared_ptr<Unit> next = fixtures::place_unit(*window.game, other, C::germany, U::corps);
    window.game->options->fog_of_war = true;
    for (int32_t x = 0; x < c.fog_of_war_map.width(); ++x)
        for (int32_t y = 0; y < c.fog_of_war_map.height(); ++y) c.fog_of_war_map.put(Fog::full_view, x, y);
    c.fog_of_war_map.put(Fog::hidden, hidden_hq.x, hidden_hq.y);

    // Selected, the corps' reach covers the other corps' tile; the info bar offers no move there.
    window.center_map_on_map_position(start, true);
    const Point at_start = point_of(start);
    window.on_left_button_down(0, at_start.x, at_start.y);
    window.on_left_button_up(0, at_start.x, at_start.y);
    ASSERT_TRUE(window.selected_unit_is_moveable);
    ASSERT_TRUE(window.game->edge_list_has_map_position(window.unit_movement_list, other));
    const std::string cost = window.localized_text("#MOVEMENT_COST=");
    EXPECT_EQ(window.info_bar_texts(other.x, other.y).left.rfind(cost, 0), std::string::npos)
        << "a move offered onto a friendly unit";
    EXPECT_EQ(window.info_bar_texts(beside.x, beside.y).left.rfind(cost, 0), 0u) << "no move offered";

    // The move: the HQ comes out of the fog, does not fight, and the corps stays selected for an attack.
    const Point at_beside = point_of(beside);
    window.on_mouse_move(0, at_beside.x, at_beside.y);
    window.on_left_button_down(0, at_beside.x, at_beside.y);
    window.on_left_button_up(0, at_beside.x, at_beside.y);
    ASSERT_EQ(window.unit_at(beside), corps.get());
    ASSERT_TRUE(window.unit_permanently_moved && window.unit_position_selected && window.unit_moved);

    // The game menu: the next unit in the third slot, the rest blank.
    const auto column = window.game_menu_column();
    for (size_t slot = 0; slot < 8; ++slot)
        EXPECT_EQ(column.buttons[slot], slot == 2 ? B::next_unit_while_selected : 0) << "slot " << slot + 1;
    // The box: no action points, no entrenchment on the new tile, and the strike kept for the HQ in reach.
    EXPECT_EQ(box_line(beside, "#ACTION_POINTS="),
              window.localized_text("#ACTION_POINTS=") + " 0 (" + std::to_string(corps->combat_target_info->ap) + ")");
    EXPECT_EQ(box_line(beside, "#FULL_ENTRENCHMENT=").rfind(window.localized_text("#FULL_ENTRENCHMENT=") + " 0", 0),
              0u);
    ASSERT_GT(corps->strikes, 0);
    EXPECT_EQ(box_line(beside, "#STRIKES="), window.localized_text("#STRIKES=") + " " + std::to_string(corps->strikes));

    // The press on the next unit's button makes the move final and selects the other corps.
    const Rect slot_3 = window.game_menu_buttons_rect_array()[3];
    const int32_t mx = (slot_3.left + slot_3.right) / 2, my = (slot_3.top + slot_3.bottom) / 2;
    window.on_mouse_move(0, mx, my);
    window.on_left_button_down(0, mx, my);
    window.on_left_button_up(0, mx, my);
    EXPECT_FALSE(window.unit_moved) << "the move is not final";
    EXPECT_EQ(corps->strikes, 0);
    EXPECT_TRUE(window.unit_position_selected && window.last_unit_position_selected == other)
        << "the next unit is not selected";
    EXPECT_EQ(next->action_points, next->combat_target_info->ap);
}

} // namespace lasting_move_test
} // namespace qvk
