#pragma once

#include <string>
#include <vector>

#include "game/core/localization_assistant.h"

namespace ember {

// Fills its object's text from a phrase, and keeps it current:
//
//     <text phrase="ui/level" update="0.2">
//       <word key="lv" value="Total Rir Level"/>   replaces {lv} by a live word
//       <word key="item:cash"/>                    replaces {item:cash} by the player's amount
//     </text>
class Label final : public Component, public ILocalized {
public:
    struct Mask {
        std::string key;
        // The name of a word; empty when the key names an item.
        std::string value;
    };

    static std::string GetItemWord(const std::string& key);

    void UpdateLabel();
    void RequiredLocalizationKeys() override { UpdateLabel(); }

    // A phrase key; without one, `text` is the base.
    std::string key;
    std::string text;
    std::vector<Mask> masks;

private:
    void OnLoad(const TemplateNode& node) override;
    void OnEnable() override;
    void OnDisable() override { on_refresh_.Reset(); }
    Routine UpdatePeriodically();

    // Real seconds between updates; 0 for none.
    double delay_ = 0;
    Subscription on_refresh_;
};

}  // namespace ember
