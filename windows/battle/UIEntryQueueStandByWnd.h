#pragma once

#include "ui/UIFrameWnd.h"

#include <array>
#include <cstdint>
#include <string>

class UITextViewer;

// The standby dialog of the entry queue (209): the queue applied for, the places the
// queue needs and the player's place in the line, with a button that withdraws the
// application and one that only closes the dialog. Opened by an accepted application or a
// standby notice, whose message fills it again in place. Enter and Escape do nothing.
class UIEntryQueueStandByWnd : public UIFrameWnd
{
public:
    static constexpr int kCancelId = 0;
    static constexpr int kCloseId = 1;

    // Sizes, places and fills the dialog; the window factory calls it as it makes it.
    void Build();
    void OnDraw() override;
    // 6: a button; the standby notice's message fills the lines (a: the queue name as a
    // NUL-terminated text, b: the capacity, c: the reported count). Every message answers 0.
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    void SetQueueInfo(const std::string& queueName, int capacity, int reportedCount);

    const std::string& QueueName() const { return m_queueName; }
    int Capacity() const { return m_capacity; }
    int ReportedCount() const { return m_reportedCount; }
    const std::array<std::string, 3>& Lines() const { return m_lines; }

private:
    std::string m_queueName;
    int32_t m_capacity = 0;
    int32_t m_reportedCount = 0;
    UITextViewer* m_viewer = nullptr;
    std::array<std::string, 3> m_lines;
};
