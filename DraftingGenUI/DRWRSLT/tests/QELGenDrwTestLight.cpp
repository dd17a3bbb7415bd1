#include "QELGenDrwTestLight.h"

#include "QELICreateInstance.h"
#include "QELTie.h"
#include "TIE_QELICreateInstance.h"

QEL_IMPLEMENT_CLASS(QELGenDrwTestLight, QELEarlySpecAttr, Implementation, "DraftingGenUITests",
                    "GenDrwTestLight")

// Makes a new test feature by its type name, as the reader asks.
class QELGenDrwTestLightCreate : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  HRESULT CreateInstance(void** out) {
    *out = static_cast<QELBaseUnknown*>(new QELGenDrwTestLight);
    return S_OK;
  }
};
QEL_IMPLEMENT_CLASS(QELGenDrwTestLightCreate, QELBaseUnknown, CodeExtension, "DraftingGenUITests",
                    "GenDrwTestLight")
QEL_TIE(QELICreateInstance, QELGenDrwTestLightCreate, 5);
