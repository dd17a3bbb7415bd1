// The annotation built from parts ("DrwAnnotationComponent"): on top of the annotation
// base, its leaders, text style, global frame, orientation reference, text box and the
// Elder entity that computes and draws most annotations.
#pragma once

#include "QELDrwAnnotation.h"
#include "QELIDrwAnnFrame.h"
#include "QELIDrwLeader.h"
#include "QELIDrwTextStyle.h"
#include "QELListPtr.h"
#include "QELRawColl.h"

class QELMathPoint2D;
class QELMathVector2D;

// Data extension of "DrwAnnotationComponent"; keeps nothing of its own.
class QELDrwAnnotationComponent : public QELDrwAnnotation {
  QEL_DECLARE_CLASS
 public:
  QELDrwAnnotationComponent() = default;
  ~QELDrwAnnotationComponent() override = default;
  QELDrwAnnotationComponent(const QELDrwAnnotationComponent&) = delete;
  QELDrwAnnotationComponent& operator=(const QELDrwAnnotationComponent&) = delete;

  // QELIDrwAnnotationComponent
  virtual int ReservedQuery();
  virtual HRESULT SetOrientationReference(int reference);
  virtual int GetOrientationReference();
  virtual HRESULT SetTextStyle(QELIDrwTextStyle_var style);
  virtual QELIDrwTextStyle_var GetTextStyle();
  // An empty frame removes the link.
  virtual HRESULT SetGlobalframe(QELIDrwAnnFrame_var frame);
  virtual QELIDrwAnnFrame_var GetGlobalframe();
  int Build() override;
  // The corners of the Elder entity's text box; four (0, 0) points without an entity.
  HRESULT GetTextBox(QELMathPoint2D& p1, QELMathPoint2D& p2, QELMathPoint2D& p3,
                     QELMathPoint2D& p4);

  // QELIDrwEltWithLeader; leader positions count from 1.
  virtual HRESULT GetLeader(QELIDrwLeader_var& leader, int position);
  virtual int GetNbLeaders();
  virtual HRESULT AddLeader(QELIDrwLeader_var leader);
  virtual HRESULT RemoveLeader(int position);
  virtual HRESULT RemoveLeader(QELIDrwLeader_var leader);
  virtual HRESULT GetLeaderAnchorPoints(QELListPtr<QELMathPoint2D>& points, QELRawCollint& kinds);
  // (0, 0) for an index outside the anchor points.
  virtual QELMathPoint2D GetLeaderAnchorPoint(int index);
  virtual HRESULT GetAnchorLeaderDelta(QELRawColldouble& deltas);
  virtual HRESULT GetAnchorLeaderDirections(QELRawColldouble& deltas,
                                            QELListPtr<QELMathVector2D>& directions);
  virtual HRESULT SetLeadersVisualization(int show);
  virtual int GetLeadersVisualization();

  // Hands the leaders to the Elder text entity, once it is built. Answers 0.
  virtual int BuildElderLeader();

  // QELIAlias: the feature's name is what the drawing shows for a component.
  HRESULT SetAlias(const QELUnicodeString& alias) override;
  QELUnicodeString GetAlias() override;

  // LifeCycleObject. Unless mode is 1 (the document closing): the Elder entity's removal
  // is left to a record of the current transaction, so that taking the removal back
  // keeps the entity, and the subscribers are told (QELDelete). Then the feature
  // modeler removes the feature, telling nobody a second time.
  void remove(int mode) override;
};
