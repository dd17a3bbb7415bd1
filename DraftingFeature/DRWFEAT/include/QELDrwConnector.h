// The drawing connector: the data extension of "DrwConnector" features through which
// a drawing element points at the geometry it describes, a 3D cell of a part seen in
// a view or a 2D element picked through a path. Everything it knows is in its
// feature's attributes: "_ConnectorToGeometry" (the cell), "_ConnectorToProduct",
// "View", "SectionDataSketch", the picked path ("_LinkStack", "_LinkProt",
// "_LinkName") and the associativity lists ("AssocData1Int", "AssocData1Double").
#pragma once

#include "QELBaseUnknown.h"
#include "QELMetaClass.h"

class QELAnnAssociativity;
class QELCell_var;
class QELIUnknownList;
class QELMathTransformation;
class QELSpecObject;
class QELUnicodeString;

class QELDrwConnector : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  QELDrwConnector() = default;
  QELDrwConnector(const QELDrwConnector&) = delete;
  QELDrwConnector& operator=(const QELDrwConnector&) = delete;
  ~QELDrwConnector() override = default;

  // QELIDrwConnector
  HRESULT GetCell(QELCell_var& cell);
  HRESULT IsGeometryConnector(int& geometry);
  // A geometry connector gives its cell; a path connector binds its path again: the
  // first stack item's path-object factory makes a path object of the sub-element
  // named by "_LinkName" (when any) followed by the stack items that name their
  // sub-elements. E_FAIL for an empty stack.
  HRESULT GetConnectedElements(QELIUnknownList** elements);
  HRESULT GetConnectedProduct(const IID& iid, QELIUnknownList** products);
  // Integers I1, I5, I4, I3, I2 and reals R1 to R4 of the record (the last field is
  // not stored), in the lists found first among the two names of each.
  void SetAssociativity(const QELAnnAssociativity& record);
  HRESULT GetAssociativity(QELAnnAssociativity& record);
  HRESULT GetContextKind(QELUnicodeString& kind);

  // QELIConnector: the light connector's operations are not offered by drawings.
  HRESULT Slot00() { return E_NOTIMPL; }
  HRESULT Slot01() { return E_NOTIMPL; }
  HRESULT Slot02() { return E_NOTIMPL; }
  HRESULT Slot03() { return E_NOTIMPL; }
  HRESULT Slot04() { return E_NOTIMPL; }
  // Drawing geometry is linked in its part's own frame: no assembly placement (null).
  HRESULT GetAssemblyTransformation(QELMathTransformation*& transformation);

 private:
  QELSpecObject* Feature() const;
};
