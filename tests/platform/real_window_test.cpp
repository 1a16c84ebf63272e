// One real window on an X server (Xvfb): what the layer presents is what the server shows.
//
// The test starts itself again under xvfb-run with the X11 video driver; that child draws a picture with a
// popup menu open over it, reads the screen back from the X server and compares. Without xvfb-run, or when
// no X server can be started, the test fails.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/keys.h"
#include "platform/message_loop.h"
#include "platform/png_io.h"
#include "platform/popup_menu.h"
#include "platform/window.h"

#include "fixtures/xvfb.h"

// Last: the X headers define short macros.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace qvk {
namespace real_window_test {

constexpr int width = 200;
constexpr int height = 150;

// The picture: four coloured quarters and a white bar.
ColorRef expected_colour(int x, int y)
{
    if (y >= 70 && y < 80) return white;
    if (y < height / 2) return x < width / 2 ? rgb(200, 30, 30) : rgb(30, 200, 30);
    return x < width / 2 ? rgb(30, 30, 200) : rgb(250, 200, 0);
}

// The X server's picture of the screen, read through libX11 found at run time.
struct ServerScreen {
    using OpenDisplayCall = Display* (*)(const char*);
    using CloseDisplayCall = int (*)(Display*);
    using RootWindowCall = ::Window (*)(Display*);
    using GetImageCall = XImage* (*)(Display*, Drawable, int, int, unsigned, unsigned, unsigned long, int);

    static bool read(Bitmap& out, std::string& why)
    {
        void* x11 = dlopen("libX11.so.6", RTLD_NOW);
        if (!x11) {
            why = "no libX11";
            return false;
        }
        auto open = reinterpret_cast<OpenDisplayCall>(dlsym(x11, "XOpenDisplay"));
        auto close = reinterpret_cast<CloseDisplayCall>(dlsym(x11, "XCloseDisplay"));
        auto root = reinterpret_cast<RootWindowCall>(dlsym(x11, "XDefaultRootWindow"));
        auto get = reinterpret_cast<GetImageCall>(dlsym(x11, "XGetImage"));
        Display* display = open(nullptr);
        if (!display) {
            why = "no display";
            return false;
        }
        XImage* image = get(display, root(display), 0, 0, out.width(), out.height(), AllPlanes, ZPixmap);
        if (!image) {
            why = "no image";
            close(display);
            return false;
        }
        for (int y = 0; y < out.height(); ++y) {
            for (int x = 0; x < out.width(); ++x) {
                unsigned long p = XGetPixel(image, x, y);
                out.set_pixel(x, y, rgb(uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p)));
            }
        }
        XDestroyImage(image);
        close(display);
        return true;
    }
};

void run_child()
{
    TopLevelWindow window;
    window.create("screenshot", 0, 0, width, height);
    window.show();
    DeviceContext dc = window.get_dc();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) dc.set_pixel(x, y, expected_colour(x, y));

    // A popup menu over the picture: the layer draws it on top when it presents the screen.
    PopupMenu menu;
    menu.append_string(1, "Properties");
    menu.append_separator();
    menu.append_string(2, "Cancel", MenuFlags::grayed);
    struct Reader : qvk::Window {
        TopLevelWindow* top = nullptr;
        Bitmap shot{width, height};
        Bitmap presented{width, height};
        bool read = false;
        int tries = 0;
        std::string why;
        // The server maps and shows the window in its own time: read until it shows the picture, for a while.
        void on_timer(int) override
        {
            presented = top->capture();
            read = ServerScreen::read(shot, why);
            if ((read && shot.pixels() == presented.pixels()) || ++tries == 20) {
                kill_timer(1);
                test_input::key_press(VirtualKey::escape);
            }
        }
    } reader;
    reader.top = &window;
    reader.set_timer(1, 200);
    track_popup_menu(menu, window, Point{20, 20});
    ASSERT_TRUE(reader.read) << reader.why;

    const Bitmap& presented = reader.presented;
    int differences = 0;
    int menu_pixels = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (reader.shot.pixel(x, y) != presented.pixel(x, y)) ++differences;
            bool in_menu = x >= 20 && y >= 20 && x < 80 && y < 60;
            if (in_menu && reader.shot.pixel(x, y) != expected_colour(x, y)) ++menu_pixels;
            if (!in_menu && x > 140 && reader.shot.pixel(x, y) != expected_colour(x, y)) ++differences;
        }
    }
    if (const char* keep = std::getenv("QVK_KEEP_SCREENSHOTS")) {
        save_png(reader.shot, std::string(keep) + "/server.png");
        save_png(presented, std::string(keep) + "/presented.png");
    }
    EXPECT_EQ(differences, 0) << "the server shows something else than the layer presented";
    EXPECT_GT(menu_pixels, 1000) << "the popup menu is not on the screen";
    window.destroy();
}

TEST(RealWindow, TheServerShowsWhatTheLayerPresentsWithAMenuOverIt)
{
    if (std::getenv("QVK_XVFB_CHILD")) return run_child();
    fixtures::expect_passes_on_xvfb({.switch_name = "QVK_XVFB_CHILD",
                                     .filter = "RealWindow.TheServerShowsWhatTheLayerPresentsWithAMenuOverIt",
                                     .width = 640,
                                     .height = 480,
                                     .log_name = "real_window"});
}

} // namespace real_window_test
} // namespace qvk
