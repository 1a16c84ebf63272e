// What the stages of the computer's assessment share: what counts as a town, and how its ranked lists grow.
#pragma once

#include <algorithm>
#include <cstdint>

#include "rules/engine/computer_work_maps.h"
#include "support/resource_ids.h"

namespace qvk {

// The computer's towns: villages, cities, capitals and fortresses, never a fortification.
inline bool is_town(int32_t resource_id)
{
    using R = ResourceIdConstants;
    return resource_id == R::village || resource_id == R::city || resource_id == R::capital ||
           resource_id == R::fortress;
}

// The best distance a search's candidate must beat: nothing at 1000 or beyond is ever taken.
constexpr float no_candidate_distance = 1000.0f;

// A ranked list grows one position at a time, in scan order: a new position goes in front of the first one
// whose key is strictly smaller, so the list runs from the greatest key down and equal keys keep the order in
// which they came.
template <class Key>
void insert_by_descending_key(PositionValueList& list, const MapPosition& position, Key&& key)
{
    const float new_key = key(position);
    auto& items = list.items();
    const auto smaller =
        std::find_if(items.begin(), items.end(), [&](const MapPosition& listed) { return key(listed) < new_key; });
    items.insert(smaller, position);
}

} // namespace qvk
