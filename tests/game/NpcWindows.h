#pragma once

#include "foundation/data/ITEM_RECORD.h"
#include "game/mode/ItemWindowHooks.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIWindowMgr.h"
#include "tests/support/UIWindowFactoryAccess.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

// Windows that keep every message as "msg(a,b)", a menu item's text in place of its
// pointer (a newer dialog text's too), and the records a message 34 or a message 23 with
// a record hands them; an item the market's result list is given shows as "add(rec,price)".
class NpcWindows
{
public:
    explicit NpcWindows(std::initializer_list<int> ids) : m_ids(ids), m_savedAdd(g_itemWindowHooks.addParaResultItem)
    {
        g_itemWindowHooks.addParaResultItem = [this](UIWindow* w, const ITEM_RECORD& item, int price) {
            records.push_back(item);
            m_lines.emplace_back(w ? w->m_id : 0, "add(rec," + std::to_string(price) + ")");
        };
        for (int id : m_ids)
        {
            g_windowMgr.DeleteWindow(id);
            UIWindowFactory::Register(id, [this, id](const UIWindowIdRow&) { return new Wnd(this, id); });
        }
    }
    ~NpcWindows()
    {
        g_itemWindowHooks.addParaResultItem = m_savedAdd;
        for (int id : m_ids)
        {
            g_windowMgr.DeleteWindow(id);
            TestAccess<UIWindowFactory>::Remove(id);
        }
    }
    std::vector<std::string> Of(int id) const
    {
        std::vector<std::string> out;
        for (const auto& [window, line] : m_lines)
            if (window == id)
                out.push_back(line);
        return out;
    }
    void Clear() { m_lines.clear(); }
    std::vector<ITEM_RECORD> records;
    // The windows whose message 23 hands a record (the trade logs), and those whose
    // message 34 does.
    std::vector<int> recordOn23;
    std::vector<int> recordOn34;

private:
    class Wnd : public UIWindow
    {
    public:
        Wnd(NpcWindows* owner, int id) : m_owner(owner), m_id(id) {}
        int64_t SendMsg(UIWindow*, int msg, intptr_t a, intptr_t b, intptr_t, intptr_t) override
        {
            std::string first = std::to_string(a);
            // The texts of the newer dialog's text (26) and menu item (27) messages.
            if ((msg == 26 || msg == 27) && a)
                first = reinterpret_cast<const char*>(a);
            const auto listed = [this](const std::vector<int>& ids) {
                return std::find(ids.begin(), ids.end(), m_id) != ids.end();
            };
            // Message 34 is also the window manager's layout message when a window is
            // made: only the listed windows take records with it.
            if (msg == 34 && !(a && listed(m_owner->recordOn34)))
                return 0;
            if ((msg == 34 || (msg == 23 && listed(m_owner->recordOn23))) && a)
            {
                m_owner->records.push_back(*reinterpret_cast<const ITEM_RECORD*>(a));
                first = "rec";
            }
            m_owner->m_lines.emplace_back(m_id, std::to_string(msg) + "(" + first + "," + std::to_string(b) + ")");
            return 0;
        }

    private:
        NpcWindows* m_owner;
        int m_id;
    };

    std::vector<int> m_ids;
    std::function<void(UIWindow*, const ITEM_RECORD&, int)> m_savedAdd;
    std::vector<std::pair<int, std::string>> m_lines;
};

