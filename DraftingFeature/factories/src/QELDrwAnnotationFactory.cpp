/*
 * Extends the View and DrwDetail late types with the annotation-factory interface and hands each
 * creation request to a specialised factory of the matching kind. Each kind's factory is made on
 * first use and kept in its own slot of this extension. It is made by a maker that another model
 * registered through SetMaker when there is one, and otherwise is constructed directly unless its
 * type is abstract. During each single call the kept factory has this extension as its context,
 * and it is cleared again afterwards. A kind with no factory yet answers with an empty handle, or
 * with E_NOTIMPL for the two forms that return an HRESULT.
 */
#include "QELDrwAnnotationFactory.h"

#include <type_traits>

#include "QELDrwAreaFillFactory.h"
#include "QELDrwArrowFactory.h"
#include "QELDrwAxisLineFactory.h"
#include "QELDrwBalloonFactory.h"
#include "QELDrwCenterLineFactory.h"
#include "QELDrwDatumFeatureFactory.h"
#include "QELDrwDatumTargetFactory.h"
#include "QELDrwGDTFactory.h"
#include "QELDrwRoughnessFactory.h"
#include "QELDrwSimpleTextFactory.h"
#include "QELDrwDressUpTextFactory.h"
#include "QELDrwThreadFactory.h"
#include "QELIDimCst.h"
#include "QELIDimRepresentation.h"
#include "QELIDrwCoordDimension.h"
#include "QELIDrwDimDimension.h"
#include "QELTie.h"
#include "TIE_QELIDrwAnnotationFactory.h"

// Registers this class as a data extension of the View and DrwDetail types in the DraftingFeature
// framework; the tie exposes QELIDrwAnnotationFactory on it.
QEL_IMPLEMENT_CLASS(QELDrwAnnotationFactory, QELBaseUnknown, DataExtension, "DraftingFeature",
                    "View", "DrwDetail")
QEL_TIE(QELIDrwAnnotationFactory, QELDrwAnnotationFactory, 6);

namespace {

// One maker per factory type, shared by every annotation-factory extension in the process. It
// stays null until SetMaker stores one. A later SetMaker for the same type only affects slots that
// are still empty, because Cached never remakes a factory it already holds.
template <class F>
QELDrwAnnotationFactory::Maker<F> registeredMaker = nullptr;

// The dimension kinds have no factory of their own until the dimension model registers one.
template <class F>
std::unique_ptr<F> MakeFactory(const QELBaseUnknown_var& construction) {
  // A registered maker takes precedence over direct construction and gets the construction object
  // as given, even when it is empty; whatever it returns, null included, goes back unchanged.
  if (registeredMaker<F>) return registeredMaker<F>(construction);
  // The constexpr branch means an abstract kind is never instantiated, so it compiles without a
  // usable constructor. Otherwise a non-null construction object is passed to the factory's
  // constructor, and an empty one selects the default constructor.
  if constexpr (std::is_abstract_v<F>)
    return nullptr;
  else
    return construction ? std::make_unique<F>(construction) : std::make_unique<F>();
}

// Gives the generic factory whose context WithContext sets. Plain factories already are one, while
// the two dimension kinds hand theirs out through Factory(); a null factory yields null.
QELDrwGenericFactory* Base(QELDrwGenericFactory* factory) { return factory; }
QELDrwGenericFactory* Base(QELDrwAnnDimensionFactory* factory) {
  return factory ? &factory->Factory() : nullptr;
}
QELDrwGenericFactory* Base(QELDrwAnnCoordDimensionFactory* factory) {
  return factory ? &factory->Factory() : nullptr;
}

// The view is the factory's context for one call only, however the call ends: between
// calls a kept factory holds nothing of its view.
class ContextOfOneCall {
 public:
  // Sets the context on entry and resets it to an empty handle in the destructor. Copying is
  // deleted so that each context is reset by exactly one object.
  ContextOfOneCall(QELDrwGenericFactory& factory, const QELBaseUnknown_var& context)
      : _factory(factory) {
    _factory.SetContext(context);
  }
  ~ContextOfOneCall() { _factory.SetContext({}); }
  ContextOfOneCall(const ContextOfOneCall&) = delete;
  ContextOfOneCall& operator=(const ContextOfOneCall&) = delete;

 private:
  QELDrwGenericFactory& _factory;
};

}  // namespace

// Stores the maker for factory type F; a factory already cached keeps the maker it was made with.
template <class F>
void QELDrwAnnotationFactory::SetMaker(Maker<F> maker) {
  registeredMaker<F> = maker;
}

// The template body of SetMaker exists only in this file, so only these fourteen factory types can
// be given a maker from other files; a new kind needs its own line here.
template void QELDrwAnnotationFactory::SetMaker(Maker<QELDrwArrowFactory>);
template void QELDrwAnnotationFactory::SetMaker(Maker<QELDrwAreaFillFactory>);
template void QELDrwAnnotationFactory::SetMaker(Maker<QELDrwAnnDimensionFactory>);
template void QELDrwAnnotationFactory::SetMaker(Maker<QELDrwAnnCoordDimensionFactory>);
template void QELDrwAnnotationFactory::SetMaker(Maker<QELDrwDressUpTextFactory>);
template void QELDrwAnnotationFactory::SetMaker(Maker<QELDrwAxisLineFactory>);
template void QELDrwAnnotationFactory::SetMaker(Maker<QELDrwCenterLineFactory>);
template void QELDrwAnnotationFactory::SetMaker(Maker<QELDrwThreadFactory>);
template void QELDrwAnnotationFactory::SetMaker(Maker<QELDrwSimpleTextFactory>);
template void QELDrwAnnotationFactory::SetMaker(Maker<QELDrwBalloonFactory>);
template void QELDrwAnnotationFactory::SetMaker(Maker<QELDrwDatumFeatureFactory>);
template void QELDrwAnnotationFactory::SetMaker(Maker<QELDrwDatumTargetFactory>);
template void QELDrwAnnotationFactory::SetMaker(Maker<QELDrwGDTFactory>);
template void QELDrwAnnotationFactory::SetMaker(Maker<QELDrwRoughnessFactory>);

QELDrwAnnotationFactory::QELDrwAnnotationFactory() = default;
// Releases every cached factory through its unique_ptr slot.
QELDrwAnnotationFactory::~QELDrwAnnotationFactory() = default;

// Makes a factory only while the slot is empty. A null result leaves the slot empty, so the next
// call tries again and picks up a maker registered in the meantime. Once a factory is made, the
// construction object of later calls is ignored.
template <class F>
F* QELDrwAnnotationFactory::Cached(std::unique_ptr<F>& slot,
                                   const QELBaseUnknown_var& construction) {
  if (!slot) slot = MakeFactory<F>(construction);
  return slot.get();
}

// With no factory, returns `failed` without calling anything. Otherwise this extension is the
// factory's context only while `call` runs, and the call's result is returned as it is.
template <class F, class Call, class Result>
Result QELDrwAnnotationFactory::WithContext(F* factory, Result failed, Call call) {
  if (!factory) return failed;
  ContextOfOneCall context(*Base(factory), QELBaseUnknown_var(this));
  return call(*factory);
}

QELIDrwArrow_var QELDrwAnnotationFactory::CreateDrwArrow(int style, const double* bottomPoint,
                                                         QELBaseUnknown_var bottomElement,
                                                         const double* headPoint,
                                                         QELBaseUnknown_var headElement) {
  // The style, points and element handles are forwarded unchanged; QELIDrwArrow_var() is the
  // answer when no arrow factory can be made.
  return WithContext(Cached(_arrow), QELIDrwArrow_var(), [&](QELDrwArrowFactory& factory) {
    return factory.CreateDrwArrow(style, bottomPoint, bottomElement, headPoint, headElement);
  });
}

QELIDrwAreaFill_var QELDrwAnnotationFactory::CreateDrwAreaFill(
    const QELListVal<QELISpecObject_var>& contour, QELISpecObject_var pattern,
    const QELUnicodeString& comment) {
  return WithContext(Cached(_areaFill), QELIDrwAreaFill_var(), [&](QELDrwAreaFillFactory& factory) {
    return factory.CreateDrwAreaFill(contour, pattern, comment);
  });
}

// A missing dimension factory is reported as E_NOTIMPL, and `dimension` is then left exactly as
// the caller passed it. Example: before any maker for QELDrwAnnDimensionFactory is registered, if
// that type is abstract the slot stays empty and this returns E_NOTIMPL.
HRESULT QELDrwAnnotationFactory::CreateDimension(QELDrwDimType type, QELIDimCst_var constraint,
                                                 const double* position,
                                                 QELIDrwDimDimension_var& dimension) {
  return WithContext(Cached(_dimension), HRESULT(E_NOTIMPL),
                     [&](QELDrwAnnDimensionFactory& factory) {
                       return factory.CreateDimension(type, constraint, position, dimension);
                     });
}

// All six dimension forms share the one _dimension slot, so whichever runs first makes the factory
// for all of them.
QELIDrwDimDimension_var QELDrwAnnotationFactory::CreateDimension(
    QELDrwDimType type, QELIDimRepresentation_var representation,
    QELBaseUnknown_var describedObject, int representationIndex, const double* position,
    int mathIndex) {
  return WithContext(Cached(_dimension), QELIDrwDimDimension_var(),
                     [&](QELDrwAnnDimensionFactory& factory) {
                       return factory.CreateDimension(type, representation, describedObject,
                                                      representationIndex, position, mathIndex);
                     });
}

QELIDrwDimDimension_var QELDrwAnnotationFactory::CreateDimension(
    QELAnnAnnotable** annotables, int count, QELDrwDimType type, const double* position,
    QELDrwDimRepresentation representation, const double* direction) {
  return WithContext(Cached(_dimension), QELIDrwDimDimension_var(),
                     [&](QELDrwAnnDimensionFactory& factory) {
                       return factory.CreateDimension(annotables, count, type, position,
                                                      representation, direction);
                     });
}

QELIDrwDimDimension_var QELDrwAnnotationFactory::CreateDimensionOnGenItem(
    QELAnnAnnotable** annotables, int count, QELDrwDimType type, const double* position,
    QELDrwDimRepresentation representation, const double* direction) {
  return WithContext(Cached(_dimension), QELIDrwDimDimension_var(),
                     [&](QELDrwAnnDimensionFactory& factory) {
                       return factory.CreateDimensionOnGenItem(annotables, count, type, position,
                                                               representation, direction);
                     });
}

QELIDrwDimDimension_var QELDrwAnnotationFactory::CreateCumulateDimension(
    QELAnnAnnotable** annotables, int count, QELDrwDimType type, const double* position,
    QELDrwDimRepresentation representation, const double* direction) {
  return WithContext(Cached(_dimension), QELIDrwDimDimension_var(),
                     [&](QELDrwAnnDimensionFactory& factory) {
                       return factory.CreateCumulateDimension(annotables, count, type, position,
                                                              representation, direction);
                     });
}

QELIDrwDimDimension_var QELDrwAnnotationFactory::CreateCumulateDimensionOnGenItem(
    QELAnnAnnotable** annotables, int count, QELDrwDimType type, const double* position,
    QELDrwDimRepresentation representation, const double* direction) {
  return WithContext(Cached(_dimension), QELIDrwDimDimension_var(),
                     [&](QELDrwAnnDimensionFactory& factory) {
                       return factory.CreateCumulateDimensionOnGenItem(
                           annotables, count, type, position, representation, direction);
                     });
}

// Coordinate dimensions have their own slot, separate from _dimension. Like CreateDimension with a
// constraint, this answers E_NOTIMPL while no factory exists, and coordDimension is then
// untouched.
HRESULT QELDrwAnnotationFactory::CreateDrwCoordDimension(
    const double* position, QELBaseUnknown_var element, const double* point,
    QELIDrwCoordDimension_var& coordDimension) {
  return WithContext(
      Cached(_coordDimension), HRESULT(E_NOTIMPL), [&](QELDrwAnnCoordDimensionFactory& factory) {
        return factory.CreateDrwCoordDimension(position, element, point, coordDimension);
      });
}

// All three text forms share the dress-up text factory held in _text.
QELIDrwText_var QELDrwAnnotationFactory::CreateDrwText(QELISpecObject_var source,
                                                       const double* position,
                                                       QELListVal<QELISpecObject_var>* copyOption) {
  return WithContext(Cached(_text), QELIDrwText_var(), [&](QELDrwDressUpTextFactory& factory) {
    return factory.CreateDrwText(source, position, copyOption);
  });
}

QELIDrwText_var QELDrwAnnotationFactory::CreateDrwText(double x, double y,
                                                       const QELUnicodeString& text) {
  return WithContext(Cached(_text), QELIDrwText_var(), [&](QELDrwDressUpTextFactory& factory) {
    return factory.CreateDrwText(x, y, text);
  });
}

// Even the argumentless form goes through the cached factory and the one-call context.
QELIDrwText_var QELDrwAnnotationFactory::CreateDrwText() {
  return WithContext(Cached(_text), QELIDrwText_var(),
                     [&](QELDrwDressUpTextFactory& factory) { return factory.CreateDrwText(); });
}

QELIDrwAxisLine_var QELDrwAnnotationFactory::CreateDrwAxisLine(QELBaseUnknown_var first,
                                                               QELBaseUnknown_var second) {
  return WithContext(Cached(_axisLine), QELIDrwAxisLine_var(), [&](QELDrwAxisLineFactory& factory) {
    return factory.CreateDrwAxisLine(first, second);
  });
}

QELIDrwCenterLine_var QELDrwAnnotationFactory::CreateDrwCenterLine(QELBaseUnknown_var element,
                                                                   QELBaseUnknown_var direction) {
  return WithContext(Cached(_centerLine), QELIDrwCenterLine_var(),
                     [&](QELDrwCenterLineFactory& factory) {
                       return factory.CreateDrwCenterLine(element, direction);
                     });
}

QELIDrwThread_var QELDrwAnnotationFactory::CreateDrwThread(QELBaseUnknown_var element,
                                                           QELBaseUnknown_var direction,
                                                           int quadrant, int threadType) {
  return WithContext(Cached(_thread), QELIDrwThread_var(), [&](QELDrwThreadFactory& factory) {
    return factory.CreateDrwThread(element, direction, quadrant, threadType);
  });
}

// Feature, sample and view texts share _simpleText. The view passed here is an argument of the
// text and is separate from the extension set as the context.
QELIDrwSimpleText_var QELDrwAnnotationFactory::CreateFeatText(double x, double y, int justification,
                                                              double height, int lineCount,
                                                              const QELUnicodeString* lines,
                                                              QELIView_var view) {
  return WithContext(
      Cached(_simpleText), QELIDrwSimpleText_var(), [&](QELDrwSimpleTextFactory& factory) {
        return factory.CreateFeatText(x, y, justification, height, lineCount, lines, view);
      });
}

QELIDrwSimpleText_var QELDrwAnnotationFactory::CreateSampleText(
    double x, double y, int justification, double height, int lineCount,
    const QELUnicodeString* lines, QELIView_var view, int option, QELIView_var otherView) {
  return WithContext(Cached(_simpleText), QELIDrwSimpleText_var(),
                     [&](QELDrwSimpleTextFactory& factory) {
                       return factory.CreateSampleText(x, y, justification, height, lineCount,
                                                       lines, view, option, otherView);
                     });
}

// A simple-text factory first made for a view text is constructed on the view feature.
QELIDrwSimpleText_var QELDrwAnnotationFactory::CreateViewText(
    double x, double y, int justification, int horizontalAnchor, int verticalAnchor, double height,
    int lineCount, const QELUnicodeString* formulas, QELIView_var view,
    QELListVal<QELISpecObject_var>& features) {
  // GetImpl gives the object this extension is attached to. It matters only when this is the first
  // simple-text request, because Cached ignores it once _simpleText holds a factory. Example: if
  // CreateFeatText ran first, CreateViewText reuses the factory that was built without it.
  QELBaseUnknown_var viewFeature(GetImpl());
  return WithContext(Cached(_simpleText, viewFeature), QELIDrwSimpleText_var(),
                     [&](QELDrwSimpleTextFactory& factory) {
                       return factory.CreateViewText(x, y, justification, horizontalAnchor,
                                                     verticalAnchor, height, lineCount, formulas,
                                                     view, features);
                     });
}

QELIDrwBalloon_var QELDrwAnnotationFactory::CreateDrwBalloon(double anchorX, double anchorY,
                                                             double x, double y,
                                                             const QELUnicodeString& text) {
  return WithContext(Cached(_balloon), QELIDrwBalloon_var(), [&](QELDrwBalloonFactory& factory) {
    return factory.CreateDrwBalloon(anchorX, anchorY, x, y, text);
  });
}

QELIDrwDatumFeature_var QELDrwAnnotationFactory::CreateDrwDatumFeature(
    double anchorX, double anchorY, double x, double y, const QELUnicodeString& text) {
  return WithContext(Cached(_datumFeature), QELIDrwDatumFeature_var(),
                     [&](QELDrwDatumFeatureFactory& factory) {
                       return factory.CreateDrwDatumFeature(anchorX, anchorY, x, y, text);
                     });
}

QELIDrwDatumTarget_var QELDrwAnnotationFactory::CreateDrwDatumTarget(
    double anchorX, double anchorY, double x, double y, const QELUnicodeString& upperText,
    const QELUnicodeString& lowerText, int hasDiameter) {
  return WithContext(Cached(_datumTarget), QELIDrwDatumTarget_var(),
                     [&](QELDrwDatumTargetFactory& factory) {
                       return factory.CreateDrwDatumTarget(anchorX, anchorY, x, y, upperText,
                                                           lowerText, hasDiameter);
                     });
}

QELIDrwGDT_var QELDrwAnnotationFactory::CreateDrwGDT() {
  return WithContext(Cached(_gdt), QELIDrwGDT_var(),
                     [&](QELDrwGDTFactory& factory) { return factory.CreateDrwGDT(); });
}

// `texts` is passed on as a bare pointer with no length beside it.
QELIDrwRough_var QELDrwAnnotationFactory::CreateDrwRoughness(double x, double y, double height,
                                                             const QELUnicodeString* texts,
                                                             int type, int contactArea, int mode) {
  return WithContext(Cached(_roughness), QELIDrwRough_var(), [&](QELDrwRoughnessFactory& factory) {
    return factory.CreateDrwRoughness(x, y, height, texts, type, contactArea, mode);
  });
}
