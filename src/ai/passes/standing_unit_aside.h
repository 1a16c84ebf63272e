// A unit taken off its tile for the length of a search, so that the tile counts as free, and put back on
// every way out.
#pragma once

#include <memory>

#include "model/campaign.h"
#include "model/map_position.h"
#include "rules/game.h"

namespace qvk {

class StandingUnitAside {
public:
    StandingUnitAside(Game& rules, const MapPosition& p)
        : rules_(rules), p_(p), unit_(rules.campaign->unit_map.item(p.x, p.y))
    {
        rules_.remove_unit(p_);
    }
    ~StandingUnitAside() { rules_.add_unit(unit_, p_); }
    StandingUnitAside(const StandingUnitAside&) = delete;
    StandingUnitAside& operator=(const StandingUnitAside&) = delete;

private:
    Game& rules_;
    MapPosition p_;
    std::shared_ptr<Unit> unit_;
};

} // namespace qvk
