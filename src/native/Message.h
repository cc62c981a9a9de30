// The packets of the game protocol: a message code and the fields that follow it.
#pragma once

#include "base/Bytes.h"
#include "data/types/MessageType.h"

namespace nuvo {

class MessageIn : public ByteArray {
public:
    MessageIn(MessageType code, Bytes fields)
        : ByteArray(std::move(fields))
        , _code(code)
    {
    }

    MessageType getCode() const { return _code; }

private:
    MessageType _code;
};

class MessageOut : public ByteWriter {
public:
    explicit MessageOut(MessageType code)
        : _code(code)
    {
    }

    MessageType getCode() const { return _code; }

private:
    MessageType _code;
};

} // namespace nuvo
