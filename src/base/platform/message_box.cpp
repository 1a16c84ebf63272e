/*
 * Asks the user a question with one or two buttons and returns the id of the button that answers
 * it. An installed responder is asked first, then a headless run answers itself, then a visible
 * top window gets the box drawn over it, and otherwise SDL shows its own. The drawn box is a hook
 * on the window system: input messages set its answer while a nested loop keeps asking whether
 * there is one. Each of these routes except the responder takes its buttons from the same list, so
 * the first and last button play the same part in all of them.
 */
#include "platform/message_box.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/keys.h"
#include "platform/message_loop.h"
#include "platform/text.h"
#include "platform/window_system.h"

namespace qvk {
namespace {

// Built on first use, so a responder can be set even while other static objects are still being
// constructed. It starts empty, which message_box reads as "none installed".
MessageBoxResponder& responder()
{
    static MessageBoxResponder r;
    return r;
}

// The label is a bare pointer; buttons_of fills it with string literals, so copies of a button
// stay valid.
struct BoxButton {
    int id;
    const char* label;
};

// The buttons of a style: Enter answers the first, Escape the last.
std::vector<BoxButton> buttons_of(int style)
{
    // The low four bits choose the buttons and the icon bits are masked off: 0x34 gives 4, hence
    // Yes and No. A value without a case gets OK alone, so the list is never empty and front() and
    // back() can be used unchecked.
    switch (style & 0x0F) {
    case MessageBoxStyle::yes_no: return {{DialogResult::yes, "Yes"}, {DialogResult::no, "No"}};
    case MessageBoxStyle::ok_cancel: return {{DialogResult::ok, "OK"}, {DialogResult::cancel, "Cancel"}};
    default: return {{DialogResult::ok, "OK"}};
    }
}

bool headless()
{
    // Once video is running SDL knows the driver in use; before that only the environment variable
    // can tell. Either may be null, which counts as not headless.
    const char* driver = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetCurrentVideoDriver() : SDL_getenv("SDL_VIDEODRIVER");
    return driver && std::string(driver) == "dummy";
}

int system_message_box(const std::string& text, const std::string& title, int style)
{
    std::vector<BoxButton> buttons = buttons_of(style);
    std::vector<SDL_MessageBoxButtonData> data_buttons;
    for (size_t i = 0; i < buttons.size(); ++i) {
        uint32_t flags = 0;
        // A single button is both first and last and gets both flags, so Enter and Escape both
        // answer OK.
        if (i == 0) flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
        if (i + 1 == buttons.size()) flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
        data_buttons.push_back({flags, buttons[i].id, buttons[i].label});
    }
    SDL_MessageBoxData data{};
    data.flags = SDL_MESSAGEBOX_INFORMATION;
    // The icon values are numbers within four bits, not separate flags: 0x30 contains the bit of
    // 0x10. They must be compared whole, since a test for the single bit would take an exclamation
    // for a hand.
    if ((style & 0xF0) == MessageBoxStyle::icon_hand) data.flags = SDL_MESSAGEBOX_ERROR;
    if ((style & 0xF0) == MessageBoxStyle::icon_exclamation) data.flags = SDL_MESSAGEBOX_WARNING;
    data.title = title.c_str();
    data.message = text.c_str();
    data.numbuttons = static_cast<int>(data_buttons.size());
    // SDL gets plain pointers into title, text and data_buttons, which must live until the call
    // returns. The button pointer is taken only after the last push_back, as growing the vector
    // may move its storage.
    data.buttons = data_buttons.data();
    // No button has a negative id, so -1 can stand for a box closed without pressing one.
    int pressed = -1;
    if (SDL_ShowMessageBox(&data, &pressed) == 0)
        return pressed >= 0 ? pressed : buttons.back().id; // closed without a button: the escape answer
    // No display at all: the text goes to the standard error and the first button answers.
    std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
    return buttons.front().id;
}

constexpr int title_height = 24;
constexpr int margin = 16;
constexpr int button_width = 80;
constexpr int button_height = 26;
constexpr int button_gap = 10;

constexpr ColorRef box_face = rgb(240, 240, 240);
constexpr ColorRef box_border = rgb(100, 100, 100);
constexpr ColorRef title_face = rgb(0, 84, 166);
constexpr ColorRef button_face = rgb(225, 225, 225);
constexpr ColorRef button_lit = rgb(229, 241, 251);

// The box over the screen: laid out once, answered by a click on a button, Enter or Escape.
class BoxTracker : public LoopHook {
public:
    BoxTracker(const std::string& text, const std::string& title, int style, int screen_width, int screen_height)
        : text_(text), title_(title), buttons_(buttons_of(style))
    {
        std::replace(text_.begin(), text_.end(), '\t', ' '); // the game ends its box texts with a tab

        // Measuring needs a context with the font but no room to draw, so a bitmap of one pixel
        // will do.
        DeviceContext measure(make_bitmap(1, 1));
        measure.select_font(layer_font());
        int widest = std::max(text_extent(measure, text_).width, text_extent(measure, title).width);
        // The upper bound is itself at least 260, because std::clamp needs its bounds in order. On
        // a screen 800 wide, text 300 wide gives a box of 332, and text 1000 wide is held to 760
        // and wraps.
        int width = std::clamp(widest + 2 * margin, 260, std::max(screen_width - 40, 260));
        text_rect_ = Rect{0, 0, width - 2 * margin, 0};
        // DT_CALCRECT draws nothing and writes the size of the wrapped text back into text_rect_.
        // Only that height is used below; the final rectangle takes its width from the box again.
        draw_text(measure, text_, text_rect_, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
        // With text 16 high this is 24 + 16 + 16 + 16 + 26 + 16 = 114.
        int height = title_height + margin + text_rect_.height() + margin + button_height + margin;
        int left = screen_width / 2 - width / 2;
        int top = screen_height / 2 - height / 2;
        box_ = Rect::from_size(left, top, width, height);
        text_rect_ =
            Rect::from_size(left + margin, top + title_height + margin, width - 2 * margin, text_rect_.height());
        // There is one gap fewer than buttons: two take 80 + 80 + 10 = 170, and the row is centred
        // in the box.
        int row_width = int(buttons_.size()) * button_width + (int(buttons_.size()) - 1) * button_gap;
        int x = left + width / 2 - row_width / 2;
        for (size_t i = 0; i < buttons_.size(); ++i)
            button_rects_.push_back(Rect::from_size(x + int(i) * (button_width + button_gap),
                                                    box_.bottom - margin - button_height, button_width, button_height));
    }

    // Zero can mean "no answer yet" because the ids from buttons_of are all nonzero.
    bool answered() const { return answer_ != 0; }
    int answer() const { return answer_; }
    int escape_answer() const { return buttons_.back().id; }

    bool takes_input() const override { return true; }

    void take_input(const InputMessage& m) override
    {
        int under = button_at(m.x, m.y);
        switch (m.kind) {
        case MessageKind::mouse_move: lit_ = under; break;
        case MessageKind::left_button_down:
        // The second press of a quick double click arrives as its own kind of message and must
        // count as a press too.
        case MessageKind::left_button_double_click: pressed_ = under; break;
        case MessageKind::left_button_up:
            // A click counts only when press and release hit the same button, so sliding off
            // cancels it. The test for pressed_ >= 0 matters when both happen outside the buttons:
            // -1 equals -1, and the index would be out of range.
            if (pressed_ >= 0 && pressed_ == under) answer_ = buttons_[size_t(under)].id;
            pressed_ = -1;
            break;
        case MessageKind::key_down:
            if (m.code == VirtualKey::enter) answer_ = buttons_.front().id;
            if (m.code == VirtualKey::escape) answer_ = escape_answer();
            break;
        default: break;
        }
        present_screen();
    }

    void draw_overlay(DeviceContext& dc) override
    {
        dc.select_font(layer_font());
        dc.set_bk_mode(BackgroundMode::transparent);
        dc.fill_rect(box_, box_face);
        frame(dc, box_, box_border);
        // Inset by one pixel so that the bar does not paint over the border just drawn.
        Rect title_bar{box_.left + 1, box_.top + 1, box_.right - 1, box_.top + title_height};
        dc.fill_rect(title_bar, title_face);
        dc.set_text_color(white);
        draw_text(dc, title_, Rect{title_bar.left + 8, title_bar.top, title_bar.right - 8, title_bar.bottom},
                  DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        dc.set_text_color(black);
        draw_text(dc, text_, text_rect_, DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
        for (size_t i = 0; i < buttons_.size(); ++i) {
            // button_rects_ runs parallel to buttons_, so one index serves both.
            const Rect& r = button_rects_[i];
            dc.fill_rect(r, int(i) == lit_ ? button_lit : button_face);
            frame(dc, r, int(i) == lit_ ? title_face : box_border);
            draw_text(dc, buttons_[i].label, r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        }
    }

private:
    int button_at(int x, int y) const
    {
        for (size_t i = 0; i < button_rects_.size(); ++i)
            if (button_rects_[i].contains(x, y)) return int(i);
        // Also the result for the gap between two buttons; as lit_ it matches no button and none
        // is highlighted.
        return -1;
    }

    std::string text_;
    std::string title_;
    std::vector<BoxButton> buttons_;
    Rect box_;
    Rect text_rect_;
    std::vector<Rect> button_rects_;
    int lit_ = -1;
    int pressed_ = -1;
    int answer_ = 0;
};

} // namespace

void set_message_box_responder(MessageBoxResponder r) { responder() = std::move(r); }

int message_box(const std::string& text, const std::string& title, int style)
{
    if (responder()) return responder()(MessageBoxRequest{text, title, style});
    if (headless()) {
        // Nobody can answer: the text goes to the standard error and the first button answers.
        std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
        return buttons_of(style).front().id;
    }
    TopLevelWindow* top = WindowSystem::get().top_window();
    if (top && top->is_visible()) return message_box_over_window(text, title, style);
    return system_message_box(text, title, style);
}

int message_box_over_window(const std::string& text, const std::string& title, int style)
{
    WindowSystem& ws = WindowSystem::get();
    TopLevelWindow* top = ws.top_window();
    if (!top) return system_message_box(text, title, style);
    // The layout uses the client size at this moment and is not computed again while the box is
    // open.
    BoxTracker box(text, title, style, top->client_width(), top->client_height());
    ws.add_hook(&box);
    present_screen();
    // Handlers run by the nested loop may throw. The window system holds a pointer to a local
    // object, so the hook has to come off on this path as well.
    try {
        run_nested_loop([&] { return box.answered(); });
    } catch (...) {
        ws.remove_hook(&box);
        throw;
    }
    ws.remove_hook(&box);
    // With the hook gone, this presents the screen without the box.
    present_screen();
    return box.answered() ? box.answer() : box.escape_answer(); // a quit request answers as Escape
}

} // namespace qvk
