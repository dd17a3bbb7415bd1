// Layers of drawing elements, the current layer given to new sketch elements of a
// view, and the sketch behaviour of views.
#include "QELBaseUnknown.h"
#include "QELDocument.h"
#include "QELILayer.h"
#include "QELILayersAndFilters.h"
#include "QELILinkableObject.h"
#include "QELISketch.h"
#include "QELISketchLayersAndFilters.h"
#include "QELISpecAttrKey.h"
#include "QELMetaClass.h"
#include "QELSketchExtISpecObject.h"
#include "QELSpecObject.h"
#include "QELTie.h"
#include "TIE_QELILayer.h"
#include "TIE_QELISketch.h"
#include "TIE_QELISketchLayersAndFilters.h"

// Keeps an element's layer in its integer attribute "LayerId", added when first set.
class QELSpecLayer : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  int SetLayer(int layer) {
    QELSpecObject* feature = QELSpecObject::FromObject(GetImpl());
    if (!feature) return 1;
    QELISpecAttrKey_var key(feature->GetAttrKey("LayerId"), QELAdopt);
    if (!key) key = QELISpecAttrKey_var(feature->AddAttribute("LayerId", QELAttrKind::Integer, QELAttrKind::None), QELAdopt);
    if (!key || key->GetKind() != QELAttrKind::Integer) return 1;
    return SUCCEEDED(feature->SetInteger(key, layer, 0)) ? 0 : 1;
  }
  int GetLayer() {
    QELSpecObject* feature = QELSpecObject::FromObject(GetImpl());
    QELISpecAttrKey_var key(feature ? feature->GetAttrKey("LayerId") : nullptr, QELAdopt);
    if (!key || key->GetKind() != QELAttrKind::Integer || !feature->HasValue(key, 0)) return 0;
    return feature->GetInteger(key, 0);
  }
  int IsLayerShown() {
    QELSpecObject* feature = QELSpecObject::FromObject(GetImpl());
    QELBaseUnknown* container = feature ? feature->GetContainer() : nullptr;
    QELBaseUnknown_var held(container, QELAdopt);
    if (!held) return 1;
    // The cache keeps the document by reference, not as a plain pointer: a document
    // closed and freed since the last question must not be asked again.
    if (!_container || !_container->IsEqual(held)) {
      _container = held;
      QELILinkableObject_var linkable(held);
      _document = QELBaseUnknown_var(linkable ? static_cast<QELBaseUnknown*>(linkable->GetDocument()) : nullptr);
    }
    QELILayersAndFilters_var filter(_document);
    return filter ? (filter->IsLayerVisible(GetLayer()) ? 1 : 0) : 1;
  }

 private:
  QELBaseUnknown_var _container;
  QELBaseUnknown_var _document;
};

QEL_IMPLEMENT_CLASS(QELSpecLayer, QELBaseUnknown, CodeExtension, "DraftingFeature", "DrwAnnotation", "2DLine",
                    "2DCircle", "2DPoint", "2DEllipse", "2DSplineCurve", "2DParabola", "2DHyperbola", "2DUnspec",
                    "DrwCenterLine", "DrwAxisLine", "DrwArrow", "DrwAreaFill", "DrwText")
QEL_TIE(QELILayer, QELSpecLayer, 6);

// Puts a new sketch element of a view on its document's current layer.
class QELViewExtISketchLayersAndFilters : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  int SetCurrentLayerOn(QELBaseUnknown* element) {
    QELILayer_var layer(element);
    QELSpecObject* feature = QELSpecObject::FromObject(element);
    if (!layer || !feature) return 1;
    QELDocument* document = feature->GetDocument();
    QELILayersAndFilters_var filter(document ? QELBaseUnknown_var(document) : QELBaseUnknown_var());
    if (filter) layer->SetLayer(filter->GetCurrentLayer());
    return 1;
  }
};

QEL_IMPLEMENT_CLASS(QELViewExtISketchLayersAndFilters, QELBaseUnknown, CodeExtension, "DraftingFeature", "View")
QEL_TIE(QELISketchLayersAndFilters, QELViewExtISketchLayersAndFilters, 6);

// A view is a sketch: the sketcher's behaviour, on the view's own attributes.
class QELViewSketch : public QELSketchExtISpecObject {
  QEL_DECLARE_CLASS
};

QEL_IMPLEMENT_CLASS(QELViewSketch, QELSketchExtISpecObject, DataExtension, "DraftingFeature", "View")
QEL_TIE(QELISketch, QELViewSketch, 6);
