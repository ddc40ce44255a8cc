/*
 * Exercises lists, scroll areas and pagers with simulated swipes, wheel input and direct jumps.
 * The lists show numbers equal to their indices unless a test replaces the items, so the joined
 * labels tell which part is in view. Clicking a cell replaces the items with that cell's own,
 * which makes an unwanted click visible in the list's count.
 */
#include "tests/engine/canvas/canvas_stage.h"
#include "tests/support/expect_errors.h"

namespace ember {
namespace {

class NumberCell : public Cell<int> {
public:
    // Counts set-ups, so a test can tell a reused cell from one initialised again.
    int initialised = 0;

private:
    void Initialize() override {
        ++initialised;
        // Replaces the list's items from inside a click on one of its cells, so the list must cope
        // with losing cells while the click is handled.
        subscriptions +=
            button_->clicked.Subscribe([this] { Context<ListView>().SetItems(std::vector{item()}); });
    }
    void UpdateContent(const int& number) override { label_->set_text(std::to_string(number)); }

    Field<Button> button_{this, ""};
    Field<Text> label_{this, "label"};
};

// Registers the class under the name that the "Number" template refers to, at namespace scope so
// that it exists before the tests run.
const ComponentClass<NumberCell> kNumberCell{"NumberCell"};

class Scrolling : public CanvasStage {
protected:
    Scrolling() { Define("Number", "<button class='NumberCell'><text name='label'/></button>"); }

    // 400 units square.
    ListView& ShowList(int count, const std::string& attributes = "cell-height='100'") {
        Show("<list name='list' size='400' cell='Number' " + attributes + "><box name='empty'/></list>");
        std::vector<int> numbers(count);
        std::iota(numbers.begin(), numbers.end(), 0);
        Get<ListView>("list").SetItems(numbers);
        return Get<ListView>("list");
    }
    std::string Shown() {
        std::vector<std::string> labels;
        for (const Text* label : canvas->GetAllInChildren<Text>()) labels.push_back(label->text());
        return fmt::format("{}", fmt::join(labels, " "));
    }
    // Resting frames before the release let the finger's speed die away, so the swipe ends as a
    // drag; without them it ends as a fling.
    void Swipe(Vec2 from, Vec2 to, int frames, int resting_frames = 0) {
        Press(from);
        MoveTo(to, frames);
        Step(resting_frames);
        Release();
    }
};

TEST_F(Scrolling, ALongListKeepsOnlyTheCellsInView) {
    ListView& list = ShowList(10000);
    EXPECT_EQ(Shown(), "0 1 2 3");
    list.ScrollTo(5000, 0.5, 0.5);
    // Forty frames outlast the half second of scrolling. With cell 5000 centred, 150 units remain
    // on either side, enough for one and a half cells, so five are in view.
    Step(40);
    EXPECT_EQ(Shown(), "4998 4999 5000 5001 5002");
    EXPECT_EQ(RectOf(*list.CellAt(5000)).WorldRect().centre(), Vec2());
    // The index lies one past the last item, and the list stops at its end.
    list.JumpTo(10000);
    EXPECT_EQ(Shown(), "9996 9997 9998 9999");

    // Passing true includes inactive cells: five were enough for the whole journey.
    const auto cells = canvas->GetAllInChildren<NumberCell>(true);
    EXPECT_EQ(cells.size(), 5u);
    for (const NumberCell* cell : cells) EXPECT_EQ(cell->initialised, 1);
}

TEST_F(Scrolling, AListFollowsItsItemsItsSizeAndItsColumns) {
    ListView& list = ShowList(100);
    list.JumpTo(90);
    // The old offset lies far beyond seven items, so the list moves back to its new end.
    list.SetItems(std::vector{1, 2, 3, 4, 5, 6, 7});
    EXPECT_EQ(Shown(), "4 5 6 7");
    RectOf(list).SetSize({400, 600});
    EXPECT_EQ(Shown(), "2 3 4 5 6 7");
    // Two columns share the width of 400, and rows are 300 high. Item 2 starts the second row, so
    // the two visible rows hold indices 2 to 5, and index 5 sits at the lower right.
    list.SetGrid(2, {0, 300});
    list.JumpTo(2);
    EXPECT_EQ(Shown(), "3 4 5 6");
    EXPECT_EQ(RectOf(*list.CellAt(5)).WorldRect(), (Rect{{0, -300}, {200, 0}}));

    EXPECT_FALSE(Find("empty").active());
    list.Clear();
    list.JumpTo(0);
    EXPECT_EQ(Shown(), "");
    EXPECT_TRUE(Find("empty").active());
}

TEST_F(Scrolling, AHiddenListDrawsWhenItIsShown) {
    ListView& list = ShowList(3, "direction='horizontal' cell-width='200'");
    list.SetVisible(false);
    list.SetItems(std::vector{5, 6, 7, 8, 9});
    list.JumpTo(2);
    list.SetVisible(true);
    EXPECT_EQ(Shown(), "7 8");
}

TEST_F(Scrolling, ADragScrollsAndATapReachesTheCellWhichMayReplaceTheItems) {
    ListView& list = ShowList(50);
    // A drag of 200 units scrolls by 200 and clicks nothing, as the count of 50 shows. The tap at
    // y = 50 is then 150 below the top edge, at 350 in the content, which is the cell numbered 3.
    Swipe({0, -150}, {0, 50}, 10, 10);
    Step(30);
    EXPECT_NEAR(list.offset(), 200, 1e-6);
    EXPECT_EQ(list.count(), 50);
    Tap({0, 50});
    EXPECT_EQ(Shown(), "3");
}

TEST_F(Scrolling, ItemsOfTheWrongTypeAreReported) {
    const ExpectErrors errors("no Cell for this type");
    // The items are C strings while the cell takes int, which must be reported as an error.
    ShowList(0).SetItems(std::vector{"text"});
}

TEST_F(Scrolling, AFlingCoastsUntilTouchedAndTheEndsSpringBack) {
    ListView& list = ShowList(500);
    // Pulling down at the start drags the list past its end, to a negative offset, before it
    // springs back to 0.
    Swipe({0, 150}, {0, -150}, 5);
    EXPECT_LT(list.offset(), 0);
    Step(90);
    EXPECT_EQ(list.offset(), 0);

    Swipe({0, -150}, {0, 150}, 5);
    Step(20);
    EXPECT_GT(list.offset(), 600);
    // This touch stops the coasting list, so its release must not click the cell beneath; a click
    // would leave one item.
    Press({0, 0});
    const double caught = list.offset();
    Step(20);
    EXPECT_EQ(list.offset(), caught);
    Release();
    EXPECT_EQ(list.count(), 500) << "the touch that stops a list buys nothing";
}

TEST_F(Scrolling, AnAreaScrollsItsGrowingContentByWheelAndBar) {
    Show(
        R"(<scroll name="area" size="400"><column name="lines"><box height="300"/><box name="last" height="300"/>
            </column><Scrollbar/></scroll>)");
    auto& area = Get<ScrollArea>("area");
    EXPECT_EQ(AreaOf("lines"), (Rect{{-200, -400}, {200, 200}}));
    MoveTo({0, 0});
    // The content is 600 high in an area of 400, so scrolling ends at 200. The scrollbar runs the
    // other way: 0 is the end of the content and 0.5 its middle.
    Input::main().Wheel({0, -5});
    Step(20);
    EXPECT_EQ(area.offset(), 200);
    EXPECT_EQ(Get<Slider>("scrollbar").value(), 0);
    Get<Slider>("scrollbar").set_value(0.5);
    EXPECT_EQ(area.offset(), 100);

    Get<RectTransform>("last").SetLength(Axis::vertical, 900);
    area.JumpToEnd();
    EXPECT_EQ(AreaOf("last").min.y, -200);
    // With 300 units left the content fits, so it returns to the top and the scrollbar hides.
    Find("last").SetActive(false);
    EXPECT_EQ(AreaOf("lines").max.y, 200);
    EXPECT_FALSE(Find("scrollbar").active());
}

TEST_F(Scrolling, APagerSnapsAndLeavesVerticalDragsToTheAreaAroundIt) {
    Show(R"(<scroll name="area" size="400"><box height="800"><pager name="pager" anchor="top" height="400">
            <box/><box name="second"/></pager></box></scroll><box name="third"/>)");
    auto& pager = Get<Pager>("pager");
    pager.AddPage(Find("third"));
    // A slow drag over a quarter of the page falls back to the first page; the same distance flung
    // in four frames turns it.
    Swipe({50, 0}, {-50, 0}, 10, 10);
    Step(30);
    EXPECT_EQ(pager.offset(), 0);
    Swipe({50, 0}, {-50, 0}, 4);
    Step(30);
    EXPECT_EQ(pager.page(), 1);
    EXPECT_EQ(AreaOf("second").centre(), Vec2());

    // Mostly vertical movement passes from the pager to the area around it.
    Swipe({0, 0}, {10, 100}, 10, 10);
    EXPECT_NEAR(Get<ScrollArea>("area").offset(), 100, 1e-6);
    // Page 7 does not exist, so the pager stops at the last one, and a duration of 0 gets there
    // without a frame. Only x is compared because the outer area is still scrolled.
    pager.GoTo(7, 0);
    EXPECT_EQ(AreaOf("third").centre().x, 0);
}

}  // namespace
}  // namespace ember
