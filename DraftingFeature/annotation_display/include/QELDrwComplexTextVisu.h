// The display of a rich text ("DrwText"): its text bag (characters, frame, leaders) laid
// out from the text's groups and settings and placed in its view. A text moved by the text
// editor (QELDrwTextModify) is moved in place rather than laid out again, and picks select
// the text only on its characters.
#pragma once

#include <memory>

#include "QELExtIVisu.h"

class QELDrwCpxText2DBagRep;
class QELLineicGraphicAttribut;

class QELDrwComplexTextVisu : public QELExtIVisu {
  QEL_DECLARE_CLASS
 public:
  QELDrwComplexTextVisu() = default;
  ~QELDrwComplexTextVisu() override = default;

  // An empty bag when the text's layer is filtered out; an empty text bag when it has no
  // private text; null when it has no groups or is no text.
  QEL2DRep* BuildRep() override;
  // A text move moves the bag and rebuilds its leaders (1); anything else rebuilds the rep.
  int ModifyRep(QELNotification* notification) override;
  // E_FAIL, with the path emptied, for a pick on the frame or a leader.
  HRESULT DecodeGraphic(QELPickPath* pickPath, QELPathElement* pathElement) override;

  // The drawing standard of the text: 0 "ISO" (and any name not below), 1 "ANSI", 2 "JIS".
  int GetStandardCode();
  // The frame type the leaders were last given: negative for a framed text whose leaders
  // follow the standard ("LeaderStd").
  int GetFrameType() const { return _frameType; }

  // A new line style (the caller's) from the element's QELILineicGraphicProperties; white is
  // drawn in the current viewer's default colour (entry 253) so that it shows on the sheet.
  static std::unique_ptr<QELLineicGraphicAttribut> MakeLineicAttribut(QELBaseUnknown* element);

 private:
  QELDrwCpxText2DBagRep* BuildTextBag();
  void BuildLeaders(QELDrwCpxText2DBagRep& bag);
  int LeaderFrameType();

  int _standard = -1;  // read on first use: the extension has no object while it is made
  int _frameType = 0;
  bool _building = false;
};
