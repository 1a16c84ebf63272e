// The message loop of the program and its questions about the keys and the mouse cursor.
#include "platform/message_loop.h"

#include <SDL.h>

#include <map>

#include "platform/window_system.h"

namespace qvk {

namespace {

// One cursor per system id, created when first asked for and then reused by set_cursor.
std::map<int, SDL_Cursor*>& cursor_cache()
{
    static std::map<int, SDL_Cursor*> cache;
    return cache;
}

// Kept apart from SDL, so current_cursor can answer even when no cursor could be shown.
int current_cursor_id = 0;

} // namespace

// ---------------------------------------------------------------------------------------------------------
// The message loop

int run_message_loop()
{
    WindowSystem& ws = WindowSystem::get();
    while (ws.take_and_dispatch(true)) {}
    // The exit code is read before the request is cleared. Clearing it lets a later loop in the
    // same process run instead of ending at once.
    int code = ws.quit_code();
    ws.clear_quit();
    return code;
}

int message_dispatch_depth() { return WindowSystem::get().dispatch_depth(); }

bool take_pending_message()
{
    WindowSystem& ws = WindowSystem::get();
    bool took = ws.take_and_dispatch(false);
    ws.present(WindowSystem::Presentation::when_due); // a long computation between messages shows its drawing
    return took;
}

void run_until_idle()
{
    WindowSystem& ws = WindowSystem::get();
    while (ws.take_and_dispatch(false)) {}
    // Presents regardless of the time since the last one, so the state left after the last message
    // is on the screen.
    ws.present(WindowSystem::Presentation::always);
}

void run_nested_loop(const std::function<bool()>& done)
{
    // The condition is asked before the first message too, so a loop that is already done takes
    // none. A quit request is left pending here, which lets the enclosing loops see it and end as
    // well.
    WindowSystem& ws = WindowSystem::get();
    while (!done() && !ws.quit_requested()) ws.take_and_dispatch(true);
}

void post_quit_message(int exit_code) { WindowSystem::get().post_quit(exit_code); }
bool quit_requested() { return WindowSystem::get().quit_requested(); }
int quit_exit_code() { return WindowSystem::get().quit_code(); }
void clear_quit_request() { WindowSystem::get().clear_quit(); }

void post_menu_command(Window& window, int command_id)
{
    InputMessage m;
    m.kind = MessageKind::menu_command;
    m.target = &window;
    m.code = command_id;
    WindowSystem::get().post(m);
}

void present_screen(bool force)
{
    WindowSystem::get().present(force ? WindowSystem::Presentation::always : WindowSystem::Presentation::when_due);
}

int16_t key_state(int virtual_key) { return WindowSystem::get().key_state(virtual_key); }
// The down flag is the top bit of a signed 16-bit value, so a held key reads as negative.
bool is_key_down(int virtual_key) { return key_state(virtual_key) < 0; }

Point cursor_position()
{
    WindowSystem& ws = WindowSystem::get();
    Point m = ws.mouse();
    // The mouse is stored in client coordinates: x = 20 in a window whose left edge is at 100
    // gives 120. Without a window the two systems coincide.
    if (TopLevelWindow* top = ws.top_window())
        return Point{m.x + top->window_rect().left, m.y + top->window_rect().top};
    return m;
}

void set_cursor_position(Point screen_point)
{
    WindowSystem& ws = WindowSystem::get();
    TopLevelWindow* top = ws.top_window();
    Point client =
        top ? Point{screen_point.x - top->window_rect().left, screen_point.y - top->window_rect().top} : screen_point;
    // Stored before the pointer is warped, so that cursor_position can report the new place
    // without waiting for a motion event from SDL.
    ws.set_mouse(client);
    if (top && top->sdl_window()) SDL_WarpMouseInWindow(top->sdl_window(), client.x, client.y);
}

void set_cursor(int system_cursor_id)
{
    current_cursor_id = system_cursor_id;
    if (!video_ready()) return;
    // A reference into the map: a new id starts as null, and the assignment below fills the cache
    // entry itself. If creation fails the entry stays null and the next call tries again.
    SDL_Cursor*& cursor = cursor_cache()[system_cursor_id];
    if (!cursor) {
        // Ids without a case below show the arrow.
        SDL_SystemCursor kind = SDL_SYSTEM_CURSOR_ARROW;
        if (system_cursor_id == SystemCursor::wait) kind = SDL_SYSTEM_CURSOR_WAIT;
        if (system_cursor_id == SystemCursor::no) kind = SDL_SYSTEM_CURSOR_NO;
        if (system_cursor_id == SystemCursor::hand) kind = SDL_SYSTEM_CURSOR_HAND;
        cursor = SDL_CreateSystemCursor(kind);
    }
    if (cursor) SDL_SetCursor(cursor);
}

int current_cursor() { return current_cursor_id; }

void reset_message_state_for_tests() { WindowSystem::get().reset(); }

void pace_test_clock_by_real_time(uint32_t time_factor) { WindowSystem::get().set_real_time_factor(time_factor); }

} // namespace qvk
