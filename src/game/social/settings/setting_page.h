#pragma once

#include "game/core/localization_assistant.h"
#include "game/core/system_language.h"
#include "game/server/login_type.h"
#include "game/social/settings/toggle_menu.h"
#include "game/ui/controls.h"
#include "game/ui/widgets/tab_strip.h"

namespace ember {

class CanvasGroup;
class GameSettingController;
class NotificationSettingController;
class LanguageSettingController;
class InformationSettingController;

// The options of the game, as switches that take effect at once. The options are the player's fields; the
// device profile keeps them, so the page writes nothing itself.
class SettingPage final : public Page {
public:
    // Also the order of the tabs.
    enum class Category { game, notification, language, information };

    Category catetory() const { return static_cast<Category>(menu->current()); }

private:
    void Bind() override;
    void AfterBind() override;
    void Unbind() override;

    Field<TabStrip> menu{this, "menu"};
    Field<GameSettingController> game{this, "game"};
    Field<NotificationSettingController> notification{this, "notification"};
    Field<LanguageSettingController> language{this, "language"};
    Field<InformationSettingController> information{this, "information"};
};

// The game tab: quality, music, sound, damage numbers, chat, and the ways out to power saving and support.
class GameSettingController final : public View {
public:
    void OnValueChangedQuality(bool isOn);
    void OnValueChangedBGM(bool isOn);
    void OnValueChangedFx(bool isOn);
    void OnValueChangedDamage(bool isOn);
    void OnValueChangedChatting(bool isOn);
    void OnClickPowerSaving();
    void OnClickGoNaverCafe();
    void OnClickSendMail();
    void OnClickShowNotice();

    // Percent-encoded, with spaces as "%20".
    static std::string EscapeURL(std::string_view text);
    static std::string SupportMailLink();

    // Sets the switches from the options.
    void Shown();

private:
    void Bind() override;

    Field<ToggleMenu> tgl_quality{this, "tgl_quality"};
    Field<ToggleMenu> tgl_bgm{this, "tgl_bgm"};
    Field<ToggleMenu> tgl_fx{this, "tgl_fx"};
    Field<ToggleMenu> tgl_damage{this, "tgl_damage"};
    Field<ToggleMenu> tgl_chatting{this, "tgl_chatting"};
    Field<Button> btn_saving{this, "btn_saving"};
    Field<Button> btn_cafe{this, "btn_cafe"};
    Field<Button> btn_mail{this, "btn_mail"};
    Field<Button> btn_notice{this, "btn_notice"};
    Field<Button> btn_coupon{this, "btn_coupon"};
};

// The notification tab: push messages, and those at night, which need the first.
class NotificationSettingController final : public View {
public:
    void OnValueChangedPush(bool isOn);
    void OnValueChangedNightPush(bool isOn);
    void SetupNightToggle();
    void Shown();

private:
    void Bind() override;

    Field<ToggleMenu> tgl_push{this, "tgl_push"};
    Field<ToggleMenu> tgl_night_push{this, "tgl_night_push"};
};

// The language tab: the four languages that the game speaks. A choice re-localises every page at once.
class LanguageSettingController final : public View {
public:
    static constexpr SystemLanguage kLanguages[] = {SystemLanguage::Korean, SystemLanguage::English,
                                                    SystemLanguage::ChineseTraditional,
                                                    SystemLanguage::Japanese};

    void SelectedLanguage(SystemLanguage language);
    void SetBlockColor(SystemLanguage language);
    void Shown();

private:
    void Bind() override;

    Field<ToggleGroup> group{this, "group"};
    Field<CanvasGroup> canvas_group{this, ""};
};

// The account tab: its kind and ids, the legal texts, and linking a guest, logging out and deleting the
// account. Logout and deletion end the game and leave the device as on a first start.
class InformationSettingController final : public View, public ILocalized {
public:
    // The icon of each kind of account, "Icon_Google" and so on; an unknown kind is named by its number.
    static std::string LoginIconName(LoginType type);

    // Run whenever the tab is shown, and after a guest has linked the account.
    void Refresh();
    void RequiredLocalizationKeys() override;

private:
    void Bind() override;

    Field<Image> img_login_type{this, "img_login_type"};
    Field<Text> txt_login_type{this, "txt_login_type"};
    Field<Button> btn_login{this, "btn_login"};
    Field<Button> btn_logout{this, "btn_logout"};
    Field<Text> txt_gamer_id{this, "txt_gamer_id"};
    Field<Text> txt_version{this, "txt_version"};
    Field<Button> btn_terms{this, "btn_terms"};
    Field<Button> btn_policy{this, "btn_policy"};
    Field<Button> btn_privacy{this, "btn_privacy"};
    Field<Button> btn_credit{this, "btn_credit"};
    Field<Button> btn_signout{this, "btn_signout"};
};

}  // namespace ember
