/*
 * Pairs each change with a stored step that holds the old value, and the destructor runs the
 * steps. Options have no step: the engine's own pointer is kept and handed back last. Steps for
 * strength and action points hold the unit by reference, so it must outlive the scope, as must the
 * engine.
 */
#include "rules/engine/what_if.h"

#include <utility>

#include "model/campaign.h"
#include "rules/engine/game_engine.h"
#include "support/options.h"

namespace qvk {

WhatIf::~WhatIf()
{
    // With strength 10 set to 7 and then 4, the steps hold 10 and 7; run backwards they end at 10,
    // forwards they would end at 7.
    for (auto undo = undo_.rbegin(); undo != undo_.rend(); ++undo) (*undo)();
    if (shared_options_) engine_.options = std::move(shared_options_);
}

void WhatIf::put_unit(std::shared_ptr<Unit> unit, const MapPosition& position)
{
    std::shared_ptr<Unit> standing = engine_.campaign->unit_map.item(position.x, position.y);
    engine_.put_unit(std::move(unit), position);
    // The step shares ownership of the replaced unit, which keeps it alive while off the map.
    undo_.push_back([this, standing = std::move(standing), position] {
        if (engine_.campaign->unit_map.item(position.x, position.y) != standing) engine_.put_unit(standing, position);
    });
}

void WhatIf::put_fog(Fog value, const MapPosition& position)
{
    Map<Fog>& fog = engine_.campaign->fog_of_war_map;
    undo_.push_back(
        [&fog, before = fog.item(position.x, position.y), position] { fog.put(before, position.x, position.y); });
    fog.put(value, position.x, position.y);
}

void WhatIf::put_fog_cells(std::vector<Fog> cells)
{
    Map<Fog>& fog = engine_.campaign->fog_of_war_map;
    // After the swap the parameter holds the old cells, so they are saved without a copy.
    std::swap(fog.write_cells(), cells);
    undo_.push_back([&fog, before = std::move(cells)]() mutable { std::swap(fog.write_cells(), before); });
}

void WhatIf::keep_strength(Unit& unit)
{
    undo_.push_back([&unit, before = unit.strength] { unit.strength = before; });
}

void WhatIf::set_strength(Unit& unit, int32_t strength)
{
    keep_strength(unit);
    unit.strength = strength;
}

void WhatIf::set_action_points(Unit& unit, int32_t action_points)
{
    undo_.push_back([&unit, before = unit.action_points] { unit.action_points = before; });
    unit.action_points = action_points;
}

void WhatIf::set_option(bool Options::*option, bool value)
{
    // Copying again at a second option would save the altered options as the original.
    if (!shared_options_) {
        shared_options_ = engine_.options;
        engine_.options = std::make_shared<Options>(*shared_options_);
    }
    (*engine_.options).*option = value;
}

} // namespace qvk
