#include "resource/CImfRes.h"

#include "foundation/file/CByteReader.h"
#include "foundation/file/CFile.h"

#include <algorithm>
#include <cstring>

bool CImfRes::Load(const char* fileName)
{
    CFile file;
    if (!file.Open(fileName, CFile::kModeRead, true, false))
        return false;
    return LoadFromMemory(reinterpret_cast<const uint8_t*>(file.GetBuffer()), file.GetSize());
}

void CImfRes::Reset()
{
    m_layers.clear();
    std::memset(m_actionCounts, 0, sizeof m_actionCounts);
    std::memset(m_motionCounts, 0, sizeof m_motionCounts);
}

bool CImfRes::LoadFromMemory(const uint8_t* data, size_t size)
{
    Reset();
    CByteReader in(data, size);
    float version = 0.0f;
    uint32_t unused = 0;
    int32_t lastLayer = -1;
    if (!in.F32(version) || !(version >= 1.01f) || !in.U32(unused) || !in.I32(lastLayer))
        return false;
    // The count tables hold 15 layers of 104 actions; larger files are refused.
    if (lastLayer >= kMaxLayers)
        return false;
    for (int32_t layer = 0; layer <= lastLayer; ++layer)
    {
        int32_t actionCount = 0;
        if (!in.I32(actionCount) || actionCount < 0 || actionCount > kMaxActions)
            return Reset(), false;
        m_actionCounts[layer] = actionCount;
        std::vector<Action> actions(actionCount);
        for (int32_t a = 0; a < actionCount; ++a)
        {
            int32_t motionCount = 0;
            if (!in.I32(motionCount) || motionCount < 0 || static_cast<size_t>(motionCount) > in.Remaining() / 12)
                return Reset(), false;
            m_motionCounts[layer][a] = motionCount;
            Action& action = actions[a];
            for (int32_t m = 0; m < motionCount; ++m)
            {
                int32_t p = 0;
                int32_t x = 0;
                int32_t y = 0;
                in.I32(p);
                in.I32(x);
                in.I32(y);
                action.priority.push_back(p);
                action.x.push_back(x);
                action.y.push_back(y);
            }
        }
        m_layers.push_back(std::move(actions));
    }
    return in.Ok() || (Reset(), false);
}

int CImfRes::GetLayerAtPriority(int priority, int action, int motion) const
{
    if (priority < 0 || priority >= kMaxLayers || action < 0 || action >= kMaxActions || motion < 0)
        return -1;
    if (action >= m_actionCounts[priority] || motion >= m_motionCounts[priority][action])
        return -1;
    for (size_t layer = 0; layer < m_layers.size(); ++layer)
    {
        const auto& actions = m_layers[layer];
        if (static_cast<size_t>(action) < actions.size() &&
            static_cast<size_t>(motion) < actions[action].priority.size() &&
            actions[action].priority[motion] == priority)
            return static_cast<int>(layer);
    }
    return -1;
}

const CImfRes::Action* CImfRes::Find(int layer, int action, int motion) const
{
    if (layer < 0 || static_cast<size_t>(layer) >= m_layers.size() || action < 0 ||
        static_cast<size_t>(action) >= m_layers[layer].size())
        return nullptr;
    const Action& found = m_layers[layer][action];
    return motion >= 0 && static_cast<size_t>(motion) < found.priority.size() ? &found : nullptr;
}

CImfRes::Offset CImfRes::GetOffset(int layer, int action, int motion) const
{
    const Action* found = Find(layer, action, motion);
    return found ? Offset{found->x[motion], found->y[motion]} : Offset{};
}

int CImfRes::GetPriority(int layer, int action, int motion) const
{
    const Action* found = Find(layer, action, motion);
    return found ? found->priority[motion] : -1;
}

int CImfRes::GetActionCount(int layer) const
{
    return layer >= 0 && static_cast<size_t>(layer) < m_layers.size() ? static_cast<int>(m_layers[layer].size()) : 0;
}

int CImfRes::GetMotionCount(int layer, int action) const
{
    if (layer < 0 || static_cast<size_t>(layer) >= m_layers.size() || action < 0 ||
        static_cast<size_t>(action) >= m_layers[layer].size())
        return 0;
    return static_cast<int>(m_layers[layer][action].priority.size());
}

int CImfRes::GetMaxMotionCount(int layer) const
{
    int most = 0;
    for (int a = 0; a < GetActionCount(layer); ++a)
        most = std::max(most, GetMotionCount(layer, a));
    return most;
}
