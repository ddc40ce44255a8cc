/*
 * Joins the localized phrase for the step with both counts, as in "...(3/10)".
 */
#include "game/data/chart_progress.h"

#include "game/core/localization_assistant.h"

namespace ember {

std::string ChartProgress::Text() const {
    return Phrase(step == Step::download ? "UI/download_msg" : "UI/loading_msg") +
           Format("...({0}/{1})", loaded_chart_count, all_charts_count);
}

}  // namespace ember
