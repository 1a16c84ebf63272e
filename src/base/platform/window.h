// Windows of the game: the one top-level window and the dialogs that lie over it.
//
// A window receives its messages through virtual handlers, one per kind, that the game's window classes
// override. Messages are queued and taken one at a time by the message loop (message_loop.h) with the
// order the game relies on: input and posted commands first, then the quit request, then paint for an
// invalidated window, and only when nothing else waits a tick of a timer that is due.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/device_context.h"
#include "platform/rect.h"

struct SDL_Window;

namespace qvk {

class Window {
public:
    Window();
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // --- Handlers, named after the messages they answer ---
    virtual void on_paint() {}
    virtual void on_timer(int /*timer_id*/) {}
    virtual void on_set_focus() {}
    virtual void on_show() {}
    virtual void on_destroy() {}
    virtual void on_mouse_move(int /*keys*/, int /*x*/, int /*y*/) {}
    virtual void on_left_button_down(int /*keys*/, int /*x*/, int /*y*/) {}
    virtual void on_left_button_up(int /*keys*/, int /*x*/, int /*y*/) {}
    virtual void on_left_button_double_click(int /*keys*/, int /*x*/, int /*y*/) {}
    virtual void on_right_button_down(int /*keys*/, int /*x*/, int /*y*/) {}
    virtual void on_char_down(int /*character*/) {}
    virtual void on_key_down(int /*virtual_key*/, int /*key_data*/) {}
    virtual void on_menu_command(int /*command_id*/) {}
    // Asked before every mouse message over the client area; answer true when the handler set the cursor.
    virtual bool on_set_cursor(int /*hit_code*/) { return false; }

    // --- Timers: at most one pending tick per id, delivered only when no other message waits ---
    // Setting a running id again replaces its period and starts the period anew.
    void set_timer(int timer_id, int milliseconds);
    void kill_timer(int timer_id);
    bool has_timer(int timer_id) const;

    // --- Painting ---
    void invalidate();    // the whole client area needs a paint
    void update_window(); // paints at once when invalidated and visible
    bool is_invalidated() const { return invalidated_; }

    // --- State and geometry ---
    bool exists() const { return exists_; }
    bool is_visible() const { return exists_ && visible_; }
    bool has_focus() const;
    void set_focus();
    Rect window_rect() const { return rect_; } // in the owner's client coordinates (the screen's for the top)
    Rect client_rect() const { return Rect{0, 0, rect_.width(), rect_.height()}; }
    int client_width() const { return rect_.width(); }
    int client_height() const { return rect_.height(); }
    virtual void move_window(int x, int y, int width, int height);
    Point client_to_screen(Point p) const;
    Point screen_to_client(Point p) const;
    Window* owner() const { return owner_; }

    // Every window draws into the top window's screen bitmap: the game's dialogs lie at the top-left corner
    // of their owner, so a dialog's client DC is a DC over the same bitmap. Empty before the top window exists.
    BitmapPtr screen() const;
    DeviceContext get_dc() const { return DeviceContext(screen()); }

    // Runs on_destroy, kills the window's timers and drops its waiting messages.
    virtual void destroy();

protected:
    void set_exists(bool exists) { exists_ = exists; }
    void set_visible(bool visible) { visible_ = visible; }
    void set_owner(Window* owner) { owner_ = owner; }
    void set_rect(const Rect& rect) { rect_ = rect; }
    Point screen_origin() const; // the client area's top-left corner in screen coordinates

private:
    friend class WindowSystem;
    bool exists_ = false;
    bool visible_ = false;
    bool invalidated_ = false;
    Rect rect_;
    Window* owner_ = nullptr;
};

// A black screen picture of a top-level window, with room to slide (`Bitmap::make_room_to_slide`): the
// game's map moves on it as it scrolls.
BitmapPtr make_screen_bitmap(int width, int height);

// The one top-level window: borderless, at the play size or full screen, over SDL.
class TopLevelWindow : public Window {
public:
    TopLevelWindow();
    ~TopLevelWindow() override;

    // The system's choice of place (the window is moved and sized later).
    static constexpr int default_position = 0x1FFF0000;

    // Makes the window (hidden) at the given place and size. Fails with PlatformError when there is no video.
    void create(const std::string& title, int x = default_position, int y = default_position, int width = 640,
                int height = 480);
    void show(); // on_show, visible, focus (on_set_focus) and the whole client area invalidated
    void minimize();
    void set_title(const std::string& title);
    void set_full_screen(bool full_screen);
    bool is_full_screen() const { return full_screen_; }
    void move_window(int x, int y, int width, int height) override;
    // Destroying the top-level window ends the program's message loop (the quit request is posted).
    void destroy() override;

    // The screen: one bitmap for the window's whole life, re-sized in place when the window is.
    const BitmapPtr& screen_bitmap() const { return screen_; }
    // Shows the screen, with the menus and tool tips over it, in the SDL window.
    void present();
    bool drawn_since_presented() const;
    // What the SDL window shows now, in the bitmaps' colour layout, row by row: for screenshots.
    Bitmap capture() const;
    SDL_Window* sdl_window() const { return sdl_window_; }
    uint32_t sdl_window_id() const;

private:
    SDL_Window* sdl_window_ = nullptr;
    BitmapPtr screen_;
    BitmapPtr composed_; // the screen with the overlays, as last presented
    // The screen without them, as last presented, while they showed; none when they drew nothing, and the
    // composed copy is that screen. Before the first present, a screen of no size: anything counts as drawn.
    std::optional<Bitmap> presented_{std::in_place, 0, 0};
    bool full_screen_ = false;
};

// A dialog: a window over its owner's client area with a modal loop of its own.
class DialogWindow : public Window {
public:
    // Creates the dialog window over the owner, runs setup_dialog, shows it, gives it the focus and runs the
    // modal loop until end_dialog (or the quit request); then destroys the window and returns the result.
    int run_modal(Window& owner);
    void end_dialog(int result);
    int result_id() const { return result_id_; }
    bool ending() const { return ending_; }

    // Called when the dialog window has been created for an opening (the dialog-init message).
    virtual void setup_dialog() {}

    // A window moved or resized over its owner uncovers part of it: the owner is invalidated.
    void move_window(int x, int y, int width, int height) override;

private:
    int result_id_ = 0;
    bool ending_ = false;
};

// Opens the display system if it is not open yet; false when there is no display to open.
bool display_available();

// Desktop size (in full screen: the display mode in force), as the game reads the system metrics.
int screen_width();
int screen_height();

} // namespace qvk
