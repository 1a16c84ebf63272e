// The pictures of the start screens, read from the Interface list, and their buffers.
#include "platform/bmp_io.h"
#include "platform/file_system.h"
#include "support/failure.h"
#include "window/main_initialization_window.h"

namespace qvk {

namespace {

// A picture of the Interface list, by its file name; a name missing from the list is a failure.
BitmapPtr interface_picture(const MainInitializationWindow& window, const std::string& file_name)
{
    const auto path = window.interface_file_path(file_name);
    if (!path) throw Failure("Could not find " + file_name + " in the interface pictures");
    return load_bmp(file_system::native_path(window.program_folder() + *path));
}

void load_picture(MainInitializationWindow& window, const char* routine, BitmapPtr& picture, const char* file)
{
    guarded_window(window, routine, [&] {
        picture.reset();
        picture = interface_picture(window, file);
    });
}

// A black buffer of the given size with its DC.
void make_buffer(std::optional<DeviceContext>& dc, BitmapPtr& bitmap, int32_t width, int32_t height)
{
    dc.reset();
    bitmap = make_bitmap(width, height);
    dc.emplace(bitmap);
}

} // namespace

void MainInitializationWindow::initialize_main_menu_buttons_dc()
{
    guarded_window(*this, "initialize_main_menu_buttons_dc", [&] {
        main_menu_buttons_dc.reset();
        main_menu_buttons_bitmap = interface_picture(*this, "menu_buttons.bmp");
        main_menu_buttons_dc.emplace(main_menu_buttons_bitmap);
        main_menu_buttons_sprite_array =
            SpriteArray(main_menu_buttons_bitmap->width(), main_menu_buttons_bitmap->height(), 219, 40);
    });
}

void MainInitializationWindow::initialize_debug_list_buffer_dc()
{
    guarded_window(*this, "initialize_debug_list_buffer_dc", [&] {
        const Rect box = debug_list_rectangle();
        make_buffer(debug_list_buffer_dc, debug_list_buffer_bitmap, box.width(), box.height());
    });
}

void MainInitializationWindow::initialize_credits_buffer_dc()
{
    // A fresh buffer is black, the overlay's transparent colour: laid over the background before the
    // text is drawn into it, it shows nothing.
    guarded_window(*this, "initialize_credits_buffer_dc",
                   [&] { make_buffer(credits_buffer_dc, credits_buffer_bitmap, 550, 620); });
}

void MainInitializationWindow::initialize_splash_1_bitmap()
{
    load_picture(*this, "initialize_splash_1_bitmap", splash_1_bitmap, "splash_1.bmp");
}

void MainInitializationWindow::initialize_splash_2_bitmap()
{
    load_picture(*this, "initialize_splash_2_bitmap", splash_2_bitmap, "splash_2.bmp");
}

void MainInitializationWindow::initialize_main_screen_bitmap()
{
    load_picture(*this, "initialize_main_screen_bitmap", main_screen_bitmap, "main_screen.bmp");
}

void MainInitializationWindow::initialize_small_popup_message_bitmap()
{
    load_picture(*this, "initialize_small_popup_message_bitmap", small_popup_message_bitmap, "small_popup_message.bmp");
}

void MainInitializationWindow::initialize_logo_bitmap()
{
    // The credits do without the logo where the folder has none.
    guarded_window(*this, "initialize_logo_bitmap", [&] {
        logo_bitmap.reset();
        const auto path = interface_file_path("logo.bmp");
        if (path && file_system::exists(program_folder() + *path))
            logo_bitmap = load_bmp(file_system::native_path(program_folder() + *path));
    });
}

void MainInitializationWindow::initialize_credits_bitmap()
{
    load_picture(*this, "initialize_credits_bitmap", credits_bitmap, "credits.bmp");
}

void MainInitializationWindow::initialize_splash_bitmap(const std::string* campaign_folder)
{
    guarded_window(*this, "initialize_splash_bitmap", [&] {
        splash_bitmap.reset();
        if (!campaign_folder) return;
        const std::string file = *campaign_folder + "Interface\\splash.bmp";
        if (file_system::exists(file)) splash_bitmap = load_bmp(file_system::native_path(file));
    });
}

void MainInitializationWindow::initialize_main_menu_resources(bool with_splash_screens)
{
    initialize_main_menu_buttons_dc();
    initialize_debug_list_buffer_dc();
    initialize_credits_buffer_dc();
    if (with_splash_screens) {
        initialize_splash_1_bitmap();
        initialize_splash_2_bitmap();
    }
    initialize_main_screen_bitmap();
    initialize_small_popup_message_bitmap();
    initialize_logo_bitmap();
    initialize_credits_bitmap();
}

} // namespace qvk
