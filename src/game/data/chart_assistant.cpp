#include "game/data/chart_assistant.h"

namespace ember {

ChartAssistant& ChartAssistant::main() {
    static ChartAssistant assistant;
    return assistant;
}

}  // namespace ember
