/*
 * Builds a centred Arial label from GBK text, converted by Util::a2u first, and returns null when
 * the label cannot be created.
 */
#include "fruit/FruitMachineHelpers.h"

#include "core/Util.h"
#include "engine/LabelTTF.h"

namespace fruitmachine {

engine::LabelTTF* label(const std::string& gbk, float size, engine::Size box, engine::Color3B colour) {
    engine::LabelTTF* text = engine::LabelTTF::create(Util::a2u(gbk), "Arial", size, box, engine::TextHAlignment::Center);
    if (text) text->setColor(colour);
    return text;
}

}  // namespace fruitmachine
