// The interface's state in replays: one layout setting and the private state of the
// open windows, as tagged blocks the game mode keeps as replay chunks.
#include "ui/UIWindowMgr.h"

#include "foundation/data/TaggedBlock.h"
#include "ui/UIWindow.h"

namespace
{

enum ReplayTag : uint16_t
{
    kSettingsBegin = 25000,
    kSettingsEnd = 25001,
    kDragAll = 25010,
    kStatesBegin = 20000,
    kStatesEnd = 20001,
    kStateOfWindow = 20100, // + the window id
    kLastRestoredState = 20499,
    kReservedBegin = 26000,
    kReservedEnd = 26001,
};

// A window's private state reaches it as this message (data, length).
constexpr int kStateMessage = 123;

} // namespace

std::vector<uint8_t> UIWindowMgr::WriteSettingsBlocks() const
{
    std::vector<uint8_t> out;
    AppendTaggedMarker(out, kSettingsBegin);
    AppendTaggedValue<int32_t>(out, kDragAll, m_switches.isDragAll);
    AppendTaggedMarker(out, kSettingsEnd);
    return out;
}

std::vector<uint8_t> UIWindowMgr::WriteWindowStateBlocks() const
{
    std::vector<uint8_t> out;
    AppendTaggedMarker(out, kStatesBegin);
    for (UIWindow* w : m_windowList)
    {
        const auto id = static_cast<unsigned>(w->m_id);
        if (id >= static_cast<unsigned>(kWindowFlagIds) || GetWindowFlag(7, id) == 0)
            continue;
        const std::vector<uint8_t> state = w->GetReplayState();
        AppendTaggedBlock(out, static_cast<uint16_t>(kStateOfWindow + id), state.data(), state.size());
    }
    AppendTaggedMarker(out, kStatesEnd);
    return out;
}

std::vector<uint8_t> UIWindowMgr::WriteReservedBlocks() const
{
    std::vector<uint8_t> out;
    AppendTaggedMarker(out, kReservedBegin);
    AppendTaggedMarker(out, kReservedEnd);
    return out;
}

// A replay file is outside input: a group whose blocks run past their chunk or give a
// negative length is refused whole (-1).
int UIWindowMgr::ReadSettingsBlocks(const std::vector<uint8_t>& v)
{
    std::vector<TaggedRecord> records;
    const int end = ParseTaggedGroup(v.data(), v.size(), kSettingsBegin, &records);
    if (end < 0)
        return -1;
    for (const TaggedRecord& r : records)
        if (r.tag == kDragAll)
            CopyTaggedValue(r, &m_switches.isDragAll);
    return end;
}

int UIWindowMgr::ReadWindowStateBlocks(const std::vector<uint8_t>& v)
{
    std::vector<TaggedRecord> records;
    const int end = ParseTaggedGroup(v.data(), v.size(), kStatesBegin, &records);
    if (end < 0)
        return -1;
    for (const TaggedRecord& r : records)
    {
        if (r.tag < kStateOfWindow || r.tag > kLastRestoredState)
            continue;
        const int id = r.tag - kStateOfWindow;
        // Only the windows that write their state are made from a file: a replay cannot
        // open any other window.
        if (GetWindowFlag(7, static_cast<unsigned>(id)) == 0)
            continue;
        UIWindow* w = MakeWindow(id);
        if (!w || r.length == 0)
            continue;
        // The window gets a copy of its own, as long as the block says and no longer.
        std::vector<uint8_t> state(r.data, r.data + r.length);
        w->SendMsg(nullptr, kStateMessage, reinterpret_cast<intptr_t>(state.data()),
                   static_cast<intptr_t>(state.size()));
    }
    return end;
}

int UIWindowMgr::SkipReservedBlocks(const std::vector<uint8_t>& v) const
{
    return ParseTaggedGroup(v.data(), v.size(), kReservedBegin, nullptr);
}
