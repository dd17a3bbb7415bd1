// The annotation factory of a view or a detail: one factory object per kind of
// annotation or dress-up element, made the first time the view needs it and kept for
// the view's life, pointed at the view for the length of one call only.
#pragma once

#include <memory>

#include "QELBaseUnknown.h"
#include "QELDrwGenericFactory.h"
#include "QELIDimCst.h"
#include "QELIDimRepresentation.h"
#include "QELIDrwAnnotationFactory.h"
#include "QELIDrwCoordDimension.h"
#include "QELIDrwDimDimension.h"
#include "QELListVal.h"
#include "QELUnicodeString.h"

// Forward declarations suffice because each kind is held through unique_ptr; the complete types
// are needed only where the out-of-line destructor is defined.
class QELDrwArrowFactory;
class QELDrwAreaFillFactory;
class QELDrwAxisLineFactory;
class QELDrwBalloonFactory;
class QELDrwCenterLineFactory;
class QELDrwDatumFeatureFactory;
class QELDrwDatumTargetFactory;
class QELDrwGDTFactory;
class QELDrwRoughnessFactory;
class QELDrwSimpleTextFactory;
class QELDrwDressUpTextFactory;
class QELDrwThreadFactory;

// The dimension operations a view forwards. The dimension model's factory is reached
// through this, so that the annotation factory does not depend on it: the dimension
// model registers a maker of QELDrwAnnDimensionFactoryOf<its factory>.
class QELDrwAnnDimensionFactory {
 public:
  // Virtual so that deleting through the base, as _dimension does, runs the destructor of the
  // wrapped factory F.
  virtual ~QELDrwAnnDimensionFactory() = default;
  // The factory whose context is set around each call.
  virtual QELDrwGenericFactory& Factory() = 0;
  // The overloads mirror the annotation factory's own dimension operations one for one, so a view
  // can forward each with the same arguments.
  virtual HRESULT CreateDimension(QELDrwDimType type, QELIDimCst_var constraint,
                                  const double* position, QELIDrwDimDimension_var& dimension) = 0;
  virtual QELIDrwDimDimension_var CreateDimension(QELDrwDimType type,
                                                  QELIDimRepresentation_var representation,
                                                  QELBaseUnknown_var describedObject,
                                                  int representationIndex, const double* position,
                                                  int mathIndex) = 0;
  // The three CreateDimension overloads differ by their source: a constraint, a representation of
  // a described object, or a list of annotables with its count.
  virtual QELIDrwDimDimension_var CreateDimension(QELAnnAnnotable** annotables, int count,
                                                  QELDrwDimType type, const double* position,
                                                  QELDrwDimRepresentation representation,
                                                  const double* direction) = 0;
  // This and the two cumulate operations take the same arguments as the annotables overload, so a
  // forwarder must keep their order.
  virtual QELIDrwDimDimension_var CreateDimensionOnGenItem(QELAnnAnnotable** annotables, int count,
                                                           QELDrwDimType type,
                                                           const double* position,
                                                           QELDrwDimRepresentation representation,
                                                           const double* direction) = 0;
  virtual QELIDrwDimDimension_var CreateCumulateDimension(QELAnnAnnotable** annotables, int count,
                                                          QELDrwDimType type,
                                                          const double* position,
                                                          QELDrwDimRepresentation representation,
                                                          const double* direction) = 0;
  virtual QELIDrwDimDimension_var CreateCumulateDimensionOnGenItem(
      QELAnnAnnotable** annotables, int count, QELDrwDimType type, const double* position,
      QELDrwDimRepresentation representation, const double* direction) = 0;
};

// The coordinate-dimension operation a view forwards, on the same terms.
class QELDrwAnnCoordDimensionFactory {
 public:
  // Virtual for the same reason as the dimension base, since _coordDimension deletes through this
  // base.
  virtual ~QELDrwAnnCoordDimensionFactory() = default;
  // Lets the annotation factory set and clear the view context on the wrapped factory without
  // knowing its type.
  virtual QELDrwGenericFactory& Factory() = 0;
  virtual HRESULT CreateDrwCoordDimension(const double* position, QELBaseUnknown_var element,
                                          const double* point,
                                          QELIDrwCoordDimension_var& coordDimension) = 0;
};

// The dimension model's factory F behind the dimension operations, made with the
// default constructor.
template <class F>
class QELDrwAnnDimensionFactoryOf : public QELDrwAnnDimensionFactory {
 public:
  // Binding the member to QELDrwGenericFactory& requires F to derive from it; otherwise the
  // template fails when instantiated.
  QELDrwGenericFactory& Factory() override { return _factory; }
  // Each override hands its arguments unchanged, in the same order, to F's member of the same
  // name; F must offer all six, which is checked only when the template is instantiated.
  HRESULT CreateDimension(QELDrwDimType type, QELIDimCst_var constraint, const double* position,
                          QELIDrwDimDimension_var& dimension) override {
    return _factory.CreateDimension(type, constraint, position, dimension);
  }
  QELIDrwDimDimension_var CreateDimension(QELDrwDimType type,
                                          QELIDimRepresentation_var representation,
                                          QELBaseUnknown_var describedObject,
                                          int representationIndex, const double* position,
                                          int mathIndex) override {
    return _factory.CreateDimension(type, representation, describedObject, representationIndex,
                                    position, mathIndex);
  }
  QELIDrwDimDimension_var CreateDimension(QELAnnAnnotable** annotables, int count,
                                          QELDrwDimType type, const double* position,
                                          QELDrwDimRepresentation representation,
                                          const double* direction) override {
    return _factory.CreateDimension(annotables, count, type, position, representation, direction);
  }
  QELIDrwDimDimension_var CreateDimensionOnGenItem(QELAnnAnnotable** annotables, int count,
                                                   QELDrwDimType type, const double* position,
                                                   QELDrwDimRepresentation representation,
                                                   const double* direction) override {
    return _factory.CreateDimensionOnGenItem(annotables, count, type, position, representation,
                                             direction);
  }
  QELIDrwDimDimension_var CreateCumulateDimension(QELAnnAnnotable** annotables, int count,
                                                  QELDrwDimType type, const double* position,
                                                  QELDrwDimRepresentation representation,
                                                  const double* direction) override {
    return _factory.CreateCumulateDimension(annotables, count, type, position, representation,
                                            direction);
  }
  QELIDrwDimDimension_var CreateCumulateDimensionOnGenItem(QELAnnAnnotable** annotables, int count,
                                                           QELDrwDimType type,
                                                           const double* position,
                                                           QELDrwDimRepresentation representation,
                                                           const double* direction) override {
    return _factory.CreateCumulateDimensionOnGenItem(annotables, count, type, position,
                                                     representation, direction);
  }

 private:
  // Held by value and default-constructed, so it lives and dies with the wrapper; any context
  // reaches it only through Factory().
  F _factory;
};

// The coordinate-dimension counterpart: F must derive from QELDrwGenericFactory and offer
// CreateDrwCoordDimension.
template <class F>
class QELDrwAnnCoordDimensionFactoryOf : public QELDrwAnnCoordDimensionFactory {
 public:
  QELDrwGenericFactory& Factory() override { return _factory; }
  HRESULT CreateDrwCoordDimension(const double* position, QELBaseUnknown_var element,
                                  const double* point,
                                  QELIDrwCoordDimension_var& coordDimension) override {
    return _factory.CreateDrwCoordDimension(position, element, point, coordDimension);
  }

 private:
  // Same ownership as the dimension wrapper: made with the wrapper, destroyed with it.
  F _factory;
};

// Each operation finds its kind's factory through Cached, which makes it on first need, then runs
// it through WithContext with this view as context; a kind that cannot be made answers the
// operation's failed value without a call.
class QELDrwAnnotationFactory : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  QELDrwAnnotationFactory();
  // Out of line so that the fourteen forward-declared factory types need to be complete only where
  // it is defined.
  ~QELDrwAnnotationFactory() override;
  // The factories are owned through unique_ptr and kept for the view's life, so the object cannot
  // be copied or assigned.
  QELDrwAnnotationFactory(const QELDrwAnnotationFactory&) = delete;
  QELDrwAnnotationFactory& operator=(const QELDrwAnnotationFactory&) = delete;

  // How every view makes its factory of kind F (one of the fourteen it keeps): given a
  // construction context (empty for the default construction), a new factory; null
  // when none can be made. Process-wide. The dimension model registers its two makers
  // here as it loads; without them the dimension operations answer E_NOTIMPL or an
  // empty dimension. A null maker restores the default (default construction, none
  // for the dimension kinds).
  template <class F>
  using Maker = std::unique_ptr<F> (*)(const QELBaseUnknown_var& context);
  // Because a view keeps a factory once made, a maker set later affects only the kinds that view
  // has not yet made.
  template <class F>
  static void SetMaker(Maker<F> maker);

  // QELIDrwAnnotationFactory
  QELIDrwArrow_var CreateDrwArrow(int style, const double* bottomPoint,
                                  QELBaseUnknown_var bottomElement, const double* headPoint,
                                  QELBaseUnknown_var headElement);
  // The pattern is taken as a var here, while the area-fill factory takes it by const reference;
  // the contour list is passed on as given.
  QELIDrwAreaFill_var CreateDrwAreaFill(const QELListVal<QELISpecObject_var>& contour,
                                        QELISpecObject_var pattern,
                                        const QELUnicodeString& comment);
  // This and every other dimension operation go through _dimension, which exists only once the
  // dimension model has registered its maker.
  HRESULT CreateDimension(QELDrwDimType type, QELIDimCst_var constraint, const double* position,
                          QELIDrwDimDimension_var& dimension);
  QELIDrwDimDimension_var CreateDimension(QELDrwDimType type,
                                          QELIDimRepresentation_var representation,
                                          QELBaseUnknown_var describedObject,
                                          int representationIndex, const double* position,
                                          int mathIndex);
  QELIDrwDimDimension_var CreateDimension(QELAnnAnnotable** annotables, int count,
                                          QELDrwDimType type, const double* position,
                                          QELDrwDimRepresentation representation,
                                          const double* direction);
  QELIDrwDimDimension_var CreateDimensionOnGenItem(QELAnnAnnotable** annotables, int count,
                                                   QELDrwDimType type, const double* position,
                                                   QELDrwDimRepresentation representation,
                                                   const double* direction);
  // Goes through _coordDimension, which has its own maker; without one the operation answers as
  // the maker comment states.
  HRESULT CreateDrwCoordDimension(const double* position, QELBaseUnknown_var element,
                                  const double* point, QELIDrwCoordDimension_var& coordDimension);
  // The source-and-copy-option overload; the other two take a position and a string, or nothing.
  QELIDrwText_var CreateDrwText(QELISpecObject_var source, const double* position,
                                QELListVal<QELISpecObject_var>* copyOption);
  QELIDrwText_var CreateDrwText(double x, double y, const QELUnicodeString& text);
  QELIDrwText_var CreateDrwText();
  // The element arguments arrive as vars here; the arrow factory, by contrast, takes raw pointers
  // for its elements.
  QELIDrwAxisLine_var CreateDrwAxisLine(QELBaseUnknown_var first, QELBaseUnknown_var second);
  QELIDrwCenterLine_var CreateDrwCenterLine(QELBaseUnknown_var element,
                                            QELBaseUnknown_var direction);
  QELIDrwThread_var CreateDrwThread(QELBaseUnknown_var element, QELBaseUnknown_var direction,
                                    int quadrant, int threadType);
  // The lines come as a raw pointer with a separate count, so the caller must keep lineCount in
  // step with the array.
  QELIDrwSimpleText_var CreateFeatText(double x, double y, int justification, double height,
                                       int lineCount, const QELUnicodeString* lines,
                                       QELIView_var view);
  // Same text arguments as CreateFeatText, plus an option and a second view.
  QELIDrwSimpleText_var CreateSampleText(double x, double y, int justification, double height,
                                         int lineCount, const QELUnicodeString* lines,
                                         QELIView_var view, int option, QELIView_var otherView);
  // Takes formulas instead of plain lines, with anchors, and a feature list passed by non-const
  // reference.
  QELIDrwSimpleText_var CreateViewText(double x, double y, int justification, int horizontalAnchor,
                                       int verticalAnchor, double height, int lineCount,
                                       const QELUnicodeString* formulas, QELIView_var view,
                                       QELListVal<QELISpecObject_var>& features);
  QELIDrwBalloon_var CreateDrwBalloon(double anchorX, double anchorY, double x, double y,
                                      const QELUnicodeString& text);
  QELIDrwDatumFeature_var CreateDrwDatumFeature(double anchorX, double anchorY, double x, double y,
                                                const QELUnicodeString& text);
  QELIDrwDatumTarget_var CreateDrwDatumTarget(double anchorX, double anchorY, double x, double y,
                                              const QELUnicodeString& upperText,
                                              const QELUnicodeString& lowerText, int hasDiameter);
  // The only creation operation with no arguments.
  QELIDrwGDT_var CreateDrwGDT();
  // The texts pointer comes without a count.
  QELIDrwRough_var CreateDrwRoughness(double x, double y, double height,
                                      const QELUnicodeString* texts, int type, int contactArea,
                                      int mode);
  // Cumulate dimensions also go through _dimension, like the other dimension operations.
  QELIDrwDimDimension_var CreateCumulateDimension(QELAnnAnnotable** annotables, int count,
                                                  QELDrwDimType type, const double* position,
                                                  QELDrwDimRepresentation representation,
                                                  const double* direction);
  QELIDrwDimDimension_var CreateCumulateDimensionOnGenItem(QELAnnAnnotable** annotables, int count,
                                                           QELDrwDimType type,
                                                           const double* position,
                                                           QELDrwDimRepresentation representation,
                                                           const double* direction);

 private:
  // The factory of kind F, made on first need (with that construction context);
  // null when it cannot be made.
  template <class F>
  F* Cached(std::unique_ptr<F>& slot, const QELBaseUnknown_var& construction = {});
  // Runs call on the factory with this view as its context, then lets the view go;
  // answers failed, calling nothing, when there is no factory.
  template <class F, class Call, class Result>
  Result WithContext(F* factory, Result failed, Call call);

  // Each slot stays null until Cached fills it for its kind, and is then kept until this factory
  // is destroyed.
  std::unique_ptr<QELDrwArrowFactory> _arrow;
  std::unique_ptr<QELDrwAreaFillFactory> _areaFill;
  // Holds the abstract wrapper rather than the dimension model's factory, so this class builds
  // without that model's headers; filled only through its registered maker.
  std::unique_ptr<QELDrwAnnDimensionFactory> _dimension;
  // Filled only through the coordinate-dimension maker the dimension model registers.
  std::unique_ptr<QELDrwAnnCoordDimensionFactory> _coordDimension;
  // Typed as the dress-up text factory, apart from the simple-text slot below.
  std::unique_ptr<QELDrwDressUpTextFactory> _text;
  std::unique_ptr<QELDrwAxisLineFactory> _axisLine;
  std::unique_ptr<QELDrwCenterLineFactory> _centerLine;
  std::unique_ptr<QELDrwThreadFactory> _thread;
  std::unique_ptr<QELDrwSimpleTextFactory> _simpleText;
  std::unique_ptr<QELDrwBalloonFactory> _balloon;
  std::unique_ptr<QELDrwDatumFeatureFactory> _datumFeature;
  std::unique_ptr<QELDrwDatumTargetFactory> _datumTarget;
  std::unique_ptr<QELDrwGDTFactory> _gdt;
  // The fourteenth slot; one slot per kind, matching the count SetMaker's comment gives.
  std::unique_ptr<QELDrwRoughnessFactory> _roughness;
};
