#pragma once

#include <memory>
#include <string>

class TRemoveOnSignal;

// A fresh folder under the system's temporary folder, removed with everything
// in it when its owner lets go of it.
class TTempFolder {
 public:
  explicit TTempFolder(const std::string& prefix = "xml2sti");
  ~TTempFolder();
  TTempFolder(const TTempFolder&) = delete;
  TTempFolder& operator=(const TTempFolder&) = delete;

  const std::string& Path() const { return path_; }
  // Path of a file inside the folder.
  std::string File(const std::string& name) const;

 private:
  std::string path_;
  std::unique_ptr<TRemoveOnSignal> removeOnSignal_;
};

// Creates an empty file beside fileName, in the same folder so that it can
// replace fileName by a rename, under a name that no other process and no
// other call uses: fileName + ".~" + process id + "-" + number + ".tmp". The
// file is created exclusively, so even a name left by a killed process of the
// same id is never shared. EInOutError "Cannot create file "fileName": reason"
// when the folder takes no new file.
std::string CreateTemporaryFileBeside(const std::string& fileName);
