#include "contents/CRoulletteMgr.h"

#include "3dlib/CRenderSystem.h"
#include "3dlib/renderer/CRenderer.h"
#include "contents/CRouletteData.h"
#include "foundation/data/ITEM_RECORD.h"
#include "platform/time/Clock.h"

#include <cstring>

CRoulletteMgr g_roulletteMgr;

namespace CRoulletteMgrGeometry
{

// The square sits just in front of everything and is drawn as it is given.
constexpr uint32_t kDepthBits = 0x358637BD;
constexpr uint32_t kRhwBits = 0x3F7FFFEF;
constexpr uint32_t kColour = 0x44FFFFFF;
constexpr int kHalf = 18;
// The square's centre lies this far below the row value.
constexpr int kBelowRow = 17;
constexpr float kSlowDown = 1.34f;

float FromBits(uint32_t bits)
{
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

} // namespace CRoulletteMgrGeometry

void CRoulletteMgr::ResetSpin()
{
    m_highlight = {};
    m_start = {};
    m_target = {};
    m_steps = 0;
    m_laps = 0;
    m_stage = 0;
    m_stepTime = 0;
    m_interval = 0;
    m_spinning = false;
    ++m_generation;
}

void CRoulletteMgr::SetResult(int column, bool finished, bool miss)
{
    m_resultColumn = column;
    m_finished = finished;
    m_miss = miss;
    ++m_generation;
}

void CRoulletteMgr::PlaceHighlight(int cellX, int cellY, int windowX, int windowY)
{
    using namespace CRoulletteMgrGeometry;
    // The 800 x 600 screen shows the board 3 pixels lower.
    if (g_renderer && g_renderer->GetWidth() == 800 && g_renderer->GetHeight() == 600)
    {
        cellY += 3;
        windowY += 3;
    }
    const float left = static_cast<float>(cellX - kHalf + windowX);
    const float right = static_cast<float>(cellX + kHalf + windowX);
    const float bottom = static_cast<float>(cellY + kHalf + windowY + kBelowRow);
    const float top = static_cast<float>(cellY - kHalf + windowY + kBelowRow);
    const float corners[6][2] = {{left, bottom}, {right, bottom}, {right, top},
                                 {left, bottom}, {right, top},    {left, top}};
    for (size_t i = 0; i < m_highlight.size(); ++i)
        m_highlight[i] = TLVertex{corners[i][0], corners[i][1], FromBits(kDepthBits), FromBits(kRhwBits), kColour, 0,
                                  0.0f, 0.0f};
    ++m_generation;
}

bool CRoulletteMgr::StartSpin(int stage, int column, int windowX, int windowY)
{
    if (!IsCell(stage, column))
        return false;
    m_stage = stage;
    m_resultColumn = column;
    m_windowX = windowX;
    m_windowY = windowY;
    PlaceHighlight(kRightCellX, RowY(stage), windowX, windowY);
    m_start = m_highlight;
    m_target = m_highlight;
    for (TLVertex& vertex : m_target)
        vertex.x -= static_cast<float>((8 - stage) * kCellPitch);
    m_stepTime = platform::Clock::Milliseconds();
    m_interval = kFirstInterval;
    m_steps = 0;
    m_laps = 0;
    m_spinning = true;
    m_finished = false;
    return true;
}

bool CRoulletteMgr::Advance(uint32_t now)
{
    using namespace CRoulletteMgrGeometry;
    if (!m_spinning)
        return false;
    const uint32_t elapsed = now - m_stepTime;
    const int rowSteps = 8 - m_stage;
    if (m_laps < kLaps)
    {
        if (elapsed < m_interval)
            return false;
        if (m_steps >= rowSteps)
        {
            m_highlight = m_start;
            m_interval = static_cast<uint32_t>(static_cast<float>(m_interval) * kSlowDown);
            ++m_laps;
            m_steps = 0;
            return false;
        }
    }
    else
    {
        if (m_steps >= rowSteps - m_resultColumn)
        {
            m_finished = true;
            PlaceHighlight(CellX(m_stage, m_resultColumn), RowY(m_stage), m_windowX, m_windowY);
            m_spinning = false;
            if (g_rouletteData)
                g_rouletteData->m_ready = 1;
            return true;
        }
        if (elapsed < m_interval)
            return false;
    }
    for (size_t i = 0; i < m_highlight.size(); ++i)
        if (m_highlight[i].x > m_target[i].x)
            m_highlight[i].x -= static_cast<float>(kCellPitch);
    ++m_steps;
    m_stepTime = now;
    return false;
}

void CRoulletteMgr::Render()
{
    if (g_renderer)
    {
        RenderPrimitive* primitive = g_renderer->GetPooledRP();
        if (primitive)
        {
            primitive->vertices = m_highlight.data();
            primitive->vertexCount = static_cast<int32_t>(m_highlight.size());
            primitive->texture = CRenderSystem::GetInstance().GetNullTexture();
            g_renderer->AddRP(primitive, kRenderFlags);
        }
    }
    if (Advance(platform::Clock::Milliseconds()))
        ++m_generation;
}

ITEM_RECORD CRoulletteMgr::PrizeRecord(int itemId, int amount)
{
    ITEM_RECORD record;
    record.SetItemId(itemId);
    record.count = amount;
    record.identified = true;
    return record;
}

ITEM_RECORD CRoulletteMgr::PrizeOfItem(int itemId)
{
    if (g_rouletteData)
        for (const CRouletteData::Prize& prize : g_rouletteData->Prizes())
            if (prize.itemId == itemId)
                return PrizeRecord(prize.itemId, prize.amount);
    return ITEM_RECORD{};
}

ITEM_RECORD CRoulletteMgr::PrizeAt(int stage, int column)
{
    if (g_rouletteData)
        for (const CRouletteData::Prize& prize : g_rouletteData->Prizes())
            if (prize.stage == stage && prize.column == column)
                return PrizeRecord(prize.itemId, prize.amount);
    return ITEM_RECORD{};
}

ITEM_RECORD CRoulletteMgr::WonPrize() const
{
    ITEM_RECORD won;
    if (g_rouletteData)
        for (const CRouletteData::Prize& prize : g_rouletteData->Prizes())
            if (prize.stage == m_stage && prize.column == m_resultColumn)
                won = PrizeRecord(prize.itemId, prize.amount);
    return won;
}
