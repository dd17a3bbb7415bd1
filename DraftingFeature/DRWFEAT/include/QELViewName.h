// The view-name feature (late type "ViewName"): its parts "Prefix", "Ident" and
// "Suffix" are string parameters, and its "Formula" relation computes the view's
// "Name" parameter from them. View names are made by the drawing factory; the two
// functions below are its shorthand for callers that hold a container and a view.
#pragma once

#include "QELBaseUnknown.h"
#include "QELIContainer.h"
#include "QELISpecObject.h"
#include "QELMetaClass.h"

class QELViewName : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  QELViewName() = default;
  ~QELViewName() override = default;

  // QELIViewName
  QELBaseUnknown_var GetParameter(const char* name);
};

// The body of the name formula: the three parts joined, and the section form, which
// repeats the ident after a hyphen.
extern const char* const QELViewNameFormulaBody;
extern const char* const QELViewNameSectionFormulaBody;

// A new view-name feature made by the container's drawing factory, with its parameters
// "prefix" ("Untyped view"), "ident" and "suffix" (both empty); empty when the
// container has no factory or holds no "ViewName" start-up.
QELISpecObject_var QELDrwCreateViewName(QELIContainer* container);

// Gives the view its name feature: stores it in the view's "ViewName", stores a string
// parameter "Name" valued "(view name)" in "Name", and the formula "a1+a2+a3" (output
// Name, inputs Prefix, Ident, Suffix; user access 2) in the name feature's "Formula".
// E_INVALIDARG for a missing argument or a name feature without its three parts;
// E_FAIL, the view unchanged, when an attribute cannot be had.
HRESULT QELDrwAttachViewName(QELISpecObject* view, QELISpecObject* viewName);

// Turns the name's formula into its section form (or back, section 0) and activates
// it. E_FAIL when the name feature has no formula or parts.
HRESULT QELDrwSetViewNameFormula(QELISpecObject* viewName, int section);
