// A text entity of the Elder annotation engine (late type "QEL_98_1"): its place,
// boxes, leaders and lines. Operations answer the engine's result unless noted.
#pragma once

#include "QELIDrwLeader.h"
#include "QELInterface.h"
#include "QELListPtr.h"
#include "QELListVal.h"
#include "QELUnicodeString.h"

class QELMathPoint2D;
class QEL2DAnnotationRep;

// A box of words around a text; its text goes to the engine only when textFlag is set.
struct QELElderTextBox {
  int words[4] = {};
  int textFlag = 0;
  QELUnicodeString text;
};

// A typed box; its text goes to the engine only when kind is 2.
struct QELElderTypedBox {
  int firstWord = 0;
  int words[2] = {};
  int kind = 0;
  QELUnicodeString text;
};

// The new text of one sub-text (0-based sub-text and line).
struct QELElderLineText {
  int subText = 0;
  int line = 0;
  QELUnicodeString text;
};

QEL_DEFINE_IID(QELIElderText, "7F883D38-BE56-0000-0280-030BF0000000");

class QELIElderText : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIElderText, QELBaseUnknown)
  virtual HRESULT Initialize() = 0;
  // The entity's number in the engine.
  virtual int Get_Jele() = 0;
  // A new representation of the entity; the caller deletes it.
  virtual QEL2DAnnotationRep* Display() = 0;
  // Moves the entity, keeping its angle.
  virtual int SetPosition(double x, double y) = 0;
  // The box operations answer 1.
  virtual int AddBox(int firstWord, int secondWord) = 0;
  virtual int AddTextBox(const QELElderTextBox& record) = 0;
  virtual int AddTypedBox(const QELElderTypedBox& record) = 0;
  // 1 for an empty leader, which changes nothing.
  virtual int SetLeader(const QELIDrwLeader_var& leader, int leaderNumber, int secondWord) = 0;
  // Appends one new point and its word per anchor point; the points are the caller's.
  virtual int GetPoints(QELListPtr<QELMathPoint2D>& points, QELListVal<int>& words) = 0;
  // Answers 0.
  virtual int ModifyLine(const QELElderLineText& record) = 0;
  virtual int QueryText(int firstWord, int secondWord) = 0;
  virtual int SetJustification(int value) = 0;
  virtual int SetAnchorPoint(int a, int b) = 0;
  // Makes the text current only.
  virtual int Activate(int firstWord, int secondWord) = 0;
  virtual int SetUpModify() = 0;
  virtual HRESULT GetTextBox(QELMathPoint2D& lowerRight, QELMathPoint2D& upperRight,
                             QELMathPoint2D& lowerLeft, QELMathPoint2D& upperLeft) = 0;
};

QEL_DECLARE_HANDLE(QELIElderText, QELBaseUnknown);
