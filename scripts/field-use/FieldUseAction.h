#pragma once

#include "clang/Frontend/FrontendAction.h"

#include <memory>
#include <string>
#include <vector>

namespace fielduse
{

// The plugin is written in clang's own terms.
using namespace clang;

class FieldUseAction : public PluginASTAction
{
protected:
    std::unique_ptr<ASTConsumer> CreateASTConsumer(CompilerInstance& ci, StringRef) override;

    bool ParseArgs(const CompilerInstance& ci, const std::vector<std::string>& args) override;

    ActionType getActionType() override { return AddBeforeMainAction; }

private:
    std::string m_root;
};

} // namespace fielduse
