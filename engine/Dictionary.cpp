/*
 * Keeps one retained reference per stored object in a plain vector that is searched key by key, so
 * a lookup takes time in proportion to the entry count.
 */
#include "engine/Dictionary.h"

#include <algorithm>

namespace engine {

Dictionary* Dictionary::create() {
    auto* dictionary = new Dictionary();
    dictionary->autorelease();
    return dictionary;
}

Dictionary::~Dictionary() { removeAllObjects(); }

Ref* Dictionary::objectForKey(const std::string& key) const {
    for (const auto& [k, object] : entries_)
        if (k == key) return object;
    return nullptr;
}

void Dictionary::setObject(Ref* object, const std::string& key) {
    if (!object) return;
    // Retained before the old value is released, so storing the same object again under its key
    // cannot free it.
    object->retain();
    for (auto& entry : entries_) {
        if (entry.first == key) {
            std::swap(entry.second, object);
            object->release();
            return;
        }
    }
    entries_.emplace_back(key, object);
}

void Dictionary::removeObjectForKey(const std::string& key) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e.first == key; });
    if (it == entries_.end()) return;
    Ref* object = it->second;
    entries_.erase(it);
    object->release();
}

void Dictionary::removeAllObjects() {
    std::vector<std::pair<std::string, Ref*>> old;
    // Emptied before the releases, since a destructor they run may call back into this dictionary
    // and must not find dangling pointers.
    old.swap(entries_);
    for (auto& entry : old) entry.second->release();
}

std::vector<std::string> Dictionary::allKeys() const {
    std::vector<std::string> keys;
    keys.reserve(entries_.size());
    for (const auto& entry : entries_) keys.push_back(entry.first);
    return keys;
}

}  // namespace engine
