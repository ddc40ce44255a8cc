/*
 * Presents a track's rate table in two forms: a list of cells for the present level, and a long
 * text with the odds of every level behind the detail button. Both get their rows from RatesAt(),
 * which filters the chart by level and sorts by grade, so the two agree in content and order.
 */
#include "game/gacha/rates/gacha_information_page.h"

#include <algorithm>

#include "game/data/chart_assistant.h"
#include "game/ui/reading/reading_page.h"

namespace ember {
namespace {

const ComponentClass<GachaInformationPage> kClass;

// One grade and its chance.
class GachaRateCell final : public Cell<const GachaProbabilityUIDesign*> {
    void UpdateContent(const GachaProbabilityUIDesign* const& rate) override {
        // The sprite number stays from 1 to 11 while the text keeps the real grade: grade 13 gets
        // the frame ui_cell_11 but still reads 13.
        badge->SetSprite(Format("ui_cell_{0}", std::clamp(rate->grade, 1, kTopFrame)));
        txt_grade_number->set_text(Format("{0}", rate->grade));
        txt_grade->set_text(Phrase("gacha/rates/grade", rate->grade));
        txt_grade_rate->set_text(Format("{0}%", rate->percent));
    }

    static constexpr int kTopFrame = 11;

    Field<Image> badge{this, "badge"};
    Field<Text> txt_grade_number{this, "txt_grade_number"};
    Field<Text> txt_grade{this, "txt_grade"};
    Field<Text> txt_grade_rate{this, "txt_grade_rate"};
};

const ComponentClass<GachaRateCell> kCell;

// Every level's odds, from the same table as the pop-up's.
std::string AllRates(const GachaTrack& track) {
    std::vector<int> levels;
    for (const GachaProbabilityUIDesign& row : ChartAssistant::main().*track.odds)
        levels.push_back(row.level);
    // The table can hold several rows of one level. std::ranges::unique() drops equal neighbours
    // only, hence the sort first: 2, 1, 2 becomes 1, 2, 2 and then 1, 2.
    std::ranges::sort(levels);
    const auto [end, last] = std::ranges::unique(levels);
    levels.erase(end, last);
    std::string text;
    for (const int level : levels) {
        if (!text.empty()) text += "\n\n";
        text += ReadingHeading(Phrase("UI/gacha/popup_prob/msg", level));
        for (const GachaProbabilityUIDesign* rate : GachaInformationPage::RatesAt(track, level))
            text += "\n" + Phrase("gacha/rates/grade", rate->grade) + Format("  {0}%", rate->percent);
    }
    return text.empty() ? Phrase("gacha/rates/empty") : text;
}

}  // namespace

void GachaInformationPage::Show(const GachaTrack& track) {
    OpenPage<GachaInformationPage>(SafeAreaType::front_safe_area,
                                   [&track](GachaInformationPage& page) { page.track_ = &track; });
}

std::vector<const GachaProbabilityUIDesign*> GachaInformationPage::RatesAt(const GachaTrack& track,
                                                                           int level) {
    std::vector<const GachaProbabilityUIDesign*> rates;
    for (const GachaProbabilityUIDesign& row : ChartAssistant::main().*track.odds) {
        if (row.level == level) rates.push_back(&row);
    }
    // The stable sort leaves rows of equal grade in the table's order.
    std::ranges::stable_sort(rates, {}, &GachaProbabilityUIDesign::grade);
    return rates;
}

void GachaInformationPage::Bind() {
    const int level = track_->item().level();
    txt_descript->set_text(Phrase("UI/gacha/popup_prob/msg", level));
    scroll->SetItems(RatesAt(*track_, level));
    scroll->JumpTo(0);
    // The full text is put together at the tap, not when the page opens.
    disposer += OnClick(btn_detail, [this] { OpenReading(Phrase("gacha/rates/title"), AllRates(*track_)); });
}

}  // namespace ember
