// The drawing layer's hot copies against memcpy of the same bytes: a whole 1024 x 768 32-bit frame
// copied opaque and with the colour key, and one 40-character line of panel text.
#include "platform/device_context.h"
#include "platform/font.h"
#include "platform/surface.h"
#include "platform/text.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {

using namespace qvk;

constexpr int32_t width = 1024, height = 768;
constexpr ColorRef key = rgb(255, 0, 255);

// A frame of sprites: every third pixel keyed, so the keyed copy cannot skip whole runs.
Surface make_source()
{
    Surface s(width, height);
    ColorRef* p = s.bitmap()->data();
    for (size_t i = 0; i < size_t(width) * height; ++i)
        p[i] = i % 3 == 0 ? key : ColorRef(i * 2654435761u) & color_bits;
    s.set_color_key(DDCKEY_SRCBLT, {key, key});
    return s;
}

void BM_memcpy_frame(benchmark::State& state)
{
    std::vector<ColorRef> from(size_t(width) * height, 1), to(size_t(width) * height);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size() * sizeof(ColorRef));
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(from.size() * sizeof(ColorRef)));
}
BENCHMARK(BM_memcpy_frame);

void BM_opaque_blt_fast_frame(benchmark::State& state)
{
    Surface source = make_source(), target(width, height);
    for (auto _ : state) {
        benchmark::DoNotOptimize(target.blt_fast(0, 0, source, source.bounds(), DDBLTFAST_WAIT));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * width * height * 4);
}
BENCHMARK(BM_opaque_blt_fast_frame);

void BM_keyed_blt_fast_frame(benchmark::State& state)
{
    Surface source = make_source(), target(width, height);
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            target.blt_fast(0, 0, source, source.bounds(), DDBLTFAST_SRCCOLORKEY | DDBLTFAST_WAIT));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * width * height * 4);
}
BENCHMARK(BM_keyed_blt_fast_frame);

void BM_draw_text_40_characters(benchmark::State& state)
{
    DeviceContext dc(make_bitmap(400, 20));
    dc.select_font(create_font({"Arial", 14, 600, false}));
    dc.set_text_color(white);
    dc.set_bk_mode(BackgroundMode::transparent);
    const char* text = "Panzer Group Guderian, 12 strength left."; // 40 characters
    const Rect rect{0, 0, 400, 20};
    draw_text(dc, text, rect, DT_LEFT); // glyphs rendered once, as in the game
    for (auto _ : state) {
        benchmark::DoNotOptimize(draw_text(dc, text, rect, DT_LEFT));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_draw_text_40_characters);

} // namespace
