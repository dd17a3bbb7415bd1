// The sketch of a sketch element ("SketchElement" and its kinds): the sketch that owns
// the element in its geometry list.
#include "QELISketchElement.h"
#include "QELSpecObject.h"
#include "QELTie.h"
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
