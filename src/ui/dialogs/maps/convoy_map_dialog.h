// The convoy map: the campaign's convoy routes over the scaled map, coloured by whether each convoy runs
// and by the side that holds its destination; the submarines the side to move may see; and the flag of
// every country that sends a convoy. A click on a flag selects the country: its first convoy's route shows
// in yellow and the panel tells what the convoy carries, or how far its countries are from sending it. A
// major power of the side to move whose convoy runs changes its share with the two arrows, a point a click.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "dialogs/arrow_pictures.h"
#include "dialogs/maps/game_screen_dialog.h"
#include "platform/color.h"
#include "platform/text.h"
#include "support/country_ids.h"
#include "support/stored_containers.h"

namespace qvk {

class ConvoyEvent;
class Country;
class Game;

class ConvoyMapDialog : public GameScreenDialog {
public:
    // Its look and the places of its parts (dialogs/dialog_layout.h).
    static const DialogLayout layout;
    // Its parts, in the order of its table.
    enum class Part : int32_t { return_button };

    ConvoyMapDialog();
    ~ConvoyMapDialog() override;

    static constexpr int32_t return_command = 40001;
    static constexpr int32_t no_flag = -1;

    // ---- layout ----
    std::vector<Rect> button_rectangles() const override; // the return button
    std::vector<std::string> button_labels() const override { return {localized_text("#RETURN_BUTTON=")}; }
    Rect return_button_rectangle() const { return part_rectangle(Part::return_button); }
    Rect map_image_rectangle() const;
    Rect hint_line_rectangle() const;
    Rect convoy_name_line_rectangle() const;
    Rect convoy_second_line_rectangle() const;
    Rect convoy_third_line_rectangle() const;
    Rect percentage_arrows_rectangle() const;
    Rect up_arrow_rectangle() const;
    Rect down_arrow_rectangle() const;
    Rect convoy_share_line_rectangle() const;
    Rect text_panel_rectangle() const;

    // ---- drawing ----
    void draw_map_to_buffer();
    // Every route of a convoy that sails for its side, grey when it does not run, blue into an Axis port,
    // red into any other.
    void draw_convoys_to_buffer();
    // The first route of the selected country, yellow, on the screen.
    void draw_highlighted_convoy();
    // The submarines the side to move may see.
    void draw_activation_sprites_to_buffer();
    void draw_activation_sprites_to_screen();
    // The flag and frame of every shown convoy's country; marks the failed convoys; the flag rectangles
    // are made anew.
    void draw_flags_to_buffer();
    void draw_highlight_flag();
    // The selected convoy's panel, then its arrows.
    void draw_convoy_text_to_buffer();
    void draw_convoy_text_to_screen();
    void draw_arrows_to_buffer();

    // The panel's lines for the selected convoy, as drawn: each text with its place, colour and alignment.
    struct PanelLine {
        std::string text;
        Rect place;
        ColorRef colour = 0;
        TextFormat format = 1;
    };
    std::vector<PanelLine> convoy_panel_lines() const;

    // The selected country's first convoy, none without a selection.
    ConvoyEvent* selected_convoy() const;
    // The arrows of the selected convoy may be used: a major of the side to move whose convoy runs.
    bool arrows_in_use() const;

    void on_right_button_down(int keys, int x, int y) override;

    std::optional<DeviceContext> flag_highlights_sprite_dc;
    std::optional<DeviceContext> buffer_dc;
    std::optional<DeviceContext> activation_sprite_dc;
    BitmapPtr flag_highlights_bitmap;
    BitmapPtr activation_sprite_bitmap;
    BitmapPtr buffer_bitmap;
    ArrowPictures arrows;
    SpriteArray flag_highlights_sprite_array;
    SpriteArray activation_sprite_array;
    std::array<Rect, CountryIdConstants::highest_id + 1> flag_rect_array{};
    // By country id: one of its convoys is ready to sail but its route is closed.
    std::array<bool, CountryIdConstants::highest_id + 1> failed_full_convoy_array{};
    // The convoys shown: the running ones, then the waiting ones.
    LinkedList<std::shared_ptr<ConvoyEvent>> convoy_event_list;
    bool flag_highlighted = false;
    bool up_arrow_down = false;
    bool down_arrow_down = false;
    int32_t last_flag_highlighted = no_flag;

protected:
    void setup_own_parts() override;
    bool paint_suppressed() const override;
    void draw_own_parts_to_buffer() override;
    void draw_own_parts_to_screen() override;
    void on_own_press(int x, int y) override;
    void on_own_release(int x, int y) override;
    void on_command(int32_t command_id) override;
    void release_own_resources() override;

private:
    bool side_to_move(const Country& c) const;
    void draw_route(DeviceContext& dc, const ConvoyEvent& convoy, ColorRef colour);
    void draw_submarines(DeviceContext& dc);
    // The panel back to its clean picture and the whole buffer to the screen: highlights drawn on the
    // screen go with it.
    void restore_panel_and_screen();
    void draw_hint();
    void clear_selection();
    void show_selection();
};

} // namespace qvk
