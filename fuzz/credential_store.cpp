// The credential store: any file in its place loads or is reported malformed; any secret set
// under any name reads back byte for byte after a restart, or is refused when the file cannot
// hold it.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <string>

#include "FuzzEnvironment.h"
#include "engine/CredentialStore.h"
#include "engine/FileUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    fuzzsupport::FuzzEnvironment& environment = fuzzsupport::FuzzEnvironment::get();
    FuzzedDataProvider data(bytes, size);
    const std::string name = data.ConsumeRandomLengthString(32);
    const std::string secret = data.ConsumeRandomLengthString(256);
    const std::string file = data.ConsumeRemainingBytesAsString();

    engine::FileUtils* files = engine::FileUtils::getInstance();
    engine::CredentialStore* store = engine::CredentialStore::getInstance();
    if (!files->createPrivateDirectory(environment.directory() + engine::CredentialStore::kDirectoryName) ||
        !files->writeFile(store->filePath(), file)) {
        std::abort();
    }
    engine::CredentialStore::resetInstance();
    const std::string before = store->getSecret(name);

    const bool stored = store->setSecret(name, secret);
    const bool storable = !name.empty() && name.find('\0') == std::string::npos && secret.find('\0') == std::string::npos;
    if (stored != storable) std::abort();
    engine::CredentialStore::resetInstance();
    if (!name.empty() && store->getSecret(name) != (stored ? secret : before)) std::abort();
    engine::CredentialStore::resetInstance();
    environment.endInput();
    return 0;
}
