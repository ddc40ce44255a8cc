#pragma once

#include <string>

namespace ember {

// How far the start-up of the tables has come.
struct ChartProgress {
    enum class Step { download, load };

    Step step = Step::download;
    int loaded_chart_count = 0;
    int all_charts_count = 0;

    // The title page's line in the player's language, such as "Downloading...(3/10)".
    std::string Text() const;
};

}  // namespace ember
