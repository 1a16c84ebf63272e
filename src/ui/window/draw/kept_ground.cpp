// The ground of the map kept between repaints: the tiles, the weather's borders and storms, the national
// colours, rivers, terrain, roads and railways, as the first passes painted them onto the map surface,
// copied aside with a key of everything those passes read. A repaint whose key is the same copies the kept
// ground back instead of painting it again; only what lies above it (convoys, grid, borders, units,
// resources, marks) is painted each time. A scroll, or a change of the lit tiles alone, moves the kept ground
// with the view and paints the passes again only over the boxes of the tiles that differ, the pictures cut
// to those boxes.
#include <algorithm>
#include <bit>
#include <tuple>

#include "model/tile.h"
#include "support/draw_text_routines.h"
#include "support/failure.h"
#include "support/months_and_seasons.h"
#include "support/tile_geometry.h"
#include "window/game_draw_window.h"
#include "window/surface_table.h"

namespace qvk {

namespace {

void add_rect(std::vector<uint64_t>& key, const Rect& r)
{
    key.insert(key.end(), {uint64_t(uint32_t(r.left)), uint64_t(uint32_t(r.top)), uint64_t(uint32_t(r.right)),
                           uint64_t(uint32_t(r.bottom))});
}

uint64_t address(const void* p) { return uint64_t(reinterpret_cast<uintptr_t>(p)); }

// The cells of a grid over `bounds`, each marked or not; a box marks the cells it touches. A row of cells is
// a row of bits, so that a box is marked, tested and read back a word of cells at a time.
class KeptGroundCells {
public:
    static constexpr int32_t cell = 16;
    explicit KeptGroundCells(const Rect& bounds)
        : bounds_(bounds), columns_(std::max((bounds.width() + cell - 1) / cell, 0)),
          rows_(std::max((bounds.height() + cell - 1) / cell, 0)), words_((columns_ + 63) / 64),
          bits_(size_t(words_) * size_t(rows_), 0)
    {}
    int32_t count() const { return columns_ * rows_; }
    bool any() const { return marked_ != 0; }
    int32_t marked() const { return marked_; }
    void mark(const Rect& box)
    {
        const Span s = touched(box);
        for (int32_t j = s.top; j < s.bottom; ++j)
            for_words(j, s.left, s.right, [&](uint64_t& word, uint64_t mask) {
                marked_ += std::popcount(mask & ~word);
                word |= mask;
                return false;
            });
    }
    // Marks the cells that lie wholly inside the box.
    void mark_inside(const Rect& box) { mark(inner(box)); }
    bool meets(const Rect& box) const
    {
        const Span s = touched(box);
        for (int32_t j = s.top; j < s.bottom; ++j)
            if (for_words(j, s.left, s.right, [](uint64_t word, uint64_t mask) { return (word & mask) != 0; }))
                return true;
        return false;
    }
    bool covers(const Rect& box) const
    {
        const Span s = touched(box);
        for (int32_t j = s.top; j < s.bottom; ++j)
            if (for_words(j, s.left, s.right, [](uint64_t word, uint64_t mask) { return (word & mask) != mask; }))
                return false;
        return true;
    }
    // Boxes over the marked cells that never overlap, the cells joined along each row; with `but`, a grid
    // over the same bounds, only over the cells marked here and not there.
    std::vector<Rect> boxes(const KeptGroundCells* but = nullptr) const
    {
        std::vector<Rect> cover;
        for (int32_t j = 0; j < rows_; ++j) {
            const auto in = [&](int32_t w) {
                const size_t n = size_t(j) * size_t(words_) + size_t(w);
                return bits_[n] & ~(but ? but->bits_[n] : 0);
            };
            // A run of marked cells may go on across words: it ends at the first cell not marked.
            int32_t first = -1;
            for (int32_t w = 0; w < words_; ++w)
                for (uint64_t word = in(w), at = 0; at < 64;) {
                    const uint64_t rest = word >> at;
                    if (first < 0) {
                        if (rest == 0) break;
                        at += uint64_t(std::countr_zero(rest));
                        first = w * 64 + int32_t(at);
                    } else {
                        const uint64_t ones = uint64_t(std::countr_one(rest));
                        at += ones;
                        if (at < 64) {
                            cover.push_back(row_box(j, first, w * 64 + int32_t(at)));
                            first = -1;
                        }
                    }
                }
            if (first >= 0) cover.push_back(row_box(j, first, columns_));
        }
        return cover;
    }

private:
    // Cells [left, right) of rows [top, bottom).
    struct Span {
        int32_t left = 0, top = 0, right = 0, bottom = 0;
    };
    Span touched(const Rect& box) const
    {
        const Rect r = box.intersect(bounds_).offset(-bounds_.left, -bounds_.top);
        if (r.empty()) return {};
        return {r.left / cell, r.top / cell, (r.right - 1) / cell + 1, (r.bottom - 1) / cell + 1};
    }
    // The box over the cells whose part inside the bounds lies wholly in `box` (a cell at the bounds' edge
    // may be cut by them).
    Rect inner(const Rect& box) const
    {
        const Rect r = box.offset(-bounds_.left, -bounds_.top);
        const auto first = [](int32_t from) { return from <= 0 ? 0 : (from + cell - 1) / cell; };
        const auto end = [](int32_t to, int32_t size, int32_t cells) { return to >= size ? cells : to / cell; };
        const int32_t left = first(r.left), top = first(r.top), right = end(r.right, bounds_.width(), columns_),
                      bottom = end(r.bottom, bounds_.height(), rows_);
        if (left >= right || top >= bottom) return {};
        return Rect{left * cell, top * cell, right * cell, bottom * cell}.offset(bounds_.left, bounds_.top);
    }
    Rect row_box(int32_t j, int32_t first, int32_t end) const
    {
        return Rect{first * cell, j * cell, std::min(end * cell, bounds_.width()),
                    std::min((j + 1) * cell, bounds_.height())}
            .offset(bounds_.left, bounds_.top);
    }
    // Calls `visit` with each word of row j that holds cells of [left, right) and the mask of those cells,
    // until it returns true; true then.
    template <class Word, class Visit>
    static bool visit_words(Word* row, int32_t left, int32_t right, Visit&& visit)
    {
        for (int32_t w = left / 64; w <= (right - 1) / 64 && left < right; ++w) {
            const int32_t a = std::max(left - w * 64, 0), b = std::min(right - w * 64, 64);
            const uint64_t mask = (b == 64 ? ~uint64_t(0) : (uint64_t(1) << b) - 1) & ~((uint64_t(1) << a) - 1);
            if (visit(row[w], mask)) return true;
        }
        return false;
    }
    template <class Visit>
    bool for_words(int32_t j, int32_t left, int32_t right, Visit&& visit)
    {
        return visit_words(bits_.data() + size_t(j) * size_t(words_), left, right, visit);
    }
    template <class Visit>
    bool for_words(int32_t j, int32_t left, int32_t right, Visit&& visit) const
    {
        return visit_words(bits_.data() + size_t(j) * size_t(words_), left, right, visit);
    }

    Rect bounds_;
    int32_t columns_, rows_, words_;
    std::vector<uint64_t> bits_;
    int32_t marked_ = 0;
};

// Boxes that cover the given ones (inside `bounds`) and never overlap, so that each pixel is copied once:
// the cells of a grid that the boxes touch, joined along each row of cells. The sprites of a unit stand on
// one another, and a copy per sprite would copy most of the map's units twice or more.
std::vector<Rect> covering_boxes(const std::vector<Rect>& boxes, const Rect& bounds)
{
    KeptGroundCells touched(bounds);
    for (const Rect& b : boxes) touched.mark(b);
    return touched.boxes();
}

// A number for a copy, the same for copies that compare equal: what the matching below compares first.
uint64_t blit_hash(const OverlayBlit& b)
{
    uint64_t h = 0x9E3779B97F4A7C15u;
    const auto mix = [&h](uint64_t v) {
        h ^= v + 0x9E3779B97F4A7C15u + (h << 6) + (h >> 2);
        h *= 0xBF58476D1CE4E5B9u;
    };
    mix(address(b.pixels));
    mix(b.version);
    mix(b.key);
    mix(uint64_t(uint32_t(b.from.left)) << 32 | uint32_t(b.from.top));
    mix(uint64_t(uint32_t(b.from.right)) << 32 | uint32_t(b.from.bottom));
    mix(uint64_t(uint32_t(b.at.x)) << 32 | uint32_t(b.at.y));
    if (b.text) {
        mix(std::hash<std::string>{}(b.text->text));
        mix(address(b.text->font.get()));
        mix(b.text->color);
    }
    return h;
}

// The cells where the two lists of copies leave different pixels over the same ground. The copies of the
// two lists are matched in order, each to an equal one, skipping over those that have no match near by
// (a unit gone, the copies of a column come into the view): a cell that no unmatched copy touches has the
// same copies in the same order in both lists. The unmatched copies mark the cells they touch.
KeptGroundCells changed_cells(const std::vector<OverlayBlit>& before, const std::vector<OverlayBlit>& now,
                              const Rect& bounds)
{
    // How far ahead a copy's match is looked for.
    constexpr size_t reach = 512;
    KeptGroundCells changed(bounds);
    std::vector<uint64_t> a(before.size()), b(now.size());
    std::transform(before.begin(), before.end(), a.begin(), blit_hash);
    std::transform(now.begin(), now.end(), b.begin(), blit_hash);
    // How many copies of `in` from `first` on come before one equal to `copy`; `reach` when none near by.
    const auto distance = [](const std::vector<OverlayBlit>& in, const std::vector<uint64_t>& hashes, size_t first,
                             const OverlayBlit& copy, uint64_t hash) {
        const size_t last = std::min(hashes.size(), first + reach);
        for (size_t k = first; k < last; ++k)
            if (hashes[k] == hash && in[k] == copy) return k - first;
        return reach;
    };
    size_t i = 0, j = 0;
    while (i < before.size() && j < now.size()) {
        if (a[i] == b[j] && before[i] == now[j]) {
            ++i;
            ++j;
            continue;
        }
        const size_t gone = distance(before, a, i + 1, now[j], b[j]) + 1,
                     come = distance(now, b, j + 1, before[i], a[i]) + 1;
        if (gone <= reach && gone <= come) {
            for (const size_t end = i + gone; i < end; ++i) changed.mark(before[i].box());
        } else if (come <= reach) {
            for (const size_t end = j + come; j < end; ++j) changed.mark(now[j].box());
        } else {
            changed.mark(before[i++].box());
            changed.mark(now[j++].box());
        }
    }
    for (; i < before.size(); ++i) changed.mark(before[i].box());
    for (; j < now.size(); ++j) changed.mark(now[j].box());
    return changed;
}

// The same boxes with the runs of the same columns in consecutive rows joined: a picture cut to them is
// copied in fewer pieces.
std::vector<Rect> joined_down(std::vector<Rect> boxes)
{
    std::sort(boxes.begin(), boxes.end(), [](const Rect& a, const Rect& b) {
        return std::tie(a.left, a.right, a.top) < std::tie(b.left, b.right, b.top);
    });
    std::vector<Rect> joined;
    for (const Rect& b : boxes)
        if (!joined.empty() && joined.back().left == b.left && joined.back().right == b.right &&
            joined.back().bottom == b.top)
            joined.back().bottom = b.bottom;
        else
            joined.push_back(b);
    return joined;
}

// Calls `piece` with each copy of [first, last) that meets a marked cell of `cells` and each part of it inside
// `boxes`, the boxes over those cells (a text whole: it is never written in pieces). The boxes are listed by
// the rows of cells they span, so that a copy meets only the boxes of its own rows.
template <class Piece>
void pieces_in_cells(const OverlayBlit* first, const OverlayBlit* last, const KeptGroundCells& cells,
                     const std::vector<Rect>& boxes, const Rect& bounds, Piece&& piece)
{
    constexpr int32_t cell = KeptGroundCells::cell;
    const int32_t rows = (bounds.height() + cell - 1) / cell;
    const auto row_of = [&](int32_t y) { return std::clamp((y - bounds.top) / cell, 0, rows - 1); };
    // The boxes of row r of cells are of_row[start[r], start[r + 1]).
    std::vector<uint32_t> start(size_t(std::max(rows, 0)) + 1, 0);
    for (const Rect& b : boxes)
        for (int32_t r = row_of(b.top); r <= row_of(b.bottom - 1); ++r) ++start[size_t(r) + 1];
    for (size_t r = 1; r < start.size(); ++r) start[r] += start[r - 1];
    std::vector<uint32_t> of_row(start.back()), filled(start.begin(), start.end() - 1);
    for (uint32_t k = 0; k < boxes.size(); ++k)
        for (int32_t r = row_of(boxes[k].top); r <= row_of(boxes[k].bottom - 1); ++r) of_row[filled[size_t(r)]++] = k;
    for (; first != last; ++first) {
        const OverlayBlit& b = *first;
        if (!cells.meets(b.box())) continue;
        if (b.text) {
            piece(b, b.box());
            continue;
        }
        const Rect box = b.box().intersect(bounds);
        const int32_t top = row_of(box.top);
        for (int32_t r = top; r <= row_of(box.bottom - 1); ++r)
            for (uint32_t i = start[size_t(r)]; i < start[size_t(r) + 1]; ++i) {
                const uint32_t k = of_row[i];
                // A box of several rows is met once, in the first row the two share.
                if (r != top && row_of(boxes[k].top) != r) continue;
                if (const Rect part = box.intersect(boxes[k]); !part.empty()) piece(b, part);
            }
    }
}

// The copies [first, last) asked for again right after they were made, over what they left: a sprite's
// copy sets its pixels to the sheet's, so it changes nothing, but a text blends with what lies under it and
// darkens its edges again. Only the cells of the texts change: there every copy is made again, in order, cut
// to them.
// True when the sprite's copy sets every pixel of the box: the box lies in it and no pixel of its sheet there
// is the colour left out.
bool sets_every_pixel(const OverlayBlit& sprite, const Rect& box)
{
    if (sprite.text || !sprite.pixels || sprite.key == ~uint64_t(0) || sprite.box().intersect(box) != box) return false;
    const ColorRef key = ColorRef(sprite.key) & color_bits;
    const int32_t dx = sprite.from.left - sprite.at.x, dy = sprite.from.top - sprite.at.y;
    for (int32_t y = box.top; y < box.bottom; ++y) {
        const ColorRef* row = sprite.pixels->row(y + dy) + dx;
        for (int32_t x = box.left; x < box.right; ++x)
            if ((row[x] & color_bits) == key) return false;
    }
    return true;
}

std::vector<OverlayBlit> copies_over_texts(const OverlayBlit* first, const OverlayBlit* last, const Rect& bounds)
{
    // A text wholly over the pixels a sprite's copy sets is covered again by that copy, whatever the order:
    // it changes nothing either. The sprite under a unit's text is one of its own copies, near by in order.
    constexpr ptrdiff_t near_by = 16;
    KeptGroundCells texts(bounds);
    for (const OverlayBlit* b = first; b != last; ++b) {
        if (!b->text) continue;
        const Rect box = b->box().intersect(bounds);
        bool covered = box.empty();
        for (const OverlayBlit* s = std::max(first, b - near_by); !covered && s != std::min(last, b + near_by); ++s)
            covered = sets_every_pixel(*s, box);
        if (!covered) texts.mark(b->box());
    }
    std::vector<OverlayBlit> again;
    if (!texts.any()) return again;
    pieces_in_cells(first, last, texts, joined_down(texts.boxes()), bounds,
                    [&](const OverlayBlit& b, const Rect& part) {
                        OverlayBlit cut = b;
                        if (!b.text) {
                            cut.from = Rect::from_size(b.from.left + part.left - b.at.x, b.from.top + part.top - b.at.y,
                                                       part.width(), part.height());
                            cut.at = {part.left, part.top};
                        }
                        again.push_back(std::move(cut));
                    });
    return again;
}

} // namespace

std::vector<uint64_t> GameDrawWindow::ground_key() const
{
    const Campaign& c = *game->campaign;
    const Options& options = *game->options;
    std::vector<uint64_t> key;
    key.reserve(512);
    // Where the ground lies: the surface and the view (its scroll position is the ground light's).
    key.insert(key.end(), {address(map_surface.get()), uint64_t(map_surface->width()), uint64_t(map_surface->height()),
                           uint64_t(uint32_t(map_width)), uint64_t(uint32_t(map_height))});
    add_rect(key, game_rect);
    add_rect(key, map_rect);
    // What it is painted from: the sheets, their pixels and cells.
    for (const SheetSurface& sheet : sheet_surfaces()) {
        const SurfacePtr& s = this->*sheet.surface;
        key.push_back(address(s.get()));
        if (!s) continue;
        key.insert(key.end(),
                   {uint64_t(s->is_lost()), s->color_key() ? uint64_t(s->color_key()->low) : 1u << 31,
                    s->pixels_read() ? address(s->bitmap().get()) : 0, s->pixels_read() ? s->bitmap()->version() : 0});
        if (sheet.sprite_array) {
            const SpriteArray& cells = this->*sheet.sprite_array;
            key.insert(key.end(), {uint64_t(cells.count()), address(cells.find(1))});
        }
    }
    // The campaign's layers, owners, weather and season, and the switches the passes read.
    // The tiles' holders are the ground light's, tile by tile.
    key.insert(key.end(), {address(&c), c.map_layers_version(), c.weather_map.version(),
                           uint64_t(uint32_t(season_index(c.season))), uint64_t(options.weather),
                           uint64_t(national_colors), uint64_t(three_d_units), uint64_t(playing_replay),
                           uint64_t(terrain_position_selected), uint64_t(uint32_t(last_terrain_position_selected.x)),
                           uint64_t(uint32_t(last_terrain_position_selected.y))});
    for (int32_t i = 1; i <= c.weather_zone_list.count(); ++i) {
        const Weather* w = c.weather_zone_list.i_th(i).get();
        key.push_back(address(w));
        if (w)
            key.insert(key.end(), {uint64_t(uint32_t(w->zone)), uint64_t(uint32_t(w->primary)),
                                   uint64_t(uint32_t(w->secondary)), uint64_t(uint32_t(w->sea))});
    }
    return key;
}

GameDrawWindow::GroundLight GameDrawWindow::ground_light() const
{
    // The tiles lit by the current order: the layers' light pictures, the storms' and the weather borders'.
    const Campaign& c = *game->campaign;
    const Map<Fog>& fog = fog_map_in_force();
    const bool border_fog_differs = &fog != &c.fog_of_war_map;
    const bool weather = game->options->weather;
    const MapView view = map_view();
    GroundLight light{map_offset_x, map_offset_y, last_painted_column(view), last_painted_row(view), {}, {}};
    light.bits.reserve(size_t(std::max(light.last_x - light.first_x + 1, 0)) *
                       size_t(std::max(light.last_y - light.first_y + 1, 0)));
    light.holders.reserve(light.bits.capacity());
    for (int32_t y = light.first_y; y <= light.last_y; ++y)
        for (int32_t x = light.first_x; x <= light.last_x; ++x) {
            const MapPosition p(x, y);
            const bool lit = light_sheet_rule(p, fog);
            uint8_t bits = uint8_t(lit);
            if (weather)
                bits |= uint8_t(storm_light_test(p)) << 1 |
                        uint8_t(border_fog_differs ? light_sheet_rule(p, c.fog_of_war_map) : lit) << 2;
            light.bits.push_back(bits);
            const Tile* t = c.tile_map.item(x, y).get();
            light.holders.push_back(t ? uint64_t(uint32_t(t->country_id)) << 32 | uint32_t(t->control_id)
                                      : ~uint64_t(0));
        }
    return light;
}

Point GameDrawWindow::ground_cell() const
{
    Point cell{TileConstants::tile_picture_width, TileConstants::row_pixel_height};
    for (const SpriteArray* sheet : {&tile_sprite_array, &national_tile_sprite_array, &river_sprite_array,
                                     &terrain_sprite_array, &road_sprite_array, &rail_sprite_array,
                                     &weather_border_sprite_array, &storm_sprite_array, &selection_sprite_array})
        for (int32_t i = 1; i <= sheet->count(); ++i) {
            cell.x = std::max(cell.x, sheet->find(i)->width);
            cell.y = std::max(cell.y, sheet->find(i)->height);
        }
    return cell;
}

Rect GameDrawWindow::ground_box(int32_t x, int32_t y) const
{
    const Point o = tile_origin(map_view(), x, y);
    return Rect::from_size(o.x, o.y, ground_clip.cell.x, ground_clip.cell.y);
}

namespace {

// Calls `copy` with each piece of a box of a surface and where the piece lies on a surface of the same size
// that holds the first's top left corner at `origin`, wrapped around its edges.
template <class Copy>
void wrapped_pieces(const Rect& box, const Rect& bounds, const Point& origin, Copy&& copy)
{
    const Rect b = box.intersect(bounds);
    if (b.empty()) return;
    const int32_t w = bounds.width(), h = bounds.height();
    const int32_t split_x = w - origin.x, split_y = h - origin.y;
    for (const auto& [left, right, kx] : {std::tuple{b.left, std::min(b.right, split_x), origin.x},
                                          std::tuple{std::max(b.left, split_x), b.right, origin.x - w}})
        for (const auto& [top, bottom, ky] : {std::tuple{b.top, std::min(b.bottom, split_y), origin.y},
                                              std::tuple{std::max(b.top, split_y), b.bottom, origin.y - h}})
            if (left < right && top < bottom) copy(Rect{left, top, right, bottom}, Point{left + kx, top + ky});
}

int32_t wrapped(int32_t v, int32_t size) { return size > 0 ? ((v % size) + size) % size : 0; }

} // namespace

void GameDrawWindow::restore_kept_ground(const Rect& box)
{
    wrapped_pieces(box, map_surface->bounds(), kept_ground_origin, [&](const Rect& piece, const Point& kept) {
        log_direct_x_error("paint_kept_ground_layers",
                           map_surface->blt_fast(piece.left, piece.top, *kept_ground_surface,
                                                 Rect::from_size(kept.x, kept.y, piece.width(), piece.height()),
                                                 DDBLTFAST_WAIT));
    });
}

void GameDrawWindow::keep_ground(const Rect& box)
{
    // A large frame is kept past the cache: the next repaint reads back only what it restores, and this one
    // goes on with the map surface and the window, which the cache no longer holds beside a third frame. A
    // smaller one is copied through the cache, which holds all three.
    constexpr int64_t streamed_bytes = int64_t(4) << 20;
    if (int64_t(box.width()) * box.height() * int64_t(sizeof(ColorRef)) < streamed_bytes) {
        wrapped_pieces(box, map_surface->bounds(), kept_ground_origin, [&](const Rect& piece, const Point& kept) {
            log_direct_x_error("paint_kept_ground_layers",
                               kept_ground_surface->blt_fast(kept.x, kept.y, *map_surface, piece, DDBLTFAST_WAIT));
        });
        return;
    }
    const Bitmap& from = *std::as_const(*map_surface).bitmap();
    Bitmap& to = *kept_ground_surface->bitmap();
    wrapped_pieces(box, map_surface->bounds(), kept_ground_origin,
                   [&](const Rect& piece, const Point& kept) { stream_pixel_box(from, piece, to, kept); });
}

bool GameDrawWindow::shift_kept_ground(const GroundLight& kept, const GroundLight& now, bool surface_moves)
{
    // A tile's cell moves by the change of the scroll position, in whole columns and rows. An odd change
    // of column would change which columns a pass paints first: painted anew.
    if ((kept.first_x - now.first_x) % 2 != 0) return false;
    const int32_t dx = (kept.first_x - now.first_x) * TileConstants::tile_pixel_width,
                  dy = (kept.first_y - now.first_y) * TileConstants::row_pixel_height;
    const Rect bounds = map_surface->bounds();
    // Only the part of the surface the window shows is painted again: the kept ground past it is never
    // shown, and the ground that a scroll would bring from there into the view is painted.
    const Rect shown = shown_map_area(map_rect).intersect(bounds);
    const Rect to = shown.intersect(shown.offset(dx, dy));
    // Less than half the ground kept: painted anew, whole, costs less than the rest painted in boxes.
    if (to.empty() || int64_t(to.width()) * to.height() * 2 < int64_t(shown.width()) * shown.height()) return false;
    // The kept ground moves by where it holds the surface's corner; the map surface takes it, or moves.
    kept_ground_origin = {wrapped(kept_ground_origin.x - dx, bounds.width()),
                          wrapped(kept_ground_origin.y - dy, bounds.height())};
    // The surface slides: the pixels it leaves undefined lie past the shown part or in the boxes below,
    // all of which are painted again.
    if (surface_moves)
        map_surface->bitmap()->slide(dx, dy);
    else
        restore_kept_ground(to);

    // Painted again: what the kept ground does not reach, and the boxes of the tiles painted in one view
    // and not the other (the odd columns of the last row), or lit otherwise.
    std::vector<Rect> boxes = {{shown.left, shown.top, shown.right, to.top},
                               {shown.left, to.bottom, shown.right, shown.bottom},
                               {shown.left, to.top, to.left, to.bottom},
                               {to.right, to.top, shown.right, to.bottom}};
    for (int32_t y = std::min(kept.first_y, now.first_y); y <= std::max(kept.last_y, now.last_y); ++y)
        for (int32_t x = std::min(kept.first_x, now.first_x); x <= std::max(kept.last_x, now.last_x); ++x) {
            const bool in_kept = kept.painted(x, y), in_now = now.painted(x, y);
            if (in_kept != in_now || (in_kept && kept.at(x, y) != now.at(x, y))) boxes.push_back(ground_box(x, y));
            if (!in_kept || !in_now || kept.holders_at(x, y) == now.holders_at(x, y)) continue;
            boxes.push_back(ground_box(x, y));
            // A new owner changes the weather borders its neighbours draw toward it.
            if (kept.holders_at(x, y) >> 32 != now.holders_at(x, y) >> 32)
                for (int32_t ny = y - 1; ny <= y + 1; ++ny)
                    for (int32_t nx = x - 2; nx <= x + 2; ++nx) boxes.push_back(ground_box(nx, ny));
        }
    ground_clip.boxes = joined_down(covering_boxes(boxes, shown));
    ground_clip.view = now;
    ground_clip.tiles.clear();
    for (int32_t y = now.first_y; y <= now.last_y; ++y)
        for (int32_t x = now.first_x; x <= now.last_x; ++x) {
            const Rect box = ground_box(x, y);
            bool meets = false;
            for (const Rect& b : ground_clip.boxes) meets = meets || !box.intersect(b).empty();
            ground_clip.tiles.push_back(uint8_t(meets));
        }
    for (const Rect& b : ground_clip.boxes) log_direct_x_error("shift_kept_ground", map_surface->blt_color_fill(b, 0));
    ground_clip.active = true;
    paint_ground_layers();
    ground_clip.active = false;
    for (const Rect& b : ground_clip.boxes) keep_ground(b);
    return true;
}

void GameDrawWindow::paint_kept_ground_layers()
{
    // Without a map surface to copy from there is nothing to keep: the passes paint nothing either.
    if (!map_surface || map_surface->is_lost() == DDERR_SURFACELOST) {
        paint_ground_layers();
        return;
    }
    std::vector<uint64_t> key = ground_key();
    MapOverlay& overlay = map_overlay;
    overlay.recording = false;
    overlay.deferring = false;
    overlay.holding = false;
    overlay.unit_pass = {};
    map_changes.whole = true;
    map_changes.shift = {};
    map_changes.bitmap = map_surface->bitmap().get();
    map_changes.before = map_changes.bitmap->version();
    map_changes.boxes.clear();
    const bool overlay_restorable = overlay.known && !overlay.unbounded &&
                                    overlay.bitmap == map_surface->bitmap().get() &&
                                    overlay.version == map_surface->bitmap()->version();
    overlay.known = false;
    overlay.unbounded = false;
    overlay.blits.clear();
    overlay.sources.clear();
    overlay.repainted.clear();
    GroundLight light = ground_light();
    const bool same_ground = kept_ground_surface && key == kept_ground_key;
    if (same_ground && light == kept_ground_light) {
        // The surface holds the kept ground but for what the last repaint wrote over it: this repaint's
        // copies are held back and compared with that repaint's when the passes end.
        if (overlay_restorable) {
            overlay.deferring = true;
            map_changes.whole = false;
        } else {
            restore_kept_ground(map_surface->bounds());
            overlay.last_blits.clear();
        }
        overlay.recording = true;
        return;
    }
    const int32_t scroll_x = (kept_ground_light.first_x - light.first_x) * TileConstants::tile_pixel_width,
                  scroll_y = (kept_ground_light.first_y - light.first_y) * TileConstants::row_pixel_height;
    if (same_ground && shift_kept_ground(kept_ground_light, light, overlay_restorable)) {
        // The surface moved with what the last repaint drew on it: those copies moved too, and are drawn
        // again over the ground painted again.
        if (overlay_restorable) {
            for (OverlayBlit& b : overlay.last_blits) b.at = {b.at.x + scroll_x, b.at.y + scroll_y};
            overlay.repainted = ground_clip.boxes;
            overlay.deferring = true;
            // The surface differs from the last repaint's, moved by the scroll, only in the ground painted
            // again and where the copies over it differ: a copy of it that moves too takes those boxes alone.
            map_changes.whole = false;
            map_changes.shift = {scroll_x, scroll_y};
            map_changes.boxes = ground_clip.boxes;
        } else {
            overlay.last_blits.clear();
        }
    } else {
        overlay.last_blits.clear();
        paint_ground_layers();
        if (!kept_ground_surface || kept_ground_surface->width() != map_surface->width() ||
            kept_ground_surface->height() != map_surface->height())
            kept_ground_surface = std::make_shared<Surface>(map_surface->width(), map_surface->height());
        kept_ground_origin = {};
        keep_ground(shown_map_area(map_rect).intersect(map_surface->bounds()));
        // The sheets are in the key: their cells stay as long as the kept ground does.
        ground_clip.cell = ground_cell();
    }
    kept_ground_key = std::move(key);
    kept_ground_light = std::move(light);
    overlay.recording = true;
}

bool GameDrawWindow::note_map_overlay_blit(const Surface& target, Surface& source, const Rect& from, const Point& at,
                                           std::string_view label)
{
    MapOverlay& overlay = map_overlay;
    if (!overlay.recording || &target != map_surface.get()) return false;
    // A copy from a lost sheet fails, and its failure is logged where it is made.
    if (source.is_lost() == DDERR_SURFACELOST) {
        stop_holding_unit_pass();
        release_held_map_overlay();
    }
    const BitmapPtr& pixels = source.bitmap();
    const std::optional<ColorKey>& key = source.color_key();
    overlay.blits.push_back({&source, pixels.get(), pixels ? pixels->version() : 0,
                             key ? uint64_t(key->low) | uint64_t(key->high) << 32 : ~uint64_t(0), from, at, label,
                             std::nullopt});
    if (pixels && (overlay.sources.empty() || overlay.sources.back() != pixels) &&
        std::find(overlay.sources.begin(), overlay.sources.end(), pixels) == overlay.sources.end())
        overlay.sources.push_back(pixels);
    return overlay.deferring || overlay.holding;
}

void GameDrawWindow::note_map_overlay_drawn_through_dc(const SurfacePtr& target)
{
    if (!map_overlay.recording || target != map_surface) return;
    stop_holding_unit_pass();
    release_held_map_overlay();
    map_overlay.unbounded = true;
}

bool GameDrawWindow::note_map_overlay_text(const Surface& target, const OverlayText& text, const Rect& box)
{
    MapOverlay& overlay = map_overlay;
    if (!overlay.recording || &target != map_surface.get()) return false;
    overlay.blits.push_back(
        {nullptr, nullptr, 0, 0, Rect::from_size(0, 0, box.width(), box.height()), {box.left, box.top}, "text", text});
    return overlay.deferring || overlay.holding;
}

bool GameDrawWindow::unit_pass_repeatable() const
{
    const MapOverlay& o = map_overlay;
    const MapOverlay::UnitPass& last = o.unit_pass;
    // Only right after the last pass, when nothing else wrote on the surface since.
    return cut_repeated_unit_pass && o.recording && !o.unbounded && last.known && last.end == o.blits.size() &&
           map_surface && last.version == map_surface->bitmap()->version();
}

bool GameDrawWindow::begin_unit_pass()
{
    MapOverlay& o = map_overlay;
    o.holding = unit_pass_repeatable();
    o.held = o.blits.size();
    return o.holding;
}

void GameDrawWindow::end_unit_pass(size_t first)
{
    MapOverlay& o = map_overlay;
    if (!o.recording || !map_surface) return;
    if (!o.holding) {
        o.unit_pass = {true, first, o.blits.size(), map_surface->bitmap()->version()};
        return;
    }
    o.holding = false;
    const OverlayBlit* copies = o.blits.data();
    if (std::equal(copies + o.unit_pass.first, copies + o.unit_pass.end, copies + o.held, copies + o.blits.size())) {
        o.blits.resize(o.held);
        add_unit_pass_again();
    } else {
        o.unit_pass.known = false;
        if (!o.deferring)
            for (size_t k = o.held; k < o.blits.size(); ++k) make_overlay_blit(o.blits[k], o.blits[k].box());
    }
}

bool GameDrawWindow::repeat_unit_pass()
{
    if (!unit_pass_repeatable()) return false;
    map_overlay.held = map_overlay.blits.size();
    add_unit_pass_again();
    return true;
}

void GameDrawWindow::add_unit_pass_again()
{
    MapOverlay& o = map_overlay;
    o.unit_pass.known = false;
    std::vector<OverlayBlit> again =
        copies_over_texts(o.blits.data() + o.unit_pass.first, o.blits.data() + o.unit_pass.end, map_surface->bounds());
    o.blits.insert(o.blits.end(), std::make_move_iterator(again.begin()), std::make_move_iterator(again.end()));
    if (!o.deferring)
        for (size_t k = o.held; k < o.blits.size(); ++k) make_overlay_blit(o.blits[k], o.blits[k].box());
}

void GameDrawWindow::stop_holding_unit_pass()
{
    MapOverlay& o = map_overlay;
    if (!o.holding) return;
    o.holding = false;
    o.unit_pass.known = false;
    if (!o.deferring)
        for (size_t k = o.held; k < o.blits.size(); ++k) make_overlay_blit(o.blits[k], o.blits[k].box());
}

void GameDrawWindow::make_overlay_blit(const OverlayBlit& b, const Rect& piece)
{
    if (b.text) {
        // A text is written whole: its box lies in what was restored (see repaint_changed_map_overlay).
        DeviceContext dc = map_surface->get_dc();
        draw_text_in_rectangle(dc, dc, b.text->text, b.box(), text_centred, b.text->font, b.text->color, black_color,
                               false, false, false);
        check_result(map_surface->release_dc(dc), "ReleaseDC");
        return;
    }
    const Rect from = Rect::from_size(b.from.left + piece.left - b.at.x, b.from.top + piece.top - b.at.y, piece.width(),
                                      piece.height());
    log_direct_x_error(
        b.label, map_surface->blt_fast(piece.left, piece.top, *b.source, from, DDBLTFAST_SRCCOLORKEY | DDBLTFAST_WAIT));
}

void GameDrawWindow::release_held_map_overlay()
{
    MapOverlay& overlay = map_overlay;
    if (!overlay.deferring) return;
    overlay.deferring = false;
    overlay.repainted.clear();
    // As if the repaint had drawn straight away: the ground back under the last repaint's copies, then the
    // copies asked for so far.
    for (const OverlayBlit& b : overlay.last_blits) map_changes.boxes.push_back(b.box());
    for (const Rect& box : covering_boxes(map_changes.boxes, map_surface->bounds())) restore_kept_ground(box);
    for (const OverlayBlit& b : overlay.blits) make_overlay_blit(b, b.box());
}

void GameDrawWindow::repaint_changed_map_overlay()
{
    MapOverlay& overlay = map_overlay;
    overlay.deferring = false;
    if (overlay.blits == overlay.last_blits && overlay.repainted.empty()) return;
    const Rect bounds = shown_map_area(map_rect).intersect(map_surface->bounds());
    KeptGroundCells changed = changed_cells(overlay.last_blits, overlay.blits, bounds);
    for (const Rect& box : overlay.repainted) changed.mark(box);
    // A text is written whole, never in pieces: where it meets a changed cell, every cell of its box is
    // restored and drawn again, which may reach further texts.
    for (bool grew = true; grew;) {
        grew = false;
        for (const OverlayBlit& b : overlay.blits)
            if (b.text && changed.meets(b.box()) && !changed.covers(b.box())) {
                changed.mark(b.box());
                grew = true;
            }
    }
    // Past half the cells, the whole ground back and every copy whole costs less than the pieces.
    const bool most = changed.marked() * 2 > changed.count();
    const std::vector<Rect> boxes = most ? std::vector<Rect>{bounds} : joined_down(changed.boxes());
    // The ground painted again holds the kept ground already: only the rest is restored.
    KeptGroundCells painted(bounds);
    for (const Rect& box : overlay.repainted) painted.mark_inside(box);
    for (const Rect& box : most ? boxes : joined_down(changed.boxes(&painted))) restore_kept_ground(box);
    if (most)
        for (const OverlayBlit& b : overlay.blits) make_overlay_blit(b, b.box());
    else
        pieces_in_cells(overlay.blits.data(), overlay.blits.data() + overlay.blits.size(), changed, boxes, bounds,
                        [&](const OverlayBlit& b, const Rect& piece) { make_overlay_blit(b, piece); });
    if (!map_changes.whole) map_changes.boxes = boxes;
}

void GameDrawWindow::finish_map_overlay()
{
    MapOverlay& overlay = map_overlay;
    if (!overlay.recording) return;
    stop_holding_unit_pass();
    if (overlay.deferring)
        repaint_changed_map_overlay();
    else if (!map_changes.whole)
        for (const OverlayBlit& b : overlay.blits) map_changes.boxes.push_back(b.box());
    overlay.recording = false;
    overlay.known = true;
    overlay.bitmap = map_surface->bitmap().get();
    overlay.version = overlay.bitmap->version();
    if (overlay.unbounded || map_changes.bitmap != overlay.bitmap) map_changes.whole = true;
    map_changes.after = overlay.version;
    // The list of the repaint before gives its room to the next one's.
    std::swap(overlay.last_blits, overlay.blits);
    overlay.blits.clear();
    std::swap(overlay.last_sources, overlay.sources);
}

std::optional<std::vector<Rect>> GameDrawWindow::map_boxes_to_copy(const MapCopyMark& mark, const Bitmap& destination,
                                                                   const Rect& area, Point* shift) const
{
    const Bitmap* source = map_surface ? map_surface->bitmap().get() : nullptr;
    if (!source || mark.source != source || mark.destination != &destination ||
        mark.destination_version != destination.version() || mark.area != area)
        return std::nullopt;
    if (mark.source_version == source->version()) return std::vector<Rect>{};
    const MapRepaintChanges& c = map_changes;
    if (c.whole || c.bitmap != source || c.before != mark.source_version || c.after != source->version())
        return std::nullopt;
    if (c.shift != Point{}) {
        if (!shift) return std::nullopt;
        *shift = c.shift;
    }
    return covering_boxes(c.boxes, area);
}

void GameDrawWindow::note_drawn_beside_map(const Rect& box, uint64_t before)
{
    const BitmapPtr client = client_dc ? client_dc->bitmap() : nullptr;
    if (client && screen_copy_mark.destination == client.get() && screen_copy_mark.destination_version == before &&
        box.intersect(map_rect).empty())
        screen_copy_mark.destination_version = client->version();
}

void GameDrawWindow::mark_map_copy(MapCopyMark& mark, const Bitmap* destination, const Rect& area) const
{
    mark = {};
    if (!destination || !map_surface) return;
    mark = {map_surface->bitmap().get(), map_surface->bitmap()->version(), destination, destination->version(), area};
}

void GameDrawWindow::forget_kept_ground()
{
    kept_ground_surface.reset();
    kept_ground_origin = {};
    kept_ground_key.clear();
    kept_ground_light = {};
    map_overlay = {};
    kept_war_map = {};
}

} // namespace qvk
