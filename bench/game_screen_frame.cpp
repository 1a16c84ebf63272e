// The game screen of the sample campaign drawn whole, against a memcpy of the same frame in the same run
// (the counter "ratio_to_memcpy"): at each play size, one whole frame (every map layer, the panels, the
// mini map and the buttons, then the frame to the window); at 1024 x 768 and 1600 x 1200 one map repaint
// (every layer into the map surface, the view to the map buffer and to the window); and one scroll step
// (the view two columns on, repainted and shown); and a map repaint after one change, a unit selected and let
// go or a unit moved a tile and back.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <stdexcept>
#include <utility>
#include <vector>

#include "fixtures/game_screen.h"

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
void measure(benchmark::State& state, int32_t width, int32_t height, Frame&& frame)
{
    const double copy = memcpy_seconds(width, height);
    double total = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        frame();
        benchmark::ClobberMemory();
        total += std::chrono::duration<double>(Clock::now() - start).count();
    }
    state.counters["ratio_to_memcpy"] = total / double(state.iterations()) / copy;
    state.counters["memcpy_us"] = copy * 1e6;
}

struct Screen {
    GameDrawWindow window{fixtures::sample_data_folder()};
    Screen(int32_t width, int32_t height)
    {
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

} // namespace
} // namespace qvk
