// Tool tips: rectangles of a window with a help text each. The control watches the mouse over its window
// and, after the pointer has rested on a tool for a moment, shows the text in a small box drawn by the layer.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/window.h"
#include "platform/window_system.h"

namespace qvk {

class ToolTip : private LoopHook {
public:
    static constexpr uint32_t initial_delay = 500; // ms the pointer rests before the tip shows
    static constexpr uint32_t show_time = 5000;    // ms the tip stays

    explicit ToolTip(Window& owner);
    ~ToolTip() override;
    ToolTip(const ToolTip&) = delete;
    ToolTip& operator=(const ToolTip&) = delete;

    void activate(bool active);
    bool active() const { return active_; }
    void add_tool(const Rect& rect, const std::string& text); // rect in the owner's client coordinates
    void remove_all_tools();
    int tool_count() const { return static_cast<int>(tools_.size()); }

    bool is_shown() const { return shown_; }
    std::string shown_text() const;

private:
    struct Tool {
        Rect rect;
        std::string text;
    };

    void observe_input(const InputMessage& message, Window* target) override;
    std::optional<uint32_t> wake_tick() const override;
    void wake(uint32_t now) override;
    void draw_overlay(DeviceContext& dc) override;
    void hide();

    Window& owner_;
    std::vector<Tool> tools_;
    bool active_ = true;
    int current_ = -1;        // the tool under the pointer
    bool suppressed_ = false; // a press on the tool hides its tip until the pointer leaves it
    bool shown_ = false;
    uint32_t since_ = 0; // when the pointer came to rest on the tool, or when the tip was shown
    Point pointer_;      // main-window client coordinates
};

} // namespace qvk
