/*
 * Registers the test interfaces, classes, extensions and ties that the kernel tests query.
 * Interfaces and classes are declared to the dictionary, and ties bind each interface to an
 * implementing class. One tie applies only when a predicate accepts the object. A static object
 * records which feature types inherit registrations from KTBase.
 */
#include "QELKernelTestObjects.h"

#include "QELDictionary.h"
#include "TIE_QELIKernelTestEdge.h"
#include "TIE_QELIKernelTestItem.h"
#include "TIE_QELIKernelTestLight.h"
#include "TIE_QELIKernelTestName.h"
#include "TIE_QELIKernelTestScript.h"

QEL_DEFINE_INTERFACE(QELIKernelTestItem, QELBaseUnknown, nullptr, "KernelTests");
QEL_DEFINE_INTERFACE(QELIKernelTestEdge, QELIKernelTestItem, "TestEdge", "KernelTests");
QEL_DEFINE_INTERFACE(QELIKernelTestName, QELBaseUnknown, nullptr, "KernelTests");
QEL_DEFINE_LIGHT_INTERFACE(QELIKernelTestLight, "KernelTests");
QEL_DEFINE_INTERFACE(QELIKernelTestScript, QELBaseDispatch, "KernelScript", "KernelTests");

// Counters that the tests read, defined here starting at zero.
int KTNameExt::alive = 0;
int KTBaseItemExt::made = 0;
int KTSelfHoldingExt::alive = 0;

QEL_IMPLEMENT_CLASS(KTPlain, QELBaseUnknown, Implementation, "KernelTests")
QEL_IMPLEMENT_CLASS(KTDerivedPlain, KTPlain, Implementation, "KernelTests")
QEL_IMPLEMENT_CLASS(KTNameExt, QELBaseUnknown, DataExtension, "KernelTests", "KTView", "KTSheet")
QEL_IMPLEMENT_CLASS(KTBaseItemExt, QELBaseUnknown, CodeExtension, "KernelTests", "KTBase")
QEL_IMPLEMENT_CLASS(KTViewItemExt, KTBaseItemExt, CodeExtension, "KernelTests", "KTView")
QEL_IMPLEMENT_CLASS(KTSelfHoldingExt, QELBaseUnknown, DataExtension, "KernelTests", "KTCycle")
QEL_IMPLEMENT_CLASS(KTEdgeExt, QELBaseUnknown, DataExtension, "KernelTests", "KTEdgeType")
QEL_IMPLEMENT_CLASS(KTEvenItemExt, QELBaseUnknown, CodeExtension, "KernelTests", "KTFiltered")

QEL_TIE(QELIKernelTestItem, KTPlain, 5);
QEL_TIE(QELIKernelTestLight, KTPlain, 6);
QEL_TIE(QELIKernelTestScript, KTPlain, 5);
QEL_TIE(QELIKernelTestName, KTNameExt, 6);
QEL_TIE(QELIKernelTestItem, KTBaseItemExt, 5);
QEL_TIE(QELIKernelTestItem, KTViewItemExt, 5);
QEL_TIE(QELIKernelTestEdge, KTEdgeExt, 5);
QEL_TIE(QELIKernelTestItem, KTSelfHoldingExt, 6);
// This tie applies only to objects that IsEven accepts.
QEL_TIE_WHEN(QELIKernelTestItem, KTEvenItemExt, 5, &KTEvenItemExt::IsEven);

bool KTEvenItemExt::IsEven(const QELBaseUnknown* object) {
  // Objects that are not a KTFeature, or that have an odd number, are rejected.
  auto* feature = dynamic_cast<const KTFeature*>(object);
  return feature && feature->number % 2 == 0;
}

namespace {
// "KTView" and "KTSheet" inherit what is registered on "KTBase".
struct SuperTypes {
  // Runs during static initialization, so the super types are set before any test queries an
  // extension on these types.
  SuperTypes() {
    QELDictionary::SetSuperType("KTView", "KTBase");
    QELDictionary::SetSuperType("KTSheet", "KTBase");
    QELDictionary::SetSuperType("KTFiltered", "KTBase");
  }
} superTypes;
}  // namespace
