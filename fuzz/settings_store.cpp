// The settings store: any file in its place loads or is reported malformed; any text set under
// any key reads back byte for byte after a restart, or is refused when the file cannot hold it.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <string>

#include "FuzzEnvironment.h"
#include "engine/FileUtils.h"
#include "engine/SettingsStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    fuzzsupport::FuzzEnvironment& environment = fuzzsupport::FuzzEnvironment::get();
    FuzzedDataProvider data(bytes, size);
    const std::string key = data.ConsumeRandomLengthString(32);
    const std::string value = data.ConsumeRandomLengthString(256);
    const std::string file = data.ConsumeRemainingBytesAsString();

    engine::SettingsStore* store = engine::SettingsStore::getInstance();
    if (!engine::FileUtils::getInstance()->writeFile(store->filePath(), file)) std::abort();
    engine::SettingsStore::resetInstance();
    store->getStringForKey(key);
    store->getIntegerForKey(key);
    store->getDoubleForKey(key);

    const std::string before = store->getStringForKey(key, "absent");
    store->setStringForKey(key, value);
    engine::SettingsStore::resetInstance();
    const bool storable = !key.empty() && key.find('\0') == std::string::npos && value.find('\0') == std::string::npos;
    const std::string expected = storable ? value : before;
    if (!key.empty() && store->getStringForKey(key, "absent") != expected) std::abort();
    engine::SettingsStore::resetInstance();
    environment.endInput();
    return 0;
}
