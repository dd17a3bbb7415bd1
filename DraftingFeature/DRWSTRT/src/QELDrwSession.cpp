/*
 * Keeps one process-wide drafting session that ties the drawing open in the editor to the
 * containers and factories drafting code looks up: the start-up catalog, the Elder, default and
 * temporary containers, the geometry factory and the first drawing. GetSession creates the session
 * on its first call, and CreateSession calls Init on the current editor's document when that
 * document is a drawing. Init first clears every binding through Unbind and then finds the drawing
 * container. It then sorts that container's sub-containers by type and reads the annotation
 * standard from the current sheet's format. The session releases the HLR computer, the geometry
 * factory and the temporary root, and deletes the converter.
 */
#include "QELDrwSession.h"

#include "QELDocument.h"
#include "QELDrwCoordConverter.h"
#include "QELFrmEditor.h"
#include "QELGeoFactory.h"
#include "QELHLRComputer.h"
#include "QELIAnnotationStandard.h"
#include "QELICatalogManager.h"
#include "QELICompoundContainer.h"
#include "QELIFormatable.h"
#include "QELISheet.h"
#include "QELInit.h"
#include "QELTrace.h"
#include "LifeCycleObject.h"

// Shared session returned by GetSession; it is null until the first creation and again after the
// session it points at is deleted.
QELDrwSession* QELDrwSession::PtrSession = nullptr;

namespace {

// The trace channel is created on first use and kept for the life of the process; it is never
// deleted.
QELTrace& SessionTrace() {
  static QELTrace* trace = new QELTrace("DRWFACT", "[DRWFACT] ", "STDERR", 1024);
  return *trace;
}

// True only when the object is set, has an implementation, and that implementation is of the given
// type; a null object gives false.
bool IsOfType(const QELBaseUnknown_var& object, const char* type) {
  QELBaseUnknown* impl = object ? object->GetImpl() : nullptr;
  return impl && impl->IsAKindOf(type);
}

// Loads the draft catalog through the container's catalog manager. An empty pointer comes back
// when there is no manager, the load fails or the load returns nothing; otherwise the loaded
// reference is adopted.
QELIContainer_var LoadDraftCatalog(const QELIContainer_var& container) {
  QELICatalogManager_var manager(container);
  void* loaded = nullptr;
  if (!manager || FAILED(manager->LoadCatalog("DraftCatalog.feat", "QELIContainer", &loaded)) || !loaded)
    return QELIContainer_var();
  return QELIContainer_var(static_cast<QELIContainer*>(loaded), QELAdopt);
}

// Lists are indexed from 1, so the first drawing directly in the container is element 1; an empty
// pointer comes back when there is none.
QELIDrawing_var FirstDrawing(const QELIContainer_var& container) {
  QELListValQELBaseUnknown_var drawings;
  container->ListMembersHere("QELIDrawing", drawings);
  return drawings.Size() > 0 ? QELIDrawing_var(drawings[1]) : QELIDrawing_var();
}

}  // namespace

QELDrwSession::QELDrwSession() {
  SessionTrace().TraPrint(">> QELDrwSession::QELDrwSession(...) <<");
  PtrSession = nullptr;
}

// Unbind releases the HLR computer and the geometry factory; the temporary root is released here,
// and the shared pointer is cleared only when it still points at this session.
QELDrwSession::~QELDrwSession() {
  delete _converter;
  Unbind();
  if (_tmpRoot) _tmpRoot->Release();
  if (PtrSession == this) PtrSession = nullptr;
}

// The session keeps the caller's reference without adding its own and releases the previous
// computer. Passing the held pointer again returns early, so that computer is not released.
void QELDrwSession::SetHLRMotor(QELHLRComputer* computer) {
  if (computer == _hlr) return;
  if (_hlr) _hlr->Release();
  _hlr = computer;
}

// The session owns the converter: the previous one is deleted, and the same pointer passed again
// is kept rather than deleted.
void QELDrwSession::SetConverter(QELDrwCoordConverter* converter) {
  if (converter == _converter) return;
  delete _converter;
  _converter = converter;
}

QELDrwSession* QELDrwSession::GetSession() {
  SessionTrace().TraPrint(">> QELDrwSession::GetSession() <<");
  // CreateSession does not read the name it is given.
  if (!PtrSession) CreateSession("ModelDrafting");
  return PtrSession;
}

QELDrwSession* QELDrwSession::CreateSession(const char*) {
  auto* session = new QELDrwSession();
  if (!PtrSession)
    PtrSession = session;
  else
    delete session;  // never reached: the construction clears PtrSession
  // Starts from ANSI; when the current editor holds a drawing, Init binds it and may replace the
  // standard with the one from the current sheet's format.
  PtrSession->SetStandard(ANSI);
  QELFrmEditor* editor = QELFrmEditor::GetCurrentEditor();
  QELDocument* document = editor ? editor->GetDocument() : nullptr;
  if (document && document->IsAKindOf("QELDrawing")) PtrSession->Init(document);
  return PtrSession;
}

// Drops every binding so that later lookups find no stale container; the HLR computer and geometry
// factory give up their references, while the converter and temporary root stay.
void QELDrwSession::Unbind() {
  _startUps = nullptr;
  _elder = nullptr;
  _drawingContainer = nullptr;
  _defaults = nullptr;
  _tmpElder = nullptr;
  _drawing = nullptr;
  SetHLRMotor(nullptr);
  if (_geoFactory) _geoFactory->Release();
  _geoFactory = nullptr;
}

// Looks for the drawing container by name in the compound container, and otherwise uses the
// document's root container; with neither, the session stays unbound after the Unbind at the
// start.
void QELDrwSession::Init(QELDocument* document) {
  Unbind();
  QELICompoundContainer_var compound(document ? document->GetCompoundContainer() : nullptr);
  if (!compound) return;
  QELIContainer_var drawingContainer;
  if (QELBaseUnknown* found = compound->FindContainer(QELUnicodeString("QELDrwCont"))) {
    drawingContainer = found;
    // The smart pointer now holds the container, so the reference returned by the lookup is
    // released.
    found->Release();
  }
  if (drawingContainer) {
    _drawing = FirstDrawing(drawingContainer);
    _startUps = LoadDraftCatalog(drawingContainer);
  } else {
    // A document whose containers have no names: its root container stands in.
    QELInit_var init(document);
    QELBaseUnknown* root = init ? init->GetRootContainer("QELIContainer") : nullptr;
    drawingContainer = root;
    if (root) root->Release();
    if (!drawingContainer) return;
    _startUps = LoadDraftCatalog(drawingContainer);
    _drawing = FirstDrawing(drawingContainer);
  }
  _drawingContainer = drawingContainer;
  // Classification and the reading of the standard happen only once a drawing container is bound.
  ClassifyContainers(drawingContainer);
  ReadStandard();
}

// Each direct sub-container is matched against the four types in order, and when two members share
// a type the later one wins. The geometry factory keeps the reference from QueryInterface, and any
// earlier one is released.
void QELDrwSession::ClassifyContainers(const QELIContainer_var& drawingContainer) {
  QELListValQELBaseUnknown_var members;
  drawingContainer->ListMembersHere("QELIContainer", members);
  for (int i = 1; i <= members.Size(); ++i) {
    if (IsOfType(members[i], "ElderAnndCont")) {
      _elder = members[i];
    } else if (IsOfType(members[i], "QELDrwDefaultCont")) {
      _defaults = members[i];
    } else if (IsOfType(members[i], "VexoGeom")) {
      void* factory = nullptr;
      if (SUCCEEDED(members[i]->QueryInterface(IID_QELGeoFactory, &factory)) && factory) {
        if (_geoFactory) _geoFactory->Release();
        _geoFactory = static_cast<QELGeoFactory*>(factory);
      }
    } else if (IsOfType(members[i], "QELGEO3D")) {
      _tmpElder = members[i];
    }
  }
}

// Without a drawing or a current sheet the standard is left as it was; a sheet without a format
// means ANSI, and a name matching none of the three also leaves the standard unchanged.
void QELDrwSession::ReadStandard() {
  if (!_drawing) return;
  QELISheet_var sheet = _drawing->GetCurrentSheet();
  if (!sheet) return;
  QELIFormatable_var format = sheet->GetFormat();
  if (!format) {
    _standard = ANSI;
    return;
  }
  QELUnicodeString name = format->GetStandard();
  if (name.Compare("ANSI") == 2)
    _standard = ANSI;
  else if (name.Compare("ISO") == 2)
    _standard = ISO;
  else if (name.Compare("JIS") == 2)
    _standard = JIS;
}

// The session deletes itself, so the caller's pointer must not be used afterwards; the destructor
// runs Unbind again, which finds nothing left to release.
void QELDrwSession::DeleteSession(char*) {
  Unbind();
  if (PtrSession == this) PtrSession = nullptr;
  delete this;
}

QELIContainer_var QELDrwSession::GetStartUpContainer() { return _startUps; }
QELIContainer_var QELDrwSession::GetElderElementsContainer() { return _elder; }
QELIContainer_var QELDrwSession::GetDrwContainer() { return _drawingContainer; }
QELIContainer_var QELDrwSession::GetDrwDefaultContainer() { return _defaults; }
QELIDrawing_var QELDrwSession::GetDrw() { return _drawing; }

QELGeoFactory* QELDrwSession::TmpRoot() {
  // Created on first use and kept until the session is destroyed; GetGeoFactory and
  // GetTmpContainer share it.
  if (!_tmpRoot) _tmpRoot = VexoCreateRootContainer(nullptr, "QELGeoFactory", 0.001);
  return _tmpRoot;
}

QELGeoFactory* QELDrwSession::GetGeoFactory() { return _geoFactory ? _geoFactory : TmpRoot(); }

// Chooses the container for temporary geometry by the kind of geometry: none gives the temporary
// root, an Elder element gives the temporary Elder container, platform geometry gives the
// temporary root, and anything else gives an empty pointer.
QELBaseUnknown_var QELDrwSession::GetTmpContainer(const QELBaseUnknown_var& geometry, int purge) {
  QELBaseUnknown_var factory;
  if (!geometry) return QELBaseUnknown_var(TmpRoot());
  QELBaseUnknown* impl = geometry->GetImpl();
  if (impl && impl->IsAKindOf("QELElement")) {
    // When purge is set, each life-cycle member of the temporary Elder container is removed before
    // the container is returned.
    if (purge && _tmpElder) {
      SessionTrace().TraPrint(">> QELDrwSession::GetTmpContainer(...) <<   --->   on vide _TmpElderContainer.");
      QELListValQELBaseUnknown_var members;
      _tmpElder->ListMembersHere("LifeCycleObject", members);
      for (int i = 1; i <= members.Size(); ++i) {
        LifeCycleObject_var member(members[i]);
        if (member) member->remove(0);
      }
    }
    factory = _tmpElder;
  } else if (impl && (impl->IsAKindOf("QELVexoObject") || impl->IsAKindOf("QELGeometry"))) {
    // The geometry library's objects are the platform's own (non-Elder) geometry.
    SessionTrace().TraPrint(">> QELDrwSession::GetTmpContainer(...) <<   --->   Zenit element.");
    factory = QELBaseUnknown_var(TmpRoot());
  }
  if (factory && factory->GetImpl())
    SessionTrace().TraPrint(">> QELDrwSession::GetTmpContainer(...) <<   --->   GeoFactory found. Type: %s",
                            factory->GetImpl()->IsA());
  else
    SessionTrace().TraPrint(
        ">> QELDrwSession::GetTmpContainer(...) <<   --->  *** ***   PB.: No GeoFactory found.   *** ***");
  return factory;
}

QELDrwSession::Standard QELDrwSession::GetStandard() { return _standard; }
void QELDrwSession::SetStartUpContainer(const QELIContainer_var& container) { _startUps = container; }
void QELDrwSession::SetElderElementsContainer(const QELIContainer_var& container) { _elder = container; }
void QELDrwSession::SetDrwContainer(const QELIContainer_var& container) { _drawingContainer = container; }
void QELDrwSession::SetDrwDefaultContainer(const QELIContainer_var& container) { _defaults = container; }
void QELDrwSession::SetDrw(const QELIDrawing_var& drawing) { _drawing = drawing; }
void QELDrwSession::SetStandard(Standard standard) { _standard = standard; }
int QELDrwSession::InClose() { return _closing; }

void QELDrwSession::InClose(int flag) {
  _closing = flag;
  // Only setting the flag to 1 with an Elder container bound resets the annotation standard; any
  // other value just records the flag.
  if (flag != 1 || !_elder) return;
  QELIAnnotationStandard_var standard(_elder);
  if (standard) standard->ResetStandard();  // the closing drawing's Elder standard goes
}
