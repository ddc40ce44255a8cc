/*
 * Shows a coloured text as a pooled effect under a given parent. Text and colour are set before
 * Play, since a reused object may still hold old ones.
 */
#include "game/battle/effects/text_effect.h"

#include "engine/scene/template_registry.h"
#include "game/core/pool_assistant.h"

namespace ember {
namespace {

const ComponentClass<TextEffect> kClass;

}  // namespace

void TextEffect::Show(std::string text, Color color, Object& parent) {
    auto* effect = PoolAssistant::main().Emit<TextEffect>("TextEffect", parent);
    if (!effect) return;
    effect->txt_text->set_text(std::move(text));
    effect->txt_text->color = color;
    effect->Play();
}

}  // namespace ember
