// Inside the platform layer: the one registry of windows, the message queue, the timers, the focus and the
// input state. Popup menus and tool tips plug into it as loop hooks. Not for the game's code.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "platform/font.h"
#include "platform/window.h"

union SDL_Event;

namespace qvk {

enum class MessageKind {
    mouse_move,
    left_button_down,
    left_button_up,
    left_button_double_click,
    right_button_down,
    right_button_up,
    key_down,
    key_up,
    char_down,
    menu_command,
    focus_lost,
    focus_gained,
    close_request,
};

struct InputMessage {
    MessageKind kind = MessageKind::mouse_move;
    Window* target = nullptr; // set for posted commands; input is routed when it is taken
    int x = 0;                // main-window client coordinates for mouse input
    int y = 0;
    int code = 0; // virtual key, character or command id

    bool is_mouse() const { return kind <= MessageKind::right_button_up; }
    bool is_key() const
    {
        return kind == MessageKind::key_down || kind == MessageKind::key_up || kind == MessageKind::char_down;
    }
};

// An input message of the system, not yet routed to a window.
inline InputMessage input_message(MessageKind kind, int x = 0, int y = 0, int code = 0)
{
    InputMessage m;
    m.kind = kind;
    m.x = x;
    m.y = y;
    m.code = code;
    return m;
}

// Popup menus and tool tips: they may take the input while they run, observe it, wake at a tick, and draw
// over the screen when it is presented.
class LoopHook {
public:
    virtual ~LoopHook() = default;
    virtual bool takes_input() const { return false; }
    virtual void take_input(const InputMessage&) {}
    virtual void observe_input(const InputMessage&, Window* /*target*/) {}
    virtual std::optional<uint32_t> wake_tick() const { return std::nullopt; }
    virtual void wake(uint32_t /*now*/) {}
    virtual void draw_overlay(DeviceContext& /*screen*/) {}
};

// The font of the layer's own menus and tool tips, and the one-pixel frame around them.
// The video device, started by the first window made or the first question about the display.
bool video_ready();
void ensure_video();

const FontPtr& layer_font();
void frame(DeviceContext& dc, const Rect& rect, ColorRef colour);

class WindowSystem {
public:
    static WindowSystem& get();

    // Windows
    void add_window(Window* window);
    void remove_window(Window* window); // drops its timers, messages, focus and modal entry
    TopLevelWindow* top_window() const { return top_; }
    void set_top_window(TopLevelWindow* window) { top_ = window; }
    Window* focus() const { return focus_; }
    bool active() const { return active_; }
    void set_focus(Window* window);
    void push_modal(Window* window) { modal_.push_back(window); }
    void pop_modal(Window* window);
    Window* input_window() const; // where mouse input goes: the topmost modal window, else the top window
    Point main_client_origin(const Window& window) const; // a window's client origin in the top window's client

    // Queue
    void post(const InputMessage& message) { queue_.push_back(message); }
    bool take_and_dispatch(bool may_wait);
    int dispatch_depth() const { return dispatch_depth_; }
    void post_quit(int code)
    {
        quit_ = true;
        quit_code_ = code;
    }
    bool quit_requested() const { return quit_; }
    int quit_code() const { return quit_code_; }
    void clear_quit()
    {
        quit_ = false;
        quit_code_ = 0;
    }

    // Timers
    void set_timer(Window* window, int id, int milliseconds);
    void kill_timer(Window* window, int id);
    bool has_timer(const Window* window, int id) const;

    // Input state
    int16_t key_state(int virtual_key) const;
    Point mouse() const { return mouse_; } // main-window client coordinates
    void set_mouse(Point p) { mouse_ = p; }
    int mouse_keys() const;

    // Hooks
    void add_hook(LoopHook* hook) { hooks_.push_back(hook); }
    void remove_hook(LoopHook* hook);

    // Screen
    enum class Presentation {
        always,       // asked for, or the system wants the window redrawn
        when_changed, // the loop goes idle: only when the windows drew something since
        when_due,     // busy waits and pumping: when changed, and at most once in 10 ms
    };
    void present(Presentation presentation);
    void draw_overlays(DeviceContext& screen);
    // Nobody looks at the screen (a headless run): the windows draw as ever, nothing is presented.
    void set_unseen(bool unseen) { unseen_ = unseen; }

    void reset();

    // A test clock paced by the real time while the loop waits (see pace_test_clock_by_real_time).
    void set_real_time_factor(uint32_t factor) { real_time_factor_ = factor; }

private:
    struct Timer {
        Window* window;
        int id;
        uint32_t period;
        uint32_t due;
    };

    void pump_system_events();
    // The system asks the program to end: the window comes down and the program ends.
    [[noreturn]] void end_on_termination();
    void translate_system_event(const SDL_Event& event);
    void wait_for_message();
    void run_due_hooks();
    std::optional<uint32_t> next_wake() const;
    bool dispatch_paint();
    bool dispatch_timer();
    void dispatch_input(const InputMessage& message);
    void update_input_state(const InputMessage& message);
    void route_mouse(const InputMessage& message, Window* target);
    void route_key(const InputMessage& message, Window* target);

    std::vector<Window*> windows_; // in creation order: painting goes from the bottom up
    std::vector<Window*> modal_;
    std::vector<LoopHook*> hooks_;
    std::vector<Timer> timers_;
    std::deque<InputMessage> queue_;
    TopLevelWindow* top_ = nullptr;
    Window* focus_ = nullptr;
    // The character of the Enter or Escape that a dialog or a menu has just taken as its command: it belongs
    // to that key press and goes to no window, not even to the one under the dialog once it has closed.
    int taken_character_ = 0;
    bool active_ = true; // the program has the system's focus
    bool quit_ = false;
    int dispatch_depth_ = 0;
    int quit_code_ = 0;
    std::array<uint8_t, 256> keys_{}; // bit 0x80 down, bit 0x01 toggled
    Point mouse_;
    uint32_t last_present_ = 0;
    bool unseen_ = false;
    uint32_t real_time_factor_ = 0; // 0: a waiting loop moves a test clock straight to the next due tick
};

} // namespace qvk
