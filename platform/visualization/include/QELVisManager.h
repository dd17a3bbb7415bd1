// The visualisation manager: shows an object's representation tree in a viewpoint and
// keeps it in step with the model. Attaching a path to a viewpoint asks the path's
// leaf (the root) for its rep through QELI2DGeoVisu (GiveRep; a bag rep gathers the reps
// of the elements shown under it) and subscribes to the root's model events, so that
// what the objects of the tree dispatch (directly on the root, or through objects
// connected to it) reaches the manager:
//   QELModify  the object's ModifyRep; a rep built anew takes the old one's place;
//   QELDelete  the object's rep leaves the tree (UnreferenceRep);
//   QELCreate  the new object's rep joins the rep of its father when that is a bag.
// The object behind a rep is the object of the adapter that keeps it (QELExtIVisu),
// else the rep's identificator. One manager serves the process.
#pragma once

#include <memory>
#include <vector>

#include "QELEventSubscriber.h"
#include "QELI2DGeoVisu.h"

class QEL2DRep;
class QEL2DViewpoint;
class QELMathPoint2D;
class QELNotification;
class QELPathElement;
class QELPickPath;

class QELVisManager : public QELEventSubscriber {
  QEL_DECLARE_CLASS
 public:
  // The process's manager (made on first use, never destroyed).
  static QELVisManager* GetVisManager();

  // Shows the tree of the path's leaf in the viewpoint and follows its model events.
  // Only QELI2DGeoVisu is served (E_NOTIMPL for another interface); the command and
  // the three options are accepted and unused. E_INVALIDARG for a null or empty path
  // or a null viewpoint; E_FAIL when the leaf does not answer the interface, gives no
  // rep, or is attached to that viewpoint already. The manager holds the path until
  // it is detached.
  HRESULT AttachTo(QELPathElement* path, QEL2DViewpoint* viewpoint,
                   const IID& visuInterface = IID_QELI2DGeoVisu, QELBaseUnknown* command = nullptr,
                   int option1 = 0, int option2 = 0, int option3 = 0);
  // Takes the tree out of the viewpoint and stops following the events. The path is
  // the one attached, or another path on the same leaf. E_FAIL when not attached.
  // The reps stay with their objects' adapters.
  HRESULT DetachFrom(QELPathElement* path, QEL2DViewpoint* viewpoint,
                     const IID& visuInterface = IID_QELI2DGeoVisu);
  int IsAttached(QELPathElement* path, QEL2DViewpoint* viewpoint) const;

  // Picks the item nearest a sheet point (millimetres, within the tolerance) among
  // the viewpoint's reps, and decodes it into the path element: the pick path holds
  // the reps from the top down and the picked primitive's reference code as its
  // sub-element; the object behind the first rep that has one is asked to
  // DecodeGraphic. E_FAIL when nothing is picked or no rep of the pick has an object.
  HRESULT Pick(QEL2DViewpoint* viewpoint, const QELMathPoint2D& sheetPoint, double tolerance,
               QELPathElement* pathElement);
  // Called by an object's DecodeGraphic once it has put itself in the path: moves
  // the pick path's cursor down to the next rep that has an object, and answers that
  // object's DecodeGraphic; S_OK when no rep below has one (the decoding is complete).
  // E_INVALIDARG for a null argument.
  HRESULT DecodeNextGraphicElement(QELPickPath* pickPath, QELPathElement* pathElement);

  // The object behind a rep (no reference added), or null.
  static QELBaseUnknown* GetObjectOf(const QEL2DRep* rep);

 private:
  struct Attachment;
  QELVisManager();
  ~QELVisManager() override;

  Attachment* Find(QELPathElement* path, QEL2DViewpoint* viewpoint) const;
  void OnModelEvent(QELBaseUnknown* publisher, QELNotification* notification, void* data,
                    QELCallback id);
  void Modify(Attachment& attachment, QELBaseUnknown* object, QELNotification* notification);
  void Delete(Attachment& attachment, QELBaseUnknown* object);
  void Create(Attachment& attachment, QELBaseUnknown* object, QELBaseUnknown* father);
  // The rep of the object when it is in the attachment's tree, else null.
  QEL2DRep* RepInTree(const Attachment& attachment, QELBaseUnknown* object) const;

  std::vector<std::unique_ptr<Attachment>> _attachments;
};
