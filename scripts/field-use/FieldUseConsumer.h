#pragma once

#include "TreePaths.h"

#include "clang/AST/ASTConsumer.h"
#include "clang/Frontend/CompilerInstance.h"

#include <memory>
#include <string>
#include <vector>

namespace fielduse
{

// The plugin is written in clang's own terms.
using namespace clang;

class FieldUseConsumer : public ASTConsumer
{
public:
    FieldUseConsumer(CompilerInstance& ci, std::string root) : m_ci(ci), m_root(std::move(root)) {}

    // Only the declarations of this unit in the tree are walked: the standard headers (and
    // the precompiled header) stay unread.
    bool HandleTopLevelDecl(DeclGroupRef group) override;

    void HandleTranslationUnit(ASTContext& ctx) override;

private:
    CompilerInstance& m_ci;
    std::string m_root;
    std::unique_ptr<TreePaths> m_paths;
    std::vector<Decl*> m_decls;
};

} // namespace fielduse
