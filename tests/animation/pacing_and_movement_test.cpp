// The pacing of the slides and explosions, and what a move leaves on the unit map, the fog map and the
// unit's picture.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "animation/animation_window.h"
#include "model/land_unit.h"
#include "model/paratroops.h"
#include "support/country_ids.h"
#include "support/unit_ids.h"
#include "window/animation/slide_steps.h"

namespace qvk {
namespace pacing_and_movement_test {

using C = CountryIdConstants;
using U = UnitIdConstants;
using testing::place_unit;

// Gives the tests a uniform 12 x 8 map with the Allied side moving and no enemy half. They read
// the window's list of pauses to learn how many steps an animation took and how long each lasted.
class Pacing : public ::testing::Test {
protected:
    Pacing()
    {
        campaign = testing::uniform_campaign(12, 8);
        campaign->axis_turn = false;
        testing::set_map(window, campaign);
    }
    // Null when the tile is empty; the map keeps ownership.
    Unit* at(int x, int y) { return campaign->unit_map.item(x, y).get(); }
    // Keeps the cells in the order given, start first, as the movement animation expects them.
    PositionList path(std::initializer_list<std::pair<int, int>> cells)
    {
        PositionList list;
        for (auto [x, y] : cells) list.extend(std::make_shared<MapPosition>(x, y));
        return list;
    }

    std::shared_ptr<Campaign> campaign;
    testing::AnimationWindow window;
};

TEST_F(Pacing, ASlideTakesFourOrEightStepsToANeighbourAndNoneElsewhere)
{
    struct Case {
        MapPosition from, to;
        int extra_delay;
        size_t steps;
    };
    // The columns are staggered. From an even column the side neighbours lie in the same row and
    // the one above, from an odd column in the same row and the one below. So (4, 3) to (5, 2)
    // slides and (5, 3) to (6, 2) does not. Two columns along the same row also counts, with twice
    // the steps.
    const Case cases[] = {
        {{4, 3}, {4, 2}, 0, 4}, {{4, 3}, {6, 3}, 0, 8}, {{4, 3}, {4, 4}, 0, 4}, {{4, 3}, {2, 3}, 5, 8},
        {{4, 3}, {5, 2}, 0, 4}, {{4, 3}, {5, 3}, 0, 4}, {{4, 3}, {3, 3}, 0, 4}, {{4, 3}, {3, 2}, 0, 4},
        {{5, 3}, {6, 3}, 0, 4}, {{5, 3}, {6, 4}, 5, 4}, {{5, 3}, {4, 4}, 0, 4}, {{5, 3}, {4, 3}, 0, 4},
        {{4, 3}, {5, 4}, 0, 0}, // below right of an even column is two rows down: no neighbour
        {{5, 3}, {6, 2}, 0, 0}, {{4, 3}, {8, 3}, 0, 0}, {{4, 3}, {4, 3}, 0, 0},
    };
    // The unit stands at (0, 0) throughout: a slide draws between the two positions it is given
    // and does not look for the unit there.
    auto mover = place_unit(*campaign, 0, 0, C::uk, U::corps);
    for (const Case& c : cases) {
        window.waits.clear();
        window.animate_slide(mover, c.from, c.to, c.extra_delay);
        EXPECT_EQ(window.waits.size(), c.steps) << c.from.x << "," << c.from.y << " to " << c.to.x << "," << c.to.y;
        // The extra delay is added to each step. From (4, 3) to (2, 3) with 5 extra makes 8 steps
        // of 8 ms, 64 ms in all.
        for (int w : window.waits) EXPECT_EQ(w, 3 + c.extra_delay);
        EXPECT_FALSE(at(c.from.x, c.from.y)) << "the slide leaves nothing at its start";
    }
}

TEST_F(Pacing, ASlideOnlyReadsTheGameWhileItDrawsAndAfter)
{
    // The write counts of the unit map and the side's fog map, at every step of a slide and once it is over.
    auto counts = [&] { return std::pair{campaign->unit_map.version(), campaign->fog_of_war_map.version()}; };
    auto mover = place_unit(*campaign, 0, 0, C::uk, U::corps);
    auto plane = place_unit(*campaign, 0, 1, C::uk, U::air_fleet);
    auto resident = place_unit(*campaign, 4, 3, C::uk, U::army);
    // The resident's tile is made unmarked so that a slide that uncovered it would leave a trace.
    campaign->fog_of_war_map.put(Fog::unmarked, 4, 3);
    struct Case {
        const char* slide;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"off a friend",
         [&] {
             window.animate_slide(mover, {4, 3}, {4, 2}, 0);
         }},
        {"off an empty tile",
         [&] {
             window.animate_slide(mover, {6, 3}, {6, 4}, 5);
         }},
        {"through the air",
         [&] {
             window.animate_air_unit_slide(plane, {2, 2}, {7, 5});
         }},
    };
    for (const Case& c : cases) {
        const auto before = counts();
        std::vector<std::pair<uint64_t, uint64_t>> during;
        window.waits.clear();
        // The hook runs inside each pause, so the counts are taken in the middle of the slide as
        // well as at its end.
        window.during_wait = [&] { during.push_back(counts()); };
        c.run();
        // Without at least one sample the loop below would check nothing and still pass.
        EXPECT_FALSE(during.empty()) << c.slide;
        for (const auto& step : during) EXPECT_EQ(step, before) << c.slide;
        EXPECT_EQ(counts(), before) << c.slide;
    }
    EXPECT_EQ(at(4, 3), resident.get());
    EXPECT_EQ(campaign->fog_of_war_map.item(4, 3), Fog::unmarked) << "the friend's fog is left as it was";
    EXPECT_EQ(at(0, 0), mover.get());
    EXPECT_EQ(at(0, 1), plane.get());
    EXPECT_FALSE(at(4, 2));
}

TEST_F(Pacing, AirSlideIncrementsAddUpToTheDistance)
{
    // From (0, 0) to (5, 1): 320 pixels across and 96 down, 20 steps.
    const std::vector<SlideIncrement> out = air_slide_increments(320, 96);
    ASSERT_EQ(out.size(), 20u);
    for (size_t i = 0; i < out.size(); ++i) {
        EXPECT_EQ(out[i].dx, 16);
        // The longer side sets the number of steps: 320 / 16 = 20. Then 96 over 20 steps is 4 with
        // 16 left over, so the first 16 steps take one pixel more: 16 x 5 + 4 x 4 = 96.
        EXPECT_EQ(out[i].dy, i < 16 ? 5 : 4) << "step " << i + 1;
    }
    const std::vector<SlideIncrement> back = air_slide_increments(-320, -96);
    ASSERT_EQ(back.size(), 20u);
    for (size_t i = 0; i < back.size(); ++i) {
        EXPECT_EQ(back[i].dx, -16);
        // The way back mirrors the way out, with the larger steps first again. Division that
        // rounds down would give -5 with another remainder and break this.
        EXPECT_EQ(back[i].dy, i < 16 ? -5 : -4);
    }
    int sx = 0, sy = 0;
    // Now the vertical side is the longer one and 200 is no multiple of 16. The sums must still be
    // exact, or the plane would stop beside its target.
    for (const SlideIncrement& s : air_slide_increments(-70, 200)) {
        sx += s.dx;
        sy += s.dy;
    }
    EXPECT_EQ(sx, -70);
    EXPECT_EQ(sy, 200);
    // No distance means no steps, so there is nothing to divide by.
    EXPECT_TRUE(air_slide_increments(0, 0).empty());

    auto plane = place_unit(*campaign, 0, 0, C::uk, U::air_fleet);
    window.animate_air_unit_slide(plane, {0, 0}, {5, 1});
    // The flight covers the 320 by 96 pixels worked out above, hence 20 pauses of 3 ms.
    EXPECT_EQ(window.waits, std::vector<int>(20, 3));
    EXPECT_EQ(at(0, 0), plane.get()) << "the flight is the core's: the slide only draws it";
    EXPECT_FALSE(at(5, 1));
}

TEST_F(Pacing, AnExplosionWaitsTwentyMillisecondsAFrame)
{
    // A sheet 384 pixels wide cut into 64-pixel pictures gives six frames, so the explosion lasts
    // 6 x 20 = 120 ms.
    window.explosion_sprite_array = SpriteArray(64 * 6, 64, 64, 64);
    window.animate_explosion({3, 3});
    EXPECT_EQ(window.waits, std::vector<int>(6, 20));
}

TEST_F(Pacing, AMotorisedMoveShowsItsLorriesAndPausesAroundTheMove)
{
    struct Case {
        int kind, level_2, level_3;
        bool three_d;
        size_t length;
        bool fast;
        std::vector<int> waits;
    };
    // A step lasts 3 ms at the normal pace and 8 ms with lorries; each tile of these paths takes
    // four steps.
    const std::vector<int> four_steps(4, 3), four_slow(4, 8);
    // The first list is taken by value, so joining leaves the shared step lists as they were.
    auto join = [](std::vector<int> a, const std::vector<int>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const Case cases[] = {
        // Engineers with lorries on a 3-tile path: 250 ms, 8 ms steps, then 200 and 100 ms.
        {U::engineers, 0, 1, true, 3, false, join(join(join({250}, four_slow), four_slow), {200, 100})},
        // An army without lorries: its normal picture and no pause at the end.
        {U::army, 0, 0, true, 3, false, join(four_steps, four_steps)},
        // A two-tile path never shows lorries; a motorisable unit still gets its last redraw.
        {U::corps, 0, 1, true, 2, false, join(four_steps, {200, 100})},
        // Without 3D units a corps with lorries slides at the normal pace and ends with the redraw.
        {U::corps, 0, 1, false, 3, false, join(join(four_steps, four_steps), {200, 100})},
        {U::artillery, 1, 0, true, 3, false, join(join(join({250}, four_slow), four_slow), {200, 100})},
        {U::army, 0, 2, true, 3, false, join(join(join({250}, four_slow), four_slow), {200, 100})},
        // A fast replay skips the slides and the first pause, not the last redraw's.
        {U::engineers, 0, 1, true, 3, true, {200, 100}},
    };
    for (const Case& c : cases) {
        // The unit of the case before still stands at the end of its path, so the map is replaced.
        campaign->unit_map = Map<std::shared_ptr<Unit>>(12, 8);
        window.three_d_units = c.three_d;
        // Both switches together make the fast replay of the last case.
        window.playing_replay = window.debug_animation = c.fast;
        auto unit = place_unit(*campaign, 2, 2, C::uk, c.kind);
        unit->level_2 = c.level_2;
        unit->level_3 = c.level_3;
        // The picture is set by hand to have a known value to compare with after the move, because
        // the lorries replace it on the way.
        unit->index = 45 + c.kind - 44;
        window.waits.clear();
        PositionList p = c.length == 3 ? path({{2, 2}, {2, 3}, {2, 4}}) : path({{2, 2}, {2, 3}});
        window.animate_unit_movement(p);
        // The engineers' case adds up to 250 + 8 x 8 + 200 + 100 = 614 ms.
        EXPECT_EQ(window.waits, c.waits) << "kind " << c.kind;
        const MapPosition& end = *p.last();
        EXPECT_EQ(at(end.x, end.y), unit.get());
        EXPECT_FALSE(at(2, 2));
        EXPECT_EQ(unit->index, 45 + c.kind - 44) << "the normal picture is back";
        EXPECT_EQ(campaign->fog_of_war_map.item(2, 2), Fog::unmarked);
        EXPECT_EQ(campaign->fog_of_war_map.item(end.x, end.y), Fog::full_view);
    }
}

TEST_F(Pacing, AMoveThroughAFriendLeavesItWhereItStood)
{
    auto mover = place_unit(*campaign, 2, 2, C::uk, U::corps);
    // The friend stands on the middle tile. A move that wrote the mover onto each tile and cleared
    // it again would wipe this unit from the map.
    auto friend_unit = place_unit(*campaign, 2, 3, C::uk, U::army);
    window.animate_unit_movement(path({{2, 2}, {2, 3}, {2, 4}}));
    EXPECT_EQ(at(2, 3), friend_unit.get());
    EXPECT_EQ(at(2, 4), mover.get());
    EXPECT_FALSE(at(2, 2));
}

TEST_F(Pacing, AParatroopDropFliesWithTheTransportPlaneOfItsRow)
{
    window.three_d_units = true;
    // Hungary is an Axis minor: row 8, the plane is picture 360.
    auto para = place_unit(*campaign, 1, 1, C::hungary, U::paratroops);
    window.animate_air_unit_movement({1, 1}, {5, 1});
    // Unlike the lorries of a motorised move, the plane's picture stays on the unit after the
    // movement.
    EXPECT_EQ(para->index, 360);
    EXPECT_EQ(at(5, 1), para.get());
    EXPECT_FALSE(at(1, 1));
    EXPECT_EQ(campaign->fog_of_war_map.item(1, 1), Fog::unmarked);
    ASSERT_FALSE(window.waits.empty());
    EXPECT_EQ(window.waits.front(), 250);
    // Both ends lie in row 1 of odd columns, so the flight is level: one opening pause and 16
    // steps, 17 pauses in all.
    EXPECT_EQ(window.waits.size(), 1u + 256 / 16) << "four columns of 64 pixels, 16 a step";
}

} // namespace pacing_and_movement_test
} // namespace qvk
