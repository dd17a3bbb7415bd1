// The text properties of a simple text: on top of what every annotation component
// offers, its global scoring, its justification, its anchor point (the 3 x 3 grid of
// its anchor codes) and its frame, which holds an Elder frame code.
#pragma once

#include "QELDrwAnnCompTextProperties.h"

class QELIDrwSimpleText_var;

// Data extension of "DrwSimpleText".
class QELDrwSimpleTextProperties : public QELDrwAnnCompTextProperties {
  QEL_DECLARE_CLASS
 public:
  QELDrwSimpleTextProperties();
  QELDrwSimpleTextProperties(const QELDrwSimpleTextProperties& other);
  QELDrwSimpleTextProperties& operator=(const QELDrwSimpleTextProperties& other);
  ~QELDrwSimpleTextProperties() override;

  // Underline, strike-through and overline exclude one another: setting one replaces
  // the others, clearing any clears the scoring.
  HRESULT GetUnderline(unsigned char& underline) override;
  HRESULT SetUnderline(const unsigned char& underline) override;
  HRESULT GetOverline(unsigned char& overline) override;
  HRESULT SetOverline(const unsigned char& overline) override;
  HRESULT GetStrikeThru(unsigned char& strikeThru) override;
  HRESULT SetStrikeThru(const unsigned char& strikeThru) override;
  HRESULT GetJustification(QELDrwJustification& justification) override;
  HRESULT SetJustification(const QELDrwJustification& justification) override;
  // 1 to 9; E_FAIL, writing nothing, for anchor codes or a point outside the grid.
  HRESULT GetAnchorPoint(QELDrwAnchorPoint& anchorPoint) override;
  HRESULT SetAnchorPoint(const QELDrwAnchorPoint& anchorPoint) override;
  // 0 without a frame, 255 for a frame code no frame type stands for.
  HRESULT GetFrameType(QELDrwFrameType& frameType) override;
  // E_FAIL for a type without an Elder frame code; makes the frame when there is none.
  HRESULT SetFrameType(const QELDrwFrameType& frameType) override;
  // Builds the text again; E_FAIL when the build does not succeed.
  HRESULT Refresh(const QELDrwRefreshContext& context) override;

 private:
  QELIDrwSimpleText_var Text();
  HRESULT GetScoring(int scoring, unsigned char& on);
  HRESULT SetScoring(int scoring, unsigned char on);
};
