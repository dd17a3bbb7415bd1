// The 3D material behind a view, gathered by walking the linked document: one
// generation instance per part, Elder model or product placed in the view's model
// space. Each distinct reference is scanned once; further occurrences copy its scan.
#pragma once

#include <memory>

#include "QELILinkableObject.h"
#include "QELIProduct.h"
#include "QELListPtrQELDocumentInstance.h"
#include "QELMathBox.h"
#include "QELMathTransformation.h"

class QELDocumentInstance;

class QELAssemblyStructure {
 public:
  QELAssemblyStructure();
  QELAssemblyStructure(const QELAssemblyStructure&) = delete;
  QELAssemblyStructure& operator=(const QELAssemblyStructure&) = delete;
  // Deletes every instance.
  virtual ~QELAssemblyStructure();

  // A new instance of the linkable's document: a model instance for an Elder model, a
  // part instance for a part; none for another document or an empty linkable.
  QELDocumentInstance* AddInstance(const QELILinkableObject_var& linkable,
                                   const QELIProduct_var& product,
                                   const QELMathTransformation* position);
  // Scans the instances; sectionOrDetail makes the model instances prepare a container
  // for the cut first. 0, or E_FAIL at the first instance that cannot be scanned.
  HRESULT ComputeScan2(int sectionOrDetail);
  // New collections (the caller's) of the instances of kind "model", "QELPart".
  QELListPtrQELDocumentInstance* GetModelInstances() const;
  QELListPtrQELDocumentInstance* GetPartInstances() const;
  QELListPtrQELDocumentInstance GetAllInstances() const { return _instances; }
  // Empty before ComputeScan2.
  QELMathBox GetBox() const { return _box ? *_box : QELMathBox(); }

 private:
  QELListPtrQELDocumentInstance* InstancesOfType(const char* type) const;
  // First occurrence: makes the instance's own scan; false when a model's cut
  // container cannot be had.
  bool ScanFirst(QELDocumentInstance& instance, int sectionOrDetail);

  QELListPtrQELDocumentInstance _instances;  // owned
  std::unique_ptr<QELMathBox> _box;
};
