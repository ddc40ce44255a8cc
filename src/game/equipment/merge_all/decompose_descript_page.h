#pragma once

#include "game/equipment/merge_all/merge_all.h"
#include "game/ui/controls.h"

namespace ember {

// The pop-up of merge-all: what merging everything of one kind would make of each grade, and the button that
// does it. The results follow on the reward page.
class DecomposeDescriptPage final : public Page {
public:
    static Ref<DecomposeDescriptPage> OpenFor(MergeKind kind);

private:
    void Bind() override;
    void AfterBind() override { Setup(); }
    void Setup();
    void OnClickAllDecompose();
    // The grades that it covers: one row each in its layout.
    int Grades() const { return static_cast<int>(grades->children().size()); }

    Field<Text> txt_kind{this, "txt_kind"};
    Field<Object> grades{this, "grades"};
    Field<Button> btn_decompose{this, "btn_decompose"};
    MergeKind kind_ = MergeKind::weapons;
    // One merge for each opening, however often the button is tapped while the page closes.
    bool merged_ = false;
};

}  // namespace ember
