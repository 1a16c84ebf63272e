// The one-line announcement of the game: a message in a framed strip between two flags of the country it
// concerns, over the game screen. A campaign's event may add a picture and a sound from its Media folder:
// the picture makes the splash larger and stay 15 seconds longer, and the splash does not go by its timer
// while its own sound still plays.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dialogs/splash/splash_dialog.h"
#include "platform/sound_device.h"

namespace qvk {

class SplashMessageDialog : public SplashDialog {
public:
    explicit SplashMessageDialog(Window& owner) : SplashDialog("splash_message_dialog", owner) {}

    static constexpr int32_t picture_delay = 15000; // added to the delay when a picture is shown

    // Shows the message for `delay` ms with the flags of `country_id` (none for 0 and 7). `images` and
    // `sounds` are an event's comma-separated file names (or empty): one of each is picked by the game's
    // random sequence when every name is in the Media folder.
    void activate_dialog(int32_t delay, const std::string& message, int32_t country_id, const std::string& images,
                         const std::string& sounds);

    BitmapPtr dialog_media_bitmap;
    BitmapPtr image_bitmap;
    std::string message;
    std::vector<std::string> image_list;
    std::vector<std::string> sound_list;
    int32_t country_id = 0;

    // Whether every name of the list is a picture (a sound) of the Media folder.
    bool has_image_in_media_folder();
    bool has_sound_in_media_folder();
    // Where the strip is drawn: centred alone, higher up over the picture's frame.
    Rect strip_rectangle() const;

protected:
    void setup_splash() override;
    void rebuild_game_screen() override;
    void draw_splash_to_buffer() override;
    void draw_splash_to_screen() override { draw_splash_message_text(); }
    bool may_close_after_delay() override;
    void release_own_resources() override;

private:
    void draw_splash_message_text();
    bool own_sound_playing() const;
    std::optional<std::vector<std::string>> media_files(const std::vector<std::string>& names,
                                                        std::string_view extension) const;

    SoundBufferPtr own_sound_; // the buffer this showing loaded, while it is the sound object's
};

} // namespace qvk
