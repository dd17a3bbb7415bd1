// The sketch of a sketch element ("SketchElement" and its kinds): the sketch that owns
// the element in its geometry list. Every sketch element is also 2D wireframe geometry.
#include "QELI2DWFGeometry.h"
#include "QELISketchElement.h"
#include "QELSpecObject.h"
#include "QELTie.h"
#include "TIE_QELI2DWFGeometry.h"
#include "TIE_QELISketchElement.h"

class QELSketchElementExt : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  HRESULT GetSketch(QELISketch_var& sketch) {
    QELSpecObject* element = QELSpecObject::FromObject(GetImpl());
    sketch = QELISketch_var(element && !element->IsRemoved() ? element->Father() : nullptr);
    return sketch ? S_OK : E_FAIL;
  }
};

QEL_IMPLEMENT_CLASS(QELSketchElementExt, QELBaseUnknown, CodeExtension, "Sketcher", "SketchElement")
QEL_TIE(QELISketchElement, QELSketchElementExt, 6);
QEL_TIE(QELI2DWFGeometry, QELSketchElementExt, 6);
