// HQ attachment: an HQ keeps the positions of the units it leads, so every move of an attached unit is
// followed here, and the HQ's experience and rating reach the readiness of its units.
#include <memory>

#include "model/campaign.h"
#include "model/hq.h"
#include "rules/units/unit_attribute_calculations.h"
#include "support/failure.h"
#include "support/unit_ids.h"

namespace qvk {

namespace {

// The number of the first entry of the list at the position, 0 when the list does not hold it.
int32_t index_of_position(const LinkedList<std::shared_ptr<MapPosition>>& list, const MapPosition& position)
{
    for (int32_t i = 1; i <= list.count(); ++i) {
        const auto& entry = list.i_th(i);
        if (entry && *entry == position) return i;
    }
    return 0;
}

// The HQ that leads a unit, where it stands and the number of the unit's entry in its list.
struct ParentHq {
    Hq* hq = nullptr;
    UnitIndex::Cell cell{};
    int32_t entry = 0;
};

// Only the HQs are asked, through the index of units by type, in the order a scan of the map meets them:
// the first HQ found is the one a scan of every cell would find.
ParentHq parent_hq_of(const GameEngine& engine, const MapPosition& position, int32_t country_id)
{
    for (const UnitIndex::Cell& cell : engine.units_by_type().of_type(UnitIdConstants::hq)) {
        auto* hq = dynamic_cast<Hq*>(engine.campaign->unit_map.item(cell.x, cell.y).get());
        if (!hq || hq->country_id != country_id) continue;
        if (const int32_t entry = index_of_position(hq->attached_unit_list, position)) return {hq, cell, entry};
    }
    return {};
}

} // namespace

std::shared_ptr<MapPosition> UnitAttributeCalculations::parent_hq_position(const MapPosition& position,
                                                                           int32_t country_id) const
{
    return guarded_engine("parent_hq_position", [&]() -> std::shared_ptr<MapPosition> {
        const ParentHq parent = parent_hq_of(*this, position, country_id);
        if (!parent.hq) return nullptr;
        return std::make_shared<MapPosition>(parent.cell.x, parent.cell.y);
    });
}

void UnitAttributeCalculations::update_hq_attached_unit_list_with_new_unit_position(const MapPosition& old_position,
                                                                                    const MapPosition& new_position,
                                                                                    int32_t country_id)
{
    guarded_engine("update_hq_attached_unit_list_with_new_unit_position", [&] {
        const ParentHq parent = parent_hq_of(*this, old_position, country_id);
        if (!parent.hq) return;
        // The list keeps its own position object, so later changes of the caller's do not move the entry.
        parent.hq->attached_unit_list.put_i_th(std::make_shared<MapPosition>(new_position), parent.entry);
    });
}

void UnitAttributeCalculations::clear_hq_attached_unit_list_of_old_unit_position(const MapPosition& position,
                                                                                 int32_t country_id)
{
    guarded_engine("clear_hq_attached_unit_list_of_old_unit_position", [&] {
        const ParentHq parent = parent_hq_of(*this, position, country_id);
        if (parent.hq) parent.hq->attached_unit_list.remove_i_th(parent.entry);
    });
}

void UnitAttributeCalculations::update_parent_hq_experience_after_unit_combat(const MapPosition& position,
                                                                              int32_t country_id, float increment)
{
    guarded_engine("update_parent_hq_experience_after_unit_combat", [&] {
        const ParentHq parent = parent_hq_of(*this, position, country_id);
        if (!parent.hq) return;
        Hq& hq = *parent.hq;
        const float maximum = campaign->combat_list.i_th(12); // the most experience an HQ can gather
        const float raised = hq.experience + increment;
        if (raised <= 0.0f)
            hq.set_experience(0.0f);
        else
            hq.set_experience(raised >= maximum ? maximum : raised);
    });
}

float UnitAttributeCalculations::parent_hq_experience_value(const MapPosition& position, int32_t country_id) const
{
    return guarded_engine("parent_hq_experience_value", [&] {
        const ParentHq parent = parent_hq_of(*this, position, country_id);
        if (!parent.hq) return 0.0f;
        const Hq& hq = *parent.hq;
        return static_cast<float>(hq.strength) * hq.experience / 10.0f;
    });
}

float UnitAttributeCalculations::parent_hq_rating_value(const MapPosition& position, int32_t country_id) const
{
    return guarded_engine("parent_hq_rating_value", [&] {
        const ParentHq parent = parent_hq_of(*this, position, country_id);
        if (!parent.hq) return 0.0f;
        const Hq& hq = *parent.hq;
        return static_cast<float>(static_cast<double>(hq.hq_rating) * hq.strength * 0.1);
    });
}

} // namespace qvk
