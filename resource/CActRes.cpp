#include "resource/CActRes.h"

#include "foundation/file/CByteReader.h"
#include "foundation/file/CFile.h"
#include "foundation/shell/ErrorBox.h"
#include "resource/CResMgr.h"
#include "resource/CSprRes.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace
{

constexpr uint16_t kActMagic = 0x4341;
constexpr uint16_t kActNewestVersion = 0x205;
constexpr size_t kEventNameBytes = 40;

void ActShowBox(const std::string& text)
{
    ShowErrorBox(text.c_str(), 0);
}

size_t ClipBytes(int version)
{
    if (version < 0x200)
        return 16;
    if (version < 0x204)
        return 32;
    return version >= 0x205 ? 44 : 36;
}

// Moves a stored centre to the image's top-left corner: (v - c(n) * zoom) / zoom with
// c(n) = n/2 rounded up, truncated toward 0. A zero or unusable zoom keeps the value.
void Centre(int32_t& v, int32_t n, float zoom)
{
    const float half = static_cast<float>(n / 2 + n % 2);
    const float moved = (static_cast<float>(v) - half * zoom) / zoom;
    if (zoom != 0.0f && std::isfinite(moved) && std::fabs(moved) < 2.0e9f)
        v = static_cast<int32_t>(moved);
}

} // namespace

const std::vector<CMotion>& CActRes::GetMotionList(int action) const
{
    static const std::vector<CMotion> empty;
    const auto at = static_cast<unsigned>(action);
    return at < m_actions.size() ? m_actions[at] : empty;
}

const CMotion& CActRes::GetMotion(int action, int motion) const
{
    static const CMotion empty;
    const std::vector<CMotion>& motions = GetMotionList(action);
    if (motions.empty())
        return empty;
    const auto at = static_cast<unsigned>(motion);
    return at < motions.size() ? motions[at] : motions.front();
}

int CActRes::GetMotionCount(int action) const
{
    const size_t count = GetMotionList(action).size();
    return count ? static_cast<int>(count) : 1;
}

float CActRes::GetDelay(int action) const
{
    const auto at = static_cast<unsigned>(action);
    return at < m_delays.size() ? m_delays[at] : kDefaultDelay;
}

const std::string& CActRes::GetEventName(int index) const
{
    static const std::string empty;
    const auto at = static_cast<unsigned>(index);
    return at < m_events.size() ? m_events[at] : empty;
}

void CActRes::Reset()
{
    m_actions.clear();
    m_events.clear();
}

bool CActRes::Damaged(const char* name)
{
    ActShowBox(std::string("Act :: Damaged file : ") + name);
    Reset();
    return false;
}

bool CActRes::Load(const char* fileName)
{
    CFile file;
    if (!file.Open(fileName, CFile::kModeRead, true, false))
    {
        ActShowBox(std::string("Cannot find File : ") + fileName);
        return false;
    }
    return LoadFromMemory(fileName, reinterpret_cast<const uint8_t*>(file.GetBuffer()), file.GetSize());
}

bool CActRes::LoadFromMemory(const char* name, const uint8_t* data, size_t size)
{
    const char* base = name;
    for (const char* p = name; *p; ++p)
        if (*p == '\\' || *p == '/')
            base = p + 1;
    m_fileName = base;

    CByteReader in(data, size);
    uint16_t magic = 0;
    uint16_t version = 0;
    uint16_t actionCount = 0;
    if (!in.U16(magic) || magic != kActMagic)
    {
        ActShowBox("Illegal file format");
        ActShowBox(name);
        return false;
    }
    if (!in.U16(version) || !in.U16(actionCount) || !in.Skip(10))
        return Damaged(name);
    if (version > kActNewestVersion)
    {
        ActShowBox("Unsupported Version. Content may be corrupted");
        return false;
    }

    Reset();
    m_actions.resize(actionCount);
    m_delays.assign(actionCount, kDefaultDelay);
    m_maxClips = 0;
    const size_t clipBytes = ClipBytes(version);
    std::vector<std::pair<int32_t, int32_t>> storedSizes;

    for (auto& motions : m_actions)
    {
        int32_t motionCount = 0;
        if (!in.I32(motionCount))
            return Damaged(name);
        if (motionCount < 0)
            motionCount = 0;
        // Each motion takes at least its two areas and its clip count.
        if (static_cast<size_t>(motionCount) > in.Remaining() / 36)
            return Damaged(name);
        motions.resize(motionCount);
        for (CMotion& motion : motions)
        {
            int32_t clipCount = 0;
            for (uint32_t& v : motion.range1)
                in.U32(v);
            for (uint32_t& v : motion.range2)
                in.U32(v);
            if (!in.I32(clipCount) || clipCount < 0 || static_cast<size_t>(clipCount) > in.Remaining() / clipBytes)
                return Damaged(name);
            motion.numClips = clipCount;
            if (clipCount > m_maxClips)
                m_maxClips = clipCount;
            const int32_t kept = clipCount < CMotion::kMaxClips ? clipCount : CMotion::kMaxClips;
            motion.sprClips.resize(kept);
            for (int32_t c = 0; c < clipCount; ++c)
            {
                CSprClip clip;
                in.I32(clip.x);
                in.I32(clip.y);
                in.I32(clip.sprIndex);
                in.I32(clip.flags);
                if (version >= 0x200)
                {
                    in.Bytes(clip.color, 4);
                    in.F32(clip.xZoom);
                    if (version >= 0x204)
                        in.F32(clip.yZoom);
                    else
                        clip.yZoom = clip.xZoom;
                    in.I32(clip.angle);
                    in.I32(clip.clipType);
                }
                std::pair<int32_t, int32_t> stored{0, 0};
                if (version >= 0x205)
                {
                    in.I32(stored.first);
                    in.I32(stored.second);
                }
                if (c < kept)
                {
                    motion.sprClips[c] = clip;
                    storedSizes.push_back(stored);
                }
            }
            motion.eventId = -1;
            if (version >= 0x200)
            {
                int32_t eventId = -1;
                in.I32(eventId);
                motion.eventId = version == 0x200 ? -1 : eventId;
            }
            if (version >= 0x203)
            {
                int32_t attachCount = 0;
                if (!in.I32(attachCount) || attachCount < 0 ||
                    static_cast<size_t>(attachCount) > in.Remaining() / 16)
                    return Damaged(name);
                motion.attachCount = attachCount;
                motion.attachInfo.resize(attachCount);
                for (CAttachPoint& point : motion.attachInfo)
                {
                    in.Skip(4);
                    in.I32(point.x);
                    in.I32(point.y);
                    in.I32(point.attr);
                }
            }
            if (!in.Ok())
                return Damaged(name);
        }
    }

    if (version >= 0x201)
    {
        int32_t eventCount = 0;
        if (!in.I32(eventCount) || eventCount < 0 || static_cast<size_t>(eventCount) > in.Remaining() / kEventNameBytes)
            return Damaged(name);
        for (int32_t i = 0; i < eventCount; ++i)
        {
            const char* field = reinterpret_cast<const char*>(in.Raw(kEventNameBytes));
            m_events.emplace_back(field, strnlen(field, kEventNameBytes));
        }
    }
    if (version >= 0x202)
    {
        for (float& delay : m_delays)
            in.F32(delay);
        if (!in.Ok())
            return Damaged(name);
    }

    if (version >= 0x200)
        Normalise(name, version, storedSizes);
    return true;
}

void CActRes::Normalise(const char* name, int version, const std::vector<std::pair<int32_t, int32_t>>& sizes)
{
    const CSprRes* sheet = nullptr;
    if (version < 0x205)
    {
        bool needed = false;
        for (const auto& motions : m_actions)
            for (const CMotion& motion : motions)
                for (const CSprClip& clip : motion.sprClips)
                    needed = needed || clip.sprIndex != -1;
        const size_t length = std::strlen(name);
        if (!needed || length < 4)
            return;
        const std::string sheetName = std::string(name, length - 4) + ".spr";
        sheet = dynamic_cast<const CSprRes*>(CResMgr::GetInstance()->Get(sheetName.c_str()));
        if (!sheet)
            return;
    }
    size_t at = 0;
    for (auto& motions : m_actions)
    {
        for (CMotion& motion : motions)
        {
            for (CSprClip& clip : motion.sprClips)
            {
                const auto stored = sizes[at++];
                if (clip.sprIndex == -1)
                    continue;
                int32_t w = stored.first;
                int32_t h = stored.second;
                if (sheet)
                {
                    const SprImg* img = sheet->GetImage(clip.clipType, clip.sprIndex);
                    if (!img)
                        continue;
                    w = img->width * (img->halvedWidth + 1);
                    h = img->height * (img->halvedHeight + 1);
                }
                Centre(clip.x, w, clip.xZoom);
                Centre(clip.y, h, clip.yZoom);
            }
        }
    }
}
