// Saving and reading a large drawing, against building it: a "QELDrawing" document is
// built through the API as an application builds one (its editor current, sheets and
// views made by the drawing factory of "QELDrwCont", light-weight generated-dimension
// records holding their data blocks and links to the views), saved, closed and read
// back in the same run.
//
//   QELDocumentBenchmark [features=10000] [file=<temporary folder>/qel-document-benchmark.qel]
//
// Prints the build, save and read times, the file's size, the features built and read
// and the ratio build/read: reading a drawing must take no longer than building it.
// Where the system lets a process count its own instructions, the instructions of
// the build and of the read and their ratio follow: unlike times, they do not move
// with the machine's load. Build and Read are kept out of line so that a profiler's
// per-function totals give the same two phases.
// Exits 1 when the drawing cannot be built, saved or read, or when the features read
// are not those built.
#include <linux/perf_event.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "QELContainer.h"
#include "QELDocument.h"
#include "QELDrwModelUtilities.h"
#include "QELDrwServices.h"
#include "QELDrwSession.h"
#include "QELEarlyDataBlocks.h"
#include "QELException.h"
#include "QELFrmEditor.h"
#include "QELGenDimEarly.h"
#include "QELICompoundContainer.h"
#include "QELIDftViewMakeUp.h"
#include "QELIDrawing.h"
#include "QELIDrwGenDim.h"
#include "QELIDrwFactory.h"
#include "QELIFormatable.h"
#include "QELISheet.h"
#include "QELIView.h"
#include "QELSpecObject.h"

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The user-space instructions this thread runs between Start and Stop; Counted() is
// false when the system offers no such counter (the figures then stay at 0).
class InstructionCounter {
 public:
  InstructionCounter() {
    perf_event_attr attr;
    std::memset(&attr, 0, sizeof attr);
    attr.size = sizeof attr;
    attr.type = PERF_TYPE_HARDWARE;
    attr.config = PERF_COUNT_HW_INSTRUCTIONS;
    attr.disabled = 1;
    attr.exclude_kernel = 1;
    attr.exclude_hv = 1;
    _fd = static_cast<int>(syscall(SYS_perf_event_open, &attr, 0, -1, -1, 0));
  }
  ~InstructionCounter() {
    if (_fd >= 0) close(_fd);
  }
  InstructionCounter(const InstructionCounter&) = delete;
  InstructionCounter& operator=(const InstructionCounter&) = delete;

  bool Counted() const { return _fd >= 0; }
  void Start() {
    if (!Counted()) return;
    ioctl(_fd, PERF_EVENT_IOC_RESET, 0);
    ioctl(_fd, PERF_EVENT_IOC_ENABLE, 0);
  }
  std::uint64_t Stop() {
    std::uint64_t count = 0;
    if (!Counted()) return 0;
    ioctl(_fd, PERF_EVENT_IOC_DISABLE, 0);
    return read(_fd, &count, sizeof count) == sizeof count ? count : 0;
  }

 private:
  int _fd = -1;
};

constexpr int Sheets = 10;
constexpr int ViewsPerSheet = 12;
constexpr int SingularitiesPerRecord = 3;

// Every feature of the container and of the containers it holds, light-weight ones
// included.
int CountFeatures(QELContainer* container) {
  int count = 0;
  for (QELBaseUnknown* member : container->Members()) {
    if (QELContainer* child = QELContainer::FromObject(member)) count += CountFeatures(child);
    else if (QELSpecObject::FromObject(member)) ++count;
  }
  return count;
}

// The factory hands features out with one reference for the caller.
template <class Var, class Itf>
Var Adopted(void* made) {
  return Var(static_cast<Itf*>(made), QELAdopt);
}

// The drawing as an application makes it, in a document the caller closes once this
// (its editor) is gone; Build fills it.
class BenchDrawing {
 public:
  explicit BenchDrawing(QELDocument* document) : _document(document), _editor(document) {
    QELFrmEditor::SetCurrentEditor(&_editor);
    if (QELDrwSession::PtrSession) QELDrwSession::PtrSession->DeleteSession(nullptr);
    QELDrwSession::GetSession();
    QELICompoundContainer_var compound(static_cast<QELBaseUnknown*>(_document->GetCompoundContainer()));
    _container = QELIContainer_var(QELBaseUnknown_var(compound->FindContainer(QELUnicodeString("QELDrwCont")), QELAdopt));
    _factory = QELIDrwFactory_var(_container);
  }
  ~BenchDrawing() {
    _views.clear();
    _drawing = QELIDrawing_var();
    _factory = QELIDrwFactory_var();
    _container = QELIContainer_var();
    if (QELDrwSession::PtrSession) QELDrwSession::PtrSession->DeleteSession(nullptr);
    QELFrmEditor::SetCurrentEditor(nullptr);
  }
  BenchDrawing(const BenchDrawing&) = delete;
  BenchDrawing& operator=(const BenchDrawing&) = delete;

  // False when the factory fails to make the drawing, a sheet or a view.
  [[gnu::noinline]] bool Build(int features);
  QELDocument* Document() const { return _document; }

 private:
  bool MakeSheets();
  bool AddView(QELISheet* sheet, int type, double x, double y);
  bool AddRecord(int n);
  QELISpecObject_var Format(const char* name);

  QELDocument* _document;
  QELFrmEditor _editor;
  QELIContainer_var _container;
  QELIDrwFactory_var _factory;
  QELIDrawing_var _drawing;
  std::vector<QELIView_var> _views;
};

bool BenchDrawing::Build(int features) {
  void* made = nullptr;
  if (!_factory || FAILED(_factory->CreateDrawing(IID_QELIDrawing, &made))) return false;
  _drawing = Adopted<QELIDrawing_var, QELIDrawing>(made);
  DRW_SET_STANDARD(QELBaseUnknown_var(_container), "ISO");
  if (!MakeSheets()) return false;
  // Light-weight records fill the drawing up to the count asked for.
  int missing = features - CountFeatures(_document->GetCompoundContainer());
  for (int n = 0; n < missing; ++n)
    if (!AddRecord(n)) return false;
  return true;
}

QELISpecObject_var BenchDrawing::Format(const char* name) {
  for (const QELISpecObject_var& format : _drawing->GetFormatList()) {
    QELIFormatable_var formatable(format);
    if (formatable && formatable->GetFormatName() == QELUnicodeString(name)) return format;
  }
  return {};
}

bool BenchDrawing::MakeSheets() {
  QELISpecObject_var a3 = Format("A3 ISO");
  for (int s = 0; s < Sheets; ++s) {
    void* made = nullptr;
    if (FAILED(_factory->CreateSheet(IID_QELISheet, &made))) return false;
    QELISheet_var sheet = Adopted<QELISheet_var, QELISheet>(made);
    _drawing->AddSheet(sheet);
    sheet->SetFormat(a3);
    if (s == 0) _drawing->SetCurrentSheet(sheet);
    for (int v = 0; v < ViewsPerSheet; ++v)
      if (!AddView(sheet, 1 + v % 8, 40. + 30. * (v % 6), 60. + 90. * (v / 6))) return false;
  }
  return true;
}

bool BenchDrawing::AddView(QELISheet* sheet, int type, double x, double y) {
  QELIView_var view = QELDrwAddPlacedView(_factory, sheet, type, x, y, 0.5);
  if (view) _views.push_back(view);
  return static_cast<bool>(view);
}

// A generated-dimension record rooted on a view with singular elements on others, and
// two more blocks of its own: a note and a weight.
bool BenchDrawing::AddRecord(int n) {
  QELBaseUnknown_var held(QELGenDimEarly::GetInstance(_container), QELAdopt);
  QELIDrwGenDim_var record(held);
  QELEarlySpecAttr* light = QELEarlySpecAttr::FromObject(held);
  if (!record || !light) return false;
  const int views = static_cast<int>(_views.size());
  if (FAILED(record->SetRootSpec(_views[n % views]))) return false;
  record->SetRootAttribute(GenAtt1, static_cast<unsigned char>(n & 1));
  for (int k = 1; k <= SingularitiesPerRecord; ++k) {
    int index = 0;
    if (FAILED(record->AddSingularity(_views[(n + 7 * k) % views], index))) return false;
    record->SetSingularityAttr(index, static_cast<GenAttt>(1 + k % 5), 1);
  }
  QELEarlyData* note = QELEarlyDataPString::Create();
  QELEarlyData* weight = QELEarlyDataPDouble::Create();
  dynamic_cast<QELEasyEarlyData*>(note)->SetString(QELUnicodeString("record " + std::to_string(n)), 1);
  dynamic_cast<QELEasyEarlyData*>(weight)->SetDouble(0.25 * n, 1);
  if (FAILED(light->AddAttribute(note, QELUnicodeString("Note"), 1, 0, 0))) return false;
  if (FAILED(light->AddAttribute(weight, QELUnicodeString("Weight"), 1, 0, 0))) return false;
  return true;
}

struct Figures {
  double build = 0, save = 0, read = 0;
  std::uint64_t buildInstructions = 0, readInstructions = 0;
  std::uintmax_t bytes = 0;
  int built = 0, readBack = 0;
};

// Builds and saves the drawing, then closes it.
bool BuildAndSave(int features, const std::string& path, InstructionCounter& counter,
                  Figures& figures) {
  QELDocument* document = QELDocument::Create("QELDrawing");
  bool built = false;
  try {
    BenchDrawing drawing(document);
    Clock::time_point start = Clock::now();
    counter.Start();
    built = drawing.Build(features);
    figures.buildInstructions = counter.Stop();
    figures.build = MillisecondsSince(start);
    figures.built = CountFeatures(document->GetCompoundContainer());
    if (built) {
      start = Clock::now();
      document->Save(QELUnicodeString(path));
      figures.save = MillisecondsSince(start);
    }
  } catch (...) {
    document->Close();
    document->Release();
    throw;
  }
  document->Close();
  document->Release();
  if (!built) std::fprintf(stderr, "the drawing could not be built through the factory\n");
  return built;
}

// Reads the file back as a document closed once its features are counted.
[[gnu::noinline]] QELDocument* ReadDocument(const std::string& path) {
  return QELDocument::Read(QELUnicodeString(path));
}

void Read(const std::string& path, InstructionCounter& counter, Figures& figures) {
  Clock::time_point start = Clock::now();
  counter.Start();
  QELDocument* document = ReadDocument(path);
  figures.readInstructions = counter.Stop();
  figures.read = MillisecondsSince(start);
  figures.readBack = CountFeatures(document->GetCompoundContainer());
  document->Close();
  document->Release();
}

void Print(const Figures& f) {
  std::printf("features built       %d\n", f.built);
  std::printf("build                %10.1f ms\n", f.build);
  std::printf("save                 %10.1f ms\n", f.save);
  std::printf("file size            %10ju bytes (%.2f MB)\n", f.bytes, static_cast<double>(f.bytes) / 1e6);
  std::printf("read                 %10.1f ms\n", f.read);
  std::printf("features read        %d\n", f.readBack);
  std::printf("build/read           %10.2f (at least 1 wanted)\n", f.read > 0 ? f.build / f.read : 0.);
  if (f.buildInstructions == 0 || f.readInstructions == 0) {
    std::printf("instructions         not counted on this system\n");
    return;
  }
  std::printf("build instructions   %10.1f M\n", static_cast<double>(f.buildInstructions) / 1e6);
  std::printf("read instructions    %10.1f M\n", static_cast<double>(f.readInstructions) / 1e6);
  std::printf("build/read instr.    %10.2f (at least 1 wanted)\n",
              static_cast<double>(f.buildInstructions) / static_cast<double>(f.readInstructions));
}

std::string DefaultPath() {
  return (std::filesystem::temp_directory_path() / "qel-document-benchmark.qel").string();
}

}  // namespace

int main(int argc, char** argv) {
  const int features = argc > 1 ? std::atoi(argv[1]) : 10000;
  const std::string path = argc > 2 ? argv[2] : DefaultPath();
  if (features <= 0) {
    std::fprintf(stderr, "usage: %s [features=10000] [file]\n", argv[0]);
    return 2;
  }
  Figures figures;
  InstructionCounter counter;
  try {
    if (!BuildAndSave(features, path, counter, figures)) return 1;
    figures.bytes = std::filesystem::file_size(path);
    Read(path, counter, figures);
  } catch (QELException& e) {
    std::fprintf(stderr, "%s\n", e.Error() ? e.Error()->GetNLSMessage().ToUTF8().c_str() : "a QELError was raised");
    return 1;
  }
  Print(figures);
  if (argc <= 2) std::filesystem::remove(path);
  return figures.readBack == figures.built ? 0 : 1;
}
