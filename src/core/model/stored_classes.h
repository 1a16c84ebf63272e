// The one list of the game's stored classes. A reader finds a record's class by its stored name among the
// classes made known here, so every program calls register_stored_classes once at its start, before it reads
// a campaign file, a saved game, a sprite data file or a network message. Later calls change nothing.
#pragma once

namespace qvk {

void register_stored_classes();

} // namespace qvk
