#pragma once
#include "support/stored_class.h"

namespace qvk {

// Defence bonuses by the defender's target class, and the entrenchment limit, of open ground, a terrain
// feature or a resource type.
class TerrainStruct : public Stored {
public:
    int tdb = 0; // tank
    int sdb = 0; // soft
    int adb = 0; // air
    int bdb = 0; // bomber
    int ndb = 0; // naval
    int cdb = 0; // carrier
    int udb = 0; // submarine
    int me = 0;  // maximum entrenchment

    QVK_STORED_CLASS(TerrainStruct)
};

} // namespace qvk
