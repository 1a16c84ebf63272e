/*
 * Draws a one-line message on a strip, with an optional picture below it and an optional sound.
 * activate_dialog stores the texts and file names, and setup_splash then picks the media, which
 * decides the layout and the delay. strip_rectangle is the shared source of positions for the
 * buffer and screen drawing. own_sound_ remembers which buffer this showing started, so that
 * waiting and releasing concern that sound alone.
 */
#include "dialogs/splash/splash_message_dialog.h"

#include "dialogs/splash/media_folder.h"
#include "platform/bmp_io.h"
#include "platform/file_system.h"
#include "platform/text.h"
#include "sound/sound.h"
#include "support/country_ids.h"
#include "support/draw_text_routines.h"
#include "window/splash_host.h"
#include "window/state/game_play_state.h"
#include "window/state/gdi_buffer_state.h"
#include "window/state/sprite_sheet_state.h"
#include "window/state/window_groups.h"

namespace qvk {

namespace {
constexpr int32_t strip_top_over_picture = 272; // the strip's top above the screen's middle, with a picture
constexpr int32_t picture_top = 174;            // the picture's top above the middle
constexpr int32_t picture_indent = 35;          // the picture's left edge right of the strip's
constexpr int32_t neutral_id = 7;
} // namespace

void SplashMessageDialog::activate_dialog(int32_t new_delay, const std::string& new_message, int32_t new_country_id,
                                          const std::string& images, const std::string& sounds)
{
    guarded("activate_dialog", [&] {
        // Set anew for each showing, so the picture_delay that setup_splash adds doesn't pile up
        // when the dialog is used again.
        delay = new_delay;
        message = new_message;
        country_id = new_country_id;
        image_list = event_file_names(images);
        sound_list = event_file_names(sounds);
    });
    run_splash();
}

// No value means that the game window or the campaign's folder is absent, or that the list was not
// accepted. The two public tests below turn this into false, so they need a parent window to
// answer true.
std::optional<std::vector<std::string>> SplashMessageDialog::media_files(const std::vector<std::string>& names,
                                                                         std::string_view extension) const
{
    GameWindow* window = game_window();
    const std::optional<std::string> folder =
        window
            ? campaign_media_folder(
                  game_play_state(*window).game.get(),
                  [host = SplashHost(*window)](std::string_view key) { return host.window_text(key); }, execution_path)
            : std::nullopt;
    if (!folder) return std::nullopt;
    return listed_media_files(*folder, names, extension);
}

bool SplashMessageDialog::has_image_in_media_folder()
{
    return guarded(" has_image_in_media_folder", [&] { return media_files(image_list, ".bmp").has_value(); });
}

bool SplashMessageDialog::has_sound_in_media_folder()
{
    return guarded(" has_sound_in_media_folder", [&] { return media_files(sound_list, ".wav").has_value(); });
}

void SplashMessageDialog::setup_splash()
{
    // Loaded before the game is looked up, so the strip is there even when the rest of the setup
    // is left out.
    dialog_bitmap = load_dialog_picture("splash_message_dialog.bmp");
    GameWindow* window = game_window();
    Game* game = window ? game_play_state(*window).game.get() : nullptr;
    if (!game) return;
    if (!image_list.empty()) {
        if (const auto pictures = media_files(image_list, ".bmp")) {
            // The picture is drawn from the random sequence before the sound, and only for a list
            // that was found. Changing this order would change what later draws give. With 3 files
            // k runs from 1 to 3, hence the k - 1 below.
            const int32_t k = game->random_integer(1, static_cast<int32_t>(pictures->size()));
            image_bitmap = load_bmp(file_system::native_path((*pictures)[size_t(k - 1)]));
            // Takes effect in this showing because setup_dialog starts the timer afterwards: 5000
            // becomes 20000.
            delay += picture_delay;
            dialog_media_bitmap = load_dialog_picture("splash_media_dialog.bmp");
        }
    }
    if (!sound_list.empty()) {
        if (const auto waves = media_files(sound_list, ".wav")) {
            // The pick is drawn whether sound is on or off, so the setting never changes the game's sequence.
            const int32_t k = game->random_integer(1, static_cast<int32_t>(waves->size()));
            if (sound_effects_on()) {
                Sound& sound = *game_play_state(*main_window).sound;
                sound.initialize_sound_buffer((*waves)[size_t(k - 1)]);
                // Kept for comparison later: the Sound object's buffer can be replaced by another
                // sound while the splash is up.
                own_sound_ = sound.sound_buffer;
                sound.play_sound_buffer();
            }
        }
    }
}

void SplashMessageDialog::rebuild_game_screen()
{
    if (GameWindow* window = game_window()) SplashHost(*window).draw_reset_buffer_dc();
}

// The presence of image_bitmap selects the layout. On a screen 768 high the strip starts at 384 -
// 272 = 112 and the picture at 384 - 174 = 210; without a picture the strip is centred by its own
// height. A missing strip bitmap gives an empty rectangle.
Rect SplashMessageDialog::strip_rectangle() const
{
    const int32_t bw = dialog_bitmap ? dialog_bitmap->width() : 0;
    const int32_t bh = dialog_bitmap ? dialog_bitmap->height() : 0;
    const int32_t left = game_width() / 2 - bw / 2;
    const int32_t top = image_bitmap ? game_height() / 2 - strip_top_over_picture : game_height() / 2 - bh / 2;
    return Rect{left, top, left + bw, top + bh};
}

void SplashMessageDialog::draw_splash_to_buffer()
{
    const Rect strip = strip_rectangle();
    draw_bitmap(*client_buffer_dc, dialog_bitmap, strip.left, strip.top, strip.width(), strip.height());
    if (!image_bitmap) return;
    // The frame hangs directly under the strip and is drawn before the picture, which would
    // otherwise be covered by it.
    if (dialog_media_bitmap)
        draw_bitmap(*client_buffer_dc, dialog_media_bitmap, game_width() / 2 - dialog_media_bitmap->width() / 2,
                    strip.bottom, dialog_media_bitmap->width(), dialog_media_bitmap->height());
    draw_bitmap(*client_buffer_dc, image_bitmap, strip.left + picture_indent, game_height() / 2 - picture_top,
                image_bitmap->width(), image_bitmap->height());
}

void SplashMessageDialog::draw_splash_message_text()
{
    guarded(" draw_splash_message_text", [&] {
        const Rect strip = strip_rectangle();
        // The sea is treated as neutral, and neither gets flags. A country without a flag sprite
        // is also shown with the message alone.
        const int32_t id = country_id == CountryIdConstants::sea ? neutral_id : country_id;
        GameWindow* window = game_window();
        if (id != neutral_id && window && gdi_buffer_state(*window).flag_sprite_dc)
            if (const Sprite* flag = sprite_sheet_state(*window).flag_sprite_array.find(id)) {
                DeviceContext& flags = *gdi_buffer_state(*window).flag_sprite_dc;
                draw_sprite_bitmap(*client_dc, strip.left + 25, strip.top + 26, flags, *flag, false);
                draw_sprite_bitmap(*client_dc, strip.right - 60, strip.top + 26, flags, *flag, false);
            }
        draw_text_in_rectangle(*client_dc, *client_buffer_dc, message, strip, DT_CENTER | DT_VCENTER | DT_SINGLELINE,
                               arial_14_semibold_font(), black_color, light_grey_font_color, true, false, false);
    });
}

// A buffer that has been replaced or released no longer counts as playing; released() is asked
// before status() so that a released buffer isn't queried.
bool SplashMessageDialog::own_sound_playing() const
{
    const Sound* sound = main_window ? game_play_state(*main_window).sound.get() : nullptr;
    return own_sound_ && sound && sound->sound_buffer == own_sound_ && !own_sound_->released() &&
           own_sound_->status() == SoundStatus::playing;
}

// Holds back only the timer; a key or click still closes while the sound plays.
bool SplashMessageDialog::may_close_after_delay() { return !own_sound_playing(); }

void SplashMessageDialog::release_own_resources()
{
    dialog_media_bitmap.reset();
    image_bitmap.reset();
    // Only the sound this showing started is stopped: another one in the shared buffer plays on.
    Sound* sound = main_window ? game_play_state(*main_window).sound.get() : nullptr;
    // The comparison needs own_sound_, so it is reset only after this.
    if (own_sound_ && sound && sound->sound_buffer == own_sound_) sound->release_sound_buffer();
    own_sound_.reset();
}

} // namespace qvk
