#include "QELDrwCenterLineFactory.h"

#include "QELDrwDressUpLines.h"
#include "QELDrwFeatureTypes.h"

QELISpecObject_var QELDrwCenterLineFactory::GetStartup() { return FindStartUp(DfDrwCenterLine); }

// A centre line copied from the default keeps the default's line properties.
QELIDrwCenterLine_var QELDrwCenterLineFactory::CreateDrwCenterLine(
    const QELBaseUnknown_var& element, const QELBaseUnknown_var& direction) {
  return QELIDrwCenterLine_var(qel_drw_dressup_lines::CreateCentredLine(
      *this, QELDrwAxisLineType_CenterLine, QELIView_var(GetContext()), element, direction, nullptr,
      false));
}
