#pragma once

#include "resource/IModelTextureSource.h"
#include "tests/support/IModelTextureSourceAccess.h"

#include <cstdint>

// A texture source for model targets: hands out stand-in pointers that are never drawn,
// counts the uses, and traps when a model gives back one it never took or keeps one
// after it is gone.
class ModelTextureCounter : public IModelTextureSource
{
public:
    ModelTextureCounter() { m_previous = TestAccess<IModelTextureSource>::Install(this); }
    ~ModelTextureCounter() override
    {
        TestAccess<IModelTextureSource>::Install(m_previous);
        if (m_uses != 0)
            __builtin_trap();
    }
    ModelTextureCounter(const ModelTextureCounter&) = delete;
    ModelTextureCounter& operator=(const ModelTextureCounter&) = delete;

    void Preload(const char*) override {}
    CTexture* Acquire(const char* name) override
    {
        if (!name)
            __builtin_trap();
        ++m_uses;
        return reinterpret_cast<CTexture*>(&m_slot);
    }
    void Release(CTexture* texture) override
    {
        if (!texture)
            return;
        if (texture != reinterpret_cast<CTexture*>(&m_slot) || m_uses == 0)
            __builtin_trap();
        --m_uses;
    }

private:
    IModelTextureSource* m_previous = nullptr;
    int64_t m_uses = 0;
    char m_slot = 0;
};
