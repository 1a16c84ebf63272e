/*
 * Turns SDL events into queued input messages and hands out one piece of work per turn of a
 * message loop: a message, a paint or a timer tick. `take_and_dispatch` drives it: events are
 * translated and posted, due hooks wake, then the first waiting item goes to a handler, and an
 * idle loop presents the screen and waits. Key state and mouse position change when a message is
 * taken from the queue, not when it arrives, so handlers see the state that belongs to their
 * message. Handlers may run loops of their own or remove windows, so shared lists are copied or
 * left alone before a handler is called.
 */
#include "platform/window_system.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/clock.h"
#include "platform/font.h"
#include "platform/keys.h"
#include "platform/message_loop.h"
#include "platform/platform_error.h"
#include "platform/present.h"

namespace qvk {
namespace {

// The signed difference keeps the comparison right when the 32-bit tick counter wraps: for now = 5
// and tick = 0xFFFFFFFB the difference is 10, so the tick is due. It holds while the two lie less
// than 2^31 ms apart.
bool due(uint32_t now, uint32_t tick) { return static_cast<int32_t>(now - tick) >= 0; }

// SDL key symbols to the virtual-key codes the game compares.
int virtual_key_of(SDL_Keycode sym)
{
    // SDL numbers letters, digits and F1 to F12 in unbroken runs, so an offset is enough: SDLK_c
    // becomes letter_a + 2.
    if (sym >= SDLK_a && sym <= SDLK_z) return VirtualKey::letter_a + (sym - SDLK_a);
    if (sym >= SDLK_0 && sym <= SDLK_9) return VirtualKey::digit_0 + (sym - SDLK_0);
    if (sym >= SDLK_F1 && sym <= SDLK_F12) return VirtualKey::f1 + (sym - SDLK_F1);
    switch (sym) {
    case SDLK_BACKSPACE: return VirtualKey::backspace;
    case SDLK_TAB: return VirtualKey::tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return VirtualKey::enter;
    case SDLK_LSHIFT: return VirtualKey::left_shift;
    case SDLK_RSHIFT: return VirtualKey::right_shift;
    case SDLK_LCTRL: return VirtualKey::left_control;
    case SDLK_RCTRL: return VirtualKey::right_control;
    case SDLK_LALT: return VirtualKey::left_alt;
    case SDLK_RALT: return VirtualKey::right_alt;
    case SDLK_PAUSE: return VirtualKey::pause;
    case SDLK_CAPSLOCK: return VirtualKey::caps_lock;
    case SDLK_ESCAPE: return VirtualKey::escape;
    case SDLK_SPACE: return VirtualKey::space;
    case SDLK_PAGEUP: return VirtualKey::page_up;
    case SDLK_PAGEDOWN: return VirtualKey::page_down;
    case SDLK_END: return VirtualKey::end;
    case SDLK_HOME: return VirtualKey::home;
    case SDLK_LEFT: return VirtualKey::left;
    case SDLK_UP: return VirtualKey::up;
    case SDLK_RIGHT: return VirtualKey::right;
    case SDLK_DOWN: return VirtualKey::down;
    case SDLK_INSERT: return VirtualKey::insert;
    case SDLK_DELETE: return VirtualKey::del;
    // 0 stands for a key without a code here; `translate_system_event` then posts no key message
    // for it.
    default: return 0;
    }
}

// The character a key press gives that text input does not: control characters.
int control_character_of(SDL_Keycode sym, bool control)
{
    // Ctrl with a letter gives 1 to 26, so Ctrl+C gives 3. These have to come from the key press,
    // because text input is ignored while Ctrl is down.
    if (control && sym >= SDLK_a && sym <= SDLK_z) return 1 + (sym - SDLK_a);
    switch (sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return CharacterCode::enter;
    case SDLK_TAB: return CharacterCode::tab;
    case SDLK_ESCAPE: return CharacterCode::escape;
    case SDLK_BACKSPACE: return CharacterCode::backspace;
    default: return 0;
    }
}

// The combined key (Ctrl, Shift, Alt) that a left or right key also sets.
int combined_key_of(int virtual_key)
{
    // A left Shift press thus marks both left_shift and shift as down, so `mouse_keys` needs to
    // look at the combined code alone. 0 means that the key has no combined partner.
    switch (virtual_key) {
    case VirtualKey::left_shift:
    case VirtualKey::right_shift: return VirtualKey::shift;
    case VirtualKey::left_control:
    case VirtualKey::right_control: return VirtualKey::control;
    case VirtualKey::left_alt:
    case VirtualKey::right_alt: return VirtualKey::alt;
    default: return 0;
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// The video device

bool video_ready() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

// Calling it again does nothing once video runs. The hints are set before the subsystem starts, so
// that they are in force from its first window on.
void ensure_video()
{
    if (video_ready()) return;
    // The system's quit comes only from a termination signal (SIGTERM, SIGINT): closing the window is a close
    // request of its own.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // The window's pixels go to the display as an image of the window system's own: the frame is drawn in
    // software already, and a texture of a graphics library to show it through would load that library's
    // compiler and its buffers (about 90 MB) to copy the same pixels.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw PlatformError(std::string("No video device: ") + SDL_GetError());
}

// ---------------------------------------------------------------------------------------------------------
// WindowSystem

WindowSystem& WindowSystem::get()
{
    // Never destroyed: windows that are static objects of the game may go after it at the program's end.
    static WindowSystem* system = new WindowSystem;
    return *system;
}

// A window already listed keeps its place, so registering twice does not paint it twice or change
// the painting order.
void WindowSystem::add_window(Window* window)
{
    if (std::find(windows_.begin(), windows_.end(), window) == windows_.end()) windows_.push_back(window);
}

// The lists hold plain pointers that the registry does not own, so a window must be removed before
// its memory goes, or a later paint, tick or message would reach a dead object. It may be called
// from inside a handler: the loop works on copies of the message, or of the timer's window and id,
// by then.
void WindowSystem::remove_window(Window* window)
{
    windows_.erase(std::remove(windows_.begin(), windows_.end(), window), windows_.end());
    modal_.erase(std::remove(modal_.begin(), modal_.end(), window), modal_.end());
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [&](const Timer& t) { return t.window == window; }),
                  timers_.end());
    queue_.erase(
        std::remove_if(queue_.begin(), queue_.end(), [&](const InputMessage& m) { return m.target == window; }),
        queue_.end());
    if (focus_ == window) focus_ = nullptr;
    if (top_ == window) top_ = nullptr;
}

// `focus_` changes before the handler runs, so a handler that asks for the focus again for the
// same window returns at once instead of recursing. The window that loses the focus is not told,
// and null leaves no window with the focus.
void WindowSystem::set_focus(Window* window)
{
    if (focus_ == window) return;
    focus_ = window;
    if (window) window->on_set_focus();
}

void WindowSystem::pop_modal(Window* window)
{
    modal_.erase(std::remove(modal_.begin(), modal_.end(), window), modal_.end());
}

// Searched from the last opened modal window down, passing over hidden ones. The result is null
// when neither a modal window nor the top window shows, and callers must expect that.
Window* WindowSystem::input_window() const
{
    for (auto it = modal_.rbegin(); it != modal_.rend(); ++it)
        if ((*it)->is_visible()) return *it;
    return top_ && top_->is_visible() ? top_ : nullptr;
}

// Adds up the offsets along the chain of owners: a dialog at (20, 10) in a dialog at (100, 50) in
// the top window gives (120, 60). The walk stops before the top window, or a window without an
// owner, because that rectangle is not relative to another window's client area.
Point WindowSystem::main_client_origin(const Window& window) const
{
    Point origin;
    for (const Window* w = &window; w && w != top_ && w->owner(); w = w->owner()) {
        origin.x += w->window_rect().left;
        origin.y += w->window_rect().top;
    }
    return origin;
}

// A timer is known by its window and id together, so two windows may use the same id. A running
// one is changed in place, which keeps the list free of duplicates.
void WindowSystem::set_timer(Window* window, int id, int milliseconds)
{
    // Shorter periods are raised to 10 ms, the shortest the system timers know.
    uint32_t period = static_cast<uint32_t>(std::max(milliseconds, 10));
    uint32_t now = clock::tick_count();
    for (Timer& t : timers_) {
        if (t.window == window && t.id == id) {
            t.period = period;
            t.due = now + period;
            return;
        }
    }
    timers_.push_back(Timer{window, id, period, now + period});
}

void WindowSystem::kill_timer(Window* window, int id)
{
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(),
                                 [&](const Timer& t) { return t.window == window && t.id == id; }),
                  timers_.end());
}

bool WindowSystem::has_timer(const Window* window, int id) const
{
    return std::any_of(timers_.begin(), timers_.end(),
                       [&](const Timer& t) { return t.window == window && t.id == id; });
}

// A held key gives a negative value and the low bit tells the toggle: 0x81 becomes 0xFF81, which
// is -127, while 0x01 stays 1. Codes outside 0 to 255 count as up.
int16_t WindowSystem::key_state(int virtual_key) const
{
    if (virtual_key < 0 || virtual_key > 255) return 0;
    uint8_t k = keys_[static_cast<size_t>(virtual_key)];
    return static_cast<int16_t>(((k & 0x80) ? 0xFF80 : 0) | (k & 0x01));
}

int WindowSystem::mouse_keys() const
{
    int keys = 0;
    if (keys_[VirtualKey::left_button] & 0x80) keys |= MouseKeys::left_button;
    if (keys_[VirtualKey::right_button] & 0x80) keys |= MouseKeys::right_button;
    if (keys_[VirtualKey::shift] & 0x80) keys |= MouseKeys::shift;
    if (keys_[VirtualKey::control] & 0x80) keys |= MouseKeys::control;
    return keys;
}

void WindowSystem::remove_hook(LoopHook* hook)
{
    hooks_.erase(std::remove(hooks_.begin(), hooks_.end(), hook), hooks_.end());
}

// Clears the pending work and the input state, but windows, the top window and the hooks stay
// registered.
void WindowSystem::reset()
{
    queue_.clear();
    timers_.clear();
    modal_.clear();
    keys_.fill(0);
    mouse_ = Point{};
    quit_ = false;
    quit_code_ = 0;
    focus_ = nullptr;
    active_ = true;
    unseen_ = false;
}

// --- Taking messages -------------------------------------------------------------------------------------

bool WindowSystem::take_and_dispatch(bool may_wait)
{
    // Counts how many dispatches are nested, as when a handler runs a modal loop. The destructor
    // lowers the count on each way out, an exception included.
    struct Depth {
        int& depth;
        explicit Depth(int& d) : depth(d) { ++depth; }
        ~Depth() { --depth; }
    } counted(dispatch_depth_);
    for (;;) {
        pump_system_events();
        run_due_hooks();
        if (!queue_.empty()) {
            // The message is copied and taken off the queue before it is dispatched, because its
            // handler may post more, run a nested loop or remove a window, all of which change the
            // queue.
            InputMessage m = queue_.front();
            queue_.pop_front();
            dispatch_input(m);
            return true;
        }
        // Seen only once the queue is empty, so input posted before the quit is still handled. The
        // flag is not cleared here, so each enclosing loop gets false as well until `clear_quit`.
        if (quit_) return false;
        if (dispatch_paint()) return true;
        if (dispatch_timer()) return true;
        // False thus means either a quit or, without waiting, nothing to do; `quit_requested`
        // tells the two apart.
        if (!may_wait) return false;
        wait_for_message();
    }
}

void WindowSystem::end_on_termination()
{
    // Asked to end by the system: whatever shows (a dialog, the computer's turn), the window is taken down as
    // on closing, which gives the desktop its display mode back, and the program ends at once.
    if (top_) top_->destroy();
    SDL_Quit();
    // `_Exit` runs no destructors or exit handlers and need not flush open streams, so buffered
    // output is written out first.
    std::fflush(nullptr);
    std::_Exit(0);
}

void WindowSystem::pump_system_events()
{
    if (!video_ready()) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) translate_system_event(event);
}

void WindowSystem::translate_system_event(const SDL_Event& e)
{
    switch (e.type) {
    case SDL_MOUSEMOTION: post(input_message(MessageKind::mouse_move, e.motion.x, e.motion.y)); break;
    case SDL_MOUSEBUTTONDOWN:
        // SDL counts the clicks of a quick series, and each even one is sent as a double click in
        // place of a plain press: four fast clicks give down, double, down, double.
        if (e.button.button == SDL_BUTTON_LEFT)
            post(input_message(e.button.clicks % 2 == 0 ? MessageKind::left_button_double_click
                                                        : MessageKind::left_button_down,
                               e.button.x, e.button.y));
        else if (e.button.button == SDL_BUTTON_RIGHT)
            post(input_message(MessageKind::right_button_down, e.button.x, e.button.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT)
            post(input_message(MessageKind::left_button_up, e.button.x, e.button.y));
        else if (e.button.button == SDL_BUTTON_RIGHT)
            post(input_message(MessageKind::right_button_up, e.button.x, e.button.y));
        break;
    // The key message goes ahead of its character. `route_key` relies on this order: it notes at
    // the key press which character to swallow afterwards.
    case SDL_KEYDOWN: {
        int vk = virtual_key_of(e.key.keysym.sym);
        if (vk) post(input_message(MessageKind::key_down, 0, 0, vk));
        int c = control_character_of(e.key.keysym.sym, (e.key.keysym.mod & KMOD_CTRL) != 0);
        if (c) post(input_message(MessageKind::char_down, 0, 0, c));
        break;
    }
    case SDL_KEYUP: {
        int vk = virtual_key_of(e.key.keysym.sym);
        if (vk) post(input_message(MessageKind::key_up, 0, 0, vk));
        break;
    }
    case SDL_TEXTINPUT: {
        if (SDL_GetModState() & KMOD_CTRL) break; // control characters come from the key itself
        // UTF-8 to Latin-1 character codes; characters beyond Latin-1 have no code in the game's texts.
        const unsigned char* s = reinterpret_cast<const unsigned char*>(e.text.text);
        // The bytes C3 A9 give (3 << 6) | 0x29 = 0xE9, one character. C4 80 gives 256, which the
        // range test below drops, and for longer sequences the lead byte and its continuation
        // bytes are skipped. The closing zero is no continuation byte, so neither branch reads
        // past the end.
        while (*s) {
            int c = *s++;
            if (c >= 0xC0 && c < 0xE0 && (*s & 0xC0) == 0x80)
                c = ((c & 0x1F) << 6) | (*s++ & 0x3F);
            else if (c >= 0x80) {
                while ((*s & 0xC0) == 0x80) ++s;
                continue;
            }
            if (c >= 32 && c != 127 && c < 256) post(input_message(MessageKind::char_down, 0, 0, c));
        }
        break;
    }
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: post(input_message(MessageKind::focus_gained)); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: post(input_message(MessageKind::focus_lost)); break;
        case SDL_WINDOWEVENT_CLOSE: post(input_message(MessageKind::close_request)); break;
        // Shown at once and without the check for new drawing: the picture has not changed, but
        // the system has lost what was on the display.
        case SDL_WINDOWEVENT_EXPOSED: present(Presentation::always); break;
        default: break;
        }
        break;
    case SDL_QUIT: end_on_termination(); break;
    default: break;
    }
}

// Ticks are compared by their distance from now, which survives the counter's wrap and puts
// overdue ones first: at 100, a tick of 90 (-10) comes before one of 130 (30). Empty when no timer
// runs and no hook wants to wake.
std::optional<uint32_t> WindowSystem::next_wake() const
{
    std::optional<uint32_t> wake;
    uint32_t now = clock::tick_count();
    auto consider = [&](uint32_t tick) {
        if (!wake || static_cast<int32_t>(tick - now) < static_cast<int32_t>(*wake - now)) wake = tick;
    };
    for (const Timer& t : timers_) consider(t.due);
    for (const LoopHook* h : hooks_)
        if (auto tick = h->wake_tick()) consider(*tick);
    return wake;
}

// Walks a copy, so that a hook list changed during `wake` does not upset the iteration. The wake
// tick is asked for afresh before each call, since an earlier hook may have moved it.
void WindowSystem::run_due_hooks()
{
    uint32_t now = clock::tick_count();
    std::vector<LoopHook*> hooks = hooks_;
    for (LoopHook* h : hooks) {
        auto tick = h->wake_tick();
        if (tick && due(now, *tick)) h->wake(now);
    }
}

// Shows what was drawn, then waits for one event or the next tick. It dispatches nothing itself:
// the caller's loop goes round again and finds what has become ready. A single wait lasts at most
// 100 ms of real time.
void WindowSystem::wait_for_message()
{
    present(Presentation::when_changed);
    std::optional<uint32_t> wake = next_wake();
    uint32_t now = clock::tick_count();
    if (clock::is_test_clock()) {
        if (real_time_factor_ != 0) {
            // Input from outside the program (the display, another program) comes in real time: the loop
            // waits for it a part (1 / factor) of the time to the next due tick, in real time, before it
            // moves the clock on; with nothing due it waits for input alone.
            if (wake && due(now, *wake)) return;
            // With factor 10 and a tick 255 ms off, the wait is 26 ms, rounded up, and the clock
            // then moves by min(255, 260) = 255, exactly onto the tick. A tick 5000 ms off is
            // capped at 100 ms of waiting and moves the clock by 1000, so it takes several rounds.
            const uint32_t factor = real_time_factor_;
            const uint32_t to_wake = wake ? *wake - now : 100 * factor;
            const uint32_t real_wait = std::min<uint32_t>((to_wake + factor - 1) / factor, 100);
            SDL_Event event;
            if (!video_ready()) {
                SDL_Delay(real_wait);
            } else if (SDL_WaitEventTimeout(&event, static_cast<int>(real_wait))) {
                translate_system_event(event);
                // When input cuts the wait short, the test clock stays where it is.
                return;
            }
            if (wake) clock::advance(std::min(to_wake, real_wait * factor));
            return;
        }
        // Simulated time: jump to the next tick something waits for, instead of sleeping.
        if (!wake) throw PlatformError("The message loop waits for input that never comes");
        if (!due(now, *wake)) clock::advance(*wake - now);
        return;
    }
    int timeout = 100;
    if (wake) timeout = due(now, *wake) ? 0 : static_cast<int>(std::min<uint32_t>(*wake - now, 100));
    if (!video_ready()) {
        SDL_Delay(static_cast<uint32_t>(timeout));
        return;
    }
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, timeout)) translate_system_event(event);
}

// The flag is cleared before `on_paint`, so an invalidation made while painting asks for another
// paint instead of being lost. Only one window is painted per call, which lets input in between,
// and returning right away means the handler may change the window list.
bool WindowSystem::dispatch_paint()
{
    for (Window* w : windows_) {
        if (w->is_visible() && w->invalidated_) {
            w->invalidated_ = false;
            w->on_paint();
            return true;
        }
    }
    return false;
}

// Picks the tick that has been due longest; on a tie, the timer set first. A 100 ms timer due at
// 1000 but served at 1350 ticks once and is next due at 1450.
bool WindowSystem::dispatch_timer()
{
    uint32_t now = clock::tick_count();
    Timer* chosen = nullptr;
    for (Timer& t : timers_) {
        if (!due(now, t.due)) continue;
        if (!chosen || static_cast<int32_t>(t.due - chosen->due) < 0) chosen = &t;
    }
    if (!chosen) return false;
    // The next period starts now: late ticks are not caught up, so at most one waits per timer.
    chosen->due = now + chosen->period;
    // Copied out because the handler may set or kill timers, which can move the list's elements
    // and leave `chosen` dangling.
    Window* window = chosen->window;
    int id = chosen->id;
    window->on_timer(id);
    return true;
}

// Key codes index `keys_` directly, so key messages must carry codes from 0 to 255. The toggle bit
// flips only when a key goes from up to down, so auto-repeat does not flip it, and a release keeps
// it.
void WindowSystem::update_input_state(const InputMessage& m)
{
    auto press = [&](int vk) {
        uint8_t& k = keys_[static_cast<size_t>(vk)];
        if (!(k & 0x80)) k ^= 0x01;
        k |= 0x80;
    };
    auto release = [&](int vk) { keys_[static_cast<size_t>(vk)] &= 0x01; };
    switch (m.kind) {
    case MessageKind::left_button_down:
    case MessageKind::left_button_double_click: press(VirtualKey::left_button); break;
    case MessageKind::left_button_up: release(VirtualKey::left_button); break;
    case MessageKind::right_button_down: press(VirtualKey::right_button); break;
    case MessageKind::right_button_up: release(VirtualKey::right_button); break;
    case MessageKind::key_down:
        press(m.code);
        if (int c = combined_key_of(m.code)) press(c);
        break;
    case MessageKind::key_up: {
        release(m.code);
        // The combined key goes up only with the last of its two sides: with both Shift keys held,
        // letting go of the left one leaves shift down.
        if (int c = combined_key_of(m.code)) {
            int a = 0, b = 0;
            if (c == VirtualKey::shift) a = VirtualKey::left_shift, b = VirtualKey::right_shift;
            if (c == VirtualKey::control) a = VirtualKey::left_control, b = VirtualKey::right_control;
            if (c == VirtualKey::alt) a = VirtualKey::left_alt, b = VirtualKey::right_alt;
            if (!(keys_[static_cast<size_t>(a)] & 0x80) && !(keys_[static_cast<size_t>(b)] & 0x80)) release(c);
        }
        break;
    }
    default: break;
    }
    if (m.is_mouse()) mouse_ = Point{m.x, m.y};
}

// Posted commands go straight to their window, past the input state and the hooks. All other
// messages update the input state first, so it stays right even when a hook takes the message or
// no window receives it.
void WindowSystem::dispatch_input(const InputMessage& m)
{
    if (m.kind == MessageKind::menu_command) {
        if (m.target && m.target->exists()) m.target->on_menu_command(m.code);
        return;
    }
    update_input_state(m);
    // The hook added last is asked first, and the first one that takes input ends the search.
    for (auto it = hooks_.rbegin(); it != hooks_.rend(); ++it) {
        if ((*it)->takes_input() && (m.is_mouse() || m.is_key())) {
            LoopHook* taker = *it;
            std::vector<LoopHook*> others = hooks_;
            for (LoopHook* h : others)
                if (h != taker) h->observe_input(m, nullptr); // no window sees it: tool tips hide
            // An Enter or Escape that a menu takes is not also a character for the window once the menu
            // has closed.
            if (m.kind == MessageKind::key_down)
                taken_character_ = m.code == VirtualKey::enter    ? CharacterCode::enter
                                   : m.code == VirtualKey::escape ? CharacterCode::escape
                                                                  : 0;
            taker->take_input(m);
            return;
        }
    }
    switch (m.kind) {
    // With no window in focus, key messages reach no handler until the focus comes back.
    case MessageKind::focus_lost:
        active_ = false;
        focus_ = nullptr;
        return;
    case MessageKind::focus_gained:
        // Back in front: the focus goes to the window that takes the input, the topmost dialog if any.
        active_ = true;
        set_focus(input_window());
        return;
    // Closing acts on whatever takes the input: an open dialog is cancelled just as by Escape, and
    // only without one is the top window destroyed, which ends the message loop.
    case MessageKind::close_request: {
        Window* w = input_window();
        if (auto* dialog = dynamic_cast<DialogWindow*>(w)) {
            dialog->on_menu_command(DialogResult::cancel);
            dialog->end_dialog(DialogResult::cancel);
        } else if (top_) {
            top_->destroy();
        }
        return;
    }
    default: break;
    }
    if (m.is_mouse()) {
        Window* target = input_window();
        // Hooks see the message before the window does, and also when `target` is null.
        std::vector<LoopHook*> hooks = hooks_;
        for (LoopHook* h : hooks) h->observe_input(m, target);
        if (target) route_mouse(m, target);
    } else if (m.is_key()) {
        if (focus_) route_key(m, focus_);
    }
}

// Button releases pass even outside the client area, so a window that began a drag learns of its
// end; its handler must therefore accept coordinates that are negative or too large. A right
// release updates the key state and asks for the cursor, but has no handler.
void WindowSystem::route_mouse(const InputMessage& m, Window* target)
{
    Point origin = main_client_origin(*target);
    int x = m.x - origin.x;
    int y = m.y - origin.y;
    if (m.kind != MessageKind::right_button_up && m.kind != MessageKind::left_button_up &&
        !target->client_rect().contains(x, y))
        return; // outside the window under the modal loop: nothing is told
    target->on_set_cursor(hit_client);
    int keys = mouse_keys();
    switch (m.kind) {
    case MessageKind::mouse_move: target->on_mouse_move(keys, x, y); break;
    case MessageKind::left_button_down: target->on_left_button_down(keys, x, y); break;
    case MessageKind::left_button_up: target->on_left_button_up(keys, x, y); break;
    case MessageKind::left_button_double_click: target->on_left_button_double_click(keys, x, y); break;
    case MessageKind::right_button_down: target->on_right_button_down(keys, x, y); break;
    default: break;
    }
}

// Takes Enter in a dialog as an example: the key press notes the character and sends the ok
// command, which may close the dialog. The character message that follows then goes to the window
// now in focus, matches the note and is dropped.
void WindowSystem::route_key(const InputMessage& m, Window* target)
{
    auto* dialog = dynamic_cast<DialogWindow*>(target);
    if (m.kind == MessageKind::key_up) return;
    if (m.kind == MessageKind::char_down) {
        const int taken = std::exchange(taken_character_, 0);
        // In a dialog, Enter and Escape are commands, not characters.
        if (m.code == taken || (dialog && (m.code == CharacterCode::enter || m.code == CharacterCode::escape))) return;
        target->on_char_down(m.code);
        return;
    }
    // A new key press makes an older note void, so that a character that never arrived cannot
    // swallow a later one.
    taken_character_ = 0;
    if (dialog && m.code == VirtualKey::enter) {
        // Noted before the command runs, because its handler may open a loop that takes the
        // character message before returning here.
        taken_character_ = CharacterCode::enter;
        dialog->on_menu_command(DialogResult::ok);
        return;
    }
    // Escape ends the dialog here in any case, whereas after Enter it is left to the command
    // handler whether the dialog closes.
    if (dialog && m.code == VirtualKey::escape) {
        taken_character_ = CharacterCode::escape;
        dialog->on_menu_command(DialogResult::cancel);
        dialog->end_dialog(DialogResult::cancel);
        return;
    }
    target->on_key_down(m.code, 1);
}

// --- The screen --------------------------------------------------------------------------------------------

void WindowSystem::present(Presentation presentation)
{
    if (!top_ || !top_->exists() || unseen_) return;
    uint32_t now = clock::tick_count();
    // A call that comes too early returns without noting anything, so the drawing still counts as
    // new and a later call shows it. The unsigned difference stays right across the counter's
    // wrap.
    if (presentation == Presentation::when_due && static_cast<uint32_t>(now - last_present_) < 10) return;
    if (presentation != Presentation::always && !top_->drawn_since_presented()) return;
    last_present_ = now;
    top_->present();
}

// Drawn in the order in which the hooks were added, so the last one lies on top; it is also the
// first that `dispatch_input` offers the input.
void WindowSystem::draw_overlays(DeviceContext& screen)
{
    for (LoopHook* h : hooks_) h->draw_overlay(screen);
}

// Made on the first call and then shared by all callers.
const FontPtr& layer_font()
{
    static FontPtr font = create_font(LogicalFont{"Arial", 14, 400, false});
    return font;
}

// The lines lie inside the rectangle, whose right and bottom edges are exclusive: for (0, 0, 10,
// 5) they fill rows 0 and 4 and columns 0 and 9.
void frame(DeviceContext& dc, const Rect& rect, ColorRef colour)
{
    dc.fill_rect(Rect{rect.left, rect.top, rect.right, rect.top + 1}, colour);
    dc.fill_rect(Rect{rect.left, rect.bottom - 1, rect.right, rect.bottom}, colour);
    dc.fill_rect(Rect{rect.left, rect.top, rect.left + 1, rect.bottom}, colour);
    dc.fill_rect(Rect{rect.right - 1, rect.top, rect.right, rect.bottom}, colour);
}

} // namespace qvk
