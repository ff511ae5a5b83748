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

// A new, empty file beside a target, in the same folder so that it can
// replace the target by a rename, under a name that no other process and no
// other call uses: target + ".~" + process id + "-" + number + ".tmp". It is
// created exclusively, so even a name left by a killed process of the same id
// is never shared; and it is created and registered for removal on a
// terminating signal as one step, so that no signal leaves it behind. It goes
// when its owner lets go of it (after a rename there is nothing left to go).
class TTemporaryFile {
 public:
  // EInOutError "Cannot create file "target": reason" when the folder takes
  // no new file.
  explicit TTemporaryFile(const std::string& target);
  ~TTemporaryFile();
  TTemporaryFile(const TTemporaryFile&) = delete;
  TTemporaryFile& operator=(const TTemporaryFile&) = delete;

  const std::string& Path() const { return path_; }
  // The file, open for writing; the caller closes it and owns it from then on.
  int TakeDescriptor();

 private:
  std::string path_;
  int descriptor_ = -1;
  std::unique_ptr<TRemoveOnSignal> removeOnSignal_;
};
