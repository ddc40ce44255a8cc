#pragma once

#include <string>

#include "game/core/pool_assistant.h"
#include "game/core/session.h"

namespace ember {

// A pooled object at a point of the field, still inactive. None when the pool has none to give.
template <class T>
T* EmitOnField(const std::string& name, Vec2 point = {}) {
    T* content = PoolAssistant::main().Emit<T>(name, *SessionAssistant::main().contents_folder);
    if (content) content->object().SetWorldPosition(point);
    return content;
}

// Returns a pooled object that hangs on another, unless it has gone back already.
template <class T>
void Release(Lease<T>& attachment) {
    if (T* content = std::exchange(attachment, {}).get()) PoolAssistant::main().Restore(*content);
}

}  // namespace ember
