/*
 * Draws the map picture with a flag for each standing country and lets the player select one and
 * declare war on it. Painting fills the client buffer with map, flags and buttons, then puts the
 * selection or the hint on the screen. Two small bitmaps hold what must come back when a selection
 * ends: the bare text panel and the patch under the selected flag. last_flag_highlighted ties the
 * parts together: a press sets it, the panel and the declaration read it, a right click or a
 * question clears it. One patch is kept, so an old selection must be cleared before a new one is
 * drawn.
 */
#include "dialogs/maps/war_map_dialog.h"

#include "dialogs/maps/country_flags.h"
#include "dialogs/maps/scaled_map.h"
#include "dialogs/messages/message_box_dialog.h"
#include "dialogs/over_game_screen.h"
#include "model/campaign.h"
#include "model/replay_actions.h"
#include "model/replay_struct.h"
#include "model/resource_data.h"
#include "platform/raster_ops.h"
#include "rules/game.h"
#include "support/application_support.h"
#include "support/constant_texts.h"
#include "support/country_ids.h"
#include "support/draw_text_routines.h"
#include "support/options.h"
#include "support/political_alignments.h"
#include "window/dialog_host.h"
#include "window/state/display_option_state.h"
#include "window/state/display_state.h"
#include "window/state/game_play_state.h"
#include "window/state/gdi_buffer_state.h"
#include "window/state/sprite_sheet_state.h"
#include "window/state/window_groups.h"

namespace qvk {

namespace {

// clang-format off
constexpr DialogPart war_map_dialog_parts[] = {
    {WarMapDialog::Part::declare_war_button, "declare_war_button", Across::client_middle, Down::client_middle_plus_half, {140, -154, 359, -114}},
    {WarMapDialog::Part::show_activations_button, "show_activations_button", Across::client_middle, Down::client_middle_plus_half, {140, -107, 359, -67}},
    {WarMapDialog::Part::return_button, "return_button", Across::client_middle, Down::client_middle_plus_half, {140, -60, 359, -20}},
    {WarMapDialog::Part::city_sprite, "city_sprite", Across::picture_left, Down::client_middle_plus_half, {80, -93, 111, -62}},
    {WarMapDialog::Part::port_sprite, "port_sprite", Across::picture_left, Down::client_middle_plus_half, {155, -93, 186, -62}},
    {WarMapDialog::Part::oil_sprite, "oil_sprite", Across::picture_left, Down::client_middle_plus_half, {230, -93, 261, -62}},
    {WarMapDialog::Part::mine_sprite, "mine_sprite", Across::picture_left, Down::client_middle_plus_half, {305, -93, 336, -62}},
    {WarMapDialog::Part::fortress_sprite, "fortress_sprite", Across::picture_left, Down::client_middle_plus_half, {380, -93, 411, -62}},
};
// clang-format on
static_assert(parts_in_order<WarMapDialog::Part>(war_map_dialog_parts));

} // namespace

// The button size given here matches the three button rectangles of the table, as in 359 - 140 =
// 219 wide and -114 - (-154) = 40 high. A change to one needs the same change to the other.
const DialogLayout WarMapDialog::layout{.look = {"war_map_dialog.bmp", "menu_buttons.bmp", {219, 40}},
                                        .parts = war_map_dialog_parts};

namespace {

constexpr int32_t war_map_clock_strip_width = 46;
constexpr int32_t declaration_of_war_record = ReplayAction::declaration_of_war;
constexpr int32_t neutral_flag = CountryIdConstants::neutral;

// The resource sprites of the text panel, in the order they stand.
enum ResourceSprite : int32_t {
    port_sprite = 1,
    oil_sprite = 2,
    mine_sprite = 3,
    city_sprite = 5,
    fortress_sprite = 8
};

} // namespace

WarMapDialog::WarMapDialog() : GameScreenDialog("war_map_dialog", layout) {}
// Defined here and not in the header because the header merely forward-declares the two message
// dialogs, and a unique_ptr needs the full type to delete its object.
WarMapDialog::~WarMapDialog() = default;

InformationMessageDialog& WarMapDialog::war_map_information_dialog()
{
    if (!information_dialog) information_dialog = std::make_unique<InformationMessageDialog>();
    return *information_dialog;
}

QuestionMessageDialog& WarMapDialog::war_map_question_dialog()
{
    if (!question_dialog) question_dialog = std::make_unique<QuestionMessageDialog>();
    return *question_dialog;
}

// Compares with the side whose turn it is now, so the answer for a country changes with the turn.
// A country that is neither Axis nor Allied gives false in both turns.
bool WarMapDialog::own_side(const Country& c) const
{
    const bool axis_turn = game_play_state(*main_window).game->campaign->axis_turn;
    return c.alignment == (axis_turn ? PoliticalAlignmentConstants::axis : PoliticalAlignmentConstants::allied);
}

// ---- layout ----

WarMapDialog::Anchors WarMapDialog::anchors() const
{
    // Without a picture the height counts as 0 and yb falls on the client's middle. With a client
    // 768 high and a picture 600 high, yb is 384 + 300 = 684, and the country line then runs from
    // 564 to 581.
    const int32_t bh = dialog_bitmap ? dialog_bitmap->height() : 0;
    return Anchors{dialog_origin().x, client_width() / 2, client_height() / 2 + bh / 2};
}

std::vector<Rect> WarMapDialog::button_rectangles() const
{
    return {declare_war_button_rectangle(), show_activations_button_rectangle(), return_button_rectangle()};
}

Rect WarMapDialog::map_image_rectangle() const { return qvk::map_image_rectangle(dialog_origin()); }

Rect WarMapDialog::country_line_rectangle() const
{
    [[maybe_unused]] const auto [x0, cx, yb] = anchors();
    return Rect{x0, yb - 120, cx, yb - 103};
}

Rect WarMapDialog::hint_line_rectangle() const
{
    [[maybe_unused]] const auto [x0, cx, yb] = anchors();
    return Rect{x0, yb - 96, cx, yb - 79};
}

Rect WarMapDialog::count_label_rectangle(const Rect& sprite)
{
    return Rect{sprite.right + 5, sprite.bottom - 17, sprite.right + 45, sprite.bottom};
}

Rect WarMapDialog::text_panel_rectangle() const
{
    // Takes in the country line, the hint line and the resource row with a margin, because
    // restore_text_panel wipes them with one copy. Setup sizes buffer_bitmap from this rectangle,
    // so its size has to stay the same while the dialog is open.
    const Rect line = country_line_rectangle();
    return Rect{line.left - 5, line.top - 5, line.right + 5, city_sprite_rectangle().bottom + 25};
}

// ---- set-up and paint ----

void WarMapDialog::setup_own_parts()
{
    flag_highlights_bitmap = load_interface_picture("flag_highlight_sprites.bmp");
    flag_highlights_sprite_dc = DeviceContext(flag_highlights_bitmap);
    flag_highlights_sprite_array =
        SpriteArray(flag_highlights_bitmap->width(), flag_highlights_bitmap->height(), 47, 34);
    resource_sprites_bitmap = load_interface_picture("resource_sprites.bmp");
    resource_sprites_dc = DeviceContext(resource_sprites_bitmap);
    resource_sprites_array = SpriteArray(resource_sprites_bitmap->width(), resource_sprites_bitmap->height(), 31, 31);
    highlight_buffer_bitmap = create_compatible_bitmap(*client_dc, 47, 34);
    highlight_buffer_dc = DeviceContext(highlight_buffer_bitmap);
    // The panel's size follows the picture, which the base has loaded by now.
    const Rect panel = text_panel_rectangle();
    buffer_bitmap = create_compatible_bitmap(*client_dc, panel.width(), panel.height());
    buffer_dc = DeviceContext(buffer_bitmap);
    last_flag_highlighted = no_flag;
    flag_highlighted = false;
    show_activations = false;
    flag_rect_array.fill(Rect{});
    war_map_button_states[0] = game_play_state(*main_window).game->campaign->game_over ? disabled : 0;
    start_surface_watch();
}

void WarMapDialog::release_own_resources()
{
    // The device contexts go before the bitmaps they draw on: GDI does not delete a bitmap while
    // it is still selected into a device context.
    flag_highlights_sprite_dc.reset();
    resource_sprites_dc.reset();
    highlight_buffer_dc.reset();
    buffer_dc.reset();
    flag_highlights_bitmap.reset();
    resource_sprites_bitmap.reset();
    highlight_buffer_bitmap.reset();
    buffer_bitmap.reset();
}

// Holds back painting while one of the two message boxes is visible, since a repaint would write
// over the screen copy that keep_screen_for_box put in the buffer for them. A box that was not
// made yet is a null pointer and counts as not visible.
bool WarMapDialog::paint_suppressed() const
{
    auto on_screen = [](const auto& box) { return box && box->is_visible(); };
    return paint_withheld(*this) || on_screen(information_dialog) || on_screen(question_dialog);
}

void WarMapDialog::draw_own_parts_to_buffer()
{
    keep_network_clock(war_map_clock_strip_width);
    // The panel is copied off before this paint puts the map, the flags or a country's text into
    // the buffer, so that buffer_dc holds the bare background. A copy taken after the text would
    // bring that text back at each restore.
    const Rect panel = text_panel_rectangle();
    buffer_dc->bit_blt(0, 0, panel.width(), panel.height(), *client_buffer_dc, panel.left, panel.top, SRCCOPY);
    draw_map_to_buffer();
    draw_flags_to_buffer();
    // The declare-war button reaches into the map picture: the buttons go over it.
    for (int32_t i = 0; i < static_cast<int32_t>(war_map_button_states.size()); ++i)
        draw_button_sprite_to_buffer(i, button_disabled(i) ? 4 : 1);
}

// draw_own_parts_to_buffer leaves the selection out, so each paint puts it back here from
// last_flag_highlighted. The highlight also saves a new patch, which matches the flags just drawn.
void WarMapDialog::draw_own_parts_to_screen()
{
    if (last_flag_highlighted == no_flag) {
        draw_hint();
        return;
    }
    draw_highlight_flag(last_flag_highlighted);
    draw_text_to_buffer();
    draw_text_to_screen();
}

void WarMapDialog::draw_hint()
{
    draw_text_in_rectangle(*client_dc, *client_buffer_dc, localized_text("#WAR_MAP_DIALOG_TEXT_6="),
                           hint_line_rectangle(), text_centred, arial_14_semibold_font(), white_color, black_color,
                           true, false, false);
}

void WarMapDialog::draw_map_to_buffer()
{
    guarded("draw_map_to_buffer",
            [&] { draw_scaled_map_to_buffer(*main_window, *client_buffer_dc, map_image_rectangle()); });
}

// ---- the flags ----

Size WarMapDialog::frame_size() const
{
    if (const Sprite* frame = flag_highlights_sprite_array.find(1)) return Size{frame->width, frame->height};
    return Size{47, 34};
}

void WarMapDialog::draw_flag(DeviceContext& dc, int32_t id, const Rect& r)
{
    MainWindow& window = *main_window;
    if (!gdi_buffer_state(window).flag_sprite_dc) return;
    if (!show_activations) {
        if (const Sprite* flag = sprite_sheet_state(window).flag_sprite_array.find(id))
            draw_sprite_bitmap(dc, r.left, r.top, *gdi_buffer_state(window).flag_sprite_dc, *flag, false);
        return;
    }
    // With the activations shown each country gets the same neutral flag, so the side is told by
    // the colour of the number: blue for the Axis, light red for the Allies, black for the rest.
    if (const Sprite* flag = sprite_sheet_state(window).flag_sprite_array.find(neutral_flag))
        draw_sprite_bitmap(dc, r.left, r.top, *gdi_buffer_state(window).flag_sprite_dc, *flag, false);
    const Country& c = country(id);
    const ColorRef colour = c.alignment == PoliticalAlignmentConstants::axis     ? blue_color
                            : c.alignment == PoliticalAlignmentConstants::allied ? light_red_font_color
                                                                                 : black_color;
    draw_text_in_rectangle(dc, dc, std::to_string(c.activation), Rect{r.left, r.top + 4, r.left + 35, r.top + 26},
                           text_centred, arial_14_semibold_font(), colour, grey_color, true, false, false);
}

void WarMapDialog::draw_frame(DeviceContext& dc, int32_t frame, const Rect& flag)
{
    // Both no_frame and a number that find does not know draw nothing. The frame overhangs the
    // flag by 6 pixels, so a flag at (200, 100) gets its frame at (194, 94).
    if (const Sprite* sprite = frame != no_frame ? flag_highlights_sprite_array.find(frame) : nullptr)
        draw_sprite_bitmap(dc, flag.left - 6, flag.top - 6, *flag_highlights_sprite_dc, *sprite, true);
}

void WarMapDialog::draw_flags_to_buffer()
{
    guarded("draw_flags_to_buffer", [&] {
        const Rect picture = map_image_rectangle();
        // Emptied first, so that a country that has surrendered or been annexed since the last
        // drawing does not keep a place that on_own_press would still accept.
        flag_rect_array.fill(Rect{});
        for (int32_t id = 1; id <= CountryIdConstants::highest_id; ++id) {
            const Country& c = country(id);
            // The capital test also protects the call below, which dereferences the first entry of
            // the list.
            if (c.surrendered || c.annexed || c.capitals_list.is_empty()) continue;
            const Rect r =
                flag_rectangle(picture, display_option_state(*main_window).map_width,
                               display_option_state(*main_window).map_height, *c.capitals_list.first(), frame_size());
            flag_rect_array[id] = r;
            draw_flag(*client_buffer_dc, id, r);
            draw_frame(*client_buffer_dc, side_frame(c), r);
        }
    });
}

void WarMapDialog::draw_highlight_flag(int32_t id)
{
    guarded("draw_highlight_flag", [&] {
        const Rect& r = flag_rect_array.at(id);
        draw_flag(*client_dc, id, r);
        // The patch is read from the buffer while the selection frame goes to the screen, so the
        // frame drawn below does not get into it. For a flag at (200, 100) the patch covers 194 to
        // 241 across and 94 to 128 down.
        highlight_buffer_dc->bit_blt(0, 0, highlight_buffer_bitmap->width(), highlight_buffer_bitmap->height(),
                                     *client_buffer_dc, r.left - 6, r.top - 6, SRCCOPY);
        draw_frame(*client_dc, selected_flag_frame, r);
    });
}

// Undoes draw_highlight_flag and must get the same id: with another one, the single saved patch
// would land on the wrong flag.
void WarMapDialog::draw_unhighlight_flag(int32_t id)
{
    guarded("draw_unhighlight_flag", [&] {
        const Rect& r = flag_rect_array.at(id);
        client_dc->bit_blt(r.left - 6, r.top - 6, highlight_buffer_bitmap->width(), highlight_buffer_bitmap->height(),
                           *highlight_buffer_dc, 0, 0, SRCCOPY);
    });
}

// ---- the text panel ----

void WarMapDialog::restore_text_panel()
{
    const Rect panel = text_panel_rectangle();
    client_buffer_dc->bit_blt(panel.left, panel.top, panel.width(), panel.height(), *buffer_dc, 0, 0, SRCCOPY);
}

void WarMapDialog::draw_text_to_buffer()
{
    guarded("draw_text_to_buffer", [&] {
        const int32_t id = last_flag_highlighted;
        restore_text_panel();
        const Country& c = country(id);
        const ColorRef colour = own_side(c) ? white_color : gold_font_color;
        auto draw = [&](const std::string& text, const Rect& r, TextFormat format) {
            draw_text_in_rectangle(*client_buffer_dc, *client_buffer_dc, text, r, format, arial_14_semibold_font(),
                                   colour, black_color, true, false, false);
        };
        // An alignment with no entry in the text list gives an empty word, so the line would read
        // like "Name (:40%)".
        const Array<std::string> alignments = alignment_text(application_support(*main_window));
        const std::string alignment =
            alignments.valid_index(alignment_index(c.alignment)) ? alignments.item(alignment_index(c.alignment)) : "";
        draw(country_text(application_support(*main_window)).item(id) + " (" + alignment + ":" +
                 std::to_string(c.activation) + "%)",
             country_line_rectangle(), text_centred);
        Game& game = *game_play_state(*main_window).game;
        // The counts are worked out for this country just before they are read, so the entry in
        // resource_info_array has to be taken after this call.
        game.calculate_number_of_resources(id);
        const ResourceData& counts = *game.resource_info_array.item(id);
        // Capitals count as cities here: 3 cities and 1 capital show as "x 4".
        const struct {
            Rect place;
            int32_t sprite;
            int32_t count;
        } rows[] = {{city_sprite_rectangle(), city_sprite, counts.num_city + counts.num_capital},
                    {port_sprite_rectangle(), port_sprite, counts.num_port},
                    {oil_sprite_rectangle(), oil_sprite, counts.num_oil},
                    {mine_sprite_rectangle(), mine_sprite, counts.num_mine},
                    {fortress_sprite_rectangle(), fortress_sprite, counts.num_fortress}};
        for (const auto& row : rows) {
            if (const Sprite* sprite = resource_sprites_array.find(row.sprite))
                draw_sprite_bitmap(*client_buffer_dc, row.place.left, row.place.top, *resource_sprites_dc, *sprite,
                                   false);
            draw("x " + std::to_string(row.count), count_label_rectangle(row.place), text_left);
        }
    });
}

void WarMapDialog::draw_text_to_screen()
{
    guarded("draw_text_to_screen", [&] {
        const Rect panel = text_panel_rectangle();
        client_dc->bit_blt(panel.left, panel.top, panel.width(), panel.height(), *client_buffer_dc, panel.left,
                           panel.top, SRCCOPY);
    });
}

// ---- the mouse ----

void WarMapDialog::clear_selection()
{
    // Needs last_flag_highlighted to name the old country still, as the patch goes back to that
    // country's flag; callers change it afterwards.
    draw_unhighlight_flag(last_flag_highlighted);
    restore_text_panel();
    const Rect panel = text_panel_rectangle();
    client_dc->bit_blt(panel.left, panel.top, client_width(), client_height(), *client_buffer_dc, panel.left, panel.top,
                       SRCCOPY);
}

void WarMapDialog::on_own_press(int x, int y)
{
    if (last_button_down != -1) return;
    flag_highlighted = false;
    // The loop stops at the first hit, so where flags overlap the country with the lowest id is
    // chosen.
    for (int32_t id = 1; id <= CountryIdConstants::highest_id && !flag_highlighted; ++id) {
        if (!point_in_rectangle(flag_rect_array[id], x, y)) continue;
        if (last_flag_highlighted != no_flag) clear_selection(); // even the same flag: it is highlighted again
        draw_highlight_flag(id);
        flag_highlighted = true;
        // Set before the text is drawn, because draw_text_to_buffer takes its country from here
        // and not from a parameter.
        last_flag_highlighted = id;
        draw_text_to_buffer();
        draw_text_to_screen();
        play_menu_selection();
    }
    // A press that hits no flag acts like a right click and drops the selection.
    if (!flag_highlighted) on_right_button_down(0, x, y);
}

void WarMapDialog::on_right_button_down(int /*keys*/, int /*x*/, int /*y*/)
{
    guarded("on_right_button_down", [&] {
        if (last_flag_highlighted == no_flag || !client_dc) return;
        // The order matters: clearing needs the old id, and it paints over the panel, so the hint
        // can be drawn and the id reset only afterwards.
        clear_selection();
        draw_hint();
        last_flag_highlighted = no_flag;
        flag_highlighted = false;
    });
}

// ---- timers and commands ----

void WarMapDialog::on_command(int32_t command_id)
{
    switch (command_id) {
    case declare_war_command: declare_war(); break;
    case show_activations_command:
        show_activations = !show_activations;
        draw_flags_to_buffer();
        client_dc->bit_blt(0, 0, client_width(), client_height(), *client_buffer_dc, 0, 0, SRCCOPY);
        // The full copy has wiped the selection frame from the screen. Drawing the highlight again
        // also saves a patch in the new style; with the old patch, ending the selection would
        // bring back the earlier kind of flag.
        if (last_flag_highlighted != no_flag) draw_highlight_flag(last_flag_highlighted);
        break;
    case return_command: close_dialog(cancel_command); break;
    case cancel_command: // Escape: the loop then ends with 2
        release_on_escape();
        break;
    default: break;
    }
}

void WarMapDialog::keep_screen_for_box()
{
    // Copies from the screen to the buffer, against the usual direction, so that the selection
    // frame, which is drawn on the screen alone, also shows behind the box.
    client_buffer_dc->bit_blt(0, 0, client_width(), client_height(), *client_dc, 0, 0, SRCCOPY);
}

void WarMapDialog::warn(const std::string& key)
{
    keep_screen_for_box();
    war_map_information_dialog().activate_dialog(*this, white_color, localized_text("#WARNING="), "", "",
                                                 localized_text(key));
}

void WarMapDialog::declare_war()
{
    const int32_t id = last_flag_highlighted;
    if (id == no_flag) return;
    const Country& c = country(id);
    // A major country on the side to move is refused even when it is not yet at war; a minor one
    // there is refused here just when it is at war. On the other side, major and minor countries
    // alike go on to the question unless they are at war already.
    if ((is_major_country_id(id) || c.activation == Country::at_war) && own_side(c))
        return warn("#WAR_MAP_DIALOG_TEXT_1=");
    if (c.activation == Country::at_war) return warn("#WAR_MAP_DIALOG_TEXT_2=");
    MainWindow& window = *main_window;
    keep_screen_for_box();
    const std::string question = application_support(window).localized_text("#WAR_MAP_DIALOG_TEXT_4=") + " " +
                                 country_text(application_support(window)).item(id) +
                                 application_support(window).localized_text("#WAR_MAP_DIALOG_TEXT_5=");
    const int32_t answer = war_map_question_dialog().activate_dialog(
        *this, white_color, application_support(window).localized_text("#WAR_MAP_DIALOG_TEXT_3="), "", "", question);
    // The answer may come after the country went to war by other means: then nothing is declared.
    if (answer == MessageBoxDialog::yes_result && country(id).activation != Country::at_war) {
        const Options& options = *game_play_state(window).game->options;
        if (options.email || options.network) {
            auto record = std::make_shared<ReplayStruct>();
            record->type = declaration_of_war_record;
            record->country_id = id;
            game_play_state(window).replay_list.extend(record);
        }
        DialogHost(window).handle_declaration_of_war(id);
    }
    // Reached after yes and no alike; the warnings return earlier and leave the selection in
    // place.
    last_flag_highlighted = no_flag;
    flag_highlighted = false;
}

} // namespace qvk
