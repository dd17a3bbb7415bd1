// A dimension of the Elder annotation engine (late type "QEL_98_2") as the dimension
// features read, change and draw it: each operation makes the entity current first.
#pragma once

#include "QELBaseUnknown.h"
#include "QELMetaClass.h"
#include "QELUnicodeString.h"

class QELMathPoint2D;
class QEL2DAnnotationRep;
class ElderDimActions;
class ElderDimHead;
class ElderDimSel;
class ElderDimVal;
class ElderDimGeo;
class ElderDimVisu;
struct QELElderValueFrame;

// Data extension of "QEL_98_2".
class Extension_ElderDimension : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  // QELIElderDimension, in its order.
  int ModifyCF(int code);
  int UpdateCF(int code);
  int Get_Jele();
  HRESULT get_object();
  // A new representation of the entity (the caller's); null for an object that is no
  // Elder entity.
  QEL2DAnnotationRep* Display();
  int SetUpModify();
  HRESULT GetValueFrame(QELElderValueFrame& frame);
  int ReadDimension(ElderDimHead* head, ElderDimSel* selection, ElderDimVal* value,
                    ElderDimGeo* geometry, ElderDimVisu* visualisation);
  int WriteDimension(ElderDimActions actions, ElderDimHead head, ElderDimSel selection,
                     ElderDimVal value, ElderDimGeo geometry, ElderDimVisu visualisation);
  int GetLinePoints(QELMathPoint2D& first, QELMathPoint2D& second, QELMathPoint2D& third,
                    int firstWord, int& flag, int secondWord);
  int ModifyValueCode(double value, int firstWord, int secondWord);
  int SetValueOffset(double first, double second);
  int ModifySymbol(int firstWord, int secondWord);
  HRESULT GetValuePosition(QELMathPoint2D& point, int flag);
  int ResetValueOffset();
  int ModifyText(const QELUnicodeString& text, int line, int subText, int word);
  HRESULT GetTextBox(QELMathPoint2D& lowerRight, QELMathPoint2D& upperRight,
                     QELMathPoint2D& lowerLeft, QELMathPoint2D& upperLeft);

 private:
  // The entity's identifier, made current; 0 when the object is no Elder entity.
  int MakeActive();
};
