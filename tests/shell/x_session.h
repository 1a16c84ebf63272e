// The real program on an X server (Xvfb), driven with synthetic X input and read back from the server: the
// X calls a test child makes, found at run time (the test links no X library), and the picture checks.
#pragma once

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <chrono>
#include <functional>
#include <thread>

#include "platform/bitmap.h"
#include "program_folder.h"

// Last: the X headers define short macros.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

namespace qvk::testing {

struct X {
    void* x11 = dlopen("libX11.so.6", RTLD_NOW);
    void* xtst = dlopen("libXtst.so.6", RTLD_NOW);
    Display* (*open)(const char*) = nullptr;
    int (*close)(Display*) = nullptr;
    ::Window (*root)(Display*) = nullptr;
    XImage* (*get_image)(Display*, Drawable, int, int, unsigned, unsigned, unsigned long, int) = nullptr;
    KeyCode (*keycode)(Display*, KeySym) = nullptr;
    int (*flush)(Display*) = nullptr;
    int (*fake_key)(Display*, unsigned, int, unsigned long) = nullptr;
    int (*fake_button)(Display*, unsigned, int, unsigned long) = nullptr;
    int (*fake_motion)(Display*, int, int, int, unsigned long) = nullptr;
    Display* display = nullptr;

    bool load()
    {
        if (!x11 || !xtst)
            return false;
        open = reinterpret_cast<decltype(open)>(dlsym(x11, "XOpenDisplay"));
        close = reinterpret_cast<decltype(close)>(dlsym(x11, "XCloseDisplay"));
        root = reinterpret_cast<decltype(root)>(dlsym(x11, "XDefaultRootWindow"));
        get_image = reinterpret_cast<decltype(get_image)>(dlsym(x11, "XGetImage"));
        keycode = reinterpret_cast<decltype(keycode)>(dlsym(x11, "XKeysymToKeycode"));
        flush = reinterpret_cast<decltype(flush)>(dlsym(x11, "XFlush"));
        fake_key = reinterpret_cast<decltype(fake_key)>(dlsym(xtst, "XTestFakeKeyEvent"));
        fake_button = reinterpret_cast<decltype(fake_button)>(dlsym(xtst, "XTestFakeButtonEvent"));
        fake_motion = reinterpret_cast<decltype(fake_motion)>(dlsym(xtst, "XTestFakeMotionEvent"));
        display = open(nullptr);
        return display != nullptr;
    }
    Bitmap screen(int width, int height)
    {
        Bitmap shot(width, height);
        XImage* image = get_image(display, root(display), 0, 0, width, height, AllPlanes, ZPixmap);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                unsigned long p = XGetPixel(image, x, y);
                shot.set_pixel(x, y, rgb(uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p)));
            }
        XDestroyImage(image);
        return shot;
    }
    void key(KeySym symbol)
    {
        fake_key(display, keycode(display, symbol), True, 0);
        fake_key(display, keycode(display, symbol), False, 0);
        flush(display);
    }
    void move(int x, int y)
    {
        fake_motion(display, -1, x, y, 0);
        flush(display);
    }
    void click(int x, int y, unsigned button = 1)
    {
        move(x, y);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        fake_button(display, button, True, 0);
        flush(display);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        fake_button(display, button, False, 0);
        flush(display);
    }
    // A key held with Control, as Ctrl+E.
    void control_key(KeySym symbol)
    {
        fake_key(display, keycode(display, XK_Control_L), True, 0);
        key(symbol);
        fake_key(display, keycode(display, XK_Control_L), False, 0);
        flush(display);
    }
};

// The pixels of `picture` (from its own x0, y0, w by h) stand at (x, y) of the screen; counts differences.
inline int differences(const Bitmap& screen, const Bitmap& picture, int x, int y, int x0, int y0, int w, int h)
{
    int count = 0;
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            if (screen.pixel(x + i, y + j) != picture.pixel(x0 + i, y0 + j))
                ++count;
    return count;
}

// Polls the screen until the test holds, for a few seconds; answers the last picture.
inline Bitmap wait_for(X& x, int width, int height, const std::function<bool(const Bitmap&)>& holds)
{
    Bitmap shot(width, height);
    for (int tries = 0; tries < 60; ++tries) {
        shot = x.screen(width, height);
        if (holds(shot))
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return shot;
}

// The game's settings for a play size on the X screen, without sound.
inline void set_play_size(ProgramFolder& folder, int width, int height)
{
    const std::string w = std::to_string(width), h = std::to_string(height);
    folder.set_line("qvk.ini", "#WINDOW_WIDTH=", "#WINDOW_WIDTH= " + w);
    folder.set_line("qvk.ini", "#WINDOW_HEIGHT=", "#WINDOW_HEIGHT= " + h);
    folder.set_line("qvk.ini", "#ORIGINAL_SCREEN_WIDTH=", "#ORIGINAL_SCREEN_WIDTH= " + w);
    folder.set_line("qvk.ini", "#ORIGINAL_SCREEN_HEIGHT=", "#ORIGINAL_SCREEN_HEIGHT= " + h);
    folder.set_line("qvk.ini", "#SOUND_EFFECTS=", "#SOUND_EFFECTS= 0");
}

// Starts qvkgame in the program folder on the X display; answers its process id.
inline pid_t start_game_on_x(const std::filesystem::path& folder)
{
    const pid_t game = fork();
    if (game == 0) {
        std::filesystem::current_path(folder);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        // In the sanitizer build the game is checked for leaks as the tests are, with the same allowance
        // for the system libraries under the platform layer.
        setenv("LSAN_OPTIONS", "suppressions=" QVK_SOURCE_DIR "/tests/lsan.supp:print_suppressions=0", 1);
        const std::string program = std::string(QVK_BINARY_DIR) + "/bin/qvkgame";
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return game;
}

} // namespace qvk::testing
