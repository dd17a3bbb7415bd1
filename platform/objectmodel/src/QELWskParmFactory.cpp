/*
 * The parameter factory is a code extension of feature containers, start-up containers and
 * features; it makes parameters owned by the object it extends (its GetImpl) and formulas over
 * them. Each Create method builds a parameter holding one reference, sets its value through
 * Valuate and returns it in a handle, letting go of the maker's reference. CreateFormula maps
 * handles back to parameters with QELWskParm::Find before the formula is defined and activated.
 * ListParameters reports the parameters owned by the extended object.
 */
#include "QELWskParmFactory.h"

#include "QELParmDictionary.h"

// Containers of features and of start-ups, and features, offer the factory.
QEL_IMPLEMENT_CLASS(QELWskParmFactory, QELBaseUnknown, CodeExtension, "LiteralFeatures", "QELFeatCont",
                    "QELStartUpCont", "QELSpecObject")

QELWskParm* QELWskParmFactory::MakeParameter(QELBaseUnknown* owner, QELWskMagnitude* magnitude,
                                             const QELUnicodeString& name) {
  // The parameter starts with one reference, which the caller must release or hand over.
  auto* parameter = new QELWskParm(magnitude, name);
  parameter->SetOwner(owner);
  return parameter;
}

QELFormula* QELWskParmFactory::MakeFormula(const QELUnicodeString& name, const QELUnicodeString& comment,
                                           QELWskParm* output, const std::vector<QELWskParm*>& inputs,
                                           const QELUnicodeString& body, QELUnicodeString* error) {
  auto* formula = new QELFormula(name, comment);
  // On a failed definition the formula is released and no object is returned; the reason goes to
  // error when one is asked for.
  if (FAILED(formula->Define(output, inputs, body))) {
    if (error) *error = formula->GetError();
    formula->Release();
    return nullptr;
  }
  formula->Activate();
  // Copied after activation as well, so a successful call still reports whatever error the formula
  // then holds.
  if (error) *error = formula->GetError();
  return formula;
}

HRESULT QELWskParmFactory::Init() {
  // The dictionary is made on first use; asking for it here makes the units current
  // before any parameter is read from text.
  return QELParmDictionary::LengthType() && QELParmDictionary::AngleType() ? S_OK : E_FAIL;
}

// The handle holds its own reference, so the maker's is let go here; the caller must not release
// the parameter again.
QELIWskParm_var QELWskParmFactory::Handed(QELWskParm* parameter) {
  QELIWskParm_var handle(parameter);
  parameter->Release();
  return handle;
}

QELIWskParm_var QELWskParmFactory::CreateString(const QELUnicodeString& name, const QELUnicodeString& value) {
  QELWskParm* p = MakeParameter(GetImpl(), QELParmDictionary::StringType(), name);
  p->Valuate(value);
  return Handed(p);
}

QELIWskParm_var QELWskParmFactory::CreateInteger(const QELUnicodeString& name, int value) {
  QELWskParm* p = MakeParameter(GetImpl(), QELParmDictionary::IntegerType(), name);
  p->Valuate(static_cast<double>(value));
  return Handed(p);
}

QELIWskParm_var QELWskParmFactory::CreateBoolean(const QELUnicodeString& name, int value) {
  QELWskParm* p = MakeParameter(GetImpl(), QELParmDictionary::BooleanType(), name);
  p->Valuate(value != 0 ? 1.0 : 0.0);
  return Handed(p);
}

QELIWskParm_var QELWskParmFactory::CreateLength(const QELUnicodeString& name, double value) {
  QELWskParm* p = MakeParameter(GetImpl(), QELParmDictionary::LengthType(), name);
  // A non-finite value fails in Valuate, which is not checked here: the parameter is still
  // returned, with the reason as its error.
  p->Valuate(value);
  return Handed(p);
}

QELIWskParm_var QELWskParmFactory::CreateAngle(const QELUnicodeString& name, double value) {
  QELWskParm* p = MakeParameter(GetImpl(), QELParmDictionary::AngleType(), name);
  p->Valuate(value);
  return Handed(p);
}

QELIWskParm_var QELWskParmFactory::CreateReal(const QELUnicodeString& name, double value) {
  QELWskParm* p = MakeParameter(GetImpl(), QELParmDictionary::RealType(), name);
  p->Valuate(value);
  return Handed(p);
}

QELIWskParm_var QELWskParmFactory::CreateFromText(const QELUnicodeString& kind, const QELUnicodeString& name,
                                                  const QELUnicodeString& text) {
  QELWskMagnitude* magnitude = QELParmDictionary::FindType(kind);
  // An unknown kind name makes nothing.
  if (!magnitude) return QELIWskParm_var();
  QELWskParm* p = MakeParameter(GetImpl(), magnitude, name);
  // Text that does not parse releases the new parameter and returns an empty handle.
  if (FAILED(p->Valuate(text))) {
    p->Release();
    return QELIWskParm_var();
  }
  return Handed(p);
}

QELIWskRelation_var QELWskParmFactory::CreateFormula(const QELUnicodeString& name, const QELUnicodeString& comment,
                                                     const QELUnicodeString& prefix, const QELIWskParm_var& output,
                                                     const QELListValQELBaseUnknown_var& inputs,
                                                     const QELUnicodeString& body, QELBaseUnknown*, int) {
  // A null output is passed on as null, and so is an output that is not a live parameter.
  QELWskParm* out = output ? QELWskParm::Find(static_cast<QELBaseUnknown*>(output)) : nullptr;
  std::vector<QELWskParm*> in;
  // The list is indexed from 1; any null or unknown input makes no formula at all.
  for (int i = 1; i <= inputs.Size(); ++i) {
    QELWskParm* p = inputs[i] ? QELWskParm::Find(static_cast<QELBaseUnknown*>(inputs[i])) : nullptr;
    if (!p) return QELIWskRelation_var();
    in.push_back(p);
  }
  // The prefix is joined to the body with nothing between them.
  QELFormula* formula = MakeFormula(name, comment, out, in, prefix.ToUTF8() + body.ToUTF8());
  if (!formula) return QELIWskRelation_var();
  QELIWskRelation_var handle(formula);
  formula->Release();
  return handle;
}

HRESULT QELWskParmFactory::ListParameters(QELListValQELBaseUnknown_var& parameters) {
  QELWskParm::ListOwnedBy(GetImpl(), parameters);
  return S_OK;
}
