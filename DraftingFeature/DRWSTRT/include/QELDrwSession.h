// The process-wide drafting session: the containers, drawing root and standard of the
// drawing document whose editor was current when the session was first asked for.
// Code that holds an object of a drawing uses that drawing's own services instead
// (DRW_GET_DRAWING_SERVICES).
#pragma once

#include <cstdint>

#include "QELIContainer.h"
#include "QELIDrawing.h"
#include "QELVar.h"

class QELDocument;
class QELDrwCoordConverter;
class QELGeoFactory;
class QELHLRComputer;

// Used from the user-interface thread only; nothing is locked.
class QELDrwSession {
 public:
  enum Standard : std::int32_t { ISO = 0, ANSI = 1, JIS = 2 };

  static QELDrwSession* GetSession();
  // The name is not kept.
  static QELDrwSession* CreateSession(const char* name);

  virtual void Init(QELDocument* document);
  // Destroys the process-wide session; the next GetSession makes a new one.
  virtual void DeleteSession(char* name);
  virtual QELIContainer_var GetStartUpContainer();
  virtual QELIContainer_var GetElderElementsContainer();
  virtual QELIContainer_var GetDrwContainer();
  virtual QELIContainer_var GetDrwDefaultContainer();
  // The temporary container for a geometry: the "QELGEO3D" container for Elder
  // geometry (emptied first when purge is set); the temporary geometry root for other
  // geometry and for none. Empty for anything else.
  virtual QELBaseUnknown_var GetTmpContainer(const QELBaseUnknown_var& geometry, int purge);
  virtual QELIDrawing_var GetDrw();
  virtual QELGeoFactory* GetGeoFactory();
  virtual Standard GetStandard();
  virtual void SetStartUpContainer(const QELIContainer_var& container);
  virtual void SetElderElementsContainer(const QELIContainer_var& container);
  virtual void SetDrwContainer(const QELIContainer_var& container);
  virtual void SetDrwDefaultContainer(const QELIContainer_var& container);
  virtual void SetDrw(const QELIDrawing_var& drawing);
  virtual void SetStandard(Standard standard);
  virtual int InClose();
  virtual void InClose(int flag);
  virtual ~QELDrwSession();

  // The session takes over the caller's reference on the computer (no copy is made)
  // and releases it when it is replaced, at Init, DeleteSession and destruction.
  QELHLRComputer* GetHLRMotor() { return _hlr; }
  void SetHLRMotor(QELHLRComputer* computer);

  // The drawing services hand the session its own copy of their converter: the session
  // takes it over and deletes the one it had.
  void SetConverter(QELDrwCoordConverter* converter);
  QELDrwCoordConverter* GetConverter() const { return _converter; }

  static QELDrwSession* PtrSession;

 private:
  QELDrwSession();
  QELDrwSession(const QELDrwSession&) = delete;
  QELDrwSession& operator=(const QELDrwSession&) = delete;
  void Unbind();
  void ClassifyContainers(const QELIContainer_var& drawingContainer);
  void ReadStandard();
  // The geometry root for temporary geometry, made on first need.
  QELGeoFactory* TmpRoot();

  QELDrwCoordConverter* _converter = nullptr;
  Standard _standard = ANSI;
  QELIContainer_var _startUps;
  QELIContainer_var _elder;
  QELIContainer_var _drawingContainer;
  QELIContainer_var _defaults;
  QELIContainer_var _tmpElder;
  QELIDrawing_var _drawing;
  // One reference each: the "VexoGeom" container's factory, and the temporary root.
  QELGeoFactory* _geoFactory = nullptr;
  QELGeoFactory* _tmpRoot = nullptr;
  std::int32_t _closing = 0;
  QELHLRComputer* _hlr = nullptr;
};
