#pragma once

#include "resource/CRes.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The attribute text of an animated monster: its model names, the model and numbers of
// each action, and its interior and shadow drawing values.
class CRmaRes : public CRes
{
public:
    // Action numbers above this are refused; real files use a few dozen.
    static constexpr int kMaxAction = 1023;
    static constexpr size_t kMaxLine = 1023;

    struct lcAction
    {
        int32_t first = 4;
        int32_t second = -1; // -1: no line defined this action
        int32_t third = -1;
        std::vector<int32_t> list;
    };

    CRmaRes() = default;

    CRes* Clone() const override { return new CRmaRes(); }
    bool Load(const char* fileName) override;
    void Reset() override;

    // Parses the text; always true, as a broken line only shows a box.
    bool LoadFromText(const std::string& text);

    const std::vector<std::string>& GetModelNames() const { return m_modelNames; }
    const std::vector<lcAction>& GetActions() const { return m_actions; }
    const std::vector<int32_t>& GetActionModels() const { return m_actionModels; }
    float GetInteriorZoom() const { return m_interiorZoom; }
    float GetShadowZoom() const { return m_shadowZoom; }
    int32_t GetInteriorOffsetX() const { return m_interiorOffsetX; }
    int32_t GetInteriorOffsetY() const { return m_interiorOffsetY; }
    const int32_t* GetInteriorFrames() const { return m_interiorFrames; }

private:
    void ApplyLine(const std::vector<std::string>& tokens, int& modelIndex);

    std::vector<std::string> m_modelNames;
    std::vector<lcAction> m_actions;
    std::vector<int32_t> m_actionModels;
    float m_interiorZoom = 1.0f;
    float m_shadowZoom = 1.0f;
    int32_t m_interiorOffsetX = 0;
    int32_t m_interiorOffsetY = 0;
    int32_t m_interiorFrames[2] = {0, 0};
};
