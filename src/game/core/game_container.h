#pragma once

#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace ember {

// Holds one instance for each type and optional name, and builds it when it is first asked for. It is how
// every controller class comes to exist once, keeping its fields between the openings of its page.
class GameContainer {
public:
    using Name = std::optional<std::string>;

    template <class T>
    T& Resolve(const Name& name = {}) {
        T* known = Find<T>(name);
        return known ? *known : Register(std::make_shared<T>(), name);
    }

    // Builds nothing.
    template <class T>
    T* Find(const Name& name = {}) {
        const Entry* entry = FindEntry(typeid(T), name);
        return entry ? static_cast<T*>(entry->instance.get()) : nullptr;
    }

    // Replaces what was there.
    template <class T>
    T& Register(std::shared_ptr<T> instance, const Name& name = {}) {
        Entry* entry = FindEntry(typeid(T), name);
        if (!entry) entry = &entries_.emplace_back(Entry{typeid(T), name});
        entry->instance = instance;
        return *instance;
    }

private:
    struct Entry {
        std::type_index type;
        Name name;
        std::shared_ptr<void> instance;
    };

    Entry* FindEntry(std::type_index type, const Name& name) {
        for (Entry& entry : entries_) {
            if (entry.type == type && entry.name == name) return &entry;
        }
        return nullptr;
    }

    std::vector<Entry> entries_;
};

}  // namespace ember
