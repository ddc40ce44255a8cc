#pragma once

#include "engine/canvas/layout.h"
#include "engine/canvas/slider.h"

namespace ember {

// Base of what scrolls along one axis: dragging, coasting, the wheel and springing back from past the ends.
// It clips its children, and keeps a child named "scrollbar" in step.
class Scroller : public Control, public LayoutContent {
public:
    // How far it is scrolled from the top or the left.
    double offset() const { return offset_; }
    double MaxOffset() const;
    // Goes there, within the ends, at once or over some seconds.
    void ScrollToOffset(double offset, double seconds = 0);

    // It asks a layout for no room, however long its content is.
    double PreferredWidth() const override { return 0; }
    double PreferredHeight(double) const override { return 0; }

    double TouchReach() const override { return 0; }
    bool WantsDrag(Vec2 direction) const override;
    bool OnPotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    bool OnScroll(const PointerEvent& event) override;

protected:
    virtual double ContentLength() const = 0;
    // Puts the content where offset() says.
    virtual void ShowOffset() = 0;
    // The finger lifted while the offset was changing by this much a second.
    virtual void OnFling(double speed);

    void OnLoad(const TemplateNode& node) override;
    void OnDisable() override;
    // Call when the content or the view has changed its length.
    void LengthsChanged();
    double ViewLength() const { return Along(RectOf(*this).size(), axis_); }
    bool dragging() const { return dragging_; }

    Axis axis_ = Axis::vertical;
    Subscriptions subscriptions_;

private:
    Routine Coast();
    Routine Glide(double seconds);
    void SetOffset(double offset);
    double Clamped(double offset) const { return std::clamp(offset, 0.0, MaxOffset()); }

    Ref<Scrollbar> scrollbar_;
    RoutineHandle motion_;
    double offset_ = 0;
    // Where a glide is heading.
    std::optional<double> target_;
    bool dragging_ = false;
    bool moving_scrollbar_ = false;
    // The offset that the finger asks for, before the ends resist.
    double pulled_ = 0;
    double speed_ = 0;
    double last_drag_time_ = 0;
};

// Scrolls its first child, which takes the length of its content unless it has one of its own.
class ScrollArea : public Scroller {
public:
    RectTransform& content() const { return *content_; }
    // The end of the content as it will be once pending changes are laid out.
    void JumpToEnd();

protected:
    void OnLoad(const TemplateNode& node) override;
    double ContentLength() const override;
    void ShowOffset() override;

private:
    Ref<RectTransform> content_;
};

}  // namespace ember
