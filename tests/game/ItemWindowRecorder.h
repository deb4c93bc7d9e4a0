#pragma once

#include "foundation/data/ITEM_RECORD.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIWindowMgr.h"
#include "tests/support/UIWindowFactoryAccess.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

// Windows the item tests read: each registered id is made as a window that keeps every
// message it gets, with a copy of a text or an item record the message points to.
class ItemWindowRecorder
{
public:
    struct Message
    {
        int window = 0;
        int msg = 0;
        intptr_t a = 0, b = 0, c = 0, d = 0;
        std::string text;                 // message 36's and 31's text, the storage's title
        std::optional<ITEM_RECORD> item;  // message 34's record
    };

    explicit ItemWindowRecorder(std::initializer_list<int> ids) : m_ids(ids)
    {
        for (int id : m_ids)
        {
            g_windowMgr.DeleteWindow(id);
            UIWindowFactory::Register(id, [this, id](const UIWindowIdRow&) { return new Wnd(this, id); });
        }
    }
    ~ItemWindowRecorder()
    {
        for (int id : m_ids)
        {
            g_windowMgr.DeleteWindow(id);
            TestAccess<UIWindowFactory>::Remove(id);
        }
    }

    // The messages of one window as "msg(a,b)" in order.
    std::vector<std::string> Of(int window) const
    {
        std::vector<std::string> out;
        for (const Message& m : messages)
            if (m.window == window)
                out.push_back(std::to_string(m.msg) + "(" + std::to_string(m.a) + "," + std::to_string(m.b) + ")");
        return out;
    }

    // The titles the storage window was given, in order.
    std::vector<std::string> StorageTitles() const
    {
        std::vector<std::string> out;
        for (const Message& m : messages)
            if (m.window == kStorageWindow && m.msg == kStorageTitleMsg)
                out.push_back(m.text);
        return out;
    }

    std::vector<Message> messages;

private:
    // Its message 31 carries an item id, not a text.
    static constexpr int kMakeableListWindow = 79;
    // The item-obtained window, whose message 34 hands the obtained record.
    static constexpr int kItemRecordOn34Window = 58;
    // The storage window, whose message 124 carries its title.
    static constexpr int kStorageWindow = 33;
    static constexpr int kStorageTitleMsg = 124;

    class Wnd : public UIWindow
    {
    public:
        Wnd(ItemWindowRecorder* owner, int id) : m_owner(owner), m_id(id) {}
        int64_t SendMsg(UIWindow*, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d) override
        {
            Message m{m_id, msg, a, b, c, d, {}, {}};
            // Pointers are copied and kept as 0, so the numbers compare across runs.
            if (msg == 36 && b)
            {
                m.text = reinterpret_cast<const char*>(b);
                m.b = 0;
            }
            if ((msg == 31 && m_id != kMakeableListWindow && a) || (msg == kStorageTitleMsg && m_id == kStorageWindow))
            {
                m.text = reinterpret_cast<const char*>(a);
                m.a = 0;
            }
            // Message 34 is also the window manager's layout message when a window is
            // made: only the windows that are handed a record with it read one.
            if (msg == 34 && m_id != kItemRecordOn34Window)
                return 0;
            if (msg == 34 && a)
            {
                m.item = *reinterpret_cast<const ITEM_RECORD*>(a);
                m.a = 0;
            }
            m_owner->messages.push_back(m);
            return 0;
        }

    private:
        ItemWindowRecorder* m_owner;
        int m_id;
    };

    std::vector<int> m_ids;
};
