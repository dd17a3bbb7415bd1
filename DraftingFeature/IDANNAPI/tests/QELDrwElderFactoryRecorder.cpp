/*
 * Keeps a process-wide recording flag and a list of recorded complex-text calls in an anonymous
 * namespace, and the recorder's methods only raise, lower, read or empty them. The constructor
 * clears the list before raising the flag, and the destructor lowers the flag before clearing, so
 * no record outlives a recorder. IsRecording is given as the condition of the
 * QELIAnnotationFactory tie on DrwTestElderFactory, a data extension of ElderAnndCont. Its factory
 * entries return empty handles or E_NOTIMPL, except CreateComplexElderText. That method captures
 * its arguments and the sub-text attribute's feature, makes a one-character text through cretext,
 * and appends the record.
 */
#include "QELDrwElderFactoryRecorder.h"

#include "QELElderAnnotationEngine.h"
#include "QELElderRoutines.h"
#include "QELIAEntity.h"
#include "QELIAnnotationFactory.h"
#include "QELISpecAttribute.h"
#include "QELISpecObject.h"
#include "QELMetaClass.h"
#include "QELTie.h"
#include "TIE_QELIAnnotationFactory.h"

namespace {

// Shared by every recorder and by the tie condition; only the recorder's constructor sets it and
// only its destructor clears it.
bool recording = false;
// One entry per CreateComplexElderText call, in call order.
std::vector<QELDrwElderFactoryRecorder::ComplexText> complexTexts;

// The object asked about is ignored, so every container gets the same answer.
bool IsRecording(const QELBaseUnknown*) { return recording; }

}  // namespace

// Data extension of the Elder annotation container "ElderAnndCont".
class DrwTestElderFactory : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  // These entries return an empty handle, so callers of them get no text and nothing is recorded.
  QELIElderText_var CreateElderText(double, double, double, const QELUnicodeString&) { return {}; }
  QELIElderText_var CreateElderDatumFeature(double, double, double, const QELUnicodeString&) {
    return {};
  }
  QELIElderText_var CreateElderDatumTarget(double, double, double, int, const QELUnicodeString&,
                                           const QELUnicodeString&) {
    return {};
  }
  QELIElderText_var CreateElderBalloon(double, double, double, const QELUnicodeString&) {
    return {};
  }
  QELIElderText_var CreateComplexElderText(double x, double y, double angle, int subTextCount,
                                           QELISpecAttribute_var subTexts, int kind) {
    // Item count, owner, placement and entity start at 0, null, false and 0, and keep those values
    // when no sub-text attribute is passed.
    QELDrwElderFactoryRecorder::ComplexText call{x,       y,     angle, subTextCount, kind, 0,
                                                 nullptr, false, 0};
    if (subTexts) {
      call.itemCount = subTexts->GetListSize();
      // The owner is the feature holding the attribute; a null owner skips the father query
      // entirely.
      QELISpecObject_var owner(subTexts->GetFeature(), QELAdopt);
      QELISpecObject_var father(owner ? owner->GetFather() : nullptr, QELAdopt);
      // Only the raw implementation pointer is kept, as an identity to compare against.
      call.owner = owner ? owner->GetImpl() : nullptr;
      // True only when the owner had a father at the moment of the call.
      call.ownerPlaced = static_cast<bool>(father);
    }
    // MakeText writes the new entity into the record before it is pushed, so the record and the
    // returned text agree.
    QELIElderText_var text = MakeText(x, y, call.entity);
    // Appended even when MakeText returned an empty handle; if the container has no QELIAEntity,
    // entity stays 0.
    complexTexts.push_back(call);
    return text;
  }
  QELIElderText_var CreateMultiLineElderText(double, double, double, int, const QELUnicodeString*,
                                             int) {
    return {};
  }
  QELIElderText_var CreateElderGDT() { return {}; }
  QELIElderText_var CreateElderGDT(double, double, double) { return {}; }
  HRESULT CreateDistance() { return E_NOTIMPL; }
  QELIElderDimension_var CreateElderDimension(QELAnnDescription*) { return {}; }
  QELIElderDimension_var CreateElderDimension(ElderDimContext&) { return {}; }
  QELIElderDimension_var CreateElderDimension(ElderDimActions*, ElderDimHead*, ElderDimSel*,
                                              ElderDimVal*, ElderDimGeo*, ElderDimVisu*) {
    return {};
  }
  // The count is zeroed so a caller reading it after the failure sees no runs.
  HRESULT ComputeLine(const QELUnicodeString&, int& runCount, int*, int*) {
    runCount = 0;
    return E_NOTIMPL;
  }
  QELIElderText_var CreateElderRough(double, double, double, int, int, int, QELISpecAttribute_var) {
    return {};
  }
  HRESULT Slot14() { return E_NOTIMPL; }

 private:
  // A one-character Elder text at (x, y) in this container's model.
  QELIElderText_var MakeText(double x, double y, int& entity) {
    // The container is this extension's own implementation, so the text is made in the model of
    // the container being asked.
    QELIAEntity* container = GetQELIAEntity(GetImpl());
    if (!container) return {};
    // The engine routine takes every argument by address, so these values live in locals; length 1
    // matches the one-character string passed.
    int model = container->GetJele(), one = 1, length = 1;
    cretext(&model, &x, &y, &length, "A", &entity);
    return QELIElderText_var(
        static_cast<QELIElderText*>(QELIABindInterface(&entity, "QELIElderText", &one)), QELAdopt);
  }
};

QEL_IMPLEMENT_CLASS(DrwTestElderFactory, QELBaseUnknown, DataExtension, "DraftingFeatureTests",
                    "ElderAnndCont")
QEL_TIE_WHEN(QELIAnnotationFactory, DrwTestElderFactory, 5, &IsRecording);

// Clearing before raising the flag keeps entries left from earlier recordings out of this one.
QELDrwElderFactoryRecorder::QELDrwElderFactoryRecorder() {
  complexTexts.clear();
  recording = true;
}

// Lowering the flag first means nothing can be appended after the list is emptied.
QELDrwElderFactoryRecorder::~QELDrwElderFactoryRecorder() {
  recording = false;
  complexTexts.clear();
}

// The reference is to the shared list itself, so it changes as later calls are recorded.
const std::vector<QELDrwElderFactoryRecorder::ComplexText>&
QELDrwElderFactoryRecorder::ComplexTexts() const {
  return complexTexts;
}

// Empties the records but leaves the flag up, so recording continues.
void QELDrwElderFactoryRecorder::Clear() { complexTexts.clear(); }
