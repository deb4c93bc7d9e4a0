#include "ui/UIWindowFactory.h"

#include "ui/UICandidateWnd.h"
#include "ui/UICompositionWnd.h"
#include "ui/UIKeyStrokeWnd.h"
#include "ui/UIPlaceholderWnd.h"
#include "ui/UIWindowIdTable.h"

#include <map>

namespace
{

std::map<int, UIWindowFactory::Creator>& Creators()
{
    static std::map<int, UIWindowFactory::Creator> creators;
    return creators;
}

} // namespace

void UIWindowFactory::Register(int id, Creator creator)
{
    Creators()[id] = std::move(creator);
}

void UIWindowFactory::Unregister(int id)
{
    Creators().erase(id);
}

bool UIWindowFactory::HasCreator(int id)
{
    return Creators().count(id) != 0;
}

UIWindow* UIWindowFactory::Construct(const UIWindowIdRow& row)
{
    auto it = Creators().find(row.id);
    if (it != Creators().end())
        if (UIWindow* w = it->second(row))
            return w;
    // The input-method windows belong to the framework itself.
    switch (row.id)
    {
    case 51:
        return new UICandidateWnd;
    case 52:
        return new UICompositionWnd;
    case 85:
        return new UIKeyStrokeWnd;
    default:
        return new UIPlaceholderWnd(row);
    }
}
