// Line-oriented text files: whole reads, CR LF writes to a file, memory or a sink.
#include "platform/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/errors.h"
#include "platform/file_descriptor.h"
#include "platform/numbers.h"

namespace {

constexpr char kCtrlZ = '\x1A';

std::string SystemMessage(const std::string& action, const std::string& fileName) {
  return action + " \"" + fileName + "\": " + std::strerror(errno);
}

// The system's reason when it gave one (a stream keeps none of its own).
std::string WriteFailure(const std::string& fileName) {
  const std::string failure = "Cannot write file \"" + fileName + "\"";
  return errno == 0 ? failure : failure + ": " + std::strerror(errno);
}

bool IsLineEnd(char c) {
  return c == '\r' || c == '\n';
}
bool IsSeparator(char c) {
  return static_cast<unsigned char>(c) <= ' ';
}

}  // namespace

TTextFile::TTextFile(Mode mode, std::string fileName)
    : mode_(mode), fileName_(std::move(fileName)) {}
TTextFile::TTextFile(TTextFile&&) noexcept = default;
TTextFile& TTextFile::operator=(TTextFile&&) noexcept = default;
TTextFile::~TTextFile() = default;

std::string ReadFileBytes(const std::string& fileName) {
  // One look at the file tells a folder, a device or a pipe and the size.
  struct stat status {};
  const bool exists = ::stat(fileName.c_str(), &status) == 0;
  if (exists && S_ISDIR(status.st_mode))
    throw EInOutError("Cannot open file \"" + fileName + "\": Is a directory");
  // Devices and pipes are no input files: /dev/zero would be read until memory
  // runs out, a pipe could wait for ever.
  if (exists && !S_ISREG(status.st_mode))
    throw EInOutError("Cannot open file \"" + fileName + "\": Not a regular file");
  // Plain reads: a file stream would set up the C++ locale, which costs a
  // short conversion more than reading its input does.
  const TFileDescriptor in(open(fileName.c_str(), O_RDONLY | O_CLOEXEC));
  if (in.Get() < 0) throw EInOutError(SystemMessage("Cannot open file", fileName));
  // One buffer of the file's size: read piece by piece, a large file would be
  // held up to twice while its buffer grows.
  std::string text;
  const std::size_t size = exists ? static_cast<std::size_t>(status.st_size) : 0;
  text.resize(size);
  const long long got = ReadFully(in.Get(), text.data(), size);
  if (got < 0) throw EInOutError(SystemMessage("Cannot read file", fileName));
  if (static_cast<std::size_t>(got) < size)
    throw EInOutError("Cannot read file \"" + fileName + "\": the file ends early");
  // Whatever was added since its size was taken.
  char more[4096];
  for (long long n; (n = ReadFully(in.Get(), more, sizeof more)) != 0;) {
    if (n < 0) throw EInOutError(SystemMessage("Cannot read file", fileName));
    text.append(more, static_cast<std::size_t>(n));
  }
  return text;
}

TTextFile TTextFile::OpenRead(const std::string& fileName) {
  TTextFile file = FromText(ReadFileBytes(fileName));
  file.fileName_ = fileName;
  return file;
}

TTextFile TTextFile::FromText(std::string text) {
  TTextFile file(Mode::Read, "");
  std::size_t end = text.find(kCtrlZ);
  if (end != std::string::npos) text.resize(end);
  file.buffer_ = std::move(text);
  return file;
}

TTextFile TTextFile::CreateWrite(const std::string& fileName) {
  TTextFile file(Mode::WriteFile, fileName);
  errno = 0;
  file.out_ = std::make_unique<std::ofstream>(fileName, std::ios::binary | std::ios::trunc);
  if (!*file.out_) throw EInOutError(SystemMessage("Cannot create file", fileName));
  return file;
}

TTextFile TTextFile::ToMemory() {
  return TTextFile(Mode::WriteMemory, "");
}

TTextFile TTextFile::ToSink(std::function<void(std::string_view)> sink) {
  TTextFile file(Mode::WriteSink, "");
  file.sink_ = std::move(sink);
  file.piece_.reset(new char[kSinkPieceSize]);
  return file;
}

bool TTextFile::Eof() const {
  return mode_ != Mode::Read || pos_ >= buffer_.size();
}

std::string TTextFile::ReadLine() {
  if (Eof()) return "";
  std::size_t start = pos_;
  while (pos_ < buffer_.size() && !IsLineEnd(buffer_[pos_])) ++pos_;
  std::string line = buffer_.substr(start, pos_ - start);
  SkipLine();
  return line;
}

std::string TTextFile::PeekLine() const {
  if (Eof()) return "";
  std::size_t end = pos_;
  while (end < buffer_.size() && !IsLineEnd(buffer_[end])) ++end;
  return buffer_.substr(pos_, end - pos_);
}

void TTextFile::SkipLine() {
  if (Eof()) return;
  while (pos_ < buffer_.size() && !IsLineEnd(buffer_[pos_])) ++pos_;
  if (pos_ >= buffer_.size()) return;
  // CR LF, LF and a lone CR each end one line.
  if (buffer_[pos_++] == '\r' && pos_ < buffer_.size() && buffer_[pos_] == '\n') ++pos_;
}

std::string TTextFile::ReadToken() {
  if (mode_ != Mode::Read) return "";
  while (pos_ < buffer_.size() && IsSeparator(buffer_[pos_])) ++pos_;
  std::size_t start = pos_;
  while (pos_ < buffer_.size() && !IsSeparator(buffer_[pos_])) ++pos_;
  return buffer_.substr(start, pos_ - start);
}

int TTextFile::ReadInteger() {
  std::string token = ReadToken();
  if (token.empty()) return 0;
  std::int64_t value = 0;
  if (!TryParseInt(token, value) || value < INT32_MIN || value > INT32_MAX)
    throw EInOutError("Invalid numeric input");
  return static_cast<int>(value);
}

void TTextFile::RequireWrite() {
  if (mode_ != Mode::WriteFile && mode_ != Mode::WriteMemory && mode_ != Mode::WriteSink)
    throw EInOutError("File not open for output");
}

void TTextFile::Write(std::string_view text) {
  RequireWrite();
  if (mode_ == Mode::WriteMemory) {
    buffer_.append(text);
    return;
  }
  if (mode_ == Mode::WriteSink) {
    if (pieceUsed_ + text.size() > kSinkPieceSize) {
      if (pieceUsed_ != 0) sink_(std::string_view(piece_.get(), pieceUsed_));
      pieceUsed_ = 0;
      if (text.size() >= kSinkPieceSize) return sink_(text);
    }
    // An empty view may have no data at all, which memcpy must not be given.
    if (!text.empty()) std::memcpy(piece_.get() + pieceUsed_, text.data(), text.size());
    pieceUsed_ += text.size();
    return;
  }
  errno = 0;
  out_->write(text.data(), static_cast<std::streamsize>(text.size()));
  if (!*out_) throw EInOutError(WriteFailure(fileName_));
}

void TTextFile::Close() {
  if (mode_ == Mode::WriteFile) {
    mode_ = Mode::Closed;
    errno = 0;
    out_->flush();
    bool ok = static_cast<bool>(*out_);
    out_->close();
    if (!ok || out_->fail()) throw EInOutError(WriteFailure(fileName_));
  } else if (mode_ == Mode::WriteSink) {
    mode_ = Mode::Closed;
    if (pieceUsed_ != 0) sink_(std::string_view(piece_.get(), pieceUsed_));
    pieceUsed_ = 0;
  } else if (mode_ == Mode::Read) {
    mode_ = Mode::Closed;
    buffer_.clear();
    pos_ = 0;
  }
}
