// Creates the entities of the Elder annotation engine in the Elder annotation container:
// each creation hands back the new entity bound as an Elder text or dimension.
#pragma once

#include "QELIElderDimension.h"
#include "QELIElderText.h"
#include "QELUnicodeString.h"

class QELAnnDescription;
class ElderDimContext;
class ElderDimHead;
class ElderDimSel;
class ElderDimVal;
class ElderDimGeo;
class ElderDimVisu;
class ElderDimActions;
class QELISpecAttribute_var;

QEL_DEFINE_IID(QELIAnnotationFactory, "7F883823-AAAD-0000-0280-030BF0000000");

class QELIAnnotationFactory : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIAnnotationFactory, QELBaseUnknown)
  // Angles are in radians; texts reach the engine cut to their first 132 UTF-8 bytes.
  virtual QELIElderText_var CreateElderText(double x, double y, double angle,
                                            const QELUnicodeString& text) = 0;
  virtual QELIElderText_var CreateElderDatumFeature(double x, double y, double angle,
                                                    const QELUnicodeString& label) = 0;
  virtual QELIElderText_var CreateElderDatumTarget(double x, double y, double angle,
                                                   int hasDiameter, const QELUnicodeString& upText,
                                                   const QELUnicodeString& lowText) = 0;
  virtual QELIElderText_var CreateElderBalloon(double x, double y, double angle,
                                               const QELUnicodeString& label) = 0;
  virtual QELIElderText_var CreateComplexElderText(double x, double y, double angle,
                                                   int subTextCount, QELISpecAttribute_var subTexts,
                                                   int headerType) = 0;
  virtual QELIElderText_var CreateMultiLineElderText(double x, double y, double angle,
                                                     int lineCount, const QELUnicodeString* lines,
                                                     int headerType) = 0;
  virtual QELIElderText_var CreateElderGDT() = 0;
  virtual QELIElderText_var CreateElderGDT(double x, double y, double angle) = 0;
  virtual HRESULT CreateDistance() = 0;  // signature set by its implementation
  virtual QELIElderDimension_var CreateElderDimension(QELAnnDescription* description) = 0;
  virtual QELIElderDimension_var CreateElderDimension(ElderDimContext& context) = 0;
  virtual QELIElderDimension_var CreateElderDimension(ElderDimActions* actions, ElderDimHead* head,
                                                      ElderDimSel* sel, ElderDimVal* val,
                                                      ElderDimGeo* geo, ElderDimVisu* visu) = 0;
  // Splits a text into runs as the complex text creation does, without the engine: per
  // run its length and 1 for a symbol character; the arrays hold up to 255 runs.
  virtual HRESULT ComputeLine(const QELUnicodeString& text, int& runCount, int* runLengths,
                              int* symbolFlags) = 0;
  virtual QELIElderText_var CreateElderRough(double x, double y, double angle, int leaders,
                                             int roughType, int layMode,
                                             QELISpecAttribute_var subTexts) = 0;
  // Operation named by the Elder container's implementation; until then it keeps its slot.
  virtual HRESULT Slot14() = 0;
};

QEL_DECLARE_HANDLE(QELIAnnotationFactory, QELBaseUnknown);
