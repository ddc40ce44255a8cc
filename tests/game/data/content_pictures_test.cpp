/*
 * Checks the built art against the built tables. The fixture loads both for each test and indexes
 * the sprites by name; the tests then turn row ids into sprite names and look them up. ExpectDrawn
 * does the lookup and the drawing for both tests, so a missing or nearly blank picture fails in
 * either. The second test goes on to compare the solid shapes it gets back.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "base/files.h"
#include "engine/render/sprite_sheet.h"
#include "game/data/chart_assistant.h"
#include "game/data/ids/item_id.h"
#include "tests/game/support/test_charts.h"

namespace ember {
namespace {

// Half size keeps the tests quick, and is about how large an icon is on a small display.
constexpr double kScale = 0.5;
constexpr int kLastSingleProductCategory = 3;

// Which pixels are solid: the shape without its colours or its glow.
std::vector<bool> Silhouette(const Bitmap& bitmap) {
    std::vector<bool> solid;
    // A pixel takes four bytes with alpha last, so the walk starts at byte 3 and steps by 4.
    for (size_t alpha = 3; alpha < bitmap.pixels.size(); alpha += 4)
        solid.push_back(bitmap.pixels[alpha] > 200);
    return solid;
}

class ContentPictures : public testing::Test {
protected:
    ContentPictures() {
        test_charts_.UseBuiltContent();
        for (const SpriteSource& sprite : LoadSpriteSheets(BuiltContentFolder() / "art"))
            sprites_.emplace(sprite.name, sprite);
    }

    // Draws a sprite, failing the test if it is missing or all but blank.
    Bitmap ExpectDrawn(const std::string& name) {
        const auto found = sprites_.find(name);
        if (found == sprites_.end()) {
            ADD_FAILURE() << "no sprite is named " << name;
            // The empty bitmap lets the run go on; in the shape test a second missing sprite then
            // fails again, for sharing the empty shape.
            return {};
        }
        Bitmap bitmap = Rasterise(found->second, kScale);
        // More than a twentieth must be solid: a bitmap of 40 by 40 needs at least 81 solid
        // pixels.
        EXPECT_GT(std::ranges::count(Silhouette(bitmap), true), bitmap.width * bitmap.height / 20) << name;
        return bitmap;
    }

    void ExpectEachDrawn(const auto& table, fmt::format_string<int> pattern) {
        for (const auto& row : table) ExpectDrawn(fmt::format(pattern, int{row.id}));
    }

    TestCharts test_charts_;
    const Charts& charts_ = ChartAssistant::main();
    std::map<std::string, SpriteSource> sprites_;
};

TEST_F(ContentPictures, EveryRowThatIsShownHasItsPicture) {
    for (const auto& [id, name] : EnumNames(ItemID{})) {
        if (charts_.goods.Contains(id)) ExpectDrawn(std::string(name));
    }
    for (const auto& product : charts_.shop) {
        // Product 12 needs shop_12 in category 3, but package_12 in category 4.
        const bool is_single = product.category <= kLastSingleProductCategory;
        ExpectDrawn(fmt::format("{}_{}", is_single ? "shop" : "package", product.id));
    }
    ExpectEachDrawn(charts_.art, "art_{:02}");
    ExpectEachDrawn(charts_.art, "art_ui_{:02}");
    ExpectEachDrawn(charts_.skill, "skill_icon_{:02}");
    ExpectEachDrawn(charts_.workout, "workout_{:02}");
    ExpectEachDrawn(charts_.buff, "buff_{}");
    ExpectEachDrawn(charts_.tierup, "tier_grade_{}");
    ExpectEachDrawn(charts_.costume, "cs_{}");
    // The lookup minds case, so costume 7 needs both cs_7 and CS_07.
    ExpectEachDrawn(charts_.costume, "CS_{:02}");
    ExpectEachDrawn(charts_.zodo_stat, "reinforce_{:02}");
    ExpectEachDrawn(charts_.zodo_costume, "zodo_{:02}");
}

TEST_F(ContentPictures, EveryWeaponAndAccessoryHasAShapeOfItsOwn) {
    std::map<std::vector<bool>, std::string> owners;
    const auto expect_unique = [&](const std::string& name) {
        // emplace keeps the first owner of a shape, so a clash names that earlier sprite.
        const auto [owner, is_new] = owners.emplace(Silhouette(ExpectDrawn(name)), name);
        EXPECT_TRUE(is_new) << name << " has the shape of " << owner->second;
    };
    for (const auto& weapon : charts_.weapon) expect_unique(fmt::format("wp_{}", weapon.id));
    for (const auto& accessory : charts_.accessory) expect_unique(fmt::format("acc_{}", accessory.id));
}

}  // namespace
}  // namespace ember
