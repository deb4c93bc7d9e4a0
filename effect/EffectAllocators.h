#pragma once

#include <memory>

class CAllocator;

inline constexpr const char* kStrEffectClassName = "CEZ2STREffect";
inline constexpr const char* kStrEffectExClassName = "CEZ2STREffectEx";

// A new allocator of the named effect class: the class itself where it is written, a
// placeholder that keeps the name where it is not yet.
std::unique_ptr<CAllocator> MakeEffectAllocator(const char* className);
