#pragma once

#include <vector>

#include "engine/canvas/scroller.h"

namespace ember {

// Shows one of its children at a time, side by side, and snaps to the nearest after a swipe. Floating
// children stay where they are.
class Pager : public Scroller {
public:
    Pager() { axis_ = Axis::horizontal; }

    // Re-parents `page` as the last one.
    void AddPage(Object& page);
    std::vector<RectTransform*> Pages() const;
    int page_count() const { return static_cast<int>(Pages().size()); }
    int page() const { return page_; }
    // The index is clamped. A page that the player is holding is not taken away.
    void GoTo(int page, double seconds = 0.3);

    bool OnScroll(const PointerEvent&) override { return false; }

    Signal<int> page_changed;

protected:
    void OnLoad(const TemplateNode& node) override;
    void OnChildrenChanged() override;
    void OnDisable() override;
    double ContentLength() const override { return page_count() * ViewLength(); }
    void ShowOffset() override;
    void OnFling(double speed) override;

private:
    int page_ = 0;
    bool loaded_ = false;
};

}  // namespace ember
