/*
 * Applies the sound setting anew: it rereads the settings file, then silences playing effects or,
 * once the window is initialized, loads effect buffers not yet made.
 */
#include "sound/sound.h"
#include "support/failure.h"
#include "window/main_window.h"

namespace qvk {

void MainWindow::change_sound_mode()
{
    guarded_window(*this, "change_sound_mode", [&] {
        load_settings(program_folder() + "qvk.ini");
        sound_effects = setting_is_on("#SOUND_EFFECTS=") && sound && sound->enabled;
        if (!sound_effects && sound) sound->stop_all_sounds();
        if (sound_effects && initialized && !sound->all_sound_buffers_made()) sound->initialize_all_sound_buffers();
    });
}

} // namespace qvk
