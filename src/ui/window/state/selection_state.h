// Selection and moves: what the player has selected, where the selected unit may go, and the flags of the
// move in progress.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "model/map_edge.h"
#include "model/map_position.h"
#include "support/stored_containers.h"
#include "support/vorn_timer.h"

namespace qvk {

// A list of map positions as the selection keeps them (a path position is a position too).
using PositionList = LinkedList<std::shared_ptr<MapPosition>>;

struct SelectionState {
    VornTimer unit_flash_timer; // flashes the units that can still move
    MapPosition last_terrain_position_selected;
    MapPosition last_resource_position_selected;
    MapPosition last_unit_position_selected;
    std::optional<MapPosition> unit_moved_to_position; // where the uncommitted move ended
    MapPosition unit_attach_detach_position;
    LinkedList<std::shared_ptr<MapEdge>> unit_movement_list; // reachable tiles, each with predecessor and cost
    PositionList unit_controlled_movement_list;              // the path built step by step (Ctrl held)
    PositionList unit_strike_range_list;
    PositionList unit_purchase_placement_list;
    PositionList unit_operate_list;
    PositionList unit_unload_list;
    LinkedList<std::shared_ptr<MapEdge>> air_fleet_range_list; // the selected air unit's reach, with distances
    int32_t unit_controlled_movement_weight = 0;
    bool unit_moved = false;
    bool unit_permanently_moved = false;
    bool placing_new_unit = false;
    bool operating_unit = false;
    bool unloading_unit = false;
    bool temporarily_hiding_units = false;
    bool unit_position_selected = false;
    bool resource_position_selected = false;
    bool terrain_position_selected = false;
    bool selected_unit_is_moveable = false;
    bool selected_unit_on_second_move = false;
    bool target_cursor_set = false;
    bool active_units_flashing = false;
};

} // namespace qvk
