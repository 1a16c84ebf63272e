// A dialog's look and the places of its parts, as one table per dialog.
//
// The look names the dialog's background picture and its button sheet with the size of one cell. A part's
// place is four offsets from two anchors of the picture as it lies centred in the client area: across, from
// the picture's left edge, from the client's middle or from the middle plus half the picture's width (its
// right edge, give or take a pixel for an odd width); down, from the picture's top, from its bottom (the
// top plus its height), from the client's middle, or from the client's middle plus half the picture's height
// (which differ by a pixel for a picture of odd height). A part drawn inside another (a text on its panel)
// names that part; parts that the dialog shows in different states (a question's buttons, an information's
// one) name their states; any other two parts of a dialog lie apart, and every part lies on the picture
// (tests/dialogs/dialog_layout_test.cpp).
//
// A part whose size is a picture's (a pair of arrows, a switch) gives the corner where that picture is drawn;
// its row spans the size the picture has in the sample data, for the check. A part repeated in rows or
// columns gives its first one; the dialog moves it by its row's place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

#include "platform/rect.h"

namespace qvk {

struct DialogLook {
    std::string_view bitmap_name;         // "options_dialog.bmp"; empty when the dialog names it itself
    std::string_view buttons_sprite_name; // "menu_buttons.bmp"
    Size button_size;                     // one cell of the sheet
};

enum class Across : uint8_t { picture_left, client_middle, client_middle_plus_half };
enum class Down : uint8_t { picture_top, picture_bottom, client_middle, client_middle_plus_half };

template <class Part>
inline constexpr char part_enum_mark = 0;

// A row's part: its number and, by the address of a mark of its own, which dialog's `Part` it belongs to.
struct PartNumber {
    template <class Part>
    requires std::is_enum_v<Part>
    constexpr PartNumber(Part part) : value(static_cast<int32_t>(part)), of(&part_enum_mark<Part>) {}
    int32_t value;
    const char* of;
};

struct DialogPart {
    PartNumber part;
    std::string_view name;
    Across across;
    Down down;
    Rect offsets;                       // from the anchors: left and right across, top and bottom down
    std::string_view drawn_inside = {}; // the part it is meant to lie in, if any
    std::string_view shown_in = {};     // the dialog's state that shows it, if not every state
};

struct DialogLayout {
    DialogLook look;
    std::span<const DialogPart> parts = {};
};

// True when row i of the table is the part numbered i of `Part`: a dialog reads its rows by its parts'
// numbers, so each table is checked against its enum where it is written.
template <class Part, size_t N>
constexpr bool parts_in_order(const DialogPart (&parts)[N])
{
    for (size_t i = 0; i < N; ++i)
        if (parts[i].part.of != &part_enum_mark<Part> || parts[i].part.value != static_cast<int32_t>(i)) return false;
    return true;
}

// The place of a part in a client area of `client` size, the picture of `picture` size centred in it.
inline Rect place_dialog_part(const DialogPart& part, Size client, Size picture)
{
    const int32_t left = client.width / 2 - picture.width / 2;
    const int32_t top = client.height / 2 - picture.height / 2;
    const int32_t x = part.across == Across::picture_left    ? left
                      : part.across == Across::client_middle ? client.width / 2
                                                             : client.width / 2 + picture.width / 2;
    const int32_t y = part.down == Down::picture_top      ? top
                      : part.down == Down::picture_bottom ? top + picture.height
                      : part.down == Down::client_middle  ? client.height / 2
                                                          : client.height / 2 + picture.height / 2;
    return part.offsets.offset(x, y);
}

} // namespace qvk
