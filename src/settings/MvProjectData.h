// The naming of one project: its name, the path of its project file and a working
// folder, with the derivations of file names and folders from paths. Paths are narrow
// module paths with '\' as separator.
#pragma once

#include <string>

class MvProjectData {
 public:
  explicit MvProjectData(std::string file = "C:\\program\\mervik\\aerodux\\db\\aerodux.qpf");

  std::string GetProjectName() const { return projectName; }
  std::string GetFileName() const { return fileName; }
  std::string GetWorkingDir() const { return workingDir; }
  void SetProjectName(std::string name) { projectName = std::move(name); }
  void SetWorkingDir(std::string folder) { workingDir = std::move(folder); }
  // Always true.
  bool SetFileName(std::string path);

  // Makes a new, empty file "QPF..." in the folder named by fileName (or, when that is no
  // folder, in the temporary folder) and takes its path as fileName. The file is created
  // exclusively, so no other process can have or take the same name. False, with
  // fileName unchanged, when no file can be made.
  bool SetTempFileName();

  // The folder of the path: the text before its last '\'; empty without one.
  std::string GetProjectMap(std::string path) const;
  // fileName := the path's folder + "\Aerodux.qpf"; false (fileName kept) for a path
  // without '\'.
  bool SetNewName(std::string path);

  // Copies a project file through a settings object: reads `source` into fresh default
  // settings and writes them to `destination`. The write is forced, so a copy always
  // really copies; false when the source cannot be read or the destination not written.
  // The flag is not used.
  static bool FileToFile(std::string source, std::string destination, bool flag);

  // Set by nobody in this module; kept for the suite's other modules.
  static std::string computerName;

  bool constructed = false;

 private:
  std::string projectName;
  std::string fileName;
  std::string workingDir;
};
