#include "FieldUseVisitor.h"

#include "clang/AST/StmtCXX.h"

#include <algorithm>

using namespace clang;

namespace fielduse
{

namespace
{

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

// Accessors whose result points into the object (a pointer or an iterator): what a callee
// does through it is not known.
const llvm::StringSet<> kPointingAccessors = {"data", "begin", "end", "rbegin", "rend", "find", "lower_bound",
                                              "upper_bound"};

// Whether a value handed to a call lets the callee change the object it came from: a
// pointer to non-const, or an iterator (a record) given by value.
bool PointsIntoObject(const Expr* e)
{
    QualType t = e->getType();
    if (const auto* ptr = t->getAs<PointerType>())
        return !ptr->getPointeeType().isConstQualified();
    return t->isRecordType();
}

} // namespace

bool FieldUseVisitor::VisitCXXRecordDecl(CXXRecordDecl* rd)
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
        Declared("F " + name + ' ' + fd->getName().str(), fd->getLocation(), fd->getType(), false);
    }
    // Static data members count as the record's fields.
    for (Decl* d : rd->decls())
    {
        auto* vd = dyn_cast<VarDecl>(d);
        if (!vd || !vd->isStaticDataMember())
            continue;
        Declared("F " + name + ' ' + vd->getName().str(), vd->getLocation(), vd->getType(), vd->isConstexpr());
    }
    return true;
}

bool FieldUseVisitor::VisitVarDecl(VarDecl* vd)
{
    if (!IsTreeVariable(vd) || vd->isStaticDataMember() || vd != vd->getCanonicalDecl())
        return true;
    Declared("V " + QualifiedName(vd), vd->getLocation(), vd->getType(), vd->isConstexpr());
    return true;
}

void FieldUseVisitor::Declared(const std::string& head, SourceLocation loc, QualType type, bool constexprVar)
{
    m_out << head << ' ' << Where(loc) << ' ' << Flags(type, constexprVar);
    for (const std::string& held : Held(type))
        m_out << ' ' << held;
    m_out << '\n';
}

bool FieldUseVisitor::VisitMemberExpr(MemberExpr* me)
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

bool FieldUseVisitor::VisitDeclRefExpr(DeclRefExpr* dre)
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

bool FieldUseVisitor::VisitInitListExpr(InitListExpr* ile)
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

bool FieldUseVisitor::TraverseConstructorInitializer(CXXCtorInitializer* init)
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

void FieldUseVisitor::Flush()
{
    for (const std::string& line : m_lines)
        m_out << line << '\n';
    m_out.flush();
}

void FieldUseVisitor::WriteByInit(FieldDecl* fd, Expr* init)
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

void FieldUseVisitor::Record(const std::string& key, unsigned access, SourceLocation loc)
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

std::optional<llvm::APSInt> FieldUseVisitor::InitialValue(const ValueDecl* d) const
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

std::optional<llvm::APSInt> FieldUseVisitor::IntegerOf(const Expr* e) const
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

unsigned FieldUseVisitor::Reset(const Expr* access, unsigned kind, const std::optional<llvm::APSInt>& initial) const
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

std::string FieldUseVisitor::Where(SourceLocation loc) const
{
    std::string file = TreeFile(loc);
    if (file.empty())
        return {};
    return file + ':' + std::to_string(m_sm.getExpansionLineNumber(loc));
}

bool FieldUseVisitor::IsTreeField(const FieldDecl* fd) const
{
    const RecordDecl* rd = fd->getParent();
    if (const auto* cxx = dyn_cast<CXXRecordDecl>(rd); cxx && cxx->isLambda())
        return false;
    return !fd->getName().empty() && !TreeFile(rd->getLocation()).empty();
}

bool FieldUseVisitor::IsTreeVariable(const VarDecl* vd) const
{
    if (!vd->hasGlobalStorage() || vd->isStaticLocal() || isa<ParmVarDecl>(vd))
        return false;
    if (!vd->getDeclContext()->isFileContext() && !vd->isStaticDataMember())
        return false;
    return !TreeFile(vd->getCanonicalDecl()->getLocation()).empty();
}

std::string FieldUseVisitor::RecordName(const RecordDecl* rd) const
{
    if (const auto* spec = dyn_cast<ClassTemplateSpecializationDecl>(rd))
        rd = spec->getSpecializedTemplate()->getTemplatedDecl();
    if (rd->getIdentifier())
        return QualifiedName(rd);
    // An unnamed record is named after its first field's place.
    std::string outer;
    if (const auto* parent = dyn_cast<RecordDecl>(rd->getDeclContext()))
        outer = RecordName(parent) + "::";
    return outer + "(unnamed@" + std::to_string(m_sm.getExpansionLineNumber(rd->getLocation())) + ")";
}

std::string FieldUseVisitor::VariableKey(const VarDecl* vd) const
{
    if (vd->isStaticDataMember())
        if (const auto* rd = dyn_cast<RecordDecl>(vd->getDeclContext()))
            return RecordName(rd) + "::" + vd->getName().str();
    return QualifiedName(vd);
}

std::string FieldUseVisitor::QualifiedName(const NamedDecl* d) const
{
    std::string name = d->getQualifiedNameAsString();
    // Two sources may each have an anonymous namespace with a record of the same name:
    // the file tells them apart, and the name stays one word.
    static const std::string kAnonymous = "(anonymous namespace)";
    for (size_t at = name.find(kAnonymous); at != std::string::npos; at = name.find(kAnonymous, at))
    {
        std::string file = "(anonymous@" + TreeFile(d->getLocation()) + ")";
        name.replace(at, kAnonymous.size(), file);
        at += file.size();
    }
    name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
    return name;
}

std::string FieldUseVisitor::Flags(QualType t, bool constexprVar) const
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

bool FieldUseVisitor::IsTreeRecord(const CXXRecordDecl* rd) const
{
    if (const auto* spec = dyn_cast<ClassTemplateSpecializationDecl>(rd))
        rd = spec->getSpecializedTemplate()->getTemplatedDecl();
    return !rd->isLambda() && !TreeFile(rd->getLocation()).empty();
}

std::vector<std::string> FieldUseVisitor::Held(QualType t) const
{
    std::set<std::string> out;
    HeldInto(t, out, 0);
    return {out.begin(), out.end()};
}

void FieldUseVisitor::HeldInto(QualType t, std::set<std::string>& out, int depth) const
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

const Stmt* FieldUseVisitor::Parent(const DynTypedNode& node, DynTypedNode* parentNode) const
{
    DynTypedNodeList parents = m_ctx.getParents(node);
    if (parents.empty())
        return nullptr;
    *parentNode = parents[0];
    return parents[0].get<Stmt>();
}

bool FieldUseVisitor::IsNonConstRef(QualType t)
{
    if (const auto* ref = t->getAs<ReferenceType>())
        return !ref->getPointeeType().isConstQualified();
    return false;
}

bool FieldUseVisitor::Used(const Expr* e) const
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

unsigned FieldUseVisitor::ByCallArgument(const CallExpr* call, const Stmt* arg) const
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

unsigned FieldUseVisitor::ByMethod(const CXXMethodDecl* method, const Expr* call, bool* passOn) const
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

const FunctionDecl* FieldUseVisitor::EnclosingFunctionReturnType(DynTypedNode node, QualType* type) const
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

unsigned FieldUseVisitor::Classify(const Expr* start) const
{
    DynTypedNode node = DynTypedNode::create(*start);
    // Set once the value is a pointer or an iterator into the object (data(), begin(), ...).
    bool pointing = false;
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
            case CK_BitCast:
                // A pointer into the object converted for a call (to void*, ...).
                if (pointing)
                {
                    node = parentNode;
                    continue;
                }
                return kRead;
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
                pointing = kPointingAccessors.contains(method->getNameAsString());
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
        {
            if (pointing && current && PointsIntoObject(cast<Expr>(current)) && call->getCallee() != current)
                return kBoth;
            return ByCallArgument(call, current);
        }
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

unsigned FieldUseVisitor::ByDeclParent(const DynTypedNode& parentNode, const Stmt* current) const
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

} // namespace fielduse
