#pragma once

#include <string>
#include <vector>

#include "game/ui/controls.h"

namespace ember {

class TutorialPage;

// Which way a bubble's tail points, from the bubble towards what it explains.
enum class ArrowDirect { left_top, top, right_top, right, left_bottom, bottom, right_bottom, left };

// What a tour does on the tutorial page. One shared instance of each, reused every time its content opens.
class ITutorialController : public Controller {
public:
    // Lays out the first step.
    virtual void Setup(TutorialPage& page) = 0;
    // The player did what the step asks.
    virtual void OnNext(TutorialPage& page) = 0;
    // The page is being unbound, however it closed: whatever the tour changed is put back.
    virtual void Exit(TutorialPage& page) = 0;
};

class TutorialController : public ITutorialController {
public:
    void Setup(TutorialPage&) override {}
    void OnNext(TutorialPage&) override {}
    void Exit(TutorialPage&) override {}
};

// The guided tour of a content that has just opened. The screen is dimmed but for the controls that the step
// points at, which stay where they are and alone take touches; a bubble explains them, and the skip button
// always ends the tour.
class TutorialPage final : public PageOf<ITutorialController> {
public:
    enum class Frame { main, sub };

    // An empty phrase hides the heading.
    void ShowTitle(const std::string& phrase);
    // Lights up the smallest rectangle around these controls. While one of them is hidden or its page closes,
    // the tour ends.
    void Highlight(Frame frame, std::vector<Ref<Object>> controls);
    // Shows the bubble beside the frame.
    void Explain(Frame frame, const std::string& phrase, ArrowDirect arrow);
    // Hides both frames and both bubbles.
    void ClearStep();
    // Puts the page in front of the pages of its layer that opened after it.
    void BringToFront();
    // Runs a step on the page. A later one, or the closing, stops it.
    void RunStep(Routine step);
    // The tour ends: it is done, skipped, or has nothing left to show.
    void End();
    void Close() override;
    // It was closed from outside, by a change of scene, before the player did anything: it should come again.
    bool interrupted() const { return interrupted_; }

    // What the frame lights up; empty while it is hidden.
    const std::vector<Ref<Object>>& Lit(Frame frame) const {
        return (frame == Frame::main ? main_ : sub_).controls;
    }

private:
    struct Spotlight {
        std::vector<Ref<Object>> controls;
        Rect area;
        std::string phrase;
        ArrowDirect arrow = ArrowDirect::bottom;
        bool explained = false;
    };

    void PreBind() override;
    void Bind() override;
    void Unbind() override;
    void OpenComplete() override;

    Routine Follow();
    bool Track(Spotlight& light) const;
    void Redraw();
    void DrawShade(const std::vector<Rect>& holes);
    void PlaceFrame(Frame frame);
    void PlaceBubble(Frame frame, const std::vector<Rect>& avoid);
    void PlaceFinger();
    void PlaceSkip(std::vector<Rect> taken);
    Spotlight& LightOf(Frame frame) { return frame == Frame::main ? main_ : sub_; }
    Object& TargetOf(Frame frame) const { return frame == Frame::main ? *main_target : *sub_target; }
    Object& BubbleOf(Frame frame) const { return frame == Frame::main ? *main_descript : *sub_descript; }

    Field<Object> title{this, "title"};
    Field<Text> txt_title{this, "title/txt_title"};
    Field<Object> main_descript{this, "main_descript"};
    Field<Text> main_text{this, "main_descript/txt_title"};
    Field<Object> sub_descript{this, "sub_descript"};
    Field<Text> sub_text{this, "sub_descript/txt_title"};
    Field<Object> main_target{this, "main_target"};
    Field<Object> sub_target{this, "sub_target"};
    Field<Object> finger{this, "finger"};
    Field<Object> shade{this, "shade"};
    Field<Button> btn_skip{this, "btn_skip"};

    Spotlight main_;
    Spotlight sub_;
    RoutineHandle step_;
    RoutineHandle follow_;
    Subscription listening_;
    Subscription acting_;
    bool ending_ = false;
    bool acted_ = false;
    bool interrupted_ = false;
    // Whether the skip button has been given its place since the page opened.
    bool skip_placed_ = false;
};

}  // namespace ember
