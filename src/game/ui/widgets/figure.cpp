#include "engine/render/sprite_renderer.h"
#include "engine/scene/template_registry.h"
#include "game/core/content_animator.h"

namespace ember {
namespace {

// An actor's rig that is only there to be looked at. While it is shown it repeats the clip `plays` at
// `speed`, and a hero holds the sprites `left-hand` and `right-hand`.
class Figure final : public Component {
    void OnLoad(const TemplateNode& node) override {
        clip_ = node.Text("plays", "");
        speed_ = node.Number("speed", 1);
        player_ = object().GetAllInChildren<ContentAnimator>(true).at(0);
        Hold("WP_L_01", node.Text("left-hand", ""));
        Hold("WP_R_01", node.Text("right-hand", ""));
    }

    void OnUpdate() override {
        if (!clip_.empty() && !player_->IsPlaying()) player_->Play(clip_, speed_);
    }

    void Hold(std::string_view hand, const std::string& sprite) {
        if (!sprite.empty()) object().Find(hand)->Get<SpriteRenderer>()->SetSprite(sprite);
    }

    Ref<ContentAnimator> player_;
    std::string clip_;
    double speed_ = 1;
};

const ComponentClass<Figure> kClass;

}  // namespace
}  // namespace ember
