// The sounds of the turn's phases: the window plays them through the game's sound object when there is one
// (a window without sound, as in a headless game, stays silent). The callers ask `sound_effects` first.
#include "sound/sound.h"
#include "window/game_window.h"

namespace qvk {

void GameWindow::play_game_over_sound()
{
    if (sound) sound->play_game_over_sound();
}
void GameWindow::play_storm_sound()
{
    if (sound) sound->play_storm_sound();
}
void GameWindow::play_report_sound()
{
    if (sound) sound->play_report_sound();
}
void GameWindow::play_mpp_collection_sound()
{
    if (sound) sound->play_mpp_collection_sound();
}
void GameWindow::play_liberation_sound()
{
    if (sound) sound->play_liberation_sound();
}
void GameWindow::play_corps_army_movement2_sound()
{
    if (sound) sound->play_corps_army_movement2_sound();
}

bool GameWindow::play_weather_change_sound(int32_t weather_state)
{
    return sound && sound->play_weather_change_sound(weather_state);
}

} // namespace qvk
