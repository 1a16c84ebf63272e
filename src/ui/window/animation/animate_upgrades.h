// A layer of the animation line of the window chain: the computer's unit upgrades, carried out on screen.
// The ten animation layers are one line over the animation engine; this one comes after AnimateOpportunityMovement.
#pragma once

#include <string>

#include "window/animation/animate_opportunity_movement.h"

namespace qvk {

class AnimateUpgrades : public AnimateOpportunityMovement {
public:
    using AnimateOpportunityMovement::AnimateOpportunityMovement;

    // The computer's upgrades of its units (ai/passes/unit_upgrades.cpp): each pass raises one research level
    // of each unit it accepts and charges the country for it. (1) land units and air fleets when the weather
    // or the season gives a chance, (2) those of a major holding more than twice its income, (3) warships in
    // port, (4) those of a major holding more than twice its income.
    void animate_upgrades_of_land_units();
    void animate_upgrades_of_land_units_special();
    void animate_upgrades_of_naval_units();
    void animate_upgrades_of_naval_units_special();
    // (5) The side's resources within reach of enemy bombers rise one level (ai/passes/resource_upgrades.cpp).
    void animate_upgrades_of_resources();
    // What the unit would cost after raising each of its three levels by one, item k for level k; 0 where the
    // level cannot rise or its own country cannot pay the step.
    Array<int32_t> upgrade_helper(const Unit& unit);

private:
    enum class UpgradePass { land, land_special, naval, naval_special };
    void upgrade_land_units(UpgradePass pass);
    void upgrade_naval_units(UpgradePass pass);
    bool land_upgrade_candidate(UpgradePass pass, const MapPosition& p, const Unit& unit,
                                const Array<int32_t>& incomes);
    bool naval_upgrade_candidate(UpgradePass pass, const MapPosition& p, const Unit& unit,
                                 const Array<int32_t>& incomes);
    void upgrade_unit(UpgradePass pass, const MapPosition& p, const std::shared_ptr<Unit>& unit);
    // The first capital of the unit's country is threatened by neither land nor air.
    bool capital_untroubled(int32_t country_id) const;
    // The majors' incomes, rounded, for the wealth test of the special passes.
    Array<int32_t> major_incomes();
    // Draws the working line and the highlight of an upgrade the other side may see.
    void show_upgrade(const std::string& line, const MapPosition& p, bool resource);
};

} // namespace qvk
