#pragma once

#include "engine/animation/clip_player.h"
#include "game/growth/arts/art_draw.h"
#include "game/ui/controls.h"

namespace ember {

// The full-screen show before an art draw: a veiled frame on its easel, lights, and the veil blown away. The
// high-quality draw shines in gold. It closes itself when the show is over.
class ArtEffectPage final : public Page {
public:
    static Ref<ArtEffectPage> Play(ArtCategory category);

private:
    void OnLoad(const TemplateNode& node) override;
    void Open() override;
    Routine PlayEffect();

    Field<ClipPlayer> effect{this, "effect"};
    Field<Object> shine{this, "shine"};
    Field<Object> sparks{this, "sparks"};
    ArtCategory category_ = ArtCategory::art;
};

}  // namespace ember
