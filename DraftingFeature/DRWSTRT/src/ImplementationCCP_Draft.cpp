/*
 * Cut, copy, paste and removal for the drawing container, built on the feature container's own
 * copy and paste and replacing only some of its steps. A paste first converts Elder views when the
 * format is an Elder one, then sends a plain drawing copy to the light paste, and otherwise
 * resolves a single target into what it holds (area fill, view, sheet, drawing). Each branch
 * pastes through the base class, and AdjustPasted then re-attaches the fatherless drawing
 * elements. Removal widens the boundary to take in dittos of details and the make-up and view that
 * belong together, while leaving out patterns and shapes. Before the base removal, it turns off
 * regeneration of generated dimensions and hides generated dress-up. The removal format found
 * while a sketch is selected is kept for the removal that follows once the selection has been
 * emptied.
 */
#include "ImplementationCCP_Draft.h"

#include <memory>
#include <string>

#include "LifeCycleObject.h"
#include "QELCCP_Actor.h"
#include "QELCSO.h"
#include "QELClipboard.h"
#include "QELContainer.h"
#include "QELDiaNoEngine.h"
#include "QELDocument.h"
#include "QELDrwAnnotationAttributes.h"
#include "QELDrwEnv.h"
#include "QELDrwError.h"
#include "QELDrwModelUtilities.h"
#include "QELDrwPathUtilities.h"
#include "QELDrwServices.h"
#include "QELDrwStaticReport.h"
#include "QELDrwViewStates.h"
#include "QELException.h"
#include "QELFrmEditor.h"
#include "QELI2DDetail.h"
#include "QELI2DDitto.h"
#include "QELIAModel.h"
#include "QELIAnnotationStandard.h"
#include "QELIConvertEntity.h"
#include "QELIDftViewMakeUp.h"
#include "QELIDimCst.h"
#include "QELIDrawShape.h"
#include "QELIDrawing.h"
#include "QELIDrawingServices.h"
#include "QELIDrwAccessContainer.h"
#include "QELIDrwAreaFill.h"
#include "QELIDrwConnector.h"
#include "QELIDrwDimDimension.h"
#include "QELIDrwElement.h"
#include "QELIDrwMaterial.h"
#include "QELIDrwPattern.h"
#include "QELIGenDimStorage.h"
#include "QELIGenDrwDelete.h"
#include "QELIModelEvents.h"
#include "QELIOwner.h"
#include "QELIPatternMappingTable.h"
#include "QELISearchObject.h"
#include "QELISheet.h"
#include "QELISketch.h"
#include "QELISketchElement.h"
#include "QELISpecAttrKey.h"
#include "QELIView.h"
#include "QELImplementationQELIA.h"
#include "QELLightPtr.h"
#include "QELNotification.h"
#include "QELPathElement.h"
#include "QELReportServices.h"
#include "QELSpecObject.h"
#include "QELTie.h"
#include "TIE_QELICutAndPastable.h"

// A data extension of "QELDrwCont" whose base is ImplementationCCP_SPEC; every operation not
// overridden below is that base's.
QEL_IMPLEMENT_CLASS(ImplementationCCP_Draft, ImplementationCCP_SPEC, DataExtension, "DraftingFeature", "QELDrwCont")
QEL_TIE(QELICutAndPastable, ImplementationCCP_Draft, 6);

// What the single target of a paste turned out to hold, from the leaf of its path up.
class QELDrwPasteTarget {
 public:
  // Each field is searched for on its own along the target's path, so any of them may be empty and
  // several may be set at once.
  explicit QELDrwPasteTarget(const QELBaseUnknown_var& target);

  // The view placed by the make-up nearest the leaf, or else the view found in the path.
  QELIView_var view;
  QELISheet_var sheet;
  // Non-zero for a detail sheet; stays 0 when no sheet is found.
  int detailSheet = 0;
  QELIDrawing_var drawing;
  // When set, PasteOnTarget takes the area-fill branch and ignores the other fields.
  QELIDrwAreaFill_var areaFill;
};

namespace {

// Used both as a registered format name and as the name handed to Match.
const char* const DrwFormatName = "QELDrwCont";
const char* const PrtFormatName = "QELPrtCont";
// A class name tested with IsAKindOf to pick which Elder entities are converted into views.
const char* const ElderViewKind = "QEL_30_1";

// The removal format remembered while a sketch was selected, for the removal that
// follows once the selection has been emptied.
std::string& RemembeRemovalFormatName() {
  // A function-local static, made on first call and shared by every later call; nothing in this
  // file empties it again once it has been set.
  static std::string name;
  return name;
}

// False when either the format or the registration is missing, so a format that is not registered
// in this session never matches.
bool IsRegistered(const QELFormat* format, const char* name) {
  const QELFormat* registered = QELFormat::GetRegisteredFormat(name);
  return format && registered && format->Match(registered);
}

// True when the format matches the OLE insertion format bound under either name; formats that are
// not bound are skipped.
bool IsOleInsertion(const QELFormat* format) {
  for (const char* name : {"Embed Source", "Link Source"})
    if (const QELFormat* bound = SpecBindOleInsertionFormat(name); format && bound && format->Match(bound))
      return true;
  return false;
}

// BoundaryExtract asks with clipSource false and Paste with true. Each also needs bit 2 of the
// actor's copy type clear and a format matching "QELDrwCont".
bool IsPlainDrawingCopy(QELBaseUnknown* container, const QELFormat* format, bool clipSource) {
  return (QELSpecIsClipSource(container) != 0) == clipSource && !(QELCCP_Actor::GetCCPType() & 2) && format &&
         format->Match(DrwFormatName);
}

// The element of the target's path nearest its leaf that answers the interface; the
// target itself when it is not a path.
QELBaseUnknown_var Search(const QELBaseUnknown_var& target, const IID& iid) {
  if (!target) return QELBaseUnknown_var();
  void* found = nullptr;
  QELISearchObject_var search(target);
  HRESULT rc = search ? search->Search(iid, &found) : target->QueryInterface(iid, &found);
  if (FAILED(rc) || !found) return QELBaseUnknown_var();
  return QELBaseUnknown_var(static_cast<QELBaseUnknown*>(found), QELAdopt);
}

// A path from the feature up to its drawing (the leaf first added, the drawing last).
QELBaseUnknown_var PathUpToDrawing(const QELISpecObject_var& leaf) {
  // For a view under a sheet under a drawing, the path holds three elements, with the view added
  // first. A feature without a father ends the walk, and then the path does not reach a drawing.
  QELBaseUnknown_var path(new QELPathElement(), QELAdopt);
  auto* element = static_cast<QELPathElement*>(path.operator->());
  for (QELISpecObject_var feature = leaf; feature;) {
    element->AddFatherElement(feature);
    if (QELIDrawing_var(feature)) break;
    feature = QELISpecObject_var(feature->GetFather(), QELAdopt);
  }
  return path;
}

// The notification is released whether or not it was dispatched, so callers pass a freshly made
// one and give up their reference.
void Notify(const QELBaseUnknown_var& object, QELNotification* notification) {
  if (QELIModelEvents_var events(object); events) events->Dispatch(notification);
  notification->Release();
}

// Shows the blocking error of a refused paste.
void Refuse(const char* key, const char* catalog) {
  // After this call, callers treat the paste as refused: they set refused and return an empty
  // list, so that no second message follows.
  QELDrwError error(key, catalog, DRW_ERROR_PANEL);
  error.Throw(__FILE__, __LINE__, nullptr);
}

void RefuseNothingPasted() { Refuse("NothingPaste", "DraftingFeatureErrorCatalog"); }

// Empty when the object is no QELContainer; a container without a document gives
// DRW_GET_DRAWING(nullptr).
QELIDrawing_var DrawingOf(QELBaseUnknown* container) {
  QELContainer* c = QELContainer::FromObject(container);
  return DRW_GET_DRAWING(c ? c->GetDocument() : nullptr);
}

// Nothing happens for an empty or already current sheet; a sheet without a drawing is left as it
// is.
void MakeCurrent(const QELISheet_var& sheet) {
  if (!sheet || sheet->IsCurrent()) return;
  // The sheet page manager follows the drawing's current sheet on its own; the drawing
  // is what makes the sheet current.
  if (QELIDrawing_var drawing = sheet->GetDrawing()) drawing->SetCurrentSheet(sheet);
}

// The drafting standard's name as the Elder annotation engine knows it: 16 characters.
const char* ElderStandardName(const QELUnicodeString& standard) {
  // The results are string literals, so the pointer outlives the local string. "JIS" gives "JIS"
  // followed by 13 spaces, and every unknown name, "NOSTD" included, gives the ISO name.
  std::string name = standard.ConvertToChar();
  if (name == "ANSI") return "ANSI            ";
  if (name == "JIS") return "JIS             ";
  return "ISO             ";
}

bool IsDrwError(const QELException& exception) {
  // AdjustPasted handles only drafting errors; anything else is thrown again.
  return exception.Error() && exception.Error()->IsAKindOf("QELDrwError");
}

// The dimensions among the objects and their components.
void CollectDimensions(QELSpecObject* feature, QELListValQELBaseUnknown_var& dimensions) {
  // Features that have been removed are skipped together with their subtree. The Locate test keeps
  // a dimension from being listed twice when two of the objects lead to it.
  if (!feature || feature->IsRemoved()) return;
  if (QELIDrwDimDimension_var(feature) && dimensions.Locate(QELBaseUnknown_var(feature)) == 0)
    dimensions.Append(QELBaseUnknown_var(feature));
  for (QELSpecObject* held : feature->FeatureValues())
    if (held->Father() == feature) CollectDimensions(held, dimensions);
}

bool IsGeneratedDressUp(const QELBaseUnknown_var& object) {
  // The owner name buffer is taken over and freed with delete[]; an object with no owner, or whose
  // lookup fails, counts as not generated.
  QELIOwner_var owner(object);
  wchar_t* name = nullptr;
  if (!owner || FAILED(owner->GetOwner(&name)) || !name) return false;
  std::unique_ptr<wchar_t[]> held(name);
  return std::wstring(name) == L"GenDrw";
}

}  // namespace

QELDrwPasteTarget::QELDrwPasteTarget(const QELBaseUnknown_var& target) {
  QELBaseUnknown_var placing = Search(target, IID_QELIDftViewMakeUp);
  // A make-up nearer the leaf decides the view; only without one is the path searched for a view
  // directly.
  if (QELLightPtr<QELIDftViewMakeUp> makeUp(placing, IID_QELIDftViewMakeUp); makeUp) {
    QELIView* placed = nullptr;
    if (SUCCEEDED(makeUp->GetView(placed))) view = QELIView_var(placed, QELAdopt);
  } else {
    view = QELIView_var(Search(target, IID_QELIView));
  }
  sheet = QELISheet_var(Search(target, IID_QELISheet));
  // IsDetail is asked only when a sheet was found, so detailSheet stays 0 otherwise.
  if (sheet) sheet->IsDetail(detailSheet);
  drawing = QELIDrawing_var(Search(target, IID_QELIDrawing));
  areaFill = QELIDrwAreaFill_var(Search(target, IID_QELIDrwAreaFill));
}

// ---------------------------------------------------------------------------------------
// Formats

QELListOfQELFormat ImplementationCCP_Draft::ListExtractFormats() {
  // The part format is added so that a view can be copied towards a part document; it is left out
  // when it is not registered.
  QELListOfQELFormat formats = ImplementationCCP_SPEC::ListExtractFormats();
  if (QELFormat* part = QELFormat::GetRegisteredFormat(PrtFormatName)) formats.push_back(part);
  return formats;
}

QELListOfQELFormat ImplementationCCP_Draft::ListPasteFormats() {
  // The OLE insertion formats, the two Elder formats and the part format are each added only when
  // bound or registered.
  QELListOfQELFormat formats = ImplementationCCP_SPEC::ListPasteFormats();
  for (const char* name : {"Embed Source", "Link Source"})
    if (QELFormat* ole = SpecBindOleInsertionFormat(name)) formats.push_back(ole);
  for (const char* name : {"KORVI_SPEC", "KORVI_RESULT", PrtFormatName})
    if (QELFormat* registered = QELFormat::GetRegisteredFormat(name)) formats.push_back(registered);
  return formats;
}

// Only the first selected element is inspected. A path leading to a sketch adds the part format
// and remembers it; an empty selection adds the remembered format. A non-empty selection without a
// sketch, or no editor or selection at all, gives the base formats alone.
QELListOfQELFormat ImplementationCCP_Draft::ListRemoveFormats() {
  QELListOfQELFormat formats = ImplementationCCP_SPEC::ListRemoveFormats();
  QELFrmEditor* editor = QELFrmEditor::GetCurrentEditor();
  QELCSO* selection = editor ? editor->GetCSO() : nullptr;
  if (!selection) return formats;
  if (!selection->IsEmpty()) {
    QELBaseUnknown_var first(selection->GetElement(1));
    if (QELISearchObject_var(first) && QELISketch_var(Search(first, IID_QELISketch))) {
      if (QELFormat* part = QELFormat::GetRegisteredFormat(PrtFormatName)) formats.push_back(part);
      RemembeRemovalFormatName() = PrtFormatName;
    }
  } else if (QELFormat* remembered = QELFormat::GetRegisteredFormat(RemembeRemovalFormatName().c_str())) {
    formats.push_back(remembered);
  }
  return formats;
}

// ---------------------------------------------------------------------------------------
// Copy

int ImplementationCCP_Draft::BoundaryExtract(QELListValQELBaseUnknown_var& boundary,
                                             const QELListValQELBaseUnknown_var* optional, const QELFormat* format) {
  // The light extraction is used for a plain drawing copy out of a container that is not a clip
  // source.
  if (IsPlainDrawingCopy(GetImpl(), format, false)) return BoundaryExtractLight(boundary, optional, format);
  return ImplementationCCP_SPEC::BoundaryExtract(boundary, optional, format);
}

// ---------------------------------------------------------------------------------------
// Paste

QELListValQELBaseUnknown_var ImplementationCCP_Draft::Paste(QELListValQELBaseUnknown_var& objects,
                                                            QELListValQELBaseUnknown_var* targets,
                                                            const QELFormat* format) {
  // The Elder conversion runs first; its views are the result only when the later steps return
  // pasted itself.
  QELListValQELBaseUnknown_var pasted;
  QELBaseUnknown_var lastConverted;
  if (IsRegistered(format, "KORVI_SPEC") || IsRegistered(format, "KORVI_RESULT"))
    pasted = PasteElderViews(objects, format, lastConverted);
  // Runs only when at least one clipboard object was visited by the conversion, on the model of
  // the last one.
  if (QELImplementationQELIA_var elder(lastConverted); elder && elder->GetModel()) elder->GetModel()->InitDuplicate();

  // A plain drawing copy into a clip source goes to the light paste, and anything else into a clip
  // source goes to the base paste.
  if (IsPlainDrawingCopy(GetImpl(), format, true)) return PasteLight(objects, targets, format);
  if (QELSpecIsClipSource(GetImpl())) return ImplementationCCP_SPEC::Paste(objects, targets, format);
  bool drawingFormat = IsRegistered(format, DrwFormatName) || IsOleInsertion(format);
  // Other formats, the Elder and part ones included, return the converted views (empty without a
  // conversion); so does a call without a target list.
  if (!drawingFormat || !targets) return pasted;

  // An empty target list is replaced by the path of the current view, sheet or drawing. When even
  // that finds nothing, the paste is refused below.
  if (targets->Size() == 0) *targets = DefaultTargets();
  if (targets->Size() != 1) {
    RefuseNothingPasted();
    return QELListValQELBaseUnknown_var();
  }
  return PasteOnTarget(objects, *targets, format);
}

QELListValQELBaseUnknown_var ImplementationCCP_Draft::DefaultTargets() {
  // Holds one adopted path element for the leaf, or nothing when the document has no drawing or
  // the path cannot be made.
  QELListValQELBaseUnknown_var targets;
  QELIDrawing_var drawing = DrawingOf(GetImpl());
  QELISheet_var sheet = drawing ? drawing->GetCurrentSheet() : QELISheet_var();
  QELIView_var view = sheet ? sheet->GetCurrentView() : QELIView_var();
  // Without a current view the paste lands on the current sheet (or the drawing),
  // which then applies its own rules, rather than nowhere.
  QELBaseUnknown_var leaf = view ? QELBaseUnknown_var(view) : sheet ? QELBaseUnknown_var(sheet) : QELBaseUnknown_var(drawing);
  if (!leaf) return targets;
  QELPathElement* path = nullptr;
  if (SUCCEEDED(QELCreatePathElem(leaf, path)) && path) targets.Append(QELBaseUnknown_var(path, QELAdopt));
  return targets;
}

QELListValQELBaseUnknown_var ImplementationCCP_Draft::PasteElderViews(QELListValQELBaseUnknown_var& objects,
                                                                      const QELFormat* format,
                                                                      QELBaseUnknown_var& lastConverted) {
  QELFrmEditor* editor = QELFrmEditor::GetCurrentEditor();
  QELDiaNoEngine* undo = editor ? editor->GetNoEngine() : nullptr;
  // Paired with the call after the loop, which runs even when the loop stops early.
  if (undo) undo->ManualCommand(-10);
  // format is dereferenced without a test: Paste calls this only after IsRegistered has matched
  // it. It is copied by name into a one-element list for ConvertEntity.
  QELFormat named(format->GetName());
  QELListOfQELFormat formats{&named};
  // A report is made only when DRW4_RPT exists in the environment, whatever its value.
  const bool report = IsEnvSet("DRW4_RPT");
  if (report) {
    // SetDrwStaticReport takes ownership; the report is written and cleaned after the loop.
    auto* rpt = new QELReportServices;
    rpt->InitStatusTable();
    QELImplementationQELIA_var first(objects.Size() > 0 ? objects[1] : QELBaseUnknown_var());
    QELUnicodeString path = first && first->GetModel() ? first->GetModel()->GetPath() : QELUnicodeString();
    QELUnicodeString fileName, directory;
    // The first object's model path names the report: "a/b/plan.v1.drw" gives the file name
    // "plan.v1".
    ExploseDrwUnicodeName(path, fileName, directory);
    QELContainer* container = QELContainer::FromObject(GetImpl());
    QELDocument* document = container ? container->GetDocument() : nullptr;
    QELUnicodeString storage = document ? document->GetStoragePath() : QELUnicodeString();
    rpt->InitializeRpt(fileName.ConvertToChar(), path.ConvertToChar(), storage.ConvertToChar());
    rpt->InfoRpt("Kind of Copy/Paste", "Elder to Zenit QELDrawing");
    SetDrwStaticReport(rpt);
  }

  QELListValQELBaseUnknown_var views;
  for (const QELBaseUnknown_var& object : objects) {
    QELImplementationQELIA_var elder(object);
    // A clipboard object that is no Elder entity ends the conversion; the closing steps
    // below still run, so that the undo engine is not left in a manual command and the
    // report is written and cleaned.
    if (!elder) break;
    QELBaseUnknown* entity = elder->GetImpl() ? elder->GetImpl() : static_cast<QELBaseUnknown*>(elder);
    // Entities of another kind are not converted but still count as visited for lastConverted.
    if (QELIConvertEntity_var convert(elder); convert && entity->IsAKindOf(ElderViewKind)) {
      QELListValQELBaseUnknown_var created = convert->ConvertEntity(formats, GetImpl());
      // Only the first created object is kept, and only when it is a view; it is announced with a
      // modify notification.
      if (QELIView_var view = created.Size() > 0 ? QELIView_var(created[1]) : QELIView_var()) {
        views.Append(QELBaseUnknown_var(view));
        Notify(QELBaseUnknown_var(view), new QELModify(view, 1));
      }
    }
    // The last object visited, whether or not it was converted.
    lastConverted = object;
  }

  if (undo) undo->ManualCommand(10);
  if (report) {
    // The report is written only if it is still held when the conversion ends.
    if (QELReportServices* rpt = DrwStaticReport()) rpt->WriteRpt();
    CleanDrwStaticReport();
  }
  return views;
}

QELListValQELBaseUnknown_var ImplementationCCP_Draft::PasteOnTarget(QELListValQELBaseUnknown_var& objects,
                                                                    QELListValQELBaseUnknown_var& targets,
                                                                    const QELFormat* format) {
  // Paste guarantees exactly one target here.
  QELDrwPasteTarget target(targets[1]);
  QELListValQELBaseUnknown_var pasted;
  bool refused = false;  // a refusal shows its own message
  // An area fill takes precedence over any view, sheet or drawing found in the same path.
  if (target.areaFill) {
    pasted = PasteOnAreaFill(objects, targets, target, format);
  } else {
    // The Elder annotations receive the standard before any view, sheet or drawing paste, even
    // when nothing ends up pasted.
    GiveStandardToElderAnnotations(target);
    if (target.view) {
      pasted = PasteOnView(objects, targets, target, format, refused);
    } else if (target.sheet) {
      pasted = PasteOnSheet(objects, target, format, refused);
    } else if (target.drawing) {
      // On a drawing, the objects are pasted, all of them together, only when at least one of them
      // is a sheet; otherwise nothing is pasted.
      for (const QELBaseUnknown_var& object : objects)
        if (QELISheet_var(object)) {
          pasted = ImplementationCCP_SPEC::Paste(objects, &targets, format);
          break;
        }
    }
  }
  // A refusal has already shown its own message, so the "NothingPaste" error is not shown too.
  if (refused) return QELListValQELBaseUnknown_var();
  if (pasted.Size() == 0) {
    RefuseNothingPasted();
    return pasted;
  }
  return AdjustPasted(pasted, targets);
}

QELListValQELBaseUnknown_var ImplementationCCP_Draft::PasteOnAreaFill(QELListValQELBaseUnknown_var& objects,
                                                                      QELListValQELBaseUnknown_var& targets,
                                                                      const QELDrwPasteTarget& target,
                                                                      const QELFormat* format) {
  QELListValQELBaseUnknown_var pasted;
  // Only the first clipboard object is read, as a material; its pattern is pasted alone and every
  // other object is ignored.
  QELIDrwMaterial_var material(objects.Size() > 0 ? objects[1] : QELBaseUnknown_var());
  QELUnicodeString name, comment;
  QELISpecObject_var pattern;
  if (material) material->GetMaterial(name, comment, pattern);
  if (pattern) {
    QELListValQELBaseUnknown_var alone;
    alone.Append(QELBaseUnknown_var(pattern));
    pasted = ImplementationCCP_SPEC::Paste(alone, &targets, format);
  }
  QELISpecObject_var fill(target.areaFill);
  for (const QELBaseUnknown_var& object : pasted) {
    QELISpecObject_var feature(object);
    // Each fatherless pattern pasted replaces the previous one, which is removed from the fill, so
    // when several are pasted the last one stays.
    if (!QELIDrwPattern_var(object) || !feature || QELISpecObject_var(feature->GetFather(), QELAdopt)) continue;
    if (QELISpecObject_var previous = target.areaFill->GetPattern(); previous && fill) fill->Remove(previous);
    target.areaFill->SetPattern(feature);
  }
  // Sent even when nothing was pasted.
  Notify(QELBaseUnknown_var(target.areaFill), new QELModify(target.areaFill, 1));
  return pasted;
}

void ImplementationCCP_Draft::GiveStandardToElderAnnotations(const QELDrwPasteTarget& target) {
  // The services of the target's drawing, or else those of this container.
  QELIDrawingServices_var services = DRW_GET_DRAWING_SERVICES(
      target.drawing ? QELBaseUnknown_var(target.drawing) : QELBaseUnknown_var(GetImpl()));
  QELUnicodeString standard = services ? services->GetStandard() : QELUnicodeString();
  // An empty standard becomes "NOSTD", which ElderStandardName turns into the ISO name.
  if (standard.GetLengthInChar() == 0) standard = "NOSTD";
  QELIDrwAccessContainer_var access(GetImpl());
  void* answer = nullptr;
  // Nothing is done when the container has no Elder annotation container answering
  // QELIAnnotationStandard.
  if (!access || FAILED(access->GetElderAnnotationContainer(IID_QELIAnnotationStandard, &answer)) || !answer) return;
  QELIAnnotationStandard_var elder(static_cast<QELIAnnotationStandard*>(answer), QELAdopt);
  elder->SetParentStandard(QELUnicodeString(ElderStandardName(standard)));
}

QELListValQELBaseUnknown_var ImplementationCCP_Draft::PasteOnSheet(QELListValQELBaseUnknown_var& objects,
                                                                   const QELDrwPasteTarget& target,
                                                                   const QELFormat* format, bool& refused) {
  // Every object is checked before anything is pasted, so a single refused object refuses the
  // whole paste. A sheet is refused onto a sheet, a detail onto a design sheet, and a view that is
  // no detail onto a detail sheet.
  for (const QELBaseUnknown_var& object : objects) {
    const char* refusal = nullptr;
    const char* catalog = "QELDrwError";
    bool isDetail = static_cast<bool>(QELI2DDetail_var(object));
    if (QELISheet_var(object)) {
      refusal = "NothingPaste";
      catalog = "DraftingFeatureErrorCatalog";
    } else if (QELIView_var(object) && isDetail && !target.detailSheet) {
      refusal = "QELDrwError.DetailPasteInDesignSheet";
    } else if (QELIView_var(object) && !isDetail && target.detailSheet) {
      refusal = "QELDrwError.ViewPasteInDetailSheet";
    }
    if (refusal) {
      Refuse(refusal, catalog);
      refused = true;
      return QELListValQELBaseUnknown_var();
    }
  }
  // The sheet is made current. The paste then targets the path from its current view (or from the
  // sheet itself) up to the drawing, in place of the caller's target.
  MakeCurrent(target.sheet);
  QELIView_var current = target.sheet->GetCurrentView();
  QELListValQELBaseUnknown_var path;
  path.Append(PathUpToDrawing(current ? QELISpecObject_var(current) : QELISpecObject_var(target.sheet)));
  QELListValQELBaseUnknown_var pasted = ImplementationCCP_SPEC::Paste(objects, &path, format);
  return pasted;
}

QELListValQELBaseUnknown_var ImplementationCCP_Draft::PasteOnView(QELListValQELBaseUnknown_var& objects,
                                                                  QELListValQELBaseUnknown_var& targets,
                                                                  const QELDrwPasteTarget& target,
                                                                  const QELFormat* format, bool& refused) {
  // The target view's sheet and the view itself are made current before the paste.
  if (QELISheet_var sheet = target.view->GetSheet()) {
    MakeCurrent(sheet);
    if (!target.view->IsCurrent()) sheet->SetCurrentView(target.view);
  }
  // When the target is itself a 2D detail, each ditto pasted into it is checked for a cycle.
  // Objects that are not dittos, or have no detail, are skipped, and the first cycle found refuses
  // the whole paste.
  if (QELI2DDetail_var detail(target.view); detail) {
    for (const QELBaseUnknown_var& object : objects) {
      QELLightPtr<QELI2DDitto> ditto(object, IID_QELI2DDitto);
      void* placed = nullptr;
      if (!ditto || FAILED(ditto->GetDetail(IID_QELI2DDetail, &placed)) || !placed) continue;
      QELI2DDetail_var instantiated(static_cast<QELI2DDetail*>(placed), QELAdopt);
      unsigned char cycle = 0;
      QELCheckForDetailCycle(detail, instantiated, cycle);
      if (cycle) {
        Refuse("QELDrwError.DittoPasteCycle", "QELDrwError");
        refused = true;
        return QELListValQELBaseUnknown_var();
      }
    }
  }
  return ImplementationCCP_SPEC::Paste(objects, &targets, format);
}

// Re-attaches every pasted object that has no father to the target, and answers the
// path elements of the pasted features. A drafting error raised by one object's
// re-attachment removes that object alone.
QELListValQELBaseUnknown_var ImplementationCCP_Draft::AdjustPasted(QELListValQELBaseUnknown_var& pasted,
                                                                   QELListValQELBaseUnknown_var& targets) {
  // The feature nearest the leaf of the target path; it is empty when none is found, and each
  // element's AdjustForPaste decides what an empty target means.
  QELISpecObject_var targetFeature(Search(targets[1], IID_QELISpecObject));
  QELListValQELBaseUnknown_var results;
  for (const QELBaseUnknown_var& object : pasted) {
    QELISpecObject_var feature(object);
    QELIDrwElement_var element(object);
    // Only fatherless features that are also drawing elements are re-attached.
    if (feature && element && !QELISpecObject_var(feature->GetFather(), QELAdopt)) {
      try {
        element->AdjustForPaste(targetFeature);
      } catch (QELException& raised) {
        if (!IsDrwError(raised)) throw;
        raised.Flush();
        // The failed object is removed and left out of the results.
        if (LifeCycleObject_var life(object); life) life->remove(0);
        continue;
      }
    }
    // Connectors and objects that are not features get no path in the results.
    if (!feature || QELIDrwConnector_var(object)) continue;
    results.Append(PathUpToDrawing(feature));
    QELBaseUnknown_var father(QELISpecObject_var(feature->GetFather(), QELAdopt));
    // Fathered features that are not drawing elements get their visualisation connected and a
    // creation notification here.
    if (father && !element) {
      QELBaseUnknown_var shown(object);
      QELDoVisuConnections(shown);
      Notify(object, new QELCreate(object, father));
    }
  }
  return results;
}

// ---------------------------------------------------------------------------------------
// Update after a paste

int ImplementationCCP_Draft::Update(QELBaseUnknown_Associations& associations, const QELFormat* format,
                                    QELListValQELBaseUnknown_var& objects) {
  // The base update runs first, and its result is returned unchanged.
  int result = ImplementationCCP_SPEC::Update(associations, format, objects);
  if (!format || !format->Match(DrwFormatName)) return result;
  QELListValQELBaseUnknown_var copies;
  associations.GetIsAssociatedTo(copies);
  for (const QELBaseUnknown_var& copy : copies) {
    QELSpecObject* feature = QELSpecObject::FromObject(copy);
    if (!feature || !QELIDrwDimDimension_var(copy)) continue;
    // GetAttrKey returns a reference that is released once the value has been unset; features
    // without that key are skipped.
    QELISpecAttrKey* key = feature->GetAttrKey(DrwAttrJeleElderElt.ConvertToChar());
    if (!key) continue;
    if (feature->HasValue(key, 0)) feature->UnsetValue(key, 0);
    key->Release();
  }
  return result;
}

// ---------------------------------------------------------------------------------------
// Removal

void ImplementationCCP_Draft::RemoveAllOccurrences(QELListValQELBaseUnknown_var& list, QELBaseUnknown* object) {
  // Positions are located again after each removal because they shift: [a,b,a] loses position 1,
  // then the a now at position 2.
  QELBaseUnknown_var held(object);
  for (int pos = list.Locate(held); pos > 0; pos = list.Locate(held)) list.RemovePosition(pos);
}

int ImplementationCCP_Draft::BoundaryRemove(QELListValQELBaseUnknown_var& boundary,
                                            const QELListValQELBaseUnknown_var* optional, const QELFormat* format) {
  // A selected path inside a view for which ViewIsLocked(view, 3) answers 1 stops the removal: 0
  // is returned and the boundary is left untouched.
  QELFrmEditor* editor = QELFrmEditor::GetCurrentEditor();
  if (QELCSO* selection = editor ? editor->GetCSO() : nullptr) {
    for (int i = 1; i <= selection->GetSize(); ++i) {
      QELBaseUnknown_var picked(selection->GetElement(i));
      if (!QELISearchObject_var(picked)) continue;
      QELIView_var view(Search(picked, IID_QELIView));
      if (view && ViewIsLocked(view, 3) == 1) return 0;
    }
  }
  if (!optional) return ImplementationCCP_SPEC::BoundaryRemove(boundary, optional, format);

  // The format name defaults to "QELDrwCont" when there is no format.
  QELListValQELBaseUnknown_var added =
      SpecBoundaryConvert(optional, GetImpl(), format ? format->GetName() : DrwFormatName);
  // A copy, so that objects appended to added during the loop are not visited themselves.
  const QELListValQELBaseUnknown_var visited = added;
  for (const QELBaseUnknown_var& object : visited) {
    // Each object's own BoundaryRemove may add to added; its errors are flushed and the loop
    // carries on.
    if (QELICutAndPastable_var own(object); own) {
      try {
        own->BoundaryRemove(added, nullptr, format);
      } catch (QELException& raised) {
        raised.Flush();
      }
    }
    // Removing every occurrence also undoes any addition of these objects made by their own
    // BoundaryRemove just above.
    if (QELIDrwPattern_var(object) || QELIPatternMappingTable_var(object) || QELIDrawShape_var(object)) {
      RemoveAllOccurrences(added, object);  // kept when what uses them goes
      continue;
    }
    if (QELI2DDetail_var detail(object); detail) {
      QELListPtrQELBaseUnknown dittos;
      QELGetDittosFromDetail(detail, dittos);
      // The list is 1-based; its reference on each ditto is released once the handle holds one.
      for (int i = 1; i <= dittos.Size(); ++i) {
        added.Append(QELBaseUnknown_var(dittos[i]));
        dittos[i]->Release();
      }
    }
    // A make-up brings its view and a view brings its make-up feature, so the two are always
    // removed together.
    if (QELLightPtr<QELIDftViewMakeUp> makeUp(object, IID_QELIDftViewMakeUp); makeUp) {
      QELIView* placed = nullptr;
      if (SUCCEEDED(makeUp->GetView(placed)) && placed) added.Append(QELBaseUnknown_var(placed, QELAdopt));
    } else if (QELIView_var view(object); view) {
      QELLightPtr<QELIDftViewMakeUp> found;
      if (SUCCEEDED(QELFindViewMakeUp(view, *found.Out())) && found) {
        void* feature = nullptr;
        if (SUCCEEDED(found->QueryInterface(IID_QELISpecObject, &feature)) && feature)
          added.Append(QELBaseUnknown_var(static_cast<QELISpecObject*>(feature), QELAdopt));
      }
    }
  }
  // Everything gathered is appended to the caller's boundary, and 1 is returned.
  boundary.Append(added);
  return 1;
}

int ImplementationCCP_Draft::Remove(QELListValQELBaseUnknown_var& objects, const QELFormat* format) {
  if (!format || !format->Match(DrwFormatName)) return ImplementationCCP_SPEC::Remove(objects, format);

  QELListValQELBaseUnknown_var opened;
  for (const QELBaseUnknown_var& object : objects) {
    QELISketchElement_var element(object);
    QELISketch_var sketch;
    // A sketch already open for edition is left alone, so a sketch shared by two elements is
    // opened only once; only the sketches opened here are closed afterwards.
    if (!element || FAILED(element->GetSketch(sketch)) || !sketch || sketch->IsOpenedForEdition()) continue;
    if (SUCCEEDED(sketch->OpenEdition())) opened.Append(QELBaseUnknown_var(sketch));
  }

  QELListValQELBaseUnknown_var dimensions;
  // Dimensions among the objects and their owned components lose their generation flag before the
  // removal.
  for (const QELBaseUnknown_var& object : objects) CollectDimensions(QELSpecObject::FromObject(object), dimensions);
  if (dimensions.Size() > 0) ForgetGeneratedDimensions(dimensions);

  QELListValQELBaseUnknown_var remaining = objects;
  // Walked backwards so that RemovePosition does not shift positions not yet visited; generated
  // dress-up is not handed to the base removal.
  for (int i = remaining.Size(); i >= 1; --i) {
    QELIGenDrwDelete_var generated(remaining[i]);
    if (!generated || !IsGeneratedDressUp(remaining[i])) continue;
    generated->DeleteGenerated(0);  // hidden, so that the next generation does not make it again
    remaining.RemovePosition(i);
  }

  int result = ImplementationCCP_SPEC::Remove(remaining, format);
  for (const QELBaseUnknown_var& sketch : opened) QELISketch_var(sketch)->CloseEdition();
  return result;
}

void ImplementationCCP_Draft::ForgetGeneratedDimensions(const QELListValQELBaseUnknown_var& dimensions) {
  // Without a drawing, no generated dimension is forgotten.
  QELIDrawing_var drawing = DrawingOf(GetImpl());
  if (!drawing) return;
  QELListValQELBaseUnknown_var storages;
  for (const QELISpecObject_var& sheet : drawing->GetSheetList())
    if (QELISheet_var asSheet(sheet); asSheet) storages.Append(asSheet->GetGenDimList());

  for (const QELBaseUnknown_var& dimension : dimensions) {
    // CollectDimensions gathers only QELIDrwDimDimension objects, so this handle is never empty; a
    // dimension without a constraint is skipped.
    QELIDimCst_var constraint = QELIDrwDimDimension_var(dimension)->GetConstraint();
    if (!constraint) continue;
    for (const QELBaseUnknown_var& held : storages) {
      QELIGenDimStorage_var storage(held);
      if (!storage) continue;
      QELListValQELBaseUnknown_var constraints = storage->GetConstraints();
      int position = 0;
      // The last matching position wins: for constraints [c1,c2,c1] and c1, position is 3, and
      // flag 3 is set to 0.
      for (int i = constraints.Size(); i >= 1 && !position; --i)
        if (constraints[i] && constraints[i]->IsEqual(constraint)) position = i;
      if (!position) continue;
      QELRawCollint states = storage->GetGenerateFlags();
      // A position beyond the flags leaves that storage as it was.
      if (position > states.Size()) continue;
      states.Set(position, 0);
      storage->SetGenerateFlags(states);
      storage->AddSingularity(QELBaseUnknown_var(constraint), 0);
    }
  }
}
