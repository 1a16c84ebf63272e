// The game screen of the sample campaign drawn whole, against a memcpy of the same frame in the same run
// (the counter "ratio_to_memcpy"): at each play size, one whole frame (every map layer, the panels, the
// mini map and the buttons, then the frame to the window); at 1024 x 768 and 1600 x 1200 one map repaint
// (every layer into the map surface, the view to the map buffer and to the window); and one scroll step
// (the view two columns on, repainted and shown); and a map repaint after one change, a unit selected and let
// go or a unit moved a tile and back. The "AsPlayed" ones run with the display switches, fog and weather of
// the sample data's own settings file (what a player runs) and print their time over the memcpy as "ratio":
// a repaint with nothing changed, after a unit moved a tile, after a move that takes a tile, a cold repaint
// (the season changed: everything drawn), a scroll by a screen and by one tile, and the war map (with
// nothing changed, and after a tile changed hands).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "fixtures/game_screen.h"
#include "model/tile.h"
#include "support/months_and_seasons.h"

namespace qvk {
namespace {

using Clock = std::chrono::steady_clock;

// The fastest of a few copies of a whole 32-bit frame of the size, in seconds.
double memcpy_seconds(int32_t width, int32_t height)
{
    std::vector<ColorRef> from(size_t(width) * size_t(height), 1), to(from.size());
    double best = 1e9;
    for (int i = 0; i < 30; ++i) {
        const auto start = Clock::now();
        std::memcpy(to.data(), from.data(), from.size() * sizeof(ColorRef));
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
        best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
    }
    return best;
}

// Runs `frame` once an iteration and reports its time as a ratio to the frame's memcpy.
template <class Frame>
void measure(benchmark::State& state, int32_t width, int32_t height, Frame&& frame,
             const char* counter = "ratio_to_memcpy")
{
    const double copy = memcpy_seconds(width, height);
    double total = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        frame();
        benchmark::ClobberMemory();
        total += std::chrono::duration<double>(Clock::now() - start).count();
    }
    state.counters[counter] = total / double(state.iterations()) / copy;
    state.counters["memcpy_us"] = copy * 1e6;
}

struct Screen {
    GameDrawWindow window{fixtures::sample_data_folder()};
    Screen(int32_t width, int32_t height, bool as_played = false)
    {
        if (as_played)
            fixtures::set_up_game_screen_as_played(window, width, height);
        else
            fixtures::set_up_game_screen(window, width, height);
        window.center_map_on_map_position(MapPosition(50, 29), false);
    }
};

void BM_WholeGameScreenFrame(benchmark::State& state)
{
    const int32_t width = int32_t(state.range(0)), height = int32_t(state.range(1));
    Screen screen(width, height);
    GameDrawWindow& w = screen.window;
    measure(state, width, height, [&] {
        w.draw_map_layers_on_map_surface();
        w.draw_reset_buffer_dc();
        w.draw_client_buffer_to_screen();
    });
}
BENCHMARK(BM_WholeGameScreenFrame)
    ->Args({1024, 768})
    ->Args({1280, 1024})
    ->Args({1600, 1200})
    ->Unit(benchmark::kMillisecond);

void BM_WholeMapRepaint(benchmark::State& state)
{
    const int32_t width = int32_t(state.range(0)), height = int32_t(state.range(1));
    Screen screen(width, height);
    GameDrawWindow& w = screen.window;
    measure(state, width, height, [&] {
        w.draw_map_layers_on_map_surface();
        w.draw_map_surface_to_buffer();
        w.draw_map_to_screen();
    });
}
BENCHMARK(BM_WholeMapRepaint)->Args({1024, 768})->Args({1600, 1200})->Unit(benchmark::kMillisecond);

// The three steps of the repaint one by one (the third argument): 0 the layers into the map surface, 1 the
// view into the map buffer, 2 the map onto the window.
void BM_MapRepaintStep(benchmark::State& state)
{
    const int32_t width = int32_t(state.range(0)), height = int32_t(state.range(1));
    Screen screen(width, height);
    GameDrawWindow& w = screen.window;
    w.draw_map_layers_on_map_surface();
    const int64_t step = state.range(2);
    measure(state, width, height, [&] {
        if (step == 0) w.draw_map_layers_on_map_surface();
        if (step == 1) w.draw_map_surface_to_buffer();
        if (step == 2) w.draw_map_to_screen();
    });
}
BENCHMARK(BM_MapRepaintStep)
    ->Args({1024, 768, 0})
    ->Args({1024, 768, 1})
    ->Args({1024, 768, 2})
    ->Args({1600, 1200, 0})
    ->Args({1600, 1200, 1})
    ->Args({1600, 1200, 2})
    ->Unit(benchmark::kMillisecond);

// A unit near the middle of the view with a free tile below it.
std::pair<MapPosition, MapPosition> unit_and_free_tile(const GameDrawWindow& w)
{
    const Campaign& c = *w.game->campaign;
    const MapView view = w.map_view();
    const int32_t middle_x = view.map_offset_x + max_visible_horizontal_tiles(view) / 2,
                  middle_y = view.map_offset_y + max_visible_vertical_tiles(view) / 2;
    for (int32_t r = 0; r < 8; ++r)
        for (int32_t y = middle_y - r; y <= middle_y + r; ++y)
            for (int32_t x = middle_x - 2 * r; x <= middle_x + 2 * r; x += 2)
                if (c.unit_map.item(x, y) && c.tile_map.item(x, y + 1) && !c.unit_map.item(x, y + 1))
                    return {MapPosition(x, y), MapPosition(x, y + 1)};
    throw std::runtime_error("no unit with a free tile below it near the middle of the view");
}

// The whole map repaint after one change (the third argument): 0 a unit selected, then let go, by turns;
// 1 a unit moved a tile down, then back.
void BM_RepaintAfterOneChange(benchmark::State& state)
{
    const int32_t width = int32_t(state.range(0)), height = int32_t(state.range(1));
    Screen screen(width, height);
    GameDrawWindow& w = screen.window;
    Campaign& c = *w.game->campaign;
    const auto [unit, free] = unit_and_free_tile(w);
    w.last_unit_position_selected = unit;
    w.draw_map_layers_on_map_surface();
    bool there = false;
    measure(state, width, height, [&] {
        there = !there;
        if (state.range(2) == 0) {
            w.unit_position_selected = there;
        } else {
            const MapPosition from = there ? unit : free, to = there ? free : unit;
            c.unit_map.put(c.unit_map.item(from.x, from.y), to.x, to.y);
            c.unit_map.put(nullptr, from.x, from.y);
        }
        w.draw_map_layers_on_map_surface();
        w.draw_map_surface_to_buffer();
        w.draw_map_to_screen();
    });
}
BENCHMARK(BM_RepaintAfterOneChange)
    ->Args({1024, 768, 0})
    ->Args({1024, 768, 1})
    ->Args({1600, 1200, 0})
    ->Args({1600, 1200, 1})
    ->Unit(benchmark::kMillisecond);

void BM_ScrollStep(benchmark::State& state)
{
    const int32_t width = int32_t(state.range(0)), height = int32_t(state.range(1));
    Screen screen(width, height);
    GameDrawWindow& w = screen.window;
    bool east = true;
    measure(state, width, height, [&] {
        // Two columns on and back, so the view stays on the map.
        w.map_offset_x += east ? 2 : -2;
        east = !east;
        w.draw_map_layers_on_map_surface();
        w.draw_map_to_screen();
        w.draw_map_position_text_to_screen(w.map_offset_x, w.map_offset_y);
        w.draw_mini_map_to_screen();
        w.draw_scroll_box_to_screen(w.map_offset_x, w.map_offset_y);
    });
}
BENCHMARK(BM_ScrollStep)->Args({1024, 768})->Args({1600, 1200})->Unit(benchmark::kMillisecond);

// ---- as played: the sample data's own settings ----

// A repaint of the map as the game repaints it: the layers, the map buffer and the window.
void repaint(GameDrawWindow& w)
{
    w.draw_map_layers_on_map_surface();
    w.draw_map_surface_to_buffer();
    w.draw_map_to_screen();
}

// What the end of a turn draws when the season or the weather changed (and a loaded game or a repainted
// window): the layers, then the map shown on the window.
void redrawn(GameDrawWindow& w)
{
    w.draw_map_layers_on_map_surface();
    w.draw_map_to_screen();
}

// What a scroll draws: the map repainted onto the window, the position text, the mini map and its box.
void scrolled(GameDrawWindow& w) { fixtures::draw_scrolled_map(w); }

// The play size of the argument: 1024 x 768 or 1600 x 1200.
std::pair<int32_t, int32_t> play_size(const benchmark::State& state)
{
    return state.range(0) == 1600 ? std::pair{1600, 1200} : std::pair{1024, 768};
}

// Runs `change` then `frame` once an iteration on the screen as played, after two repaints, reporting the
// time of both over the frame's memcpy as "ratio".
template <class Change, class Frame>
void as_played(benchmark::State& state, Change&& change, Frame&& frame)
{
    const auto [width, height] = play_size(state);
    Screen screen(width, height, true);
    GameDrawWindow& w = screen.window;
    repaint(w);
    repaint(w);
    measure(
        state, width, height,
        [&] {
            change(w);
            frame(w);
        },
        "ratio");
}

void BM_IdleRepaintAsPlayed(benchmark::State& state)
{
    as_played(
        state, [](GameDrawWindow&) {}, repaint);
}
BENCHMARK(BM_IdleRepaintAsPlayed)->Arg(1024)->Arg(1600)->Unit(benchmark::kMillisecond);

// A unit moved a tile down and back by turns; with `take` the tile it enters changes hands as it does.
void move_back_and_forth(benchmark::State& state, bool take)
{
    std::optional<std::pair<MapPosition, MapPosition>> places;
    int32_t owner = 0, controller = 0;
    bool there = false;
    as_played(
        state,
        [&](GameDrawWindow& w) {
            Campaign& c = *w.game->campaign;
            if (!places) {
                places = unit_and_free_tile(w);
                const Tile& t = *c.tile_map.item(places->second.x, places->second.y);
                owner = t.country_id;
                controller = t.control_id;
            }
            const auto [unit, free] = *places;
            there = !there;
            const MapPosition from = there ? unit : free, to = there ? free : unit;
            c.unit_map.put(c.unit_map.item(from.x, from.y), to.x, to.y);
            c.unit_map.put(nullptr, from.x, from.y);
            if (!take) return;
            c.write_tile_holders(free.x, free.y, owner, there ? (controller == 1 ? 2 : 1) : controller);
        },
        repaint);
}

void BM_UnitMovedAsPlayed(benchmark::State& state) { move_back_and_forth(state, false); }
BENCHMARK(BM_UnitMovedAsPlayed)->Arg(1024)->Arg(1600)->Unit(benchmark::kMillisecond);

void BM_TileTakenAsPlayed(benchmark::State& state) { move_back_and_forth(state, true); }
BENCHMARK(BM_TileTakenAsPlayed)->Arg(1024)->Arg(1600)->Unit(benchmark::kMillisecond);

// The season turns by turns: every layer is painted again.
void BM_ColdRepaintAsPlayed(benchmark::State& state)
{
    as_played(
        state,
        [](GameDrawWindow& w) {
            Campaign& c = *w.game->campaign;
            c.season = c.season == Season::winter ? Season::spring : Season::winter;
        },
        redrawn);
}
BENCHMARK(BM_ColdRepaintAsPlayed)->Arg(1024)->Arg(1600)->Unit(benchmark::kMillisecond);

// The view `columns` (an even number) to the east and back by turns.
template <class Columns>
void scroll_back_and_forth(benchmark::State& state, Columns&& columns)
{
    bool east = false;
    as_played(
        state,
        [&](GameDrawWindow& w) {
            east = !east;
            w.map_offset_x += east ? columns(w) : -columns(w);
        },
        scrolled);
}

// By a screen.
void BM_ScrollScreenAsPlayed(benchmark::State& state)
{
    scroll_back_and_forth(state,
                          [](const GameDrawWindow& w) { return max_visible_horizontal_tiles(w.map_view()) & ~1; });
}
BENCHMARK(BM_ScrollScreenAsPlayed)->Arg(1024)->Arg(1600)->Unit(benchmark::kMillisecond);

// By one tile (two columns), as the arrow keys scroll it.
void BM_ScrollTileAsPlayed(benchmark::State& state)
{
    scroll_back_and_forth(state, [](const GameDrawWindow&) { return 2; });
}
BENCHMARK(BM_ScrollTileAsPlayed)->Arg(1024)->Arg(1600)->Unit(benchmark::kMillisecond);

// The whole war map drawn again, as at every end of turn, game start and load.
void BM_WarMapAsPlayed(benchmark::State& state)
{
    as_played(
        state, [](GameDrawWindow&) {}, [](GameDrawWindow& w) { w.reset_war_map_surface(); });
}
BENCHMARK(BM_WarMapAsPlayed)->Arg(1024)->Arg(1600)->Unit(benchmark::kMillisecond);

// The war map drawn again after a tile near the middle of the view changed hands, as at an end of turn
// that took one: the blocks that show the tile are painted again.
void BM_WarMapTileTakenAsPlayed(benchmark::State& state)
{
    std::optional<MapPosition> place;
    int32_t controller = 0;
    bool taken = false;
    as_played(
        state,
        [&](GameDrawWindow& w) {
            Campaign& c = *w.game->campaign;
            if (!place) {
                place = unit_and_free_tile(w).second;
                controller = c.tile_map.item(place->x, place->y)->control_id;
            }
            taken = !taken;
            const Tile& t = *c.tile_map.item(place->x, place->y);
            c.write_tile_holders(place->x, place->y, t.country_id, taken ? (controller == 1 ? 2 : 1) : controller);
        },
        [](GameDrawWindow& w) { w.reset_war_map_surface(); });
}
BENCHMARK(BM_WarMapTileTakenAsPlayed)->Arg(1024)->Arg(1600)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qvk
