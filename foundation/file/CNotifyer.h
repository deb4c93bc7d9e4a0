#pragma once

#include <cstdint>

namespace myDPack
{

// Progress of an archive update: done out of total names or bytes.
class CNotifyer
{
public:
    virtual ~CNotifyer() = default;
    virtual void OnProgress(int64_t /*done*/, int64_t /*total*/) {}
};

} // namespace myDPack
