// The 2D representation of one legacy annotation entity (dimension, text, symbol)
// whose geometry the Elder annotation engine produces: its texts, curves, polygons and
// contours as primitives, each remembering the engine's reference code of its element
// so that a pick can be traced back to the value, line or text it shows. Dimension
// features also get their display-state colours here.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "QEL2DAnnotationClipping.h"
#include "QEL2DRep.h"
#include "QELGraphicAttributeSet.h"
#include "QELMathVector2D.h"
#include "QELUnicodeString.h"

class QEL2DBagRep;
class QEL4x4Matrix;
class QELGraphicPrimitive;
class QELFont;
class QELPathElement;
class QELRender;
class QELSettingRepository;
class QELTrace;
class QELMathPoint2D;

class QEL2DAnnotationRep : public QEL2DRep {
 public:
  enum VisuContext { DraftingVisuContext = 0, ElderVisuContext = 1 };
  // The engine's sub-parts of a dimension's reference codes.
  enum DimSubPart {
    DimValuePart = 1,
    DimLinePart = 2,
    ExtensionLinePart = 3,
    DimLineSecondPart = 4
  };
  // The engine's entity kinds, which are also the kinds of the primitive lists.
  enum Kind { TextKind = 1, CurveKind = 2, PolygonKind = 4, ContourKind = 5 };

  // An entity made current from its five engine context numbers; no feature, no view.
  QEL2DAnnotationRep(int entity, int index, int count, int context1, int context2,
                     VisuContext context);
  // The entity shown for the object of the identificator (may hold none); placement
  // may be null.
  QEL2DAnnotationRep(const QELModelIdentificator& identificator, int entity, VisuContext context,
                     const QEL4x4Matrix* placement = nullptr);
  ~QEL2DAnnotationRep() override;

  // Asks the engine for the current entity's display list again and appends its
  // primitives.
  void ComputeVisu();

  // A new bag (the caller's) of the four sides of the text block.
  QEL2DBagRep* TextBlocRep() const;
  // Unit direction from text-block corner 0 to corner 3.
  QELMathVector2D GetTextDirection() const;
  // The drafting interface a picked element stands for, or null.
  const char* DetectComponent(QELPathElement* path, int referenceCode) const;
  // Appends to list the primitives of that code from the first list (curves, texts,
  // polygons, contours) holding one; kind tells which. Answers the code.
  int GetGPList(int referenceCode, int& kind, std::vector<QELGraphicPrimitive*>& list) const;
  // The primitive's code (0 when not found), list kind and 1-based position.
  int GetReferenceInfo(const QELGraphicPrimitive* primitive, int& kind, int& index) const;

  // 100 everything; 200 value parts of sub-index 20 or less; 300 value parts; 400
  // everything but value parts; any other value nothing.
  void FilterDisplay(int filter) { _filter = filter; }
  int ApplyFilter(int referenceCode) const;

  // Reads the 25 dimension display settings of "DraftingOptions" again.
  static void UpdateVisuParameters();
  // Gives a dimension feature's primitive the colour of its display state.
  void AssignSpecificColor(QELBaseUnknown* feature, QELGraphicAttributeSet* set);

  void DrawShading(QELRender& render, int mode) override;

  // The primitives of one kind, with their attribute sets and reference codes.
  int GetGPCount(int kind) const;
  // 1-based; null outside the list.
  QELGraphicPrimitive* GetGP(int kind, int index) const;
  const QELGraphicAttributeSet* GetGPAttributes(int kind, int index) const;
  int GetCategory() const { return _category; }

  // An engine arc (centre x, y, radius, start, end) runs counter-clockwise from its
  // start: an end given below the start is moved one or more turns further.
  static void UnwrapArc(double values[5]);

  // The channel "IDANNREP".
  static QELTrace& Trace();

 protected:
  void InitContext();
  void GenerateCurvesGP();
  void GeneratePolygonsGP();
  void GenerateContoursGP();
  void GenerateTextsGP();
  void Clipping();

  void AddGP(int kind, QELGraphicPrimitive* primitive, QELGraphicAttributeSet* set, int code);
  // A new attribute set (the caller's) of entity index of that kind.
  QELGraphicAttributeSet* GetGraphicAttributes(int kind, int index);
  int GetDimSubPart(int kind, int index) const;
  static int ConvertThickness(double thickness);
  static QELFont* ChooseFont(const char* engineFontName);
  // n points (2n values) as n - 1 separate segments: 2n - 2 points (4n - 4 floats).
  static std::vector<float> GetPolyLineData(int valueCount, const double* values, int& pointCount);
  void UpdateBound(const QELMathBox2D& box);

 private:
  struct Item {
    std::unique_ptr<QELGraphicPrimitive> primitive;
    std::unique_ptr<QELGraphicAttributeSet> set;
    int code;
  };
  using ItemList = std::vector<Item>;
  struct TextSettings;
  struct Element {
    int type = 0;
    std::vector<double> values;
  };

  void StartContext(VisuContext context);
  void PlaceForFeature(int entity);
  void WriteTextAngle(int entity, double radians);
  void MakeCurrent(int entity);
  Element ReadElement(int kind, int index, int element) const;
  int ElementCount(int kind, int index) const;
  int EntityCode(int kind, int index) const;
  void AddCurveElement(int index, int code, const Element& element);
  void AddPolygonElement(int index, int code, const Element& element);
  void AddContourElement(int index, int code, const Element& element);
  template <class Make>
  void AddContourPrimitive(int index, int code, Make make, const QELMathBox2D& box);
  static std::vector<float> SampledPoints(const Element& element);
  void AddPiece(const QEL2DAnnotationClipping::Piece& piece);
  void AddText(int index, TextSettings& settings, int& nonEmpty);
  // The string a text shows, from its engine font name and bytes.
  QELUnicodeString TextString(std::string fontName, std::vector<char>& bytes, int length) const;
  void RefreshTextBlock(int nonEmpty);
  void ApplyFeatureGraphics(int kind, int index, QELGraphicAttributeSet& set, double& thickness);
  void ApplyDimensionGraphics(int kind, int index, QELGraphicAttributeSet& set, double& thickness);
  const ItemList& ListOf(int kind) const;
  ItemList& ListOf(int kind);
  void DrawList(QELRender& render, const ItemList& list) const;
  static void ReadSettings();

  VisuContext _context = DraftingVisuContext;
  int _cachedState = -1;
  float _textBlock[8] = {};
  int _filter = 100;
  ItemList _texts, _curves, _polygons, _contours;
  int _counts[4] = {};  // kinds 1, 2, 4, 5
  int _category = 0;
  int _boundInitialised = 0;
  int _hasFeature = 0;
  double _viewAngle = 0.;
  int _orientationReference = 0;

  static QELSettingRepository* _repository;
  static int _settings[25];
  static int _settingsRead;
  static int _cumulatedLines;
};
