// The pictures and sounds of an event come as comma-separated file names in the campaign's Media folder.
// Campaigns and saved games from the other player supply them, so a name is taken only when it is a plain
// name inside that folder: no separator, no "..", no drive, nothing absolute.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qvk {

// A name the Media folder can hold as it stands.
bool plain_media_name(std::string_view name);

// The plain names of the list, in order, blanks around each name trimmed and empty entries dropped. Each
// refused name is written to the error log under `routine` (the game goes on without that picture or sound).
std::vector<std::string> media_names(std::string_view list, const std::string& routine);

} // namespace qvk
