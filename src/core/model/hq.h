#pragma once
#include "model/land_unit.h"

namespace qvk {

// A headquarters. Attachment lives only here, as the positions of the attached units.
class Hq : public LandUnit {
public:
    LinkedList<std::shared_ptr<MapPosition>> attached_unit_list;
    LinkedList<std::shared_ptr<MapPosition>> attachment_range_list;
    int mode = 0; // HqModeConstants

    void set_hq_mode(int value) { mode = value; }

    QVK_STORED_CLASS(Hq)
};

} // namespace qvk
