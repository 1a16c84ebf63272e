#pragma once
#include "model/map_position.h"
#include "model/unit.h"
#include <memory>

namespace qvk {

// One recorded move or attack of a turn, played back for the other player.
class ReplayStruct : public Stored {
public:
    std::shared_ptr<MapPosition> start_position;
    std::shared_ptr<MapPosition> end_position;
    LinkedList<std::shared_ptr<MapPosition>> list;
    std::shared_ptr<Unit> unit;
    bool attacker_suppression = false;
    bool defender_suppression = false;
    int value_1 = 0;
    int value_2 = 0;
    int type = 0; // the kind of action
    int country_id = 0;

    // What the strength record behind a paratroop drop (a move record without tiles) tells, in value_2:
    // the strength left after a drop onto a hidden enemy, or the strength after landing casualties. A record
    // stored before the two were told apart holds 0 there, and the replay reads it by whether the drop met
    // an enemy at its tile.
    static constexpr int unmarked_drop = 0;
    static constexpr int failed_drop_survivors = 1;
    static constexpr int landing_casualties = 2;

    void make(std::shared_ptr<MapPosition> start_position_, std::shared_ptr<MapPosition> end_position_, int value_1_,
              int value_2_, int type_, int country_id_, LinkedList<std::shared_ptr<MapPosition>> list_,
              std::shared_ptr<Unit> unit_, bool attacker_suppression_, bool defender_suppression_);

    QVK_STORED_CLASS(ReplayStruct)
};

} // namespace qvk
