// A generation instance: one 3D document of a view as view generation sees it, with
// the Fr records to project, the container where copies and section tools are made,
// the objects made for the generation (removed when the instance dies) and the
// instance's position in the view's model space.
#pragma once

#include <memory>

#include "QELIContainer.h"
#include "QELILinkableObject.h"
#include "QELIProduct.h"
#include "QELListPtrQELDrwFrRecord.h"
#include "QELListValQELBaseUnknown_var.h"
#include "QELMathBox.h"
#include "QELMathTransformation.h"
#include "QELString.h"

class QELIDftGenSRFactory;
class QELMathPlane;

class QELDocumentInstance {
 public:
  QELDocumentInstance(const QELDocumentInstance&) = delete;
  QELDocumentInstance& operator=(const QELDocumentInstance&) = delete;
  // Deletes the Fr records.
  virtual ~QELDocumentInstance();

  // Fills the Fr list from the document.
  virtual void Scan() = 0;
  // The instance's 3D box in the view's model space.
  virtual QELMathBox GetBox() = 0;
  // Takes over the records as the Fr list; records of the old list that are not in
  // the new one are deleted.
  virtual void SetFrList(const QELListPtrQELDrwFrRecord& records);
  // The object is removed from its document when the instance dies.
  virtual void AddCreatedObject(const QELBaseUnknown_var& object);
  // Adds one Fr record per thread representation that the linked objects of the
  // current records give for the view plane; an object without a request, or whose
  // request gives no list, adds nothing.
  virtual void AddThreadRepresentations(QELIDftGenSRFactory* factory, const QELMathPlane& plane);

  bool IsOfType(const char* type) const;
  const QELString& GetType() const { return _type; }
  const QELListPtrQELDrwFrRecord& GetFrList() const { return _frList; }
  const QELIContainer_var& GetBooleanContainer() const { return _booleanContainer; }
  const QELListValQELBaseUnknown_var& GetCreatedObjects() const { return _createdObjects; }
  // The position, null when the instance has none.
  const QELMathTransformation* GetTransformation() const { return _transformation.get(); }
  const QELIProduct_var& GetProduct() const { return _product; }
  const QELILinkableObject_var& GetLinkable() const { return _linkable; }

 protected:
  explicit QELDocumentInstance(const char* type);
  void ClearFrList();
  // The box of the eight corners of box moved by the instance's position.
  QELMathBox MovedBox(const QELMathBox& box) const;

  QELString _type;
  QELListPtrQELDrwFrRecord _frList;  // owned records
  QELIContainer_var _booleanContainer;
  QELListValQELBaseUnknown_var _createdObjects;
  std::unique_ptr<QELMathTransformation> _transformation;
  QELIProduct_var _product;
  std::unique_ptr<QELMathBox> _box;
  QELILinkableObject_var _linkable;
};
