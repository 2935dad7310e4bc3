#pragma once

#include "model/MsgBuffer.h"

#include <google/protobuf/message.h>

// The one way a handler reads a delivered frame: the body is parsed as the message the command
// table lists for the frame's sub command, and the handler names the fields it cannot do
// without. A frame whose sub carries another message (or none), a body that does not parse, or
// a missing required field is logged and refused. A result code outside its enumeration parses
// as absent, so requiring the result field keeps an unknown result from reading as success.
// Of a two-body frame only the first body is the message (`TwoBodyLine` reads the second).
class ReceivedMessage {
public:
    // True when `frame` carries M and every `required` presence test (`&M::has_field`) holds;
    // `message` then holds the body. False (logged, `message` unspecified) otherwise.
    template <typename M, typename... Has>
    static bool parse(const MsgBuffer& frame, M& message, Has... required) {
        return parseBody(frame, message, Body::First) && hasAll(frame, message, required...);
    }

    // The same for the second body of a two-body frame (the bytes after the first); false
    // (logged) when the frame has one body only.
    template <typename M, typename... Has>
    static bool parseSecond(const MsgBuffer& frame, M& message, Has... required) {
        return parseBody(frame, message, Body::Second) && hasAll(frame, message, required...);
    }

    // The bytes of the body's first message: the header's first-body length in a two-body frame
    // (kind '2', a length inside the body), else the whole body.
    static int firstBodyLength(const MsgBuffer& frame);

private:
    enum class Body { First, Second };
    static bool parseBody(const MsgBuffer& frame, google::protobuf::Message& message, Body body);
    template <typename M, typename... Has>
    static bool hasAll(const MsgBuffer& frame, const M& message, Has... required) {
        int index = 0;
        const bool complete = (... && (++index, (message.*required)()));
        if (!complete) refuseMissing(frame, message, index);
        return complete;
    }
    static void refuseMissing(const MsgBuffer& frame, const google::protobuf::Message& message, int requiredIndex);
};
