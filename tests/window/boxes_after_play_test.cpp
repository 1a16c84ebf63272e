// What the boxes under the map and the info bar show after the player's attacks and moves on the real window:
// after an attack, the defender's strength as the fight left it or no defender at all, and the estimate gone
// when no attack is left; after a move, the resource the unit stands on now, never the one of the tile it left;
// over an enemy port in the unit's reach, why it is no move.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/attack_window.h"
#include "model/campaign.h"
#include "model/resource.h"
#include "platform/message_loop.h"
#include "support/country_ids.h"
#include "support/drawn_texts.h"
#include "support/stored_graph.h"
#include "support/unit_ids.h"

namespace qvk {
namespace boxes_after_play_test {

using C = CountryIdConstants;
using U = UnitIdConstants;
using fixtures::cell_text;

struct BoxesAfterPlay : fixtures::AttackTest {
    Point point_of(const MapPosition& p)
    {
        const std::optional<Point> at = window.mouse_map_position(p);
        EXPECT_TRUE(at) << cell_text(p);
        return at.value_or(Point{0, 0});
    }
    void hover(const MapPosition& p)
    {
        const Point at = point_of(p);
        window.on_mouse_move(0, at.x, at.y);
    }
    void press(const MapPosition& p)
    {
        const Point at = point_of(p);
        window.on_mouse_move(0, at.x, at.y);
        window.on_left_button_down(0, at.x, at.y);
        window.on_left_button_up(0, at.x, at.y);
    }
    Bitmap screen() const { return *window.screen(); }
    // The first resource of the kind on the sample map, for a copy to stand where a test wants it.
    std::shared_ptr<Resource> first_resource(int32_t kind) const
    {
        const Campaign& c = *window.game->campaign;
        for (int32_t y = 0; y < c.resource_map.height(); ++y)
            for (int32_t x = 0; x < c.resource_map.width(); ++x)
                if (const auto& r = c.resource_map.item(x, y); r && r->id == kind) return r;
        return nullptr;
    }
    Rect resource_box() const
    {
        const Point at = window.resource_box_place();
        return Rect::from_size(at.x, at.y, window.resource_box_bitmap->width(), window.resource_box_bitmap->height());
    }
    Rect info_bar() const
    {
        const Point at = window.info_bar_place();
        return Rect::from_size(at.x, at.y, window.info_bar_bitmap->width(), window.info_bar_bitmap->height() + 2);
    }
    // The pixels of the rectangle, as far as it lies on the screen, that differ between the two pictures.
    static int32_t differences(const Bitmap& a, const Bitmap& b, const Rect& r)
    {
        int32_t count = 0;
        const Rect on_screen = r.intersect({0, 0, a.width(), a.height()});
        for (int32_t y = on_screen.top; y < on_screen.bottom; ++y)
            for (int32_t x = on_screen.left; x < on_screen.right; ++x) count += a.pixel(x, y) != b.pixel(x, y);
        return count;
    }
};

// A German corps next to a British one attacks it; the British corps keeps 6 of its 10. With a strike left the
// German stays selected and the pointer still on the British corps shows its 6 and a new estimate; without one
// the defender's box is empty and the info bar describes the tile.
TEST_F(BoxesAfterPlay, AfterAnAttackTheBoxesShowWhatTheFightLeft)
{
    Campaign& c = *window.game->campaign;
    const MapPosition own(corner.x, corner.y + 1), enemy(corner.x + 2, corner.y + 1);
    for (const bool strike_left : {false, true}) {
        SCOPED_TRACE(strike_left ? "a strike left" : "no strike left");
        fixtures::clear_units(*window.game);
        c.write_tile_holders(enemy.x, enemy.y, C::uk, C::uk);
        const std::shared_ptr<Unit> corps = fixtures::place_unit(*window.game, own, C::germany, U::corps);
        const std::shared_ptr<Unit> british = fixtures::place_unit(*window.game, enemy, C::uk, U::corps);
        corps->set_strikes(strike_left ? 2 : 1);
        window.center_map_on_map_position(own, true);
        press(own);
        ASSERT_TRUE(window.unit_position_selected);
        hover(enemy);
        ASSERT_TRUE(window.target_cursor_set) << "the British corps is no target";
        window.outcomes = {{cell_text(own) + ">" + cell_text(enemy), {10, 6}}};
        press(enemy);
        ASSERT_EQ(british->strength, 6);
        const Bitmap after = screen();

        EXPECT_EQ(window.target_cursor_set, strike_left);
        if (strike_left) {
            window.draw_defender_text_to_screen(enemy.x, enemy.y);
            window.draw_estimated_combat_losses_text_to_screen(own, enemy);
        } else {
            window.draw_resource_box_to_screen();
            window.draw_info_bar_text_to_screen(enemy.x, enemy.y);
        }
        EXPECT_EQ(differences(after, screen(), resource_box()), 0) << "the defender's box";
        EXPECT_EQ(differences(after, screen(), info_bar()), 0) << "the info bar";
        // The old picture of the defender, for the comparison: it differs.
        window.outcomes.clear();
        british->set_strength(10);
        window.draw_defender_text_to_screen(enemy.x, enemy.y);
        EXPECT_GT(differences(after, screen(), resource_box()), 0) << "the strength before the fight";
        window.reset_lists_and_flags();
    }
}

// A corps selected on a village, the village in the resource box, moves to open land, or onto another village.
TEST_F(BoxesAfterPlay, AfterAMoveTheResourceBoxShowsTheTileTheUnitStandsOn)
{
    Campaign& c = *window.game->campaign;
    const std::shared_ptr<Resource> village = first_resource(3);
    ASSERT_TRUE(village) << "the sample campaign has no village";
    const MapPosition start(corner.x, corner.y + 1), open(corner.x + 2, corner.y + 1), next(corner.x + 4, corner.y + 1);
    c.resource_map.put(deep_copy(village), start.x, start.y);
    c.resource_map.put(deep_copy(village), next.x, next.y);
    for (const MapPosition& p : {start, open, next}) c.write_tile_holders(p.x, p.y, C::germany, C::germany);
    for (const MapPosition& to : {open, next}) {
        SCOPED_TRACE(cell_text(to));
        fixtures::clear_units(*window.game);
        window.reset_lists_and_flags();
        const std::shared_ptr<Unit> corps = fixtures::place_unit(*window.game, start, C::germany, U::corps);
        corps->set_action_points(10);
        window.center_map_on_map_position(start, true);
        press(start);
        ASSERT_TRUE(window.unit_position_selected && window.resource_position_selected);
        press(to);
        ASSERT_EQ(window.unit_at(to), corps.get()) << "the corps did not move";
        const Bitmap moved = screen();
        const bool on_village = to == next;
        EXPECT_EQ(window.resource_position_selected, on_village);
        if (on_village)
            window.draw_resource_text_to_screen(to.x, to.y);
        else
            window.draw_resource_box_to_screen();
        EXPECT_EQ(differences(moved, screen(), resource_box()), 0) << "the resource box";
        window.draw_resource_text_to_screen(start.x, start.y);
        if (!on_village) {
            EXPECT_GT(differences(moved, screen(), resource_box()), 0) << "the village it left";
        }
    }
}

// A German corps beside an empty port that the British hold: the port is in its reach, but no move goes there.
// Pointed at, the info bar says so in place of a movement cost, under the no-entry cursor; pressed, the corps
// stays and the message line says why.
TEST_F(BoxesAfterPlay, AnEnemyPortInReachSaysWhyItIsNoMove)
{
    Campaign& c = *window.game->campaign;
    const std::shared_ptr<Resource> port = first_resource(0);
    ASSERT_TRUE(port) << "the sample campaign has no port";
    fixtures::clear_units(*window.game);
    const MapPosition own(corner.x, corner.y + 1), harbour(corner.x + 2, corner.y + 1);
    c.resource_map.put(deep_copy(port), harbour.x, harbour.y);
    c.write_tile_holders(harbour.x, harbour.y, C::uk, C::uk);
    const std::shared_ptr<Unit> corps = fixtures::place_unit(*window.game, own, C::germany, U::corps);
    window.center_map_on_map_position(own, true);
    press(own);
    ASSERT_TRUE(window.selected_unit_is_moveable);
    ASSERT_TRUE(window.game->edge_list_has_map_position(window.unit_movement_list, harbour))
        << "the port is out of the corps' reach: the test shows nothing";
    const std::string why = window.localized_text("#ENEMY_PORT_TEXT=");
    ASSERT_FALSE(why.empty());
    hover(harbour);
    EXPECT_EQ(window.info_bar_texts(harbour.x, harbour.y).left, why);
    EXPECT_EQ(current_cursor(), SystemCursor::no);

    std::vector<DrawnText> drawn;
    watch_drawn_texts([&](const DrawnText& t) { drawn.push_back(t); });
    press(harbour);
    watch_drawn_texts({});
    EXPECT_EQ(window.unit_at(own), corps.get()) << "the corps moved into the enemy port";
    EXPECT_FALSE(window.unit_moved);
    const Rect middle = window.screen_layout().info_bar_middle_text_rectangle();
    std::string last_message;
    for (const DrawnText& t : drawn)
        if (t.rectangle == middle) last_message = t.text;
    EXPECT_EQ(last_message, why);
    // Nothing is selected after it: the port is described as any port.
    EXPECT_EQ(window.info_bar_texts(harbour.x, harbour.y).left, window.localized_text("#PORT=")) << "nothing selected";
}

} // namespace boxes_after_play_test
} // namespace qvk
