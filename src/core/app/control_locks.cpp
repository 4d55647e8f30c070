#include "app/control_locks.h"

namespace kenmora {

void ControlLocks::want(std::string_view name, bool enabled) {
    auto it = wanted_.find(name);
    if (it == wanted_.end()) wanted_.emplace(std::string(name), enabled);
    else it->second = enabled;
}

bool ControlLocks::wanted(std::string_view name) const {
    auto it = wanted_.find(name);
    return it == wanted_.end() || it->second;
}

void ControlLocks::setPart(std::string_view name, std::string_view part) {
    auto it = part_.find(name);
    if (it == part_.end()) part_.emplace(std::string(name), std::string(part));
    else it->second = std::string(part);
}

void ControlLocks::hold(std::string_view name) {
    auto it = holders_.find(name);
    if (it == holders_.end()) holders_.emplace(std::string(name), 1);
    else ++it->second;
}

bool ControlLocks::release(std::string_view name) {
    auto it = holders_.find(name);
    if (it == holders_.end()) return true;
    if (--it->second > 0) return false;
    holders_.erase(it);
    return true;
}

bool ControlLocks::held(std::string_view name) const { return holders_.find(name) != holders_.end(); }

bool ControlLocks::enabled(std::string_view name) const {
    if (!wanted(name) || held(name)) return false;
    auto p = part_.find(name);
    return p == part_.end() || (wanted(p->second) && !held(p->second));
}

std::vector<std::string> ControlLocks::heldNames() const {
    std::vector<std::string> out;
    for (const auto& [name, n] : holders_) out.push_back(name);
    return out;
}

}  // namespace kenmora
