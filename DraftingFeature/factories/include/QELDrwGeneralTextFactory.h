// The base of the factories of annotations that carry text (simple texts, balloons,
// datum features and targets, tolerance frames, roughness symbols): the drawing's
// standard made current in the Elder annotation engine before placing, aggregation
// into the view's texts, a creation event only once the annotation has its Elder
// entity, the preparation of each new instance, and the sub-features annotations are
// made of (sub-texts, text styles, frames, leaders). Sub-features are not placed in
// context: the caller attaches them to its annotation.
#pragma once

#include "QELDrwGenericFactory.h"
#include "QELIDrwAnnFrame.h"
#include "QELIDrwLeader.h"
#include "QELIDrwSubText.h"
#include "QELIDrwTextStyle.h"

class QELDrwGeneralTextFactory : public QELDrwGenericFactory {
 public:
  // Empties the texts of a balloon, datum feature or datum target.
  static void ClearSymbolTexts(const QELISpecObject_var& symbol);

  QELDrwGeneralTextFactory() = default;
  explicit QELDrwGeneralTextFactory(const QELBaseUnknown_var& context);
  QELDrwGeneralTextFactory(const QELDrwGeneralTextFactory& other) = default;
  QELDrwGeneralTextFactory& operator=(const QELDrwGeneralTextFactory& other) = default;

  HRESULT ApplyStyle(const QELISpecObject_var& instance) override;
  HRESULT Aggregate(const QELISpecObject_var& instance) override;
  HRESULT ManageModelEvents(const QELISpecObject_var& instance) override;

  // Gives a component without style a new one, a roughness symbol six empty sub-texts;
  // empties an annotation that came with texts and leaders (a default copy) and
  // remembers the symbol of its first leader.
  virtual void PrepareInstance(const QELISpecObject_var& instance);
  // A new black frame; empty when the start-up is missing.
  virtual QELIDrwAnnFrame_var CreateFrame();
  // A new sub-text whose literal text is a string parameter; empty when the start-up
  // is missing.
  virtual QELIDrwSubText_var CreateSubText();
  // A new text style in the platform's default font; empty when the start-up is missing.
  virtual QELIDrwTextStyle_var CreateTextStyle();
  // A new black leader with that anchor and symbol and one point, (x, y) in view
  // coordinates; the leader relays the changes of its associative position. Empty when
  // the start-up is missing.
  virtual QELIDrwLeader_var CreateLeader(int anchorPoint, double x, double y, int symbolType);

  // The drafting standard of the context's drawing.
  QELUnicodeString STDName();
  // The symbol of the first leader of the last instance prepared; -1 when it had none.
  int GetLeaderSymbol() const { return _leaderSymbol; }

 protected:
  // Makes the drawing's standard the current one of the Elder annotation engine, when
  // the drawing has an Elder annotation container that answers for its standard.
  void MakeStandardCurrent();
  // The end shared by balloons and datum symbols, once their text is set: position, a
  // leader anchored at 9 on (anchorX, anchorY), the standard, the build, the placement.
  void PlaceWithLeader(const QELISpecObject_var& instance, double anchorX, double anchorY, double x,
                       double y);

 private:
  QELISpecObject_var NewSubFeature(const QELUnicodeString& type, const char* missingTrace);
  void EmptySymbol(const QELISpecObject_var& instance);
  void EmptySimpleText(const QELISpecObject_var& instance);
  void TakeLeadersOff(const QELISpecObject_var& instance);
  void AppendSubText(const QELISpecObject_var& instance, const QELUnicodeString* text);

  int _leaderSymbol = -1;
};
