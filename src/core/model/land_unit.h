#pragma once
#include "model/map_position.h"
#include "model/unit.h"

namespace qvk {

// Land and air units other than the plain naval types; the base of HQs, engineers, paratroops and air fleets.
class LandUnit : public Unit {
public:
    std::shared_ptr<MapPosition> hq_position; // the HQ it is attached to; none when unattached
    bool unloaded = false;                    // unloaded from a transport this turn
    int entrenchment = 0;
    int hq_rating = 0;

    void set_entrenchment(int value) { entrenchment = value; }
    void set_hq_rating(int value) { hq_rating = value; }
    void set_unloaded(bool value) { unloaded = value; }

    QVK_STORED_CLASS(LandUnit)
};

} // namespace qvk
