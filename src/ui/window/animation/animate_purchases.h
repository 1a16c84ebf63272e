// A layer of the animation line of the window chain: the computer's purchases and their placing, carried out on screen.
// The ten animation layers are one line over the animation engine; this one comes after AnimateUpgrades.
#pragma once

#include <memory>

#include "window/animation/animate_upgrades.h"

namespace qvk {

class Country;

class AnimatePurchases : public AnimateUpgrades {
public:
    using AnimateUpgrades::AnimateUpgrades;

protected:
    // A new unit of the kind for the country made from its template, and a unit's research levels as its
    // research country has them: the game window's unit rules.
    virtual std::shared_ptr<Unit> unit_from_template(int32_t kind, int32_t country_id) = 0;
    virtual void set_unit_levels(const std::shared_ptr<Unit>& unit) = 0;
};

} // namespace qvk
