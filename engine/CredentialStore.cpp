/*
 * Keeps named secrets in memory, backed by an XML file in a private directory under the writable
 * path. Public operations take the mutex and call ensureLoaded before they touch the map. Changes
 * are made on a copy that replaces the map once it has been written.
 */
#include "engine/CredentialStore.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace engine {

namespace {
constexpr const char* kRootName = "credentials";
}

CredentialStore* CredentialStore::getInstance() {
    static CredentialStore instance;
    return &instance;
}

void CredentialStore::resetInstance() {
    CredentialStore* store = getInstance();
    std::lock_guard<std::mutex> lock(store->mutex_);
    store->loadedPath_.clear();
    store->secrets_.clear();
}

std::string CredentialStore::filePath() const {
    return FileUtils::getInstance()->getWritablePath() + kDirectoryName + "/" + kFileName;
}

void CredentialStore::ensureLoaded() {
    const std::string path = filePath();
    // The path serves as the loaded mark: a changed writable path triggers a fresh read, and so
    // does resetInstance by clearing it. It is recorded before reading, so a malformed file is not
    // read again on each call.
    if (path == loadedPath_) return;
    loadedPath_ = path;
    if (KeyValueXml::read(path, kRootName, secrets_) == KeyValueXml::ReadResult::Malformed)
        log("CredentialStore: %s is malformed; starting with no secrets", path.c_str());
}

bool CredentialStore::save(const KeyValueMap& values) {
    FileUtils* files = FileUtils::getInstance();
    if (!files->createPrivateDirectory(files->getWritablePath() + kDirectoryName)) return false;
    // Writes to loadedPath_, so ensureLoaded must have run first under the same lock.
    return KeyValueXml::write(loadedPath_, kRootName, values, FileAccess::Private);
}

std::string CredentialStore::getSecret(std::string_view name) {
    std::lock_guard<std::mutex> lock(mutex_);
    ensureLoaded();
    const auto it = secrets_.find(name);
    // A missing name and a stored empty value both give an empty string.
    return it == secrets_.end() ? std::string() : it->second;
}

bool CredentialStore::setSecret(std::string_view name, std::string_view value) {
    if (name.empty()) {
        ENGINE_ASSERT(false, "CredentialStore: empty name ignored");
        return false;
    }
    if (!KeyValueXml::storable(name) || !KeyValueXml::storable(value)) {
        log("CredentialStore: the secret \"%s\" holds a NUL byte, which the file cannot keep; not stored",
            std::string(name).c_str());
        return false;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    ensureLoaded();
    KeyValueMap updated = secrets_;
    updated[std::string(name)] = std::string(value);
    // When the write fails, secrets_ keeps its earlier contents and the caller gets false.
    if (!save(updated)) return false;
    secrets_ = std::move(updated);
    return true;
}

bool CredentialStore::removeSecret(std::string_view name) {
    std::lock_guard<std::mutex> lock(mutex_);
    ensureLoaded();
    KeyValueMap updated = secrets_;
    // Removing an absent name counts as success and writes nothing.
    if (updated.erase(std::string(name)) == 0) return true;
    if (!save(updated)) return false;
    secrets_ = std::move(updated);
    return true;
}

}  // namespace engine
