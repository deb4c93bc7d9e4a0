// A clang plugin that lists, for one translation unit, the fields of the tree's own records,
// its global variables and every access of them, each access marked as a read, a write or
// both. scripts/check-field-use.py runs it over the product sources (syntax only) and
// puts the units' lists together.
//
//   clang++ <flags> -fsyntax-only -fplugin=field_use_plugin.so
//           -fplugin-arg-fielduse-root=<source tree> <source>
//
// Lines on standard output, one fact each (paths relative to the root):
//   F <record> <field> <file>:<line> <flags> [<record held> ...]
//   V <variable> <file>:<line> <flags> [<record held> ...]
//   A <marks> <record>::<field> or <variable> <file>:<line>
// Marks: R a read, W a write, Z a write that stores the declaration's own starting value
// (a reset, which the check does not count as giving the field a value).
// Flags: "c" const, constexpr or a reference (never written after construction), "o" an
// object of one of the tree's records (its own fields are what count), "-" neither. The
// records held are those of the tree that the field or variable holds by value, itself or
// as an element of a standard container (never through a pointer).
//
// How an access counts, read from the expression around it:
// - written: the left side of an assignment or a compound assignment, ++ or --, an
//   aggregate initialiser's explicit value, a constructor's member initialiser that is not
//   a constant, or a standard container's mutator (push_back, insert, clear, ...); a write
//   of an element or a member of it writes it too. A result used further is also a read.
// - read and written (either may happen): its address taken as a pointer to non-const,
//   bound to a non-const reference (a variable, a parameter, a range-for variable, a
//   returned reference), a pointer or an iterator into it (data(), begin(), ...) handed to
//   a call, a non-const member function of the tree's own classes, or a context this
//   plugin does not know.
// - read: everything else (converted to a value, bound to a const reference, a const
//   member function).
// Unevaluated operands (sizeof, decltype, noexcept) are no access. A declaration's own
// initialiser is no write.

#pragma once

#include "TreePaths.h"

#include "clang/AST/ASTContext.h"
#include "clang/AST/Expr.h"
#include "clang/AST/ExprCXX.h"
#include "clang/AST/ParentMapContext.h"
#include "clang/AST/RecursiveASTVisitor.h"
#include "llvm/ADT/APSInt.h"
#include "llvm/ADT/DenseSet.h"
#include "llvm/ADT/StringSet.h"
#include "llvm/Support/raw_ostream.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace fielduse
{

// The plugin is written in clang's own terms.
using namespace clang;

enum Access : unsigned
{
    kNone = 0,
    kRead = 1,
    kWrite = 2,
    kBoth = 3,
    // A write that stores the value the declaration starts with: a reset, not a fact.
    kReset = 4,
};

class FieldUseVisitor : public clang::RecursiveASTVisitor<FieldUseVisitor>
{
public:
    FieldUseVisitor(ASTContext& ctx, TreePaths& paths) : m_ctx(ctx), m_sm(ctx.getSourceManager()), m_paths(paths) {}

    bool shouldVisitTemplateInstantiations() const { return true; }

    bool VisitCXXRecordDecl(CXXRecordDecl* rd);

    bool VisitVarDecl(VarDecl* vd);

    bool VisitMemberExpr(MemberExpr* me);

    bool VisitDeclRefExpr(DeclRefExpr* dre);

    // An aggregate's explicit values write their fields; value-initialised and defaulted
    // ones do not.
    bool VisitInitListExpr(InitListExpr* ile);

    // A constructor's member initialiser writes its field unless it is a constant, which is
    // as good as the declaration's own initialiser.
    bool TraverseConstructorInitializer(CXXCtorInitializer* init);

    void Flush();

private:
    // One line of a declaration: its head ("F record field" or "V variable"), place, flags
    // and the records it holds.
    void Declared(const std::string& head, SourceLocation loc, QualType type, bool constexprVar);

    void WriteByInit(FieldDecl* fd, Expr* init);

    void Record(const std::string& key, unsigned access, SourceLocation loc);

    // The integer a scalar field or variable starts with: its initialiser's value, or 0
    // for a scalar without one (globals start at 0, and the records here are made with
    // braces or by value).
    std::optional<llvm::APSInt> InitialValue(const ValueDecl* d) const;

    std::optional<llvm::APSInt> IntegerOf(const Expr* e) const;

    // A plain assignment of the declaration's own starting value is marked a reset.
    unsigned Reset(const Expr* access, unsigned kind, const std::optional<llvm::APSInt>& initial) const;

    std::string TreeFile(SourceLocation loc) const { return m_paths.TreeFile(loc); }

    std::string Where(SourceLocation loc) const;

    bool IsTreeField(const FieldDecl* fd) const;

    // Variables of static storage declared in the tree: globals and static members, not
    // the statics of a function.
    bool IsTreeVariable(const VarDecl* vd) const;

    std::string RecordName(const RecordDecl* rd) const;

    // The qualified name as one word, an anonymous namespace named after its file.
    std::string QualifiedName(const NamedDecl* d) const;

    // A static member is named as a field of its record, a global by its qualified name.
    std::string VariableKey(const VarDecl* vd) const;

    std::string FieldKey(const FieldDecl* fd) const { return RecordName(fd->getParent()) + "::" + fd->getName().str(); }

    std::string Flags(QualType t, bool constexprVar) const;

    bool IsTreeRecord(const CXXRecordDecl* rd) const;

    // The tree's records a type holds by value: itself, an array's element, a standard
    // container's elements; not what a pointer, a smart pointer or a function points to.
    std::vector<std::string> Held(QualType t) const;

    void HeldInto(QualType t, std::set<std::string>& out, int depth) const;

    const Stmt* Parent(const DynTypedNode& node, DynTypedNode* parentNode) const;

    static bool IsNonConstRef(QualType t);

    // Whether the value of an expression is used, or it stands as a statement of its own.
    bool Used(const Expr* e) const;

    unsigned UsedAsRead(const Expr* e) const { return Used(e) ? kRead : kNone; }

    // How a parameter of this type takes its argument.
    static unsigned ByParameter(QualType t) { return IsNonConstRef(t) ? kBoth : kRead; }

    unsigned ByCallArgument(const CallExpr* call, const Stmt* arg) const;

    // The object of a member function call: const members read, the standard library's
    // mutators write, its accessors pass the question on to the result's use.
    unsigned ByMethod(const CXXMethodDecl* method, const Expr* call, bool* passOn) const;

    const FunctionDecl* EnclosingFunctionReturnType(DynTypedNode node, QualType* type) const;

    unsigned Classify(const Expr* start) const;

    unsigned ByDeclParent(const DynTypedNode& parentNode, const Stmt* current) const;

    ASTContext& m_ctx;
    SourceManager& m_sm;
    TreePaths& m_paths;
    llvm::raw_ostream& m_out = llvm::outs();
    std::set<std::string> m_lines;
    llvm::StringSet<> m_recordsSeen;
    llvm::DenseSet<const InitListExpr*> m_initListsSeen;
};

} // namespace fielduse
