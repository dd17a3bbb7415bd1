// Every body of the geometry answers QELIBasicTool: the part's bodies are the tools of
// this modeler (it keeps no body features apart from their geometry).
#include "QELCell.h"
#include "QELIBasicTool.h"
#include "QELMetaClass.h"
#include "QELTie.h"
#include "TIE_QELIBasicTool.h"

QEL_DEFINE_INTERFACE(QELIBasicTool, QELBaseUnknown, nullptr, "MechanicalModeler");

// Shared by every body: the body it serves is the calling tie's object.
class QELBasicToolExt : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  QELBaseUnknown* GetResultBody() { return dynamic_cast<QELBody*>(GetImpl()); }
};

QEL_IMPLEMENT_CLASS(QELBasicToolExt, QELBaseUnknown, CodeExtension, "MechanicalModeler", "QELBody")
QEL_TIE(QELIBasicTool, QELBasicToolExt, 5);
