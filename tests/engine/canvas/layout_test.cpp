/*
 * Lays out small canvases and compares the resulting rectangles with figures worked out by hand,
 * in units from the canvas middle with y pointing up. It covers anchors, screen sizes, rows, grids
 * and text that grows or shrinks, then checks when groups are arranged again and how faulty markup
 * is reported. AreaOf updates the layout before measuring, so most changes need no frame in
 * between.
 */
#include "tests/engine/canvas/canvas_stage.h"

namespace ember {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using Layout = CanvasStage;

TEST_F(Layout, AttributesPlaceARectangle) {
    // Four inset numbers run left, top, right, bottom: 10 20 30 40 turns the full canvas into
    // -530, -920 to 510, 940. Two numbers are horizontal, then vertical. Changing the pivot alone
    // leaves the rectangle where inset and anchor put it, while a position of -5 5 shifts it by
    // that much.
    const std::pair<std::string, Rect> cases[] = {
        {"", {{-540, -960}, {540, 960}}},
        {"size='100 50'", {{-50, -25}, {50, 25}}},
        {"inset='10 20 30 40'", {{-530, -920}, {510, 940}}},
        {"anchor='top' height='100' inset='40 10'", {{-500, 850}, {500, 950}}},
        {"anchor='bottom-right' size='100' inset='10' position='-5 5'", {{425, -945}, {525, -845}}},
        {"anchor='bottom-right' size='100' inset='10' pivot='0 1'", {{430, -950}, {530, -850}}},
        {"area='0 0.5 0.5 1' inset='10'", {{-530, 10}, {-10, 950}}},
        {"size='100' width='fill'", {{-540, -50}, {540, 50}}},
    };
    for (const auto& [attributes, expected] : cases) {
        Show("<box name='a' " + attributes + "/>");
        EXPECT_EQ(AreaOf("a"), expected) << attributes;
    }
}

TEST_F(Layout, TallScreensGetMoreRoomAndWideOnesNone) {
    Show("<box name='all'/><box name='bar' anchor='top' height='100'/>");
    // The width stays 1080 units, two per pixel, so 1200 pixels give a height of 2400 and a top
    // edge at 1200. The wide screen below keeps the 1080 by 1920 area.
    Screen::main().Resize(540, 1200);
    EXPECT_EQ(AreaOf("bar"), (Rect{{-540, 1100}, {540, 1200}}));
    Screen::main().Resize(2000, 960);
    EXPECT_EQ(AreaOf("all"), (Rect{{-540, -960}, {540, 960}}));
}

TEST_F(Layout, AMovedOrReparentedRectangleKeepsFollowingItsAnchors) {
    Show(R"(<box name="from" size="200"><box name="a" anchor="right" size="20"/><box name="b"/></box>
            <box name="to" size="400" position="0 500"/>)");
    // The position applies to the right edge of "a", 10 units inside its parent's edge at 100.
    // Widening the parent moves that edge to 150, so "a" then ends at 140.
    Find("a").SetWorldPosition({90, 30});
    Get<RectTransform>("from").SetSize({300, 200});
    EXPECT_EQ(AreaOf("a"), (Rect{{120, 20}, {140, 40}}));

    Find("b").SetParent(Find("to"));
    Find("b").ResetTransform();
    // The new parent spans 300 to 700 vertically; lowering the top offset by 100 ends "b" at 600.
    Get<RectTransform>("b").set_offset_max({0, -100});
    EXPECT_EQ(AreaOf("b"), (Rect{{-200, 300}, {200, 600}}));
}

TEST_F(Layout, ARowSharesWhatItsSizedChildrenLeave) {
    // Padding leaves 620 of the 640 units. The fixed child takes 150 and two gaps take 20, so 450
    // is shared 1 to 2 as 150 and 300. The floating badge takes neither space nor a gap.
    Show(R"(<row size="640 100" padding="10" spacing="10">
              <box name="fixed" size="150 40"/> <box name="one"/> <box name="two" flex="2" inset="0 5"/>
              <box name="badge" floating="true" anchor="top-left" size="10"/>
            </row>)");
    EXPECT_EQ(AreaOf("fixed"), (Rect{{-310, -20}, {-160, 20}}));
    EXPECT_EQ(AreaOf("one"), (Rect{{-150, -40}, {0, 40}}));
    EXPECT_EQ(AreaOf("two"), (Rect{{10, -35}, {310, 35}}));
    EXPECT_EQ(AreaOf("badge"), (Rect{{-320, 40}, {-310, 50}}));

    // A hidden child gives up its share and its gap: 620 less 50 and one gap of 10 leaves 560 for
    // "two".
    Find("one").SetActive(false);
    Get<RectTransform>("fixed").SetSize({50, 40});
    EXPECT_EQ(AreaOf("two"), (Rect{{-250, -35}, {310, 35}}));
}

TEST_F(Layout, AGridFitsItsRows) {
    // Three columns with two gaps of 10 in 320 units make cells 100 wide. Four boxes need two
    // rows, so the fitted height is 100 + 10 + 100 = 210, from 960 down to 750.
    Show(R"(<grid name="grid" anchor="top" width="320" fit="height" columns="3" spacing="10">
              <box/><box/><box/><box name="fourth"/>
            </grid>)");
    EXPECT_EQ(AreaOf("grid"), (Rect{{-160, 750}, {160, 960}}));
    EXPECT_EQ(AreaOf("fourth"), (Rect{{-160, 750}, {-60, 850}}));
}

TEST_F(Layout, ADialogGrowsWithItsTextUntilTheTextMustShrink) {
    Show(R"(<Dialog height="500"><text name="body" style="body" text="Hi"/>
            <Buttons><Button name="ok"/></Buttons></Dialog>)");
    EXPECT_EQ(AreaOf("Layout").height(), 500);

    Text& body = Get<Text>("body");
    for (const int sentences : {20, 120}) {
        std::string story;
        for (int i = 0; i < sentences; ++i) story += "The ember glows on. ";
        body.set_text(story);
        EXPECT_GT(AreaOf("Layout").height(), 500);
        // An intersection equal to the button's own area means the button lies wholly inside the
        // dialog.
        EXPECT_EQ(AreaOf("Layout").Intersection(AreaOf("ok")), AreaOf("ok"));
        EXPECT_GE(AreaOf("body").min.y, AreaOf("ok").max.y);
        // Twenty sentences fit by growing the dialog; 120 reach its greatest height, and from
        // there the text is scaled down.
        EXPECT_EQ(body.Layout().scale < 1, sentences == 120);
        EXPECT_FALSE(body.Layout().overflows);
    }
}

TEST_F(Layout, ALongLabelShrinksInsideItsButton) {
    Show("<AdButton name='button' text='Watch an advertisement'/>");
    EXPECT_GE(AreaOf("img_video").min.x, AreaOf("button").min.x);
    EXPECT_LE(AreaOf("txt_label").max.x, AreaOf("button").max.x);
    EXPECT_FALSE(Get<Text>("txt_label").Layout().overflows);
}

TEST_F(Layout, AGroupIsArrangedOnlyAfterAChange) {
    // Counts calls in place of arranging anything, so a needless layout pass shows up as a number.
    struct CountingRow : LineGroup {
        void Arrange() override { ++arranged; }
        int arranged = 0;
    };
    Show("<box name='row' size='500'><text name='label' text='a'/></box><text name='other'/>");
    auto& row = Find("row").Add<CountingRow>();
    // Setting the same text again and changing a text outside the row must both leave the row
    // alone.
    Get<Text>("label").set_text("a");
    Get<Text>("other").set_text("b");
    Step(3);
    EXPECT_EQ(row.arranged, 0);
    Get<Text>("label").set_text("b");
    // Two changes before the next layout pass lead to a single arrangement.
    Get<Text>("label").set_text("c");
    Step(3);
    EXPECT_EQ(row.arranged, 1);
}

TEST_F(Layout, FaultsNameTheirPlace) {
    for (const char* body :
         {"<image sprite='nothing'/>", "<box inset='1 2 3'/>", "<box anchor='middle'/>", "<grid/>",
          "<list cell='Nothing' cell-height='9'/>", "<scroll/>", "<box spacing='3'/>"}) {
        EXPECT_THAT([&] { Show(body); }, ThrowsMessage<std::runtime_error>(HasSubstr("made.xml:1"))) << body;
    }
}

}  // namespace
}  // namespace ember
