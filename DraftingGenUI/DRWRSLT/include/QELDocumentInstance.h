// A generation instance: one 3D document of a view as view generation sees it, with
// the Fr records to project, the container where copies and section tools are made,
// the objects made for the generation (removed when the instance dies), the section
// and detail tools that cut its solids, the faces of the cuts that those tools made,
// and the instance's position in the view's model space.
#pragma once

#include <memory>
#include <vector>

#include "QELIContainer.h"
#include "QELILinkableObject.h"
#include "QELIProduct.h"
#include "QELListPtrQELDrwFrRecord.h"
#include "QELListPtrQELDrwFunctionalFace.h"
#include "QELListValQELBaseUnknown_var.h"
#include "QELMathBox.h"
#include "QELMathTransformation.h"
#include "QELString.h"

class QELDetailPartTools;
class QELIDftGenSRFactory;
class QELMathPlane;
class QELSectionPartTools;

class QELDocumentInstance {
 public:
  QELDocumentInstance(const QELDocumentInstance&) = delete;
  QELDocumentInstance& operator=(const QELDocumentInstance&) = delete;
  // Deletes the tools, the Fr records and the functional faces.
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

  // The linked object with a reference for the caller; E_FAIL when there is none.
  virtual HRESULT GetLinkableObject(QELILinkableObject*& linkable);
  // Takes over copies of the other instance's Fr records (each with its own position
  // and journal, no source object, provenance kept) and its container; the box is
  // this instance's own, found from its position when asked. Returns 0.
  virtual int CopyFrom(QELDocumentInstance& other);
  // Recomputes the faces of the cut bodies that the section and detail tools made and
  // answers a copy of the list (the records stay the instance's).
  virtual QELListPtrQELDrwFunctionalFace GetFunctionnalFaces();
  // The faces as last computed, without computing.
  virtual QELListPtrQELDrwFunctionalFace ListFunctionnalFaces() const;
  // The instance takes the tools over; null is ignored.
  virtual void AddDetailTools(QELDetailPartTools* tools);
  virtual void AddSectionTools(QELSectionPartTools* tools);
  virtual void SetContainer(const QELIContainer_var& container);
  // Only an instance without product takes one.
  virtual void SetProduct(const QELIProduct_var& product);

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
  // Lets go of the section and detail tools now: what they made lives in containers a
  // derived instance may remove before this base goes.
  void ReleaseTools();
  explicit QELDocumentInstance(const char* type);
  void ClearFrList();
  void ClearFunctionalFaces();
  // Appends the faces of the cut bodies that descend from the tool face.
  void MapToolFace(const QELDrwFunctionalFace* toolFace);
  // Maps every record of the list, then deletes the list and its records.
  void MapToolFaces(QELListPtrQELDrwFunctionalFace* toolFaces);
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
  QELListPtrQELDrwFunctionalFace _functionalFaces;  // owned records
  std::vector<std::unique_ptr<QELSectionPartTools>> _sectionTools;
  std::vector<std::unique_ptr<QELDetailPartTools>> _detailTools;
};
