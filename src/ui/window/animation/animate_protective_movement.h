// A layer of the animation line of the window chain: the computer's protection of cities, capitals, garrisons and fronts, carried out on screen.
// The ten animation layers are one line over the animation engine; this one comes after AnimateRestrengthening.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "model/map_position.h"
#include "window/animation/animate_restrengthening.h"

namespace qvk {

class AnimateProtectiveMovement : public AnimateRestrengthening {
public:
    using AnimateRestrengthening::AnimateRestrengthening;

    // A new unit gets the research levels of its country (the game window's routine).
    void set_unit_levels(const std::shared_ptr<Unit>& unit) override = 0;

    // The purchase's splash for a second, the map shown, a pause, the tile centred when near the edge.
    void pass_purchase_shown(const MapPosition& p, const std::string& message, int32_t country_id) override;
};

} // namespace qvk
