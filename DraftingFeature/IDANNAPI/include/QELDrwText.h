// The complex text ("DrwText"): a multi-line text whose characters carry their own
// look. Its one persistent form is the encoded rich-text string in "RTFString"; the
// text keeps the groups parsed from it as a cache, edits them by character range and
// stores the string encoded again. Beside the string it keeps the whole-text settings
// (wrapping, slant, spacing, anchor position) and places itself in its view.
#pragma once

#include <memory>

#include "QELDrwAnnotationComponent.h"
#include "QELIDrwText.h"
#include "QELIWskParm.h"
#include "QELListVal.h"
#include "QELUnicodeString.h"

class QELDrwCpxText2DBagRep;
class QELDrwTextGroup;
class QELListPtrQELDrwTextGroup;
class QELMathTransformation2D;

class QELDrwText : public QELDrwAnnotationComponent {
  QEL_DECLARE_CLASS
 public:
  QELDrwText();
  ~QELDrwText() override;
  QELDrwText(const QELDrwText&) = delete;
  QELDrwText& operator=(const QELDrwText&) = delete;

  // QELIDrwText: content
  HRESULT SetEncodedString(const QELUnicodeString& encoded);
  HRESULT GetEncodedString(QELUnicodeString& encoded);
  HRESULT SetString(const QELUnicodeString& text, int start, int end);
  HRESULT GetString(QELUnicodeString& text, int start, int end);
  HRESULT SetParameter(int property, int start, int end, const QELUnicodeString& fontName);
  HRESULT SetParameter(int property, int start, int end, double value);
  HRESULT SetParameter(int property, int start, int end, int value);
  HRESULT GetParameter(int property, int start, int end, QELUnicodeString& fontName, int& same);
  HRESULT GetParameter(int property, int start, int end, double& value, int& same);
  HRESULT GetParameter(int property, int start, int end, int& value, int& same);
  HRESULT InsertSymbol(const QELUnicodeString& symbol, int start, int end,
                       const QELUnicodeString& fontName);

  // QELIDrwText: whole-text settings
  HRESULT GetWrappingMode(int& mode);
  HRESULT SetWrapping(int mode, double width);
  HRESULT GetWrappingWidth(double& width);
  HRESULT SetTextParameter(int kind, double value);
  HRESULT SetTextParameter(int kind, int value);
  HRESULT GetTextParameter(int kind, double& value);
  HRESULT GetTextParameter(int kind, int& value);
  HRESULT SetAnchorPos(int code);
  HRESULT GetAnchorPos(int& code);

  // QELIDrwText: variables, bound to knowledge parameters by a later part of the text;
  // until then they answer E_NOTIMPL.
  HRESULT InsertVariable(int position, QELIWskParm_var parameter, const QELUnicodeString& unused);
  HRESULT GetVariables(QELListVal<QELISpecObject_var>* parameters);
  HRESULT GetVariablePositions(QELIWskParm_var parameter, QELListVal<int>& positions);
  HRESULT RemoveVariable(QELIWskParm_var parameter);
  HRESULT CopyText(QELIDrwText_var source, QELListVal<QELISpecObject_var>* contexts,
                   int copySettings);

  // QELIDrwPrivateText
  HRESULT InsertGroup(const QELDrwTextGroup& group, int start, int end);
  HRESULT GetListOfGroup(QELListPtrQELDrwTextGroup*& groups);
  HRESULT NotifyUpdate();
  HRESULT RefreshSubString();
  HRESULT ValuateVariable(QELIWskParm_var parameter);
  HRESULT CleanVariables();
  HRESULT ResetListOfGroup();
  HRESULT ReplaceVariable(QELIWskParm_var newParameter, QELIWskParm_var& oldParameter, int& index);

  // Parses "RTFString" into the cache, emptied (or made) first.
  void InitListOfGroup();
  // Stores the string; a drop flag other than 0 forgets the cache. Answers 1.
  int ValuateEncodedString(const QELUnicodeString& encoded, int drop);

  // Placement: the stored position moves (an associative position has the last word),
  // the leaders stay, and the text's listeners hear a geometry change.
  HRESULT Move(double dx, double dy) override;
  // Drops an associative position gone wobbly, after handing it out this once.
  HRESULT GetAssociativePosition(QELIDrwAssociativePosition_var& position) override;
  int Build() override;
  // The corners of the text's box in the view.
  HRESULT GetTextBox(QELMathPoint2D& p1, QELMathPoint2D& p2, QELMathPoint2D& p3,
                     QELMathPoint2D& p4);
  // The box in the text's own frame. Mode 1 the laid-out characters, 2 the corners
  // leaders attach to, 0 a layout made for the call without any display. transformation
  // (the caller deletes it) maps the box into the view when a display object places it.
  void ComputeTextBox(double& xmin, double& xmax, double& ymin, double& ymax, int mode,
                      QELMathTransformation2D*& transformation);

  // Leaders attach around the box the text's display gives, by the shape of its frame:
  // the points in the view (kind 1 each) when the display places the text, else in the
  // text's frame; each leaves its anchor point along its stub.
  HRESULT GetLeaderAnchorPoints(QELListPtr<QELMathPoint2D>& points, QELRawCollint& kinds) override;
  HRESULT GetAnchorLeaderDirections(QELRawColldouble& deltas,
                                    QELListPtr<QELMathVector2D>& directions) override;

 private:
  // The groups, parsed when there are none yet.
  QELListPtrQELDrwTextGroup& Groups();
  // The groups, with the text's own fonts and colours in the shared header.
  QELListPtrQELDrwTextGroup& OwnGroups();
  // Encodes the groups and stores the string, keeping them as the cache.
  void StoreGroups();
  // The number of the parameter's variable, binding it when it is not bound yet.
  int VariableNumber(const QELISpecObject_var& parameter);
  void DropCache();
  // The frame code of the text's global frame; 0 without frame.
  int LeaderFrameType();
  // Tells the text's listeners that it changed.
  void SendModify();
  // The text box of a layout made for the call (ComputeTextBox mode 0).
  void LayoutTextBox(double& xmin, double& xmax, double& ymin, double& ymax);
  // The box of the leader attachment corners of the display object (mode 2).
  void LeaderBox(const QELDrwCpxText2DBagRep& bag, double& xmin, double& xmax, double& ymin,
                 double& ymax);

  std::unique_ptr<QELListPtrQELDrwTextGroup> _groups;
};
