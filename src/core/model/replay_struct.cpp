/*
 * Describes the replay record for storage and fills it in one call. The type decides how the two
 * values are read: with type 8 value_1 is the points of a reinforcement, with type 12 the side a
 * country joins.
 */
#include "model/replay_struct.h"

namespace qvk {

const ClassDescription& ReplayStruct::description()
{
    static const ClassDescription d = describe<ReplayStruct>(
        "REPLAY_STRUCT", attribute("start_position", &ReplayStruct::start_position),
        attribute("end_position", &ReplayStruct::end_position), attribute("list", &ReplayStruct::list),
        attribute("unit", &ReplayStruct::unit), attribute("attacker_suppression", &ReplayStruct::attacker_suppression),
        attribute("defender_suppression", &ReplayStruct::defender_suppression),
        attribute("value_1", &ReplayStruct::value_1), attribute("value_2", &ReplayStruct::value_2),
        attribute("type", &ReplayStruct::type), attribute("country_id", &ReplayStruct::country_id));
    return d;
}

// Overwrites all ten members, so a reused record keeps nothing from its last use. Four plain ints
// stand side by side, so swapped arguments still compile.
void ReplayStruct::make(std::shared_ptr<MapPosition> start_position_, std::shared_ptr<MapPosition> end_position_,
                        int value_1_, int value_2_, int type_, int country_id_,
                        LinkedList<std::shared_ptr<MapPosition>> list_, std::shared_ptr<Unit> unit_,
                        bool attacker_suppression_, bool defender_suppression_)
{
    start_position = std::move(start_position_);
    end_position = std::move(end_position_);
    value_1 = value_1_;
    value_2 = value_2_;
    // Stored unchecked; replay_action_of answers no to every question about an unknown number.
    type = type_;
    country_id = country_id_;
    list = std::move(list_);
    // The unit is shared, not copied, so later changes to it show through the record.
    unit = std::move(unit_);
    attacker_suppression = attacker_suppression_;
    defender_suppression = defender_suppression_;
}

} // namespace qvk
