// Copy and paste of a constraint (data extension of "Constraint"): a constraint is
// copied with the elements it constrains, and a pasted copy points at the copies of
// its elements. It also answers what the mechanical modeler asks of a copied
// constraint (QELIMechanicalCCP). Extensions of other constraint types derive from it.
#pragma once

#include "ObjectCCP_SPEC.h"

class QELMfCstCCP : public ObjectCCP_SPEC {
  QEL_DECLARE_CLASS
 public:
  QELMfCstCCP() = default;
  ~QELMfCstCCP() override = default;

  // The base boundary, then each element of "elts" with what its own copy carries
  // (its QELICutAndPastable boundary, else the element alone), each once.
  int BoundaryExtract(QELListValQELBaseUnknown_var& boundary,
                      const QELListValQELBaseUnknown_var* optional,
                      const QELFormat* format) override;
  // When this constraint is a copy in the table: each entry of "elts" whose element
  // has a copy in the table is set to that copy. The base's result.
  int Update(QELBaseUnknown_Associations& associations, const QELFormat* format,
             QELListValQELBaseUnknown_var& objects) override;

  // QELIMechanicalCCP
  virtual HRESULT GiveMeYourFavoriteSpecifications(QELListValQELBaseUnknown_var& favourites);
  // 1 for a feature (a constraint may rest on any feature), 0 otherwise.
  virtual int IsElementValidForPaste(QELBaseUnknown* element);
  // The centre of the elements that are points (attributes "X", "Y" and, in 3D, "Z").
  virtual HRESULT GetAnchorPoint(double* point);
  // The normal of the plane through the first three non-collinear point elements.
  virtual HRESULT GetReferenceNormal(double* normal);
  // 1 for a constraint feature still in its document.
  virtual int CanBeDeleted();
  // 1 for a constraint feature still in its document whose elements all exist.
  virtual int CanBeCopied();
};
