// An error frame around platform calls that may raise a QELError: the error is caught
// and kept for the caller to read or let go of, while any other exception (a fault of
// the program rather than of the data) goes on to the caller's own handlers.
#pragma once

#include "QELException.h"
#include "QELTypes.h"

class QELXHContext {
 public:
  QELXHContext() = default;
  QELXHContext(const QELXHContext&) = delete;
  QELXHContext& operator=(const QELXHContext&) = delete;
  // Lets go of an error still kept.
  ~QELXHContext() { Flush(); }

  // Runs body. S_OK when it returned; E_FAIL when it raised a QELError, which the frame
  // then keeps (GetError) in place of any it kept before.
  template <class Body>
  HRESULT Run(Body&& body) {
    Flush();
    try {
      body();
      return S_OK;
    } catch (const QELException& raised) {
      Keep(raised.Error());
      return E_FAIL;
    }
  }

  // The error caught by the last Run (no reference added), or null.
  QELError* GetError() const { return _error; }
  // Deletes the kept error (releases the frame's reference on it).
  void Flush();

 private:
  void Keep(QELError* error);

  QELError* _error = nullptr;
};
