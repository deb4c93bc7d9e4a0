#pragma once

// Base of the records that travel with an object message (an entry record, a state
// record, a unit record and the like). A message carries its record as a typed payload
// instead of an address in one of its integer arguments, so a receiver checks the
// record's kind before it reads it: a message sent to the wrong object, or with the
// wrong record, finds no record of its kind and is ignored.
class CMsgPayload
{
public:
    virtual ~CMsgPayload() = default;

    // The record when the payload is one of that kind, else null.
    template <typename T> static const T* As(const CMsgPayload* payload)
    {
        return dynamic_cast<const T*>(payload);
    }
};
