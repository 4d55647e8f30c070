/*
 * Keeps a wanted flag and a count of lock holders for each control name, and works out from these
 * and the control's part whether it can be used. The writers make missing entries through entry(),
 * while the queries look up through find() and add nothing, so a name never written reads as
 * wanted and not held.
 */
#include "app/control_locks.h"

namespace kenmora {

ControlLocks::Entry& ControlLocks::entry(std::string_view name) {
    auto it = entries_.find(name);
    if (it == entries_.end()) it = entries_.emplace(std::string(name), Entry{}).first;
    return it->second;
}

const ControlLocks::Entry* ControlLocks::find(std::string_view name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : &it->second;
}

void ControlLocks::want(std::string_view name, bool enabled) { entry(name).wanted = enabled; }

bool ControlLocks::wanted(std::string_view name) const {
    const Entry* e = find(name);
    return !e || e->wanted;
}

void ControlLocks::setPart(std::string_view name, std::string_view part) {
    auto it = part_.find(name);
    if (it == part_.end()) part_.emplace(std::string(name), std::string(part));
    else it->second = std::string(part);
}

void ControlLocks::hold(std::string_view name) { ++entry(name).holders; }

// A release without a matching hold answers true and leaves the count at 0, so it never goes
// negative. With two holders, the first release gives false and the second true.
bool ControlLocks::release(std::string_view name) {
    auto it = entries_.find(name);
    if (it == entries_.end() || it->second.holders == 0) return true;
    return --it->second.holders == 0;
}

bool ControlLocks::held(std::string_view name) const {
    const Entry* e = find(name);
    return e && e->holders > 0;
}

bool ControlLocks::enabled(std::string_view name) const {
    if (!wanted(name) || held(name)) return false;
    auto p = part_.find(name);
    return p == part_.end() || (wanted(p->second) && !held(p->second));
}

std::vector<std::string> ControlLocks::heldNames() const {
    std::vector<std::string> out;
    for (const auto& [name, e] : entries_)
        if (e.holders > 0) out.push_back(name);
    return out;
}

}  // namespace kenmora
