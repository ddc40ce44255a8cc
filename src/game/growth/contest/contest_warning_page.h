#pragma once

#include "game/ui/page.h"

namespace ember {

// Asks before a re-roll throws away an ability of the highest grade.
class ContestWarningPage final : public Page {
public:
    int contest_id = 0;

private:
    void Bind() override;
    void OnClickContest();

    Field<Button> btn_confirm{this, "btn_confirm"};
    Field<Button> btn_cancel{this, "btn_cancel"};
};

}  // namespace ember
