#pragma once

#include <string>

#include "engine/Ref.h"

namespace engine {

// A text held as an object, for arrays and dictionaries (bytes kept as they are).
class String : public Ref {
public:
    static String* create(std::string text);

    const std::string& getString() const { return text_; }
    const char* getCString() const { return text_.c_str(); }
    // Leading decimal number, 0 when there is none (atoi/atof rules).
    int intValue() const;
    double doubleValue() const;
    bool boolValue() const;

private:
    explicit String(std::string text) : text_(std::move(text)) {}
    std::string text_;
};

}  // namespace engine
