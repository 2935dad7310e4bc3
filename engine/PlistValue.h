#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A property-list value: text, integer, real, bool, array, or dictionary whose keys keep their
// insertion (file) order.
class PlistValue {
public:
    enum class Type { String, Integer, Real, Bool, Array, Dictionary };

    PlistValue() = default;  // an empty text
    static PlistValue string(std::string_view text);
    static PlistValue integer(std::int64_t value);
    static PlistValue real(double value);
    static PlistValue boolean(bool value);
    static PlistValue array();
    static PlistValue dictionary();

    Type type() const { return type_; }
    bool isDictionary() const { return type_ == Type::Dictionary; }
    bool isArray() const { return type_ == Type::Array; }

    // The text of a String, empty for any other type.
    const std::string& text() const { return text_; }
    // Integer, Real (cut toward zero) or Bool as a number; 0 for the other types.
    std::int64_t integerValue() const;
    double realValue() const;
    bool boolValue() const { return type_ == Type::Bool ? boolean_ : integerValue() != 0; }

    // Array elements or dictionary values, in order.
    std::size_t size() const { return items_.size(); }
    // The element at `index`, or null when out of range.
    const PlistValue* item(std::size_t index) const { return index < items_.size() ? &items_[index] : nullptr; }
    void append(PlistValue value);

    // Dictionary access. Keys in order; find gives null for a missing key; set replaces a value in
    // its place or appends a new key at the end.
    const std::vector<std::string>& keys() const { return keys_; }
    const PlistValue* find(std::string_view key) const;
    void set(std::string_view key, PlistValue value);
    bool remove(std::string_view key);

    bool operator==(const PlistValue& other) const = default;

private:
    Type type_ = Type::String;
    std::string text_;
    std::int64_t integer_ = 0;
    double real_ = 0;
    bool boolean_ = false;
    std::vector<PlistValue> items_;
    std::vector<std::string> keys_;
};

}  // namespace engine
