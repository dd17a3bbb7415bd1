// The simple text ("DrwSimpleText"): sub-texts and text settings kept in the feature,
// laid out and drawn by an Elder text entity that every build makes anew. The base of
// the balloon, the coordinate dimension, the datum feature and target and the
// roughness symbol.
#pragma once

#include "QELDrwAnnotationComponent.h"
#include "QELIDrwSubText.h"
#include "QELISpecAttribute.h"

class QELIAnnotationStandard_var;

// Data extension of "DrwSimpleText"; keeps nothing of its own. The catalog derives the
// type from "DrwAnnotation", so the class answers the component's interfaces itself.
class QELDrwSimpleText : public QELDrwAnnotationComponent {
  QEL_DECLARE_CLASS
 public:
  QELDrwSimpleText() = default;
  ~QELDrwSimpleText() override = default;
  QELDrwSimpleText(const QELDrwSimpleText&) = delete;
  QELDrwSimpleText& operator=(const QELDrwSimpleText&) = delete;

  // Moves the Elder entity with the text, and builds again only when a leader's end
  // depends on where the text is (or a datum feature sits on a tolerance frame).
  HRESULT Move(double dx, double dy) override;
  HRESULT Rotate(double delta) override;
  // Hands the text to the Elder engine as a new entity (kind 9, or 15 with leaders) and
  // links it. 1 without an Elder annotation container, factory or standard, changing
  // nothing; 0 otherwise.
  int Build() override;

  // QELIDrwSimpleText. Anchor codes H and V are 0 to 2; a code outside is skipped.
  virtual HRESULT GetHVPosition(int& h, int& v);
  virtual HRESULT SetHVPosition(int h, int v);
  virtual int ReservedGetA();
  virtual HRESULT ReservedSetA(int value);
  virtual int ReservedGetB();
  virtual HRESULT ReservedSetB(int value);
  virtual int GetJustification();
  virtual HRESULT SetJustification(int justification);
  virtual double GetLineSpacing();
  virtual HRESULT SetLineSpacing(double spacing);
  virtual QELISpecAttribute_var GetSubTextAttribute();
  // Sub-text positions count from 1; outside 1..count nothing is read or changed.
  virtual QELIDrwSubText_var GetSubText(int index);
  virtual HRESULT AddSubText(QELIDrwSubText_var subText);
  virtual HRESULT ModifySubText(int index, QELIDrwSubText_var subText);
  virtual HRESULT RemoveSubText(int index);
  virtual int GetGlobalScoring();
  virtual HRESULT SetGlobalScoring(int scoring);

  // The anchor number the Elder engine knows, 3 H - V + 3 (1 to 9 for valid codes).
  static int AnchorNumber(int h, int v) { return 3 * h - v + 3; }

 private:
  // The Elder standard parameters the next entity takes: scoring, frame, justification
  // and anchor.
  void WriteSettings(const QELIAnnotationStandard_var& standard);
  // Whether a move changes more than the place of the Elder entity.
  bool MoveNeedsBuild();
  void NotifyModified();
};
