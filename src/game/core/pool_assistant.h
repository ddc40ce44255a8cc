#pragma once

#include <string>
#include <vector>

#include "base/log.h"
#include "base/ordered_map.h"
#include "game/core/assistant.h"
#include "game/core/content.h"

namespace ember {

// Makes and recycles scene objects by template name. Returned ones stay parked under the pool, and are
// destroyed once they have not been handed out for a minute.
class PoolAssistant final : public IAssistant<PoolAssistant>, public ISystemService {
public:
    Routine SetupAsync() override;

    // An inactive instance, for the caller to place and activate. None at the name's limit, and none with an
    // error logged when there is no such template or it is not a T.
    template <class T>
    T* Emit(const std::string& name) {
        IContent* content = Take(name);
        T* wanted = content ? content->object().Get<T>() : nullptr;
        if (content && !wanted) {
            LogError("The pooled {} is not of the kind asked for", name);
            Restore(*content);
        }
        return wanted;
    }

    // The same, placed at the origin of `parent` and still inactive.
    template <class T>
    T* Emit(const std::string& name, Object& parent) {
        T* content = Emit<T>(name);
        if (!content) return nullptr;
        content->object().SetParent(parent);
        content->object().ResetTransform();
        return content;
    }

    // Unbinds, stops and parks one instance. Pages stay where they are.
    void Restore(IContent& content);
    // Parks everything that is active, one a frame.
    Routine Restore();
    // Destroys what has been idle for a minute. It leaves a session's tear-down alone unless compelled.
    Routine CollectDestroy(bool compulsion);

    int64_t object_count() const { return object_count_; }
    bool destroying() const { return destroying_; }

private:
    Routine UnloadUnusedAssets();
    IContent* Take(const std::string& name);
    IContent* Instantiate(const std::string& name);

    Field<Object> shelf_{this, "parked"};
    OrderedMap<std::string, std::vector<Ref<IContent>>> container_;
    int64_t object_count_ = 0;
    bool destroying_ = false;
};

}  // namespace ember
