#pragma once

#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

// The bytes of a file, read into one buffer of the file's size. EInOutError
// with the system's message when it is a folder, a device or a pipe, or cannot
// be opened or read whole.
std::string ReadFileBytes(const std::string& fileName);

// A line-oriented text file with the semantics every reader and writer of the
// converter relies on:
// - lines written end with CR LF;
// - lines read may end with CR LF, LF or CR;
// - a Ctrl-Z byte (0x1A) ends the input;
// - free-format number reads skip blanks and line ends and read one token;
// - reading past the end yields empty lines and numbers 0 and reports Eof.
// Files are read whole into memory when opened and written through a stream;
// bytes are kept as they are, without any transcoding.
class TTextFile {
 public:
  // Opens an existing file for reading; EInOutError with the system's message
  // when it cannot be read.
  static TTextFile OpenRead(const std::string& fileName);
  // Reads from a text held in memory.
  static TTextFile FromText(std::string text);
  // Creates (or truncates) a file for writing; EInOutError when it cannot.
  static TTextFile CreateWrite(const std::string& fileName);
  // Writes into memory; the text is available through Text() and TakeText().
  static TTextFile ToMemory();
  // Hands the text to `sink` in pieces of at most kSinkPieceSize bytes (a
  // longer single write goes whole) as it is written, and the rest at
  // Close(): a large text is never held whole.
  static TTextFile ToSink(std::function<void(std::string_view)> sink);
  static constexpr std::size_t kSinkPieceSize = 64 * 1024;

  TTextFile(TTextFile&&) noexcept;
  TTextFile& operator=(TTextFile&&) noexcept;
  ~TTextFile();

  const std::string& FileName() const { return fileName_; }

  // Reading.
  bool Eof() const;
  // Reads the rest of the current line without its line end and moves to the
  // next line (Pascal ReadLn(F, S)).
  std::string ReadLine();
  // The line ReadLine would return, without moving; empty at the end of the input.
  std::string PeekLine() const;
  // Skips the rest of the current line (Pascal ReadLn(F)).
  void SkipLine();
  // Skips blanks and line ends and reads one token up to the next blank or
  // line end; empty at the end of the input.
  std::string ReadToken();
  // A free-format integer: 0 at the end of the input; EInOutError "Invalid
  // numeric input" on a token that is no integer.
  int ReadInteger();

  // Writing.
  void Write(std::string_view text);
  void WriteLn(std::string_view text = {}) {
    // Inline for the many short lines that fit a sink's piece: the line and
    // its end go in at once.
    if (mode_ == Mode::WriteSink && pieceUsed_ + text.size() + 2 <= kSinkPieceSize) {
      char* const at = piece_.get() + pieceUsed_;
      // An empty view may have no data at all, which memcpy must not be given.
      if (!text.empty()) std::memcpy(at, text.data(), text.size());
      at[text.size()] = '\r';
      at[text.size() + 1] = '\n';
      pieceUsed_ += text.size() + 2;
      return;
    }
    Write(text);
    Write("\r\n");
  }
  // A memory writer's text written so far; a reader's whole input text.
  const std::string& Text() const { return buffer_; }
  // A memory writer's text, taken away from it.
  std::string TakeText() { return std::move(buffer_); }

  // Flushes and closes a file writer; EInOutError when the data could not be
  // written. A sink writer hands out the rest. Readers just let go of their text.
  void Close();

 private:
  enum class Mode { Read, WriteFile, WriteMemory, WriteSink, Closed };
  TTextFile(Mode mode, std::string fileName);
  void RequireWrite();

  Mode mode_;
  std::string fileName_;
  std::string buffer_;  // the input (reading) or the output (memory writing)
  std::size_t pos_ = 0;
  std::unique_ptr<std::ofstream> out_;
  std::function<void(std::string_view)> sink_;
  // A sink writer's piece: left uninitialised, so that only the part written
  // is ever touched.
  std::unique_ptr<char[]> piece_;
  std::size_t pieceUsed_ = 0;
};
