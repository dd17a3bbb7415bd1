// Elder entities, their link to their model, and the conversion every entity answers
// until a converter of its kind is registered.
#include "QELIAEntity.h"

#include <algorithm>

#include "QELIAModel.h"
#include "QELIAView.h"
#include "QELIConvertEntity.h"
#include "QELImplementationQELIA.h"
#include "QELTie.h"
#include "TIE_QELIConvertEntity.h"
#include "TIE_QELImplementationQELIA.h"

QEL_IMPLEMENT_CLASS(QELIAEntity, QELBaseUnknown, Implementation, "ElderModeler")
QEL_IMPLEMENT_CLASS(QELIAView, QELIAEntity, Implementation, "ElderModeler", "QEL_30_1")
QEL_TIE(QELImplementationQELIA, QELIAEntity, 6);

QELIAEntity::QELIAEntity(QELIAModel* model) : _model(model), _jele(model ? model->NextJele() : 0) {
  if (_model) _model->AddRef();
}

QELIAEntity::~QELIAEntity() {
  if (_model) _model->Release();
}

int QELIAEntity::IsAKindOf(const char* name) const {
  if (!name) return 0;
  if (QELBaseUnknown::IsAKindOf(name)) return 1;
  for (const QELMetaClass* m = GetMetaObject(); m; m = m->GetBase()) {
    const auto& types = m->GetLateTypes();
    if (std::find(types.begin(), types.end(), name) != types.end()) return 1;
  }
  return 0;
}

// The conversion of an entity of a kind nobody converts: nothing is made. It extends
// the base late type "QELIAEntity", so that a converter registered on an entity's own
// late type (the import library's, on "QEL_30_1" for views) is found first.
class QELIAEntityNotConverted : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  QELListValQELBaseUnknown_var ConvertEntity(QELListOfQELFormat&, QELBaseUnknown*) {
    return QELListValQELBaseUnknown_var();
  }
};

QEL_IMPLEMENT_CLASS(QELIAEntityNotConverted, QELBaseUnknown, CodeExtension, "ElderModeler",
                    "QELIAEntity")
QEL_TIE(QELIConvertEntity, QELIAEntityNotConverted, 6);
