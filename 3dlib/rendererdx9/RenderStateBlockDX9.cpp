#include "3dlib/rendererdx9/RenderStateBlockDX9.h"

void RenderStateBlockDX9::CopyFromCache()
{
    renderStates = m_cache->m_renderStates;
    stageStates = m_cache->m_stageStates;
    samplerStates = m_cache->m_samplerStates;
}

void RenderStateBlockDX9::Apply()
{
    for (uint32_t i = 0; i < CRenderStateCacheDX9::kRenderStates; ++i)
        if (renderStates[i] != m_cache->m_renderStates[i])
            m_cache->SetRenderState(i, renderStates[i]);
    for (uint32_t s = 0; s < 2; ++s)
    {
        for (uint32_t t = 0; t < CRenderStateCacheDX9::kStageStates; ++t)
            if (stageStates[s][t] != m_cache->m_stageStates[s][t])
                m_cache->SetTextureStageState(s, t, stageStates[s][t]);
        for (uint32_t t = 0; t < CRenderStateCacheDX9::kSamplerStates; ++t)
            if (samplerStates[s][t] != m_cache->m_samplerStates[s][t])
                m_cache->SetSamplerState(s, t, samplerStates[s][t]);
    }
}
