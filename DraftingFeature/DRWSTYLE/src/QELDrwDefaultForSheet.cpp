/*
 * Sheet defaults are not copies of the sheet. Each is a new sheet made from the drawing's sheet
 * start-up inside the default container, carrying the context, the scale, the projection method
 * and a format owned by the default container. BuildDefault deletes a partly built sheet on any
 * failure or QELException, and only a complete one replaces the former default. Transferring
 * copies the default found by type and father type, unnamed, into the target container.
 */
#include "QELDrwDefaultForSheet.h"

#include "QELCatalog.h"
#include "QELDrwFeatureTypes.h"
#include "QELException.h"
#include "QELIDrwDefault.h"
#include "QELIDrwDefaultContainer.h"
#include "QELIDrwFactory.h"
#include "QELIFormatable.h"
#include "QELISpecAttrAccess.h"
#include "QELISpecAttrKey.h"
#include "QELTrace.h"
#include "TIE_QELIDrwDefault.h"

QEL_IMPLEMENT_CLASS(QELDrwDefaultForSheet, QELDrwDefault, DataExtension, "DraftingFeature", "Sheet")

QEL_TIE(QELIDrwDefault, QELDrwDefaultForSheet, 6);

namespace {

// Same as the helper in QELDrwDefault.cpp: the key is adopted, and a null access gives a null key.
QELISpecAttrKey_var KeyOf(const QELISpecAttrAccess_var& access, const char* name) {
  return QELISpecAttrKey_var(access ? access->GetAttrKey(name) : nullptr, QELAdopt);
}

QELISpecObject_var NewSheet(const QELIContainer_var& drawing, const QELIContainer_var& defaults) {
  void* found = nullptr;
  // Returns null when no sheet start-up is found for the drawing. Otherwise the start-up is
  // adopted and instantiated, unnamed, inside the default container.
  if (FAILED(QELFindStartUp("QELISpecObject", DfSheet, DfSheet, drawing, &found)) || !found)
    return QELISpecObject_var();
  QELISpecObject_var startUp(static_cast<QELISpecObject*>(found), QELAdopt);
  return QELISpecObject_var(startUp->Instanciate(QELUnicodeString(), defaults, 0), QELAdopt);
}

// The scale, and the projection method only when the sheet has one.
void CopyPlacement(const QELISpecAttrAccess_var& from, const QELISpecAttrAccess_var& to) {
  DrwDefaultTrace().TraPrint("QELDrwDefaultForSheet::SetAsDefault scale");
  QELISpecAttrKey_var scale = KeyOf(from, "Scale");
  // Each value is copied only when the sheet has one set; otherwise the new sheet keeps its own.
  if (scale && from->HasValue(scale, 0)) to->SetDouble(scale, from->GetDouble(scale, 0), 0);
  DrwDefaultTrace().TraPrint("QELDrwDefaultForSheet::SetAsDefault ProjectionMethod");
  QELISpecAttrKey_var method = KeyOf(from, "ProjectionMethod");
  if (method && from->HasValue(method, 0)) to->SetInteger(method, from->GetInteger(method, 0), 0);
}

// A format of the default container's own, equal in every value to the sheet's.
bool CopyFormat(const QELISpecAttrAccess_var& from, const QELISpecAttrAccess_var& to,
                const QELIContainer_var& defaults) {
  QELISpecAttrKey_var key = KeyOf(from, "FormatSheet");
  // A sheet without the FormatSheet attribute fails the whole build.
  if (!key) return false;
  QELISpecObject_var held(from->HasValue(key, 0) ? from->GetSpecObject(key, 0) : nullptr, QELAdopt);
  QELIFormatable_var format(held);
  QELIDrwFactory_var factory(defaults);
  void* out = nullptr;
  // The format is made by the default container's factory, so the default holds its own format
  // rather than the drawing's; the sheet's format is then copied into it.
  if (!factory || FAILED(factory->CreateFormat(IID_QELIFormatable, &out)) || !out) return false;
  QELIFormatable_var made(static_cast<QELIFormatable*>(out), QELAdopt);
  made->CopyFrom(format);
  // The step succeeds only if the new format is attached to the new sheet.
  return SUCCEEDED(to->SetSpecObject(key, QELISpecObject_var(made), 0));
}

}  // namespace

QELISpecObject_var QELDrwDefaultForSheet::TransfertDefaultValue(QELUnicodeString,
                                                                QELIContainer_var container) {
  DrwDefaultTrace().TraPrint("QELDrwDefaultForSheet::TransfertDefaultValue start");
  QELISpecObject_var self(GetImpl());
  QELIDrwDefaultContainer_var defaults = DefaultsFor(container);
  if (!self || !defaults) return QELISpecObject_var();
  const std::string type = self->GetType().ToUTF8();
  // The context is always the father's type; the sub-kind argument is unused.
  const std::string context = FatherType(self).ToUTF8();
  QELISpecObject_var model =
      defaults->GetDefaultFeature(type.c_str(), context.c_str(), QELUnicodeString());
  if (!model) return QELISpecObject_var();
  QELISpecObject_var copy = CopyInto(model, QELUnicodeString(), container);
  // The container names a copy given no name: a sheet made from a default is unnamed.
  if (copy) copy->SetName(QELUnicodeString());
  DrwDefaultTrace().TraPrint("QELDrwDefaultForSheet::TransfertDefaultValue end");
  return copy;
}

QELISpecObject_var QELDrwDefaultForSheet::BuildDefault(const QELISpecObject_var& sheet,
                                                       const QELIContainer_var& drawing,
                                                       const QELIContainer_var& defaults,
                                                       const char* context) {
  QELISpecObject_var made;
  try {
    made = NewSheet(drawing, defaults);
    QELISpecAttrAccess_var from(sheet), to(made);
    // This failure path and the one after CopyFormat delete the new sheet with mode 0 before
    // returning null; Delete does nothing when the sheet is null.
    if (!to || !from) {
      Delete(made, 0);
      return QELISpecObject_var();
    }
    // The order is context, then placement, then format; only the format step can fail the build.
    WriteContext(made, context);
    CopyPlacement(from, to);
    if (!CopyFormat(from, to, defaults)) {
      Delete(made, 0);
      return QELISpecObject_var();
    }
    return made;
  } catch (QELException& e) {
    // The exception is flushed and the partial sheet deleted, so this failure also returns null.
    e.Flush();
    DrwDefaultTrace().TraPrint("QELDrwDefaultForSheet::SetAsDefault error");
    Delete(made, 0);
    return QELISpecObject_var();
  }
}

void QELDrwDefaultForSheet::SetAsDefaultFeature(const char* context) {
  DrwDefaultTrace().TraPrint("QELDrwDefaultForSheet::SetAsDefault start");
  QELISpecObject_var sheet(GetImpl());
  QELIContainer_var drawing(sheet ? sheet->GetFeatContainer() : nullptr, QELAdopt);
  QELIDrwDefaultContainer_var defaults = DefaultsOf(drawing);
  QELIContainer_var target(defaults);
  // Nothing happens when the sheet, its drawing or the drawing's default container is missing.
  if (!target) return;
  const std::string type = sheet->GetType().ToUTF8();
  // The former default goes only once its successor is complete: a failing step must
  // not leave the drawing without any default sheet.
  QELISpecObject_var old =
      defaults->GetDefaultFeature(type.c_str(), context ? context : "", QELUnicodeString());
  QELISpecObject_var made = BuildDefault(sheet, drawing, target, context);
  // A null result from BuildDefault leaves the former default in place.
  Replace(old, made, 0);
  DrwDefaultTrace().TraPrint("QELDrwDefaultForSheet::SetAsDefault end");
}
