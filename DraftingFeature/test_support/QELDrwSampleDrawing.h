// The drawing the feature library's tests start from, made as the sample program makes
// one: a "QELDrawing" document whose editor is current, its drawing root made by the
// drawing factory of "QELDrwCont" with the standard chosen, and one current sheet on
// that standard's A3 (ISO, JIS) or B (ANSI) format, landscape. Everything is the
// shipped catalog's and the shipped factory's: no test stand-in.
#pragma once

#include "QELIContainer.h"
#include "QELIDrawing.h"
#include "QELIDrwFactory.h"
#include "QELISheet.h"
#include "QELIView.h"

class QELDocument;
class QELFrmEditor;
class QELIDftViewMakeUp;

class QELDrwSampleDrawing {
 public:
  explicit QELDrwSampleDrawing(const char* standard = "ISO");
  ~QELDrwSampleDrawing();
  QELDrwSampleDrawing(const QELDrwSampleDrawing&) = delete;
  QELDrwSampleDrawing& operator=(const QELDrwSampleDrawing&) = delete;

  QELDocument* Document() const { return _document; }
  // The drawing container "QELDrwCont".
  const QELIContainer_var& Container() const { return _container; }
  const QELIDrwFactory_var& Factory() const { return _factory; }
  const QELIDrawing_var& Drawing() const { return _drawing; }
  const QELISheet_var& Sheet() const { return _sheet; }

  // A view of that type made with its make-up by the factory and placed on the sheet
  // (or on the one given) at (x, y) with that scale, as the sample program places one.
  QELIView_var AddView(int type, double x, double y, double scale = 1., QELISheet* sheet = nullptr);
  // Another sheet made by the factory and added to the drawing on the format given by
  // name (the first sheet's format when none is given).
  QELISheet_var AddSheet(const char* formatName = nullptr);
  // The drawing's format of that name ("A3 ISO", "A4 ISO", "B ANSI"...), empty when
  // the drawing has none of that name.
  QELISpecObject_var Format(const char* name) const;
  // The make-up placing a view on its sheet; the caller releases it.
  QELIDftViewMakeUp* MakeUpOf(const QELIView_var& view) const;

 private:
  QELDocument* _document = nullptr;
  QELFrmEditor* _editor = nullptr;
  QELFrmEditor* _previousEditor = nullptr;
  QELIContainer_var _container;
  QELIDrwFactory_var _factory;
  QELIDrawing_var _drawing;
  QELISheet_var _sheet;
};
