/*
 * Runs the game tab of the settings. Shown copies the stored options onto the switches, and each
 * switch's handler writes its option back to CurrentUser, updates the on/off text and applies the
 * effect where there is one. The buttons leave for power saving, web pages, coupon entry or a
 * support mail, whose link is built from the player's id, name and device model.
 */
#include <cstdio>

#include "engine/engine.h"
#include "game/core/audio_assistant.h"
#include "game/core/project.h"
#include "game/server/current_user.h"
#include "game/social/entry.h"
#include "game/social/settings/setting_page.h"
#include "platform/platform.h"

namespace ember {
namespace {

constexpr int kLowFrameRate = 30;
constexpr int kFullFrameRate = 60;

// The characters that a URL may carry unescaped. Explicit ranges keep the test independent of the
// locale, and each byte of a non-ASCII character fails it.
bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.' || c == '~';
}

}  // namespace

void GameSettingController::Bind() {
    disposer += OnValueChanged(tgl_quality, [this](bool on) { OnValueChangedQuality(on); });
    disposer += OnValueChanged(tgl_bgm, [this](bool on) { OnValueChangedBGM(on); });
    disposer += OnValueChanged(tgl_fx, [this](bool on) { OnValueChangedFx(on); });
    disposer += OnValueChanged(tgl_damage, [this](bool on) { OnValueChangedDamage(on); });
    disposer += OnValueChanged(tgl_chatting, [this](bool on) { OnValueChangedChatting(on); });
    disposer += OnClick(btn_saving, [this] { OnClickPowerSaving(); });
    disposer += OnClick(btn_cafe, [this] { OnClickGoNaverCafe(); });
    disposer += OnClick(btn_mail, [this] { OnClickSendMail(); });
    disposer += OnClick(btn_notice, [this] { OnClickShowNotice(); });
    disposer += OnClick(btn_coupon, [] { OpenCouponCode(); });
}

// Take notifies only when a switch really changes, and the handler then stores the value just
// read, so showing the tab alters no option.
void GameSettingController::Shown() {
    const CurrentUser& user = CurrentUser::main();
    tgl_quality->Take(user.device.low_quality_mode);
    tgl_bgm->Take(user.device.bgm_play);
    tgl_fx->Take(user.device.fx_play);
    tgl_damage->Take(user.device.show_damage);
    tgl_chatting->Take(user.device.show_chatting);
}

void GameSettingController::OnValueChangedQuality(bool isOn) {
    CurrentUser::main().device.low_quality_mode = isOn;
    tgl_quality->SetText(isOn);
    // The switch means low quality, so turning it on lowers the frame rate to 30 and turning it
    // off restores 60.
    Engine::main().target_frame_rate = isOn ? kLowFrameRate : kFullFrameRate;
}

void GameSettingController::OnValueChangedBGM(bool isOn) {
    CurrentUser::main().device.bgm_play = isOn;
    tgl_bgm->SetText(isOn);
    AudioAssistant::main().ChangeMusicVolume();
}

void GameSettingController::OnValueChangedFx(bool isOn) {
    CurrentUser::main().device.fx_play = isOn;
    tgl_fx->SetText(isOn);
    AudioAssistant::main().ChangeSFXVolume();
}

void GameSettingController::OnValueChangedDamage(bool isOn) {
    CurrentUser::main().device.show_damage = isOn;
    tgl_damage->SetText(isOn);
}

void GameSettingController::OnValueChangedChatting(bool isOn) {
    // Also read when the main stage starts.
    CurrentUser::main().device.show_chatting = isOn;
    tgl_chatting->SetText(isOn);
    if (isOn) {
        OpenChattingBar();
    } else {
        CloseChattingBar();
    }
}

void GameSettingController::OnClickPowerSaving() {
    // The settings close first, so power saving does not open on top of them.
    UIAssistant::main().Close<SettingPage>();
    OpenPowerSaving();
}

void GameSettingController::OnClickGoNaverCafe() {
    Project::OpenURL(Project::SiteAddress("community"));
}

void GameSettingController::OnClickShowNotice() {
    Project::OpenURL(Project::SiteAddress("news"));
}

void GameSettingController::OnClickSendMail() {
    Project::OpenURL(SupportMailLink());
}

std::string GameSettingController::SupportMailLink() {
    const CurrentUser& user = CurrentUser::main();
    // The nickname and the model are arguments, never part of the format.
    const std::string body =
        Phrase("UI/setting/game/mail/msg", user.gamer_id, user.name, platform::Current().device.model);
    // Title and body are escaped separately, so the ? and & written here stay separators, while an
    // & in a nickname becomes %26 and cannot start another field.
    return "mailto:" + Project::SupportMailAddress() +
           "?subject=" + EscapeURL(Phrase("UI/setting/game/mail/title")) + "&body=" + EscapeURL(body);
}

std::string GameSettingController::EscapeURL(std::string_view text) {
    std::string escaped;
    // Unsigned, because a negative char would widen to a negative int and format as FFFFFFC3
    // instead of C3. The loop goes byte by byte: é in UTF-8 becomes %C3%A9.
    for (const unsigned char c : text) {
        if (IsUnreserved(c)) {
            escaped += static_cast<char>(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            escaped += hex;
        }
    }
    return escaped;
}

}  // namespace ember
