/*
 * Builds a text from a phrase or a plain base text, putting a live word in place of each mask's
 * {key}. The template handlers create the label and gather its key and masks. Enabling it then
 * updates the text at once, and again on a timer when `update` is above 0.
 */
#include "game/ui/widgets/label.h"

#include "base/text.h"
#include "game/core/util/coin_converter.h"
#include "game/items/ability_assistant.h"
#include "game/server/current_user.h"
#include "game/ui/controls.h"
#include "game/ui/widgets/item_counter.h"

namespace ember {
namespace {

int TotalLevel() {
    return CurrentUser::main().total_rir_level();
}

// The words a template may name. Each is a function, so its value is read anew at every update.
const std::map<std::string, std::string (*)()> kWords = {
    {"Default Attack",
     [] { return CoinConverter::Convert(AbilityAssistant::main().GetDefaultAttack(TotalLevel())); }},
    {"Default HP",
     [] { return CoinConverter::Convert(AbilityAssistant::main().GetDefaultHP(TotalLevel())); }},
    {"Total Rir Level", [] { return ToText(TotalLevel()); }},
    {"Curent Rir Level", [] { return ToText(CurrentUser::main().rir_level()); }},
    {"Content Rir Level", [] { return ToText(AbilityAssistant::main().content_level); }},
    {"ProductName", []() -> std::string { return Project::kProductName; }},
    {"ProductVersion", []() -> std::string { return Project::version; }},
    {"ProductCompany", []() -> std::string { return Project::kCompanyName; }},
};

const TemplateAttribute kPhrase{"phrase", [](Object& object, const TemplateNode& node) {
                                    // A phrase and its words share one Label, whichever of them is
                                    // handled first.
                                    object.GetOrAdd<Label>().key = node.Text("phrase");
                                }};

const TemplateDetail kWord{
    "word", [](Object& object, const TemplateNode& node) {
        // An unknown word fails at load, so the lookup with at() in UpdateLabel does not throw for
        // masks made here.
        if (node.Has("value") && !kWords.contains(node.Text("value"))) node.Fail("names no word");
        object.GetOrAdd<Label>().masks.push_back({node.Require("key"), node.Text("value")});
    }};

std::string_view LeadingLetters(std::string_view text) {
    // Searches a lowered copy so that capitals count as letters, but cuts the original: "Cash_2"
    // gives "Cash". Text of letters alone is kept whole.
    return text.substr(0, AsciiLower(text).find_first_not_of("abcdefghijklmnopqrstuvwxyz"));
}

}  // namespace

std::string Label::GetItemWord(const std::string& key) {
    constexpr std::string_view kPrefix = "item:";
    const auto name =
        key.starts_with(kPrefix) ? LeadingLetters(std::string_view(key).substr(kPrefix.size())) : "";
    // A key without the prefix, or with no letter right after it, gives {N/A}; letters that name
    // no item give {WrongKey}.
    if (name.empty()) return "{N/A}";
    const auto item = EnumFromName<ItemID>(name);
    return item ? ToText(CurrentUser::main()[*item]) : "{WrongKey}";
}

void Label::UpdateLabel() {
    std::string shown = key.empty() ? text : Phrase(key);
    for (const Mask& mask : masks) {
        const std::string word = mask.value.empty() ? GetItemWord(mask.key) : kWords.at(mask.value)();
        // Masks apply in order to the text so far, so a later one also replaces its {key} inside a
        // word already put in.
        shown = ReplaceAll(shown, "{" + mask.key + "}", word);
    }
    object().Get<Text>()->set_text(shown);
}

void Label::OnLoad(const TemplateNode& node) {
    // UpdateLabel writes to this text without a check, so its absence is refused here.
    if (!object().Get<Text>()) node.Fail("has a phrase or a word, but is not a text");
    text = node.Text("text");
    delay_ = node.Number("update");
}

void Label::OnEnable() {
    UpdateLabel();
    if (!masks.empty()) on_refresh_ = ItemCounter::refresh.Subscribe([this] { UpdateLabel(); });
    if (delay_ > 0) Start(UpdatePeriodically());
}

Routine Label::UpdatePeriodically() {
    while (true) {
        // Waits first, since OnEnable has just updated the text.
        co_await RealSeconds(delay_);
        UpdateLabel();
    }
}

}  // namespace ember
