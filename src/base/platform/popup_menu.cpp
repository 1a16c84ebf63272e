/*
 * Keeps menus as lists of items and lets the user pick from one drawn over the top window. While a
 * menu is tracked, a stack holds the open menus: the first is the menu asked for, and each further
 * one is a sub-menu of the one before. Mouse and keys move the highlight, which decides what is
 * opened or chosen, and finishing empties the stack and ends the nested loop. The chosen command
 * is then both posted to the owner and returned, with 0 for none.
 */
#include "platform/popup_menu.h"

#include <algorithm>

#include "platform/keys.h"
#include "platform/message_loop.h"
#include "platform/text.h"
#include "platform/window_system.h"

namespace qvk {

// ---------------------------------------------------------------------------------------------------------
// The menu model

void PopupMenu::append_string(int command_id, const std::string& text, int flags)
{
    Item item;
    item.text = text;
    item.command_id = command_id;
    // Only these three bits are stored. Whether an item is a sub-menu or a separator follows from
    // its other fields, and menu_state adds those bits when asked.
    item.state = flags & (MenuFlags::grayed | MenuFlags::disabled | MenuFlags::checked);
    items_.push_back(item);
}

void PopupMenu::append_separator()
{
    Item item;
    item.separator = true;
    items_.push_back(item);
}

void PopupMenu::append_popup(PopupMenu& sub_menu, const std::string& text, int flags)
{
    Item item;
    item.text = text;
    item.command_id = -1;
    // The sub-menu is held by address, not copied. It must outlive this menu's use of it, and
    // later changes to it show up here.
    item.sub_menu = &sub_menu;
    item.state = flags & (MenuFlags::grayed | MenuFlags::disabled | MenuFlags::checked);
    items_.push_back(item);
}

bool PopupMenu::remove_by_position(int position)
{
    if (position < 0 || position >= item_count()) return false;
    items_.erase(items_.begin() + position);
    return true;
}

void PopupMenu::remove_all() { items_.clear(); }

const PopupMenu::Item* PopupMenu::find(int id_or_position, int flags) const
{
    // A position counts within this menu only and includes separators; sub-menus are not entered.
    if (flags & MenuFlags::by_position) {
        if (id_or_position < 0 || id_or_position >= item_count()) return nullptr;
        return &items_[static_cast<size_t>(id_or_position)];
    }
    // An id is searched depth first in item order, and the first match wins. Separators and
    // sub-menu items never match by id, so the -1 stored for a sub-menu cannot be found as a
    // command.
    for (const Item& item : items_) {
        if (!item.separator && !item.sub_menu && item.command_id == id_or_position) return &item;
        if (item.sub_menu)
            if (const Item* inner = item.sub_menu->find(id_or_position, flags)) return inner;
    }
    return nullptr;
}

PopupMenu::Item* PopupMenu::find(int id_or_position, int flags)
{
    // The cast to const selects the other overload; without it this function would call itself.
    // Dropping const from the result is sound because this menu is not const here.
    return const_cast<Item*>(static_cast<const PopupMenu*>(this)->find(id_or_position, flags));
}

int PopupMenu::menu_state(int id_or_position, int flags) const
{
    const Item* item = find(id_or_position, flags);
    // -1 cannot be mistaken for a state, as a plain enabled item has state 0.
    if (!item) return -1;
    return item->state | (item->sub_menu ? MenuFlags::popup : 0) | (item->separator ? MenuFlags::separator : 0);
}

int PopupMenu::enable_item(int id_or_position, int flags)
{
    Item* item = find(id_or_position, flags);
    if (!item) return -1;
    int before = item->state & (MenuFlags::grayed | MenuFlags::disabled);
    // Both bits are replaced together, so flags with neither of them enable the item. The check
    // mark is left alone, and the caller gets the earlier two bits.
    item->state = (item->state & ~(MenuFlags::grayed | MenuFlags::disabled)) |
                  (flags & (MenuFlags::grayed | MenuFlags::disabled));
    return before;
}

int PopupMenu::check_item(int id_or_position, int flags)
{
    Item* item = find(id_or_position, flags);
    if (!item) return -1;
    int before = item->state & MenuFlags::checked;
    // Flags without the checked bit remove the mark.
    item->state = (item->state & ~MenuFlags::checked) | (flags & MenuFlags::checked);
    return before;
}

// ---------------------------------------------------------------------------------------------------------
// Tracking

namespace {

constexpr int item_height = 20;
constexpr int separator_height = 9;
constexpr int check_margin = 20; // room for the check mark on the left
constexpr int arrow_margin = 20; // room for the sub-menu arrow on the right

constexpr ColorRef menu_face = rgb(240, 240, 240);
constexpr ColorRef menu_border = rgb(100, 100, 100);
constexpr ColorRef menu_text = rgb(0, 0, 0);
constexpr ColorRef menu_grey_text = rgb(160, 160, 160);
constexpr ColorRef highlight_face = rgb(0, 84, 166);
constexpr ColorRef highlight_text = rgb(255, 255, 255);

// One open menu on the tracker's stack. The rectangle is fixed when the menu opens, while the
// items are read from the menu itself each time.
struct OpenMenu {
    const PopupMenu* menu;
    Rect rect;            // main-window client coordinates
    int highlighted = -1; // item index
};

int height_of(const PopupMenu::Item& item) { return item.separator ? separator_height : item_height; }

Rect item_rect(const OpenMenu& open, int index)
{
    // Items start two pixels inside the frame and stack by their own heights. After two ordinary
    // items, a separator runs from 42 to 51 below the top of the menu. The index must be a valid
    // position.
    int y = open.rect.top + 2;
    for (int i = 0; i < index; ++i) y += height_of(open.menu->items()[static_cast<size_t>(i)]);
    return Rect{open.rect.left + 2, y, open.rect.right - 2,
                y + height_of(open.menu->items()[static_cast<size_t>(index)])};
}

// The state of one tracking run. levels_ holds at least one menu from construction until finish,
// and the key and mouse handlers rely on that.
class MenuTracker : public LoopHook {
public:
    MenuTracker(const PopupMenu& menu, Point at, int screen_width, int screen_height)
        : screen_width_(screen_width), screen_height_(screen_height)
    {
        open(menu, at, 0);
    }

    bool done() const { return done_; }
    int chosen() const { return chosen_; }
    // Null once finish has emptied the stack.
    const PopupMenu* menu() const { return levels_.empty() ? nullptr : levels_.front().menu; }

    bool takes_input() const override { return true; }

    void take_input(const InputMessage& m) override
    {
        Point p{m.x, m.y};
        switch (m.kind) {
        case MessageKind::mouse_move: hover(p); break;
        case MessageKind::left_button_down:
        case MessageKind::left_button_double_click:
        case MessageKind::right_button_down:
            if (level_at(p) < 0)
                finish(0); // a press outside dismisses the menu
            else
                hover(p);
            break;
        case MessageKind::left_button_up: {
            int level = level_at(p);
            // A release outside is ignored, unlike a press, so letting go of the button that
            // brought up the menu does not dismiss it.
            if (level < 0) break;
            // hover comes first because choose reads the highlight, not the point. It keeps this
            // level on the stack, so the index stays valid. No earlier press is required: dragging
            // in and releasing on an item chooses it.
            hover(p);
            choose(level);
            break;
        }
        case MessageKind::key_down: key(m.code); break;
        default: break;
        }
        present_screen();
    }

    void draw_overlay(DeviceContext& dc) override
    {
        dc.select_font(layer_font());
        dc.set_bk_mode(BackgroundMode::transparent);
        // Drawn from the root outwards, so a sub-menu covers its parent where they overlap.
        for (const OpenMenu& open : levels_) draw(dc, open);
    }

private:
    void open(const PopupMenu& menu, Point at, int level)
    {
        // Closes whatever was open at this level or deeper; the new menu takes that place.
        levels_.resize(static_cast<size_t>(level));
        int width = 60;
        // Two pixels above and two below the items, matching the offset in item_rect.
        int height = 4;
        for (const auto& item : menu.items()) {
            // Text 100 wide needs 100 + 20 + 20 + 8 = 148.
            width = std::max(width, layer_font()->text_extent(item.text).width + check_margin + arrow_margin + 8);
            height += height_of(item);
        }
        // Kept on the screen: a menu that would pass the right or bottom edge opens the other way.
        int x = at.x + width > screen_width_ ? std::max(at.x - width, 0) : at.x;
        // Downwards the menu slides up just far enough to fit: 200 high at y = 500 on a screen 600
        // high starts at 400. Sideways it flips instead: 148 wide at x = 700 of 800 starts at 552.
        int y = at.y + height > screen_height_ ? std::max(screen_height_ - height, 0) : at.y;
        levels_.push_back(OpenMenu{&menu, Rect{x, y, x + width, y + height}, -1});
    }

    int level_at(Point p) const
    {
        // The deepest menu is asked first, as it is drawn on top and must win where menus overlap.
        for (int i = static_cast<int>(levels_.size()) - 1; i >= 0; --i)
            if (levels_[static_cast<size_t>(i)].rect.contains(p.x, p.y)) return i;
        return -1;
    }

    int item_at(const OpenMenu& open, Point p) const
    {
        for (int i = 0; i < open.menu->item_count(); ++i)
            if (item_rect(open, i).contains(p.x, p.y)) return i;
        return -1;
    }

    void hover(Point p)
    {
        int level = level_at(p);
        // Outside all menus nothing changes, so the pointer may stray without closing an open
        // sub-menu.
        if (level < 0) return;
        OpenMenu& open = levels_[static_cast<size_t>(level)];
        // On a menu's frame this is -1, which clears the highlight and closes the deeper menus.
        int index = item_at(open, p);
        levels_.resize(static_cast<size_t>(level) + 1);
        open_highlighted(level, index);
    }

    // Highlights an item; an enabled sub-menu item opens its sub-menu beside it.
    void open_highlighted(int level, int index)
    {
        // Deeper menus belong to the item highlighted before, so they go first. Shrinking the
        // vector does not move the remaining entries.
        levels_.resize(static_cast<size_t>(level) + 1);
        OpenMenu& open = levels_[static_cast<size_t>(level)];
        open.highlighted = index;
        if (index < 0) return;
        const PopupMenu::Item& item = open.menu->items()[static_cast<size_t>(index)];
        if (item.sub_menu && item.selectable()) {
            Rect r = item_rect(open, index);
            OpenMenu copy = open;
            // Opening pushes onto levels_ and may move its storage, so the reference open must not
            // be used after this. The offsets put the sub-menu two pixels over its parent, leaving
            // no gap for the pointer to cross, and line up its first item with the item that
            // opened it.
            open_sub(*item.sub_menu, Point{copy.rect.right - 2, r.top - 2}, level + 1);
        }
    }

    void open_sub(const PopupMenu& menu, Point at, int level) { open(menu, at, level); }

    void choose(int level)
    {
        const OpenMenu& open = levels_[static_cast<size_t>(level)];
        if (open.highlighted < 0) return;
        const PopupMenu::Item& item = open.menu->items()[static_cast<size_t>(open.highlighted)];
        // A grey item or one with a sub-menu leaves the menu open.
        if (!item.selectable() || item.sub_menu) return;
        finish(item.command_id);
    }

    void step(int level, int direction)
    {
        OpenMenu& open = levels_[static_cast<size_t>(level)];
        int n = open.menu->item_count();
        for (int k = 1; k <= n; ++k) {
            // Wraps around in both directions; n * 2 keeps the sum from going negative. With four
            // items, down from 3 gives (3 + 1 + 8) % 4 = 0. With no highlight, down starts at 0
            // and up at (0 - 1 + 8) % 4 = 3. An empty menu never gets here, so there is no
            // division by zero.
            int i = ((open.highlighted < 0 ? (direction > 0 ? -1 : 0) : open.highlighted) + direction * k + n * 2) % n;
            // Only separators are skipped. Grey items can be highlighted, and a menu of nothing
            // but separators stays as it was.
            if (!open.menu->items()[static_cast<size_t>(i)].separator) {
                levels_.resize(static_cast<size_t>(level) + 1);
                open.highlighted = i;
                return;
            }
        }
    }

    void key(int virtual_key)
    {
        int level = static_cast<int>(levels_.size()) - 1;
        // The deepest menu with a highlighted item leads; a freshly opened sub-menu has none yet.
        if (level > 0 && levels_[static_cast<size_t>(level)].highlighted < 0 &&
            (virtual_key == VirtualKey::left || virtual_key == VirtualKey::escape)) {
            // The parent kept its highlight on the item that opened this menu, so the keys carry
            // on from there.
            levels_.pop_back();
            return;
        }
        switch (virtual_key) {
        case VirtualKey::escape:
            // Escape goes back one menu at a time and ends the tracking only from the first.
            if (level == 0)
                finish(0);
            else
                levels_.pop_back();
            break;
        case VirtualKey::down: step(level, 1); break;
        case VirtualKey::up: step(level, -1); break;
        case VirtualKey::right: {
            const OpenMenu& open = levels_[static_cast<size_t>(level)];
            // Opens a sub-menu if the item has one that is enabled; on an ordinary item the
            // highlight just stays.
            if (open.highlighted >= 0) open_highlighted(level, open.highlighted);
            break;
        }
        case VirtualKey::left:
            if (level > 0) levels_.pop_back();
            break;
        case VirtualKey::enter: {
            const OpenMenu& open = levels_[static_cast<size_t>(level)];
            if (open.highlighted < 0) break;
            if (open.menu->items()[static_cast<size_t>(open.highlighted)].sub_menu)
                open_highlighted(level, open.highlighted);
            else
                choose(level);
            break;
        }
        default: break;
        }
    }

    void finish(int command_id)
    {
        // 0 also means dismissed, so an item needs a nonzero command id for its choice to reach
        // the owner.
        chosen_ = command_id;
        done_ = true;
        levels_.clear();
    }

    void draw(DeviceContext& dc, const OpenMenu& open) const
    {
        dc.fill_rect(open.rect, menu_face);
        frame(dc, open.rect, menu_border);
        for (int i = 0; i < open.menu->item_count(); ++i) {
            const PopupMenu::Item& item = open.menu->items()[static_cast<size_t>(i)];
            Rect r = item_rect(open, i);
            if (item.separator) {
                // A line one pixel high in the middle: 9 / 2 = 4 pixels below the top.
                int y = r.top + separator_height / 2;
                dc.fill_rect(Rect{r.left + 2, y, r.right - 2, y + 1}, menu_border);
                continue;
            }
            bool lit = i == open.highlighted;
            if (lit) dc.fill_rect(r, highlight_face);
            // Grey comes before the highlight, so an item that cannot be chosen still looks so
            // when lit.
            ColorRef ink = !item.selectable() ? menu_grey_text : lit ? highlight_text : menu_text;
            dc.set_text_color(ink);
            Rect text_rect{r.left + check_margin, r.top, r.right - arrow_margin, r.bottom};
            draw_text(dc, item.text, text_rect, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
            int mid = r.top + item_height / 2;
            if (item.state & MenuFlags::checked) {
                // A small tick: a short stroke down to the right, then a longer one up.
                for (int k = 0; k < 3; ++k)
                    dc.fill_rect(Rect{r.left + 5 + k, mid - 1 + k, r.left + 6 + k, mid + 1 + k}, ink);
                for (int k = 0; k < 5; ++k)
                    dc.fill_rect(Rect{r.left + 8 + k, mid + 1 - k, r.left + 9 + k, mid + 3 - k}, ink);
            }
            if (item.sub_menu) {
                // Four columns, 8, 6, 4 and 2 pixels high, form a triangle pointing right.
                for (int k = 0; k < 4; ++k)
                    dc.fill_rect(Rect{r.right - 12 + k, mid - 4 + k, r.right - 11 + k, mid + 4 - k}, ink);
            }
        }
    }

    std::vector<OpenMenu> levels_;
    int screen_width_;
    int screen_height_;
    bool done_ = false;
    int chosen_ = 0;
};

// The innermost menu being tracked, or null. It points to a local object of track_popup_menu,
// which restores it before returning.
MenuTracker* current_tracker = nullptr;

} // namespace

int track_popup_menu(PopupMenu& menu, Window& owner, Point screen_point)
{
    WindowSystem& ws = WindowSystem::get();
    TopLevelWindow* top = ws.top_window();
    if (!top || menu.item_count() == 0) return 0;
    // The menus are laid out and hit in client coordinates, while the caller gives a screen point.
    Point at = top->screen_to_client(screen_point);
    MenuTracker tracker(menu, at, top->client_width(), top->client_height());
    // A handler run by the nested loop may track another menu, so the outer tracker is saved and
    // put back afterwards.
    MenuTracker* outer = current_tracker;
    current_tracker = &tracker;
    ws.add_hook(&tracker);
    present_screen();
    run_nested_loop([&] { return tracker.done(); });
    ws.remove_hook(&tracker);
    current_tracker = outer;
    present_screen();
    // Posted, not called directly, so the owner receives it in its turn in the queue. If a quit
    // request ended the loop, the choice is still 0 and nothing is posted.
    if (tracker.chosen() != 0) post_menu_command(owner, tracker.chosen());
    return tracker.chosen();
}

const PopupMenu* tracked_popup_menu() { return current_tracker ? current_tracker->menu() : nullptr; }

} // namespace qvk
