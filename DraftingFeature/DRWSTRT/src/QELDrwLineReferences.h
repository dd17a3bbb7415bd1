// What the axis line and the centre line share in their copy and paste: their pointed
// elements are their references that are connectors, and replacing them goes through
// the line's own add and remove operations (Line_var: QELIDrwAxisLine_var or
// QELIDrwCenterLine_var). After a paste onto geometry, a line left without a father
// joins the view's dress-up; a line with a father is rebuilt and announced.
#pragma once

#include "QELDrwPasteSupport.h"
#include "QELIDrwConnector.h"

namespace qel_drw_lines {

template <class Line_var>
QELListVal<QELISpecObject_var> References(const Line_var& line) {
  QELListVal<QELISpecObject_var> references;
  if (line) line->GetReferences(references);
  return references;
}

template <class Line_var>
HRESULT GetConnectors(QELBaseUnknown* object, QELListValQELBaseUnknown_var& first,
                      QELListValQELBaseUnknown_var& second) {
  first.RemoveAll();
  second.RemoveAll();
  for (const QELISpecObject_var& reference : References(Line_var(object)))
    if (QELIDrwConnector_var(reference)) first.Append(QELBaseUnknown_var(reference));
  return 0;
}

inline bool SameEntries(const QELListValQELBaseUnknown_var& current,
                        const QELListValQELBaseUnknown_var& newFirst) {
  if (newFirst.Size() < current.Size()) return false;
  for (int i = 1; i <= current.Size(); ++i)
    if (!qel_paste::Same(current[i], newFirst[i])) return false;
  return true;
}

// Each current connector gives its place to the entry of the same rank in newFirst (an
// empty or missing entry leaves the place empty). When every connector is its own
// replacement nothing is touched: removing a reference deletes its connector, and a
// paste that already re-pointed the line to the copied connectors would lose them.
template <class Line_var>
HRESULT ReplaceConnectors(QELBaseUnknown* object, const QELListValQELBaseUnknown_var& current,
                          const QELListValQELBaseUnknown_var& newFirst) {
  Line_var line(object);
  if (!line || SameEntries(current, newFirst)) return 0;
  for (int i = 1; i <= current.Size(); ++i) {
    line->RemoveReference(QELISpecObject_var(current[i]));
    QELISpecObject_var replacement =
        i <= newFirst.Size() ? QELISpecObject_var(newFirst[i]) : QELISpecObject_var();
    if (replacement) line->AddReference(replacement);
  }
  return 0;
}

// Places the line in the view's dress-up when it has no father, then rebuilds it and
// tells its father's subscribers that it was created there.
inline void Settle(const QELISpecObject_var& line, const QELIView_var& view) {
  QELISpecObject_var father(line->GetFather(), QELAdopt);
  if (!father) {
    QELIDrwDressUp_var dressUp = view ? view->GetDressUp() : QELIDrwDressUp_var();
    if (dressUp) dressUp->AddCenterLine(line);
    father = QELISpecObject_var(line->GetFather(), QELAdopt);
  }
  if (!father) return;
  line->Update();
  qel_paste::Announce(QELIModelEvents_var(father), line, new QELCreate(line, father));
}

}  // namespace qel_drw_lines
