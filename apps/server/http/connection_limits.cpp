#include <list>

#include "apps/server/http/connection.h"

// How many connections come in, and which one makes way for a newcomer when all are taken.
namespace ember::backend::web {

// Without a proxy, no address may hold more than its share. At the limit, a connection that waits for its
// player makes way, the oldest of the address that has the most, so that neither idle nor half-sent ones
// can lock anyone out. Behind a proxy every connection comes from the proxy, so the oldest makes way.
bool Hub::Admits(const std::string& address) {
    if (!options.behind_proxy) {
        const auto held = connections_by_address.find(address);
        if (held != connections_by_address.end() && held->second >= options.connections_per_address) {
            return false;
        }
    }
    return connections < options.max_connections || MakeRoom(options.behind_proxy ? std::string() : address);
}

bool Hub::MakeRoom(const std::string& newcomer) {
    const std::size_t own = waiting.CountOf(newcomer);
    std::shared_ptr<Connection> oldest;
    waiting.MostFirst([&](std::size_t count, const std::list<std::weak_ptr<Connection>>& list) {
        if (own > 0 && count <= own + 1) return true;
        // A connection whose last owner has let it go takes itself off the list as soon as it has the lock,
        // which this holds; the one after it makes way instead.
        for (const std::weak_ptr<Connection>& connection : list) {
            if ((oldest = connection.lock())) return true;
        }
        return false;
    });
    if (!oldest) return false;
    oldest->Drop();
    return true;
}

}  // namespace ember::backend::web
