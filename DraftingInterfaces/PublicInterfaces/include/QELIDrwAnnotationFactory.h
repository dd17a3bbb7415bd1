// The factory of annotation and dress-up features in a view or a detail: what commands
// call to put a text, a symbol, a dimension, an arrow, a line or an area fill in the view.
#pragma once

#include "QELDrwDimType.h"
#include "QELInterface.h"
#include "QELListVal.h"
#include "QELUnicodeString.h"

class QELAnnAnnotable;
class QELIDimCst_var;
class QELIDimRepresentation_var;
class QELIDrwArrow_var;
class QELIDrwAreaFill_var;
class QELIDrwAxisLine_var;
class QELIDrwBalloon_var;
class QELIDrwCenterLine_var;
class QELIDrwCoordDimension_var;
class QELIDrwDatumFeature_var;
class QELIDrwDatumTarget_var;
class QELIDrwDimDimension_var;
class QELIDrwGDT_var;
class QELIDrwRough_var;
class QELIDrwSimpleText_var;
class QELIDrwText_var;
class QELIDrwThread_var;
class QELISpecObject_var;
class QELIView_var;

// The orientation mode of a dimension line; the dimension model gives its values.
enum QELDrwDimRepresentation : int;

QEL_DEFINE_IID(QELIDrwAnnotationFactory, "879BA428-EAFF-0000-0280-030BF0000000");

class QELIDrwAnnotationFactory : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrwAnnotationFactory, QELBaseUnknown)
  // Points are arrays of two doubles in view coordinates; an element may be empty where
  // the kind allows it.
  virtual QELIDrwArrow_var CreateDrwArrow(int style, const double* bottomPoint,
                                          QELBaseUnknown_var bottomElement, const double* headPoint,
                                          QELBaseUnknown_var headElement) = 0;
  virtual QELIDrwAreaFill_var CreateDrwAreaFill(const QELListVal<QELISpecObject_var>& contour,
                                                QELISpecObject_var pattern,
                                                const QELUnicodeString& comment) = 0;
  // On a constraint: the result code, the dimension in the last argument.
  virtual HRESULT CreateDimension(QELDrwDimType type, QELIDimCst_var constraint,
                                  const double* position, QELIDrwDimDimension_var& dimension) = 0;
  // On a 3D dimension representation.
  virtual QELIDrwDimDimension_var CreateDimension(QELDrwDimType type,
                                                  QELIDimRepresentation_var representation,
                                                  QELBaseUnknown_var describedObject,
                                                  int representationIndex, const double* position,
                                                  int mathIndex) = 0;
  // On picked elements.
  virtual QELIDrwDimDimension_var CreateDimension(QELAnnAnnotable** annotables, int count,
                                                  QELDrwDimType type, const double* position,
                                                  QELDrwDimRepresentation representation,
                                                  const double* direction) = 0;
  virtual QELIDrwDimDimension_var CreateDimensionOnGenItem(QELAnnAnnotable** annotables, int count,
                                                           QELDrwDimType type,
                                                           const double* position,
                                                           QELDrwDimRepresentation representation,
                                                           const double* direction) = 0;
  virtual HRESULT CreateDrwCoordDimension(const double* position, QELBaseUnknown_var element,
                                          const double* point,
                                          QELIDrwCoordDimension_var& coordDimension) = 0;
  // A copy of a text, moved to the position and taking over the source's content when
  // they are given.
  virtual QELIDrwText_var CreateDrwText(QELISpecObject_var source, const double* position,
                                        QELListVal<QELISpecObject_var>* copyOption) = 0;
  virtual QELIDrwText_var CreateDrwText(double x, double y, const QELUnicodeString& text) = 0;
  virtual QELIDrwText_var CreateDrwText() = 0;
  virtual QELIDrwAxisLine_var CreateDrwAxisLine(QELBaseUnknown_var first,
                                                QELBaseUnknown_var second) = 0;
  virtual QELIDrwCenterLine_var CreateDrwCenterLine(QELBaseUnknown_var element,
                                                    QELBaseUnknown_var direction) = 0;
  virtual QELIDrwThread_var CreateDrwThread(QELBaseUnknown_var element,
                                            QELBaseUnknown_var direction, int quadrant,
                                            int threadType) = 0;
  // The views passed to the simple-text operations are not consulted: the text goes
  // to this factory's view.
  virtual QELIDrwSimpleText_var CreateFeatText(double x, double y, int justification, double height,
                                               int lineCount, const QELUnicodeString* lines,
                                               QELIView_var view) = 0;
  virtual QELIDrwSimpleText_var CreateSampleText(double x, double y, int justification,
                                                 double height, int lineCount,
                                                 const QELUnicodeString* lines, QELIView_var view,
                                                 int option, QELIView_var otherView) = 0;
  virtual QELIDrwSimpleText_var CreateViewText(double x, double y, int justification,
                                               int horizontalAnchor, int verticalAnchor,
                                               double height, int lineCount,
                                               const QELUnicodeString* formulas, QELIView_var view,
                                               QELListVal<QELISpecObject_var>& features) = 0;
  virtual QELIDrwBalloon_var CreateDrwBalloon(double anchorX, double anchorY, double x, double y,
                                              const QELUnicodeString& text) = 0;
  virtual QELIDrwDatumFeature_var CreateDrwDatumFeature(double anchorX, double anchorY, double x,
                                                        double y, const QELUnicodeString& text) = 0;
  virtual QELIDrwDatumTarget_var CreateDrwDatumTarget(double anchorX, double anchorY, double x,
                                                      double y, const QELUnicodeString& upperText,
                                                      const QELUnicodeString& lowerText,
                                                      int hasDiameter) = 0;
  virtual QELIDrwGDT_var CreateDrwGDT() = 0;
  // Six texts, a type, a contact area and a mode.
  virtual QELIDrwRough_var CreateDrwRoughness(double x, double y, double height,
                                              const QELUnicodeString* texts, int type,
                                              int contactArea, int mode) = 0;
  virtual QELIDrwDimDimension_var CreateCumulateDimension(QELAnnAnnotable** annotables, int count,
                                                          QELDrwDimType type,
                                                          const double* position,
                                                          QELDrwDimRepresentation representation,
                                                          const double* direction) = 0;
  virtual QELIDrwDimDimension_var CreateCumulateDimensionOnGenItem(
      QELAnnAnnotable** annotables, int count, QELDrwDimType type, const double* position,
      QELDrwDimRepresentation representation, const double* direction) = 0;
};

QEL_DECLARE_HANDLE(QELIDrwAnnotationFactory, QELBaseUnknown);
