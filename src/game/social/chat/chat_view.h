// How a chat message is drawn, in the chat page's cells and in the block pop-up.
#pragma once

#include <string>

#include "game/social/chat/chatting_assistant.h"
#include "game/ui/controls.h"

namespace ember {

class SetSpriteColor;

// The widgets of one drawn message, found by name below `root`; a missing one is left out.
struct ChatBlock {
    static ChatBlock Below(const Object& root);

    Ref<SetSpriteColor> bg;
    Ref<Image> img_profile;
    Ref<Image> img_tier;
    Ref<Image> img_flag;
    Ref<Text> txt_nickname;
    Ref<Text> txt_message;
    Ref<Text> txt_date;
};

struct ChatLook {
    // The title that the table gives some nicknames.
    bool alias = true;
    bool tier_and_flag = true;
};

// "No. 12 Ash", and the title when the table has one. The nickname is never part of a format.
std::string NicknameLine(int rank, const std::string& nickname, bool with_alias);

// Every widget is set, so that a reused block never keeps a former message: a message without a tag, or with
// fields that cannot be read, shows its sender and text with the default portrait, no rank, no time and the
// flag of no country. Everything that another player wrote is drawn literally.
void DrawChat(const ChatBlock& block, const ChatMessage& message, ChatLook look = {});

}  // namespace ember
