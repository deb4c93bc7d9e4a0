#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class UITVBitmapButton;
class UITVTextButton;

// One node of a tree view: a folder or a leaf with its row buttons and its children in
// the order they were added. The tree owns its nodes; the buttons are the tree's children.
struct UITreeNode
{
    static constexpr size_t kMaxName = 349; // a 350-byte text with its end

    UITreeNode* self = nullptr;
    uint8_t expanded = 0;
    std::string name;
    uint8_t draggable = 0;
    uint8_t folder = 0;
    int32_t value = 0;
    UITreeNode* parent = nullptr;
    UITVBitmapButton* collapseButton = nullptr;
    UITVBitmapButton* expandButton = nullptr;
    UITVTextButton* labelButton = nullptr;
    std::map<int32_t, UITreeNode*> children;
    int32_t childCount = 0;
    std::vector<UITreeNode*> extra;
};
