/*
 * Covers a control while its content is locked, and answers a tap with the chapter and stage that
 * open it. Creation sets up the caption and the tap, then starts the gate, whose first look shows
 * or hides the cover at once.
 */
#include "game/ui/widgets/lock_button.h"

#include "base/numbers.h"
#include "game/data/chart_assistant.h"
#include "game/data/ids/content_id.h"
#include "game/server/current_user.h"
#include "game/ui/toast.h"

namespace ember {
namespace {

const ComponentClass<LockButton> kClass;

}  // namespace

void LockButton::OnLoad(const TemplateNode& node) {
    const auto content = EnumFromName<ContentID>(node.Require("content"));
    if (!content) node.Fail("names no content");
    content_id_ = *content;
    hide_ = node.Flag("hide");
}

void LockButton::OnCreate() {
    if (txt_title) txt_title->set_text(Condition());
    // With no condition to tell, the tap stays unwired, so no message appears with a gap in it.
    if (!hide_ && !Condition().empty()) {
        on_click_ = OnClick(btn_lock, [this] {
            Toast::Show(object().WorldPosition().y, Phrase("content_lock/unlock_msg", Condition()));
        });
    }
    gate_.Watch({.content = content_id_, .show = [this](bool open) { SetVisible(!open); }});
}

std::string UnlockCondition(ContentID content) {
    const ContentLockDesign* design = ChartAssistant::main().content_lock.Find(content);
    if (!design) return "";
    const int stage = Saturate(design->lock_value);
    // One stage value gives both parts, the chapter's name and the stage's number.
    return Format("{0} {1}", Phrase(Format("chapter/{0}/name", CurrentUser::GetChapter(stage))),
                  Phrase("stage/num_stage", CurrentUser::GetStageNumber(stage)));
}

}  // namespace ember
