/*
 * Describes TerrainStruct for storage: seven defence bonuses and the entrenchment limit. The short
 * attribute names equal the member names, whose meanings are noted in the header.
 */
#include "model/terrain_struct.h"

namespace qvk {

const ClassDescription& TerrainStruct::description()
{
    static const ClassDescription d = describe<TerrainStruct>(
        "TERRAIN_STRUCT", attribute("tdb", &TerrainStruct::tdb), attribute("sdb", &TerrainStruct::sdb),
        attribute("adb", &TerrainStruct::adb), attribute("bdb", &TerrainStruct::bdb),
        attribute("ndb", &TerrainStruct::ndb), attribute("cdb", &TerrainStruct::cdb),
        attribute("udb", &TerrainStruct::udb), attribute("me", &TerrainStruct::me));
    return d;
}

} // namespace qvk
