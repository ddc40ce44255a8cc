/*
 * Slides a panel's top edge between its resting height and one `rise_` higher. Each tween step
 * goes through SetRise, which moves the edge and raises `resized`. The arrow turns only when the
 * tween completes, and expanded() reads that arrow.
 */
#include "game/ui/widgets/expander.h"

#include "engine/scene/template_node.h"

namespace ember {
namespace {

const ComponentClass<Expander> kClass;

constexpr double kMoveSeconds = 0.3;

}  // namespace

void Expander::OnLoad(const TemplateNode& node) {
    rise_ = node.Number("rise", rise_);
}

void Expander::OnCreate() {
    on_click_ = btn_extension->clicked.Subscribe([this] { Toggle(); });
}

void Expander::Offer(bool offered) {
    if (!offered) Collapse();
    btn_extension->SetVisible(offered);
}

void Expander::Collapse() {
    // Tested before the tween is stopped, or a move that has only just begun would go unreported.
    if (risen_ != 0 || tween_.running()) collapsed.Raise();
    tween_.Stop();
    SetRise(0);
    btn_extension->Refresh(false);
}

void Expander::Toggle() {
    if (moving()) return;
    const bool expand = !expanded();
    const double from = risen_;
    const double to = expand ? rise_ : 0;
    moved.Raise(to - from, kMoveSeconds);
    tween_ = TweenValue<double>(*this, from, to,
                                {.seconds = kMoveSeconds,
                                 .ease = Ease::out_back,
                                 .on_complete = [this, expand] { btn_extension->Refresh(expand); }},
                                [this](double rise) { SetRise(rise); });
}

void Expander::SetRise(double rise) {
    if (rise == risen_) return;
    // Adds only the difference, which keeps the layout's own offset: from 200 to 350 adds 150.
    layout->set_offset_max(layout->offset_max() + Vec2(0, rise - risen_));
    risen_ = rise;
    resized.Raise();
}

}  // namespace ember
