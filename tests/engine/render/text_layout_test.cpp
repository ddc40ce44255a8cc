/*
 * Checks how text is broken into lines, shrunk to a box, styled by tags and matched to glyphs. The
 * layout tests call LayOutText with a style and a box; LinesOf turns the placed glyphs back into a
 * string, and WidthOf measures a sample text so that the boxes follow the font in use. The font
 * tests ask Fonts directly for a glyph, its face and its raster.
 */
#include "engine/render/text/text_layout.h"

#include <gmock/gmock.h>

#include "base/text.h"
#include "engine/render/text/markup.h"
#include "tests/support/expect_errors.h"

namespace ember {
namespace {

constexpr TextStyle kPlain{.size = 10, .alignment = {0, 1}};

// The lines of a text, joined by "|".
std::string LinesOf(const TextLayout& layout) {
    std::u32string lines;
    for (std::size_t i = 0; i < layout.glyphs.size(); ++i) {
        // A bar comes only between two placed glyphs whose heights differ. "one||two" therefore
        // needs a glyph on the blank line itself: a space, which the replacement below drops along
        // with the spaces that end other lines.
        if (i > 0 && layout.glyphs[i].position.y != layout.glyphs[i - 1].position.y) lines += U'|';
        lines += layout.glyphs[i].glyph->code;
    }
    return ReplaceAll(ToUtf8(lines), " |", "|");
}

double WidthOf(std::string_view text) {
    return PreferredTextSize(text, kPlain).x;
}

TEST(TextLayoutTest, WrapsEachScriptByItsOwnRules) {
    struct Case {
        std::string text;
        std::string as_wide_as;
        std::string lines;
    };
    // Each box is exactly as wide as the second text. Korean breaks at spaces, so a word that fits
    // only in part moves down whole, while Japanese and Chinese break between characters.
    // Punctuation limits that: four characters of "強化する。次" fit, but る goes down with 。, which may
    // not start a line. Likewise 「 may not end a line, and 化 goes down to keep 」 company.
    const Case cases[] = {
        {"one two three", "one two", "one two|three"},
        {"one\n\ntwo", "one two", "one||two"},
        {"aaaaaaa", "aaa", "aaa|aaa|a"},
        {"well-known", "well-kno", "well-|known"},
        {"무기를 강화하세요", "무기를 강화하", "무기를|강화하세요"},
        {"武器を強化する", "武器を強", "武器を強|化する"},
        {"強化する。次", "強化する", "強化す|る。次"},
        {"按下「強化」", "按下「", "按下|「強|化」"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LinesOf(LayOutText(c.text, kPlain, {WidthOf(c.as_wide_as), 100})), c.lines);
    // A box without any width still takes one character to a line, so the layout ends with three
    // lines.
    EXPECT_EQ(LayOutText("abc", kPlain, {0, 0}).line_count, 3);
}

TEST(TextLayoutTest, EveryLanguageHasItsGlyphs) {
    for (const FontWeight weight : {FontWeight::regular, FontWeight::heavy}) {
        for (const char32_t code : std::u32string(U"Aé×%한글あア漢體鑽、★→😀❤👍")) {
            const Glyph& glyph = Fonts::main().Find(code, weight);
            // A character that no face has comes back as another glyph, the □ checked below, so
            // finding a glyph proves nothing until its code is compared.
            EXPECT_EQ(glyph.code, code);
            EXPECT_FALSE(Fonts::main().Rasterise(glyph, {.size = 60}).pixmap.empty());
        }
    }
    EXPECT_EQ(Fonts::main().Find(U'\U0010fffd', FontWeight::regular).code, U'□');
    // What an emoji keyboard puts between and after emoji takes no room and draws nothing.
    for (const char32_t mark : {U'\ufe0f', U'\u200d'}) {
        const Glyph& glyph = Fonts::main().Find(mark, FontWeight::regular);
        EXPECT_EQ(glyph.code, mark);
        EXPECT_EQ(glyph.advance, 0);
        EXPECT_FALSE(glyph.has_ink);
    }
}

TEST(TextLayoutTest, ChineseTakesAllItsCharactersFromOneFace) {
    // Fonts of its own keep the change of Han forms out of Fonts::main(), which other tests use.
    Fonts fonts;
    const auto face = [&](char32_t code) { return fonts.Find(code, FontWeight::regular).face; };
    EXPECT_EQ(face(U'力'), face(U'A'));
    fonts.SetHanForms(HanForms::traditional_chinese);
    // Before the switch 力 comes from the face that also has the Latin letters. Afterwards it must
    // come from the face of 啟, or one sentence would mix two designs.
    EXPECT_EQ(face(U'力'), face(U'啟'));
    EXPECT_NE(face(U'力'), face(U'A'));
}

TEST(TextLayoutTest, AMissingFontIsNamed) {
    // Stands before the fonts are made, so that the error is expected whether the constructor or a
    // later call reports the file. The glyph then has an empty pixmap, and nothing is thrown.
    const ExpectErrors errors("Mplus2-Bold.otf");
    Fonts fonts("/nowhere");
    EXPECT_TRUE(fonts.Rasterise(fonts.Find(U'A', FontWeight::regular), {.size = 60}).pixmap.empty());
}

TEST(TextLayoutTest, ShrinksToFitBeforeItSplitsAWordAndNeverBelowItsLeast) {
    const TextStyle style{.size = 40, .min_size = 10};
    EXPECT_EQ(LayOutText("Enhance", style, {400, 44}).scale, 1);

    const TextLayout narrow = LayOutText("Enhance", style, {100, 400});
    EXPECT_EQ(narrow.line_count, 1);
    // The lower bound matters too: text shrunk much further than the box asks would also fit on
    // one line.
    EXPECT_THAT(narrow.size.x, testing::AllOf(testing::Gt(90), testing::Le(100)));

    const TextLayout low = LayOutText("a b c d e f g h i j k l m n o p", style, {200, 60});
    EXPECT_FALSE(low.overflows);
    for (const PlacedGlyph& glyph : low.glyphs) EXPECT_TRUE((Rect{{}, {200, 60}}.Contains(glyph.position)));

    const TextLayout hopeless = LayOutText("Enhance", style, {10, 10});
    EXPECT_TRUE(hopeless.overflows);
    // Seven letters cannot fit into 10 by 10 even at the least size, so the layout stops at 10, a
    // quarter of 40, and reports the overflow.
    EXPECT_EQ(hopeless.glyphs[0].size, 10);
}

TEST(TextLayoutTest, TagsNest) {
    const auto glyphs =
        LayOutText("a<color=#ff0000>b<size=20><color=#00FF00>c</color>d</size></color>e", kPlain, {500, 50})
            .glyphs;
    ASSERT_EQ(glyphs.size(), 5u);
    // An empty colour means that no tag set one. Each closing tag brings back what held outside
    // it: "d" is red again after the green "c", but still 20 high, since the size tag is still
    // open.
    const std::optional<Color> colors[] = {
        {}, Color::Rgb(0xff0000), Color::Rgb(0x00ff00), Color::Rgb(0xff0000), {}};
    const double sizes[] = {10, 10, 20, 20, 10};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(glyphs[i].color, colors[i]) << i;
        EXPECT_EQ(glyphs[i].size, sizes[i]) << i;
        // Glyphs of different sizes on one line still share its height, which LinesOf relies on as
        // well.
        EXPECT_EQ(glyphs[i].position.y, glyphs[0].position.y);
    }
}

TEST(TextLayoutTest, WhatIsNotATagAndWhatPlayersWroteIsShownAsItStands) {
    for (const char* text : {"1 < 2 > 0", "<size=x>", "<size=99999>", "<color=>", "<color=#ff0000", "<>"}) {
        EXPECT_EQ(WithoutMarkup(text), text);
    }
    const std::string name = "<size=400><lt>me</size>";
    // With literal set, even a well-formed size tag stays text, so a player's name cannot change
    // its own size.
    EXPECT_EQ(LinesOf(LayOutText(name, {.size = 10, .literal = true}, {500, 50})), name);
    // The byte 0xff is never valid in UTF-8. It takes up one glyph instead of ending or emptying
    // the text.
    EXPECT_EQ(LayOutText("a\xff", kPlain, {500, 50}).glyphs.size(), 2u);
}

TEST(TextLayoutTest, TabsAlignmentCaretsAndPreferredSizeAgree) {
    // Caret(2) stands before the "x". A tab runs to a stop and has no fixed width, so the narrow
    // "i" and the wide "W" lead to the same place.
    EXPECT_EQ(LayOutText("i\tx", kPlain, {500, 50}).Caret(2).x,
              LayOutText("W\tx", kPlain, {500, 50}).Caret(2).x);

    const TextLayout right = LayOutText("abc", {.size = 10, .alignment = {1, 0.5}}, {100, 50});
    EXPECT_NEAR(right.Caret(0).x, 100 - WidthOf("abc"), 1e-9);
    // The caret after the last character stands at the right edge and half way up the box, at
    // (100, 25).
    EXPECT_NEAR((right.Caret(3) - Vec2(100, 25)).Length(), 0, 1e-9);
    EXPECT_GT(LayOutText("a ", kPlain, {100, 50}).Caret(2).x, WidthOf("a"));

    const Vec2 wrapped = PreferredTextSize("one two three", kPlain, WidthOf("one two"));
    // An empty text is still one line high, which makes it the measure for the two lines here.
    EXPECT_EQ(wrapped, Vec2(WidthOf("one two"), 2 * PreferredTextSize("", kPlain).y));
    // The preferred size, given back as the box, must be enough; a rounding slip between measuring
    // and laying out would wrap once more or overflow.
    EXPECT_FALSE(LayOutText("one two three", kPlain, wrapped).overflows);
}

}  // namespace
}  // namespace ember
