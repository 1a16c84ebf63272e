// What the computer's protective passes share beyond their class: the kinds of unit their rules name, and
// the choice of the readiest unit a walk offers.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "model/land_unit.h"
#include "model/map_position.h"
#include "rules/game.h"
#include "support/unit_ids.h"
#include "window/animation/animate_protective_movement.h"

namespace qvk::protective {

using U = UnitIdConstants;

// HQs, anti-air, artillery, rockets and aircraft: the units the special units' pass looks after.
inline constexpr UnitKindSet special_kinds{U::hq,        U::anti_air,         U::artillery,        U::rockets,
                                           U::air_fleet, U::tactical_bombers, U::strategic_bombers};
inline constexpr UnitKindSet air_kinds{U::air_fleet, U::tactical_bombers, U::strategic_bombers};

// The enemy forces that could take a tile by land, in the order they are asked for.
inline constexpr std::array<int32_t, 8> land_threat_kinds{U::hq,        U::corps,      U::army,       U::commando,
                                                          U::engineers, U::paratroops, U::tank_group, U::partisans};

// The readiest of the units a walk offers: one scoring more than the best so far (from 0) is chosen, so the
// first of equal scores wins and one scoring 0 never does. It never stops the walk.
class ReadiestUnit {
public:
    explicit ReadiestUnit(Game& rules) : rules_(rules) {}
    bool operator()(const LandUnit& unit, const MapPosition& q)
    {
        const float readiness = rules_.calculate_unit_readiness(unit, q);
        if (readiness > best_) {
            best_ = readiness;
            chosen = std::make_shared<MapPosition>(q);
        }
        return false;
    }
    std::shared_ptr<MapPosition> chosen;

private:
    Game& rules_;
    float best_ = 0.0f;
};

} // namespace qvk::protective
