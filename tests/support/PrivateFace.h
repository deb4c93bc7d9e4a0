#pragma once

#include "platform/font/NFont.h"
#include "platform/font/NFontLibrary.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace testsupport
{

// Whether text asked for in the family draws from font bytes registered for the process
// (a private face) rather than from an installed file or a stand-in. Asking makes a
// family whose bytes were still to come, as any question about it does.
inline bool DrawsPrivateFace(const std::string& family)
{
    platform::NFontRequest request;
    request.face = family;
    request.height = -13;
    const std::shared_ptr<platform::NFont> font = platform::NFontLibrary::Instance().CreateFont(request);
    return font && font->File().empty();
}

// Registers font bytes under a family as the client registers its embedded fonts: they are
// read when the family is first asked for, and bytes that are no font leave it unknown.
inline void AddPrivateFontBytes(const std::string& family, std::vector<uint8_t> bytes)
{
    platform::NFontLibrary::Instance().AddPrivateFontSource(
        family, [bytes = std::move(bytes)](int, std::vector<uint8_t>& out, std::string&) {
            out = bytes;
            return platform::NFontLibrary::FontRead::Ready;
        });
}

} // namespace testsupport
