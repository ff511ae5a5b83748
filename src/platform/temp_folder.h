#pragma once

#include <string>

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
};
