// The two error-name tables. Later rows with a code already present replace the earlier name, so code 0
// of the display table ends as "ddenumret_cancel".
#include "support/direct_x_error_names.h"

#include <initializer_list>
#include <utility>

namespace qvk {

namespace {

// One row as the initialiser lists below write it. The code is unsigned because failure codes have
// the top bit set: a literal such as 0x80004005 does not fit int32_t, and brace initialisation
// would reject the narrowing.
struct Row {
    uint32_t code;
    // Points at a string literal. The table makes its own std::string from it, so the rows need
    // not outlive the call to build.
    const char* name;
};

// A display error code: facility 0x876 with the failure bit set.
constexpr uint32_t dd(uint32_t n) { return 0x88760000u + n; }

// Enters the rows in list order, so the order of two rows with the same code matters while the
// order of the others does not.
ErrorNameTable build(std::initializer_list<Row> rows)
{
    ErrorNameTable table;
    // The cast keeps the 32 bits and changes only how they are read: 0x80004005 becomes
    // -2147467259, the value of result_code::generic, so a signed result finds its row. Assigning
    // through [] is what lets a later row win; emplace would keep the first one, and code 0 would
    // stay "dd_ok".
    for (const Row& row : rows) table[static_cast<int32_t>(row.code)] = row.name;
    return table;
}

} // namespace

// The returned reference stays valid until the program ends. Arguments of dd are decimal while the
// result_code constants are hexadecimal: dd(450) is 0x88760000 + 0x1C2 = 0x887601C2, which is
// result_code::surface_lost. Codes outside that facility, such as 7 or 0x80004001, are entered as
// they stand.
const ErrorNameTable& direct_draw_error_names()
{
    // clang-format off
    static const ErrorNameTable table = build({
        {0, "dd_ok"}, {0, "ddenumret_cancel"}, {1, "ddenumret_ok"}, {dd(5), "dderr_alreadyinitialized"},
        {dd(10), "dderr_cannotattachsurface"}, {dd(20), "dderr_cannotdetachsurface"},
        {dd(40), "dderr_currentlynotavail"}, {dd(55), "dderr_exception"}, {0x80004005, "dderr_generic"},
        {dd(90), "dderr_heightalign"}, {dd(95), "dderr_incompatibleprimary"}, {dd(100), "dderr_invalidcaps"},
        {dd(110), "dderr_invalidcliplist"}, {dd(120), "dderr_invalidmode"}, {dd(130), "dderr_invalidobject"},
        {5, "dderr_invalidparams"}, {dd(145), "dderr_invalidpixelformat"}, {dd(150), "dderr_invalidrect"},
        {dd(160), "dderr_lockedsurfaces"}, {dd(170), "dderr_no3_d"}, {dd(180), "dderr_noalphahw"},
        {dd(205), "dderr_nocliplist"}, {dd(210), "dderr_nocolorconvhw"}, {dd(212), "dderr_nocooperativelevelset"},
        {dd(215), "dderr_nocolorkey"}, {dd(220), "dderr_nocolorkeyhw"}, {dd(222), "dderr_nodirectdrawsupport"},
        {dd(225), "dderr_noexclusivemode"}, {dd(230), "dderr_nofliphw"}, {dd(240), "dderr_nogdi"},
        {dd(250), "dderr_nomirrorhw"}, {dd(255), "dderr_notfound"}, {dd(260), "dderr_nooverlayhw"},
        {dd(270), "dderr_overlappingrects"}, {dd(280), "dderr_norasterophw"}, {dd(290), "dderr_norotationhw"},
        {dd(310), "dderr_nostretchhw"}, {dd(316), "dderr_not4_bitcolor"}, {dd(317), "dderr_not4_bitcolorindex"},
        {dd(320), "dderr_not8_bitcolor"}, {dd(330), "dderr_notexturehw"}, {dd(335), "dderr_novsynchw"},
        {dd(340), "dderr_nozbufferhw"}, {dd(350), "dderr_nozoverlayhw"}, {dd(360), "dderr_outofcaps"},
        {7, "dderr_outofmemory"}, {dd(380), "dderr_outofvideomemory"}, {dd(382), "dderr_overlaycantclip"},
        {dd(384), "dderr_overlaycolorkeyonlyoneactive"}, {dd(387), "dderr_palettebusy"},
        {dd(400), "dderr_colorkeynotset"}, {dd(410), "dderr_surfacealreadyattached"},
        {dd(420), "dderr_surfacealreadydependent"}, {dd(430), "dderr_surfacebusy"},
        {dd(435), "dderr_cantlocksurface"}, {dd(440), "dderr_surfaceisobscured"}, {dd(450), "dderr_surfacelost"},
        {dd(460), "dderr_surfacenotattached"}, {dd(470), "dderr_toobigheight"}, {dd(480), "dderr_toobigsize"},
        {dd(490), "dderr_toobigwidth"}, {0x80004001, "dderr_unsupported"}, {dd(510), "dderr_unsupportedformat"},
        {dd(520), "dderr_unsupportedmask"}, {dd(521), "dderr_invalidstream"},
        {dd(537), "dderr_verticalblankinprogress"}, {dd(540), "dderr_wasstilldrawing"}, {dd(560), "dderr_xalign"},
        {dd(561), "dderr_invaliddirectdrawguid"}, {dd(562), "dderr_directdrawalreadycreated"},
        {dd(563), "dderr_nodirectdrawhw"}, {dd(564), "dderr_primarysurfacealreadyexists"},
        {dd(565), "dderr_noemulation"}, {dd(566), "dderr_regiontoosmall"}, {dd(567), "dderr_clipperisusinghwnd"},
        {dd(568), "dderr_noclipperattached"}, {dd(569), "dderr_nohwnd"}, {dd(570), "dderr_hwndsubclassed"},
        {dd(571), "dderr_hwndalreadyset"}, {dd(572), "dderr_nopaletteattached"}, {dd(573), "dderr_nopalettehw"},
        {dd(574), "dderr_bltfastcantclip"}, {dd(575), "dderr_noblthw"}, {dd(576), "dderr_noddropshw"},
        {dd(577), "dderr_overlaynotvisible"}, {dd(578), "dderr_nooverlaydest"}, {dd(579), "dderr_invalidposition"},
        {dd(580), "dderr_notaoverlaysurface"}, {dd(581), "dderr_exclusivemodealreadyset"},
        {dd(582), "dderr_notflippable"}, {dd(583), "dderr_cantduplicate"}, {dd(584), "dderr_notlocked"},
        {dd(585), "dderr_cantcreatedc"}, {dd(586), "dderr_nodc"}, {dd(587), "dderr_wrongmode"},
        {dd(588), "dderr_implicitlycreated"}, {dd(589), "dderr_notpalettized"}, {dd(590), "dderr_unsupportedmode"},
        {dd(591), "dderr_nomipmaphw"}, {dd(592), "dderr_invalidsurfacetype"}, {dd(600), "dderr_nooptimizehw"},
        {dd(601), "dderr_notloaded"}, {dd(602), "dderr_nofocuswindow"}, {dd(620), "dderr_dcalreadycreated"},
        {dd(630), "dderr_nononlocalvidmem"}, {dd(640), "dderr_cantpagelock"}, {dd(660), "dderr_cantpageunlock"},
        {dd(680), "dderr_notpagelocked"}, {dd(690), "dderr_moredata"}, {dd(691), "dderr_expired"},
        {dd(695), "dderr_videonotactive"}, {dd(699), "dderr_devicedoesntownsurface"},
        {0x800401F0, "dderr_notinitialized"}, {dd(181), "dderr_nostereohardware"},
        {dd(182), "dderr_nosurfaceleft"}
    });
    // clang-format on
    return table;
}

// Codes are written out in full here, since dd would give them the display facility: 0x88780096 is
// result_code::buffer_lost, whereas dd(150) is 0x88760096, an invalid rectangle. Codes 7,
// 0x80004001 and 0x80004005 are in both tables under different names, so a code must be looked up
// in the table of the interface that returned it.
const ErrorNameTable& direct_sound_error_names()
{
    // clang-format off
    static const ErrorNameTable table = build({
        {0, "ds_ok"}, {0x8878000A, "dserr_allocated"}, {0x8878001E, "dserr_controlunavail"},
        {0x80070057, "dserr_invalidparam"}, {0x88780032, "dserr_invalidcall"}, {0x80004005, "dserr_generic"},
        {0x88780046, "dserr_priolevelneeded"}, {7, "dserr_outofmemory"}, {0x88780064, "dserr_badformat"},
        {0x80004001, "dserr_unsupported"}, {0x88780078, "dserr_nodriver"}, {0x88780082, "dserr_alreadyinitialized"},
        {0x88780096, "dserr_bufferlost"}, {0x887800A0, "dserr_otherapphasprio"}, {0x887800AA, "dserr_uninitialized"},
        {430, "dserr_nointerface"},
    });
    // clang-format on
    return table;
}

// Returns a reference into the given table or to the shared fallback, so a caller who passes a
// table of its own must keep it alive while using the name. The lookup uses find because [] would
// need a mutable table and would insert an empty name for an unknown code.
const std::string& error_name(const ErrorNameTable& table, int32_t code)
{
    // Static because the function returns a reference; a local string would be gone by the time
    // the caller reads it.
    static const std::string unspecified = unspecified_error_name;
    auto found = table.find(code);
    return found == table.end() ? unspecified : found->second;
}

// Compares whole codes, not the failure bit, so a failure outside the list is not fatal:
// result_code::generic and result_code::was_still_drawing give false, as do success and codes
// without a name.
bool is_fatal_direct_draw_code(int32_t code)
{
    // The labels match the display rows dd(150), dd(380), dd(564), dd(450) and dd(585), in this
    // order.
    switch (code) {
    case result_code::invalid_rect:
    case result_code::out_of_video_memory:
    case result_code::primary_surface_already_exists:
    case result_code::surface_lost:
    case result_code::cant_create_dc: return true;
    default: return false;
    }
}

} // namespace qvk
