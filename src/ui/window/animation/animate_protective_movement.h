// A layer of the animation line of the window chain: the computer's protection of cities, capitals, garrisons and fronts, carried out on screen.
// The ten animation layers are one line over the animation engine; this one comes after AnimateRestrengthening.
// Its passes are the core's (ai/passes/protective_movement.h); the window's routines of the same names are in
// ai/passes/protective_movement.cpp in the window, on the window's pass context.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "ai/passes/protective_movement.h"
#include "model/map_position.h"
#include "window/animation/animate_restrengthening.h"

namespace qvk {

class AnimateProtectiveMovement : public AnimateRestrengthening {
public:
    using AnimateRestrengthening::AnimateRestrengthening;

    void animate_protection_of_capitals();
    void animate_protection_of_cities_and_fortifications();
    void animate_replacement_of_garrisoned_positions();
    void animate_protection_of_land_garrison_positions();
    void animate_protective_movement_of_naval_units();
    void animate_protective_movement_of_special_units();
    void animate_protective_movement_of_land_units();
    void animate_protection_of_weak_fronts();

    bool bumpable_land_garrison_position(const MapPosition& garrison_position, int32_t plan_country,
                                         bool operational_allowed);
    bool bumpable_special_unit_position(const MapPosition& position, bool operational_allowed);

    // A new unit gets the research levels of its country (the game window's routine).
    void set_unit_levels(const std::shared_ptr<Unit>& unit) override = 0;

    // The purchase's splash for a second, the map shown, a pause, the tile centred when near the edge.
    void pass_purchase_shown(const MapPosition& p, const std::string& message, int32_t country_id) override;

protected:
    // ---- the core's routines of the same names (ai/passes/protective_choices.h), for the tests ----
    bool city_protection_target(const MapPosition& p, bool capitals_only);
    bool defender_may_leave(const MapPosition& p, bool fortify_keeps);
    CityDefenderPurchase purchase_city_defender(const MapPosition& target, const std::string& key,
                                                const std::string& tag);
    std::optional<MapPosition> protective_move(const MapPosition& from, const MapPosition& destination,
                                               const MapPosition& goal, const ProtectiveMoveChoices& how,
                                               PassProgress& progress);
    void special_unit_move(const MapPosition& from, const MapPosition& destination, const MapPosition& goal,
                           UnitKindSet path_kinds, const ProtectiveMoveChoices& how, PassProgress& progress);
};

} // namespace qvk
