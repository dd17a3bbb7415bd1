// A dimension entity of the Elder annotation engine (late type "QEL_98_2"): reading,
// changing and drawing it. Operations answer the engine's result unless noted.
#pragma once

#include "QELInterface.h"
#include "QELUnicodeString.h"

class QELMathPoint2D;
class QEL2DAnnotationRep;
class ElderDimActions;
class ElderDimHead;
class ElderDimSel;
class ElderDimVal;
class ElderDimGeo;
class ElderDimVisu;

// Where a dimension's value stands: its kind and direction word, its two offsets,
// its reference point and three unit directions.
struct QELElderValueFrame {
  int kind = 0;
  int direction = 0;
  double first = 0.;
  double second = 0.;
  double x = 0.;
  double y = 0.;
  double directions[3][2] = {};
};

QEL_DEFINE_IID(QELIElderDimension, "7F883D2B-6730-0000-0280-030BF0000000");

class QELIElderDimension : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIElderDimension, QELBaseUnknown)
  virtual int ModifyCF(int code) = 0;
  virtual int UpdateCF(int code) = 0;
  // The entity's number in the engine.
  virtual int Get_Jele() = 0;
  virtual HRESULT get_object() = 0;
  // A new representation of the entity; the caller deletes it.
  virtual QEL2DAnnotationRep* Display() = 0;
  // Opens the entity for modification.
  virtual int SetUpModify() = 0;
  virtual HRESULT GetValueFrame(QELElderValueFrame& frame) = 0;
  // The engine fills the caller's records; answers 1.
  virtual int ReadDimension(ElderDimHead* head, ElderDimSel* selection, ElderDimVal* value,
                            ElderDimGeo* geometry, ElderDimVisu* visualisation) = 0;
  // Answers 1.
  virtual int WriteDimension(ElderDimActions actions, ElderDimHead head, ElderDimSel selection,
                             ElderDimVal value, ElderDimGeo geometry,
                             ElderDimVisu visualisation) = 0;
  // 1 with the dimension line's three points, 0 on an engine error.
  virtual int GetLinePoints(QELMathPoint2D& first, QELMathPoint2D& second,
                            QELMathPoint2D& third, int firstWord, int& flag,
                            int secondWord) = 0;
  virtual int ModifyValueCode(double value, int firstWord, int secondWord) = 0;
  virtual int SetValueOffset(double first, double second) = 0;
  virtual int ModifySymbol(int firstWord, int secondWord) = 0;
  // With flag set, the value's default position.
  virtual HRESULT GetValuePosition(QELMathPoint2D& point, int flag) = 0;
  virtual int ResetValueOffset() = 0;
  virtual int ModifyText(const QELUnicodeString& text, int line, int subText, int word) = 0;
  virtual HRESULT GetTextBox(QELMathPoint2D& lowerRight, QELMathPoint2D& upperRight,
                             QELMathPoint2D& lowerLeft, QELMathPoint2D& upperLeft) = 0;
};

QEL_DECLARE_HANDLE(QELIElderDimension, QELBaseUnknown);
