// The base of every annotation feature ("DrwAnnotation"): its position, free or driven
// by an associative position, its angle, its associative orientation and its alias.
// Everything lives in the feature's attributes.
#pragma once

class QELMathTransformation2D;

#include "QELIDrwAssociativeOrientation.h"
#include "QELIDrwAssociativePosition.h"
#include "QELListValQELBaseUnknown_var.h"
#include "QELSpecObjectExt.h"
#include "QELUnicodeString.h"

// Data extension of "DrwAnnotation"; keeps nothing of its own. The derived annotations
// override the virtual operations; the class's own operations call them virtually, so
// that an override of GetPosition or SetPosition is honoured by Move.
class QELDrwAnnotation : public QELSpecObjectExt {
  QEL_DECLARE_CLASS
 public:
  QELDrwAnnotation() = default;
  ~QELDrwAnnotation() override = default;
  QELDrwAnnotation(const QELDrwAnnotation&) = delete;
  QELDrwAnnotation& operator=(const QELDrwAnnotation&) = delete;

  // QELIDrwAnnotation
  virtual HRESULT InitPosition(double x, double y, double angle);
  virtual HRESULT GetPosition(double& x, double& y);
  virtual HRESULT SetPosition(double x, double y);
  virtual HRESULT Move(double dx, double dy);
  // Shifts the points of the leaders that follow the annotation (those without an
  // associative position of their own).
  virtual HRESULT MoveLeaderPoints(double dx, double dy);
  virtual double GetOrientation();
  virtual HRESULT SetOrientation(double angle);
  virtual HRESULT Rotate(double delta);
  virtual HRESULT GetAssociativePosition(QELIDrwAssociativePosition_var& position);
  // 1 without creating anything when the element is an annotation already linked with
  // this one; otherwise what the associativity factory or the link answers.
  virtual int SetAssociativePosition(QELBaseUnknown_var element, double shift, int compute,
                                     int behavior, int projectingMode);
  virtual HRESULT SetAssociativePosition(QELIDrwAssociativePosition_var position);
  virtual HRESULT GetAssociativeOrientation(QELIDrwAssociativeOrientation_var& orientation);
  virtual HRESULT SetAssociativeOrientation(QELIDrwAssociativeOrientation_var orientation);

  // The feature's build: drops an associative position whose reference became
  // unreliable. Always 0.
  virtual int Build();
  int BuildFeature() override;

  // QELIMove2D: moves the annotation (unless it is placed associatively) and the leaders
  // that follow it, turns it by a rotation and scales its text by a scaling. Changes
  // nothing on an annotation without QELIDftProperties.
  virtual HRESULT ApplyTransformation(const QELMathTransformation2D& transformation);
  QELListValQELBaseUnknown_var ListDependentElements();

  // QELIAlias: "DrwAliasName", or the feature's name when it has none.
  virtual HRESULT SetAlias(const QELUnicodeString& alias);
  virtual QELUnicodeString GetAlias();

 protected:
  // A datum feature whose leader starts close to it hides that leader. Acts only with
  // an active drawing, sheet, view and make-up and a scale above 0.
  void UpdateDatumLeaderVisibility();
};
