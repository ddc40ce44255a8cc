#include "game/social/nickname/nick_name_page.h"

#include "game/items/economy/change.h"
#include "game/server/back_end_assistant.h"
#include "game/server/current_user.h"
#include "game/server/failure.h"
#include "game/server/save.h"
#include "rules/nickname.h"

namespace ember {
namespace {

const ComponentClass<NickNamePage> kClass;

}  // namespace

void NickNamePage::PreBind() {
    result = false;
    if_nickname->character_limit = kLongestNickname;
    controller().Setup(*this);
}

void NickNamePage::Bind() {
    const auto submit = [this] { controller().Submit(*this); };
    disposer += OnClick(btn_create, submit);
    disposer += OnClick(btn_change, submit);
    // A paid change is made only by its button, which shows the price.
    disposer += if_nickname->submitted.Subscribe([this](const std::string&) { btn_create->Click(); });
}

bool NickNameController::CheckSlangNickname(const std::string& name) {
    return std::ranges::none_of(LocalizationAssistant::main().slang, [&](const std::string& word) {
        return name.find(word) != std::string::npos;
    });
}

// On the service, because a name that was stored must be paid for whatever becomes of the page.
void NickNameController::Submit(NickNamePage& page) {
    if (!attempt_.running()) attempt_ = UIAssistant::main().Start(RoutineSubmit(&page));
}

Message NickNameController::RefusalOf(const ServerResponse& response) {
    const Failure failure = FailureOf(response);
    if (failure == Failure::maintenance) BackEndAssistant::main().error.Raise(response);
    // A player who could not reach the service must not be told to pick another name.
    if (failure == Failure::network) return NetworkNotWorkMessage();
    return NickNameDuplicationMessage();
}

Task<std::optional<Message>> NickNameController::Check(std::string name) {
    if (!IsWellFormedNickname(name)) co_return NickNameLengthMessage();
    if (!CheckSlangNickname(name)) co_return NickNameSlangMessage();
    const ServerResponse response =
        co_await BackEndAssistant::main().RequestQuietly(platform::calls::CheckNickname(name));
    if (response.IsSuccess()) co_return std::nullopt;
    co_return RefusalOf(response);
}

Task<std::optional<Message>> NickNameController::Store(std::string name) {
    const ServerResponse response =
        co_await BackEndAssistant::main().RequestQuietly(platform::calls::SetNickname(name));
    if (!response.IsSuccess()) co_return RefusalOf(response);
    Rename(name);
    co_return std::nullopt;
}

void NickNameController::Rename(const std::string& name) {
    // The service holds the name already, with the account, so the change writes no table. A name given at
    // the first sign-in comes before the player has been read, and before anything shows it.
    std::string old_name;
    const auto rename = [&] { old_name = std::exchange(CurrentUser::main().name, name); };
    if (CanSave({RowUpdate(PlayerTable::user_profile)})) {
        Commit({.apply = rename});
    } else {
        rename();
    }
    OnRenamed(old_name);
}

Routine NickNameController::RoutineSubmit(Ref<NickNamePage> page) {
    const std::string name = page->if_nickname->text();
    page->canvas_group->interactable = false;
    std::optional<Message> refusal = co_await Check(name);
    if (!refusal) refusal = co_await Store(name);
    page->Close();
    if (!refusal) {
        page->result = true;
        co_return;
    }

    co_await ShowMessage(*refusal);
    page->if_nickname->set_text("");
    OpenPage<NickNamePage>(SafeAreaType::front_safe_area,
                           [this](NickNamePage& again) { again.SetController(this); });
}

}  // namespace ember
