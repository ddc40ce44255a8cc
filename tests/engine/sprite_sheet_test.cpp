/*
 * Checks how sprite sheets written in XML become named sprites and then pixels. Each test writes
 * sheets into a temporary folder, loads the whole folder at once, rasterises the sprites at a
 * given scale and reads single pixels back as text. Loading settles names, variants and measures,
 * so the tests look at the sources as well as at the drawings.
 */
#include "engine/render/sprite_sheet.h"

#include <gtest/gtest.h>

#include "base/files.h"
#include "tests/support/expect_errors.h"
#include "tests/support/temporary_folder.h"

namespace ember {
namespace {

class SpriteSheetTest : public testing::Test {
protected:
    void Write(const std::string& file, const std::string& body) {
        WriteFile(folder_.path() / file, "<sheet atlas='test'>" + body + "</sheet>");
    }

    std::vector<SpriteSource> Load() { return LoadSpriteSheets(folder_.path()); }

    static std::string Pixel(const Bitmap& bitmap, int x, int y) {
        // Four bytes a pixel, row by row: in a bitmap 8 wide, (1, 1) starts at (1 * 8 + 1) * 4 =
        // 36. A pixel with no alpha reads as "clear" whatever its colour bytes hold.
        const std::uint8_t* pixel = &bitmap.pixels.at((y * bitmap.width + x) * 4);
        return pixel[3] == 0 ? "clear" : fmt::format("#{:02x}{:02x}{:02x}", pixel[0], pixel[1], pixel[2]);
    }

    TemporaryFolder folder_;
};

TEST_F(SpriteSheetTest, BoxPivotAndBorderAreReadAndTheDrawingFillsItsPixels) {
    Write("a.xml", R"(<sprite name="limb" box="-10 -30 40 40" border="1 2 3 4">
                        <rect x="-10" y="-30" width="40" height="20" fill="#ff0000"/></sprite>)");
    const SpriteSource limb = Load().at(0);
    EXPECT_EQ(limb.atlas, "test");
    EXPECT_DOUBLE_EQ(limb.pivot_x, 0.25);
    // The pivot is the drawing's origin as a share of the box, with y measured from the bottom.
    // The box runs from -30 to 10, so the origin is 10 / 40 above its lower edge.
    EXPECT_DOUBLE_EQ(limb.pivot_y, 0.25);
    EXPECT_EQ(limb.border.top, 2);

    const Bitmap bitmap = Rasterise(limb, 0.51);
    // 40 * 0.51 = 20.4 is rounded up to 21 pixels. The drawing is stretched to match, so the last
    // column is solid and not a faint edge.
    ASSERT_EQ(bitmap.width, 21);
    EXPECT_EQ(Pixel(bitmap, 20, 0), "#ff0000");
    EXPECT_EQ(Pixel(bitmap, 20, 20), "clear");
}

TEST_F(SpriteSheetTest, UseBeatsVariantBeatsPaletteBeatsDefault) {
    Write("parts.xml", R"(<palette name="sea" c="#0000ff"/>
                          <part name="dot_square" c="#ffffff"><rect width="4" height="4" fill="$c"/></part>)");
    Write("a.xml", R"(<sprite name="s_$n.pad" size="8 4" shape="square">
                        <variant n="1..2"/><variant n="3" palette="sea"/><variant n="4" c="#00ff00" palette="sea"/>
                        <use part="dot_$shape"/><use part="dot_square" at="4 0" c="#ff0000"/></sprite>)");
    std::vector<std::string> seen;
    for (const SpriteSource& sprite : Load()) {
        const Bitmap bitmap = Rasterise(sprite, 1);
        seen.push_back(sprite.name + Pixel(bitmap, 1, 1));
        EXPECT_EQ(Pixel(bitmap, 6, 1), "#ff0000");
    }
    // The part's default white holds for 1 and 2, the palette makes 3 blue, and the variant's own
    // green beats the palette for 4. The second use sets red itself, so its half is red in all
    // four. The range gives two sprites, and the numbers in the names are padded to two digits.
    EXPECT_EQ(seen, (std::vector<std::string>{"s_01#ffffff", "s_02#ffffff", "s_03#0000ff", "s_04#00ff00"}));
}

TEST_F(SpriteSheetTest, AUnionIsOutlinedOnlyOnTheOutside) {
    Write("a.xml", R"(<sprite name="$name" size="40 20" ink="4"><variant name="pair"/><union fill="#ffffff">
                        <mirror x="20"><rect x="5" y="5" width="16" height="10"/></mirror></union></sprite>)");
    const Bitmap bitmap = Rasterise(Load().at(0), 1);
    EXPECT_EQ(Pixel(bitmap, 3, 10), "#2a1b3d");
    EXPECT_EQ(Pixel(bitmap, 36, 10), "#2a1b3d");
    // The rectangle covers 5 to 21 and its mirror image 19 to 35, so x = 20 lies where they
    // overlap. Ink here would mean that each shape had been outlined by itself.
    EXPECT_EQ(Pixel(bitmap, 20, 10), "#ffffff");
}

TEST_F(SpriteSheetTest, AFaultNamesItsFileAndSparesOtherSheets) {
    // Sorts before "bad.xml", so its sprite comes first and the repeated name "good" counts as the
    // other sheet's fault.
    Write("a_good.xml", "<sprite name='good' size='4 4'/>");
    for (const std::string body : {
             "<sprite name='x'",
             "<sprite name='x'/>",
             "<sprite name='x' size='4 four'/>",
             "<sprite name='good' size='4 4'/>",
             "<sprite name='x' size='4 4' palette='missing'/>",
             "<sprite name='x' size='4 4'><use part='missing'/></sprite>",
             "<sprite name='x' size='4 4'><use sprite='x'/></sprite>",
             "<sprite name='x' size='4 4' c='$c'><rect fill='$c'/></sprite>",
             "<sprite name='x' size='4 4'><rect cel='red'/></sprite>",
             "<sprite name='x' size='4 4'><text/></sprite>",
         }) {
        SCOPED_TRACE(body);
        Write("bad.xml", body);
        const ExpectErrors errors("bad.xml");
        const auto sprites = Load();
        // Drawn while the errors are still expected, so a fault that shows only in drawing counts
        // as well.
        for (const SpriteSource& sprite : sprites) Rasterise(sprite, 1);
        EXPECT_EQ(sprites.at(0).name, "good");
    }
}

}  // namespace
}  // namespace ember
