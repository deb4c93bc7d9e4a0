// A clang plugin that lists, for one translation unit, the fields of the tree's own records,
// its global variables and every access of them, each access marked as a read, a write or
// both. scripts/check-field-use.py runs it over the product sources (syntax only) and
// puts the units' lists together.
//
//   clang++ <flags> -fsyntax-only -fplugin=FieldUsePlugin.so
//           -fplugin-arg-fielduse-root=<source tree> <source>
//
// Lines on standard output, one fact each (paths relative to the root):
//   F <record> <field> <file>:<line> <flags> [<record held> ...]
//   V <variable> <file>:<line> <flags> [<record held> ...]
//   A <R|W|RW> <record>::<field> or <variable> <file>:<line>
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
//   returned reference), a non-const member function of the tree's own classes, or a
//   context this plugin does not know.
// - read: everything else (converted to a value, bound to a const reference, a const
//   member function).
// Unevaluated operands (sizeof, decltype, noexcept) are no access. A declaration's own
// initialiser is no write.

#include "clang/AST/ASTConsumer.h"
#include "clang/AST/ASTContext.h"
#include "clang/AST/Expr.h"
#include "clang/AST/ExprCXX.h"
#include "clang/AST/ParentMapContext.h"
#include "clang/AST/RecursiveASTVisitor.h"
#include "clang/AST/StmtCXX.h"
#include "clang/Basic/SourceManager.h"
#include "clang/Frontend/CompilerInstance.h"
#include "clang/Frontend/FrontendPluginRegistry.h"
#include "llvm/ADT/DenseMap.h"
#include "llvm/ADT/DenseSet.h"
#include "llvm/ADT/StringSet.h"
#include "llvm/Support/raw_ostream.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

using namespace clang;

namespace
{

enum Access : unsigned
{
    kNone = 0,
    kRead = 1,
    kWrite = 2,
    kBoth = 3,
    // A write that stores the value the declaration starts with: a reset, not a fact.
    kReset = 4,
};

// Members of the standard containers, strings, smart pointers, optionals and atomics that
// change the object and give back nothing of its old content.
const llvm::StringSet<> kMutators = {
    "clear", "push_back", "emplace_back", "push_front", "emplace_front", "pop_back", "pop_front",
    "insert", "insert_or_assign", "emplace", "emplace_hint", "try_emplace", "erase", "assign",
    "resize", "reserve", "shrink_to_fit", "swap", "fill", "append", "reset", "store", "set",
    "push", "pop", "splice", "remove", "remove_if", "unique", "sort", "merge", "reverse",
    "replace", "operator=", "operator+=", "operator-=", "operator|=", "operator&=", "operator^="};

// Non-const members that hand out a reference, a pointer or an iterator into the object: how
// the result is used tells the access.
const llvm::StringSet<> kAccessors = {
    "operator[]", "at", "front", "back", "begin", "end", "rbegin", "rend", "data", "find",
    "lower_bound", "upper_bound", "equal_range", "operator*", "operator->", "value", "get",
    "c_str", "str", "first", "second"};

// The file of a location relative to the tree's root, empty outside the tree and in its
// build folder; one lookup per file.
class TreePaths
{
public:
    TreePaths(const SourceManager& sm, std::string root) : m_sm(sm), m_root(std::move(root)) {}

    std::string TreeFile(SourceLocation loc)
    {
        if (loc.isInvalid())
            return {};
        FileID id = m_sm.getFileID(m_sm.getExpansionLoc(loc));
        auto found = m_files.find(id);
        if (found != m_files.end())
            return found->second;
        std::string rel;
        if (const FileEntry* entry = m_sm.getFileEntryForID(id))
        {
            StringRef name = entry->tryGetRealPathName();
            if (name.empty())
                name = entry->getName();
            if (name.startswith(m_root))
            {
                rel = name.drop_front(m_root.size()).str();
                if (StringRef(rel).startswith("build/") || StringRef(rel).startswith("build-"))
                    rel.clear();
            }
        }
        m_files.try_emplace(id, rel);
        return rel;
    }

private:
    const SourceManager& m_sm;
    std::string m_root;
    llvm::DenseMap<FileID, std::string> m_files;
};

class FieldUseVisitor : public RecursiveASTVisitor<FieldUseVisitor>
{
public:
    FieldUseVisitor(ASTContext& ctx, TreePaths& paths) : m_ctx(ctx), m_sm(ctx.getSourceManager()), m_paths(paths) {}

    bool shouldVisitTemplateInstantiations() const { return true; }

    bool VisitCXXRecordDecl(CXXRecordDecl* rd)
    {
        if (!rd->isThisDeclarationADefinition() || rd->isLambda() || isa<ClassTemplateSpecializationDecl>(rd))
            return true;
        std::string file = TreeFile(rd->getLocation());
        if (file.empty())
            return true;
        std::string name = RecordName(rd);
        if (!m_recordsSeen.insert(name).second)
            return true;
        for (FieldDecl* fd : rd->fields())
        {
            if (fd->getName().empty())
                continue;
            QualType t = fd->getType();
            std::string flags = Flags(t, false);
            m_out << "F " << name << ' ' << fd->getName() << ' ' << Where(fd->getLocation()) << ' ' << flags;
            for (const std::string& held : Held(t))
                m_out << ' ' << held;
            m_out << '\n';
        }
        // Static data members count as the record's fields.
        for (Decl* d : rd->decls())
        {
            auto* vd = dyn_cast<VarDecl>(d);
            if (!vd || !vd->isStaticDataMember())
                continue;
            m_out << "F " << name << ' ' << vd->getName() << ' ' << Where(vd->getLocation()) << ' '
                  << Flags(vd->getType(), vd->isConstexpr());
            for (const std::string& held : Held(vd->getType()))
                m_out << ' ' << held;
            m_out << '\n';
        }
        return true;
    }

    bool VisitVarDecl(VarDecl* vd)
    {
        if (!IsTreeVariable(vd) || vd->isStaticDataMember() || vd != vd->getCanonicalDecl())
            return true;
        QualType t = vd->getType();
        m_out << "V " << vd->getQualifiedNameAsString() << ' ' << Where(vd->getLocation()) << ' '
              << Flags(t, vd->isConstexpr());
        for (const std::string& held : Held(t))
            m_out << ' ' << held;
        m_out << '\n';
        return true;
    }

    bool VisitMemberExpr(MemberExpr* me)
    {
        ValueDecl* d = me->getMemberDecl();
        if (auto* fd = dyn_cast<FieldDecl>(d))
        {
            if (IsTreeField(fd))
                Record(FieldKey(fd), Reset(me, Classify(me), InitialValue(fd)), me->getMemberLoc());
        }
        else if (auto* vd = dyn_cast<VarDecl>(d))
        {
            if (IsTreeVariable(vd))
                Record(VariableKey(vd), Reset(me, Classify(me), InitialValue(vd)), me->getMemberLoc());
        }
        return true;
    }

    bool VisitDeclRefExpr(DeclRefExpr* dre)
    {
        ValueDecl* d = dre->getDecl();
        if (auto* vd = dyn_cast<VarDecl>(d))
        {
            if (IsTreeVariable(vd))
                Record(VariableKey(vd), Reset(dre, Classify(dre), InitialValue(vd)), dre->getLocation());
        }
        else if (auto* fd = dyn_cast<FieldDecl>(d))
        {
            // A pointer to member: what it reaches is not followed.
            if (IsTreeField(fd))
                Record(FieldKey(fd), kBoth, dre->getLocation());
        }
        return true;
    }

    // An aggregate's explicit values write their fields; value-initialised and defaulted
    // ones do not.
    bool VisitInitListExpr(InitListExpr* ile)
    {
        InitListExpr* sem = ile->isSemanticForm() ? ile : ile->getSemanticForm();
        if (!sem || !m_initListsSeen.insert(sem).second)
            return true;
        const auto* rd = sem->getType()->getAsCXXRecordDecl();
        if (!rd || !rd->hasDefinition() || TreeFile(rd->getLocation()).empty())
            return true;
        if (rd->isUnion())
        {
            if (FieldDecl* fd = sem->getInitializedFieldInUnion(); fd && sem->getNumInits() == 1)
                WriteByInit(fd, sem->getInit(0));
            return true;
        }
        unsigned index = rd->getNumBases();
        for (FieldDecl* fd : rd->fields())
        {
            if (index >= sem->getNumInits())
                break;
            if (!fd->isUnnamedBitfield())
                WriteByInit(fd, sem->getInit(index++));
        }
        return true;
    }

    // A constructor's member initialiser writes its field unless it is a constant, which is
    // as good as the declaration's own initialiser.
    bool TraverseConstructorInitializer(CXXCtorInitializer* init)
    {
        if (FieldDecl* fd = init->getMember(); fd && init->isWritten() && IsTreeField(fd))
        {
            Expr* e = init->getInit();
            bool constant = false;
            if (e)
            {
                Expr* inner = e->IgnoreImplicit();
                if (auto* ctor = dyn_cast<CXXConstructExpr>(inner))
                    constant = ctor->getNumArgs() == 0 || inner->isEvaluatable(m_ctx);
                else
                    constant = isa<ParenListExpr>(inner) || isa<InitListExpr>(inner) ? false : inner->isEvaluatable(m_ctx);
                if (auto* list = dyn_cast<InitListExpr>(inner))
                    constant = list->getNumInits() == 0;
            }
            if (!constant)
                Record(FieldKey(fd), kWrite, init->getSourceLocation());
        }
        return RecursiveASTVisitor::TraverseConstructorInitializer(init);
    }

    void Flush()
    {
        for (const std::string& line : m_lines)
            m_out << line << '\n';
        m_out.flush();
    }

private:
    void WriteByInit(FieldDecl* fd, Expr* init)
    {
        if (!init || isa<ImplicitValueInitExpr>(init) || isa<CXXDefaultInitExpr>(init) || isa<NoInitExpr>(init))
            return;
        // A member of class type left out of the braces is default-constructed.
        if (const auto* ctor = dyn_cast<CXXConstructExpr>(init->IgnoreImplicit());
            ctor && (ctor->getNumArgs() == 0 || isa<CXXDefaultArgExpr>(ctor->getArg(0))))
            return;
        if (IsTreeField(fd))
            Record(FieldKey(fd), kWrite, init->getBeginLoc());
    }

    void Record(const std::string& key, unsigned access, SourceLocation loc)
    {
        if (access == kNone)
            return;
        std::string where = Where(loc);
        if (where.empty())
            return;
        std::string mark;
        if (access & kRead)
            mark += 'R';
        if (access & kWrite)
            mark += (access & kReset) ? 'Z' : 'W';
        m_lines.insert("A " + mark + ' ' + key + ' ' + where);
    }

    // The integer a scalar field or variable starts with: its initialiser's value, or 0
    // for a scalar without one (globals start at 0, and the records here are made with
    // braces or by value).
    std::optional<llvm::APSInt> InitialValue(const ValueDecl* d) const
    {
        QualType t = d->getType();
        if (!t->isIntegralOrEnumerationType() && !t->isPointerType() && !t->isBooleanType())
            return std::nullopt;
        const Expr* init = nullptr;
        if (const auto* fd = dyn_cast<FieldDecl>(d))
            init = fd->getInClassInitializer();
        else if (const auto* vd = dyn_cast<VarDecl>(d))
            init = vd->getAnyInitializer();
        if (!init)
            return llvm::APSInt::get(0);
        return IntegerOf(init);
    }

    std::optional<llvm::APSInt> IntegerOf(const Expr* e) const
    {
        if (e->isValueDependent() || e->isTypeDependent())
            return std::nullopt;
        e = e->IgnoreParenImpCasts();
        if (const auto* list = dyn_cast<InitListExpr>(e))
        {
            if (list->getNumInits() == 0)
                return llvm::APSInt::get(0);
            if (list->getNumInits() != 1)
                return std::nullopt;
            e = list->getInit(0)->IgnoreParenImpCasts();
        }
        if (e->getType()->isNullPtrType() || isa<CXXNullPtrLiteralExpr>(e) || isa<GNUNullExpr>(e))
            return llvm::APSInt::get(0);
        Expr::EvalResult result;
        if (!e->EvaluateAsInt(result, m_ctx))
            return std::nullopt;
        return result.Val.getInt();
    }

    // A plain assignment of the declaration's own starting value is marked a reset.
    unsigned Reset(const Expr* access, unsigned kind, const std::optional<llvm::APSInt>& initial) const
    {
        if (!(kind & kWrite) || !initial)
            return kind;
        DynTypedNode node = DynTypedNode::create(*access);
        DynTypedNode parentNode;
        const Stmt* parent = Parent(node, &parentNode);
        while (parent && isa<ParenExpr>(parent))
        {
            node = parentNode;
            parent = Parent(node, &parentNode);
        }
        const auto* assign = dyn_cast_or_null<BinaryOperator>(parent);
        if (!assign || assign->getOpcode() != BO_Assign || assign->getLHS()->IgnoreParens() != access)
            return kind;
        std::optional<llvm::APSInt> value = IntegerOf(assign->getRHS());
        if (!value || !llvm::APSInt::isSameValue(*value, *initial))
            return kind;
        return kind | kReset;
    }

    std::string TreeFile(SourceLocation loc) const { return m_paths.TreeFile(loc); }

    std::string Where(SourceLocation loc) const
    {
        std::string file = TreeFile(loc);
        if (file.empty())
            return {};
        return file + ':' + std::to_string(m_sm.getExpansionLineNumber(loc));
    }

    bool IsTreeField(const FieldDecl* fd) const
    {
        const RecordDecl* rd = fd->getParent();
        if (const auto* cxx = dyn_cast<CXXRecordDecl>(rd); cxx && cxx->isLambda())
            return false;
        return !fd->getName().empty() && !TreeFile(rd->getLocation()).empty();
    }

    // Variables of static storage declared in the tree: globals and static members, not
    // the statics of a function.
    bool IsTreeVariable(const VarDecl* vd) const
    {
        if (!vd->hasGlobalStorage() || vd->isStaticLocal() || isa<ParmVarDecl>(vd))
            return false;
        if (!vd->getDeclContext()->isFileContext() && !vd->isStaticDataMember())
            return false;
        return !TreeFile(vd->getCanonicalDecl()->getLocation()).empty();
    }

    std::string RecordName(const RecordDecl* rd) const
    {
        if (const auto* spec = dyn_cast<ClassTemplateSpecializationDecl>(rd))
            rd = spec->getSpecializedTemplate()->getTemplatedDecl();
        if (rd->getIdentifier())
            return rd->getQualifiedNameAsString();
        // An unnamed record is named after its first field's place.
        std::string outer;
        if (const auto* parent = dyn_cast<RecordDecl>(rd->getDeclContext()))
            outer = RecordName(parent) + "::";
        return outer + "(unnamed@" + std::to_string(m_sm.getExpansionLineNumber(rd->getLocation())) + ")";
    }

    // A static member is named as a field of its record, a global by its qualified name.
    std::string VariableKey(const VarDecl* vd) const
    {
        if (vd->isStaticDataMember())
            if (const auto* rd = dyn_cast<RecordDecl>(vd->getDeclContext()))
                return RecordName(rd) + "::" + vd->getName().str();
        return vd->getQualifiedNameAsString();
    }

    std::string FieldKey(const FieldDecl* fd) const { return RecordName(fd->getParent()) + "::" + fd->getName().str(); }

    std::string Flags(QualType t, bool constexprVar) const
    {
        if (constexprVar || t.isConstQualified() || t->isReferenceType())
            return "c";
        QualType element = m_ctx.getBaseElementType(t);
        if (element.isConstQualified())
            return "c";
        if (const auto* rd = element->getAsCXXRecordDecl(); rd && IsTreeRecord(rd))
            return "o";
        return "-";
    }

    bool IsTreeRecord(const CXXRecordDecl* rd) const
    {
        if (const auto* spec = dyn_cast<ClassTemplateSpecializationDecl>(rd))
            rd = spec->getSpecializedTemplate()->getTemplatedDecl();
        return !rd->isLambda() && !TreeFile(rd->getLocation()).empty();
    }

    // The tree's records a type holds by value: itself, an array's element, a standard
    // container's elements; not what a pointer, a smart pointer or a function points to.
    std::vector<std::string> Held(QualType t) const
    {
        std::set<std::string> out;
        HeldInto(t, out, 0);
        return {out.begin(), out.end()};
    }

    void HeldInto(QualType t, std::set<std::string>& out, int depth) const
    {
        if (depth > 6 || t.isNull())
            return;
        t = m_ctx.getBaseElementType(t.getCanonicalType());
        const auto* rd = t->getAsCXXRecordDecl();
        if (!rd)
            return;
        if (rd->isInStdNamespace())
        {
            static const llvm::StringSet<> kPointing = {"unique_ptr", "shared_ptr", "weak_ptr", "function",
                                                        "reference_wrapper", "basic_string_view", "span"};
            if (kPointing.contains(rd->getName()))
                return;
            if (const auto* spec = dyn_cast<ClassTemplateSpecializationDecl>(rd))
                for (const TemplateArgument& arg : spec->getTemplateArgs().asArray())
                    if (arg.getKind() == TemplateArgument::Type)
                        HeldInto(arg.getAsType(), out, depth + 1);
            return;
        }
        if (IsTreeRecord(rd))
            out.insert(RecordName(rd));
    }

    const Stmt* Parent(const DynTypedNode& node, DynTypedNode* parentNode) const
    {
        DynTypedNodeList parents = m_ctx.getParents(node);
        if (parents.empty())
            return nullptr;
        *parentNode = parents[0];
        return parents[0].get<Stmt>();
    }

    static bool IsNonConstRef(QualType t)
    {
        if (const auto* ref = t->getAs<ReferenceType>())
            return !ref->getPointeeType().isConstQualified();
        return false;
    }

    // Whether the value of an expression is used, or it stands as a statement of its own.
    bool Used(const Expr* e) const
    {
        DynTypedNode node = DynTypedNode::create(*e);
        for (int guard = 0; guard < 64; ++guard)
        {
            DynTypedNode parentNode;
            const Stmt* parent = Parent(node, &parentNode);
            if (!parent)
                return parentNode.get<Decl>() != nullptr;
            if (isa<ParenExpr>(parent) || isa<ExprWithCleanups>(parent) || isa<FullExpr>(parent))
            {
                node = parentNode;
                continue;
            }
            if (const auto* cast = dyn_cast<CastExpr>(parent))
                return cast->getCastKind() != CK_ToVoid;
            if (const auto* bin = dyn_cast<BinaryOperator>(parent); bin && bin->getOpcode() == BO_Comma)
            {
                if (bin->getLHS() == node.get<Stmt>())
                    return false;
                node = parentNode;
                continue;
            }
            if (isa<CompoundStmt>(parent) || isa<LabelStmt>(parent) || isa<SwitchCase>(parent))
                return false;
            if (const auto* s = dyn_cast<IfStmt>(parent))
                return s->getCond() == node.get<Stmt>();
            if (const auto* s = dyn_cast<ForStmt>(parent))
                return s->getCond() == node.get<Stmt>();
            if (const auto* s = dyn_cast<WhileStmt>(parent))
                return s->getCond() == node.get<Stmt>();
            if (const auto* s = dyn_cast<DoStmt>(parent))
                return s->getCond() == node.get<Stmt>();
            if (isa<CXXForRangeStmt>(parent))
                return false;
            return true;
        }
        return true;
    }

    unsigned UsedAsRead(const Expr* e) const { return Used(e) ? kRead : kNone; }

    // How a parameter of this type takes its argument.
    static unsigned ByParameter(QualType t) { return IsNonConstRef(t) ? kBoth : kRead; }

    unsigned ByCallArgument(const CallExpr* call, const Stmt* arg) const
    {
        const FunctionDecl* fn = call->getDirectCallee();
        unsigned index = 0;
        for (; index < call->getNumArgs(); ++index)
            if (call->getArg(index) == arg)
                break;
        if (index == call->getNumArgs())
            return kRead; // the callee
        const auto* method = fn ? dyn_cast<CXXMethodDecl>(fn) : nullptr;
        if (isa<CXXOperatorCallExpr>(call) && method && !method->isStatic())
        {
            if (index == 0)
                return kBoth; // handled by the caller
            --index;
        }
        const FunctionProtoType* proto = nullptr;
        if (fn)
            proto = fn->getType()->getAs<FunctionProtoType>();
        else if (const Expr* callee = call->getCallee())
        {
            QualType ct = callee->IgnoreParenImpCasts()->getType();
            if (const auto* p = ct->getAs<PointerType>())
                ct = p->getPointeeType();
            proto = ct->getAs<FunctionProtoType>();
        }
        if (!proto)
            return kBoth;
        if (index >= proto->getNumParams())
            return kRead; // through "..."
        return ByParameter(proto->getParamType(index));
    }

    // The object of a member function call: const members read, the standard library's
    // mutators write, its accessors pass the question on to the result's use.
    unsigned ByMethod(const CXXMethodDecl* method, const Expr* call, bool* passOn) const
    {
        *passOn = false;
        if (!method || method->isStatic() || method->isConst())
            return kRead;
        const CXXRecordDecl* rd = method->getParent();
        bool standard = rd->isInStdNamespace();
        std::string name = method->getNameAsString();
        if (method->isCopyAssignmentOperator() || method->isMoveAssignmentOperator())
            return kWrite | UsedAsRead(call);
        if (standard && kMutators.contains(name))
            return kWrite | (!method->getReturnType()->isVoidType() ? UsedAsRead(call) : kNone);
        if (standard && kAccessors.contains(name))
        {
            *passOn = true;
            return kNone;
        }
        if (!standard && (name == "operator=" || name == "operator+=" || name == "operator-=" || name == "operator|=" ||
                          name == "operator&="))
            return kWrite | UsedAsRead(call);
        return kBoth;
    }

    const FunctionDecl* EnclosingFunctionReturnType(DynTypedNode node, QualType* type) const
    {
        for (int guard = 0; guard < 256; ++guard)
        {
            DynTypedNodeList parents = m_ctx.getParents(node);
            if (parents.empty())
                return nullptr;
            node = parents[0];
            if (const auto* lambda = node.get<LambdaExpr>())
            {
                *type = lambda->getCallOperator()->getReturnType();
                return lambda->getCallOperator();
            }
            if (const auto* fn = node.get<FunctionDecl>())
            {
                *type = fn->getReturnType();
                return fn;
            }
        }
        return nullptr;
    }

    unsigned Classify(const Expr* start) const
    {
        DynTypedNode node = DynTypedNode::create(*start);
        for (int guard = 0; guard < 64; ++guard)
        {
            const Stmt* current = node.get<Stmt>();
            DynTypedNode parentNode;
            const Stmt* parent = Parent(node, &parentNode);
            if (!parent)
                return ByDeclParent(parentNode, current);
            if (isa<ParenExpr>(parent) || isa<MaterializeTemporaryExpr>(parent) || isa<CXXBindTemporaryExpr>(parent) ||
                isa<ConstantExpr>(parent) || isa<ExprWithCleanups>(parent))
            {
                node = parentNode;
                continue;
            }
            if (isa<UnaryExprOrTypeTraitExpr>(parent) || isa<CXXNoexceptExpr>(parent) ||
                isa<CXXTypeidExpr>(parent))
                return kNone;
            if (const auto* cast = dyn_cast<ImplicitCastExpr>(parent))
            {
                switch (cast->getCastKind())
                {
                case CK_LValueToRValue:
                    return kRead;
                case CK_NoOp:
                case CK_DerivedToBase:
                case CK_UncheckedDerivedToBase:
                case CK_BaseToDerived:
                    node = parentNode;
                    continue;
                case CK_ArrayToPointerDecay:
                {
                    DynTypedNode upNode;
                    const Stmt* up = Parent(parentNode, &upNode);
                    if (const auto* sub = dyn_cast_or_null<ArraySubscriptExpr>(up); sub && sub->getBase() == cast)
                    {
                        node = upNode;
                        continue;
                    }
                    QualType pointee = cast->getType()->getPointeeType();
                    if (!pointee.isNull() && pointee.isConstQualified())
                        return kRead;
                    // A decayed array passed on: what the callee does with it is not known.
                    unsigned further = Classify(cast);
                    return further == kRead ? kBoth : further | kRead;
                }
                default:
                    return kRead;
                }
            }
            if (const auto* cast = dyn_cast<ExplicitCastExpr>(parent))
            {
                if (cast->getCastKind() == CK_ToVoid)
                    return kRead;
                if (IsNonConstRef(cast->getTypeAsWritten()))
                {
                    node = parentNode;
                    continue;
                }
                if (cast->getCastKind() == CK_NoOp || cast->getCastKind() == CK_DerivedToBase ||
                    cast->getCastKind() == CK_UncheckedDerivedToBase)
                {
                    if (cast->isGLValue())
                    {
                        node = parentNode;
                        continue;
                    }
                }
                return kRead;
            }
            if (const auto* me = dyn_cast<MemberExpr>(parent))
            {
                if (me->getBase() != current)
                    return kRead;
                if (const auto* method = dyn_cast<CXXMethodDecl>(me->getMemberDecl()))
                {
                    DynTypedNode callNode;
                    const Stmt* call = Parent(parentNode, &callNode);
                    const auto* mc = dyn_cast_or_null<CXXMemberCallExpr>(call);
                    if (!mc)
                        return method->isConst() ? kRead : kBoth; // a bound member used otherwise
                    bool passOn = false;
                    unsigned access = ByMethod(method, mc, &passOn);
                    if (!passOn)
                        return access;
                    node = callNode;
                    continue;
                }
                if (me->isArrow())
                    return kRead;
                node = parentNode;
                continue;
            }
            if (const auto* sub = dyn_cast<ArraySubscriptExpr>(parent))
            {
                if (sub->getBase() == current)
                {
                    node = parentNode;
                    continue;
                }
                return kRead;
            }
            if (const auto* un = dyn_cast<UnaryOperator>(parent))
            {
                switch (un->getOpcode())
                {
                case UO_PreInc:
                case UO_PreDec:
                case UO_PostInc:
                case UO_PostDec:
                    return kWrite | UsedAsRead(un);
                case UO_AddrOf:
                {
                    QualType pointee = un->getType()->getPointeeType();
                    if (!pointee.isNull() && pointee.isConstQualified())
                        return kRead;
                    return kBoth;
                }
                case UO_Extension:
                    node = parentNode;
                    continue;
                default:
                    return kRead;
                }
            }
            if (const auto* bin = dyn_cast<BinaryOperator>(parent))
            {
                if (bin->isAssignmentOp() && bin->getLHS() == current)
                    return kWrite | UsedAsRead(bin);
                if (bin->getOpcode() == BO_Comma)
                {
                    if (bin->getRHS() == current)
                    {
                        node = parentNode;
                        continue;
                    }
                    return kRead;
                }
                return kRead;
            }
            if (const auto* cond = dyn_cast<AbstractConditionalOperator>(parent))
            {
                if (cond->getCond() == current)
                    return kRead;
                node = parentNode;
                continue;
            }
            if (const auto* op = dyn_cast<CXXOperatorCallExpr>(parent))
            {
                const auto* method = dyn_cast_or_null<CXXMethodDecl>(op->getDirectCallee());
                if (method && !method->isStatic() && op->getNumArgs() > 0 && op->getArg(0) == current)
                {
                    bool passOn = false;
                    unsigned access = ByMethod(method, op, &passOn);
                    if (!passOn)
                        return access;
                    // The result of operator-> is a pointer into the object: a member
                    // reached through it is the object's own.
                    if (op->getOperator() == OO_Arrow)
                    {
                        DynTypedNode upNode;
                        const Stmt* up = Parent(parentNode, &upNode);
                        if (const auto* me = dyn_cast_or_null<MemberExpr>(up))
                        {
                            if (isa<FieldDecl>(me->getMemberDecl()))
                            {
                                node = upNode;
                                continue;
                            }
                        }
                        return kBoth;
                    }
                    node = parentNode;
                    continue;
                }
                const FunctionDecl* fn = op->getDirectCallee();
                if (fn && !method && op->getNumArgs() > 0 && op->getArg(0) == current && op->isAssignmentOp() &&
                    fn->getNumParams() > 0 && IsNonConstRef(fn->getParamDecl(0)->getType()))
                    return kWrite | UsedAsRead(op);
                return ByCallArgument(op, current);
            }
            if (const auto* call = dyn_cast<CallExpr>(parent))
                return ByCallArgument(call, current);
            if (const auto* ctor = dyn_cast<CXXConstructExpr>(parent))
            {
                const CXXConstructorDecl* decl = ctor->getConstructor();
                for (unsigned i = 0; i < ctor->getNumArgs(); ++i)
                    if (ctor->getArg(i) == current)
                        return decl && i < decl->getNumParams() ? ByParameter(decl->getParamDecl(i)->getType())
                                                                : kRead;
                return kRead;
            }
            if (isa<InitListExpr>(parent))
            {
                // A reference member of an aggregate bound to it.
                return IsNonConstRef(current ? cast<Expr>(current)->getType() : QualType()) ? kBoth : kRead;
            }
            if (isa<ReturnStmt>(parent))
            {
                QualType type;
                if (EnclosingFunctionReturnType(parentNode, &type))
                    return IsNonConstRef(type) ? kBoth : kRead;
                return kBoth;
            }
            if (isa<CXXForRangeStmt>(parent))
                return kRead;
            if (isa<IfStmt>(parent) || isa<WhileStmt>(parent) || isa<DoStmt>(parent) || isa<ForStmt>(parent) ||
                isa<SwitchStmt>(parent) || isa<CXXDeleteExpr>(parent) || isa<CXXThrowExpr>(parent) ||
                isa<CXXNewExpr>(parent) || isa<CompoundStmt>(parent) || isa<LambdaExpr>(parent))
                return kRead;
            if (isa<CXXDependentScopeMemberExpr>(parent) || isa<UnresolvedMemberExpr>(parent) ||
                isa<ParenListExpr>(parent) || isa<CXXUnresolvedConstructExpr>(parent))
                return kBoth;
            return kBoth;
        }
        return kBoth;
    }

    unsigned ByDeclParent(const DynTypedNode& parentNode, const Stmt* current) const
    {
        if (const auto* vd = parentNode.get<VarDecl>())
        {
            if (vd->isImplicit() && vd->getName().startswith("__range"))
            {
                // A range-for: the loop variable tells whether the elements may change.
                DynTypedNode node = parentNode;
                for (int guard = 0; guard < 4; ++guard)
                {
                    DynTypedNodeList parents = m_ctx.getParents(node);
                    if (parents.empty())
                        break;
                    node = parents[0];
                    if (const auto* loop = node.get<CXXForRangeStmt>())
                        return IsNonConstRef(loop->getLoopVariable()->getType()) ? kBoth : kRead;
                }
                return kBoth;
            }
            return IsNonConstRef(vd->getType()) ? kBoth : kRead;
        }
        if (const auto* fd = parentNode.get<FieldDecl>())
            return IsNonConstRef(fd->getType()) ? kBoth : kRead;
        if (const auto* init = parentNode.get<CXXCtorInitializer>())
        {
            if (init->getMember())
                return IsNonConstRef(init->getMember()->getType()) ? kBoth : kRead;
            return kRead;
        }
        if (parentNode.get<TypeLoc>() || parentNode.get<QualType>())
            return kNone; // decltype
        (void)current;
        return kBoth;
    }

    ASTContext& m_ctx;
    SourceManager& m_sm;
    TreePaths& m_paths;
    llvm::raw_ostream& m_out = llvm::outs();
    std::set<std::string> m_lines;
    llvm::StringSet<> m_recordsSeen;
    llvm::DenseSet<const InitListExpr*> m_initListsSeen;
};

class FieldUseConsumer : public ASTConsumer
{
public:
    FieldUseConsumer(CompilerInstance& ci, std::string root) : m_ci(ci), m_root(std::move(root)) {}

    // Only the declarations of this unit in the tree are walked: the standard headers (and
    // the precompiled header) stay unread.
    bool HandleTopLevelDecl(DeclGroupRef group) override
    {
        if (!m_paths)
            m_paths = std::make_unique<TreePaths>(m_ci.getSourceManager(), m_root);
        for (Decl* d : group)
            if (!m_paths->TreeFile(d->getLocation()).empty())
                m_decls.push_back(d);
        return true;
    }

    void HandleTranslationUnit(ASTContext& ctx) override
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

private:
    CompilerInstance& m_ci;
    std::string m_root;
    std::unique_ptr<TreePaths> m_paths;
    std::vector<Decl*> m_decls;
};

class FieldUseAction : public PluginASTAction
{
protected:
    std::unique_ptr<ASTConsumer> CreateASTConsumer(CompilerInstance& ci, StringRef) override
    {
        return std::make_unique<FieldUseConsumer>(ci, m_root);
    }

    bool ParseArgs(const CompilerInstance& ci, const std::vector<std::string>& args) override
    {
        for (const std::string& arg : args)
        {
            if (StringRef(arg).startswith("root="))
                m_root = arg.substr(5);
            else
            {
                ci.getDiagnostics().Report(ci.getDiagnostics().getCustomDiagID(
                    DiagnosticsEngine::Error, "fielduse: unknown argument '%0'"))
                    << arg;
                return false;
            }
        }
        if (m_root.empty())
        {
            ci.getDiagnostics().Report(
                ci.getDiagnostics().getCustomDiagID(DiagnosticsEngine::Error, "fielduse: root=<source tree> is needed"));
            return false;
        }
        if (m_root.back() != '/')
            m_root += '/';
        return true;
    }

    ActionType getActionType() override { return AddBeforeMainAction; }

private:
    std::string m_root;
};

} // namespace

static FrontendPluginRegistry::Add<FieldUseAction> kFieldUse("fielduse", "lists fields and their reads and writes");
