// Widget layouts: any text gives a widget tree or null, never undefined behaviour.

#include <string>

#include "FuzzEnvironment.h"
#include "engine/FileUtils.h"
#include "engine/Ref.h"
#include "engine/WidgetLayoutReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static const bool ready = (fuzzsupport::FuzzEnvironment::get(),
                               engine::FileUtils::getInstance()->setResourceRoot(PDK_FIXTURE_DIR), true);
    (void)ready;
    engine::WidgetLayoutReader::widgetFromJsonText(std::string(reinterpret_cast<const char*>(bytes), size), "fuzz");
    engine::AutoreleasePool::getInstance().drain();
    fuzzsupport::FuzzEnvironment::get().endInput();
    return 0;
}
