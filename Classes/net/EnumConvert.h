#pragma once

#include <google/protobuf/descriptor.h>
#include <google/protobuf/generated_enum_reflection.h>

#include <cstdint>
#include <optional>

// Checked conversions from a number (from the server, the Java side or the player) to an
// enumeration of the message schemas. The generated setters accept only listed values.
class EnumConvert {
public:
    // The value of E numbered `number`, or nothing when E lists no such value.
    template <typename E>
    static std::optional<E> from(long long number) {
        static_assert(google::protobuf::is_proto_enum<E>::value, "a schema enumeration");
        if (number < INT32_MIN || number > INT32_MAX) return std::nullopt;
        const auto* value = google::protobuf::GetEnumDescriptor<E>()->FindValueByNumber(static_cast<int>(number));
        if (value == nullptr) return std::nullopt;
        return static_cast<E>(value->number());
    }

    // The value of E numbered `number`, or `fallback` when E lists no such value.
    template <typename E>
    static E fromOr(long long number, E fallback) {
        return from<E>(number).value_or(fallback);
    }
};
