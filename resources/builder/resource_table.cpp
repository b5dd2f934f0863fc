// The list of every bitmap resource: ids, sizes, pixel formats and where each picture comes from.
#include "resource_table.h"

#include <array>

namespace {
using K = ResourceKind;
// Short names that keep each row on one line. A row marked Svg has a null generator and a row
// marked Code names one; KindsAreConsistent enforces this.
constexpr SourceKind Svg = SourceKind::Svg;
constexpr SourceKind Code = SourceKind::Computed;

// image, mask, width, height, kind, source, generator, role
constexpr ResourceRow Rows[] = {
    // Typing-class play field and its sprites
    {117, 0, 640, 450, K::Picture, Code, "play_field", "play field with keyboard, status boxes, carrots"},
    {216, 0, 181, 45, K::Picture, Code, "level_patch", "level box patch cut from the play field"},
    {215, 0, 183, 45, K::Picture, Code, "accuracy_patch", "accuracy box patch cut from the play field"},
    {196, 0, 70, 40, K::Picture, Svg, nullptr, "mascot, normal face"},
    {194, 0, 70, 40, K::Picture, Svg, nullptr, "mascot, wrong-key face"},
    {138, 0, 70, 40, K::Picture, Svg, nullptr, "mascot blinking, about box"},
    {166, 167, 40, 50, K::ByteMaskedPicture, Svg, nullptr, "key highlight with ears"},
    {145, 159, 40, 50, K::MaskedPicture, Svg, nullptr, "correct mark, mascot cheering"},
    {146, 176, 40, 40, K::MaskedPicture, Svg, nullptr, "wrong mark, red burst"},
    {161, 0, 40, 40, K::Picture, Svg, nullptr, "SHIFT icon"},
    {0, 147, 150, 150, K::MaskOnly, Code, "hand_left_index", "left hand, index raised"},
    {0, 148, 150, 150, K::MaskOnly, Code, "hand_left_middle", "left hand, middle raised"},
    {0, 149, 150, 150, K::MaskOnly, Code, "hand_left_ring", "left hand, ring raised"},
    {0, 150, 150, 150, K::MaskOnly, Code, "hand_left_little", "left hand, little raised"},
    {0, 154, 150, 150, K::MaskOnly, Code, "hand_right_index", "right hand, index raised"},
    {0, 155, 150, 150, K::MaskOnly, Code, "hand_right_middle", "right hand, middle raised"},
    {0, 156, 150, 150, K::MaskOnly, Code, "hand_right_ring", "right hand, ring raised"},
    {0, 157, 150, 150, K::MaskOnly, Code, "hand_right_little", "right hand, little raised"},
    {143, 0, 60, 30, K::Picture, Svg, nullptr, "PLAY button"},
    {144, 0, 60, 30, K::Picture, Svg, nullptr, "PLAY button greyed"},
    {112, 0, 60, 30, K::Picture, Svg, nullptr, "STOP button"},
    {116, 0, 60, 30, K::Picture, Svg, nullptr, "STOP button pressed"},
    {152, 0, 60, 30, K::Picture, Svg, nullptr, "PAUSE button"},
    {153, 0, 60, 30, K::Picture, Svg, nullptr, "RESUME button"},
    {199, 0, 60, 30, K::Picture, Svg, nullptr, "next key button"},
    {200, 0, 60, 30, K::Picture, Svg, nullptr, "next key button pressed"},
    {197, 0, 60, 30, K::Picture, Svg, nullptr, "previous key button"},
    {198, 0, 60, 30, K::Picture, Svg, nullptr, "previous key button pressed"},
    // Popups, about box and the built-in picture font
    {259, 0, 89, 60, K::Picture, Svg, nullptr, "message popup tile"},
    {118, 0, 320, 240, K::OwnPalette, Code, "title_picture", "title picture"},
    {217, 0, 522, 288, K::Monochrome, Code, "glyph_font", "built-in picture font"},
    // Key-map editor hands
    {151, 0, 80, 80, K::Picture, Svg, nullptr, "editor left hand"},
    {158, 0, 80, 80, K::Picture, Svg, nullptr, "editor right hand"},
    // Racing obstacles: rocks, logs, tyres
    {162, 163, 69, 56, K::MaskedPicture, Svg, nullptr, "rock 1"},
    {238, 239, 64, 50, K::MaskedPicture, Svg, nullptr, "rock 2"},
    {248, 249, 67, 60, K::MaskedPicture, Svg, nullptr, "rock 3"},
    {244, 245, 69, 56, K::MaskedPicture, Svg, nullptr, "rock 4"},
    {240, 241, 69, 47, K::MaskedPicture, Svg, nullptr, "rock 5"},
    {174, 175, 158, 69, K::MaskedPicture, Svg, nullptr, "log 1"},
    {246, 247, 158, 66, K::MaskedPicture, Svg, nullptr, "log 2"},
    {242, 243, 158, 66, K::MaskedPicture, Svg, nullptr, "log 3"},
    {168, 169, 173, 66, K::MaskedPicture, Svg, nullptr, "tyres 1"},
    {236, 237, 173, 69, K::MaskedPicture, Svg, nullptr, "tyres 2"},
    // Racing runner (the mascot)
    {124, 128, 52, 78, K::MaskedPicture, Svg, nullptr, "runner frame 0"},
    {125, 129, 75, 74, K::MaskedPicture, Svg, nullptr, "runner frame 1"},
    {126, 130, 88, 56, K::MaskedPicture, Svg, nullptr, "runner frame 2"},
    {127, 131, 79, 52, K::MaskedPicture, Svg, nullptr, "runner frame 3"},
    {134, 132, 83, 49, K::MaskedPicture, Svg, nullptr, "runner knocked over"},
    // Racing rivals, two frames each
    {170, 172, 101, 47, K::MaskedPicture, Svg, nullptr, "rival 0 frame 0"},
    {171, 173, 102, 47, K::MaskedPicture, Svg, nullptr, "rival 0 frame 1"},
    {207, 210, 30, 42, K::MaskedPicture, Svg, nullptr, "rival 1 frame 0"},
    {208, 209, 30, 42, K::MaskedPicture, Svg, nullptr, "rival 1 frame 1"},
    {120, 122, 90, 58, K::MaskedPicture, Svg, nullptr, "rival 2 frame 0"},
    {121, 123, 88, 63, K::MaskedPicture, Svg, nullptr, "rival 2 frame 1"},
    {219, 220, 99, 41, K::MaskedPicture, Svg, nullptr, "rival 3 frame 0"},
    {221, 222, 99, 41, K::MaskedPicture, Svg, nullptr, "rival 3 frame 1"},
    {133, 136, 92, 51, K::MaskedPicture, Svg, nullptr, "rival 4 frame 0"},
    {135, 137, 99, 41, K::MaskedPicture, Svg, nullptr, "rival 4 frame 1"},
    {223, 225, 88, 56, K::MaskedPicture, Svg, nullptr, "rival 5 frame 0 (hopper)"},
    {224, 226, 79, 52, K::MaskedPicture, Svg, nullptr, "rival 5 frame 1 (hopper)"},
    {227, 228, 184, 102, K::MaskedPicture, Svg, nullptr, "rival 6 frame 0 (hopper)"},
    {229, 230, 194, 102, K::MaskedPicture, Svg, nullptr, "rival 6 frame 1 (hopper)"},
    {211, 213, 37, 37, K::MaskedPicture, Svg, nullptr, "rival 7 frame 0 (flyer)"},
    {212, 214, 37, 20, K::MaskedPicture, Svg, nullptr, "rival 7 frame 1 (flyer)"},
};

// Picture ids and mask ids share one set of numbers, so both columns go into a single list that is
// then compared pair by pair. It runs during compilation and costs nothing when the program
// starts.
constexpr bool IdsAreUnique()
{
    // Two slots per row is the most that can be needed. n counts the slots in use, and the zeros
    // after them are not compared.
    std::array<int, 2 * std::size(Rows)> ids{};
    size_t n = 0;
    for (const ResourceRow& r : Rows) {
        // An id of 0 means that the row has no such bitmap. Row {117, 0} adds one id, {0, 147} one
        // and {166, 167} two. If zeros were collected, the many rows without a mask would count as
        // duplicates of each other.
        if (r.imageId != 0)
            ids[n++] = r.imageId;
        if (r.maskId != 0)
            ids[n++] = r.maskId;
    }
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j)
            if (ids[i] == ids[j])
                return false;
    return true;
}
// A clash stops the build, but the message doesn't tell which id is repeated.
static_assert(IdsAreUnique(), "every bitmap id appears once");

// Checks three rules on each row and fails at the first one broken. Sizes are not covered, so rows
// 215 and 216 have to be kept equal to the patch rectangles of the play field by hand.
constexpr bool KindsAreConsistent()
{
    for (const ResourceRow& r : Rows) {
        // The kinds that come with a mask. A new masked kind has to be added here, or its rows
        // will be rejected for having a mask id.
        bool needsMask = r.kind == K::MaskedPicture || r.kind == K::ByteMaskedPicture || r.kind == K::MaskOnly;
        // Works in both directions: a MaskedPicture with mask 0 fails, and so does a plain Picture
        // with a mask id.
        if (needsMask != (r.maskId != 0))
            return false;
        // Only mask-only rows may lack a picture id. Together with the check above this gives each
        // row at least one id, since a row without a picture must then have a mask.
        if ((r.kind == K::MaskOnly) != (r.imageId == 0))
            return false;
        // A computed picture needs the name of its generator, and a drawn one must not have any:
        // {118, ..., Code, "title_picture"} passes, while the same row with nullptr fails.
        if ((r.source == SourceKind::Computed) != (r.generator != nullptr))
            return false;
    }
    return true;
}
static_assert(KindsAreConsistent(), "masks, kinds and sources agree");
}  // namespace

// The span points into the constant array, so it stays valid for the whole run and the caller owns
// nothing. Rows come in the order written above.
std::span<const ResourceRow> ResourceTable() { return Rows; }

// Searches from the top and returns a pointer into the table, or null for an unknown id, so
// callers must test the result. The id passed should not be 0, which marks an absent picture in
// the mask-only rows.
const ResourceRow* FindResourceRow(int imageId)
{
    for (const ResourceRow& r : Rows)
        if (r.imageId == imageId || (r.imageId == 0 && r.maskId == imageId))
            return &r;
    return nullptr;
}
