// The windows of the platform: the child windows of the game, the top-level window that holds the screen
// picture, the modal dialog windows, and the size of the screen they stand on.
#include "platform/window.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "platform/keys.h"
#include "platform/message_loop.h"
#include "platform/platform_error.h"
#include "platform/present.h"
#include "platform/window_system.h"

namespace qvk {

BitmapPtr make_screen_bitmap(int width, int height)
{
    BitmapPtr screen = make_bitmap(width, height);
    screen->make_room_to_slide();
    return screen;
}

// ---------------------------------------------------------------------------------------------------------
// Window

Window::Window() = default;

// destroy() removes the window as well, so for one destroyed earlier this is a second removal.
Window::~Window() { WindowSystem::get().remove_window(this); }

void Window::set_timer(int timer_id, int milliseconds) { WindowSystem::get().set_timer(this, timer_id, milliseconds); }
void Window::kill_timer(int timer_id) { WindowSystem::get().kill_timer(this, timer_id); }
bool Window::has_timer(int timer_id) const { return WindowSystem::get().has_timer(this, timer_id); }

// Only marks the window; several calls before the next update_window lead to a single on_paint.
void Window::invalidate() { invalidated_ = true; }

void Window::update_window()
{
    if (invalidated_ && is_visible()) {
        // Cleared before painting, so that an invalidate() made inside on_paint stays for the next
        // update. A hidden window keeps its mark until it is visible.
        invalidated_ = false;
        on_paint();
    }
}

bool Window::has_focus() const { return exists_ && WindowSystem::get().focus() == this; }

void Window::set_focus()
{
    if (exists_) WindowSystem::get().set_focus(this);
}

void Window::move_window(int x, int y, int width, int height)
{
    // Negative sizes are taken as zero, so right and bottom never lie before left and top.
    rect_ = Rect{x, y, x + std::max(width, 0), y + std::max(height, 0)};
}

// Adds the top-level window's position to the window's origin within the main client area. Without
// a top-level window the result stays relative to that area.
Point Window::screen_origin() const
{
    TopLevelWindow* top = WindowSystem::get().top_window();
    Point origin = WindowSystem::get().main_client_origin(*this);
    if (top) {
        origin.x += top->window_rect().left;
        origin.y += top->window_rect().top;
    }
    return origin;
}

// With the top-level window at (100, 50) and this window's origin at (10, 20) inside it, client
// point (5, 5) is screen point (115, 75).
Point Window::client_to_screen(Point p) const
{
    Point o = screen_origin();
    return Point{p.x + o.x, p.y + o.y};
}

Point Window::screen_to_client(Point p) const
{
    Point o = screen_origin();
    return Point{p.x - o.x, p.y - o.y};
}

BitmapPtr Window::screen() const
{
    TopLevelWindow* top = WindowSystem::get().top_window();
    return top ? top->screen_bitmap() : BitmapPtr();
}

void Window::destroy()
{
    if (!exists_) return;
    // Runs while the window still exists and is registered, so the handler can use it as usual.
    // The flags are cleared before the window system lets go of it.
    on_destroy();
    WindowSystem& ws = WindowSystem::get();
    exists_ = false;
    visible_ = false;
    invalidated_ = false;
    ws.remove_window(this);
}

// ---------------------------------------------------------------------------------------------------------
// TopLevelWindow

TopLevelWindow::TopLevelWindow() = default;

TopLevelWindow::~TopLevelWindow()
{
    if (sdl_window_) SDL_DestroyWindow(sdl_window_);
}

void TopLevelWindow::create(const std::string& title, int x, int y, int width, int height)
{
    ensure_video();
    // A top-level window is at least one pixel in each direction, here as in move_window, so its
    // bitmaps are never made empty.
    width = std::max(width, 1);
    height = std::max(height, 1);
    sdl_window_ = SDL_CreateWindow(title.c_str(), x, y, width, height, SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS);
    if (!sdl_window_) throw PlatformError(std::string("The window could not be made: ") + SDL_GetError());
    // The position asked for may be one of SDL's special values, such as centred, so the real one
    // is read back before it goes into the rectangle.
    SDL_GetWindowPosition(sdl_window_, &x, &y);
    set_rect(Rect{x, y, x + width, y + height});
    screen_ = make_screen_bitmap(width, height);
    composed_ = make_bitmap(width, height);
    set_exists(true);
    WindowSystem& ws = WindowSystem::get();
    ws.add_window(this);
    ws.set_top_window(this);
}

void TopLevelWindow::show()
{
    if (!exists()) return;
    // The hook runs before the window becomes visible, so what it prepares is in place for the
    // first paint.
    on_show();
    set_visible(true);
    SDL_ShowWindow(sdl_window_);
    // Some X servers map a window where it was made, not where it was moved while hidden.
    SDL_SetWindowPosition(sdl_window_, window_rect().left, window_rect().top);
    WindowSystem::get().set_focus(this);
    invalidate();
}

void TopLevelWindow::minimize()
{
    if (sdl_window_) SDL_MinimizeWindow(sdl_window_);
}

void TopLevelWindow::set_title(const std::string& title)
{
    if (sdl_window_) SDL_SetWindowTitle(sdl_window_, title.c_str());
}

void TopLevelWindow::set_full_screen(bool full_screen)
{
    full_screen_ = full_screen;
    if (!sdl_window_) return;
    if (full_screen) {
        SDL_DisplayMode mode{};
        // Starting from the present mode keeps its refresh rate and pixel format; only the size is
        // replaced. This comes before the switch because SDL_WINDOW_FULLSCREEN takes the mode set
        // for the window.
        SDL_GetWindowDisplayMode(sdl_window_, &mode);
        mode.w = client_width();
        mode.h = client_height();
        SDL_SetWindowDisplayMode(sdl_window_, &mode);
    }
    SDL_SetWindowFullscreen(sdl_window_, full_screen ? SDL_WINDOW_FULLSCREEN : 0);
}

void TopLevelWindow::move_window(int x, int y, int width, int height)
{
    width = std::max(width, 1);
    height = std::max(height, 1);
    // Compared before Window::move_window stores the new rectangle, after which the old size is
    // gone.
    bool resized = width != client_width() || height != client_height();
    Window::move_window(x, y, width, height);
    if (sdl_window_) {
        SDL_SetWindowPosition(sdl_window_, x, y);
        if (resized) SDL_SetWindowSize(sdl_window_, width, height);
    }
    if (resized) *screen_ = std::move(*make_screen_bitmap(width, height)); // DCs over the screen keep drawing on it
}

void TopLevelWindow::destroy()
{
    if (!exists()) return;
    // The base class goes first, so on_destroy still finds the SDL window in place. The exists()
    // check above also means that a repeated call posts no second quit.
    Window::destroy();
    if (sdl_window_) {
        SDL_DestroyWindow(sdl_window_);
        // Keeps the destructor from destroying the SDL window again.
        sdl_window_ = nullptr;
    }
    WindowSystem::get().post_quit(0);
}

uint32_t TopLevelWindow::sdl_window_id() const { return sdl_window_ ? SDL_GetWindowID(sdl_window_) : 0; }

void TopLevelWindow::present()
{
    if (!sdl_window_) return;
    // The menus and tool tips lie over the picture the windows drew: they are drawn on a copy, and only when
    // they drew anything is the screen as presented kept beside it.
    *composed_ = *screen_;
    DeviceContext dc(composed_);
    const uint64_t bare = composed_->version();
    WindowSystem::get().draw_overlays(dc);
    if (composed_->version() != bare)
        presented_ = *screen_;
    else
        presented_.reset();
    qvk::present(*composed_, sdl_window_);
}

bool TopLevelWindow::drawn_since_presented() const
{
    // The comparison is with the last picture before overlays were added: presented_ if menus or
    // tips drew something, otherwise composed_, which then equals it. Comparing with composed_ in
    // both cases would take a tool tip for new drawing.
    return screen_->pixels() != (presented_ ? *presented_ : *composed_).pixels();
}

// Reads back the SDL window's surface, so overlays that were presented are in the picture. Without
// a window or surface the bitmap is returned as constructed.
Bitmap TopLevelWindow::capture() const
{
    Bitmap out(client_width(), client_height());
    SDL_Surface* surface = sdl_window_ ? SDL_GetWindowSurface(sdl_window_) : nullptr;
    if (!surface) return out;
    // The surface and the client area can differ in size; only their common top-left part is
    // converted, while the pitch stays that of the full output row.
    int w = std::min(surface->w, client_width());
    int h = std::min(surface->h, client_height());
    SDL_ConvertPixels(w, h, surface->format->format, surface->pixels, surface->pitch, SDL_PIXELFORMAT_XBGR8888,
                      out.data(), client_width() * 4);
    return out;
}

// ---------------------------------------------------------------------------------------------------------
// DialogWindow

int DialogWindow::run_modal(Window& owner)
{
    WindowSystem& ws = WindowSystem::get();
    set_owner(&owner);
    set_rect(Rect{0, 0, 1, 1});
    // Left over from an earlier run, these two would end the dialog at once or give its old
    // result.
    result_id_ = 0;
    ending_ = false;
    set_exists(true);
    set_visible(false);
    ws.add_window(this);
    ws.push_modal(this);
    try {
        setup_dialog();
        // setup_dialog may itself call end_dialog or destroy the window; the dialog is then never
        // shown and the loop is skipped.
        if (!ending_ && exists()) {
            set_visible(true);
            invalidate();
            if (!has_focus()) set_focus();
            run_nested_loop([this] { return ending_ || !exists(); });
            if (!ending_) result_id_ = DialogResult::cancel; // ended by the quit request
        }
    } catch (...) {
        destroy();
        throw;
    }
    // The result is kept in a member, so it outlasts the destruction. The owner is looked at only
    // after the dialog has left the modal stack, so that input_window() no longer answers with
    // this dialog.
    destroy();
    ws.pop_modal(this);
    if (owner.exists()) {
        // The owner has to repaint the part that the dialog covered.
        owner.invalidate();
        if (ws.active() && (ws.input_window() == &owner || ws.focus() == nullptr)) owner.set_focus();
    }
    return result_id_;
}

// Only records the wish: the window goes on existing until the nested loop sees ending_ and
// run_modal destroys it, so a handler may call this and carry on using the dialog.
void DialogWindow::end_dialog(int result)
{
    result_id_ = result;
    ending_ = true;
}

void DialogWindow::move_window(int x, int y, int width, int height)
{
    Rect before = window_rect();
    Window::move_window(x, y, width, height);
    Rect after = window_rect();
    // The owner needs painting only where the dialog no longer covers it. Moving from 10..50 to
    // 20..60 uncovers 10..20, while growing to 5..60 uncovers nothing.
    bool still_covered = after.left <= before.left && after.top <= before.top && after.right >= before.right &&
                         after.bottom >= before.bottom;
    if (!still_covered && owner()) owner()->invalidate();
}

// ---------------------------------------------------------------------------------------------------------
// Screen size

namespace {
// The desktop's size; in full screen the window's, which is the display mode in force.
Point screen_size()
{
    TopLevelWindow* top = WindowSystem::get().top_window();
    if (top && top->is_full_screen()) return Point{top->client_width(), top->client_height()};
    ensure_video();
    SDL_DisplayMode mode{};
    // A desktop mode that cannot be read is replaced by a fixed size, so callers get usable
    // numbers instead of zeros.
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return Point{1024, 768};
    return Point{mode.w, mode.h};
}
} // namespace

// Turns the PlatformError of a failed video start into a plain answer; other exceptions pass
// through. A successful call leaves video started.
bool display_available()
{
    try {
        ensure_video();
        return true;
    } catch (const PlatformError&) {
        return false;
    }
}

// The size is asked for anew on each call, so it follows a switch to or from full screen.
int screen_width() { return screen_size().x; }
int screen_height() { return screen_size().y; }

} // namespace qvk
