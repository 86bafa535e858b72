// The host's own commands (NEW, OPEN, CLOSE, DOCS, DOC, COPY, ERASE, SAVE, DXFOUT, DXFIN,
// LIST, CLASSES, SETVAR, GETVAR, UNDO, REGEN, REGENALL, HIDE, SHADE, PLOT, PLOTROTATION,
// EXPLODE, VPOINT, ZOOM, UCS, GRIPS, GRIPMOVE, MOVE, ROTATE) over the open documents of
// the document manager. NEW, OPEN
// and DXFIN open a further document and make it current; every other command acts on the
// current document's drawing, the working database. This class closes every document
// when it goes. REGEN draws the drawing's current view in the standard display, HIDE as
// the hide command, SHADE shaded; PLOT regenerates for plotting in the display the last of
// them chose.
#pragma once

#include <memory>
#include <string>

#include "arx/AcDbObjectId.h"
#include "arx/AcGi.h"
#include "arx/AcGiGeometryRecorder.h"
#include "arx/AcGiRecordingViewport.h"
#include "arx/AcGiRegeneration.h"

class AcDbDatabase;

class HostCommands {
 public:
  HostCommands();
  ~HostCommands();
  HostCommands(const HostCommands&) = delete;
  HostCommands& operator=(const HostCommands&) = delete;

  // Runs a host command line whose name Knows; false when the command failed (its
  // message is on the command line).
  bool Run(const std::string& name, const std::string& argument);
  // Whether the name is a host command.
  static bool Knows(const std::string& name);
  // Whether the host command asks for what it acts on (selections, points), so that the
  // words typed after its name answer its prompts.
  static bool TakesAnswers(const std::string& name);
  // OPEN: the drawing in a further document, made current; false with a message on
  // failure.
  bool Open(const std::string& path);
  // Opens the drawing at start-up (--drawing) in place of the new drawing the host
  // started with, so that it is the only document; false with a message on failure.
  bool OpenAlone(const std::string& path);
  // The current document's drawing.
  AcDbDatabase* Drawing() const;
  // How many documents CLOSE has closed.
  int ClosedCount() const { return closed_; }
  // What the last REGEN or PLOT drew.
  const AcGiGeometryRecorder& Recording() const { return recording_; }

 private:
  // INSERT file: the drawing as a block named after the file, one reference at the
  // origin. WBLOCK file: the whole drawing written through a write-block.
  // Each command answers false when it failed.
  bool Insert(const std::string& path);
  bool Wblock(const std::string& path);
  // Opens a document over the drawing and makes it current.
  void AddDocument(std::unique_ptr<AcDbDatabase> drawing, const std::wstring& fileName);
  bool CloseDocument();
  bool ListDocuments() const;
  bool SwitchDocument(const std::string& argument);
  bool Copy();
  bool Erase();
  bool Save(const std::wstring& path);
  bool DxfIn(const std::wstring& path);
  bool List() const;
  void Classes() const;
  // Sets the display to the type and regenerates the view in it; the command line is
  // told how many entities were drawn by REGEN, HIDE and SHADE, and by PLOT in its own
  // line.
  AcGiRegenerationResult Regenerate(const AcGiRecordingViewport& view, AcGiRegenType type, bool plot);
  bool Regen(const AcGiRecordingViewport& view, AcGiRegenType type);
  bool Plot(const std::string& argument);

  AcGiGeometryRecorder recording_;
  AcGiRegenType display_ = kAcGiStandardDisplay;
  int closed_ = 0;
};
