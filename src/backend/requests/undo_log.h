#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace ember::backend {

// Takes back what a batch changed in the service's memory when its transaction is not committed, so that
// the requests can be run again as if for the first time.
class UndoLog {
public:
    void Add(std::function<void()> undo) { undos_.push_back(std::move(undo)); }
    void Forget() { undos_.clear(); }
    // The newest first.
    void UndoAll() {
        while (!undos_.empty()) {
            const std::function<void()> undo = std::move(undos_.back());
            undos_.pop_back();
            undo();
        }
    }

private:
    std::vector<std::function<void()>> undos_;
};

}  // namespace ember::backend
