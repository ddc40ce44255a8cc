#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>

namespace ember::backend {

// What waits, by address, the longest waiting first, and the addresses by how many they have waiting, so
// that the one with the most is found without looking through them all.
template <typename Item>
class WaitingLists {
    struct Address {
        std::list<Item> items;
    };
    using Map = std::unordered_map<std::string, Address>;
    using Entry = typename Map::value_type;
    using Count = std::pair<std::size_t, const Entry*>;
    // The most first; those with as many in no order that matters, but one that stays.
    struct MostFirstOrder {
        bool operator()(const Count& a, const Count& b) const {
            return a.first != b.first ? a.first > b.first : std::less<>()(a.second, b.second);
        }
    };

public:
    // Where an item waits, until it is taken off. The map's entries stay where they are, while its iterators
    // may not.
    struct Place {
        Entry* address;
        typename std::list<Item>::iterator item;
    };

    Place Add(const std::string& address, Item item) {
        const auto found = addresses_.try_emplace(address).first;
        std::list<Item>& items = found->second.items;
        if (!items.empty()) by_count_.erase({items.size(), &*found});
        items.push_back(std::move(item));
        by_count_.insert({items.size(), &*found});
        return {&*found, std::prev(items.end())};
    }

    void Remove(Place place) {
        std::list<Item>& items = place.address->second.items;
        by_count_.erase({items.size(), place.address});
        items.erase(place.item);
        if (items.empty()) {
            addresses_.erase(addresses_.find(place.address->first));
        } else {
            by_count_.insert({items.size(), place.address});
        }
    }

    // As Remove and then Add at the same address, without making anything anew.
    void Renew(Place place) {
        std::list<Item>& items = place.address->second.items;
        items.splice(items.end(), items, place.item);
    }

    std::size_t CountOf(const std::string& address) const {
        const auto found = addresses_.find(address);
        return found == addresses_.end() ? 0 : found->second.items.size();
    }

    // Each address's items, the longest waiting first, the address with the most first, until `visit`
    // returns true. It must change nothing here.
    template <typename Visit>
    void MostFirst(Visit visit) const {
        for (const auto& [count, address] : by_count_) {
            if (visit(count, address->second.items)) return;
        }
    }

private:
    Map addresses_;
    // The entries of `addresses_`, which stay where they are while their address waits.
    std::set<Count, MostFirstOrder> by_count_;
};

}  // namespace ember::backend
