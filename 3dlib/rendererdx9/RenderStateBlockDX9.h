#pragma once

#include "3dlib/rendererdx9/CRenderStateCacheDX9.h"

// A wanted set of states: copied from the cache, edited, and applied so that only the
// states that differ reach the device.
class RenderStateBlockDX9
{
public:
    explicit RenderStateBlockDX9(CRenderStateCacheDX9* cache) : m_cache(cache) {}

    void CopyFromCache();
    void Apply();

    std::array<uint32_t, CRenderStateCacheDX9::kRenderStates> renderStates{};
    std::array<std::array<uint32_t, CRenderStateCacheDX9::kStageStates>, 2> stageStates{};
    std::array<std::array<uint32_t, CRenderStateCacheDX9::kSamplerStates>, 2> samplerStates{};

private:
    CRenderStateCacheDX9* m_cache;
};
