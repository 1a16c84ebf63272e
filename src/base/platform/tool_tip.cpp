/*
 * Shows and hides the tip as a small state machine driven through the loop hook. observe_input
 * finds the tool under the pointer and notes when it was entered, wake_tick names the tick of the
 * next change, wake makes that change, and draw_overlay paints the box while shown_ is set.
 * current_ is an index into tools_, so it is reset whenever the list is cleared.
 */
#include "platform/tool_tip.h"

#include <algorithm>

#include "platform/clock.h"
#include "platform/message_loop.h"
#include "platform/text.h"

namespace qvk {

ToolTip::ToolTip(Window& owner) : owner_(owner) { WindowSystem::get().add_hook(this); }

ToolTip::~ToolTip() { WindowSystem::get().remove_hook(this); }

void ToolTip::activate(bool active)
{
    active_ = active;
    if (!active) hide();
}

void ToolTip::add_tool(const Rect& rect, const std::string& text) { tools_.push_back(Tool{rect, text}); }

void ToolTip::remove_all_tools()
{
    tools_.clear();
    hide();
    current_ = -1;
}

std::string ToolTip::shown_text() const
{
    return shown_ && current_ >= 0 ? tools_[static_cast<size_t>(current_)].text : std::string();
}

void ToolTip::hide()
{
    if (shown_) {
        shown_ = false;
        present_screen();
    }
}

void ToolTip::observe_input(const InputMessage& m, Window* target)
{
    if (!active_ || target != &owner_ || !owner_.exists()) {
        hide();
        current_ = -1;
        return;
    }
    Point origin = WindowSystem::get().main_client_origin(owner_);
    Point p{m.x - origin.x, m.y - origin.y};
    int tool = -1;
    // The search does not stop at the first hit, so where tools overlap the one added last wins.
    for (int i = 0; i < tool_count(); ++i)
        if (tools_[static_cast<size_t>(i)].rect.contains(p.x, p.y)) tool = i;
    if (m.kind != MessageKind::mouse_move) {
        hide();
        suppressed_ = tool >= 0;
        current_ = tool;
        return;
    }
    // The delay counts from entering the tool; moves within it only update the pointer position.
    if (tool != current_) {
        hide();
        current_ = tool;
        suppressed_ = false;
        since_ = clock::tick_count();
    }
    pointer_ = Point{m.x, m.y};
}

// A tool entered at tick 1000 is due at 1500, and the tip shown then is due to go at 6500, because
// wake sets since_ anew.
std::optional<uint32_t> ToolTip::wake_tick() const
{
    if (!active_ || current_ < 0 || suppressed_) return std::nullopt;
    return since_ + (shown_ ? show_time : initial_delay);
}

void ToolTip::wake(uint32_t now)
{
    if (shown_) {
        shown_ = false;
        suppressed_ = true; // shown once per visit of the tool
    } else {
        shown_ = true;
        since_ = now;
    }
    present_screen();
}

void ToolTip::draw_overlay(DeviceContext& dc)
{
    if (!shown_) return;
    std::string text = shown_text();
    Size extent = layer_font()->text_extent(text);
    int width = extent.width + 8;
    int height = extent.height + 6;
    // Below the pointer, kept on the screen.
    int x = std::clamp(pointer_.x, 0, std::max(dc.width() - width, 0));
    // A box that would pass the bottom goes above the pointer: at y 750 on a 768 high screen, a
    // height of 19 gives 727.
    int y = pointer_.y + 20 + height > dc.height() ? std::max(pointer_.y - height - 4, 0) : pointer_.y + 20;
    Rect box{x, y, x + width, y + height};
    dc.fill_rect(box, rgb(255, 255, 225));
    frame(dc, box, black);
    dc.select_font(layer_font());
    dc.set_bk_mode(BackgroundMode::transparent);
    dc.set_text_color(black);
    text_out(dc, x + 4, y + 3, text);
}

} // namespace qvk
