// The production queue of one major power at a time: every unit that it and its minors at war have
// bought and that has not arrived yet, in six rows by the month of arrival (January and February in the
// first row … November and December in the last), seven cards a row, each row paged by its own arrows,
// every card with its arrival date. The flag strip switches the major; one button closes.
//
// It opens over the purchase dialog (ProductionDialog) or over the game screen, from a right click on a
// major's flag (GameProductionDialog); the two differ only in their opener and their first major.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "dialogs/arrow_pictures.h"
#include "dialogs/game_dialog.h"
#include "dialogs/production/major_flag_strip.h"
#include "dialogs/production/production_entries.h"
#include "dialogs/production/unit_card.h"
#include "support/stored_containers.h"

namespace qvk {

class PurchaseUnitDialog;

class ProductionQueueDialog : public GameDialog {
public:
    // Its look and the places of its parts (dialogs/dialog_layout.h).
    static const DialogLayout layout;
    // Its parts, in the order of its table.
    enum class Part : int32_t { production_list_area, first_page_arrows };

    explicit ProductionQueueDialog(std::string dialog_name) : GameDialog(std::move(dialog_name), layout) {}

    static constexpr int32_t rows = 6;
    static constexpr int32_t cards_per_row = 7;
    static constexpr int32_t production_row_height = 86;

    void on_set_focus() override;
    void on_timer(int timer_id) override;

    // ---- layout ----
    std::vector<Rect> button_rectangles() const override;
    std::vector<std::string> button_labels() const override { return {localized_text("#OK=")}; }
    Rect production_list_area_rectangle() const { return part_rectangle(Part::production_list_area); }
    Rect production_page_arrows_rectangle(int32_t row) const; // rows from 1
    Rect production_page_up_rectangle(int32_t row) const;
    Rect production_page_down_rectangle(int32_t row) const;

    // The six rows of the selected major, gathered anew.
    void initialize_production_lists();
    // The cards of every row's visible page, into the buffer, then the list area onto the screen.
    void draw_unit_to_screen();
    void draw_arrows_to_screen();
    // The arrival date as a card shows it: "15 Jan '41".
    std::string arrival_text(const Date& date) const;

    MajorFlagStrip flag_strip{*this, 6, 70};
    UnitCard card{*this};
    ArrowPictures arrows;
    std::array<ProductionEntries, rows> production_lists;
    std::array<int32_t, rows> list_offsets{};
    std::optional<DeviceContext> unit_box_buffer_dc;

protected:
    // The major shown first, once the strip is built.
    virtual int32_t first_major() const = 0;
    void setup_own_parts() override;
    bool paint_suppressed() const override;
    void draw_own_parts_to_buffer() override;
    void draw_own_parts_to_screen() override;
    void on_own_press(int x, int y) override;
    void on_own_release(int x, int y) override;
    void on_command(int32_t command_id) override;
    void release_own_resources() override;

private:
    int32_t pages(int32_t row) const;
    bool several_pages(int32_t row) const { return production_lists[size_t(row - 1)].size() > size_t(cards_per_row); }
    void draw_card(const ProductionStruct& entry, int32_t row, int32_t slot);
};

// Over the purchase dialog, showing the major selected there.
class ProductionDialog : public ProductionQueueDialog {
public:
    ProductionDialog() : ProductionQueueDialog("production_dialog") {}
    int32_t activate_dialog(PurchaseUnitDialog& purchase_dialog);

protected:
    int32_t first_major() const override;
};

// Over the game screen, showing the major whose flag the player right-clicked.
class GameProductionDialog : public ProductionQueueDialog {
public:
    GameProductionDialog() : ProductionQueueDialog("game_production_dialog") {}
    int32_t activate_dialog(MainWindow& window, int32_t major);

protected:
    int32_t first_major() const override { return major_; }
    void setup_own_parts() override;

private:
    int32_t major_ = 0;
};

} // namespace qvk
