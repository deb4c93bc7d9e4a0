#include "data/sprite/CSpriteDataInfoMgr.h"

#include "data/sprite/SpriteActionRows.h"
#include "foundation/text/CodePageText.h"

#include <cstring>
#include <new>
#include <utility>

CSpriteDataInfoMgr* g_spriteDataInfoMgr = nullptr;

namespace
{

// Action files are named in the Korean code page whatever the system's page is.
constexpr int kKeyCodePage = 949;

std::string KeyOf(const char* utf8Name)
{
    std::string key;
    Utf8ToMultiByte(&key, utf8Name, kKeyCodePage);
    return key;
}

// The value at index of the name's row; null for a name the table doesn't hold or an
// index outside the row, a negative one included.
template <typename Table>
const typename Table::mapped_type::value_type* Find(const Table& table, const std::string& actName,
                                                    int32_t index)
{
    const auto it = table.find(actName);
    if (it == table.end() || static_cast<uint32_t>(index) >= it->second.size())
        return nullptr;
    return &it->second[static_cast<uint32_t>(index)];
}

} // namespace

CSpriteDataInfoMgr::CSpriteDataInfoMgr()
    : m_isReady(true)
{
}

bool CSpriteDataInfoMgr::CreateInstance()
{
    if (g_spriteDataInfoMgr)
        return false;
    auto* mgr = new (std::nothrow) CSpriteDataInfoMgr;
    if (!mgr)
        return false;
    if (!mgr->m_isReady)
    {
        delete mgr;
        return false;
    }
    g_spriteDataInfoMgr = mgr;
    return true;
}

void CSpriteDataInfoMgr::DestroyInstance()
{
    delete g_spriteDataInfoMgr;
    g_spriteDataInfoMgr = nullptr;
}

bool CSpriteDataInfoMgr::Init()
{
    BuildFrameCountTable();
    BuildFrameDelayTable();
    return true;
}

void CSpriteDataInfoMgr::BuildFrameCountTable()
{
    const auto byDirection = SpriteActionRows::CountsByDirection();
    for (const SpriteActionRows::Row& row : SpriteActionRows::Rows())
    {
        std::vector<int32_t> counts(static_cast<size_t>(row.actions) * 8);
        for (size_t i = 0; i < counts.size(); ++i)
            counts[i] = row.counts[i / 8];
        for (const SpriteActionRows::CountByDirection& d : byDirection)
            if (std::strcmp(d.name, row.name) == 0 && d.action < row.actions)
                for (size_t dir = 0; dir < 8; ++dir)
                    counts[size_t{d.action} * 8 + dir] = d.counts[dir];
        // A name already present keeps its first row.
        m_frameCounts.try_emplace(KeyOf(row.name), std::move(counts));
    }
}

void CSpriteDataInfoMgr::BuildFrameDelayTable()
{
    // The delay values come grouped by sprite in the order of the rows, so one pass
    // over both hands each row its own.
    const auto delays = SpriteActionRows::Delays();
    size_t next = 0;
    for (const SpriteActionRows::Row& row : SpriteActionRows::Rows())
    {
        std::vector<float> ticks(static_cast<size_t>(row.actions) * 8, SpriteActionRows::kDefaultDelay);
        for (; next < delays.size() && std::strcmp(delays[next].name, row.name) == 0; ++next)
        {
            const SpriteActionRows::Delay& d = delays[next];
            if (d.action >= row.actions)
                continue;
            for (size_t dir = 0; dir < 8; ++dir)
                if (d.directions & (1u << dir))
                    ticks[size_t{d.action} * 8 + dir] = d.ticks;
        }
        m_frameDelays.try_emplace(KeyOf(row.name), std::move(ticks));
    }
}

int32_t CSpriteDataInfoMgr::GetFrameCount(const std::string& actName, int32_t index) const
{
    const int32_t* count = Find(m_frameCounts, actName, index);
    return count ? *count : 0;
}

float CSpriteDataInfoMgr::GetFrameDelay(const std::string& actName, int32_t index) const
{
    const float* delay = Find(m_frameDelays, actName, index);
    return delay ? *delay : 0.0f;
}

bool CSpriteDataInfoMgr::IsFrameCountDifferent(const std::string& actName, int32_t index, int32_t value) const
{
    const int32_t* count = Find(m_frameCounts, actName, index);
    return count && *count != value;
}
