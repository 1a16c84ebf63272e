/*
 * Shows the events of the campaign in play, one kind at a time, and lets the player walk through
 * them and switch single events on or off. The kind, counted from 1, picks a campaign list, whose
 * events are held here by raw pointer, so a switched mark changes the campaign's own event at
 * once. Rows are drawn in the client buffer over a background saved before any text was on it,
 * then copied to the screen. The selected event counts from 1 through the whole list,
 * event_list_offset events lie before the page shown, and the selection must stay on that page. A
 * press chooses rows, marks and pages, while the four single arrows act on release.
 */
#include "dialogs/setup/script_dialog.h"

#include "events/activation_1_event.h"
#include "events/activation_2_event.h"
#include "events/activation_3_event.h"
#include "events/annexation_event.h"
#include "events/convoy_event.h"
#include "events/decision_event.h"
#include "events/free_unit_event.h"
#include "events/loop_event.h"
#include "events/partisan_event.h"
#include "events/popup_event.h"
#include "events/resource_event.h"
#include "events/strength_event.h"
#include "events/supply_event.h"
#include "events/surrender_1_event.h"
#include "events/surrender_2_event.h"
#include "events/territory_event.h"
#include "events/unit_event.h"
#include "events/victory_event.h"
#include "events/war_entry_event.h"
#include "model/campaign.h"
#include "rules/game.h"
#include "support/application_support.h"
#include "support/draw_text_routines.h"
#include "support/options.h"
#include "window/dialog_host.h"
#include "window/state/game_play_state.h"
#include "window/state/main_menu_state.h"
#include "window/state/window_groups.h"

namespace qvk {

namespace {

// clang-format off
constexpr DialogPart script_dialog_parts[] = {
    {ScriptDialog::Part::script_up_arrow, "script_up_arrow", Across::picture_left, Down::picture_top, {188, 69, 219, 89}},
    {ScriptDialog::Part::script_down_arrow, "script_down_arrow", Across::picture_left, Down::picture_top, {188, 439, 219, 459}},
    {ScriptDialog::Part::event_up_arrow, "event_up_arrow", Across::picture_left, Down::picture_top, {797, 69, 828, 89}},
    {ScriptDialog::Part::event_down_arrow, "event_down_arrow", Across::picture_left, Down::picture_top, {797, 439, 828, 459}},
    {ScriptDialog::Part::script_ok_button, "script_ok_button", Across::client_middle, Down::client_middle_plus_half, {-109, -80, 109, -40}},
    // The texts of the first rows; the rows below are a row's height apart.
    {ScriptDialog::Part::first_script_text_row, "first_script_text_row", Across::picture_left, Down::picture_top, {29, 76, 181, 96}},
    {ScriptDialog::Part::first_event_text_row, "first_event_text_row", Across::picture_left, Down::picture_top, {230, 76, 794, 96}},
    {ScriptDialog::Part::page_info_text, "page_info_text", Across::picture_left, Down::picture_top, {230, 28, 794, 48}},
};
// clang-format on
static_assert(parts_in_order<ScriptDialog::Part>(script_dialog_parts));

} // namespace

// The parts table has to follow the order of the Part values: the static_assert above stops the
// build when a part is added in one place and not in the same place in the other.
const DialogLayout ScriptDialog::layout{.look = {"script_dialog.bmp", "menu_buttons.bmp", {219, 40}},
                                        .parts = script_dialog_parts};

namespace {

// Shared by both lists, for drawing and for finding the row under the mouse. The boxes are sized
// from it too, so a change moves rows, frames and backgrounds together.
constexpr int32_t script_row_height = 20;

// Gathers the events of a campaign list of whatever event class as plain GameEvent pointers, in
// list order. The campaign's list counts from 1 and the vector from 0, so item 1 lands at index 0.
// The pointers own nothing and hold only while the campaign keeps these events.
template <class List>
std::vector<GameEvent*> events_of(List& list)
{
    std::vector<GameEvent*> events;
    for (int32_t i = 1; i <= list.count(); ++i) events.push_back(list.i_th(i).get());
    return events;
}

} // namespace

int32_t ScriptDialog::activate_dialog(Window& opener) { return run_dialog(opener); }

// Fills the names of the kinds in the language in use. A key's place, counted from 1, is the kind
// number that set_event_list switches on: "#SCRIPT_UNIT=" is fifth and case 5 takes
// unit_event_list. A new kind needs its key and its case at the same place.
void ScriptDialog::set_script_list()
{
    // kind_count must match the number of keys: a smaller count does not compile, and a larger one
    // leaves null pointers at the end that the loop below would pass on.
    static const char* const keys[kind_count] = {
        "#SCRIPT_CONVOY=",        "#SCRIPT_RESOURCE=",      "#SCRIPT_SUPPLY=",        "#SCRIPT_STRENGTH=",
        "#SCRIPT_UNIT=",          "#SCRIPT_FREE_UNIT=",     "#SCRIPT_PARTISAN=",      "#SCRIPT_TERRITORY=",
        "#SCRIPT_ANNEXATION=",    "#SCRIPT_SURRENDER_#1=",  "#SCRIPT_SURRENDER_#2=",  "#SCRIPT_WAR_ENTRY=",
        "#SCRIPT_ACTIVATION_#1=", "#SCRIPT_ACTIVATION_#2=", "#SCRIPT_ACTIVATION_#3=", "#SCRIPT_LOOP=",
        "#SCRIPT_VICTORY=",       "#SCRIPT_POPUP=",         "#SCRIPT_DECISION="};
    script_list.clear();
    for (const char* key : keys) script_list.push_back(localized_text(key));
}

// Takes a fresh copy of the pointers each time, so an event added to the campaign later shows only
// when its kind is set again. Without a campaign, or for a number outside 1 to 19, the list stays
// as it was. The caller must reset the offset and the selection, which belong to the old list.
void ScriptDialog::set_event_list(int32_t kind)
{
    if (!campaign) return;
    Campaign& c = *campaign;
    switch (kind) {
    case 1: event_list = events_of(c.convoy_event_list); break;
    case 2: event_list = events_of(c.resource_event_list); break;
    case 3: event_list = events_of(c.supply_event_list); break;
    case 4: event_list = events_of(c.strength_event_list); break;
    case 5: event_list = events_of(c.unit_event_list); break;
    case 6: event_list = events_of(c.free_unit_event_list); break;
    case 7: event_list = events_of(c.partisan_event_list); break;
    case 8: event_list = events_of(c.territory_event_list); break;
    case 9: event_list = events_of(c.annexation_event_list); break;
    case 10: event_list = events_of(c.surrender_1_event_list); break;
    case 11: event_list = events_of(c.surrender_2_event_list); break;
    case 12: event_list = events_of(c.war_entry_event_list); break;
    case 13: event_list = events_of(c.activation_1_event_list); break;
    case 14: event_list = events_of(c.activation_2_event_list); break;
    case 15: event_list = events_of(c.activation_3_event_list); break;
    case 16: event_list = events_of(c.loop_event_list); break;
    case 17: event_list = events_of(c.victory_event_list); break;
    case 18: event_list = events_of(c.popup_event_list); break;
    case 19: event_list = events_of(c.decision_event_list); break;
    default: break;
    }
}

// Marks may be switched while the main menu's state shows its main screen, whatever the options
// say. Otherwise options must be present and allow changes. Without a main window the answer is
// no.
bool ScriptDialog::changes_allowed() const
{
    if (!main_window) return false;
    const auto o = DialogHost(*main_window).game_options();
    return main_menu_state(*main_window).show_main_screen || (o && o->allow_changes);
}

// Divides rounding up, so a part-filled page counts: rows_per_page events give 1, one event more
// gives 2, and an empty list gives 0.
int32_t ScriptDialog::page_count() const
{
    return (static_cast<int32_t>(event_list.size()) + rows_per_page - 1) / rows_per_page;
}

// Empty unless the events need a second page; a list of exactly rows_per_page events still has no
// page text.
std::string ScriptDialog::page_info_text() const
{
    if (static_cast<int32_t>(event_list.size()) < rows_per_page + 1) return "";
    return localized_text("#SELECT_CAMPAIGN_TEXT_1=") + " " + std::to_string(page_number()) + " " +
           localized_text("#SELECT_CAMPAIGN_TEXT_2=") + " " + std::to_string(page_count());
}

// ---- layout ----

std::vector<Rect> ScriptDialog::button_rectangles() const { return {part_rectangle(Part::script_ok_button)}; }

// Rows count from 1, so the first row has no offset and the third lies 2 * 20 = 40 pixels below
// it.
Rect ScriptDialog::script_text_row_rectangle(int32_t row) const
{
    return part_rectangle(Part::first_script_text_row).offset(0, (row - 1) * script_row_height);
}

// The frame stands a little wider than the text and 3 pixels higher. Row 1 has its text at 29, 76,
// 181, 96 from the picture's corner and its frame at 25, 73, 183, 93. Mouse presses are tested
// against this rectangle, and since its height equals the row height, neighbouring rows leave no
// gap and do not overlap.
Rect ScriptDialog::script_highlight_row_rectangle(int32_t row) const
{
    const Rect t = script_text_row_rectangle(row);
    return Rect{t.left - 4, t.top - 3, t.right + 2, t.bottom - 3};
}

// Holds rows_per_page rows and one pixel line more. Erasing a frame copies a row's height plus
// one, and the last row's copy then ends exactly at the bottom of the box. The kinds do not
// scroll, so all of them must fit in rows_per_page rows.
Rect ScriptDialog::script_box_rectangle() const
{
    const Rect first = script_highlight_row_rectangle(1);
    return Rect{first.left, first.top, first.right, first.top + 1 + rows_per_page * script_row_height};
}

// The row is a place on the page shown, not an item of the list: callers subtract
// event_list_offset first.
Rect ScriptDialog::event_text_row_rectangle(int32_t row) const
{
    return part_rectangle(Part::first_event_text_row).offset(0, (row - 1) * script_row_height);
}

// Unlike the frame of a kind, the left edge moves inward: the text of row 1 at 230, 76, 794, 96
// gives 231, 73, 796, 93.
Rect ScriptDialog::event_highlight_row_rectangle(int32_t row) const
{
    const Rect t = event_text_row_rectangle(row);
    return Rect{t.left + 1, t.top - 3, t.right + 2, t.bottom - 3};
}

// The same extra pixel line as in script_box_rectangle, for the same copy of a row's height plus
// one.
Rect ScriptDialog::event_box_rectangle() const
{
    const Rect first = event_highlight_row_rectangle(1);
    return Rect{first.left, first.top, first.right, first.top + 1 + rows_per_page * script_row_height};
}

// The place in a row where a press switches the event instead of only selecting it. Its size comes
// from check_on_bitmap, so the pictures must be loaded before it is asked for.
Rect ScriptDialog::event_check_rectangle(int32_t row) const
{
    const Rect r = event_highlight_row_rectangle(row);
    return Rect{r.right - check_on_bitmap->width() - 1, r.top - 1, r.right - 1, r.top - 1 + check_on_bitmap->height()};
}

// Lines up the right edge of the pair with that of the event list's up arrow and leaves 20 pixels
// between them. It needs the pair's picture, which page_arrows.load brings in.
Rect ScriptDialog::page_arrows_rectangle() const
{
    const Rect up = event_up_arrow_rectangle();
    const BitmapPtr& pair = page_arrows.small_arrows_bitmap;
    return page_arrows.pair_rectangle(up.right - pair->width(), up.top - 20 - pair->height());
}

// ---- set-up and painting ----

void ScriptDialog::setup_own_parts()
{
    // Looked up anew at each set-up, since the game in play may have changed. It has to come
    // before set_event_list, which does nothing without a campaign; an empty one ends the set-up
    // before any resource below is made.
    campaign =
        main_window && game_play_state(*main_window).game ? game_play_state(*main_window).game->campaign : nullptr;
    if (!campaign) throw Failure("The script list needs a campaign in play");
    const Rect script_box = script_box_rectangle();
    // Only the size is settled here. The background is copied in by draw_own_parts_to_buffer, once
    // the client buffer holds the picture.
    script_box_buffer_dc = DeviceContext(create_compatible_bitmap(*client_dc, script_box.width(), script_box.height()));
    const Rect event_box = event_box_rectangle();
    event_box_buffer_dc = DeviceContext(create_compatible_bitmap(*client_dc, event_box.width(), event_box.height()));
    down_arrowa_bitmap = load_dialog_picture("down_arrowa.bmp");
    down_arrowb_bitmap = load_dialog_picture("down_arrowb.bmp");
    page_arrows.load(*this);
    check_off_bitmap = load_dialog_picture("check_off.bmp");
    check_on_bitmap = load_dialog_picture("check_on.bmp");
    check_disabled_bitmap = load_dialog_picture("check_disabled.bmp");
    set_script_list();
    last_script_item_selected = 1;
    set_event_list(1);
    last_event_item_selected = 1;
    event_list_offset = 0;
    // An arrow flag left set would make the next release over that arrow count as a click.
    script_up_arrow_down = script_down_arrow_down = event_up_arrow_down = event_down_arrow_down = false;
}

// The two copies must be taken before the first row is drawn. They are the clean ground that later
// redraws and erasures lay down, so text caught in them would show through under every new list.
void ScriptDialog::draw_own_parts_to_buffer()
{
    const Rect s = script_box_rectangle();
    script_box_buffer_dc->bit_blt(0, 0, s.width(), s.height(), *client_buffer_dc, s.left, s.top, SRCCOPY);
    const Rect e = event_box_rectangle();
    event_box_buffer_dc->bit_blt(0, 0, e.width(), e.height(), *client_buffer_dc, e.left, e.top, SRCCOPY);
    draw_script_list_to_buffer();
    draw_script_highlight_box_to_buffer(last_script_item_selected);
    draw_event_list_to_buffer();
    draw_event_highlight_box_to_buffer(last_event_item_selected);
}

void ScriptDialog::draw_own_parts_to_screen()
{
    draw_page_arrows_to_screen();
    draw_page_info_text_to_screen();
    draw_title("#SCRIPT_MENU=");
}

void ScriptDialog::draw_title(const std::string& key) { draw_title_line(localized_text(key)); }

void ScriptDialog::draw_script_row(int32_t item)
{
    if (item < 1 || item > static_cast<int32_t>(script_list.size())) return;
    draw_text_in_rectangle(*client_buffer_dc, *client_buffer_dc, " " + script_list[static_cast<size_t>(item - 1)],
                           script_text_row_rectangle(item), text_left, arial_14_semibold_font(), gold_font_color,
                           black_color, true, false, false);
}

// Draws nothing for an item outside the list, which covers the first row of an empty list. The
// item must also be on the page shown, as its row is reckoned from the page's offset.
void ScriptDialog::draw_event_row(int32_t item)
{
    if (item < 1 || item > static_cast<int32_t>(event_list.size())) return;
    const GameEvent& event = *event_list[static_cast<size_t>(item - 1)];
    const int32_t row = item - event_list_offset;
    const bool allowed = changes_allowed();
    // White text means an event that is on and may be changed; it is grey when the event is off or
    // changes are not allowed.
    draw_text_in_rectangle(*client_buffer_dc, *client_buffer_dc, " " + event.name, event_text_row_rectangle(row),
                           text_left, arial_14_semibold_font(),
                           event.flag && allowed ? white_color : medium_grey_font_color, black_color, true, false,
                           false);
    // An event that is off shows the empty mark whether or not changes are allowed; the disabled
    // mark is for one that is on but locked. All three are drawn at the size of check_on_bitmap,
    // so the pictures should share one size.
    const BitmapPtr& mark = !event.flag ? check_off_bitmap : allowed ? check_on_bitmap : check_disabled_bitmap;
    const Rect text = event_text_row_rectangle(row);
    draw_bitmap(*client_buffer_dc, mark, text.right - check_on_bitmap->width() - 1, text.top - 1,
                check_on_bitmap->width(), check_on_bitmap->height());
}

void ScriptDialog::draw_script_list_to_buffer()
{
    guarded("draw_script_list_to_buffer", [&] {
        const Rect box = script_box_rectangle();
        client_buffer_dc->bit_blt(box.left, box.top, box.width(), box.height(), *script_box_buffer_dc, 0, 0, SRCCOPY);
        for (int32_t item = 1; item <= static_cast<int32_t>(script_list.size()); ++item) draw_script_row(item);
    });
}

// Lays the clean background over the whole box first, which removes the old rows and the highlight
// frame with them. Callers therefore draw the frame again afterwards.
void ScriptDialog::draw_event_list_to_buffer()
{
    guarded("draw_event_list_to_buffer", [&] {
        const Rect box = event_box_rectangle();
        client_buffer_dc->bit_blt(box.left, box.top, box.width(), box.height(), *event_box_buffer_dc, 0, 0, SRCCOPY);
        const auto n = static_cast<int32_t>(event_list.size());
        // Stops at the end of the page or of the list, whichever comes first: with an offset of
        // rows_per_page it starts at item rows_per_page + 1, and a short last page leaves its
        // lower rows bare.
        for (int32_t item = event_list_offset + 1; item <= n && item <= event_list_offset + rows_per_page; ++item)
            draw_event_row(item);
    });
}

void ScriptDialog::draw_script_highlight_box_to_buffer(int32_t item)
{
    guarded("draw_script_highlight_box_to_buffer",
            [&] { draw_highlight_frame(*client_buffer_dc, script_highlight_row_rectangle(item)); });
}

void ScriptDialog::draw_event_highlight_box_to_buffer(int32_t item)
{
    guarded("draw_event_highlight_box_to_buffer",
            [&] { draw_highlight_frame(*client_buffer_dc, event_highlight_row_rectangle(item - event_list_offset)); });
}

void ScriptDialog::erase_script_highlight_box_on_buffer(int32_t item)
{
    guarded("erase_script_highlight_box_on_buffer", [&] {
        const Rect r = script_highlight_row_rectangle(item);
        client_buffer_dc->bit_blt(r.left, r.top, r.width(), r.height() + 1, *script_box_buffer_dc, 0, 0, SRCCOPY);
        draw_script_row(item);
    });
}

// Valid only while the item is on the page shown; after a change of offset it would reach a row
// outside the box. The row's text is drawn again because the background copy wipes it along with
// the frame.
void ScriptDialog::erase_event_highlight_box_on_buffer(int32_t item)
{
    guarded("erase_event_highlight_box_on_buffer", [&] {
        const Rect r = event_highlight_row_rectangle(item - event_list_offset);
        client_buffer_dc->bit_blt(r.left, r.top, r.width(), r.height() + 1, *event_box_buffer_dc, 0, 0, SRCCOPY);
        draw_event_row(item);
    });
}

void ScriptDialog::draw_script_list_to_screen()
{
    const Rect box = script_box_rectangle();
    client_dc->bit_blt(box.left, box.top, box.width(), box.height(), *client_buffer_dc, box.left, box.top, SRCCOPY);
}

void ScriptDialog::draw_event_list_to_screen()
{
    const Rect box = event_box_rectangle();
    client_dc->bit_blt(box.left, box.top, box.width(), box.height(), *client_buffer_dc, box.left, box.top, SRCCOPY);
}

// With a single page neither end is flagged. On several pages an offset below rows_per_page means
// the first page, and the last is flagged only when it is not also the first.
void ScriptDialog::draw_page_arrows_to_screen()
{
    guarded("draw_page_arrows_to_screen", [&] {
        const bool several = static_cast<int32_t>(event_list.size()) > rows_per_page;
        const bool first = several && event_list_offset < rows_per_page;
        const bool last = several && !first && page_number() == page_count();
        page_arrows.draw_pair(*client_dc, page_arrows_rectangle(), first, last);
    });
}

void ScriptDialog::draw_page_info_text_to_screen()
{
    guarded("draw_page_info_text_to_screen", [&] {
        draw_text_in_rectangle(*client_dc, *client_buffer_dc, page_info_text(), page_info_text_rectangle(), text_right,
                               arial_14_semibold_font(), white_color, black_color, true, true, false);
    });
}

// ---- the mouse ----

void ScriptDialog::on_button_highlighted(int32_t) { draw_title("#SCRIPT_MENU_TEXT_1="); }

void ScriptDialog::on_button_left() { draw_title("#SCRIPT_MENU="); }

// Changes the kind and starts its events at the top. The old frame must be erased before
// last_script_item_selected is overwritten, and the offset reset before the events are drawn. An
// empty kind still gets the frame in its first row. The page arrows and page text are left to
// on_own_release, which draws them after every release.
void ScriptDialog::select_kind(int32_t kind)
{
    erase_script_highlight_box_on_buffer(last_script_item_selected);
    draw_script_highlight_box_to_buffer(kind);
    draw_script_list_to_screen();
    last_script_item_selected = kind;
    set_event_list(kind);
    event_list_offset = 0;
    last_event_item_selected = 1;
    draw_event_list_to_buffer();
    draw_event_highlight_box_to_buffer(1);
    draw_event_list_to_screen();
}

// Moves the highlight to the item, on the page shown; after a page change the rows are drawn anew.
void ScriptDialog::move_event_selection(int32_t item, bool page_changed)
{
    // A full redraw already removes the old frame, and the old item is no longer on this page:
    // going back from item rows_per_page + 1 with the offset now 0, erasing it would touch the row
    // below the box.
    if (page_changed) {
        draw_event_list_to_buffer();
        draw_page_arrows_to_screen();
        draw_page_info_text_to_screen();
    } else {
        erase_event_highlight_box_on_buffer(last_event_item_selected);
    }
    last_event_item_selected = item;
    draw_event_highlight_box_to_buffer(item);
    draw_event_list_to_screen();
}

namespace {
// Works because pressed arrows are drawn on the screen only, so the buffer still holds the picture
// as it was. The pressed picture gives the size, as that is the area it covered.
void restore(DeviceContext& screen, const DeviceContext& buffer, const Rect& arrow, const BitmapPtr& pressed)
{
    screen.bit_blt(arrow.left, arrow.top, pressed->width(), pressed->height(), buffer, arrow.left, arrow.top, SRCCOPY);
}
} // namespace

// Leaving a held arrow lets go of it: the picture is put back and the flag cleared, so coming back
// and releasing there does nothing. The flags are held by reference, so clearing one here clears
// the dialog's own.
void ScriptDialog::on_own_move(int x, int y)
{
    struct Held {
        bool& flag;
        Rect arrow;
        const BitmapPtr& pressed;
    };
    Held held[] = {{script_up_arrow_down, script_up_arrow_rectangle(), down_arrowa_bitmap},
                   {script_down_arrow_down, script_down_arrow_rectangle(), down_arrowb_bitmap},
                   {event_up_arrow_down, event_up_arrow_rectangle(), down_arrowa_bitmap},
                   {event_down_arrow_down, event_down_arrow_rectangle(), down_arrowb_bitmap}};
    for (Held& h : held)
        if (h.flag && !point_in_rectangle(h.arrow, x, y)) {
            restore(*client_dc, *client_buffer_dc, h.arrow, h.pressed);
            h.flag = false;
        }
}

void ScriptDialog::on_own_press(int x, int y)
{
    const auto kinds = static_cast<int32_t>(script_list.size());
    // A press on the kind already selected is passed over, so it does not throw the player back to
    // the first event.
    for (int32_t k = 1; k <= kinds; ++k)
        if (point_in_rectangle(script_highlight_row_rectangle(k), x, y) && k != last_script_item_selected) {
            select_kind(k);
            play_menu_selection();
            break;
        }
    // Only shows the arrow pressed and remembers it; the selection moves in on_own_release, if the
    // mouse is still over the arrow.
    auto press = [&](const Rect& arrow, const BitmapPtr& picture, bool& flag) {
        if (!point_in_rectangle(arrow, x, y)) return;
        draw_bitmap(*client_dc, picture, arrow.left, arrow.top, picture->width(), picture->height());
        flag = true;
        play_menu_selection();
    };
    press(script_up_arrow_rectangle(), down_arrowa_bitmap, script_up_arrow_down);
    press(script_down_arrow_rectangle(), down_arrowb_bitmap, script_down_arrow_down);

    // Counted after the kinds are handled, since select_kind may just have replaced event_list.
    const auto n = static_cast<int32_t>(event_list.size());
    for (int32_t k = 1; k <= rows_per_page && event_list_offset + k <= n; ++k)
        if (point_in_rectangle(event_highlight_row_rectangle(k), x, y)) {
            const int32_t item = event_list_offset + k;
            if (point_in_rectangle(event_check_rectangle(k), x, y)) {
                if (changes_allowed()) {
                    GameEvent& event = *event_list[static_cast<size_t>(item - 1)];
                    event.set_flag(!event.flag);
                }
                // The whole list is redrawn because the erasing below draws only the row selected
                // before, which may not be the one whose mark was switched. Where changes are not
                // allowed the press still selects the row.
                draw_event_list_to_buffer();
            }
            // The old item is on the page shown, since every page change moves the selection
            // along, so its row can be worked out from the present offset.
            erase_event_highlight_box_on_buffer(last_event_item_selected);
            last_event_item_selected = item;
            draw_event_highlight_box_to_buffer(item);
            draw_event_list_to_screen();
            play_menu_selection();
            break;
        }
    press(event_up_arrow_rectangle(), down_arrowa_bitmap, event_up_arrow_down);
    press(event_down_arrow_rectangle(), down_arrowb_bitmap, event_down_arrow_down);

    const Rect pair = page_arrows_rectangle();
    bool turned = false;
    if (point_in_rectangle(page_arrows.up_arrow(pair), x, y)) {
        // A page back needs a full page before the one shown, so the offset cannot fall below 0.
        if (n > rows_per_page && event_list_offset >= rows_per_page) {
            event_list_offset -= rows_per_page;
            page_arrows.draw_pressed_up(*client_dc, pair);
            turned = true;
        }
    } else if (point_in_rectangle(page_arrows.down_arrow(pair), x, y)) {
        if (n > rows_per_page && page_number() < page_count()) {
            event_list_offset += rows_per_page;
            page_arrows.draw_pressed_down(*client_dc, pair);
            turned = true;
        }
    }
    // Turning a page selects its first event: from offset 0 a turn forward selects item
    // rows_per_page + 1. The pressed page arrow stays on screen until on_own_release draws the
    // pair and the page text anew.
    if (turned) {
        last_event_item_selected = event_list_offset + 1;
        draw_event_list_to_buffer();
        draw_event_highlight_box_to_buffer(last_event_item_selected);
        draw_event_list_to_screen();
        play_menu_selection();
    }
}

// Carries out the single arrows, each only if it was pressed and the mouse is still on it. The
// selection stops at either end of its list and does not wrap around.
void ScriptDialog::on_own_release(int x, int y)
{
    const auto kinds = static_cast<int32_t>(script_list.size());
    const auto n = static_cast<int32_t>(event_list.size());
    if (script_up_arrow_down && point_in_rectangle(script_up_arrow_rectangle(), x, y)) {
        restore(*client_dc, *client_buffer_dc, script_up_arrow_rectangle(), down_arrowa_bitmap);
        script_up_arrow_down = false;
        if (last_script_item_selected - 1 > 0) select_kind(last_script_item_selected - 1);
    }
    if (script_down_arrow_down && point_in_rectangle(script_down_arrow_rectangle(), x, y)) {
        restore(*client_dc, *client_buffer_dc, script_down_arrow_rectangle(), down_arrowb_bitmap);
        script_down_arrow_down = false;
        if (last_script_item_selected + 1 <= kinds) select_kind(last_script_item_selected + 1);
    }
    if (event_up_arrow_down && point_in_rectangle(event_up_arrow_rectangle(), x, y)) {
        restore(*client_dc, *client_buffer_dc, event_up_arrow_rectangle(), down_arrowa_bitmap);
        event_up_arrow_down = false;
        if (last_event_item_selected - 1 > 0 && last_event_item_selected <= n) {
            // Items rows_per_page + 1, 2 * rows_per_page + 1 and so on begin a page. Stepping up
            // from one needs the offset moved back first, because move_event_selection draws with
            // the new offset.
            const bool first_of_page = (last_event_item_selected - 1) % rows_per_page == 0;
            if (first_of_page) event_list_offset -= rows_per_page;
            move_event_selection(last_event_item_selected - 1, first_of_page);
        }
    }
    if (event_down_arrow_down && point_in_rectangle(event_down_arrow_rectangle(), x, y)) {
        restore(*client_dc, *client_buffer_dc, event_down_arrow_rectangle(), down_arrowb_bitmap);
        event_down_arrow_down = false;
        if (last_event_item_selected + 1 <= n) {
            // A multiple of rows_per_page ends its page, so the step from item rows_per_page to
            // the next also moves the offset forward by one page.
            const bool last_of_page = last_event_item_selected % rows_per_page == 0;
            if (last_of_page) event_list_offset += rows_per_page;
            move_event_selection(last_event_item_selected + 1, last_of_page);
        }
    }
    // Done on every release, whatever was pressed: it ends the pressed look of a page arrow and
    // brings the page text up to date after a change of kind or page.
    draw_page_arrows_to_screen();
    draw_page_info_text_to_screen();
}

// ---- commands ----

void ScriptDialog::on_command(int32_t command_id)
{
    if (command_id == ok_command || command_id == first_button_command)
        close_dialog(1);
    else if (command_id == cancel_command)
        release_on_escape();
}

// Lets go of what setup_own_parts loaded and made. Drawing, and the rectangles measured from a
// picture, need these again, so nothing may paint until the next set-up.
void ScriptDialog::release_own_resources()
{
    page_arrows.release();
    down_arrowa_bitmap.reset();
    down_arrowb_bitmap.reset();
    check_on_bitmap.reset();
    check_off_bitmap.reset();
    check_disabled_bitmap.reset();
    script_box_buffer_dc.reset();
    event_box_buffer_dc.reset();
}

} // namespace qvk
