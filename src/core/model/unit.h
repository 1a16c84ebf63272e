#pragma once
#include "model/combat_target_struct.h"
#include "model/game_object.h"
#include "model/kills_struct.h"
#include "support/edge_sets.h"
#include "support/stored_containers.h"
#include <memory>
#include <string>

namespace qvk {

// A unit of any type. Its type is `id` (UnitIdConstants); `type_id` is the surface it moves on: 1 for land
// and air units, 2 for naval units. The class of the object follows the type: HQ, ENGINEERS, PARATROOPS,
// AIR_FLEET, CARRIER, SUB and TRANSPORT have their own; corps, armies and the other land and air types are
// LAND_UNITs; battleships, cruisers and destroyers plain UNITs.
class Unit : public GameObject {
public:
    std::shared_ptr<KillsStruct> kills;
    LinkedList<std::string> battle_honours;
    std::shared_ptr<CombatTargetStruct> combat_target_info; // its own values, research effects included
    std::string name;
    int id = 0;                      // the unit type
    int country_id = 0;              // its own country
    int control_id = 0;              // the country that commands it
    EdgeSet edge_id = EdgeSet::none; // facing: faces_east or faces_west (mirrored)
    int strength = 0;
    int action_points = 0;
    int strikes = 0;
    int supply = 0;
    int level_1 = 0;
    int level_2 = 0;
    int level_3 = 0;
    int exceeded_builds = 0;
    int cost = 0;
    float experience = 0.0f;
    float morale = 0.0f;

    // Level `k` of the three research levels (1 to 3).
    int level(int32_t k) const { return k == 1 ? level_1 : k == 2 ? level_2 : level_3; }

    void set_index(int value) { index = value; }
    void set_name(const std::string& value) { name = value; }
    void set_strength(int value) { strength = value; }
    void set_action_points(int value) { action_points = value; }
    void set_strikes(int value) { strikes = value; }
    void set_supply(int value) { supply = value; }
    void set_level_1(int value) { level_1 = value; }
    void set_level_2(int value) { level_2 = value; }
    void set_level_3(int value) { level_3 = value; }
    void set_exceeded_builds(int value) { exceeded_builds = value; }
    void set_cost(int value) { cost = value; }
    void set_experience(float value) { experience = value; }
    void set_morale(float value) { morale = value; }
    void set_country_id(int value) { country_id = value; }
    void set_control_id(int value) { control_id = value; }
    void set_edge_id(EdgeSet value) { edge_id = value; }
    void set_combat_target_info(std::shared_ptr<CombatTargetStruct> value) { combat_target_info = std::move(value); }

    QVK_STORED_CLASS(Unit)
};

// The modes a player picks from a unit's menu.
struct AirModeConstants { // air fleets and carriers
    static constexpr int automatic = 0;
    static constexpr int intercept = 1;
    static constexpr int escort = 2;
    static constexpr int ground = 3;
};
struct SubModeConstants {
    static constexpr int hunt = 0;
    static constexpr int silent = 1;
};
struct HqModeConstants {
    static constexpr int automatic = 0;
    static constexpr int automatic_assisted = 1;
    static constexpr int manual = 2;
};

} // namespace qvk
