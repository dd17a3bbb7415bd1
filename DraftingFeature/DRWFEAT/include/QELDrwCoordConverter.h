// Converts points and vectors between a view's own coordinates, the coordinates of
// its sheet and 3D model space. Built for one view: it reads the view's make-up, its
// generative offset and the plane of its sketch when ModifyBaseView runs, and sees
// later changes only when ModifyBaseView runs again.
#pragma once

#include "QELIView.h"
#include "QELMathDirection.h"
#include "QELMathPlane.h"
#include "QELMathPoint.h"
#include "QELMathPoint2D.h"
#include "QELMathVector.h"
#include "QELMathVector2D.h"

class QEL3x3Matrix;
class QELMathTransformation;
class QELMathTransformation2D;

class QELDrwCoordConverter {
 public:
  // Converts nothing until ModifyBaseView gives it a view: the 2D forms and
  // SpaceToView then hand their input back unchanged.
  QELDrwCoordConverter();
  explicit QELDrwCoordConverter(const QELIView_var& view);
  // Copies convert exactly as their source, and live on after it.
  QELDrwCoordConverter(const QELDrwCoordConverter& other);
  QELDrwCoordConverter& operator=(const QELDrwCoordConverter& other);
  virtual ~QELDrwCoordConverter();

  // Rebuilds every transformation for the view. E_INVALIDARG when the view's make-up
  // holds a scale of zero or a value that is not finite: the view is then placed with
  // scale 1 (angle 0, position 0 for the other values), which is invertible.
  HRESULT ModifyBaseView(const QELIView_var& view);

  QELMathPoint2D ViewToSheet(const QELMathPoint2D& point) const;
  QELMathVector2D ViewToSheet(const QELMathVector2D& vector) const;
  // Two coordinates in, a new array of two that the caller frees (delete[]); null for
  // a null input.
  double* ViewToSheet(const double* point) const;
  // The shared placement matrix with a reference added for the caller (Release), or
  // null without a view.
  QEL3x3Matrix* GetViewToSheetMatrix() const;

  QELMathPoint2D SheetToView(const QELMathPoint2D& point) const;
  QELMathVector2D SheetToView(const QELMathVector2D& vector) const;
  double* SheetToView(const double* point) const;

  // O3 + x D1 + y D2, from the plane of the view.
  QELMathPoint ViewToSpace(const QELMathPoint2D& point) const;
  QELMathVector ViewToSpace(const QELMathVector2D& vector) const;
  // Two coordinates in, a new array of three.
  double* ViewToSpace(const double* point) const;

  QELMathPoint2D SpaceToView(const QELMathPoint& point) const;
  QELMathVector2D SpaceToView(const QELMathVector& vector) const;
  // Three coordinates in, a new array of two.
  double* SpaceToView(const double* point) const;

 private:
  void Clear();
  void CopyFrom(const QELDrwCoordConverter& other);

  QELMathTransformation2D* _viewToSheet = nullptr;
  QEL3x3Matrix* _viewToSheetMatrix = nullptr;
  QELMathTransformation2D* _sheetToView = nullptr;
  QELMathTransformation* _spaceToView = nullptr;
  QELMathTransformation* _viewToSpace = nullptr;
  QELMathVector2D _offset;  // the view's generative 2D-to-3D vector
  QELMathPlane _plane;
  QELMathPoint _origin;
  QELMathDirection _d1{1.0, 0.0, 0.0};
  QELMathDirection _d2{1.0, 0.0, 0.0};
};
