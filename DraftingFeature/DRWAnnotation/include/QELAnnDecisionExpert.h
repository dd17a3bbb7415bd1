// Decides which dimension types fit one or two picks in a view, and which one to
// propose first. Every type it returns was tried: a dimension expert of that type was
// run on the picks, and the types no expert could compute are dropped. Built for one
// decision; the quick-dimension command uses the list form of GetTypeList at each pick.
#pragma once

#include <memory>
#include <vector>

#include "QELAnn3D2DSelection.h"
#include "QELAnnReport.h"
#include "QELAnnSolution.h"
#include "QELDrwDimRepresentation.h"
#include "QELDrwDimType.h"
#include "QELIView.h"
#include "QELMathPlane.h"
#include "QELRawColl.h"

// The mode of a dimension command, stored and handed back only.
using QELDrwDimMode = int;

class QELAnnDecisionExpert {
 public:
  QELAnnDecisionExpert();
  explicit QELAnnDecisionExpert(const QELIView_var& view);
  // Works on copies of the selections; a null array or a count of 0 gives none.
  QELAnnDecisionExpert(const QELIView_var& view, int nbSelection, QELAnn3D2DSelection** selections);
  // The working selections and reports belong to one decision: copies take the settings.
  QELAnnDecisionExpert(const QELAnnDecisionExpert& other);
  QELAnnDecisionExpert& operator=(const QELAnnDecisionExpert& other);
  virtual ~QELAnnDecisionExpert();

  HRESULT GetNbSelection(int& count) const;
  // The resolved selections, assigned to the caller's; E_FAIL before a decision, for a
  // null array or at the first null entry.
  HRESULT GetSelections(QELAnn3D2DSelection** selections) const;
  HRESULT SetMode(QELDrwDimMode mode);
  HRESULT GetMode(QELDrwDimMode& mode) const;
  // Representations 1 to 4; 5 in the given plane, or in the reference plane of the
  // selections' items when none is given. E_FAIL, nothing changed, otherwise.
  HRESULT SetRepresentation(QELDrwDimRepresentation representation, const QELMathPlane* plane);

  // The types that fit the selections, in order, and the 1-based index of the preferred
  // one (-1 none, -2 none survived the trial). force2D reads 3D picks as drawn.
  HRESULT GetTypeList(int& preferred, QELRawCollint& types, unsigned char force2D);
  // The same on the picks of a command (QELAnn3D2DSelection pointers), on an expert
  // made from the view only; the picks receive their resolved reading.
  void GetTypeList(const QELRawCollPV& selections, QELDrwDimMode mode,
                   QELDrwDimRepresentation representation, int& preferred, QELRawCollint& types,
                   unsigned char force2D);

  // The solution search (an expert made with selections): every feasible type with the
  // code of the representation modes it can be drawn in and how each pick was read (0 as
  // a 3D cell, 1 as drawn), as four parallel lists. withDrawn admits the drawn readings.
  HRESULT GetTypeList(int& preferred, QELRawCollint& types, QELRawCollint& codes,
                      QELRawCollint& seenAs1, QELRawCollint& seenAs2, unsigned char withDrawn);
  // The picks as the first solution of the search with that type, representation and
  // readings read them; E_FAIL without a search, a match or an output selection.
  HRESULT GetSelections(QELDrwDimType type, QELAnnRepresentation representation,
                        QELAnnSeenAs seenAs1, QELAnnSeenAs seenAs2,
                        QELAnn3D2DSelection** selections) const;

 private:
  // What the rules read of one report's first 2D geometry.
  struct Data2D {
    QELAnn2DType kind = QELAnn2DNone;
    double direction[2] = {0.0, 0.0};  // a line's
    double start[2] = {0.0, 0.0};      // a line's
    double length = 0.0;               // a line's
    double center[2] = {0.0, 0.0};     // a circle's or an ellipse's
    double radius = 0.0;               // a circle's
    unsigned char closed = 0;          // a circle's
  };

  void CopySettings(const QELAnnDecisionExpert& other);
  void TakeSelections(int count, QELAnn3D2DSelection* const* selections);
  void ReleaseSelections();
  HRESULT DefaultMeasuredPlane();
  void ReadData();
  HRESULT ComputeData(unsigned char force2D);
  void ComputeSelection(int i, unsigned char force2D);
  HRESULT CheckTrueDimension() const;
  HRESULT CheckMeasuredPlane();
  HRESULT ProposeTypes(unsigned char force2D, int& preferred, QELRawCollint& types);
  HRESULT ReadSelection(int i, unsigned char force2D);
  void TryNormalPlane(int i, unsigned char force2D);
  HRESULT Read2D(int i, Data2D& data);
  HRESULT OneSelectionRules(const Data2D& d, int& preferred, QELRawCollint& types) const;
  HRESULT OneLine3DRules(const Data2D& d, int& preferred, QELRawCollint& types) const;
  HRESULT TwoSelectionRules(const Data2D& d1, const Data2D& d2, int& preferred,
                            QELRawCollint& types) const;
  HRESULT TwoLineRules(const Data2D& d1, const Data2D& d2, int& preferred,
                       QELRawCollint& types) const;
  HRESULT ValidateList(const QELRawCollint& candidates, int& preferred, QELRawCollint& types);
  bool Computes(QELDrwDimType type, const QELMathPlane& plane);
  HRESULT RetryIn2D(HRESULT result, int& preferred, QELRawCollint& types, unsigned char force2D);
  HRESULT RetryDesignation(HRESULT result, int& preferred, QELRawCollint& types);
  HRESULT ExtractData();
  HRESULT ExtractReferencePlane();
  void ExtractCells(int i);
  void ReadCell(int i, QELAnnSelection& cell, const QELMathPlane& viewPlane,
                const QELMathPlane& plane, int origin);
  HRESULT SeenAs2DGeometry(const QELBaseUnknown_var& element, QELAnnReport& report) const;
  void SearchOneSelection(const std::vector<int>& flags);
  void SearchTwoSelections(const std::vector<int>& flags);
  HRESULT GenerateSolution(int origin1, int origin2);
  HRESULT GenerateTypeList(int count, const QELAnnReport* reports, int& preferred,
                           QELRawCollint& types, QELRawCollint& codes) const;
  HRESULT ValidateSolution(const QELAnnReport* reports, const QELRawCollint& candidates,
                           const QELRawCollint& masks, int& preferred, QELRawCollint& types,
                           QELRawCollint& codes) const;
  int ValidMask(QELDrwDimType type, int mask, QELAnnAnnotable** annotables) const;
  HRESULT Filter();
  HRESULT GiveSolution(QELDrwDimType type, QELAnnRepresentation representation,
                       QELAnnSeenAs seenAs1, QELAnnSeenAs seenAs2,
                       QELAnn3D2DSelection** selections) const;
  std::unique_ptr<QELAnn3D2DSelection> SelectionFrom(int i, const QELAnnReport& report) const;
  void TraceSelection(int i) const;
  void TraceList(int preferred, const QELRawCollint& types) const;

  QELIView_var _view;
  int _viewType = 0;
  QELMathPlane _projectionPlane;
  int _nbSelection = 0;
  std::vector<std::unique_ptr<QELAnn3D2DSelection>> _selections;
  std::vector<QELAnnReport> _reports;
  int _drawItemFlag = 0;
  QELMathPlane _refPlane;  // of the drawing items of an isometric view (solution search)
  std::vector<std::vector<QELAnnReport>> _readings;  // of each selection (solution search)
  std::vector<QELAnnSolution> _solutions;
  int _dataComputed = 0;
  int _measPlaneFlag = 0;
  QELMathPlane _measPlane;
  QELDrwDimMode _mode = 0;
  QELDrwDimRepresentation _representation = QELDrwDimReprAlong;
};
