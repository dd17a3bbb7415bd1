// Knowledge objects (parameters and formulas) of copied features: a copy must not share
// its parameters with its source, or changing one would change the other.
#include <map>

#include "QELFormula.h"
#include "QELISpecAttrKey.h"
#include "QELSpecObject.h"
#include "QELSpecPaste.h"
#include "QELWskParm.h"

namespace {

// Calls visit(key, position, value) for each external value of the feature.
template <class Visit>
void ForEachExternal(QELSpecObject* feature, Visit visit) {
  for (QELSpecAttrKey* k : feature->AttributeKeys()) {
    if (k->ValueKind() != QELAttrKind::External) continue;
    QELISpecAttrKey_var key(feature->GetAttrKey(k->Name().c_str()), QELAdopt);
    int first = k->IsList() ? 1 : 0, last = k->IsList() ? feature->GetListSize(key) : 0;
    for (int position = first; position <= last; ++position) {
      QELBaseUnknown_var value(feature->GetExternalObject(key, position), QELAdopt);
      if (value) visit(key, position, value);
    }
  }
}

QELFormula* FormulaOf(const QELBaseUnknown_var& value) {
  return dynamic_cast<QELFormula*>(value ? value->GetImpl() : nullptr);
}

class KnowledgeCopies {
 public:
  explicit KnowledgeCopies(const QELBaseUnknown_Associations& table) : _table(table) {}

  void AddParameter(QELWskParm* source) {
    if (_parameters.count(source)) return;
    QELWskParm* copy = source->Duplicate();
    // A parameter made for a copied feature belongs to its copy.
    if (QELBaseUnknown_var owner = _table.IsAssociatedTo(source->GetOwner())) copy->SetOwner(owner);
    _parameters[source] = QELBaseUnknown_var(copy, QELAdopt);
  }

  // What a copy holds instead of a value its source holds; empty to keep the value.
  QELBaseUnknown_var Replacement(const QELBaseUnknown_var& value) {
    if (QELWskParm* parameter = QELWskParm::Find(value)) return Find(_parameters, parameter);
    QELFormula* formula = FormulaOf(value);
    if (!formula || !_parameters.count(formula->GetOutput())) return {};
    if (QELBaseUnknown_var done = Find(_formulas, formula)) return done;
    QELFormula* copy = formula->Duplicate([this](QELWskParm* p) { return Mapped(p); });
    if (!copy) return {};
    return _formulas[formula] = QELBaseUnknown_var(copy, QELAdopt);
  }

 private:
  template <class Key>
  static QELBaseUnknown_var Find(const std::map<Key*, QELBaseUnknown_var>& table, Key* key) {
    auto found = table.find(key);
    return found == table.end() ? QELBaseUnknown_var() : found->second;
  }
  QELWskParm* Mapped(QELWskParm* parameter) {
    QELWskParm* copy = QELWskParm::Find(Find(_parameters, parameter));
    return copy ? copy : parameter;
  }

  const QELBaseUnknown_Associations& _table;
  std::map<QELWskParm*, QELBaseUnknown_var> _parameters;
  std::map<QELFormula*, QELBaseUnknown_var> _formulas;
};

}  // namespace

void QELSpecPaste::CopyKnowledge(const std::vector<std::pair<QELSpecObject*, QELSpecObject*>>& copies,
                                 const QELBaseUnknown_Associations& table) {
  KnowledgeCopies knowledge(table);
  // Every parameter first: a formula is copied over the parameters of all the copies.
  for (auto& [source, copy] : copies)
    ForEachExternal(source, [&](QELISpecAttrKey*, int, const QELBaseUnknown_var& value) {
      if (QELWskParm* parameter = QELWskParm::Find(value)) knowledge.AddParameter(parameter);
    });
  for (auto& [source, copy] : copies)
    ForEachExternal(copy, [&, target = copy](QELISpecAttrKey* key, int position, const QELBaseUnknown_var& value) {
      if (QELBaseUnknown_var replacement = knowledge.Replacement(value))
        target->SetExternalObject(key, replacement, position);
    });
}
