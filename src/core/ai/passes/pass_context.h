// What a computer turn keeps from one step of its passes to the next: the movement range and the operational
// reach of the unit a pass is moving, the records made and not yet played, what the last move met, and the
// transport plans a landing pass has met.
//
// The lists are the game window's own, named here: its map lights the range of the unit that moves (and the
// tiles of a placement), and an attack it reckons goes to its record list. A test gives lists of its own.
#pragma once

#include "ai/passes/transport_plan_state.h"
#include "rules/commits/replay_application.h"
#include "rules/engine/position_lists.h"

namespace qvk {

// What the last move of a pass's unit met where it ended.
struct PassMoveReport {
    bool contact = false;  // a hidden enemy (or a warship, where the pass looks for them) next to the end tile
    bool ambushed = false; // and it struck first
};

struct PassContext {
    EdgeList& unit_movement_list;               // the range of the unit the pass moves, each tile with its way there
    PositionList& unit_operate_list;            // the tiles it may reach by an operational move, else empty
    PositionList& unit_purchase_placement_list; // where a unit that arrives may be placed
    ReplayList& replay_list;                    // the records made and not yet played
    PassMoveReport last_pass_move;
    TransportPlanState transport_plans;
};

} // namespace qvk
