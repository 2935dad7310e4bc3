/*
 * Builds, reads and edits one property-list value. The static makers start from a default value
 * and set the type tag with the one field that goes with it, while the number getters convert
 * between the numeric types. A dictionary is two parallel vectors: keys_[i] names items_[i], so
 * set and remove must change both at the same index. An array uses items_ alone.
 */
#include "engine/PlistValue.h"

#include <algorithm>

#include "engine/Log.h"

namespace engine {

PlistValue PlistValue::string(std::string_view text) {
    PlistValue value;
    value.text_ = std::string(text);
    return value;
}

PlistValue PlistValue::integer(std::int64_t number) {
    PlistValue value;
    value.type_ = Type::Integer;
    value.integer_ = number;
    return value;
}

PlistValue PlistValue::real(double number) {
    PlistValue value;
    value.type_ = Type::Real;
    value.real_ = number;
    return value;
}

PlistValue PlistValue::boolean(bool flag) {
    PlistValue value;
    value.type_ = Type::Bool;
    value.boolean_ = flag;
    return value;
}

PlistValue PlistValue::array() {
    PlistValue value;
    value.type_ = Type::Array;
    return value;
}

PlistValue PlistValue::dictionary() {
    PlistValue value;
    value.type_ = Type::Dictionary;
    return value;
}

std::int64_t PlistValue::integerValue() const {
    switch (type_) {
        case Type::Integer: return integer_;
        case Type::Real:
            // Written as a negated range test so that NaN, which fails every comparison, also
            // gives 0. The limits lie just inside the 64-bit range, about 9.22e18, where the cast
            // is defined: 1e19 gives 0 and -2.7 gives -2.
            if (!(real_ > -9.2e18 && real_ < 9.2e18)) return 0;
            return static_cast<std::int64_t>(real_);
        case Type::Bool: return boolean_ ? 1 : 0;
        default: return 0;
    }
}

double PlistValue::realValue() const {
    switch (type_) {
        case Type::Integer: return static_cast<double>(integer_);
        case Type::Real: return real_;
        case Type::Bool: return boolean_ ? 1.0 : 0.0;
        default: return 0.0;
    }
}

void PlistValue::append(PlistValue value) {
    if (type_ != Type::Array) {
        ENGINE_ASSERT(false, "PlistValue::append on a value that is not an array");
        return;
    }
    items_.push_back(std::move(value));
}

// A linear search. The pointer is into items_, so a later append, set or remove may leave it
// dangling.
const PlistValue* PlistValue::find(std::string_view key) const {
    const auto it = std::find(keys_.begin(), keys_.end(), key);
    return it == keys_.end() ? nullptr : &items_[static_cast<size_t>(it - keys_.begin())];
}

void PlistValue::set(std::string_view key, PlistValue value) {
    if (type_ != Type::Dictionary) {
        ENGINE_ASSERT(false, "PlistValue::set on a value that is not a dictionary");
        return;
    }
    const auto it = std::find(keys_.begin(), keys_.end(), key);
    if (it != keys_.end()) {
        items_[static_cast<size_t>(it - keys_.begin())] = std::move(value);
        return;
    }
    keys_.emplace_back(key);
    items_.push_back(std::move(value));
}

bool PlistValue::remove(std::string_view key) {
    const auto it = std::find(keys_.begin(), keys_.end(), key);
    if (it == keys_.end()) return false;
    // The item goes first, because erasing from keys_ invalidates `it`, from which the index is
    // taken.
    items_.erase(items_.begin() + (it - keys_.begin()));
    keys_.erase(it);
    return true;
}

}  // namespace engine
