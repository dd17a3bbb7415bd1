// The contextual-menu entry that shows or hides, in the active view, the construction
// lines of a view or of an element of a view.
#pragma once

#include "QELBaseUnknown.h"
#include "QELIView.h"
#include "QELVar.h"

class QELCmdAccess;
class QELCmdStarter;

class QELSubMenuMultiViewDefault {
 public:
  // 0 and the view for a make-up (its view) or a view (itself); 1 and the view for an
  // element of a view; E_FAIL, view empty, for an empty handle or anything else.
  static long GetView(const QELBaseUnknown_var& object, QELIView_var& view);
  // For the active view: 1 when it shows no other view's lines, else 0. For another
  // view: 0 when the active view shows its lines, else 1. E_FAIL for an empty handle
  // or when the view asked has no construction lines.
  static long HasConstructionLines(const QELIView_var& view);
  // For an element of a view that is not the active one: 0 when the active view shows
  // its lines, else 1. E_FAIL otherwise.
  static long HasObjectConstructionLines(const QELBaseUnknown_var& object);
  // The entry to offer for the object, which the caller frees with DestroyMenu; null
  // when none is offered.
  static QELCmdStarter* GetMenu(const QELBaseUnknown_var& object);
  static QELCmdStarter* GetShowMenu();
  static QELCmdStarter* GetHideMenu();
  static QELCmdStarter* GetHideAllMenu();
  // Deletes the chain of entries that starts at first. E_FAIL for null, else 0.
  static long DestroyMenu(QELCmdAccess* first);
};
