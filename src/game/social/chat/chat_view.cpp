/*
 * Draws one chat message into whatever widgets a layout offers. ChatBlock::Below finds them by
 * name under a root, and DrawChat splits the message with ReadChatMessage and fills them in,
 * passing over those that are null. The costume, rank, time, tier and country come from the
 * message's tag, the nickname from the message itself.
 */
#include "game/social/chat/chat_view.h"

#include "game/data/chart_assistant.h"
#include "game/social/chat/chat_tag.h"
#include "game/social/entry.h"
#include "game/ui/widgets/set_sprite_color.h"

namespace ember {
namespace {

constexpr std::string_view kDefaultPortrait = "CS_01";

template <class T>
Ref<T> Named(const Object& root, std::string_view name) {
    const Object* found = root.Find(name);
    return found ? found->Get<T>() : nullptr;
}

void ShowPortrait(const ChatBlock& block, int costume) {
    if (block.bg) {
        const CostumeDesign* row = ChartAssistant::main().costume.Find(costume);
        // The costume number comes from the message and may have no row in the chart; such a
        // sender gets the colour of grade D.
        block.bg->SetColor(row ? static_cast<ItemColor>(row->costume_grade) : ItemColor::D, true);
    }
    if (!block.img_profile) return;
    // The number is padded to two digits: costume 7 looks for "CS_07". The default portrait stands
    // in when there is no such thumbnail.
    const Sprite* portrait = AtlasAssistant::GetThumbnail(Format("CS_{0:00}", costume));
    if (!portrait) portrait = AtlasAssistant::GetThumbnail(kDefaultPortrait);
    block.img_profile->set_sprite(portrait);
    // The costume's own framing: its pivot sits where the frame's does.
    if (!portrait) return;
    RectTransform& frame = RectOf(block.img_profile->object());
    frame.set_pivot(portrait->pivot);
    frame.set_anchored_position({0, 0});
}

void ShowIcon(const Ref<Image>& image, const Sprite* sprite) {
    if (!image) return;
    image->set_sprite(sprite);
    // Sets visibility both ways, so a block drawn again neither keeps the last sender's icon nor
    // leaves a new one hidden.
    image->SetVisible(sprite != nullptr);
}

}  // namespace

ChatBlock ChatBlock::Below(const Object& root) {
    return {.bg = Named<SetSpriteColor>(root, "bg"),
            .img_profile = Named<Image>(root, "img_profile"),
            .img_tier = Named<Image>(root, "img_tier"),
            .img_flag = Named<Image>(root, "img_flag"),
            .txt_nickname = Named<Text>(root, "txt_nickname"),
            .txt_message = Named<Text>(root, "txt_message"),
            .txt_date = Named<Text>(root, "txt_date")};
}

std::string NicknameLine(int rank, const std::string& nickname, bool with_alias) {
    std::string line = Phrase("UI/Spec_up/info/rank", RankText(rank)) + " " + nickname;
    if (!with_alias) return line;
    // The alias chart is looked up by the nickname itself, so a player without a row there gets
    // the plain line.
    if (const AliasDesign* row = ChartAssistant::main().alias.Find(nickname)) line += " " + row->alias;
    return line;
}

void DrawChat(const ChatBlock& block, const ChatMessage& message, ChatLook look) {
    const ReadChat read = ReadChatMessage(message.message);
    // A message without a tag is drawn with the defaults: costume 0, rank "-", and neither time
    // nor tier.
    const ChatSenderTag tag = read.tag.value_or(ChatSenderTag{});
    ShowPortrait(block, tag.costume);
    if (block.txt_nickname)
        block.txt_nickname->set_text(NicknameLine(tag.rank, message.nickname, look.alias));
    if (block.txt_date) {
        block.txt_date->set_text(tag.time.value_or(""));
        // The time is absent without a tag but can be present and empty within one; both hide the
        // label.
        block.txt_date->SetVisible(tag.time.has_value() && !tag.time->empty());
    }
    const bool tier_shown = look.tier_and_flag && tag.tier.has_value();
    ShowIcon(block.img_tier,
             tier_shown ? AtlasAssistant::GetIcon(Format("tier_grade_{0}", *tag.tier)) : nullptr);
    ShowIcon(block.img_flag, look.tier_and_flag ? CountryFlag(tag.country) : nullptr);
    if (block.txt_message) block.txt_message->set_text(read.text);
}

}  // namespace ember
