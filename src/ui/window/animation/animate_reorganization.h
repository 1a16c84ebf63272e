// A layer of the animation line of the window chain: the computer's reorganisation of land, air and naval units, carried out on screen.
// The ten animation layers are one line over the animation engine; this one comes after AnimatePurchases.
#pragma once

#include <optional>

#include "model/map_position.h"
#include "window/animation/animate_purchases.h"

namespace qvk {

class Paratroops;
class PlanEvent;
class Unit;

class AnimateReorganization : public AnimatePurchases {
public:
    using AnimatePurchases::AnimatePurchases;

    // The computer moves idle land units toward plan goals and towns, rebases air units and sends ships to
    // convoy routes, ports or plan goals (ai/passes/land_reorganization.cpp, air_reorganization.cpp,
    // naval_reorganization.cpp).
    void handle_land_unit_reorganization();
    void handle_air_unit_reorganization();
    void handle_naval_unit_reorganization();

protected:
    // Whether a unit may leave the position: there is no village, town, fortification or fortress on it, or
    // no enemy unit of the kinds that could take it can reach it (HQs counted when `hq_threats`), and, with
    // `threatened_city_test`, it is no town the enemy threatens by land.
    bool position_may_be_left(const MapPosition& position, bool threatened_city_test, bool hq_threats);
    // The end of a unit's work for the turn: no action points, no strikes.
    static void end_unit_turn(Unit& unit);

private:
    // land_reorganization.cpp
    std::optional<MapPosition> land_reorganization_destination(const MapPosition& position, const Unit& unit,
                                                               const PlanEvent* plan);
    bool defensive_plan_releases(const MapPosition& position, const Unit& unit, const PlanEvent& plan);
    void prepare_paratroops_for_drop(const MapPosition& position, Paratroops& unit);
    void move_land_unit_for_reorganization(const MapPosition& position, const MapPosition& destination);

    // air_reorganization.cpp
    std::optional<MapPosition> air_reorganization_destination(const MapPosition& position, const Unit& unit,
                                                              const PlanEvent* plan);
    void move_air_unit_for_reorganization(const MapPosition& position, const MapPosition& destination,
                                          const PlanEvent* plan);

    // naval_reorganization.cpp
    struct NavalGoal {
        MapPosition destination;
        bool avoid_enemy_threats = false;
    };
    std::optional<NavalGoal> naval_reorganization_destination(const MapPosition& position, const Unit& unit,
                                                              const PlanEvent* plan);
    void move_naval_unit_for_reorganization(const MapPosition& position, const NavalGoal& goal);
};

} // namespace qvk
