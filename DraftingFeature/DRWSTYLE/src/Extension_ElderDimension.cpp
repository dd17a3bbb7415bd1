/*
 * Exposes a dimension kept by the Elder annotation engine through QELIElderDimension. Most methods
 * call MakeActive to point the engine at its current container and take the entity's identifier.
 * They then pass that identifier to one engine routine and return its error word or a fixed code.
 * The value methods read the engine's value parameters into a QELElderValueFrame and work out
 * points from it. All trace output goes to the trace shared with
 * Extension_AnnotationStandardGraphism.
 */
#include "Extension_ElderDimension.h"

#include <cmath>

#include "Extension_AnnotationStandardGraphism.h"
#include "Extension_ElderDisplay.h"
#include "Extension_ElderText.h"
#include "QELElderAnnotationEngine.h"
#include "QELElderDimRecords.h"
#include "QELElderRoutines.h"
#include "QELIAEntity.h"
#include "QELIElderDimension.h"
#include "QELMathPoint2D.h"
#include "QELTrace.h"
#include "TIE_QELIElderDimension.h"

QEL_IMPLEMENT_CLASS(Extension_ElderDimension, QELBaseUnknown, DataExtension, "DraftingFeature",
                    "QEL_98_2")

QEL_TIE(QELIElderDimension, Extension_ElderDimension, 6);

namespace {

// Sharing the graphism extension's trace sends every message to the same IDANNCONT channel.
QELTrace& Trace() { return Extension_AnnotationStandardGraphism::Trace(); }

// The text box of an entity from the engine's corners (lower left, lower right, upper
// right, upper left); false on an engine error.
bool Corners(int identifier, QELMathPoint2D& lowerRight, QELMathPoint2D& upperRight,
             QELMathPoint2D& lowerLeft, QELMathPoint2D& upperLeft) {
  // Four x,y pairs come back in engine order: lower left, lower right, upper right, upper left.
  // This order differs from the order of the parameters, which starts with lowerRight.
  double c[8] = {};
  int error = 0;
  gygenc(&identifier, c, &error);
  // On an engine error the caller's points are left untouched.
  if (error != 0) return false;
  lowerLeft.SetCoord(c[0], c[1]);
  lowerRight.SetCoord(c[2], c[3]);
  upperRight.SetCoord(c[4], c[5]);
  upperLeft.SetCoord(c[6], c[7]);
  return true;
}

}  // namespace

int Extension_ElderDimension::MakeActive() {
  Trace().TraPrint("Extension_ElderDimension::MakeActive");
  QELIAEntity* entity = GetQELIAEntity(GetImpl());
  int two = 2, zero = 0;
  // The engine's current container is reset even when the object is no entity; the answer is then
  // 0, and callers pass that 0 on to the engine.
  tcvcor2(&two, &zero);
  return entity ? entity->GetJele() : 0;
}

int Extension_ElderDimension::ModifyCF(int code) {
  int id = MakeActive(), two = 2, zero = 0;
  return tcgmcf(&id, &code, &two, &zero);
}

int Extension_ElderDimension::UpdateCF(int code) {
  int id = MakeActive(), zero = 0;
  return tcgucf(&id, &code, &zero);
}

int Extension_ElderDimension::Get_Jele() {
  Trace().TraPrint("Extension_ElderDimension::Get_Jele");
  QELIAEntity* entity = GetQELIAEntity(GetImpl());
  return entity ? entity->GetJele() : 0;
}

HRESULT Extension_ElderDimension::get_object() {
  Trace().TraPrint("Extension_ElderDimension::get_object VIDE");
  return S_OK;
}

QEL2DAnnotationRep* Extension_ElderDimension::Display() {
  QELIAEntity* entity = GetQELIAEntity(GetImpl());
  return entity ? DisplayElderEntity(GetImpl(), entity->GetJele()) : nullptr;
}

// Prepares the engine for a modification; the result is whatever the last of the three calls left
// in error.
int Extension_ElderDimension::SetUpModify() {
  int id = MakeActive(), one = 1, zero = 0, error = 0;
  gyumod(&one, &id, "SetMod  ", &zero, &error);
  tcgte2(&id, &one, &error);
  tcgte3(&id, &error);
  return error;
}

HRESULT Extension_ElderDimension::GetValueFrame(QELElderValueFrame& frame) {
  int id = MakeActive();
  int ints[2] = {};
  double reals[10] = {};
  // ints[0] is the value's kind and ints[1] its direction; reals[0..1] are the offsets,
  // reals[2..3] the base point, and reals[4..9] three direction vectors.
  tcvapi(&id, ints, reals);
  frame.kind = ints[0];
  frame.direction = ints[1];
  frame.first = reals[0];
  frame.second = reals[1];
  frame.x = reals[2];
  frame.y = reals[3];
  for (int k = 0; k < 3; ++k) {
    // Each vector is scaled to unit length; for example dx 3 and dy 4 give (0.6, 0.8).
    double dx = reals[4 + 2 * k], dy = reals[5 + 2 * k], length = std::hypot(dx, dy);
    // A direction of no length stays null rather than becoming a division by zero.
    frame.directions[k][0] = length > 0. ? dx / length : 0.;
    frame.directions[k][1] = length > 0. ? dy / length : 0.;
  }
  return S_OK;
}

int Extension_ElderDimension::ReadDimension(ElderDimHead* head, ElderDimSel* selection,
                                            ElderDimVal* value, ElderDimGeo* geometry,
                                            ElderDimVisu* visualisation) {
  SetUpModify();
  int id = MakeActive();
  tczrdi(&id, head, selection, value, geometry, visualisation);
  // Answers 1 whatever the engine did; the records are filled by tczrdi after SetUpModify.
  return 1;
}

int Extension_ElderDimension::WriteDimension(ElderDimActions actions, ElderDimHead head,
                                             ElderDimSel selection, ElderDimVal value,
                                             ElderDimGeo geometry, ElderDimVisu visualisation) {
  int id = MakeActive();
  tczmdi(&id, &actions, &head, &selection, &value, &geometry, &visualisation);
  return 1;
}

int Extension_ElderDimension::GetLinePoints(QELMathPoint2D& first, QELMathPoint2D& second,
                                            QELMathPoint2D& third, int firstWord, int& flag,
                                            int secondWord) {
  int id = MakeActive(), three = 3, engineFlag = 0, error = 0;
  double points[6] = {};
  tcglcl(&id, &three, points, &firstWord, &engineFlag, &secondWord, &error);
  // On error neither the points nor flag change; on success flag is only 0 or 1.
  if (error != 0) return 0;
  first.SetCoord(points[0], points[1]);
  second.SetCoord(points[2], points[3]);
  third.SetCoord(points[4], points[5]);
  flag = engineFlag != 0 ? 1 : 0;
  return 1;
}

int Extension_ElderDimension::ModifyValueCode(double value, int firstWord, int secondWord) {
  int id = MakeActive(), three = 3, zero = 0;
  return tcgmvc(&id, &three, &value, &firstWord, &secondWord, &zero);
}

int Extension_ElderDimension::SetValueOffset(double first, double second) {
  int id = MakeActive(), one = 1, zero = 0;
  double offsets[2] = {first, second};
  return tcgmvp(&id, &one, offsets, &zero);
}

int Extension_ElderDimension::ModifySymbol(int firstWord, int secondWord) {
  // The symbol is changed only after the engine has been prepared for a modification.
  SetUpModify();
  int id = MakeActive(), zero = 0;
  return tcbmsy(&id, &firstWord, &secondWord, &zero);
}

int Extension_ElderDimension::ResetValueOffset() {
  int id = MakeActive(), two = 2, zero = 0;
  double work[2] = {};
  // Mode 2 clears the offsets, and work is only filler; SetValueOffset uses mode 1 to set them.
  return tcgmvp(&id, &two, work, &zero);
}

HRESULT Extension_ElderDimension::GetValuePosition(QELMathPoint2D& point, int flag) {
  if (flag) {
    // The default position is where the value stands without offsets; the offsets the
    // user gave are put back afterwards.
    QELElderValueFrame kept;
    GetValueFrame(kept);
    ResetValueOffset();
    // Computed with flag 0 while the offsets are cleared. The saved offsets are put back
    // afterwards whatever hr is.
    HRESULT hr = GetValuePosition(point, 0);
    SetValueOffset(kept.first, kept.second);
    return hr;
  }
  int id = MakeActive(), kind = 0, work = 0;
  tcbinl();
  double work1[2] = {}, work2[2] = {}, centre[2] = {};
  tcglct(&id, &kind, work1, work2, centre, &work);
  QELElderValueFrame frame;
  GetValueFrame(frame);
  // For kind 2 the base point is rotated about the centre by first, with its sign set by
  // direction. For example, centre (0,0), point (1,0), first π/2 and direction 1 give (0,1); any
  // other direction gives (0,-1).
  if (kind == 2) {
    double angle = frame.direction == 1 ? frame.first : -frame.first;
    double dx = frame.x - centre[0], dy = frame.y - centre[1];
    point.SetCoord(centre[0] + dx * std::cos(angle) - dy * std::sin(angle),
                   centre[1] + dx * std::sin(angle) + dy * std::cos(angle));
  } else {
    // Otherwise first moves the point along directions[1] and second along directions[0]. For
    // example, base (10,0), first 2, second 3, directions[1] (0,1) and directions[0] (1,0) give
    // (13,2).
    point.SetCoord(
        frame.x + frame.first * frame.directions[1][0] + frame.second * frame.directions[0][0],
        frame.y + frame.first * frame.directions[1][1] + frame.second * frame.directions[0][1]);
  }
  return S_OK;
}

int Extension_ElderDimension::ModifyText(const QELUnicodeString& text, int line, int subText,
                                         int word) {
  Trace().TraPrint(">> Extension_ElderDimension::ModifyText(...)");
  int id = MakeActive();
  int header[QELElderTextHeaderWords] = {}, work = 0;
  // tcgmli edits the text through the header that giucnz reads.
  giucnz(&id, header, &work);
  std::string converted = Extension_ElderText::ToEngineText(text);
  // The length passed is that of the converted engine text, not of the Unicode input.
  int length = static_cast<int>(converted.size()), one = 1, six = 6, three = 3, error = 0;
  tcgmli(header, &line, &subText, &word, &one, &six, &three, &length, converted.c_str(), &one,
         &error);
  Trace().TraPrint("   Extension_ElderDimension::ModifyText(...), exit tcgmli : indier = %d",
                   error);
  Trace().TraPrint(" <<");
  return error;
}

HRESULT Extension_ElderDimension::GetTextBox(QELMathPoint2D& lowerRight, QELMathPoint2D& upperRight,
                                             QELMathPoint2D& lowerLeft, QELMathPoint2D& upperLeft) {
  int id = MakeActive();
  // A failed read answers E_FAIL before any trace, and the points keep their old values.
  if (!Corners(id, lowerRight, upperRight, lowerLeft, upperLeft)) return E_FAIL;
  // BD, HD, BG and HG label lower right, upper right, lower left and upper left.
  Trace().TraPrint("Point BD : %g %g", lowerRight.GetX(), lowerRight.GetY());
  Trace().TraPrint("Point HD : %g %g", upperRight.GetX(), upperRight.GetY());
  Trace().TraPrint("Point BG : %g %g", lowerLeft.GetX(), lowerLeft.GetY());
  Trace().TraPrint("Point HG : %g %g", upperLeft.GetX(), upperLeft.GetY());
  return S_OK;
}
