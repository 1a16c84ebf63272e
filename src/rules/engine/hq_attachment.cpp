// HQ attachment: an HQ keeps the positions of the units it leads, so every move of an attached unit is
// followed here, and the HQ's experience and rating reach the readiness of its units.
#include <memory>

#include "model/campaign.h"
#include "model/hq.h"
#include "rules/engine/game_engine.h"
#include "support/failure.h"

namespace qvk {

namespace {

// The HQ standing on the position (a position found by parent_hq_position always holds one).
Hq& hq_at(const Campaign& campaign, const MapPosition& position)
{
    auto hq = std::dynamic_pointer_cast<Hq>(campaign.unit_map.item(position.x, position.y));
    if (!hq) throw Failure("No HQ stands on the HQ position.");
    return *hq;
}

// The number of the first entry of the list at the position, 0 when the list does not hold it.
int32_t index_of_position(const LinkedList<std::shared_ptr<MapPosition>>& list, const MapPosition& position)
{
    for (int32_t i = 1; i <= list.count(); ++i) {
        const auto& entry = list.i_th(i);
        if (entry && *entry == position) return i;
    }
    return 0;
}

} // namespace

std::shared_ptr<MapPosition> GameEngine::parent_hq_position(const MapPosition& position, int32_t country_id) const
{
    return guarded_engine("parent_hq_position", [&]() -> std::shared_ptr<MapPosition> {
        for (int32_t x = 0; x < map_width; ++x) {
            for (int32_t y = 0; y < map_height; ++y) {
                auto hq = std::dynamic_pointer_cast<Hq>(campaign->unit_map.item(x, y));
                if (hq && hq->country_id == country_id && index_of_position(hq->attached_unit_list, position) != 0)
                    return std::make_shared<MapPosition>(x, y);
            }
        }
        return nullptr;
    });
}

void GameEngine::update_hq_attached_unit_list_with_new_unit_position(const MapPosition& old_position,
                                                                     const MapPosition& new_position,
                                                                     int32_t country_id)
{
    guarded_engine("update_hq_attached_unit_list_with_new_unit_position", [&] {
        auto hq_position = parent_hq_position(old_position, country_id);
        if (!hq_position) return;
        auto& list = hq_at(*campaign, *hq_position).attached_unit_list;
        // The list keeps its own position object, so later changes of the caller's do not move the entry.
        list.put_i_th(std::make_shared<MapPosition>(new_position), index_of_position(list, old_position));
    });
}

void GameEngine::clear_hq_attached_unit_list_of_old_unit_position(const MapPosition& position, int32_t country_id)
{
    guarded_engine("clear_hq_attached_unit_list_of_old_unit_position", [&] {
        auto hq_position = parent_hq_position(position, country_id);
        if (!hq_position) return;
        auto& list = hq_at(*campaign, *hq_position).attached_unit_list;
        list.remove_i_th(index_of_position(list, position));
    });
}

void GameEngine::update_parent_hq_experience_after_unit_combat(const MapPosition& position, int32_t country_id,
                                                               float increment)
{
    guarded_engine("update_parent_hq_experience_after_unit_combat", [&] {
        auto hq_position = parent_hq_position(position, country_id);
        if (!hq_position) return;
        Hq& hq = hq_at(*campaign, *hq_position);
        const float maximum = campaign->combat_list.i_th(12);  // the most experience an HQ can gather
        const float raised = hq.experience + increment;
        if (raised <= 0.0f)
            hq.set_experience(0.0f);
        else
            hq.set_experience(raised >= maximum ? maximum : raised);
    });
}

float GameEngine::parent_hq_experience_value(const MapPosition& position, int32_t country_id) const
{
    return guarded_engine("parent_hq_experience_value", [&] {
        auto hq_position = parent_hq_position(position, country_id);
        if (!hq_position) return 0.0f;
        const Hq& hq = hq_at(*campaign, *hq_position);
        return static_cast<float>(hq.strength) * hq.experience / 10.0f;
    });
}

float GameEngine::parent_hq_rating_value(const MapPosition& position, int32_t country_id) const
{
    return guarded_engine("parent_hq_rating_value", [&] {
        auto hq_position = parent_hq_position(position, country_id);
        if (!hq_position) return 0.0f;
        const Hq& hq = hq_at(*campaign, *hq_position);
        return static_cast<float>(static_cast<double>(hq.hq_rating * hq.strength) * 0.1);
    });
}

} // namespace qvk
