// The frame of the game screen in the client buffer: the background, the info bar, the three boxes under
// the map, the flag and MPP box, the black frame round the map, and the map view copied in last. Each
// panel has a twin that draws it at the same place straight onto the window.
#include <algorithm>

#include "model/campaign.h"
#include "model/country.h"
#include "support/drawing_routines.h"
#include "support/failure.h"
#include "support/political_alignments.h"
#include "window/game_draw_window.h"

namespace qvk {

namespace {

// Composes the game screen in client_buffer_dc and then shows it on the window with a single copy.
// Places are worked out again on each call from bitmap sizes, game_rect and the paddings, so a
// missing bitmap counts as zero wide and the boxes beside it close up. draw_reset_buffer_dc paints
// from back to front, and later steps cover earlier ones; draw_client_buffer_to_screen makes the
// result visible. The twins that draw on client_dc bypass the buffer, so what they draw lasts
// until the next full copy.
int32_t width_of(const BitmapPtr& b) { return b ? b->width() : 0; }
int32_t height_of(const BitmapPtr& b) { return b ? b->height() : 0; }

} // namespace

ScreenLayout GameDrawWindow::screen_layout() const
{
    ScreenLayoutInputs in;
    in.main_window_width = main_window_width;
    in.width_padding = width_padding;
    in.game_rect = game_rect;
    in.info_bar_width = width_of(info_bar_bitmap);
    in.info_bar_height = height_of(info_bar_bitmap);
    in.unit_box_width = width_of(unit_box_bitmap);
    in.date_mini_map_box_width = width_of(date_mini_map_box_bitmap);
    in.resource_box_width = width_of(resource_box_bitmap);
    in.mini_map_rect_width = mini_map_rect().width();
    return ScreenLayout(in);
}

void GameDrawWindow::draw_panel(DeviceContext& dc, const BitmapPtr& panel, int32_t x, int32_t y)
{
    if (panel) draw_bitmap(dc, panel, x, y, panel->width(), panel->height());
}

// Centres the bar on half the window width, shifted by the padding, a fixed 7 and the map's left
// edge. With a window 1024 wide, a bar 801 wide, no padding and game_rect.left at 10, x is 512 -
// 400 - 0 - 7 + 10 = 115. The bar's lower edge ends 2 pixels above the map.
Point GameDrawWindow::info_bar_place() const
{
    const int32_t w = main_window_width;
    return {w / 2 - width_of(info_bar_bitmap) / 2 - width_padding - 7 + game_rect.left,
            game_rect.top - 2 - height_of(info_bar_bitmap)};
}

Point GameDrawWindow::unit_box_place() const
{
    // The three boxes are centred as one row, so their widths are added before halving; the other
    // two boxes then chain off this place. Widths 300, 201 and 300 give 801, and with a window
    // 1024 wide, no padding and game_rect.left at 10 they start at x = 115, 415 and 616. Changing
    // the width of one bitmap moves the whole row.
    const int32_t boxes =
        width_of(unit_box_bitmap) + width_of(date_mini_map_box_bitmap) + width_of(resource_box_bitmap);
    return {main_window_width / 2 - boxes / 2 - width_padding - 7 + game_rect.left, game_rect.bottom + 2};
}

Point GameDrawWindow::date_mini_map_box_place() const
{
    const Point unit_box = unit_box_place();
    return {unit_box.x + width_of(unit_box_bitmap), unit_box.y};
}

Point GameDrawWindow::resource_box_place() const
{
    const Point date_box = date_mini_map_box_place();
    return {date_box.x + width_of(date_mini_map_box_bitmap), date_box.y};
}

Point GameDrawWindow::flag_mpp_box_place() const
{
    // The top hangs on the bottom of the eighth menu button, so the box follows the button column
    // when the layout moves it.
    return {game_rect.right + 2, screen_layout().game_menu_button_rectangle_8().bottom};
}

void GameDrawWindow::draw_reset_buffer_dc()
{
    guarded_window(*this, "draw_reset_buffer_dc", [&] {
        if (!client_buffer_dc) return;
        // This step blackens the whole buffer, so it has to come first. It leaves out the date and
        // mini-map box and the flag box, because the date and MPP steps below paint those
        // themselves before writing on them.
        draw_panels_on_black_to_buffer_dc();
        draw_date_text_to_buffer_dc();
        draw_scroll_box_to_buffer_dc(map_offset_x, map_offset_y);
        draw_mpp_text_to_buffer_dc();
        draw_all_game_menu_buttons_to_buffer_dc();
        draw_black_map_box_to_buffer_dc();
        // The other side's moves reach a network game's map between rebuilds.
        if (game && game->options && game->options->network) draw_map_layers_on_map_surface();
        draw_map_to_buffer_dc();
        // Comes after the panels because the message step repaints the info bar and writes on it.
        // Repeating it here keeps the prompt on the bar through a rebuild while one of these three
        // modes is on.
        if (operating_unit || unloading_unit || placing_new_unit)
            draw_message_text_to_buffer_dc(localized_text("#OPERATIONAL_MOVEMENT_TEXT_3="));
        draw_timer_text_to_buffer_dc();
    });
}

// Needs client_buffer_dc to exist; draw_reset_buffer_dc tests it before calling.
void GameDrawWindow::draw_panels_on_black_to_buffer_dc()
{
    client_buffer_dc->bit_blt(0, 0, main_window_width, main_window_height, BLACKNESS);
    draw_background_to_buffer_dc();
    draw_info_bar_to_buffer_dc();
    draw_unit_box_to_buffer_dc();
    draw_resource_box_to_buffer_dc();
}

void GameDrawWindow::draw_client_buffer_to_screen()
{
    guarded_window(*this, "draw_client_buffer_to_screen", [&] {
        if (client_dc && client_buffer_dc)
            client_dc->bit_blt(0, 0, main_window_width, main_window_height, *client_buffer_dc, 0, 0, SRCCOPY);
    });
}

void GameDrawWindow::draw_background_to_buffer_dc()
{
    guarded_window(*this, "draw_background_to_buffer_dc", [&] {
        // A bitmap of zero width or height has to be turned away here: it would make a loop step
        // of 0 below, and the loop would not end.
        if (!client_buffer_dc || !background_bitmap || background_bitmap->width() <= 0 ||
            background_bitmap->height() <= 0)
            return;
        const int32_t step_x = background_bitmap->width(), step_y = background_bitmap->height();
        // Tiles from the padding corner to 64 pixels past the map's width and 128 past its height.
        // With padding 8, a map 960 wide and a tile 256 wide, the limit is 1032 and columns start
        // at 8, 264, 520 and 776. The last column or row may reach beyond the limit, since whole
        // tiles are drawn.
        for (int32_t x = width_padding; x < width_padding + game_rect.width() + 64; x += step_x)
            for (int32_t y = height_padding; y < height_padding + game_rect.height() + 128; y += step_y)
                draw_panel(*client_buffer_dc, background_bitmap, x, y);
    });
}

void GameDrawWindow::draw_black_map_box_to_buffer_dc()
{
    guarded_window(*this, "draw_black_map_box_to_buffer_dc", [&] {
        if (!client_buffer_dc) return;
        DeviceContext& dc = *client_buffer_dc;
        // The old pen is kept and selected again at the end, so later line drawing on the shared
        // buffer does not inherit this one.
        const Pen previous = dc.select_pen(Pen::solid(black_color, 2));
        const Rect& g = game_rect;
        // The four lines run one pixel outside game_rect. For a rectangle from (10, 20) to (970,
        // 680) they lie at y = 19 and 681 and at x = 9 and 971; the left line starts one pixel
        // higher to close the corner.
        dc.move_to(g.left - 1, g.top - 1);
        dc.line_to(g.right + 1, g.top - 1);
        dc.move_to(g.left - 1, g.top - 2);
        dc.line_to(g.left - 1, g.bottom + 1);
        dc.move_to(g.right + 1, g.top - 1);
        dc.line_to(g.right + 1, g.bottom + 1);
        dc.move_to(g.left - 1, g.bottom + 1);
        dc.line_to(g.right + 1, g.bottom + 1);
        dc.select_pen(previous);
    });
}

// Defines two members from one panel name: the name is pasted into the method names and into the
// labels given to guarded_window. The place is asked for at drawing time, so a changed bitmap or
// game_rect takes effect on the next draw.
#define QVK_PANEL_TWINS(panel, bitmap, place)                                                                          \
    void GameDrawWindow::draw_##panel##_to_buffer_dc()                                                                 \
    {                                                                                                                  \
        guarded_window(*this, "draw_" #panel "_to_buffer_dc", [&] {                                                    \
            if (client_buffer_dc) draw_panel(*client_buffer_dc, bitmap, place().x, place().y);                         \
        });                                                                                                            \
    }                                                                                                                  \
    void GameDrawWindow::draw_##panel##_to_screen()                                                                    \
    {                                                                                                                  \
        guarded_window(*this, "draw_" #panel "_to_screen", [&] {                                                       \
            if (client_dc) draw_panel(*client_dc, bitmap, place().x, place().y);                                       \
        });                                                                                                            \
    }

// These lines expand to definitions alone, so a new panel also needs both members declared in the
// class, with a bitmap and a place method.
QVK_PANEL_TWINS(info_bar, info_bar_bitmap, info_bar_place)
QVK_PANEL_TWINS(unit_box, unit_box_bitmap, unit_box_place)
QVK_PANEL_TWINS(date_mini_map_box, date_mini_map_box_bitmap, date_mini_map_box_place)
QVK_PANEL_TWINS(resource_box, resource_box_bitmap, resource_box_place)
QVK_PANEL_TWINS(flag_mpp_box, flag_mpp_box_bitmap, flag_mpp_box_place)

#undef QVK_PANEL_TWINS

std::vector<int32_t> GameDrawWindow::mpp_flag_country_ids() const
{
    // Lists allied majors first, then axis ones, by rising id within a side; neutral countries are
    // left out. If 1 and 3 are allied and 2 and 5 axis, the result is 1, 3, 2, 5. The position in
    // this list decides the slot, and flags and MPP values both use it, so they stay paired.
    std::vector<int32_t> ids;
    if (!game || !game->campaign) return ids;
    const Campaign& c = *game->campaign;
    for (const Alignment alignment : {Alignment::allied, Alignment::axis})
        for (int32_t id = 1; id <= 6; ++id) {
            const Country* major = country(id);
            // A surrendered major loses its slot only when the campaign has objectives; otherwise
            // it stays in the list.
            if (major && major->alignment == alignment && !(c.objectives && major->surrendered)) ids.push_back(id);
        }
    return ids;
}

void GameDrawWindow::draw_mpp_flags(DeviceContext& dc)
{
    if (!flag_sprite_dc) return;
    const auto rects = screen_layout().mpp_flag_rectangles();
    const std::vector<int32_t> ids = mpp_flag_country_ids();
    // Rectangles are read from index 1, so the id at k goes to rectangle k + 1. A country without
    // a flag sprite leaves its slot bare and does not shift the ones after it.
    for (size_t k = 0; k < ids.size() && k < 6; ++k)
        if (const Sprite* flag = flag_sprite_array.find(ids[k]))
            draw_sprite_bitmap(dc, rects[k + 1].left, rects[k + 1].top, *flag_sprite_dc, *flag, false);
}

void GameDrawWindow::draw_mpp_flags_to_buffer_dc()
{
    guarded_window(*this, "draw_mpp_flags_to_buffer_dc", [&] {
        if (client_buffer_dc) draw_mpp_flags(*client_buffer_dc);
    });
}

void GameDrawWindow::draw_mpp_flags_to_screen()
{
    guarded_window(*this, "draw_mpp_flags_to_screen", [&] {
        if (client_dc) draw_mpp_flags(*client_dc);
    });
}

void GameDrawWindow::draw_industry_to_buffer_dc()
{
    guarded_window(*this, "draw_industry_to_buffer_dc", [&] {
        if (!client_buffer_dc || !industry_dc) return;
        const ScreenLayout layout = screen_layout();
        // The icon ends 2 pixels left of the industry figure. right_text_rectangle in
        // info_bar_texts.cpp reserves room with the same arithmetic, so the two must change
        // together.
        draw_sprite_bitmap(*client_buffer_dc,
                           layout.info_bar_industry_text_rectangle().left - 2 - width_of(industry_bitmap),
                           layout.info_bar_right_text_rectangle().top + 3, *industry_dc, industry_sprite, true);
    });
}

void GameDrawWindow::draw_interceptor_escort_to_screen(bool right, int32_t text_width)
{
    guarded_window(*this, "draw_interceptor_escort_to_screen", [&] {
        if (!client_dc || !interceptor_escort_dc) return;
        const Rect middle = screen_layout().info_bar_middle_text_rectangle();
        const int32_t m = middle.left + middle.width() / 2;
        // A few pixels clear of the centred text's ends.
        const int32_t away = std::max(72, text_width / 2 + text_width % 2 + 4);
        const int32_t x = right ? m + away : m - away - interceptor_escort_sprite.width;
        draw_sprite_bitmap(*client_dc, x, middle.top + 1, *interceptor_escort_dc, interceptor_escort_sprite, true);
    });
}

void GameDrawWindow::draw_box_sprite_to_screen(const SurfacePtr& sheet, const SpriteArray& sprites, int32_t number,
                                               Point at, std::string_view label)
{
    const Sprite* sprite = sprites.find(number);
    if (!sprite || !sheet) return;
    if (full_screen) {
        // DirectDraw cannot blit with a lost surface, so the sprite is skipped for this draw when
        // either one is lost. The blit goes to the primary surface, hence the shift from client
        // coordinates.
        if (primary_surface && primary_surface->is_lost() == DD_OK && sheet->is_lost() == DD_OK)
            blit_sprite(*primary_surface, {at.x + primary_to_client_x(), at.y + primary_to_client_y()}, *sheet, *sprite,
                        label);
        return;
    }
    if (!client_dc) return;
    // In a window the sprite first goes into a temporary bitmap of its own size. Its top left
    // pixel then serves as the transparent colour, so sprite art must have background in that
    // corner.
    DeviceContext memory = client_dc->create_compatible();
    memory.select_bitmap(create_compatible_bitmap(*client_dc, sprite->width, sprite->height));
    sheet->blt_to_dc(memory, sprite->source_rect(), {0, 0, sprite->width, sprite->height});
    draw_transparent_bitmap(*client_dc, at.x, at.y, sprite->width, sprite->height, memory, 0, 0,
                            memory.get_pixel(0, 0));
}

} // namespace qvk
