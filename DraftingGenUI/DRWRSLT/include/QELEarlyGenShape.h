// A generated shape: the light-weight feature holding one cut area of a section view,
// its closed contours in the view plane, the 3D part and product it was cut from, and
// the pattern mapping table that gives it the pattern of the part's material. Contours
// and table live at fixed positions of its "EarlyGenShape" block; the rest is cached
// and found again from there after a read.
#pragma once

#include <memory>
#include <vector>

#include "QELEarlySpecAttr.h"
#include "QELIDrwPattern.h"
#include "QELILinkableObject.h"
#include "QELIPatternMappingTable.h"
#include "QELIProduct.h"
#include "QELIView.h"
#include "QELMathBox2D.h"

class QELEarlyGenShape : public QELEarlySpecAttr {
  QEL_DECLARE_CLASS
 public:
  // A shape of the container, with its shape block (the element factory's).
  explicit QELEarlyGenShape(QELEarlyFeatContainer* container);
  // A shape without container nor block, as the document reader makes one before
  // giving it its saved block.
  QELEarlyGenShape();
  ~QELEarlyGenShape() override;

  // The light-weight feature.
  int GetSizeInBytes() override;
  QELEarlySpecAttr* Copy(int copyMode) override;
  int IsVolatil() override { return 0; }
  QELEarlySpecDescription* GetDescription() override;

  // QELIDrawShape.
  int SetContours(int count, int* sizes, double* points);
  HRESULT SetPart(const QELILinkableObject_var& part);
  HRESULT SetProduct(const QELIProduct_var& product);
  HRESULT SetSupport(const QELILinkableObject_var& part, const QELIProduct_var& product);
  HRESULT SetPattern(const QELIDrwPattern_var& pattern);
  HRESULT AttachPatternTable(const QELIView_var& view);
  HRESULT GetContours(int& count, int*& sizes, double*& points);
  QELILinkableObject_var GetPart();
  QELIProduct_var GetProduct();
  QELIDrwPattern_var GetPattern();
  QELMathBox2D GetBox2D();

 private:
  QELEarlyGenShape(const QELEarlyGenShape& source, int copyMode);

  // The shape block's accessors address "EarlyGenShape"; false when the shape has none.
  bool UseBlock();
  void ReadContours();
  // The table of feature 1; empty when none, or when it was taken out of the drawing.
  QELIPatternMappingTable_var Table();
  void SetTable(const QELIPatternMappingTable_var& table);
  // The shape's father is its generative view feature, whose father is the view.
  QELIView_var View();
  // The first table of the view (its own, else those above it) for the shape's part
  // and product; empty when none.
  QELIPatternMappingTable_var FindTable(const QELIView_var& view);
  bool Matches(const QELIPatternMappingTable_var& table);
  // The pattern of the view's table for the part when that table is up to date (it
  // becomes the shape's table); a stale table is taken out of the drawing.
  QELIDrwPattern_var LookForTable(const QELIView_var& view);
  void RemoveStaleTable(const QELIView_var& view, const QELIPatternMappingTable_var& table);
  // A new table for the part in the view's drawing, with a copy of the material's
  // pattern or a default hatching; every generated shape of the drawing is told.
  HRESULT MakeTable(QELIView_var view);
  QELISpecObject_var CopyMaterialPattern(const QELIView_var& view, int& stamp);
  double NextHatchingAngle();
  void EnsureContainerPattern();

  // Transient: the cached contours and the kept part and product.
  int _contourCount = 0;
  std::unique_ptr<int[]> _contourSizes;
  std::unique_ptr<double[]> _contourPoints;
  QELILinkableObject_var _part;
  QELIProduct_var _product;
};
