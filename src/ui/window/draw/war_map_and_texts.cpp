// The war map: the whole campaign map shrunk into a 1002 x 584 picture for the map dialogs, painted in
// blocks of 10 x 5 tiles on the map surface. And the texts written straight onto the map: the chat lines,
// and the debug layers that print one of the rules' integer maps on every tile.
#include <algorithm>
#include <string>

#include "model/resource.h"
#include "model/tile.h"
#include "support/draw_text_routines.h"
#include "support/failure.h"
#include "window/game_draw_window.h"

namespace qvk {

// Paints at the current map offset, so the caller sets the block's offset first. The order puts
// resources over the ground and borders over both.
void GameDrawWindow::paint_war_map_block()
{
    paint_ground_layers();
    draw_map_layer_on_map_surface(MapLayerKind::resource);
    if (borders) draw_border_on_map_surface();
}

// Gathers what every block depends on. A difference in this key makes draw_war_map_to_buffer erase
// the picture and forget all block keys.
std::vector<uint64_t> GameDrawWindow::war_map_key() const
{
    std::vector<uint64_t> key = ground_key();
    const Campaign& c = *game->campaign;
    // Going through uint32_t keeps a negative style from spreading its sign into the upper half.
    key.insert(key.end(), {uint64_t(borders), uint64_t(uint32_t(border_style)), c.resource_map.version()});
    return key;
}

std::vector<uint64_t> GameDrawWindow::war_map_block_key() const
{
    const Campaign& c = *game->campaign;
    const GroundLight light = ground_light();
    std::vector<uint64_t> key(light.bits.begin(), light.bits.end());
    // The bounds go in because positions off the map add no entry below; without them, the same
    // values could stand for different tiles.
    key.insert(key.end(), {uint64_t(uint32_t(light.first_x)), uint64_t(uint32_t(light.first_y)),
                           uint64_t(uint32_t(light.last_x)), uint64_t(uint32_t(light.last_y))});
    // The borders and weather borders of a tile look at its neighbours up to two columns and a row away.
    for (int32_t y = light.first_y - 1; y <= light.last_y + 1; ++y)
        for (int32_t x = light.first_x - 2; x <= light.last_x + 2; ++x) {
            if (!c.tile_map.valid_position(x, y)) continue;
            const Tile* t = c.tile_map.item(x, y).get();
            const Resource* r = c.resource_map.item(x, y).get();
            // Packs two ids into one number, the first in the upper 32 bits: country 2 under
            // control 1 gives 8589934593. All bits set marks a position without a tile, so an
            // absent entry still takes its place in the key.
            key.push_back(t ? uint64_t(uint32_t(t->country_id)) << 32 | uint32_t(t->control_id) : ~uint64_t(0));
            key.push_back(r ? uint64_t(uint32_t(r->id)) << 32 | uint32_t(r->index) : ~uint64_t(0));
        }
    return key;
}

// Walks the map in blocks, paints each changed block on the map surface at normal size and shrinks
// it into its cell of the picture. Blocks whose key is unchanged keep the pixels they already
// have.
void GameDrawWindow::draw_war_map_to_buffer()
{
    guarded_window(*this, "draw_war_map_to_buffer", [&] {
        if (!war_map_buffer_surface || !map_surface) return;
        // Taken before game_rect is narrowed below, as it must cover the full surface.
        const Rect whole{0, 0, game_rect.width() + 128, game_rect.height() + 64};
        const int32_t block_w = std::min(640, map_rect.width()), block_h = std::min(320, map_rect.height());
        const int32_t across = map_pixel_width(map_width) - 128, down = map_pixel_height(map_height) - 64;
        // Also guards the divisions by across and down that follow.
        if (across <= 0 || down <= 0 || block_w <= 0 || block_h <= 0) return;
        // Each block paints only its own tiles and one column and row beyond them, whose pictures reach into
        // it: the view is the block's while the war map is drawn.
        struct KeptView {
            GameDrawWindow& window;
            Rect game_rect;
            int32_t x, y;
            // Puts the view back on every way out, including an exception from a paint call. The
            // copies are taken before the view is changed, and that order must stay.
            ~KeptView()
            {
                window.war_map_block_read.reset();
                window.game_rect = game_rect;
                window.map_offset_x = x;
                window.map_offset_y = y;
            }
        } kept{*this, game_rect, map_offset_x, map_offset_y};
        game_rect.right = std::min(game_rect.right, game_rect.left + block_w + 64);
        game_rect.bottom = std::min(game_rect.bottom, game_rect.top + block_h + 64);
        // Rounds down: with across at 6400, a 640-pixel block becomes 100 wide, and ten of them
        // reach only 1000. The last column is therefore stretched to 1002 below, and the last row
        // likewise to 584.
        const int32_t dw = 1002 * block_w / across, dh = 584 * block_h / down;
        Rect source{64, 32, 64 + block_w, 32 + block_h};
        Rect target{0, 0, dw, dh};
        map_offset_x = map_offset_y = 0;
        // Drawn anew when anything all blocks read has changed, or the picture was written since.
        KeptWarMap last = std::move(kept_war_map);
        // Emptied before any drawing, so a failure or an exception on the way leaves no record and
        // the next call paints everything anew.
        kept_war_map = {};
        std::vector<uint64_t> key = war_map_key();
        const BitmapPtr& picture = war_map_buffer_surface->bitmap();
        if (key != last.key || last.picture.lock() != picture || last.version != picture->version()) {
            erase_surface(*war_map_buffer_surface, whole);
            last.blocks.clear();
        }
        bool drawn = true;
        size_t block = 0;
        while (map_offset_y <= map_height - 2) {
            map_offset_x = 0;
            source.right = source.left + block_w;
            target.left = 0;
            target.right = dw;
            while (map_offset_x <= map_width - 1) {
                std::vector<uint64_t> block_key = war_map_block_key();
                if (block >= last.blocks.size()) last.blocks.emplace_back();
                if (block_key != last.blocks[block]) {
                    war_map_block_read = source;
                    paint_war_map_block();
                    // A block of no columns (the map's last column alone) has nothing to shrink.
                    if (lost_surfaces())
                        drawn = false;
                    else if (!source.empty() && !target.empty()) {
                        const DisplayResult result =
                            war_map_buffer_surface->blt(target, *map_surface, source, DDBLT_WAIT);
                        log_direct_x_error("draw_war_map_to_buffer", result);
                        drawn = drawn && result == DD_OK;
                    }
                    // Stored even after a failed blit; that does no harm, since the whole record
                    // is dropped when drawn is false.
                    last.blocks[block] = std::move(block_key);
                }
                // Counts skipped blocks too, so a number means the same block on every call.
                ++block;
                map_offset_x += 10;
                target.left = target.right;
                target.right = target.left + dw;
                // The last block takes only the columns that remain. On a map 25 wide, the block
                // at offset 20 gets a source right edge of 320, which is four tiles from 64.
                if (target.right > 1002 || map_offset_x + 10 > map_width - 1) {
                    target.right = 1002;
                    source.right = 64 * (map_width - map_offset_x);
                }
            }
            map_offset_y += 5;
            target.top = target.bottom;
            target.bottom = target.top + dh;
            // The same for the last row: on a map 12 high, offset 10 gives a bottom edge of 96,
            // one row of 64 below the top at 32.
            if (target.bottom > 584 || map_offset_y + 5 > map_height - 1) {
                target.bottom = 584;
                source.bottom = 64 * (map_height - map_offset_y) - 32;
            }
        }
        if (!drawn) return;
        last.key = std::move(key);
        last.picture = picture;
        last.version = picture->version();
        kept_war_map = std::move(last);
    });
}

void GameDrawWindow::reset_war_map_surface()
{
    guarded_window(*this, "reset_war_map_surface", [&] {
        if (!lost_surfaces()) draw_war_map_to_buffer();
    });
}

// Writes the chat lines from the top left down. Each drawing restarts timer 3, so its 8 seconds
// run from the latest one, even when the list is empty.
void GameDrawWindow::draw_chat_list_on_map_surface()
{
    guarded_window(*this, "draw_chat_list_on_map_surface", [&] {
        if (lost_surfaces()) return;
        with_surface_dc(map_surface, [&](DeviceContext& dc) {
            Rect line{67, 37, game_rect.width() + 64, 57};
            kill_timer(3);
            for (const ChatStruct& chat : chat_list) {
                draw_text_in_rectangle(dc, dc, " " + chat.string, line, text_left, arial_15_bold_font(), chat.color,
                                       black_color, false, false, true);
                // Lines are 20 pixels high but step by 17, so the third starts at 71 and
                // neighbours overlap by 3.
                line = line.offset(0, 17);
            }
            set_timer(3, 8000);
        });
    });
}

// Prints one number per visible tile, in a 24 by 22 box within it. Positions outside the map are
// skipped, so the view may reach past the edge. The font is created on the first call and reused.
void GameDrawWindow::draw_integer_map_values(const Map<int32_t>& values)
{
    static const FontPtr font = create_font(LogicalFont{"Arial", 24, 700, false});
    const MapView view = map_view();
    with_surface_dc(map_surface, [&](DeviceContext& dc) {
        for (int32_t y = map_offset_y; y < map_offset_y + qvk::max_visible_vertical_tiles(view); ++y)
            for (int32_t x = map_offset_x; x < map_offset_x + qvk::max_visible_horizontal_tiles(view); ++x) {
                if (!values.valid_position(x, y)) continue;
                const Point o = tile_origin(view, x, y);
                draw_text_in_rectangle(dc, dc, std::to_string(values.item(x, y)),
                                       {o.x + 53, o.y + 22, o.x + 77, o.y + 44}, text_centred, font, white_color,
                                       black_color, false, false, false);
            }
    });
}

// Does nothing outside an AI turn.
void GameDrawWindow::draw_ai_fow_values_on_map_surface()
{
    guarded_window(*this, "draw_ai_fow_values_on_map_surface", [&] {
        if (lost_surfaces() || !ai_turn) return;
        const Map<Fog>& fog = game->campaign->ai_fog_of_war_map;
        // Given the fog map's own size, so the cell-by-cell copy below fits exactly and each
        // number stays at its tile.
        Map<int32_t> numbers(fog.width(), fog.height());
        std::transform(fog.cells().begin(), fog.cells().end(), numbers.write_cells().begin(), fog_index);
        draw_integer_map_values(numbers);
    });
}

void GameDrawWindow::draw_naval_connection_values_on_map_surface()
{
    guarded_window(*this, "draw_naval_connection_values_on_map_surface", [&] {
        if (!lost_surfaces()) draw_integer_map_values(game->naval_connection_map);
    });
}

void GameDrawWindow::draw_land_supply_values_on_map_surface()
{
    guarded_window(*this, "draw_land_supply_values_on_map_surface", [&] {
        if (!lost_surfaces()) draw_integer_map_values(game->supply_map);
    });
}

} // namespace qvk
