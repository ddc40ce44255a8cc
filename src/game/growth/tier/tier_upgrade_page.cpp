/*
 * Lists the grades from 0 to the highest, opening at the one held, and takes the next grade on a
 * tap. A successful raise plays its sound, opens the result page and closes this one.
 */
#include "game/growth/tier/tier_upgrade_page.h"

#include <algorithm>

#include "game/core/audio_assistant.h"
#include "game/growth/tier/tier_grade.h"
#include "game/growth/tier/tier_result_page.h"
#include "game/items/tier_items.h"
#include "game/server/current_user.h"
#include "game/ui/controls.h"
#include "game/ui/ui_assistant.h"

namespace ember {
namespace {

const ComponentClass<TierUpgradePage> kClass;

}  // namespace

void TierUpgradePage::Bind() {
    std::vector<int> grades;
    for (int grade = 0; grade <= TierupItem::max_grade(); ++grade) grades.push_back(grade);
    scroll->SetItems(std::move(grades));
    // Rows start at grade 0, so a grade is also its row's index; a negative grade falls back to
    // the first row.
    scroll->JumpTo(std::max(CurrentUser::main().tier().grade(), 0));
}

void TierUpgradePage::OnTierupClicked(int grade) {
    // IsOpen is tested first, so a tap on a page that is not open spends nothing.
    if (!IsOpen() || !RaiseTierGrade(grade)) return;
    PlaySound("tier_up");
    OpenPage<TierResultPage>(SafeAreaType::front_safe_area);
    Close();
}

}  // namespace ember
