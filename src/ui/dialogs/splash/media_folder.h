// The pictures and sounds that a campaign's events name from its Media folder.
//
// An event names its files as one text, several names separated by commas ("tanks.bmp, ships.bmp"). The
// folder's name comes from the campaign's name, which is outside data: a name that could lead out of the
// campaigns folder (a separator, "..") gives no folder. A file is only ever taken from the folder's own
// listing, never by joining a name into a path.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/engine/saved_game_folders.h"

namespace qvk {

class Game;

// The text trimmed, cut at every comma (the rest after the last comma is the last name), each name trimmed
// again. An empty or all-blank text gives no name; two commas in a row give an empty name.
std::vector<std::string> event_file_names(std::string_view text);

// Whether a campaign's name may be joined into a path below the campaigns folder.
bool is_safe_campaign_name(std::string_view name);

// The Media folder of the campaign in play (program folder, the campaigns folder's text, "\_", the name,
// "\Media\"); none without a campaign or with a name that is not safe. `text` gives the window's texts.
std::optional<std::string> campaign_media_folder(const Game* game, const TextOfKey& text,
                                                 std::string_view execution_path);

// The game path of every name, in order, in the folder (a game path ending with a backslash), when each is a file of the folder's listing whose name ends
// with the extension (exact case) and equals the name exactly; none when one of them is missing, or the
// folder is. An empty list is found.
std::optional<std::vector<std::string>> listed_media_files(std::string_view folder,
                                                           const std::vector<std::string>& names,
                                                           std::string_view extension);

} // namespace qvk
