#include "ui/UIWindowFactory.h"

#include "ui/UICandidateWnd.h"
#include "ui/UICompositionWnd.h"
#include "ui/UIKeyStrokeWnd.h"
#include "ui/UIPlaceholderWnd.h"
#include "ui/UIWindowIdTable.h"

#include <map>

std::map<int, UIWindowFactory::Creator>& UIWindowFactory::Creators()
{
    static std::map<int, Creator> creators;
    return creators;
}

namespace
{

UIWindowFactory::PictureCreator& PictureCreatorSlot()
{
    static UIWindowFactory::PictureCreator creator;
    return creator;
}

} // namespace

void UIWindowFactory::Register(int id, Creator creator)
{
    Creators()[id] = std::move(creator);
}

bool UIWindowFactory::HasCreator(int id)
{
    return Creators().count(id) != 0;
}

namespace
{

// The input-method windows belong to the framework itself.
struct FrameworkWindow
{
    int id;
    UIWindow* (*make)();
};
const FrameworkWindow kFrameworkWindows[] = {
    {51, []() -> UIWindow* { return new UICandidateWnd; }},
    {52, []() -> UIWindow* { return new UICompositionWnd; }},
    {85, []() -> UIWindow* { return new UIKeyStrokeWnd; }},
};

const FrameworkWindow* FindFrameworkWindow(int id)
{
    for (const FrameworkWindow& w : kFrameworkWindows)
        if (w.id == id)
            return &w;
    return nullptr;
}

} // namespace

UIWindow* UIWindowFactory::Construct(const UIWindowIdRow& row)
{
    auto it = Creators().find(row.id);
    if (it != Creators().end())
        if (UIWindow* w = it->second(row))
            return w;
    if (const FrameworkWindow* framework = FindFrameworkWindow(row.id))
        return framework->make();
    return new UIPlaceholderWnd(row);
}

bool UIWindowFactory::IsPlaceholder(int id)
{
    return !HasCreator(id) && !FindFrameworkWindow(id);
}

void UIWindowFactory::RegisterPicture(PictureCreator creator)
{
    PictureCreatorSlot() = std::move(creator);
}

UIWindow* UIWindowFactory::ConstructPicture(const std::string& picture, int repeat)
{
    if (const PictureCreator& creator = PictureCreatorSlot())
        if (UIWindow* w = creator(picture, repeat))
            return w;
    auto* placeholder = new UIPlaceholderWnd("", "UIRPImageWnd");
    placeholder->SetPicture(picture);
    return placeholder;
}
