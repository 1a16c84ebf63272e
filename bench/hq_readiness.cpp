// The readiness of every unit of the sample campaign "Europe 1939" (168 units), which asks each attached
// unit's HQ for its rating and experience: through the rules object, which finds the HQ among the HQs of its
// index of units, and, for comparison, by the scan of every cell that found it before, once for the rating
// and once for the experience. Beside the time, each benchmark reports the heap allocations of one pass
// (allocs_per_call), counted by the replaced global operator new of this program.
#include "bench_maps.h"

#include "model/hq.h"
#include "support/unit_ids.h"

namespace qvk {
namespace {

// Calls visit(unit, position) for every unit of the map, column by column.
template <class Visit>
void for_every_unit(const Game& game, Visit&& visit)
{
    for (int32_t x = 0; x < game.map_width; ++x)
        for (int32_t y = 0; y < game.map_height; ++y)
            if (const Unit* unit = game.campaign->unit_map.item(x, y).get()) visit(*unit, MapPosition(x, y));
}

void BM_ReadinessOfEveryUnit(benchmark::State& state)
{
    measure(state, [](Game& game) {
        float total = 0.0f;
        for_every_unit(
            game, [&](const Unit& unit, const MapPosition& p) { total += game.calculate_unit_readiness(unit, p); });
        benchmark::DoNotOptimize(total);
    });
}
BENCHMARK(BM_ReadinessOfEveryUnit)->Arg(1)->Unit(benchmark::kMicrosecond);

// The HQ of a unit as the scan of every cell finds it, with a shared pointer cast per cell.
std::shared_ptr<MapPosition> scanned_parent_hq(const Game& game, const MapPosition& position, int32_t country_id)
{
    for (int32_t x = 0; x < game.map_width; ++x)
        for (int32_t y = 0; y < game.map_height; ++y) {
            auto hq = std::dynamic_pointer_cast<Hq>(game.campaign->unit_map.item(x, y));
            if (!hq || hq->country_id != country_id) continue;
            for (const auto& entry : hq->attached_unit_list.items())
                if (entry && *entry == position) return std::make_shared<MapPosition>(x, y);
        }
    return nullptr;
}

void BM_ParentHqsByScanningEveryCell(benchmark::State& state)
{
    measure(state, [](Game& game) {
        int found = 0;
        for_every_unit(game, [&](const Unit& unit, const MapPosition& p) {
            // Only land units but HQs ask their HQ: for the rating, then for the experience.
            if (!dynamic_cast<const LandUnit*>(&unit) || unit.id == UnitIdConstants::hq) return;
            for (int question = 0; question < 2; ++question)
                found += scanned_parent_hq(game, p, unit.country_id) != nullptr;
        });
        benchmark::DoNotOptimize(found);
    });
}
BENCHMARK(BM_ParentHqsByScanningEveryCell)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace qvk
