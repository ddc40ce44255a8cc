#include "game/ui/widgets/lock_cover.h"

#include "game/data/ids/content_id.h"
#include "game/ui/widgets/lock_button.h"

namespace ember {
namespace {

const ComponentClass<LockCover> kClass;

}  // namespace

void LockCover::OnLoad(const TemplateNode& node) {
    const auto content = EnumFromName<ContentID>(node.Require("content"));
    if (!content) node.Fail("names no content");
    content_id_ = *content;
}

void LockCover::RequiredLocalizationKeys() {
    if (txt_lock) txt_lock->set_text(Phrase("content_lock/unlock_msg", UnlockCondition(content_id_)));
}

void LockCover::OnEnable() {
    RequiredLocalizationKeys();
    gate_.emplace();
    // The tab bar's lock announces the opening and queues its tutorial; the cover only follows.
    gate_->Watch({.content = content_id_,
                  .show = [this](bool open) { cover->SetActive(!open); },
                  .queues_tutorial = false,
                  .announces = false});
}

}  // namespace ember
