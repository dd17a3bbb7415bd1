// A generated shape of a generative view: a cut area of a section view, its closed
// contours in the view plane, the 3D part and product it was cut from, and the pattern
// (taken from the part's material) that fills it.
#pragma once

#include "QELIDrwPattern.h"
#include "QELILinkableObject.h"
#include "QELIProduct.h"
#include "QELIView.h"
#include "QELInterface.h"
#include "QELMathBox2D.h"

QEL_DEFINE_IID(QELIDrawShape, "7F88390E-FF79-0000-0280-030BF0000000");

class QELIDrawShape : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrawShape, QELBaseUnknown)
  // Takes both arrays (made with new[]): sizes holds the number of points of each of
  // the count contours, points their x and y, contour after contour. 0 on success,
  // -1 (the arrays still taken) for a negative count or size or a missing array.
  virtual int SetContours(int count, int* sizes, double* points) = 0;
  virtual HRESULT SetPart(const QELILinkableObject_var& part) = 0;
  virtual HRESULT SetProduct(const QELIProduct_var& product) = 0;
  // Keeps both and gives the shape the pattern of the part's material.
  virtual HRESULT SetSupport(const QELILinkableObject_var& part,
                             const QELIProduct_var& product) = 0;
  // Sets the pattern of the shape's mapping table; nothing without a table.
  virtual HRESULT SetPattern(const QELIDrwPattern_var& pattern) = 0;
  // Ties the shape to the mapping table of its part in that view, made when missing.
  virtual HRESULT AttachPatternTable(const QELIView_var& view) = 0;
  // The arrays stay the shape's.
  virtual HRESULT GetContours(int& count, int*& sizes, double*& points) = 0;
  virtual QELILinkableObject_var GetPart() = 0;
  virtual QELIProduct_var GetProduct() = 0;
  // Empty when the shape's part has no pattern in the drawing.
  virtual QELIDrwPattern_var GetPattern() = 0;
  // Empty for a shape without contours.
  virtual QELMathBox2D GetBox2D() = 0;
};

QEL_DECLARE_HANDLE(QELIDrawShape, QELBaseUnknown);
