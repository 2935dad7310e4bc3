#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Ref.h"

namespace engine {

// The engine's dictionary: text keys, retained objects, keys kept in insertion order (a
// replaced value keeps its key's place).
class Dictionary : public Ref {
public:
    static Dictionary* create();
    ~Dictionary() override;

    std::size_t count() const { return entries_.size(); }
    // Null when the key is absent.
    Ref* objectForKey(const std::string& key) const;
    void setObject(Ref* object, const std::string& key);
    void removeObjectForKey(const std::string& key);
    void removeAllObjects();
    std::vector<std::string> allKeys() const;

    const std::vector<std::pair<std::string, Ref*>>& entries() const { return entries_; }

private:
    Dictionary() = default;
    std::vector<std::pair<std::string, Ref*>> entries_;
};

}  // namespace engine
