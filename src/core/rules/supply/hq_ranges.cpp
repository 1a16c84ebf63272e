// How far each HQ commands: the units of its own country that its supply flood reaches within the
// country's attachment range.
#include "model/hq.h"
#include "rules/supply/supply_flood.h"
#include "support/failure.h"
#include "support/unit_ids.h"

namespace qvk {

// Runs the supply flood of an HQ over road costs and passes on the position of each land unit of
// the HQ's own country within range, other HQs excepted. The callers either record these positions
// on the HQ as units it could still attach, or return them as a plain list. The HQ's current
// supply bounds the flood before the range is tested, so the supply has to be up to date when
// these methods run.
template <class Found>
void UnitSupplyCalculations::units_in_hq_range(bool axis, const MapPosition& position, Found&& found)
{
    const Unit* hq = rules.campaign->unit_map.item(position.x, position.y).get();
    if (!hq || hq->id != UnitIdConstants::hq) throw Failure("No HQ stands on the HQ position.");
    const int32_t range = rules.country(hq->country_id).max_hq_attachment_range;
    hq_supply_flood(position, *hq, axis, StepCost::road, [&](const MapPosition& p, int32_t cost) {
        const auto* unit = dynamic_cast<const LandUnit*>(rules.campaign->unit_map.item(p.x, p.y).get());
        // With supply 8 and range 5 a unit at cost 6 is reached but left out; with supply 3
        // nothing beyond cost 3 is even reached.
        if (unit && unit_of_side(*unit, axis) && unit->country_id == hq->country_id &&
            unit->id != UnitIdConstants::hq && cost <= range)
            found(p);
    });
}

// Appends to the HQ's list without emptying it, so the caller has to wipe it first.
void UnitSupplyCalculations::calculate_hq_attachment_range_list_from_position(bool axis, const MapPosition& position)
{
    guarded_engine("calculate_hq_attachment_range_list_from_position", [&] {
        auto* hq = dynamic_cast<Hq*>(rules.campaign->unit_map.item(position.x, position.y).get());
        if (!hq) throw Failure("No HQ stands on the HQ position.");
        units_in_hq_range(axis, position, [&](const MapPosition& p) {
            // Units already attached are skipped; the return leaves the callback alone and the
            // flood goes on.
            for (const auto& attached : hq->attached_unit_list)
                if (attached && *attached == p) return;
            hq->attachment_range_list.extend(std::make_shared<MapPosition>(p));
        });
    });
}

// Unlike the range list, this one includes units that are already attached, which lets it decide
// who may stay attached.
PositionValueList UnitSupplyCalculations::calculate_potential_hq_attachment_list_from_position(
    bool axis, const MapPosition& position)
{
    return guarded_engine("calculate_potential_hq_attachment_list_from_position", [&] {
        PositionValueList list;
        units_in_hq_range(axis, position, [&](const MapPosition& p) { list.extend(p); });
        return list;
    });
}

void UnitSupplyCalculations::hq_attachment_range_lists_of_side(bool axis)
{
    for (int32_t x = 0; x < rules.map_width; ++x) {
        for (int32_t y = 0; y < rules.map_height; ++y) {
            auto* hq = dynamic_cast<Hq*>(rules.campaign->unit_map.item(x, y).get());
            if (!hq || !unit_of_side(*hq, axis)) continue;
            hq->attachment_range_list.wipe_out();
            calculate_hq_attachment_range_list_from_position(axis, MapPosition(x, y));
        }
    }
}

void UnitSupplyCalculations::calculate_axis_hq_attachment_range_lists()
{
    guarded_engine("calculate_axis_hq_attachment_range_lists", [&] { hq_attachment_range_lists_of_side(true); });
}

void UnitSupplyCalculations::calculate_allied_hq_attachment_range_lists()
{
    guarded_engine("calculate_allied_hq_attachment_range_lists", [&] { hq_attachment_range_lists_of_side(false); });
}

} // namespace qvk
