// The generation instance of a part document: one Fr record per body of the part's
// tools, each linked to the tool that owns it.
#pragma once

#include "QELDocumentInstance.h"

class QELPartInstance : public QELDocumentInstance {
 public:
  // A null position becomes the identity.
  QELPartInstance(const QELILinkableObject_var& linkable, const QELIProduct_var& product,
                  const QELMathTransformation* transformation);
  // Removes the objects made for the generation.
  ~QELPartInstance() override;

  void Scan() override;
  QELMathBox GetBox() override;
  void SetUnfolded() { _unfolded = 1; }
  int IsUnfolded() const { return _unfolded; }
  QELIContainer_var GetPartContainer() const;

 protected:
  // Replaces the Fr list by one record per body of the list, each linked to the last
  // tool before it (none for bodies ahead of every tool).
  void FillFromToolsAndBodies(const QELListValQELBaseUnknown_var& toolsAndBodies);

 private:
  int _unfolded = 0;
};
