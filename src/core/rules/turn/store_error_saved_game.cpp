// The error copy of the last autosave: when the program ends on a failure, the autosave of the current play
// mode is written again as ERROR\ERROR.sav beside the error log, so the game that led to the failure can be
// examined.
#include "rules/turn/store_error_saved_game.h"

#include "model/saved_game.h"
#include "platform/file_system.h"
#include "support/options.h"
#include "support/storage.h"

namespace qvk {

void store_error_saved_game(ErrorReporter& reporter, const std::string& program_folder, const Options* options,
                            const TextOfKey& text)
{
    file_system::make_folder(program_folder + "ERROR");
    if (!options) return;
    const std::optional<std::string> folder = save_folder_of_play_mode(*options, text);
    if (!folder || !file_system::is_folder(program_folder + *folder)) return;
    const std::string autosave = program_folder + *folder + "\\" + autosave_file_name(text);
    if (!file_system::exists(autosave) || file_system::is_folder(autosave)) return;
    const auto game = std::dynamic_pointer_cast<SavedGame>(retrieve_stored_object(autosave));
    if (!game) return;
    store(reporter, *game, program_folder + "ERROR\\ERROR.sav");
}

} // namespace qvk
