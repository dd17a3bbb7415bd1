// The service that turns a part into a drawing, for programs that make drawings
// without a user (the sample program, the sheet benchmark): a drawing document made
// through the drawing factory on its standard's format, with a front, a top, a left and
// an isometric view of the part placed as the sheet's projection method places them, at
// one scale of the standard series chosen so that the four views fit the paper. The
// object is the document's editor while it lives.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "QELDrwUpdateViews.h"
#include "QELIContainer.h"
#include "QELIDrawing.h"
#include "QELIDrwFactory.h"
#include "QELISheet.h"
#include "QELISpecObject.h"
#include "QELIView.h"

class QELDocument;
class QELFrmEditor;

// A STEP file read into a new part document whose part feature views can link; the
// caller closes and releases the document. Null with a message naming the file and the
// problem for a file that is missing, no STEP, empty, or holds anything but closed
// solids. solids gives the count of solids read.
QELDocument* QELDrwSampleReadPart(const std::string& path, std::string& error, int& solids);

class QELDrwSampleSheet {
 public:
  // A new drawing of the standard ("ISO", "ANSI" or "JIS") with one sheet on the
  // standard's format; Error() tells why when it could not be made.
  explicit QELDrwSampleSheet(const char* standard);
  ~QELDrwSampleSheet();
  QELDrwSampleSheet(const QELDrwSampleSheet&) = delete;
  QELDrwSampleSheet& operator=(const QELDrwSampleSheet&) = delete;

  const std::string& Error() const { return _error; }
  QELDocument* Document() const { return _document; }
  const QELIContainer_var& Container() const { return _container; }
  const QELIDrawing_var& Drawing() const { return _drawing; }
  const QELISheet_var& Sheet() const { return _sheet; }
  const std::vector<QELIView_var>& Views() const { return _views; }
  double Scale() const { return _scale; }

  // Adds the four views (types 1, 4, 2, 8), each linked to the part feature, with its
  // projection plane and hidden lines on; E_FAIL when the part has no 3D box or a
  // view cannot be made.
  HRESULT AddViews(const QELISpecObject_var& part);
  // Updates the views (QELDrwUpdateViews), which generates them, then names them
  // (InitViewName with 1): a name and scale text under each view. Called once.
  HRESULT Update(bool sequential, const QELDrwViewUpdated& updated = {});
  // Copies the front view through the clipboard and pastes it on a new second sheet.
  HRESULT PasteFrontOnSecondSheet();

 private:
  QELISheet_var NewSheet();
  QELIView_var AddView(int type, double x, double y);

  std::string _error;
  QELDocument* _document = nullptr;
  std::unique_ptr<QELFrmEditor> _editor;
  QELIContainer_var _container;
  QELIDrwFactory_var _factory;
  QELIDrawing_var _drawing;
  QELISheet_var _sheet;
  std::vector<QELIView_var> _views;
  double _scale = 1.;
};
