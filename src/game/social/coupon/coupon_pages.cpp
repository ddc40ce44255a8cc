#include <algorithm>

#include "engine/canvas/pointer.h"
#include "engine/canvas/text_field.h"
#include "game/core/localization_assistant.h"
#include "game/data/chart_assistant.h"
#include "game/social/coupon/coupon_redemption.h"
#include "game/social/entry.h"
#include "game/ui/controls.h"
#include "game/ui/ui_assistant.h"

namespace ember {
namespace {

std::string TitleOf(const CouponDesign& coupon) {
    switch (LocalizationAssistant::main().current_language) {
        case SystemLanguage::English:
            return coupon.name_en;
        case SystemLanguage::Japanese:
            return coupon.name_jp;
        case SystemLanguage::ChineseTraditional:
            return coupon.name_tcn;
        default:
            return coupon.name;
    }
}

// The coupons of the table, each with its own button.
class CouponListPage final : public Page {
    void AfterBind() override {
        std::vector<CouponDesign> rows(ChartAssistant::main().coupon.begin(),
                                       ChartAssistant::main().coupon.end());
        std::ranges::stable_sort(rows, {}, &CouponDesign::order);
        scroll->SetItems(rows);
        scroll->JumpTo(0);
    }

    // The list takes no touch while a code is on its way, and always takes them again afterwards, when the
    // code that went may show as used.
    void OnUpdate() override {
        const bool busy = CouponRedemption::busy();
        if (canvas_group) canvas_group->interactable = !busy;
        if (was_busy_ && !busy) scroll->Refresh();
        was_busy_ = busy;
    }

    Field<ListView> scroll{this, "scroll"};
    bool was_busy_ = false;
};

class CouponCell final : public Cell<CouponDesign> {
    void Initialize() override {
        subscriptions += OnClick(btn_reward, [this] { CouponRedemption::Start(item().name); });
    }

    void UpdateContent(const CouponDesign& coupon) override {
        txt_date->set_text(coupon.expire_date);
        txt_name->set_text(Phrase("UI/couponsystem/namecount", TitleOf(coupon), coupon.count));
        const bool used = CouponRedemption::used(coupon.name);
        txt_button->set_text(Phrase(used ? "UI/couponsystem/used_btn" : "UI/couponsystem/get_btn"));
        btn_reward->image()->SetSprite(used ? "ui_button_grey" : "ui_button_green");
    }

    Field<Text> txt_date{this, "txt_date"};
    Field<Text> txt_name{this, "txt_name"};
    Field<Button> btn_reward{this, "btn_reward"};
    Field<Text> txt_button{this, "btn_reward/txt_label"};
};

// A typed code, sent as it was typed.
class CouponPage final : public Page {
    void PreBind() override { if_coupon->set_text(""); }

    void Bind() override {
        // The code stays in its box until it is on its way.
        disposer += OnClick(btn_get, [this] {
            if (CouponRedemption::Start(if_coupon->text())) Close();
        });
    }

    Field<TextField> if_coupon{this, "if_coupon"};
    Field<Button> btn_get{this, "btn_get"};
};

const ComponentClass<CouponListPage> kListClass;
const ComponentClass<CouponCell> kCellClass;
const ComponentClass<CouponPage> kPageClass;

}  // namespace

void OpenCouponList() {
    OpenPage<CouponListPage>(SafeAreaType::front_safe_area);
}

void OpenCouponCode() {
    OpenPage<CouponPage>(SafeAreaType::front_safe_area);
}

}  // namespace ember
