// A text of the Elder annotation engine (late type "QEL_98_1") as the annotation
// features place, frame, lead and fill it: each operation makes the entity current
// first.
#pragma once

#include <string>

#include "QELIDrwLeader.h"
#include "QELListPtr.h"
#include "QELListVal.h"
#include "QELMetaClass.h"
#include "QELUnicodeString.h"

class QELMathPoint2D;
class QEL2DAnnotationRep;
struct QELElderTextBox;
struct QELElderTypedBox;
struct QELElderLineText;

// Data extension of "QEL_98_1".
class Extension_ElderText : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  // QELIElderText, in its order.
  HRESULT Initialize() { return S_OK; }
  int Get_Jele();
  // A new representation of the entity (the caller's); null for an object that is no
  // Elder entity.
  QEL2DAnnotationRep* Display();
  int SetPosition(double x, double y);
  int AddBox(int firstWord, int secondWord);
  int AddTextBox(const QELElderTextBox& record);
  int AddTypedBox(const QELElderTypedBox& record);
  int SetLeader(const QELIDrwLeader_var& leader, int leaderNumber, int secondWord);
  int GetPoints(QELListPtr<QELMathPoint2D>& points, QELListVal<int>& words);
  int ModifyLine(const QELElderLineText& record);
  int QueryText(int firstWord, int secondWord);
  int SetJustification(int value);
  int SetAnchorPoint(int a, int b);
  int Activate(int firstWord, int secondWord);
  int SetUpModify();
  HRESULT GetTextBox(QELMathPoint2D& lowerRight, QELMathPoint2D& upperRight,
                     QELMathPoint2D& lowerLeft, QELMathPoint2D& upperLeft);

  // A text as the engine takes it: UTF-8 of at most 132 bytes, cut on a character
  // boundary; an empty text is one blank.
  static std::string ToEngineText(const QELUnicodeString& text);
  // The engine's end-symbol code of a leader symbol type; 0 when the type has none.
  static int EngineSymbolCode(int symbolType);

 private:
  int MakeActive();
};
