/*
 * Runs the two challenge pages: one entry for each kind, and the list of a single kind's steps. A
 * tap on an entry closes the first page and opens the second with that type, which its AfterBind
 * then uses for the title and the steps. Claims go through ClaimChallenge, and the cells read the
 * result from the record.
 */
#include "game/shop/challenges/challenge_pages.h"

#include <algorithm>

#include "game/server/current_user.h"
#include "game/server/daily_resets.h"
#include "game/shop/challenges/challenge_claims.h"

namespace ember {
namespace {

const ComponentClass<ChallengePassPage> kOverview;
const ComponentClass<ChallengeListPage> kList;

// Builds the scene name from the enumerator, so attendance gives "entry_attendance". Renaming an
// enumerator or adding a kind needs a matching object in the page.
std::string EntryName(ChallengePassType type) {
    return Format("entry_{0}", NameOf(type));
}

}  // namespace

void ChallengePassPage::Show() {
    // Runs before the page opens, so that the counts and dots are drawn from a ladder that has
    // already started over.
    AttendanceChallengeRestart(CurrentUser::main());
    OpenPage<ChallengePassPage>(SafeAreaType::front_safe_area);
}

void ChallengePassPage::Bind() {
    for (const ChallengePassType type : ChallengeKinds()) {
        const Ref<Button> button = object().Find(EntryName(type))->Get<Button>();
        disposer += OnClick(button, [this, type] { OnClickChallenge(type); });
    }
}

// Counts what has been claimed; the dot says what can be.
void ChallengePassPage::AfterBind() {
    for (const ChallengePassType type : ChallengeKinds()) {
        const ChallengePassItem& record = RecordOf(type);
        Object& entry = *object().Find(EntryName(type));
        entry.Find("txt_count")
            ->Get<Text>()
            ->set_text(Format("{0}/{1}", record.complete_count(), record.max_count()));
        entry.Find("dot")->SetActive(record.IsRewardAble());
    }
}

void ChallengePassPage::OnClickChallenge(ChallengePassType type) {
    Close();
    ChallengeListPage::Show(type);
}

void ChallengeListPage::Show(ChallengePassType type) {
    OpenPage<ChallengeListPage>(SafeAreaType::front_safe_area,
                                [type](ChallengeListPage& page) { page.type_ = type; });
}

void ChallengeListPage::AfterBind() {
    txt_title->set_text(Phrase(Format("UI/challenge/{0}/name", static_cast<int>(type_))));
    Setup();
}

// Rests on the first step that has paid, or else on the first step.
void ChallengeListPage::Setup() {
    const ChallengePassItem& record = RecordOf(type_);
    const std::vector<const ChallengePassDesign*> steps = record.designs();
    std::vector<int> ids;
    for (const ChallengePassDesign* step : steps) ids.push_back(step->id);
    const auto claimed = std::ranges::find_if(steps, [&](const ChallengePassDesign* step) {
        return record.GetState(step->id) > ChallengeState::playing;
    });
    // The items go in before the jump, because the index counts within the new list. The ids keep
    // the order of the steps, so a position in one is the same position in the other.
    scroll->SetItems(std::move(ids));
    scroll->JumpTo(claimed == steps.end() ? 0 : static_cast<int>(claimed - steps.begin()));
}

// Refreshes whether or not the claim paid, since the cells draw from the record and not from the
// result. Setup is not run again, as its jump would move the list under the player's finger.
void ChallengeListPage::OnRewardClicked(int step_id) {
    ClaimChallenge(type_, step_id);
    scroll->Refresh();
}

}  // namespace ember
