// The error copy of the last autosave: when the program ends on a failure, the autosave of the current play
// mode is written again as ERROR\ERROR.sav beside the error log, so the game that led to the failure can be
// examined.
#pragma once

#include <string>

#include "rules/engine/saved_game_folders.h"

namespace qvk {

class ErrorReporter;
class Options;

// Nothing is written without a game, or when its play mode has no save folder or no autosave in it.
void store_error_saved_game(ErrorReporter& reporter, const std::string& program_folder, const Options* options,
                            const TextOfKey& text);

} // namespace qvk
