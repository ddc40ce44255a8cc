/*
 * Saves the device part of the player as XML in the preferences and reads it back. `Describe`
 * names each attribute once and is run with a writer by `Serialize` and with a reader by
 * `Deserialize`, so both directions agree. A checksum of the exact text is stored next to it and
 * tested before the text is parsed. Removing the profile also blocks later writes through a shared
 * flag, which the next read lifts.
 */
#include "game/server/user_utils.h"

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

#include "base/format.h"
#include "base/numbers.h"
#include "base/text.h"
#include "game/core/util/utility.h"
#include "game/server/current_user.h"
#include "platform/platform.h"

namespace ember::UserUtils {
namespace {

// Set by removal and cleared by reading. Without it, a save still to come after a logout would
// bring the old profile back.
bool removed = false;

// The stored form, listed once for both directions. Flags are 1 or 0; the two of the position are words.
void Describe(auto& user, auto& record, auto& options) {
    record.Flag("ap", user.device.agree_policy);
    record.Flag("amp", user.device.enable_night_push);
    record.Number("lt", user.device.login_type);
    record.Number("rr", user.device.real_round);
    record.Number("fr", user.device.fake_round);
    record.Number("fs", user.device.fake_stage);
    record.Word("ib", user.device.is_boss);
    record.Word("mc", user.device.is_move_chapter);
    options.Flag("lqm", user.device.low_quality_mode);
    options.Flag("bgm", user.device.bgm_play);
    options.Flag("fx", user.device.fx_play);
    options.Flag("sd", user.device.show_damage);
    options.Flag("sc", user.device.show_chatting);
    options.Flag("ep", user.device.enable_push);
    // The same field as "amp" in the record. Reading goes from top to bottom, so this one decides
    // when both are present.
    options.Flag("enp", user.device.enable_night_push);
}

struct AttributeWriter {
    pugi::xml_node element;

    // The cast lets one function take enums, integers and, through `Flag`, bools, which become 1
    // or 0.
    void Number(const char* name, auto value) { element.append_attribute(name) = static_cast<int>(value); }
    void Flag(const char* name, bool value) { Number(name, value); }
    void Word(const char* name, bool value) { element.append_attribute(name) = value; }
};

// An absent attribute keeps its default; an unreadable one throws std::invalid_argument.
struct AttributeReader {
    pugi::xml_node element;

    template <class T>
    void Number(const char* name, T& value) const {
        if (const auto stored = element.attribute(name)) value = static_cast<T>(Parse<int>(stored.value()));
    }

    void Flag(const char* name, bool& value) const {
        // Starts from the current value, so an absent attribute changes nothing. A stored number
        // other than 1 reads as false.
        int number = value;
        Number(name, number);
        value = number == 1;
    }

    void Word(const char* name, bool& value) const {
        const auto stored = element.attribute(name);
        if (!stored) return;
        // Case and outer spaces do not matter: " True " is accepted, while "yes" throws and costs
        // the whole record.
        const std::string word = AsciiLower(Trim(stored.value()));
        if (word != "true" && word != "false") throw std::invalid_argument(word);
        value = word == "true";
    }
};

std::string Serialize(const CurrentUser& user) {
    pugi::xml_document document;
    AttributeWriter record{document.append_child("user")};
    AttributeWriter options{record.element.append_child("opt")};
    Describe(user, record, options);

    std::ostringstream text;
    record.element.print(text, "  ");
    // The checksum covers this trimmed text, so it must be stored exactly as returned here.
    return std::string(Trim(text.str()));
}

std::unique_ptr<CurrentUser> Deserialize(const std::string& text) {
    pugi::xml_document document;
    if (!document.load_string(text.c_str())) return std::make_unique<CurrentUser>();

    auto user = std::make_unique<CurrentUser>();
    const AttributeReader record{document.document_element()};
    // Without an "opt" element this is a null node, whose attributes all read as absent, and the
    // options keep their defaults.
    const AttributeReader options{record.element.child("opt")};
    try {
        Describe(*user, record, options);
    } catch (const std::invalid_argument&) {
        // A new record, because the first one may already be filled in part: an error in "fs"
        // comes after "ap" to "fr" were set.
        return std::make_unique<CurrentUser>();
    }
    // Counts from 1; the main stage bounds the rounds from above once it knows its chapter.
    for (int* count : {&user->device.real_round, &user->device.fake_round, &user->device.fake_stage}) {
        *count = std::max(1, *count);
    }
    return user;
}

std::string CheckSumText(const std::string& text) {
    return ToText(Utility::CheckSum(text));
}

}  // namespace

std::unique_ptr<CurrentUser> ReadProfileFromDevice() {
    // Before any return, so that writing works again even when the read ends in a fresh record.
    removed = false;
    const platform::Preferences& preferences = platform::Current().preferences;
    const std::string text = preferences.GetString(userSaveKey);
    if (preferences.GetString(userCheckSumKey) != CheckSumText(text)) return std::make_unique<CurrentUser>();
    return Deserialize(text);
}

void WriteProfileOnDevice(const CurrentUser& user) {
    if (removed) return;
    platform::Preferences& preferences = platform::Current().preferences;
    // Serialized once, so the checksum belongs to the very text that is stored. If only one of the
    // two reached the device, the next read would find a mismatch and start fresh.
    const std::string text = Serialize(user);
    preferences.SetString(userSaveKey, text);
    preferences.SetString(userCheckSumKey, CheckSumText(text));
    preferences.Flush();
}

void RemoveProfileFromDevice() {
    // Set before the keys are deleted; from here on `WriteProfileOnDevice` does nothing. The two
    // tokens go together with the profile.
    removed = true;
    platform::Preferences& preferences = platform::Current().preferences;
    for (const std::string_view key : {userSaveKey, userCheckSumKey, {"access_token"}, {"refresh_token"}}) {
        preferences.Delete(key);
    }
    preferences.Flush();
}

}  // namespace ember::UserUtils
