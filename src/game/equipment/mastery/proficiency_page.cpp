/*
 * Lists the grades of one ladder and lets the player buy the next one from its row. Setup relies
 * on the kind that OpenFor puts into the page and gives the list one step for each table row; each
 * cell then works out its look from the user's current grade and experience. A tap goes from the
 * cell back to the page, which checks it again, calls GradeUp, closes and opens the result page.
 */
#include "game/equipment/mastery/proficiency_page.h"

#include <array>

#include "game/core/util/coin_converter.h"
#include "game/data/chart_assistant.h"
#include "game/equipment/mastery/mastery_grade_up.h"
#include "game/equipment/mastery/proficiency_result_page.h"
#include "game/items/economy/price_label.h"
#include "game/items/economy/prices.h"
#include "game/items/economy/reward_item_cell.h"
#include "game/server/current_user.h"

namespace ember {
namespace {

const ComponentClass<ProficiencyPage> kClass;
const ComponentClass<ProficiencyCell> kCellClass;

struct Words {
    const char* title;
    const char* condition;
    std::array<const char*, 2> bonuses;
};

// The pendant's second bonus is worded as the ring's.
constexpr std::array kWords{
    Words{"UI/wp_grade/title", "UI/wp_grade/condition", {"UI/wp_grade/stat01", "UI/wp_grade/stat02"}},
    Words{"weapon/rank/ring", "UI/ring_grade/condition", {"UI/ring_grade/stat01", "UI/ring_grade/stat02"}},
    Words{"weapon/rank/neck", "UI/neck_grade/condition", {"UI/neck_grade/stat01", "UI/ring_grade/stat02"}},
};

// The first three colour a row's bonuses by where its grade stands: reached, next or later. The
// other two colour its experience text.
constexpr Color kReachedColour = Color::Rgb(0xfff6e5);
constexpr Color kNextColour = Color::Rgb(0xffd447);
constexpr Color kLaterColour = Color::Rgb(0x8c87ad);
constexpr Color kMetColour = Color::Rgb(0x5fd068);
constexpr Color kShortColour = PriceLabel::kShort;

// Indexed by the enum's value, so kWords has to keep the order weapon, ring, pendant.
const Words& WordsOf(Mastery::Kind kind) {
    return kWords[static_cast<size_t>(kind)];
}

}  // namespace

Ref<ProficiencyPage> ProficiencyPage::OpenFor(Mastery::Kind kind) {
    return OpenPage<ProficiencyPage>(SafeAreaType::front_safe_area,
                                     [kind](ProficiencyPage& page) { page.kind_ = kind; });
}

void ProficiencyPage::Setup() {
    txt_title->set_text(Phrase(WordsOf(kind_).title));
    std::vector<MasteryStep> steps;
    // One table serves all three ladders, so the steps differ only in their kind.
    for (const WeaponProficiencyDesign& row : ChartAssistant::main().weapon_proficiency) {
        steps.push_back({kind_, row.grade});
    }
    scroll->SetItems(steps);
    // With rows running from grade 1, a held grade of 4 gives index 3, its own row. Grade 0 would
    // give -1 and is held at the first row.
    scroll->JumpTo(std::max(0, Mastery::Of(kind_).grade - 1), 0);
}

// The grade comes from the tapped cell while the ladder is read afresh. With grade 3 held, a tap
// on 4 goes on and a tap on 5 does nothing.
void ProficiencyPage::OnProficiencyClicked(int grade) {
    const Mastery mastery = Mastery::Of(kind_);
    // A second tap while the page closes finds the grade bought already.
    if (state() != State::Opened || grade != mastery.grade + 1 || !mastery.Row()) return;
    if (!CheckPrices({PriceIn(ItemID::weapon_upgrade, mastery.Row()->goods_count)})) return;
    if (!GradeUp(kind_)) return;
    Close();
    // Only the kind is passed, since the result page reads the grade that GradeUp has just raised.
    ProficiencyResultPage::OpenFor(kind_);
}

void ProficiencyCell::Initialize() {
    // The grade is read at the tap rather than captured here, so the handler follows whichever
    // step the cell shows by then.
    subscriptions +=
        OnClick(btn_proficiency, [this] { Context<ProficiencyPage>().OnProficiencyClicked(item().grade); });
}

void ProficiencyCell::UpdateContent(const MasteryStep& step) {
    const Mastery mastery = Mastery::Of(step.kind);
    const WeaponProficiencyDesign* row = ChartAssistant::main().weapon_proficiency.Find(step.grade);
    if (!row) return;
    // Rings and pendants share one experience column.
    const int need = step.kind == Mastery::Kind::weapon ? row->wp_exp : row->acc_exp;
    const bool reached = step.grade <= mastery.grade;
    const bool next = step.grade == mastery.grade + 1;
    const Color colour = reached ? kReachedColour : next ? kNextColour : kLaterColour;

    img_exp_line->SetActive(!reached);
    img_disable->SetActive(!reached && !next);
    txt_exp->set_text(Phrase(WordsOf(step.kind).condition, mastery.exp, need));
    // Only the next grade can turn to the met colour; a later row stays in the short colour even
    // when the experience would cover it.
    txt_exp->color = next && mastery.exp >= need ? kMetColour : kShortColour;
    effect->set_sprite(AtlasAssistant::GetIcon(Format("Grade_{0}", GradeName(step.grade))));

    // The controls are named for the weapon's bonuses but serve the two lines of every ladder.
    const std::array titles{&*attack_title, &*knockback_dodge_title};
    const std::array values{&*attack, &*knockback_dodge};
    for (int line = 0; line < 2; ++line) {
        titles[line]->set_text(Phrase(WordsOf(step.kind).bonuses[line]));
        titles[line]->color = colour;
        const double bonus = MasteryBonus(step.kind, step.grade, line);
        values[line]->set_text(bonus > 0 ? Format("+{0:0.##}%", bonus) : "");
        values[line]->color = colour;
    }
    RewardItemCell::Fill(*rewards, GradeRewards(step.grade));

    btn_proficiency->SetVisible(!reached);
    txt_complete->SetActive(reached);
    txt_price->set_text(CoinConverter::Convert(row->goods_count));
    txt_price->color = CurrentUser::main()[ItemID::weapon_upgrade] >= row->goods_count ? PriceLabel::kPayable
                                                                                       : PriceLabel::kShort;
    // The whetstones are left out of this condition, so a tap without enough of them still reaches
    // the page's price check.
    btn_proficiency->set_interactable(next && mastery.exp >= need);
    img_arrow->SetActive(step.grade < Mastery::kTopGrade);
}

}  // namespace ember
