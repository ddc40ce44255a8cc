/*
 * Previews a merge of one kind grade by grade and runs it from the button. The number of rows in
 * the layout goes both to MergeAllCounts and to MergeAll, so the preview and the merge cover the
 * same grades.
 */
#include "game/equipment/merge_all/decompose_descript_page.h"

#include <array>

#include "game/equipment/merge_all/merge_result_page.h"

namespace ember {
namespace {

const ComponentClass<DecomposeDescriptPage> kClass;

// Indexed by the value of MergeKind, so the order has to match it.
constexpr std::array kKindPhrases{"merge_all/weapons", "merge_all/rings", "merge_all/pendants"};

}  // namespace

Ref<DecomposeDescriptPage> DecomposeDescriptPage::OpenFor(MergeKind kind) {
    return OpenPage<DecomposeDescriptPage>(SafeAreaType::front_safe_area,
                                           [kind](DecomposeDescriptPage& page) { page.kind_ = kind; });
}

void DecomposeDescriptPage::Bind() {
    merged_ = false;
    disposer += OnClick(btn_decompose, [this] { OnClickAllDecompose(); });
}

void DecomposeDescriptPage::Setup() {
    txt_kind->set_text(Phrase(kKindPhrases[static_cast<size_t>(kind_)]));
    const std::vector<int> counts = MergeAllCounts(kind_, Grades());
    for (size_t i = 0; i < counts.size(); ++i) {
        // There is one count for each child, and the row at index 0 stands for grade 1.
        Object* row = grades->children()[i];
        row->Find("txt_count")->Get<Text>()->set_text(Phrase("UI/inven/box/popup/count", counts[i]));
        // A grade with nothing to merge steps back.
        row->opacity = counts[i] > 0 ? 1 : 0.5;
    }
}

void DecomposeDescriptPage::OnClickAllDecompose() {
    if (merged_) return;
    merged_ = true;
    std::vector<MergeResult> results = MergeAll(kind_, Grades());
    Close();
    MergeResultPage::Show(std::move(results));
}

}  // namespace ember
