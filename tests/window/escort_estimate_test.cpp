// The loss estimate of a bomber's strike on a target that an enemy air fleet covers: an air fleet of the
// bomber's side, ready to escort and in reach of the target, is marked left of the estimate beside the
// interceptor's mark on its right; a fleet that may not escort leaves the estimate as it is without one.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "game_screen_window.h"
#include "model/air_fleet.h"
#include "model/combat_target_struct.h"
#include "model/unit.h"
#include "platform/raster_ops.h"
#include "rules/drawn_map.h"
#include "support/country_ids.h"
#include "support/drawn_texts.h"
#include "support/unit_ids.h"

namespace qvk {
namespace escort_estimate_test {

using C = CountryIdConstants;
using U = UnitIdConstants;

struct Escort {
    int x, y;
    int mode;
    int action_points = 3;
};

class EscortEstimate : public ::testing::Test {
protected:
    void SetUp() override { testing_screens::set_up_game_screen(window, 1024, 768); }

    // A German strategic bomber at (4, 3) strikes a British corps at (6, 3), which a British air fleet at
    // (8, 3) covers; Germany moves. Returns the screen after the estimate.
    Bitmap estimate_with(std::optional<Escort> escort)
    {
        auto campaign = testing::uniform_campaign(24, 8);
        Campaign& c = *campaign;
        c.axis_turn = true;
        testing::place_unit(c, 4, 3, C::germany, U::strategic_bombers);
        testing::place_unit(c, 6, 3, C::uk, U::corps);
        fleet(testing::place_unit(c, 8, 3, C::uk, U::air_fleet)).mode = AirModeConstants::intercept;
        if (escort) {
            AirFleet& ours = fleet(testing::place_unit(c, escort->x, escort->y, C::germany, U::air_fleet));
            ours.mode = escort->mode;
            ours.action_points = escort->action_points;
        }
        window.game = fixtures::game_of(campaign);
        window.client_dc->bit_blt(0, 0, 1024, 768, BLACKNESS);
        const Rect middle = window.screen_layout().info_bar_middle_text_rectangle();
        watch_drawn_texts([&](const DrawnText& t) {
            if (t.rectangle == middle) estimate_width = text_size(t.text, t.font).width;
        });
        window.draw_estimated_combat_losses_text_to_screen(MapPosition(4, 3), MapPosition(6, 3));
        watch_drawn_texts({});
        return *window.client_dc->bitmap();
    }
    int32_t estimate_width = 0; // of the last estimate's text, centred in the middle column

    // An air fleet that strikes up to five tiles away.
    static AirFleet& fleet(const std::shared_ptr<Unit>& unit)
    {
        unit->combat_target_info->set_strike_range(5);
        return dynamic_cast<AirFleet&>(*unit);
    }

    // Where the marks go: the escort's left of the estimate, the interceptor's right of it, each 72 pixels
    // from the middle column's middle or a few pixels clear of the text's ends when it is longer.
    Rect mark(bool right) const
    {
        const Rect middle = window.screen_layout().info_bar_middle_text_rectangle();
        const Sprite& mark = window.interceptor_escort_sprite;
        const int32_t m = middle.left + middle.width() / 2, away = std::max(72, (estimate_width + 1) / 2 + 4);
        return Rect::from_size(right ? m + away : m - away - mark.width, middle.top + 1, mark.width, mark.height);
    }
    Rect escort_mark() const { return mark(false); }
    // The span the centred estimate covers.
    Rect estimate_span() const
    {
        const Rect middle = window.screen_layout().info_bar_middle_text_rectangle();
        const int32_t m = middle.left + middle.width() / 2;
        return {m - (estimate_width + 1) / 2, middle.top, m + (estimate_width + 1) / 2, middle.bottom};
    }

    static std::vector<ColorRef> pixels_in(const Bitmap& picture, const Rect& r)
    {
        DeviceContext dc(std::make_shared<Bitmap>(picture));
        std::vector<ColorRef> out;
        for (int32_t y = r.top; y < r.bottom; ++y)
            for (int32_t x = r.left; x < r.right; ++x) out.push_back(dc.get_pixel(x, y));
        return out;
    }

    GameDrawWindow window{fixtures::sample_data_folder()};
};

TEST_F(EscortEstimate, OnlyAFleetOfTheSideReadyToEscortAndInReachIsMarked)
{
    const Bitmap unescorted = estimate_with(std::nullopt);
    // The sample's words make the estimate longer than the room the marks leave at 72 pixels: they stand
    // clear of it, and the interceptor's mark is drawn where it is looked for.
    ASSERT_GT(estimate_width / 2, 72 - window.interceptor_escort_sprite.width);
    for (const bool right : {false, true}) EXPECT_TRUE(mark(right).intersect(estimate_span()).empty()) << right;
    window.draw_interceptor_escort_to_screen(true, estimate_width);
    EXPECT_EQ(pixels_in(*window.client_dc->bitmap(), mark(true)), pixels_in(unescorted, mark(true)));
    // The mark as the escort's marker draws it over the unescorted estimate.
    window.draw_interceptor_escort_to_screen(false, estimate_width);
    const std::vector<ColorRef> marked = pixels_in(*window.client_dc->bitmap(), escort_mark());
    ASSERT_NE(marked, pixels_in(unescorted, escort_mark())) << "the mark shows on the bar";
    testing_screens::keep_picture(unescorted, "escort_estimate_unescorted");

    struct Case {
        const char* what;
        Escort escort;
        bool escorts;
    };
    const Case cases[] = {
        {"an escort beside the target", {6, 2, AirModeConstants::escort}, true},
        {"a fleet on its own choice beside the target", {5, 3, AirModeConstants::automatic}, true},
        {"a fleet set to intercept", {6, 2, AirModeConstants::intercept}, false},
        {"an escort without action points", {6, 2, AirModeConstants::escort, 0}, false},
        {"an escort far beyond its reach", {22, 7, AirModeConstants::escort}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Bitmap screen = estimate_with(c.escort);
        if (c.escorts) {
            EXPECT_EQ(pixels_in(screen, escort_mark()), marked);
            testing_screens::keep_picture(screen, "escort_estimate_escorted");
        } else {
            EXPECT_EQ(screen.pixels(), unescorted.pixels()) << "no mark and the interceptor's losses counted";
        }
    }
}

} // namespace escort_estimate_test
} // namespace qvk
