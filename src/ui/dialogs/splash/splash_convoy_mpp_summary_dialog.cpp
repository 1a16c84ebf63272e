/*
 * Turns per-country convoy arrays into blocks of text lines, one block per listed major of the
 * side whose turn it is. activate_dialog stores pointers to the caller's arrays and runs the
 * splash until it closes. set_dialog_height picks the majors and sizes the panel in strips,
 * cutting it when the screen is too low. draw_summary_text walks that same list, gathers the
 * convoys through received_by and sent_by, and passes its lines to draw_line, which refuses them
 * at the panel's end. Drawing relies on major_country_list, line_count and cut_, so the height
 * must be worked out first.
 */
#include "dialogs/splash/splash_convoy_mpp_summary_dialog.h"

#include <algorithm>

#include "platform/text.h"
#include "support/application_support.h"
#include "support/constant_texts.h"
#include "support/country_ids.h"
#include "support/draw_text_routines.h"
#include "support/failure.h"
#include "support/months_and_seasons.h"
#include "support/political_alignments.h"
#include "window/splash_host.h"
#include "window/state/game_play_state.h"
#include "window/state/window_groups.h"

namespace qvk {

// Keeps addresses, not copies, of the arrays. run_splash returns only once the splash has closed,
// so the arrays must live for the length of this call; the pointers stay set afterwards and must
// not be followed once the caller's data is gone.
void SplashConvoyMppSummaryDialog::activate_dialog(int32_t new_delay, const Array<int32_t>& old_mpp,
                                                   const Array<int32_t>& new_mpp,
                                                   const Array<LinkedList<int32_t>>& convoys,
                                                   const std::array<std::vector<int32_t>, 7>& lost,
                                                   const Array<LinkedList<int32_t>>& decreases,
                                                   const Array<LinkedList<int32_t>>& sources)
{
    guarded("activate_dialog", [&] {
        delay = new_delay;
        old_mpp_array = &old_mpp;
        new_mpp_array = &new_mpp;
        convoy_mpp_array = &convoys;
        lost_convoy_mpp_array = &lost;
        convoy_season_decrease_array = &decreases;
        convoy_country_id_array = &sources;
    });
    run_splash();
}

namespace {

// List positions count from 1. A list shorter than its partner yields 0 here, so arrays of unequal
// length still give a complete Convoy.
int32_t item_or_0(const LinkedList<int32_t>& list, int32_t k) { return list.valid_index(k) ? list.i_th(k) : 0; }

const Country& country_of(const Game& game, int32_t id)
{
    const std::shared_ptr<Country>& country = game.campaign->country_array.item(id);
    // An empty slot becomes a Failure that names the id, so callers can use the returned reference
    // without a null test.
    if (!country) throw Failure("No country " + std::to_string(id) + " in the campaign");
    return *country;
}

} // namespace

// Joins the four parallel arrays into one record per convoy, with the mpp list deciding how many
// there are. The lost vectors count from 0 while the lists count from 1, so convoy k = 1 takes
// lost[0]; a missing entry counts as 0.
std::vector<SplashConvoyMppSummaryDialog::Convoy> SplashConvoyMppSummaryDialog::received_by(int32_t major) const
{
    std::vector<Convoy> convoys;
    const LinkedList<int32_t>& mpp = convoy_mpp_array->item(major);
    const std::vector<int32_t>& lost = (*lost_convoy_mpp_array)[size_t(major)];
    for (int32_t k = 1; k <= mpp.count(); ++k)
        convoys.push_back(Convoy{mpp.i_th(k), size_t(k) <= lost.size() ? lost[size_t(k - 1)] : 0,
                                 item_or_0(convoy_season_decrease_array->item(major), k),
                                 item_or_0(convoy_country_id_array->item(major), k)});
    return convoys;
}

// Nothing is stored by sender, so this searches the source lists of all six receivers for the
// major's id. The amount is the convoy's full mpp: what was lost on the way is not taken off here,
// unlike in the receiver's line.
std::vector<std::pair<int32_t, int32_t>> SplashConvoyMppSummaryDialog::sent_by(int32_t major) const
{
    std::vector<std::pair<int32_t, int32_t>> sent;
    for (int32_t j = 1; j <= 6; ++j) {
        const LinkedList<int32_t>& sources = convoy_country_id_array->item(j);
        for (int32_t k = 1; k <= sources.count(); ++k)
            if (sources.i_th(k) == major) sent.emplace_back(j, item_or_0(convoy_mpp_array->item(j), k));
    }
    return sent;
}

void SplashConvoyMppSummaryDialog::set_dialog_height()
{
    const Game* in_play = game_window() ? game_play_state(*game_window()).game.get() : nullptr;
    // Cleared before the test below: without a game or arrays the list stays empty, and the loop
    // in draw_summary_text then never follows the array pointers.
    major_country_list.clear();
    line_count = 0;
    if (in_play && convoy_mpp_array) {
        const Game& game = *in_play;
        const Alignment side = game.campaign->axis_turn ? Alignment::axis : Alignment::allied;
        for (int32_t m = 1; m <= 6; ++m) {
            const Country& country = country_of(game, m);
            // A surrendered major keeps its block only while it has an active minor.
            if (country.alignment != side || (country.surrendered && !game.has_active_minor(m))) continue;
            // One strip for the income line; received convoys add one each and one for the total.
            // A major that receives 2 convoys and sends none takes 1 + 2 + 1 = 4 strips.
            line_count += 1;
            const int32_t n = convoy_mpp_array->item(m).count();
            if (n > 0) line_count += n + 1;
            major_country_list.push_back(m);
        }
        for (int32_t j = 1; j <= 6; ++j)
            for (const int32_t source : convoy_country_id_array->item(j))
                if (is_major_country_id(source)) line_count += convoy_mpp_array->item(source).is_empty() ? 2 : 1;
        // One spacer strip between neighbouring blocks. The cast comes before the subtraction so
        // that an empty list gives -1, which the max below lifts to 0, and not a huge unsigned
        // number.
        line_count += static_cast<int32_t>(major_country_list.size()) - 1;
    }
    line_count = std::max(line_count, 0);
    // A panel taller than the screen ends at the screen; its last strip then holds the cut mark.
    const int32_t room = middle_height() > 0 ? (game_height() - top_height() - bottom_height()) / middle_height() : 0;
    // Must be decided before line_count is limited, since the comparison can't hold afterwards. If
    // 12 strips are wanted and 9 fit, cut_ is set and the panel gets 9. With no room at all, one
    // strip is still allowed.
    cut_ = line_count > room;
    line_count = std::min(line_count, std::max(room, 1));
    dialog_height = line_count * middle_height() + bottom_height() + top_height();
}

// The left part is aligned right, ending at w / 2 + 40, and the right part is aligned left from
// right_from, so the amounts of a block line up along the middle. Only what is really drawn goes
// into drawn_lines_.
bool SplashConvoyMppSummaryDialog::draw_line(int32_t top, const DrawnLine& line, bool italic_left, bool italic_right,
                                             int32_t right_from)
{
    const int32_t w = game_width();
    const int32_t panel_bottom = strip_top(line_count);
    // On a cut panel the last strip is kept free for the mark, so ordinary lines must end one
    // strip earlier.
    if (top + 19 > panel_bottom - (cut_ ? middle_height() : 0)) {
        // No room for the line: the mark in the last strip, once.
        if (!cut_ || (!drawn_lines_.empty() && drawn_lines_.back().left == cut_mark)) return false;
        const int32_t y = strip_top(line_count - 1);
        draw_text_in_rectangle(*client_dc, *client_buffer_dc, cut_mark,
                               Rect{panel_left(), y + 2, right_flag_x(), y + 19},
                               DT_CENTER | DT_VCENTER | DT_SINGLELINE, arial_14_semibold_font(), black_color,
                               light_grey_font_color, true, false, false);
        drawn_lines_.push_back(DrawnLine{cut_mark, "", false});
        return false;
    }
    const ColorRef color = line.crimson ? crimson_font_color : black_color;
    auto font = [](bool italic) { return italic ? arial_14_semibold_italic_font() : arial_14_semibold_font(); };
    draw_text_in_rectangle(*client_dc, *client_buffer_dc, line.left, Rect{panel_left(), top, w / 2 + 40, top + 17},
                           DT_RIGHT | DT_VCENTER | DT_SINGLELINE, font(italic_left), color, light_grey_font_color, true,
                           false, false);
    draw_text_in_rectangle(*client_dc, *client_buffer_dc, line.right, Rect{right_from, top, right_flag_x(), top + 17},
                           DT_LEFT | DT_VCENTER | DT_SINGLELINE, font(italic_right), color, light_grey_font_color, true,
                           false, false);
    drawn_lines_.push_back(line);
    return true;
}

// Two positions run side by side: top moves in pixels from one text line to the next, while c
// counts panel strips and places the flags and spacers. Both have to advance even for lines that
// found no room.
void SplashConvoyMppSummaryDialog::draw_summary_text()
{
    guarded("draw_summary_text", [&] {
        drawn_lines_.clear();
        GameWindow* window = game_window();
        if (!window || !game_play_state(*window).game) return;
        const Game& game = *game_play_state(*window).game;
        const SplashHost host(*window);
        const Array<std::string> names = country_text(application_support(*window));
        const Array<std::string> seasons = season_text(application_support(*window));
        const std::string mpp_text = host.window_text("#MPP=");
        const int32_t w = game_width();
        const int32_t right_from = w / 2 + 43;
        const int32_t total_right_from = w / 2 + 45;
        auto income_phrase = [&](int32_t m) {
            return names.item(m) + " " +
                   (game.has_active_minor(m)
                        ? host.window_text("#AND_MINORS=") + " " + host.window_text("#COLLECT=") + " "
                        : host.window_text("#COLLECTS=") + " ");
        };
        const int32_t season = season_index(game.campaign->season);
        // A season outside the list leaves the name empty; the convoy lines then show empty
        // brackets.
        const std::string season_name = seasons.valid_index(season) ? seasons.item(season) : "";

        int32_t c = 0;
        for (size_t b = 0; b < major_country_list.size(); ++b) {
            const int32_t m = major_country_list[b];
            const int32_t y = strip_top(c);
            draw_flags(m, y);
            // The net change is measured from the country's present mpp, whereas the income line
            // of a receiving major is taken from new_mpp_array.
            const int32_t current_change = country_of(game, m).mpp - old_mpp_array->item(m);
            const std::vector<Convoy> received = received_by(m);
            const std::vector<std::pair<int32_t, int32_t>> sent = sent_by(m);
            int32_t sent_sum = 0;
            for (const auto& s : sent) sent_sum += s.second;
            int32_t top = y + 2;
            int32_t last_from = right_from; // where the last line's right part began
            // Starts afresh for each block. Once the panel is full, later blocks are refused again
            // by draw_line, which doesn't repeat a mark that is already the last line.
            bool room = true;
            auto next_line = [&](const DrawnLine& line, bool italic_left, bool italic_right, int32_t from) {
                if (room) room = draw_line(top, line, italic_left, italic_right, from);
                last_from = from;
                top += line_step;
                c += 1;
            };
            // Without convoys the income is also the net change, so one line is enough. Sent
            // convoys whose amounts add up to 0 fall in here too.
            if (received.empty() && sent_sum == 0) {
                const bool minors_only = country_of(game, m).surrendered && game.has_active_minor(m);
                const std::string phrase =
                    minors_only ? host.window_text("#MINORS=") + " " + host.window_text("#COLLECT=") + " "
                                : income_phrase(m);
                if (room)
                    room = draw_line(top, DrawnLine{phrase + std::to_string(current_change), mpp_text}, false, false,
                                     total_right_from);
                // The block's strip and the spacer after it.
                c += 2;
            } else {
                if (!received.empty()) {
                    // With old 100, new 150 and a present mpp of 170, the income line shows 50 and
                    // the total 70, with the convoy lines between them.
                    const int32_t income = new_mpp_array->item(m) - old_mpp_array->item(m);
                    if (room)
                        room = draw_line(top, DrawnLine{income_phrase(m) + std::to_string(income), mpp_text}, false,
                                         true, right_from);
                    top += line_step;
                    for (const Convoy& convoy : received) {
                        // A convoy of 12 that lost 5 reads "+7" in crimson, with the original
                        // "(12)" before its source; an unharmed one shows just "+12".
                        std::string right = convoy.lost != 0 ? "(" + std::to_string(convoy.mpp) + ") " : "";
                        // A missing source arrives as 0, and the clamp holds other ids within 0 to
                        // 45 before the name is looked up.
                        right += names.item(std::clamp(convoy.source, 0, 45)) + " @ " +
                                 std::to_string(convoy.decrease) + "%" + " (" + season_name + ")";
                        next_line(DrawnLine{"+" + std::to_string(convoy.mpp - convoy.lost), right, convoy.lost != 0},
                                  false, true, convoy.lost != 0 ? w / 2 + 40 : right_from);
                    }
                } else {
                    // The sent amounts are added back to get the income before sending: a net
                    // change of 80 with 20 sent shows 100, then -20, then the total 80.
                    if (room)
                        room = draw_line(
                            top, DrawnLine{income_phrase(m) + std::to_string(current_change + sent_sum), mpp_text},
                            false, false, total_right_from);
                    top += line_step;
                }
                for (const auto& [receiver, amount] : sent)
                    next_line(DrawnLine{"-" + std::to_string(amount), names.item(receiver)}, true, true, right_from);
                // The rule under the last line, then the total.
                const int32_t last_top = top - line_step;
                if (room) {
                    // Three pixels under the 17-pixel text box; the total starts 5 pixels below
                    // the rule, at total_step.
                    const int32_t rule_y = last_top + 17 + 3;
                    client_dc->fill_rect(Rect{last_from - 25, rule_y, right_flag_x() - 100, rule_y + 1}, black_color);
                    room = draw_line(last_top + total_step, DrawnLine{std::to_string(current_change), mpp_text}, false,
                                     false, total_right_from);
                }
                // The convoy lines have already moved c by one each; this adds the income, the
                // total and the spacer. With 2 convoys c grows by 5, the 4 strips of the block and
                // its spacer.
                c += 3;
            }
            if (b + 1 < major_country_list.size() && room) draw_spacer(c);
        }
    });
}

} // namespace qvk
