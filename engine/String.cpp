/*
 * Wraps a text in an autoreleased object and reads it as a number or flag; empty, "0" and "false"
 * are false, all else true.
 */
#include "engine/String.h"

#include <cstdlib>

namespace engine {

String* String::create(std::string text) {
    auto* string = new String(std::move(text));
    string->autorelease();
    return string;
}

int String::intValue() const { return std::atoi(text_.c_str()); }

double String::doubleValue() const { return std::atof(text_.c_str()); }

bool String::boolValue() const { return !text_.empty() && text_ != "0" && text_ != "false"; }

}  // namespace engine
