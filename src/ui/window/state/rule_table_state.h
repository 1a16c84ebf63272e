// The rule tables of the campaign in play, as the window keeps them for its panels and dialogs.
#pragma once

#include <memory>

#include "model/combat_target_struct.h"
#include "model/damage_struct.h"
#include "model/reinforce_reformation_struct.h"
#include "model/resource_struct.h"
#include "model/terrain_struct.h"
#include "model/unit_build_struct.h"
#include "support/stored_containers.h"

namespace qvk {

struct RuleTableState {
    LinkedList<Array<int>> upgrade_list;
    LinkedList<float> combat_list;
    LinkedList<int> movement_cost_list;
    LinkedList<std::shared_ptr<UnitBuildStruct>> unit_build_list;
    LinkedList<std::shared_ptr<TerrainStruct>> terrain_defence_list;
    LinkedList<std::shared_ptr<ResourceStruct>> resource_list;
    LinkedList<std::shared_ptr<CombatTargetStruct>> combat_target_list;
    LinkedList<std::shared_ptr<DamageStruct>> damage_list;
    LinkedList<std::shared_ptr<ReinforceReformationStruct>> reinforce_reformation_list;
};

} // namespace qvk
