#include "FieldUseConsumer.h"

#include "FieldUseVisitor.h"

using namespace clang;

namespace fielduse
{

bool FieldUseConsumer::HandleTopLevelDecl(DeclGroupRef group)
{
    if (!m_paths)
        m_paths = std::make_unique<TreePaths>(m_ci.getSourceManager(), m_root);
    for (Decl* d : group)
        if (!m_paths->TreeFile(d->getLocation()).empty())
            m_decls.push_back(d);
    return true;
}

void FieldUseConsumer::HandleTranslationUnit(ASTContext& ctx)
{
    if (m_ci.getDiagnostics().hasErrorOccurred())
        return;
    if (!m_paths)
        return;
    ctx.setTraversalScope(m_decls);
    FieldUseVisitor visitor(ctx, *m_paths);
    for (Decl* d : m_decls)
        visitor.TraverseDecl(d);
    visitor.Flush();
}

} // namespace fielduse
