#pragma once

#include "game/data/ids/challenge_pass_type.h"
#include "game/ui/controls.h"

namespace ember {

// The four challenges, each with how many of its steps have paid and a dot while one can be claimed.
class ChallengePassPage final : public Page {
public:
    static void Show();

private:
    void Bind() override;
    void AfterBind() override;
    void OnClickChallenge(ChallengePassType type);
};

// The steps of one challenge.
class ChallengeListPage final : public Page {
public:
    static void Show(ChallengePassType type);

    ChallengePassType type() const { return type_; }
    // For the cells.
    void OnRewardClicked(int step_id);

private:
    void AfterBind() override;
    void Setup();

    Field<Text> txt_title{this, "txt_title"};
    Field<ListView> scroll{this, "scroll"};
    ChallengePassType type_ = ChallengePassType::attendance;
};

}  // namespace ember
